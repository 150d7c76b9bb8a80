// Outfits of the heroes (the customer looks): loading, pieces, unlocks and
// the patience and tip each worn outfit gives.

#include "data/CSVFile.h"
#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/IntMath.h"
#include "data/RecordIndex.h"
#include "data/SavedKeys.h"
#include "data/SavedValues.h"
#include "engine/base/Log.h"

namespace {

using namespace saved_keys;
using SV = SavedValues;

constexpr const char* kClothTableFile = "DataCsv/GameData/Clothing_Info_Data.csv";
// Indices into the first dimension of ClothTable. The two price columns that follow, 4 and 5, are
// loaded but not looked up here.
enum ClothColumn { kWaitNormal = 0, kWaitSpecial = 1, kMoneyNormal = 2, kMoneySpecial = 3 };

// Entry of the outfit table; 0 for a hero level the table has no row for.
int clothValue(int column, int level) {
    // The level comes from the store, so it is checked before it indexes the table; level 11 is
    // already outside.
    if (level >= 0 && level < kHeroLevelCount) return PeopleSaveLook.ClothTable[column][level];
    engine::log("GlobalDataSave: hero level %d outside 0-%d; patience and tip 0", level,
                kHeroLevelCount - 1);
    return 0;
}

// Patience and tip of the outfit the hero wears (or is shown in).
void refreshHeroValues(int map, int hero, bool special) {
    // Works from the loaded level and table, so loadHero and readClothTable must have run first.
    // At level 4 a special outfit takes patience from column 1 and tip from column 3, a normal one
    // from columns 0 and 2.
    const int level = PeopleSaveLook.PublicLevel[map][hero];
    PeopleSaveLook.HeroWaitTime[map][hero] =
        static_cast<float>(clothValue(special ? kWaitSpecial : kWaitNormal, level));
    PeopleSaveLook.HeroAddMoney[map][hero] =
        clothValue(special ? kMoneySpecial : kMoneyNormal, level);
}

void loadHero(int map, int hero) {
    PeopleSaveLookStruct& d = PeopleSaveLook;
    d.ClothId[map][hero] = SV::GetIntDataInfoValue(kClothId, 0, map, hero, -1);
    d.BoolClothSpecial[map][hero] = SV::GetBoolDataInfoValue(kClothSpecial, false, map, hero, -1);
    d.PublicLevel[map][hero] = SV::GetIntDataInfoValue(kPublicLevel, 0, map, hero, -1);
    for (int outfit = 0; outfit < 2; ++outfit) {
        d.BoolNormalClear[map][hero][outfit] =
            SV::GetBoolDataInfoValue(kNormalClear, false, map, hero, outfit);
    }
}

void readClothTable() {
    CSVFile table(",");
    table.openFor(kClothTableFile, {1, kHeroLevelCount, kClothColumns},
                  "the hero levels it lacks give patience and tip 0");
    for (int level = 0; level < kHeroLevelCount; ++level) {
        for (int k = 0; k < kClothColumns; ++k) {
            // Row 0 and column 0 of the file are passed over: level 0 takes its first value from
            // cell (1, 1), and level 10 its last from (11, 6).
            PeopleSaveLook.ClothTable[k][level] = CsvCellToInt(table.getData(level + 1, k + 1));
        }
    }
}

bool heroOk(const char* caller, int hero) {
    return RecordIndexOk(caller, "hero", hero, kHeroCount);
}

}  // namespace

// The order matters: hero levels and outfit flags are loaded first, then the table, and only then
// the values that combine them. Filling those earlier would read zeros from the empty table.
void GlobalDataSave::InitPeopleLookSaveId() {
    PeopleSaveLookStruct& d = PeopleSaveLook;
    for (int m = 0; m < kMapCount; ++m) {
        for (int h = 0; h < kHeroCount; ++h) loadHero(m, h);
    }
    for (int m = 0; m < kMapCount; ++m)
        d.DebrisNum[m] = SV::GetIntDataInfoValue(kDebrisNum, 0, m, -1, -1);
    d.SpecialDebrisNum = SV::GetIntDataInfoValue(kSpecialDebrisNum, 0, -1, -1, -1);
    for (int h = 0; h < kHeroCount; ++h) {
        d.BoolSpecialClear[h] = SV::GetBoolDataInfoValue(kSpecialClear, false, h, 0, -1);
    }
    readClothTable();
    for (int m = 0; m < kMapCount; ++m) {
        for (int h = 0; h < kHeroCount; ++h) {
            refreshHeroValues(m, h, d.BoolClothSpecial[m][h]);
            const int level = SV::GetIntDataInfoValue(kPublicLevel, 0, m, h, -1);
            // The public values use the normal columns whatever the hero wears, whereas the hero
            // values above follow the worn outfit.
            d.PublicWaitTime[m][h] = static_cast<float>(clothValue(kWaitNormal, level));
            d.PublicAddMoney[m][h] = clothValue(kMoneyNormal, level);
        }
    }
    d.BoolQuickShow = SV::GetBoolDataInfoValue(kQuickShow, false, -1, -1, -1);
}

void GlobalDataSave::CountExpenseClothPrice(int n) {
    const int map = CurrentMapIndex(__func__);
    // Without a current map no count is changed, since pieces are kept per map.
    if (map >= 0) CountExpenseClothPrice(n, map);
}

void GlobalDataSave::CountExpenseClothPrice(int n, int map) {
    if (!RecordIndexOk(__func__, "map", map, kMapCount)) return;
    int& pieces = PeopleSaveLook.DebrisNum[map];
    // `n` is added as it stands, so a caller spends pieces with a negative number: 10 pieces and
    // -4 leave 6. The sum stops at the int limits instead of wrapping.
    pieces = SaturatingAdd(pieces, n);
    SV::SetIntDataInfoValue(kDebrisNum, pieces, map, -1, -1);
}

void GlobalDataSave::CountExpenseClothSpecialPrice(int n) {
    // Special pieces are one count shared by all maps, so no current map is needed.
    int& pieces = PeopleSaveLook.SpecialDebrisNum;
    pieces = SaturatingAdd(pieces, n);
    SV::SetIntDataInfoValue(kSpecialDebrisNum, pieces, -1, -1, -1);
}

void GlobalDataSave::CountSetClothBoolClear(bool special, int hero, int outfit) {
    if (!heroOk(__func__, hero)) return;
    // Special unlocks belong to the hero on every map, so this branch ends before the map is
    // looked up. Normal ones are kept per map, with outfit 0 or 1.
    if (special) {
        PeopleSaveLook.BoolSpecialClear[hero] = true;
        SV::SetBoolDataInfoValue(kSpecialClear, true, hero, outfit, -1);
        return;
    }
    const int map = CurrentMapIndex(__func__);
    if (map < 0 || !RecordIndexOk(__func__, "outfit", outfit, 2)) return;
    PeopleSaveLook.BoolNormalClear[map][hero][outfit] = true;
    SV::SetBoolDataInfoValue(kNormalClear, true, map, hero, outfit);
}

void GlobalDataSave::ConstSetClothEuip(bool special, int hero, int outfit) {
    const int map = CurrentMapIndex(__func__);
    if (map < 0 || !heroOk(__func__, hero)) return;
    PeopleSaveLook.ClothId[map][hero] = outfit;
    PeopleSaveLook.BoolClothSpecial[map][hero] = special;
    // Recomputed at once so that patience and tip match the new outfit. It reads the hero's level
    // but not the outfit id, which has no effect on the values.
    refreshHeroValues(map, hero, special);
    SV::SetIntDataInfoValue(kClothId, outfit, map, hero, -1);
    SV::SetBoolDataInfoValue(kClothSpecial, special, map, hero, -1);
}

void GlobalDataSave::ConstSetClothInfo(bool special, int hero) {
    const int map = CurrentMapIndex(__func__);
    // Changes the values without touching the worn outfit or the store. They stay that way until
    // the hero is equipped or the looks are loaded again.
    if (map >= 0 && heroOk(__func__, hero)) refreshHeroValues(map, hero, special);
}

void GlobalDataSave::ConstSetClothGameInfo(PeopleData::ClothInfoTpye kind, int look, int value) {
    // These values are indexed by look alone, not by map, and are held in memory only.
    if (!RecordIndexOk(__func__, "look", look, kHeroCount)) return;
    switch (kind) {
        case PeopleData::ClothWaitTime:
            PeopleSaveLook.GameWaitTime[look] = static_cast<float>(value);
            break;
        case PeopleData::ClothAddMoney: PeopleSaveLook.GameAddMoney[look] = value; break;
    }
}
