// Where the next customer of a level stands and how many dishes each
// customer orders. A base of the level scene, which marks a seat taken once
// its customer is placed and frees it when the customer leaves.
#pragma once

#include "data/DataGame.h"

class GameLevelConfiguration : public DataGame {
public:
    static constexpr int kSeatCount = 4;       // seats 0-3, left to right
    static constexpr int kMaxCustomers = 500;  // order counts kept, at most

    virtual ~GameLevelConfiguration() {}

    bool PeopleBoolPost[kSeatCount] = {};   // seat taken
    int PeopleNeedNum[kMaxCustomers] = {};  // dishes of the i-th customer, 1-3

    // A free seat, the two middle ones first, or -1 when all are taken; draws
    // one random number unless all are taken. Does not mark the seat.
    int BreakPeoplePost();
    // Spreads `total` dishes (held to 1-3 per customer) over the first `n`
    // entries as evenly as possible, then shuffles them with n draws. Nothing
    // for n below 1; n above the list's size counts as its size (logged).
    void DataPeopleNeedNumCount(int total, int n);
};
