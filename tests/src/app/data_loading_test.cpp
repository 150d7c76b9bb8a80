// The data-loading scene: first-start values and test presets, the atlas
// bar with the effects preloaded on the way, a failed image, the first
// screen and the home animation.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "app/SceneLoadingData.h"
#include "data/GlobalRecords.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Transition.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/FileUtils.h"
#include "engine/text/Label.h"
#include "engine/ui/ProgressTimer.h"
#include "tests/src/app/SceneNames.h"
#include "tests/src/support/TimedGameFixture.h"
#include "toolkit/LiveScenes.h"

namespace {

// The texture cache, the frame cache and the audio engine are singletons that outlive a test, so
// they are cleared both before and after each one. Without that, atlases or recorded audio calls
// left by an earlier test could satisfy or spoil the checks of a later one. The base fixture is
// set up first and torn down last.
class DataLoadingTest : public sbtest::TimedGameFixture {
protected:
    void SetUp() override {
        TimedGameFixture::SetUp();
        engine::TextureCache::instance().reset();
        engine::SpriteFrameCache::instance().removeSpriteFrames();
        engine::AudioEngine::instance().reset();
        engine::AudioEngine::instance().setRecording(true);  // the tests read the record
    }
    void TearDown() override {
        engine::TextureCache::instance().reset();
        engine::SpriteFrameCache::instance().removeSpriteFrames();
        engine::AudioEngine::instance().reset();
        TimedGameFixture::TearDown();
    }

    // The scene running, its 2.5 s wait over and the loads asked for.
    SceneLoadingData* startLoading() {
        // The new scene is in place only after a step, so the layer pointer is read after it. It
        // is null when the scene stops at home, and callers must check for that.
        h.director().replaceScene(SceneLoadingData::scene());
        h.step();
        SceneLoadingData* layer = GAME_SCENE_LOADING_THIS;
        if (!layer) return nullptr;
        // AtlasTotal stays 0 until the loads are asked for, which marks the end of the wait. The
        // limit of 600 frames keeps a scene that never loads from hanging the test; the layer then
        // comes back with a total of 0 and completions() returns an empty list.
        for (int frame = 0; frame < 600 && layer->AtlasTotal == 0; ++frame) h.step();
        return layer;
    }

    // What the layer showed right after one atlas completed; the values are copied because the
    // layer goes on changing them with the next one.
    struct Completion {
        bool effects;
        std::string label;
        float headX;
        float percent;
    };
    // One entry per completion, in order, until the last one.
    std::vector<Completion> completions(SceneLoadingData* layer) {
        std::vector<Completion> seen;
        // One entry is taken per step in which AtlasCount moved. Two completions in the same step
        // would give a single entry, so the size checks in the tests also prove that they come one
        // per frame. The limit of 200 frames ends the loop if a load never completes.
        for (int frame = 0; frame < 200 && layer->AtlasCount < layer->AtlasTotal; ++frame) {
            const int before = layer->AtlasCount;
            h.step();
            if (layer->AtlasCount == before) continue;
            seen.push_back({layer->BoolEffectsPreloaded, layer->PercentLabel->getString(),
                            layer->BarHead->getPositionX(), layer->ProgressBar->getPercentage()});
        }
        return seen;
    }

    size_t effectPreloads() {
        size_t n = 0;
        for (const std::string& call : engine::AudioEngine::instance().calls()) {
            // Searching backwards from position 0 can only match at the start, so this is a prefix
            // test; its result adds 0 or 1.
            n += call.rfind("preloadEffect", 0) == 0;
        }
        return n;
    }
};

TEST_F(DataLoadingTest, AFirstStartWritesItsValuesOnce) {
    SceneLoadingData::InitFirstStartData();
    EXPECT_TRUE(getBool("Cooking_Save_Data"));
    // The default of -1 separates a stored 0 from a key that was never written.
    EXPECT_EQ(getInt("Game_Clear_Scene_House_Num", -1), 0);
    for (int prop = 2; prop <= 9; ++prop) {
        const std::string key = "Game_Game_Prop_Id_" + std::to_string(prop) + "_Clear";
        EXPECT_TRUE(store().contains(key));
        // The default is true here, so only a stored false passes.
        EXPECT_FALSE(getBool(key, true));
    }
    EXPECT_FALSE(store().contains("Game_Game_Prop_Id_1_Clear"));
    EXPECT_EQ(getInt("Game_Award_Map_0_Now_Key_Num_Data", -1), 0);
    EXPECT_EQ(getInt("Game_Hero_Level"), 1);
    EXPECT_EQ(getInt("Game_Hero_NowExp_Value", -1), 0);
    EXPECT_EQ(getInt("Game_Map_0_Money_Value"), 500);
    EXPECT_EQ(getInt("Game_Scene_Gems_Value", -1), 0);
    // Both values differ from the first-start ones (500 and 1), so a second run that wrote them
    // again would show. Cooking_Save_Data, set by the first run, is still in the store at that
    // point.
    setInt("Game_Map_0_Money_Value", 123);
    setInt("Game_Hero_Level", 9);
    SceneLoadingData::InitFirstStartData();
    EXPECT_EQ(getInt("Game_Map_0_Money_Value"), 123);
    EXPECT_EQ(getInt("Game_Hero_Level"), 9);
}

TEST_F(DataLoadingTest, TheTestPresetsFollowTheSettingSwitches) {
    SceneLoadingData::ApplyTestPresets();
    // With both switches off nothing may be written, not even a default.
    EXPECT_EQ(store().size(), 0u);
    GameApplication::DataStaticStting.BoolAllLevelsClear = true;
    SceneLoadingData::ApplyTestPresets();
    // The stars of scene 0 stop at level 14 and level 15 gets no key, while scene 8 goes on to
    // level 39: the number of levels depends on the scene.
    EXPECT_EQ(getInt("Game_Scene_ID_0_Level_14_Star_State"), 3);
    EXPECT_FALSE(store().contains("Game_Scene_ID_0_Level_15_Star_State"));
    EXPECT_EQ(getInt("Game_Scene_ID_8_Level_39_Star_State"), 3);
    EXPECT_FALSE(getBool("Game_Scene_8_Level_39_Key_Get_Sign", true));
    EXPECT_EQ(getInt("Game_Award_Scene_4_Now_Lvel_Data"), -1);
    EXPECT_EQ(getInt("Game_Award_Map_0_Now_Key_Num_Data"), 165);

    // BoolAllLevelsClear is still on and the store is not emptied, so from here on the checks see
    // the results of both presets together.
    GameApplication::DataStaticStting.BoolDeveloper = true;
    // Both sounds are switched on first, so that finding them off shows the developer preset did
    // it.
    GameApplication::enableBGM = GameApplication::enableSoundEffectt = true;
    SceneLoadingData::ApplyTestPresets();
    EXPECT_FALSE(GameApplication::enableBGM);
    EXPECT_FALSE(GameApplication::enableSoundEffectt);
    EXPECT_EQ(getInt("Game_Award_Map_1_Now_Key_Num_Data"), 160);
    EXPECT_TRUE(getBool("Game_Game_Prop_Id_0_Clear"));
    EXPECT_TRUE(getBool("Game_Game_Prop_Id_9_Clear"));
    EXPECT_TRUE(MapBtnBoolClear.BtnBoolClear[0]);
    EXPECT_TRUE(getBool("Game_Map_Clear_Lock_Button_Id_0"));
    EXPECT_EQ(getInt("Game_Map_2_Money_Value"), 20000);
    EXPECT_EQ(getInt("Save_Int_Clothing_Map_1_Debris_Num"), 800);
    EXPECT_EQ(getInt("Game_Party_1_Now_Level"), 4);
    EXPECT_EQ(getInt("Game_Party_1_Award_Now_Lvel_Data"), -1);
    EXPECT_EQ(getInt("Game_Party_0_Shell_Num"), 8000);
    EXPECT_EQ(getInt("Game_Party_1_Shell_Num"), 6000);
    EXPECT_TRUE(getBool("Game_Party_ID_2_Food_ID_19"));
    EXPECT_TRUE(getBool("Game_Bool_Party_ID_2_Kitchen_ID_19"));
    EXPECT_FALSE(getBool("Game_Teach_Party_0_Sign_0", true));
    EXPECT_EQ(getInt("Game_TaskDay_Week_Vit_Sum_Value"), 600);
    EXPECT_EQ(getInt("Game_Candies_Now_Save_Num"), 5);
    EXPECT_EQ(getInt("Game_Game_Prop_Id_1_Save_Num"), 5);
    EXPECT_EQ(getInt("Ads_Clothing_0_Play_Num"), 50);
    EXPECT_TRUE(PeopleSaveLook.BoolSpecialClear[7]);
    // Counted over all three calls above, of which only the last ran with BoolDeveloper on.
    EXPECT_EQ(host.callCount("FirebasePlaySendMeg"), 1u);
}

// Map 0: 13 + 19 atlases; the effects come at 26 / 32 = 81.25 %, the first
// completion at or above 80 %. No image exists here: each completes empty.
// On a first start the first-start values go in before the presets, so a
// preset's value is the one kept where both write a key.
TEST_F(DataLoadingTest, OnAFirstStartThePresetsWinOverTheFirstStartValues) {
    GameApplication::DataStaticStting.BoolDeveloper = true;
    GameApplication::DataStaticStting.BoolAllLevelsClear = true;
    // The scene itself is run here instead of the two functions being called in turn, because the
    // order in which the scene calls them is what is tested.
    h.director().replaceScene(SceneLoadingData::scene());
    h.step();
    // Proves that the first-start values were written in this run; without them the preset values
    // below would say nothing about which write came last.
    ASSERT_TRUE(getBool("Cooking_Save_Data"));
    // Keys that both steps write: the first start puts 500 and 0 here, the presets 20000 and 165.
    const struct {
        const char* key;
        int value;
    } ints[] = {{"Game_Map_0_Money_Value", 20000}, {"Game_Award_Map_0_Now_Key_Num_Data", 165}};
    for (const auto& c : ints) EXPECT_EQ(getInt(c.key, -1), c.value) << c.key;
    // The first start stores false for these same props, so true means that the preset came after
    // it.
    for (int prop = 2; prop <= 9; ++prop) {
        const std::string key = "Game_Game_Prop_Id_" + std::to_string(prop) + "_Clear";
        EXPECT_TRUE(getBool(key, false)) << key;
    }
}

TEST_F(DataLoadingTest, EveryAtlasCompletesAndTheEffectsComeOnceAtEightyPercent) {
    SceneLoadingData* layer = startLoading();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->AtlasTotal, 32);
    EXPECT_EQ(layer->BarHead->getPositionX(), -75.f);
    const auto seen = completions(layer);
    ASSERT_EQ(seen.size(), 32u);
    // The list counts from 0, so index 24 is the 25th completion, at 25 / 32 = 78.1 %, still below
    // the threshold, and index 25 is the 26th.
    EXPECT_FALSE(seen[24].effects);
    EXPECT_TRUE(seen[25].effects);
    EXPECT_EQ(seen[0].label, "3%");
    EXPECT_EQ(seen[25].label, "81%");
    EXPECT_EQ(seen[31].label, "100%");
    // The head starts at -75 and ends at 983, a way of 1058 units or 10.58 per percent.
    EXPECT_FLOAT_EQ(seen[31].headX, 983.f);
    EXPECT_FLOAT_EQ(seen[31].percent, 100.f);
    // Read after the whole run, so a second preload on one of the six later completions would
    // raise the number.
    EXPECT_EQ(effectPreloads(), 57u);
}

TEST_F(DataLoadingTest, OtherMapsLoadTheirOwnAtlasesOrOnlyTheSharedOnes) {
    const struct {
        int saved;
        int map;  // a saved map that does not exist loads the nearest one
        int total;
        int effectsAt;  // 1-based completion
        const char* first;
    } cases[] = {
        {1, 1, 28, 23, "3%"}, {2, 2, 19, 16, "5%"}, {-4, 0, 32, 26, "3%"}, {2184, 2, 19, 16, "5%"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        setInt("Game_Map_Select_Goto_Id", c.saved);
        SceneLoadingData* layer = startLoading();
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->AtlasTotal, c.total);
        const auto seen = completions(layer);
        ASSERT_EQ(seen.size(), static_cast<size_t>(c.total));
        EXPECT_EQ(seen[0].label, c.first);
        // effectsAt counts from 1, so the completion itself is at effectsAt - 1 and the one before
        // it at effectsAt - 2.
        EXPECT_FALSE(seen[c.effectsAt - 2].effects);
        EXPECT_TRUE(seen[c.effectsAt - 1].effects);
        if (c.map == 1) {
            // The head follows the whole percent and not the exact share: -75 + 3 * 10.58 =
            // -43.26, where 3.57 % would give about -37.2.
            EXPECT_FLOAT_EQ(seen[0].headX, -43.26f);
        }
        EXPECT_EQ(DataStaticMap.MapId, c.map);
        // Longer than the 1.5 s fade to the next screen, so that it is over before the next case
        // replaces the scene.
        h.advance(2);
    }
}

// A missing or bad image completes like any other: its frames stay out and
// the bar still reaches 100 %.
TEST_F(DataLoadingTest, ABadImageCompletesWithoutItsFrames) {
    const std::string scratch = engine::FileUtils::instance().getSearchPaths().front();
    writeAsset("GameUI/GameUIPlist.kvt", "not an enciphered image");
    // The scratch directory stays in front of the asset directory, so the bad file is found in
    // place of the real one while the other atlases still load.
    engine::FileUtils::instance().setSearchPaths({scratch, SB_ASSET_DIR});
    SceneLoadingData* layer = startLoading();
    ASSERT_NE(layer, nullptr);
    completions(layer);
    EXPECT_EQ(layer->AtlasCount, 32);
    EXPECT_EQ(layer->PercentLabel->getString(), "100%");
    auto& frames = engine::SpriteFrameCache::instance();
    // Frames from two other atlases must be there; otherwise the missing button frame below could
    // just mean that nothing was loaded at all.
    EXPECT_NE(frames.getSpriteFrameByName("SceneMap/MapAct/MapActPlist.png"), nullptr);
    EXPECT_NE(frames.getSpriteFrameByName("GameProp/prop_bg.png"), nullptr);
    EXPECT_EQ(frames.getSpriteFrameByName("GameUI/Btn_Green_0.png"), nullptr);
    // The bad image does not hold up the change to the next screen either.
    EXPECT_EQ(sbtest::SceneName(h.scene()), "TransitionFade");
}

TEST_F(DataLoadingTest, TheFirstScreenIsTheStoryTheFirstLevelOrTheMap) {
    enum Screen { Story, FirstLevel, Map };
    // A pending story wins even for a developer. The first level comes only when the story is
    // done, the first house is pending and the developer switch is off; the remaining cases go to
    // the map.
    const struct {
        bool storyPending, firstHousePending, developer;
        Screen want;
    } cases[] = {
        {true, true, false, Story}, {true, true, true, Story},  {false, true, false, FirstLevel},
        {false, true, true, Map},   {false, false, false, Map}, {false, false, true, Map},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.storyPending << c.firstHousePending << c.developer);
        setBool("Game_Teach_Id_29_Sign", c.storyPending);
        setBool("Game_Teach_Id_0_Sign", c.firstHousePending);
        GameApplication::DataStaticStting.BoolDeveloper = c.developer;
        LoadingStaticData = {};
        // Neither outcome checked below leaves a 2, so the 1 for the first level and the 0 for the
        // map must have been written by the scene.
        LoadingStaticData.LoadKind = 2;
        GameInfoStateData.PropNum[0] = 0;
        SceneLoadingData* layer = startLoading();
        ASSERT_NE(layer, nullptr);
        completions(layer);
        EXPECT_EQ(GameInfoStateData.PropNum[0], 3);  // the records are in
        // Null when the running scene is not a fade. The first level is entered without one: the
        // loading scene stays and gets a LoadingBeforeBlank child instead.
        auto* fade = dynamic_cast<engine::TransitionFade*>(h.scene());
        if (c.want == FirstLevel) {
            EXPECT_EQ(fade, nullptr);
            engine::Node* blank = nullptr;
            for (engine::Node* child : layer->getChildren()) {
                if (std::string(child->typeName()) == "LoadingBeforeBlank") blank = child;
            }
            ASSERT_NE(blank, nullptr);
            EXPECT_EQ(blank->getLocalZOrder(), 100);
            EXPECT_EQ(LoadingStaticData.LoadKind, 1);
            EXPECT_FALSE(LoadingStaticData.BoolParty);
            EXPECT_EQ(LoadingStaticData.HouseId, 0);
            EXPECT_EQ(LoadingStaticData.LevelId, 0);
            EXPECT_EQ(LoadingStaticData.LevelStar, 0);
        } else {
            ASSERT_NE(fade, nullptr);
            EXPECT_DOUBLE_EQ(fade->getDuration(), 1.5);
            EXPECT_EQ(sbtest::SceneName(fade->getInScene()),
                      c.want == Story ? "GameWelcomeCg" : "SceneLevelMap");
            if (c.want == Map) {
                EXPECT_EQ(LoadingStaticData.LoadKind, 0);
            }
        }
        h.advance(3);
    }
}

TEST_F(DataLoadingTest, StoppingAtHomeNeverLoads) {
    GameApplication::DataStaticStting.BoolStopAtHome = true;
    h.director().replaceScene(SceneLoadingData::scene());
    h.step();
    // The layer pointer is never set in this mode, so startLoading() would return null; the test
    // starts the scene by hand.
    EXPECT_EQ(GAME_SCENE_LOADING_THIS, nullptr);
    // Well past the 2.5 s wait after which the loads would be asked for.
    h.advance(10);
    EXPECT_EQ(sbtest::SceneName(h.scene()), "SceneLoadingData");
    EXPECT_EQ(engine::TextureCache::instance().getPendingAsyncCount(), 0u);
}

TEST_F(DataLoadingTest, TheHomeLogoFollowsTheLanguageAndPopsIn) {
    useShippedAssets();
    const struct {
        int language;
        const char* logo;
        bool ribbon;
    } cases[] = {
        {0, "logo_cn.png", true}, {1, "logo_cn.png", true},  {2, "logo_en.png", false},
        {3, "logo_ko.png", true}, {4, "logo_en.png", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        GameComData.LanguageId = c.language;
        h.director().replaceScene(SceneLoadingData::scene());
        h.step();
        // The home node is reached by position, as the first child of the scene's first child, so
        // a change in the order of adding breaks this test. The parts below it are found by tag.
        engine::Node* home = h.scene()->getChildren().front()->getChildren().front();
        engine::Node* group = home->getChildByTag(50);
        ASSERT_NE(group, nullptr);
        auto* logo = group->getChildByTag(80)->getChildByTag<engine::Sprite>(6);
        EXPECT_TRUE(logo->getTexture()->getName().ends_with(c.logo))
            << logo->getTexture()->getName();
        EXPECT_EQ(group->getChildByTag(8)->isVisible(), c.ribbon);
        // The group is hidden at first, appears below its full size within 0.55 s, and has settled
        // at a scale of exactly 0.9 a second later.
        EXPECT_FALSE(group->isVisible());
        h.advance(0.55);
        EXPECT_TRUE(group->isVisible());
        EXPECT_LT(group->getScale(), 0.9f);
        h.advance(1);
        EXPECT_FLOAT_EQ(group->getScale(), 0.9f);
        h.advance(5);
    }
}

}  // namespace
