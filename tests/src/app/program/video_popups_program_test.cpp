// The map's rewarded-video popups played by the program with scripted host
// answers: the roulette's drawn prize shown and saved once, the free reward
// (behind the developer switch) paid and alternating, and a milestone chest
// claimed once.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/testing/TempDir.h"
#include "tests/engine/tools/RunTool.h"
#include "tests/src/app/program/MapSave.h"

namespace {

namespace fs = std::filesystem;
using engine::testing::readWholeFile;

// On a 1280 x 720 frame: option buttons 3 and 14, the roulette's watch
// button and its award screen's collect button, the free reward's watch
// button, and the milestones' first chest.
constexpr const char* kRouletteOption = "1220 370";
constexpr const char* kVideoOption = "1220 260";
constexpr const char* kRouletteWatch = "640 280";
constexpr const char* kRouletteCollect = "510 237";
constexpr const char* kFreeRewardWatch = "640 180";
constexpr const char* kFirstChest = "880 230";

class VideoPopupsProgramTest : public ::testing::Test {
protected:
    // Set before any run, with the last argument 1 so that a value already in the environment is
    // replaced by the test's own directory.
    void SetUp() override { setenv("SAUCEBRIDGE_DATA_DIR", dir.file("default-save").c_str(), 1); }
    void TearDown() override { unsetenv("SAUCEBRIDGE_DATA_DIR"); }

    // Returns the tool's exit status; what it printed is left for output(). The save is neither
    // written nor cleared here, so a test calls writeMapSave first, and a second run without that
    // call goes on from what the first one saved. The fixed start time lets the same script on a
    // freshly written save draw the same roulette prize again.
    int run(const std::string& seconds, const std::string& script, bool dump,
            const std::string& assets = "") {
        std::vector<std::string> args{SB_PROGRAM,
                                      "--seconds",
                                      seconds,
                                      "--start-time",
                                      "2027-01-04T15:00",
                                      "--utc-offset",
                                      "+00:00",
                                      "--save",
                                      save(),
                                      "--script",
                                      write("script.txt", script)};
        if (dump) args.push_back("--dump");
        // Without a pack of its own the option is left out altogether, so the tool uses its
        // default assets.
        if (!assets.empty()) {
            args.push_back("--assets");
            args.push_back(assets);
        }
        return sbtest::runTool(args, dir.file("output.txt"));
    }
    std::string save() { return dir.file("save"); }
    std::string saved(const std::string& key) { return sbtest::savedValue(save(), key); }
    std::string output() { return readWholeFile(dir.file("output.txt")); }
    // Returns the full path, so that run() can write the script while it builds the argument list.
    // The temporary stream is closed at the end of its statement, before the path is handed on.
    std::string write(const std::string& name, const std::string& text) {
        std::ofstream(dir.file(name)) << text;
        return dir.file(name);
    }
    // The shipped pack with the setting table's developer switch on: links
    // to everything else.
    std::string developerAssets() {
        const fs::path source = fs::path(SB_SOURCE_DIR) / "assets";
        const fs::path pack = dir.file("developer-assets");
        // DataCsv is made as a real directory, since one file in it has to differ from the shipped
        // pack; the loop below therefore must not link it.
        fs::create_directories(pack / "DataCsv");
        for (const auto& entry : fs::directory_iterator(source)) {
            if (entry.path().filename() != "DataCsv")
                fs::create_symlink(entry.path(), pack / entry.path().filename());
        }
        for (const auto& entry : fs::directory_iterator(source / "DataCsv")) {
            // The setting table must not be linked: the write further down would then follow the
            // link and change the table in the source tree.
            if (entry.path().filename() != "GameSetting.csv")
                fs::create_symlink(entry.path(), pack / "DataCsv" / entry.path().filename());
        }
        std::string table = readWholeFile((source / "DataCsv/GameSetting.csv").string());
        const size_t at = table.find("Developer,0,");
        EXPECT_NE(at, std::string::npos);
        // 12 is the length of "Developer,0,", and the new text is just as long, so the rest of the
        // table keeps its place. If the entry were not found, replace would throw on the npos
        // position and the test would still fail.
        table.replace(at, 12, "Developer,1,");
        std::ofstream(pack / "DataCsv/GameSetting.csv") << table;
        return pack.string();
    }

    // Each test gets its own directory, shared by all runs of that test: save, script, output and
    // developer pack lie side by side in it, and a later run overwrites the script and the output
    // of the one before.
    engine::testing::TempDir dir;
};

// The prize the dump's award screen shows: its picture and amount.
struct ShownPrize {
    // Empty when the dump holds no award screen, and amount then stays 0; the tests use this to
    // tell that the screen is gone.
    std::string image;
    int amount = 0;
};

// Reads the dump as text, in its order: from the award layer to its light picture, then to the
// first Sprite and the first Label after that. A change in the order of these nodes would make it
// read another node's values.
ShownPrize awardScreenOf(const std::string& dump) {
    ShownPrize prize;
    const size_t layer = dump.find("FreeMovieAwardLayer");
    const size_t light = dump.find("GameUI/Party/LightNode.png", layer);
    if (layer == std::string::npos || light == std::string::npos) return prize;
    // The 7 skips "op=255 " itself, so the picture's name runs from there to the end of the line.
    // The label's number is cut out in the same way.
    const size_t image = dump.find("op=255 ", dump.find("Sprite", light)) + 7;
    prize.image = dump.substr(image, dump.find('\n', image) - image);
    const size_t label = dump.find("Label", light);
    const size_t value = dump.find("op=255 ", label) + 7;
    prize.amount = std::stoi(dump.substr(value, dump.find('\n', value) - value));
    return prize;
}

TEST_F(VideoPopupsProgramTest, AWatchedVideoSpinsTheRouletteToAPrizeThatIsSavedOnce) {
    // Opens the popup, starts the video and lets the host report it as watched. Both runs share
    // these lines up to 15 s, which is what makes their prizes comparable.
    const std::string spin = std::string("12 tap ") + kRouletteOption + "\n14 tap " +
                             kRouletteWatch + "\n15 host SucceedAdsVideoAwardJava\n";
    sbtest::writeMapSave(save(), 0);
    // The run ends at 19 s, before anything is collected, so the award screen is still in the dump
    // and tells which prize to expect.
    ASSERT_EQ(run("19", spin, true), 0) << output();
    const ShownPrize prize = awardScreenOf(output());
    ASSERT_FALSE(prize.image.empty()) << output();
    // Where each prize picture's payment is saved, and what was there.
    const std::map<std::string, std::pair<std::string, int>> payments = {
        {"GameUI/Money_Map_0.png", {"Game_Map_0_Money_Value", 500}},
        {"SceneMap/Clothing/Cloth_Map_0.png", {"Save_Int_Clothing_Map_0_Debris_Num", 0}},
        {"GameUI/SpClothMoney.png", {"Save_Int_Clothing_Special_Debris_Num", 0}},
        {"SceneMap/DaySign/Award_Logo_0.png", {"Game_Scene_Gems_Value", 0}},
        {"SceneMap/FreeMovie/Debris_Logo_2.png", {"Save_Int_Clothing_Luck_Num", 0}},
    };

    // The same spin again on the same save, collected, then a repeated answer.
    sbtest::writeMapSave(save(), 0);
    // The collect tap at 19.5 s falls after the moment at which the first run was dumped. The
    // answer at 21 s belongs to no new video and must pay nothing.
    const std::string collect =
        spin + "19.5 tap " + kRouletteCollect + "\n21 host SucceedAdsVideoAwardJava\n";
    ASSERT_EQ(run("24", collect, true), 0) << output();
    if (prize.image == "SceneMap/DaySign/Award_Logo_1.png") {  // minutes of infinite stamina
        // This prize is saved in seconds while the screen shows minutes, so a shown 10 is expected
        // as 600. That is why it has no entry in the table of plain sums.
        EXPECT_EQ(saved("Game_Vit_Surplus_Infinity_Time_Value"), std::to_string(prize.amount * 60));
    } else {
        // Checked first because at() would throw on a picture missing from the table.
        ASSERT_EQ(payments.count(prize.image), 1u) << prize.image;
        const auto& [key, before] = payments.at(prize.image);
        // An exact sum catches a double payment: 100 coins on the 500 already there must give 600,
        // where paying twice would give 700.
        EXPECT_EQ(saved(key), std::to_string(before + prize.amount)) << key;
    }
    EXPECT_TRUE(awardScreenOf(output()).image.empty()) << output();
    // Two success answers reached the program, yet only one video is counted.
    EXPECT_EQ(saved("Game_Day_Ads_Movie_Num_Kind_Id_8"), "1");
}

TEST_F(VideoPopupsProgramTest, TheFreeRewardPaysFiveGemsAndThenOffersCoins) {
    const std::string assets = developerAssets();
    sbtest::writeMapSave(save(), 0);
    // The second answer at 18 s follows a tap at another place than the watch button, so it must
    // leave the gems at 5 and the count at 1.
    const std::string script = std::string("12 tap ") + kVideoOption + "\n14 tap " +
                               kFreeRewardWatch +
                               "\n15 host SucceedAdsVideoAwardJava\n17 tap 640 600\n"
                               "18 host SucceedAdsVideoAwardJava\n";
    ASSERT_EQ(run("20", script, false, assets), 0) << output();
    EXPECT_EQ(saved("Game_Scene_Gems_Value"), "5");
    EXPECT_EQ(saved("Game_Day_Ads_Movie_Num_Kind_Id_5"), "1");

    // No new save is written in between: the popup has to open on the state after the gem payment
    // to show that the coins come next.
    ASSERT_EQ(run("14", std::string("12 tap ") + kVideoOption + "\n", true, assets), 0);
    const std::string dump = output();
    const size_t popup = dump.find("MapAdsAwardLayer tag=7");
    ASSERT_NE(popup, std::string::npos) << dump;
    // Searching from the popup's position keeps a coin picture dumped earlier from passing the
    // test.
    EXPECT_NE(dump.find("GameUI/AdsShow/Ads_Money.png", popup), std::string::npos) << dump;
}

TEST_F(VideoPopupsProgramTest, AReachedMilestoneChestIsClaimedOnce) {
    sbtest::writeMapSave(
        save(), 0,
        "    <boolean name=\"Game_Map_Clear_Lock_Button_Id_14\" value=\"true\" />\n"
        "    <int name=\"Ads_Clothing_0_Play_Num\" value=\"25\" />\n");
    // The same chest is tapped twice, one second apart; a second claim would make the 10 saved
    // pieces 20.
    const std::string script = std::string("12 tap ") + kVideoOption + "\n14 tap " + kFirstChest +
                               "\n15 tap " + kFirstChest + "\n";
    ASSERT_EQ(run("17", script, false), 0) << output();
    EXPECT_EQ(saved("Save_Int_Clothing_Special_Debris_Num"), "10");
    EXPECT_EQ(saved("Ads_Clothing_0_Award_0_Bool"), "true");
    // The next chest must stay unclaimed, although the first was tapped twice.
    EXPECT_EQ(saved("Ads_Clothing_0_Award_1_Bool"), "");
}

}  // namespace
