// How the houses lie on the maps: five on map 0, four on every later one.
// In 64 bits so that any int map id gives a result without overflow.
#pragma once

#include <cstdint>

constexpr int kFirstMapHouses = 5;
constexpr int kLaterMapHouses = 4;

// Houses on map m.
constexpr int64_t MapHouseCount(int64_t m) {
    return m == 0 ? kFirstMapHouses : kLaterMapHouses;
}

// Scene id of the first house of map m; 0 for a map below 1.
constexpr int64_t MapFirstHouse(int64_t m) {
    return m < 1 ? 0 : kFirstMapHouses + kLaterMapHouses * (m - 1);
}
