// The remote ad configuration: the first byte says whether the request
// succeeded, the rest is the reply. Whatever it holds, the cadences stay
// within 0-5 and the roulette cap within 0-999, each read from its own
// positions only.
#include <string>

#include "FuzzSupport.h"
#include "app/AdsConfigReply.h"

namespace {

int digit(std::string_view body, size_t position, int absent) {
    if (position > body.size()) return absent;
    const char c = body[position - 1];
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

int cadence(std::string_view body, size_t position, int fallback) {
    const int n = digit(body, position, fallback);
    return n > AdsConfigReply::kInsertMax ? fallback : n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    if (size == 0) return 0;
    const bool succeeded = data[0] & 1;
    const std::string_view body = fuzz::bytes(data + 1, size - 1);
    const AdsConfig got = AdsConfigReply::Parse(succeeded, body);
    FUZZ_CHECK(got.InsertFirstNum >= 0 && got.InsertFirstNum <= AdsConfigReply::kInsertMax);
    FUZZ_CHECK(got.InsertLaterNum >= 0 && got.InsertLaterNum <= AdsConfigReply::kInsertMax);
    FUZZ_CHECK(got.VideoKind8DayMax >= 0 && got.VideoKind8DayMax <= 999);
    if (!succeeded) {
        FUZZ_CHECK(got.InsertFirstNum == 3 && got.InsertLaterNum == 2 &&
                   got.VideoKind8DayMax == 100);
        return 0;
    }
    FUZZ_CHECK(got.InsertFirstNum == cadence(body, AdsConfigReply::kInsertFirstAt, 3));
    FUZZ_CHECK(got.InsertLaterNum == cadence(body, AdsConfigReply::kInsertLaterAt, 2));
    const size_t at = AdsConfigReply::kRouletteCapAt;
    FUZZ_CHECK(got.VideoKind8DayMax ==
               100 * digit(body, at, 0) + 10 * digit(body, at + 1, 0) + digit(body, at + 2, 0));
    return 0;
}
