// Achievement progress: tiers taken, progress counts and announcements.
#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/IntMath.h"
#include "data/RecordIndex.h"
#include "data/SavedKeys.h"
#include "data/SavedValues.h"

namespace {

using namespace saved_keys;
using SV = SavedValues;

// Ties the achievement arrays of one house or party to the keys they are saved under, so that
// change() can serve both. The arrays are held by reference, so writing through a row changes
// AchievementData itself.
struct AchievementRow {
    const char* level;
    const char* plan;
    const char* show;
    int (&levels)[kAchievementCount];
    int (&plans)[kAchievementCount];
    bool (&shows)[kAchievementCount][kAchievementTiers];
};

// Applies one change to memory and to the store. The caller's name is passed on to the index
// checks, and owner is the house or party number in the saved key. A rejected index leaves both
// sides untouched.
void change(const char* caller, ACHIEVEMENT_TYPE_ID type, const AchievementRow& row, int owner,
            int achievement, int n) {
    if (!RecordIndexOk(caller, "achievement", achievement, kAchievementCount)) return;
    int& level = row.levels[achievement];
    switch (type) {
        case AchiLevelUp:
            // The tier count moves by one; the saved count by what the caller
            // passes (always 1).
            level = SaturatingAdd(level, 1);
            SV::SetAddIntDataInfoValue(row.level, n, owner, achievement);
            break;
        case AchiAddPlan:
            row.plans[achievement] = SaturatingAdd(row.plans[achievement], n);
            SV::SetAddIntDataInfoValue(row.plan, n, owner, achievement);
            break;
        case AchiShowAward:
            // Announces the tier now due: after the last tier there is none.
            if (!RecordIndexOk(caller, "tier", level, kAchievementTiers)) return;
            // The number of tiers taken is also the index of the next one: with 2 taken, entry 2,
            // the third tier, is marked. The level itself does not move here, and n is not used.
            row.shows[achievement][level] = true;
            SV::SetBoolDataInfoValue(row.show, true, owner, achievement, level);
            break;
    }
}

}  // namespace

void GlobalDataSave::SetAddAchievementData(ACHIEVEMENT_TYPE_ID type, int house, int achievement,
                                           int n) {
    // Must come before the row is built, because the row binds references to the arrays at this
    // index.
    if (!RecordIndexOk(__func__, "house", house, kHouseCount)) return;
    AchievementDataStruct& d = AchievementData;
    const AchievementRow row{kHouseAchiLevel,        kHouseAchiPlan,
                             kHouseAchiShow,         d.HouseAchiLevel[house],
                             d.HouseAchiPlan[house], d.HouseAchiShow[house]};
    change(__func__, type, row, house, achievement, n);
}

void GlobalDataSave::SetAddAchievementDataParty(ACHIEVEMENT_TYPE_ID type, int party,
                                                int achievement, int n) {
    if (!RecordIndexOk(__func__, "party", party, kPartyCount)) return;
    AchievementDataStruct& d = AchievementData;
    // The values follow the member order of AchievementRow. Levels and plans have the same type,
    // so swapping them would compile and mix tiers with progress.
    const AchievementRow row{kPartyAchiLevel,        kPartyAchiPlan,
                             kPartyAchiShow,         d.PartyAchiLevel[party],
                             d.PartyAchiPlan[party], d.PartyAchiShow[party]};
    change(__func__, type, row, party, achievement, n);
}
