/*
 * Builds the coin shortfall board and turns a confirm press into one upgrade request to the panel
 * that asked. init puts up the backdrop, the board and the touch listener; the figures and both
 * buttons come only with a later WriteGoodsInfo call, so the popup cannot be answered before that.
 * The typed overloads feed one shared overload that stores the request and draws it. Confirming
 * reads the coins again and hands them on with the stored gems and levels; the panel does any
 * paying. Both buttons end in close().
 */
#include "features/MoneyNeedUpLayer.h"

#include <string>

#include "data/GlobalRecords.h"
#include "data/SavedKeys.h"
#include "data/SavedValues.h"
#include "data/SoundEffects.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "features/LayerFoodInfo.h"
#include "features/LayerKitchenInfo.h"
#include "levelflow/PopupPress.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"
#include "toolkit/TouchListenerBinding.h"

namespace {

using GC = GameControl;
using engine::Vec2;

constexpr const char* kDictionary = "GameFoodKitchen";
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr engine::Color3B kCream{255, 234, 209};
constexpr engine::Color4B kBrown{99, 55, 0, 255};

// Language ids 0 and 1 get 46, id 4 gets 34 and the rest get 32, so id 2 gives 32.
int titleSize() {
    const int id = GameComData.LanguageId;
    if (id == 0 || id == 1) return 46;
    return id == 4 ? 34 : 32;
}

// Draws nothing when the label could not be made or the parent is null.
void addNum(engine::Node* parent, const std::string& text, Vec2 at, engine::Color3B colour,
            engine::Color4B outline) {
    engine::Label* label = GC::GetNumLabel(text, "Fonts_Sea", 32, colour, outline, 2);
    if (!label || !parent) return;
    label->setPosition(at);
    parent->addChild(label, 3);
}

}  // namespace

MoneyNeedUpLayer* MoneyNeedUpLayer::create(int houseIndex) {
    return engine::createObject<MoneyNeedUpLayer>(houseIndex);
}

bool MoneyNeedUpLayer::init(int houseIndex) {
    if (!ShadowLayer::init()) return false;
    // Stored first because CreateShowMoneyUpUI centres the board on this width.
    VisibleSize = engine::Director::instance().getVisibleSize();
    ReadDataHouseInfo(houseIndex);
    CreateShowMoneyUpUI();
    touchDispatcher();
    return true;
}

void MoneyNeedUpLayer::CreateShowMoneyUpUI() {
    CreateShadowLayer(this, false);
    Board = GC::CreateSpriteWith("SceneMap/LevelLayer/Food_Kitchen/need_price_bg.png", this, 2,
                                 {VisibleSize.width / 2, 360}, 1, kCentre);
    const int size = titleSize();
    if (engine::Label* title =
            GC::GetLabelUtilsName(kDictionary, size, "Lang_%d_MoneyNo_Text", -1, -1, -1)) {
        title->setColor({252, 192, 66});
        title->enableOutline({69, 32, 0, 255}, 2);
        title->setPosition({270, 330});
        Board->addChild(title, 3);
    }
    if (engine::Label* text =
            GC::GetLabelUtilsName(kDictionary, 30, "Lang_%d_MoneyGemMain_Text", -1, -1, -1)) {
        text->setColor({255, 234, 219});
        text->enableOutline({140, 71, 0, 255}, 2);
        text->setMaxLineWidth(450);
        text->setPosition({270, 250});
        Board->addChild(text, 3);
    }
    // Two rows: at y 190 a coin icon for coins held against cost, at y 130 a coin, a plus sign and
    // a gem. UpGoodsInfo later puts its numbers at the same two heights, so move icons and numbers
    // together.
    const std::string coin = GC::GetMapMoneyStrPath();
    GC::CreateSpriteWith(coin, Board, 3, {200, 190}, 1, kCentre);
    GC::CreateSpriteWith(coin, Board, 3, {130, 130}, 1, kCentre);
    GC::CreateSpriteWith("GameUI/Logo_Dia.png", Board, 3, {330, 130}, 1, kCentre);
    addNum(Board, "+", {260, 130}, kCream, kBrown);
}

void MoneyNeedUpLayer::touchDispatcher() {
    BindTouchListener(this, TouchListener, true);
}

// Converting the panel to its GoodsUpgradePanel base needs the full class, hence the
// LayerFoodInfo.h include here.
void MoneyNeedUpLayer::WriteGoodsInfo(LayerFoodInfo* panel, int cost, int gems, int level, int next,
                                      int item) {
    WriteGoodsInfo(panel, true, cost, gems, level, next, item);
}

void MoneyNeedUpLayer::WriteGoodsInfo(LayerKitchenInfo* panel, int cost, int gems, int level,
                                      int next, int item) {
    WriteGoodsInfo(panel, false, cost, gems, level, next, item);
}

// Stores the whole request before drawing, since the confirm press reads it back from these
// fields. Panel is a weak pointer, so the popup does not keep the panel alive. Call it once per
// popup: labels and buttons are added, not replaced.
void MoneyNeedUpLayer::WriteGoodsInfo(GoodsUpgradePanel* panel, bool food, int cost, int gems,
                                      int level, int next, int item) {
    Panel = panel;
    BoolFoodGoods = food;
    GemsNum = gems;
    NowLevel = level;
    NextLevel = next;
    GoodsId = item;
    UpGoodsInfo(cost, gems);
}

void MoneyNeedUpLayer::UpGoodsInfo(int cost, int gems) {
    const int coins =
        SavedValues::GetIntDataInfoValue(saved_keys::kMapMoney, 0, HouseMapId, -1, -1);
    // With 300 coins held, a cost of 500 and 20 gems, this gives "300/500" and the next line
    // "300+20". Only the first is drawn as one label; the sum is shown as two numbers around the
    // plus sign.
    CoinsAgainstCost = std::to_string(coins) + "/" + std::to_string(cost);
    CoinsPlusGems = std::to_string(coins) + "+" + std::to_string(gems);
    addNum(Board, CoinsAgainstCost, {300, 190}, {255, 74, 74}, {76, 15, 0, 255});
    addNum(Board, std::to_string(coins), {190, 130}, kCream, kBrown);
    addNum(Board, std::to_string(gems), {390, 130}, kCream, kBrown);
    UpGoodsMoneyNo();
}

void MoneyNeedUpLayer::UpGoodsMoneyNo() {
    CloseButton = GC::AddGeneralButton("GameUI/btn_clear_lose.png", Board, 4, {520, 380}, false);
    CloseButton->addTouchEventListener([this](engine::Widget* b, engine::TouchEventType type) {
        if (ImageButtonPressed(b, type)) ClearButton();
    });
    UpButton = GC::CreateButtonColour(Green, {270, 40}, 0.7f);
    Board->addChild(UpButton, 4);
    McAnimation::CreateBtnShowSeq(UpButton, 0.3f, 1);
    if (engine::Label* caption =
            GC::GetLabelUtilsName(kDictionary, 30, "Lang_%d_ButtonUpGoods_Text", -1, -1, -1)) {
        const engine::Size b = UpButton->getContentSize();
        caption->setPosition({b.width / 2, b.height / 2});
        UpButton->addChild(caption, 2);
    }
    UpButton->addTouchEventListener([this](engine::Widget* b, engine::TouchEventType type) {
        if (ColourButtonPressed(b, type)) UpGoodsButtonFunc();
    });
    // Comes last because the opening animation is handed the close button, which must exist by
    // then.
    McAnimation::CreateOpenWin(Board, CloseButton, true, 0.75f, 1);
}

void MoneyNeedUpLayer::UpGoodsButtonFunc() {
    if (!UpButton || !UpButton->isEnabled()) return;
    // Disabled before anything else, so a second call stops at the check above and one popup asks
    // for at most one upgrade.
    UpButton->setEnabled(false);
    // Read afresh, so the panel gets the balance at the press and not the one drawn earlier.
    const int coins =
        SavedValues::GetIntDataInfoValue(saved_keys::kMapMoney, 0, HouseMapId, -1, -1);
    McAudio::playEffect(sound_effects::kUpGoods);
    // The panel may have been destroyed while the popup stood; then no upgrade is requested, but
    // the popup still closes.
    if (GoodsUpgradePanel* panel = Panel.get()) {
        panel->UpGoodsLevelInfoUndata(coins, GemsNum, NowLevel, NextLevel, GoodsId);
    } else {
        engine::log("MoneyNeedUpLayer: the upgrade panel is gone; nothing paid");
    }
    close();
}

void MoneyNeedUpLayer::ClearButton() {
    if (!CloseButton || !CloseButton->isEnabled()) return;
    McAudio::playEffect(sound_effects::kClick);
    CloseButton->setEnabled(false);
    CloseButton->runAction(McAnimation::getBtnUpSeq(1));
    close();
}

// Both buttons go dead before the exit animation starts, so a press during it can neither confirm
// nor close again.
void MoneyNeedUpLayer::close() {
    if (UpButton) UpButton->setEnabled(false);
    if (CloseButton) CloseButton->setEnabled(false);
    DeleteShadowLayer();
    McAnimation::CreateExitWin(Board, this, false);
}
