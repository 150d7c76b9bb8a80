/*
 * Builds a scrolling board of prop cards and turns a release on a card into a gem payment, a
 * stored pack and a short flight of pictures. CreateShopShowLayer must run after init, because it
 * places the board from VisibleSize; it builds the cards, then colours their prices against the
 * current gems. A price tag and the confirmation both end in BuyPropSucceed, which checks,
 * charges, stores and recolours before it animates. The pack is stored at once, while PropShowNum,
 * the count on the card, catches up as the copies land. Closing reports to the map according to
 * BreakId, then the layer leaves.
 */
#include "features/GameShopLayer.h"

#include <string>

#include "data/AnalyticsHooks.h"
#include "data/DataReadGame.h"
#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/SavedKeys.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "levelflow/LayerLeveBuyProp.h"
#include "levelflow/LayerLevelInfo.h"
#include "levelflow/LevelUpgradePanel.h"
#include "levelflow/PopupPress.h"
#include "map/MapStatusBarLayer.h"
#include "map/SceneLevelMap.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"
#include "toolkit/TouchListenerBinding.h"

namespace {

using GC = GameControl;
using engine::Vec2;

constexpr Vec2 kCentre{0.5f, 0.5f};
// This offset and the next are measured from a card's centre and serve twice: for sprites inside
// the card and for the touch buttons laid over it in the list. Changing one moves picture and
// touch area together.
constexpr Vec2 kTagOffset{70, -22};
constexpr Vec2 kLogoOffset{-111, 5};
constexpr float kListWidth = 825;
constexpr float kListHeight = 495;
// Exceeds the 495 window by 351, which is the distance the list can scroll. The first row's height
// in cardAt is tied to it: a sixth row would land at 743 - 163 * 5 = -72, outside the container.
constexpr float kListInner = 846;

// Fills two columns from left to right; slot / 2 is an integer division, so both slots of a pair
// share a row. Slot 3 gives x 609 and y 743 - 163 = 580; slot 8, the last of nine, gives x 212 and
// y 743 - 163 * 4 = 91.
Vec2 cardAt(int slot) {
    return {slot % 2 == 0 ? 212.f : 609.f, 743.f - 163.f * (slot / 2)};
}

}  // namespace

GameShopLayer* GameShopLayer::create() {
    return engine::createObject<GameShopLayer>();
}

bool GameShopLayer::init() {
    if (!ShadowLayer::init()) return false;
    VisibleSize = engine::Director::instance().getVisibleSize();
    BindTouchListener(this, TouchListener, true);
    return true;
}

void GameShopLayer::CreateShopShowLayer(SceneLevelMap* map, int breakId, int) {
    LevelMap = map;
    // The corrected value is the one stored, so an origin of 7 takes the BreakMap branch in
    // ClearButtonBreakId as well.
    if (breakId < BreakMap || breakId > BreakClothing) {
        engine::log("GameShopLayer: unknown origin %d; opened as from the map", breakId);
        breakId = BreakMap;
    }
    BreakId = breakId;
    // Paired with DeleteShadowLayer in ClearButtonBreakId, which runs under the same BreakMap
    // test; change both conditions together.
    if (BreakId == BreakMap) CreateShadowLayer(this, false);
    AnalyticsHooks::Listed(1, 0);  // "Scene_Shop"
    SelectOption = DataGame::ShopProp;
    Board = GC::CreateSpriteWith("GameShop/Shop_Bg_Node.png", this, 2, {VisibleSize.width / 2, 336},
                                 1, kCentre);
    const engine::Size size = Board->getContentSize();
    CloseButton = GC::AddGeneralButton("GameUI/btn_clear_lose.png", Board, 12,
                                       {size.width - 20, size.height - 20}, false);
    CloseButton->addTouchEventListener([this](engine::Widget* b, engine::TouchEventType type) {
        if (ImageButtonPressed(b, type)) ClearButtonFunc();
    });
    // The cards must exist before SelectOptionButtonAct, which shows PropPanel and colours the
    // price labels made here.
    CreateShopPropLayer();
    CreateShopUINode();
    SelectOptionButtonAct(true);
    McAnimation::CreateOpenWin(Board, CloseButton, true, 0.75f, 1);
}

void GameShopLayer::CreateShopUINode() {
    const engine::Size size = Board->getContentSize();
    if (engine::Label* title =
            GC::GetLabelUtilsName("SceneShopInfo", 48, "Shop_Info_Name_%d", -1, -1, -1)) {
        title->setPosition({size.width / 2, size.height});
        Board->addChild(title, 10);
    }
    GC::CreateSpriteWith("GameShop/Shop_Bg_Kuang.png", Board, 3, {size.width / 2, size.height / 2},
                         1, kCentre);
    engine::Sprite* tab =
        GC::CreateSpriteWith("GameUI/Option_Bg.png", Board, 4, {0, size.height - 120}, 1, kCentre);
    TabLogo = GC::CreateSpriteWith("GameShop/Logo_Id_1.png", tab, 3, {65, 84}, 1, kCentre);
    engine::Button* touch =
        GC::AddGeneralButton("GameShop/Touch_Select.png", Board, 4, {0, size.height - 120}, false);
    touch->addTouchEventListener([this](engine::Widget*, engine::TouchEventType type) {
        // A release on the tab already chosen is ignored, so it neither plays the sound nor
        // recolours the prices.
        if (type != engine::TouchEventType::Ended || SelectOption == DataGame::ShopProp) return;
        SelectOption = DataGame::ShopProp;
        McAudio::playEffect(sound_effects::kSelect);
        SelectOptionButtonAct(false);
    });
    SelectLight = GC::CreateSpriteWith("GameUI/select_light.png", Board, 5, {0, size.height - 120},
                                       1, kCentre);
}

// The flag is not used: both callers get the same result, a visible prop panel and prices
// recoloured for the gems held now.
void GameShopLayer::SelectOptionButtonAct(bool) {
    if (PropPanel) PropPanel->setVisible(true);
    SetUpDataPropNumLableColor();
}

// Runs before any card is built, since PropKindNum bounds the card loop and buildCard prints
// PropPackPrice. PropKindNum must not exceed kCardSlots, the size of the per-slot arrays.
void GameShopLayer::InitPropData() {
    PropKindNum = kPropKinds;
    ReadPropPriceDataInfo();
}

void GameShopLayer::CreateShopPropLayer() {
    InitPropData();
    PropPanel = engine::Node::create();
    Board->addChild(PropPanel, 2);
    PropList = engine::ScrollView::create();
    PropList->setContentSize({kListWidth, kListHeight});
    PropList->setInnerContainerSize({kListWidth, kListInner});
    PropList->setBounceEnabled(true);
    PropList->setInertiaScrollEnabled(true);
    PropList->setScrollBarEnabled(false);
    PropList->setPosition({40, 40});
    PropPanel->addChild(PropList, 1);
    for (int slot = 0; slot < PropKindNum; ++slot) buildCard(slot);
}

// Creates one card and fills its entries in the per-slot arrays. The sprites and labels hang on
// the card, while the two touch buttons are its siblings in the list. A label that cannot be made
// leaves a null entry, which the later updates test for.
void GameShopLayer::buildCard(int slot) {
    // Slots count from 0 and props from 1: slot 0 is prop 1 and slot 8 is prop 9. Arrays of this
    // class take the slot; prices, stored counts and picture names take the prop.
    const int prop = slot + 1;
    engine::Node* list = PropList->getInnerContainer();
    const Vec2 at = cardAt(slot);
    engine::Sprite* card =
        GC::CreateSpriteWith("GameShop/Goods_Bg_Node.png", list, 2, at, 1, kCentre);
    PropCard[slot] = card;
    const engine::Size size = card->getContentSize();
    const Vec2 centre{size.width / 2, size.height / 2};
    PropLogo[slot] = GC::CreateSpriteWith("GameProp/Prop_Logo_Id_" + std::to_string(prop) + ".png",
                                          card, 2, centre + kLogoOffset, 1, kCentre);
    GC::CreateSpriteWith("GameShop/Info_logo.png", card, 3, centre + Vec2{-60, 40}, 1, kCentre);
    engine::Sprite* tag = GC::CreateSpriteWith("GameUI/Btn_Green_0.png", card, 2,
                                               centre + kTagOffset, 0.75f, kCentre);
    GC::CreateSpriteWith("GameUI/Logo_Dia.png", tag, 2, {50, 50}, 1, kCentre);
    PropPriceLabel[slot] = GC::GetNumLabel(PropPackPrice(prop), "Fonts_Sea", 48, {255, 254, 195});
    if (PropPriceLabel[slot]) {
        PropPriceLabel[slot]->setPosition({140, 50});
        tag->addChild(PropPriceLabel[slot], 3);
    }
    if (engine::Label* caption = GC::GetLabelUtilsName(
            "SceneShopInfo", 30, "Shop_Prop_Info_Buy_Num_Name_%d", -1, -1, -1)) {
        caption->setColor({255, 238, 229});
        caption->setPosition(centre + Vec2{70, 40});
        card->addChild(caption, 3);
    }
    engine::Sprite* countBg = GC::CreateSpriteWith(
        "GameProp/prop_num_bg.png", card, 5, centre + kLogoOffset + Vec2{40, -40}, 1, kCentre);
    // The shown count is a copy of the stored one, so that a purchase can be stored at once and
    // still be counted up piece by piece on the card.
    PropShowNum[slot] = GameInfoStateData.PropNum[prop];
    PropNumLabel[slot] = GC::GetNumLabel(PropShowNum[slot], "fonts_cn", 28, {168, 98, 0});
    if (PropNumLabel[slot]) {
        PropNumLabel[slot]->setPosition({20, 20});
        countBg->addChild(PropNumLabel[slot], 2);
    }
    // List coordinates are needed here, hence at instead of centre. For slot 0 the button lies at
    // (212 + 70, 743 - 22) = (282, 721), over the tag drawn inside the card.
    engine::Button* buy =
        GC::AddGeneralButton("GameShop/Touch_Gems_Goods.png", list, 5, at + kTagOffset, false);
    buy->addTouchEventListener(
        [this, tag, slot, prop](engine::Widget*, engine::TouchEventType type) {
            switch (type) {
                case engine::TouchEventType::Began:
                    tag->setSpriteFrame("GameUI/Btn_Green_1.png");
                    GC::ButtonChangeColourTextPost(true, tag);
                    return;
                case engine::TouchEventType::Moved: return;
                case engine::TouchEventType::Canceled:
                case engine::TouchEventType::Ended: break;
            }
            // Canceled and Ended share the restoring lines below, but a purchase needs Ended, so
            // sliding off the tag resets its look without buying.
            if (type == engine::TouchEventType::Ended) SelectBuyPropButton(slot, prop);
            GC::ButtonChangeColourTextPost(false, tag);
            tag->setSpriteFrame("GameUI/Btn_Green_0.png");
        });
    engine::Button* logo =
        GC::AddGeneralButton("GameShop/Touch_Prop_Logo.png", list, 5, at + kLogoOffset, false);
    logo->addTouchEventListener([this, slot, prop](engine::Widget*, engine::TouchEventType type) {
        engine::Sprite* picture = PropLogo[slot];
        switch (type) {
            case engine::TouchEventType::Began:
                picture->runAction(McAnimation::getBtnDownSeq(0.9f, 0.1f));
                return;
            case engine::TouchEventType::Moved: return;
            case engine::TouchEventType::Canceled:
                picture->runAction(McAnimation::getBtnCancelSeq(1));
                return;
            case engine::TouchEventType::Ended: break;
        }
        // The release animation starts before the confirmation opens, so the picture does not stay
        // pressed beneath it.
        picture->runAction(McAnimation::getBtnUpSeq(1));
        SelectBuyPropLogoButton(slot, prop);
    });
}

// An exact match is enough: 30 gems cover a price of 30, 29 do not. The sum is read anew on every
// call, so the answer holds just until the gems change.
bool GameShopLayer::BoolBuyPropFunc(int prop) const {
    return GlobalDataSave::GetNowDiamondSum() >= PropPackPrice(prop);
}

// Must follow every change of the gems, as one purchase can put other packs out of reach. With 100
// gems and two packs at 60, buying one leaves 40 and both prices change colour. PriceShownCovered
// is recorded even where the label is missing.
void GameShopLayer::SetUpDataPropNumLableColor() {
    for (int slot = 0; slot < PropKindNum; ++slot) {
        engine::Label* label = PropPriceLabel[slot];
        const bool covered = BoolBuyPropFunc(slot + 1);
        PriceShownCovered[slot] = covered;
        if (!label) continue;
        if (covered) {
            label->setColor({255, 254, 195});
            label->enableOutline({57, 131, 0, 255}, 2);
        } else {
            label->setColor({255, 234, 225});
            label->enableOutline({178, 67, 0, 255}, 2);
        }
    }
}

// Replaces the shown counts with the stored ones in one step, whereas AddBuyPropNum raises a
// single card by one for each landed copy.
void GameShopLayer::UpDataPropNumShopShow() {
    for (int slot = 0; slot < PropKindNum; ++slot) {
        PropShowNum[slot] = GameInfoStateData.PropNum[slot + 1];
        if (PropNumLabel[slot]) PropNumLabel[slot]->setString(std::to_string(PropShowNum[slot]));
    }
}

bool GameShopLayer::SelectBuyPropButton(int slot, int prop) {
    if (BoolBuyPropFunc(prop)) return BuyPropSucceed(slot, prop);
    engine::Label* hint =
        GC::GetLabelUtilsName("SceneShopInfo", 46, "Shop_NeedGems_Text_%d", -1, -1, -1);
    // The hint is added to the map, not to the shop, so without a map there is no hint and the
    // result is still false.
    if (hint && LevelMap) {
        hint->setColor({255, 148, 106});
        hint->enableOutline({95, 29, 4, 255}, 2);
        hint->setPosition({VisibleSize.width / 2, VisibleSize.height - 250});
        LevelMap->addChild(hint, 3);
        GC::LabelMoveHintTextVanish(hint);
    }
    return false;
}

// Opens the confirmation whether or not the gems suffice; the test that counts is made in
// BuyPropSucceed. If the confirmation cannot be created, nothing happens.
void GameShopLayer::SelectBuyPropLogoButton(int slot, int prop) {
    LayerLeveBuyProp* confirm = LayerLeveBuyProp::create();
    if (!confirm) return;
    addChild(confirm, 2);
    // The confirmation is this shop's child: it completes the purchase
    // through BuyPropSucceed while the shop is up.
    confirm->CreateShopLogoBuyProp(this, slot, prop);
}

// Shared end of both buying routes. The slot selects the card to animate and the prop selects what
// is paid for and stored, so callers must pass prop = slot + 1. All refusals come before the first
// change, so a false result leaves gems and props untouched.
bool GameShopLayer::BuyPropSucceed(int slot, int prop) {
    if (slot < 0 || slot >= PropKindNum || prop < 1 || prop > PropKindNum) {
        engine::log("GameShopLayer: no card %d for prop %d; nothing bought", slot, prop);
        return false;
    }
    // The price tag has just made this test, but the confirmation may be answered some time after
    // it opened, so the gems are read again.
    if (!BoolBuyPropFunc(prop)) {
        engine::log("GameShopLayer: the gems no longer cover prop %d; nothing bought", prop);
        return false;
    }
    const int price = PropPackPrice(prop);
    // The price is taken by one route: through the map's status bar when there is one, otherwise
    // by adding -price to the saved gems.
    if (MapStatusBarLayer* bar = LevelMap ? LevelMap->MapStatusBar : nullptr) {
        bar->UpDataGemsLabel(-price, false);
    } else {
        GC::SetAddIntDataInfoValue(saved_keys::kGems, -price, -1, -1);
    }
    GlobalDataSave::AddPropNum(prop, kPackPieces, false);
    // Recolouring reads the gem sum, so it has to come after the payment. The animation comes last
    // and changes just the shown count: a card at 4 steps to 5, 6 and 7 while the pack is already
    // stored.
    SetUpDataPropNumLableColor();
    GetPropGoodsMoveAct(slot, prop);
    return true;
}

// Starts one copy per piece, 0.1 s apart, at 0, 0.1 and 0.2 s. The number of copies must equal the
// pieces stored, because each landing adds one to the shown count.
void GameShopLayer::GetPropGoodsMoveAct(int slot, int) {
    PropShowGetTextNum(slot);
    for (int k = 0; k < kPackPieces; ++k) flyCopy(slot, 0.1f * k);
}

// The text is a fixed "x3", so it has to be edited by hand if kPackPieces changes.
void GameShopLayer::PropShowGetTextNum(int slot) {
    engine::Sprite* card = PropCard[slot];
    if (!card) return;
    engine::Label* text =
        GC::GetNumLabel("x3", "Fonts_Sea", 34, {185, 244, 25}, {31, 99, 0, 255}, 2);
    if (!text) return;
    const engine::Size size = card->getContentSize();
    text->setPosition(Vec2{size.width / 2, size.height / 2} + kTagOffset + Vec2{0, 40});
    text->setScale(0.3f);
    card->addChild(text, 10);
    text->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.3, 1), engine::DelayTime::create(0.2),
        engine::Spawn::create(engine::MoveBy::create(0.8, {0, 60}), engine::FadeOut::create(0.8))));
    // A second action runs beside the first. The visible part lasts 0.3 + 0.2 + 0.8 = 1.3 s, and
    // the label is removed at 2 s, after it has faded out.
    text->runAction(
        engine::Sequence::create(engine::DelayTime::create(2), engine::RemoveSelf::create()));
}

// Sends one small picture from the price tag to the card's own picture. If the card or picture is
// missing, no copy flies and the shown count does not rise.
void GameShopLayer::flyCopy(int slot, float delay) {
    engine::Sprite* card = PropCard[slot];
    engine::Sprite* picture = PropLogo[slot];
    if (!card || !picture) return;
    const engine::Size size = card->getContentSize();
    const Vec2 from = Vec2{size.width / 2, size.height / 2} + kTagOffset;
    engine::Sprite* copy = GC::CreateSpriteWith(
        "GameProp/Prop_Logo_Id_" + std::to_string(slot + 1) + ".png", card, 8, from, 0.3f, kCentre);
    // Hidden from the start so that a delayed copy does not sit on the tag while it waits; Show
    // and FadeIn reveal it after the delay.
    copy->setOpacity(0);
    copy->setVisible(false);
    // Remainders from 0 to 49 become shifts from -25 to 24, so the three copies spread out instead
    // of overlapping.
    const Vec2 scatter{static_cast<float>(engine::random() % 50 - 25),
                       static_cast<float>(engine::random() % 50 - 25)};
    // Each Spawn lasts as long as its longest part, so a copy lands 0.3 + 0.1 + 0.65 = 1.05 s
    // after its delay, the third at 1.25 s. The target position needs no conversion because copy
    // and picture are both children of the card. The count goes up before RemoveSelf ends the
    // copy.
    copy->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::Show::create(),
        engine::Spawn::create(engine::EaseOut::create(engine::MoveBy::create(0.3, scatter), 1.3),
                              engine::FadeIn::create(0.2), engine::ScaleTo::create(0.2, 0.8)),
        engine::DelayTime::create(0.1),
        engine::Spawn::create(
            engine::ScaleTo::create(0.6, 0.5),
            engine::EaseOut::create(engine::MoveTo::create(0.65, picture->getPosition()), 0.7)),
        engine::CallFunc::create([this, slot] { AddBuyPropNum(slot); }),
        engine::RemoveSelf::create()));
}

// Runs once per landed copy and touches the display alone; the props were stored in
// BuyPropSucceed. The picture swells to 1.1 and returns to 1 to mark the landing.
void GameShopLayer::AddBuyPropNum(int slot) {
    if (slot < 0 || slot >= PropKindNum) return;
    ++PropShowNum[slot];
    if (PropNumLabel[slot]) PropNumLabel[slot]->setString(std::to_string(PropShowNum[slot]));
    if (PropLogo[slot]) {
        PropLogo[slot]->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1, 1.1),
                                                           engine::ScaleTo::create(0.1, 1)));
    }
}

void GameShopLayer::ClearButtonFunc() {
    if (CloseButton) {
        // The disabled button doubles as the mark that closing has begun. Without this return a
        // second press would report to the map again and start another exit.
        if (!CloseButton->isEnabled()) return;
        McAudio::playEffect(sound_effects::kClick);
        CloseButton->setEnabled(false);
    }
    // The shop is still in the tree while the map is told; it leaves last.
    ClearButtonBreakId();
    if (Board) {
        McAnimation::CreateExitWin(Board, this, false);
    } else {
        removeFromParent();
    }
}

// Tells the map how to go on, by origin. Without a map it does nothing, and the shadow is left
// alone too.
void GameShopLayer::ClearButtonBreakId() {
    if (!LevelMap) return;
    LayerLevelInfo* levels = LevelMap->LevelInfoLayer.get();
    // Props bought here show in the level popup's slots at once.
    if (levels) levels->UpDataPropNumShow();
    // Opened from the map, the shop hands over to the map's next layer and drops the shadow it
    // made on opening.
    if (BreakId == BreakMap) {
        LevelMap->NextShowLayer(1);
        DeleteShadowLayer();
        return;
    }
    LevelMap->ShowBuyGemsInfoLayer(BreakId);
    // BreakCandies and BreakClothing are finished after ShowBuyGemsInfoLayer; the upgrade panels
    // concern the level popup alone.
    if (BreakId != BreakLevelInfo || !levels) return;
    // Fresh prices: the gems may now cover a shortfall they did not.
    for (LevelUpgradePanel* panel : {levels->FoodInfoTab, levels->KitchenInfoTab}) {
        // Passing the panel its own selection redraws the information without moving to another
        // item.
        if (panel) panel->UpDataSelectGoodsInfo(panel->SelectGoodsId);
    }
}
