/*
 * Shows a won prize, lets the player collect it or ask for a video, and pays it. CreateAwardInit
 * opens the first screen, and ThreeAwardFunc replaces it with one showing three times the amount.
 * Payment waits until the screen closes, either through TrueButton or through
 * ClearLayerFunc(true), which also spins the roulette again. BoolAwardTouch is raised with each
 * screen and lowered at closing, so a prize is not paid twice. Afterwards the layer stays,
 * emptied, and can show another prize.
 */
#include "features/FreeMovieAwardLayer.h"

#include <string>

#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/LanguageAdaptiveClass.h"
#include "data/SavedKeys.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "features/FeatureButtons.h"
#include "features/MapFeatureHooks.h"
#include "features/MapFreeMovieLayer.h"
#include "map/MapStatusBarLayer.h"
#include "map/SceneLevelMap.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

namespace {

using GC = GameControl;
using engine::Vec2;

constexpr int kNo = -1;
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr float kGrowDelay = 0.2f;
constexpr float kGrowTime = 0.6f;
constexpr float kElasticPeriod = 0.9f;
constexpr float kFadeDelay = 0.25f;
constexpr float kFadeTime = 1.0f / 6;
constexpr float kVideoButtonScale = 0.8f;
constexpr float kCollectScale = 0.6f;
constexpr uint8_t kBaseOpacity = 155;
constexpr engine::Color3B kAmountColour{255, 237, 210};
constexpr engine::Color4B kAmountOutline{118, 61, 0, 255};

void askVideo(int awardId) {
    // The hook may be unset, and calling an empty one would fail; then the request is only logged
    // and the screen stays as it is.
    if (mapFeatureHooks().playAdsVideo) {
        mapFeatureHooks().playAdsVideo(awardId);
    } else {
        engine::log("FreeMovieAwardLayer: no rewarded video can be asked for");
    }
}

}  // namespace

FreeMovieAwardLayer* FreeMovieAwardLayer::create(SceneLevelMap* map, MapFreeMovieLayer* roulette) {
    return engine::createObject<FreeMovieAwardLayer>(map, roulette);
}

// Both pointers are kept but not owned. Either may be null: GetAwardFunc and emptied test them
// before use.
bool FreeMovieAwardLayer::init(SceneLevelMap* map, MapFreeMovieLayer* roulette) {
    if (!ShadowLayer::init()) return false;
    VisibleSize = engine::Director::instance().getVisibleSize();
    LevelMap = map;
    Roulette = roulette;
    // Lets the FadeOut that ClearLayerFunc runs on this layer fade its children as well.
    setCascadeOpacityEnabled(true);
    TouchDispatcher(false);
    return true;
}

// A kind outside the ring is logged and leaves the layer unchanged, so the old prize is not
// overwritten.
void FreeMovieAwardLayer::CreateAwardInit(int kind, int num) {
    if (kind < 0 || kind >= MapFreeMovieLayer::kPrizes) {
        engine::log("FreeMovieAwardLayer: prize %d is not on the ring", kind);
        return;
    }
    AwardKind = kind;
    AwardNum = num;
    showScreen(38, false);
}

// Nothing has been paid yet, so the tripled number is the whole payout: 20 becomes 60 and is paid
// once as 60. Each call multiplies again, so it may run only once per prize. The old screen goes
// first, as showScreen only adds nodes.
void FreeMovieAwardLayer::ThreeAwardFunc() {
    removeAllChildren();
    AwardNum *= 3;
    showScreen(42, true);
}

// Builds either screen and undoes what closing the last one left behind: the lowered
// BoolAwardTouch, the zero opacity and the switched-off touch swallowing.
void FreeMovieAwardLayer::showScreen(int amountSize, bool tripled) {
    McAudio::playEffect(sound_effects::kUpGoods);
    BoolAwardTouch = true;
    ShownScreen = tripled ? Screen::Tripled : Screen::First;
    // Stops a closing sequence still under way; otherwise its last step, emptied, would remove the
    // screen built here.
    stopAllActions();
    setOpacity(255);
    CreateShadowLayer(this, true);
    SetTouchSwallow(true);
    Light = GC::CreateSprite("GameUI/Party/LightNode.png", this, 1,
                             {VisibleSize.width / 2, kLightY}, 1, kCentre);
    Light->setScale(0);
    // The logo and the amount are children of Light, so this one growth brings in all three.
    Light->runAction(engine::Sequence::create(
        engine::DelayTime::create(kGrowDelay),
        engine::EaseElasticOut::create(engine::ScaleTo::create(kGrowTime, 1), kElasticPeriod)));
    const engine::Size size = Light->getContentSize();
    CreateGoodsLogo(Light, AwardKind);
    if (engine::Label* amount =
            GC::GetNumLabel(AwardNum, "Fonts_Sea", amountSize, kAmountColour, kAmountOutline, 2)) {
        amount->setPosition({size.width / 2, size.height / 2 - 50});
        Light->addChild(amount, 3);
    }
    const float y = kLightY - 230;
    const float mid = VisibleSize.width / 2;
    GC::CreateSprite("SceneMap/FreeMovie/Btn_Base.png", this, 2, {mid + 130, y}, 1, kCentre)
        ->setOpacity(kBaseOpacity);
    VideoButton = GC::CreateButtonColour(DataGame::Consume, {mid + 130, y}, kVideoButtonScale);
    addChild(VideoButton, 3);
    const int captionSize = tripled ? LanguageAdaptiveClass::GetLangTextFontsScale(38, 48, 38, 38)
                                    : LanguageAdaptiveClass::GetLangTextFontsScale(44, 36, 44, 40);
    const float captionX = VideoButton->getContentSize().width / 2 + 20;
    engine::Node* caption =
        tripled ? GC::AddTrueButtonTextNew(VideoButton, DataGame::Consume,
                                           "Level_Prop_Buy_Name_4_Text_%d", captionX, captionSize)
                : GC::AddTrueButtonTextNew(VideoButton, DataGame::Consume,
                                           "Button_True_Text_Get_Triple_Text_%d", captionX,
                                           captionSize);
    if (caption) {
        GC::CreateSpriteWith("GameUI/Movie_Logo.png", caption, 3, {-90, 0}, 0.8f, kCentre);
    }
    // The same button serves both screens: on the first it asks for the triple, on the tripled one
    // for another spin. `tripled` is captured by value, so the choice stays with the screen the
    // button was built for.
    features::BindColourButton(VideoButton, caption, [this, tripled] {
        if (tripled) {
            AgainPlayButton();
        } else {
            GetThreeButton();
        }
    });
    CollectButton = GC::CreateButtonColour(DataGame::GreenGray, {mid - 130, y}, kCollectScale);
    addChild(CollectButton, 3);
    engine::Node* collectCaption =
        GC::AddTrueButtonText(CollectButton, DataGame::GreenGray, "Map_Info_GetAward_%d",
                              CollectButton->getContentSize().width / 2, 48);
    features::BindColourButton(CollectButton, collectCaption, [this] { TrueButton(); });
    McAnimation::CreateRunNodeFadeToShow(VideoButton);
    McAnimation::CreateRunNodeFadeToShow(CollectButton);
}

// The picture for a prize kind, also for other parents than the light. The cases are grouped as in
// GetAwardFunc, so a new or moved kind must be changed in both. Kinds 0-3 depend on the current
// map: on map 2, kind 0 shows "GameUI/Money_Map_2.png".
engine::Sprite* FreeMovieAwardLayer::PrizeSprite(int kind, engine::Node* parent, int z,
                                                 engine::Vec2 at) {
    const std::string map = std::to_string(DataStaticMap.MapId);
    switch (kind) {
        case 0:
        case 1:
            return GC::CreateSpriteWith("GameUI/Money_Map_" + map + ".png", parent, z, at, 1,
                                        kCentre);
        case 2:
        case 3:
            return GC::CreateSpriteWith("SceneMap/Clothing/Cloth_Map_" + map + ".png", parent, z,
                                        at, 1, kCentre);
        case 4: return GC::CreateSprite("GameUI/SpClothMoney.png", parent, z, at, 1, kCentre);
        case 5:
            return GC::CreateSpriteWith("SceneMap/DaySign/Award_Logo_1.png", parent, z, at, 1,
                                        kCentre);
        case 6:
            return GC::CreateSpriteWith("SceneMap/DaySign/Award_Logo_0.png", parent, z, at, 1,
                                        kCentre);
        default:
            return GC::CreateSprite("SceneMap/FreeMovie/Debris_Logo_2.png", parent, z, at, 1,
                                    kCentre);
    }
}

engine::Sprite* FreeMovieAwardLayer::CreateGoodsLogo(engine::Sprite* light, int kind) {
    const engine::Size size = light->getContentSize();
    return PrizeSprite(kind, light, 2, {size.width / 2, size.height / 2 + 10});
}

// Only asks for the video; the amount changes in ThreeAwardFunc. BoolAwardTouch stays raised, so
// the prize can still be collected if no video plays.
void FreeMovieAwardLayer::GetThreeButton() {
    McAudio::playEffect(sound_effects::kClick);
    if (!BoolAwardTouch) return;
    askVideo(kTripleAward);  // the daily cap is not asked for the triple
}

void FreeMovieAwardLayer::AgainPlayButton() {
    McAudio::playEffect(sound_effects::kClick);
    if (!BoolAwardTouch) return;
    // Another spin counts against the daily limit for this kind of video. At the limit the player
    // gets the limit notice instead, and the prize stays open for collecting.
    if (GC::GetDayAdsBoolPlay(kVideoKind, true)) {
        askVideo(kAgainAward);
    } else {
        GC::AdsVedioUpperLimitDay();
    }
}

void FreeMovieAwardLayer::TrueButton() {
    McAudio::playEffect(sound_effects::kClick);
    if (!BoolAwardTouch) return;
    // Paid here, so ClearLayerFunc gets false; with true it would pay a second time. The payment
    // also has to come before it, because it lowers BoolAwardTouch.
    GetAwardFunc();
    ClearLayerFunc(false);
}

// Pays AwardNum on each call and has no guard of its own; the callers test BoolAwardTouch first.
void FreeMovieAwardLayer::GetAwardFunc() {
    MapStatusBarLayer* bar = LevelMap ? LevelMap->MapStatusBar : nullptr;
    // Kinds 0, 1, 5 and 6 are paid by the map's status bar, so without one they are logged and not
    // paid. The other kinds go straight to the saved data and need no bar.
    const bool throughBar = AwardKind <= 1 || AwardKind == 5 || AwardKind == 6;
    if (throughBar && !bar) {
        engine::log("FreeMovieAwardLayer: no status bar to pay prize %d", AwardKind);
        return;
    }
    switch (AwardKind) {
        case 0:
        case 1: bar->UpDataMoneyLabelLight(AwardNum); break;
        case 2:
        case 3: GlobalDataSave::CountExpenseClothPrice(AwardNum); break;
        case 4: GlobalDataSave::CountExpenseClothSpecialPrice(AwardNum); break;
        case 5: bar->SetInfinityTime(AwardNum); break;
        case 6: bar->UpDataGemsLabelLight(AwardNum); break;
        default:
            // The saved count grows even without a roulette; only the call to its UpClothingNum is
            // left out.
            GC::SetAddIntDataInfoValue(saved_keys::kClothingLuckNum, AwardNum, kNo, kNo);
            if (Roulette) Roulette->UpClothingNum();
            break;
    }
}

// `again` means the prize is still unpaid and the roulette should spin once more. The flag is
// lowered before anything else, so taps during the 0.25 second wait and the 1/6 second fade do
// nothing.
void FreeMovieAwardLayer::ClearLayerFunc(bool again) {
    if (!BoolAwardTouch) return;
    BoolAwardTouch = false;
    if (again) GetAwardFunc();
    DeleteShadowLayer();
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kFadeDelay), engine::FadeOut::create(kFadeTime),
        engine::CallFunc::create([this, again] { emptied(again); })));
}

// Runs when the fade has ended. The layer itself is not removed, so it must stop swallowing
// touches or it would block the map while invisible.
void FreeMovieAwardLayer::emptied(bool again) {
    SetTouchSwallow(false);
    removeAllChildren();
    // These nodes went with removeAllChildren; clearing the pointers keeps them from dangling
    // until the next showScreen.
    Light = nullptr;
    VideoButton = nullptr;
    CollectButton = nullptr;
    ShownScreen = Screen::Empty;
    // Last, so the roulette starts only once this layer is empty and ready for the next prize.
    if (again && Roulette) Roulette->RunLuckActFunc();
}
