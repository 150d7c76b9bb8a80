#include "party/BoxLevelAwardLayer.h"

#include <gtest/gtest.h>

#include <string>

#include "data/GlobalRecords.h"
#include "engine/core/Scene.h"
#include "party/PartyPopupHost.h"
#include "tests/src/support/TimedGameFixture.h"

namespace {

// Records what the box asks of the level popup.
struct HostDouble : PartyPopupHost {
    void UpShellNumData() override { ++shellRedraws; }
    void OpenBoxAwardFunc() override { ++opens; }
    void PartyAddGems(int n) override { gems += n; }
    void PartyAddInfiniteMinutes(int n) override { minutes += n; }
    int shellRedraws = 0, opens = 0, gems = 0, minutes = 0;
};

constexpr BoxLevelAwardLayer::RewardTable kTable = {
    {10, 10, 30, 10}, {15, 10, 30, 10}, {20, 10, 40, 10}, {0, 0, 0, 0},
    {25, 10, 40, 10}, {30, 10, 50, 10}, {35, 10, 50, 10}, {0, 0, 0, 0}};

class BoxLevelAwardTest : public sbtest::TimedGameFixture {
protected:
    void SetUp() override {
        TimedGameFixture::SetUp();
        useShippedAssets();
    }
    BoxLevelAwardLayer* open(int map, int award) {
        h.scene()->removeAllChildren();
        h.step();
        host = {};
        DataStaticMap.MapId = map;
        GameInfoStateData.PartyAwardLevel[map] = award;
        BoxLevelAwardLayer* box = BoxLevelAwardLayer::create(kTable);
        h.scene()->addChild(box, 10);
        box->CreateBoxLevelUI(&host);
        return box;
    }
    HostDouble host;
};

TEST_F(BoxLevelAwardTest, ATapAfterTheRewardsShowPaysTheRowAndRaisesTheAwardLevel) {
    const struct {
        int map, award;
        int gems, shells, pieces, minutes, next;
    } cases[] = {
        {0, 0, 10, 10, 30, 10, 1},
        {0, 2, 20, 10, 40, 10, 3},
        {0, 4, 25, 10, 40, 10, 5},
        {1, 6, 35, 10, 50, 10, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.map) + " at " + std::to_string(c.award));
        setInt("Game_Party_" + std::to_string(c.map) + "_Shell_Num", 5);
        setInt("Save_Int_Clothing_Map_" + std::to_string(c.map) + "_Debris_Num", 0);
        PeopleSaveLook.DebrisNum[c.map] = 0;
        BoxLevelAwardLayer* box = open(c.map, c.award);
        h.advance(0.7);
        box->onTouchEnded(nullptr, nullptr);  // before 0.8 s: nothing
        EXPECT_EQ(host.opens, 0);
        h.advance(0.15);
        box->onTouchEnded(nullptr, nullptr);
        box->onTouchEnded(nullptr, nullptr);  // collected once only
        EXPECT_EQ(host.opens, 1);
        EXPECT_EQ(host.gems, c.gems);
        EXPECT_EQ(host.minutes, c.minutes);
        EXPECT_EQ(getInt("Game_Party_" + std::to_string(c.map) + "_Shell_Num"), 5 + c.shells);
        EXPECT_EQ(getInt("Save_Int_Clothing_Map_" + std::to_string(c.map) + "_Debris_Num"),
                  c.pieces);
        EXPECT_EQ(GameInfoStateData.PartyAwardLevel[c.map], c.next);
        EXPECT_EQ(getInt("Game_Party_" + std::to_string(c.map) + "_Award_Now_Lvel_Data"), c.next);
    }
}

TEST_F(BoxLevelAwardTest, LevelsWithoutABoxPayNothingAndStayInRange) {
    // 3 and 7: the cycle's levels all open; -1 the final state; a saved 12
    // reads as 7 and -5 as -1.
    for (int award : {3, 7, 12, -1, -5}) {
        SCOPED_TRACE(award);
        BoxLevelAwardLayer* box = open(0, award);
        engine::Ptr<BoxLevelAwardLayer> kept(box);
        h.advance(1);
        box->onTouchEnded(nullptr, nullptr);
        EXPECT_EQ(host.opens, 0);
        EXPECT_EQ(host.gems, 0);
        EXPECT_EQ(GameInfoStateData.PartyAwardLevel[0], award);
        h.advance(1);
        EXPECT_EQ(kept->getParent(), nullptr) << "the box closes all the same";
    }
}

}  // namespace
