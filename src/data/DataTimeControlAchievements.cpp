// The map's achievement check: is any achievement of an open house or venue
// due and not yet taken?
#include "data/DataAchievements.h"
#include "data/DataTimeControl.h"

bool DataTimeControl::GetBoolInitAchievementTrue() {
    for (int house = 0; house <= DataAchievements::OpenHouseLast(); ++house) {
        for (int a = 0; a < DataAchievements::HouseAchievementCount(house); ++a) {
            if (DataAchievements::HouseDue(house, a)) return true;
        }
    }
    for (int party = 0; party < DataAchievements::kParties; ++party) {
        if (!DataAchievements::PartyOpen(party)) continue;
        for (int a = 0; a < DataAchievements::kPartyAchievements; ++a) {
            if (DataAchievements::PartyDue(party, a)) return true;
        }
    }
    return false;
}
