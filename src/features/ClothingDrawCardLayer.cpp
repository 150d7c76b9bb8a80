/*
 * Runs one card draw from roll to close. CraeteDrawCar rolls and credits the amounts, then
 * schedules the deal; from there on a turned card only reveals what is already saved. Single
 * clicks and the turn-all paths meet in PlayCrystalAct, which counts each turn in OpenNum, and
 * once that equals CardNum the next tap on the layer closes it. Dealt, Opened and OpenNum are not
 * reset by a draw, so one layer object serves one draw.
 */
#include "features/ClothingDrawCardLayer.h"

#include <string>

#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/SavedKeys.h"
#include "data/SavedValues.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/input/Touch.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "features/FeatureButtons.h"
#include "toolkit/GameControl.h"
#include "toolkit/GameControlText.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

namespace {

using GC = GameControl;
using engine::Vec2;

constexpr int kNo = -1;
constexpr Vec2 kCentre{0.5f, 0.5f};
// Cards per draw kind. No entry may exceed kMaxCards, the size of the per-card arrays.
constexpr int kCardCounts[] = {3, 10, 10};
constexpr int kBigAmount = 500;
constexpr float kFirstDeal = 0.2f;
constexpr float kDealStep = 0.15f;
constexpr float kReadyDelay = 0.1f;
constexpr float kIconDelay = 0.3f;
constexpr int kQuickSize = 26;
// Distance from the quick-show text to its mark, by language id 0-4, as the text's width differs;
// other ids use entry 2. Id 3 puts the mark at x 700 + 120 = 820.
constexpr float kMarkOffset[] = {70, 70, 140, 120, 110};

std::string crystalFile(int tier) {
    return "GameAction/ClothingLayer/Crystal_" + std::to_string(tier) + "_Node.csb";
}

// The elastic growth from nothing the deal and the turn use.
void growFromZero(engine::Node* node, float delay, float scale) {
    // PlayCrystalAct passes its icon and amount in unchecked, so null has to be accepted here.
    if (!node) return;
    node->setScale(0);
    node->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay),
        engine::EaseElasticOut::create(engine::ScaleTo::create(0.6f, scale), 0.9f)));
}

}  // namespace

ClothingDrawCardLayer* ClothingDrawCardLayer::create() {
    return engine::createObject<ClothingDrawCardLayer>();
}

bool ClothingDrawCardLayer::init() {
    if (!TouchParentLayer::init()) return false;
    VisibleSize = engine::Director::instance().getVisibleSize();
    CreateShadowLayer(this, true);
    TouchDispatcher(true);
    return true;
}

// Tested from the largest bound down, so the first match decides. A roll of 10 gives 2, which is
// why the 10-20 cards of kind 2 never show a lower crystal.
int ClothingDrawCardLayer::CrystalTier(int amount) {
    if (amount >= kBigAmount) return 3;
    if (amount >= 10) return 2;
    if (amount >= 6) return 1;
    return 0;
}

// An unknown kind is rolled as kind 0. Kinds 0 and 1 give 500 once in 1000 and otherwise 1-10;
// kind 2 gives 500 once in 333 and otherwise 10-20, with one card in ten special when the draw is
// paid for. A 500 card is never special.
void ClothingDrawCardLayer::RollCards(int kind, bool free) {
    DrawKind = kind >= 0 && kind < 3 ? kind : 0;
    CardNum = kCardCounts[DrawKind];
    // All ten entries are cleared, not just CardNum, so a second roll leaves nothing of a longer
    // one behind.
    for (int i = 0; i < kMaxCards; ++i) {
        Special[i] = false;
        Amount[i] = 0;
    }
    for (int i = 0; i < CardNum; ++i) {
        const int r = engine::random();
        if (DrawKind < 2) {
            Amount[i] = r % 1000 == 0 ? kBigAmount : engine::random() % 10 + 1;
            continue;
        }
        if (r % 333 == 0) {
            Amount[i] = kBigAmount;
            continue;
        }
        if (!free) Special[i] = engine::random() % 10 == 0;
        Amount[i] = engine::random() % 11 + 10;
    }
    if (!free) return;
    // A free draw gets at most one special card. The index runs over all ten places, so with three
    // cards a pick of 3-9 misses and is tried again; a 500 card is passed over too. Ten tries
    // bound the loop, so a free draw can end without a special card: with three cards in about
    // 0.7^10, or 3%, of draws.
    for (int pick = 0; pick < kMaxCards; ++pick) {
        const int i = engine::random() % kMaxCards;
        if (i < CardNum && Amount[i] != kBigAmount) {
            Special[i] = true;
            return;
        }
    }
}

// Adds to the player's totals on each call, so it must run exactly once per roll. Special cards go
// to a separate total from the plain ones.
void ClothingDrawCardLayer::credit() {
    for (int i = 0; i < CardNum; ++i) {
        if (Special[i]) {
            GlobalDataSave::CountExpenseClothSpecialPrice(Amount[i]);
        } else {
            GlobalDataSave::CountExpenseClothPrice(Amount[i]);
        }
    }
}

void ClothingDrawCardLayer::CraeteDrawCar(int kind, bool free) {
    BoolReady = false;
    CardLayer = engine::Layer::create();
    CardLayer->setContentSize(kLayerSize);
    // Centres the 1560-wide layer on the screen, so x 780 in the position tables is the middle at
    // any width. On a 1280-wide screen the layer starts at -140 and 780 lands on 640.
    CardLayer->setPosition((VisibleSize.width - kLayerSize.width) / 2, 0);
    addChild(CardLayer, 10);
    QuickText = GC::GetLabelUtilsName(toolkit::kDefaultDictionary, kQuickSize,
                                      "Map_DrawCard_Quick_Show_Lang_%d", kNo, kNo, kNo);
    if (QuickText) {
        GC::SetLablePostColorShadow(QuickText, kQuickTextAt, {255, 238, 216}, {106, 67, 5, 255},
                                    engine::Size{2, -2});
        QuickText->setVisible(false);
        CardLayer->addChild(QuickText, 6);
    }
    // The mark's key has no language number; its text shows in the number font.
    engine::Label* looked = GC::GetLabelUtilsName(toolkit::kDefaultDictionary, kQuickSize,
                                                  "Map_DrawCard_Quick_True", kNo, kNo, kNo);
    // The looked-up label only lends its string and is not added to any node. Without it the mark
    // is made from an empty text.
    QuickMark = toolkit::MakeLabel(looked ? looked->getString() : std::string(),
                                   toolkit::FontFile("Fonts_num"), kQuickSize);
    if (QuickMark) {
        const int id = GameComData.LanguageId;
        const float offset = id >= 0 && id < 5 ? kMarkOffset[id] : kMarkOffset[2];
        QuickMark->setPosition(kQuickTextAt + Vec2{offset, 0});
        CardLayer->addChild(QuickMark, 6);
    }
    RollCards(kind, free);
    // Everything is saved before a card shows: leaving now keeps the prize.
    credit();
    for (int i = 0; i < CardNum; ++i) Tier[i] = CrystalTier(Amount[i]);
    deal();
}

// The index must be below CardNum: for kind 0 the table has only three entries.
Vec2 ClothingDrawCardLayer::cardCentre(int card) const {
    return DrawKind == 0 ? kThreeCards[card] : kTenCards[card];
}

// Without the quick show, card i comes after 0.2 + 0.15 * i seconds, so the tenth comes at 1.55.
// The switch is read once into BoolQuickDealt, and flipping it later does not change a deal under
// way.
void ClothingDrawCardLayer::deal() {
    BoolQuickDealt = PeopleSaveLook.BoolQuickShow;
    if (QuickMark) QuickMark->setVisible(BoolQuickDealt);
    for (int i = 0; i < CardNum; ++i) {
        const float delay = BoolQuickDealt ? 0.f : kFirstDeal + kDealStep * static_cast<float>(i);
        runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                           engine::CallFunc::create([this, i] { dealCard(i); })));
    }
    // BoolReady is set only after a quick deal. Turning the switch on during a slow deal therefore
    // does not make later taps turn all cards.
    if (BoolQuickDealt) {
        runAction(engine::Sequence::create(engine::DelayTime::create(kReadyDelay),
                                           engine::CallFunc::create([this] { BoolReady = true; })));
    }
}

void ClothingDrawCardLayer::dealCard(int card) {
    // A card turned early has already been dealt when its timed call arrives; the Dealt flag keeps
    // that call from adding a second crystal and button.
    if (!CardLayer || Dealt[card]) return;
    Dealt[card] = true;
    const std::string file = crystalFile(Tier[card]);
    engine::Node* crystal = GC::ReturnStudioNode(file, cardCentre(card));
    CardLayer->addChild(crystal, 2);
    GC::StudioNodePlay(file, crystal, "show", true);
    growFromZero(crystal, 0, 0.8f);
    Cards[card] = crystal;
    engine::Button* button = GC::AddGeneralButton("SceneMap/Clothing/Touch_Car.png", CardLayer, 5,
                                                  cardCentre(card), false);
    button->addClickEventListener([this, card](engine::Widget*) { OpenCarButton(card); });
    CardButtons[card] = button;
    // The last card completes the table: only with it do the open-all button and the quick-show
    // text appear.
    if (card != CardNum - 1) return;
    OneKeyButton = GC::CreateButtonColour(Consume, kOneKeyAt, 0.7f);
    CardLayer->addChild(OneKeyButton, 6);
    const int size = GameComData.LanguageId == 3 ? 44 : 48;
    engine::Node* caption =
        GC::AddTrueButtonTextNew(OneKeyButton, Consume, "Map_DrawCard_OneKey_Lang_%d", 125, size);
    features::BindColourButton(OneKeyButton, caption, [this] { OneKeyButtonFunc(); });
    // The target scale repeats the 0.7 the button was created with, as the growth starts by
    // setting the scale to 0.
    growFromZero(OneKeyButton, 0, 0.7f);
    if (QuickText) QuickText->setVisible(true);
}

// Safe to repeat: a card already open or out of range is ignored, so OpenNum rises once per card.
void ClothingDrawCardLayer::PlayCrystalAct(int card) {
    if (card < 0 || card >= CardNum || Opened[card]) return;
    // A card not dealt yet is dealt now, so it can show what it holds.
    dealCard(card);
    // Counted before the button is tested, so a card without a button still brings OpenNum to
    // CardNum and the layer can close.
    ++OpenNum;
    Opened[card] = true;
    engine::Button* button = CardButtons[card];
    if (button) button->setEnabled(false);
    GC::StudioNodePlay(crystalFile(Tier[card]), Cards[card], "boom", false);
    if (!button) return;
    const engine::Size s = button->getContentSize();
    const std::string icon =
        Special[card] ? std::string("GameUI/SpClothMoney.png") : GC::GetMapClothStrPath();
    // Icon and amount are children of the card's button, which lies above the crystal, so they
    // stay visible over its "boom" animation. Both wait 0.3 seconds and then grow for 0.6.
    engine::Sprite* logo =
        GC::CreateSpriteWith(icon, button, 2, {s.width / 2, s.height / 2 + 15}, 1, kCentre);
    growFromZero(logo, kIconDelay, 1);
    engine::Label* amount =
        GC::GetNumKindLabel(Amount[card], LabelKind5, button, {s.width / 2, s.height / 2 - 25}, 28);
    growFromZero(amount, kIconDelay, 1);
}

void ClothingDrawCardLayer::OpenCarButton(int card) {
    if (card < 0 || card >= CardNum || Opened[card]) return;
    McAudio::playEffect(sound_effects::kGetKey);
    PlayCrystalAct(card);
}

// Plays the sound once for the whole set, since PlayCrystalAct itself is silent; with nothing left
// to turn it stays silent and returns false.
bool ClothingDrawCardLayer::turnAll() {
    bool any = false;
    for (int i = 0; i < CardNum; ++i) {
        if (Opened[i]) continue;
        PlayCrystalAct(i);
        any = true;
    }
    if (any) McAudio::playEffect(sound_effects::kGetKey);
    return any;
}

void ClothingDrawCardLayer::OneKeyButtonFunc() {
    if (OneKeyButton) OneKeyButton->setEnabled(false);
    turnAll();
}

void ClothingDrawCardLayer::AllButtonOpen() {
    turnAll();
}

void ClothingDrawCardLayer::ClearAllLayer() {
    // A second call would start another exit on a layer that is already leaving.
    if (closed_) return;
    closed_ = true;
    DeleteShadowLayer();
    if (CardLayer) {
        McAnimation::CraeteExitFullHide(CardLayer, this);
    } else {
        removeFromParent();
    }
}

bool ClothingDrawCardLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (closed_) return true;
    // Tested first, so with all cards open even a tap on the quick-show text closes the layer.
    // CardNum > 0 matters before a draw, when both counts are 0 and would match. The extra
    // increment keeps the counts from matching again.
    if (CardNum > 0 && OpenNum == CardNum) {
        ++OpenNum;
        ClearAllLayer();
        return true;
    }
    const Vec2 at = touch->getLocation();
    // Returns before the turn-all test below, so a tap that flips the switch does not also turn
    // the cards.
    if (QuickText && QuickText->isVisible() && GC::BoolRectTouch(QuickText, at)) {
        const bool on = !PeopleSaveLook.BoolQuickShow;
        PeopleSaveLook.BoolQuickShow = on;
        SavedValues::SetBoolDataInfoValue(saved_keys::kQuickShow, on, kNo, kNo, kNo);
        if (QuickMark) QuickMark->setVisible(on);
        return true;
    }
    if (PeopleSaveLook.BoolQuickShow && BoolReady) turnAll();
    return true;
}
