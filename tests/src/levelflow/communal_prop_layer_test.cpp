// The rescue offer and the in-level purchase offer: the prop per failure
// kind, the pay modes, the videos, the answers and what they cost.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/GameScaneData.h"
#include "data/GlobalRecords.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "levelflow/CommunalPropLayer.h"
#include "levelflow/CommunalUseProp.h"
#include "levelflow/GamePropNeedLayer.h"
#include "levelflow/LevelFlowHooks.h"
#include "levelflow/ShowBuyPropLayer.h"
#include "tests/src/level/CustomerFixture.h"

namespace {

using sbtest::CustomerTest;
using sbtest::TestRestaurant;

// Common ground for both offers. A test sets the piece counts and gems, opens an offer, answers it
// through a button or its handler, and then reads the counts, the stored gems, the requested
// videos and the restaurant's record.
class PropOfferTest : public CustomerTest {
protected:
    void SetUp() override {
        CustomerTest::SetUp();
        videos.clear();
        // The hook only notes the requested id and plays nothing, so no reward arrives until a
        // test calls the offer's reward method itself.
        levelFlowHooks().playAdsVideo = [this](int id) { videos.push_back(id); };
        // Tests start with no pieces and no gems; the counts are global and would otherwise carry
        // over from an earlier test.
        for (int& n : GameInfoStateData.PropNum) n = 0;
        setInt("Game_Scene_Gems_Value", 0);
    }
    void TearDown() override {
        // The hook captures this fixture, so it is cleared before the fixture goes away.
        levelFlowHooks() = {};
        CustomerTest::TearDown();
    }
    // The rescue offer of the failure kind on a running level.
    GamePropNeedLayer* offer(int kind) {
        // Each call starts a new level and points scene at it, so later checks concern the latest
        // level. The null result lets the caller's ASSERT_NE stop the test.
        scene = startQuietLevel();
        if (scene == nullptr) return nullptr;
        GamePropNeedLayer* popup = GamePropNeedLayer::create(scene);
        // The tag is what offerShown looks for, so the popup must be added under it.
        h.scene()->addChild(popup, GameScene::kZPropNeed, GameScene::kTagPropNeed);
        popup->GameOverPropNeedShow(kind, false);
        return popup;
    }
    // Asks the scene and not the popup, so it turns false on removal even while a test still holds
    // a reference to the popup.
    bool offerShown() const { return h.scene()->getChildByTag(GameScene::kTagPropNeed) != nullptr; }
    int effects() const {
        int n = 0;
        // rfind with position 0 can match only at the start of the line, so this counts the lines
        // that begin with playEffect.
        for (const std::string& line : audioRecord()) n += line.rfind("playEffect", 0) == 0;
        return n;
    }
    int gems() { return getInt("Game_Scene_Gems_Value"); }
    // Every text shown under the node.
    static void texts(const engine::Node* node, std::vector<std::string>& out) {
        // Collects a label's own text before those of its children, depth first. Visibility is not
        // looked at, and empty strings are kept so that expectAllFilled can find them.
        if (auto* label = dynamic_cast<const engine::Label*>(node))
            out.push_back(label->getString());
        for (const engine::Node* child : node->getChildren()) texts(child, out);
    }
    static void expectAllFilled(const CommunalPropLayer* popup) {
        // A failed ASSERT leaves only this helper, not the test that called it, so callers still
        // check the pointers they use themselves.
        ASSERT_NE(popup->TitleLabel, nullptr);
        EXPECT_FALSE(popup->TitleLabel->getString().empty());
        std::vector<std::string> shown;
        texts(popup->Board, shown);
        for (const std::string& text : shown)
            EXPECT_FALSE(text.empty()) << ::testing::PrintToString(shown);
    }

    GameScene* scene = nullptr;
    std::vector<int> videos;
};

TEST_F(PropOfferTest, EachFailureKindIsOfferedItsProp) {
    // Indexed by failure kind: kinds 0 to 3 get prop 4, kind 4 gets prop 2 and kind 5 gets prop 3.
    const int props[] = {4, 4, 4, 4, 2, 3};
    for (int kind = 0; kind < 6; ++kind) {
        SCOPED_TRACE(kind);
        GamePropNeedLayer* popup = offer(kind);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->GetOfferPropId(), props[kind]);
        // The stored scene id is 3 while the offer is up; after a rescue the next test expects 2.
        EXPECT_EQ(getInt("Game_Now_Scene_Id"), 3);
    }
    // 6 and -1 lie just outside the kinds 0 to 5 and give no prop.
    EXPECT_EQ(CommunalPropLayer::RescuePropFor(6), -1);
    EXPECT_EQ(CommunalPropLayer::RescuePropFor(-1), -1);
}

TEST_F(PropOfferTest, TheMainButtonUsesAPiecePaysTheOnePiecePriceOrIsShortOfGems) {
    // An owned piece goes first and leaves the gems alone, even with 100 of them. With none owned
    // the price is 15, so 15 gems are just enough and 14 are one short.
    const struct {
        const char* what;
        int owned, gems;
        int mode;
        bool movie;
        int ownedAfter, gemsAfter;
        bool rescued;
    } cases[] = {
        {"two owned", 2, 100, CommunalPropLayer::PayUseOwned, false, 1, 100, true},
        {"gems equal to the price", 0, 15, CommunalPropLayer::PayGems, true, 0, 0, true},
        {"one gem short", 0, 14, CommunalPropLayer::PayGemsShort, true, 0, 14, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The record is static, so a rescue from the previous case would otherwise be counted
        // again.
        TestRestaurant::record = {};
        // Count and gems are set before the popup is built, because its pay mode and buttons are
        // read as soon as it exists. Kind 0 is offered prop 4, hence the index.
        GameInfoStateData.PropNum[4] = c.owned;
        setInt("Game_Scene_Gems_Value", c.gems);
        GamePropNeedLayer* popup = offer(0);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->GetPayMode(), c.mode);
        // The video is offered only when no piece is owned, and so is the gems counter; with
        // pieces the popup shows their count instead.
        EXPECT_EQ(popup->MovieButton != nullptr, c.movie);
        EXPECT_EQ(popup->GemsCounter != nullptr, c.owned == 0);
        if (c.owned > 0) {
            ASSERT_NE(popup->CountLabel, nullptr);
            EXPECT_EQ(popup->CountLabel->getString(), "x" + std::to_string(c.owned));
        }
        popup->TrueUsePropButton();
        // A piece paid for with gems is used at once, so the count stays 0 while the gems go from
        // 15 to 0.
        EXPECT_EQ(GameInfoStateData.PropNum[4], c.ownedAfter);
        if (c.owned > 0) {
            EXPECT_EQ(getInt("Game_Game_Prop_Id_4_Save_Num"), c.ownedAfter) << "saved";
        }
        EXPECT_EQ(gems(), c.gemsAfter);
        EXPECT_EQ(TestRestaurant::record.rescueKinds.size(), c.rescued ? 1u : 0u);
        EXPECT_EQ(offerShown(), !c.rescued) << "a short offer stays";
        EXPECT_EQ(getInt("Game_Now_Scene_Id"), c.rescued ? 2 : 3);
    }
}

TEST_F(PropOfferTest, TheVideoContinuesTheLevelWithoutPayingAndALateRewardIsDropped) {
    setInt("Game_Scene_Gems_Value", 3);
    GamePropNeedLayer* popup = offer(5);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->MovieButton, nullptr);
    // Closing takes the popup out of the scene. This reference keeps it alive for the late reward
    // calls at the end.
    engine::Ptr<GamePropNeedLayer> keep(popup);
    popup->MovieGetPropButton();
    // 3 is the id this offer asks for here with prop 3; the tap test below sees the same id for
    // kind 0, whose prop is 4.
    EXPECT_EQ(videos, std::vector<int>{3});
    EXPECT_TRUE(offerShown()) << "it waits for the video";
    popup->PlayAdsVideoLostSucceed();
    EXPECT_EQ(TestRestaurant::record.rescueKinds, std::vector<int>{5});
    EXPECT_FALSE(offerShown());
    EXPECT_EQ(gems(), 3);
    // The rescue does not pass through the counts: no piece is added or spent, and the 3 gems
    // stay.
    EXPECT_EQ(GameInfoStateData.PropNum[3], 0);
    EXPECT_FALSE(scene->BoolGameLost);
    // Both reward methods are called on the closed popup, and neither may rescue the level a
    // second time.
    popup->PlayAdsVideoLostSucceed();
    popup->PlayAdsVideoSucceed();
    EXPECT_EQ(TestRestaurant::record.rescueKinds.size(), 1u) << "a reward after the close";
}

TEST_F(PropOfferTest, TheRescueOffersTextsNameTheFailureAndTheProp) {
    std::vector<std::string> titles;
    for (int kind = 0; kind < 6; ++kind) {
        for (int owned : {0, 1}) {
            SCOPED_TRACE(kind * 10 + owned);
            GameInfoStateData.PropNum[CommunalPropLayer::RescuePropFor(kind)] = owned;
            GamePropNeedLayer* popup = offer(kind);
            ASSERT_NE(popup, nullptr);
            expectAllFilled(popup);
            ASSERT_NE(popup->InfoLabel, nullptr);
            EXPECT_FALSE(popup->InfoLabel->getString().empty());
            // Only the unowned variant is collected, because the two variants of one kind may
            // share a title.
            if (owned == 0) titles.push_back(popup->TitleLabel->getString());
        }
    }
    // unique drops only neighbouring duplicates, so the titles are sorted first. It returns the
    // end when all six differ.
    std::sort(titles.begin(), titles.end());
    EXPECT_EQ(std::unique(titles.begin(), titles.end()), titles.end()) << "a title per failure";
}

TEST_F(PropOfferTest, ThePurchaseWithAVideoShowsBubblesOfThreeAndOneInsteadOfTheCounter) {
    const struct {
        const char* what;
        bool videoLeft;
        bool bubbles;
    } cases[] = {
        {"videos left", true, true},
        {"at the video cap", false, false},
    };
    for (const auto& c : cases) {
        for (int prop = 1; prop < 10; ++prop) {
            SCOPED_TRACE(std::string(c.what) + ", prop " + std::to_string(prop));
            // 0 leaves videos to watch, while 1000 is far beyond the cap, so the test does not
            // depend on the exact limit.
            setInt("Game_Day_Ads_Movie_Num_Kind_Id_1", c.videoLeft ? 0 : 1000);
            auto* buy = ShowBuyPropLayer::create();
            ASSERT_NE(buy, nullptr);
            h.scene()->addChild(buy, 14, 2);
            buy->CreateInitBuyPropUI(nullptr, prop);
            expectAllFilled(buy);
            ASSERT_NE(buy->InfoLabel, nullptr);
            EXPECT_FLOAT_EQ(buy->InfoLabel->getMaxLineWidth(), 245) << "English wraps";
            EXPECT_EQ(buy->MovieButton != nullptr, c.bubbles);
            // The counter and the bubbles exclude each other: with a video on offer each button
            // carries its own amount, otherwise the counter shows it.
            EXPECT_EQ(buy->CountCounter->isVisible(), !c.bubbles);
            if (c.bubbles) {
                // Comparing whole vectors also proves that each bubble holds exactly one text.
                std::vector<std::string> main, movie;
                ASSERT_NE(buy->MainVideoBubble, nullptr);
                ASSERT_NE(buy->MovieVideoBubble, nullptr);
                texts(buy->MainVideoBubble, main);
                texts(buy->MovieVideoBubble, movie);
                EXPECT_EQ(main, std::vector<std::string>{"x3"});
                EXPECT_EQ(movie, std::vector<std::string>{"x1"});
            } else {
                EXPECT_EQ(buy->MainVideoBubble, nullptr);
            }
            // The offer is closed before the next prop, so that only one sits under tag 2 at a
            // time.
            buy->ClearPropButton();
        }
    }
}

TEST_F(PropOfferTest, ClosingTheRescueOfferClicksAndLosesTheLevel) {
    GamePropNeedLayer* popup = offer(4);
    ASSERT_NE(popup, nullptr);
    // Taken after the offer is open, so that sounds made by the level or the opening are not
    // counted.
    const int before = effects();
    popup->ClearUsePropButton();
    EXPECT_EQ(effects(), before + 1);
    EXPECT_TRUE(scene->BoolGameLost);
    EXPECT_FALSE(offerShown());
    EXPECT_TRUE(TestRestaurant::record.rescueKinds.empty());
}

// A pause-layout popup with the house's slots, for the purchase offer.
class Slots : public CommunalUseProp {
public:
    static Slots* create() { return engine::createObject<Slots>(); }
    bool init() override {
        if (!ShadowLayer::init()) return false;
        // House 0 in the pause layout, with this popup as the slots' parent. Slot 0 then holds
        // prop 5 and slot 2 holds prop 2, the pairs which the tests tap.
        CreatePropState(0, this, true);
        return true;
    }
};

TEST_F(PropOfferTest, ThePurchaseSellsThreeForGemsOrOneByVideoAndSelectsTheSlot) {
    const struct {
        const char* what;
        bool video;
        int gems, count, gemsAfter;
    } cases[] = {{"three for gems", false, 30, 3, 0}, {"one by video", true, 30, 1, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int& n : GameInfoStateData.PropNum) n = 0;
        // Unlocked before the slots are built, since a locked slot would not open the purchase
        // offer.
        setBool("Game_Game_Prop_Id_2_Clear", true);
        setInt("Game_Scene_Gems_Value", c.gems);
        scene = startQuietLevel();
        ASSERT_NE(scene, nullptr);
        Slots* slots = Slots::create();
        h.scene()->addChild(slots);
        ASSERT_EQ(slots->SlotProp[2], 2);
        ASSERT_EQ(slots->SlotState[2], CommunalUseProp::SlotNoneOwned);
        slots->PropSelectIdFunc(2, 2);
        // The cast gives null both when nothing has tag 2 and when the node there is another
        // popup, so the check below covers both.
        auto* buy = dynamic_cast<ShowBuyPropLayer*>(h.scene()->getChildByTag(2));
        ASSERT_NE(buy, nullptr);
        // Holds in the video case too: the player could pay, yet the video must leave all 30 gems.
        EXPECT_EQ(buy->GetPayMode(), CommunalPropLayer::PayGems) << "30 gems buy three";
        if (c.video) {
            buy->MovieGetButton();
            EXPECT_EQ(videos, std::vector<int>{2});
            // Stands in for the end of the video. It brings one piece, 0 to 1, where the gems
            // button brings three for 30.
            buy->PlayAdsVideoSucceed();
        } else {
            buy->TruePropButton();
        }
        EXPECT_EQ(h.scene()->getChildByTag(2), nullptr);
        EXPECT_EQ(GameInfoStateData.PropNum[2], c.count);
        EXPECT_EQ(gems(), c.gemsAfter);
        // A purchase also ticks the slot it was made from, so the player need not tap again.
        EXPECT_EQ(slots->SlotState[2], CommunalUseProp::SlotChosen);
        EXPECT_EQ(slots->SlotNumLabel[2]->getString(), std::to_string(c.count));
        videos.clear();
    }
}

TEST_F(PropOfferTest, ATapOnEachButtonOfBothOffersAsksForItsOwnAnswer) {
    enum Which { Movie, Main, Close };
    const struct {
        const char* what;
        bool rescue;
        Which button;
        // Ids expected from the tap: 3 for the rescue offer, 2 for the purchase. The video cases
        // stay open because the recording hook never brings a reward.
        std::vector<int> videos;
        bool closed;
    } cases[] = {
        {"rescue, video", true, Movie, {3}, false}, {"rescue, gems", true, Main, {}, true},
        {"rescue, close", true, Close, {}, true},   {"purchase, video", false, Movie, {2}, false},
        {"purchase, gems", false, Main, {}, true},  {"purchase, close", false, Close, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestRestaurant::record = {};
        videos.clear();
        for (int& n : GameInfoStateData.PropNum) n = 0;
        // Enough for either offer: the rescue piece costs 15 and the three pieces of prop 2 cost
        // 30.
        setInt("Game_Scene_Gems_Value", 30);
        setBool("Game_Game_Prop_Id_2_Clear", true);
        CommunalPropLayer* popup = nullptr;
        Slots* slots = nullptr;
        int tag = 0;
        if (c.rescue) {
            popup = offer(0);
            tag = GameScene::kTagPropNeed;
        } else {
            scene = startQuietLevel();
            ASSERT_NE(scene, nullptr);
            slots = Slots::create();
            h.scene()->addChild(slots);
            slots->PropSelectIdFunc(2, 2);
            popup = dynamic_cast<ShowBuyPropLayer*>(h.scene()->getChildByTag(2));
            tag = 2;
        }
        ASSERT_NE(popup, nullptr);
        // Main and Close remove the popup during the tap; the reference keeps it valid until the
        // end of the case.
        engine::Ptr<CommunalPropLayer> keep(popup);
        h.advance(1.5);  // the board and its buttons are in
        // The buttons are pressed through real taps here, so a button wired to another one's
        // handler would be noticed.
        engine::Button* button = c.button == Movie  ? popup->MovieButton
                                 : c.button == Main ? popup->MainButton
                                                    : popup->CloseButton;
        ASSERT_NE(button, nullptr);
        h.tap(button);
        h.advance(1);
        EXPECT_EQ(videos, c.videos);
        EXPECT_EQ(h.scene()->getChildByTag(tag) == nullptr, c.closed);
        if (c.rescue) {
            // The answers exclude each other: gems rescue the level, closing loses it, and a video
            // tap alone does neither.
            EXPECT_EQ(TestRestaurant::record.rescueKinds.size(), c.button == Main ? 1u : 0u);
            EXPECT_EQ(scene->BoolGameLost, c.button == Close);
        } else {
            EXPECT_EQ(GameInfoStateData.PropNum[2], c.button == Main ? 3 : 0);
        }
        // The video cases leave their offer open, and it would still be found by its tag in the
        // next case.
        h.scene()->removeAllChildren();
    }
}

TEST_F(PropOfferTest, ThePurchaseShortOfGemsChangesNothingAndClosesSilently) {
    setBool("Game_Game_Prop_Id_5_Clear", true);
    // Not enough for three pieces of prop 5, so the main button must leave both the offer and the
    // count as they are.
    setInt("Game_Scene_Gems_Value", 24);
    scene = startQuietLevel();
    Slots* slots = Slots::create();
    h.scene()->addChild(slots);
    slots->PropSelectIdFunc(0, 5);
    auto* buy = dynamic_cast<ShowBuyPropLayer*>(h.scene()->getChildByTag(2));
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->GetPayMode(), CommunalPropLayer::PayGemsShort);
    buy->TruePropButton();
    EXPECT_NE(h.scene()->getChildByTag(2), nullptr);
    EXPECT_EQ(GameInfoStateData.PropNum[5], 0);
    // Counted after the main button, so that any sound of that press stays out of the comparison.
    const int before = effects();
    buy->ClearPropButton();
    EXPECT_EQ(effects(), before) << "no click";
    EXPECT_EQ(h.scene()->getChildByTag(2), nullptr);
    EXPECT_EQ(slots->SlotState[0], CommunalUseProp::SlotNoneOwned);
}

}  // namespace
