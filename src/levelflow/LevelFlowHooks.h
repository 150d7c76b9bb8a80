// What the level popups need from the layers above them: the rewarded-video
// request, and what the level-select popup asks of the map and its upgrade
// panels (the loading curtain is toolkit/LoadingCurtainHooks.h).
// The application fills them at start-up; an empty hook is logged by its
// caller, which then keeps its popup as it is.
#pragma once

#include <functional>

namespace engine {
class Node;
}  // namespace engine

class GameScene;
class GameShopLayer;
class LayerLevelInfo;
class LevelUpgradePanel;
class SceneLevelMap;

struct LevelFlowHooks {
    // Asks for a rewarded video of the award id; the award comes later, or not.
    std::function<void(int awardId)> playAdsVideo;
    // The upgrade panel of tab 1 (foods) or 2 (kitchens) of the map's level
    // popup, not added; null when it cannot be built.
    std::function<LevelUpgradePanel*(SceneLevelMap* map, engine::Node* board, int tab)>
        createUpgradePanel;
    // The map's stamina popup, queued and shown as the level popup's
    // answer to a play press without stamina.
    std::function<void(SceneLevelMap* map)> showMapStamina;
    // The house-completed award of the map, after the house's last box.
    std::function<void(SceneLevelMap* map, int house)> showLevelAward;
    // Puts a lesson overlay of the level popup on the map, above its popups.
    std::function<void(SceneLevelMap* map, engine::Node* lesson)> addMapLesson;
    // The top bar shows the saved coins of the current map again.
    std::function<void(SceneLevelMap* map)> redrawMapCoins;
    // The party challenge purchase of a lost level, built for it and not
    // added; null when it cannot be built.
    std::function<engine::Node*(GameScene* scene)> createGameChallengePurchase;
    // The challenge purchase over the party's level popup, added to it and
    // opened; it redraws the popup's challenge counts after a purchase.
    std::function<void(SceneLevelMap* map, LayerLevelInfo* popup)> openChallengePurchase;
    // The map's top bar adds minutes of infinite stamina and shows them.
    std::function<void(SceneLevelMap* map, int minutes)> addMapInfiniteMinutes;
    // The map's top bar adds the gems (negative to pay) and redraws.
    std::function<void(SceneLevelMap* map, int gems)> payMapGems;
    // The shop completes the three-piece purchase its confirmation accepted.
    std::function<void(GameShopLayer* shop, int slot, int prop)> shopBuyPropSucceed;
};

LevelFlowHooks& levelFlowHooks();
