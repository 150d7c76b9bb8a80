// Shared values of the customer looks.
#pragma once

class PeopleData {
public:
    // The per-look values that outfits change.
    enum ClothInfoTpye : int {
        ClothWaitTime = 0,  // patience seconds
        ClothAddMoney = 1,  // tip
    };
};
