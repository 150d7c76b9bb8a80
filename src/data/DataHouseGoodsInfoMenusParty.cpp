// Menu builders of the party venues: the menus follow the party's stage
// (DataHouseGoodsInfo::PartyLevelStage) and, at the snowfield, the time of day.
#include <initializer_list>

#include "data/DataHouseGoodsInfo.h"
#include "data/DeviceClock.h"
#include "data/GlobalRecords.h"
#include "data/MenuBuilder.h"

namespace {

// Stage -1 is in none of the lists used here, so a dish that is tied to listed stages is left out
// when there is no stage.
bool stageIn(int stage, std::initializer_list<int> stages) {
    for (const int s : stages) {
        if (s == stage) return true;
    }
    return false;
}

}  // namespace

void DataHouseGoodsInfo::PartyMenuNeedClearSandbeach() {
    const MenuBuilder m(0, true);
    const int s = PartyLevelStage();
    const bool first = stageIn(s, {0, 1, 4});
    const bool early = stageIn(s, {0, 1, 2, 4});
    if (m.on(0)) {
        if (!m.on(3)) m.add(0, {0});
        // The stage lists of this step and the next do not overlap, so 5, 6 and 8 enter once.
        // Stage 4 gets just these three; stage 3 gets six dishes and then 11 to 14.
        if (stageIn(s, {1, 4})) m.add(0, {5, 6, 8});
        if (stageIn(s, {2, 3, 5, 6, 7})) m.add(0, {5, 6, 8, 7, 9, 10});
        if (stageIn(s, {3, 5, 7})) m.add(0, {11, 12, 13, 14});
        m.kind();
    }
    if (m.on(1) && first) m.add(0, {1});
    if (m.on(2) && first) m.add(0, {2});
    if (m.on(3) && first) m.add(0, {3});
    // Dishes 7, 9 and 10 come from food 4 in stages 0, 1 and 4 and from food 0 in the others, so
    // they are never added twice.
    if (m.on(4) && first) m.add(0, {4, 7, 9, 10});
    if (m.on(5)) {
        m.add(1, {16});
        m.kind();
    }
    if (m.on(6)) {
        if (first) m.add(2, {17});
        // Registered even when dish 17 is left out, because foods 7 and 8 still put dishes into
        // kind 2.
        m.kind();
    }
    if (m.on(7)) m.add(2, {18});
    if (m.on(8)) {
        m.add(2, {19});
        if (stageIn(s, {3, 5, 7})) m.add(2, {20});
    }
    if (m.on(9)) {
        // These three lists divide stages 0 to 7 without overlap, so one of them applies to each
        // stage. Dish 21 is offered through stages 0, 1, 2 and 4.
        if (stageIn(s, {0, 1})) m.add(3, {21});
        if (stageIn(s, {2, 4})) m.add(3, {21, 24, 25, 26, 27});
        if (stageIn(s, {3, 5, 6, 7})) m.add(3, {24, 25, 26, 27});
        m.kind();
    }
    if (m.on(10) && early) m.add(3, {22});
    if (m.on(11) && early) m.add(3, {23});
}

void DataHouseGoodsInfo::PartyMenuNeedClearSnowfield() {
    const MenuBuilder m(1, true);
    const int s = PartyLevelStage();
    const int v = LoadingStaticData.LevelId;
    // Read once, so the whole menu belongs to one half of the day even if the clock passes 18:00
    // while it is built.
    const bool day = DeviceIsDayTime();
    const auto dayOrNight = [day](int byDay, int byNight) { return day ? byDay : byNight; };
    if (m.on(0)) {
        m.add(0, {dayOrNight(0, 1)});
        // Only stage 0 phases these in by level: by day, index 1 offers dish 0, index 3 adds 4 and
        // index 6 adds 6.
        if (s != 0 || v >= 2) m.add(0, {dayOrNight(4, 5)});
        if (s != 0 || v >= 6) m.add(0, {dayOrNight(6, 7)});
        m.kind();
    }
    if (m.on(2)) {
        m.add(0, {dayOrNight(3, 2)});
        // Stage 1 starts at level index 20, so this dish is held back for 20 to 28 and returns at
        // 29.
        if (!(s == 1 && v <= 28)) m.add(0, {dayOrNight(8, 9)});
    }
    if (m.on(11)) m.add(0, {dayOrNight(10, 11)});
    if (m.on(12)) {
        if (s != 7) {
            if (s == 0) m.add(1, {14});
            m.add(1, {17});
        }
        m.kind();
    }
    if (m.on(13) && s != 7) {
        if (s == 0) m.add(1, {15});
        m.add(1, {18, 20});
    }
    if (m.on(14)) {
        if (s == 0) {
            m.add(1, {16, 19, 21, 22});
        } else if (stageIn(s, {1, 4})) {
            m.add(1, {19, 21, 22});
        } else {
            m.add(1, {23, 24, 25, 26, 27, 28, 29, 30, 31, 32});
            if (s != 7) m.add(1, {19, 21, 22});
        }
    }
}
