/*
 * Checks how GameControl turns a format and up to three numbers into a store key, and how it
 * reads, writes and adds values under that key. Tables of cases pair each format and its arguments
 * with the expected key, or with null when the two disagree; loops send each row through the real
 * calls and look at the store and the captured log. The rows share one store, so a loop removes
 * the key it wrote before going on, which lets the next row expect an empty store.
 */
#include <climits>
#include <string>

#include "data/SavedValues.h"
#include "engine/base/Log.h"
#include "tests/src/support/GameStateFixture.h"
#include "toolkit/GameControl.h"

namespace {

using sbtest::GameStateFixture;

class SavedValuesTest : public GameStateFixture {};

// An argument of -1 means "not given", so -1 can never be written into a key. The placeholders
// field is the number of %d in the format, which the log line for a mismatch must quote.
struct KeyCase {
    const char* name;
    const char* format;
    int k1, k2, k3;
    const char* key;  // null: placeholders and arguments disagree
    int placeholders;
};

// A key needs as many given arguments as there are %d, without a gap before or between them. With
// one placeholder, (1, -1, 7) fails because 7 follows a gap. This is not printf: "Odd_%%d"
// contains %d after a plain percent sign, so 5 gives "Odd_%5", and %s or %x pass through
// unchanged. Four placeholders can never match, as there are just three arguments.
const KeyCase kKeyCases[] = {
    {"no placeholder", "Game_Vit_Now_Num", -1, -1, -1, "Game_Vit_Now_Num", 0},
    {"one placeholder", "Game_Map_%d_Money_Value", 0, -1, -1, "Game_Map_0_Money_Value", 1},
    {"two placeholders", "Game_Scene_ID_%d_Level_%d_Star_State", 4, 12, -1,
     "Game_Scene_ID_4_Level_12_Star_State", 2},
    {"three placeholders", "Save_Bool_Clothing_Map_%d_Hero_%d_Cloth_%d_Normal_Clear", 2, 7, 1,
     "Save_Bool_Clothing_Map_2_Hero_7_Cloth_1_Normal_Clear", 3},
    {"minus two is written", "Game_Map_%d_Money_Value", -2, -1, -1, "Game_Map_-2_Money_Value", 1},
    {"large and negative numbers", "K_%d_%d", INT_MAX, INT_MIN, -1, "K_2147483647_-2147483648", 2},
    {"other percent signs stay text", "Rate_%s_%x_%d", 5, -1, -1, "Rate_%s_%x_5", 1},
    {"percent before a placeholder", "Odd_%%d", 5, -1, -1, "Odd_%5", 1},
    {"too few arguments", "Game_Scene_ID_%d_Level_%d_Star_State", 1, -1, -1, nullptr, 2},
    {"argument without placeholder", "Game_Vit_Now_Num", 3, -1, -1, nullptr, 0},
    {"too many arguments", "Game_Map_%d_Money_Value", 0, 1, -1, nullptr, 1},
    {"gap after the first", "Game_Map_%d_Money_Value", 1, -1, 7, nullptr, 1},
    {"gap at the first", "K_%d_%d", -1, 3, -1, nullptr, 2},
    {"four placeholders", "K_%d_%d_%d_%d", 1, 2, 3, nullptr, 4},
};

TEST_F(SavedValuesTest, KeysAreBuiltOnlyWhenArgumentsMatchPlaceholders) {
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(c.name);
        // A new capture for each row keeps the counts below apart from the lines of earlier rows.
        engine::LogCapture log;
        GameControl::SetIntDataInfoValue(c.format, 42, c.k1, c.k2, c.k3);
        GameControl::SetBoolDataInfoValue(c.format, true, c.k1, c.k2, c.k3);
        // The defaults -9 and true differ from what a mismatch returns, 0 and false, so a default
        // slipping through would be noticed.
        const int readInt = GameControl::GetIntDataInfoValue(c.format, -9, c.k1, c.k2, c.k3);
        const bool readBool = GameControl::GetBoolDataInfoValue(c.format, true, c.k1, c.k2, c.k3);
        if (c.key) {
            EXPECT_TRUE(store().contains(c.key));
            EXPECT_TRUE(store().getBool(c.key, false));  // the bool write came last
            EXPECT_TRUE(readBool);
            EXPECT_EQ(log.count(), 0u);
            // Mismatch rows check the size of the whole store, so a key left behind here would
            // make a later row fail.
            store().remove(c.key);
        } else {
            EXPECT_EQ(store().size(), 0u);
            EXPECT_EQ(readInt, 0);  // not the caller's default
            EXPECT_FALSE(readBool);
            const std::string line =
                std::string(c.format) + " ==== " + std::to_string(c.placeholders);
            // Two writes and two reads each log one line, giving four. A line holds the format and
            // the count, such as "Game_Vit_Now_Num ==== 0".
            ASSERT_EQ(log.count(), 4u);
            for (const std::string& l : log.lines())
                EXPECT_NE(l.find(line), std::string::npos) << l;
        }
    }
}

// A key built once reads what the calls above read, from the store at each read.
TEST_F(SavedValuesTest, AKeyBuiltOnceNamesTheSameValue) {
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        const std::string key = SavedValues::DataInfoKey(c.format, c.k1, c.k2, c.k3);
        EXPECT_EQ(key, c.key ? c.key : "");
        // The count is taken before the GameControl calls below, because on a mismatch those log
        // lines of their own into the same capture.
        EXPECT_EQ(log.count(), c.key ? 0u : 1u);
        // Nothing is stored yet, so a good key returns the default true on both routes and a
        // mismatch returns false on both.
        EXPECT_EQ(SavedValues::GetBoolDataInfoKey(key, true),
                  GameControl::GetBoolDataInfoValue(c.format, true, c.k1, c.k2, c.k3));
        GameControl::SetBoolDataInfoValue(c.format, false, c.k1, c.k2, c.k3);
        // The same key string is read again after a write through the format. Seeing false shows
        // that the key only names the value and holds no copy of it.
        EXPECT_FALSE(SavedValues::GetBoolDataInfoKey(key, true));
        GameControl::SetBoolDataInfoValue(c.format, true, c.k1, c.k2, c.k3);
        // The default is now false, so true can come only from the store. For a mismatch nothing
        // was written and the answer stays false.
        EXPECT_EQ(SavedValues::GetBoolDataInfoKey(key, false), c.key != nullptr);
        if (c.key) store().remove(c.key);
        EXPECT_EQ(store().size(), 0u);
    }
}

TEST_F(SavedValuesTest, ReadsGiveTheCallersDefaultUntilWritten) {
    EXPECT_EQ(GameControl::GetIntDataInfoValue("Game_Vit_Now_Num", 5, -1, -1, -1), 5);
    // The second read has another default and must return 1. If the first read had stored its
    // default, this would give 5.
    EXPECT_EQ(GameControl::GetIntDataInfoValue("Game_Vit_Now_Num", 1, -1, -1, -1), 1);
    GameControl::SetIntDataInfoValue("Game_Vit_Now_Num", 3, -1, -1, -1);
    EXPECT_EQ(GameControl::GetIntDataInfoValue("Game_Vit_Now_Num", 5, -1, -1, -1), 3);
    EXPECT_TRUE(GameControl::GetBoolDataInfoValue("Game_Teach_Id_%d_Sign", true, 8, -1, -1));
    GameControl::SetBoolDataInfoValue("Game_Teach_Id_%d_Sign", false, 8, -1, -1);
    EXPECT_FALSE(GameControl::GetBoolDataInfoValue("Game_Teach_Id_%d_Sign", true, 8, -1, -1));
}

// The key for map 1 exists, but the extra argument 2 has no placeholder. Neither the write nor the
// add may fall back to Game_Map_1_Money_Value, so 700 stays and no second key appears.
TEST_F(SavedValuesTest, MismatchLeavesStoredValuesAlone) {
    GameControl::SetIntDataInfoValue("Game_Map_%d_Money_Value", 700, 1, -1, -1);
    GameControl::SetIntDataInfoValue("Game_Map_%d_Money_Value", 5, 1, 2, -1);
    GameControl::SetAddIntDataInfoValue("Game_Map_%d_Money_Value", 5, 1, 2);
    EXPECT_EQ(store().getInt("Game_Map_1_Money_Value", 0), 700);
    EXPECT_EQ(store().size(), 1u);
}

// Adding takes two key arguments where reading and writing take three, so a format with three
// placeholders is always a mismatch here.
struct AddCase {
    const char* name;
    const char* format;
    int k1, k2;
    const char* key;  // null: mismatch
    int placeholders;
};

const AddCase kAddCases[] = {
    {"no placeholder", "Game_Scene_Gems_Value", -1, -1, "Game_Scene_Gems_Value", 0},
    {"one placeholder", "Game_Map_%d_Money_Value", 2, -1, "Game_Map_2_Money_Value", 1},
    {"two placeholders", "Achievement_House_%d_Achi_%d_Save_Plan", 3, 4,
     "Achievement_House_3_Achi_4_Save_Plan", 2},
    {"three placeholders cannot be added to", "A_%d_%d_%d", 1, 2, nullptr, 3},
    {"gap", "A_%d_%d", -1, 2, nullptr, 2},
    {"argument without placeholder", "Game_Scene_Gems_Value", 1, -1, nullptr, 0},
};

TEST_F(SavedValuesTest, AddStartsMissingKeysAtZero) {
    for (const AddCase& c : kAddCases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        GameControl::SetAddIntDataInfoValue(c.format, 10, c.k1, c.k2);
        if (c.key) {
            // The default 99 would show up if the key were missing. Adding 10 to nothing gives 10,
            // and adding -10 then leaves a stored 0, not a removed key.
            EXPECT_EQ(store().getInt(c.key, 99), 10);
            GameControl::SetAddIntDataInfoValue(c.format, -10, c.k1, c.k2);
            EXPECT_EQ(store().getInt(c.key, 99), 0);
            EXPECT_EQ(log.count(), 0u);
            store().remove(c.key);
        } else {
            EXPECT_EQ(store().size(), 0u);
            EXPECT_TRUE(
                log.contains(std::string(c.format) + " ==== " + std::to_string(c.placeholders)));
        }
    }
}

// The sum is held at the ends of int instead of overflowing: INT_MAX - 1 plus 5 becomes INT_MAX,
// with one log line. INT_MAX plus INT_MIN is -1, which fits and is stored exactly, and adding
// INT_MIN once more would pass the lower end, so it stops at INT_MIN.
TEST_F(SavedValuesTest, AddHoldsAtTheIntRange) {
    store().setInt("Game_Scene_Gems_Value", INT_MAX - 1);
    engine::LogCapture log;
    GameControl::SetAddIntDataInfoValue("Game_Scene_Gems_Value", 5, -1, -1);
    EXPECT_EQ(store().getInt("Game_Scene_Gems_Value", 0), INT_MAX);
    EXPECT_EQ(log.count(), 1u);
    GameControl::SetAddIntDataInfoValue("Game_Scene_Gems_Value", INT_MIN, -1, -1);
    EXPECT_EQ(store().getInt("Game_Scene_Gems_Value", 0), -1);
    GameControl::SetAddIntDataInfoValue("Game_Scene_Gems_Value", INT_MIN, -1, -1);
    EXPECT_EQ(store().getInt("Game_Scene_Gems_Value", 0), INT_MIN);
}

// This setter works on the caller's own variable and takes no key, so the change from 7 to -1 is
// visible in member straight after the call.
TEST_F(SavedValuesTest, SetVariableValueAssignsThroughTheReference) {
    int member = 7;
    GameControl::SetVariableValue(member, -1);
    EXPECT_EQ(member, -1);
}

}  // namespace
