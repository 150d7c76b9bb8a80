// GameOverLayer: the loss board, its target summary and its buttons.
#include <cstdio>

#include "data/DataGame.h"
#include "data/EnumMapComeInKind.h"
#include "data/GameScaneData.h"
#include "data/GlobalRecords.h"
#include "data/LanguageAdaptiveClass.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "level/scene/GameScene.h"
#include "levelflow/GameOverLayer.h"
#include "levelflow/GameOverRestartLayer.h"
#include "levelflow/PopupPress.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

namespace {
constexpr int kMoneyTarget = 3;
constexpr const char* kVitLoseNode = "GameAction/GameSceneAct/CommonAct/VitLoseNode.csb";
const engine::Color3B kShortColour{255, 108, 108};
const engine::Color4B kShortOutline{141, 51, 51, 255};
const engine::Color3B kPlainColour{255, 234, 219};
const engine::Color4B kPlainOutline{140, 71, 0, 255};
const engine::Color3B kLoseTitle{182, 213, 255};
const engine::Color4B kLoseTitleOutline{77, 39, 161, 255};
constexpr int kTargetCaptionStyle = 8;  // (255,234,219) outlined (140,71,0)

// The hint bubble's text by language, for the use-prop and the upgrade hint.
struct HintLook {
    // Height of the text inside the bubble; its x is 105 for every language.
    float y;
    int size, lineWidth, lineHeight;
};
// The flag serves as the array index, so entry 0 is the upgrade hint and entry 1 the use-prop
// hint. In language 4 the upgrade hint gets size 20 and width 180, the use-prop hint size 18 and
// width 170. Languages 2 and 3 have one look for both, and any value outside 2 to 4 takes the
// default. The tables are static, so the returned reference stays valid after the call.
const HintLook& hintLook(int language, bool useProp) {
    static constexpr HintLook kChinese[2] = {{80, 22, 150, 28}, {80, 22, 160, 28}};
    static constexpr HintLook kEnglish = {78, 14, 180, 18};
    static constexpr HintLook kKorean = {78, 14, 180, 20};
    static constexpr HintLook kThai[2] = {{80, 20, 180, 20}, {80, 18, 170, 20}};
    switch (language) {
        case 2: return kEnglish;
        case 3: return kKorean;
        case 4: return kThai[useProp];
        default: return kChinese[useProp];
    }
}

}  // namespace

// Builds the board from top to bottom and settles two things that the buttons rely on later:
// BoolVitLost, which each way back to the map passes on, and SecondIsUseProp, which decides what
// the second button does.
void GameOverLayer::GameLoseLayerUI() {
    LoseBoard = GameControl::CreateSpriteWith("GameScene/GameOver/OverLoseBg.png", this, 0,
                                              {VisibleSize.width / 2, 395}, 1.f, {0.5f, 0.5f});
    // The level's start took the point (the win gives it back, a loss does
    // not): the board shows its loss exactly then.
    BoolVitLost = OwnerScene != nullptr && OwnerScene->BoolVitTaken;
    if (BoolVitLost) {
        engine::Node* vit = GameControl::ReturnStudioNode(kVitLoseNode, {447, 424});
        LoseBoard->addChild(vit, 10);
        // The node is attached at once but kept hidden. It appears and plays after 1 s, and the
        // particle follows 0.5 s later, 1.5 s after the board was built.
        vit->setVisible(false);
        engine::Sprite* board = LoseBoard;
        LoseBoard->runAction(engine::Sequence::create(
            engine::DelayTime::create(1.f), engine::CallFunc::create([this, vit, board] {
                vit->setVisible(true);
                GameControl::StudioNodePlay(kVitLoseNode, vit, "OverShow", false);
                // This second wait runs on the layer and not on the board, so the stopAllActions
                // in LeaveToMap cancels the particle if the player leaves during that half second.
                runAction(engine::Sequence::create(
                    engine::DelayTime::create(0.5f), engine::CallFunc::create([board] {
                        GameControl::CreateParticle("game_vit_lost", board, 4, {447, 414});
                    })));
            })));
    }
    CloseButton =
        GameControl::AddGeneralButton("GameUI/btn_clear_lose.png", LoseBoard, 2, {746, 524}, false);
    if (CloseButton)
        CloseButton->addTouchEventListener(
            [this](engine::Widget* b, engine::TouchEventType t) { LoseClearButton(b, t); });
    CreateBoardTitle(LoseBoard, "Game_YouLose_Lang_%d", {455, 555}, kLoseTitle, kLoseTitleOutline);
    CreateLevelLine(LoseBoard, {459, 473});
    CreateLoseInfoText(LoseBoard);
    AgainButton = GameControl::CreateButtonColour(DataGame::Green, {337, 159}, 1.f);
    if (AgainButton) {
        LoseBoard->addChild(AgainButton, 2);
        // Languages numbered 2 and up get the smaller caption, 44 instead of 48.
        GameControl::CreateButtonTextNode(AgainButton, DataGame::Green, "Over_AgainGame_Text_%d",
                                          125, GameComData.LanguageId >= 2 ? 44 : 48);
        AgainButton->addTouchEventListener(
            [this](engine::Widget* b, engine::TouchEventType t) { LoseAgainButton(b, t); });
        McAnimation::CreateBtnShowSeq(AgainButton, 0.8f, 0.9f);
    }
    engine::Sprite* bubble = GameControl::CreateSpriteWith("GameUI/Hint_Pop_0.png", LoseBoard, 3,
                                                           {698, 260}, 1.f, {0.5f, 0.5f});
    McAnimation::CreateBtnShowSeq(bubble, 0.8f, 1.f);
    // ComeInLose as the answer means there is no upgrade to send the player to, so the second
    // button offers props instead. The flag is worked out once and then read by the caption, the
    // tap and the hint bubble, which keeps the three in agreement.
    SecondIsUseProp = ReturnMapLostLevelInfoSceneId(LoadingStaticData.HouseId) == ComeInLose;
    SecondButton = GameControl::CreateButtonColour(DataGame::HighLight, {586, 159}, 1.f);
    if (SecondButton) {
        LoseBoard->addChild(SecondButton, 2);
        if (SecondIsUseProp) {
            GameControl::AddTrueButtonText(
                SecondButton, 0, "Over_UseProp_Text_%d", 125,
                LanguageAdaptiveClass::GetLangTextFontsScale(48, 40, 44, 40));
        } else {
            GameControl::CreateButtonTextNode(
                SecondButton, DataGame::Green, "Over_UpGoods_Text_%d", 125,
                LanguageAdaptiveClass::GetLangTextFontsScale(48, 48, 44, 48));
        }
        // One listener serves both roles and looks at the flag when the tap arrives, so a change
        // of SecondIsUseProp after this point would change the action but not the caption.
        SecondButton->addTouchEventListener([this](engine::Widget* b, engine::TouchEventType t) {
            if (SecondIsUseProp) {
                LoseUsePropButton(b, t);
            } else {
                LoseUpGoodsButton(b, t);
            }
        });
        McAnimation::CreateBtnShowSeq(SecondButton, 0.8f, 0.9f);
    }
    // The look and the text key must be picked with the same flag, since the sizes are fitted to
    // each hint.
    const HintLook& look = hintLook(GameComData.LanguageId, SecondIsUseProp);
    const char* hint =
        SecondIsUseProp ? "GameOver_Hint_UseProp_Language_%d" : "GameOver_Hint_UpGoods_Language_%d";
    HintLabel = GameControl::CreateLabelUtilsInfo(hint, 1, bubble, 2, {105, look.y}, look.size,
                                                  look.lineWidth, look.lineHeight,
                                                  engine::TextHAlignment::Left, 0);
    McAnimation::CreateOpenWin(LoseBoard, CloseButton, false, 1.5f, 1.f);
}

// Lays out one column for the target, or two when a failure kind is set. The second column stands
// at x 570, and to make room for it the target column moves left, the icon from 465 to 437 and the
// numbers by 29.
void GameOverLayer::CreateLoseInfoText(engine::Sprite* board) {
    const bool thai = GameComData.LanguageId == 4;
    GameControl::CreateLabelUtilsInfo("Level_Info_Target_%d", kTargetCaptionStyle, board, 2,
                                      {thai ? 319.f : 309.f, 318}, thai ? 30 : 34, 0, 0,
                                      engine::TextHAlignment::Center, 0);
    const bool failure = GameScaneData.FailureKind != 0;
    char icon[64];
    // The fixed part of the path is 39 characters and an int adds at most 11, so the name fits the
    // 64 bytes. The failure icon below reuses the buffer once this sprite has been made.
    std::snprintf(icon, sizeof icon, "GameUI/GameOthersUI/TagLogo/ID_0_T_%d.png",
                  GameScaneData.WinConKind);
    engine::Sprite* target = GameControl::CreateSpriteWith(
        icon, board, 2, {failure ? 437.f : 465.f, 348}, 1.f, {0.5f, 0.5f});
    // A money target gets the current map's coin picture laid over its icon, so the same icon file
    // serves maps with different coins.
    if (GameScaneData.WinConKind == kMoneyTarget && target)
        GameControl::CreateSpriteWith(GameControl::GetMapMoneyStrPath(), target, 2, {33, 34.5f},
                                      0.9f, {0.5f, 0.5f});
    // The colour follows the count and not the outcome: 7 of 10 is drawn in the short colour,
    // while a level lost through BoolGameLost with 10 of 10 reached keeps the plain one.
    const bool shortOf = GameScaneData.TargetNowNum < GameScaneData.TargetSumNum;
    ProgressLabel = GameControl::GetNumLabel(GameScaneData.TargetNowNum, "Fonts_Sea", 30,
                                             shortOf ? kShortColour : kPlainColour,
                                             shortOf ? kShortOutline : kPlainOutline, 2);
    board->addChild(ProgressLabel, 2);
    // The reached number is anchored at its right edge and the "/sum" label at its left edge, 1
    // unit apart. Each grows away from the slash, so 7/10 and 120/150 meet at the same place.
    ProgressLabel->setAnchorPoint({1, 0.5f});
    ProgressLabel->setPosition({failure ? 431.f : 460.f, 278});
    engine::Label* sum = GameControl::GetNumLabel("/" + std::to_string(GameScaneData.TargetSumNum),
                                                  "Fonts_Sea", 30, kPlainColour, kPlainOutline, 2);
    board->addChild(sum, 2);
    sum->setAnchorPoint({0, 0.5f});
    sum->setPosition({failure ? 432.f : 461.f, 278});
    // Without a failure kind there is no second column, and the summary ends with the target.
    if (!failure) return;
    std::snprintf(icon, sizeof icon, "GameUI/GameOthersUI/TagLogo/ID_2_T_%d.png",
                  GameScaneData.FailureKind);
    // The error mark is a child of the failure icon, so it is made only when that icon exists. The
    // cross under it is added in either case.
    if (engine::Sprite* event =
            GameControl::CreateSpriteWith(icon, board, 2, {570, 346}, 1.f, {0.5f, 0.5f}))
        GameControl::CreateSpriteWith("GameUI/GameOthersUI/TagLogo/error_logo.png", event, 2,
                                      {48, 16}, 1.f, {0.5f, 0.5f});
    engine::Label* cross =
        GameControl::GetNumLabel(std::string("x"), "Fonts_Sea", 30, kShortColour, kShortOutline, 2);
    board->addChild(cross, 2);
    cross->setPosition({570, 278});
}

void GameOverLayer::LoseClearButton(engine::Widget* button, engine::TouchEventType type) {
    if (!ImageButtonPressed(button, type) || !button->isEnabled()) return;
    McAudio::playEffect(sound_effects::kClick);
    // Disabling the button first makes the isEnabled test above turn away a second tap, so the
    // map's entry is not written twice from here.
    button->setEnabled(false);
    // Closing hands over the map's own LevelIndex, whereas the upgrade button hands over the
    // LevelId of the level just played.
    LeaveToMap(DataStaticMap.LevelIndex, ComeInKind, 0, 0, BoolVitLost);
}

void GameOverLayer::LoseUpGoodsButton(engine::Widget* button, engine::TouchEventType type) {
    if (!ColourButtonPressed(button, type) || !button->isEnabled()) return;
    McAudio::playEffect(sound_effects::kClick);
    button->setEnabled(false);
    // Asked again for its value: init compared this result with ComeInLose, and here the result
    // itself becomes the way the map is entered, in place of ComeInKind.
    const int kind = ReturnMapLostLevelInfoSceneId(LoadingStaticData.HouseId);
    LeaveToMap(LoadingStaticData.LevelId, kind, 0, 0, BoolVitLost);
}

void GameOverLayer::LoseAgainButton(engine::Widget* button, engine::TouchEventType type) {
    if (!ColourButtonPressed(button, type) || !button->isEnabled()) return;
    OpenRetry(button);
}

// Does the same as the again button. The offer to use a prop leads to the same retry popup, where
// the props are chosen.
void GameOverLayer::LoseUsePropButton(engine::Widget* button, engine::TouchEventType type) {
    if (!ColourButtonPressed(button, type) || !button->isEnabled()) return;
    OpenRetry(button);
}

void GameOverLayer::OpenRetry(engine::Widget* button) {
    // The board starts to fade before it is known whether the popup can be made, so the null case
    // below has to lead somewhere: it goes to the map with the same values as the close button.
    button->setEnabled(false);
    if (LoseBoard) McAnimation::CreateExitWinFadeOut(LoseBoard, false);
    GameOverRestartLayer* retry = GameOverRestartLayer::create();
    if (retry == nullptr) {
        // The hidden board must not leave the player without a way on.
        engine::log("GameOverLayer: the retry popup cannot be built; back to the map");
        LeaveToMap(DataStaticMap.LevelIndex, ComeInKind, 0, 0, BoolVitLost);
        return;
    }
    // The popup becomes a child of this layer before its contents are built, and z 2 puts it over
    // the fading board at z 0.
    addChild(retry, kZRetry);
    retry->CreateLayerUI(OwnerScene);
}
