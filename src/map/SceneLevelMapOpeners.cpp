// The map's openers of its popups, and the shop hand-over: a popup short of
// gems opens the shop over the map, and the closing shop brings it back.
#include "data/GlobalRecords.h"
#include "data/SavedKeys.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "map/SceneLevelMap.h"
#include "toolkit/GameControl.h"
#include "toolkit/ShieldLayer.h"

namespace {

// Opens the map's popups through openPopup and passes control between a popup and the shop. Popups
// the map must reach later are stored in its held fields; the others are opened and not kept. For
// a gem shortfall, BuyPropNoGemsShowLayer gives the shop an origin number, and
// ShowBuyGemsInfoLayer uses such a number to pick the held popup to show again. The waits run as
// actions on the map with the touch shield raised.
constexpr float kHandOverSeconds = 0.5f;
constexpr int kTeachNewScene = 35;
constexpr int kTeachNewPartyMap = 36;
// Shop origins (EnumShopBreakId).
constexpr int kBreakMap = 0;
constexpr int kBreakLevelInfo = 1;
constexpr int kBreakCandies = 2;
constexpr int kBreakClothing = 3;

engine::Node* runningScene() {
    return engine::Director::instance().getRunningScene();
}

}  // namespace

engine::Node* SceneLevelMap::openPopup(MapPopup kind, engine::Node* parent, int z, int tag, int arg,
                                       int second) {
    // The parent can be null when it comes from runningScene; the popup is then logged and
    // skipped. The null result also ends up in the held field of openers that store it.
    if (!parent) {
        engine::log("SceneLevelMap: no scene to add the %s popup to", MapPopups::Name(kind));
        return nullptr;
    }
    return MapPopups::Open(kind, *this, MapPopupPlace{parent, z, tag}, arg, second);
}

void SceneLevelMap::CreateGameShowLayer(int tab) {
    // Origin 0 has no case in ShowBuyGemsInfoLayer, so a shop opened from the map itself brings no
    // popup back.
    ShopLayer = openPopup(MapPopup::Shop, this, kPopupZ, -1, tab, kBreakMap);
}

void SceneLevelMap::CreateClothLayer(bool byTutorial) {
    ClothingLayer = openPopup(MapPopup::Clothing, this, kPopupZ, -1, byTutorial ? 1 : 0);
}

void SceneLevelMap::CreateDevelopShowUI() {
    openPopup(MapPopup::HouseExploit, this, kPopupZ, -1);
}

void SceneLevelMap::MapCreateLevelLayer(int tab) {
    LevelInfoLayer = openPopup(MapPopup::LevelInfo, this, kLevelPopupZ, -1, tab);
}

void SceneLevelMap::CreateSignLayer() {
    openPopup(MapPopup::Sign, runningScene(), kPopupZ, kSignTag);
}

void SceneLevelMap::CreateAdsShow() {
    openPopup(MapPopup::AdsAward, runningScene(), kPopupZ, kAdsAwardTag);
}

void SceneLevelMap::CreateAdsCloth() {
    openPopup(MapPopup::AdsCloth, this, kPopupZ, -1);
}

void SceneLevelMap::CreateTeachNewScene() {
    // The saved number is the index of the last open house, so 0 means the first house alone; a
    // missing value reads as 0 too.
    if (GameControl::GetIntDataInfoValue(saved_keys::kClearedHouses, 0, -1, -1, -1) != 0) return;
    openPopup(MapPopup::ClothingTeach, this, kTeachZ, -1, kTeachNewScene);
}

void SceneLevelMap::CreateTeachNewPartyMap() {
    openPopup(MapPopup::ClothingTeach, this, kTeachZ, -1, kTeachNewPartyMap);
}

// Unlike shieldedStep, the shield stays up for another 0.5 s after the popup opens, 1 s in all. A
// button other than these two only holds the shield for that time.
void SceneLevelMap::GotoCuttoScene(MapBoolClearTpye button) {
    if (ShieldTouch) ShieldTouch->BoolOpenShield(true);
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kHandOverSeconds), engine::CallFunc::create([this, button] {
            if (button == BtnParty) {
                // The party's house index and flag are set before the level popup is created, as
                // GoToNewSceneHouseId does before LevelHouseLayer.
                DataStaticMap.HouseIndex = DataStaticMap.MapId;
                LoadingStaticData.BoolParty = true;
                MapCreateLevelLayer(0);
            } else if (button == BtnClothing) {
                CreateClothLayer(false);
            }
        }),
        engine::DelayTime::create(kHandOverSeconds), engine::CallFunc::create([this] {
            if (ShieldTouch) ShieldTouch->BoolOpenShield(false);
        })));
}

void SceneLevelMap::BuyPropNoGemsShowLayer(int origin, int tab) {
    shieldedStep(kHandOverSeconds, [this, origin, tab] {
        // Stored in the same field as a shop opened from the map, so the map has one place to look
        // for it. The shield is already down when this runs.
        ShopLayer = openPopup(MapPopup::Shop, this, kPopupZ, -1, tab, origin);
    });
}

void SceneLevelMap::ShowBuyGemsInfoLayer(int origin) {
    if (ShieldTouch) ShieldTouch->BoolOpenShield(true);
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kHandOverSeconds), engine::CallFunc::create([this, origin] {
            // A popup that is no longer open is not brought back.
            switch (origin) {
                case kBreakLevelInfo:
                    // The held popup is looked up when the wait ends, not when it starts, so one
                    // that left the tree in between reads null here.
                    MapPopups::Call(MapPopupCall::ReopenLevelBoard, LevelInfoLayer.node());
                    break;
                case kBreakCandies:
                    MapPopups::Call(MapPopupCall::RefreshCandies, CandiesLayer.node());
                    break;
                case kBreakClothing:
                    MapPopups::Call(MapPopupCall::ReshowClothing, ClothingLayer.node());
                    break;
                default: break;
            }
        }),
        engine::DelayTime::create(kHandOverSeconds), engine::CallFunc::create([this] {
            if (ShieldTouch) ShieldTouch->BoolOpenShield(false);
        })));
}
