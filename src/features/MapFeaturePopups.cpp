// The openers through which the map reaches the feature popups above it.
#include "engine/actions/Actions.h"
#include "features/GameAchievementsLayer.h"
#include "features/GameShopLayer.h"
#include "features/HeroUpLayer.h"
#include "features/MapAdsAwardLayer.h"
#include "features/MapDayTaskLayer.h"
#include "features/MapFeatureLayers.h"
#include "features/MapFreeMovieLayer.h"
#include "features/MapSettingLayer.h"
#include "features/MapSignLayer.h"
#include "map/MapPopupHooks.h"
#include "map/SceneLevelMap.h"

namespace {

// Adds the popup at its place; null stays null.
template <typename T>
T* place(T* popup, const MapPopupPlace& at) {
    // Returns the concrete type, not a Node, so an opener can go on to call the popup's own setup.
    // Only the popup is checked for null; at.parent must be valid.
    if (popup) at.parent->addChild(popup, at.z, at.tag);
    return popup;
}

}  // namespace

// Where a popup has a setup call, its opener attaches it first, so the setup finds it already
// under its parent. The two trailing ints mean something different from popup to popup, and an
// opener with no use for them leaves them unnamed.
void RegisterMapFeaturePopups() {
    MapPopups::Register(MapPopup::HeroUp, [](SceneLevelMap& map, const MapPopupPlace& at, int,
                                             int) { return place(HeroUpLayer::create(&map), at); });
    MapPopups::Register(
        MapPopup::Shop,
        [](SceneLevelMap& map, const MapPopupPlace& at, int tab, int origin) -> engine::Node* {
            GameShopLayer* shop = place(GameShopLayer::create(), at);
            // The opener receives tab then origin, but the shop takes origin then tab. Both are
            // ints, so a mix-up would still compile.
            if (shop) shop->CreateShopShowLayer(&map, origin, tab);
            return shop;
        });
    MapPopups::Register(
        MapPopup::Clothing,
        [](SceneLevelMap& map, const MapPopupPlace& at, int byTutorial, int) -> engine::Node* {
            MapClothingLayer* clothing = place(MapClothingLayer::create(), at);
            // The tutorial flag travels as an int: 0 is false, any other value true.
            if (clothing) clothing->CreateClothingInit(&map, byTutorial != 0);
            return clothing;
        });
    MapPopups::Register(MapPopup::AdsAward,
                        [](SceneLevelMap& map, const MapPopupPlace& at, int, int) -> engine::Node* {
                            MapAdsAwardLayer* award = place(MapAdsAwardLayer::create(), at);
                            if (award) award->CreateAdsLayer(&map);
                            return award;
                        });
    MapPopups::Register(MapPopup::AdsCloth,
                        [](SceneLevelMap& map, const MapPopupPlace& at, int, int) -> engine::Node* {
                            MapAdsCloth* milestones = place(MapAdsCloth::create(), at);
                            if (milestones) milestones->CreateAdsClothLayer(&map);
                            return milestones;
                        });
    MapPopups::Register(MapPopup::Sign,
                        [](SceneLevelMap& map, const MapPopupPlace& at, int, int) -> engine::Node* {
                            MapSignLayer* sign = place(MapSignLayer::create(&map), at);
                            if (sign) sign->CreateSignUI();
                            return sign;
                        });
    MapPopups::Register(MapPopup::FreeMovie,
                        [](SceneLevelMap& map, const MapPopupPlace& at, int, int) {
                            // No setup call follows, because the layer's init already builds the
                            // board and its award layer.
                            return place(MapFreeMovieLayer::create(&map), at);
                        });
    MapPopups::Register(MapPopup::Setting,
                        [](SceneLevelMap& map, const MapPopupPlace& at, int, int) {
                            return place(MapSettingLayer::create(&map), at);
                        });
    MapPopups::Register(MapPopup::Achievements,
                        [](SceneLevelMap& map, const MapPopupPlace& at, int, int) -> engine::Node* {
                            GameAchievementsLayer* book =
                                place(GameAchievementsLayer::create(), at);
                            if (book) book->CreateAchieveShowLayer(&map);
                            return book;
                        });
    MapPopups::Register(
        MapPopup::DayTask,
        [](SceneLevelMap& map, const MapPopupPlace& at, int showBoard, int) -> engine::Node* {
            // Created in both modes, since the check needs the sums that creation works out, not
            // the board.
            MapDayTaskLayer* tasks = place(MapDayTaskLayer::create(&map), at);
            if (!tasks) return tasks;
            if (showBoard) {
                // Only this branch builds the board; the other leaves a bare layer to be
                // questioned.
                tasks->CreateDayTaskUI();
            } else {
                // The record of a check: it goes once the map has asked it.
                tasks->setVisible(false);
                // Removing it right here could leave the caller with a dead pointer. Even with a
                // delay of 0 the removal waits for the action to run, so the caller can first pass
                // the returned node to the DayTaskAward call.
                tasks->runAction(engine::Sequence::create(engine::DelayTime::create(0),
                                                          engine::RemoveSelf::create()));
            }
            return tasks;
        });
    MapPopups::Register(
        MapPopup::ClothingTeach,
        [](SceneLevelMap& map, const MapPopupPlace& at, int teachId, int) -> engine::Node* {
            MapClothingTeach* teach = place(MapClothingTeach::create(), at);
            if (teach) teach->CreateTeachUIFunc(&map, teachId);
            return teach;
        });
    MapPopups::Register(MapPopup::ExitGame,
                        [](SceneLevelMap& map, const MapPopupPlace& at, int, int) {
                            return place(ExitGameLayer::create(&map), at);
                        });
    MapPopups::RegisterCall(MapPopupCall::DayTaskAward, [](engine::Node* popup) {
        // The map hands over a plain Node. Null or a popup of another type makes the cast null,
        // and the answer is then false, the same as for a layer with no chest waiting.
        auto* tasks = dynamic_cast<MapDayTaskLayer*>(popup);
        return tasks && tasks->GetBoolAward();
    });
    MapPopups::RegisterCall(MapPopupCall::ReshowClothing, [](engine::Node* popup) {
        auto* clothing = dynamic_cast<MapClothingLayer*>(popup);
        if (clothing) clothing->ShowClothLayer();
        // True means the popup was a clothing layer and was asked to show itself again; false
        // means nothing was done.
        return clothing != nullptr;
    });
}
