/*
 * Builds a board with two offers and carries out the trades. A button release goes through
 * ColourPress to BuyCloth or BuyGems, which tests the saved shell count, takes the price, has the
 * host redraw its own count and plays the reward. The saved count is read anew for each test and
 * the labels only display it, so they must be redrawn after a change. CreateExchangeUi needs the
 * size that init stores, and it creates Board before the builders that add children to it.
 */
#include "party/PartyExchangeLayer.h"

#include <string>

#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/LanguageAdaptiveClass.h"
#include "data/SavedKeys.h"
#include "data/SoundEffects.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "party/PartyPopupHost.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

namespace {

using GC = GameControl;
using engine::Vec2;
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr const char* kDictionary = "SelectLevelInfo";
constexpr const char* kShellIcon = "GameUI/Party/Exchange_Logo.png";
constexpr const char* kPanel = "SceneMap/Clothing/Party/Ex_Bg_Node.png";
constexpr const char* kSeaFont = "Fonts_Sea";
constexpr engine::Color3B kOfferColour{154, 87, 4};
constexpr float kButtonScale = 0.5f;
// The board's layout (its frame is 640 by 460).
constexpr float kOfferX[2] = {175, 465};
constexpr float kPanelY = 215;
constexpr float kButtonY = 62;
constexpr float kCaptionX = 150;

int mapId() {
    return DataStaticMap.MapId;
}

// UpShellNum writes with the same key, map and trailing -1 arguments; both calls must stay alike,
// or the count shown and the count spent would be different entries.
int savedShells() {
    return GC::GetIntDataInfoValue(saved_keys::kShellNum, 0, mapId(), -1, -1);
}

// Map 2 gives "SceneMap/Clothing/Party/Ex_Scene_2.png", so each map with an outfit needs a picture
// named by its number. The offer and its reward effect share this path.
std::string outfitPicture() {
    return "SceneMap/Clothing/Party/Ex_Scene_" + std::to_string(mapId()) + ".png";
}

// The count under an offer's picture.
engine::Label* offerLabel(const std::string& text, engine::Sprite* panel) {
    engine::Label* label = GC::GetNumLabel(text, kSeaFont, 26, kOfferColour);
    label->setPosition({panel->getContentSize().width / 2, 30});
    panel->addChild(label, 2);
    return label;
}

// A colour button of the offers: grey and lowered while held with the touch
// on it; `released` runs when the touch ends on it.
template <typename Released>
bool ColourPress(engine::Widget* button, engine::TouchEventType type, engine::Node* caption,
                 Released released) {
    if (!button) return false;
    switch (type) {
        case engine::TouchEventType::Began:
            GC::ButtonChangeColourTextPost(true, button, caption);
            return false;
        case engine::TouchEventType::Moved:
            // The highlight tells whether the finger is still on the button, so sliding off
            // restores the colour and sliding back greys it again.
            GC::ButtonChangeColourTextPost(button->isHighlighted(), button, caption);
            return false;
        case engine::TouchEventType::Canceled:
            GC::ButtonChangeColourTextPost(false, button, caption);
            return false;
        case engine::TouchEventType::Ended: break;
    }
    // The colour is restored before the action runs, because the action may hide and disable this
    // very button, as BuyCloth does.
    GC::ButtonChangeColourTextPost(false, button, caption);
    released();
    return true;
}

}  // namespace

PartyExchangeLayer* PartyExchangeLayer::create() {
    return engine::createObject<PartyExchangeLayer>();
}

bool PartyExchangeLayer::init() {
    if (!ShadowLayer::init()) return false;
    LayerSize = engine::Director::instance().getVisibleSize();
    TouchDispatcher(true);
    return true;
}

// Maps 0, 1 and 2 give heroes 1, 3 and 0. Hero 0 is a real hero, so callers must test for a
// negative result, not for zero.
int PartyExchangeLayer::PartyHero() const {
    const int map = mapId();
    if (map < 0 || map >= kMaps) return -1;
    return ExchangeHeroId[map];
}

void PartyExchangeLayer::CreateExchangeUi(PartyPopupHost* levelInfo) {
    LevelInfo = levelInfo;
    CreateShadowLayer(this, true);
    BoolTouchClose = true;
    Board = GC::CreateSpriteWith("SceneMap/Clothing/Hint_Layer.png", this, 2,
                                 {LayerSize.width / 2, 360}, 1, kCentre);
    BoardNode = Board;
    McAnimation::CreateOpenShowLayerMain(Board, false);
    const engine::Size size = Board->getContentSize();
    GC::CreateLableAddText("Map_Party_Exchange_Name_Text_%d", LabelKind4, Board,
                           {size.width / 2, size.height - 40}, 30, 3, 0, 0);
    // These three add their parts to Board and measure it, so they can run only once it exists.
    buildShellCounter();
    buildOutfitOffer();
    buildGemsOffer();
}

void PartyExchangeLayer::buildShellCounter() {
    const engine::Size size = Board->getContentSize();
    engine::Sprite* counter =
        GC::CreateSpriteWith("SceneMap/Clothing/Party/Exchange_Node.png", Board, 2,
                             {size.width / 2, size.height - 105}, 0.75f, kCentre);
    const engine::Size counterSize = counter->getContentSize();
    GC::CreateSprite(kShellIcon, counter, 2, {35, counterSize.height / 2}, 1, kCentre);
    ShellLabel = GC::GetNumLabel(std::to_string(savedShells()), counter,
                                 {counterSize.width / 2 + 20, counterSize.height / 2}, kSeaFont, 36,
                                 {255, 238, 229}, {114, 74, 33, 255}, 3);
}

// The count starts as "0/1" and is corrected at once from the saved unlock. When the outfit is
// already unlocked, only the grey button is made and ClothButton stays null.
void PartyExchangeLayer::buildOutfitOffer() {
    ClothPanel = GC::CreateSpriteWith(kPanel, Board, 2, {kOfferX[0], kPanelY}, 1, kCentre);
    const engine::Size panel = ClothPanel->getContentSize();
    GC::CreateSpriteWith(outfitPicture(), ClothPanel, 2, {panel.width / 2, panel.height / 2 + 15},
                         0.9f, kCentre);
    ClothNumLabel = offerLabel("0/1", ClothPanel);
    UpExchangeNumData();
    if (BoolClearHeroCloth()) {
        CreateGrayBtnEnd();
        return;
    }
    ClothButton = GC::CreateButtonColour(Green, {kOfferX[0], kButtonY}, kButtonScale);
    Board->addChild(ClothButton, 2);
    engine::Node* caption =
        GC::CreateButtonTextNode(ClothButton, Green, OutfitShellPrice, kCaptionX, 48);
    // The shell icon sits on the caption so that it belongs to the price text; without a caption
    // it goes straight onto the button.
    GC::CreateSprite(kShellIcon, caption ? caption : ClothButton, 2, {70, 54}, 1, kCentre);
    ClothButton->addTouchEventListener(
        [this, caption](engine::Widget* b, engine::TouchEventType t) {
            BuyClothButtonFunc(b, t, caption);
        });
}

// GemExchangeNum is both the price and the yield, so changing it changes the picture's count, the
// button's price and the gems given together. The count's label is not kept, since no trade alters
// it.
void PartyExchangeLayer::buildGemsOffer() {
    GemsPanel = GC::CreateSpriteWith(kPanel, Board, 2, {kOfferX[1], kPanelY}, 1, kCentre);
    const engine::Size panel = GemsPanel->getContentSize();
    GC::CreateSpriteWith("SceneMap/Clothing/Party/Ex_Logo_1.png", GemsPanel, 2,
                         {panel.width / 2, panel.height / 2 + 15}, 1, kCentre);
    offerLabel(std::to_string(GemExchangeNum), GemsPanel);
    GemsButton = GC::CreateButtonColour(Green, {kOfferX[1], kButtonY}, kButtonScale);
    Board->addChild(GemsButton, 2);
    engine::Node* caption =
        GC::CreateButtonTextNode(GemsButton, Green, GemExchangeNum, kCaptionX, 48);
    GC::CreateSprite(kShellIcon, caption ? caption : GemsButton, 2, {70, 54}, 1, kCentre);
    GemsButton->addTouchEventListener([this, caption](engine::Widget* b, engine::TouchEventType t) {
        BuyGemsButtonFunc(b, t, caption);
    });
}

void PartyExchangeLayer::UpExchangeNumData() {
    if (ClothNumLabel) ClothNumLabel->setString(BoolClearHeroCloth() ? "1/1" : "0/1");
}

// A map without a party hero also answers false, so false alone does not mean that the outfit can
// be bought; BuyCloth tests the hero separately.
bool PartyExchangeLayer::BoolClearHeroCloth() const {
    const int hero = PartyHero();
    return hero >= 0 && hero < kHeroCount && PeopleSaveLook.BoolSpecialClear[hero];
}

bool PartyExchangeLayer::BoolShellNumPrece(int n) const {
    return savedShells() >= n;
}

// The balance is not checked here: with 10 shells saved, n = 15 would store -5. Both trades
// therefore ask BoolShellNumPrece first.
void PartyExchangeLayer::UpShellNum(int n) {
    const int left = savedShells() - n;
    GC::SetIntDataInfoValue(saved_keys::kShellNum, left, mapId(), -1, -1);
    if (ShellLabel) ShellLabel->setString(std::to_string(left));
}

void PartyExchangeLayer::ClearHeroClothSave() {
    // Needs a valid hero, which BuyCloth has checked by now. The redraw comes after the unlock
    // because it reads the flag again instead of being told the result.
    GlobalDataSave::CountSetClothBoolClear(true, PartyHero(), 0);
    UpExchangeNumData();
}

void PartyExchangeLayer::CreateGrayBtnEnd() {
    // Reached both while building and after a purchase; the GrayButton test keeps a second call
    // from stacking another button in the same place.
    if (!Board || GrayButton) return;
    GrayButton = GC::CreateButtonColour(Gray, {kOfferX[0], kButtonY}, kButtonScale);
    Board->addChild(GrayButton, 2);
    const int size = LanguageAdaptiveClass::GetLangTextFontsScale(48, 40, 40, 38);
    engine::Node* caption =
        GC::CreateButtonTextNode(GrayButton, Gray, "Map_Party_HasChange_Text_%d", 125, size);
    GrayButton->addTouchEventListener([this, caption](engine::Widget* b, engine::TouchEventType t) {
        NoBtnButtonFunc(b, t, caption);
    });
}

bool PartyExchangeLayer::BuyCloth() {
    const int hero = PartyHero();
    // The hero test must stand beside the unlock test, which is false for hero -1; without it 500
    // shells would be spent for no outfit.
    if (hero < 0 || BoolClearHeroCloth()) {
        engine::log("PartyExchangeLayer: the outfit of map %d is not on offer; nothing spent",
                    mapId());
        return false;
    }
    // The price itself is enough: 500 shells pass and leave 0, while 499 only bring up the
    // shortage text.
    if (!BoolShellNumPrece(OutfitShellPrice)) {
        McAudio::playEffect(sound_effects::kClick);
        ShellInsufficientShowAct();
        return false;
    }
    UpShellNum(OutfitShellPrice);
    // The host redraws after the new count is saved, so a count it reads from the save is the
    // current one.
    if (LevelInfo) LevelInfo->UpShellNumData();
    RunGetGoodsAct(OfferOutfit);
    ClearHeroClothSave();
    // The button is hidden and disabled but stays on the board, since this normally runs inside
    // its own touch listener. It is null if the outfit was unlocked when the board was built.
    if (ClothButton) {
        ClothButton->setEnabled(false);
        ClothButton->setVisible(false);
    }
    CreateGrayBtnEnd();
    return true;
}

// Nothing marks this offer as taken, so it repeats while shells last: 40 shells allow two trades,
// leaving 25 and then 10, and the third is refused.
bool PartyExchangeLayer::BuyGems() {
    if (!BoolShellNumPrece(GemExchangeNum)) {
        McAudio::playEffect(sound_effects::kClick);
        ShellInsufficientShowAct();
        return false;
    }
    if (LevelInfo) {
        LevelInfo->PartyAddGems(GemExchangeNum);
    } else {
        engine::log("PartyExchangeLayer: no level popup to add %d gems", GemExchangeNum);
    }
    UpShellNum(GemExchangeNum);
    if (LevelInfo) LevelInfo->UpShellNumData();
    RunGetGoodsAct(OfferGems);
    return true;
}

void PartyExchangeLayer::BuyClothButtonFunc(engine::Widget* button, engine::TouchEventType type,
                                            engine::Node* caption) {
    ColourPress(button, type, caption, [this] { BuyCloth(); });
}

void PartyExchangeLayer::BuyGemsButtonFunc(engine::Widget* button, engine::TouchEventType type,
                                           engine::Node* caption) {
    ColourPress(button, type, caption, [this] { BuyGems(); });
}

void PartyExchangeLayer::NoBtnButtonFunc(engine::Widget* button, engine::TouchEventType type,
                                         engine::Node* caption) {
    // The empty action keeps the press colours of the other buttons while a release does nothing.
    ColourPress(button, type, caption, [] {});
}

void PartyExchangeLayer::ShellInsufficientShowAct() {
    engine::Label* text =
        GC::GetLabelUtilsName(kDictionary, 30, "Map_Party_Shell_Insufficient_Text_%d", -1, -1, -1);
    if (!text) return;
    text->setColor({255, 239, 230});
    text->enableOutline({139, 76, 5, 255}, 2);
    text->setPosition({LayerSize.width / 2, 400});
    // Added to the layer, not to Board, at order 100, so it draws above the board, which has order
    // 2.
    addChild(text, 100);
    ShortageText = text;
    GC::LabelMoveHintTextVanish(text);
}

void PartyExchangeLayer::RunGetGoodsAct(int offer) {
    McAudio::playEffect(sound_effects::kGetKey);
    engine::Sprite* panel = offer == OfferOutfit ? ClothPanel : GemsPanel;
    if (!Board || !panel) return;
    // The panels are children of Board, so their position can be used unchanged for effects added
    // to Board.
    const Vec2 at = panel->getPosition();
    GC::CreateParticle("game_upgoods", Board, 10, at);
    // The copy starts exactly over the offer's picture, with the same 15 point lift and 0.9 scale:
    // the panel at (175, 215) puts it at (175, 230).
    if (offer == OfferOutfit) {
        GC::LabelMoveHintTextVanish(
            GC::CreateSpriteWith(outfitPicture(), Board, 11, at + Vec2{0, 15}, 0.9f, kCentre));
        return;
    }
    // An empty parent holds the gem icon and the "+15" text, so one vanish animation moves both
    // together.
    engine::Node* gain = engine::Node::create();
    gain->setPosition(at + Vec2{0, 15});
    Board->addChild(gain, 11);
    GC::CreateSpriteWith("GameUI/Logo_Dia.png", gain, 1, {-30, 0}, 1, kCentre);
    GC::GetNumLabel("+" + std::to_string(GemExchangeNum), gain, {25, 0}, kSeaFont, 34,
                    {17, 175, 250}, {0, 46, 137, 255}, 2);
    GC::LabelMoveHintTextVanish(gain);
}

bool PartyExchangeLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // The flag is false before the board is set up and again once closing has begun; such touches
    // are still taken but do nothing.
    if (!BoolTouchClose || !Board || !touch) return true;
    if (GC::BoolRectTouch(Board, touch->getLocation())) return true;
    // Cleared before the exit animation starts, so a second tap outside the board cannot start it
    // again.
    BoolTouchClose = false;
    DeleteShadowLayer();
    McAnimation::CreateExitWin(Board, this, false);
    return true;
}
