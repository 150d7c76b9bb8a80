// The saved values of a first start and the test presets of the setting table.
#include <iterator>

#include "app/AdAndAnalysis.h"
#include "app/GameApplication.h"
#include "app/SceneLoadingData.h"
#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/HouseProfiles.h"
#include "data/SavedKeys.h"
#include "engine/platform/KeyValueStore.h"
#include "toolkit/GameControl.h"

namespace {

using GC = GameControl;
using namespace saved_keys;

constexpr int kAllClearKeys = 165;
constexpr int kDeveloperKeys[] = {165, 160};  // maps 0 and 1
constexpr int kDeveloperShells[] = {8000, 6000};
constexpr int kDeveloperDebris = 800;
constexpr int kDeveloperCoins = 20000;

void setInt(const char* key, int value, int k1 = -1, int k2 = -1) {
    GC::SetIntDataInfoValue(key, value, k1, k2, -1);
}
void setBool(const char* key, bool value, int k1 = -1, int k2 = -1) {
    GC::SetBoolDataInfoValue(key, value, k1, k2, -1);
}

void allLevelsCleared() {
    for (int house = 0; house < kHouseCount; ++house) {
        const HouseProfile* profile = HouseProfiles::Profile(false, house);
        const int levels = profile ? profile->levels : 0;
        for (int level = 0; level < levels; ++level) {
            setBool(saved_keys::kKeyGot, false, house, level);
            setInt(kLevelStarState, 3, house, level);
        }
        setInt(saved_keys::kHouseAwardLevel, -1, house);
    }
    setInt(kMapKeyCount, kAllClearKeys, 0);
}

// Silent, rich and with everything unlocked.
void developerPreset() {
    for (int prop = 2; prop <= 9; ++prop) setBool(saved_keys::kPropClear, true, prop);
    setBool(saved_keys::kMusicOn, false);
    setBool(saved_keys::kSoundOn, false);
    GameApplication::enableBGM = GC::GetBoolDataInfoValue(saved_keys::kMusicOn, true, -1, -1, -1);
    GameApplication::enableSoundEffectt =
        GC::GetBoolDataInfoValue(saved_keys::kSoundOn, true, -1, -1, -1);
    for (int map = 0; map < static_cast<int>(std::size(kDeveloperKeys)); ++map) {
        setInt(kMapKeyCount, kDeveloperKeys[map], map);
    }
    setBool(saved_keys::kPropClear, true, 0);
    setBool(saved_keys::kPropClear, true, 1);
    GlobalDataSave::SetMapBtnClear(BtnCandies, true);
    for (int map = 0; map < kMapCount; ++map) {
        setInt(kDebrisNum, kDeveloperDebris, map);
        setInt(kMapMoney, kDeveloperCoins, map);
    }
    setInt(saved_keys::kPartyLevel, 4, 1);
    setInt(kPartyAwardLevel, -1, 1);
    for (int party = 0; party < static_cast<int>(std::size(kDeveloperShells)); ++party) {
        setInt(saved_keys::kShellNum, kDeveloperShells[party], party);
    }
    for (int party = 0; party < kPartyCount; ++party) {
        for (int i = 0; i < kGoodsCount; ++i) {
            setBool(kPartyFoodClear, true, party, i);
            setBool(kPartyKitchenClear, true, party, i);
        }
    }
    setBool(saved_keys::kPartyTeach, false, 0, 0);
    setInt(saved_keys::kWeekVitSum, 600);
    setInt(saved_keys::kCandiesNum, 5);
    setInt(kPropNum, 5, 1);
    setInt(saved_keys::kClothingVideoNum, 50, 0);
    AdAndAnalysis::SetIosFirebaseSend(0, 0);
    for (int hero = 0; hero < kHeroCount; ++hero)
        GlobalDataSave::CountSetClothBoolClear(true, hero, 0);
}

}  // namespace

// The marker is read and written as it is, outside the key formats.
void SceneLoadingData::InitFirstStartData() {
    engine::KeyValueStore& store = engine::KeyValueStore::shared();
    if (store.getBool(saved_keys::kFirstStartDone, false)) return;
    store.setBool(saved_keys::kFirstStartDone, true);
    setInt(kClearedHouses, 0);
    for (int prop = 2; prop <= 9; ++prop) setBool(saved_keys::kPropClear, false, prop);
    setInt(kMapKeyCount, 0, 0);
    setInt(saved_keys::kHeroLevel, 1);
    setInt(saved_keys::kHeroExp, 0);
    setInt(kMapMoney, 500, 0);
    setInt(kGems, 0);
}

void SceneLoadingData::ApplyTestPresets() {
    if (GameApplication::DataStaticStting.BoolAllLevelsClear) allLevelsCleared();
    if (GameApplication::DataStaticStting.BoolDeveloper) developerPreset();
}
