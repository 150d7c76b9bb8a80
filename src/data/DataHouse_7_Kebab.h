// The Kebab restaurant's (house 6) combination tables: which grill foods
// (0-3) a two-food and a three-food kebab plate carries. A plate of pair p
// is dish 5 + p, a plate of triple t dish 11 + t.
#pragma once

class DataHouse_7_Kebab {
public:
    static constexpr int kPairCount = 6;
    static constexpr int kTripleCount = 4;

    int KebabFoodsTwo[kPairCount][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
    int KebabFoodsThree[kTripleCount][3] = {{0, 1, 2}, {0, 1, 3}, {0, 2, 3}, {1, 2, 3}};
};
