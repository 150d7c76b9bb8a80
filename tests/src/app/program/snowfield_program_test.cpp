// The program's road into the snowfield venue: on a map-1 save with the
// party open, the map's party button opens the party's level popup and its
// play button the snowfield. With the lesson pending, by day the dump shows
// the day pet and the lesson's customer ordering dish 0, by night the night
// pet and dish 1. With the lesson done, the first level is served dish by
// dish from the stations to its win board and its coins.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/testing/TempDir.h"
#include "tests/engine/tools/RunTool.h"
#include "tests/src/app/program/MapSave.h"

namespace {

using engine::testing::readWholeFile;

using sbtest::MapPoint;

// The map's party button on a 1280 x 720 frame.
constexpr MapPoint kPartyButton{720, 60};

// The party of map 1 open with the goods of its first level (no match food,
// so by day its customers order dish 0 only) and its lesson still to come
// or done.
std::string PartyOpen(bool lessonPending) {
    std::string keys =
        "    <boolean name=\"Game_Map_Clear_Lock_Button_Id_6\" value=\"true\" />\n"
        "    <boolean name=\"Game_Party_1_Bool_Clear\" value=\"true\" />\n"
        "    <boolean name=\"Game_Teach_Id_34_Sign\" value=\"false\" />\n"
        "    <boolean name=\"Game_Teach_Party_1_Sign_0\" value=\"" +
        std::string(lessonPending ? "true" : "false") + "\" />\n";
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

    // Runs `seconds` from `startTime` on a fresh map save with the party
    // open: the party button at 8 s, play at 11 s, then the `level` lines.
    // The fixed start time seeds the random source alike in every run.
    std::string run(const std::string& startTime, bool lessonPending = true,
                    const std::string& level = "", double seconds = 40) {
        std::filesystem::remove_all(save());
        sbtest::writeMapSave(save(), 5, PartyOpen(lessonPending));
        std::ofstream(dir.file("road.txt"))
            << "8 tap " << kPartyButton.x << ' ' << kPartyButton.y << "\n11 tap "
            << sbtest::kPlayButton.x << ' ' << sbtest::kPlayButton.y << '\n'
            << level;
        char length[32];
        std::snprintf(length, sizeof length, "%g", seconds);
        const int status = sbtest::runTool(
            {SB_PROGRAM, "--seconds", length, "--scenes", "--dump", "--log", "--save", save(),
             "--script", dir.file("road.txt"), "--start-time", startTime, "--utc-offset", "+00:00"},
            dir.file("output.txt"));
        EXPECT_EQ(status, 0);
        return readWholeFile(dir.file("output.txt"));
    }
    std::string save() { return dir.file("save"); }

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

// One dish 0 from the stations, as taps at world points (the 1560-wide
// table is shown from its x 140): main food 0 into the oven, flavour 0 onto
// the stone table, the side order's timing game stopped 0.6 s after its
// start (the marker, sweeping from x 5 after 0.2 s, is near x 105: side 1),
// the ripe main food onto the table, the ready side poured into its vessel
// and a portion onto the table, magic 0, and the mixed dish served.
struct RoundTap {
    double at;
    MapPoint point;
};
const std::vector<RoundTap> kDishZeroRound = {
    {0, {130, 100}},  {0.5, {500, 100}}, {1, {1240, 420}}, {1.6, {1240, 420}}, {5.5, {140, 300}},
    {6, {1240, 420}}, {6.5, {720, 520}}, {7, {850, 220}},  {7.6, {640, 380}},
};

std::string rounds(const std::vector<RoundTap>& round, double from, int count, double every) {
    std::ostringstream script;
    for (int i = 0; i < count; ++i) {
        for (const RoundTap& tap : round)
            script << from + i * every + tap.at << " tap " << tap.point.x << ' ' << tap.point.y
                   << '\n';
    }
    return script.str();
}

// The end board's part of the dumped tree, or "".
std::string endBoard(const std::string& output) {
    const size_t at = output.find("  GameOverLayer ");
    return at == std::string::npos ? "" : output.substr(at);
}

// The number of the label after the first `picture` in `tree`; -1 without it.
int labelAfter(const std::string& tree, const std::string& picture) {
    const size_t at = tree.find(picture);
    if (at == std::string::npos) return -1;
    const size_t label = tree.find("op=255 ", tree.find("Label ", at));
    return label == std::string::npos ? -1 : std::atoi(tree.c_str() + label + 7);
}

// Each of the first level's six customers is served a dish 0 mixed from its
// stations; the level is won and the board's coins, at least the status
// bar's coins per dish for every served dish, are saved on map 1 (the save
// held none there).
TEST_F(SnowfieldRoadTest, TheFirstLevelIsServedDishZeroFromItsStationsToItsWinBoardAndCoins) {
    const std::string output =
        run("2027-01-04T10:00", false, rounds(kDishZeroRound, 15, 6, 9), 100);
    EXPECT_NE(output.find("scene GameScene"), std::string::npos) << output;
    EXPECT_NE(output.find("op=255 6/4\n"), std::string::npos) << output;
    const std::string board = endBoard(output);
    const int perDish =
        labelAfter(output.substr(0, output.size() - board.size()), "GameUI/Money_Map_1.png");
    ASSERT_NE(board.find("GameScene/GameOver/OverWinBg.png"), std::string::npos) << output;
    const int won = labelAfter(board, "GameUI/Money_Map_1.png");
    ASSERT_GT(perDish, 0) << output;
    EXPECT_GE(won, 6 * perDish) << board;
    EXPECT_EQ(sbtest::savedValue(save(), "Game_Map_1_Money_Value"), std::to_string(won));
    EXPECT_EQ(sbtest::savedValue(save(), "Game_Map_0_Money_Value"), "500");
}

}  // namespace
