/*
 * Fills the saved values and the current map id, asks GameControl whether a tutorial should run or
 * pays out daily tasks, and then looks at what was unlocked, shown or added up. The answers have
 * side effects, such as unlocked props, shown map buttons and tutorials marked done, so the tests
 * check the return value together with the store. The second fixture writes small table files as
 * assets, and it also covers channel flags and the loading hint. Values from one step stay for the
 * next within a test, so the order of the calls matters.
 */
#include <string>
#include <vector>

#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/MapBoolClearTpye.h"
#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "engine/testing/Harness.h"
#include "engine/text/Label.h"
#include "tests/src/support/GameStateFixture.h"
#include "toolkit/GameControl.h"

namespace {

using sbtest::GameStateFixture;

class MapTutorialTest : public GameStateFixture {
protected:
    void set(const std::string& key, int v) { store().setInt(key, v); }
    void setB(const std::string& key, bool v) { store().setBool(key, v); }
    // Reads with false as the default, so a prop that was never stored counts as locked.
    bool propUnlocked(int prop) {
        return store().getBool("Game_Game_Prop_Id_" + std::to_string(prop) + "_Clear", false);
    }
    // A button's state is kept twice, in the store and in the global MapBtnBoolClear. Each query
    // also checks that both agree, so a change that updates just one of them fails here even when
    // the returned value looks right.
    bool buttonShown(MapBoolClearTpye b) {
        const bool saved =
            store().getBool("Game_Map_Clear_Lock_Button_Id_" + std::to_string(b), false);
        EXPECT_EQ(saved, MapBtnBoolClear.BtnBoolClear[b]);
        return saved;
    }
};

// The ints and bools are put into the store before the question and removed after it. They hold
// full key names, so a row shows exactly which saved values its tutorial depends on.
struct TriggerCase {
    const char* name;
    int teachId;
    std::vector<std::pair<std::string, int>> ints;
    std::vector<std::pair<std::string, bool>> bools;
    int mapId;
    bool expected;
    int unlockedProp;  // -1: none expected
};

// The table is built on first use and then shared by reference, which avoids constructing its
// strings and vectors during program start.
const std::vector<TriggerCase>& triggerCases() {
    // A star state of 0 means open but not won, and a missing key means never played; the two are
    // not the same, as the third row shows. Limits differ in kind: 33 accepts 35 keys or more,
    // while 37 wants 5 and refuses 6, and 30 accepts party level 4 but not 5. The rows for 37 and
    // 38 also depend on the current map id, whose number is part of the key.
    static const std::vector<TriggerCase> cases = {
        {"8 when house 0 level 9 is open",
         8,
         {{"Game_Scene_ID_0_Level_9_Star_State", 0}},
         {},
         0,
         true,
         0},
        {"8 with the level won", 8, {{"Game_Scene_ID_0_Level_9_Star_State", 2}}, {}, 0, false, -1},
        {"8 with the level never played", 8, {}, {}, 0, false, -1},
        {"8 done already",
         8,
         {{"Game_Scene_ID_0_Level_9_Star_State", 0}},
         {{"Game_Teach_Id_8_Sign", false}},
         0,
         false,
         -1},
        {"13", 13, {{"Game_Scene_ID_0_Level_11_Star_State", 0}}, {}, 0, true, 5},
        {"17", 17, {{"Game_Scene_ID_1_Level_19_Star_State", 0}}, {}, 0, true, 6},
        {"20", 20, {{"Game_Scene_ID_2_Level_29_Star_State", 0}}, {}, 0, true, 7},
        {"20 on the wrong house",
         20,
         {{"Game_Scene_ID_1_Level_29_Star_State", 0}},
         {},
         0,
         false,
         -1},
        {"21 needs no pending flag", 21, {}, {{"Game_Teach_Id_21_Sign", false}}, 0, true, 1},
        {"26", 26, {{"Game_Scene_ID_4_Level_9_Star_State", 0}}, {}, 0, true, 8},
        {"30 at party level 4", 30, {{"Game_Party_0_Now_Level", 4}}, {}, 0, true, 9},
        {"30 at party level 5", 30, {{"Game_Party_0_Now_Level", 5}}, {}, 0, false, -1},
        {"33 with 35 keys", 33, {{"Game_Award_Map_0_Now_Key_Num_Data", 35}}, {}, 0, true, -1},
        {"33 with 34 keys", 33, {{"Game_Award_Map_0_Now_Key_Num_Data", 34}}, {}, 0, false, -1},
        {"37 with 5 keys on map 1",
         37,
         {{"Game_Award_Map_1_Now_Key_Num_Data", 5}},
         {},
         1,
         true,
         -1},
        {"37 with 6 keys", 37, {{"Game_Award_Map_1_Now_Key_Num_Data", 6}}, {}, 1, false, -1},
        {"37 counts the current map only",
         37,
         {{"Game_Award_Map_0_Now_Key_Num_Data", 5}},
         {},
         1,
         false,
         -1},
        {"38 with 10 keys", 38, {{"Game_Award_Map_2_Now_Key_Num_Data", 10}}, {}, 2, true, -1},
        {"an unknown tutorial", 9, {{"Game_Scene_ID_0_Level_9_Star_State", 0}}, {}, 0, false, -1},
    };
    return cases;
}

TEST_F(MapTutorialTest, TriggersFollowTheirTable) {
    for (const TriggerCase& c : triggerCases()) {
        SCOPED_TRACE(c.name);
        // Unlocks from an earlier row have to go, both for the count of unlocked props below and
        // because tutorial 21 answers true just once.
        for (int p = 0; p < 10; ++p)
            store().remove("Game_Game_Prop_Id_" + std::to_string(p) + "_Clear");
        for (const auto& [key, v] : c.ints) set(key, v);
        for (const auto& [key, v] : c.bools) setB(key, v);
        DataStaticMap.MapId = c.mapId;
        EXPECT_EQ(GameControl::GetTeachBoolRun(c.teachId), c.expected);
        // Looks at ten props, not just the expected one, so a wrong extra unlock fails too. With
        // -1 no p matches and all ten must be locked.
        for (int p = 0; p < 10; ++p) EXPECT_EQ(propUnlocked(p), p == c.unlockedProp) << p;
        // The rows reuse keys with different values, and some rely on a key being absent, so
        // nothing from this row may remain.
        for (const auto& [key, v] : c.ints) store().remove(key);
        for (const auto& [key, v] : c.bools) store().remove(key);
    }
}

TEST_F(MapTutorialTest, TheCandyButtonShowsOnlyWithTheFirstUnlock) {
    set("Game_Scene_ID_0_Level_9_Star_State", 0);
    // With the prop unlocked beforehand, the tutorial still answers true but the button stays
    // hidden. After the prop's key is removed, the same call unlocks it anew and shows the button,
    // so the button follows the unlock and not the answer.
    setB("Game_Game_Prop_Id_0_Clear", true);
    EXPECT_TRUE(GameControl::GetTeachBoolRun(8));
    EXPECT_FALSE(buttonShown(BtnCandies));
    store().remove("Game_Game_Prop_Id_0_Clear");
    EXPECT_TRUE(GameControl::GetTeachBoolRun(8));
    EXPECT_TRUE(buttonShown(BtnCandies));
}

// No saved value is needed for the first true. The first call unlocks prop 1, which is still
// unlocked after the second call has answered false.
TEST_F(MapTutorialTest, Tutorial21AnswersTrueOnce) {
    EXPECT_TRUE(GameControl::GetTeachBoolRun(21));
    EXPECT_FALSE(GameControl::GetTeachBoolRun(21));
    EXPECT_TRUE(propUnlocked(1));
}

TEST_F(MapTutorialTest, Tutorial33ShowsTheOutfitButton) {
    set("Game_Award_Map_0_Now_Key_Num_Data", 40);
    // 40 keys lie above the limit of 35, so the limit is a minimum, and the outfit button has to
    // appear together with the answer.
    EXPECT_TRUE(GameControl::GetTeachBoolRun(33));
    EXPECT_TRUE(buttonShown(BtnClothing));
}

TEST_F(MapTutorialTest, ThePartyTutorialRunsOnMapZeroOnly) {
    DataStaticMap.MapId = 0;
    set("Game_Award_Map_0_Now_Key_Num_Data", 44);
    // 44 keys are one short: the answer is false and the party button stays hidden. At 45 the
    // answer turns true, and the call shows the outfit button along with the party button.
    EXPECT_FALSE(GameControl::GetTeachBoolRun(34));
    EXPECT_FALSE(buttonShown(BtnParty));
    set("Game_Award_Map_0_Now_Key_Num_Data", 45);
    EXPECT_TRUE(GameControl::GetTeachBoolRun(34));
    EXPECT_TRUE(buttonShown(BtnParty));
    EXPECT_TRUE(buttonShown(BtnClothing));

    // Elsewhere the party button just shows.
    GlobalDataSave::SetMapBtnClear(BtnParty, false);
    DataStaticMap.MapId = 1;
    EXPECT_FALSE(GameControl::GetTeachBoolRun(34));
    EXPECT_TRUE(buttonShown(BtnParty));
    // The default is true, so this shows that no false was written: the tutorial stays pending for
    // a later visit to map 0.
    EXPECT_TRUE(store().getBool("Game_Teach_Id_34_Sign", true));

    // On map 0 with the party open, the tutorial is marked done.
    DataStaticMap.MapId = 0;
    setB("Game_Party_0_Bool_Clear", true);
    // The 45 keys are still stored, so the open party alone turns the answer to false. The stored
    // false then keeps the tutorial from coming back.
    EXPECT_FALSE(GameControl::GetTeachBoolRun(34));
    EXPECT_FALSE(store().getBool("Game_Teach_Id_34_Sign", true));
}

class DayTaskTest : public GameStateFixture {
protected:
    // The header is row 0, so task n stands on row n + 1, with its target in column 1 and its
    // points in column 2.
    void writeTable() {
        writeAsset("DataCsv/SceneInfo/Map_DayTask.csv",
                   "id,target,points\n0,3,10\n1,1,20\n2,5,15\n3,2,30\n4,1,25\n");
    }
    // The default -1 tells "never written" apart from a stored sum of 0, which the test for a
    // missing table relies on.
    int sumDay() { return store().getInt("Game_TaskDay_Day_Vit_Sum_Value", -1); }
    int sumWeek() { return store().getInt("Game_TaskDay_Week_Vit_Sum_Value", -1); }
};

TEST_F(DayTaskTest, PointsAreGivenOncePerTaskThatReachedItsTarget) {
    writeTable();
    // The week starts at 100 while the day has no value yet, so the test sees points added to an
    // existing sum as well as to a missing one.
    store().setInt("Game_TaskDay_Week_Vit_Sum_Value", 100);
    // Task 0 reaches its target of 3 and task 1 its target of 1, but task 3 has 1 of 2. The payout
    // is 10 + 20 = 30 for the day and 100 + 30 = 130 for the week.
    for (int i = 0; i < 3; ++i) GameControl::SetTaskSaveAddData(0);
    GameControl::SetTaskSaveAddData(1);
    GameControl::SetTaskSaveAddData(3);
    EXPECT_EQ(store().getInt("Game_TaskDay_List_0_Num", 0), 3);
    GameControl::SetTaskBoolAddVitality();
    EXPECT_EQ(sumDay(), 30);  // tasks 0 and 1
    EXPECT_EQ(sumWeek(), 130);
    EXPECT_TRUE(store().getBool("Game_TaskDay_0_Bool_Add_Vit", false));
    EXPECT_FALSE(store().getBool("Game_TaskDay_3_Bool_Add_Vit", false));

    // Task 3 now has 2 of 2 and brings 30 more, giving 60 and 160. The second payout call adds
    // nothing, because the paid tasks carry their Bool_Add_Vit mark.
    GameControl::SetTaskSaveAddData(3);
    GameControl::SetTaskBoolAddVitality();
    GameControl::SetTaskBoolAddVitality();
    EXPECT_EQ(sumDay(), 60);
    EXPECT_EQ(sumWeek(), 160);
}

TEST_F(DayTaskTest, AMissingTableGivesNothingAndMarksNothing) {
    engine::LogCapture log;
    GameControl::SetTaskBoolAddVitality();
    EXPECT_EQ(sumDay(), -1);
    EXPECT_FALSE(store().getBool("Game_TaskDay_0_Bool_Add_Vit", false));
    EXPECT_TRUE(log.contains("Map_DayTask.csv cannot be read"));

    // A target of 0 is met without any progress, so task 0 pays its 10 points at once. Tasks
    // without a row are neither paid nor marked, which keeps them payable once their rows exist.
    writeAsset("DataCsv/SceneInfo/Map_DayTask.csv", "id,target,points\n0,0,10\n");
    GameControl::SetTaskBoolAddVitality();
    EXPECT_EQ(sumDay(), 10);  // the rows that are there still count
    EXPECT_FALSE(store().getBool("Game_TaskDay_1_Bool_Add_Vit", false));

    // A row cut before its points is not paid, so it is not marked paid either.
    writeAsset("DataCsv/SceneInfo/Map_DayTask.csv", "id,target,points\n0,0,10\n1,0");
    // The sum stays at 10 for two reasons: task 0 is already marked, and task 1 meets its target
    // of 0 but has no points to give.
    GameControl::SetTaskBoolAddVitality();
    EXPECT_EQ(sumDay(), 10);
    EXPECT_FALSE(store().getBool("Game_TaskDay_1_Bool_Add_Vit", false));
}

TEST_F(DayTaskTest, TableCellsAreReadAnewAndMissingOnesAreZero) {
    // Numbers are read up to the first character that does not fit, so "2.5x" gives 2.5 and
    // "-7abc" gives -7. An empty cell, a row past the end and a negative row all give 0.
    writeAsset("DataCsv/T.csv", "h,a,b\n1,42,2.5x\n2,-7abc,\n");
    EXPECT_EQ(GameControl::CsvReadDataIntFile("DataCsv/T.csv", 1, 1), 42);
    EXPECT_FLOAT_EQ(GameControl::CsvReadDataFloatFile("DataCsv/T.csv", 1, 2), 2.5f);
    EXPECT_EQ(GameControl::CsvReadDataIntFile("DataCsv/T.csv", 2, 1), -7);
    EXPECT_EQ(GameControl::CsvReadDataIntFile("DataCsv/T.csv", 2, 2), 0);
    EXPECT_EQ(GameControl::CsvReadDataIntFile("DataCsv/T.csv", 9, 1), 0);
    EXPECT_EQ(GameControl::CsvReadDataIntFile("DataCsv/T.csv", -1, 1), 0);
    // The same path now holds 43. A table kept from the earlier reads would still answer 42.
    writeAsset("DataCsv/T.csv", "h,a\n1,43\n");
    EXPECT_EQ(GameControl::CsvReadDataIntFile("DataCsv/T.csv", 1, 1), 43);
    engine::LogCapture log;
    EXPECT_EQ(GameControl::CsvReadDataIntFile("DataCsv/None.csv", 1, 1), 0);
    // A null path is treated like an unreadable file: the result is 0 and the log shows "(none)"
    // in place of a name.
    EXPECT_EQ(GameControl::CsvReadDataIntFile(nullptr, 1, 1), 0);
    EXPECT_TRUE(log.contains("DataCsv/None.csv cannot be read"));
    EXPECT_TRUE(log.contains("(none) cannot be read"));
}

TEST_F(DayTaskTest, ChannelFunctionsFollowTheirFlags) {
    // With nothing stored, function 0 is off while functions 1 and 2 are on, so 0 must not be
    // taken for an ordinary unset flag.
    EXPECT_FALSE(GameControl::GetChannelSetFunction(0));
    EXPECT_TRUE(GameControl::GetChannelSetFunction(1));
    EXPECT_TRUE(GameControl::GetChannelSetFunction(2));  // unset: on
    store().setInt("Android_Channel_Get_Id", 4);
    store().setBool("Android_Bool_Channel_4_Set_Function_2", false);
    // This flag belongs to channel 0 while the current channel is 4. It must be ignored, so
    // function 1 stays on below, whereas function 2 is off through channel 4's own flag.
    store().setBool("Android_Bool_Channel_0_Set_Function_1", false);
    EXPECT_FALSE(GameControl::GetChannelSetFunction(2));
    EXPECT_TRUE(GameControl::GetChannelSetFunction(3));
    EXPECT_TRUE(GameControl::GetChannelSetFunction(1));
}

TEST_F(DayTaskTest, TheLoadingHintIsOneOfSixAtRandom) {
    engine::testing::Harness h;  // frees the nodes when it goes
    GameComData.LanguageId = 2;
    writeAsset("GameFonts/LoadingHintText.xml",
               "<plist><dict><key>HintText_Id_6_Language_2</key><string>Tip six</string>"
               "<key>HintText_Id_1_Language_2</key><string>Tip one</string></dict></plist>");
    // The two numbers are used in order, one for each hint. They fit a remainder by six plus one:
    // 11 gives 5 + 1 = 6 and 6 gives 0 + 1 = 1, which matches the order of the expected texts.
    engine::ScriptedRandom random{{11, 6}};
    for (const char* expected : {"Tip six", "Tip one"}) {
        auto* node = engine::Node::create();
        GameControl::CreateLoadingHintText(node);
        ASSERT_EQ(node->getChildrenCount(), 1u);
        // The hint comes as two levels, a strip under the given node and the label inside it. The
        // label's position is therefore relative to the strip, and the strip's z order of -1 draws
        // it behind the node.
        engine::Node* strip = node->getChildren()[0];
        EXPECT_EQ(strip->getLocalZOrder(), -1);
        EXPECT_EQ(strip->getPosition(), engine::Vec2(498.5f, -14));
        ASSERT_EQ(strip->getChildrenCount(), 1u);
        auto* label = dynamic_cast<engine::Label*>(strip->getChildren()[0]);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), expected);
        EXPECT_EQ(label->getLocalZOrder(), 2);
        EXPECT_EQ(label->getPosition(), engine::Vec2(419, 27));
        EXPECT_FLOAT_EQ(label->getFontSize(), 20);
    }
}

}  // namespace
