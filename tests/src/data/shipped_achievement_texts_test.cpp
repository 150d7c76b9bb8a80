// The game's own achievement texts: every language file of the pack gives
// each stage of a house's or venue's appliance and food achievement a text
// of its own (stage 0 asks to own every item, the next two to upgrade every
// item a tier further), so no two stages read alike.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "engine/testing/TempDir.h"

namespace {

namespace fs = std::filesystem;

constexpr int kAppliances = 3;
constexpr int kFoods = 4;

// The stage texts of the goods achievements in one file: key without its
// stage -> stage -> text.
using Stages = std::map<std::string, std::map<int, std::string>>;

Stages goodsStages(const std::string& xml) {
    static const std::regex kEntry(
        "<key>Achieve_Info_Goods_((House|Party)_[0-9]+_InfoId_([0-9]+))_Star_([0-9]+)_"
        "(Language_[0-9]+)</key>\\s*<string>([^<]*)</string>");
    Stages stages;
    for (std::sregex_iterator it(xml.begin(), xml.end(), kEntry), end; it != end; ++it) {
        const std::smatch& m = *it;
        const int achievement = std::stoi(m[3]);
        if (achievement != kAppliances && achievement != kFoods) continue;
        stages[m[1].str() + " " + m[5].str()][std::stoi(m[4])] = m[6];
    }
    return stages;
}

TEST(ShippedAchievementTexts, EachStageOfAGoodsAchievementSaysItsOwnStep) {
    int files = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(SB_ASSET_DIR "/GameFonts")) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("GameAchievements", 0) != 0 || entry.path().extension() != ".xml") continue;
        ++files;
        const Stages stages = goodsStages(engine::testing::readWholeFile(entry.path().string()));
        // Nine houses and two venues, two goods achievements each.
        EXPECT_GE(stages.size(), 22u) << name;
        for (const auto& [achievement, texts] : stages) {
            EXPECT_EQ(texts.size(), 3u) << name << " " << achievement;
            std::set<std::string> distinct;
            for (const auto& [stage, text] : texts) {
                EXPECT_FALSE(text.empty()) << name << " " << achievement << " stage " << stage;
                distinct.insert(text);
            }
            EXPECT_EQ(distinct.size(), texts.size())
                << name << " " << achievement << ": two stages read alike";
        }
    }
    EXPECT_GE(files, 1);
}

}  // namespace
