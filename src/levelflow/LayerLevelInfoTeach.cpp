// Which lesson the level popup starts: the party's prop lesson on map 0,
// the upgrade lesson or the award-box and prop lessons of house 0, and one
// prop lesson each for houses 1, 2 and 4.
#include <algorithm>
#include <cstdint>

#include "data/GlobalRecords.h"
#include "data/SavedBounds.h"
#include "data/SavedKeys.h"
#include "engine/base/Log.h"
#include "levelflow/LayerLevelInfo.h"
#include "levelflow/LayerLevelTeach.h"
#include "levelflow/LevelFlowHooks.h"
#include "toolkit/GameControl.h"

namespace {

using GC = GameControl;

constexpr int kPartyLesson = 30;
constexpr int kPartyProp = 9;
constexpr int kUpgradeLessonCoins = 500;
// House 0's lessons after the upgrade lesson, the first due starts.
constexpr int kFirstHouseLessons[] = {37, 38, 13};
// The single lesson of a house, by global house id.
struct HouseLesson {
    int house;
    int lesson;
};
constexpr HouseLesson kHouseLessons[] = {{1, 17}, {2, 20}, {4, 26}};

// Coins and experience an item's upgrades from level 0 to `level` gave.
struct Paid {
    int64_t coins = 0;
    int64_t experience = 0;
};
// Row l holds what going from level l to l + 1 cost and gave, so level 3 sums rows 0, 1 and 2. The
// cap keeps a saved level beyond the table from reading past its last row.
Paid paidFor(const int (&rows)[DataReadGame::kGoodsLevels][DataReadGame::kGoodsSlots], int level) {
    Paid paid;
    const int upTo = std::min(level, DataReadGame::kGoodsLevels);
    for (int l = 0; l < upTo; ++l) {
        paid.coins += rows[l][DataReadGame::SlotUpMoney];
        paid.experience += rows[l][DataReadGame::SlotUpExperice];
    }
    return paid;
}

// Sums are made in 64 bits and brought into the saved range here, before the cast, so neither a
// large refund nor a negative remainder can wrap.
int clampToInt(int64_t v) {
    return static_cast<int>(
        std::clamp<int64_t>(v, saved_bounds::kCount.min, saved_bounds::kCount.max));
}

// An item of house 0 back at level 0; what its upgrades gave is added to `total`.
void resetItem(const char* levelKey,
               const int (&rows)[DataReadGame::kGoodsLevels][DataReadGame::kGoodsSlots], int item,
               Paid& total) {
    // A missing save reads as level 0, which like any level below it adds nothing and writes
    // nothing.
    const int level = GC::GetIntDataInfoValue(levelKey, 0, 0, item, -1);
    if (level <= 0) return;
    const Paid paid = paidFor(rows, level);
    total.coins += paid.coins;
    total.experience += paid.experience;
    GC::SetIntDataInfoValue(levelKey, 0, 0, item, -1);
}

}  // namespace

// Takes back the upgrades of the items the upgrade lesson works on: food 0 and kitchen items 0 and
// 1. The coins return to house 0's money while the experience is taken off: with 600 coins, 40
// experience and upgrades worth 150 and 10, the save ends at 750 and 30.
void LayerLevelInfo::ResetUpgradeLessonItems() {
    DataReadGame tables;
    tables.ReadFoodData(0);
    tables.ReadKitchenData(0);
    Paid total;
    resetItem(saved_keys::kFoodLevel, tables.FoodLevelInfo[0], 0, total);
    resetItem(saved_keys::kKitchenLevel, tables.KitchenLevelInfo[0], 0, total);
    resetItem(saved_keys::kKitchenLevel, tables.KitchenLevelInfo[1], 1, total);
    const int64_t coins = int64_t{GC::GetIntDataInfoValue(saved_keys::kMapMoney, 0, 0, -1, -1)};
    GC::SetIntDataInfoValue(saved_keys::kMapMoney, clampToInt(coins + total.coins), 0, -1, -1);
    const int64_t exp = int64_t{GC::GetIntDataInfoValue(saved_keys::kHeroExp, 0, -1, -1, -1)};
    GC::SetIntDataInfoValue(saved_keys::kHeroExp, clampToInt(exp - total.experience), -1, -1, -1);
}

// Picks at most one lesson, then puts its overlay on the map and starts it. The branches exclude
// each other, so during a party no house lesson starts.
void LayerLevelInfo::CreateTeachFunc() {
    int lesson = -1;
    if (LoadingStaticData.BoolParty) {
        if (DataStaticMap.MapId != 0 || !GC::GetTeachBoolRun(kPartyLesson)) return;
        // The lesson puts this prop into a slot, so a player with none gets one, both in the
        // running count and in the save.
        if (GameInfoStateData.PropNum[kPartyProp] == 0) {
            GameInfoStateData.PropNum[kPartyProp] = 1;
            GC::SetAddIntDataInfoValue(saved_keys::kPropNum, 1, kPartyProp, -1);
        }
        lesson = kPartyLesson;
    } else if (HouseSceneId == 0) {
        // The flag defaults to true, so a save without it still has the lesson due.
        if (GC::GetBoolDataInfoValue(saved_keys::kTeachPending, true,
                                     LayerLevelTeach::kUpgradeLesson, -1, -1)) {
            if (GC::GetIntDataInfoValue(saved_keys::kMapMoney, 0, 0, -1, -1) <
                kUpgradeLessonCoins) {
                // With 499 coins the lesson is marked done without being shown, with 500 it runs;
                // the return leaves the lessons after it to a later call.
                GC::SetBoolDataInfoValue(saved_keys::kTeachPending, false,
                                         LayerLevelTeach::kUpgradeLesson, -1, -1);
                return;
            }
            ResetUpgradeLessonItems();
            lesson = LayerLevelTeach::kUpgradeLesson;
        } else {
            for (int id : kFirstHouseLessons) {
                if (GC::GetTeachBoolRun(id)) {
                    lesson = id;
                    break;
                }
            }
        }
    } else {
        for (const HouseLesson& h : kHouseLessons) {
            if (h.house == HouseSceneId && GC::GetTeachBoolRun(h.lesson)) lesson = h.lesson;
        }
    }
    if (lesson < 0) return;
    LevelFlowHooks& hooks = levelFlowHooks();
    if (!hooks.addMapLesson) {
        engine::log("LayerLevelInfo: no map to show lesson %d on", lesson);
        return;
    }
    LayerLevelTeach* teach = LayerLevelTeach::create();
    if (!teach) return;
    hooks.addMapLesson(MapScene, teach);
    if (lesson == LayerLevelTeach::kUpgradeLesson) {
        // ResetUpgradeLessonItems has just changed the saved coins, so only this lesson needs the
        // top bar redrawn.
        if (hooks.redrawMapCoins) hooks.redrawMapCoins(MapScene);
        teach->CreateTeachUIFunc(this);
    } else {
        teach->CreateTeachPropFunc(this, lesson);
    }
}
