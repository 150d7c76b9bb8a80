// The registration of every restaurant and party venue with the level.
#pragma once

class RestaurantRows {
public:
    // Puts each house's and venue's row of creator and hooks in the level's
    // slots (done once as the program starts; again restores them all).
    static void Register();
};
