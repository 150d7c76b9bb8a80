// Int arithmetic that cannot overflow: done in 64 bits, then held at the
// int range.
#pragma once

#include <cstdint>
#include <limits>

inline constexpr int SaturateToInt(int64_t value) {
    constexpr int64_t kMin = std::numeric_limits<int>::min();
    constexpr int64_t kMax = std::numeric_limits<int>::max();
    return static_cast<int>(value < kMin ? kMin : value > kMax ? kMax : value);
}

inline constexpr bool FitsInInt(int64_t value) {
    return SaturateToInt(value) == value;
}

inline constexpr int SaturatingAdd(int a, int b) {
    return SaturateToInt(int64_t{a} + b);
}
