// Loads the global records (GlobalRecords.h) from the saved values and
// changes them afterwards: every setter of a saved field stores the same
// value under the field's key, so that memory and store agree.
//
// Indices passed in are checked against the record tables: an index outside
// them is logged and the call does nothing (reads give 0 or false). Counts
// add in 64 bits and hold at the int range.
#pragma once

#include "data/MapBoolClearTpye.h"
#include "data/PeopleData.h"

enum ACHIEVEMENT_TYPE_ID : int {
    AchiLevelUp = 0,    // a tier was taken
    AchiAddPlan = 1,    // progress
    AchiShowAward = 2,  // the current tier's completion was announced
};

class GlobalDataSave {
public:
    // ---- start-up loaders, in the order the data-loading scene calls them ---
    static void InitGameData();  // map counters, ad counters, trash taps
    static void InitAchievementData();
    static void InitPeopleLookSaveId();
    static void InitReadMapBtnClear();
    static void InitPropData();  // props, unlock flags, party awards
    // Star states of the current map's houses; again on every map load.
    static void InitNowMapLevelInfo();
    static void RepairBugFuncInit();
    // The current map and the language from their saved values, each kept to
    // its valid range (map 0-2, nearest kept; language 0-4, else English).
    static void ReadMapInfoId();
    static void ReadLanguageId();

    // ---- props and unlocks -------------------------------------------------
    static void SetPropBoolUse(int prop, bool on);  // memory only
    static void AddPropNum(int prop, int n, bool reload);
    static void SetPropNum(int prop, int n);
    // A party food while LoadingStaticData.BoolParty is set, else a house food.
    static void SetClearFoodsTrue(int id, int food);
    static void SetClearKitchenTrue(bool party, int id, int kitchen);
    static void SetPartyAwardLevel(int party, int level);
    // `row` is the house's index on the current map.
    static void SetNowMapLevelInfo(int sceneId, int row, int level, int state);

    // ---- menu lists of the running level (memory only) ----------------------
    static void InitNeedMenuData();
    static void NeedMenuAddSumKind();
    static void NeedMenuKindNeedId(int kind, int foodId);  // a full list takes no more
    static void SetAddMenuShowNum(int kind);
    static bool BoolMenuShow(int kind, int limit);
    static void MenuShowClearNum(int kind, bool step);

    // ---- achievements ------------------------------------------------------
    static void SetAddAchievementData(ACHIEVEMENT_TYPE_ID type, int house, int achievement, int n);
    static void SetAddAchievementDataParty(ACHIEVEMENT_TYPE_ID type, int party, int achievement,
                                           int n);

    // ---- outfits ("the current map" is DataStaticMap.MapId) -----------------
    static void CountExpenseClothPrice(int n);
    static void CountExpenseClothPrice(int n, int map);
    static void CountExpenseClothSpecialPrice(int n);
    static void CountSetClothBoolClear(bool special, int hero, int outfit);
    static void ConstSetClothEuip(bool special, int hero, int outfit);
    // Recomputes the hero's patience and tip for the special flag; stores nothing.
    static void ConstSetClothInfo(bool special, int hero);
    static void ConstSetClothGameInfo(PeopleData::ClothInfoTpye kind, int look, int value);

    // ---- map buttons, map entry and loading ---------------------------------
    static void SetMapBtnClear(MapBoolClearTpye button, bool show);
    static void SetMapInfoId(int map);
    static void InitMapSceneData();
    static void SetMapSceneData(int houseIndex, int level, int comeInKind, int money, int exp,
                                bool vitSpent);
    static void GotoGameHouseLoading(bool party, int id, int level, int variant);
    static int GetNowMapMoneySum();
    static int GetNowDiamondSum();

    // ---- running level -----------------------------------------------------
    static void InitGameSceneInfoData();
};
