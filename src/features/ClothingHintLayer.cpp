/*
 * Builds one of two help texts on a board and closes it on a tap outside. CreateHintUI sets up the
 * board and then fills it with either the four outfit rows or the two card-draw rows with their
 * chances. Heights are measured down from the board's top edge. BoolClear tells whether a tap may
 * still start the exit, and onTouchBegan lowers it when one does.
 */
#include "features/ClothingHintLayer.h"

#include <string>

#include "data/GlobalRecords.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"

namespace {

using GC = GameControl;
using engine::Vec2;

constexpr int kNo = -1;
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr const char* kDictionary = "SelectLevelInfo";
constexpr engine::Color3B kChanceColour{186, 91, 13};
// Left edge of the outfit texts. The other columns are offsets from it: the outfit icons are
// centred at 90, where the card-draw lines start.
constexpr float kLineLeft = 150;
constexpr int kThai = 4;

struct HelpLine {
    const char* key;
    float y;
};

// The chances shown under the draw help: fixed texts, as percentages.
void addChance(engine::Node* board, Vec2 at, float percent) {
    // A missing text leaves out only this percentage; the icon beside it was placed by the caller.
    engine::Label* label =
        GC::GetLabelUtilsNameNum(kDictionary, 22, "Map_DrawCar_2_Hint_Lang_%d", percent, -1.0f);
    if (!label) return;
    label->setColor(kChanceColour);
    label->setPosition(at);
    board->addChild(label, 3);
}

}  // namespace

ClothingHintLayer* ClothingHintLayer::create() {
    return engine::createObject<ClothingHintLayer>();
}

bool ClothingHintLayer::init() {
    if (!TouchParentLayer::init()) return false;
    BoolClear = true;
    VisibleSize = engine::Director::instance().getVisibleSize();
    TouchDispatcher(true);
    return true;
}

// Needs init first, as the board is centred with VisibleSize.
void ClothingHintLayer::CreateHintUI(bool outfits) {
    CreateShadowLayer(this, true);
    BoolClear = true;
    Board = GC::CreateSpriteWith("SceneMap/Clothing/Hint_Layer.png", this, 1,
                                 {VisibleSize.width / 2, 360}, 1, kCentre);
    McAnimation::CreateOpenShowLayerMain(Board, false);
    const engine::Size s = Board->getContentSize();
    GC::CreateLableAddText("Game_Play_Explain_Lang_%d", LabelKind4, Board,
                           {s.width / 2, s.height - 40}, 30, 3, 0, 0);
    // True for each language id from 2 up, which includes kThai (4), so it selects wrapping rather
    // than a script. Those texts are left-aligned and broken at a width of 340.
    const bool latin = GameComData.LanguageId >= 2;
    if (outfits) {
        const HelpLine lines[] = {{"Map_Clothing_Cloth_Hint_Lang_%d", s.height - 110},
                                  {"Map_Clothing_Special_Hint_Lang_%d", s.height - 180},
                                  {"Map_Clothing_Wait_Hint_Lang_%d", s.height - 250},
                                  {"Map_Clothing_Money_Hint_Lang_%d", s.height - 320}};
        // Paired with `lines` by index; the loop below runs to 4, so both arrays must keep four
        // entries in the same order.
        const std::string icons[] = {GC::GetMapClothStrPath(), "GameUI/SpClothMoney.png",
                                     "SceneMap/Clothing/Info_Heart.png", GC::GetMapMoneyStrPath()};
        for (int i = 0; i < 4; ++i) {
            // Placed before the text is looked up, so a row whose text is missing still shows its
            // icon.
            GC::CreateSpriteWith(icons[i], Board, 2, {kLineLeft - 60, lines[i].y}, 0.6f, kCentre);
            engine::Label* line =
                GC::GetLabelUtilsName(kDictionary, 22, lines[i].key, kNo, kNo, kNo);
            if (!line) continue;
            line->setAnchorPoint({0, 0.5f});
            if (latin) {
                line->setAlignment(engine::TextHAlignment::Left);
                line->setMaxLineWidth(340);
            }
            line->setPosition(kLineLeft, lines[i].y);
            Board->addChild(line, 3);
        }
        GC::CreateLableAddText("Map_Clothing_Hint_Lang_%d", LabelKind4, Board, {s.width / 2, 40},
                               GameComData.LanguageId == kThai ? 18 : 20, 3, 0, 0);
        return;
    }
    const char* keys[] = {"Map_DrawCar_0_Hint_Lang_%d", "Map_DrawCar_1_Hint_Lang_%d"};
    for (int i = 0; i < 2; ++i) {
        engine::Label* line = GC::GetLabelUtilsName(kDictionary, 24, keys[i], kNo, kNo, kNo);
        if (!line) continue;
        line->setAnchorPoint({0, 0.5f});
        line->setAlignment(engine::TextHAlignment::Left);
        // The lines stand 110 and 260 below the top edge. Their icons and chances follow 60 below
        // each, at 170 and 320.
        line->setPosition(kLineLeft - 60, s.height - 110 - 150 * i);
        Board->addChild(line, 3);
    }
    GC::CreateSpriteWith("SceneMap/Clothing/PurpleLogo.png", Board, 2, {kLineLeft, s.height - 170},
                         0.6f, kCentre);
    // The percentages are typed in here, not taken from the draw. They match
    // ClothingDrawCardLayer::RollCards: 1 in 1000 is 0.1, 1 in 10 is 10 and 1 in 333 is about 0.3.
    // A change to those odds has to be repeated here.
    addChance(Board, {kLineLeft + 90, s.height - 170}, 0.1f);
    GC::CreateSpriteWith("GameUI/SpClothMoney.png", Board, 2, {kLineLeft, s.height - 320}, 0.6f,
                         kCentre);
    addChance(Board, {kLineLeft + 90, s.height - 320}, 10);
    GC::CreateSpriteWith("SceneMap/Clothing/PurpleLogo.png", Board, 2,
                         {kLineLeft + 220, s.height - 320}, 0.6f, kCentre);
    addChance(Board, {kLineLeft + 310, s.height - 320}, 0.3f);
}

bool ClothingHintLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // Before CreateHintUI there is no board to test against, and during the exit BoolClear is
    // false; in both cases the tap has no effect.
    if (!Board || !BoolClear) return true;
    if (GC::BoolRectTouch(Board, touch->getLocation())) return true;
    // Lowered before the exit starts, so a second tap cannot start it again.
    BoolClear = false;
    DeleteShadowLayer();
    McAnimation::CreateExitWin(Board, this, false);
    return true;
}
