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
#include "toolkit/TimerKeys.h"

namespace {

using GC = GameControl;
using namespace saved_keys;

constexpr const char* kFirstStartDone = "Cooking_Save_Data";
constexpr const char* kPropClear = "Game_Game_Prop_Id_%d_Clear";
constexpr const char* kHeroLevel = "Game_Hero_Level";
constexpr const char* kHeroExp = "Game_Hero_NowExp_Value";
constexpr const char* kKeyGot = "Game_Scene_%d_Level_%d_Key_Get_Sign";
constexpr const char* kHouseAwardLevel = "Game_Award_Scene_%d_Now_Lvel_Data";
constexpr const char* kMusicOn = "Game_Setting_Set_Music";
constexpr const char* kSoundOn = "Game_Setting_Set_Sound";
constexpr const char* kPartyLevel = "Game_Party_%d_Now_Level";
constexpr const char* kShellNum = "Game_Party_%d_Shell_Num";
constexpr const char* kPartyTeach = "Game_Teach_Party_%d_Sign_%d";
constexpr const char* kWeekVitality = "Game_TaskDay_Week_Vit_Sum_Value";
constexpr const char* kCandies = "Game_Candies_Now_Save_Num";

constexpr int kAllClearKeys = 165;
constexpr int kDeveloperKeys[] = {165, 160};  // maps 0 and 1
constexpr int kDeveloperShells[] = {8000, 6000};
constexpr int kDeveloperDebris = 800;
constexpr int kDeveloperCoins = 20000;

// An index left at -1 is one the key's format does not use; the third index is not needed by any
// key written here.
void setInt(const char* key, int value, int k1 = -1, int k2 = -1) {
    GC::SetIntDataInfoValue(key, value, k1, k2, -1);
}
void setBool(const char* key, bool value, int k1 = -1, int k2 = -1) {
    GC::SetBoolDataInfoValue(key, value, k1, k2, -1);
}

// Gives each level three stars and writes its key sign as false, the same value the save upgrade
// writes for a level whose key it counts. A house without a profile counts as having no levels,
// yet its award level is still reset to -1. Only map 0 gets a key count.
void allLevelsCleared() {
    for (int house = 0; house < kHouseCount; ++house) {
        const HouseProfile* profile = HouseProfiles::Profile(false, house);
        const int levels = profile ? profile->levels : 0;
        for (int level = 0; level < levels; ++level) {
            setBool(kKeyGot, false, house, level);
            setInt(kLevelStarState, 3, house, level);
        }
        setInt(kHouseAwardLevel, -1, house);
    }
    setInt(kMapKeyCount, kAllClearKeys, 0);
}

// Silent, rich and with everything unlocked.
void developerPreset() {
    // Props 2 to 9 are set here and props 0 and 1 further down, so ten in all.
    for (int prop = 2; prop <= 9; ++prop) setBool(kPropClear, true, prop);
    setBool(kMusicOn, false);
    setBool(kSoundOn, false);
    // The logo scene has already loaded both switches, so they are read again here; otherwise the
    // sound would stay as it was until the next start.
    GameApplication::enableBGM = GC::GetBoolDataInfoValue(kMusicOn, true, -1, -1, -1);
    GameApplication::enableSoundEffectt = GC::GetBoolDataInfoValue(kSoundOn, true, -1, -1, -1);
    // The position in the table is the map: 165 keys for map 0 and 160 for map 1. Further maps
    // keep their saved count.
    for (int map = 0; map < static_cast<int>(std::size(kDeveloperKeys)); ++map) {
        setInt(kMapKeyCount, kDeveloperKeys[map], map);
    }
    setBool(kPropClear, true, 0);
    setBool(kPropClear, true, 1);
    GlobalDataSave::SetMapBtnClear(BtnCandies, true);
    // The preset runs at every start while its switch is on, so whatever was spent or earned in
    // between is set back to these amounts.
    for (int map = 0; map < kMapCount; ++map) {
        setInt(kDebrisNum, kDeveloperDebris, map);
        setInt(kMapMoney, kDeveloperCoins, map);
    }
    setInt(kPartyLevel, 4, 1);
    setInt(kPartyAwardLevel, -1, 1);
    // The position is the party id: 8000 shells for party 0, 6000 for party 1.
    for (int party = 0; party < static_cast<int>(std::size(kDeveloperShells)); ++party) {
        setInt(kShellNum, kDeveloperShells[party], party);
    }
    for (int party = 0; party < kPartyCount; ++party) {
        for (int i = 0; i < kGoodsCount; ++i) {
            setBool(kPartyFoodClear, true, party, i);
            setBool(kPartyKitchenClear, true, party, i);
        }
    }
    setBool(kPartyTeach, false, 0, 0);
    setInt(kWeekVitality, 600);
    setInt(kCandies, 5);
    setInt(kPropNum, 5, 1);
    setInt(timer_keys::kClothingVideoNum, 50, 0);
    AdAndAnalysis::SetIosFirebaseSend(0, 0);
    for (int hero = 0; hero < kHeroCount; ++hero)
        GlobalDataSave::CountSetClothBoolClear(true, hero, 0);
}

}  // namespace

// The marker is read and written as it is, outside the key formats.
void SceneLoadingData::InitFirstStartData() {
    engine::KeyValueStore& store = engine::KeyValueStore::shared();
    // An absent marker reads as false and means a first start. Once it is set, the function leaves
    // at once, so later starts do not overwrite the player's progress.
    if (store.getBool(kFirstStartDone, false)) return;
    store.setBool(kFirstStartDone, true);
    setInt(kClearedHouses, 0);
    // Props 0 and 1 are not written, so they keep whatever default their readers use.
    for (int prop = 2; prop <= 9; ++prop) setBool(kPropClear, false, prop);
    setInt(kMapKeyCount, 0, 0);
    setInt(kHeroLevel, 1);
    setInt(kHeroExp, 0);
    // The last argument is the map: only map 0 is given coins, and the other maps' money is left
    // unwritten.
    setInt(kMapMoney, 500, 0);
    setInt(kGems, 0);
}

// The switches are independent and may both be on. The developer preset then runs second; the one
// value both write, the key count of map 0, is 165 either way.
void SceneLoadingData::ApplyTestPresets() {
    if (GameApplication::DataStaticStting.BoolAllLevelsClear) allLevelsCleared();
    if (GameApplication::DataStaticStting.BoolDeveloper) developerPreset();
}
