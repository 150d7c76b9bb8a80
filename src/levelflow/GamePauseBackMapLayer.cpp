// The pause popup's leave confirmation.
#include "levelflow/GamePauseBackMapLayer.h"

#include "data/GlobalRecords.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "level/scene/GameScene.h"
#include "levelflow/GamePauseLayer.h"
#include "levelflow/PopupParts.h"
#include "levelflow/PopupPress.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

namespace {
constexpr float kButtonScale = 0.7f;
// Used both to load the node and to play its animation, so both calls must name the same path.
constexpr const char* kVitLoseNode = "GameAction/GameSceneAct/CommonAct/VitLoseNode.csb";

// Languages 2 and 3 use size 20, language 4 uses 24 and the others 26, to suit the small text
// plate.
int infoTextSize() {
    switch (GameComData.LanguageId) {
        case 2:
        case 3: return 20;
        case 4: return 24;
        default: return 26;
    }
}

}  // namespace

GamePauseBackMapLayer* GamePauseBackMapLayer::create(GameScene* scene) {
    return engine::createObject<GamePauseBackMapLayer>(scene);
}

bool GamePauseBackMapLayer::init(GameScene* scene) {
    if (!ShadowLayer::init()) return false;
    // Stored before the UI is built. A null scene is accepted here; BreakMapButtonFunc then
    // reports that no stamina was taken.
    OwnerScene = scene;
    CreateBackMapUI();
    TouchListener = popup_parts::SwallowTouches(this);
    return true;
}

void GamePauseBackMapLayer::CreateBackMapUI() {
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    // The shadow is made before the board and does not depend on it. ContinueButtonFunc takes it
    // away again with DeleteShadowLayer.
    CreateShadowLayer(this, false);
    Board =
        GameControl::CreateSpriteWith("GameUI/GameBoardUI/Show_Layer_0.png", this, 0,
                                      {visible.width / 2, visible.height / 2}, 1.f, {0.5f, 0.5f});
    if (Board == nullptr) {
        engine::log("GamePauseBackMapLayer: no board");
        return;
    }
    GameControl::CreateSpriteWith("GameUI/GameOthersUI/VitLayer/Vit_Act_Bg.png", Board, 2,
                                  {278, 321}, 1.f, {0.5f, 0.5f});
    // The animation node is optional: if it cannot be loaded, the rest of the board is still
    // built. It is added to the board first and then told to play.
    if (engine::Node* act = GameControl::ReturnStudioNode(kVitLoseNode, {280, 320})) {
        Board->addChild(act, 3);
        GameControl::StudioNodePlay(kVitLoseNode, act, "LayerShow");
    }
    engine::Sprite* textBack = GameControl::CreateSpriteWith(
        "GameUI/GameOthersUI/VitLayer/Vit_Text_Bg.png", Board, 3, {281, 205}, 1.f, {0.5f, 0.5f});
    const int textSize = infoTextSize();
    // The text is placed only when both the label and its plate exist, because its position is
    // relative to the plate.
    if (engine::Label* text = GameControl::GetLabelUtilsName(
            "SelectLevelInfo", textSize, "Pause_Back_Map_Text_Info_%d", -1, -1, -1);
        text && textBack) {
        textBack->addChild(text, 0);
        text->setPosition({145, 37});
        text->setColor({255, 234, 219});
        text->enableOutline({140, 71, 0, 255}, 1);
    }
    LeaveButton = popup_parts::CaptionButton(
        Board, Consume, {193, 135}, kButtonScale, 0.5f,
        [this](engine::Widget* b, engine::TouchEventType t) { BreakMapButtonFunc(b, t); });
    if (LeaveButton)
        GameControl::CreateButtonTextNode(LeaveButton, Consume, "Pause_Back_Map_Text_%d", 86,
                                          GameComData.LanguageId == 3 ? 44 : 48);
    // The stamina logo and the "-1" are children of the leave button, so they move and scale with
    // it. The number is fixed text; what the map is told comes from BoolVitTaken at the press.
    if (LeaveButton) {
        GameControl::CreateSpriteWith("GameUI/logo_tili.png", LeaveButton, 3, {162, 55}, 0.8f,
                                      {0.5f, 0.5f});
        GameControl::GetNumLabel(std::string("-1"), LeaveButton, {204, 56}, "fonts_cn", 44,
                                 {240, 246, 255}, {7, 95, 175, 255}, engine::Size{0, 2});
    }
    ContinueButton = popup_parts::CaptionButton(
        Board, Green, {372, 135}, kButtonScale, 0.6f,
        [this](engine::Widget* b, engine::TouchEventType t) { ContinueButtonFunc(b, t); });
    if (ContinueButton)
        GameControl::CreateButtonTextNode(ContinueButton, Green, "Over_NextCooking_Text_%d", 125,
                                          popup_parts::WideCaptionSize());
    McAnimation::CreateOpenShowLayerMain(Board, true);
    // The callback captures just the board pointer. The action runs on this layer, which is the
    // board's parent.
    engine::Sprite* board = Board;
    // The particles start half a second later, at nearly the same spot as the stamina picture and
    // one z step above its animation.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(0.5f), engine::CallFunc::create([board] {
            GameControl::CreateParticle("game_vit_lost", board, 4, {280, 310});
        })));
}

void GamePauseBackMapLayer::BreakMapButtonFunc(engine::Widget* button,
                                               engine::TouchEventType type) {
    // Only an enabled button's release counts, and it is disabled before leaving, so the curtain
    // is not requested twice.
    if (!ColourButtonPressed(button, type) || !button->isEnabled()) return;
    McAudio::playEffect(sound_effects::kClick);
    button->setEnabled(false);
    // The level's start took its point (or none, under infinite stamina or
    // when it ran out before): leaving keeps that as it is.
    LeaveLevelToMap(this, OwnerScene != nullptr && OwnerScene->BoolVitTaken);
}

// Closes only this confirmation. It resumes neither the nodes nor the music, since that belongs to
// GamePauseLayer::ResumeGame, and the pause popup underneath is still open.
void GamePauseBackMapLayer::ContinueButtonFunc(engine::Widget* button,
                                               engine::TouchEventType type) {
    if (!ColourButtonPressed(button, type) || !button->isEnabled()) return;
    McAudio::playEffect(sound_effects::kClick);
    button->setEnabled(false);
    DeleteShadowLayer();
    // With a board, the exit animation gets this layer to close; without one there is nothing to
    // animate, so the layer removes itself directly.
    if (Board != nullptr)
        McAnimation::CreateExitWin(Board, this, false);
    else
        removeFromParent();
}
