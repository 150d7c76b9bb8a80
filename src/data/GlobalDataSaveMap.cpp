// Map buttons, the map entry, the next load, the map's coins and gems, and
// the running level's record.
#include <algorithm>

#include "data/GameScaneData.h"
#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/RecordIndex.h"
#include "data/SavedKeys.h"
#include "data/SavedValues.h"

namespace {

using namespace saved_keys;
using SV = SavedValues;

}  // namespace

void GlobalDataSave::SetMapBtnClear(MapBoolClearTpye button, bool show) {
    if (!RecordIndexOk(__func__, "button", button, kMapButtonCount)) return;
    MapBtnBoolClear.BtnBoolClear[button] = show;
    SV::SetBoolDataInfoValue(kMapButton, show, button, -1, -1);
}

void GlobalDataSave::SetMapInfoId(int map) {
    // An id outside 0-2 is refused before either write, so record and store both keep the previous
    // map.
    if (!RecordIndexOk(__func__, "map", map, kMapCount)) return;
    DataStaticMap.MapId = map;
    SV::SetIntDataInfoValue(kMapId, map, -1, -1, -1);
}

void GlobalDataSave::InitMapSceneData() {
    // The reset below zeroes the whole record, so the map id is carried across it;
    // GetNowMapMoneySum needs it to pick the right map's coins.
    const int map = DataStaticMap.MapId;
    DataStaticMap = {};
    DataStaticMap.MapId = map;
}

void GlobalDataSave::SetMapSceneData(int houseIndex, int level, int comeInKind, int money, int exp,
                                     bool vitSpent) {
    // Marks the next load as a map load. The map id is not a parameter and stays as it was.
    LoadingStaticData.LoadKind = 0;
    DataStaticMap.HouseIndex = houseIndex;
    DataStaticMap.LevelIndex = level;
    DataStaticMap.ComeInKind = comeInKind;
    DataStaticMap.WinMoneyNum = money;
    DataStaticMap.WinExpNum = exp;
    DataStaticMap.BoolVitSpent = vitSpent;
}

void GlobalDataSave::GotoGameHouseLoading(bool party, int id, int level, int variant) {
    LoadingStaticData.LoadKind = 1;
    // Outlives the loading itself: SetClearFoodsTrue reads this flag to choose between the party
    // and house unlocks.
    LoadingStaticData.BoolParty = party;
    LoadingStaticData.HouseId = id;
    LoadingStaticData.LevelId = level;
    LoadingStaticData.LevelStar = variant;
}

int GlobalDataSave::GetNowMapMoneySum() {
    // Read from the store on each call, so there is no cached sum to keep in step.
    return SV::GetIntDataInfoValue(kMapMoney, 0, DataStaticMap.MapId, -1, -1);
}

int GlobalDataSave::GetNowDiamondSum() {
    return SV::GetIntDataInfoValue(kGems, 0, -1, -1, -1);
}

void GlobalDataSave::InitGameSceneInfoData() {
    GameScaneDataStruct& d = GameScaneData;
    d.TargetNowNum = 0;
    d.TargetAddMoney = 0;
    d.DoubleMoneyAdd = 0;
    d.ComboMoneyAdd = 0;
    d.TargetSumNum = 0;
    // The kinds and the table row do not start at 0 like the sums around them.
    d.WinConKind = 3;
    d.TimeNumKind = 1;
    d.FailureKind = 0;
    std::fill(std::begin(d.FoodPrice), std::end(d.FoodPrice), 0);
    d.LevelCsvRow = 1;
}
