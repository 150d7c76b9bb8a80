// tools/check-frames: clean on this checkout; on a planted tree it names every
// whole asset path the code uses that the pack lacks, and leaves format
// strings, names outside the pack's folders and comments alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/TempDir.h"
#include "tests/engine/tools/RunTool.h"

namespace {

using engine::testing::readWholeFile;
using engine::testing::TempDir;

int checkFrames(const std::string& root, const std::string& log) {
    return sbtest::runTool({SB_CHECK_FRAMES_TOOL, root}, log);
}

TEST(CheckFramesTool, FindsEveryNamedFrameInThisTreesPack) {
    TempDir out;
    EXPECT_EQ(checkFrames(SB_SOURCE_DIR, out.file("log")), 0) << readWholeFile(out.file("log"));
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
        {"sprite(\"GameUI/Food_%d.png\");", false},     // filled in at run time
        {"sprite(\"Elsewhere/Missing.png\");", false},  // not a folder of the pack
        {"sprite(\"Missing.png\");", false},            // a name inside some folder
        {"// sprite(\"GameUI/Missing.png\");", false},
        {"/* \"GameUI/Missing.png\"\n   over two lines */", false},
    };
    TempDir root;
    root.write("tools/asset-lists/atlases/GameUI/UI.txt", "# name w h\nGameUI/Listed.png 8 8\n");
    root.write("tools/asset-lists/images.txt", "GameUI/Image.png 8 8\n");
    root.write("assets/GameUI/OnDisk.png", "png");
    root.write("assets/GameUI/Board.csb.xml", "<node/>");
    root.write("assets/Plist/smoke.plist", "<plist/>");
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
}

TEST(CheckFramesTool, ATreeWithoutSourcesOrPackIsBadUse) {
    TempDir root;
    EXPECT_EQ(checkFrames(root.path(), root.file("log")), 2);
}

}  // namespace
