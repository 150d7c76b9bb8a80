// The running level's record. Never saved; reset before every level by
// GlobalDataSave::InitGameSceneInfoData.
#pragma once

constexpr int kLevelFoodPriceCount = 100;

struct GameScaneDataStruct {
    int TargetNowNum;                     // progress toward the level's target
    int TargetAddMoney;                   // money per heart or per dish
    int DoubleMoneyAdd;                   // money added by the double-money prop
    int ComboMoneyAdd;                    // combo bonus money
    int TargetSumNum;                     // the level's target value
    int WinConKind;                       // 1 hearts, 2 dishes served, 3 money
    int TimeNumKind;                      // 1 a fixed number of customers, 2 a time limit
    int FailureKind;                      // the level's forbidden event, 0 none
    int FoodPrice[kLevelFoodPriceCount];  // sale price per food id
    int LevelCsvRow;                      // row of the level in the level table
    bool BoolPropNeedOpen;                // a rescue offer may still be made
};

extern GameScaneDataStruct GameScaneData;
