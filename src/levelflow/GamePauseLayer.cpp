// The pause popup: freezing the level, its board and its three answers.
#include "levelflow/GamePauseLayer.h"

#include "data/DataGame.h"
#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/SavedKeys.h"
#include "data/SoundEffects.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "level/scene/GameScene.h"
#include "levelflow/GamePauseBackMapLayer.h"
#include "levelflow/PopupParts.h"
#include "levelflow/PopupPress.h"
#include "toolkit/GameControl.h"
#include "toolkit/LoadingCurtainHooks.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

namespace {
constexpr float kButtonScale = 0.9f;
// Passed to both answers, so back and resume appear with the same delay.
constexpr float kButtonDelay = 0.5f;

}  // namespace

// Shared by this popup and its confirmation. The map data and load kind are written first, so they
// are set even when no curtain can be added. For the map's level it reads
// DataStaticMap.LevelIndex, not the loaded level's id.
void LeaveLevelToMap(engine::Node* owner, bool vitSpent) {
    GlobalDataSave::SetMapSceneData(0, DataStaticMap.LevelIndex, 0, 0, 0, vitSpent);
    LoadingStaticData.LoadKind = 2;
    engine::Node* blank = NewLoadingBlank();
    if (blank == nullptr || owner == nullptr) {
        engine::log("LeaveLevelToMap: no loading curtain to leave the level with");
        return;
    }
    owner->addChild(blank, GamePauseLayer::kZLoading);
}

GamePauseLayer* GamePauseLayer::create(GameScene* scene) {
    return engine::createObject<GamePauseLayer>(scene);
}

bool GamePauseLayer::init(GameScene* scene) {
    if (!ShadowLayer::init()) return false;
    VisibleSize = engine::Director::instance().getVisibleSize();
    OwnerScene = scene;
    // The freeze comes before the shadow and board are built, and before this layer can have a
    // parent, since create has not returned yet.
    GameControl::PauseNodeFunc();
    CreateShadowLayer(this, false);
    CreatePauseUI();
    touchDispatcher();
    return true;
}

void GamePauseLayer::CreatePauseUI() {
    // Music is paused so that ResumeGame can continue it, while running effects are stopped for
    // good. Both happen even if the board fails to load.
    McAudio::pauseBGM();
    McAudio::stopAllEffect();
    Board = GameControl::CreateSpriteWith("GameScene/PauseLayer/PauseBg.png", this, 0,
                                          {VisibleSize.width / 2, VisibleSize.height / 2}, 1.f,
                                          {0.5f, 0.5f});
    if (Board == nullptr) {
        engine::log("GamePauseLayer: no pause board");
        return;
    }
    popup_parts::LevelLine(Board, 2, {394, 401}, 42);
    // Read once while the popup is built. The back button follows this stored answer, so infinite
    // stamina starting or ending while the popup is open does not change its route.
    BoolBackAsks = !GameControl::GetGameVitFinityBoolTime();
    BackButton = popup_parts::CaptionButton(Board, DataGame::BrakGame, {262, 153}, kButtonScale,
                                            kButtonDelay,
                                            [this](engine::Widget* b, engine::TouchEventType t) {
                                                if (BoolBackAsks)
                                                    BreakMapButtonFunc(b, t);
                                                else
                                                    NoVitBreakMapButtonFunc(b, t);
                                            });
    if (BackButton)
        GameControl::CreateButtonTextNode(BackButton, DataGame::BrakGame, "Pause_BreakMap_Text_%d",
                                          125, GameComData.LanguageId == 3 ? 44 : 48);
    ResumeButton = popup_parts::CaptionButton(
        Board, DataGame::Green, {532, 153}, kButtonScale, kButtonDelay,
        [this](engine::Widget* b, engine::TouchEventType t) { NextCookingButton(b, t); });
    if (ResumeButton)
        GameControl::CreateButtonTextNode(ResumeButton, DataGame::Green, "Over_NextCooking_Text_%d",
                                          125, popup_parts::WideCaptionSize());
    // True selects the pause layout of the prop slots. The ticks made there are applied in
    // ResumeGame.
    CreatePropState(LoadingStaticData.HouseId, Board, true);
    McAnimation::CreateOpenShowLayerMain(Board, true);
}

// The listener is kept in a member so that the popup holds a reference to it for as long as it
// lives.
void GamePauseLayer::touchDispatcher() {
    TouchListener = popup_parts::SwallowTouches(this);
}

void GamePauseLayer::NextCookingButton(engine::Widget* button, engine::TouchEventType type) {
    if (!ColourButtonPressed(button, type) || !button->isEnabled()) return;
    button->setEnabled(false);
    ResumeGame();
}

// Also callable without a touch, so it disables the resume button itself and accepts a missing
// scene, button or board. The ticked props are saved before the level scene is told to update from
// them, and the nodes resume only after that.
void GamePauseLayer::ResumeGame() {
    McAudio::resumeBGM();
    McAudio::playEffect(sound_effects::kClick);
    GameControl::SetIntDataInfoValue(saved_keys::kNowSceneId, 2, -1, -1, -1);
    SetPlayGameProSave();
    if (OwnerScene != nullptr) OwnerScene->PauseSetPropUpdataInfo();
    if (ResumeButton) ResumeButton->setEnabled(false);
    GameControl::ResumeNodeFunc();
    DeleteShadowLayer();
    // The exit animation closes the popup when there is a board to animate; otherwise the layer is
    // removed at once.
    if (Board != nullptr)
        McAnimation::CreateExitWin(Board, this, false);
    else
        removeFromParent();
}

// Used when BoolBackAsks is false. It skips the confirmation and puts the loading curtain on this
// popup.
void GamePauseLayer::NoVitBreakMapButtonFunc(engine::Widget* button, engine::TouchEventType type) {
    if (!ColourButtonPressed(button, type) || !button->isEnabled()) return;
    McAudio::playEffect(sound_effects::kClick);
    button->setEnabled(false);
    LeaveLevelToMap(this, true);
}

// The button stays enabled because the player may choose to continue in the confirmation, come
// back to this popup and press it again. If the confirmation cannot be created, the popup stays as
// it was.
void GamePauseLayer::BreakMapButtonFunc(engine::Widget* button, engine::TouchEventType type) {
    if (!ColourButtonPressed(button, type) || !button->isEnabled()) return;
    if (GamePauseBackMapLayer* ask = GamePauseBackMapLayer::create(OwnerScene))
        addChild(ask, kZBackMap);
}
