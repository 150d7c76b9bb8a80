// The recipe book: opening over the paused level, the two pages built from
// the book's rows, the page switch and the closing.
#include "restaurants/coffee/LevelCoffeeMenuFood.h"

#include <string>

#include "data/GlobalRecords.h"
#include "data/LanguageAdaptiveClass.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "restaurants/coffee/GameSceneCoffee.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"
#include "toolkit/TouchListenerBinding.h"

using namespace coffee;

namespace {

// All texts of the book come from this one dictionary: the title and the drink names are looked up
// in it by key, and a key that yields no label just leaves that text out.
constexpr const char* kDictionary = "SelectLevelInfo";
constexpr int kMenuKindDrinks = 2;
constexpr int kZTop = 10;
constexpr int kZPage = 2;
constexpr int kZTabButton = 20;
constexpr int kZTabFront = 21;
// The three tab depths are chosen around kZTop, since tabs and top sheet are all children of
// Board. A back tab at 5 lies under the sheet at 10, a front tab at 21 lies over it, and the tap
// buttons at 20 stay above the sheet for both pages.
constexpr int kZTabBack = 5;
constexpr engine::Vec2 kBoardPos = {780, 360};
constexpr engine::Vec2 kClosePos = {860, 540};
constexpr engine::Vec2 kTitlePos = {450, 540};
constexpr engine::Vec2 kTabPos[2] = {{40, 430}, {40, 270}};
// Rows run downwards: row r sits at y = 450 - r * 115, so row 0 is at 450 and row 1 at 335.
constexpr float kRowTop = 450;
constexpr float kRowStep = 115;
constexpr float kRowX = 470;
constexpr engine::Vec2 kNamePos = {110, 55};
// Ingredient box m sits at x = 290 + m * 130 inside its row, which gives 290, 420, 550 and 680 for
// the four possible boxes.
constexpr float kBoxX = 290;
constexpr float kBoxStep = 130;
constexpr float kBoxY = 45;
constexpr engine::Vec2 kStepOnBox = {40, 95};
constexpr float kStepScale = 0.45f;
constexpr engine::Color3B kTitleColour = {255, 175, 57};
constexpr engine::Color4B kTitleOutline = {81, 39, 0, 255};
constexpr engine::Color3B kNameColour = {126, 62, 0};
// The row index is passed as the first number, so the order of rows in kMugBook and kGlassBook has
// to match the numbering of these keys.
constexpr const char* kNameKeys[2] = {"Game_Scene_Coffee_MenuFood_Mug_%d_Lang_%d",
                                      "Game_Scene_Coffee_MenuFood_Glass_%d_Lang_%d"};
constexpr const char* kCupPictures[2] = {"MugComb/Mug_Food.png", "GlassComb/Glass_Food.png"};

std::string Menu(const std::string& name) {
    return std::string(kDir) + "FoodsMenu/" + name;
}
std::string Goods(const char* name) {
    return std::string(kDir) + "SceneGoods/" + name;
}
// Gives the centre in the node's own coordinates, which is what a child's position needs: a 200 by
// 100 node gives {100, 50}. The node must not be null.
engine::Vec2 Middle(engine::Node* n) {
    const engine::Size size = n->getContentSize();
    return {size.width / 2, size.height / 2};
}
engine::Sprite* Picture(const std::string& frame, engine::Node* parent, int z, engine::Vec2 at,
                        float scale = 1.f) {
    return GameControl::CreateSpriteWith(frame, parent, z, at, scale, {0.5f, 0.5f});
}

}  // namespace

LevelCoffeeMenuFood* LevelCoffeeMenuFood::create(GameSceneCoffee* scene) {
    return engine::createObject<LevelCoffeeMenuFood>(scene);
}

// The base layer is set up first, so a failure returns before the level is paused. The scene is
// stored before CreateMenuUI, which reads the last shown page from it. The pause made here is
// undone in ClearButton.
bool LevelCoffeeMenuFood::init(GameSceneCoffee* scene) {
    if (!ShadowLayer::init()) return false;
    VisibleSize = engine::Director::instance().getVisibleSize();
    Coffee = scene;
    McAudio::stopAllEffect();
    GameControl::PauseNodeFunc();
    CreateShadowLayer(this, false);
    CreateMenuUI();
    BindTouchListener(this, TouchListener, true);
    return true;
}

bool LevelCoffeeMenuFood::RowAvailable(int dish) {
    const int count = GameInfoStateData.MenuKindNum[kMenuKindDrinks];
    // The count comes from level data, so the loop is also capped at kMenuFoodMax to stay within
    // the table. An empty list makes every dish unavailable.
    for (int i = 0; i < count && i < kMenuFoodMax; ++i)
        if (GameInfoStateData.MenuKindFoodId[kMenuKindDrinks][i] == dish) return true;
    return false;
}

void LevelCoffeeMenuFood::CreateMenuUI() {
    Board = Picture(Menu("Menu_Bg_Base.png"), this, 0, kBoardPos);
    // The sheet, the tabs and both pages hang below Board, so without it there is nothing to
    // attach them to.
    if (!Board) {
        engine::log("LevelCoffeeMenuFood: no board picture; the book is empty");
        return;
    }
    Top = Picture(Menu("Menu_Bg_Top.png"), Board, kZTop, Middle(Board));
    // Without the top sheet, its contents go straight onto the board. CreateFoodPage makes the
    // same choice and must stay in step with this line.
    engine::Node* top = Top ? static_cast<engine::Node*>(Top) : Board;
    CloseButton = GameControl::AddGeneralButton(Menu("clear_button.png"), top, 2, kClosePos, false);
    // A touch listener is used instead of a click listener because ClearButton also animates the
    // press and the cancel.
    if (CloseButton)
        CloseButton->addTouchEventListener(
            [this](engine::Widget* b, engine::TouchEventType type) { ClearButton(b, type); });
    const int size = LanguageAdaptiveClass::GetLangTextFontsScale(48, 40, 48, 40);
    if (engine::Label* title = GameControl::GetLabelUtilsName(
            kDictionary, size, "Game_Scene_MenuFood_Name_%d", -1, -1, -1)) {
        title->setColor(kTitleColour);
        title->enableOutline(kTitleOutline, 2);
        title->setPosition(kTitlePos);
        top->addChild(title, 2);
    }
    for (int page = 0; page < 2; ++page) {
        // The tap buttons are separate from the tab pictures, so they stay in place whichever
        // picture showPage hides. The page number is captured by value because the loop variable
        // is gone when the tap comes.
        engine::Button* tab =
            GameControl::AddGeneralButton(std::string(kDir) + "GoodsTouch/Touch_MenuButton.png",
                                          Board, kZTabButton, kTabPos[page], false);
        if (tab)
            tab->addClickEventListener(
                [this, page](engine::Widget*) { page == 0 ? MugButtonFunc() : GlassButtonFunc(); });
    }
    CreateOptionButton();
    McAnimation::CreateOpenWin(Board, CloseButton, true, 0.75f, 1.f);
    CreateFoodPage(0, kMugBook);
    CreateFoodPage(1, kGlassBook);
    // This has to come last: the pages and all four tab pictures must exist before showPage can
    // hide the ones that don't belong to the chosen page. Without a scene the mug page opens.
    SetOptionButton(Coffee ? Coffee->MenuOptionId : 0);
}

void LevelCoffeeMenuFood::CreateOptionButton() {
    for (int page = 0; page < 2; ++page)
        for (int side = 0; side < 2; ++side) {
            // Both pictures of a tab share one position and differ only in depth. The cup is a
            // child of its tab, so it is hidden together with it.
            engine::Sprite* tab = Picture(Menu("option_button.png"), Board,
                                          side == 0 ? kZTabFront : kZTabBack, kTabPos[page]);
            Tab[page][side] = tab;
            if (tab) Picture(Goods(kCupPictures[page]), tab, 1, Middle(tab), kStepScale);
        }
}

void LevelCoffeeMenuFood::CreateFoodPage(int page, const BookRow (&rows)[kBookRows]) {
    engine::Node* top = Top ? static_cast<engine::Node*>(Top) : Board;
    Page[page] = engine::Layer::create();
    top->addChild(Page[page], kZPage);
    // The pages differ only in the second and fourth size: 18 and 18 for mugs, 16 and 20 for
    // glasses.
    const int nameSize = page == 0 ? LanguageAdaptiveClass::GetLangTextFontsScale(22, 18, 22, 18)
                                   : LanguageAdaptiveClass::GetLangTextFontsScale(22, 16, 22, 20);
    for (int r = 0; r < kBookRows; ++r) {
        const BookRow& row = rows[r];
        engine::Sprite* base =
            Picture(Menu("Food_Base.png"), Page[page], 1, {kRowX, kRowTop - r * kRowStep});
        RowBase[page][r] = base;
        // A row without its base picture is skipped whole and keeps RowBright at false.
        if (!base) continue;
        if (engine::Sprite* plate = Picture(Menu("Food_Name.png"), base, 1, kNamePos)) {
            if (engine::Label* name = GameControl::GetLabelUtilsName(kDictionary, nameSize,
                                                                     kNameKeys[page], r, -1, -1)) {
                name->setColor(kNameColour);
                name->setPosition(Middle(plate));
                plate->addChild(name, 1);
            }
        }
        // A negative id ends the ingredient list, and anything after it is ignored. Each
        // ingredient is paired with the step of the same index.
        for (int m = 0; m < 4 && row.materials[m] >= 0; ++m) {
            const engine::Vec2 at = {kBoxX + m * kBoxStep, kBoxY};
            engine::Sprite* box = Picture(Menu("Food_Bg.png"), base, 2, at);
            if (!box) continue;
            Picture(Menu("Menu_Food_" + std::to_string(row.materials[m]) + ".png"), box, 1,
                    Middle(box));
            SetFoodNodeLogo(box, page, row.steps[m]);
            // The plus sign goes halfway between this box and the previous one: for m = 1 that is
            // 420 - 65 = 355. The first box has none.
            if (m > 0) Picture(Menu("Food_Add.png"), base, 3, {at.x - kBoxStep / 2, kBoxY});
        }
        // Fading comes after the row is filled, because pictures added to the base later would not
        // be dimmed. The contents and the base get different strengths, 80 and 140.
        RowBright[page][r] = RowAvailable(row.dish);
        if (!RowBright[page][r]) {
            McAnimation::GetAllChildredFadeTo(base, kRowFaded);
            base->setOpacity(kBaseFaded);
        }
    }
}

void LevelCoffeeMenuFood::SetFoodNodeLogo(engine::Sprite* box, int page, const char* step) {
    engine::Sprite* cup = Picture(Goods(kCupPictures[page]), box, 2, kStepOnBox, kStepScale);
    // A null step leaves the cup empty. The step picture needs no scale of its own, as it shrinks
    // with its parent cup.
    if (cup && step) Picture(Goods(step), cup, 1, Middle(cup));
}

// ---- pages and closing --------------------------------------------------------------

void LevelCoffeeMenuFood::showPage(int page) {
    // For page 1 this shows the front tab of page 1, the back tab of page 0 and the glass layer,
    // and hides their counterparts.
    for (int p = 0; p < 2; ++p) {
        const bool shown = p == page;
        if (Tab[p][0]) Tab[p][0]->setVisible(shown);
        if (Tab[p][1]) Tab[p][1]->setVisible(!shown);
        if (Page[p]) Page[p]->setVisible(shown);
    }
    if (Coffee) Coffee->MenuOptionId = page;
}

void LevelCoffeeMenuFood::SetOptionButton(int page) {
    // Any value other than 1 becomes 0, since showPage(2), for example, would hide both pages.
    showPage(page == 1 ? 1 : 0);
}

void LevelCoffeeMenuFood::MugButtonFunc() {
    McAudio::playEffect(sound_effects::kSelect);
    showPage(0);
}

void LevelCoffeeMenuFood::GlassButtonFunc() {
    McAudio::playEffect(sound_effects::kSelect);
    showPage(1);
}

void LevelCoffeeMenuFood::ClearButton(engine::Widget* button, engine::TouchEventType type) {
    if (!button) return;
    // Press and cancel only animate the button; just a finished touch goes on to the closing
    // below.
    switch (type) {
        case engine::TouchEventType::Began:
            button->runAction(McAnimation::getBtnDownSeq(1.f, 0.15f));
            return;
        case engine::TouchEventType::Canceled:
            button->runAction(McAnimation::getBtnCancelSeq(1.f));
            return;
        case engine::TouchEventType::Ended: break;
        default: return;
    }
    // The button is disabled on the first release, so a further one during the exit animation
    // can't resume the level or start the closing again.
    if (!CloseButton || !CloseButton->isEnabled()) return;
    McAudio::playEffect(sound_effects::kClick);
    CloseButton->setEnabled(false);
    CloseButton->runAction(McAnimation::getBtnUpSeq(1.f));
    GameControl::ResumeNodeFunc();
    DeleteShadowLayer();
    if (Board)
        McAnimation::CreateExitWin(Board, this, false);
    else
        removeFromParentAndCleanup(true);
}
