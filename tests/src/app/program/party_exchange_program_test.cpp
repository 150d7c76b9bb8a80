// The program's road to the party's shell exchange: on a map-0 save with the
// party open and 520 shells, the map's party button opens the party's level
// popup, its exchange button the exchange, and the outfit offer spends 500
// shells on hero 1's special outfit, both saved.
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

// On a 1280 x 720 frame: the map's party button, the level popup's exchange
// button and the exchange's outfit button.
constexpr sbtest::MapPoint kPartyButton{720, 60};
constexpr sbtest::MapPoint kExchangeButton{995, 491};
constexpr sbtest::MapPoint kOutfitButton{495, 192};

// The party of map 0 open with its lessons done and 520 shells.
constexpr const char* kPartyWithShells =
    "    <boolean name=\"Game_Map_Clear_Lock_Button_Id_6\" value=\"true\" />\n"
    "    <boolean name=\"Game_Party_0_Bool_Clear\" value=\"true\" />\n"
    "    <boolean name=\"Game_Teach_Id_34_Sign\" value=\"false\" />\n"
    "    <boolean name=\"Game_Teach_Party_0_Sign_0\" value=\"false\" />\n"
    "    <int name=\"Game_Party_0_Shell_Num\" value=\"520\" />\n";

class PartyExchangeProgramTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("SAUCEBRIDGE_DATA_DIR", dir.file("default-save").c_str(), 1); }
    void TearDown() override { unsetenv("SAUCEBRIDGE_DATA_DIR"); }

    engine::testing::TempDir dir;
};

TEST_F(PartyExchangeProgramTest, TheOutfitOfferLeavesTwentyShellsAndHeroOnesOutfitInTheSave) {
    const std::string save = dir.file("save");
    sbtest::writeMapSave(save, 0, kPartyWithShells);
    std::ofstream(dir.file("road.txt"))
        << "8 tap " << kPartyButton.x << ' ' << kPartyButton.y << "\n11 tap " << kExchangeButton.x
        << ' ' << kExchangeButton.y << "\n13 tap " << kOutfitButton.x << ' ' << kOutfitButton.y
        << "\n13.3 tap " << kOutfitButton.x << ' ' << kOutfitButton.y << '\n';
    const int status = sbtest::runTool(
        {SB_PROGRAM, "--seconds", "15", "--scenes", "--dump", "--save", save, "--script",
         dir.file("road.txt"), "--start-time", "2027-01-04T10:00", "--utc-offset", "+00:00"},
        dir.file("output.txt"));
    EXPECT_EQ(status, 0);
    const std::string output = readWholeFile(dir.file("output.txt"));
    EXPECT_NE(output.find("PartyExchangeLayer"), std::string::npos) << output;
    EXPECT_EQ(sbtest::savedValue(save, "Game_Party_0_Shell_Num"), "20");
    EXPECT_EQ(sbtest::savedValue(save, "Save_Bool_Clothing_Hero_1_Cloth_0_Special_Clear"), "true");
    EXPECT_EQ(sbtest::savedValue(save, "Save_Bool_Clothing_Hero_3_Cloth_0_Special_Clear"), "");
}

}  // namespace
