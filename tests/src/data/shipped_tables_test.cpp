// The game's own sample tables: every level can be played, every first level
// has a dish to order, and the kitchens stay within what their stations draw.
#include <map>
#include <string>
#include <utility>

#include "data/DataHouseGoodsInfo.h"
#include "data/DataReadGame.h"
#include "data/GameScaneData.h"
#include "data/GlobalRecords.h"
#include "tests/src/support/GameStateFixture.h"

namespace {

using sbtest::GameStateFixture;

// Indexed by house scene id. Levels are played as ids 0 to count - 1, while a food's unlock level
// may equal the count itself, so house 0 plays levels 0 to 14 but accepts an unlock level of 15.
constexpr int kHouseLevels[kHouseCount] = {15, 30, 40, 40, 40, 40, 40, 40, 40};

// Most stations lay out at most 5 places; these lay out fewer.
int kitchenLimit(bool party, int owner, int kitchen) {
    // Keyed by house and kitchen slot. A kitchen with no entry gets the usual 5: house 5 allows 3
    // places in kitchen 4 but 5 in kitchen 3.
    static const std::map<std::pair<int, int>, int> houses = {
        {{0, 0}, 4}, {{0, 1}, 4}, {{0, 2}, 3}, {{5, 0}, 4}, {{5, 1}, 3}, {{5, 2}, 3},
        {{5, 4}, 3}, {{6, 4}, 4}, {{6, 5}, 3}, {{6, 6}, 3}, {{6, 7}, 3}, {{6, 8}, 2},
        {{7, 0}, 4}, {{7, 1}, 3}, {{7, 7}, 3}, {{8, 0}, 3}};
    static const std::map<std::pair<int, int>, int> parties = {
        {{0, 0}, 3}, {{0, 8}, 3}, {{0, 9}, 3}, {{1, 0}, 3},
        {{1, 1}, 3}, {{1, 3}, 3}, {{1, 4}, 3}, {{1, 5}, 3}};
    // Houses 1 to 4 have one limit for all their kitchens and need no entries. The party flag is
    // tested too, because party 1 shares its number with house 1: its kitchen 2 has no entry in
    // the party table and so gets 5, not 3.
    if (!party && owner >= 1 && owner <= 4) return 3;
    const auto& table = party ? parties : houses;
    const auto found = table.find({owner, kitchen});
    return found == table.end() ? 5 : found->second;
}

// Each test reads shipped tables into data_ or the global records, then checks what the last read
// left there.
class ShippedTablesTest : public GameStateFixture {
protected:
    void SetUp() override {
        GameStateFixture::SetUp();
        useShippedAssets();
        // The level states are global, so they are set to -1, not yet played, before each test.
        // The goods checks count on a save with no progress.
        for (auto& house : GameInfoStateData.LevelStarState) {
            for (int& state : house) state = -1;
        }
    }

    // Takes its values from data_ and GameScaneData, so it must follow directly on the level read
    // it judges. The checks do not stop at a failure; the label in where tells which of the many
    // levels failed.
    void expectPlayable(int owner, const std::string& where) {
        EXPECT_TRUE(GameScaneData.TimeNumKind == 1 || GameScaneData.TimeNumKind == 2) << where;
        EXPECT_GE(GameScaneData.WinConKind, 1) << where;
        EXPECT_LE(GameScaneData.WinConKind, 3) << where;
        EXPECT_GE(data_.LevelTargetNum, 1) << where;
        // A target below 1 has already failed on the line above. The bound then drops to 0, so a
        // level with both numbers at 0 is reported once, not twice.
        EXPECT_GE(data_.LevelNeedSum, data_.LevelTargetNum > 0 ? 1 : 0) << where;
        // The allowed time depends on the time kind: 30 to 300 for kind 2, 4 to 40 otherwise. A
        // time of 25 passes under kind 1 and fails under kind 2.
        EXPECT_GE(data_.LevelPeopleTime, GameScaneData.TimeNumKind == 2 ? 30 : 4) << where;
        EXPECT_LE(data_.LevelPeopleTime, GameScaneData.TimeNumKind == 2 ? 300 : 40) << where;
        EXPECT_GE(data_.ReadHeartNeedAddMoney(owner, 1), 1) << where;
        EXPECT_GE(data_.ReadHeartNeedAddMoney(owner, 2), 1) << where;
    }

    // Sets the party flag before any table is read, since the two readers are given only the
    // owner's number and house 0 and party 0 share it. The levels argument is the highest unlock
    // level a food may have.
    void expectGoods(bool party, int owner, int levels) {
        LoadingStaticData.BoolParty = party;
        data_.ReadKitchenData(owner);
        data_.ReadFoodData(owner);
        const int kitchens = DataHouseGoodsInfo::GetSceneKitchenMaxNum(owner, party);
        const int foods = DataHouseGoodsInfo::GetSceneFoodsMaxNum(owner, party);
        const std::string where = (party ? "party " : "house ") + std::to_string(owner);
        // What the first level has open: the first house's first-start
        // presets and a party's count open the goods of unlock level 1; any
        // other house's level popup, built before its first level was ever
        // played, has reached no level and opens those of level 0.
        const int firstReach = party || owner == 0 ? 1 : 0;
        for (int k = 0; k < kitchens; ++k) {
            // Only the first of the three rows is checked for its unlock level; the number of
            // places and the row's own level are checked on all three.
            EXPECT_GE(data_.KitchenLevelInfo[k][0][DataReadGame::SlotClearLevel], firstReach)
                << where;
            for (int level = 0; level < 3; ++level) {
                const int num = data_.KitchenLevelInfo[k][level][DataReadGame::SlotNum];
                EXPECT_GE(num, 1) << where << " kitchen " << k;
                EXPECT_LE(num, kitchenLimit(party, owner, k)) << where << " kitchen " << k;
                // Rows count from 0 but the stored level counts from 1, so row 0 must hold 1 and
                // row 2 must hold 3.
                EXPECT_EQ(data_.KitchenLevelInfo[k][level][DataReadGame::SlotLevel], level + 1);
            }
        }
        for (int f = 0; f < foods; ++f) {
            const int clear = data_.FoodLevelInfo[f][0][DataReadGame::SlotClearLevel];
            EXPECT_GE(clear, firstReach) << where << " food " << f;
            EXPECT_LE(clear, levels) << where << " food " << f;
            // Opens just the foods within first reach and closes the rest, so the menu read below
            // starts from what the first level offers. In house 0 a food with unlock level 1 is
            // open and one with 2 is closed. Parties and houses keep these flags in separate
            // arrays.
            if (party) GameInfoStateData.PartyFoodBoolClear[owner][f] = clear <= firstReach;
            if (!party) GameInfoStateData.FoodBoolClear[owner][f] = clear <= firstReach;
            for (int level = 0; level < 3; ++level) {
                EXPECT_GE(data_.FoodLevelInfo[f][level][DataReadGame::SlotGamePrice], 1) << where;
            }
        }
        // The first level can be ordered from.
        DataHouseGoodsInfo goods;
        // Must come after the loop that sets the food flags. The result is not returned but left
        // in GameInfoStateData, where the next lines pick it up.
        goods.ReadPeopleKindMenuNeedFood(owner);
        int dishes = 0;
        // A single entry may be 0; only the sum over all menu kinds has to reach one dish.
        for (const int n : GameInfoStateData.MenuKindNum) dishes += n;
        EXPECT_GE(GameInfoStateData.MenuKindSum, 1) << where;
        EXPECT_GE(dishes, 1) << where;
    }

    // Every read of the same table replaces the last one here, so a check must run before the next
    // owner or level is read.
    DataReadGame data_;
};

TEST_F(ShippedTablesTest, EveryHouseLevelIsPlayableInEveryVariant) {
    for (int h = 0; h < kHouseCount; ++h) {
        // Scene ids 0 to 4 lie on map 0 and 5 to 8 on map 1. The map is set before the reads so
        // that it agrees with the house passed to them.
        DataStaticMap.MapId = h < 5 ? 0 : 1;
        for (int v = 0; v < kHouseLevels[h]; ++v) {
            // Variants 0 to 3 are tried on every level; variant 4 is read separately below, on
            // level 3 alone.
            for (int variant = 0; variant <= 3; ++variant) {
                data_.ReadLevelTargetInfoData(h, v, variant);
                expectPlayable(h, "house " + std::to_string(h) + " level " + std::to_string(v) +
                                      " variant " + std::to_string(variant));
            }
        }
        for (int time = 0; time < 5; ++time) {
            // Both keys are stored before the read and hold the same number, so five pairs are
            // tried, not every combination of time and order.
            store().setInt("Int_House_" + std::to_string(h) + "_Pink_People_Time", time);
            store().setInt("Int_House_" + std::to_string(h) + "_Pink_OrderId", time);
            data_.ReadLevelTargetInfoData(h, 3, 4);
            expectPlayable(h, "house " + std::to_string(h) + " special " + std::to_string(time));
        }
    }
}

TEST_F(ShippedTablesTest, EveryPartyLevelAndSlotIsPlayable) {
    LoadingStaticData.BoolParty = true;
    for (int p = 0; p < 2; ++p) {
        DataStaticMap.MapId = p;
        for (const int award : {0, 5}) {
            GameInfoStateData.PartyAwardLevel[p] = award;
            // With an award of 5 the run starts at level 2, so levels 0 and 1 are checked only
            // with award 0: 40 levels in the first pass, 38 in the second.
            for (int v = award > 3 ? 2 : 0; v < 40; ++v) {
                LoadingStaticData.LevelId = v;
                data_.ReadLevelTargetInfoData(p, v, 0);
                expectPlayable(p, "party " + std::to_string(p) + " award " + std::to_string(award) +
                                      " level " + std::to_string(v));
            }
        }
        // Slots are passed where the other reads pass a variant, and each goes with its own level:
        // slot 5 with level 0, up to slot 8 with level 3.
        for (int slot = 5; slot <= 8; ++slot) {
            for (int time = 0; time < 2; ++time) {
                store().setInt("Game_Party_" + std::to_string(p) + "_Pink_" + std::to_string(slot) +
                                   "_People_Time",
                               time);
                // The battle key gets the same value as the slot's own key, so the two never
                // disagree during a read.
                store().setInt("Game_Party_" + std::to_string(p) + "_Battle_People_Time", time);
                data_.ReadLevelTargetInfoData(p, slot - 5, slot);
                expectPlayable(p, "party " + std::to_string(p) + " slot " + std::to_string(slot));
            }
        }
    }
}

TEST_F(ShippedTablesTest, GoodsStayWithinTheirStationsAndFirstLevelsHaveADish) {
    for (int h = 0; h < kHouseCount; ++h) expectGoods(false, h, kHouseLevels[h]);
    for (int p = 0; p < 2; ++p) expectGoods(true, p, 40);
}

TEST_F(ShippedTablesTest, KeysHeroAndProps) {
    for (int h = 0; h < kHouseCount; ++h) {
        data_.ReadKeyLevelPostData(h);
        for (int v = 0; v < kHouseLevels[h]; ++v) {
            // Only posts of levels the house has are checked; any entries beyond its level count
            // are left alone.
            EXPECT_GE(data_.KeyLevelPost[v], 0);
            EXPECT_LE(data_.KeyLevelPost[v], 2);
        }
        data_.ReadPropSceneKind(h);
        for (const int prop : data_.HousePropKind) {
            EXPECT_GE(prop, 1) << h;
            EXPECT_LE(prop, 9) << h;
        }
    }
    data_.ReadPlayerLevelInfoData();
    // Each entry is compared with the one before it, so starting at 2 leaves entry 0 out. Equal
    // neighbours fail: the experience needed must rise at every level.
    for (int n = 2; n < DataReadGame::kHeroLevels; ++n) {
        EXPECT_GT(data_.PlayerLevelExp[n], data_.PlayerLevelExp[n - 1]);
    }
    data_.ReadPropPriceDataInfo();
    // Slot 0 is not checked. From slot 1 on, PropBuyNum must be strictly greater than PropPrice,
    // not merely equal.
    for (int p = 1; p < DataReadGame::kPropSlots; ++p) {
        EXPECT_GT(data_.PropPrice[p], 0);
        EXPECT_GT(data_.PropBuyNum[p], data_.PropPrice[p]);
    }
    // Set only after the house reads are done. A party needs just its first prop filled, while a
    // house needs every entry in the range 1 to 9.
    LoadingStaticData.BoolParty = true;
    for (int p = 0; p < 2; ++p) {
        data_.ReadPropSceneKind(p);
        EXPECT_GE(data_.HousePropKind[0], 1);
    }
}

}  // namespace
