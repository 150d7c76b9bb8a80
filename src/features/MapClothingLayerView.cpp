// The outfit popup's board: the tabs, the hero list, the hero display with
// its outfit list and button area, the info panel and the card-draw tab.
// Positions are given from the screen's centre line (dx) and the screen's
// bottom (y), so that the map's outfit tutorial finds its buttons.
#include <string>

#include "data/DataTimeControl.h"
#include "data/GlobalRecords.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "features/FeatureButtons.h"
#include "features/MapClothingLayer.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"

namespace {

using GC = GameControl;
using engine::Vec2;

// Passed to the label calls for number slots that have nothing to show.
constexpr int kNo = -1;
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr const char* kDictionary = "SelectLevelInfo";
constexpr const char* kDir = "SceneMap/Clothing/";
// The tag of editor figures that fade with the board as a whole.
constexpr int kFadesWithBoardTag = 410;
// Screen places (dx from the centre line, y) the tutorial relies on.
constexpr Vec2 kTabAt[2] = {{-435, 528}, {-439, 357}};
constexpr Vec2 kCloseAt{560, 650};
constexpr Vec2 kHeroListOrigin{-10, 165};
constexpr engine::Size kHeroListView{160, 450};
constexpr float kHeroListInner = 1000;
constexpr float kHeroStep = 115;
constexpr Vec2 kDisplayAt{-196, 300};
constexpr float kClothRowY = 127;
// The outfit buttons run right from here in steps of 115, at -311, -196 and -81, so a row of three
// is centred on the hero display at -196.
constexpr float kClothFirstX = -311;
constexpr float kClothStep = 115;
// The resting height of the figure; a figure that arrives is placed at kArriveY instead, 140
// lower, before its arrival actions run.
constexpr float kFigureY = 270;
constexpr float kArriveY = 130;
constexpr Vec2 kOutfitHintAt{-50, 241};
constexpr Vec2 kDrawHintAt{480, 560};
constexpr Vec2 kInfoAt{320, 400};
constexpr Vec2 kPieceAt[2] = {{220, 560}, {390, 560}};
constexpr Vec2 kLevelTextAt{320, 510};
constexpr float kWaitRowY = 450;
constexpr float kMoneyRowY = 385;
constexpr Vec2 kUpLevelAt{262, 280};
constexpr Vec2 kActionAt{320, 190};
constexpr float kDrawX[MapClothingLayer::kDrawKinds] = {-218, 2, 222};
constexpr float kPlateY = 300;
constexpr float kDrawHintY = 190;
constexpr float kDrawButtonY = 125;
constexpr engine::Color3B kLevelColour{255, 243, 226};
constexpr engine::Color3B kValueColour{255, 245, 202};
constexpr engine::Color4B kValueOutline{114, 46, 0, 255};

std::string frame(const std::string& name) {
    return kDir + name;
}

// The shared style of the info panel's figures. `at` is in the parent's own coordinates, so
// callers convert screen places with boardPoint first.
engine::Label* numLabel(const std::string& text, engine::Node* parent, Vec2 at, int size) {
    return GC::GetNumLabel(text, parent, at, "Fonts_Sea", size, kValueColour, kValueOutline, 2);
}

}  // namespace

// Turns a screen place (dx from the centre line, y from the bottom) into the board's own
// coordinates. The 1160 x 660 board is centred at height 360, so its lower left corner lies 580
// left of the centre line and 30 above the screen's bottom. The first tab at (-435, 528) becomes
// (145, 498). The result fits children of Board and of the two panels, which stay at the board's
// origin; moving the board or changing kBoardSize alone would shift them against the tutorial's
// places.
Vec2 MapClothingLayer::boardPoint(float dx, float y) const {
    return {dx + kBoardSize.width / 2, y - (360 - kBoardSize.height / 2)};
}

// Builds the fixed parts once: board, close button, tabs and both panels. BoolTeach must be set
// before this runs, because buildDrawPanel reads it to decide on the free cover. The hero list and
// the outfit list are not made here; they have their own builders, which need ClothPanel to exist.
void MapClothingLayer::buildBoard() {
    Board = GC::CreateSprite(frame("Clothing_Node.kvt"), this, 1, {VisibleSize.width / 2, 360}, 1,
                             kCentre);
    // boardPoint counts on this size whatever the picture measures, so it is set before a child is
    // placed. The centre anchor keeps the board's middle at height 360.
    Board->setContentSize(kBoardSize);
    CloseButton = GC::AddGeneralButton("GameUI/btn_clear_lose.png", Board, 20,
                                       boardPoint(kCloseAt.x, kCloseAt.y), false);
    // The button is disabled before the popup starts to leave, so a second tap cannot run
    // ClearThisLayer again through it.
    features::BindCloseButton(CloseButton, 1, [this] {
        if (CloseButton) CloseButton->setEnabled(false);
        ClearThisLayer();
    });
    for (int i = 0; i < 2; ++i) {
        // The add buttons sit 60 to the right of the two piece holders but hang on Board, not on
        // ClothPanel, so hiding ClothPanel alone does not hide them.
        AddButtons[i] = GC::AddGeneralButton("GameUI/Btn_Cloth_Add.png", Board, 12,
                                             boardPoint(kPieceAt[i].x + 60, kPieceAt[i].y), false);
        AddButtons[i]->addClickEventListener([this](engine::Widget*) { AddBtnDebrisLayer(); });
        TabButtons[i] = GC::AddGeneralButton("GameUI/Option_Bg.png", Board, 12,
                                             boardPoint(kTabAt[i].x, kTabAt[i].y), false);
        const engine::Size b = TabButtons[i]->getContentSize();
        GC::CreateSpriteWith(frame("Option_Logo_" + std::to_string(i) + ".png"), TabButtons[i], 2,
                             {b.width / 2, b.height / 2}, 1, kCentre);
        TabButtons[i]->addClickEventListener([this, i](engine::Widget*) { SelectOptionFunc(i); });
    }
    // The light starts on tab 0, in step with SelectTab's initial 0 and with DrawPanel being
    // hidden below. These three have to agree, as SelectOptionFunc does nothing for the tab that
    // is already current.
    TabLight = GC::CreateSpriteWith("GameUI/select_light.png", Board, 15,
                                    boardPoint(kTabAt[0].x, kTabAt[0].y), 1, kCentre);
    GC::CreateBigPlankNameNode(kDictionary, "Map_Clothing_Name_Lang_%d", Board, 14,
                               boardPoint(0, 660), 1, 40);
    ClothPanel = engine::Node::create();
    Board->addChild(ClothPanel, 5);
    DrawPanel = engine::Node::create();
    Board->addChild(DrawPanel, 5);
    DrawPanel->setVisible(false);
    buildClothPanel();
    buildDrawPanel();
}

// Lays out what stays the same whichever hero or outfit is on show. The changing parts go into
// BtnArea and InfoNode, whose children are thrown away at a refresh, or straight onto ClothPanel,
// where they must be removed one by one. A permanent part therefore must not be added to BtnArea
// or InfoNode.
void MapClothingLayer::buildClothPanel() {
    GC::CreateSprite(frame("Clothing_Bg.kvt"), ClothPanel, 0, boardPoint(0, 360), 1, kCentre);
    HintButtons[0] = GC::AddGeneralButton("GameUI/Info_logo.png", ClothPanel, 8,
                                          boardPoint(kOutfitHintAt.x, kOutfitHintAt.y), false);
    HintButtons[0]->addClickEventListener([this](engine::Widget*) { HintButton(true); });
    BtnArea = GC::CreateSpriteWith(frame("Btn_Node.png"), ClothPanel, 3,
                                   boardPoint(kActionAt.x, kActionAt.y), 1, kCentre);
    GC::CreateSpriteWith(frame("Info_Right.png"), ClothPanel, 1, boardPoint(kInfoAt.x, kInfoAt.y),
                         1, kCentre);
    // Index 0 is the map's own cloth piece and index 1 the special piece, the same order as in
    // kPieceAt, so that UpDataClothInfo writes each count under its own icon.
    const std::string icons[2] = {GC::GetMapClothStrPath(), "GameUI/SpClothMoney.png"};
    for (int i = 0; i < 2; ++i) {
        engine::Sprite* holder =
            GC::CreateSpriteWith(frame("Cloth_Node.png"), ClothPanel, 2,
                                 boardPoint(kPieceAt[i].x, kPieceAt[i].y), 1, kCentre);
        const engine::Size s = holder->getContentSize();
        GC::CreateSpriteWith(icons[i], holder, 1, {s.width / 2, s.height / 2}, 0.6f, kCentre);
    }
    GC::CreateSpriteWith(frame("Info_Node.png"), ClothPanel, 2,
                         boardPoint(kInfoAt.x, (kWaitRowY + kMoneyRowY) / 2), 1, kCentre);
    InfoNode = engine::Node::create();
    ClothPanel->addChild(InfoNode, 4);
    GC::CreateSpriteWith(frame("Info_Base.png"), ClothPanel, 1,
                         boardPoint(kDisplayAt.x, kDisplayAt.y), 1, kCentre);
    SelectFrame = GC::CreateSpriteWith(frame("LogoHero/Cloth_Select.png"), ClothPanel, 6,
                                       boardPoint(kClothFirstX, kClothRowY), 1, kCentre);
    // Placed at the upper right corner of the second outfit button (-311 + 115 + 40 = -156), which
    // is normal outfit 1, the one unlocked with keys. It breathes from the start but stays hidden
    // until buildClothList reports through SetShowClearRedHint.
    ClothDot = GC::CreateSpriteWith("SceneMap/MapOptionUI/Hint_Red_0.png", ClothPanel, 7,
                                    boardPoint(kClothFirstX + kClothStep + 40, kClothRowY + 40), 1,
                                    kCentre);
    McAnimation::ActNodeBreatheAct(ClothDot, 1, 0.1f);
    ClothDot->setVisible(false);
    GC::CreateSpriteWith(frame("Top_Base.png"), ClothPanel, 10,
                         boardPoint(kDisplayAt.x, kDisplayAt.y + 190), 1, kCentre);
}

// Builds the scrolling column of heroes. SelectHero must already be within 0-7, since it indexes
// HeroFrames at the end, and KeyNum must be set, since the red dots are decided here. Within a row
// the layers are frame 1, light 2, touch button 3 and dot 4.
void MapClothingLayer::buildHeroList() {
    HeroList = engine::ScrollView::create();
    HeroList->setDirection(engine::ScrollView::Direction::Vertical);
    HeroList->setContentSize(kHeroListView);
    HeroList->setInnerContainerSize({kHeroListView.width, kHeroListInner});
    HeroList->setBounceEnabled(true);
    HeroList->setInertiaScrollEnabled(true);
    HeroList->setScrollBarEnabled(false);
    HeroList->setPosition(boardPoint(kHeroListOrigin.x, kHeroListOrigin.y));
    ClothPanel->addChild(HeroList, 6);
    HeroList->jumpToTop();
    for (int i = 0; i < kHeroes; ++i) {
        // Rows count down from 60 below the inner top: hero 0 is at 940, hero 3 at 595 and hero 7
        // at 135. Scrolled to the top, the 450 high window covers 550 to 1000 and so holds the
        // centres of the first four. A ninth row would land at 20, so more heroes need a larger
        // kHeroListInner.
        const Vec2 at{kHeroListView.width / 2, kHeroListInner - 60 - kHeroStep * i};
        // The selected hero's frame is drawn larger than the others.
        const float scale = i == SelectHero ? 0.95f : 0.85f;
        HeroFrames[i] =
            GC::CreateSpriteWith(frame("LogoHero/Logo_Node.png"), nullptr, 1, at, scale, kCentre);
        HeroList->addChild(HeroFrames[i], 1);
        const engine::Size s = HeroFrames[i]->getContentSize();
        GC::CreateSpriteWith(frame("LogoHero/Logo_" + std::to_string(i) + ".png"), HeroFrames[i], 1,
                             {s.width / 2, s.height / 2}, 1, kCentre);
        // The taps go to a separate button over the frame. It keeps scale 0.85, so enlarging the
        // selected frame does not change the touch area.
        engine::Button* touch = GC::AddGeneralButton(frame("LogoHero/Touch_Logo_Node.png"), nullptr,
                                                     3, at, 0.85f, false);
        HeroList->addChild(touch, 3);
        touch->addClickEventListener([this, i](engine::Widget*) { SelectHeroButton(i); });
        HeroDots[i] = GC::CreateSpriteWith("SceneMap/MapOptionUI/Hint_Red_0.png", nullptr, 4,
                                           at + Vec2{50, 40}, 1, kCentre);
        HeroList->addChild(HeroDots[i], 4);
        refreshHeroDot(i);
    }
    HeroLight =
        GC::CreateSpriteWith(frame("LogoHero/Logo_Node_Light.png"), nullptr, 2,
                             HeroFrames[SelectHero]->getPosition() + Vec2{0, 6}, 1, kCentre);
    HeroList->addChild(HeroLight, 2);
}

// The dot tells that normal outfit 1 of the hero is still locked and that the map's keys suffice
// for it. Both tests read current state, so this has to be called again after an unlock. A dot
// that has not been built yet is skipped.
void MapClothingLayer::refreshHeroDot(int hero) {
    engine::Sprite* dot = HeroDots[hero];
    if (!dot) return;
    const bool due =
        !BoolClothClear(false, hero, 1) && DataTimeControl::BoolClearPeopleId(KeyNum, hero);
    if (due) {
        McAnimation::ActNodeBreatheAct(dot, 1, 0.1f);
    } else {
        // The breathing is stopped before hiding, so that no running action goes on working on a
        // hidden dot.
        dot->stopAllActions();
        dot->setVisible(false);
    }
}

// Rebuilds the outfit row for SelectHero and works out which entry is worn. List indices count the
// normal outfits first and the special ones after them: hero 0 on map 0 has normals at 0 and 1 and
// the special one at 2, while hero 6 has no special entry. Run it before fillButtonArea after a
// change of hero, as that compares Shown.listIndex with the WornListIndex set here.
void MapClothingLayer::buildClothList() {
    // The old buttons leave the panel before the vector is cleared; clearing alone would leave
    // them on screen, still taking taps.
    for (engine::Button* button : ClothButtons) button->removeFromParent();
    ClothButtons.clear();
    const int map = mapId();
    const int normals = NormalClothNum[SelectHero][map];
    bool dot = false;
    auto addButton = [this](const std::string& picture, std::function<void()> click) {
        // The place follows from how many buttons exist already, so the order of the addButton
        // calls is the order on screen and has to match the list indices handed to the click
        // handlers.
        const float x = kClothFirstX + kClothStep * static_cast<float>(ClothButtons.size());
        engine::Button* button = GC::AddGeneralButton(frame("LogoHero/Cloth_Node.png"), ClothPanel,
                                                      5, boardPoint(x, kClothRowY), false);
        const engine::Size s = button->getContentSize();
        GC::CreateSpriteWith(picture, button, 1, {s.width / 2, s.height / 2}, 1, kCentre);
        button->addClickEventListener([click = std::move(click)](engine::Widget*) { click(); });
        ClothButtons.push_back(button);
    };
    for (int k = 0; k < normals; ++k) {
        addButton(frame("LogoHero/Cloth_" + std::to_string(SelectHero) + "_" +
                        std::to_string(ClothPictureId[map][k]) + ".png"),
                  [this, k] { UpHeroClothButton(false, k, k); });
        // Outfit 1 is the one that keys unlock. On a map without normal outfits the loop does not
        // run and the dot stays off.
        if (k == 1) {
            dot = !BoolClothClear(false, SelectHero, 1) &&
                  DataTimeControl::BoolClearPeopleId(KeyNum, SelectHero);
        }
    }
    // Special outfits are numbered from 0 again, so the list index adds the count of normals:
    // special outfit 0 after two normals is entry 2. On map 2, which has no normals, it is entry
    // 0.
    for (int s = 0; s < SpecialClothNum[SelectHero]; ++s) {
        addButton(frame("LogoHero/Cloth_Sp_" + std::to_string(SelectHero) + "_" +
                        std::to_string(s) + ".png"),
                  [this, s, normals] { UpHeroClothButton(true, s, normals + s); });
    }
    SetShowClearRedHint(dot);
    // ClothId counts within its own kind, and the flag tells which kind. A worn special outfit 0
    // with two normals gives 0 + 2 = 2, the same index its button passes on.
    const bool wornSpecial = PeopleSaveLook.BoolClothSpecial[map][SelectHero];
    WornListIndex = PeopleSaveLook.ClothId[map][SelectHero] + (wornSpecial ? normals : 0);
}

// Replaces the figure with the one described by Shown, which must be filled in first. FigureFile
// is updated along with it, so that readers can play animations on the new figure by its file.
void MapClothingLayer::showFigure(bool arrive) {
    if (Figure) Figure->removeFromParent();
    const int map = mapId();
    std::string file = "GameAction/PeopleAct/PeopleNode_";
    if (Shown.special) {
        file += "Sp_" + std::to_string(Shown.hero) + "_" + std::to_string(Shown.outfit);
    } else {
        // Outfit 0 is look 0 on all maps, while outfit 1 has its own look per map: 1 on map 0, 2
        // on map 1 and 3 on map 2. These are the numbers in ClothPictureId, so the button's
        // picture and the figure show the same clothes.
        const int look = Shown.outfit <= 0 ? 0 : Shown.outfit + map;
        file += std::to_string(Shown.hero) + "_" + std::to_string(look);
    }
    file += ".csb";
    FigureFile = file;
    Figure = GC::ReturnStudioNode(file, boardPoint(kDisplayAt.x, arrive ? kArriveY : kFigureY));
    ClothPanel->addChild(Figure, 4);
    // The timer hangs on the figure itself, so removing the figure takes the timer with it and the
    // raw pointer in the callback is not used afterwards. "happy" plays first after 0.5 seconds,
    // then again every 5.5 seconds.
    engine::Node* cycle = engine::Node::create();
    Figure->addChild(cycle);
    engine::Node* figure = Figure;
    cycle->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(0.5f), engine::CallFunc::create([file, figure] {
            GC::StudioNodePlay(file, figure, "happy", false);
        }),
        engine::DelayTime::create(5))));
    if (!arrive) return;
    Figure->runAction(McAnimation::PeopleNodeComeAct());
    // The arrival runs on the figure as a whole and on its parts. The timer node is left out, as
    // it has nothing to draw.
    for (engine::Node* child : Figure->getChildren()) {
        if (child != cycle) child->runAction(McAnimation::PeopleComeAct());
    }
}

// Decides what can be done with the outfit in Shown and records it in ShownAction. The lock is
// tested first, then whether the outfit is worn; what is left can be put on. Shown and
// WornListIndex must be current. The old button is a child of ClothPanel, not of BtnArea, so it is
// removed separately.
void MapClothingLayer::fillButtonArea() {
    if (ActionButton) ActionButton->removeFromParent();
    ActionButton = nullptr;
    if (BtnArea) BtnArea->removeAllChildren();
    const int hero = Shown.hero;
    if (!BoolClothClear(Shown.special, hero, Shown.outfit)) {
        const bool keys = !Shown.special;
        // Heroes 2 and 7 sell their special outfit for special pieces. The special outfits of the
        // other heroes are won elsewhere and get a grey button, which still answers a tap through
        // UnLockButton.
        const bool buy = Shown.special && (hero == 2 || hero == 7);
        ShownAction = keys ? ActionUnlockKeys : buy ? ActionBuySpecial : ActionEarnedElse;
        const BtnColorType colour = keys || buy ? Green : Gray;
        ActionButton = GC::CreateButtonColour(colour, boardPoint(kActionAt.x, kActionAt.y), 0.7f);
        ClothPanel->addChild(ActionButton, 8);
        engine::Node* caption = nullptr;
        if (keys) {
            // Shows the keys held, then the hero's figure from GetNowClothClearNum. The dot below
            // uses the same key test as the hero list, so the two light up together.
            caption = GC::CreateLabelAddColourButton(
                std::to_string(KeyNum) + "/" + std::to_string(GetNowClothClearNum(hero)), colour,
                ActionButton, 150, 40, 0.5f);
            GC::CreateSpriteWith("GameUI/Award_Key.png", ActionButton, 3, {50, 55}, 1, kCentre);
            if (DataTimeControl::BoolClearPeopleId(KeyNum, hero)) {
                engine::Sprite* dot = GC::CreateSpriteWith("SceneMap/MapOptionUI/Hint_Red_0.png",
                                                           ActionButton, 5, {230, 90}, 1, kCentre);
                McAnimation::ActNodeBreatheAct(dot, 1.1f, 0.1f);
            }
            features::BindColourButton(ActionButton, caption, [this] { ClearClothButton(); });
        } else if (buy) {
            caption = GC::CreateButtonTextNode(ActionButton, colour, SpecialClothPrice, 150, 40);
            GC::CreateSpriteWith("GameUI/SpClothMoney.png", ActionButton, 3, {50, 55}, 0.6f,
                                 kCentre);
            features::BindColourButton(ActionButton, caption, [this] { ClearSpecialButton(); });
        } else {
            // Heroes 2 and 7 were handled above and hero 6 has no special outfit, so the party
            // text goes to heroes 1 and 3 and the other text to 0, 4 and 5.
            const char* key = hero == 1 || hero == 3 ? "Map_PartyCloth_Get_Lang_%d"
                                                     : "Map_SpecialCloth_Get_Lang_%d";
            caption = GC::AddTrueButtonTextNew(ActionButton, colour, key, 125, 32);
            features::BindColourButton(ActionButton, caption, [this] { UnLockButton(); });
        }
        return;
    }
    // Compares list indices rather than outfit numbers, because normal outfit 0 and special outfit
    // 0 share a number but not a place in the list.
    if (Shown.listIndex == WornListIndex) {
        ShowEquippedText();
        return;
    }
    ShownAction = ActionEquip;
    ActionButton = GC::CreateButtonColour(Green, boardPoint(kActionAt.x, kActionAt.y), 0.7f);
    ClothPanel->addChild(ActionButton, 8);
    const int size = GameComData.LanguageId == 4 ? 28 : 48;
    engine::Node* caption =
        GC::AddTrueButtonTextNew(ActionButton, Green, "Map_Clothing_Equip_Lang_%d", 125, size);
    features::BindColourButton(ActionButton, caption, [this] { ClothEuipButton(); });
}

// Puts the worn text in place of the button. It clears the area itself, so it also works when
// called without fillButtonArea, and a repeated call does not stack a second text.
void MapClothingLayer::ShowEquippedText() {
    if (ActionButton) ActionButton->removeFromParent();
    ActionButton = nullptr;
    if (BtnArea) BtnArea->removeAllChildren();
    ShownAction = ActionEquipped;
    if (!BtnArea) return;
    static constexpr int kSizes[] = {36, 36, 32, 32, 28};
    const int id = GameComData.LanguageId;
    // The table covers languages 0 to 4; another id falls back to 32 instead of reading past its
    // end.
    const int size = id >= 0 && id < 5 ? kSizes[id] : 32;
    if (engine::Label* text = GC::GetLabelUtilsName(
            kDictionary, size, "Map_Clothing_EquipEd_Lang_%d", kNo, kNo, kNo)) {
        const engine::Size s = BtnArea->getContentSize();
        GC::SetLablePostColorShadow(text, {s.width / 2, s.height / 2}, {255, 209, 154},
                                    {125, 70, 14, 255}, engine::Size{2, -2});
        BtnArea->addChild(text, 2);
    }
}

// Redraws the piece counts, the level, patience and tip, and the level-up button for SelectHero.
// The outfit number is ignored because the figures depend on the hero and on the kind of outfit
// only. Call it again after pieces or levels change, since the labels are not updated by
// themselves.
void MapClothingLayer::UpDataClothInfo(bool special, int /*outfit*/) {
    ShownInfo = ReadClothInfo(special, SelectHero);
    // The level-up button sits on ClothPanel, so clearing InfoNode would not take it away.
    // Dropping it up front also means that the early returns below leave no button with an old
    // price.
    if (UpLevelButton) UpLevelButton->removeFromParent();
    UpLevelButton = nullptr;
    if (!InfoNode) return;
    InfoNode->removeAllChildren();
    const int map = mapId();
    // The first count belongs to the current map, the second is one total shared by all maps. Both
    // are written before the level check, so they show even when the saved level is out of range.
    numLabel(std::to_string(PeopleSaveLook.DebrisNum[map]), InfoNode,
             boardPoint(kPieceAt[0].x, kPieceAt[0].y - 40), 24);
    numLabel(std::to_string(PeopleSaveLook.SpecialDebrisNum), InfoNode,
             boardPoint(kPieceAt[1].x, kPieceAt[1].y - 40), 24);
    if (ShownInfo.level < 0) return;
    if (engine::Label* level = GC::GetLabelUtilsNameNum(
            kDictionary, 25, "Map_Clothing_Level_Lang_%d", ShownInfo.level, kNo)) {
        level->setColor(kLevelColour);
        level->setPosition(boardPoint(kLevelTextAt.x, kLevelTextAt.y));
        InfoNode->addChild(level, 2);
    }
    GC::CreateSpriteWith(frame("Info_Heart.png"), InfoNode, 2, boardPoint(200, kWaitRowY), 1,
                         kCentre);
    GC::CreateSpriteWith(GC::GetMapMoneyStrPath(), InfoNode, 2, boardPoint(200, kMoneyRowY), 0.7f,
                         kCentre);
    // At level 10 there is no next figure: the current values move to the panel's middle at 320
    // and the arrows are left out. Below that, the current value stands at 280, the arrow at 340
    // and the next value at 400.
    const bool top = ShownInfo.waitNext < 0;
    const float nowX = top ? 320 : 280;
    numLabel(std::to_string(ShownInfo.waitNow), InfoNode, boardPoint(nowX, kWaitRowY), 28);
    numLabel(std::to_string(ShownInfo.moneyNow), InfoNode, boardPoint(nowX, kMoneyRowY), 28);
    if (top) return;
    for (float y : {kWaitRowY, kMoneyRowY}) {
        GC::CreateSpriteWith("GameUI/Info_Next.png", InfoNode, 2, boardPoint(340, y), 1, kCentre);
    }
    numLabel(std::to_string(ShownInfo.waitNext), InfoNode, boardPoint(400, kWaitRowY), 28);
    numLabel(std::to_string(ShownInfo.moneyNext), InfoNode, boardPoint(400, kMoneyRowY), 28);
    // A price of -1 means that no level-up is offered, so UpLevelButton stays null and its users
    // have to check for that.
    if (ShownInfo.price < 0) return;
    UpLevelButton = GC::CreateButtonColour(HighLight, boardPoint(kUpLevelAt.x, kUpLevelAt.y), 0.7f);
    ClothPanel->addChild(UpLevelButton, 8);
    engine::Node* caption =
        GC::CreateButtonTextNode(UpLevelButton, HighLight, ShownInfo.price, 150, 40);
    GC::CreateSpriteWith(GC::GetMapClothStrPath(), UpLevelButton, 3, {50, 55}, 0.6f, kCentre);
    features::BindColourButton(UpLevelButton, caption, [this] { UpLevelClothButton(); });
}

// Builds the card-draw tab: two figures at the sides and a column with plate, hint and price
// button for each draw kind. The price captions come from DrawCardPrice and are written once, as
// nothing here redraws them.
void MapClothingLayer::buildDrawPanel() {
    GC::CreateSprite(frame("Car_Node.kvt"), DrawPanel, 0, boardPoint(0, 360), 1, kCentre);
    HintButtons[1] = GC::AddGeneralButton("GameUI/Info_logo.png", DrawPanel, 8,
                                          boardPoint(kDrawHintAt.x, kDrawHintAt.y), false);
    HintButtons[1]->addClickEventListener([this](engine::Widget*) { HintButton(false); });
    struct Side {
        const char* file;
        float dx;
    };
    for (const Side& f : {Side{"GameAction/ClothingLayer/WitchNode.csb", -380},
                          Side{"GameAction/ClothingLayer/ElfNode.csb", 400}}) {
        engine::Node* node = GC::ReturnStudioNode(f.file, boardPoint(f.dx, 420));
        node->setScale(0.8f);
        node->setTag(kFadesWithBoardTag);
        DrawPanel->addChild(node, 2);
        GC::StudioNodePlay(f.file, node, true, 1);
    }
    for (int kind = 0; kind < kDrawKinds; ++kind) {
        const float x = kDrawX[kind];
        GC::CreateSpriteWith(frame("Btn_Car.png"), DrawPanel, 1, boardPoint(x, kPlateY), 1,
                             kCentre);
        const std::string hint = "Map_DrawCard_BtnHint_" + std::to_string(kind) + "_Lang_%d";
        GC::CreateLableAddText(hint.c_str(), LabelKind4, DrawPanel, boardPoint(x, kDrawHintY), 22,
                               3, 200, 0);
        // Kind 2 is paid with gems and gets the gem picture and its own button colour; kinds 0 and
        // 1 cost the map's coins. The prices come to 300 and 270 coins a card and 5 gems a card.
        const BtnColorType colour = kind == 2 ? Consume : Green;
        engine::Button* button = GC::CreateButtonColour(colour, boardPoint(x, kDrawButtonY), 0.7f);
        DrawPanel->addChild(button, 4);
        engine::Node* caption =
            GC::CreateButtonTextNode(button, colour, DrawCardPrice[kind], 150, 40);
        GC::CreateSpriteWith(
            kind == 2 ? std::string("GameUI/Logo_Dia.png") : GC::GetMapMoneyStrPath(), button, 3,
            {50, 55}, 0.7f, kCentre);
        features::BindColourButton(button, caption, [this, kind] { DrawCardButton(kind); });
        DrawButtons[kind] = button;
    }
    // In the tutorial a free button lies over the gem draw, at the same place but one layer higher
    // (5 over 4), and hides its price. Outside the tutorial FreeCover stays null.
    if (!BoolTeach) return;
    FreeCover = GC::CreateButtonColour(Consume, boardPoint(kDrawX[2], kDrawButtonY), 0.7f);
    DrawPanel->addChild(FreeCover, 5);
    // It takes the taps on the gem price and does nothing with them.
    GC::AddTrueButtonTextNew(FreeCover, Consume, "Free_Info_Lang_%d", 125, 44);
}
