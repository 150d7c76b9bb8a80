// The level popups of the second map's houses and of its party, opened by
// the program from a map-1 save with every food and kitchen of the place
// open: the popup builds its food and kitchen panels at once, so the dump
// names every item's icon, and nothing on the way (the map's atlases, the
// icons) is missing from the pack. The third map's page, which has no
// atlases of its own, finds its frames too.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/testing/TempDir.h"
#include "tests/engine/tools/RunTool.h"
#include "tests/src/app/program/MapSave.h"

namespace {

using engine::testing::readWholeFile;

struct Place {
    const char* name;
    bool party;
    int id;  // house id, or the party's venue id
    int foods, kitchens;
};

void PrintTo(const Place& p, std::ostream* os) {
    *os << p.name;
}

// The counts are those of the places' food and kitchen tables.
const Place kPlaces[] = {
    {"Sandwich", false, 5, 11, 5}, {"Kebab", false, 6, 8, 9},     {"Barbecue", false, 7, 8, 12},
    {"Pizza", false, 8, 11, 11},   {"Snowfield", true, 1, 15, 6},
};

// The save lines that open the place (the party's map button and its
// lessons done) and every food and kitchen of it.
std::string openGoods(const Place& p) {
    const std::string id = std::to_string(p.id);
    std::string keys;
    if (p.party) {
        keys +=
            "    <boolean name=\"Game_Map_Clear_Lock_Button_Id_6\" value=\"true\" />\n"
            "    <boolean name=\"Game_Party_1_Bool_Clear\" value=\"true\" />\n"
            "    <boolean name=\"Game_Teach_Party_1_Sign_0\" value=\"false\" />\n";
    }
    const std::string food =
        p.party ? "Game_Party_ID_" + id + "_Food_ID_" : "Game_Scene_ID_" + id + "_Food_ID_";
    const std::string kitchen = p.party ? "Game_Bool_Party_ID_" + id + "_Kitchen_ID_"
                                        : "Game_Bool_Scene_ID_" + id + "_Kitchen_ID_";
    for (int i = 0; i < p.foods; ++i)
        keys += "    <boolean name=\"" + food + std::to_string(i) + "\" value=\"true\" />\n";
    for (int i = 0; i < p.kitchens; ++i)
        keys += "    <boolean name=\"" + kitchen + std::to_string(i) + "\" value=\"true\" />\n";
    return keys;
}

// Taps the place on the map at 8 s (a house past the frame's right edge at
// 10 s, after a 400 px drag of the map at 8 s), leaving its level popup open.
std::string openPopup(const Place& p) {
    if (p.party) return "8 tap 720 60\n";  // the map's party button
    return sbtest::houseTapLines(p.id).first;
}

// The output's warning and error lines.
std::string warnings(const std::string& output) {
    std::istringstream in(output);
    std::string found;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("[W]", 0) == 0 || line.rfind("[E]", 0) == 0) found += line + "\n";
    }
    return found;
}

class MapOneGoodsPopupTest : public ::testing::TestWithParam<Place> {
protected:
    void SetUp() override { setenv("SAUCEBRIDGE_DATA_DIR", dir.file("default-save").c_str(), 1); }
    void TearDown() override { unsetenv("SAUCEBRIDGE_DATA_DIR"); }

    engine::testing::TempDir dir;
};

TEST_P(MapOneGoodsPopupTest, ItsLevelPopupShowsEveryFoodAndKitchenIconWithoutAWarning) {
    const Place& p = GetParam();
    // A house's save names it as the last one open; the party needs house 5.
    sbtest::writeMapSave(dir.file("save"), p.party ? 5 : p.id, openGoods(p));
    std::ofstream(dir.file("road.txt")) << openPopup(p);
    const int status =
        sbtest::runTool({SB_PROGRAM, "--seconds", "14", "--scenes", "--dump", "--save",
                         dir.file("save"), "--script", dir.file("road.txt"), "--start-time",
                         "2026-03-01T20:30", "--utc-offset", "+00:00"},
                        dir.file("output.txt"));
    const std::string output = readWholeFile(dir.file("output.txt"));
    ASSERT_EQ(status, 0) << output;
    EXPECT_EQ(warnings(output), "");
    ASSERT_NE(output.find("LayerLevelInfo "), std::string::npos) << "no level popup\n" << output;
    const std::string folder = "SceneMap/LevelLayer/Food_Kitchen/" +
                               std::string(p.party ? "Patry_" : "Scene_") + std::to_string(p.id) +
                               "_Goods/";
    for (int i = 0; i < p.foods; ++i) {
        const std::string icon = folder + "Food_" + std::to_string(i) + "_Logo.png";
        EXPECT_NE(output.find(icon), std::string::npos) << icon;
    }
    for (int i = 0; i < p.kitchens; ++i) {
        const std::string icon = folder + "Kitchen_" + std::to_string(i) + "_0.png";
        EXPECT_NE(output.find(icon), std::string::npos) << icon;
    }
}

// A save on map 2 (where a saved map id past the last leads too) opens its
// page: its backgrounds, its locked houses and the key plank, without a
// warning.
TEST(ThirdMapProgramTest, ItsMapPageShowsItsHousesWithoutAWarning) {
    engine::testing::TempDir dir;
    setenv("SAUCEBRIDGE_DATA_DIR", dir.file("default-save").c_str(), 1);
    sbtest::writeMapSave(dir.file("save"), 8);
    const std::string file = dir.file("save") + "/saucebridge_preferences.xml";
    std::string save = readWholeFile(file);
    const std::string map1 = "\"Game_Map_Select_Goto_Id\" value=\"1\"";
    ASSERT_NE(save.find(map1), std::string::npos);
    save.replace(save.find(map1), map1.size(), "\"Game_Map_Select_Goto_Id\" value=\"2\"");
    std::ofstream(file) << save;
    const int status = sbtest::runTool(
        {SB_PROGRAM, "--seconds", "10", "--scenes", "--dump", "--save", dir.file("save"),
         "--start-time", "2026-03-01T20:30", "--utc-offset", "+00:00"},
        dir.file("output.txt"));
    unsetenv("SAUCEBRIDGE_DATA_DIR");
    const std::string output = readWholeFile(dir.file("output.txt"));
    ASSERT_EQ(status, 0) << output;
    EXPECT_EQ(warnings(output), "");
    for (const char* frame : {"Map_ID_2/Map_Bg_0.png", "Map_House_2/House_Logo_0.png",
                              "Map_House_2/Unlock_House_3.png", "Map_House_2/Unlock_Plank.png"}) {
        EXPECT_NE(output.find(std::string("SceneMap/MapSceneID/") + frame), std::string::npos)
            << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(SecondMap, MapOneGoodsPopupTest, ::testing::ValuesIn(kPlaces),
                         [](const ::testing::TestParamInfo<Place>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
