/*
 * Checks the reward box on the running scene: the amounts it shows, when it begins to take a tap,
 * what that tap pays and how the box leaves. Each case goes through open(), which resets the
 * stored counts, sets the map and award level and builds the box on the fixture's host double.
 * Gems and minutes are then read from the host, shells and pieces from the saved store, with the
 * clock advanced by hand between taps.
 */
#include "party/BoxLevelAwardLayer.h"

#include <gtest/gtest.h>

#include <string>

#include "data/GlobalRecords.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "tests/src/party/PartyPopupFixture.h"

namespace {

// The row is the award level; the first column is gems and the third pieces, with shells and
// minutes both 10 in each paying row. Level 2, for example, pays 20 gems and 40 pieces.
constexpr BoxLevelAwardLayer::RewardTable kTable = {
    {10, 10, 30, 10}, {15, 10, 30, 10}, {20, 10, 40, 10}, {0, 0, 0, 0},
    {25, 10, 40, 10}, {30, 10, 50, 10}, {35, 10, 50, 10}, {0, 0, 0, 0}};

std::string pieceKey(int map) {
    return "Save_Int_Clothing_Map_" + std::to_string(map) + "_Debris_Num";
}

class BoxLevelAwardTest : public sbtest::PartyPopupFixture {
protected:
    // Both parties with 5 shells and no pieces; the box of `map` at `award`.
    BoxLevelAwardLayer* open(int map, int award) {
        // Removes the previous box and zeroes the host's counts, so a test can open several boxes
        // in turn; a plain pointer to an earlier box must not be used after this.
        restart();
        // Both parties are reset, not just the one under test, so that a payment to the wrong one
        // shows.
        for (int m = 0; m < 2; ++m) {
            setInt(shellKey(m), 5);
            setInt(pieceKey(m), 0);
            PeopleSaveLook.DebrisNum[m] = 0;
        }
        // The map and level go in before the box is built, because the tests expect its labels and
        // piece icon to follow them.
        DataStaticMap.MapId = map;
        GameInfoStateData.PartyAwardLevel[map] = award;
        BoxLevelAwardLayer* box = BoxLevelAwardLayer::create(kTable);
        h.scene()->addChild(box, 10);
        box->CreateBoxLevelUI(&host);
        return box;
    }
    // A tap anywhere: the box takes every touch.
    void tap() {
        h.tap({300, 600});
        h.step();
    }
};

TEST_F(BoxLevelAwardTest, TheRewardsOfTheAwardLevelGrowInOnTheirLightsWithTheCollectText) {
    BoxLevelAwardLayer* box = open(0, 0);
    EXPECT_EQ(effectPlays("BoxOpen"), 1);
    const char* shown[] = {"10", "10", "30", "10"};
    for (int i = 0; i < BoxLevelAwardLayer::kRewards; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(box->Lights[i], nullptr);
        EXPECT_EQ(box->Lights[i]->getSourceName(), "GameUI/Party/LightNode.png");
        EXPECT_FLOAT_EQ(box->Lights[i]->getPositionY(), 467);
        // Measured from the first light, so the row is checked for even spacing: 0, 160, 320 and
        // 480.
        EXPECT_FLOAT_EQ(box->Lights[i]->getPositionX() - box->Lights[0]->getPositionX(), 160.f * i);
        EXPECT_EQ(box->AmountLabels[i]->getString(), shown[i]);
        EXPECT_FLOAT_EQ(box->Lights[i]->getScale(), 0);
    }
    ASSERT_NE(box->CollectText, nullptr);
    EXPECT_EQ(box->CollectText->getString(), "Tap anywhere to collect");
    // The three advances add up to 0.15, 0.85 and 1.35 s: inside the wait, after growth has begun,
    // and once the last light is at full size.
    h.advance(0.15);
    EXPECT_FLOAT_EQ(box->Lights[0]->getScale(), 0) << "the lights wait 0.2 s";
    EXPECT_EQ(box->CollectText->getOpacity(), 0);
    h.advance(0.7);
    EXPECT_GT(box->Lights[0]->getScale(), 0);
    EXPECT_GT(box->CollectText->getOpacity(), 0);
    h.advance(0.5);
    EXPECT_FLOAT_EQ(box->Lights[3]->getScale(), 1);
    EXPECT_EQ(box->CollectText->getOpacity(), 255);

    // Map 1's box shows map 1's cloth piece.
    box = open(1, 0);
    // The icon has no member of its own, so the light's children are searched for a sprite with
    // that source.
    bool mapPiece = false;
    for (engine::Node* child : box->Lights[BoxLevelAwardLayer::Pieces]->getChildren()) {
        if (auto* icon = dynamic_cast<engine::Sprite*>(child))
            mapPiece |= icon->getSourceName() == "SceneMap/Clothing/Cloth_Map_1.png";
    }
    EXPECT_TRUE(mapPiece);
}

TEST_F(BoxLevelAwardTest, ATapFromPointEightSecondsPaysTheRowOnceAndRaisesTheAwardLevel) {
    const struct {
        int map, award;
        int gems, shells, pieces, minutes;
    } cases[] = {
        // Map 1's rows go to party 1's shells and map 1's pieces; the empty
        // row of award level 3 pays nothing and raises the level all the same.
        {0, 0, 10, 10, 30, 10}, {0, 2, 20, 10, 40, 10}, {0, 6, 35, 10, 50, 10},
        {1, 0, 10, 10, 30, 10}, {1, 4, 25, 10, 40, 10}, {0, 3, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("map " + std::to_string(c.map) + " at " + std::to_string(c.award));
        BoxLevelAwardLayer* box = open(c.map, c.award);
        // Holds a reference so that getParent can still be asked after the box has removed itself
        // from the scene.
        engine::Ptr<BoxLevelAwardLayer> kept(box);
        h.advance(0.5);
        tap();
        EXPECT_EQ(host.opens, 0) << "not yet collectable";
        EXPECT_EQ(GameInfoStateData.PartyAwardLevel[c.map], c.award);
        // Brings the advances to 0.5 + 0.31 = 0.81 s, just past the 0.8 s at which a tap starts to
        // count.
        h.advance(0.31);
        tap();
        tap();  // a second quick tap pays nothing more
        EXPECT_EQ(host.opens, 1);
        EXPECT_EQ(host.gems, c.gems);
        EXPECT_EQ(host.minutes, c.minutes);
        EXPECT_EQ(effectPlays("GetKey"), 1);
        // Swaps 0 and 1, so it holds for two maps only. For map 1 at level 4, party 1 ends with 5
        // + 10 = 15 shells and 40 pieces, while party 0 keeps 5 and 0.
        const int other = 1 - c.map;
        EXPECT_EQ(getInt(shellKey(c.map)), 5 + c.shells);
        EXPECT_EQ(getInt(shellKey(other)), 5);
        EXPECT_EQ(getInt(pieceKey(c.map)), c.pieces);
        EXPECT_EQ(PeopleSaveLook.DebrisNum[c.map], c.pieces);
        EXPECT_EQ(getInt(pieceKey(other)), 0);
        EXPECT_EQ(GameInfoStateData.PartyAwardLevel[c.map], c.award + 1);
        EXPECT_EQ(getInt("Game_Party_" + std::to_string(c.map) + "_Award_Now_Lvel_Data"),
                  c.award + 1);
        EXPECT_FALSE(box->BoolTouchCollect);
        h.advance(0.5);
        EXPECT_EQ(kept->getParent(), nullptr) << "the box fades out and goes";
    }
}

TEST_F(BoxLevelAwardTest, OutsideTheBoxLevelsTheBoxPaysNothingKeepsTheLevelAndCloses) {
    // -1 the final state, 7 the second cycle all open; 12 and -5 a corrupt
    // store.
    for (int award : {-1, 7, 12, -5}) {
        SCOPED_TRACE(award);
        // Made anew for each level, so every one has to log its own message.
        engine::LogCapture log;
        BoxLevelAwardLayer* box = open(0, award);
        engine::Ptr<BoxLevelAwardLayer> kept(box);
        for (int i = 0; i < BoxLevelAwardLayer::kRewards; ++i)
            EXPECT_EQ(box->AmountLabels[i]->getString(), "0");
        // Well past the 0.8 s wait, so the missing payment comes from the level and not from an
        // early tap.
        h.advance(1);
        tap();
        // Unlike the empty row of level 3, which still reports one opening, these levels report
        // none.
        EXPECT_EQ(host.opens, 0);
        EXPECT_EQ(host.gems, 0);
        EXPECT_EQ(host.minutes, 0);
        EXPECT_EQ(getInt(shellKey(0)), 5);
        EXPECT_EQ(getInt(pieceKey(0)), 0);
        // Raising the level here would turn the final -1 into 0, which is the first box again.
        EXPECT_EQ(GameInfoStateData.PartyAwardLevel[0], award);
        EXPECT_TRUE(log.contains("nothing paid"));
        h.advance(1);
        EXPECT_EQ(kept->getParent(), nullptr) << "the box closes all the same";
    }
}

}  // namespace
