/*
 * Seeds the saved-game store with entries, runs the loading functions of GlobalDataSave and checks
 * the global records they fill. A test has to write its keys before it calls a loader, because the
 * loader copies the stored value or a default into the record at that moment. Records and store
 * keep their contents between the rounds of a loop, so looping tests reset or overwrite what they
 * compare. One fixture does plain loads; the other swaps in an outfit table whose cells are
 * computed from row and column, so a wrong number shows which cell was read. Saved values out of
 * range are clamped, replaced by a default or skipped, depending on the loader.
 */
#include <climits>
#include <string>

#include "app/GameApplication.h"
#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "engine/base/Log.h"
#include "tests/src/support/GameStateFixture.h"
#include "toolkit/GameControl.h"

namespace {

using sbtest::GameStateFixture;

class GlobalLoadTest : public GameStateFixture {
protected:
    // ReadMapInfoId and ReadLanguageId are not part of this run, so the star states are loaded for
    // whatever map DataStaticMap already holds.
    static void loadAll() {
        GlobalDataSave::InitGameData();
        GlobalDataSave::InitAchievementData();
        GlobalDataSave::InitPeopleLookSaveId();
        GlobalDataSave::InitReadMapBtnClear();
        GlobalDataSave::InitPropData();
        GlobalDataSave::InitNowMapLevelInfo();
        GlobalDataSave::RepairBugFuncInit();
    }
};

TEST_F(GlobalLoadTest, AFreshInstallLoadsTheDefaults) {
    useShippedAssets();
    // Set beforehand so that the check below proves the load switches it off, not just that it was
    // off from the start.
    GameInfoStateData.PropBoolUse[4] = true;
    loadAll();
    const GameInfoStateDataStruct& g = GameInfoStateData;
    for (int p = 0; p < kPropCount; ++p) {
        EXPECT_EQ(g.PropNum[p], 3);
        EXPECT_FALSE(g.PropBoolUse[p]);
    }
    for (int h = 0; h < kHouseCount; ++h) {
        for (int i = 0; i < kGoodsCount; ++i)
            EXPECT_FALSE(g.FoodBoolClear[h][i] || g.KitchenBoolClear[h][i]);
    }
    for (int p = 0; p < kPartyCount; ++p) {
        EXPECT_EQ(g.PartyAwardLevel[p], 0);
        EXPECT_FALSE(g.PartyBoolKeepLevel[p]);
    }
    // Rows are the houses of the current map, not house ids across all maps. A level without a
    // stored state gets -1, which a zero-filled record could not pass for.
    for (int row = 0; row < kMapHouseRows; ++row) {
        for (int level = 0; level < kLevelCount; ++level)
            EXPECT_EQ(g.LevelStarState[row][level], -1);
    }
    // With no trash setting stored the number is 2; a stored false makes it 3, as the next test
    // shows.
    EXPECT_EQ(GameComData.TrashClickNum, 2);
    EXPECT_EQ(MapBtnBoolClear.GameOverNum, 0);
    EXPECT_EQ(MapBtnBoolClear.RecommendPropId, -1);
    EXPECT_EQ(MapBtnBoolClear.InfinityVitTime, 0);
    // Without stored flags, buttons 2, 3 and 7 to 12 are on and the others off.
    const bool shown[kMapButtonCount] = {false, false, true, true, false, false, false, true,
                                         true,  true,  true, true, true,  false, false};
    for (int b = 0; b < kMapButtonCount; ++b)
        EXPECT_EQ(MapBtnBoolClear.BtnBoolClear[b], shown[b]) << b;
    // Heroes start at level 0 in their normal outfit: row 1 of the shipped outfit table.
    EXPECT_FLOAT_EQ(PeopleSaveLook.HeroWaitTime[2][7], 30.f);
    EXPECT_EQ(PeopleSaveLook.HeroAddMoney[0][0], 5);
    // ClothTable is indexed by value column first and hero level second, so this is column 5 at
    // level 9.
    EXPECT_EQ(PeopleSaveLook.ClothTable[5][9], 150);
    // Loading wrote nothing.
    EXPECT_EQ(store().size(), 0u);
}

TEST_F(GlobalLoadTest, GameDataReadsCountersAndTrashSetting) {
    store().setInt("Game_Vit_Surplus_Infinity_Time_Value", 900);
    store().setInt("Ads_Insert_Day_Num", 4);
    store().setInt("Ads_Video_Minute_Num", 2);
    store().setInt("Ads_Video_Day_Num", 6);
    store().setBool("Game_Setting_Set_Trash2", false);
    // A leftover count from before the load. It must drop to 0, while VideoWindowNum is filled
    // from Ads_Video_Minute_Num.
    GameComData.InsertWindowNum = 5;
    GlobalDataSave::InitGameData();
    EXPECT_EQ(MapBtnBoolClear.InfinityVitTime, 900);
    EXPECT_EQ(GameComData.InsertWindowNum, 0);
    EXPECT_EQ(GameComData.InsertDayNum, 4);
    EXPECT_EQ(GameComData.VideoWindowNum, 2);
    EXPECT_EQ(GameComData.VideoDayNum, 6);
    EXPECT_EQ(GameComData.TrashClickNum, 3);
}

TEST_F(GlobalLoadTest, PropsAndPartyAwardsComeFromTheirKeys) {
    // A stored 0 must stay 0. Only a missing entry, like that of prop 6, turns into the default of
    // 3.
    store().setInt("Game_Game_Prop_Id_7_Save_Num", 0);
    store().setBool("Game_Scene_ID_8_Food_ID_19", true);
    store().setBool("Game_Bool_Party_ID_2_Kitchen_ID_0", true);
    // PartyBoolKeepLevel is worked out from this level: 4 sets it, 3 and -1 do not. The level
    // itself is kept as stored, even when negative. Keys must match the loader's letter for
    // letter, Lvel included, or the default is loaded instead.
    store().setInt("Game_Party_0_Award_Now_Lvel_Data", 4);
    store().setInt("Game_Party_1_Award_Now_Lvel_Data", 3);
    store().setInt("Game_Party_2_Award_Now_Lvel_Data", -1);
    GlobalDataSave::InitPropData();
    const GameInfoStateDataStruct& g = GameInfoStateData;
    EXPECT_EQ(g.PropNum[7], 0);
    EXPECT_EQ(g.PropNum[6], 3);
    EXPECT_TRUE(g.FoodBoolClear[8][19]);
    EXPECT_TRUE(g.PartyKitchenBoolClear[2][0]);
    EXPECT_FALSE(g.PartyFoodBoolClear[2][0]);
    EXPECT_TRUE(g.PartyBoolKeepLevel[0]);
    EXPECT_FALSE(g.PartyBoolKeepLevel[1]);
    EXPECT_FALSE(g.PartyBoolKeepLevel[2]);
    EXPECT_EQ(g.PartyAwardLevel[2], -1);
}

TEST_F(GlobalLoadTest, AchievementsLoadForOpenHousesAndClearedParties) {
    // A cleared count of n opens houses 0 to n, so 3 loads four houses. The last house is 8, which
    // caps both 9 and INT_MAX, and the latter must not overflow on the way. With -4 no house is
    // open, written here as a last house of -1.
    const struct {
        int cleared;
        int lastLoadedHouse;
    } cases[] = {{0, 0}, {3, 3}, {9, 8}, {INT_MAX, 8}, {-4, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cleared);
        // Each round starts from zero. Otherwise the values that the INT_MAX round loads for all
        // houses could still be there when the -4 round expects none.
        AchievementData = {};
        store().setInt("Game_Clear_Scene_House_Num", c.cleared);
        for (int h = 0; h < kHouseCount; ++h) {
            const std::string house = std::to_string(h);
            store().setInt("Achievement_House_" + house + "_Achi_0_Save_Level", 1);
            // The plan differs per house, and is 10 rather than 0 for house 0, so a mixed-up or
            // unread house shows.
            store().setInt("Achievement_House_" + house + "_Achi_0_Save_Plan", 10 + h);
            store().setBool("Bool_Achievement_House_" + house + "_Achi_0_Level_2_Show", true);
        }
        GlobalDataSave::InitAchievementData();
        for (int h = 0; h < kHouseCount; ++h) {
            const bool loaded = h <= c.lastLoadedHouse;
            EXPECT_EQ(AchievementData.HouseAchiLevel[h][0], loaded ? 1 : 0) << h;
            EXPECT_EQ(AchievementData.HouseAchiPlan[h][0], loaded ? 10 + h : 0) << h;
            EXPECT_EQ(AchievementData.HouseAchiShow[h][0][2], loaded) << h;
        }
    }
    // Only the achievements a house has are read: house 0 has 7, house 5 has 9.
    store().setInt("Game_Clear_Scene_House_Num", 9);
    store().setInt("Achievement_House_0_Achi_7_Save_Plan", 5);
    store().setInt("Achievement_House_5_Achi_8_Save_Plan", 6);
    GlobalDataSave::InitAchievementData();
    EXPECT_EQ(AchievementData.HouseAchiPlan[0][7], 0);
    EXPECT_EQ(AchievementData.HouseAchiPlan[5][8], 6);

    // Parties open by a flag of their own, not by a count. Party 0 has no flag, so its stored plan
    // of 4 must be ignored.
    store().setBool("Game_Party_1_Bool_Clear", true);
    store().setInt("Achievement_Party_0_Achi_3_Save_Plan", 4);
    store().setInt("Achievement_Party_1_Achi_7_Save_Plan", 9);
    store().setBool("Bool_Achievement_Party_1_Achi_7_Level_1_Show", true);
    GlobalDataSave::InitAchievementData();
    EXPECT_EQ(AchievementData.PartyAchiPlan[0][3], 0);
    EXPECT_EQ(AchievementData.PartyAchiPlan[1][7], 9);
    EXPECT_TRUE(AchievementData.PartyAchiShow[1][7][1]);
}

TEST_F(GlobalLoadTest, MapButtonDefaultsAndTheKeyRepair) {
    // One button that is on by default is stored as off, and one that is off by default as on, so
    // both directions of the override are covered. Buttons 12 and 14 have no entry and show the
    // defaults.
    store().setBool("Game_Map_Clear_Lock_Button_Id_2", false);
    store().setBool("Game_Map_Clear_Lock_Button_Id_5", true);
    GlobalDataSave::InitReadMapBtnClear();
    EXPECT_FALSE(MapBtnBoolClear.BtnBoolClear[2]);
    EXPECT_TRUE(MapBtnBoolClear.BtnBoolClear[5]);
    EXPECT_TRUE(MapBtnBoolClear.BtnBoolClear[12]);
    EXPECT_FALSE(MapBtnBoolClear.BtnBoolClear[14]);

    // This switch only changes the defaults: every button except 13 is then on unless the store
    // says otherwise.
    GameApplication::DataStaticStting.BoolDeveloper = true;
    GlobalDataSave::InitReadMapBtnClear();
    for (int b = 0; b < kMapButtonCount; ++b) {
        const bool expected = b == 2 ? false : b != 13;  // a stored flag still wins
        EXPECT_EQ(MapBtnBoolClear.BtnBoolClear[b], expected) << b;
    }

    GameApplication::DataStaticStting.BoolDeveloper = false;
    store().setBool("Game_Map_Clear_Lock_Button_Id_14", false);
    // One key short of what the repair asks for: 15 leaves button 14 off, 16 turns it on in the
    // record and in the store.
    store().setInt("Game_Award_Map_0_Now_Key_Num_Data", 15);
    GlobalDataSave::InitReadMapBtnClear();
    GlobalDataSave::RepairBugFuncInit();
    EXPECT_FALSE(MapBtnBoolClear.BtnBoolClear[14]);
    store().setInt("Game_Award_Map_0_Now_Key_Num_Data", 16);
    GlobalDataSave::RepairBugFuncInit();
    EXPECT_TRUE(MapBtnBoolClear.BtnBoolClear[14]);
    EXPECT_TRUE(store().getBool("Game_Map_Clear_Lock_Button_Id_14", false));
}

TEST_F(GlobalLoadTest, StarStatesFollowTheCurrentMap) {
    // Keys carry the house id across all maps, the record the row within the current map. Map 0
    // starts at house 0, map 1 at house 5 and map 2 at house 9, so house 8 lands in row 8 - 5 = 3.
    store().setInt("Game_Scene_ID_4_Level_40_Star_State", 3);
    store().setInt("Game_Scene_ID_5_Level_0_Star_State", 2);
    store().setInt("Game_Scene_ID_8_Level_39_Star_State", 4);
    store().setInt("Game_Scene_ID_9_Level_1_Star_State", 1);

    GlobalDataSave::InitNowMapLevelInfo();
    EXPECT_EQ(GameInfoStateData.LevelStarState[4][40], 3);
    EXPECT_EQ(GameInfoStateData.LevelStarState[0][0], -1);

    DataStaticMap.MapId = 1;
    // 77 is neither the stored 3 nor the default -1, so it survives only if row 4 is left alone.
    GameInfoStateData.LevelStarState[4][40] = 77;
    GlobalDataSave::InitNowMapLevelInfo();
    EXPECT_EQ(GameInfoStateData.LevelStarState[0][0], 2);    // house 5
    EXPECT_EQ(GameInfoStateData.LevelStarState[3][39], 4);   // house 8
    EXPECT_EQ(GameInfoStateData.LevelStarState[4][40], 77);  // map 1 has four houses

    DataStaticMap.MapId = 2;
    GlobalDataSave::InitNowMapLevelInfo();
    EXPECT_EQ(GameInfoStateData.LevelStarState[0][1], 1);  // house 9
}

TEST_F(GlobalLoadTest, AnInvalidCurrentMapLoadsNoStarStates) {
    for (int map : {3, -1, INT_MAX, INT_MIN}) {
        DataStaticMap.MapId = map;
        // A refused load must leave the old contents standing, not clear them to -1, and must log
        // once.
        GameInfoStateData.LevelStarState[0][0] = 9;
        engine::LogCapture log;
        GlobalDataSave::InitNowMapLevelInfo();
        EXPECT_EQ(GameInfoStateData.LevelStarState[0][0], 9) << map;
        EXPECT_EQ(log.count(), 1u) << map;
    }
}

class OutfitLoadTest : public GameStateFixture {
protected:
    // GoogleTest calls only this override, so the base set-up has to be called by hand.
    void SetUp() override {
        GameStateFixture::SetUp();
        // Row L + 1 holds hero level L; cell (L + 1, k + 1) = 100 * k + L.
        std::string table = "Level,WaitN,WaitS,TipN,TipS,PriceN,PriceS\n";
        for (int level = 0; level < kHeroLevelCount; ++level) {
            table += std::to_string(level);
            // The row for level 4 begins 4,4,104,204,304: the level itself, then the values of
            // columns 0 to 3.
            for (int k = 0; k < kClothColumns; ++k) table += "," + std::to_string(100 * k + level);
            table += "\n";
        }
        writeAsset("DataCsv/GameData/Clothing_Info_Data.csv", table);
    }
};

TEST_F(OutfitLoadTest, WornOutfitAndLevelPickTheTableEntries) {
    store().setInt("Save_Int_Chothing_Map_1_Hero_3_Public_Level", 4);
    // The special flag moves the hero from columns 0 and 2 to columns 1 and 3. The Public fields
    // keep to columns 0 and 2 whatever is worn.
    store().setBool("Save_Bool_Clothing_Map_1_Hero_3_Special", true);
    store().setInt("Save_Int_Clothing_Map_1_Hero_3", 1);
    // Level 10 is the last row of the table; the next test shows 11 being refused.
    store().setInt("Save_Int_Chothing_Map_0_Hero_3_Public_Level", 10);
    store().setBool("Save_Bool_Clothing_Map_2_Hero_0_Cloth_1_Normal_Clear", true);
    // Special outfits and their pieces are kept once for all maps, so these keys have no map
    // number, unlike the normal ones.
    store().setBool("Save_Bool_Clothing_Hero_6_Cloth_0_Special_Clear", true);
    store().setInt("Save_Int_Clothing_Map_2_Debris_Num", 80);
    store().setInt("Save_Int_Clothing_Special_Debris_Num", 12);
    store().setBool("Save_Bool_Clothing_Quick_Show", true);
    GlobalDataSave::InitPeopleLookSaveId();
    const PeopleSaveLookStruct& d = PeopleSaveLook;
    EXPECT_EQ(d.ClothTable[3][4], 304);
    EXPECT_EQ(d.ClothId[1][3], 1);
    EXPECT_FLOAT_EQ(d.HeroWaitTime[1][3], 104.f);  // column 1, level 4
    EXPECT_EQ(d.HeroAddMoney[1][3], 304);          // column 3
    EXPECT_FLOAT_EQ(d.PublicWaitTime[1][3], 4.f);  // column 0
    EXPECT_EQ(d.PublicAddMoney[1][3], 204);        // column 2
    EXPECT_FLOAT_EQ(d.HeroWaitTime[0][3], 10.f);   // normal outfit at level 10
    EXPECT_EQ(d.HeroAddMoney[0][3], 210);
    EXPECT_TRUE(d.BoolNormalClear[2][0][1]);
    EXPECT_FALSE(d.BoolNormalClear[2][0][0]);
    EXPECT_TRUE(d.BoolSpecialClear[6]);
    EXPECT_EQ(d.DebrisNum[2], 80);
    EXPECT_EQ(d.SpecialDebrisNum, 12);
    EXPECT_TRUE(d.BoolQuickShow);
}

TEST_F(OutfitLoadTest, AHeroLevelOutsideTheTableGivesNoPatienceOrTip) {
    for (int level : {11, -1, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(level);
        store().setInt("Save_Int_Chothing_Map_2_Hero_7_Public_Level", level);
        engine::LogCapture log;
        GlobalDataSave::InitPeopleLookSaveId();
        // The level is kept as saved; only the values looked up with it fall back to 0.
        EXPECT_EQ(PeopleSaveLook.PublicLevel[2][7], level);
        EXPECT_FLOAT_EQ(PeopleSaveLook.HeroWaitTime[2][7], 0.f);
        EXPECT_EQ(PeopleSaveLook.HeroAddMoney[2][7], 0);
        EXPECT_FLOAT_EQ(PeopleSaveLook.PublicWaitTime[2][7], 0.f);
        EXPECT_EQ(PeopleSaveLook.PublicAddMoney[2][7], 0);
        EXPECT_TRUE(log.contains("hero level"));
        // The neighbouring hero must still load. Its wait time is 0 either way, so the tip of 200
        // is the real proof.
        EXPECT_FLOAT_EQ(PeopleSaveLook.HeroWaitTime[2][6], 0.f + 0);  // level 0, column 0
        EXPECT_EQ(PeopleSaveLook.HeroAddMoney[2][6], 200);
    }
}

TEST_F(GlobalLoadTest, AMissingOutfitTableLeavesPatienceAndTipZero) {
    // Level 3 is valid, so the zeros can only come from the absent table.
    store().setInt("Save_Int_Chothing_Map_0_Hero_0_Public_Level", 3);
    GlobalDataSave::InitPeopleLookSaveId();
    EXPECT_FLOAT_EQ(PeopleSaveLook.HeroWaitTime[0][0], 0.f);
    EXPECT_EQ(PeopleSaveLook.PublicAddMoney[0][0], 0);
}

TEST_F(GlobalLoadTest, SavedMapAndLanguageAreKeptInRange) {
    // A map out of range moves to the nearer end: 3 becomes 2 and -3 becomes 0.
    const struct {
        bool stored;
        int saved;
        int map;
        bool logged;
    } maps[] = {{false, 0, 0, false},    {true, 1, 1, false}, {true, 2, 2, false},
                {true, 3, 2, true},      {true, -3, 0, true}, {true, INT_MAX, 2, true},
                {true, INT_MIN, 0, true}};
    for (const auto& c : maps) {
        SCOPED_TRACE(c.saved);
        // Entries stay in the store from round to round, so the case without one has to come
        // first.
        if (c.stored) store().setInt("Game_Map_Select_Goto_Id", c.saved);
        engine::LogCapture log;
        GlobalDataSave::ReadMapInfoId();
        EXPECT_EQ(DataStaticMap.MapId, c.map);
        EXPECT_EQ(log.count(), c.logged ? 1u : 0u);
    }
    // Languages 0 to 4 are valid. Anything else gives the default 2 instead of the nearest end, so
    // 5 becomes 2 and not 4.
    const struct {
        bool stored;
        int saved;
        int language;
        bool logged;
    } languages[] = {{false, 0, 2, false}, {true, 0, 0, false}, {true, 4, 4, false},
                     {true, 5, 2, true},   {true, -1, 2, true}, {true, INT_MIN, 2, true}};
    for (const auto& c : languages) {
        SCOPED_TRACE(c.saved);
        if (c.stored) store().setInt("Game_Language_String", c.saved);
        engine::LogCapture log;
        GlobalDataSave::ReadLanguageId();
        EXPECT_EQ(GameComData.LanguageId, c.language);
        EXPECT_EQ(log.count(), c.logged ? 1u : 0u);
    }
}

}  // namespace
