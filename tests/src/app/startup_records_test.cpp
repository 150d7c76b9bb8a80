/*
 * Feeds chosen saved values to the start-up loaders and checks the global records they fill. The
 * first test stores a map id and calls its loader directly. The second takes a table of entries
 * along two routes: written to the store and read by a run of the loading scene, then rendered as
 * backup text and imported. The records and the store outlive a single case, so records are reset
 * before each route and stored keys are removed afterwards; otherwise a check could pass on a
 * leftover value.
 */
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "app/AdAndAnalysis.h"
#include "app/SceneLoadingData.h"
#include "app/StartupRecords.h"
#include "data/DataHouseLevelId.h"
#include "data/GlobalRecords.h"
#include "engine/base/Log.h"
#include "tests/src/support/GameStateFixture.h"
#include "tests/src/support/TimedGameFixture.h"
#include "toolkit/LiveScenes.h"
namespace {

class StartupRecordsTest : public sbtest::GameStateFixture {};

// An imported backup may hold any map id: start-up takes the nearest map
// that exists and says so once, as the map screen's own reader does.
TEST_F(StartupRecordsTest, TheSavedMapIsHeldToTheMapsThatExist) {
    // The ends of the range, 0 and 2, load silently. 3 and 2184 are held to 2, and -1 and INT_MIN
    // to 0, each with a message.
    const struct {
        int saved;
        int map;
        bool logged;
    } cases[] = {{0, 0, false}, {2, 2, false}, {2184, 2, true},
                 {3, 2, true},  {-1, 0, true}, {INT_MIN, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        store().setInt("Game_Map_Select_Goto_Id", c.saved);
        // A new capture for each case, so the count covers this load alone.
        engine::LogCapture log;
        StartupRecords::LoadMapId();
        EXPECT_EQ(DataStaticMap.MapId, c.map);
        // The exact count catches a repeated message as well as a missing one.
        EXPECT_EQ(log.count(), c.logged ? 1u : 0u);
        if (c.logged) {
            EXPECT_TRUE(log.contains("outside 0-2"));
        }
    }
}

// Saved values for one loader, as the store holds them and as a backup
// brings them.
struct SavedEntry {
    std::string key;
    // Picks the setter and the backup element. For a boolean entry, value 0 means false and
    // anything else true.
    bool boolean;
    int value;
};

class StartupLoadersTest : public sbtest::TimedGameFixture {
protected:
    void save(const std::vector<SavedEntry>& entries) {
        for (const SavedEntry& e : entries) {
            if (e.boolean) {
                setBool(e.key, e.value != 0);
            } else {
                setInt(e.key, e.value);
            }
        }
    }
    // Writes the Android shared-preferences layout, one element per entry. Keys go in unescaped,
    // so they must hold no XML special characters.
    static std::string backup(const std::vector<SavedEntry>& entries) {
        std::string text = "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n";
        for (const SavedEntry& e : entries) {
            text += e.boolean ? "    <boolean name=\"" + e.key + "\" value=\"" +
                                    (e.value ? "true" : "false") + "\" />\n"
                              : "    <int name=\"" + e.key + "\" value=\"" +
                                    std::to_string(e.value) + "\" />\n";
        }
        return text + "</map>\n";
    }
    // A later start on this save: the data-loading scene until its first
    // screen (the map: the story and the first level are done).
    void restart() {
        // Runs after save() has filled the store, so what a check finds afterwards was loaded by
        // the scene.
        sbtest::ResetGameRecords();
        setBool("Cooking_Save_Data", true);
        setBool("Game_Teach_Id_29_Sign", false);
        setBool("Game_Teach_Id_0_Sign", false);
        h.director().replaceScene(SceneLoadingData::scene());
        h.step();
        SceneLoadingData* layer = GAME_SCENE_LOADING_THIS;
        // Leaves the helper before the loops below dereference a null layer.
        ASSERT_NE(layer, nullptr);
        // Waits for the total first: while it is 0, a count of 0 would end the second loop at
        // once. The 600-frame caps keep a stalled load from looping forever.
        for (int frame = 0; frame < 600 && layer->AtlasTotal == 0; ++frame) h.step();
        for (int frame = 0; frame < 600 && layer->AtlasCount < layer->AtlasTotal; ++frame) h.step();
        ASSERT_EQ(layer->AtlasCount, layer->AtlasTotal);
    }
};

// Each loader of the start-up records: a saved value that it alone reads
// reaches its record on a later start and after a backup is imported.
TEST_F(StartupLoadersTest, EachLoaderBringsItsSavedValueBackAfterARestartAndAnImport) {
    const int map1House = DataHouseLevelId::GetNowMapInitHouseId(1);
    const struct {
        // Only a label for the failure trace; the loader is reached through the restart or the
        // import.
        const char* loader;
        std::vector<SavedEntry> entries;
        // The record may differ in form from the entry: 16 saved keys of map 0 show up as the flag
        // of button 14.
        std::function<void()> check;
    } loaders[] = {
        {"InitGameData",
         {{"Ads_Insert_Day_Num", false, 4},
          {"Ads_Video_Minute_Num", false, 2},
          {"Ads_Video_Day_Num", false, 6},
          {"Game_Vit_Surplus_Infinity_Time_Value", false, 900},
          {"Game_Setting_Set_Trash2", true, 0}},
         [] {
             EXPECT_EQ(GameComData.InsertDayNum, 4);
             EXPECT_EQ(GameComData.VideoWindowNum, 2);
             EXPECT_EQ(GameComData.VideoDayNum, 6);
             EXPECT_EQ(MapBtnBoolClear.InfinityVitTime, 900);
             // The entry saved for this is a false flag, not a number; it comes back as the count
             // 3.
             EXPECT_EQ(GameComData.TrashClickNum, 3);
         }},
        {"InitAchievementData",
         {{"Game_Clear_Scene_House_Num", false, 0},
          {"Achievement_House_0_Achi_0_Save_Level", false, 2}},
         [] { EXPECT_EQ(AchievementData.HouseAchiLevel[0][0], 2); }},
        {"InitPeopleLookSaveId",
         {{"Save_Int_Clothing_Special_Debris_Num", false, 37}},
         [] { EXPECT_EQ(PeopleSaveLook.SpecialDebrisNum, 37); }},
        {"InitReadMapBtnClear",
         {{"Game_Map_Clear_Lock_Button_Id_0", true, 1}},
         [] { EXPECT_TRUE(MapBtnBoolClear.BtnBoolClear[0]); }},
        {"InitPropData",
         {{"Game_Game_Prop_Id_2_Save_Num", false, 7}},
         [] { EXPECT_EQ(GameInfoStateData.PropNum[2], 7); }},
        {"InitNowMapLevelInfo",
         {{"Game_Scene_ID_0_Level_3_Star_State", false, 2}},
         [] { EXPECT_EQ(GameInfoStateData.LevelStarState[0][3], 2); }},
        {"RepairBugFuncInit",
         {{"Game_Award_Map_0_Now_Key_Num_Data", false, 16}},
         [] { EXPECT_TRUE(MapBtnBoolClear.BtnBoolClear[14]); }},
        {"the map id before the map's stars",
         {{"Game_Map_Select_Goto_Id", false, 1},
          {"Game_Scene_ID_" + std::to_string(map1House) + "_Level_0_Star_State", false, 3}},
         [] {
             EXPECT_EQ(DataStaticMap.MapId, 1);
             // The stars were saved under a house of map 1 but are expected in row 0, which holds
             // only if the map id was loaded before them.
             EXPECT_EQ(GameInfoStateData.LevelStarState[0][0], 3);
         }},
    };
    for (const auto& l : loaders) {
        SCOPED_TRACE(l.loader);
        {
            SCOPED_TRACE("restart");
            save(l.entries);
            restart();
            l.check();
        }
        {
            SCOPED_TRACE("import");
            // Clears what the restart route left, so only the import can supply the values.
            for (const SavedEntry& e : l.entries) store().remove(e.key);
            sbtest::ResetGameRecords();
            // The check follows with no restart between, so the import itself has to refill the
            // records.
            AdAndAnalysis::DownSaveData(backup(l.entries));
            l.check();
        }
        for (const SavedEntry& e : l.entries) store().remove(e.key);
    }
}

}  // namespace
