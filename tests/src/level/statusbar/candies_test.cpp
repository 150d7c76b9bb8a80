// The in-level candies: the two buttons, one candy for the least patient
// customer, and the 6 s all-candies freeze.
#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "level/statusbar/GameCandiesNode.h"
#include "tests/src/level/CustomerFixture.h"
#include "toolkit/GameControl.h"

namespace {

using sbtest::CustomerTest;
using sbtest::kDish;
using sbtest::TestRestaurant;

// Every test begins with both candies unlocked and two of each in stock. A test that needs another
// state overrides the values before it starts the level. The two stocks are kept differently: the
// single candy has only a saved number here, while the all-candies stock is held in PropNum[1] and
// under a saved key as well.
class CandiesTest : public CustomerTest {
protected:
    void SetUp() override {
        CustomerTest::SetUp();
        setBool("Game_Game_Prop_Id_0_Clear", true);
        setBool("Game_Game_Prop_Id_1_Clear", true);
        setInt("Game_Candies_Now_Save_Num", 2);
        // Memory and saved number start out equal, so a test can check that spending one lowers
        // both from 2 to 1.
        GameInfoStateData.PropNum[1] = 2;
        setInt("Game_Game_Prop_Id_1_Save_Num", 2);
    }

    // Neither button is reached by a name, so it is looked up by its exact position among the
    // direct children of the game layer. A button that moves by one pixel gives nullptr here.
    static engine::Button* buttonAt(GameScene* scene, engine::Vec2 at) {
        for (engine::Node* child : scene->GameLayer->getChildren()) {
            auto* button = dynamic_cast<engine::Button*>(child);
            if (button && button->getPosition() == at) return button;
        }
        return nullptr;
    }
    // Calls the handler itself with a full touch, Began and then Ended. No hit test takes place,
    // so a press reaches the handler whatever the button's position or visibility.
    static void press(engine::Widget* button,
                      void (GameCandiesNode::*handler)(engine::Widget*, engine::TouchEventType),
                      GameCandiesNode* node) {
        (node->*handler)(button, engine::TouchEventType::Began);
        (node->*handler)(button, engine::TouchEventType::Ended);
    }
    // Counts the live effects whose file name contains the given text. A child that is no particle
    // system casts to null and adds 0, so a result of 0 also proves that a finished effect has
    // left the layer.
    static int particles(GameScene* scene, const std::string& file) {
        int n = 0;
        for (engine::Node* child : scene->GameLayer->getChildren()) {
            auto* p = dynamic_cast<engine::ParticleSystem*>(child);
            n += p && p->getFile().find(file) != std::string::npos;
        }
        return n;
    }
    int candies() { return getInt("Game_Candies_Now_Save_Num"); }
};

TEST_F(CandiesTest, TheButtonsShowTheirCountsOnlyOnceTheirPropIsUnlocked) {
    // Takes back one of the two unlocks from SetUp, so the same level shows one button and hides
    // the other.
    setBool("Game_Game_Prop_Id_1_Clear", false);
    GameScene* scene = startQuietLevel();
    ASSERT_NE(scene, nullptr);
    engine::Button* one = buttonAt(scene, {278, 676});
    engine::Button* all = buttonAt(scene, {380, 676});
    ASSERT_NE(one, nullptr);
    ASSERT_NE(all, nullptr);
    EXPECT_TRUE(one->isVisible());
    EXPECT_FALSE(all->isVisible()) << "never unlocked";
    EXPECT_EQ(one->getLocalZOrder(), 7);
    EXPECT_FLOAT_EQ(one->getScale(), 0.85f);
    EXPECT_EQ(scene->CandiesNode->CandiesOneLabel->getString(), "2");
    // The hidden button's label is filled in too: visibility depends on the unlock, not on the
    // count.
    EXPECT_EQ(scene->CandiesNode->CandiesAllLabel->getString(), "2");
}

TEST_F(CandiesTest, OneCandyGivesTheLeastPatientWaitingCustomerFullPatience) {
    GameScene* scene = startQuietLevel(20);
    ASSERT_NE(scene, nullptr);
    GamePeopleNeedFood* first = seatOpen(scene, 0, 0, 1, 2);
    GamePeopleNeedFood* second = seatOpen(scene, 1, 1, 2, 2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    scene->SetBoolTeachPeopleWait(false);
    first->WaitTimeNow = 4.5f;
    second->WaitTimeNow = 4.2f;  // not below the 4 whole ticks of the first
    // A plain comparison of 4.5 with 4.2 would pick seat 1. The first customer counts as 4 whole
    // ticks, and 4.2 is not below 4, so seat 0 is kept.
    EXPECT_EQ(scene->ShortPeopleTimeId(), 0);
    press(buttonAt(scene, {278, 676}), &GameCandiesNode::CandiesOneButton, scene->CandiesNode);
    EXPECT_FLOAT_EQ(first->WaitTimeNow, 20);
    EXPECT_FLOAT_EQ(second->WaitTimeNow, 4.2f);
    EXPECT_EQ(candies(), 1);
    EXPECT_EQ(scene->CandiesNode->CandiesOneLabel->getString(), "1");
    EXPECT_EQ(effectPlays("CandiesOne"), 1);
    EXPECT_EQ(particles(scene, "game_candies_one"), 1);
    // Time since the candy: 1.7 s is just before the countdown returns, 1.9 s is just after it and
    // shows one tick gone (20 to 19), and 4.1 s is past the effect's removal at 4 s.
    h.advance(1.7);
    EXPECT_FLOAT_EQ(first->WaitTimeNow, 20) << "its countdown comes back 1.8 s later";
    h.advance(0.2);
    EXPECT_FLOAT_EQ(first->WaitTimeNow, 19);
    h.advance(2.2);
    EXPECT_EQ(particles(scene, "game_candies_one"), 0) << "removed after 4 s";
}

// Each case has one reason to refuse the candy and is otherwise able to use it. A refusal must
// leave the stock, the patience and the sound count untouched.
TEST_F(CandiesTest, OneCandyDoesNothingAndSpendsNothingWithoutSomeoneToCalm) {
    const struct {
        const char* what;
        int candies;
        bool seated;
        bool servedWhole;
        bool freeze;
        bool teach;  // through the button
    } cases[] = {
        {"nobody waits", 2, false, false, false, false},
        {"no candy in store", 0, true, false, false, false},
        {"the customer was served whole", 2, true, true, false, false},
        {"during the freeze", 2, true, false, true, false},
        {"the button in a tutorial", 2, true, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set on every round before the level starts, so the tutorial setting of one case never
        // carries over to the next.
        TestRestaurant::runsTeach = c.teach;
        setInt("Game_Candies_Now_Save_Num", c.candies);
        GameScene* scene = startQuietLevel(20);
        ASSERT_NE(scene, nullptr);
        GamePeopleNeedFood* order = c.seated ? seatOpen(scene, 0, 1, 2) : nullptr;
        if (order != nullptr) {
            scene->SetBoolTeachPeopleWait(false);
            order->WaitTimeNow = 3;
            // This order needs a single dish, so one serving leaves the customer seated with
            // nothing more to wait for.
            if (c.servedWhole) scene->PostPeopleShortTimeFood(kDish);
        }
        // Only the flag is raised. No freeze is started, so nobody is refilled to 20 and the
        // patience of 3 can still be checked below.
        if (c.freeze) scene->BoolCandiesAll = true;
        if (c.teach) {
            press(buttonAt(scene, {278, 676}), &GameCandiesNode::CandiesOneButton,
                  scene->CandiesNode);
        } else {
            // Called without the button, so the refusal has to come from this function and not
            // from a check in the touch handler.
            scene->CandiesNode->UseOneCandiesFunc();
        }
        EXPECT_EQ(candies(), c.candies);
        if (order != nullptr) {
            EXPECT_FLOAT_EQ(order->WaitTimeNow, 3);
        }
        EXPECT_EQ(effectPlays("CandiesOne"), 0);
    }
}

TEST_F(CandiesTest, AllCandiesHoldEveryWaitingCustomersFullPatienceForSixSeconds) {
    GameScene* scene = startQuietLevel(20);
    ASSERT_NE(scene, nullptr);
    GamePeopleNeedFood* waiting = seatOpen(scene, 0, 0, 1, 2);
    GamePeopleNeedFood* served = seatOpen(scene, 1, 1, 2);
    ASSERT_NE(waiting, nullptr);
    ASSERT_NE(served, nullptr);
    waiting->WaitTimeNow = 300;  // so that the dish goes to the other one
    served->WaitTimeNow = 2;
    scene->PostPeopleShortTimeFood(kDish);
    ASSERT_EQ(served->NeedFoodNode->NeedFoodNum, 0);
    // Brought back below the full 20, so that the refill can be seen.
    waiting->WaitTimeNow = 6;
    engine::Button* all = buttonAt(scene, {380, 676});
    press(all, &GameCandiesNode::CandiesAllButton, scene->CandiesNode);
    EXPECT_TRUE(scene->BoolCandiesAll);
    EXPECT_FLOAT_EQ(waiting->WaitTimeNow, 20);
    EXPECT_FLOAT_EQ(served->WaitTimeNow, 2) << "no dish left: not refilled";
    EXPECT_EQ(GameInfoStateData.PropNum[1], 1);
    EXPECT_EQ(getInt("Game_Game_Prop_Id_1_Save_Num"), 1);
    EXPECT_EQ(scene->CandiesNode->CandiesAllLabel->getString(), "1");
    EXPECT_EQ(effectPlays("CandiesAll"), 1);
    EXPECT_EQ(particles(scene, "game_candies_all"), 1);

    press(all, &GameCandiesNode::CandiesAllButton, scene->CandiesNode);
    EXPECT_EQ(GameInfoStateData.PropNum[1], 1) << "a second press within 6 s spends nothing";

    scene->PostPeopleShortTimeFood(kDish);  // a partial serve adds nothing now
    // Time since the press: at 5.9 s the freeze holds, at 6.1 s it is over, at 6.9 s the patience
    // is still 20, and at 7.2 s the first tick has taken it to 19.
    h.advance(5.9);
    EXPECT_TRUE(scene->BoolCandiesAll);
    EXPECT_FLOAT_EQ(waiting->WaitTimeNow, 20) << "held";
    h.advance(0.2);
    EXPECT_FALSE(scene->BoolCandiesAll);
    h.advance(0.8);
    EXPECT_FLOAT_EQ(waiting->WaitTimeNow, 20);
    h.advance(0.3);
    EXPECT_FLOAT_EQ(waiting->WaitTimeNow, 19) << "the countdown again 1 s after the freeze";
    EXPECT_EQ(particles(scene, "game_candies_all"), 0) << "gone 7 s after it began";
}

TEST_F(CandiesTest, TheFreezeHoldsWhileTheRestaurantIsPaused) {
    GameScene* scene = startQuietLevel(20);
    ASSERT_NE(scene, nullptr);
    GamePeopleNeedFood* waiting = seatOpen(scene, 0, 0, 1);
    ASSERT_NE(waiting, nullptr);
    ASSERT_TRUE(scene->CandiesAllUseShow());
    h.advance(2);
    GameControl::PauseNodeFunc();  // as the pause popup does
    h.advance(10);
    EXPECT_TRUE(scene->BoolCandiesAll);
    GameControl::ResumeNodeFunc();
    // The 10 s spent paused do not count: 2 + 3.9 = 5.9 s of running time keeps the freeze, and
    // 6.1 s ends it.
    h.advance(3.9);
    EXPECT_TRUE(scene->BoolCandiesAll);
    h.advance(0.2);
    EXPECT_FALSE(scene->BoolCandiesAll) << "6 s of the restaurant's running time";
}

TEST_F(CandiesTest, AllCandiesDoNothingInATutorialOrWithoutTheProp) {
    for (const bool teach : {true, false}) {
        SCOPED_TRACE(teach ? "tutorial" : "no prop");
        TestRestaurant::runsTeach = teach;
        // The tutorial round has two in stock and the other round has none, so each is refused for
        // one reason alone.
        GameInfoStateData.PropNum[1] = teach ? 2 : 0;
        GameScene* scene = startQuietLevel(20);
        ASSERT_NE(scene, nullptr);
        EXPECT_FALSE(scene->CandiesAllUseShow());
        EXPECT_FALSE(scene->BoolCandiesAll);
        EXPECT_EQ(GameInfoStateData.PropNum[1], teach ? 2 : 0);
    }
}

TEST_F(CandiesTest, ACustomerWhoSitsDownDuringTheFreezeWaitsForItsEndToCountDown) {
    GameScene* scene = startQuietLevel(20);
    ASSERT_NE(scene, nullptr);
    // Starts before this test seats anyone: unlike the single candy, the freeze needs no waiting
    // customer. The later arrival is held by the freeze itself, not by the refill at its start.
    ASSERT_TRUE(scene->CandiesAllUseShow());
    GamePeopleNeedFood* order = seatOpen(scene, 0, 3, 1);  // arrives after 1.72 s
    ASSERT_NE(order, nullptr);
    h.advance(2.5);
    EXPECT_FLOAT_EQ(order->WaitTimeNow, 20);
    h.advance(2.5);  // the freeze ended, then 1 s
    EXPECT_FALSE(scene->BoolCandiesAll);
    EXPECT_LT(order->WaitTimeNow, 20);
}

}  // namespace
