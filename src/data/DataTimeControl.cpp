/*
 * Answers questions about progress from saved values: which map is reached, whether the sign-in is
 * due, and whether the current map's keys reach a party or outfit threshold. The sign-in check is
 * more than a query, since it compares the clock with a saved stamp and may store a due flag, new
 * slots or a penalty. The other checks store nothing. Outfit thresholds come from one table, with
 * a row for map 0 and a row for later maps.
 */
#include "data/DataTimeControl.h"

#include <algorithm>
#include <cstdint>

#include "data/DeviceClock.h"
#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/RecordIndex.h"
#include "data/SavedBounds.h"
#include "data/SavedKeys.h"
#include "data/SavedValues.h"
#include "data/WorldMaps.h"
#include "engine/base/Log.h"
#include "engine/platform/Random.h"

namespace {

using SV = SavedValues;

constexpr int kNo = -1;

constexpr int kSignSlots = 9;
constexpr int kSignKinds = 4;
constexpr double kDay = 86400;
constexpr int kGemsFine = 500;
// Props left after a punishment, by prop id.
constexpr int kPunishedProps[kPropCount] = {0, 0, 0, 0, 0, 1, 1, 1, 0, 0};

constexpr int kPartyKeys[] = {165, 160};  // map 0, later maps
// Keys for a hero's second normal outfit, by hero: map 0, later maps.
constexpr int kClothKeys[2][kHeroCount] = {{45, 45, 85, 85, 125, 125, 165, 165},
                                           {40, 40, 80, 80, 120, 120, 160, 160}};
constexpr int kSecondOutfit = 1;

int getInt(const char* key, int defaultValue) {
    return SV::GetIntDataInfoValue(key, defaultValue, kNo, kNo, kNo);
}

void setInt(const char* key, int value) {
    SV::SetIntDataInfoValue(key, value, kNo, kNo, kNo);
}

void resetSignSlots() {
    for (int slot = 0; slot < kSignSlots; ++slot) {
        SV::SetIntDataInfoValue(saved_keys::kSignSlotLevel, 1, slot, kNo, kNo);
        SV::SetIntDataInfoValue(saved_keys::kSignSlotKind, engine::random() % kSignKinds, slot, kNo,
                                kNo);
    }
}

// The two values belong together: the sign-in check adds the saved time of day to the seconds
// since the stamp to measure from the midnight before that moment.
void storeSignIn(int timeOfDay, int64_t now) {
    setInt(saved_keys::kSignTimeOfDay, timeOfDay);
    setInt(saved_keys::kSignStamp, DeviceClockStamp(now));
}

void punishClockSetBack(int timeOfDay, int64_t now) {
    engine::log("DataTimeControl: the device clock was set back over a day; sign-in held");
    for (int prop = 0; prop < kPropCount; ++prop)
        GlobalDataSave::SetPropNum(prop, kPunishedProps[prop]);
    resetSignSlots();
    // The subtraction runs in 64 bits so that it cannot overflow before the clamp brings the
    // result into the saved count range.
    const int64_t gems = int64_t{GlobalDataSave::GetNowDiamondSum()} - kGemsFine;
    setInt(saved_keys::kGems, static_cast<int>(std::clamp<int64_t>(gems, saved_bounds::kCount.min,
                                                                   saved_bounds::kCount.max)));
    SV::SetBoolDataInfoValue(saved_keys::kSignHeld, true, kNo, kNo, kNo);
    SV::SetAddIntDataInfoValue(saved_keys::kSignPunishments, 1, kNo, kNo);
    SV::SetBoolDataInfoValue(saved_keys::kSignDue, false, kNo, kNo, kNo);
    // Makes the set-back time the new reference; otherwise the next check past the hold would find
    // the same negative gap and punish again.
    storeSignIn(timeOfDay, now);
}

int currentMapKeys(int map) {
    return SV::GetIntDataInfoValue(saved_keys::kMapKeyCount, 0, map, kNo, kNo);
}

}  // namespace

int DataTimeControl::GetClearMapId() {
    const int cleared = SavedValues::GetIntDataInfoValue(saved_keys::kClearedHouses, 0, -1, -1, -1);
    if (cleared < kFirstMapHouses) return 0;
    // Integer division: with 5 houses on the first map and 4 on each later one, 8 cleared gives 3
    // / 4 + 1 = 1 and 9 gives 4 / 4 + 1 = 2.
    const int map = (cleared - kFirstMapHouses) / kLaterMapHouses + 1;
    if (map < kMapCount) return map;
    engine::log("DataTimeControl: %d houses cleared lies past the last map; map %d taken", cleared,
                kMapCount - 1);
    return kMapCount - 1;
}

bool DataTimeControl::GetBoolInitSignTrue() {
    // While the hold lasts, nothing below runs, so the due flag and the stamp stay as they are
    // until the map id matches the punishment count.
    if (SV::GetBoolDataInfoValue(saved_keys::kSignHeld, false, kNo, kNo, kNo)) {
        if (DataStaticMap.MapId != getInt(saved_keys::kSignPunishments, 0)) return false;
        SV::SetBoolDataInfoValue(saved_keys::kSignHeld, false, kNo, kNo, kNo);
    }
    const int64_t now = DeviceClockSeconds();
    const engine::LocalTime local = engine::deviceClock().localTime(now);
    const int timeOfDay = local.hour * 3600 + local.minute * 60 + local.second;
    const int lastTimeOfDay = getInt(saved_keys::kSignTimeOfDay, timeOfDay);
    const double elapsed = static_cast<double>(
        SecondsSinceStamp(getInt(saved_keys::kSignStamp, DeviceClockStamp(now)), now));
    // After a stamp at 20:00 (72000), 3 hours make 82800, still the same day; 5 hours make 90000,
    // which is past 86400, so the sign-in is due.
    const double sinceLastMidnight = elapsed + lastTimeOfDay;
    if (kDay - sinceLastMidnight <= 0)
        SV::SetBoolDataInfoValue(saved_keys::kSignDue, true, kNo, kNo, kNo);

    // The flag defaults to true, so the first sign-in is due before any midnight has been counted.
    if (SV::GetBoolDataInfoValue(saved_keys::kSignDue, true, kNo, kNo, kNo)) {
        // Storing the present moment keeps the slots from being reset again on the next call. The
        // due flag is untouched, so the sign-in stays available.
        if (sinceLastMidnight > 2 * kDay) {  // a whole day was skipped as well
            resetSignSlots();
            storeSignIn(timeOfDay, now);
        }
        return true;
    }
    // A smaller set-back only delays the sign-in, because the negative elapsed time lowers the sum
    // above.
    if (elapsed < -kDay) punishClockSetBack(timeOfDay, now);
    return false;
}

bool DataTimeControl::GetBoolInitHintRedId(int id) {
    return SV::GetBoolDataInfoValue(saved_keys::kHintRed, true, id, kNo, kNo);
}

void DataTimeControl::SetBoolInitHintRedId(int id, bool on) {
    SV::SetBoolDataInfoValue(saved_keys::kHintRed, on, id, kNo, kNo);
}

bool DataTimeControl::GetBoolInitPartyTrue() {
    const int map = CurrentMapIndex(__func__);
    if (map < 0) return false;
    if (SV::GetBoolDataInfoValue(saved_keys::kPartyClear, false, map, kNo, kNo)) return false;
    return currentMapKeys(map) >= kPartyKeys[map == 0 ? 0 : 1];
}

bool DataTimeControl::GetBoolInitClothTrue() {
    const int map = CurrentMapIndex(__func__);
    if (map < 0) return false;
    const int keys = currentMapKeys(map);
    for (int hero = 0; hero < kHeroCount; ++hero) {
        // A hero whose second outfit is already marked clear is passed over, so a reached
        // threshold stops raising the hint once that flag is saved.
        if (SV::GetBoolDataInfoValue(saved_keys::kNormalClear, false, map, hero, kSecondOutfit)) {
            continue;
        }
        if (BoolClearPeopleId(keys, hero)) return true;
    }
    return false;
}

bool DataTimeControl::BoolClearPeopleId(int keys, int hero) {
    if (!RecordIndexOk(__func__, "hero", hero, kHeroCount)) return false;
    // Any map id other than 0 uses the second row: hero 2 needs 85 keys on map 0 and 80 on map 1.
    return keys >= kClothKeys[DataStaticMap.MapId == 0 ? 0 : 1][hero];
}

int DataTimeControl::ClothClearKeyNum(int hero) {
    if (!RecordIndexOk(__func__, "hero", hero, kHeroCount)) return 0;
    return kClothKeys[DataStaticMap.MapId == 0 ? 0 : 1][hero];
}
