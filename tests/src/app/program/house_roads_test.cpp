// The program's roads from the world map into a house's level and out of
// it: a house tapped, its level popup's play button, the level served or
// left alone by scripted taps at the stations' world points or a lesson's
// marks, the end board with its buttons, and the candy tutorial's way into
// the next level.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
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

// Taps at a time offset within one serving round.
struct RoundTap {
    double at;
    MapPoint point;
};

// The script's lines: house `house` tapped at 8 s, play at 11 s, then the
// round's taps every `every` seconds from `from` while a round starts
// before `until`, then the `tail` lines. A house past the frame's right
// edge is first brought in by a 400 px drag of the map at 8 s, and is
// tapped at 10 s and played at 12 s.
std::string houseScript(int house, const std::vector<RoundTap>& round, double from, double until,
                        double every, const std::string& tail = "") {
    const auto [opening, tapAt] = sbtest::houseTapLines(house);
    std::ostringstream script;
    const double playAt = std::max(11.0, tapAt + 2);  // 11 s, or 12 s after a drag
    script << opening << playAt << " tap " << sbtest::kPlayButton.x << ' ' << sbtest::kPlayButton.y
           << '\n';
    for (double t = from; t < until; t += every) {
        for (const RoundTap& tap : round)
            script << t + tap.at << " tap " << tap.point.x << ' ' << tap.point.y << '\n';
    }
    return script.str() + tail;
}

class HouseRoadTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("SAUCEBRIDGE_DATA_DIR", dir.file("default-save").c_str(), 1); }
    void TearDown() override { unsetenv("SAUCEBRIDGE_DATA_DIR"); }

    // Runs `seconds` on a fresh map save with house `house` open at its
    // level `level` (see writeMapSave), with the
    // scene lines and the final tree; gives the output. The fixed start
    // time seeds the random source alike in every run.
    std::string runHouse(int house, const std::string& script, double seconds,
                         const std::string& extra = "", int level = 0) {
        std::filesystem::remove_all(save());
        sbtest::writeMapSave(save(), house, extra, level);
        if (!goodsInSave) dropSavedGoods();
        std::ofstream(dir.file("road.txt")) << script;
        char length[32];
        std::snprintf(length, sizeof length, "%g", seconds);
        const int status = sbtest::runTool(
            {SB_PROGRAM, "--seconds", length, "--scenes", "--dump", "--save", save(), "--script",
             dir.file("road.txt"), "--start-time", startTime, "--utc-offset", "+00:00"},
            dir.file("output.txt"));
        EXPECT_EQ(status, 0);
        return readWholeFile(dir.file("output.txt"));
    }
    std::string save() { return dir.file("save"); }
    std::string saved(const std::string& name) { return sbtest::savedValue(save(), name); }
    // Takes every opened food and kitchen out of the save, as a house just
    // unlocked on the map has none.
    void dropSavedGoods() {
        const std::string file = save() + "/saucebridge_preferences.xml";
        std::istringstream lines(readWholeFile(file));
        std::string kept;
        for (std::string line; std::getline(lines, line);) {
            if (line.find("_Food_ID_") == std::string::npos &&
                line.find("_Kitchen_ID_") == std::string::npos)
                kept += line + "\n";
        }
        std::ofstream(file) << kept;
    }

    bool goodsInSave = true;
    // The run's local start time, which seeds its random source.
    std::string startTime = "2026-03-01T20:30";

    engine::testing::TempDir dir;
};

// The scene names of the run's scene lines, in order.
std::vector<std::string> scenes(const std::string& output) {
    std::vector<std::string> names;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        const size_t at = line.find(" scene ");
        if (at != std::string::npos && line.find(' ') == at) names.push_back(line.substr(at + 7));
    }
    return names;
}

// The end board's part of the dumped tree, or "".
std::string endBoard(const std::string& output) {
    const size_t at = output.find("  GameOverLayer ");
    return at == std::string::npos ? "" : output.substr(at);
}

// The number on the end board's coin card ("48", or "48x2" once doubled);
// -1 without the card.
int boardCoins(const std::string& board) {
    const size_t card = board.find("GameUI/Money_Map_");
    if (card == std::string::npos) return -1;
    const size_t label = board.find("op=255 ", board.find("Label ", card));
    return label == std::string::npos ? -1 : std::atoi(board.c_str() + label + 7);
}

// A level's status-bar target text ("4/4"), as the dump shows it.
bool showsProgress(const std::string& output, const std::string& progress) {
    return output.find("op=255 " + progress + "\n") != std::string::npos;
}

// The first Biscuits level: the flour pile, the ripe biscuit in oven slot
// 0, plate 0 and the full cup, at their world points.
const std::vector<RoundTap> kBiscuitsRound = {
    {0, {995, 102}}, {7, {953, 239}}, {8, {520, 275}}, {8.5, {240, 220}}};

// House 0 with its first level won: the popup's default level is the
// second, whose lesson is done (the very first level cannot be lost).
constexpr const char* kSecondLevelDefault =
    "    <int name=\"Game_Scene_ID_0_Level_0_Star_State\" value=\"1\" />\n"
    "    <int name=\"Game_Scene_ID_0_Level_1_Star_State\" value=\"0\" />\n"
    "    <boolean name=\"Game_Teach_Id_3_Sign\" value=\"false\" />\n";

// House 0's default level left alone: its customers leave unserved, the
// rescue offer at the last one is declined with its close button and the
// loss board shows; its close button leads back to the map, which reopens
// the house's popup as after a lost level. The start's stamina point stays
// spent.
TEST_F(HouseRoadTest, AnUnservedBiscuitsLevelEndsInTheLossBoardAndItsCloseReopensTheHouse) {
    const std::string declined = houseScript(0, {}, 0, 0, 1, "165 tap 838 532\n");
    const std::string board = endBoard(runHouse(0, declined, 169, kSecondLevelDefault));
    EXPECT_NE(board.find("GameScene/GameOver/OverLoseBg.png"), std::string::npos) << board;
    EXPECT_NE(board.find("op=255 Level failed\n"), std::string::npos) << board;
    EXPECT_NE(board.find("op=255 Level 2\n"), std::string::npos) << board;
    EXPECT_EQ(board.find("OverWinBg"), std::string::npos);
    EXPECT_EQ(saved("Game_Vit_Now_Num"), "4");

    const std::string output =
        runHouse(0, declined + "170 tap 936 609\n", 185, kSecondLevelDefault);
    const std::vector<std::string> want = {"GameScene", "LoadingMap",
                                           "TransitionFade to SceneLevelMap", "SceneLevelMap"};
    const std::vector<std::string> names = scenes(output);
    ASSERT_GE(names.size(), want.size()) << output;
    EXPECT_EQ(std::vector<std::string>(names.end() - 4, names.end()), want) << output;
    const size_t map = output.find("  SceneLevelMap ");
    ASSERT_NE(map, std::string::npos) << output;
    // A lost level's return (come-in kind 5) opens the house's level popup
    // again on its level list, not on an upgrade tab.
    const size_t popup = output.find("LayerLevelInfo ", map);
    ASSERT_NE(popup, std::string::npos) << output;
    EXPECT_NE(output.find("LevelLogo/Touch_Level.png", popup), std::string::npos) << output;
    EXPECT_EQ(saved("Game_Vit_Now_Num"), "4");
    EXPECT_EQ(saved("Game_Map_0_Money_Value"), "500");
}

// House 0's first level served dish by dish wins; the win board's
// double-money video, reported watched by the host, adds the won coins a
// second time to the saved coins.
TEST_F(HouseRoadTest, AWonBiscuitsLevelsDoubleMoneyVideoSavesTheWonCoinsTwice) {
    const std::string road = houseScript(0, kBiscuitsRound, 15, 70, 10,
                                         "84 tap 764 230\n86 host SucceedAdsVideoAwardJava\n");
    const std::string output = runHouse(0, road, 90);
    EXPECT_TRUE(showsProgress(output, "6/4")) << output;
    const std::string board = endBoard(output);
    ASSERT_NE(board.find("GameScene/GameOver/OverWinBg.png"), std::string::npos) << output;
    const int won = boardCoins(board);
    ASSERT_GT(won, 0) << board;
    EXPECT_NE(board.find("op=255 " + std::to_string(won) + "x2\n"), std::string::npos) << board;
    EXPECT_EQ(saved("Game_Map_0_Money_Value"), std::to_string(500 + 2 * won));
    EXPECT_EQ(saved("Game_Vit_Now_Num"), "5");  // a won level gives its point back
    EXPECT_EQ(scenes(output).back(), "GameScene");
}

// The first Kebab level (house 6, on the second map): the shrimp and
// kebab piles onto the grill, both ripe skewers onto their holding plates,
// both plates onto the combination plate, and that plate served.
const std::vector<RoundTap> kKebabRound = {{0, {411, 78}},    {0.5, {578, 79}}, {7, {426, 188}},
                                           {7.5, {585, 187}}, {8, {438, 295}},  {8.5, {897, 295}},
                                           {9, {663, 345}}};

// The level is built and stays to its end: no return to the map after
// GameScene, every customer served and the won coins saved on the map.
TEST_F(HouseRoadTest, TheFirstKebabLevelIsPlayedFromTheMapToItsWinBoard) {
    const std::string output = runHouse(6, houseScript(6, kKebabRound, 15, 50, 10), 130);
    const std::vector<std::string> names = scenes(output);
    const auto level = std::find(names.begin(), names.end(), "GameScene");
    ASSERT_NE(level, names.end()) << output;
    EXPECT_EQ(level + 1, names.end()) << output;
    EXPECT_TRUE(showsProgress(output, "4/4")) << output;
    const std::string board = endBoard(output);
    ASSERT_NE(board.find("GameScene/GameOver/OverWinBg.png"), std::string::npos) << output;
    const int won = boardCoins(board);
    EXPECT_GT(won, 0) << board;
    EXPECT_EQ(saved("Game_Map_1_Money_Value"), std::to_string(won));
    EXPECT_EQ(saved("Game_Map_0_Money_Value"), "500");
}

// House 6's beer opens at its thirteenth level (index 12, listed once its
// first award box is open), whose first customers want beer: the bucket
// filled by a tap, its one glass poured and served, every 10 s; then one
// maize and one shrimp onto the grill, their holding plates, the
// combination plate and that plate served to the customer who wants it.
const std::vector<RoundTap> kBeerRound = {{0, {1058, 386}}, {9, {1120, 195}}};
constexpr const char* kMaizeShrimpPlate =
    "44.2 tap 755 81\n44.5 tap 415 81\n51 tap 426 188\n51.5 tap 585 187\n52 tap 438 298\n"
    "53 tap 459 403\n54 tap 663 345\n";

// The glasses and the plate are served (four customers, two of them with
// one dish of two) and no cooked food is left on the grill or the plates.
TEST_F(HouseRoadTest, TheThirteenthKebabLevelServesBeerFromItsBucketAndAKebabPlate) {
    startTime = "2026-03-01T20:33";  // its seed's first customers want these dishes
    const std::string output =
        runHouse(6, houseScript(6, kBeerRound, 15, 50, 10, kMaizeShrimpPlate), 56,
                 "    <int name=\"Game_Award_Scene_6_Now_Lvel_Data\" value=\"1\" />\n", 12);
    const std::vector<std::string> names = scenes(output);
    const auto level = std::find(names.begin(), names.end(), "GameScene");
    ASSERT_NE(level, names.end()) << output;
    EXPECT_EQ(level + 1, names.end()) << output;
    EXPECT_TRUE(showsProgress(output, "4/12")) << output;
    const size_t kitchen = output.find("  KitchenFrame ");
    const size_t orders = output.find("GamePeopleNeedFood ", kitchen);
    ASSERT_NE(orders, std::string::npos) << output;
    EXPECT_EQ(output.substr(kitchen, orders - kitchen).find("GrillFoods/Ripe_"), std::string::npos)
        << output;
    EXPECT_EQ(saved("Game_Vit_Now_Num"), "4");
}

// The first SandWich level's lesson (house 5) followed by taps at its
// highlights: the burrito base, the egg pile, the ripe egg on the stove,
// the burrito vessel to serve; then the vegetables, the banana, the board
// and, once cut, the salad plate (the shipped tables open the lesson's
// salad items at the first level).
constexpr const char* kSandWichLesson =
    "21 tap 932 168\n24 tap 1050 75\n32 tap 1040 245\n34 tap 516 147\n"
    "47 tap 120 96\n48 tap 225 96\n49 tap 260 230\n56 tap 122 301\n";

// The lesson ends with both its customers served and its key saved false;
// the level goes on with customers of its own, and eggs left on the stove
// burn again.
TEST_F(HouseRoadTest, TheFirstSandWichLevelsLessonEndsAndTheLevelPlaysOn) {
    const struct {
        double seconds;
        const char* after;
        bool burnt;
    } cases[] = {{60, "", false}, {120, "62 tap 1050 75\n62.5 tap 1050 75\n", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        const std::string output = runHouse(
            5, houseScript(5, {}, 0, 0, 1, std::string(kSandWichLesson) + c.after), c.seconds);
        const std::vector<std::string> names = scenes(output);
        ASSERT_FALSE(names.empty());
        EXPECT_EQ(names.back(), "GameScene") << output;
        EXPECT_EQ(std::count(names.begin(), names.end(), "SceneLevelMap"), 1) << output;
        EXPECT_EQ(saved("Game_Teach_House_5_Sign_0"), "false");
        EXPECT_EQ(output.find("TeachGame/"), std::string::npos) << output;
        EXPECT_TRUE(showsProgress(output, "2/4")) << output;
        EXPECT_EQ(output.find("OvenFood/Egg_Burned.png") != std::string::npos, c.burnt) << output;
        if (c.burnt) {
            EXPECT_NE(output.find("GamePeopleNeedFood "), std::string::npos);
        }
    }
}

// The first Waffle level's lesson (house 1) by taps at its points, each
// again 1.5 s later in case its step opened late: a touch for the
// customer, the round pile, the ripe waffle in the round iron's first slot,
// and the plate once the lesson has ended. The level stays, the lesson is
// saved done and the served waffle counts on the status bar.
TEST_F(HouseRoadTest, TheFirstWaffleLevelsLessonEndsAndItsWaffleIsServed) {
    const std::string lesson =
        "18 tap 640 360\n19.5 tap 640 360\n22 tap 160 60\n23.5 tap 160 60\n"
        "30 tap 160 175\n31.5 tap 160 175\n34 tap 360 80\n35.5 tap 360 80\n";
    const std::string output = runHouse(1, houseScript(1, {}, 0, 0, 1, lesson), 45);
    const std::vector<std::string> names = scenes(output);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), "GameScene") << output;
    EXPECT_EQ(std::count(names.begin(), names.end(), "SceneLevelMap"), 1) << output;
    EXPECT_EQ(saved("Game_Teach_Id_15_Sign"), "false");
    EXPECT_NE(output.find("GameSceneWaffleTeach "), std::string::npos) << output;
    EXPECT_EQ(output.find("TeachGame/"), std::string::npos) << output;
    EXPECT_TRUE(showsProgress(output, "1/4")) << output;
}

// The first Fruit-pie level's lesson (house 2) by taps at its points, each
// again 1.5 s later in case its step opened late: a touch for the customer,
// the blueberry base and filling piles, the pie on the table into the
// oven, the baked pie onto plate 0 and the plate served; the lesson ends
// 3 s later. On a save at level index 17 with its lesson done (and the
// drink open, so customers order ice cream), the machine fills the bowl,
// the cutter's piece tops it and the bowl is served when it is wanted.
TEST_F(HouseRoadTest, TheFruitpieLessonEndsFromTheMapAndAPineappleIceCreamIsServed) {
    startTime = "2026-03-01T20:33";  // its seed's customers want the topped bowl early on
    std::string lesson;
    for (const char* line : {"16 tap 640 360", "22 tap 133 58", "25 tap 88 223", "28 tap 249 216",
                             "38 tap 160 350", "41 tap 594 210"}) {
        const double at = std::stod(line);
        lesson += std::string(line) + "\n" + std::to_string(at + 1.5) +
                  std::string(line).substr(std::string(line).find(' ')) + "\n";
    }
    std::string output = runHouse(2, houseScript(2, {}, 0, 0, 1, lesson), 50);
    std::vector<std::string> names = scenes(output);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), "GameScene") << output;
    EXPECT_EQ(std::count(names.begin(), names.end(), "SceneLevelMap"), 1) << output;
    EXPECT_EQ(saved("Game_Teach_Id_19_Sign"), "false");
    EXPECT_NE(output.find("TeachSceneFruitpie "), std::string::npos) << output;
    EXPECT_EQ(output.find("TeachGame/"), std::string::npos) << output;
    EXPECT_TRUE(showsProgress(output, "1/4")) << output;

    std::string bowl = "15 tap 957 73\n15.5 tap 1073 73\n23 tap 1127 217\n";
    for (int t = 24; t < 90; t += 3) bowl += std::to_string(t) + " tap 966 210\n";
    output = runHouse(2, houseScript(2, {}, 0, 0, 1, bowl), 95,
                      "    <boolean name=\"Game_Teach_Id_22_Sign\" value=\"false\" />\n"
                      "    <boolean name=\"Game_Scene_ID_2_Food_ID_8\" value=\"true\" />\n",
                      17);
    names = scenes(output);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), "GameScene") << output;
    EXPECT_EQ(output.find("TeachGame/"), std::string::npos) << output;
    EXPECT_TRUE(showsProgress(output, "1/11")) << output;
    // The served bowl is empty again and its copy has landed.
    EXPECT_EQ(output.find("SceneGoods/Ice_Food.png"), std::string::npos) << output;
}

// The first Coffee level's lesson (house 4, past the right edge of map 0
// until the map is dragged left) by taps at its marks, each again 1.5 s
// later in case its step opened late (a step that has passed keeps its
// element shut): the mug pile, the pile of food 3, the cocoa machine, the
// brewed cocoa cup, the work plate to serve, and the recipe-book button.
// The lesson ends in the level with the book open over it, and is saved
// done.
TEST_F(HouseRoadTest, TheFirstCoffeeLevelsLessonEndsAtTheRecipeBook) {
    const sbtest::MapPoint house = sbtest::houseTapPoint(4);
    std::ostringstream road;
    // A drag to the left flings the map on to its right end, 611 points on.
    road << "7 down 1 1000 400\n7.2 move 1 800 400\n7.4 move 1 600 400\n7.5 up 1 600 400\n"
         << "9 tap " << house.x - 611 << ' ' << house.y << "\n12 tap " << sbtest::kPlayButton.x
         << ' ' << sbtest::kPlayButton.y << '\n';
    for (const char* line : {"26 tap 290 340", "28 tap 410 400", "30 tap 100 330", "38 tap 120 170",
                             "41 tap 590 210", "49 tap 60 60"}) {
        const double at = std::stod(line);
        const std::string rest = std::string(line).substr(std::string(line).find(' '));
        road << line << '\n' << at + 1.5 << rest << '\n';
    }
    const std::string output = runHouse(4, road.str(), 55);
    const std::vector<std::string> names = scenes(output);
    const auto level = std::find(names.begin(), names.end(), "GameScene");
    ASSERT_NE(level, names.end()) << output;
    EXPECT_EQ(level + 1, names.end()) << output;
    EXPECT_EQ(saved("Game_Teach_Id_27_Sign"), "false");
    EXPECT_NE(output.find("LevelCoffeeMenuFood "), std::string::npos) << output;
    EXPECT_NE(output.find("TeachSceneCoffee "), std::string::npos) << output;
    EXPECT_EQ(output.find("TeachGame/"), std::string::npos) << output;
    EXPECT_TRUE(showsProgress(output, "1/4")) << output;
}

// Both Barbecue lessons (house 7) by taps at their marks, each again 1.5 s
// later: the grill lesson on the first level (the meat pile, grill slot 0
// once medium, the main plate; again for a well-done plate), and the steak
// lesson on level index 15, shown once the house's first award box is open
// (the raw steaks, the oven, the cooked steaks and the steak plate, then
// two steaks for the same customer).
TEST_F(HouseRoadTest, BothBarbecueLessonsEndFromTheMapWithTheirCustomersServed) {
    const struct {
        int level;
        const char* extra;
        const char* taps;
        const char* key;
        const char* progress;
    } cases[] = {
        {0, "",
         "22 tap 1021 91\n31 tap 491 185\n35 tap 661 244\n41 tap 1021 91\n53 tap 491 185\n"
         "57 tap 661 244\n",
         "Game_Teach_House_7_Sign_0", "2/4"},
        {15, "    <int name=\"Game_Award_Scene_7_Now_Lvel_Data\" value=\"1\" />\n",
         "25 tap 127 89\n36 tap 301 74\n39 tap 320 240\n42 tap 340 338\n46 tap 320 240\n"
         "49 tap 320 240\n52 tap 340 338\n",
         "Game_Teach_House_7_Sign_1", "2/16"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        std::string lesson;
        std::istringstream taps(c.taps);
        for (std::string line; std::getline(taps, line);) {
            const double at = std::stod(line);
            lesson += line + "\n" + std::to_string(at + 1.5) + line.substr(line.find(' ')) + "\n";
        }
        const std::string output =
            runHouse(7, houseScript(7, {}, 0, 0, 1, lesson), 62, c.extra, c.level);
        EXPECT_EQ(scenes(output).back(), "GameScene") << output;
        EXPECT_EQ(saved(c.key), "false");
        EXPECT_EQ(output.find("TeachGame/"), std::string::npos) << output;
        EXPECT_TRUE(showsProgress(output, c.progress)) << output;
    }
}

// The first Pizza level's lesson (house 8, past the first view of the
// second map) by taps at its marks, some again 1.5 s later: pizza pile 0,
// the pick board, oven 0 once baked, the cutting board's four cuts, slice
// vessel 0 twice and the serving plate.
constexpr const char* kPizzaLesson =
    "28 tap 104 90\n29.5 tap 104 90\n31 tap 164 219\n32.5 tap 164 219\n40 tap 131 334\n"
    "41.5 tap 131 334\n43 tap 330 219\n43.4 tap 330 219\n43.8 tap 330 219\n44.2 tap 330 219\n"
    "46 tap 521 83\n47 tap 521 83\n49 tap 605 250\n50.5 tap 605 250\n";

// After it, rounds of the line: a quick double tap throwing away a plate
// nobody took, a pizza picked and baked, cut in four taps, and its three
// slices laid one by one, the plate offered after each, so a plate of
// however many slices a customer wants is served.
const std::vector<RoundTap> kPizzaRound = {
    {0, {605, 250}},  {0.1, {605, 250}}, {0.5, {104, 90}},   {1, {164, 219}},    {8.5, {131, 334}},
    {9, {330, 219}},  {9.5, {330, 219}}, {10, {330, 219}},   {10.5, {330, 219}}, {11.5, {521, 83}},
    {12, {605, 250}}, {13, {521, 83}},   {13.5, {605, 250}}, {14.5, {521, 83}},  {15, {605, 250}}};

// The lesson ends with its customer served and its key saved false, and
// the level's own customers, served from the line, win it: no return to
// the map after GameScene, the won coins saved on the second map and the
// start's point given back.
TEST_F(HouseRoadTest, TheFirstPizzaLevelsLessonEndsAndItsPlatesWinTheLevel) {
    const std::string output =
        runHouse(8, houseScript(8, kPizzaRound, 53, 90, 16, kPizzaLesson), 105);
    const std::vector<std::string> names = scenes(output);
    const auto level = std::find(names.begin(), names.end(), "GameScene");
    ASSERT_NE(level, names.end()) << output;
    EXPECT_EQ(level + 1, names.end()) << output;
    EXPECT_EQ(saved("Game_Teach_House_8_Sign_0"), "false");
    EXPECT_EQ(output.find("TeachGame/"), std::string::npos) << output;
    EXPECT_TRUE(showsProgress(output, "6/4")) << output;
    const std::string board = endBoard(output);
    ASSERT_NE(board.find("GameScene/GameOver/OverWinBg.png"), std::string::npos) << output;
    const int won = boardCoins(board);
    EXPECT_GT(won, 0) << board;
    EXPECT_EQ(saved("Game_Map_1_Money_Value"), std::to_string(won));
    EXPECT_EQ(saved("Game_Vit_Now_Num"), "5");
}

// Without the lesson (its key saved false) the line serves from the first
// customers on, and once the rounds stop no pizza is left on the cutting
// board: the board's line in the tree has no child below it.
TEST_F(HouseRoadTest, WithoutItsLessonTheFirstPizzaLevelServesFromTheStartAndFreesItsBoard) {
    const std::string output =
        runHouse(8, houseScript(8, kPizzaRound, 16, 50, 16), 66,
                 "    <boolean name=\"Game_Teach_House_8_Sign_0\" value=\"false\" />\n");
    EXPECT_EQ(scenes(output).back(), "GameScene") << output;
    EXPECT_EQ(output.find("TeachGame/"), std::string::npos) << output;
    EXPECT_TRUE(showsProgress(output, "5/4")) << output;
    const std::string boardLine = "PizzaFoods/Make_Node.png\n";
    const size_t board = output.find(boardLine);
    ASSERT_NE(board, std::string::npos) << output;
    const size_t start = output.rfind('\n', board) + 1;
    const size_t next = board + boardLine.size();
    EXPECT_LE(output.find_first_not_of(' ', next) - next,
              output.find_first_not_of(' ', start) - start)
        << output;
}

// The first Cake level's lesson (house 3) by taps at its points, each
// again 1.5 s later in case its step opened late: a touch for the
// customer, the donut pile, the ripe donut in the donut oven's first slot,
// and the plate once the lesson has ended. The level stays, no lesson layer
// is left and the lesson is saved done.
TEST_F(HouseRoadTest, TheFirstCakeLevelsLessonEndsAndItsDonutIsServed) {
    const std::string lesson =
        "18 tap 640 360\n19.5 tap 640 360\n22 tap 90 60\n23.5 tap 90 60\n"
        "30 tap 90 170\n31.5 tap 90 170\n34 tap 270 80\n35.5 tap 270 80\n";
    const std::string output = runHouse(3, houseScript(3, {}, 0, 0, 1, lesson), 45);
    const std::vector<std::string> names = scenes(output);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), "GameScene") << output;
    EXPECT_EQ(std::count(names.begin(), names.end(), "SceneLevelMap"), 1) << output;
    EXPECT_EQ(saved("Game_Teach_Id_24_Sign"), "false");
    EXPECT_NE(output.find("TeachSceneCake "), std::string::npos) << output;
    EXPECT_EQ(output.find("TeachGame/"), std::string::npos) << output;
    EXPECT_TRUE(showsProgress(output, "1/4")) << output;
}

// A Cake level past the lesson whose goods include both donut toppings:
// rounds that first throw away with a quick double tap what plate 0 holds
// and nobody took, then tap the donut pile, the ripe donut onto the plate,
// one topping (the second, then the first, in turn) and the plate, so that
// whichever donuts the level's customers draw, some are served.
const std::vector<RoundTap> kCakeRound = {{0, {270, 80}},    {0.05, {270, 80}},  {0.2, {90, 60}},
                                          {7.2, {90, 170}},  {7.7, {430, 185}},  {8.5, {270, 80}},
                                          {10, {270, 80}},   {10.05, {270, 80}}, {10.2, {90, 60}},
                                          {17.2, {90, 170}}, {17.7, {430, 70}},  {18.5, {270, 80}}};

TEST_F(HouseRoadTest, ACakeLevelServesADonutWithItsToppings) {
    const std::string output =
        runHouse(3, houseScript(3, kCakeRound, 15, 60, 20), 75,
                 "    <boolean name=\"Game_Teach_Id_24_Sign\" value=\"false\" />\n", 7);
    const std::vector<std::string> names = scenes(output);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), "GameScene") << output;
    EXPECT_EQ(output.find("TeachGame/"), std::string::npos) << output;
    EXPECT_NE(output.find("CakeGoodsPlateDonut "), std::string::npos) << output;
    // Of the level's nine customers some are served.
    EXPECT_EQ(output.find("op=255 0/9\n"), std::string::npos) << output;
    EXPECT_NE(output.find("/9\n"), std::string::npos) << output;
}

// The candy tutorial on a map save whose tenth level is the newest: the
// candy button (a tap off it first does nothing), the machine's refill,
// then the level popup it opens, play, and in that level the candy lesson:
// a touch after its text, then the level's candy button, which spends one
// of the five candies the refill stored.
TEST_F(HouseRoadTest, TheCandyTutorialLeadsThroughTheLevelPopupToTheCandyLesson) {
    const std::string output = runHouse(0,
                                        "11 tap 640 360\n12 tap 60 590\n14 tap 730 240\n"
                                        "22 tap 934 132\n42 tap 640 360\n44 tap 140 678\n",
                                        52,
                                        "    <int name=\"Game_Candies_Now_Save_Num\" "
                                        "value=\"3\" />\n",
                                        9);
    const std::vector<std::string> names = scenes(output);
    const auto map = std::find(names.begin(), names.end(), "SceneLevelMap");
    const std::vector<std::string> want = {"SceneLevelMap", "LoadingMap",
                                           "TransitionFade to GameScene", "GameScene"};
    ASSERT_NE(map, names.end()) << output;
    EXPECT_EQ(std::vector<std::string>(map, names.end()), want) << output;
    EXPECT_EQ(saved("Game_Teach_Id_8_Sign"), "false");
    EXPECT_EQ(saved("Game_Teach_Id_9_Sign"), "false");
    EXPECT_EQ(saved("Game_Candies_Now_Save_Num"), "4");
    EXPECT_EQ(output.find("TeachGame/"), std::string::npos) << output;
    EXPECT_NE(output.find("GamePeopleNeedFood "), std::string::npos) << output;
}

// A house just unlocked has no goods open: its level popup opens the
// first level's goods, so that level has dishes to cook and stations to
// cook them on.
TEST_F(HouseRoadTest, TheFirstLevelPopupOfANewHouseOpensItsFirstLevelsGoods) {
    goodsInSave = false;
    for (int house : {1, 5, 6, 7, 8}) {
        SCOPED_TRACE(house);
        const std::string output = runHouse(house, houseScript(house, {}, 0, 0, 1), 14);
        const std::vector<std::string> names = scenes(output);
        ASSERT_FALSE(names.empty());
        EXPECT_EQ(names.back(), "GameScene") << output;
        const std::string id = std::to_string(house);
        EXPECT_EQ(saved("Game_Scene_ID_" + id + "_Food_ID_0"), "true");
        EXPECT_EQ(saved("Game_Vit_Now_Num"), "4");  // the start's point
    }
}

}  // namespace
