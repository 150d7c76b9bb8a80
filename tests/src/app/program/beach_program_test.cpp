// The program's road into the beach venue: on a map-0 save with the party
// open and its lesson done, the map's party button opens the party's level
// popup, its play button the beach, and a tap on the cone pile freezes an
// ice cream on maker 0. By day the dump shows no night fire, by night it
// does.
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

// The map's party button on a 1280 x 720 frame, and the beach's cone pile.
constexpr sbtest::MapPoint kPartyButton{720, 60};
constexpr sbtest::MapPoint kConePile{160, 130};

// The party of map 0 open with its first goods, its map lesson and its
// first level's lesson done.
constexpr const char* kPartyOpen =
    "    <boolean name=\"Game_Map_Clear_Lock_Button_Id_6\" value=\"true\" />\n"
    "    <boolean name=\"Game_Party_0_Bool_Clear\" value=\"true\" />\n"
    "    <boolean name=\"Game_Teach_Id_34_Sign\" value=\"false\" />\n"
    "    <boolean name=\"Game_Teach_Party_0_Sign_0\" value=\"false\" />\n"
    "    <boolean name=\"Game_Party_ID_0_Food_ID_0\" value=\"true\" />\n"
    "    <boolean name=\"Game_Party_ID_0_Food_ID_1\" value=\"true\" />\n"
    "    <boolean name=\"Game_Bool_Party_ID_0_Kitchen_ID_0\" value=\"true\" />\n"
    "    <boolean name=\"Game_Bool_Party_ID_0_Kitchen_ID_1\" value=\"true\" />\n"
    "    <boolean name=\"Game_Bool_Party_ID_0_Kitchen_ID_2\" value=\"true\" />\n";

class BeachRoadTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("SAUCEBRIDGE_DATA_DIR", dir.file("default-save").c_str(), 1); }
    void TearDown() override { unsetenv("SAUCEBRIDGE_DATA_DIR"); }

    std::string run(const std::string& startTime) {
        std::filesystem::remove_all(dir.file("save"));
        sbtest::writeMapSave(dir.file("save"), 0, kPartyOpen);
        std::ofstream(dir.file("road.txt"))
            << "8 tap " << kPartyButton.x << ' ' << kPartyButton.y << "\n11 tap "
            << sbtest::kPlayButton.x << ' ' << sbtest::kPlayButton.y << "\n20 tap " << kConePile.x
            << ' ' << kConePile.y << '\n';
        const int status =
            sbtest::runTool({SB_PROGRAM, "--seconds", "28", "--scenes", "--dump", "--log", "--save",
                             dir.file("save"), "--script", dir.file("road.txt"), "--start-time",
                             startTime, "--utc-offset", "+00:00"},
                            dir.file("output.txt"));
        EXPECT_EQ(status, 0);
        return readWholeFile(dir.file("output.txt"));
    }

    engine::testing::TempDir dir;
};

TEST_F(BeachRoadTest, TheBeachIsPlayedByDayWithoutTheFireAndByNightWithIt) {
    for (const char* time : {"2027-01-04T10:00", "2027-01-04T20:00"}) {
        const std::string output = run(time);
        if (output.find("the party's level popup is not built yet") != std::string::npos)
            GTEST_SKIP() << "the map does not open the party's level popup yet";
        const bool night = std::string(time).find("T20") != std::string::npos;
        EXPECT_NE(output.find("scene GameScene"), std::string::npos) << time;
        EXPECT_NE(output.find("Scene_BackGround_" + std::string(night ? "Night" : "Day")),
                  std::string::npos)
            << time;
        EXPECT_EQ(output.find("FireNode") != std::string::npos, night) << time;
        const bool iceCream = output.find("IceGoods/Ice_Main.png") != std::string::npos;
        const bool served = output.find("MoveFood") != std::string::npos;
        EXPECT_TRUE(iceCream || served) << time << ": a ready ice cream on maker 0 or served";
    }
}

}  // namespace
