/*
 * Calls the functions that change the game's global records and checks that a change reaches the
 * field in memory and, where it is meant to be saved, its key in the store. Tests set fields
 * directly when they need a certain starting point or want to tell memory and store apart. Some
 * calls depend on other records: DataStaticMap.MapId picks the map for outfits, pieces and money,
 * and LoadingStaticData.BoolParty decides between party and house food, so these must be set
 * first. The tests at the end pass indices outside the tables and compare the records byte by
 * byte, since a refused call may change neither memory nor store.
 */
#include <climits>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "data/GameScaneData.h"
#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "engine/base/Log.h"
#include "tests/src/support/GameStateFixture.h"

namespace {

using sbtest::GameStateFixture;

class RecordOpsTest : public GameStateFixture {};

TEST_F(RecordOpsTest, PropCountsChangeMemoryAndStoreTogether) {
    // With true as the last argument the base is read from the store, where a missing entry counts
    // as 3, so 3 + 2 gives 5.
    GlobalDataSave::AddPropNum(4, 2, true);  // never written: starts from 3
    EXPECT_EQ(GameInfoStateData.PropNum[4], 5);
    EXPECT_EQ(store().getInt("Game_Game_Prop_Id_4_Save_Num", 0), 5);
    GameInfoStateData.PropNum[4] = 1;  // without reload the field is the base
    // The store holds 5 and the field 1, so only a sum based on the field gives 0. The fallback of
    // -1 in the next check tells a stored 0 from a missing key.
    GlobalDataSave::AddPropNum(4, -1, false);
    EXPECT_EQ(store().getInt("Game_Game_Prop_Id_4_Save_Num", -1), 0);
    GlobalDataSave::SetPropNum(9, 12);
    EXPECT_EQ(GameInfoStateData.PropNum[9], 12);
    EXPECT_EQ(store().getInt("Game_Game_Prop_Id_9_Save_Num", 0), 12);
    GlobalDataSave::SetPropBoolUse(9, true);
    EXPECT_TRUE(GameInfoStateData.PropBoolUse[9]);
    // One entry each for props 4 and 9.
    EXPECT_EQ(store().size(), 2u);  // the switch is memory only
}

TEST_F(RecordOpsTest, HostileCountsHoldAtTheIntRange) {
    // Seeded in the store because the reloading call takes its base from there. Signed overflow is
    // undefined in C++, so the sum has to stop at the limit instead of wrapping.
    store().setInt("Game_Game_Prop_Id_0_Save_Num", INT_MAX);
    GlobalDataSave::AddPropNum(0, 1, true);
    EXPECT_EQ(GameInfoStateData.PropNum[0], INT_MAX);
    EXPECT_EQ(store().getInt("Game_Game_Prop_Id_0_Save_Num", 0), INT_MAX);
    // Piece counts start from the field, so the limit is set up in memory. INT_MIN + 1 - 5 would
    // fall below the range and must stop at INT_MIN.
    PeopleSaveLook.DebrisNum[1] = INT_MIN + 1;
    GlobalDataSave::CountExpenseClothPrice(-5, 1);
    EXPECT_EQ(store().getInt("Save_Int_Clothing_Map_1_Debris_Num", 0), INT_MIN);
    PeopleSaveLook.SpecialDebrisNum = INT_MAX;
    GlobalDataSave::CountExpenseClothSpecialPrice(INT_MAX);
    EXPECT_EQ(store().getInt("Save_Int_Clothing_Special_Debris_Num", 0), INT_MAX);
    store().setInt("Achievement_House_2_Achi_3_Save_Plan", INT_MAX);
    // The plan is at the limit in both places, so the check holds whichever of them the function
    // adds to.
    AchievementData.HouseAchiPlan[2][3] = INT_MAX;
    GlobalDataSave::SetAddAchievementData(AchiAddPlan, 2, 3, 10);
    EXPECT_EQ(AchievementData.HouseAchiPlan[2][3], INT_MAX);
    EXPECT_EQ(store().getInt("Achievement_House_2_Achi_3_Save_Plan", 0), INT_MAX);
}

TEST_F(RecordOpsTest, UnlocksFollowThePartyChoice) {
    // SetClearFoodsTrue has no party argument. It reads this flag to decide whether its first
    // argument is a party or a house.
    LoadingStaticData.BoolParty = true;
    GlobalDataSave::SetClearFoodsTrue(1, 6);  // a party level: party food, even for a house id
    EXPECT_TRUE(GameInfoStateData.PartyFoodBoolClear[1][6]);
    EXPECT_FALSE(GameInfoStateData.FoodBoolClear[1][6]);
    EXPECT_TRUE(store().getBool("Game_Party_ID_1_Food_ID_6", false));
    LoadingStaticData.BoolParty = false;
    // The last house and the last food, to show that the ends of the table are still accepted.
    GlobalDataSave::SetClearFoodsTrue(8, 19);
    EXPECT_TRUE(GameInfoStateData.FoodBoolClear[8][19]);
    EXPECT_TRUE(store().getBool("Game_Scene_ID_8_Food_ID_19", false));

    LoadingStaticData.BoolParty = true;  // kitchens take the argument, not the loading record
    // BoolParty is still true here, so a function that looked at it would unlock a party kitchen
    // instead of house 3. Note that kitchen keys contain Bool and food keys do not.
    GlobalDataSave::SetClearKitchenTrue(false, 3, 2);
    GlobalDataSave::SetClearKitchenTrue(true, 2, 0);
    EXPECT_TRUE(GameInfoStateData.KitchenBoolClear[3][2]);
    EXPECT_TRUE(store().getBool("Game_Bool_Scene_ID_3_Kitchen_ID_2", false));
    EXPECT_TRUE(GameInfoStateData.PartyKitchenBoolClear[2][0]);
    EXPECT_TRUE(store().getBool("Game_Bool_Party_ID_2_Kitchen_ID_0", false));

    // A negative level is a legal value and is stored unchanged; only the party index is limited.
    GlobalDataSave::SetPartyAwardLevel(1, -1);
    EXPECT_EQ(GameInfoStateData.PartyAwardLevel[1], -1);
    EXPECT_EQ(store().getInt("Game_Party_1_Award_Now_Lvel_Data", 0), -1);
    // The house id goes into the key and the row into the field. The caller passes both, so they
    // have to belong together: 7 - 5 = 2.
    GlobalDataSave::SetNowMapLevelInfo(7, 2, 40, 3);  // house 7 is row 2 of map 1
    EXPECT_EQ(GameInfoStateData.LevelStarState[2][40], 3);
    EXPECT_EQ(store().getInt("Game_Scene_ID_7_Level_40_Star_State", 0), 3);
}

TEST_F(RecordOpsTest, MenuListsOfTheRunningLevel) {
    GameInfoStateData.MenuKindSum = 4;
    // Slots 19 and 20 lie on either side of the part that the reset clears.
    GameInfoStateData.MenuKindFoodId[5][19] = 8;
    GameInfoStateData.MenuKindFoodId[5][20] = 8;
    GameInfoStateData.MenuShowNum[2] = 3;
    GlobalDataSave::InitNeedMenuData();
    EXPECT_EQ(GameInfoStateData.MenuKindSum, 0);
    EXPECT_EQ(GameInfoStateData.MenuKindFoodId[5][19], 0);
    EXPECT_EQ(GameInfoStateData.MenuKindFoodId[5][20], 8);  // only the first 20 are cleared
    EXPECT_EQ(GameInfoStateData.MenuShowNum[2], 0);

    GlobalDataSave::NeedMenuAddSumKind();
    EXPECT_EQ(GameInfoStateData.MenuKindSum, 1);
    // Five more ids than a list can hold; the extra ones must be dropped. An unchecked append
    // could run on into the list of kind 1, which is why that one is looked at too.
    for (int id = 0; id < kMenuFoodMax + 5; ++id) GlobalDataSave::NeedMenuKindNeedId(0, id);
    EXPECT_EQ(GameInfoStateData.MenuKindNum[0], kMenuFoodMax);
    EXPECT_EQ(GameInfoStateData.MenuKindFoodId[0][99], 99);
    EXPECT_EQ(GameInfoStateData.MenuKindNum[1], 0);  // the next list is untouched
    EXPECT_EQ(GameInfoStateData.MenuKindFoodId[1][0], 0);

    // True while fewer than the given number have been shown: 0 < 0 fails and 0 < 1 holds. After
    // two additions 2 < 2 fails again.
    EXPECT_FALSE(GlobalDataSave::BoolMenuShow(3, 0));
    EXPECT_TRUE(GlobalDataSave::BoolMenuShow(3, 1));
    GlobalDataSave::SetAddMenuShowNum(3);
    GlobalDataSave::SetAddMenuShowNum(3);
    EXPECT_FALSE(GlobalDataSave::BoolMenuShow(3, 2));
    // With true the count goes down by one, from 2 to 1, and stops at 0. With false it is set to 0
    // at once.
    GlobalDataSave::MenuShowClearNum(3, true);
    EXPECT_EQ(GameInfoStateData.MenuShowNum[3], 1);
    GlobalDataSave::MenuShowClearNum(3, false);
    EXPECT_EQ(GameInfoStateData.MenuShowNum[3], 0);
    GlobalDataSave::MenuShowClearNum(3, true);
    EXPECT_EQ(GameInfoStateData.MenuShowNum[3], 0);
    // Menu lists belong to the running level and are never saved.
    EXPECT_EQ(store().size(), 0u);
}

TEST_F(RecordOpsTest, AnnouncementMarksTheTierNowDue) {
    GlobalDataSave::SetAddAchievementData(AchiLevelUp, 4, 6, 1);
    EXPECT_EQ(AchievementData.HouseAchiLevel[4][6], 1);
    EXPECT_EQ(store().getInt("Achievement_House_4_Achi_6_Save_Level", 0), 1);
    // The tier to mark is the level the record holds at this moment, 1 after the call above, and
    // not the last argument. Raising the level after the announcement would mark tier 0 instead.
    GlobalDataSave::SetAddAchievementData(AchiShowAward, 4, 6, 0);
    EXPECT_TRUE(AchievementData.HouseAchiShow[4][6][1]);
    EXPECT_FALSE(AchievementData.HouseAchiShow[4][6][0]);
    EXPECT_TRUE(store().getBool("Bool_Achievement_House_4_Achi_6_Level_1_Show", false));
    // The amount is added to the plan and may be negative: 0 + 25 - 5 = 20.
    GlobalDataSave::SetAddAchievementData(AchiAddPlan, 4, 6, 25);
    GlobalDataSave::SetAddAchievementData(AchiAddPlan, 4, 6, -5);
    EXPECT_EQ(AchievementData.HouseAchiPlan[4][6], 20);
    EXPECT_EQ(store().getInt("Achievement_House_4_Achi_6_Save_Plan", 0), 20);

    // Parties follow the same rules but have their own arrays and keys.
    GlobalDataSave::SetAddAchievementDataParty(AchiLevelUp, 1, 7, 1);
    GlobalDataSave::SetAddAchievementDataParty(AchiShowAward, 1, 7, 0);
    GlobalDataSave::SetAddAchievementDataParty(AchiAddPlan, 1, 7, 3);
    EXPECT_EQ(AchievementData.PartyAchiLevel[1][7], 1);
    EXPECT_TRUE(AchievementData.PartyAchiShow[1][7][1]);
    EXPECT_EQ(AchievementData.PartyAchiPlan[1][7], 3);
    EXPECT_EQ(store().getInt("Achievement_Party_1_Achi_7_Save_Level", 0), 1);
    EXPECT_TRUE(store().getBool("Bool_Achievement_Party_1_Achi_7_Level_1_Show", false));
    EXPECT_EQ(store().getInt("Achievement_Party_1_Achi_7_Save_Plan", 0), 3);
}

TEST_F(RecordOpsTest, NoAnnouncementPastTheLastTierOrForAStrayType) {
    // The level serves as the index of the show flags, and tiers 0 to 2 exist. 3 is therefore the
    // first level with nothing left to announce, and each refusal is logged once.
    for (int level : {3, -1, 1000}) {
        SCOPED_TRACE(level);
        AchievementData.HouseAchiLevel[0][0] = level;  // as loaded from a hostile save
        engine::LogCapture log;
        GlobalDataSave::SetAddAchievementData(AchiShowAward, 0, 0, 0);
        EXPECT_EQ(log.count(), 1u);
    }
    // A type outside the three known ones must do nothing. The level is still the 1000 from the
    // last round, and an amount of 1 would show up in either field.
    GlobalDataSave::SetAddAchievementData(static_cast<ACHIEVEMENT_TYPE_ID>(7), 0, 0, 1);
    EXPECT_EQ(AchievementData.HouseAchiLevel[0][0], 1000);
    EXPECT_EQ(AchievementData.HouseAchiPlan[0][0], 0);
    EXPECT_EQ(store().size(), 0u);
}

TEST_F(RecordOpsTest, OutfitsDressTheHeroOnTheCurrentMap) {
    useShippedAssets();
    // The table and the saved levels have to be loaded before the level is set by hand below,
    // since loading fills PublicLevel from the store and would overwrite the 4.
    GlobalDataSave::InitPeopleLookSaveId();
    DataStaticMap.MapId = 1;
    PeopleSaveLook.PublicLevel[1][2] = 4;

    // The special outfit at level 4 gives 44 and 12. Only the two derived values change; what the
    // hero is recorded as wearing stays the same.
    GlobalDataSave::ConstSetClothInfo(true, 2);  // a preview stores nothing
    EXPECT_FLOAT_EQ(PeopleSaveLook.HeroWaitTime[1][2], 44.f);
    EXPECT_EQ(PeopleSaveLook.HeroAddMoney[1][2], 12);
    EXPECT_FALSE(PeopleSaveLook.BoolClothSpecial[1][2]);
    EXPECT_EQ(store().size(), 0u);

    // Dressing the hero updates the record, the derived values and the store. The numbers drop to
    // those of the normal outfit at level 4.
    GlobalDataSave::ConstSetClothEuip(false, 2, 1);
    EXPECT_EQ(PeopleSaveLook.ClothId[1][2], 1);
    EXPECT_FLOAT_EQ(PeopleSaveLook.HeroWaitTime[1][2], 38.f);
    EXPECT_EQ(PeopleSaveLook.HeroAddMoney[1][2], 9);
    EXPECT_EQ(store().getInt("Save_Int_Clothing_Map_1_Hero_2", 0), 1);
    // A false flag has to be written too, or a true saved earlier would come back at the next
    // load. The fallback of true in the next check makes a missing key fail.
    EXPECT_TRUE(store().contains("Save_Bool_Clothing_Map_1_Hero_2_Special"));
    EXPECT_FALSE(store().getBool("Save_Bool_Clothing_Map_1_Hero_2_Special", true));

    // Without a map argument the current map 1 is charged. Positive amounts add and negative ones
    // spend: 30 - 10 = 20.
    GlobalDataSave::CountExpenseClothPrice(30);
    GlobalDataSave::CountExpenseClothPrice(-10);
    EXPECT_EQ(PeopleSaveLook.DebrisNum[1], 20);
    EXPECT_EQ(store().getInt("Save_Int_Clothing_Map_1_Debris_Num", 0), 20);
    GlobalDataSave::CountExpenseClothPrice(5, 2);
    EXPECT_EQ(store().getInt("Save_Int_Clothing_Map_2_Debris_Num", 0), 5);
    GlobalDataSave::CountExpenseClothSpecialPrice(7);
    EXPECT_EQ(store().getInt("Save_Int_Clothing_Special_Debris_Num", 0), 7);

    // A normal outfit is unlocked for the current map, hero and outfit number. The special one
    // further down is unlocked per hero, with no map in its key.
    GlobalDataSave::CountSetClothBoolClear(false, 2, 1);
    EXPECT_TRUE(PeopleSaveLook.BoolNormalClear[1][2][1]);
    EXPECT_TRUE(store().getBool("Save_Bool_Clothing_Map_1_Hero_2_Cloth_1_Normal_Clear", false));
    GlobalDataSave::CountSetClothBoolClear(true, 5, 0);
    EXPECT_TRUE(PeopleSaveLook.BoolSpecialClear[5]);
    EXPECT_TRUE(store().getBool("Save_Bool_Clothing_Hero_5_Cloth_0_Special_Clear", false));

    GlobalDataSave::ConstSetClothGameInfo(PeopleData::ClothWaitTime, 7, 55);
    GlobalDataSave::ConstSetClothGameInfo(PeopleData::ClothAddMoney, 7, 9);
    // Not one of the known kinds, so the 55 and the 9 set just before must both survive.
    GlobalDataSave::ConstSetClothGameInfo(static_cast<PeopleData::ClothInfoTpye>(2), 7, 1);
    EXPECT_FLOAT_EQ(PeopleSaveLook.GameWaitTime[7], 55.f);
    EXPECT_EQ(PeopleSaveLook.GameAddMoney[7], 9);
}

TEST_F(RecordOpsTest, MapEntryLoadingAndCurrency) {
    GlobalDataSave::SetMapInfoId(2);
    EXPECT_EQ(DataStaticMap.MapId, 2);
    EXPECT_EQ(store().getInt("Game_Map_Select_Goto_Id", 0), 2);
    // BtnAdsAward is button 14, the one whose number appears in the key.
    GlobalDataSave::SetMapBtnClear(BtnAdsAward, true);
    EXPECT_TRUE(MapBtnBoolClear.BtnBoolClear[14]);
    EXPECT_TRUE(store().getBool("Game_Map_Clear_Lock_Button_Id_14", false));

    // Set to something other than 0 so that the reset by the next call is visible.
    LoadingStaticData.LoadKind = 2;
    GlobalDataSave::SetMapSceneData(3, 12, 6, 450, 30, true);
    EXPECT_EQ(LoadingStaticData.LoadKind, 0);
    EXPECT_EQ(DataStaticMap.HouseIndex, 3);
    EXPECT_EQ(DataStaticMap.LevelIndex, 12);
    EXPECT_EQ(DataStaticMap.ComeInKind, 6);
    EXPECT_EQ(DataStaticMap.WinMoneyNum, 450);
    EXPECT_EQ(DataStaticMap.WinExpNum, 30);
    EXPECT_TRUE(DataStaticMap.BoolVitSpent);
    // Clears what was set for entering the level but keeps the map, which the money check further
    // down still relies on.
    GlobalDataSave::InitMapSceneData();
    EXPECT_EQ(DataStaticMap.MapId, 2);
    EXPECT_EQ(DataStaticMap.HouseIndex + DataStaticMap.LevelIndex + DataStaticMap.ComeInKind +
                  DataStaticMap.WinMoneyNum + DataStaticMap.WinExpNum,
              0);
    EXPECT_FALSE(DataStaticMap.BoolVitSpent);

    // Starting a house load sets the kind to 1 and fills the house fields, but must leave this map
    // id alone.
    LoadingStaticData.LoadMapId = 1;
    GlobalDataSave::GotoGameHouseLoading(true, 1, 7, 5);
    EXPECT_EQ(LoadingStaticData.LoadKind, 1);
    EXPECT_TRUE(LoadingStaticData.BoolParty);
    EXPECT_EQ(LoadingStaticData.HouseId, 1);
    EXPECT_EQ(LoadingStaticData.LevelId, 7);
    EXPECT_EQ(LoadingStaticData.LevelStar, 5);
    EXPECT_EQ(LoadingStaticData.LoadMapId, 1);

    EXPECT_EQ(GlobalDataSave::GetNowMapMoneySum(), 0);
    EXPECT_EQ(GlobalDataSave::GetNowDiamondSum(), 0);
    // Money is kept per map and read from the store on each call. The 99 of map 0 would show if
    // the current map 2 were ignored, while diamonds have one key for all maps.
    store().setInt("Game_Map_2_Money_Value", 1200);
    store().setInt("Game_Map_0_Money_Value", 99);
    store().setInt("Game_Scene_Gems_Value", 35);
    EXPECT_EQ(GlobalDataSave::GetNowMapMoneySum(), 1200);
    EXPECT_EQ(GlobalDataSave::GetNowDiamondSum(), 35);
}

TEST_F(RecordOpsTest, RunningLevelResetKeepsTheRescueFlag) {
    // Each value differs from what the reset gives, so a field that is skipped shows up. The reset
    // is not all zeros: WinConKind becomes 3, while TimeNumKind and LevelCsvRow become 1.
    GameScaneData.TargetNowNum = 5;
    GameScaneData.TargetSumNum = 50;
    GameScaneData.WinConKind = 1;
    GameScaneData.TimeNumKind = 2;
    GameScaneData.FailureKind = 4;
    GameScaneData.FoodPrice[99] = 30;
    GameScaneData.LevelCsvRow = 17;
    GameScaneData.BoolPropNeedOpen = true;
    GlobalDataSave::InitGameSceneInfoData();
    EXPECT_EQ(GameScaneData.TargetNowNum, 0);
    EXPECT_EQ(GameScaneData.TargetSumNum, 0);
    EXPECT_EQ(GameScaneData.WinConKind, 3);
    EXPECT_EQ(GameScaneData.TimeNumKind, 1);
    EXPECT_EQ(GameScaneData.FailureKind, 0);
    EXPECT_EQ(GameScaneData.FoodPrice[99], 0);
    EXPECT_EQ(GameScaneData.LevelCsvRow, 1);
    EXPECT_TRUE(GameScaneData.BoolPropNeedOpen);
}

// Every record as raw bytes, to see that a refused call changed nothing.
std::vector<unsigned char> recordBytes() {
    // Padding is copied along with the fields. That does no harm, because both snapshots come from
    // the same objects, and a write that hits no named field is caught as well.
    std::vector<unsigned char> bytes;
    auto add = [&bytes](const auto& record) {
        const auto* p = reinterpret_cast<const unsigned char*>(&record);
        bytes.insert(bytes.end(), p, p + sizeof record);
    };
    // A record that is not added here is not compared, so a case that could touch another one
    // needs it in this list.
    add(GameInfoStateData);
    add(DataStaticMap);
    add(MapBtnBoolClear);
    add(AchievementData);
    add(PeopleSaveLook);
    return bytes;
}

TEST_F(RecordOpsTest, IndicesOutsideTheTablesAreRefused) {
    // Many cases go just one step past an end. The last valid indices are 9 for props, 8 for
    // houses, 19 for foods, 2 for parties and maps, 4 for star rows, 40 for levels, 5 for menu
    // kinds, 7 for heroes, 1 for normal outfits and 14 for map buttons.
    const struct {
        const char* name;
        std::function<void()> call;
    } cases[] = {
        {"prop above", [] { GlobalDataSave::SetPropNum(10, 1); }},
        {"prop below", [] { GlobalDataSave::AddPropNum(-1, 1, true); }},
        {"prop switch", [] { GlobalDataSave::SetPropBoolUse(INT_MAX, true); }},
        {"house food", [] { GlobalDataSave::SetClearFoodsTrue(9, 0); }},
        {"food", [] { GlobalDataSave::SetClearFoodsTrue(0, 20); }},
        {"kitchen party", [] { GlobalDataSave::SetClearKitchenTrue(true, 3, 0); }},
        {"kitchen", [] { GlobalDataSave::SetClearKitchenTrue(false, 0, -1); }},
        {"party award", [] { GlobalDataSave::SetPartyAwardLevel(3, 1); }},
        {"star row", [] { GlobalDataSave::SetNowMapLevelInfo(5, 5, 0, 3); }},
        {"star level", [] { GlobalDataSave::SetNowMapLevelInfo(0, 0, 41, 3); }},
        {"menu kind", [] { GlobalDataSave::NeedMenuKindNeedId(6, 1); }},
        {"menu show", [] { GlobalDataSave::SetAddMenuShowNum(-1); }},
        {"menu clear", [] { GlobalDataSave::MenuShowClearNum(6, false); }},
        {"achievement house", [] { GlobalDataSave::SetAddAchievementData(AchiAddPlan, 9, 0, 1); }},
        {"achievement", [] { GlobalDataSave::SetAddAchievementData(AchiLevelUp, 0, 20, 1); }},
        {"achievement party",
         [] { GlobalDataSave::SetAddAchievementDataParty(AchiAddPlan, -1, 0, 1); }},
        {"pieces map", [] { GlobalDataSave::CountExpenseClothPrice(5, 3); }},
        {"hero", [] { GlobalDataSave::ConstSetClothEuip(true, 8, 0); }},
        {"hero preview", [] { GlobalDataSave::ConstSetClothInfo(true, -1); }},
        {"normal outfit", [] { GlobalDataSave::CountSetClothBoolClear(false, 0, 2); }},
        {"special outfit hero", [] { GlobalDataSave::CountSetClothBoolClear(true, 8, 0); }},
        {"look", [] { GlobalDataSave::ConstSetClothGameInfo(PeopleData::ClothAddMoney, 8, 1); }},
        {"map button",
         [] { GlobalDataSave::SetMapBtnClear(static_cast<MapBoolClearTpye>(15), true); }},
        {"map", [] { GlobalDataSave::SetMapInfoId(3); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each case, so damage done by one call is not blamed on the next.
        const std::vector<unsigned char> before = recordBytes();
        engine::LogCapture log;
        c.call();
        EXPECT_EQ(log.count(), 1u);
        EXPECT_EQ(recordBytes(), before);
        EXPECT_EQ(store().size(), 0u);
    }
    // Nothing has been shown yet, so a valid kind would answer true for 100. A kind outside the
    // table answers false.
    EXPECT_FALSE(GlobalDataSave::BoolMenuShow(6, 100));
}

TEST_F(RecordOpsTest, AnInvalidCurrentMapChangesNoOutfit) {
    // These calls take the map from DataStaticMap, not from an argument. Their own arguments are
    // valid, so only the map can be the reason for a refusal.
    const struct {
        const char* name;
        std::function<void()> call;
    } cases[] = {
        {"pieces", [] { GlobalDataSave::CountExpenseClothPrice(5); }},
        {"normal outfit", [] { GlobalDataSave::CountSetClothBoolClear(false, 0, 0); }},
        {"dress", [] { GlobalDataSave::ConstSetClothEuip(false, 0, 1); }},
        {"preview", [] { GlobalDataSave::ConstSetClothInfo(true, 0); }},
    };
    for (int map : {3, -1, INT_MIN}) {
        // Has to be set before the snapshot, because DataStaticMap is part of it and the
        // comparison would fail otherwise.
        DataStaticMap.MapId = map;
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.name << " on map " << map);
            const std::vector<unsigned char> before = recordBytes();
            c.call();
            EXPECT_EQ(recordBytes(), before);
            EXPECT_EQ(store().size(), 0u);
        }
    }
}

}  // namespace
