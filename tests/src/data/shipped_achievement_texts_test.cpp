// The game's own achievement texts: every language file of the pack gives
// each stage of a house's or venue's appliance and food achievement a text
// of its own (stage 0 asks to own every item, the next two to upgrade every
// item a tier further), so no two stages read alike.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/resources/TextDictionary.h"
#include "engine/testing/TempDir.h"

namespace {

namespace fs = std::filesystem;

constexpr int kAppliances = 3;
constexpr int kFoods = 4;

// The stage texts of the goods achievements in one file: key without its
// stage -> stage -> text.
using Stages = std::map<std::string, std::map<int, std::string>>;

// Reads "Achieve_Info_Goods_<House|Party>_<n>_InfoId_<a>_Star_<s>_Language_<l>".
bool goodsKey(std::string_view key, std::string& achievement, int& info, int& stage) {
    constexpr std::string_view kPrefix = "Achieve_Info_Goods_";
    if (key.substr(0, kPrefix.size()) != kPrefix) return false;
    const std::string rest(key.substr(kPrefix.size()));
    char kind[6] = {};
    int place = 0, language = 0, used = 0;
    if (std::sscanf(rest.c_str(), "%5[A-Za-z]_%d_InfoId_%d_Star_%d_Language_%d%n", kind, &place,
                    &info, &stage, &language, &used) != 5 ||
        used != static_cast<int>(rest.size()))
        return false;
    const std::string k(kind);
    if (k != "House" && k != "Party") return false;
    achievement = k + "_" + std::to_string(place) + "_InfoId_" + std::to_string(info) +
                  " Language_" + std::to_string(language);
    return true;
}

Stages goodsStages(const std::string& xml) {
    Stages stages;
    const engine::TextDictionary dict = engine::TextDictionary::parse(xml);
    for (const engine::TextDictionary::Entry& e : dict.entries()) {
        std::string achievement;
        int info = 0, stage = 0;
        if (!goodsKey(e.key, achievement, info, stage)) continue;
        if (info != kAppliances && info != kFoods) continue;
        stages[achievement][stage] = std::string(e.text);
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
