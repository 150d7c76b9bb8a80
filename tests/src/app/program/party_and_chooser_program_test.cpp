// The program on the map's party and map buttons: the party unlock and the
// party's level popup it opens, the map chooser's way to the next map, and
// map 0's decor over a long visit.
#include <gtest/gtest.h>
#include <stdlib.h>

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

// On a 1280 x 720 frame: the party and map option buttons, the unlock
// popup's main button, the chooser's map-1 button and its go button.
constexpr const char* kPartyOption = "720 60";
constexpr const char* kMapOption = "920 60";
constexpr const char* kUnlockButton = "640 240";
constexpr const char* kMapOneButton = "480 347";
constexpr const char* kGoButton = "915 147";

// Neither the outfit nor the party lesson takes the map's touches, and the
// save is of the current format (its upgrade would count the keys again
// from the levels won).
constexpr const char* kQuietLessons =
    "    <int name=\"Save_Int_Up_Versions_Number_Zero\" value=\"3\" />\n"
    "    <boolean name=\"Game_Teach_Id_33_Sign\" value=\"false\" />\n"
    "    <boolean name=\"Game_Teach_Id_34_Sign\" value=\"false\" />\n"
    "    <boolean name=\"Game_Teach_Id_30_Sign\" value=\"false\" />\n";

size_t occurrences(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

struct Placed {
    float x, y, scale;
};

// Where every line of the tree naming `picture` puts it.
std::vector<Placed> placesOf(const std::string& tree, const std::string& picture) {
    std::vector<Placed> found;
    std::istringstream lines(tree);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(picture) == std::string::npos) continue;
        const size_t at = line.find("pos=(");
        if (at == std::string::npos) continue;
        Placed p{};
        if (std::sscanf(line.c_str() + at, "pos=(%f,%f) scale=(%f", &p.x, &p.y, &p.scale) == 3)
            found.push_back(p);
    }
    return found;
}

class PartyAndChooserProgramTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("SAUCEBRIDGE_DATA_DIR", dir.file("default-save").c_str(), 1); }
    void TearDown() override { unsetenv("SAUCEBRIDGE_DATA_DIR"); }

    std::string run(const std::string& extra, const std::string& script, double seconds) {
        std::filesystem::remove_all(save());
        sbtest::writeMapSave(save(), 4, std::string(kQuietLessons) + extra);
        std::ofstream(dir.file("road.txt")) << script;
        char length[32];
        std::snprintf(length, sizeof length, "%g", seconds);
        const int status = sbtest::runTool(
            {SB_PROGRAM, "--seconds", length, "--scenes", "--dump", "--save", save(), "--script",
             dir.file("road.txt"), "--start-time", "2026-03-01T20:30", "--utc-offset", "+00:00"},
            dir.file("output.txt"));
        EXPECT_EQ(status, 0);
        return readWholeFile(dir.file("output.txt"));
    }
    std::string save() { return dir.file("save"); }
    std::string saved(const std::string& name) { return sbtest::savedValue(save(), name); }

    engine::testing::TempDir dir;
};

TEST_F(PartyAndChooserProgramTest, TheUnlockOpensThePartysLevelPopupOnce) {
    const std::string text =
        run("    <int name=\"Game_Award_Map_0_Now_Key_Num_Data\" value=\"165\" />\n"
            "    <boolean name=\"Game_Map_Clear_Lock_Button_Id_6\" value=\"true\" />\n",
            std::string("8 tap ") + kPartyOption + "\n10 tap " + kUnlockButton + "\n", 14);
    const size_t tree = text.find("  SceneLevelMap ");
    ASSERT_NE(tree, std::string::npos) << text;
    const std::string map = text.substr(tree);
    EXPECT_EQ(occurrences(map, "LayerLevelInfo "), 1u) << map;
    EXPECT_EQ(occurrences(map, "MapClearPartyLayer "), 0u) << map;
    EXPECT_EQ(saved("Game_Party_0_Bool_Clear"), "true");
    EXPECT_EQ(saved("Save_Bool_Clothing_Map_0_Hero_7_Cloth_1_Normal_Clear"), "true");
    // The party's list: its first stretch of party level pictures.
    EXPECT_EQ(occurrences(map, "LevelLogoParty/Logo_level_"), 10u) << map;
}

TEST_F(PartyAndChooserProgramTest, TheChooserGoesToMapOne) {
    const std::string text =
        run("    <int name=\"Game_Award_Map_0_Now_Key_Num_Data\" value=\"165\" />\n",
            std::string("8 tap ") + kMapOption + "\n10 tap " + kMapOneButton + "\n11 tap " +
                kGoButton + "\n",
            18);
    const size_t loading = text.find(" scene LoadingMap\n");
    ASSERT_NE(loading, std::string::npos) << text;
    EXPECT_NE(text.find(" scene SceneLevelMap\n", loading), std::string::npos) << text;
    EXPECT_EQ(saved("Game_Map_Select_Goto_Id"), "1");
    const size_t tree = text.find("  SceneLevelMap ", loading);
    ASSERT_NE(tree, std::string::npos) << text;
    EXPECT_NE(text.find("Map_ID_1/", tree), std::string::npos) << "map 1's pictures";
    EXPECT_EQ(text.find("MapAdventure ", tree), std::string::npos);
}

TEST_F(PartyAndChooserProgramTest, MapZerosCloudsDragonAndRabbitMoveOverALongVisit) {
    const std::string text = run("", "", 200);
    const size_t tree = text.find("  SceneLevelMap ");
    ASSERT_NE(tree, std::string::npos) << text;
    const std::string map = text.substr(tree);
    const auto clouds = placesOf(map, "SceneMap/MapAct/CloudNode_");
    ASSERT_FALSE(clouds.empty()) << map;
    // The clouds the schedules sent, told apart from the six of the start
    // (which have drifted past x 850 by now) by where they are: the little
    // one of 1 s in the lower band, the big one of 60 s and the little one
    // of 121 s in the upper bands.
    bool littleLow = false, bigHigh = false, littleHigh = false;
    for (const Placed& c : clouds) {
        const bool big = c.scale == 2.0f;
        if (!big && c.x > 900 && c.x < 1800) littleLow = c.y >= -65 && c.y <= 129;
        if (big && c.x < 600) bigHigh = c.y >= 164 && c.y <= 359;
        if (!big && c.x < 600) littleHigh = c.y >= 285 && c.y <= 479;
    }
    EXPECT_TRUE(littleLow) << map;
    EXPECT_TRUE(bigHigh) << map;
    EXPECT_TRUE(littleHigh) << map;
    const auto dragon = placesOf(map, "Map_ID_0/Map_Bg_Dragon.png");
    ASSERT_EQ(dragon.size(), 1u);
    EXPECT_EQ(dragon[0].x, 680.f);  // its latest flight has ended
    EXPECT_EQ(dragon[0].y, 430.f);
    // The rabbit ran its timeline (at 60 s and 150 s) and rests at its end.
    const size_t rabbit = map.find("RabbitNode");
    ASSERT_NE(rabbit, std::string::npos) << map;
    EXPECT_NE(map.find("pos=(300.0,60.0)", rabbit), std::string::npos) << map.substr(rabbit, 400);
}

}  // namespace
