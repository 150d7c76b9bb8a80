// The achievements derived from the saved state rather than counted in play:
// owning and upgrading every kitchen item, every food, and stars on every
// level. A check only adds stages; taking rewards is the achievement book's.
#include <algorithm>
#include <functional>

#include "data/DataAchievements.h"
#include "data/DataHouseGoodsInfo.h"
#include "data/GlobalRecords.h"
#include "data/HouseProfiles.h"
#include "data/SavedKeys.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "map/SceneLevelMap.h"
#include "toolkit/GameControl.h"

namespace {

using GC = GameControl;

constexpr int kKitchenAchievement = 3;
constexpr int kFoodAchievement = 4;
constexpr int kStarAchievement = 5;
constexpr int kStages = 3;
constexpr float kHintDelay = 1.0f;

// Whether item (or level) i qualifies for the stage after `plan`.
using Qualifies = std::function<bool(int plan, int i)>;

// Adds every stage from the current plan whose items all qualify; `added`
// runs after each. Returns the stages added. Only plans 0 to 2 have a next
// stage: a plan saved below 0 is damaged and gets none.
int climb(int plan, int count, const Qualifies& qualifies, const std::function<void()>& added) {
    int stages = 0;
    while (plan >= 0 && plan < kStages && count >= 1) {
        for (int i = 0; i < count; ++i) {
            if (!qualifies(plan, i)) return stages;
        }
        ++plan;
        ++stages;
        added();
    }
    return stages;
}

// The last house to examine: "Game_Clear_Scene_House_Num", at most the last
// house there is (-1 examines none).
int lastHouse(const char* check) {
    const int n = GC::GetIntDataInfoValue(saved_keys::kClearedHouses, 0, -1, -1, -1);
    if (n >= kHouseCount) {
        engine::log("SceneLevelMap: %s: %d cleared houses saved, only %d exist", check, n,
                    kHouseCount);
        return kHouseCount - 1;
    }
    return std::max(n, -1);
}

bool partyCleared(int party) {
    return GC::GetBoolDataInfoValue(saved_keys::kPartyClear, false, party, -1, -1);
}

// The goods check of one kind for the open houses and the cleared parties.
struct GoodsKind {
    int achievement;
    const bool (*houseClear)[kGoodsCount];
    const bool (*partyClear)[kGoodsCount];
    const char* houseLevel;
    const char* partyLevel;
    int (*count)(int id, bool party);
};

void checkGoods(const GoodsKind& kind, const std::function<void()>& added) {
    const int last = lastHouse("goods check");
    for (int h = 0; h <= last; ++h) {
        const int plan = AchievementData.HouseAchiPlan[h][kind.achievement];
        climb(
            plan, std::min(kind.count(h, false), kGoodsCount),
            [&](int stage, int i) {
                if (stage == 0) return kind.houseClear[h][i];
                return GC::GetIntDataInfoValue(kind.houseLevel, 0, h, i, -1) >= stage;
            },
            [&] {
                DataAchievements::SetAchievementCommonData(h, kind.achievement, 1);
                added();
            });
    }
    for (int p = 0; p < kPartyCount; ++p) {
        if (!partyCleared(p)) continue;
        const int plan = AchievementData.PartyAchiPlan[p][kind.achievement];
        climb(
            plan, std::min(kind.count(p, true), kGoodsCount),
            [&](int stage, int i) {
                if (stage == 0) return kind.partyClear[p][i];
                return GC::GetIntDataInfoValue(kind.partyLevel, 0, p, i, -1) >= stage;
            },
            [&] {
                DataAchievements::SetAchievementCommonDataParty(p, kind.achievement, 1);
                added();
            });
    }
}

}  // namespace

void SceneLevelMap::AchieveUpDataKitchen(bool showHint) {
    const GoodsKind kind{kKitchenAchievement,
                         GameInfoStateData.KitchenBoolClear,
                         GameInfoStateData.PartyKitchenBoolClear,
                         saved_keys::kKitchenLevel,
                         saved_keys::kPartyKitchenLevel,
                         &DataHouseGoodsInfo::GetSceneKitchenMaxNum};
    checkGoods(kind, [this, showHint] {
        if (showHint) CreateAchievementUI();
    });
}

void SceneLevelMap::AchieveUpDataFoodAchi(bool showHint) {
    const GoodsKind kind{kFoodAchievement,
                         GameInfoStateData.FoodBoolClear,
                         GameInfoStateData.PartyFoodBoolClear,
                         saved_keys::kFoodLevel,
                         saved_keys::kPartyFoodLevel,
                         &DataHouseGoodsInfo::GetSceneFoodsMaxNum};
    checkGoods(kind, [this, showHint] {
        if (showHint) CreateAchievementUI();
    });
}

void SceneLevelMap::AchieveUpDataLevelStar() {
    const int last = lastHouse("star check");
    for (int h = 0; h <= last; ++h) {
        climb(
            AchievementData.HouseAchiPlan[h][kStarAchievement], HouseProfiles::Levels(h),
            [h](int stage, int level) {
                return GC::GetIntDataInfoValue(saved_keys::kLevelStarState, -1, h, level, -1) >=
                       stage + 1;
            },
            [h] { DataAchievements::SetAchievementCommonData(h, kStarAchievement, 1); });
    }
}

void SceneLevelMap::CreateAchievementUI() {
    runAction(engine::Sequence::create(engine::DelayTime::create(kHintDelay),
                                       engine::CallFunc::create([this] {
                                           if (DataAchievements::BoolAchievementShowHint(this))
                                               BoolPopHintRedShow(BtnAchievement);
                                       })));
}
