// The analytics events of a level and the rotation of the special levels.
#include <cstdio>
#include <string>
#include <string_view>

#include "data/AnalyticsHooks.h"
#include "data/DataTimeControl.h"
#include "data/GlobalRecords.h"
#include "data/HouseProfiles.h"
#include "data/RecordIndex.h"
#include "data/SavedValues.h"
#include "engine/base/Log.h"
#include "engine/platform/Random.h"

namespace {

using SV = SavedValues;

constexpr int kNo = -1;

// By kind 1 started, 2 won, 3 lost.
constexpr const char* kSceneEvents[] = {"Enter_Scene_Level_%02d_%02d", "Pass_Scene_Level_%02d_%02d",
                                        "Fail_Scene_Level_%02d_%02d"};
constexpr const char* kPartyEvents[] = {"Enter_Party_Level_%02d_%02d", "Pass_Party_Level_%02d_%02d",
                                        "Fail_Party_Level_%02d_%02d"};
constexpr int kEventKinds = 3;

// Party level numbers after the first cycle of award levels.
constexpr int kLaterCycle = 4;
// Offsets for levels counted from 0; sending adds 1 more, so level 2 with offset 41 appears in the
// event name as 44.
constexpr int kLaterLevelsFrom = 41;
constexpr int kLaterSpecialFrom = 81;

// Each "%02d" of the format, in order, gets the next number with at least
// two digits. Only our own event formats come here.
std::string fillTwoDigits(std::string_view format, int first, int second) {
    constexpr std::string_view kDirective = "%02d";
    const int numbers[] = {first, second};
    std::string out;
    size_t from = 0;
    for (int n : numbers) {
        const size_t at = format.find(kDirective, from);
        // A format with fewer directives than numbers ignores the surplus numbers and keeps the
        // rest of its text.
        if (at == std::string_view::npos) break;
        // Sixteen characters hold any 32-bit int with its sign and the terminator, so a number
        // wider than two digits is not cut.
        char digits[16];
        std::snprintf(digits, sizeof digits, "%02d", n);
        out.append(format.substr(from, at - from)).append(digits);
        from = at + kDirective.size();
    }
    return out.append(format.substr(from));
}

// The range check protects the array access, as kinds start at 1 and the formats at 0. House 2,
// level 0, kind 2 is sent as "Pass_Scene_Level_03_01".
void sendLevelEvent(const char* const (&formats)[kEventKinds], int first, int second, int kind) {
    if (kind < 1 || kind > kEventKinds) return;
    const std::string name = fillTwoDigits(formats[kind - 1], first + 1, second + 1);
    AnalyticsHooks::Named(name.c_str(), kind);
}

// ---- special levels --------------------------------------------------------

constexpr int kOrderIds = 6;
constexpr int kIndexSteps = 2;  // the order changes after every third setup
constexpr int kEventChoices = kHouseEventChoices;
constexpr int kMaxDraws = 32;
constexpr int kPartiesWithVenue = kVenueCount;

// The key formats that stepIndex and drawFailure need for one family of special levels, so the
// same two functions serve houses and parties. House formats hold one number and party formats
// two; kNo is passed where a number is not used.
struct SpecialKeys {
    const char* index;
    const char* order;
    const char* failure;
};

constexpr SpecialKeys kHouseKeys = {"Int_House_%d_Pink_IndexId", "Int_House_%d_Pink_OrderId",
                                    "Int_House_%d_Pink_Failure"};
constexpr SpecialKeys kPinkKeys = {"Game_Party_%d_Pink_%d_IndexId", "Game_Party_%d_Pink_%d_OrderId",
                                   "Game_Party_%d_Pink_%d_Failure"};
constexpr SpecialKeys kBattleKeys = {"Game_Party_%d_Battle_%d_IndexId",
                                     "Game_Party_%d_Battle_%d_OrderId",
                                     "Game_Party_%d_Battle_%d_Failure"};

// The index counts up to 2; past it a new order is drawn and it starts over.
void stepIndex(const SpecialKeys& keys, int k1, int k2) {
    // An index not yet saved counts as 0, so successive calls store 1, 2, 0, 1 and so on; the
    // order is redrawn on the call that stores 0.
    const int index = SV::GetIntDataInfoValue(keys.index, 0, k1, k2, kNo);
    if (index < kIndexSteps) {
        SV::SetIntDataInfoValue(keys.index, index + 1, k1, k2, kNo);
        return;
    }
    SV::SetIntDataInfoValue(keys.order, engine::random() % kOrderIds, k1, k2, kNo);
    SV::SetIntDataInfoValue(keys.index, 0, k1, k2, kNo);
}

// A random event of the three other than the last one. The draws are
// bounded, so a generator stuck on one value cannot hang the game.
void drawFailure(const SpecialKeys& keys, const int (&events)[kEventChoices], int k1, int k2) {
    const int last = SV::GetIntDataInfoValue(keys.failure, 1, k1, k2, kNo);
    // The result if all 32 draws hit the last event: the first entry, or the second when the first
    // is the last event. It differs from the last event only if those two entries differ from each
    // other.
    int event = events[0] != last ? events[0] : events[1];
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const int candidate = events[engine::random() % kEventChoices];
        if (candidate == last) continue;
        event = candidate;
        break;
    }
    SV::SetIntDataInfoValue(keys.failure, event, k1, k2, kNo);
}

// Alternates between 0 and 1; any other saved value goes back to 0.
void togglePeopleTime(const char* format, int k1, int k2) {
    const int time = SV::GetIntDataInfoValue(format, 0, k1, k2, kNo);
    SV::SetIntDataInfoValue(format, time == 0 ? 1 : 0, k1, k2, kNo);
}

}  // namespace

void DataTimeControl::SetAnalyticsLevelInfo(int kind) {
    // Drops an unknown kind before the current map is looked up; sendLevelEvent would send nothing
    // for it anyway.
    if (kind < 1 || kind > kEventKinds) return;
    const int level = LoadingStaticData.LevelId;
    if (!LoadingStaticData.BoolParty) {
        AnalyticsLevelInfo(LoadingStaticData.HouseId, level, kind);
        return;
    }
    const int map = CurrentMapIndex(__func__);
    if (map < 0) return;
    const int award = GameInfoStateData.PartyAwardLevel[map];
    int number = level;
    // With award -1 all levels count from 81, and in a later cycle levels 0 and 1 do too, while
    // its other levels count from 41. Award 5 with level 1 gives 82, sent as 83; with level 2 it
    // gives 43, sent as 44. For other awards the level keeps its own number.
    if (award == -1 || (award >= kLaterCycle && level < 2)) {
        number = level + kLaterSpecialFrom;
    } else if (award >= kLaterCycle) {
        number = level + kLaterLevelsFrom;
    }
    AnalyticsPartyLevelInfo(map, number, kind);
}

void DataTimeControl::AnalyticsLevelInfo(int house, int level, int kind) {
    sendLevelEvent(kSceneEvents, house, level, kind);
}

void DataTimeControl::AnalyticsPartyLevelInfo(int map, int number, int kind) {
    sendLevelEvent(kPartyEvents, map, number, kind);
}

void DataTimeControl::SetRandGameLevelPinkId(int house) {
    if (!RecordIndexOk(__func__, "house", house, kHouseCount)) return;
    constexpr const char* kPeopleTime = "Int_House_%d_Pink_People_Time";
    const int time = SV::GetIntDataInfoValue(kPeopleTime, 0, house, kNo, kNo);
    // Cycles through 0 to 4: a saved 3 becomes 4 and a saved 4 becomes 0, so two setups in a row
    // differ.
    SV::SetIntDataInfoValue(kPeopleTime, time > 3 ? 0 : time + 1, house, kNo, kNo);
    stepIndex(kHouseKeys, house, kNo);
    // Without a profile there are no events to draw from, so the last one stays, although the time
    // and index have already moved on.
    if (const HouseProfile* profile = HouseProfiles::Profile(false, house))
        drawFailure(kHouseKeys, profile->events, house, kNo);
}

void DataTimeControl::SetRandGameLevelBattleId(int party, int slot) {
    if (!RecordIndexOk(__func__, "party", party, kPartiesWithVenue)) return;
    if (slot < 5 || slot > 8) return;
    // This time is saved once per party, with no slot in its key, so only slot 7 flips it.
    // Flipping it for slot 8 as well would undo the change whenever both slots are set up in turn.
    if (slot == 7) togglePeopleTime("Game_Party_%d_Battle_People_Time", party, kNo);
    if (slot <= 6) togglePeopleTime("Game_Party_%d_Pink_%d_People_Time", party, slot);
    // Slots 5 and 6 use the pink keys, 7 and 8 the battle keys; index, order and event are saved
    // per slot in both families.
    const SpecialKeys& keys = slot <= 6 ? kPinkKeys : kBattleKeys;
    stepIndex(keys, party, slot);
    if (const HouseProfile* profile = HouseProfiles::Profile(true, party))
        drawFailure(keys, profile->events, party, slot);
}
