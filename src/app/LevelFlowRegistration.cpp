/*
 * Connects the level popups to the map, shop and ads code through lambdas stored in one shared
 * hooks object, so the popups need not include those classes. Most of the lambdas check the
 * pointers they are given and quietly do nothing on null. Panels are either attached here or
 * returned for the caller to attach, depending on the hook. The level popup itself goes into the
 * map's own registry, with a second entry that reopens its board.
 */
#include "app/LevelFlowRegistration.h"

#include "app/AdAndAnalysis.h"
#include "data/GlobalRecords.h"
#include "engine/base/Log.h"
#include "features/GameShopLayer.h"
#include "features/LayerFoodInfo.h"
#include "features/LayerKitchenInfo.h"
#include "levelflow/LayerLevelInfo.h"
#include "levelflow/LevelFlowHooks.h"
#include "map/MapBuyChallengeLayer.h"
#include "map/MapPopupHooks.h"
#include "map/MapStatusBarLayer.h"
#include "map/SceneLevelMap.h"

namespace {

// The popup is attached at the place the map supplies, and null is returned when creation fails.
// The last argument is ignored.
engine::Node* openLevelPopup(SceneLevelMap& map, const MapPopupPlace& at, int tab, int) {
    LayerLevelInfo* popup = LayerLevelInfo::create(&map, tab);
    if (popup) at.parent->addChild(popup, at.z, at.tag);
    return popup;
}

}  // namespace

void RegisterLevelFlowHooks() {
    LevelFlowHooks& hooks = levelFlowHooks();
    hooks.playAdsVideo = [](int awardId) {
        AdAndAnalysis::PlayAdsVideo(static_cast<ADSVIDEO_TYPE_ENUM>(awardId));
    };
    // Tab 1 gets the food panel and any other value the kitchen panel. The return type is spelled
    // out because the two branches return different pointer types.
    hooks.createUpgradePanel = [](SceneLevelMap* map, engine::Node* board,
                                  int tab) -> LevelUpgradePanel* {
        if (tab == 1) return LayerFoodInfo::create(map, board);
        return LayerKitchenInfo::create(map, board);
    };
    hooks.showMapStamina = [](SceneLevelMap* map) {
        if (!map) return;
        // The data for the next layer is stored first, so that it is in place when the layer is
        // asked for.
        map->SaveNextLayerData({ShowBuyVitLevel});
        map->NextShowLayer(2);
    };
    hooks.showLevelAward = [](SceneLevelMap* map, int house) {
        if (map) map->ShowLevelAwardLayer(house);
    };
    hooks.addMapLesson = [](SceneLevelMap* map, engine::Node* lesson) {
        if (map && lesson) map->addChild(lesson, SceneLevelMap::kTeachZ);
    };
    hooks.redrawMapCoins = [](SceneLevelMap* map) {
        if (map && map->MapStatusBar) map->MapStatusBar->UpDataMoneyLabel();
    };
    hooks.payMapGems = [](SceneLevelMap* map, int gems) {
        if (map && map->MapStatusBar) map->MapStatusBar->UpDataGemsLabel(gems, false);
    };
    // Without a popup no purchase layer is created, since nothing could hold it. A missing map is
    // tolerated: the layer is then set up with a null status bar.
    hooks.openChallengePurchase = [](SceneLevelMap* map, LayerLevelInfo* popup) {
        MapBuyChallengeLayer* buy = popup ? MapBuyChallengeLayer::create() : nullptr;
        if (!buy) return;
        popup->addChild(buy, 10);
        buy->CreateMapBuyChallengeNum(map ? map->MapStatusBar : nullptr, popup);
    };
    hooks.addMapInfiniteMinutes = [](SceneLevelMap* map, int minutes) {
        if (map && map->MapStatusBar) map->MapStatusBar->SetInfinityTime(minutes);
    };
    hooks.shopBuyPropSucceed = [](GameShopLayer* shop, int slot, int prop) {
        if (shop) shop->BuyPropSucceed(slot, prop);
    };
    // The layer is set up for the scene but not attached; the caller receives it, or null, and has
    // to add it to a parent.
    hooks.createGameChallengePurchase = [](GameScene* scene) -> engine::Node* {
        MapBuyChallengeLayer* buy = MapBuyChallengeLayer::create();
        if (buy) buy->CreateGameBuyChallengeNum(scene);
        return buy;
    };
    MapPopups::Register(MapPopup::LevelInfo, openLevelPopup);
    MapPopups::RegisterCall(MapPopupCall::ReopenLevelBoard, [](engine::Node* popup) {
        // The cast yields null for a null node or another kind of popup, and the false result
        // tells the caller that no board was reopened.
        auto* levels = dynamic_cast<LayerLevelInfo*>(popup);
        if (levels) levels->ReopenBoard();
        return levels != nullptr;
    });
}
