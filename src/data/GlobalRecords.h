// The global records of the game's working state. Plain data, touched on the
// main thread only; most fields mirror a saved value (GlobalDataSave loads
// them at start-up and its setters keep field and store equal).
#pragma once

#include <string>

// Sizes of the record tables.
constexpr int kPropCount = 10;         // prop ids 0-9
constexpr int kHouseCount = 9;         // house (scene) ids 0-8
constexpr int kPartyCount = 3;         // party ids 0-2 (2 has no venue)
constexpr int kGoodsCount = 20;        // food and kitchen indices 0-19
constexpr int kMapCount = 3;           // map ids 0-2
constexpr int kHeroCount = 8;          // heroes (customer looks) 0-7
constexpr int kLevelCount = 41;        // level indices 0-40
constexpr int kMapHouseRows = 5;       // houses on one map, at most
constexpr int kMenuKindCount = 6;      // menu kinds of a running level
constexpr int kMenuFoodMax = 100;      // food ids in one menu kind's list
constexpr int kAchievementCount = 20;  // achievements of one house or party, at most
constexpr int kAchievementTiers = 3;
constexpr int kHeroLevelCount = 11;  // hero levels 0-10
constexpr int kClothColumns = 6;     // columns of the outfit table
constexpr int kMapButtonCount = 15;  // option buttons of the map

struct GameInfoStateDataStruct {
    bool PropBoolUse[kPropCount];
    int PropNum[kPropCount];
    int MenuKindSum;
    int MenuKindNum[kMenuKindCount];
    int MenuKindFoodId[kMenuKindCount][kMenuFoodMax];
    int MenuShowNum[kMenuKindCount];
    bool FoodBoolClear[kHouseCount][kGoodsCount];
    bool PartyFoodBoolClear[kPartyCount][kGoodsCount];
    bool KitchenBoolClear[kHouseCount][kGoodsCount];
    bool PartyKitchenBoolClear[kPartyCount][kGoodsCount];
    // Row = the house's index on the current map; -1 never played, 0-3 stars,
    // 4 the house's special level.
    int LevelStarState[kMapHouseRows][kLevelCount];
    int PartyAwardLevel[kPartyCount];
    bool PartyBoolKeepLevel[kPartyCount];
};

// What the next loading screen does.
struct LoadingStaticDataStruct {
    int LoadKind;  // 0 a map, 1 map to restaurant level, 2 restaurant back to map
    bool BoolParty;
    int LoadMapId;
    int HouseId;
    int LevelId;
    int LevelStar;  // level variant
};

struct DataStaticMapStruct {
    int MapId;
    int HouseIndex;
    int LevelIndex;
    int ComeInKind;
    int WinMoneyNum;
    int WinExpNum;
    bool BoolVitSpent;
};

struct GameInfoComDataStruct {
    int LanguageId = 0;  // 0, 1 Chinese; 2 English; 3 Korean; 4 Thai
    bool BoolAdsRun = false;
    bool BoolBackground = false;
    int InsertWindowNum = 0;
    int InsertDayNum = 0;
    int VideoWindowNum = 0;
    int VideoDayNum = 0;
    int TrashClickNum = 0;
    bool BoolSkipInsert = false;
    int InsertFirstNum = 3;
    int InsertLaterNum = 2;
    int VideoKind8DayMax = 100;
};

struct MapBtnBoolClearStruct {
    int GameOverNum;
    int RecommendPropId;
    int InfinityVitTime;
    bool BtnBoolClear[kMapButtonCount];
};

struct AchievementDataStruct {
    int HouseAchiLevel[kHouseCount][kAchievementCount];
    int HouseAchiPlan[kHouseCount][kAchievementCount];
    bool HouseAchiShow[kHouseCount][kAchievementCount][kAchievementTiers];
    int PartyAchiLevel[kPartyCount][kAchievementCount];
    int PartyAchiPlan[kPartyCount][kAchievementCount];
    bool PartyAchiShow[kPartyCount][kAchievementCount][kAchievementTiers];
};

struct PeopleSaveLookStruct {
    int ClothId[kMapCount][kHeroCount];
    bool BoolClothSpecial[kMapCount][kHeroCount];
    int DebrisNum[kMapCount];
    int SpecialDebrisNum;
    int PublicLevel[kMapCount][kHeroCount];
    bool BoolNormalClear[kMapCount][kHeroCount][2];
    bool BoolSpecialClear[kHeroCount];
    // Column k by hero level: patience normal, patience special, tip normal,
    // tip special, level-up price normal, level-up price special.
    int ClothTable[kClothColumns][kHeroLevelCount];
    float HeroWaitTime[kMapCount][kHeroCount];
    int HeroAddMoney[kMapCount][kHeroCount];
    float PublicWaitTime[kMapCount][kHeroCount];
    int PublicAddMoney[kMapCount][kHeroCount];
    float GameWaitTime[kHeroCount];
    int GameAddMoney[kHeroCount];
    bool BoolQuickShow;
};

struct ServerDataStruct {
    int LoginChannel = 1;
    std::string UserIdName;
};

extern GameInfoStateDataStruct GameInfoStateData;
extern LoadingStaticDataStruct LoadingStaticData;
extern DataStaticMapStruct DataStaticMap;
extern GameInfoComDataStruct GameComData;
extern MapBtnBoolClearStruct MapBtnBoolClear;
extern AchievementDataStruct AchievementData;
extern PeopleSaveLookStruct PeopleSaveLook;
extern ServerDataStruct ServerData;
