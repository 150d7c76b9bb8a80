// What the menu builders of DataHouseGoodsInfo share: the unlock flags of
// one restaurant's foods and the appends to the running level's menu lists.
#pragma once

#include <initializer_list>

#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/RecordIndex.h"

class MenuBuilder {
public:
    // The foods of house `owner`, or of party `owner` when `party` is set.
    // An owner outside the records has every food locked (logged).
    MenuBuilder(int owner, bool party) {
        const int count = party ? kPartyCount : kHouseCount;
        if (!RecordIndexOk("MenuBuilder", party ? "party" : "house", owner, count)) return;
        flags_ = party ? GameInfoStateData.PartyFoodBoolClear[owner]
                       : GameInfoStateData.FoodBoolClear[owner];
    }

    // Food `food` is unlocked.
    bool on(int food) const { return flags_ && food >= 0 && food < kGoodsCount && flags_[food]; }

    // Appends the dish ids to menu kind `kind`, in order.
    static void add(int kind, std::initializer_list<int> dishes) {
        for (const int dish : dishes) GlobalDataSave::NeedMenuKindNeedId(kind, dish);
    }
    // Counts one more menu kind.
    static void kind() { GlobalDataSave::NeedMenuAddSumKind(); }

private:
    const bool* flags_ = nullptr;
};
