// Menu builders of houses 0-6. Each walks its foods in index order; a
// locked food adds nothing. A plain dish that a richer one of the same food
// replaces is left out once the food making the richer one is unlocked.
#include "data/DataHouseGoodsInfo.h"
#include "data/MenuBuilder.h"

// With foods 0 and 1 unlocked, kind 0 offers dishes 1 and 2. Unlocking food 4 as well drops dish 1
// and adds dish 5.
void DataHouseGoodsInfo::MenuNeedClearBiscuits() {
    const MenuBuilder m(0, false);
    if (m.on(0)) {
        if (!m.on(4)) m.add(0, {1});
        m.kind();
    }
    if (m.on(1)) m.add(0, {2});
    if (m.on(2)) m.add(0, {3});
    if (m.on(3)) m.add(0, {4});
    if (m.on(4)) m.add(0, {5});
    if (m.on(5)) {
        m.add(1, {0});
        m.kind();
    }
}

// Foods 0-2 and 3-5 follow the same pattern for kinds 0 and 1. With all seven unlocked, kind 0
// offers 2, 3, 4, kind 1 offers 6, 7, 8 and kind 2 offers 0.
void DataHouseGoodsInfo::MenuNeedClearWaffle() {
    const MenuBuilder m(1, false);
    if (m.on(0)) {
        if (!m.on(2)) m.add(0, {1});
        m.kind();
    }
    if (m.on(1)) m.add(0, {2});
    if (m.on(2)) m.add(0, {3, 4});
    if (m.on(3)) {
        if (!m.on(5)) m.add(1, {5});
        m.kind();
    }
    if (m.on(4)) m.add(1, {6});
    if (m.on(5)) m.add(1, {7, 8});
    if (m.on(6)) {
        m.add(2, {0});
        m.kind();
    }
}

void DataHouseGoodsInfo::MenuNeedClearFruitpie() {
    const MenuBuilder m(2, false);
    if (m.on(0)) {
        // Dish 0 stays on the menu whatever else is unlocked, unlike dish 4 below, which food 7
        // removes.
        m.add(0, {0});
        m.kind();
    }
    if (m.on(2)) m.add(0, {1});
    if (m.on(4)) m.add(0, {2, 3});
    if (m.on(5)) {
        if (!m.on(7)) m.add(1, {4});
        m.kind();
    }
    if (m.on(6)) m.add(1, {5});
    if (m.on(7)) m.add(1, {6, 7});
    if (m.on(8)) {
        m.add(2, {8});
        m.kind();
    }
}

void DataHouseGoodsInfo::MenuNeedClearCake() {
    const MenuBuilder m(3, false);
    if (m.on(0)) {
        if (!m.on(2)) m.add(0, {2});
        m.kind();
    }
    if (m.on(1)) m.add(0, {3});
    if (m.on(2)) m.add(0, {4, 5});
    if (m.on(3)) {
        if (!m.on(5)) m.add(1, {6});
        m.kind();
    }
    if (m.on(4)) m.add(1, {7});
    if (m.on(5)) m.add(1, {8, 9});
    // Kind numbers do not follow food order here: food 6 supplies kind 3 and food 7 supplies kind
    // 2.
    if (m.on(6)) {
        m.add(3, {0});
        m.kind();
    }
    if (m.on(7)) {
        m.add(2, {1});
        m.kind();
    }
}

void DataHouseGoodsInfo::MenuNeedClearCoffee() {
    const MenuBuilder m(4, false);
    // Food 0 has no dish of its own; the dishes of kind 2 come from foods 2 and 4 to 7.
    if (m.on(0)) m.kind();
    if (m.on(2)) m.add(2, {1});
    if (m.on(4)) m.add(2, {2, 6});
    if (m.on(5)) m.add(2, {5, 7});
    if (m.on(6)) m.add(2, {4, 8});
    if (m.on(7)) m.add(2, {3});
    if (m.on(8)) {
        m.add(1, {9, 10, 11, 12});
        m.kind();
    }
    if (m.on(9)) {
        m.add(0, {0});
        m.kind();
    }
}

void DataHouseGoodsInfo::MenuNeedClearSandWich() {
    const MenuBuilder m(5, false);
    if (m.on(0)) m.kind();
    // Dish 4 needs food 1 unlocked and food 3 still locked; food 3 brings dishes 6 and 7 in its
    // place.
    if (m.on(1) && !m.on(3)) m.add(0, {4});
    if (m.on(2)) m.add(0, {5});
    if (m.on(3)) m.add(0, {6, 7});
    if (m.on(4)) m.kind();
    if (m.on(5) && !m.on(7)) m.add(1, {8});
    // Foods 6 and 7 each serve two kinds, so a change to either affects kind 1 and kind 2. With
    // foods 6, 7, 8 and 10 unlocked, kind 2 receives 1, 3, 0, 2 in that order.
    if (m.on(6)) {
        m.add(1, {9});
        m.add(2, {1});
    }
    if (m.on(7)) {
        m.add(1, {10, 11});
        m.add(2, {3});
    }
    if (m.on(8)) {
        m.add(2, {0});
        m.kind();
    }
    if (m.on(10)) m.add(2, {2});
}

void DataHouseGoodsInfo::MenuNeedClearKebab() {
    const MenuBuilder m(6, false);
    if (m.on(0)) m.kind();
    if (m.on(1)) m.add(0, {5});
    if (m.on(2)) m.add(0, {6, 8});
    if (m.on(3)) m.add(0, {7, 9, 10});
    if (m.on(4)) {
        m.add(1, {0});
        m.kind();
    }
    // Foods 5 to 7 each add a dish of their own to kind 2 and further main dishes to kind 0. With
    // all three unlocked, kind 2 offers 2, 3, 4, while kind 0 gains 11 to 14.
    if (m.on(5)) {
        if (!m.on(7)) m.add(2, {1});
        m.add(0, {11, 12});
        m.kind();
    }
    if (m.on(6)) {
        m.add(2, {2});
        m.add(0, {13});
    }
    if (m.on(7)) {
        m.add(2, {3, 4});
        m.add(0, {14});
    }
}
