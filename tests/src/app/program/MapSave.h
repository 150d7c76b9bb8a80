// A save at the world map with every house up to `house` open, for the
// program's roads through a house's level popup into its levels.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "engine/testing/TempDir.h"

namespace sbtest {

struct MapPoint {
    int x, y;
};

// Where a house is tapped on its map on a 1280 x 720 frame (the map opens
// scrolled to its left end, so houses 4 and 8 lie past the right edge until
// it is dragged; house 2 is tapped below the option button at its
// centre), and the level popup's play button.
inline MapPoint houseTapPoint(int house) {
    static constexpr MapPoint kHouses[] = {{440, 286}, {691, 455},  {1160, 560},
                                           {952, 204}, {1532, 306}, {356, 458},
                                           {729, 287}, {1095, 498}, {1498, 234}};
    return kHouses[house];
}
inline constexpr MapPoint kPlayButton{934, 132};

// The script lines that bring house `house` into the frame and tap it: a
// house past the frame's right edge is reached by a 400 px drag of the map
// at 8 s and tapped at 10 s, any other is tapped at 8 s. Gives the lines and
// the time of the tap.
inline std::pair<std::string, double> houseTapLines(int house) {
    MapPoint h = houseTapPoint(house);
    std::ostringstream script;
    double tapAt = 8;
    if (h.x > 1280) {
        constexpr int kDrag = 400;
        script << "8 down 1 1000 400\n";
        for (int step = 1; step <= 5; ++step)
            script << 8 + 0.1 * step << " move 1 " << 1000 - kDrag * step / 5 << " 400\n";
        script << "8.6 up 1 " << 1000 - kDrag << " 400\n";
        h.x -= kDrag;
        tapAt = 10;
    }
    script << tapAt << " tap " << h.x << ' ' << h.y << '\n';
    return {script.str(), tapAt};
}

// The foods or kitchens of `house` open at its level `level` (from 0): the
// level-1 rows of its goods table whose ClearLevel is at most `level` + 1,
// by item index.
inline std::string openItems(int house, int level, bool food) {
    const std::string path = std::string(SB_SOURCE_DIR) + "/assets/DataCsv/" +
                             (food ? "FoodData/Food_Scene_" : "KitchenData/Kitchen_Scene_") +
                             std::to_string(house) + ".csv";
    std::istringstream table(engine::testing::readWholeFile(path));
    std::string line, keys;
    std::getline(table, line);  // the header
    int item = -1;
    while (std::getline(table, line)) {
        std::istringstream row(line);
        std::string name, rowLevel, price, clear;
        std::getline(row, name, ',');
        std::getline(row, rowLevel, ',');
        std::getline(row, price, ',');
        std::getline(row, clear, ',');
        if (rowLevel != "1") continue;
        ++item;
        if (std::stoi(clear) > level + 1) continue;
        const std::string key =
            food ? "Game_Scene_ID_" + std::to_string(house) + "_Food_ID_"
                 : "Game_Bool_Scene_ID_" + std::to_string(house) + "_Kitchen_ID_";
        keys += "    <boolean name=\"" + key + std::to_string(item) + "\" value=\"true\" />\n";
    }
    return keys;
}

// Writes the save into `folder`: the welcome story and the first lesson
// done, 500 coins, houses 0 to `house` open on the map that holds `house`
// (houses 5 and up are on the second map), `house`'s levels before `level`
// won with one star and `level` open (so its level popup offers it), the
// foods and kitchens open at that level, and the `extra` lines of the
// file's map.
inline void writeMapSave(const std::string& folder, int house, const std::string& extra = "",
                         int level = 0) {
    std::string levels;
    for (int i = 0; i <= level && level > 0; ++i) {
        levels += "    <int name=\"Game_Scene_ID_" + std::to_string(house) + "_Level_" +
                  std::to_string(i) + "_Star_State\" value=\"" + (i < level ? "1" : "0") +
                  "\" />\n";
    }
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/saucebridge_preferences.xml")
        << "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n"
           "    <boolean name=\"Game_Teach_Id_29_Sign\" value=\"false\" />\n"
           "    <boolean name=\"Game_Teach_Id_0_Sign\" value=\"false\" />\n"
           // The level popup's first lesson, the outfit and party map
           // tutorials (due from 35 and 45 keys) and today's sign-in done,
           // so none takes the map's touches.
           "    <boolean name=\"Game_Teach_Id_2_Sign\" value=\"false\" />\n"
           "    <boolean name=\"Game_Teach_Id_33_Sign\" value=\"false\" />\n"
           "    <boolean name=\"Game_Teach_Id_34_Sign\" value=\"false\" />\n"
           "    <boolean name=\"Game_Bool_Sign_Day_True\" value=\"false\" />\n"
           // Past the first start, which would close every house again.
           "    <boolean name=\"Cooking_Save_Data\" value=\"true\" />\n"
           "    <int name=\"Game_Hero_Level\" value=\"1\" />\n"
           "    <int name=\"Game_Map_0_Money_Value\" value=\"500\" />\n"
           "    <int name=\"Game_Clear_Scene_House_Num\" value=\""
        << house << "\" />\n    <int name=\"Game_Map_Select_Goto_Id\" value=\""
        << (house >= 5 ? 1 : 0) << "\" />\n"
        << openItems(house, level, true) << openItems(house, level, false) << levels << extra
        << "</map>\n";
}

// The value of the saved entry `name` in the save file of `folder`, or "".
inline std::string savedValue(const std::string& folder, const std::string& name) {
    const std::string saved =
        engine::testing::readWholeFile(folder + "/saucebridge_preferences.xml");
    const std::string key = "name=\"" + name + "\" value=\"";
    const size_t at = saved.find(key);
    if (at == std::string::npos) return "";
    const size_t from = at + key.size();
    return saved.substr(from, saved.find('"', from) - from);
}

}  // namespace sbtest
