// tools/check-frames: clean on this checkout, in one line; on a planted tree
// it names every asset the code uses that the pack lacks: whole paths,
// atlases named without a suffix and the names a "%d" format makes over the
// ranges of its line in the ranges file (a house's foods and kitchens from
// the profile table); it names a format without ranges and a ranges line no
// code uses, and leaves name pieces, names outside the pack's folders and
// comments alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/testing/TempDir.h"
#include "tests/engine/tools/RunTool.h"

namespace {

using engine::testing::readWholeFile;
using engine::testing::TempDir;

int checkFrames(const std::string& root, const std::string& log) {
    return sbtest::runTool({SB_CHECK_FRAMES_TOOL, root}, log);
}

TEST(CheckFramesTool, FindsEveryNamedFrameInThisTreesPackAndSaysSoInOneLine) {
    TempDir out;
    EXPECT_EQ(checkFrames(SB_SOURCE_DIR, out.file("log")), 0) << readWholeFile(out.file("log"));
    const std::string log = readWholeFile(out.file("log"));
    EXPECT_EQ(log.rfind("check-frames: ", 0), 0u) << log;
    EXPECT_NE(log.find("all in the sample pack\n"), std::string::npos) << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
}

TEST(CheckFramesTool, NamesEachMissingAssetByFileAndLine) {
    struct Case {
        const char* code;
        bool reported;
    };
    const std::vector<Case> cases = {
        {"sprite(\"GameUI/Listed.png\");", false},  // a frame of an atlas list
        {"sprite(\"GameUI/Image.png\");", false},   // a line of images.txt
        {"sprite(\"GameUI/OnDisk.png\");", false},  // a file of the pack
        {"sprite(\"GameUI/Missing.png\");", true},
        {"particle(\"Plist/smoke.plist\");", false},
        {"particle(\"Plist/none.plist\");", true},
        {"node(\"GameUI/Board.csb\");", false},  // its description is there
        {"node(\"GameUI/NoBoard.csb\");", true},
        {"sprite(\"GameUI/Food_%d.png\");", false},     // 0-2 in the ranges: all there
        {"sprite(\"GameUI/Logo_%d.png\");", true},      // 0-3: Logo_3.png is not
        {"sprite(\"GameUI/Nolines_%d.png\");", true},   // no ranges line
        {"node(\"GameUI/Figure_%s_%d.csb\");", false},  // "-": not expanded
        // Per house (two in the profile table, of 2 and 3 foods): Goods_1_2
        // is missing, as is the kitchen icon of house 1's second kitchen.
        {"sprite(\"GameUI/Goods_%d_%d.png\");", true},
        {"sprite(\"GameUI/Kitchen_%d_%d.png\");", true},
        {"atlas(\"GameUI/UI\");", false},             // an atlas: .plist and .kvt
        {"atlas(\"GameUI/Gone\");", true},            // no such atlas
        {"atlas(\"GameUI/HalfAtlas\");", true},       // its frame list without its image
        {"path(\"GameUI/Part_\" + id);", false},      // a piece of a longer name
        {"path(\"GameUI/Folder/\" + name);", false},  // a folder
        {"table(\"Tables/Setting.csv\");", false},
        {"table(\"Tables/Gone.csv\");", true},
        {"sprite(\"Elsewhere/Missing.png\");", false},  // not a folder of the pack
        {"sprite(\"Missing.png\");", false},            // a name inside some folder
        {"// sprite(\"GameUI/Missing.png\");", false},
        {"/* \"GameUI/Missing.png\"\n   over two lines */", false},
    };
    TempDir root;
    root.write("tools/asset-lists/atlases/GameUI/UI.txt", "# name w h\nGameUI/Listed.png 8 8\n");
    root.write("assets/GameUI/OnDisk.png", "png");
    root.write("assets/GameUI/Board.csb.xml", "<node/>");
    root.write("assets/Plist/smoke.plist", "<plist/>");
    root.write("assets/Tables/Setting.csv", "a,b\n");
    root.write("assets/GameUI/UI.plist", "<plist/>");
    root.write("assets/GameUI/UI.kvt", "kvt");
    root.write("assets/GameUI/HalfAtlas.plist", "<plist/>");
    root.write("tools/asset-lists/images.txt",
               "GameUI/Image.png 8 8\nGameUI/Food_0.png 8 8\nGameUI/Food_1.png 8 8\n"
               "GameUI/Food_2.png 8 8\nGameUI/Logo_0.png 8 8\nGameUI/Logo_1.png 8 8\n"
               "GameUI/Logo_2.png 8 8\nGameUI/Goods_0_0.png 8 8\nGameUI/Goods_0_1.png 8 8\n"
               "GameUI/Goods_1_0.png 8 8\nGameUI/Goods_1_1.png 8 8\n"
               "GameUI/Kitchen_0_0.png 8 8\nGameUI/Kitchen_1_0.png 8 8\n");
    root.write("tools/asset-lists/frame-ranges.txt",
               "# format ranges\n"
               "GameUI/Food_%d.png 0-2\nGameUI/Logo_%d.png 0-3\nGameUI/Figure_%s_%d.csb -\n"
               "GameUI/Goods_%d_%d.png house foods\nGameUI/Kitchen_%d_%d.png house kitchens\n"
               "GameUI/Unused_%d.png 0-1\n");
    root.write("src/data/HouseProfiles.cpp",
               "const HouseProfile kHouses[kHouseCount] = {\n"
               "    {2, 1, 15, {1, 2, 0}, 7, 400, 0},  // 0\n"
               "    {3, 2, 30, {1, 2, 3}, 7, 388, -20},  // 1\n"
               "};\n"
               "const HouseProfile kVenues[kVenueCount] = {\n"
               "    {4, 4, 0, {1, 3, 4}, 8, 400, 0},\n"
               "};\n");
    std::string code;
    std::vector<int> lines;
    int line = 1;
    for (const Case& c : cases) {
        lines.push_back(line);
        code += std::string(c.code) + "\n";
        for (const char* p = c.code; *p; ++p) line += *p == '\n';
        ++line;
    }
    root.write("src/level/Planted.cpp", code);

    ASSERT_EQ(checkFrames(root.path(), root.file("log")), 1);
    const std::string log = readWholeFile(root.file("log"));
    for (size_t i = 0; i < cases.size(); ++i) {
        const std::string at = "src/level/Planted.cpp:" + std::to_string(lines[i]) + ":";
        EXPECT_EQ(log.find(at) != std::string::npos, cases[i].reported) << cases[i].code << "\n"
                                                                        << log;
    }
    // The expanded names are named with their format; the unused line by the file.
    for (const char* name :
         {"GameUI/Logo_3.png (from GameUI/Logo_%d.png)", "GameUI/Goods_1_2.png",
          "GameUI/Kitchen_1_1.png", "tools/asset-lists/frame-ranges.txt: GameUI/Unused_%d.png"}) {
        EXPECT_NE(log.find(name), std::string::npos) << name << "\n" << log;
    }
    EXPECT_EQ(log.find("Goods_0_2"), std::string::npos) << "house 0 has two foods\n" << log;
}

// A ranges line that cannot be read is bad use, named by file and line.
TEST(CheckFramesTool, AnUnreadableRangesLineIsBadUse) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"GameUI/A_%d_%d.png 0-1\n", "one range per %d"},
        {"GameUI/A_%d.png lots\n", "lots is no range"},
        {"GameUI/A_%d.png foods\n", "needs a house or venue"},
    };
    for (const auto& [line, says] : cases) {
        TempDir root;
        root.write("assets/GameUI/UI.plist", "<plist/>");
        root.write("src/data/HouseProfiles.cpp",
                   "const HouseProfile kHouses[kHouseCount] = {\n    {2, 1, 0},\n};\n");
        root.write("tools/asset-lists/frame-ranges.txt", std::string("# ranges\n") + line);
        root.write("src/A.cpp", "sprite(\"GameUI/A_%d_%d.png\"); sprite(\"GameUI/A_%d.png\");\n");
        EXPECT_EQ(checkFrames(root.path(), root.file("log")), 2) << line;
        const std::string log = readWholeFile(root.file("log"));
        EXPECT_NE(log.find("frame-ranges.txt:2:"), std::string::npos) << line << log;
        EXPECT_NE(log.find(says), std::string::npos) << line << log;
    }
}

TEST(CheckFramesTool, ATreeWithoutSourcesOrPackIsBadUse) {
    TempDir root;
    EXPECT_EQ(checkFrames(root.path(), root.file("log")), 2);
}

}  // namespace
