/*
 * Builds a static help board and waits for a tap beside it. init draws the board before it turns
 * touches on, and onTouchBegan compares the tap with the board's rectangle. BoolTouchClose links
 * the two: drawing sets it and the first closing tap clears it.
 */
#include "party/ChallengeHintLayer.h"

#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"

namespace {

using GC = GameControl;
constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr const char* kPartyLogoDir = "SceneMap/LevelLayer/Select_Level/LevelLogoParty/";

std::string partyLogo(const char* name) {
    return std::string(kPartyLogoDir) + name;
}

}  // namespace

ChallengeHintLayer* ChallengeHintLayer::create() {
    return engine::createObject<ChallengeHintLayer>();
}

bool ChallengeHintLayer::init() {
    if (!ShadowLayer::init()) return false;
    LayerSize = engine::Director::instance().getVisibleSize();
    CreateHintUI();
    TouchDispatcher(true);
    return true;
}

void ChallengeHintLayer::CreateHintUI() {
    CreateShadowLayer(this, true);
    BoolTouchClose = true;
    Board = GC::CreateSpriteWith("SceneMap/Clothing/Hint_Layer.png", this, 2,
                                 {LayerSize.width / 2, 347}, 1, kCentre);
    // The same sprite is also handed to the inherited BoardNode.
    BoardNode = Board;
    McAnimation::CreateOpenShowLayerMain(Board, false);
    GC::CreateLableAddText("Game_Play_Explain_Lang_%d", LabelKind4, Board,
                           {Board->getContentSize().width / 2, 400}, 30, 2, 0, 0);
    const char* wings[2] = {"Wing_1.png", "Wing_3.png"};
    const char* texts[2] = {"Map_Party_Hint_Info_0_Lang_%d", "Map_Party_Hint_Info_1_Lang_%d"};
    // The two rows stand at y = 300 and 180 and differ in wing picture and text; wings[row] and
    // texts[row] belong together, so keep both arrays in the same order.
    for (int row = 0; row < 2; ++row) {
        const float y = 300.f - 120 * row;
        engine::Sprite* logo =
            GC::CreateSprite(partyLogo("Logo_level_3.png"), Board, 2, {120, y}, 0.75f, kCentre);
        GC::CreateSprite(partyLogo(wings[row]), logo, 10, {55, 89}, 1, kCentre);
        GC::CreateSprite(partyLogo("Star_1.png"), logo, 11, {53, 82}, 1, kCentre);
        GC::CreateLableAddText(texts[row], LabelKind5, Board, {360, y}, 20, 2, 420, 30);
    }
    GC::CreateLableAddText("Map_Party_Hint_Lang_%d", LabelKind4, Board,
                           {Board->getContentSize().width / 2, 60}, 20, 2, 0, 0);
}

bool ChallengeHintLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // Returning true still takes the touch, so nothing below reacts while the board is opening or
    // closing.
    if (!BoolTouchClose || !Board || !touch) return true;
    // Taps on the board are ignored so that reading it doesn't close it by accident.
    if (GC::BoolRectTouch(Board, touch->getLocation())) return true;
    BoolTouchClose = false;
    DeleteShadowLayer();
    McAnimation::CreateExitWin(Board, this, false);
    return true;
}
