/*
 * Builds the ad settings from single characters of the reply, starting from the struct's defaults
 * and replacing only what the text is long enough to supply.
 */
#include "app/AdsConfigReply.h"

namespace {

// The number at a position counted from 1, or -1 past the end.
int digitAt(std::string_view body, size_t position) {
    // Past the end gives -1, which callers can tell from the 0 of a character that is no digit.
    if (position == 0 || position > body.size()) return -1;
    const char c = body[position - 1];
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

}  // namespace

AdsConfig AdsConfigReply::Parse(bool succeeded, std::string_view body) {
    const AdsConfig defaults;
    AdsConfig config;
    if (!succeeded) return config;
    if (const int n = digitAt(body, kInsertFirstAt); n >= 0) config.InsertFirstNum = n;
    if (const int n = digitAt(body, kInsertLaterAt); n >= 0) config.InsertLaterNum = n;
    config.VideoKind8DayMax = 0;
    const int weights[] = {100, 10, 1};
    // With 0, 5 and 0 at positions 108 to 110 the cap is 50; a text ending at 108 with a 2 gives
    // 200, since missing places add nothing.
    for (size_t i = 0; i < 3; ++i) {
        const int n = digitAt(body, kRouletteCapAt + i);
        if (n > 0) config.VideoKind8DayMax += weights[i] * n;
    }
    // A 7 falls back to 3 here and to 2 below, while 0 to 5 stay as read.
    if (config.InsertFirstNum > kInsertMax) config.InsertFirstNum = defaults.InsertFirstNum;
    if (config.InsertLaterNum > kInsertMax) config.InsertLaterNum = defaults.InsertLaterNum;
    return config;
}
