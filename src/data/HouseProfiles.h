// What the data rules know of each restaurant: one profile row per house
// (0-8) and per party venue (0-1). A new restaurant adds its row here and
// its restaurant row (app/RestaurantRows.cpp).
#pragma once

constexpr int kVenueCount = 2;  // the beach and the snowfield
constexpr int kHouseEventChoices = 3;

struct HouseProfile {
    int foods;     // foods of the menu
    int kitchens;  // kitchens and stations
    int levels;    // levels of the house (venues: 0, not read)
    // The forbidden events a special level draws from; 0 = none.
    int events[kHouseEventChoices];
    int achievements;    // achievements
    float peopleRowY;    // the height of the customers' row
    float bubbleShiftY;  // the order bubbles' vertical shift
};

class HouseProfiles {
public:
    // The row of house `id` (0-8), or of venue `id` (0-1) when `party`; null
    // for any other id.
    static const HouseProfile* Profile(bool party, int id);
    // The level count of house `id`; 0, logged, for an id without a row.
    static int Levels(int id);
    // Puts another row in place of one (a test house, say) and gives back the
    // row it replaced. Ids outside the table change nothing and give null.
    static const HouseProfile* Replace(bool party, int id, const HouseProfile* profile);
};
