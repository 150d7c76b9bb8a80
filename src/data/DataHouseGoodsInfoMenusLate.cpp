// Menu builders of houses 7 (Barbecue) and 8 (Pizza), whose menus also
// change with the level index.
#include "data/DataHouseGoodsInfo.h"
#include "data/GlobalRecords.h"
#include "data/MenuBuilder.h"

namespace {

// Barbecue: from this level on the richer plates come in and two sides go.
constexpr int kBarbecueLateLevel = 30;

// Pizza bands by level index.
enum class PizzaBand { Early, Middle, Late };

// Each bound belongs to the band above it: index 14 is early, 15 and 29 are middle, 30 is late.
PizzaBand pizzaBand(int level) {
    if (level < 15) return PizzaBand::Early;
    return level < 30 ? PizzaBand::Middle : PizzaBand::Late;
}

}  // namespace

void DataHouseGoodsInfo::MenuNeedClearBarbecue() {
    const MenuBuilder m(7, false);
    const bool late = LoadingStaticData.LevelId >= kBarbecueLateLevel;
    if (m.on(0)) {
        if (!m.on(5)) m.add(0, {0, 1});
        // The late dishes depend on food 0 alone, including those of kind 2, which otherwise come
        // from foods 5 to 7.
        if (late) {
            m.add(2, {27, 26, 28});
            m.add(0, {14, 15});
        }
        m.kind();
    }
    if (m.on(1)) m.add(0, {2, 3});
    if (m.on(2)) m.add(0, {4, 5});
    if (m.on(3)) m.add(0, {6, 7});
    if (m.on(4)) {
        m.add(1, {16});
        m.kind();
    }
    if (m.on(5)) {
        // Dish 17 gives way to food 6 and dish 21 to food 7. At level index 10 with foods 5 and 6
        // but not 7, kind 2 receives 21, 18, 25, 22.
        if (!m.on(6)) m.add(2, {17});
        if (!m.on(7)) m.add(2, {21});
        m.add(0, {8, 9, 10, 11, 12, 13});
        m.kind();
    }
    if (m.on(6)) {
        // Dish 18, and dish 19 under food 7, are the two sides that leave the menu at index 30.
        if (!late) m.add(2, {18});
        if (!m.on(7)) m.add(2, {25});
        m.add(2, {22});
    }
    if (m.on(7)) {
        if (!late) m.add(2, {19});
        m.add(2, {23, 20, 24});
    }
}

void DataHouseGoodsInfo::MenuNeedClearPizza() {
    const MenuBuilder m(8, false);
    const PizzaBand band = pizzaBand(LoadingStaticData.LevelId);
    const bool early = band == PizzaBand::Early;
    const bool middle = band == PizzaBand::Middle;
    const bool late = band == PizzaBand::Late;
    // Foods 3 and 4 add nothing by themselves; they widen the lists of foods 0, 1 and 2, in every
    // band.
    const bool chili = m.on(3);
    const bool shrimp = m.on(4);
    if (m.on(0)) {
        if (early) m.add(0, {1});
        if (middle) m.add(0, {2});
        if (chili) m.add(0, {4});
        if (shrimp) m.add(0, {7});
        // Not early means middle and late together, so these join the middle list and outlast it.
        // With only food 0 unlocked, index 5 offers 1, index 20 offers 2, 5, 8 and index 30 offers
        // 5, 8.
        if (!early) m.add(0, {5, 8});
        m.kind();
    }
    // Foods 1 and 2 extend kind 0, which food 0 registers, so neither calls kind().
    if (m.on(1)) {
        if (early) m.add(0, {13, 36});
        if (middle) m.add(0, {14, 48, 50});
        if (chili) m.add(0, {16, 39});
        if (shrimp) m.add(0, {19, 42});
        if (!early) m.add(0, {17, 20, 55, 57, 62, 64});
    }
    if (m.on(2)) {
        if (early) m.add(0, {25, 37, 38});
        if (middle) m.add(0, {26, 49, 51, 52, 53, 54});
        if (chili) m.add(0, {28, 40, 41});
        if (shrimp) m.add(0, {31, 43, 44});
        if (!early) m.add(0, {29, 56, 58, 59, 60, 61, 32, 63, 65, 66, 67, 68});
        if (late) m.add(0, {34, 35, 46, 47, 70, 72, 73, 74, 75, 69, 71, 45, 22, 23, 10, 11});
    }
    // Drinks: cup kinds 0-2 are foods 5-7, dusts foods 8-10.
    if (m.on(5)) {
        // Late levels replace the separate dust drinks with one dish that does not depend on foods
        // 8 to 10.
        if (late) {
            m.add(1, {82});
        } else {
            if (m.on(8)) m.add(1, {76});
            if (m.on(9)) m.add(1, {77});
            if (m.on(10)) m.add(1, {78});
        }
        if (!early) {
            if (m.on(10)) m.add(1, {80, 81, 94, 95, 87, 88});
            m.add(1, {79, 86, 93});
        }
        // Registered once, under food 5; foods 6 and 7 add to the same kind 1.
        m.kind();
    }
    // Foods 6 and 7 repeat the pattern of food 5 with dish ids 7 higher each time: 76, 83, 90 for
    // food 8 and 82, 89, 96 when late.
    if (m.on(6)) {
        if (late) {
            m.add(1, {89});
        } else {
            if (m.on(8)) m.add(1, {83});
            if (m.on(9)) m.add(1, {84});
            if (m.on(10)) m.add(1, {85});
        }
    }
    if (m.on(7)) {
        if (late) {
            m.add(1, {96});
        } else {
            if (m.on(8)) m.add(1, {90});
            if (m.on(9)) m.add(1, {91});
            if (m.on(10)) m.add(1, {92});
        }
    }
}
