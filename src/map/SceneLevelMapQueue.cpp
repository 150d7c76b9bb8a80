// The map's popup queue: popups shown one at a time, each after a delay
// behind the touch shield; the popups that lead on to a further one call
// NextShowLayer when they close.
//
// At most one opener is pending: a NextShowLayer while one waits does
// nothing, and refilling the queue cancels the waiting one. So two closing
// popups, or a closing popup and a caller that refills the queue, never open
// an entry twice or out of turn, and the cursor never leaves the queue.
#include "data/GlobalRecords.h"
#include "data/SavedKeys.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "map/SceneLevelMap.h"
#include "toolkit/GameControl.h"
#include "toolkit/ShieldLayer.h"

namespace {

constexpr int kOpenerTag = 6102;
constexpr float kDelays[] = {2.0f, 1.0f, 0.0f};

}  // namespace

void SceneLevelMap::SaveNextLayerData(std::initializer_list<int> ids) {
    SaveNextLayerData(std::vector<int>(ids));
}

void SceneLevelMap::SaveNextLayerData(const std::vector<int>& ids) {
    if (OpenerPending_) {
        stopActionByTag(kOpenerTag);
        OpenerPending_ = false;
        if (ShieldTouch) ShieldTouch->BoolOpenShield(false);
    }
    NextLayerCursor = 0;
    for (int& entry : NextLayerIds) entry = ShowNone;
    int slot = 0;
    for (int id : ids) {
        if (id == ShowNone) break;
        if (slot == kQueueSize - 1) {
            engine::log("SceneLevelMap: the popup queue holds %d ids; %d and later dropped",
                        kQueueSize - 1, id);
            break;
        }
        NextLayerIds[slot++] = id;
    }
}

int SceneLevelMap::QueuedAtCursor() const {
    if (NextLayerCursor < 0 || NextLayerCursor >= kQueueSize) return ShowNone;
    return NextLayerIds[NextLayerCursor];
}

void SceneLevelMap::NextShowLayer(int delayIndex) {
    const int id = QueuedAtCursor();
    if (id == ShowNone || OpenerPending_) return;
    if (delayIndex < 0 || delayIndex >= static_cast<int>(std::size(kDelays))) {
        engine::log("SceneLevelMap: popup delay index %d outside 0-2; no delay", delayIndex);
        delayIndex = 2;
    }
    if (ShieldTouch) ShieldTouch->BoolOpenShield(true);
    OpenerPending_ = true;
    auto* step = engine::Sequence::create(engine::DelayTime::create(kDelays[delayIndex]),
                                          engine::CallFunc::create([this, id] { openQueued(id); }));
    step->setTag(kOpenerTag);
    runAction(step);
}

void SceneLevelMap::openQueued(int id) {
    OpenerPending_ = false;
    if (ShieldTouch) ShieldTouch->BoolOpenShield(false);
    // Advanced first: a popup that closes while it is built goes on correctly.
    ++NextLayerCursor;
    openEntryPopup(id);
}

void SceneLevelMap::openEntryPopup(int id) {
    engine::Node* running = engine::Director::instance().getRunningScene();
    switch (id) {
        case ShowHeroUp: openPopup(MapPopup::HeroUp, this, kLevelPopupZ, -1); break;
        case ShowLevelHouse:
        case ShowLevelFood:
        case ShowLevelKitchen: LevelHouseLayer(id - ShowLevelHouse); break;
        case ShowGoodGame: openPopup(MapPopup::GoodGame, this, kPopupZ, -1); break;
        case ShowShop: CreateGameShowLayer(DataGame::ShopProp); break;
        case ShowClothing: CreateClothLayer(false); break;
        case ShowBuyVitLevel:
        case ShowBuyVitMap:
            openPopup(MapPopup::BuyVit, running, kLevelPopupZ, kBuyVitTag,
                      id == ShowBuyVitLevel ? 1 : 0);
            break;
        case ShowAdsAward: CreateAdsShow(); break;
        case ShowAdsCloth: CreateAdsCloth(); break;
        case ShowSign: CreateSignLayer(); break;
        default: engine::log("SceneLevelMap: popup id %d has no opener", id); break;
    }
}

int SceneLevelMap::GetShowLayerId(int stored) {
    if (stored == -1) return ShowNone;
    GameControl::SetIntDataInfoValue(saved_keys::kMapShowPopId, -1, -1, -1, -1);
    struct Mapping {
        int stored, id;
    };
    static constexpr Mapping kMapping[] = {
        {0, ShowGoodGame}, {1, ShowShop}, {5, ShowAdsAward}, {6, ShowAdsCloth}, {7, ShowSign},
    };
    for (const Mapping& m : kMapping) {
        if (m.stored == stored) return m.id;
    }
    return ShowNone;
}

int SceneLevelMap::ReturnAdsKindId() {
    const int keys = GameControl::GetIntDataInfoValue(saved_keys::kMapKeyCount, 0, 0, -1, -1);
    const int views = GameControl::GetIntDataInfoValue(saved_keys::kDayAdsKindNum, 0, 5, -1, -1) +
                      GameControl::GetIntDataInfoValue(saved_keys::kDayAdsKindNum, 0, 6, -1, -1);
    const bool offered = MapBtnBoolClear.GameOverNum > 2 && keys > 15 && views < 11;
    return offered ? ShowAdsAward : ShowNone;
}
