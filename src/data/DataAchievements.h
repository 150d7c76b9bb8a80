// Achievement progress: the tier targets of every house and party
// achievement, the counting of progress, and the banner that announces a
// tier just reached (drawn by toolkit/DataAchievementsBanner.cpp, above the
// data layer). Taking a tier's reward belongs to the achievement book.
#pragma once

namespace engine {
class Node;
}

class DataAchievements {
public:
    static constexpr int kHouses = 9;
    static constexpr int kParties = 2;
    static constexpr int kMostAchievements = 9;
    static constexpr int kPartyAchievements = 8;
    static constexpr int kTiers = 3;
    static constexpr int kCountedAchievements = 6;  // 0-5 take progress here

    // Achievements of a house (0 outside 0-8) and of a party.
    static int HouseAchievementCount(int house);
    // Progress needed for tier `tier` (1-3); 0 outside the tables.
    static int HouseTarget(int house, int achievement, int tier);
    static int PartyTarget(int party, int achievement, int tier);

    // Due: fewer than three tiers taken and the progress reaches the next
    // tier. Announced: due, and that tier's completion has been shown.
    static bool HouseDue(int house, int achievement);
    static bool PartyDue(int party, int achievement);
    static bool HouseAnnounced(int house, int achievement);
    static bool PartyAnnounced(int party, int achievement);

    // Adds n to the progress of achievements 0-5; other indices are ignored.
    static void SetAchievementCommonData(int house, int achievement, int n);
    static void SetAchievementCommonDataParty(int party, int achievement, int n);

    // Marks every due, not yet announced achievement of the open houses and
    // parties as announced and slides in one banner on `parent` for the last
    // house hit, else the last party hit; true when a banner was shown.
    static bool BoolAchievementShowHint(engine::Node* parent);

    // The open houses (0 to the cleared count, at most 8) and parties.
    static int OpenHouseLast();
    static bool PartyOpen(int party);
};
