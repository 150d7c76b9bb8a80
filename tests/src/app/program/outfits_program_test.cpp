// The hero outfits played by the program: an outfit unlocked with keys and
// worn, a coin draw whose pieces are saved before its first card is dealt,
// and the outfit lesson run by taps and a drag to its end.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/testing/TempDir.h"
#include "tests/engine/tools/RunTool.h"
#include "tests/src/app/program/MapSave.h"

namespace {

using engine::testing::readWholeFile;

// On a 1280 x 720 frame: option button 5, hero 0 in the hero list, outfit 1,
// its unlock button, the draw tab and the 3-card coin draw.
constexpr const char* kOutfitTaps =
    "12 tap 820 60\n14 tap 710 555\n15 tap 444 127\n16 tap 960 190\n"
    "17 tap 201 357\n18 tap 422 125\n";
// The lesson: the outfit button, two waits' taps, the draw tab, the free gem
// draw, open all, the outfit tab, the level-up, two drags of the hero list
// (100 and 60), the help button and the last tap; then the help and the
// outfit popup closed by taps the overlay lets through.
constexpr const char* kLessonScript =
    "9 tap 820 60\n12.5 tap 640 360\n16 tap 640 360\n17 tap 201 357\n18 tap 862 125\n"
    "20.5 tap 640 125\n22 tap 640 360\n23 tap 205 528\n24 tap 902 280\n"
    "25 down 1 710 300\n25.1 move 1 710 350\n25.2 move 1 710 400\n25.3 up 1 710 400\n"
    "26 down 1 710 300\n26.1 move 1 710 330\n26.2 move 1 710 360\n26.3 up 1 710 360\n"
    "27 tap 590 241\n28 tap 640 360\n29 tap 20 20\n30.5 tap 1200 650\n";

class OutfitsProgramTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("SAUCEBRIDGE_DATA_DIR", dir.file("default-save").c_str(), 1); }
    void TearDown() override { unsetenv("SAUCEBRIDGE_DATA_DIR"); }

    // A map-0 save with `keys` keys and 900 coins; `lessonDone` marks the
    // outfit and party lessons done and shows the outfit button.
    void writeSave(int keys, bool lessonDone) {
        std::filesystem::remove_all(save());
        std::string extra =
            "    <int name=\"Save_Int_Up_Versions_Number_Zero\" value=\"3\" />\n"
            "    <int name=\"Game_Award_Map_0_Now_Key_Num_Data\" value=\"" +
            std::to_string(keys) + "\" />\n";
        if (lessonDone) {
            extra += "    <boolean name=\"Game_Map_Clear_Lock_Button_Id_5\" value=\"true\" />\n";
        }
        sbtest::writeMapSave(save(), 0, extra);
        const std::string file = save() + "/saucebridge_preferences.xml";
        std::string text = readWholeFile(file);
        const std::string coins = "\"Game_Map_0_Money_Value\" value=\"500\"";
        text.replace(text.find(coins), coins.size(), "\"Game_Map_0_Money_Value\" value=\"900\"");
        if (!lessonDone) {
            // The map save marks both lessons done; here they are pending.
            for (const char* done :
                 {"    <boolean name=\"Game_Teach_Id_33_Sign\" value=\"false\" />\n",
                  "    <boolean name=\"Game_Teach_Id_34_Sign\" value=\"false\" />\n"})
                text.erase(text.find(done), std::string(done).size());
        }
        std::ofstream(file) << text;
    }
    std::string run(const std::string& seconds, const std::string& script) {
        std::ofstream(dir.file("script.txt")) << script;
        const int status = sbtest::runTool(
            {SB_PROGRAM, "--seconds", seconds, "--dump", "--save", save(), "--script",
             dir.file("script.txt"), "--start-time", "2026-03-01T20:30", "--utc-offset", "+00:00"},
            dir.file("output.txt"));
        EXPECT_EQ(status, 0);
        return readWholeFile(dir.file("output.txt"));
    }
    std::string save() { return dir.file("save"); }
    std::string saved(const std::string& name) { return sbtest::savedValue(save(), name); }

    engine::testing::TempDir dir;
};

TEST_F(OutfitsProgramTest, AnOutfitUnlockedWithKeysIsWornAndADrawSavesItsPiecesBeforeDealing) {
    writeSave(45, true);
    const std::string text = run("18.1", kOutfitTaps);
    EXPECT_EQ(saved("Save_Bool_Clothing_Map_0_Hero_0_Cloth_1_Normal_Clear"), "true");
    EXPECT_EQ(saved("Save_Int_Clothing_Map_0_Hero_0"), "1");
    EXPECT_EQ(saved("Save_Bool_Clothing_Map_0_Hero_0_Special"), "false");
    EXPECT_EQ(saved("Game_Award_Map_0_Now_Key_Num_Data"), "45");
    EXPECT_EQ(saved("Game_Map_0_Money_Value"), "0");
    // Three cards of 1 to 10 pieces (or 500), saved while none is dealt.
    const std::string pieces = saved("Save_Int_Clothing_Map_0_Debris_Num");
    ASSERT_FALSE(pieces.empty()) << text;
    EXPECT_GE(std::stoi(pieces), 3);
    const size_t draw = text.find("ClothingDrawCardLayer ");
    ASSERT_NE(draw, std::string::npos) << text;
    EXPECT_EQ(text.find("Crystal_", draw), std::string::npos);
    EXPECT_EQ(text.find("Touch_Car.png", draw), std::string::npos);
}

TEST_F(OutfitsProgramTest, TheOutfitLessonRunsByTapsAndADragToItsEnd) {
    writeSave(40, false);
    const std::string text = run("32", kLessonScript);
    EXPECT_EQ(saved("Game_Teach_Id_33_Sign"), "false");
    EXPECT_EQ(saved("Save_Int_Chothing_Map_0_Hero_0_Public_Level"), "1");
    EXPECT_FALSE(saved("Save_Int_Clothing_Special_Debris_Num").empty());
    // After its end the overlay lets the taps through: the help and the
    // outfit popup were closed by them.
    EXPECT_NE(text.find("MapClothingTeach "), std::string::npos) << text;
    EXPECT_EQ(text.find("ClothingHintLayer "), std::string::npos) << text;
    EXPECT_EQ(text.find("MapClothingLayer "), std::string::npos) << text;
}

}  // namespace
