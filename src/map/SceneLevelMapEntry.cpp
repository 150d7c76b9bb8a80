// What the map shows on entry after a level, and its delayed openers for
// other popups (house unlock, newest house, house award).
#include "data/DataHouseLevelId.h"
#include "data/DataStaticGlobal.h"
#include "data/DataTimeControl.h"
#include "data/EnumMapComeInKind.h"
#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/SavedKeys.h"
#include "engine/actions/Actions.h"
#include "map/MapStatusBarLayer.h"
#include "map/SceneLevelMap.h"
#include "toolkit/GameControl.h"
#include "toolkit/ShieldLayer.h"

namespace {

// Chooses what the player sees on arriving at the map and opens house popups after a short wait.
// ShowLevelLayer lets a due tutorial win, then reads the requested popup and how the map was
// entered; a plain entry queues at most one popup, and the rest goes to queueAfterLevel. That
// method queues the way back to the level popup after a loss, or flies the winnings in and queues
// what follows a win. DecideFlyWinnings must have run by then, and it needs the three tutorial
// flags already set.
constexpr int kClothingTeach = 33;
constexpr int kPartyTeach = 34;
const engine::Vec2 kWinningsStart{780, 360};

// The level popup's tab that a loss sends the player to.
int lostTab(int kind) {
    switch (kind) {
        case ComeInLoseKitchen: return ShowLevelKitchen;
        case ComeInLoseFood: return ShowLevelFood;
        default: return ShowLevelHouse;
    }
}

}  // namespace

void SceneLevelMap::ShowLevelLayer() {
    // A due map tutorial wins over every entry popup and keeps the level's
    // record for later.
    if (BoolTeachCandies) {
        // Returning before kMapShowPopId is read also keeps the requested popup, since
        // GetShowLayerId resets that key.
        openPopup(MapPopup::CandiesTeach, this, kTeachZ, -1);
        return;
    }
    if (BoolTeachClothing || BoolTeachParty) {
        openPopup(MapPopup::ClothingTeach, this, kTeachZ, -1,
                  BoolTeachClothing ? kClothingTeach : kPartyTeach);
        return;
    }
    const int stored = GameControl::GetIntDataInfoValue(saved_keys::kMapShowPopId, -1, -1, -1, -1);
    const int requested = GetShowLayerId(stored);
    const int kind = DataStaticMap.ComeInKind;
    if (kind == ComeInPlain) {
        int first = requested;
        // The sign-in popup is only a fallback: a requested popup takes its place on this entry.
        if (first == ShowNone && DataTimeControl::GetBoolInitSignTrue()) first = ShowSign;
        if (first != ShowNone) {
            SaveNextLayerData({first});
            NextShowLayer(0);
        }
        GlobalDataSave::InitMapSceneData();
        return;
    }
    queueAfterLevel(kind, requested == ShowNone ? ReturnAdsKindId() : requested);
}

void SceneLevelMap::queueAfterLevel(int kind, int requested) {
    if (kind >= ComeInLose && kind <= ComeInLoseFood) {
        if (requested == ShowNone) {
            SaveNextLayerData({lostTab(kind)});
        } else {
            // The requested popup comes first and the tab for the loss second, so a loss still
            // ends at the level popup.
            SaveNextLayerData({requested, lostTab(kind)});
        }
        NextShowLayer(1);
        return;
    }
    if (!BoolFlyWinnings) return;
    // Runs before AddExpBoolUp is asked, so the won experience is already in the saved total by
    // then.
    flyWinnings();
    const bool levelUp = MapStatusBar && MapStatusBar->AddExpBoolUp();
    std::vector<int> ids;
    if (levelUp) ids.push_back(ShowHeroUp);
    if (requested != ShowNone) ids.push_back(requested);
    if (kind != ComeInWinClose) ids.push_back(ShowLevelHouse);
    // A level-up with a request after an ordinary win queues three ids: hero level, request, level
    // popup. After ComeInWinClose the list can be empty, and then the cursor reads -1 and no
    // opener starts.
    SaveNextLayerData(ids);
    if (QueuedAtCursor() != ShowNone) NextShowLayer(0);
    if (kind == ComeInWinClose) GlobalDataSave::InitMapSceneData();
}

void SceneLevelMap::DecideFlyWinnings() {
    const int kind = DataStaticMap.ComeInKind;
    BoolFlyWinnings = !BoolTeachCandies && !BoolTeachClothing && !BoolTeachParty &&
                      kind >= ComeInWin && kind <= ComeInWinClose;
}

void SceneLevelMap::flyWinnings() {
    if (DataStaticMap.WinExpNum >= 1) {
        GameControl::SetAddIntDataInfoValue(saved_keys::kHeroExp, DataStaticMap.WinExpNum, -1, -1);
        GameControl::RunMoveExpLogoAct(this, kWinningsStart, DataStaticMap.WinExpNum, true);
    }
    if (DataStaticMap.WinMoneyNum >= 1) {
        GameControl::RunMoveMoneyLogoAct(this, kWinningsStart, DataStaticMap.WinMoneyNum);
    }
}

void SceneLevelMap::ShowUnlockHouse(int index) {
    const int global = DataHouseLevelId::GetHouseNameId(index);
    // The limit itself is already closed: with a limit of 10, house 9 gets the unlock popup and
    // house 10 the notice.
    if (global >= DataStaticGlobal::Setting.UnlockHouseMaxNum) {
        CreateDevelopShowUI();
        return;
    }
    openPopup(MapPopup::UnlockHouse, this, kPopupZ, -1, index);
}

void SceneLevelMap::GoToNewSceneHouseId(float delay) {
    shieldedStep(delay, [this] {
        const int mapId = DataStaticMap.MapId;
        if (GameControl::GetBoolDataInfoValue(saved_keys::kPartyClear, false, mapId, -1, -1)) {
            // With BoolParty set, HouseIndex holds the map's id instead of a house index. Both are
            // set before LevelHouseLayer runs.
            DataStaticMap.HouseIndex = mapId;
            LoadingStaticData.BoolParty = true;
        } else {
            LoadingStaticData.BoolParty = false;
            // The count becomes a zero-based index: 3 open houses give index 2, the newest.
            DataStaticMap.HouseIndex = DataHouseLevelId::GetNowMapClearHouseSum(mapId) - 1;
        }
        LevelHouseLayer(0);
    });
}

void SceneLevelMap::ShowLevelAwardLayer(int house) {
    shieldedStep(0.5f,
                 [this, house] { openPopup(MapPopup::HouseAward, this, kPopupZ, -1, house); });
}

void SceneLevelMap::shieldedStep(float seconds, std::function<void()> step) {
    if (ShieldTouch) ShieldTouch->BoolOpenShield(true);
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                       engine::CallFunc::create([this, step] {
                                           // The shield drops before the step runs, so a step that
                                           // raises it again keeps it up.
                                           if (ShieldTouch) ShieldTouch->BoolOpenShield(false);
                                           step();
                                       })));
}
