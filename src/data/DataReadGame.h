// The one reader of the game's data tables: goods (foods and kitchens by
// upgrade level), levels (mode, customers, dishes, target), keys, hero
// experience and props. It keeps nothing between uses but what a reader just
// filled; screens inherit it or build one on the stack and read its fields.
//
// A missing table or cell reads as 0; a saved value or table cell used as an
// index that lies outside its table takes the first valid entry (logged).
#pragma once

#include "data/DataGame.h"

class DataReadGame : public DataGame {
public:
    static constexpr int kGoodsMax = 20;       // items of one house or party, at most
    static constexpr int kGoodsLevels = 3;     // upgrade levels 0-2
    static constexpr int kGoodsSlots = 8;      // named columns of a goods table
    static constexpr int kLevelRows = 40;      // ordinary levels of a house
    static constexpr int kHeroLevels = 100;    // hero levels 1-99 (0 unused)
    static constexpr int kPropSlots = 10;      // props 1-9 (0 unused)
    static constexpr int kMaxCustomers = 500;  // customers of one level, at most

    // Slots of a goods block, in the order of ColumnName.
    enum GoodsSlot : int {
        SlotLevel = 0,
        SlotUpMoney = 1,
        SlotClearLevel = 2,
        SlotUpExperice = 3,
        SlotNum = 4,
        SlotMakeTime = 5,
        SlotBadTime = 6,
        SlotGamePrice = 7,
    };

    DataReadGame();
    virtual ~DataReadGame() = default;

    const char* ColumnName[kGoodsSlots];
    int KitchenInfo[kGoodsMax][kGoodsSlots];  // slots 4-7 at the saved level; 0 when locked
    int FoodInfo[kGoodsMax][kGoodsSlots];
    bool KitchenBoolClear[kGoodsMax];
    bool FoodBoolClear[kGoodsMax];
    int KitchenLevelInfo[kGoodsMax][kGoodsLevels][kGoodsSlots];
    int FoodLevelInfo[kGoodsMax][kGoodsLevels][kGoodsSlots];
    int KitchenNowLevelInfo[kGoodsMax][kGoodsSlots];  // the block of the saved level
    int FoodNowLevelInfo[kGoodsMax][kGoodsSlots];
    int LevelTargetNum;                  // the level's target value
    int LevelPeopleTime;                 // customers, or seconds of a timed level
    int LevelNeedSum;                    // dishes ordered in the level
    double LevelPeopleRate;              // seconds per customer of a timed level
    int GoodsUnlockOrder[2][kGoodsMax];  // display order: [0] foods, [1] kitchens
    int KeyLevelPost[kLevelRows];        // star variant whose win awards the key
    int PlayerLevelExp[kHeroLevels];     // experience to leave hero level n
    int PropPrice[kPropSlots];           // gems for one piece
    int PropBuyNum[kPropSlots];          // gems for three pieces
    int HousePropKind[3];                // props offered in the house

    // ---- goods tables ------------------------------------------------------
    // Every level block of every item, from the party table while
    // LoadingStaticData.BoolParty is set.
    void ReadKitchenData(int house);
    void ReadFoodData(int house);
    // Num, MakeTime, BadTime and GamePrice at the saved level of each item
    // and the unlock flags, from the house tables (the party tables).
    void ReadGameInfoData(int house);
    void ReadGameInfoDataParty(int party);
    // The level tables, then the block of each item's saved level.
    void ReadGoodsLevelKitchenData(int house);  // also the foods
    void ReadGoodsLevelFoodData(int house);
    // The display order of the foods (kitchens), then their level tables.
    void GoodsClearUnlockOrder(int house, bool foods);
    // Some unlocked kitchen (food) is below level 2.
    bool ReadGoodsKitchenBoolUpMaxLevel(int house);
    bool ReadGoodsFoodsBoolUpMaxLevel(int house);
    // After a lost level: the kitchen upgrades, the food upgrades or the
    // plain map, as an EnumMapComeInKind value.
    int ReturnMapLostLevelInfoSceneId(int house);
    // Scroll position in percent that shows item `item` (three to a row) in
    // a list of `rows` rows.
    static float ReturnListViewGoodsPostY(int rows, int item);

    // ---- level tables --------------------------------------------------------
    // The level fields and GameScaneData's WinConKind, TimeNumKind,
    // FailureKind and LevelCsvRow for a level; `variant` is
    // LoadingStaticData.LevelStar.
    void ReadLevelTargetInfoData(int house, int level, int variant);
    void ReadLevelTargetInfoDataParty(int party, int level, int variant);
    void ReadLevelTargetInfoDataPink(int house);  // the house's special level

    // ---- keys, hero, props -------------------------------------------------
    void ReadKeyLevelPostData(int house);
    int ReadKeySceneLevelPostData(int house, int level);
    // Coins per heart (kind 1) or per dish served (kind 2) of the running
    // level's row; 0 for any other kind.
    int ReadHeartNeedAddMoney(int house, int kind);
    void ReadPlayerLevelInfoData();
    void ReadPropPriceDataInfo();
    // Gems for one pack of three of the prop (PropBuyNum, read by
    // ReadPropPriceDataInfo): every pack price shown, tested and paid is this
    // one. 0 for an id outside 1-9.
    int PropPackPrice(int prop) const;
    void ReadPropSceneKind(int house);

private:
    void clearCurrentLevels();
};
