/*
 * Keeps the fixed numbers of each restaurant and hands them out by id. Lookups go through a table
 * of pointers, one slot per house or venue, so a row can be exchanged at run time while the
 * built-in rows stay constant. Profile, Levels and Replace share the range check in Slot.
 */
#include "data/HouseProfiles.h"

#include "data/GlobalRecords.h"
#include "engine/base/Log.h"

namespace {

const HouseProfile kHouses[kHouseCount] = {
    // foods kitchens levels events achievements peopleRowY bubbleShiftY
    {6, 3, 15, {1, 2, 0}, 7, 400, 0},     // 0 biscuits
    {7, 5, 30, {1, 2, 3}, 7, 388, -20},   // 1 waffle
    {9, 5, 40, {1, 2, 3}, 8, 388, -15},   // 2 fruit pie
    {8, 6, 40, {1, 2, 3}, 8, 400, -10},   // 3 cake
    {10, 6, 40, {1, 3, 4}, 8, 400, -8},   // 4 coffee
    {11, 5, 40, {2, 3, 4}, 9, 400, 0},    // 5 sandwich
    {8, 9, 40, {1, 2, 3}, 9, 400, 0},     // 6 kebab
    {8, 12, 40, {1, 2, 3}, 9, 390, -5},   // 7 barbecue
    {11, 11, 40, {1, 2, 3}, 8, 390, -5},  // 8 pizza
};

const HouseProfile kVenues[kVenueCount] = {
    {12, 10, 0, {1, 3, 4}, 8, 400, 0},  // 0 the beach
    {15, 6, 0, {1, 3, 4}, 8, 400, 0},   // 1 the snowfield
};

const HouseProfile* gHouses[kHouseCount] = {
    &kHouses[0], &kHouses[1], &kHouses[2], &kHouses[3], &kHouses[4],
    &kHouses[5], &kHouses[6], &kHouses[7], &kHouses[8],
};
const HouseProfile* gVenues[kVenueCount] = {&kVenues[0], &kVenues[1]};

// Returns the slot's address, not the row, so that Replace can write through it.
const HouseProfile** Slot(bool party, int id) {
    if (party) return id >= 0 && id < kVenueCount ? &gVenues[id] : nullptr;
    return id >= 0 && id < kHouseCount ? &gHouses[id] : nullptr;
}

}  // namespace

const HouseProfile* HouseProfiles::Profile(bool party, int id) {
    const HouseProfile** slot = Slot(party, id);
    return slot ? *slot : nullptr;
}

int HouseProfiles::Levels(int id) {
    if (const HouseProfile* profile = Profile(false, id)) return profile->levels;
    engine::log("HouseProfiles: house %d has no row; it has no levels", id);
    return 0;
}

// The row is not copied, so it must live as long as it stays in the slot. Passing the returned
// pointer back restores the former row; a null `profile` makes the id read as having no row.
const HouseProfile* HouseProfiles::Replace(bool party, int id, const HouseProfile* profile) {
    const HouseProfile** slot = Slot(party, id);
    if (!slot) return nullptr;
    const HouseProfile* previous = *slot;
    *slot = profile;
    return previous;
}
