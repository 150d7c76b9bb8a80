// The map's stamina popup: the gem refill and the video point, both shown
// on the top bar.
#include "map/MapBuyVitLayer.h"

#include "data/SavedKeys.h"
#include "data/SoundEffects.h"
#include "engine/ui/Button.h"
#include "map/MapPopupHooks.h"
#include "map/MapStatusBarLayer.h"
#include "map/SceneLevelMap.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAudio.h"

namespace {

using GC = GameControl;

constexpr float kRefillX = 447;
constexpr float kVideoX = 257;

}  // namespace

MapBuyVitLayer* MapBuyVitLayer::create(MapStatusBarLayer* bar, int fromKind) {
    return engine::createObject<MapBuyVitLayer>(bar, fromKind);
}

// The video button is bound only when layOutButtons returns true; the refill button is bound in
// either case.
bool MapBuyVitLayer::init(MapStatusBarLayer* bar, int fromKind) {
    if (!ShadowLayer::init()) return false;
    StatusBar = bar;
    FromKind = fromKind;
    CreateInitBuyVitLayer(true);
    if (layOutButtons(kRefillX, kVideoX))
        bindColourButton(MovieButton, MovieCaption, [this] { MovieButtonFunc(); });
    bindColourButton(BuyButton, BuyCaption, [this] { BuyVitButtonFunc(); });
    return true;
}

// Too few gems buy nothing, but the popup closes either way. Without a status bar the price is
// taken straight from the saved gems, so the refill is still paid for.
void MapBuyVitLayer::BuyVitButtonFunc() {
    McAudio::playEffect(sound_effects::kClick);
    if (GC::BoolGameGemsNumTagNum(VitGemsPrice)) {
        if (StatusBar) {
            StatusBar->UpDataGemsLabel(-VitGemsPrice, false);
        } else {
            GC::SetAddIntDataInfoValue(saved_keys::kGems, -VitGemsPrice, -1, -1);
        }
        GC::RecoverMaxVit(kRefillPoints);
        if (StatusBar) StatusBar->BuyMaxVitAct(kRefillPoints);
    }
    DeleteBuyVitLayer();
}

// Starts the video and leaves the popup open. The point is added, and the popup closed, in
// PlayAdsVitVideoSucceed.
void MapBuyVitLayer::MovieButtonFunc() {
    playVideo(kAwardId);
}

// One point on top of what is there, so a point that came back while the
// popup was up is kept.
void MapBuyVitLayer::PlayAdsVitVideoSucceed() {
    // The bar is given the value AddGameVit returns, not the 1 that was asked for.
    const int points = GC::AddGameVit(1);
    if (StatusBar) {
        StatusBar->BuyMaxVitAct(points);
        StatusBar->UpDataVitNumValue();
    }
    DeleteBuyVitLayer();
}

// The first number the queue passes on becomes the popup's fromKind; the second is not used.
void RegisterMapBuyVitPopup() {
    MapPopups::Register(
        MapPopup::BuyVit,
        [](SceneLevelMap& map, const MapPopupPlace& at, int fromLevel, int) -> engine::Node* {
            MapBuyVitLayer* popup = MapBuyVitLayer::create(map.MapStatusBar, fromLevel);
            if (popup) at.parent->addChild(popup, at.z, at.tag);
            return popup;
        });
}
