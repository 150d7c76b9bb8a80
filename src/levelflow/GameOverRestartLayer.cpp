// The retry popup: its board, the way back to the map and play again.
#include "levelflow/GameOverRestartLayer.h"

#include <cstdio>

#include "data/DataGame.h"
#include "data/GameScaneData.h"
#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/SavedKeys.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "level/scene/GameScene.h"
#include "levelflow/GameOverBuyVitLayer.h"
#include "levelflow/LevelFlowHooks.h"
#include "levelflow/PopupParts.h"
#include "levelflow/PopupPress.h"
#include "toolkit/GameControl.h"
#include "toolkit/LoadingCurtainHooks.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

namespace {

using GC = GameControl;
// Value of WinConKind whose target icon gets the map's money picture laid over it in
// CreateTargetInfo.
constexpr int kMoneyTarget = 3;
// Come-in kind with two uses: the close button hands it to the map, and a LeftKind equal to it
// turns the left button from upgrade into leave.
constexpr int kLeaveKind = 5;
constexpr float kButtonScale = 0.85f;
const engine::Color3B kBrown{140, 71, 0};

// Level slots 7 and 8 count as battle slots. AgainGameButton combines this with BoolParty, so the
// slot number alone never asks for challenges.
bool battleSlot() {
    return LoadingStaticData.LevelStar == 7 || LoadingStaticData.LevelStar == 8;
}

}  // namespace

GameOverRestartLayer* GameOverRestartLayer::create() {
    return engine::createObject<GameOverRestartLayer>();
}

// Prepares only the size and the touch listener. The board and its buttons come from
// CreateLayerUI, which has to be called separately with the level scene.
bool GameOverRestartLayer::init() {
    if (!ShadowLayer::init()) return false;
    VisibleSize = engine::Director::instance().getVisibleSize();
    TouchListener = popup_parts::SwallowTouches(this);
    return true;
}

void GameOverRestartLayer::CreateLayerUI(GameScene* scene) {
    OwnerScene = scene;
    Board =
        GC::CreateSpriteWith("GameUI/GameBoardUI/Restart_Bg.png", this, 0,
                             {VisibleSize.width / 2, VisibleSize.height / 2}, 1.f, {0.5f, 0.5f});
    // Everything below is placed on the board, and CreateTargetInfo uses it without a check of its
    // own, so building stops here without it.
    if (Board == nullptr) {
        engine::log("GameOverRestartLayer: no board");
        return;
    }
    CloseButton =
        GC::AddGeneralButton("GameUI/btn_clear_lose.png", Board, 2, {703, 426}, 1.f, false);
    if (CloseButton)
        CloseButton->addTouchEventListener(
            [this](engine::Widget* b, engine::TouchEventType t) { ClearButtonFunc(b, t); });
    GC::CreateSpriteWith("GameUI/People_Logo_Happy.png", Board, 2, {167, 298}, 1.f, {0.5f, 0.5f});
    engine::Sprite* plank = GC::CreateSpriteWith("GameUI/GameBoardUI/Name_Plank.png", Board, 2,
                                                 {422, 434}, 1.f, {0.5f, 0.5f});
    popup_parts::LevelLine(plank, 0, {167, 59}, 34);
    CreateTargetInfo();
    // The kind chosen here fixes the left button's look. With 5 it is green and captioned as
    // leaving the level; with 6 or 7 it is highlighted and captioned as upgrading.
    LeftKind = ReturnMapLostLevelInfoSceneId(LoadingStaticData.HouseId);
    const bool leave = LeftKind == kLeaveKind;
    const DataGame::BtnColorType leftType = leave ? DataGame::Green : DataGame::HighLight;
    LeftButton = popup_parts::CaptionButton(
        Board, leftType, {326, 142}, kButtonScale, 0.6f,
        [this](engine::Widget* b, engine::TouchEventType t) { LoseUpGoodsButton(b, t); });
    if (LeftButton && leave)
        GC::CreateButtonTextNode(LeftButton, leftType, "Pause_BreakLevel_Text_%d", 125, 48);
    else if (LeftButton)
        GC::CreateButtonTextNode(LeftButton, leftType, "Over_UpGoods_Text_%d", 125, 48);
    AgainButton = popup_parts::CaptionButton(
        Board, DataGame::Green, {563, 142}, kButtonScale, 0.6f,
        [this](engine::Widget* b, engine::TouchEventType t) { AgainGameButton(b, t); });
    if (AgainButton)
        GC::CreateButtonTextNode(AgainButton, DataGame::Green, "Over_AgainGame_Text_%d", 125,
                                 popup_parts::WideCaptionSize());
    // False picks the retry layout of the prop slots; the pause popup passes true for its own.
    CreatePropState(LoadingStaticData.HouseId, Board, false);
    McAnimation::CreateOpenWin(Board, CloseButton, true, 0.75f, 1.f);
}

void GameOverRestartLayer::CreateTargetInfo() {
    // Language 4 gets a smaller caption, 30 instead of 34, set 20 units further left.
    const bool thai = GameComData.LanguageId == 4;
    if (engine::Label* caption = GC::CreateLabelUtilsInfo(
            "Level_Info_Target_%d", 0, Board, 2, {thai ? 357.f : 377.f, 360}, thai ? 30 : 34, 0, 0,
            engine::TextHAlignment::Center, 0))
        caption->setColor(kBrown);
    char icon[64];
    // The win kind picks the picture: WinConKind 3 loads ID_0_T_3.png, and the money picture then
    // goes on top of it.
    std::snprintf(icon, sizeof icon, "GameUI/GameOthersUI/TagLogo/ID_0_T_%d.png",
                  GameScaneData.WinConKind);
    engine::Sprite* target = GC::CreateSpriteWith(icon, Board, 2, {457, 359}, 1.f, {0.5f, 0.5f});
    // The money picture is a child of the icon, so its position counts from the icon's corner and
    // not from the board's.
    if (GameScaneData.WinConKind == kMoneyTarget && target)
        GC::CreateSpriteWith(GC::GetMapMoneyStrPath(), target, 2, {33, 34.5f}, 0.9f, {0.5f, 0.5f});
    if (engine::Label* value =
            GC::GetNumLabel(GameScaneData.TargetSumNum, "Fonts_Sea", 30, kBrown)) {
        Board->addChild(value, 2);
        // Anchored at its left edge, the number grows to the right from x 488, so a longer target
        // does not run back over the icon at 457.
        value->setAnchorPoint({0, 0.5f});
        value->setPosition({488, 360});
    }
    // Kind 0 means the level has no failure event to show. Any other kind gets its ID_2_T picture
    // with the error mark in its corner.
    if (GameScaneData.FailureKind == 0) return;
    std::snprintf(icon, sizeof icon, "GameUI/GameOthersUI/TagLogo/ID_2_T_%d.png",
                  GameScaneData.FailureKind);
    if (engine::Sprite* event = GC::CreateSpriteWith(icon, Board, 2, {590, 359}, 1.f, {0.5f, 0.5f}))
        GC::CreateSpriteWith("GameUI/GameOthersUI/TagLogo/error_logo.png", event, 2, {48, 16}, 1.f,
                             {0.5f, 0.5f});
}

// Shared way out for the close and left buttons. It stores the house, level and come-in kind for
// the map and sets the load kind before the curtain is created. The last flag is true only while
// infinite stamina is not running.
void GameOverRestartLayer::LeaveToMap(int level, int comeIn) {
    GlobalDataSave::SetMapSceneData(DataStaticMap.HouseIndex, level, comeIn, 0, 0,
                                    !GC::GetGameVitFinityBoolTime());
    LoadingStaticData.LoadKind = 2;
    engine::Node* blank = NewLoadingBlank();
    if (blank == nullptr) {
        engine::log("GameOverRestartLayer: no loading curtain to leave the level with");
        return;
    }
    addChild(blank, kZLoading);
}

void GameOverRestartLayer::ClearButtonFunc(engine::Widget* button, engine::TouchEventType type) {
    // A disabled button is ignored and the accepted press disables it at once, so a second release
    // cannot start leaving twice.
    if (!ImageButtonPressed(button, type) || !button->isEnabled()) return;
    button->setEnabled(false);
    McAudio::playEffect(sound_effects::kClick);
    LeaveToMap(DataStaticMap.LevelIndex, kLeaveKind);
}

void GameOverRestartLayer::LoseUpGoodsButton(engine::Widget* button, engine::TouchEventType type) {
    if (!ColourButtonPressed(button, type) || !button->isEnabled()) return;
    button->setEnabled(false);
    McAudio::playEffect(sound_effects::kClick);
    // The come-in kind is worked out again at the press instead of being read from LeftKind. The
    // level here is the one that was loaded, while the close button passes the map's own level
    // index.
    LeaveToMap(LoadingStaticData.LevelId, ReturnMapLostLevelInfoSceneId(LoadingStaticData.HouseId));
}

// The checks run in order: party challenges first, then stamina, then the offer to buy stamina.
// The button is disabled only when the level really restarts, so the player can press it again
// after either offer.
void GameOverRestartLayer::AgainGameButton(engine::Widget* button, engine::TouchEventType type) {
    if (!ColourButtonPressed(button, type) || !button->isEnabled()) return;
    // Example: in a party with LevelStar 7 and 0 challenges stored, the purchase opens and the
    // press ends here. With 1 stored, the code goes on to the stamina check.
    if (LoadingStaticData.BoolParty && battleSlot() &&
        GC::GetIntDataInfoValue(saved_keys::kPartyChallengeNum, 5, -1, -1, -1) < 1) {
        // The purchase popup comes through a hook that may be unset. An unset hook and a null
        // popup both end in the log line, and the level does not start.
        const auto& open = levelFlowHooks().createGameChallengePurchase;
        engine::Node* buy = open ? open(OwnerScene) : nullptr;
        if (buy)
            addChild(buy, kZChallenge);
        else
            engine::log("GameOverRestartLayer: no challenge purchase to open");
        return;
    }
    if (GC::BoolGameVitNumHave() || GC::GetGameVitFinityBoolTime()) {
        McAudio::playEffect(sound_effects::kClick);
        // The ticked props are saved before the scene is replaced, while this popup and its slots
        // still exist.
        SetPlayGameProSave();
        button->setEnabled(false);
        engine::Director::instance().replaceSceneWithFade(GameScene::scene(), 0.5);
        return;
    }
    CreateBuyGemsVitLayer();
}

// Waits 5/12 of a second, about 0.42, before opening the stamina popup. The action runs on this
// layer, since the callback uses its members.
void GameOverRestartLayer::CreateBuyGemsVitLayer() {
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kBuyVitDelay), engine::CallFunc::create([this] {
            engine::Node* running = GC::GetNowGetRunningScene(-1);
            // The again button stays enabled during the delay, so several presses can queue
            // several callbacks. The first one adds the popup under its tag, and later ones find
            // that tag and stop.
            if (running == nullptr || running->getChildByTag(GameOverBuyVitLayer::kTag)) return;
            GameOverBuyVitLayer* buy = GameOverBuyVitLayer::create(OwnerScene);
            if (buy == nullptr) return;
            // Gives the stamina popup a pointer back to this layer. The popup itself is added to
            // the running scene, not as a child here.
            buy->RetrySlots = this;
            running->addChild(buy, GameOverBuyVitLayer::kZ, GameOverBuyVitLayer::kTag);
        })));
}
