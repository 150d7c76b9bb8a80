/*
 * Checks the rules of DataTimeControl that hang on the clock, the save and chance: the daily
 * sign-in, the map's hints, the names of level events and the rotation of special levels. Each
 * test seeds store keys and global records, fixes the clock or the random numbers where needed,
 * makes the call and reads back what it saved. Asking whether the sign-in is due is not a plain
 * query: it can mark it due, reset the slots or punish a clock set back, so the order of calls
 * matters.
 */
#include <string>
#include <vector>

#include "data/DataTimeControl.h"
#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "engine/platform/Random.h"
#include "tests/src/support/TimedGameFixture.h"

namespace {

using sbtest::TimedGameFixture;

// Seconds since midnight, 82800; the constant below is the same hour as an absolute time, eleven
// hours after noon.
constexpr int kElevenPm = 23 * 3600;
constexpr int64_t kElevenPmToday = sbtest::kNoon + 11 * 3600;

std::string slotKey(int slot, const char* what) {
    return "Game_Sign_Day_Goods_ID_" + std::to_string(slot) + "_" + what;
}

class SignInTest : public TimedGameFixture {
protected:
    // A sign-in made at 23:00, `ago` seconds before now, that is no longer due.
    void signedInAt2300(int64_t ago) {
        clock.setSeconds(kElevenPmToday);
        setInt("Game_Int_Save_Sign_Day_Time_Value", kElevenPm);
        setInt("Game_Int_Sign_Day_Time_Value", stampNow());
        setBool("Game_Bool_Sign_Day_True", false);
        // Level 3 and kind 9 mark an untouched slot: a reset gives level 1 and a kind from 0 to 3.
        for (int slot = 0; slot < 9; ++slot) {
            setInt(slotKey(slot, "Level"), 3);
            setInt(slotKey(slot, "Kind"), 9);
        }
        clock.advance(ago);
    }
    bool slotsKept() {
        bool kept = true;
        for (int slot = 0; slot < 9; ++slot) kept = kept && getInt(slotKey(slot, "Level")) == 3;
        return kept;
    }
    // Not the plain opposite of slotsKept(): if only some slots were reset, both are false. The
    // default of -1 makes a missing kind fail.
    bool slotsReset() {
        bool reset = true;
        for (int slot = 0; slot < 9; ++slot) {
            const int kind = getInt(slotKey(slot, "Kind"), -1);
            reset = reset && getInt(slotKey(slot, "Level")) == 1 && kind >= 0 && kind <= 3;
        }
        return reset;
    }

    // Never handed to the code under test; creating it is enough to make the draws repeatable.
    engine::ScriptedRandom random{{5, 2, 7, 0, 1, 3, 6, 4, 11}};
};

struct SignCase {
    const char* name;
    int64_t ago;
    bool due;
    bool slotsReset;
    bool punished;
};

// From 23:00 it is 3600 s to midnight, so 3599 s later is still the same day and 3601 s later is
// due. 25 hours reach exactly the second midnight; one second more means a whole day was missed
// and the slots start over. A clock set back by up to 86400 s is tolerated, and one more second is
// punished.
const SignCase kSignCases[] = {
    {"the same evening", 3599, false, false, false},
    {"one hour and one second later", 3601, true, false, false},
    {"25 hours later", 25 * 3600, true, false, false},
    {"25 hours and a second later", 25 * 3600 + 1, true, true, false},
    {"the clock set back by a day", -86400, false, false, false},
    {"the clock set back by a day and a second", -86401, false, false, true},
};

TEST_F(SignInTest, TheSignInIsDueAfterTheMidnightThatFollowsIt) {
    for (const SignCase& c : kSignCases) {
        SCOPED_TRACE(c.name);
        // Without this a punishment from an earlier case would hold the sign-in back in the next.
        store().remove("Game_Bool_Sign_Day_Change_Time");
        setInt("Game_Scene_Gems_Value", 800);
        signedInAt2300(c.ago);
        EXPECT_EQ(DataTimeControl::GetBoolInitSignTrue(), c.due);
        // The answer is also saved. The default of true makes a missing key fail the cases that
        // are not due.
        EXPECT_EQ(getBool("Game_Bool_Sign_Day_True", true), c.due);
        EXPECT_EQ(slotsReset(), c.slotsReset || c.punished);
        EXPECT_EQ(slotsKept(), !c.slotsReset && !c.punished);
        EXPECT_EQ(getBool("Game_Bool_Sign_Day_Change_Time"), c.punished);
        // A punishment costs 500 gems, 800 down to 300, while a plain slot reset costs none.
        EXPECT_EQ(getInt("Game_Scene_Gems_Value"), c.punished ? 300 : 800);
        // The saved time moves to now only when the slots start over; a sign-in that is merely due
        // keeps the old stamp.
        const bool restamped = c.slotsReset || c.punished;
        EXPECT_EQ(getInt("Game_Int_Sign_Day_Time_Value"),
                  restamped ? stampNow() : static_cast<int>(kElevenPmToday));
    }
}

// With nothing saved the sign-in is due at once, and no slots are written for it.
TEST_F(SignInTest, AFirstRunIsDue) {
    EXPECT_TRUE(DataTimeControl::GetBoolInitSignTrue());
    EXPECT_FALSE(slotsReset());
}

TEST_F(SignInTest, APunishmentTakesPropsAndGemsAndHoldsTheSignIn) {
    for (int prop = 0; prop < 10; ++prop) {
        GlobalDataSave::SetPropNum(prop, 3);
    }
    setInt("Game_Scene_Gems_Value", 120);
    DataStaticMap.MapId = 0;
    signedInAt2300(-2 * 86400);
    EXPECT_FALSE(DataTimeControl::GetBoolInitSignTrue());
    // Of three props each, ids 5 to 7 keep one and the others drop to 0. The save and the live
    // copy must agree.
    const int left[10] = {0, 0, 0, 0, 0, 1, 1, 1, 0, 0};
    for (int prop = 0; prop < 10; ++prop) {
        EXPECT_EQ(getInt("Game_Game_Prop_Id_" + std::to_string(prop) + "_Save_Num"), left[prop]);
        EXPECT_EQ(GameInfoStateData.PropNum[prop], left[prop]);
    }
    EXPECT_EQ(getInt("Game_Scene_Gems_Value", -1), 0);  // never below 0
    EXPECT_EQ(getInt("Game_Int_Sign_Day_Change_Time_Num"), 1);

    // Held on map 0 even once due; free again on map 1.
    clock.advance(3 * 86400);
    EXPECT_FALSE(DataTimeControl::GetBoolInitSignTrue());
    EXPECT_TRUE(getBool("Game_Bool_Sign_Day_Change_Time"));
    DataStaticMap.MapId = 1;
    EXPECT_TRUE(DataTimeControl::GetBoolInitSignTrue());
    EXPECT_FALSE(getBool("Game_Bool_Sign_Day_Change_Time", true));
    DataStaticMap.MapId = 0;
    EXPECT_TRUE(DataTimeControl::GetBoolInitSignTrue());
}

class MapHintsTest : public TimedGameFixture {};

TEST_F(MapHintsTest, RedDotsDefaultOn) {
    EXPECT_TRUE(DataTimeControl::GetBoolInitHintRedId(4));
    DataTimeControl::SetBoolInitHintRedId(4, false);
    EXPECT_FALSE(DataTimeControl::GetBoolInitHintRedId(4));
    EXPECT_FALSE(getBool("Save_Bool_Hint_Red_Id_4", true));
}

// The first map asks for 165 keys, one fewer is not enough, and 160 will do on the second. An open
// party gives no hint however many keys there are.
TEST_F(MapHintsTest, ThePartyHintNeedsTheMapsKeysAndALockedParty) {
    struct Case {
        int map, keys;
        bool partyOpen, hint;
    };
    const Case cases[] = {{0, 164, false, false},
                          {0, 165, false, true},
                          {0, 200, true, false},
                          {1, 160, false, true},
                          {2, 159, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.map) + "/" + std::to_string(c.keys));
        DataStaticMap.MapId = c.map;
        setInt("Game_Award_Map_" + std::to_string(c.map) + "_Now_Key_Num_Data", c.keys);
        setBool("Game_Party_" + std::to_string(c.map) + "_Bool_Clear", c.partyOpen);
        EXPECT_EQ(DataTimeControl::GetBoolInitPartyTrue(), c.hint);
    }
}

TEST_F(MapHintsTest, TheOutfitHintNeedsALockedOutfitWithinReach) {
    DataStaticMap.MapId = 0;
    // The arguments are the keys held and the outfit id. The need depends on the current map: 164
    // keys miss outfit 7 on map 0, while 160 reach it on map 2. Id 8 is past the last outfit, so
    // no number of keys helps.
    EXPECT_TRUE(DataTimeControl::BoolClearPeopleId(45, 1));
    EXPECT_FALSE(DataTimeControl::BoolClearPeopleId(44, 0));
    EXPECT_FALSE(DataTimeControl::BoolClearPeopleId(164, 7));
    EXPECT_FALSE(DataTimeControl::BoolClearPeopleId(999, 8));
    DataStaticMap.MapId = 2;
    EXPECT_TRUE(DataTimeControl::BoolClearPeopleId(160, 7));

    DataStaticMap.MapId = 1;
    setInt("Game_Award_Map_1_Now_Key_Num_Data", 80);
    // Outfits already unlocked must not raise the hint, so the first four are opened to leave only
    // those out of reach of 80 keys.
    for (int hero = 0; hero < 4; ++hero) {
        setBool("Save_Bool_Clothing_Map_1_Hero_" + std::to_string(hero) + "_Cloth_1_Normal_Clear",
                true);
    }
    EXPECT_FALSE(DataTimeControl::GetBoolInitClothTrue());  // 0-3 unlocked, 4 needs 120
    setInt("Game_Award_Map_1_Now_Key_Num_Data", 120);
    EXPECT_TRUE(DataTimeControl::GetBoolInitClothTrue());
}

class LevelEventsTest : public TimedGameFixture {
protected:
    std::vector<std::string> sent() {
        std::vector<std::string> names;
        // A call without text is kept as "?", so an unexpected one shows up in the comparison.
        for (const auto& call : host.calls()) names.push_back(call.textArg.value_or("?"));
        return names;
    }
};

// Ids count from 0 and names from 1: house 1, level 2 becomes 02_03. Two digits are a minimum, so
// level 120 gives 121. Kinds 1 to 3 stand for enter, pass and fail; 0 and 4 send nothing.
TEST_F(LevelEventsTest, HouseLevelsAreNamedWithTwoDigits) {
    LoadingStaticData.BoolParty = false;
    LoadingStaticData.HouseId = 1;
    LoadingStaticData.LevelId = 2;
    DataTimeControl::SetAnalyticsLevelInfo(1);
    DataTimeControl::SetAnalyticsLevelInfo(2);
    LoadingStaticData.HouseId = 8;
    LoadingStaticData.LevelId = 120;
    DataTimeControl::SetAnalyticsLevelInfo(3);
    DataTimeControl::SetAnalyticsLevelInfo(0);
    DataTimeControl::SetAnalyticsLevelInfo(4);
    EXPECT_EQ(sent(), (std::vector<std::string>{"Enter_Scene_Level_02_03", "Pass_Scene_Level_02_03",
                                                "Fail_Scene_Level_09_121"}));
}

TEST_F(LevelEventsTest, PartyLevelsAreNumberedByTheAwardCycle) {
    struct Case {
        int map, award, level, kind;
        const char* name;
    };
    // The level alone does not fix the number: level 1 on map 0 is 02 at award level 0 but 83 at
    // award level 5.
    const Case cases[] = {
        {0, 5, 1, 2, "Pass_Party_Level_01_83"}, {0, 0, 1, 1, "Enter_Party_Level_01_02"},
        {0, 3, 7, 3, "Fail_Party_Level_01_08"}, {1, 4, 2, 1, "Enter_Party_Level_02_44"},
        {1, 4, 0, 2, "Pass_Party_Level_02_82"}, {2, -1, 3, 2, "Pass_Party_Level_03_85"},
    };
    LoadingStaticData.BoolParty = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.clearCalls();
        DataStaticMap.MapId = c.map;
        GameInfoStateData.PartyAwardLevel[c.map] = c.award;
        LoadingStaticData.LevelId = c.level;
        DataTimeControl::SetAnalyticsLevelInfo(c.kind);
        EXPECT_EQ(sent(), std::vector<std::string>{c.name});
    }
}

class RotationTest : public TimedGameFixture {};

TEST_F(RotationTest, AHousesSpecialLevelCyclesAndNeverRepeatsItsEvent) {
    engine::ScriptedRandom random{{4, 0, 0, 0, 1, 2, 1, 5, 3, 0, 2, 2}};
    std::vector<int> times, indices, failures;
    for (int round = 0; round < 8; ++round) {
        const int before = getInt("Int_House_4_Pink_Failure", 1);
        DataTimeControl::SetRandGameLevelPinkId(4);
        times.push_back(getInt("Int_House_4_Pink_People_Time"));
        indices.push_back(getInt("Int_House_4_Pink_IndexId"));
        failures.push_back(getInt("Int_House_4_Pink_Failure"));
        EXPECT_NE(failures.back(), before) << round;
        EXPECT_TRUE(failures.back() == 1 || failures.back() == 3 || failures.back() == 4);
    }
    // The time counter runs through five values and the index through three, both stepping by one
    // from 0 and wrapping. The event is drawn instead, from 1, 3 and 4 in this house, and must
    // differ from the one before.
    EXPECT_EQ(times, (std::vector<int>{1, 2, 3, 4, 0, 1, 2, 3}));
    EXPECT_EQ(indices, (std::vector<int>{1, 2, 0, 1, 2, 0, 1, 2}));
    const int order = getInt("Int_House_4_Pink_OrderId", -1);
    EXPECT_TRUE(order >= 0 && order <= 5);
}

// Redrawing until the event changes would go on forever with a generator stuck on 0. From event 1
// the call must still end on another one, 2; from 2 the first draw already differs and gives 1.
TEST_F(RotationTest, AStuckGeneratorCannotHangTheDraw) {
    engine::ScriptedRandom stuck{std::vector<int>{0}};  // always the first event
    setInt("Int_House_0_Pink_Failure", 1);
    DataTimeControl::SetRandGameLevelPinkId(0);
    EXPECT_EQ(getInt("Int_House_0_Pink_Failure"), 2);
    DataTimeControl::SetRandGameLevelPinkId(0);
    EXPECT_EQ(getInt("Int_House_0_Pink_Failure"), 1);
}

TEST_F(RotationTest, PartySlotsRotateTheirOwnKeys) {
    engine::ScriptedRandom random{{1, 2, 0, 3}};
    // For this slot the time counter has only two values, so the second call brings it back to 0.
    DataTimeControl::SetRandGameLevelBattleId(1, 5);
    EXPECT_EQ(getInt("Game_Party_1_Pink_5_People_Time"), 1);
    EXPECT_EQ(getInt("Game_Party_1_Pink_5_IndexId"), 1);
    EXPECT_NE(getInt("Game_Party_1_Pink_5_Failure", 1), 1);
    DataTimeControl::SetRandGameLevelBattleId(1, 5);
    EXPECT_EQ(getInt("Game_Party_1_Pink_5_People_Time", -1), 0);

    // Here the time counter is saved for the party as a whole, with no slot in its key, while the
    // index belongs to the slot.
    DataTimeControl::SetRandGameLevelBattleId(0, 7);
    EXPECT_EQ(getInt("Game_Party_0_Battle_People_Time"), 1);
    EXPECT_EQ(getInt("Game_Party_0_Battle_7_IndexId"), 1);
    // Starts slot 8 at its last index, so the next step wraps to 0.
    setInt("Game_Party_0_Battle_8_IndexId", 2);
    DataTimeControl::SetRandGameLevelBattleId(0, 8);
    EXPECT_EQ(getInt("Game_Party_0_Battle_8_IndexId", -1), 0);
    EXPECT_TRUE(store().contains("Game_Party_0_Battle_8_OrderId"));
    EXPECT_FALSE(store().contains("Game_Party_0_Battle_8_People_Time"));

    // The calls below name slots, parties or houses without a rotation and must write nothing; an
    // unchanged key count shows that no new key was made.
    const size_t keys = store().size();
    DataTimeControl::SetRandGameLevelBattleId(0, 4);
    DataTimeControl::SetRandGameLevelBattleId(0, 9);
    DataTimeControl::SetRandGameLevelBattleId(2, 5);
    DataTimeControl::SetRandGameLevelPinkId(9);
    EXPECT_EQ(store().size(), keys);
}

}  // namespace
