// GameOverLayer: creation, the outcome and the hand-over to the map.
#include "levelflow/GameOverLayer.h"

#include "data/DataAchievements.h"
#include "data/DataTimeControl.h"
#include "data/EnumMapComeInKind.h"
#include "data/GameScaneData.h"
#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/SoundEffects.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "level/scene/GameScene.h"
#include "toolkit/GameControl.h"
#include "toolkit/LoadingCurtainHooks.h"
#include "toolkit/McAudio.h"

namespace {

constexpr int kAnalyticsWon = 2;
constexpr int kAnalyticsLost = 3;
constexpr int kZLoading = 100;

}  // namespace

GameOverLayer* GameOverLayer::create(GameScene* scene) {
    return engine::createObject<GameOverLayer>(scene);
}

// The outcome is settled here and one of the two boards is built from it. A win hands the stamina
// point back before its board is made, while a loss reads BoolVitTaken from the scene to decide
// whether to show the point's loss.
bool GameOverLayer::init(GameScene* scene) {
    if (!ShadowLayer::init()) return false;
    VisibleSize = engine::Director::instance().getVisibleSize();
    McAudio::stopBGM();
    OwnerScene = scene;
    // Both stay 0 on a loss. On a win the reward cards fill them, and the win buttons pass them on
    // to the map.
    WinMoneyNum = 0;
    WinExpNum = 0;
    KeyLevelStar = ReadKeySceneLevelPostData(LoadingStaticData.HouseId, LoadingStaticData.LevelId);
    ReadDataHouseInfo(DataStaticMap.HouseIndex);
    CreateShadowLayer(this, false);
    // Either condition loses the level. With a target of 10, reaching 9 is a loss, and reaching 10
    // is a win unless BoolGameLost is set. Without a scene the target alone decides.
    const bool lost = (scene != nullptr && scene->BoolGameLost) ||
                      GameScaneData.TargetNowNum < GameScaneData.TargetSumNum;
    BoolWin = !lost;
    // A won level costs nothing: the point its start took comes back. A
    // lost one keeps that point spent and takes no other.
    if (BoolWin && scene != nullptr) scene->GiveBackStartVit();
    if (lost) {
        DataTimeControl::SetAnalyticsLevelInfo(kAnalyticsLost);
        McAudio::playEffect(sound_effects::kOverLost);
        ComeInKind = ComeInLose;
        GameLoseLayerUI();
    } else {
        DataTimeControl::SetAnalyticsLevelInfo(kAnalyticsWon);
        McAudio::playEffect(sound_effects::kOverWin);
        GameWinLayerUI();
    }
    touchDispatcher();
    ++MapBtnBoolClear.GameOverNum;
    return true;
}

void GameOverLayer::touchDispatcher() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning true claims each touch offered to this listener, and swallowing keeps it from
    // listeners further down.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        listener, this);
    TouchListener = listener;
}

void GameOverLayer::CreateBoardTitle(engine::Sprite* board, const char* keyFormat, engine::Vec2 at,
                                     engine::Color3B colour, engine::Color4B outline) {
    TitleLabel = GameControl::GetLabelUtilsName("SelectLevelInfo", 54, keyFormat, -1, -1, -1);
    if (TitleLabel == nullptr || board == nullptr) return;
    board->addChild(TitleLabel, 2);
    TitleLabel->setPosition(at);
    TitleLabel->setColor(colour);
    TitleLabel->enableOutline(outline, 3);
}

void GameOverLayer::CreateLevelLine(engine::Sprite* board, engine::Vec2 at) {
    // LevelId counts from 0, so the first level, id 0, is shown as 1.
    LevelLabel = GameControl::GetLabelUtilsNameNum("SelectLevelInfo", 30, "Over_Level_Text_%d",
                                                   LoadingStaticData.LevelId + 1, -1);
    if (LevelLabel == nullptr || board == nullptr) return;
    board->addChild(LevelLabel, 2);
    LevelLabel->setPosition(at);
    LevelLabel->setColor({255, 242, 231});
    LevelLabel->enableOutline({126, 69, 0, 255}, 2);
}

void GameOverLayer::AddAchievement(int k, int n) {
    // Party levels book the achievement under the map's id, ordinary levels under the house's id.
    if (LoadingStaticData.BoolParty) {
        DataAchievements::SetAchievementCommonDataParty(DataStaticMap.MapId, k, n);
    } else {
        DataAchievements::SetAchievementCommonData(LoadingStaticData.HouseId, k, n);
    }
}

void GameOverLayer::LeaveToMap(int level, int comeIn, int money, int exp, bool vitSpent) {
    // This ends the actions run on the layer itself, such as the repeating fireworks. Actions
    // started on a board are not stopped by it.
    stopAllActions();
    // From here on AdsDoubleMoney no longer credits coins, so a video that finishes late cannot
    // make the saved money differ from the amount written in the map's entry.
    BoolLeaving = true;
    GlobalDataSave::SetMapSceneData(DataStaticMap.HouseIndex, level, comeIn, money, exp, vitSpent);
    LoadingStaticData.LoadKind = 2;
    engine::Node* blank = NewLoadingBlank();
    if (blank == nullptr) {
        engine::log("GameOverLayer: no loading curtain to leave the level with");
        return;
    }
    // At z 100 the curtain covers the boards at z 0 and the retry popup at z 2.
    addChild(blank, kZLoading);
}
