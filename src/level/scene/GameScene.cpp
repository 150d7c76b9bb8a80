// The level scene's set-up, its pause button and the developer buttons.
#include "level/scene/GameScene.h"

#include "data/DataHouseGoodsInfo.h"
#include "data/DataStaticGlobal.h"
#include "data/DataTimeControl.h"
#include "data/GameScaneData.h"
#include "data/GlobalDataSave.h"
#include "data/SavedKeys.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "level/orders/GameSceneFoodsMenu.h"
#include "level/scene/LevelSceneHooks.h"
#include "level/statusbar/GameCandiesNode.h"
#include "level/statusbar/GameStatusBar.h"
#include "toolkit/GameControl.h"
#include "toolkit/LoadingCurtainHooks.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"
#include "toolkit/ShieldLayer.h"

namespace {

constexpr engine::Vec2 kPauseButtonPosition{1282, 672};
constexpr int kTaskLevelEntered = 1;
constexpr int kAnalyticsEntered = 1;
constexpr int kVitMax = 5;

// The saved id follows the level's state: 2 from the set-up, 3 once the pause popup is asked for.
void SaveSceneId(int id) {
    GameControl::SetIntDataInfoValue(saved_keys::kNowSceneId, id, -1, -1, -1);
}

// The loading curtain over the level, which takes it back to the map.
void addLoadingBlank(GameScene* scene) {
    engine::Node* blank = NewLoadingBlank();
    if (blank == nullptr) {
        engine::log("GameScene: no loading curtain can be built; the level stays");
        return;
    }
    scene->addChild(blank, GameScene::kZLoading);
}

}  // namespace

// The root comes back even when the level could not be created; it is then an empty scene, not
// null.
engine::Scene* GameScene::scene() {
    engine::Scene* root = engine::Scene::create();
    if (GameScene* level = create()) root->addChild(level);
    return root;
}

GameScene* GameScene::create() {
    return engine::createObject<GameScene>();
}

GameScene::GameScene() = default;

GameScene::~GameScene() {
    // A restart builds the next level while this one still exists, and that level has by then put
    // itself in the global. Clearing it without the comparison would wipe the new level's pointer.
    if (GAME_SCENE_GAME_THIS == this) GAME_SCENE_GAME_THIS = nullptr;
}

bool GameScene::init() {
    if (!TouchParentLayer::init()) return false;
    GAME_SCENE_LOADING_THIS = nullptr;
    GAME_SCENE_MAP_THIS = nullptr;
    BoolVitTaken = false;
    if (!GameControl::GetGameVitFinityBoolTime()) {
        // The points are read before the call that takes one. Read afterwards, a start on the last
        // point would look like a start that took none, and GiveBackStartVit would return nothing.
        BoolVitTaken = GameControl::GetGameVitNum(false) > 0;
        GameControl::GetGameVitNum(true);
    }
    SaveSceneId(2);
    GlobalDataSave::InitGameSceneInfoData();
    GameScaneData.BoolPropNeedOpen = true;
    McAudio::playBGM(DataStaticMap.MapId == 1 ? 3 : 1);
    DataTimeControl::SetAnalyticsLevelInfo(kAnalyticsEntered);
    GameControl::SetTaskSaveAddData(kTaskLevelEntered);
    VisibleSize = engine::Director::instance().getVisibleSize();
    BoolGameOver = false;
    InitPeopleLookInfo();
    if (!LoadingStaticData.BoolParty) firstLevelUnlock();
    DataHouseGoodsInfo().ReadPeopleKindMenuNeedFood(LoadingStaticData.HouseId);
    for (int i = 0; i < kPropCount; ++i) PropBoolSeen[i] = GameInfoStateData.PropBoolUse[i];
    GameLayer = engine::Layer::create();
    addChild(GameLayer, kZGameLayer);
    // Centres the fixed-width layer. On a view 1280 wide, x is (1280 - 1560) / 2 = -140, so 140
    // units hang over each side.
    GameLayer->setPosition((VisibleSize.width - kGameLayerWidth) / 2, 0);
    GameLayer->setContentSize({kGameLayerWidth, kGameLayerHeight});
    CreateGamePauseUI();
    if (GameSceneFoodsMenu* menu = GameSceneFoodsMenu::create(GameLayer)) addChild(menu);
    CandiesNode = GameCandiesNode::create();
    addChild(CandiesNode);
    CandiesNode->CreateGameCandies(this);
    ShieldNode = ShieldLayer::create();
    addChild(ShieldNode, kZShield);
    StatusBar = GameStatusBar::create(this);
    if (StatusBar) GameLayer->addChild(StatusBar, kZStatusBar);
    // Customers are created only once a restaurant stands. Without one the level heads back to the
    // map, but init still succeeds, because the loading curtain is a child of this scene and needs
    // it alive.
    if (CreateSceneLayer()) {
        CreateGamePeopleFunc();
    } else {
        leaveToMap();
    }
    InitDeveloperUI();
    // Set last, so code that runs during the set-up cannot reach this half-built level through the
    // global.
    GAME_SCENE_GAME_THIS = this;
    return true;
}

void GameScene::firstLevelUnlock() {
    const bool firstTeachPending =
        GameControl::GetBoolDataInfoValue(saved_keys::kTeachPending, true, 0, -1, -1);
    // Unlocking goes on only for the very first level (house 0, level 0, star 0) while the first
    // tutorial is still pending.
    if (!firstTeachPending || LoadingStaticData.HouseId != 0 || LoadingStaticData.LevelId != 0 ||
        LoadingStaticData.LevelStar != 0)
        return;
    GlobalDataSave::SetNowMapLevelInfo(0, 0, 0, 0);
    ReadKitchenData(0);
    ReadFoodData(0);
    // Unlocks the kitchen items whose first-row clear level is 1 or lower; items already unlocked
    // are skipped. The food loop below does the same for six foods. Both rely on the tables read
    // just above.
    for (int kitchen = 0; kitchen < 3; ++kitchen) {
        if (!GameInfoStateData.KitchenBoolClear[0][kitchen] &&
            KitchenLevelInfo[kitchen][0][SlotClearLevel] <= 1)
            GlobalDataSave::SetClearKitchenTrue(false, 0, kitchen);
    }
    for (int food = 0; food < 6; ++food) {
        if (!GameInfoStateData.FoodBoolClear[0][food] &&
            FoodLevelInfo[food][0][SlotClearLevel] <= 1)
            GlobalDataSave::SetClearFoodsTrue(0, food);
    }
}

void GameScene::leaveToMap() {
    engine::log("GameScene: the level of %s %d cannot run; back to the map",
                LoadingStaticData.BoolParty ? "party" : "house", LoadingStaticData.HouseId);
    // Logged before the call below, which resets BoolVitTaken.
    if (BoolVitTaken) engine::log("GameScene: the stamina point of that start is given back");
    GiveBackStartVit();
    // InitMapSceneData resets the map record, so the level index is carried across it by hand.
    // Without this the map would lose track of the level the player came from.
    const int level = DataStaticMap.LevelIndex;
    GlobalDataSave::InitMapSceneData();
    DataStaticMap.LevelIndex = level;
    LoadingStaticData.LoadKind = 2;
    addLoadingBlank(this);
}

void GameScene::GiveBackStartVit() {
    if (!BoolVitTaken) return;
    // Dropping the flag before anything else makes a second call do nothing, so one start can
    // never return two points.
    BoolVitTaken = false;
    const int now = GameControl::GetGameVitNum(false);
    // With 3 points left the total becomes 4. With 5 it is already full and the point is dropped.
    if (now < kVitMax) GameControl::RecoverMaxVit(now + 1);
}

void GameScene::CreateGamePauseUI() {
    engine::Button* button = GameControl::AddGeneralButton(
        "GameScene/PauseLayer/BtnPause.png", GameLayer, kZPauseButton, kPauseButtonPosition, false);
    button->addTouchEventListener([this](engine::Widget* sender, engine::TouchEventType type) {
        PlayPauseGameButton(sender, type);
    });
}

// Only a touch that ends on the button gets past the switch to open the popup. The other events
// just animate the button or do nothing.
void GameScene::PlayPauseGameButton(engine::Widget* button, engine::TouchEventType type) {
    if (!button) return;
    switch (type) {
        case engine::TouchEventType::Began:
            // Stops an animation left from an earlier touch, so two of them do not work on the
            // button at once.
            button->stopAllActions();
            button->runAction(McAnimation::getBtnDownSeq(1.f, 0.15f));
            return;
        case engine::TouchEventType::Canceled:
            button->runAction(McAnimation::getBtnCancelSeq(1.f));
            return;
        case engine::TouchEventType::Moved: return;
        case engine::TouchEventType::Ended: break;
    }
    button->runAction(McAnimation::getBtnUpSeq(1.f));
    const LevelSceneHooks& hooks = levelSceneHooks();
    // Checked before the scene id is saved, so a level that cannot be paused keeps its running id
    // of 2.
    if (!hooks.createPausePopup) {
        engine::log("GameScene: no pause popup can be built; the level goes on");
        return;
    }
    SaveSceneId(3);
    engine::Node* running = GameControl::GetNowGetRunningScene(-1);
    engine::Node* pause = hooks.createPausePopup(this);
    if (running && pause) running->addChild(pause, kZPausePopup, kTagPausePopup);
}

void GameScene::InitDeveloperUI() {
    if (!DataStaticGlobal::Setting.BoolDeveloper) return;
    const bool plain = DataStaticGlobal::Setting.BoolDeveloperUI;
    const float w = VisibleSize.width;
    const float h = VisibleSize.height;
    struct DeveloperButton {
        const char* image;
        const char* imageNo;
        engine::Vec2 position;
        void (GameScene::*click)();
    };
    // Positions are measured from the edges of the visible area. At 1280 by 720, restart sits at
    // (1200, 640), skip to its left at (1100, 640) and map at (80, 640).
    const DeveloperButton buttons[] = {
        {"Test/restartbutton.png",
         "Test/restartbutton_no.png",
         {w - 80, h - 80},
         &GameScene::developerRestart},
        {"Test/mapbutton.png", "Test/mapbutton_no.png", {80, h - 80}, &GameScene::developerMap},
        {"Test/tiaoguo.png", "Test/tiaoguo_no.png", {w - 180, h - 80}, &GameScene::developerSkip},
    };
    for (const DeveloperButton& entry : buttons) {
        engine::Button* button = GameControl::AddGeneralButton(
            plain ? entry.imageNo : entry.image, this, kZDeveloper, entry.position, true);
        // The listener outlives this loop and the local table, so it holds its own copy of the
        // member pointer rather than a reference to the entry.
        const auto click = entry.click;
        button->addClickEventListener([this, click](engine::Widget*) { (this->*click)(); });
    }
}

void GameScene::developerRestart() {
    GameControl::SetIntDataInfoValue(saved_keys::kCandiesNum, 5, -1, -1, -1);
    GameControl::SetIntDataInfoValue(saved_keys::kPropNum, 5, 1, -1, -1);
    // The running record is set along with the saved value, so both agree on 5. Index 1 is the
    // prop that CandiesAllUseShow checks.
    GameInfoStateData.PropNum[1] = 5;
    engine::Director::instance().replaceSceneWithFade(GameScene::scene(), 0.5);
}

// Takes the same way out as leaveToMap, but does not give the stamina point back.
void GameScene::developerMap() {
    const int level = DataStaticMap.LevelIndex;
    GlobalDataSave::InitMapSceneData();
    DataStaticMap.LevelIndex = level;
    LoadingStaticData.LoadKind = 2;
    addLoadingBlank(this);
}

void GameScene::developerSkip() {
    // Raising the score to the target makes the level count as reached when it ends one second
    // later.
    GameScaneData.TargetNowNum = GameScaneData.TargetSumNum;
    CreateGameOverLayer(1.0f);
}
