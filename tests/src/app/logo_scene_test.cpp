// The logo scene: the save-format upgrade steps and what the scene sets up.
#include <gtest/gtest.h>

#include <string>

#include "app/GameApplication.h"
#include "app/SceneLoading.h"
#include "data/GlobalRecords.h"
#include "engine/base/Log.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/render/Sprite.h"
#include "map/SceneLevelMap.h"
#include "tests/src/support/TimedGameFixture.h"
#include "toolkit/LiveScenes.h"

namespace {

// Runs the save upgrade on hand-made saves, then builds the logo scene and checks the state it
// leaves. The number stored under this key decides where the upgrade starts: with none stored it
// begins at the language step, at 1 with the key recount, at 2 with the outfit levels, and 3 is
// current. A test enters the chain at a chosen step by storing that number before the call, then
// reads the results back from the same store.
constexpr const char* kVersion = "Save_Int_Up_Versions_Number_Zero";

class UpgradeTest : public sbtest::TimedGameFixture {
protected:
    // The language setting is made through a free function, not a fixture member, so it is
    // overwritten here to keep one test's locale from reaching the next.
    void TearDown() override {
        engine::setLanguageSetting("");
        TimedGameFixture::TearDown();
    }
    // These helpers must spell the stored keys exactly, oddities included: this one has "_ID_"
    // after "Scene" and keySign does not, and the outfit keys say "Chothing".
    std::string star(int house, int level) {
        return "Game_Scene_ID_" + std::to_string(house) + "_Level_" + std::to_string(level) +
               "_Star_State";
    }
    std::string keySign(int house, int level) {
        return "Game_Scene_" + std::to_string(house) + "_Level_" + std::to_string(level) +
               "_Key_Get_Sign";
    }
    std::string outfit(const char* kind, int map, int hero, int outfit) {
        return "Save_Int_Chothing_Map_" + std::to_string(map) + "_Hero_" + std::to_string(hero) +
               "_Cloth_" + std::to_string(outfit) + "_" + kind + "_Level";
    }
    // Has no outfit or kind part: a hero's four old entries (two kinds, two outfits) end in this
    // single one.
    std::string publicLevel(int map, int hero) {
        return "Save_Int_Chothing_Map_" + std::to_string(map) + "_Hero_" + std::to_string(hero) +
               "_Public_Level";
    }
};

TEST_F(UpgradeTest, AFreshInstallRunsEveryStepAndTakesTheDevicesLanguage) {
    // Locales match by their language part, with or without a region or encoding; French and "C"
    // both fall back to 2.
    const struct {
        const char* locale;
        int language;
    } cases[] = {{"zh_CN.UTF-8", 1}, {"ko", 3}, {"th_TH", 4}, {"fr_FR", 2}, {"C", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        sbtest::ResetGameRecords();
        // Each locale needs an empty store, because the previous pass left version 3, at which the
        // upgrade changes nothing.
        engine::KeyValueStore::configureShared(
            {".", "game_test_preferences.xml", &sbtest::NullFileSystem::instance(), false});
        engine::setLanguageSetting(c.locale);
        SceneLoading::UpgradeSaveFormat();
        EXPECT_EQ(getInt(kVersion), 3);
        EXPECT_EQ(getInt("Game_Language_String", -1), c.language);
        EXPECT_EQ(GameComData.LanguageId, c.language);
        // The -1 default tells a written 0 from an entry that was never stored.
        EXPECT_EQ(getInt("Game_Award_Map_0_Now_Key_Num_Data", -1), 0);
        for (int map = 0; map < 2; ++map) {
            for (int hero = 0; hero < 8; ++hero) EXPECT_EQ(getInt(publicLevel(map, hero), -1), 0);
        }
    }
}

// A level holds a key when its stars beat the table's threshold; each
// house is walked to its first level never played, or to its last level.
TEST_F(UpgradeTest, TheKeyRecountWalksEachHouseToItsFirstUnplayedLevel) {
    setInt(kVersion, 1);
    writeAsset("DataCsv/LevelInfo/Scene_0_Level_Key.csv", "Name,Key\nL1,2\nL2,2\nL3,2\nL4,0\n");
    // Against threshold 2 only level 0 counts: 3 beats it, 2 merely equals it, and -1 ends the
    // walk before level 3, whose 3 stars would beat its 0.
    const int house0[] = {3, 2, -1, 3};
    for (int level = 0; level < 4; ++level) setInt(star(0, level), house0[level]);
    const int house1[] = {1, 0, 2, -1, 3};  // no table: every threshold is 0
    for (int level = 0; level < 5; ++level) setInt(star(1, level), house1[level]);
    // Stores one level more than the house has, so level 40 must stay uncounted though its stars
    // suffice.
    for (int level = 0; level <= 40; ++level) setInt(star(2, level), 3);
    // A stale total that the recount must replace: adding to it would give 142 instead of 43.
    setInt("Game_Award_Map_0_Now_Key_Num_Data", 99);
    engine::LogCapture log;
    SceneLoading::UpgradeSaveFormat();
    EXPECT_EQ(getInt("Game_Award_Map_0_Now_Key_Num_Data"), 1 + 2 + 40);
    EXPECT_TRUE(log.contains("Key Sum ==== 43"));
    for (auto [house, level] : {std::pair{0, 0}, {1, 0}, {1, 2}, {2, 0}, {2, 39}}) {
        EXPECT_TRUE(store().contains(keySign(house, level))) << house << " " << level;
        // With true as the default, a false result proves the sign was stored as false.
        EXPECT_FALSE(getBool(keySign(house, level), true));
    }
    for (auto [house, level] : {std::pair{0, 1}, {0, 3}, {1, 1}, {1, 4}, {2, 40}}) {
        EXPECT_FALSE(store().contains(keySign(house, level))) << house << " " << level;
    }
    EXPECT_EQ(getInt(kVersion), 3);
    EXPECT_FALSE(store().contains("Game_Language_String"));  // step 1 did not run
}

// Every house of the first map is walked to its last level and no further,
// each level against its own row of the key table (thresholds differ row
// by row, so reading a neighbouring row loses keys); houses of later maps
// are not counted.
TEST_F(UpgradeTest, TheKeyRecountWalksEveryFirstMapHouseToItsEnd) {
    const struct {
        int house;
        int levels;  // 0: not a first-map house
    } houses[] = {{0, 15}, {1, 30}, {2, 40}, {3, 40}, {4, 40}, {5, 0}};
    // Gives 0, 1, 2, 0 and so on, so the stars set below run 1, 2, 3, 1. Level 0's single star
    // would fail against row 1's threshold of 1.
    const auto threshold = [](int level) { return level % 3; };
    setInt(kVersion, 1);
    for (const auto& h : houses) {
        std::string table = "Name,Key\n";
        for (int level = 0; level <= 41; ++level)
            table +=
                "L" + std::to_string(level + 1) + "," + std::to_string(threshold(level)) + "\n";
        writeAsset("DataCsv/LevelInfo/Scene_" + std::to_string(h.house) + "_Level_Key.csv", table);
        // Each level, and the one past the house's end, beats its own threshold by one.
        for (int level = 0; level <= 40; ++level)
            setInt(star(h.house, level), threshold(level) + 1);
    }
    SceneLoading::UpgradeSaveFormat();
    EXPECT_EQ(getInt("Game_Award_Map_0_Now_Key_Num_Data"), 15 + 30 + 40 + 40 + 40);
    for (const auto& h : houses) {
        SCOPED_TRACE(h.house);
        for (int level = 0; level <= 40; ++level) {
            // Checks both directions: house 0 has signs for levels 0 to 14 and none from 15 on.
            EXPECT_EQ(store().contains(keySign(h.house, level)), level < h.levels) << level;
        }
    }
}

TEST_F(UpgradeTest, EachHerosOutfitLevelIsTheHighestOfItsOldOnes) {
    setInt(kVersion, 2);
    setInt(outfit("Normal", 0, 3, 0), 2);
    setInt(outfit("Normal", 0, 3, 1), 5);
    setInt(outfit("Special", 0, 3, 0), 4);
    setInt(outfit("Special", 0, 3, 1), 1);
    setInt(outfit("Special", 1, 7, 1), 9);
    for (int o = 0; o < 2; ++o) {
        // All four old levels are negative, so the expected 0 shows that the highest is never
        // taken below zero.
        setInt(outfit("Normal", 0, 0, o), -4);
        setInt(outfit("Special", 0, 0, o), -4);
    }
    SceneLoading::UpgradeSaveFormat();
    EXPECT_EQ(getInt(publicLevel(0, 3), -1), 5);
    EXPECT_EQ(getInt(publicLevel(1, 7), -1), 9);
    EXPECT_EQ(getInt(publicLevel(0, 0), -1), 0);
    EXPECT_EQ(getInt(publicLevel(1, 0), -1), 0);
    EXPECT_EQ(getInt(kVersion), 3);
}

TEST_F(UpgradeTest, ASaveAtTheCurrentVersionOrAnUnknownOneIsLeftAlone) {
    for (int version : {3, 7, -1}) {
        setInt(kVersion, version);
        setInt("Game_Award_Map_0_Now_Key_Num_Data", 7);
        // A recount would turn this star entry into one key, so the 7 surviving below shows that
        // none ran.
        setInt(star(0, 0), 3);
        SceneLoading::UpgradeSaveFormat();
        EXPECT_EQ(getInt(kVersion), version);
        EXPECT_EQ(getInt("Game_Award_Map_0_Now_Key_Num_Data"), 7);
        EXPECT_FALSE(store().contains("Game_Language_String"));
    }
}

class LogoSceneTest : public sbtest::TimedGameFixture {};

TEST_F(LogoSceneTest, TheSceneLoadsTheSettingsAndShowsTheLogo) {
    writeAsset("DataCsv/GameSetting.csv", "Setting,Value\nDeveloper,1\n");
    writeAsset("SceneLoading/logo.png", "not an image");
    setInt(kVersion, 3);
    setInt("Game_Language_String", 4);
    setBool("Game_Setting_Set_Music", false);
    // The pointer keeps the old map alive to the end of the test, so the global turns null through
    // create, not through the map's destruction.
    engine::Ptr<SceneLevelMap> oldMap(SceneLevelMap::create());
    GAME_SCENE_MAP_THIS = oldMap.get();
    GameComData.VideoKind8DayMax = 7;
    clock.advance(100);
    SceneLoading* logo = SceneLoading::create();
    EXPECT_EQ(GAME_SCENE_MAP_THIS, nullptr);
    EXPECT_EQ(getInt("Game_Now_Scene_Id"), 1);
    EXPECT_EQ(getInt("Game_Time_Video_Wait_Time"), stampNow());
    EXPECT_TRUE(GameApplication::DataStaticStting.BoolDeveloper);
    EXPECT_EQ(GameComData.LanguageId, 4);
    EXPECT_FALSE(GameApplication::enableBGM);
    EXPECT_TRUE(GameApplication::enableSoundEffectt);
    EXPECT_EQ(GameComData.VideoKind8DayMax, 100);
    h.scene()->addChild(logo);
    engine::Sprite* sprite = nullptr;
    for (engine::Node* child : logo->getChildren()) {
        // The logo is known only by its z-order of 2; the cast gives null if that child is not a
        // sprite, which the assertion catches.
        if (child->getLocalZOrder() == 2) sprite = dynamic_cast<engine::Sprite*>(child);
    }
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getPosition(), engine::Vec2(590, 390));
    EXPECT_EQ(sprite->getOpacity(), 100);
    // The fade from 100 to 255 needs the scene in the running tree, hence the addChild before time
    // moves on.
    h.advance(0.5);
    EXPECT_EQ(sprite->getOpacity(), 255);
}

// A stored language outside 0-4 is not used as an index anywhere.
TEST_F(LogoSceneTest, AStrayStoredLanguageBecomesEnglish) {
    // Version 3 keeps the upgrade from replacing the stray 42 before the scene reads it.
    setInt(kVersion, 3);
    setInt("Game_Language_String", 42);
    SceneLoading::create();
    EXPECT_EQ(GameComData.LanguageId, 2);
}

}  // namespace
