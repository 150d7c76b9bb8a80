// tools/check-keys: clean on this checkout; on a planted tree it names every
// saved-key literal outside the catalogue by file and line, and leaves text
// keys, event and sound names and comments alone; the same for sound-effect
// numbers outside their catalogue.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/testing/TempDir.h"
#include "tests/engine/tools/RunTool.h"

namespace {

using engine::testing::readWholeFile;
using engine::testing::TempDir;

// Returns the tool's exit code: the tests below expect 0 for a clean tree, 1 when something is
// reported and 2 when the tree cannot be checked. The tool's output ends up in `log`.
int checkKeys(const std::string& root, const std::string& log) {
    return sbtest::runTool({SB_CHECK_KEYS_TOOL, root}, log);
}

// The log goes to a temporary directory, so the run leaves nothing in the source tree, and it is
// printed on failure to show which literal was found.
TEST(CheckKeysTool, FindsNoKeyLiteralOutsideTheCatalogueOfThisTree) {
    TempDir out;
    EXPECT_EQ(checkKeys(SB_SOURCE_DIR, out.file("log")), 0) << readWholeFile(out.file("log"));
}

// All rows are planted in one source file and the tool runs once. Whether a row was reported is
// then decided by looking for its line number in the log, so the numbers worked out here must
// agree exactly with the planted text.
TEST(CheckKeysTool, NamesEachPlantedKeyByFileAndLine) {
    struct Case {
        const char* code;
        bool reported;
    };
    // Context matters as well as spelling: "Over_AgainGame_Text_%d" passes as an argument of
    // CreateButtonTextNode but is reported inside caption(). The row with a quote character
    // literal checks that it does not open a string, which would leave the key after it outside
    // the quotes.
    const std::vector<Case> cases = {
        {"int a = GameControl::GetIntDataInfoValue(\"Coins\", 0, -1, -1, -1);", true},
        {"GameControl::SetBoolDataInfoValue(\n    \"Coins_Seen\", true, -1, -1, -1);", true},
        {"store.setInt(\"coins\", 1);", true},
        {"GameControl::TimeGetNowTimeDiffTimeSec(\"Stamp\");", true},
        {"constexpr const char* kScene = \"Game_Now_Scene_Id\";", true},
        {"const char* table[] = {\"Int_House_%d_Pink_Failure\"};", true},
        {"const char* hero = \"Hero_Level\";", true},  // a key of the catalogue
        {"label(\"Game_Food_Combo_%d_Language_%d\");", false},
        {"label(\"Teach_House_%d_Step_%d_Lang_%d\");", false},
        {"event(\"Enter_Scene_Level_%02d_%02d\");", false},
        {"GameControl::CreateButtonTextNode(b, 0, \"Over_AgainGame_Text_%d\", 125, 48);", false},
        {"GameControl::CreateLabelUtilsInfo(\"Level_Info_Target_%d\", 0, board);", false},
        {"GameControl::CreateLableAddText(\"Map_Party_Exchange_Name_Text_%d\", LabelKind4);",
         false},
        {"caption(\"Over_AgainGame_Text_%d\");", true},
        {"play(\"Cg_Boom\"); sprite(\"bar_bg_blue\");", false},
        {"std::getenv(\"SAUCEBRIDGE_DATA_DIR\");", false},  // an environment variable
        {"sprite(\"GameScene/Game_Now_Scene_Id.png\");", false},
        {"// \"Game_Now_Scene_Id\" named in a comment", false},
        {"/* \"Game_Now_Scene_Id\"\n   over two lines */", false},
        {"const char quote = '\"'; const char* text = \"Game_Vit_Now_Num\";", true},
        // A type's own name, as its typeName gives it, is no key; the same
        // shape naming no declared type still is.
        {"class GameScene_9_Pizza;\nconst char* type = \"GameScene_9_Pizza\";", false},
        {"const char* type = \"GameScene_9_Waffle\";", true},
    };
    TempDir root;
    // The tool will not run without this file. Its one entry is also what the Hero_Level row
    // repeats.
    root.write("src/data/SavedKeys.h", "inline constexpr const char* kHero = \"Hero_Level\";\n");
    std::string code;
    std::vector<int> lines;
    int line = 1;
    for (const Case& c : cases) {
        // A report names the line of the literal.
        const std::string text = c.code;
        // Each row needs at least one quote, because without one `find` gives npos and the
        // iterator below would run past the end of the text.
        const size_t quote = text.find('"');
        lines.push_back(line +
                        static_cast<int>(std::count(text.begin(), text.begin() + quote, '\n')));
        code += text + "\n";
        // The extra 1 is for the line break appended after each row.
        line += static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    }
    root.write("src/level/Planted.cpp", code);

    ASSERT_EQ(checkKeys(root.path(), root.file("log")), 1);
    const std::string log = readWholeFile(root.file("log"));
    for (size_t i = 0; i < cases.size(); ++i) {
        const std::string at = "src/level/Planted.cpp:" + std::to_string(lines[i]) + ":";
        EXPECT_EQ(log.find(at) != std::string::npos, cases[i].reported) << cases[i].code << "\n"
                                                                        << log;
    }
    EXPECT_EQ(log.find("SavedKeys.h:"), std::string::npos) << "the catalogue itself is not read";
}

// No row here contains a line break, so row i stands on line i + 1 and needs no line counting. A
// new row of several lines would shift all those after it.
TEST(CheckKeysTool, NamesEachPlantedSoundEffectNumberByFileAndLine) {
    struct Case {
        const char* code;
        bool reported;
    };
    // Reported are a bare number passed to playEffect and a constant with Effect or Sound as a
    // word of its name. kEffectsPercent and kClick show that neither "Effects" nor a plain number
    // is enough.
    const std::vector<Case> cases = {
        {"McAudio::playEffect(24);", true},
        {"McAudio::playEffect( 5 );", true},
        {"constexpr int kEffectClick = 24;", true},
        {"static constexpr int kSoundTrash = 6;", true},
        {"inline constexpr int kClickEffect = 24;", true},
        {"McAudio::playEffect(sound_effects::kClick);", false},
        {"McAudio::playEffect(effect);", false},
        {"constexpr int kEffectsPercent = 80;", false},  // a share of the loading bar
        {"constexpr int kClick = 24;", false},
        {"// McAudio::playEffect(24)", false},
        {"const char* text = \"playEffect(24)\";", false},
    };
    TempDir root;
    // An otherwise empty key catalogue is still needed for the tool to accept the tree.
    root.write("src/data/SavedKeys.h", "\n");
    root.write("src/data/SoundEffects.h", "inline constexpr int kSoundClick = 24;\n");
    std::string code;
    for (const Case& c : cases) code += std::string(c.code) + "\n";
    root.write("src/level/Planted.cpp", code);

    ASSERT_EQ(checkKeys(root.path(), root.file("log")), 1);
    const std::string log = readWholeFile(root.file("log"));
    for (size_t i = 0; i < cases.size(); ++i) {
        const std::string at = "src/level/Planted.cpp:" + std::to_string(i + 1) + ":";
        EXPECT_EQ(log.find(at) != std::string::npos, cases[i].reported) << cases[i].code << "\n"
                                                                        << log;
    }
    EXPECT_EQ(log.find("SoundEffects.h:"), std::string::npos) << "the catalogue may name numbers";
}

// The key test's tree has no SoundEffects.h either and is still checked, so what stops the run
// here is the absence of SavedKeys.h. The second call passes a root that was never created and
// expects the same exit code.
TEST(CheckKeysTool, RefusesATreeWithoutItsCatalogue) {
    TempDir root;
    root.write("src/level/Planted.cpp", "int x;\n");
    EXPECT_EQ(checkKeys(root.path(), root.file("log")), 2);
    EXPECT_EQ(checkKeys(root.file("missing"), root.file("log")), 2);
}

}  // namespace
