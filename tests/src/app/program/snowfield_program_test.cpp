// The program's road into the snowfield venue: on a map-1 save with the
// party open and its lesson pending, the map's party button opens the
// party's level popup and its play button the snowfield. By day the dump
// shows the day pet and the lesson's customer ordering dish 0, by night the
// night pet and dish 1.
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

// The map's party button on a 1280 x 720 frame.
constexpr sbtest::MapPoint kPartyButton{720, 60};

// The party of map 1 open with the goods of its first level and its lesson
// still to come.
std::string PartyOpen() {
    std::string keys =
        "    <boolean name=\"Game_Map_Clear_Lock_Button_Id_6\" value=\"true\" />\n"
        "    <boolean name=\"Game_Party_1_Bool_Clear\" value=\"true\" />\n"
        "    <boolean name=\"Game_Teach_Id_34_Sign\" value=\"false\" />\n"
        "    <boolean name=\"Game_Teach_Party_1_Sign_0\" value=\"true\" />\n";
    for (int food : {0, 1, 3, 4, 5, 6, 7, 9})
        keys += "    <boolean name=\"Game_Party_ID_1_Food_ID_" + std::to_string(food) +
                "\" value=\"true\" />\n";
    for (int kitchen = 0; kitchen < 5; ++kitchen)
        keys += "    <boolean name=\"Game_Bool_Party_ID_1_Kitchen_ID_" + std::to_string(kitchen) +
                "\" value=\"true\" />\n";
    return keys;
}

class SnowfieldRoadTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("SAUCEBRIDGE_DATA_DIR", dir.file("default-save").c_str(), 1); }
    void TearDown() override { unsetenv("SAUCEBRIDGE_DATA_DIR"); }

    std::string run(const std::string& startTime) {
        std::filesystem::remove_all(dir.file("save"));
        sbtest::writeMapSave(dir.file("save"), 5, PartyOpen());
        std::ofstream(dir.file("road.txt"))
            << "8 tap " << kPartyButton.x << ' ' << kPartyButton.y << "\n11 tap "
            << sbtest::kPlayButton.x << ' ' << sbtest::kPlayButton.y << '\n';
        const int status =
            sbtest::runTool({SB_PROGRAM, "--seconds", "40", "--scenes", "--dump", "--log", "--save",
                             dir.file("save"), "--script", dir.file("road.txt"), "--start-time",
                             startTime, "--utc-offset", "+00:00"},
                            dir.file("output.txt"));
        EXPECT_EQ(status, 0);
        return readWholeFile(dir.file("output.txt"));
    }

    engine::testing::TempDir dir;
};

TEST_F(SnowfieldRoadTest, TheLessonShowsTheDayOrNightPetAndItsCustomersDish) {
    for (const char* time : {"2027-01-04T10:00", "2027-01-04T20:00"}) {
        const std::string output = run(time);
        const bool night = std::string(time).find("T20") != std::string::npos;
        EXPECT_NE(output.find("scene GameScene"), std::string::npos) << time;
        EXPECT_NE(output.find(night ? "PetNight" : "PetDay"), std::string::npos) << time;
        EXPECT_NE(output.find(std::string("ComFoods_") + (night ? "1" : "0") + ".png"),
                  std::string::npos)
            << time << ": the lesson's customer orders its dish";
    }
}

}  // namespace
