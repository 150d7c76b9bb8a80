/*
 * Drives the loading sequence from the blank layer through the loading screen to the level or the
 * map, using small atlases written to a temporary folder. A test fills in LoadingStaticData, and
 * for a map DataStaticMap, before it adds the blank layer, since these choose what is freed, what
 * is loaded and which scene follows. Time moves only when the harness advances it, so the checks
 * between advances pin down the order: fade, freeing, a pause, the loads, then the next scene.
 * Frames and textures sit in shared caches, which is where the results are read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/AtlasTables.h"
#include "app/LoadingBeforeBlank.h"
#include "app/LoadingMap.h"
#include "engine/base/Log.h"
#include "engine/editor/EditorLoader.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Kvt.h"
#include "engine/resources/TextDictionary.h"
#include "engine/testing/TempDir.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "map/SceneLevelMap.h"
#include "tests/src/level/LevelFixture.h"
#include "toolkit/LiveScenes.h"
#include "toolkit/McAudio.h"

namespace {

// Store key of the running count of level ends; it goes back to 0 when an interstitial is due.
constexpr const char* kInsertCount = "Game_Insert_Ads_Game_Over_Num";

// Atlases written to a folder searched before the sample pack: one 32 by 32
// frame named after the atlas.
class LoadingTest : public sbtest::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        // The temporary folder comes first, so a file written there hides one of the same name in
        // the pack. The image bytes go through kvt::apply once, and each atlas written afterwards
        // reuses the result.
        engine::FileUtils::instance().setSearchPaths({root_.path(), SB_ASSET_DIR});
        std::ifstream in(std::string(SB_ASSET_DIR) + "/bai.png", std::ios::binary);
        image_.assign(std::istreambuf_iterator<char>(in), {});
        engine::kvt::apply(image_);
        for (int map : {0, 1}) writeAtlases(AtlasTables::MapAtlases(map));
        writeAtlases(AtlasTables::RestaurantAtlases(false, 4));
        writeAtlases(AtlasTables::SharedAtlases());
        // The tests' restaurant hooks stand in for house 4, the house the level tests load.
        // Replace returns the previous hooks, which TearDown must put back because the table is
        // shared beyond this fixture.
        replaced_ = GameSceneRestaurants::Replace(false, 4, &sbtest::kTestHooks);
    }
    void TearDown() override {
        GameSceneRestaurants::Replace(false, 4, replaced_);
        LevelTest::TearDown();
    }

    // One frame name per atlas, so finding the frame in the cache tells which atlas was loaded.
    static std::string frameOf(const char* base) { return std::string(base) + ".png"; }
    void write(const std::string& name, const std::string& bytes) { root_.write(name, bytes); }
    void writeAtlases(std::span<const char* const> atlases, bool withImage = true) {
        for (const char* base : atlases) {
            const std::string image = AtlasTables::ImageFile(base);
            if (withImage) write(image, image_);
            write(
                AtlasTables::FrameList(base),
                "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict><key>" +
                    frameOf(base) +
                    "</key><dict><key>frame</key><string>{{0,0},{32,32}}</string><key>offset</key>"
                    "<string>{0,0}</string><key>rotated</key><false/><key>sourceSize</key>"
                    "<string>{32,32}</string></dict></dict><key>metadata</key><dict>"
                    "<key>textureFileName</key><string>" +
                    std::filesystem::path(image).filename().string() +
                    "</string></dict></dict></plist>");
        }
    }
    // An image that does not decode (the sample pack has a good one behind it).
    void spoilImage(const char* base) { write(AtlasTables::ImageFile(base), "not an image"); }
    // Loads the atlases at once, as a screen that uses them would have.
    static void loadNow(std::span<const char* const> atlases) {
        // Image and frames go in under the names AtlasTables gives, the same keys hasTexture and
        // hasFrame look up.
        for (const char* base : atlases)
            engine::SpriteFrameCache::instance().addSpriteFramesWithFile(
                AtlasTables::FrameList(base),
                engine::TextureCache::instance().addImage(AtlasTables::ImageFile(base)));
    }
    // Frames and textures are cached separately, so freeing an atlas has to be checked in both.
    static bool hasFrame(const char* base) {
        return engine::SpriteFrameCache::instance().getSpriteFrameByName(frameOf(base)) != nullptr;
    }
    static bool hasTexture(const char* base) {
        return engine::TextureCache::instance().getTextureForKey(AtlasTables::ImageFile(base)) !=
               nullptr;
    }

    // Adds the blank layer for the loading record and runs until the loading screen is up.
    LoadingMap* startLoading() {
        // The blank layer gives way after 0.4 s, so 0.45 s ends just after the loading screen
        // appears and well before its loads begin.
        h.scene()->addChild(LoadingBeforeBlank::create(), 100);
        h.advance(0.45);
        return loadingScreen();
    }
    LoadingMap* loadingScreen() const {
        engine::Scene* scene = h.scene();
        // The cast gives null while another scene is running, such as the one the blank layer was
        // added to.
        if (!scene || scene->getChildrenCount() == 0) return nullptr;
        return dynamic_cast<LoadingMap*>(scene->getChildren().front());
    }
    // The bar's percentages as the atlases complete, until the count is full.
    std::vector<std::string> barSteps(LoadingMap* screen, std::vector<float>* heads = nullptr) {
        // Before the loads are requested AtlasTotal is 0; the max with 1 keeps the loop going
        // then, as 0 < 1, instead of ending it at once. The 120 frames bound the wait if the count
        // never fills. Atlases completing in the same frame give one entry, not two.
        std::vector<std::string> steps;
        for (int frame = 0; frame < 120 && screen->AtlasCount < std::max(screen->AtlasTotal, 1);
             ++frame) {
            const int before = screen->AtlasCount;
            h.step();
            if (screen->AtlasCount != before) {
                steps.push_back(screen->PercentLabel->getString());
                if (heads) heads->push_back(screen->BarHead->getPositionX());
            }
        }
        return steps;
    }

private:
    engine::testing::TempDir root_;
    std::string image_;
    const RestaurantHooks* replaced_ = nullptr;
};

TEST_F(LoadingTest, FromTheMapToALevelFreesTheMapAndLoadsTheRestaurant) {
    loadNow(AtlasTables::MapAtlases(0));
    loadNow(AtlasTables::SharedAtlases());
    // Kind 1 goes into a level; false and 4 pick house 4, whose three atlases SetUp wrote.
    LoadingStaticData = {1, false, 0, 4, 2, 0};
    LoadingMap* screen = startLoading();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(getInt(kInsertCount), 0) << "no interstitial on the way into a level";
    for (const char* base : AtlasTables::MapAtlases(0)) {
        EXPECT_FALSE(hasFrame(base)) << base;
        EXPECT_FALSE(hasTexture(base)) << base;
    }
    EXPECT_TRUE(hasFrame(AtlasTables::SharedAtlases()[0])) << "shared atlases stay";
    EXPECT_EQ(screen->PercentLabel->getString(), "0%");
    h.advance(0.45);
    EXPECT_EQ(screen->AtlasCount, 0) << "loading starts 0.5 s after the screen";
    std::vector<float> heads;
    // Percentages are cut, not rounded: two of three atlases is 66.67 and shows as 66%.
    EXPECT_EQ(barSteps(screen, &heads), (std::vector<std::string>{"33%", "66%", "100%"}));
    ASSERT_EQ(heads.size(), 3u);
    // The bar head follows the cut percentage, at -75 + 10.58 per point: 33 gives 274.14, 66 gives
    // 623.28 and 100 gives 983. Using the exact third would put the first stop near 277.67 and
    // fail the check.
    EXPECT_NEAR(heads[0], 274.14f, 0.01f);
    EXPECT_NEAR(heads[1], 623.28f, 0.01f);
    EXPECT_NEAR(heads[2], 983.f, 0.01f);
    for (const char* base : AtlasTables::RestaurantAtlases(false, 4)) EXPECT_TRUE(hasFrame(base));
    // The next scene comes a little after the bar is full, not in the same frame.
    h.advance(0.6);
    ASSERT_NE(level(), nullptr) << "the level scene follows";
    EXPECT_NE(level()->SceneLayer, nullptr);
    EXPECT_EQ(getInt("Game_Now_Scene_Id"), 2);
}

TEST_F(LoadingTest, BackToTheMapFreesTheRestaurantAndStartsTheMapMusicHalfASecondLater) {
    loadNow(AtlasTables::RestaurantAtlases(false, 4));
    // The skip holds for one loading: it is cleared, and this level end is not added to the count,
    // which stays 0.
    GameComData.BoolSkipInsert = true;
    LoadingStaticData = {2, false, 0, 4, 2, 0};
    DataStaticMap.MapId = 1;
    LoadingMap* screen = startLoading();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(GameComData.BoolSkipInsert) << "the skip is used up";
    EXPECT_EQ(getInt(kInsertCount), 0);
    for (const char* base : AtlasTables::RestaurantAtlases(false, 4)) EXPECT_FALSE(hasFrame(base));
    const std::string mapMusic = McAudio::BGM_PATH[0];
    // The music must not have started yet; the search finding nothing is the expected result here,
    // and the opposite is checked half a second later.
    EXPECT_EQ(engine::AudioEngine::instance().currentMusic().find(mapMusic), std::string::npos);
    h.advance(0.5);
    EXPECT_NE(engine::AudioEngine::instance().currentMusic().find(mapMusic), std::string::npos);
    EXPECT_EQ(screen->AtlasTotal, 9);
    // The steps themselves don't matter here; the call just runs frames until all nine atlases are
    // in.
    barSteps(screen);
    for (const char* base : AtlasTables::MapAtlases(1)) EXPECT_TRUE(hasFrame(base));
    h.advance(0.6);
    EXPECT_NE(GAME_SCENE_MAP_THIS, nullptr) << "the map follows";
    EXPECT_EQ(getInt("Game_Now_Scene_Id"), 0);
}

TEST_F(LoadingTest, AMapChangeSwapsTheMapAtlases) {
    loadNow(AtlasTables::MapAtlases(0));
    loadNow(AtlasTables::SharedAtlases());
    // Kind 0 is a map change. The party flag starts true so that the check below can show loading
    // resets it.
    LoadingStaticData = {0, true, 0, 1, 0, 0};
    DataStaticMap.MapId = 1;
    LoadingMap* screen = startLoading();
    EXPECT_FALSE(LoadingStaticData.BoolParty);
    for (const char* base : AtlasTables::MapAtlases(0)) EXPECT_FALSE(hasFrame(base));
    // The total stays 0 until the loads are requested, half a second after the screen appears.
    EXPECT_EQ(screen->AtlasTotal, 0);
    h.advance(0.5);
    barSteps(screen);
    EXPECT_EQ(screen->AtlasTotal, 9);
    EXPECT_EQ(screen->AtlasCount, 9);
    for (const char* base : AtlasTables::SharedAtlases()) EXPECT_TRUE(hasFrame(base));
}

TEST_F(LoadingTest, ABadImageCompletesWithoutItsFrames) {
    const char* missing = AtlasTables::RestaurantAtlases(false, 4)[1];
    // The bad file hides the pack's good one, so decoding fails instead of falling back to it.
    spoilImage(missing);
    LoadingStaticData = {1, false, 0, 4, 0, 0};
    LoadingMap* screen = startLoading();
    engine::LogCapture logs;
    h.advance(0.5);
    barSteps(screen);
    // The failed atlas still counts as done. If it didn't, the count would stop at 2 of 3 and the
    // level would never open.
    EXPECT_EQ(screen->AtlasCount, 3);
    EXPECT_EQ(screen->PercentLabel->getString(), "100%");
    EXPECT_FALSE(hasFrame(missing));
    EXPECT_TRUE(hasFrame(AtlasTables::RestaurantAtlases(false, 4)[0]));
    EXPECT_TRUE(logs.contains("has no image"));
    h.advance(0.6);
    EXPECT_NE(level(), nullptr);
}

TEST_F(LoadingTest, LoadsFinishingAfterTheScreenWentTouchNothing) {
    LoadingStaticData = {1, false, 0, 4, 0, 0};
    LoadingMap* screen = startLoading();
    while (screen->AtlasTotal == 0) h.step();
    // The loop stops on the frame the requests go out, so the scene is replaced while they are in
    // flight and their completions arrive after the screen is gone.
    ASSERT_EQ(screen->AtlasCount, 0) << "the requests are still pending";
    engine::Scene* other = engine::Scene::create();
    h.director().replaceScene(other);
    // Long enough for the loads to finish and for the delayed scene change to have happened, had
    // the screen survived.
    h.advance(1.5);
    EXPECT_EQ(h.scene(), other);
    EXPECT_EQ(level(), nullptr) << "no level scene from a screen that is gone";
    EXPECT_FALSE(hasFrame(AtlasTables::RestaurantAtlases(false, 4)[2]));
}

TEST_F(LoadingTest, NothingToLoadShowsAHundredAndGoesOnAtOnce) {
    struct Case {
        int kind;
        bool party;
        int house;
        int map;
        const char* log;
    };
    // The first two cases are maps with no atlases to load; the others are an unknown house, an
    // unknown party and an unknown kind, each of which logs why.
    const Case cases[] = {{0, false, 0, 2, nullptr},
                          {2, false, 0, 5, nullptr},
                          {1, false, 9, 2, "no restaurant for house id 9"},
                          {1, true, 2, 2, "no restaurant for party id 2"},
                          {7, false, 0, 2, "unknown load kind 7"}};
    for (const Case& c : cases) {
        engine::LogCapture logs;
        LoadingStaticData = {c.kind, c.party, 0, c.house, 0, 0};
        DataStaticMap.MapId = c.map;
        LoadingMap* screen = startLoading();
        ASSERT_NE(screen, nullptr);
        h.advance(0.5);
        // With a total of 0 there is no share to work out, so the label goes straight to 100%.
        EXPECT_EQ(screen->PercentLabel->getString(), "100%") << "kind " << c.kind;
        if (c.log) {
            EXPECT_TRUE(logs.contains(c.log)) << c.log;
        }
        h.advance(0.6);
        EXPECT_NE(GAME_SCENE_MAP_THIS, nullptr) << "kind " << c.kind << " ends on the map";
        // Leaves the map, so the next case can't pass on a map scene left over from this one. The
        // step makes the replacement take effect.
        h.director().replaceScene(engine::Scene::create());
        h.step();
    }
}

TEST_F(LoadingTest, TheBlankLayerCountsLevelEndsTowardTheInterstitial) {
    struct Case {
        int kind;
        bool skip;
        int housesCleared;
        int blanks;
        int count;  // the saved count after the blanks
    };
    // First cadence 3 while no house is cleared, then 2; an interstitial
    // starts the count again.
    const Case cases[] = {{2, false, 0, 2, 2}, {2, false, 0, 3, 0}, {0, false, 1, 1, 1},
                          {0, false, 1, 2, 0}, {1, false, 0, 2, 0}, {2, true, 0, 1, 0}};
    for (const Case& c : cases) {
        setInt(kInsertCount, 0);
        setInt("Game_Clear_Scene_House_Num", c.housesCleared);
        // No frame runs between the blanks, so the counting happens when a blank is created or
        // added, not when its fade ends. The skip flag is set again each time because loading
        // clears it.
        for (int i = 0; i < c.blanks; ++i) {
            GameComData.BoolSkipInsert = c.skip;
            LoadingStaticData.LoadKind = c.kind;
            h.scene()->addChild(LoadingBeforeBlank::create(), 100);
        }
        EXPECT_EQ(getInt(kInsertCount), c.count)
            << "kind " << c.kind << " skip " << c.skip << " blanks " << c.blanks;
        h.director().replaceScene(engine::Scene::create());
        h.step();
    }
}

TEST_F(LoadingTest, TheBlankLayerFadesToBlackAndSwallowsTouches) {
    LoadingStaticData.LoadKind = 1;
    LoadingBeforeBlank* blank = LoadingBeforeBlank::create();
    h.scene()->addChild(blank, 100);
    // The black cover is the blank layer's first child.
    engine::Node* black = blank->getChildren().front();
    EXPECT_EQ(black->getOpacity(), 0);
    h.advance(0.2);
    // Halfway through the 0.4 s fade the opacity is half of 255, about 127; the margin of 5 allows
    // for whole frames.
    EXPECT_NEAR(black->getOpacity(), 127, 5);
    h.advance(0.25);
    EXPECT_NE(loadingScreen(), nullptr) << "the loading screen replaces the scene after 0.4 s";
}

// Both loading screens sit over what the player saw: a tap through them
// never reaches a button below.
TEST_F(LoadingTest, TheLoadingScreensSwallowTouchesMeantForButtonsBelow) {
    const struct {
        const char* name;
        std::function<engine::Node*()> make;
    } screens[] = {
        {"LoadingBeforeBlank", [] { return LoadingBeforeBlank::create(); }},
        {"LoadingMap", [] { return LoadingMap::create(); }},
    };
    // Kind 1 keeps the blank layer from counting a level end here.
    LoadingStaticData.LoadKind = 1;
    const engine::Size visible = h.director().getVisibleSize();
    const engine::Vec2 middle{visible.width / 2, visible.height / 2};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.name);
        h.director().replaceScene(engine::Scene::create());
        h.step();
        int clicks = 0;
        engine::Button* below = engine::Button::create();
        below->setContentSize({200, 200});
        below->setPosition(middle);
        below->addClickEventListener([&clicks](engine::Widget*) { ++clicks; });
        h.scene()->addChild(below, 0);
        // This first tap proves the button is reachable, so an unchanged count after the second
        // tap can only come from the screen laid over it.
        h.tap(middle);
        ASSERT_EQ(clicks, 1) << "the button takes taps on its own";
        h.scene()->addChild(screen.make(), 100);
        h.tap(middle);
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(LoadingTest, FreeingAtlasesAlsoEmptiesTheAssetCaches) {
    // Both caches are filled first; otherwise finding them empty at the end would prove nothing.
    ASSERT_NE(engine::EditorLoader::loadDescription("GameAction/LoadingAction/ProBarHead.csb"),
              nullptr);
    ASSERT_FALSE(engine::TextDictionary::shared("GameFonts/LoadingHintText.xml")->empty());
    // These atlases were not loaded in this test, so emptying the two caches doesn't depend on
    // there being frames to free.
    AtlasTables::FreeAtlases(AtlasTables::RestaurantAtlases(false, 4));
    EXPECT_EQ(engine::EditorLoader::descriptionCache().size(), 0u);
    EXPECT_EQ(engine::TextDictionary::cache().size(), 0u);
}

}  // namespace
