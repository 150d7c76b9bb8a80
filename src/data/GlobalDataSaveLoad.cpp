// Start-up loaders of the global records (the outfits are in
// GlobalDataSavePeople.cpp).
#include <algorithm>

#include "data/DataHouseLevelId.h"
#include "data/DataStaticGlobal.h"
#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/HouseProfiles.h"
#include "data/NewGameDataInfoClass.h"
#include "data/RecordIndex.h"
#include "data/SavedBounds.h"
#include "data/SavedKeys.h"
#include "data/SavedValues.h"
#include "engine/base/Log.h"

namespace {

using namespace saved_keys;
using SV = SavedValues;

// Two of the three party ids have a venue, so party 2 is never loaded here and its achievement
// records stay untouched.
constexpr int kPartiesWithAchievements = kVenueCount;

int achievementsOf(bool party, int id) {
    const HouseProfile* profile = HouseProfiles::Profile(party, id);
    return profile ? profile->achievements : 0;
}

// Show flags of the map buttons on a fresh install (developer builds show
// every button but 13).
constexpr bool kButtonShown[kMapButtonCount] = {false, false, true, true, false, false, false, true,
                                                true,  true,  true, true, true,  false, false};
constexpr int kButtonHiddenForDeveloper = 13;
constexpr int kRepairKeyCount = 15;  // map 0 keys above this show button 14

constexpr int kDefaultLanguage = 2;
constexpr int kLanguageCount = saved_bounds::kLanguage.max + 1;

struct AchievementKeys {
    const char* level;
    const char* plan;
    const char* show;
};

// Writes only the first `count` entries. Within them a value that was never saved reads -1, while
// entries past them keep what the record held, 0 after start-up. `count` must not pass
// kAchievementCount.
void loadAchievements(const AchievementKeys& keys, int owner, int count,
                      int (&level)[kAchievementCount], int (&plan)[kAchievementCount],
                      bool (&show)[kAchievementCount][kAchievementTiers]) {
    for (int a = 0; a < count; ++a) {
        level[a] = SV::GetIntDataInfoValue(keys.level, 0, owner, a, -1);
        plan[a] = SV::GetIntDataInfoValue(keys.plan, 0, owner, a, -1);
        for (int t = 0; t < kAchievementTiers; ++t) {
            show[a][t] = SV::GetBoolDataInfoValue(keys.show, false, owner, a, t);
        }
    }
}

}  // namespace

// Some counters restart at 0 with each call and others are taken up again from the store: a second
// call drops GameOverNum and InsertWindowNum but brings VideoWindowNum back to its saved value.
void GlobalDataSave::InitGameData() {
    MapBtnBoolClear.GameOverNum = 0;
    MapBtnBoolClear.RecommendPropId = -1;
    MapBtnBoolClear.InfinityVitTime =
        SV::GetIntDataInfoValue(kVitSurplusInfinityTime, 0, -1, -1, -1);
    GameComData.InsertWindowNum = 0;
    GameComData.InsertDayNum = SV::GetIntDataInfoValue(kInsertDayNum, 0, -1, -1, -1);
    GameComData.VideoWindowNum = SV::GetIntDataInfoValue(kVideoWindowNum, 0, -1, -1, -1);
    GameComData.VideoDayNum = SV::GetIntDataInfoValue(kVideoDayNum, 0, -1, -1, -1);
    // The default is true, so two clicks apply until a saved false asks for three.
    GameComData.TrashClickNum = SV::GetBoolDataInfoValue(kTrashTwoTaps, true, -1, -1, -1) ? 2 : 3;
}

void GlobalDataSave::InitAchievementData() {
    const int cleared = SV::GetIntDataInfoValue(kClearedHouses, 0, -1, -1, -1);
    // The house at index `cleared` is loaded too: 2 gives houses 0 to 2. From 8 upwards the loop
    // ends at house 8, the last row of the records.
    const int lastHouse = std::min(cleared, kHouseCount - 1);
    AchievementDataStruct& d = AchievementData;
    const AchievementKeys house{kHouseAchiLevel, kHouseAchiPlan, kHouseAchiShow};
    for (int h = 0; h <= lastHouse; ++h) {
        loadAchievements(house, h, achievementsOf(false, h), d.HouseAchiLevel[h],
                         d.HouseAchiPlan[h], d.HouseAchiShow[h]);
    }
    const AchievementKeys party{kPartyAchiLevel, kPartyAchiPlan, kPartyAchiShow};
    for (int p = 0; p < kPartiesWithAchievements; ++p) {
        // A party without its clear flag is skipped, so its entries are not even set to -1.
        if (!SV::GetBoolDataInfoValue(kPartyClear, false, p, -1, -1)) continue;
        loadAchievements(party, p, achievementsOf(true, p), d.PartyAchiLevel[p], d.PartyAchiPlan[p],
                         d.PartyAchiShow[p]);
    }
}

void GlobalDataSave::InitReadMapBtnClear() {
    const bool developer = DataStaticGlobal::Setting.BoolDeveloper;
    for (int b = 0; b < kMapButtonCount; ++b) {
        // This is only the default, so a saved flag wins over it. Without one, button 0 is hidden
        // for players but shown to a developer, and button 13 is hidden for both.
        const bool shown = developer ? b != kButtonHiddenForDeveloper : kButtonShown[b];
        MapBtnBoolClear.BtnBoolClear[b] = SV::GetBoolDataInfoValue(kMapButton, shown, b, -1, -1);
    }
}

void GlobalDataSave::InitPropData() {
    GameInfoStateDataStruct& d = GameInfoStateData;
    for (int p = 0; p < kPropCount; ++p) {
        // The use flag is not read from the store: each load turns it off, while a count never
        // saved becomes 3.
        d.PropBoolUse[p] = false;
        d.PropNum[p] = SV::GetIntDataInfoValue(kPropNum, 3, p, -1, -1);
    }
    for (int h = 0; h < kHouseCount; ++h) {
        for (int i = 0; i < kGoodsCount; ++i) {
            d.FoodBoolClear[h][i] = SV::GetBoolDataInfoValue(kFoodClear, false, h, i, -1);
            d.KitchenBoolClear[h][i] = SV::GetBoolDataInfoValue(kKitchenClear, false, h, i, -1);
        }
    }
    for (int p = 0; p < kPartyCount; ++p) {
        for (int i = 0; i < kGoodsCount; ++i) {
            d.PartyFoodBoolClear[p][i] = SV::GetBoolDataInfoValue(kPartyFoodClear, false, p, i, -1);
            d.PartyKitchenBoolClear[p][i] =
                SV::GetBoolDataInfoValue(kPartyKitchenClear, false, p, i, -1);
        }
        d.PartyAwardLevel[p] = SV::GetIntDataInfoValue(kPartyAwardLevel, 0, p, -1, -1);
        // Derived from the level just read: 4 gives true, 3 or the default 0 gives false.
        d.PartyBoolKeepLevel[p] = d.PartyAwardLevel[p] > 3;
    }
}

void GlobalDataSave::InitNowMapLevelInfo() {
    const int map = CurrentMapIndex(__func__);
    if (map < 0) return;
    // The store is keyed by scene id and the record by row: with a first house of 3, row 1 would
    // read scene 4. Rows past the map's house count are not written, so readers must stop at that
    // count.
    const int first = DataHouseLevelId::GetNowMapInitHouseId(map);
    const int houses = NewGameDataInfoClass::GetMapHouseSum(map);
    for (int row = 0; row < houses; ++row) {
        for (int level = 0; level < kLevelCount; ++level) {
            GameInfoStateData.LevelStarState[row][level] =
                SV::GetIntDataInfoValue(kLevelStarState, -1, first + row, level, -1);
        }
    }
}

void GlobalDataSave::RepairBugFuncInit() {
    // The test is strict: 15 keys change nothing, 16 show the button. SetMapBtnClear also saves
    // the flag, so a later InitReadMapBtnClear reads it as shown.
    if (SV::GetIntDataInfoValue(kMapKeyCount, 0, 0, -1, -1) > kRepairKeyCount) {
        SetMapBtnClear(BtnAdsAward, true);
    }
}

void GlobalDataSave::ReadMapInfoId() {
    const int saved = SV::GetIntDataInfoValue(kMapId, 0, -1, -1, -1);
    // Only the record takes the held value; the store keeps its number until SetMapInfoId writes a
    // new one.
    DataStaticMap.MapId = saved_bounds::kMapId.Hold(saved);
    if (DataStaticMap.MapId != saved) {
        engine::log("GlobalDataSave: saved map %d outside 0-%d; map %d taken", saved, kMapCount - 1,
                    DataStaticMap.MapId);
    }
}

void GlobalDataSave::ReadLanguageId() {
    const int saved = SV::GetIntDataInfoValue(kLanguage, kDefaultLanguage, -1, -1, -1);
    // A language outside the bounds is replaced in the record only. Nothing is written back, so
    // the message comes again at the next read until a valid language is saved.
    if (saved_bounds::kLanguage.Holds(saved)) {
        GameComData.LanguageId = saved;
        return;
    }
    engine::log("GlobalDataSave: saved language %d outside 0-%d; language %d taken", saved,
                kLanguageCount - 1, kDefaultLanguage);
    GameComData.LanguageId = kDefaultLanguage;
}
