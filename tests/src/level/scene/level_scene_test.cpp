/*
 * Starts real level scenes around a test restaurant that records the calls it receives, and checks
 * what the start builds, spends and unlocks. Shared game data set before the start chooses the
 * map, house and stamina; the scene then passes pauses, props and tutorial steps on to the
 * restaurant. Other tests make the restaurant fail to appear and follow the level back to the map,
 * with its stamina point returned. The restaurant table is shared too, so a test that replaces a
 * row puts the old one back.
 */
#include <gtest/gtest.h>

#include "app/LoadingBeforeBlank.h"
#include "app/LoadingMap.h"
#include "data/GameScaneData.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "level/orders/GameSceneFoodsMenu.h"
#include "level/scene/GameSceneRestaurants.h"
#include "level/statusbar/GameStatusBar.h"
#include "levelflow/GamePauseLayer.h"
#include "tests/src/level/LevelFixture.h"
#include "toolkit/LiveScenes.h"
#include "toolkit/McAudio.h"
#include "toolkit/ShieldLayer.h"

namespace {

using sbtest::TestRestaurant;

class LevelSceneTest : public sbtest::LevelTest {};

// Gives the first direct child of type T, or null. Deeper nodes are not searched, so a match also
// proves who the parent is.
template <typename T>
T* childOfType(engine::Node* parent) {
    for (engine::Node* child : parent->getChildren())
        if (auto* found = dynamic_cast<T*>(child)) return found;
    return nullptr;
}

TEST_F(LevelSceneTest, SetUpBuildsTheScreenAndTakesOneStamina) {
    setInt("Game_Vit_Now_Num", 5);
    GameScene* scene = startLevel();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(getInt("Game_Vit_Now_Num"), 4);
    EXPECT_EQ(getInt("Game_Now_Scene_Id"), 2);
    EXPECT_EQ(GAME_SCENE_GAME_THIS, scene);
    EXPECT_TRUE(GameScaneData.BoolPropNeedOpen);
    ASSERT_NE(scene->ShieldNode, nullptr);
    EXPECT_EQ(scene->ShieldNode->getParent(), scene);
    EXPECT_EQ(scene->ShieldNode->getLocalZOrder(), 100);
    ASSERT_NE(scene->GameLayer, nullptr);
    EXPECT_EQ(scene->GameLayer->getLocalZOrder(), 10);
    // (1180 - 1560) / 2 = -190: a layer 1560 wide is centred on a width of 1180 and reaches 190
    // past it on each side.
    EXPECT_FLOAT_EQ(scene->GameLayer->getPositionX(), (1180.f - 1560.f) / 2);
    ASSERT_NE(scene->StatusBar, nullptr);
    EXPECT_EQ(scene->StatusBar->getParent(), scene->GameLayer);
    EXPECT_NE(scene->CandiesNode, nullptr);
    EXPECT_NE(childOfType<GameSceneFoodsMenu>(scene), nullptr);
    ASSERT_NE(scene->SceneLayer, nullptr);
    EXPECT_EQ(scene->SceneLayer->getParent(), scene->GameLayer);
    EXPECT_EQ(scene->SceneLayer->getLocalZOrder(), 5);
    engine::Button* pause = childOfType<engine::Button>(scene->GameLayer);
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->getPosition(), (engine::Vec2{1282, 672}));
}

TEST_F(LevelSceneTest, InfiniteStaminaSpendsNothing) {
    setInt("Game_Vit_Now_Num", 3);
    // A remaining value above 0 with a stamp of now counts as infinite stamina; a value of 0 does
    // not.
    setInt("Game_Vit_Surplus_Infinity_Time_Value", 600);
    setInt("Game_Vit_Infinity_Time_Value", stampNow());
    startLevel();
    EXPECT_EQ(getInt("Game_Vit_Now_Num"), 3);
}

TEST_F(LevelSceneTest, MusicFollowsTheMap) {
    for (const int map : {0, 1, 2}) {
        // Without the reset, the music of the turn before could satisfy the check. Maps 0 and 2
        // share one track and map 1 has its own.
        engine::AudioEngine::instance().reset();
        DataStaticMap.MapId = map;
        startLevel();
        const std::string expected = McAudio::BGM_PATH[map == 1 ? 3 : 1];
        EXPECT_NE(engine::AudioEngine::instance().currentMusic().find(expected), std::string::npos)
            << "map " << map;
    }
}

TEST_F(LevelSceneTest, FirstLevelOfTheFirstHouseUnlocksItsStarterGoods) {
    // -1 stands for a level not played yet; the start itself raises it to 0.
    GameInfoStateData.LevelStarState[0][0] = -1;
    startLevel();
    EXPECT_EQ(GameInfoStateData.LevelStarState[0][0], 0) << "level 0 marked played";
    int kitchens = 0;
    for (int k = 0; k < 3; ++k) kitchens += GameInfoStateData.KitchenBoolClear[0][k];
    int foods = 0;
    for (int f = 0; f < 6; ++f) foods += GameInfoStateData.FoodBoolClear[0][f];
    EXPECT_GT(kitchens, 0);
    EXPECT_GT(foods, 0);
}

TEST_F(LevelSceneTest, NoUnlockOnceTheFirstTutorialIsDoneOrOnAnotherLevel) {
    // Each turn breaks one condition. Turn 0 stays on the first level with the sign false, which
    // here means the tutorial is done; turn 1 keeps the sign true but starts LevelStar 1.
    for (int variant : {0, 1}) {
        // Clears the unlocks, so that nothing from an earlier start is counted.
        GameInfoStateData = {};
        setBool("Game_Teach_Id_0_Sign", variant == 0 ? false : true);
        LoadingStaticData.LevelStar = variant;
        startLevel();
        for (int f = 0; f < 6; ++f) EXPECT_FALSE(GameInfoStateData.FoodBoolClear[0][f]);
    }
}

// The scene still exists without its restaurant, so its calls must cope with a null one until the
// map replaces it. The curtain is already on the scene after the start; the map itself runs within
// the next 0.5 s.
TEST_F(LevelSceneTest, ARestaurantThatIsNotCreatedSendsTheLevelToTheMap) {
    TestRestaurant::failCreate = true;
    DataStaticMap.LevelIndex = 7;
    engine::LogCapture logs;
    GameScene* scene = startLevel();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(logs.contains("was not created"));
    EXPECT_EQ(scene->SceneLayer, nullptr);
    EXPECT_EQ(LoadingStaticData.LoadKind, 2);
    EXPECT_EQ(DataStaticMap.LevelIndex, 7);
    EXPECT_NE(childOfType<LoadingBeforeBlank>(scene), nullptr);
    // The hooks find no restaurant and do nothing.
    scene->OverGameAllFoodCancelled();
    // Gives the pause a used prop to hand over, so the empty record shows that the missing
    // restaurant was skipped.
    GameInfoStateData.PropBoolUse[5] = true;
    scene->PauseSetPropUpdataInfo();
    scene->BoolTeach = true;
    scene->GameTeachSceneNextStep(true);
    EXPECT_EQ(TestRestaurant::record.cancelled, 0);
    EXPECT_TRUE(TestRestaurant::record.pauseProps.empty());
    EXPECT_TRUE(TestRestaurant::record.teachSteps.empty());
    h.advance(0.5);
    EXPECT_NE(childOfType<LoadingMap>(h.scene()), nullptr);
    EXPECT_EQ(GAME_SCENE_GAME_THIS, nullptr);
}

// A level that cannot run costs nothing: the point its start took comes
// back, a start that took none gets none, and the count stays at most 5.
TEST_F(LevelSceneTest, ALevelThatCannotRunGivesBackTheStaminaPointItsStartTook) {
    // With 3 points the start takes one, leaving 2, and the failure brings back 3. With 0 points
    // or infinite stamina nothing was taken, so nothing may be returned.
    const struct {
        int before;
        bool infinite;
        int after;
    } cases[] = {{3, false, 3}, {5, false, 5}, {0, false, 0}, {3, true, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        setInt("Game_Vit_Now_Num", c.before);
        setInt("Game_Vit_Time_Value", stampNow());
        setInt("Game_Vit_Surplus_Time_Value", 1800);
        setInt("Game_Vit_Surplus_Infinity_Time_Value", c.infinite ? 600 : 0);
        setInt("Game_Vit_Infinity_Time_Value", stampNow());
        TestRestaurant::failCreate = true;
        const int ends = MapBtnBoolClear.GameOverNum;
        engine::LogCapture logs;
        GameScene* scene = startLevel();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(getInt("Game_Vit_Now_Num"), c.after);
        EXPECT_EQ(MapBtnBoolClear.GameOverNum, ends) << "not a level played";
        EXPECT_FALSE(scene->BoolVitTaken) << "given back once";
        // A second call finds BoolVitTaken cleared and must not add another point.
        scene->GiveBackStartVit();
        EXPECT_EQ(getInt("Game_Vit_Now_Num"), c.after);
    }
}

TEST_F(LevelSceneTest, AHouseWhoseRestaurantIsNotBuiltYetGoesToTheMap) {
    // House 3's row with a creator that gives null, as one not built yet does.
    const RestaurantHooks* own = GameSceneRestaurants::Hooks(false, 3);
    // Only the creator is changed; the rest of the row stays as it was.
    RestaurantHooks unbuilt = *own;
    unbuilt.create = [](GameScene*) -> GameSceneCommon* {
        engine::log("TestKitchen: the restaurant of house 3 is not built yet");
        return nullptr;
    };
    GameSceneRestaurants::Replace(false, 3, &unbuilt);
    LoadingStaticData.HouseId = 3;
    engine::LogCapture logs;
    GameScene* scene = startLevel();
    // Put back before the first ASSERT: a failing ASSERT leaves the test at once, and the table
    // would keep a pointer to the local row.
    GameSceneRestaurants::Replace(false, 3, own);
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(logs.contains("not built yet"));
    EXPECT_EQ(scene->GameCake, nullptr);
    EXPECT_EQ(LoadingStaticData.LoadKind, 2);
}

// Prop 2 was in use before the start and is not reported. The first pause reports 5, and the
// second reports 8 without repeating 5.
TEST_F(LevelSceneTest, APauseHandsEachPropToTheRestaurantOnce) {
    GameInfoStateData.PropBoolUse[2] = true;  // taken into the level
    GameScene* scene = startLevel();
    GameInfoStateData.PropBoolUse[5] = true;
    scene->PauseSetPropUpdataInfo();
    GameInfoStateData.PropBoolUse[8] = true;
    scene->PauseSetPropUpdataInfo();
    EXPECT_EQ(TestRestaurant::record.pauseProps, (std::vector<int>{5, 8}));
}

TEST_F(LevelSceneTest, ThePauseButtonOpensThePausePopupOnTheRunningScene) {
    GameScene* scene = startLevel();
    // The button's place is given in the layer's own coordinates, and the layer is shifted, so the
    // tap needs the world position.
    h.tap(scene->GameLayer->convertToWorldSpace({1282, 672}));
    EXPECT_EQ(getInt("Game_Now_Scene_Id"), 3);
    auto* popup = dynamic_cast<GamePauseLayer*>(h.scene()->getChildByTag(530));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), 12);
    GameInfoStateData.PropBoolUse[6] = true;
    // Resuming hands over the props used during the pause, which is why prop 6 reaches the record
    // without a direct call.
    popup->ResumeGame();
    EXPECT_EQ(getInt("Game_Now_Scene_Id"), 2);
    EXPECT_EQ(TestRestaurant::record.pauseProps, (std::vector<int>{6}));
}

TEST_F(LevelSceneTest, TutorialStepsGoToTheRunningRestaurantOnlyInATutorialLevel) {
    GameScene* scene = startLevel();
    scene->GameTeachSceneNextStep(true);
    EXPECT_TRUE(TestRestaurant::record.teachSteps.empty()) << "not a tutorial level";
    scene->BoolTeach = true;
    scene->GameTeachSceneNextStep(false);
    scene->GameTeachSceneNextStep(true);
    EXPECT_EQ(TestRestaurant::record.teachSteps, (std::vector<bool>{false, true}));
}

TEST_F(LevelSceneTest, TheTutorialFlagIsCopiedFromTheRestaurant) {
    TestRestaurant::runsTeach = true;
    EXPECT_TRUE(startLevel()->BoolTeach);
}

// The two steps carry different values, so the record shows which one arrived: the true sent on
// map 1 is dropped, and the false sent on map 0 gets through.
TEST_F(LevelSceneTest, APartyTutorialFollowsTheCurrentMap) {
    const RestaurantHooks* beach = GameSceneRestaurants::Replace(true, 0, &sbtest::kTestHooks);
    LoadingStaticData.BoolParty = true;
    LoadingStaticData.HouseId = 0;
    TestRestaurant::runsTeach = true;
    GameScene* scene = startLevel();
    DataStaticMap.MapId = 1;  // the snowfield's map: the beach venue is not stepped
    scene->GameTeachSceneNextStep(true);
    DataStaticMap.MapId = 0;
    scene->GameTeachSceneNextStep(false);
    GameSceneRestaurants::Replace(true, 0, beach);
    EXPECT_EQ(TestRestaurant::record.teachSteps, (std::vector<bool>{false}));
}

TEST_F(LevelSceneTest, DeveloperButtonsOnlyWithTheDeveloperSetting) {
    for (bool developer : {false, true}) {
        GameApplication::DataStaticStting.BoolDeveloper = developer;
        GameScene* scene = startLevel();
        int buttons = 0;
        // Counts only buttons at order 102, which lies above the shield's 100.
        for (engine::Node* child : scene->getChildren())
            buttons +=
                dynamic_cast<engine::Button*>(child) != nullptr && child->getLocalZOrder() == 102;
        EXPECT_EQ(buttons, developer ? 3 : 0);
    }
}

TEST_F(LevelSceneTest, TheSceneRegisterIsClearedWhenTheLevelGoes) {
    startLevel();
    h.director().replaceScene(engine::Scene::create());
    // The steps let the director switch scenes and let go of the old level before the register is
    // read.
    h.step();
    h.step();
    EXPECT_EQ(GAME_SCENE_GAME_THIS, nullptr);
}

}  // namespace
