// The map's prop-purchase popup over the level popup's empty slot and over
// the shop: the price against the gems, who pays, and the video piece.
#include <gtest/gtest.h>

#include <vector>

#include "data/DataReadGame.h"
#include "engine/ui/Button.h"
#include "features/GameShopLayer.h"
#include "levelflow/LayerLeveBuyProp.h"
#include "tests/src/levelflow/LevelInfoFixture.h"
#include "toolkit/GameControl.h"

namespace {

using L = LayerLevelInfo;
using sbtest::LevelInfoFixture;

constexpr int kProp = 2;  // house 0 offers props 5, 1 and 2; slot 2 holds 2
// Slot and prop id are equal here merely because of the order 5, 1, 2. The shop test uses slot 4
// instead, so there a mix-up of the two would show.
constexpr int kSlot = 2;

// Fixture for the purchase popup. The hooks record who was asked to pay, to play a video or to
// complete a shop purchase, so a test can also show that the other ways stayed unused.
class BuyPropTest : public LevelInfoFixture {
protected:
    void SetUp() override {
        LevelInfoFixture::SetUp();
        // The price is read from the game's own table, so the tests follow when it changes.
        DataReadGame prices;
        prices.ReadPropPriceDataInfo();
        price = prices.PropBuyNum[kProp];
        // A price above 0 keeps "one gem short" a valid amount. If this fails, GoogleTest doesn't
        // run the test body.
        ASSERT_GT(price, 0);
        // Records the signed amount and also books it, so the tests can check both the single
        // payment and the balance it leaves.
        levelFlowHooks().payMapGems = [this](SceneLevelMap*, int gems) {
            paid.push_back(gems);
            GameControl::SetAddIntDataInfoValue("Game_Scene_Gems_Value", gems, -1, -1);
        };
        // Only notes the request. No reward follows by itself; a test that wants it calls
        // PlayAdsVideoSucceed.
        levelFlowHooks().playAdsVideo = [this](int id) { videos.push_back(id); };
        levelFlowHooks().shopBuyPropSucceed = [this](GameShopLayer*, int slot, int prop) {
            shopBuys.push_back({slot, prop});
        };
    }
    // Opens the level popup with the prop unlocked but no pieces owned, so that pressing its slot
    // offers the purchase instead of ticking it. Gems and unlock are stored before the popup is
    // opened. Null means that the level popup or the purchase popup didn't open.
    LayerLeveBuyProp* openOverSlot(int gems) {
        setInt("Game_Scene_Gems_Value", gems);
        unlockProp(kProp, 0);
        if (open(0) == nullptr) return nullptr;
        popup->PropSelectIdFunc(kSlot, kProp);
        return popup->GetBuyPropLayer();
    }

    int price = 0;
    std::vector<int> paid;
    std::vector<int> videos;
    std::vector<std::pair<int, int>> shopBuys;
};

// The limit is inclusive: gems equal to the price buy, one less doesn't. A refused purchase must
// leave the count at 0 and the popup open.
TEST_F(BuyPropTest, ThreePiecesForTheGemsThroughTheTopBarWhenTheGemsCoverThePrice) {
    const struct {
        const char* what;
        int extra;
        bool buys;
    } cases[] = {{"exactly the price", 0, true}, {"one gem short", -1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Takes back what the previous case stored, so its three pieces don't make the slot look
        // filled.
        restartStore();
        paid.clear();
        LayerLeveBuyProp* buy = openOverSlot(price + c.extra);
        ASSERT_NE(buy, nullptr);
        EXPECT_EQ(buy->Price, price);
        EXPECT_EQ(buy->Source, LayerLeveBuyProp::SourceLevelInfo);
        buy->BuyTrueButton();
        if (c.buys) {
            // Exactly one entry, negative because it is a payment. With gems equal to the price
            // the balance then ends at 0.
            EXPECT_EQ(paid, (std::vector<int>{-price}));
            EXPECT_EQ(getInt("Game_Scene_Gems_Value"), 0);
            EXPECT_EQ(GameInfoStateData.PropNum[kProp], 3);
            EXPECT_EQ(popup->SlotState[kSlot], L::SlotTaken);
            // Asked through the level popup, because buy may no longer exist once it has closed.
            EXPECT_EQ(popup->GetBuyPropLayer(), nullptr) << "closed";
        } else {
            EXPECT_TRUE(paid.empty());
            EXPECT_EQ(GameInfoStateData.PropNum[kProp], 0);
            EXPECT_EQ(popup->GetBuyPropLayer(), buy) << "stays open";
        }
    }
}

// Opened with 0 gems, so the video way can't depend on the balance. The request and the reward are
// separate steps: pieces, selection and closing come with the reward.
TEST_F(BuyPropTest, TheVideoAsksForAwardOneAndItsRewardAddsOnePieceAndSelectsTheSlot) {
    LayerLeveBuyProp* buy = openOverSlot(0);
    ASSERT_NE(buy, nullptr);
    ASSERT_NE(buy->MovieButton, nullptr);
    EXPECT_FALSE(buy->CountCounter->isVisible()) << "the bubbles say x3 and x1";
    buy->MovieGetButton();
    EXPECT_EQ(videos, (std::vector<int>{1}));
    EXPECT_EQ(popup->GetBuyPropLayer(), buy) << "waits for the reward";
    buy->PlayAdsVideoSucceed();
    // One piece for the video, against three for the gems.
    EXPECT_EQ(GameInfoStateData.PropNum[kProp], 1);
    EXPECT_EQ(popup->SlotState[kSlot], L::SlotTaken);
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(popup->GetBuyPropLayer(), nullptr);
}

TEST_F(BuyPropTest, OverTheShopThereIsNoVideoAndTheShopCompletesThePurchase) {
    setInt("Game_Scene_Gems_Value", price);
    GameShopLayer* shop = GameShopLayer::create();
    h.scene()->addChild(shop);
    LayerLeveBuyProp* buy = LayerLeveBuyProp::create();
    shop->addChild(buy, 2);
    buy->CreateShopLogoBuyProp(shop, 4, kProp);
    // Keeps a reference, because the purchase takes the popup off the shop. Without it the
    // getParent() check at the end could read a freed node.
    engine::Ptr<LayerLeveBuyProp> keep(buy);
    EXPECT_EQ(buy->MovieButton, nullptr);
    EXPECT_TRUE(buy->CountCounter->isVisible());
    buy->BuyTrueButton();
    EXPECT_EQ(shopBuys, (std::vector<std::pair<int, int>>{{4, kProp}}));
    EXPECT_TRUE(paid.empty()) << "the shop pays itself";
    EXPECT_EQ(buy->getParent(), nullptr);
}

// Uses real taps on the screen, so it checks the wiring of the buttons, where the tests above call
// the answers directly. The video row stays open with 0 pieces because no reward is delivered
// here.
TEST_F(BuyPropTest, ATapOnEachButtonAsksForItsOwnAnswer) {
    enum Which { Main, Movie, Close };
    const struct {
        const char* what;
        Which button;
        bool pays;
        std::vector<int> videos;
        int pieces;
        bool closed;
    } cases[] = {
        {"gems", Main, true, {}, 3, true},
        {"video", Movie, false, {1}, 0, false},
        {"close", Close, false, {}, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restartStore();
        paid.clear();
        videos.clear();
        LayerLeveBuyProp* buy = openOverSlot(price);
        ASSERT_NE(buy, nullptr);
        h.advance(1.5);  // the board and its buttons are in
        engine::Button* button = c.button == Main    ? buy->MainButton
                                 : c.button == Movie ? buy->MovieButton
                                                     : buy->CloseButton;
        ASSERT_NE(button, nullptr);
        h.tap(button);
        // Leaves time for the tap to be handled and for the popup to close before the results are
        // read.
        h.advance(1);
        EXPECT_EQ(paid, c.pays ? std::vector<int>{-price} : std::vector<int>{});
        EXPECT_EQ(videos, c.videos);
        EXPECT_EQ(GameInfoStateData.PropNum[kProp], c.pieces);
        EXPECT_EQ(popup->GetBuyPropLayer() == nullptr, c.closed);
    }
}

// The gems would cover the price, so an accidental purchase on closing would show in the payments,
// the pieces and the balance.
TEST_F(BuyPropTest, ClosingChangesNothing) {
    LayerLeveBuyProp* buy = openOverSlot(price);
    ASSERT_NE(buy, nullptr);
    buy->ClearButtonFunc();
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(GameInfoStateData.PropNum[kProp], 0);
    EXPECT_EQ(getInt("Game_Scene_Gems_Value"), price);
    EXPECT_EQ(popup->GetBuyPropLayer(), nullptr);
}

}  // namespace
