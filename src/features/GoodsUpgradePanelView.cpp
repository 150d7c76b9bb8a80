// What the upgrade panel shows: the list of items with their level balls,
// the selection marker, and the info panel with its prices and button.
#include <algorithm>
#include <cstdio>
#include <string>

#include "data/LanguageAdaptiveClass.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "features/GoodsUpgradePanel.h"
#include "levelflow/PopupPress.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/TextFormat.h"

namespace {

using GC = GameControl;
using engine::Vec2;

constexpr const char* kDictionary = "GameFoodKitchen";
constexpr const char* kDir = "SceneMap/LevelLayer/Food_Kitchen/";
constexpr Vec2 kCentre{0.5f, 0.5f};
// Shared by the sprites and captions below: positions are in the parent's own space, so the list
// sits at this offset inside the panel.
constexpr Vec2 kListAt{158, 40};
constexpr float kLogoY = 82;
// A selected logo rests 3 units lower than its neighbours, which stay at 82.
constexpr float kSelectedLogoY = 79;
// With kItemGap 148 the three columns land at x 86, 234 and 382 of the 470-wide row.
constexpr float kFirstItemX = 86;
constexpr engine::Color3B kCream{255, 234, 209};
constexpr engine::Color4B kBrown{99, 55, 0, 255};
constexpr engine::Color3B kRed{255, 113, 113};
constexpr engine::Color4B kDarkRed{114, 0, 0, 255};

std::string frame(const char* name) {
    return std::string(kDir) + name;
}

// A null label or parent skips the placing and hands the label back unattached, so the caller need
// not test it first.
engine::Label* addNum(engine::Node* parent, const std::string& text, Vec2 at, int size,
                      engine::Color3B colour, engine::Color4B outline) {
    engine::Label* label = GC::GetNumLabel(text, "Fonts_Sea", size, colour, outline, 2);
    if (!label || !parent) return label;
    label->setPosition(at);
    parent->addChild(label, 3);
    return label;
}

// Takes a label that is already built, so the result of a text lookup can be passed straight in
// even when it is null.
engine::Label* addText(engine::Node* parent, engine::Label* label, Vec2 at,
                       engine::Color3B colour) {
    if (!label || !parent) return label;
    label->setColor(colour);
    label->setPosition(at);
    parent->addChild(label, 3);
    return label;
}

}  // namespace

// All three values are always passed. The food formats use just the first two, which is why unused
// values are allowed; kitchen formats also take the level, so their picture follows an upgrade.
// Scene 3, item 4 gives a house food path ending in Scene_3_Goods/Food_4_Logo.png.
std::string GoodsUpgradePanel::logoFrame(int item) const {
    const char* format = Party ? Kind->partyLogo : Kind->houseLogo;
    const TextValue values[] = {TextValue::Int(SceneId), TextValue::Int(item),
                                TextValue::Int(GetGoodsLevelFunc(item))};
    return FillText(format, values, TextFill::AllowUnused, "GoodsUpgradePanel").value_or("");
}

// Needs GoodsRowNum and GoodsMaxNum set and the unlocks applied beforehand, because each item's
// look is chosen from them while it is built.
void GoodsUpgradePanel::CreatePanelUI() {
    GoodsListView = engine::ScrollView::create();
    GoodsListView->setContentSize({kListWidth, kListHeight});
    // Each row takes 142 and the margins 22, but the content is never shorter than the view: 2
    // rows need 306 and get 435, while 3 rows need 448 and scroll.
    const float inner = std::max(kListHeight, kRowHeight * GoodsRowNum + 22);
    GoodsListView->setInnerContainerSize({kListWidth, inner});
    GoodsListView->setBounceEnabled(true);
    GoodsListView->setInertiaScrollEnabled(true);
    GoodsListView->setScrollBarEnabled(false);
    GoodsListView->setPosition(kListAt);
    addChild(GoodsListView, 1);
    for (int r = 0; r < GoodsRowNum; ++r) {
        // Heights grow upwards, so rows are counted down from the top edge less an 11 margin. With
        // 3 rows the centres are 366, 224 and 82, which leaves 11 below the last one.
        engine::Sprite* row = GC::CreateSpriteWith(
            "SceneMap/LevelLayer/Select_Level/level_lie.png", GoodsListView->getInnerContainer(), 1,
            {kListWidth / 2, inner - 11 - kRowHeight * (r + 0.5f)}, 1, kCentre);
        // The second condition ends a short last row: with 7 items the third row holds item 6
        // alone.
        for (int c = 0; c < 3 && 3 * r + c < GoodsMaxNum; ++c)
            buildItem(3 * r + c, row, kFirstItemX + kItemGap * c);
    }
    // Item buttons are built disabled and switched on together after 0.3 s. GoodsButton holds
    // plain nodes, so each is cast to a widget; slots past the last item are null and fall out at
    // the cast.
    runAction(engine::Sequence::create(engine::DelayTime::create(kButtonDelay),
                                       engine::CallFunc::create([this] {
                                           for (engine::Node* b : GoodsButton) {
                                               if (auto* w = dynamic_cast<engine::Widget*>(b))
                                                   w->setEnabled(true);
                                           }
                                       })));
    TabInitRecommend();
}

// Fills this item's slots in GoodsLogo, GoodsButton and, when it is unlocked, GoodsLevelBall. The
// arrays are indexed unchecked, so item must be from 0 to kGoodsMax - 1. A locked item keeps null
// balls, which ChangeGoodsLevelBall passes over.
void GoodsUpgradePanel::buildItem(int item, engine::Node* row, float x) {
    const bool open = BoolGoodsClear(item);
    engine::Sprite* logo = GC::CreateSpriteWith(open ? logoFrame(item) : frame("unlock_logo.png"),
                                                row, 2, {x, kLogoY}, 1, kCentre);
    GoodsLogo[item] = logo;
    const engine::Size size = logo->getContentSize();
    if (open) {
        // The ball strip is a child of the logo, so it follows when the logo is animated or
        // lowered by selection.
        engine::Sprite* bg = GC::CreateSpriteWith(frame("goods_level_bg.png"), logo, 1,
                                                  {size.width / 2, 8}, 1, kCentre);
        // Balls stand 22 apart from x 14, so levels 0, 1 and 2 are at 14, 36 and 58.
        for (int k = 0; k < kGoodsLevels; ++k)
            GoodsLevelBall[item][k] = GC::CreateSpriteWith(frame("goods_level.png"), bg, 1,
                                                           {14.f + 22.f * k, 10}, 1, kCentre);
        ChangeGoodsLevelBall(item, GetGoodsLevelFunc(item));
    } else {
        GC::CreateSpriteWith(frame("goods_unlock_bg.png"), logo, 1,
                             {size.width / 2, size.height / 2}, 1, kCentre);
    }
    // The button is a sibling of the logo, not its child, so its touch area stays put while the
    // logo is animated or shifted.
    engine::Button* button =
        GC::AddGeneralButton(frame("Touch_Goods.png"), row, 5, {x, kLogoY}, false);
    button->setEnabled(false);
    GoodsButton[item] = button;
    button->addTouchEventListener([this, item](engine::Widget*, engine::TouchEventType type) {
        engine::Sprite* l = GoodsLogo[item];
        switch (type) {
            case engine::TouchEventType::Began:
                l->runAction(McAnimation::getBtnDownLevelSeq());
                return;
            case engine::TouchEventType::Moved: return;
            case engine::TouchEventType::Canceled:
                l->runAction(McAnimation::getBtnCancelSeq(1));
                return;
            case engine::TouchEventType::Ended: break;
        }
        // The logo is looked up afresh after the selection instead of reusing l, so the release
        // animation runs on whatever the array holds by then.
        SelectGoodsEnded(item);
        if (GoodsLogo[item]) GoodsLogo[item]->runAction(McAnimation::getBtnUpLevelSeq());
    });
}

// Balls light cumulatively: level 0 shows one, level 1 shows two and hides the third, level 2
// shows all three.
void GoodsUpgradePanel::ChangeGoodsLevelBall(int item, int level) {
    if (item < 0 || item >= kGoodsMax) return;
    for (int k = 0; k < kGoodsLevels; ++k) {
        if (GoodsLevelBall[item][k]) GoodsLevelBall[item][k]->setVisible(level >= k);
    }
}

// Moves the marker to one item. An index outside the list, such as -1, just clears the selection,
// because the old marker and offset are undone before the index is tested.
void GoodsUpgradePanel::SetSelectLogo(int item) {
    if (SelectMark) SelectMark->removeFromParent();
    SelectMark = nullptr;
    for (engine::Sprite* logo : GoodsLogo) {
        if (logo) logo->setPositionY(kLogoY);
    }
    if (item < 0 || item >= GoodsMaxNum || !GoodsLogo[item]) return;
    engine::Sprite* logo = GoodsLogo[item];
    const engine::Size size = logo->getContentSize();
    SelectMark = GC::CreateSpriteWith(frame("goods_select.png"), logo, -1,
                                      {size.width / 2, size.height / 2}, 1, kCentre);
    logo->setPositionY(kSelectedLogoY);
}

// Rebuilds the info panel from nothing on each call. A locked item gets its name and an unlock
// hint; one below the top level gets values, experience, price and button; one at the top level
// gets its current values alone.
void GoodsUpgradePanel::CreateGoodsInfoLayer(int item) {
    if (GoodsInfoLayer) GoodsInfoLayer->removeFromParent();
    GoodsInfoLayer = nullptr;
    // The button lived in the layer just removed, so its pointer is dropped too. The texts and row
    // count are reset here because the early returns below leave them unset.
    UpButton = nullptr;
    PriceText.clear();
    GemNeedText.clear();
    ShownValueRows = 0;
    if (item < 0 || item >= GoodsMaxNum) return;
    GoodsInfoLayer = engine::Node::create();
    GoodsInfoLayer->setPosition({-25, 0});
    addChild(GoodsInfoLayer, 2);
    engine::Sprite* bg =
        GC::CreateSpriteWith(frame("goods_info_bg.png"), GoodsInfoLayer, 1, {790, 260}, 1, kCentre);
    if (engine::Label* name = GC::GetLabelUtilsName(
            kDictionary, 24, Party ? Kind->partyName : Kind->houseName, SceneId, item, -1)) {
        name->setColor({127, 62, 0});
        name->setPosition({150, 400});
        bg->addChild(name, 3);
    }
    // The needed player level comes from the item's level 0 row. Returning here leaves PriceText
    // empty and UpButton null for a locked item.
    if (!BoolGoodsClear(item)) {
        if (engine::Label* hint = GC::GetLabelUtilsNameNum(
                kDictionary, 24, "Lang_%d_Unlock_Text", GoodsValue(item, 0, SlotClearLevel), -1)) {
            hint->setColor({255, 201, 0});
            hint->enableOutline({127, 62, 0, 255}, 2);
            hint->setMaxLineWidth(210);
            hint->setLineHeight(35);
            hint->setPosition({150, 220});
            bg->addChild(hint, 3);
        }
        return;
    }
    const int level = GetGoodsLevelFunc(item);
    addValueRows(bg, item, level);
    if (level < kTopLevel) {
        const int captionSize = LanguageAdaptiveClass::GetLangTextFontsScale(22, 20, 22, 20);
        addText(bg,
                GC::GetLabelUtilsName(kDictionary, captionSize, "Lang_%d_Award_Name", -1, -1, -1),
                {150, 200}, {103, 50, 0});
        engine::Sprite* award =
            GC::CreateSpriteWith(frame("award_bg.png"), bg, 2, {240, 200}, 1, kCentre);
        award->setRotation(15);
        GC::CreateSpriteWith("GameUI/Sprite_Exp.png", award, 1, {30, 30}, 1, kCentre);
        addText(award, GC::GetLabelUtilsName(kDictionary, 14, "Lang_%d_Exp_Text", -1, -1, -1),
                {30, 12}, {255, 255, 255});
        // A level's row holds the reward and cost of leaving that level, so the step from 1 to 2
        // reads row 1.
        addNum(award, std::to_string(GoodsValue(item, level, SlotUpExperice)), {60, 30}, 18,
               {255, 244, 218}, kBrown);
        CreateGoodsPriceInfo(item, level);
    }
    CreateUpGoodsGameButton(item);
}

// Foods have one row, their selling price. Kitchens show quantity and making time, each left out
// when it is 0 at the current level, so they may have two, one or no rows.
void GoodsUpgradePanel::addValueRows(engine::Node* info, int item, int level) {
    struct Row {
        int slot;
        const char* icon;
    };
    Row rows[2];
    int n = 0;
    if (Kind->foods) {
        rows[n++] = {SlotGamePrice, nullptr};
    } else {
        if (GoodsValue(item, level, SlotNum) != 0) rows[n++] = {SlotNum, "Info_num"};
        if (GoodsValue(item, level, SlotMakeTime) != 0) rows[n++] = {SlotMakeTime, "Info_time"};
    }
    ShownValueRows = n;
    for (int k = 0; k < n; ++k) {
        // Two rows sit at 325 and 275, evenly around the 300 used by a single row.
        const float y = n == 1 ? 300 : 325 - 50.f * k;  // one on the middle line
        // A null icon stands for the map's coin picture, which is only known at run time.
        const std::string icon =
            rows[k].icon ? std::string(kDir) + rows[k].icon + ".png" : GC::GetMapMoneyStrPath();
        GC::CreateSpriteWith(icon, info, 2, {60, y}, 1, kCentre);
        addNum(info, std::to_string(GoodsValue(item, level, rows[k].slot)), {110, y}, 30, kCream,
               kBrown);
        // The top level has no next column; level + 1 would lie outside the table.
        if (level >= kTopLevel) continue;
        GC::CreateSpriteWith("GameUI/Info_Next.png", info, 2, {160, y}, 1, kCentre);
        addNum(info, std::to_string(GoodsValue(item, level + 1, rows[k].slot)), {210, y}, 30,
               kCream, kBrown);
    }
}

// Adds to GoodsInfoLayer, which must already exist. With cost 500 and 300 coins, the price 500
// turns red and a second line offers the 300 coins plus the gems worked out from both figures.
// With 500 coins or more, only the price appears and GemNeedText stays empty.
void GoodsUpgradePanel::CreateGoodsPriceInfo(int item, int level) {
    const int cost = GoodsValue(item, level, SlotUpMoney);
    const int coins = MapCoins();
    PriceText = std::to_string(cost);
    const std::string coin = GC::GetMapMoneyStrPath();
    GC::CreateSpriteWith(coin, GoodsInfoLayer, 3, {700, 150}, 1, kCentre);
    if (coins >= cost) {
        addNum(GoodsInfoLayer, PriceText, {760, 150}, 24, kCream, kBrown);
        return;
    }
    addNum(GoodsInfoLayer, PriceText, {760, 150}, 24, kRed, kDarkRed);
    addText(GoodsInfoLayer, GC::GetLabelUtilsName(kDictionary, 20, "Lang_%d_Or_Text", -1, -1, -1),
            {790, 125}, {103, 50, 0});
    const int need = GC::MoneyGoodsReturnGemNum(cost, coins);
    GemNeedText = std::to_string(need);
    GC::CreateSpriteWith(coin, GoodsInfoLayer, 3, {680, 100}, 1, kCentre);
    addNum(GoodsInfoLayer, std::to_string(coins), {730, 100}, 24, kCream, kBrown);
    addNum(GoodsInfoLayer, "+", {780, 100}, 24, kCream, kBrown);
    GC::CreateSpriteWith(frame("Info_gem.png"), GoodsInfoLayer, 3, {820, 100}, 1, kCentre);
    // This decides the colour only. The button stays usable when gems are short, since
    // IfGoodsUpLevelBool chooses what happens then.
    const bool enough = GC::BoolGameGemsNumTagNum(need);
    addNum(GoodsInfoLayer, GemNeedText, {870, 100}, 24, enough ? kCream : kRed,
           enough ? kBrown : kDarkRed);
}

// Leaves UpButton null for a locked or fully raised item. The top-level case must be tested here,
// as the caller calls this at any level of an unlocked item.
void GoodsUpgradePanel::CreateUpGoodsGameButton(int item) {
    if (!BoolGoodsClear(item) || GetGoodsLevelFunc(item) >= kTopLevel) return;
    engine::Button* button = GC::CreateButtonColour(Green, {790, 50}, 0.7f);
    GoodsInfoLayer->addChild(button, 4);
    UpButton = button;
    McAnimation::CreateBtnShowSeq(button, 0.2f, 1);
    engine::Label* caption =
        Kind->foods ? GC::GetLabelUtilsName(kDictionary, 30, "Lang_%d_UpFood_Name", -1, -1, -1)
                    : GC::GetLabelUtilsName(kDictionary, 30, "Lang_%d_UpKitchen_Name", -1, -1, -1);
    const engine::Size size = button->getContentSize();
    addText(button, caption, {size.width / 2, size.height / 2}, {255, 255, 255});
    // Captures the item but not its level or price, so those are judged at the moment of the
    // press.
    button->addTouchEventListener([this, item](engine::Widget* b, engine::TouchEventType type) {
        if (ColourButtonPressed(b, type)) IfGoodsUpLevelBool(item);
    });
}
