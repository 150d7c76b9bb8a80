// The import of a backup in the preferences-XML form: what the scanner
// takes from hostile or damaged text, and the records read again after it.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "app/AdAndAnalysis.h"
#include "app/BackupImport.h"
#include "app/GameApplication.h"
#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "engine/base/Log.h"
#include "engine/platform/PreferencesXml.h"
#include "tests/src/support/TimedGameFixture.h"

namespace {

std::string entries(const std::vector<BackupEntry>& got) {
    std::string out;
    for (const BackupEntry& e : got) {
        out += (e.boolean ? "b:" : "i:") + e.key + "=" + std::to_string(e.value) + ";";
    }
    return out;
}

// The backup is read as the store reads its own file: any attribute order,
// quote or spacing; only entries the store could read.
TEST(BackupImportTest, TakesTheIntAndBooleanEntriesTheStoresReaderReads) {
    const struct {
        const char* entries;
        const char* want;
    } cases[] = {
        {"<int name=\"A\" value=\"-3\" />", "i:A=-3;"},
        {"<boolean name=\"B\" value=\"true\" />", "b:B=1;"},
        {"<boolean name=\"B\" value=\"false\" />", "b:B=0;"},
        {"<boolean name=\"B\" value=\"True\" />", ""},  // the store cannot read it either
        {"<boolean name=\"B\" value=\"\" />", ""},
        {"<int name='X' value='7' />", "i:X=7;"},      // single quotes
        {"<int name=\"A\"  value=\"5\"/>", "i:A=5;"},  // any spacing
        {"<int value=\"5\" name=\"A\" />", "i:A=5;"},  // attributes swapped
        {"<int name=\"A\"/>", ""},                     // no value attribute
        {"<int name=\"A\" value=\"1\" /><int name=\"A\" value=\"2\" />", "i:A=2;"},
        {"<string name=\"S\">hello</string>", ""},  // other kinds pass over
        {"<long name=\"L\" value=\"5\" /><float name=\"F\" value=\"1.5\" />", ""},
        {"<int name=\"A\" value=\"12abc\" />", ""},  // not a number
        {"<int name=\"A\" value=\"2147483647\" />", "i:A=2147483647;"},
        {"<int name=\"A\" value=\"-2147483648\" />", "i:A=-2147483648;"},
        {"<int name=\"A\" value=\"2147483648\" />", ""},               // outside 32 bits
        {"<int name=\"Key_%d_%s\" value=\"1\" />", "i:Key_%d_%s=1;"},  // a plain key
        {"<int name=\"a&amp;b\" value=\"1\" />", "i:a&b=1;"},
        {"<int name=\"Tab&#9;here\" value=\"1\" />", ""},  // a control character
        {"", ""},
    };
    for (const auto& c : cases) {
        const std::string text = std::string("<map>") + c.entries + "</map>";
        EXPECT_EQ(entries(BackupImport::Scan(text)), c.want) << text;
    }
}

TEST(BackupImportTest, ReadsAWholeFileWrittenByTheStore) {
    engine::PreferenceMap values;
    values["Game_Scene_Gems_Value"] = int32_t{42};
    values["Game_Setting_Set_Music"] = false;
    values["Name"] = std::string("text with <int name=\"X\" value=\"1\" /> inside");
    values["Big"] = int64_t{5000000000};
    values["Game_Vit_Now_Num"] = int32_t{-1};
    const std::string file = engine::writePreferencesXml(values);
    EXPECT_EQ(entries(BackupImport::Scan(file)),
              "i:Game_Scene_Gems_Value=42;b:Game_Setting_Set_Music=0;i:Game_Vit_Now_Num=-1;");
}

// A text the store would not read as its file (cut short, not XML, another
// root) gives nothing, and says so once.
TEST(BackupImportTest, ADamagedTextGivesNothingAndAWarning) {
    const std::string whole =
        "<map><int name=\"A\" value=\"1\" /><int name=\"B\" value=\"22\" /></map>";
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        engine::LogCapture log;
        EXPECT_TRUE(BackupImport::Scan(std::string_view(whole).substr(0, cut)).empty()) << cut;
        EXPECT_EQ(log.count(), 1u) << cut;
    }
    for (const char* text :
         {"< int name=\"A\" value=\"5\" />", "<root><int name=\"A\" value=\"5\" /></root>",
          "<int name=\"A\" value=\"5\" />"}) {
        EXPECT_TRUE(BackupImport::Scan(text).empty()) << text;
    }
    EXPECT_EQ(BackupImport::Scan(whole).size(), 2u);
}

TEST(BackupImportTest, KeysAreBounded) {
    const std::string longKey(BackupImport::kMaxKeyLength + 1, 'k');
    const std::string okKey(BackupImport::kMaxKeyLength, 'k');
    const std::string text = "<map><int name=\"" + longKey + "\" value=\"1\" /><int name=\"" +
                             okKey + "\" value=\"2\" /><int name=\"Z\" value=\"3\" /></map>";
    EXPECT_EQ(entries(BackupImport::Scan(text)), "i:Z=3;i:" + okKey + "=2;");  // in key order
}

// An int outside the bounds its readers hold it to is kept at the nearest
// bound, with one warning naming key, value and the value kept; a key with
// no bounds keeps what came.
TEST(BackupImportTest, HoldsEachIntToItsKeysBounds) {
    const struct {
        const char* key;
        const char* value;
        const char* want;
        size_t warnings;
    } cases[] = {
        {"Game_Map_1_Money_Value", "500", "i:Game_Map_1_Money_Value=500;", 0},
        {"Game_Map_1_Money_Value", "-2147483648", "i:Game_Map_1_Money_Value=0;", 1},
        {"Game_Map_0_Money_Value", "2147483647", "i:Game_Map_0_Money_Value=2147483647;", 0},
        {"Game_Scene_Gems_Value", "-1", "i:Game_Scene_Gems_Value=0;", 1},
        {"Game_Party_2_Shell_Num", "-7", "i:Game_Party_2_Shell_Num=0;", 1},
        {"Save_Int_Clothing_Map_2_Debris_Num", "-3", "i:Save_Int_Clothing_Map_2_Debris_Num=0;", 1},
        {"Game_Hero_Level", "2147483647", "i:Game_Hero_Level=99;", 1},
        {"Game_Hero_Level", "0", "i:Game_Hero_Level=1;", 1},
        {"Game_Hero_Level", "99", "i:Game_Hero_Level=99;", 0},
        {"Game_Map_Select_Goto_Id", "3", "i:Game_Map_Select_Goto_Id=2;", 1},
        {"Game_Map_Select_Goto_Id", "-1", "i:Game_Map_Select_Goto_Id=0;", 1},
        {"Game_Candies_Now_Level", "6", "i:Game_Candies_Now_Level=5;", 1},
        {"Game_Language_String", "4", "i:Game_Language_String=4;", 0},
        {"Game_Scene_ID_3_Food_2_Level", "3", "i:Game_Scene_ID_3_Food_2_Level=2;", 1},
        {"Game_Party_1_Award_Now_Lvel_Data", "-2", "i:Game_Party_1_Award_Now_Lvel_Data=-1;", 1},
        {"Game_Language_String", "9", "i:Game_Language_String=4;", 1},
        {"Game_Map_%d_Money_Value", "-5", "i:Game_Map_%d_Money_Value=-5;", 0},  // not a key
        {"Game_Map_x_Money_Value", "-5", "i:Game_Map_x_Money_Value=-5;", 0},
        {"Ads_Video_Day_Num", "-2147483648", "i:Ads_Video_Day_Num=-2147483648;", 0},  // unbounded
        {"Unknown_Key", "2147483647", "i:Unknown_Key=2147483647;", 0},
    };
    for (const auto& c : cases) {
        const std::string text =
            std::string("<map><int name=\"") + c.key + "\" value=\"" + c.value + "\" /></map>";
        engine::LogCapture log;
        EXPECT_EQ(entries(BackupImport::Scan(text)), c.want) << text;
        EXPECT_EQ(log.count(), c.warnings) << text;
        if (c.warnings > 0) {
            EXPECT_TRUE(log.contains(c.key)) << text;
        }
    }
    // One line per value held, booleans untouched.
    engine::LogCapture log;
    EXPECT_EQ(entries(BackupImport::Scan(
                  "<map><int name=\"Game_Scene_Gems_Value\" value=\"-9\" />"
                  "<int name=\"Game_Hero_Level\" value=\"500\" />"
                  "<boolean name=\"Game_Setting_Set_Music\" value=\"true\" /></map>")),
              "i:Game_Hero_Level=99;i:Game_Scene_Gems_Value=0;b:Game_Setting_Set_Music=1;");
    EXPECT_EQ(log.count(), 2u);
    EXPECT_TRUE(log.contains("Game_Scene_Gems_Value = -9 outside 0..2147483647; 0 kept"));
}

class BackupReloadTest : public sbtest::TimedGameFixture {};

// The records follow the import, so a later setter starts from the backup's
// value and not from the one loaded before.
TEST_F(BackupReloadTest, TheImportReachesTheStoreAndEveryRecord) {
    setInt("Game_Game_Prop_Id_%d_Save_Num", 9);  // a stray key holding a format
    GlobalDataSave::InitPropData();
    GlobalDataSave::ReadLanguageId();
    ASSERT_EQ(GameInfoStateData.PropNum[4], 3);
    engine::LogCapture log;
    AdAndAnalysis::DownSaveData(
        "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n"
        "    <int name=\"Game_Game_Prop_Id_4_Save_Num\" value=\"8\" />\n"
        "    <int name=\"Game_Language_String\" value=\"3\" />\n"
        "    <boolean name=\"Game_Setting_Set_Music\" value=\"false\" />\n"
        "    <int name=\"Ads_Video_Day_Num\" value=\"4\" />\n"
        "    <int name=\"Game_Game_Prop_Id_%d_Save_Num\" value=\"1\" />\n"
        "    <string name=\"Secret\">not stored</string>\n"
        "</map>\n");
    EXPECT_EQ(getInt("Game_Game_Prop_Id_4_Save_Num"), 8);
    EXPECT_EQ(getInt("Game_Game_Prop_Id_%d_Save_Num"), 1);  // stored as it came
    EXPECT_FALSE(store().contains("Secret"));
    EXPECT_EQ(GameInfoStateData.PropNum[4], 8);
    EXPECT_EQ(GameComData.LanguageId, 3);
    EXPECT_FALSE(GameApplication::enableBGM);
    EXPECT_EQ(GameComData.VideoDayNum, 4);
    GlobalDataSave::AddPropNum(4, 1, false);
    EXPECT_EQ(getInt("Game_Game_Prop_Id_4_Save_Num"), 9);
    EXPECT_FALSE(log.contains("not stored"));
}

TEST_F(BackupReloadTest, TheStoreKeepsTheHeldValues) {
    AdAndAnalysis::DownSaveData(
        "<map><int name=\"Game_Map_1_Money_Value\" value=\"-2147483648\" />"
        "<int name=\"Game_Hero_Level\" value=\"2147483647\" />"
        "<int name=\"Ads_Video_Day_Num\" value=\"-4\" /></map>");
    EXPECT_EQ(getInt("Game_Map_1_Money_Value"), 0);
    EXPECT_EQ(getInt("Game_Hero_Level"), 99);
    EXPECT_EQ(getInt("Ads_Video_Day_Num"), -4);  // no bounds: as it came
}

TEST_F(BackupReloadTest, ABackupWithNothingUsableChangesNothing) {
    GameInfoStateData.PropNum[0] = 77;  // not reloaded when nothing came
    const size_t keys = store().size();
    AdAndAnalysis::DownSaveData("<map><int name=\"A\" value=\"1\" /><int name=\"B\" value=\"");
    EXPECT_EQ(store().size(), keys);
    EXPECT_EQ(GameInfoStateData.PropNum[0], 77);
}

}  // namespace
