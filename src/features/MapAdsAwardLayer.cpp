/*
 * Offers one rewarded video for gems or coins and pays the reward after a tap. CreateAdsLayer
 * picks the kind from the day's counts and then builds the board; a finished video reaches
 * PlayAdsVideoSucceed, which fades the board and puts up the light; the next touch pays through
 * the map's status bar and closes. Two flags steer this: BoolAwardReady marks a reward waiting for
 * its tap, BoolClosing a popup on its way out. CreateAdsLayer has to follow create, since init
 * makes no board.
 */
#include "features/MapAdsAwardLayer.h"

#include <iterator>
#include <string>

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
constexpr int kEnglish = 2;
constexpr float kBoardY = 340;
constexpr float kHintY = 185;
constexpr float kGrowDelay = 0.2f;
constexpr float kGrowTime = 0.6f;
constexpr float kElasticPeriod = 0.9f;
constexpr float kHintDelay = 0.3f;
constexpr float kHintFade = 0.8f;
// The five coins around the light's middle.
constexpr Vec2 kCoinPlaces[] = {{-40, 30}, {0, 45}, {40, 30}, {-25, -5}, {25, -5}};

int dayCount(int kind) {
    return GC::GetIntDataInfoValue(saved_keys::kDayAdsKindNum, 0, kind, kNo, kNo);
}

}  // namespace

// One value shared by the whole class. CreateAdsLayer overwrites it before buildBoard, buildLight
// and onTouchBegan read it, so the picture shown and the reward paid agree.
MapAdsAwardLayer::AdsAwardKindType MapAdsAwardLayer::ShopPinMoneyData =
    MapAdsAwardLayer::AdsAwardGems;

MapAdsAwardLayer* MapAdsAwardLayer::create() {
    return engine::createObject<MapAdsAwardLayer>();
}

bool MapAdsAwardLayer::init() {
    if (!TouchParentLayer::init()) return false;
    VisibleSize = engine::Director::instance().getVisibleSize();
    TouchDispatcher(true);
    return true;
}

void MapAdsAwardLayer::CreateAdsLayer(SceneLevelMap* map) {
    BoolAwardReady = false;
    MapBtnBoolClear.GameOverNum = 0;
    // The smaller count wins and a tie goes to gems. From 0 and 0 gems are offered; at 1 gem video
    // and 0 coin videos it is coins; at 1 and 1 gems again.
    ShopPinMoneyData =
        dayCount(kCoinsDayKind) < dayCount(kGemsDayKind) ? AdsAwardMoney : AdsAwardGems;
    LevelMap = map;
    CreateShadowLayer(this, true);
    buildBoard();
}

void MapAdsAwardLayer::buildBoard() {
    const bool gems = ShopPinMoneyData == AdsAwardGems;
    Board = GC::CreateSprite("GameUI/AdsShow/Ads_Node.png", this, 1,
                             {VisibleSize.width / 2, kBoardY}, 1, kCentre);
    const engine::Size size = Board->getContentSize();
    CloseButton = GC::AddGeneralButton("GameUI/AdsShow/Clear_Btn.png", Board, 5,
                                       {size.width - 25, size.height - 25}, true);
    features::BindCloseButton(CloseButton, 1, [this] { ClearButtonFunc(); });
    GC::CreateBigPlankNameNode(gems ? "Ads_Free_Gems_Lang_%d" : "Ads_Free_Money_Lang_%d", Board, 3,
                               {size.width / 2, size.height - 10}, 1,
                               LanguageAdaptiveClass::GetLangTextFontsScale(48, 34, 34, 44));
    GC::CreateSprite(gems ? "GameUI/AdsShow/Ads_Gems.png" : "GameUI/AdsShow/Ads_Money.png", Board,
                     2, {size.width / 2, size.height / 2 + 40}, 1, kCentre);
    GC::CreateLabelUtilsInfo(gems ? "Ads_Free_Gems_Info_Lang_%d" : "Ads_Free_Money_Info_Lang_%d", 8,
                             Board, 3, {size.width / 2, size.height / 2 - 50},
                             LanguageAdaptiveClass::GetLangTextFontsScale(26, 22, 26, 26),
                             int(size.width) - 60, 0, engine::TextHAlignment::Center, 0);
    WatchButton = GC::CreateButtonColour(DataGame::Green, {size.width / 2, 60}, 0.9f);
    Board->addChild(WatchButton, 4);
    engine::Node* caption =
        GC::AddTrueButtonTextNew(WatchButton, DataGame::Green, "Ads_Free_BtnGet_Lang_%d", 155, 48);
    if (caption) {
        // The logo stands left of the caption's origin, 20 units further out in English than in
        // the other languages.
        const Vec2 logo = GameComData.LanguageId == kEnglish ? Vec2{-110, 0} : Vec2{-90, 0};
        GC::CreateSpriteWith("GameUI/Movie_Logo.png", caption, 3, logo, 0.8f, kCentre);
    }
    features::BindColourButton(WatchButton, caption, [this] { PlayAdsButtonFunc(); });
    McAnimation::CreateOpenWin(Board, CloseButton, true, 0.75f, 1);
}

// Only asks for the video; nothing is paid or closed here. The click sounds even when a waiting
// reward or a closing popup makes the rest do nothing.
void MapAdsAwardLayer::PlayAdsButtonFunc() {
    McAudio::playEffect(sound_effects::kClick);
    if (BoolAwardReady || BoolClosing) return;
    // The hook may be unset. Then the click ends in a log line and the popup stays open, so the
    // close button still works.
    if (mapFeatureHooks().playAdsVideo) {
        mapFeatureHooks().playAdsVideo(kAwardId);
    } else {
        engine::log("MapAdsAwardLayer: no rewarded video can be asked for");
    }
}

void MapAdsAwardLayer::PlayAdsVideoSucceed() {
    if (BoolAwardReady || BoolClosing || !Board) return;
    // Set before the light is built: from here a second success is refused, the close button is
    // ignored and the next touch counts as collecting.
    BoolAwardReady = true;
    McAnimation::CreateExitWinFadeOut(Board, false);
    McAudio::playEffect(sound_effects::kUpLevel);
    buildLight();
}

void MapAdsAwardLayer::buildLight() {
    const bool gems = ShopPinMoneyData == AdsAwardGems;
    Light = GC::CreateSprite("GameUI/Party/LightNode.png", this, 2,
                             {VisibleSize.width / 2, kLightY}, 1, kCentre);
    const engine::Size size = Light->getContentSize();
    const Vec2 middle{size.width / 2, size.height / 2};
    if (gems) {
        GC::CreateSprite("GameShop/Gems_logo_0.png", Light, 2, middle + Vec2{0, 20}, 1, kCentre);
    } else {
        const std::string coin = GC::GetMapMoneyStrPathLit();
        for (size_t i = 0; i < std::size(kCoinPlaces); ++i) {
            engine::Sprite* s =
                GC::CreateSpriteWith(coin, Light, 2, middle + kCoinPlaces[i], 0.9f, kCentre);
            // The last coin, index 4 at the lower right, is turned by 60 degrees so the pile looks
            // less regular.
            if (i == std::size(kCoinPlaces) - 1) s->setRotation(60);
        }
    }
    if (engine::Label* amount = GC::GetNumLabel(gems ? kGems : kCoins, "Fonts_Sea", 30,
                                                {255, 237, 210}, {118, 61, 0, 255}, 2)) {
        amount->setPosition(middle + Vec2{0, -45});
        Light->addChild(amount, 3);
    }
    // Starts at nothing, since the light would otherwise stand at full size during the delay. It
    // waits 0.2 s and springs up over 0.6 s, so it is full size after 0.8 s.
    Light->setScale(0);
    Light->runAction(engine::Sequence::create(
        engine::DelayTime::create(kGrowDelay),
        engine::EaseElasticOut::create(engine::ScaleTo::create(kGrowTime, 1), kElasticPeriod)));
    if (engine::Label* hint =
            GC::GetLabelUtilsNameNoXml(30, "Com_Touch_Click_Award_La_%d", kNo, kNo, kNo)) {
        hint->setColor({255, 238, 216});
        hint->enableOutline({106, 67, 5, 255}, 2);
        hint->setPosition({VisibleSize.width / 2, kHintY});
        // Invisible at first for the same reason: the hint waits 0.3 s and fades in over 0.8 s,
        // ending 1.1 s after the light was made.
        hint->setOpacity(0);
        addChild(hint, 3);
        hint->runAction(engine::Sequence::create(engine::DelayTime::create(kHintDelay),
                                                 engine::FadeIn::create(kHintFade)));
    }
}

// A touch can collect while the light is still growing, because only the flag is tested and not
// the animation.
bool MapAdsAwardLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    if (!BoolAwardReady) return true;
    // Cleared before anything is paid, so a second tap during the exit animation finds no reward
    // and cannot pay twice.
    BoolAwardReady = false;
    BoolClosing = true;
    McAudio::playEffect(sound_effects::kGetKey);
    MapStatusBarLayer* bar = LevelMap ? LevelMap->MapStatusBar : nullptr;
    if (!bar) {
        engine::log("MapAdsAwardLayer: no status bar to collect the reward into");
    } else if (ShopPinMoneyData == AdsAwardGems) {
        bar->UpDataGemsLabelLight(kGems);
    } else {
        bar->UpDataMoneyLabelLight(kCoins);
    }
    DeleteShadowLayer();
    // The light is what leaves the screen here, as the board already faded when the video
    // succeeded.
    McAnimation::CreateExitNoWin(Light, this, false);
    if (LevelMap) LevelMap->NextShowLayer(1);
    return true;
}

void MapAdsAwardLayer::ClearButtonFunc() {
    McAudio::playEffect(sound_effects::kClick);
    // A waiting reward blocks closing, so it can be left only by the tap that collects it.
    if (BoolClosing || BoolAwardReady) return;
    BoolClosing = true;
    if (CloseButton) CloseButton->setEnabled(false);
    if (LevelMap) LevelMap->NextShowLayer(1);
    DeleteShadowLayer();
    McAnimation::CreateExitWin(Board, this, false);
}

// Unlike the close button, this neither tests the flags nor pays a waiting reward. Removal comes
// last because this object may be gone afterwards.
void MapAdsAwardLayer::ClearThisLayer() {
    BoolClosing = true;
    if (LevelMap) LevelMap->NextShowLayer(1);
    removeFromParent();
}
