// The program's road into the beach venue: on a map-0 save with the party
// open and its lesson done, the map's party button opens the party's level
// popup, its play button the beach, and a tap on the cone pile freezes an
// ice cream on maker 0. By day the dump shows no night fire, by night it
// does. With the lesson pending, taps that follow it to its end leave the
// level running and the lesson's sign false in the save.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/testing/TempDir.h"
#include "tests/engine/tools/RunTool.h"
#include "tests/src/app/program/MapSave.h"

namespace {

using engine::testing::readWholeFile;

// The map's party button on a 1280 x 720 frame, and the beach's cone pile,
// makers 0 and 1, bell and strawberry pile.
constexpr sbtest::MapPoint kPartyButton{720, 60};
constexpr sbtest::MapPoint kConePile{160, 130};
constexpr sbtest::MapPoint kMaker0{420, 215};
constexpr sbtest::MapPoint kMaker1{560, 215};
constexpr sbtest::MapPoint kBell{290, 150};
constexpr sbtest::MapPoint kStrawberryPile{850, 130};

// The party of map 0 open with its first goods and its map lesson done; the
// first level's lesson done (kLessonDone) or still to come.
constexpr const char* kLessonDone =
    "    <boolean name=\"Game_Teach_Party_0_Sign_0\" value=\"false\" />\n";
constexpr const char* kPartyOpen =
    "    <boolean name=\"Game_Map_Clear_Lock_Button_Id_6\" value=\"true\" />\n"
    "    <boolean name=\"Game_Party_0_Bool_Clear\" value=\"true\" />\n"
    "    <boolean name=\"Game_Teach_Id_34_Sign\" value=\"false\" />\n"
    "    <boolean name=\"Game_Party_ID_0_Food_ID_0\" value=\"true\" />\n"
    "    <boolean name=\"Game_Party_ID_0_Food_ID_1\" value=\"true\" />\n"
    "    <boolean name=\"Game_Bool_Party_ID_0_Kitchen_ID_0\" value=\"true\" />\n"
    "    <boolean name=\"Game_Bool_Party_ID_0_Kitchen_ID_1\" value=\"true\" />\n"
    "    <boolean name=\"Game_Bool_Party_ID_0_Kitchen_ID_2\" value=\"true\" />\n";

class BeachRoadTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("SAUCEBRIDGE_DATA_DIR", dir.file("default-save").c_str(), 1); }
    void TearDown() override { unsetenv("SAUCEBRIDGE_DATA_DIR"); }

    // The party button, the play button, then `taps` (time, point) in the
    // level, for `seconds`.
    std::string run(const std::string& startTime, const std::string& saveExtra,
                    const std::vector<std::pair<double, sbtest::MapPoint>>& taps,
                    const char* seconds) {
        std::filesystem::remove_all(dir.file("save"));
        sbtest::writeMapSave(dir.file("save"), 0, std::string(kPartyOpen) + saveExtra);
        std::ofstream road(dir.file("road.txt"));
        road << "8 tap " << kPartyButton.x << ' ' << kPartyButton.y << "\n11 tap "
             << sbtest::kPlayButton.x << ' ' << sbtest::kPlayButton.y << '\n';
        for (const auto& [at, point] : taps)
            road << at << " tap " << point.x << ' ' << point.y << '\n';
        road.close();
        const int status =
            sbtest::runTool({SB_PROGRAM, "--seconds", seconds, "--scenes", "--dump", "--log",
                             "--save", dir.file("save"), "--script", dir.file("road.txt"),
                             "--start-time", startTime, "--utc-offset", "+00:00"},
                            dir.file("output.txt"));
        EXPECT_EQ(status, 0);
        return readWholeFile(dir.file("output.txt"));
    }

    engine::testing::TempDir dir;
};

TEST_F(BeachRoadTest, TheBeachIsPlayedByDayWithoutTheFireAndByNightWithIt) {
    for (const char* time : {"2027-01-04T10:00", "2027-01-04T20:00"}) {
        const std::string output = run(time, kLessonDone, {{20, kConePile}}, "28");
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

// The level opens at about 12 s and its first customer orders at about 21 s;
// each tap comes a second or more after the step it answers is reached.
TEST_F(BeachRoadTest, TheLessonIsFollowedToItsEndAndItsSignIsSavedFalse) {
    const std::string output =
        run("2027-01-04T10:00", "",
            {{23, kConePile}, {30, kMaker0}, {37.5, kBell}, {39, kStrawberryPile}, {40.5, kMaker1}},
            "48");
    // The scenes --scenes names ("T scene NAME"), in order.
    std::vector<std::string> scenes;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        const size_t at = line.find(" scene ");
        if (at != std::string::npos && line.find_first_not_of("0123456789.") == at)
            scenes.push_back(line.substr(at + 7));
    }
    const auto level = std::find(scenes.begin(), scenes.end(), "GameScene");
    ASSERT_NE(level, scenes.end());
    EXPECT_EQ(level + 1, scenes.end()) << "the level runs to the end of the run";
    EXPECT_NE(output.find("PartyTeach: party 0 script 0 step 17"), std::string::npos);
    EXPECT_EQ(sbtest::savedValue(dir.file("save"), "Game_Teach_Party_0_Sign_0"), "false");
}

}  // namespace
