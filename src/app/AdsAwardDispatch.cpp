/*
 * Turns the saved id of a watched video into one call on the popup that asked for it. A constant
 * table pairs each award id with a daily-ad kind, a finder and a grant function. The dispatcher
 * reads and clears the saved id, walks the table to the matching row and runs the finder before it
 * counts or grants. A null from the finder therefore stops both the daily count and the reward. A
 * new award needs a row whose finder yields the very type that its grant casts to.
 */
#include "app/AdsAwardDispatch.h"

#include "app/AdAndAnalysis.h"
#include "data/SavedKeys.h"
#include "engine/base/Log.h"
#include "features/MapAdsAwardLayer.h"
#include "features/MapFreeMovieLayer.h"
#include "features/MapSignLayer.h"
#include "levelflow/CommunalPropLayer.h"
#include "levelflow/GameOverBuyVitLayer.h"
#include "levelflow/GameOverLayer.h"
#include "levelflow/LayerLeveBuyProp.h"
#include "levelflow/LayerLevelInfo.h"
#include "map/MapBuyVitLayer.h"
#include "map/SceneLevelMap.h"
#include "toolkit/GameControl.h"
#include "toolkit/LiveScenes.h"

namespace {

constexpr int kNo = -1;
constexpr int kFreeGemsKind = 5;
constexpr int kFreeMoneyKind = 6;

// The checked cast here is what makes the unchecked one in grant valid: a child of another type
// under the same tag is logged and becomes null. A missing child gives null without a log line.
template <typename T>
engine::Node* sceneChild(int awardId) {
    engine::Node* child = GameControl::GetNowGetRunningScene(awardId);
    auto* receiver = dynamic_cast<T*>(child);
    if (child && !receiver) {
        engine::log("AdAndAnalysis: the child tagged %d is not the popup of that award", awardId);
    }
    return receiver;
}

// The map's held popups read null once they have closed, so a reward that
// arrives late grants and counts nothing.
engine::Node* levelPopupPurchase(int) {
    LayerLevelInfo* popup =
        GAME_SCENE_MAP_THIS ? GAME_SCENE_MAP_THIS->LevelInfoLayer.get() : nullptr;
    return popup ? popup->GetBuyPropLayer() : nullptr;
}

engine::Node* roulette(int) {
    return GAME_SCENE_MAP_THIS ? GAME_SCENE_MAP_THIS->FreeMovieLayer.get() : nullptr;
}

// Anything other than AdsAwardGems counts as money, kind 6.
int freeAwardKind() {
    return MapAdsAwardLayer::ShopPinMoneyData == MapAdsAwardLayer::AdsAwardGems ? kFreeGemsKind
                                                                                : kFreeMoneyKind;
}

// Taking the method as a template argument gives every instance the same plain signature, so the
// table can hold methods of unrelated classes.
template <typename T, void (T::*Grant)()>
void grant(engine::Node* receiver) {
    (static_cast<T*>(receiver)->*Grant)();
}

struct AwardRoute {
    int awardId;
    int dayKind;                         // kNo: asked of the receiver
    engine::Node* (*find)(int awardId);  // null when the receiver is gone
    void (*grant)(engine::Node* receiver);
};

// The first row with a matching id wins, so an id belongs in one row. Kinds may repeat: the three
// roulette ids are all counted under 8.
const AwardRoute kRoutes[] = {
    {AdsVideoLevelProp, 1, levelPopupPurchase,
     grant<LayerLeveBuyProp, &LayerLeveBuyProp::PlayAdsVideoSucceed>},
    {AdsVideoUseProp, 1, sceneChild<CommunalPropLayer>,
     grant<CommunalPropLayer, &CommunalPropLayer::PlayAdsVideoSucceed>},
    {AdsVideoLostProp, 2, sceneChild<CommunalPropLayer>,
     grant<CommunalPropLayer, &CommunalPropLayer::PlayAdsVideoLostSucceed>},
    {AdsVideoDoubleMoney, 3, sceneChild<GameOverLayer>,
     grant<GameOverLayer, &GameOverLayer::AdsDoubleMoney>},
    {AdsVideoMapVit, 4, sceneChild<MapBuyVitLayer>,
     grant<MapBuyVitLayer, &MapBuyVitLayer::PlayAdsVitVideoSucceed>},
    {AdsVideoOverVit, 4, sceneChild<GameOverBuyVitLayer>,
     grant<GameOverBuyVitLayer, &GameOverBuyVitLayer::PlayAdsVideoSucceed>},
    {AdsVideoFreeAward, kNo, sceneChild<MapAdsAwardLayer>,
     grant<MapAdsAwardLayer, &MapAdsAwardLayer::PlayAdsVideoSucceed>},
    {AdsVideoSignDouble, 7, sceneChild<MapSignLayer>,
     grant<MapSignLayer, &MapSignLayer::PlayAdsVideoSucceed>},
    {AdsVideoLuckSpin, 8, roulette, grant<MapFreeMovieLayer, &MapFreeMovieLayer::RunLuckActFunc>},
    {AdsVideoLuckThree, 8, roulette,
     grant<MapFreeMovieLayer, &MapFreeMovieLayer::PlayMovieEndThree>},
    {AdsVideoLuckAgain, 8, roulette, grant<MapFreeMovieLayer, &MapFreeMovieLayer::PlayAgainLuck>},
};

}  // namespace

void DispatchVideoAward() {
    using saved_keys::kVideoAwardId;
    const int awardId = GameControl::GetIntDataInfoValue(kVideoAwardId, 0, kNo, kNo, kNo);
    // Cleared before the lookup, so an id is spent by one call even when its receiver has gone.
    GameControl::SetIntDataInfoValue(kVideoAwardId, 0, kNo, kNo, kNo);
    for (const AwardRoute& route : kRoutes) {
        if (route.awardId != awardId) continue;
        engine::Node* receiver = route.find(awardId);
        if (!receiver) return;
        // A fixed kind is used as it stands; AdsVideoFreeAward carries kNo and so resolves to 5 or
        // 6 here, before the popup's own method runs.
        GameControl::AddDayAdsPlayNowNum(route.dayKind == kNo ? freeAwardKind() : route.dayKind);
        route.grant(receiver);
        return;
    }
}
