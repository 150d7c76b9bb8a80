// The remote ad configuration: a text file of which only single characters
// at fixed positions (counted from 1) are read, each as a one-character
// number (a digit its value, anything else 0).
//   15        interstitial every n-th level end while no house is cleared
//   31        interstitial every n-th level end afterwards
//   108-110   hundreds, tens and units of the daily cap of roulette videos
#pragma once

#include <string_view>

struct AdsConfig {
    int InsertFirstNum = 3;
    int InsertLaterNum = 2;
    int VideoKind8DayMax = 100;
};

class AdsConfigReply {
public:
    static constexpr size_t kInsertFirstAt = 15;
    static constexpr size_t kInsertLaterAt = 31;
    static constexpr size_t kRouletteCapAt = 108;  // and the two after it
    static constexpr int kInsertMax = 5;

    // The defaults for a failed request. A successful reply starts the cap
    // at 0, so one shorter than 108 characters allows no roulette videos;
    // one shorter than 15 (31) keeps that cadence's default. A cadence above
    // 5 takes its default.
    static AdsConfig Parse(bool succeeded, std::string_view body);
};
