// The pizza shop's plate table: one row per plate dish id 0-75. Its rows
// follow one rule, so the table is built from it when the program is
// compiled; the dish pictures and the kitchen's plate lookup both read it.
#pragma once

#include <array>

namespace pizzaplates {

// A plate: three slice kinds in ascending order (-1 no slice), then the
// chili and shrimp marks (0 present, -1 absent).
using PlateInfo = std::array<int, 5>;
inline constexpr int kPlateCount = 76;

constexpr PlateInfo Plate(int a, int b, int c, int extras) {
    return {a, b, c, extras & 1 ? 0 : -1, extras & 2 ? 0 : -1};
}

// Ids 0-35 one kind (1 to 3 slices), 36-47 two kinds, 48-75 three slices
// not all of one kind; each block runs through the extras none, chili,
// shrimp, both.
constexpr std::array<PlateInfo, kPlateCount> BuildPlateInfo() {
    constexpr int kPairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    constexpr int kTriples[7][3] = {{0, 0, 1}, {0, 0, 2}, {0, 1, 1}, {0, 1, 2},
                                    {0, 2, 2}, {1, 1, 2}, {1, 2, 2}};
    std::array<PlateInfo, kPlateCount> rows{};
    for (int id = 0; id < 36; ++id) {
        const int kind = id / 12, j = id % 12, slices = j % 3 + 1;
        rows[id] = Plate(kind, slices > 1 ? kind : -1, slices > 2 ? kind : -1, j / 3);
    }
    for (int id = 36; id < 48; ++id) {
        const int* pair = kPairs[(id - 36) % 3];
        rows[id] = Plate(pair[0], pair[1], -1, (id - 36) / 3);
    }
    for (int id = 48; id < kPlateCount; ++id) {
        const int* t = kTriples[(id - 48) % 7];
        rows[id] = Plate(t[0], t[1], t[2], (id - 48) / 7);
    }
    return rows;
}
inline constexpr std::array<PlateInfo, kPlateCount> kPlateInfo = BuildPlateInfo();

}  // namespace pizzaplates
