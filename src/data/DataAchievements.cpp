// Achievement tiers, the due and announced rules, progress and the red dot.
#include "data/DataAchievements.h"

#include <algorithm>

#include "data/DataTimeControl.h"
#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/HouseProfiles.h"
#include "data/SavedKeys.h"
#include "data/SavedValues.h"

namespace {

using DA = DataAchievements;
using Tiers = int[DA::kTiers];

// Progress for tiers 1, 2 and 3, by house and achievement ({} past the count).
constexpr int kHouseTargets[DA::kHouses][DA::kMostAchievements][DA::kTiers] = {
    {{10000, 20000, 30000},
     {200, 400, 600},
     {500, 1000, 1500},
     {1, 2, 3},
     {1, 2, 3},
     {1, 2, 3},
     {1000, 2000, 3000}},
    {{20000, 40000, 60000},
     {300, 600, 900},
     {800, 1600, 2400},
     {1, 2, 3},
     {1, 2, 3},
     {1, 2, 3},
     {1500, 3000, 5000}},
    {{30000, 60000, 90000},
     {400, 800, 1200},
     {1000, 2000, 3000},
     {1, 2, 3},
     {1, 2, 3},
     {1, 2, 3},
     {1000, 2000, 3000},
     {1000, 2000, 3000}},
    {{30000, 60000, 90000},
     {400, 800, 1200},
     {1000, 2000, 3000},
     {1, 2, 3},
     {1, 2, 3},
     {1, 2, 3},
     {1500, 3000, 4500},
     {1500, 3000, 4500}},
    {{35000, 70000, 100000},
     {750, 1500, 2250},
     {1500, 3000, 5000},
     {1, 2, 3},
     {1, 2, 3},
     {1, 2, 3},
     {2000, 4000, 6000},
     {1500, 3000, 4500}},
    {{35000, 70000, 100000},
     {750, 1500, 2250},
     {1500, 3000, 5000},
     {1, 2, 3},
     {1, 2, 3},
     {1, 2, 3},
     {1500, 3000, 4500},
     {1500, 3000, 4500},
     {1500, 3000, 4500}},
    {{35000, 70000, 100000},
     {750, 1500, 2250},
     {1500, 3000, 5000},
     {1, 2, 3},
     {1, 2, 3},
     {1, 2, 3},
     {1500, 3000, 4500},
     {1500, 3000, 4500},
     {1500, 3000, 4500}},
    {{35000, 70000, 100000},
     {750, 1500, 2250},
     {1500, 3000, 5000},
     {1, 2, 3},
     {1, 2, 3},
     {1, 2, 3},
     {1500, 3000, 4500},
     {750, 1500, 2250},
     {750, 1500, 2250}},
    {{35000, 70000, 100000},
     {750, 1500, 2250},
     {1500, 3000, 5000},
     {1, 2, 3},
     {1, 2, 3},
     {1, 2, 3},
     {1500, 3000, 4500},
     {1500, 3000, 4500}},
};

// Both parties fill all eight rows, so unlike the house table there is no unused row here and the
// index range alone is enough of a check.
constexpr int kPartyTargets[DA::kParties][DA::kPartyAchievements][DA::kTiers] = {
    {{35000, 70000, 100000},
     {500, 1200, 2000},
     {1000, 3000, 5000},
     {1, 2, 3},
     {1, 2, 3},
     {40, 60, 80},
     {1500, 3000, 4500},
     {750, 1500, 2500}},
    {{35000, 70000, 100000},
     {500, 1200, 2000},
     {1000, 3000, 5000},
     {1, 2, 3},
     {1, 2, 3},
     {40, 60, 80},
     {1500, 3000, 4500},
     {1500, 3000, 4500}},
};

// The upper bound is exclusive: with a count of 3, values 0 to 2 pass and 3 does not. A count of 0
// admits nothing.
bool inRange(int value, int count) {
    return value >= 0 && value < count;
}

// The tier count as an index of the next tier, or -1 when none is left
// (three taken, or a count that no save should hold).
int nextTier(int taken) {
    // The number of tiers taken doubles as the zero-based index of the next one: with 1 taken,
    // index 1 is tier 2.
    return inRange(taken, DA::kTiers) ? taken : -1;
}

// Reaching the target exactly is enough: for targets 200, 400, 600 with one tier taken, progress
// 399 is not due and 400 is. The test for a target above 0 keeps an unfilled table row from being
// due at progress 0.
bool due(const Tiers& targets, int taken, int progress) {
    const int tier = nextTier(taken);
    return tier >= 0 && targets[tier] > 0 && progress >= targets[tier];
}

}  // namespace

// The count comes from the house profile, not from the target table. It has to stay within
// kMostAchievements and match the filled rows, because the callers use it as their bound before
// indexing the table.
int DataAchievements::HouseAchievementCount(int house) {
    const HouseProfile* profile =
        inRange(house, kHouses) ? HouseProfiles::Profile(false, house) : nullptr;
    return profile ? profile->achievements : 0;
}

int DataAchievements::HouseTarget(int house, int achievement, int tier) {
    // No separate house check is needed: a house out of range has a count of 0, so every
    // achievement index is refused before the table is touched.
    if (achievement < 0 || achievement >= HouseAchievementCount(house) ||
        !inRange(tier - 1, kTiers))
        return 0;
    // Tiers are numbered from 1 and stored from 0: house 0, achievement 1, tier 2 reads index 1
    // and gives 400.
    return kHouseTargets[house][achievement][tier - 1];
}

int DataAchievements::PartyTarget(int party, int achievement, int tier) {
    if (!inRange(party, kParties) || !inRange(achievement, kPartyAchievements) ||
        !inRange(tier - 1, kTiers))
        return 0;
    return kPartyTargets[party][achievement][tier - 1];
}

bool DataAchievements::HouseDue(int house, int achievement) {
    if (achievement < 0 || achievement >= HouseAchievementCount(house)) return false;
    // Progress is compared with the whole target of the next tier; nothing is subtracted for tiers
    // already taken.
    return due(kHouseTargets[house][achievement],
               AchievementData.HouseAchiLevel[house][achievement],
               AchievementData.HouseAchiPlan[house][achievement]);
}

bool DataAchievements::PartyDue(int party, int achievement) {
    if (!inRange(party, kParties) || !inRange(achievement, kPartyAchievements)) return false;
    return due(kPartyTargets[party][achievement],
               AchievementData.PartyAchiLevel[party][achievement],
               AchievementData.PartyAchiPlan[party][achievement]);
}

// Stays true until the tier is taken: a higher level moves the lookup on to the next tier's own
// flag.
bool DataAchievements::HouseAnnounced(int house, int achievement) {
    // This has to come first. It proves both indices and that the level is 0 to 2; with three
    // tiers taken the flag lookup below would otherwise use index 3.
    if (!HouseDue(house, achievement)) return false;
    const int tier = AchievementData.HouseAchiLevel[house][achievement];
    return AchievementData.HouseAchiShow[house][achievement][tier];
}

bool DataAchievements::PartyAnnounced(int party, int achievement) {
    // As for houses, being due guarantees a level of 0 to 2, which makes it a valid flag index.
    if (!PartyDue(party, achievement)) return false;
    const int tier = AchievementData.PartyAchiLevel[party][achievement];
    return AchievementData.PartyAchiShow[party][achievement][tier];
}

void DataAchievements::SetAchievementCommonData(int house, int achievement, int n) {
    // Only the achievement index is filtered here; house and n go on to the save layer as given.
    if (!inRange(achievement, kCountedAchievements)) return;
    GlobalDataSave::SetAddAchievementData(AchiAddPlan, house, achievement, n);
}

void DataAchievements::SetAchievementCommonDataParty(int party, int achievement, int n) {
    if (!inRange(achievement, kCountedAchievements)) return;
    GlobalDataSave::SetAddAchievementDataParty(AchiAddPlan, party, achievement, n);
}

int DataAchievements::OpenHouseLast() {
    const int cleared = SavedValues::GetIntDataInfoValue(saved_keys::kClearedHouses, 0, -1, -1, -1);
    // The number of cleared houses is also the index of the house now open: 0 cleared gives house
    // 0, 3 cleared gives house 3. Once all nine are cleared, the clamp holds the result at 8 so it
    // remains a house index.
    return std::clamp(cleared, 0, kHouses - 1);
}

bool DataAchievements::PartyOpen(int party) {
    // The flag is read from the save at each call, so nothing here needs refreshing when it
    // changes.
    return SavedValues::GetBoolDataInfoValue(saved_keys::kPartyClear, false, party, -1, -1);
}
