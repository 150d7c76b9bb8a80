// The order bubble: patience, bar colours and moods, the heart, serving,
// the bill and the customer's departure.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/ProgressTimer.h"
#include "tests/src/level/CustomerFixture.h"

namespace {

using sbtest::CustomerTest;
using sbtest::kDish;
using sbtest::kDishPrice;

// Drives one customer's order bubble through a quiet level in simulated time. The tests seat a
// customer, overwrite its patience or serve it, step the frames, then compare the bubble, the
// customer's mood and the level's counters. A bubble pointer stays usable only while bubble()
// still returns it for that slot, so the outcome of a departure is read from the customer and the
// scene.
class OrderBubbleTest : public CustomerTest {
protected:
    // Steps until the bubble's patience changes (one tick), at most 2 s.
    void nextTick(GameScene* scene, int slot) {
        // The pointer is compared with the slot's current bubble before its patience is read, so
        // stepping stops as soon as the customer loses its bubble and the old one is not read
        // again. The limit is 120 frames of 1/60 s.
        const GamePeopleNeedFood* b = bubble(scene, slot);
        const float before = b ? b->WaitTimeNow : 0;
        for (int f = 0; f < 120 && bubble(scene, slot) == b && b->WaitTimeNow == before; ++f)
            h.step();
    }

    // The bar's colour is checked by the picture it really shows, apart from the ProBarState
    // number.
    static std::string barFrame(const GamePeopleNeedFood* b) {
        return b->ProBarNode->getSprite()->describe();
    }
};

TEST_F(OrderBubbleTest, PatienceTicksDownThroughYellowAndRedUntilTheCustomerLeavesAngry) {
    GameScene* scene = startQuietLevel(20);
    ASSERT_NE(scene, nullptr);
    GamePeopleNeedFood* order = seatOpen(scene, 0, 1, 2);
    ASSERT_NE(order, nullptr);
    GamePeople* people = scene->PeopleNode[0];
    EXPECT_EQ(barFrame(order), "GameScene/FoodNeed/Pro_Green.png");
    EXPECT_FLOAT_EQ(order->ProBarNode->getPercentage(), 100.f);
    // With a full patience of 20 the limits are 10 and 5. The rows 11 and 10, then 6 and 5, stand
    // on either side of them, which shows that a value equal to a limit already takes the worse
    // colour and mood.
    const struct {
        float patience;
        int colour;
        int mood;
        const char* frame;
    } steps[] = {
        {11, 0, 0, "GameScene/FoodNeed/Pro_Green.png"},
        {10, 1, 2, "GameScene/FoodNeed/Pro_Yellow.png"},  // not above half
        {6, 1, 2, "GameScene/FoodNeed/Pro_Yellow.png"},
        {5, 2, 3, "GameScene/FoodNeed/Pro_Red.png"},  // a quarter
        {1, 2, 3, "GameScene/FoodNeed/Pro_Red.png"},
    };
    // The same order runs through all rows, so their patience has to fall from row to row. Each
    // row ticks down to its value, and the exact comparison also shows that a tick takes a whole
    // unit.
    for (const auto& s : steps) {
        while (bubble(scene, 0) == order && order->WaitTimeNow > s.patience) nextTick(scene, 0);
        SCOPED_TRACE(s.patience);
        ASSERT_FLOAT_EQ(order->WaitTimeNow, s.patience);
        EXPECT_EQ(order->ProBarState, s.colour);
        EXPECT_EQ(people->PeopleMoodId, s.mood);
        EXPECT_EQ(barFrame(order), s.frame);
    }
    // Read before the last tick, because the check is on the increase. After that tick the order
    // pointer is stale, and only the customer and the status bar are looked at.
    const int gone = scene->StatusBar->PeopleLeaveNum;
    nextTick(scene, 0);
    EXPECT_EQ(bubble(scene, 0), nullptr) << "gone on the tick that reaches 0";
    EXPECT_EQ(people->PeopleMoodId, GamePeople::MoodIdLeaveAngry);
    EXPECT_EQ(scene->StatusBar->PeopleLeaveNum, gone + 1);
}

// Two dishes are ordered and one is served, so the customer stays and gets the refill. Colour and
// mood follow the refilled value: 3 + 5 = 8 is yellow, 18 + 5 = 23 is cut to 20, and 0 + 5 = 5 is
// still red.
TEST_F(OrderBubbleTest, APartialServeAddsFiveTicksUpToTheFullPatience) {
    const struct {
        float before;
        float after;
        int colour;
        int mood;
    } cases[] = {
        {3, 8, 1, 2},        // above a quarter, not above half
        {12, 17, 0, 0},      // above half
        {18, 20, 0, 0},      // held at the full patience
        {0.5f, 5.5f, 1, 2},  // just above a quarter
        {0, 5, 2, 3},        // a quarter or less: angry
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        GameScene* scene = startQuietLevel(20);
        ASSERT_NE(scene, nullptr);
        GamePeopleNeedFood* order = seatOpen(scene, 0, 1, 2, 2);
        ASSERT_NE(order, nullptr);
        order->WaitTimeNow = c.before;
        scene->PostPeopleShortTimeFood(kDish);
        // The dish is on the bill at once, before any frame is stepped, while the patience is only
        // checked after the wait below.
        EXPECT_EQ(order->NeedMoneyNum, kDishPrice);
        // The refill is due within 0.4 s, and two frames are added for rounding. A much longer
        // wait would let a tick take a unit off the expected value.
        h.advance(0.4 + 2.0 / 60);
        EXPECT_FLOAT_EQ(order->WaitTimeNow, c.after);
        EXPECT_EQ(order->ProBarState, c.colour);
        EXPECT_EQ(scene->PeopleNode[0]->PeopleMoodId, c.mood);
    }
}

// The tip of 7 is added only when the last dish has been served. One dish of two still earns its
// price after the customer runs out of patience, but no tip.
TEST_F(OrderBubbleTest, ServedWholeACustomerPaysItsDishesAndItsTip) {
    const struct {
        const char* what;
        int dishes;
        int served;
        int paid;
    } cases[] = {
        {"two of two", 2, 2, 2 * kDishPrice + 7},
        {"one of one", 1, 1, kDishPrice + 7},
        {"one of two, then it runs out of patience", 2, 1, kDishPrice},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameScene* scene = startQuietLevel(6, 7);
        ASSERT_NE(scene, nullptr);
        GameScaneData.WinConKind = 3;  // money, so that the bill counts
        ASSERT_NE(seatOpen(scene, 0, 1, 2, c.dishes), nullptr);
        // The dishes are served without a frame between them, so two serves in the same instant
        // must both count.
        for (int d = 0; d < c.served; ++d) scene->PostPeopleShortTimeFood(kDish);
        // Long enough for either ending: the bill of a full serve, or a patience of 6 running out
        // after a refill that cannot lift it above 6.
        h.advance(12);
        EXPECT_EQ(bubble(scene, 0), nullptr);
        EXPECT_EQ(GameScaneData.TargetNowNum, c.paid);
    }
}

TEST_F(OrderBubbleTest, AHeartComesOnlyFromACustomerServedWholeOnGreen) {
    for (const bool green : {true, false}) {
        SCOPED_TRACE(green ? "green" : "yellow");
        GameScene* scene = startQuietLevel(20);
        ASSERT_NE(scene, nullptr);
        GameScaneData.WinConKind = 1;  // hearts
        GamePeopleNeedFood* order = seatOpen(scene, 0, 1, 2);
        ASSERT_NE(order, nullptr);
        ASSERT_NE(order->HeartSprite, nullptr);
        EXPECT_TRUE(order->BoolHeartShow);
        if (!green) {
            // One tick takes 11 to 10, which is half of 20 and so already yellow.
            order->WaitTimeNow = 11;
            nextTick(scene, 0);
            ASSERT_EQ(order->ProBarState, 1);
            EXPECT_FALSE(order->BoolHeartShow) << "hidden off green";
        }
        scene->PostPeopleShortTimeFood(kDish);
        // Checked before any step: the serve itself settles whether a heart is earned, and the
        // later flight only delivers it to the target count.
        EXPECT_FALSE(order->BoolStateChange) << "the heart is decided";
        h.advance(4);
        EXPECT_EQ(GameScaneData.TargetNowNum, green ? 1 : 0);
    }
}

// The start value is 30 / 2 + 1 = 16, one above half, so the bar begins green and the first tick
// to 15 turns it yellow.
TEST_F(OrderBubbleTest, TheHalfPatienceHintStartsACustomerAtHalfAndOne) {
    setBool("Game_Teach_Id_9_Sign", true);
    GameScene* scene = startQuietLevel(30);
    ASSERT_NE(scene, nullptr);
    GamePeopleNeedFood* order = seatOpen(scene, 0, 1, 2);
    ASSERT_NE(order, nullptr);
    EXPECT_FLOAT_EQ(order->WaitTimeMax, 30);
    EXPECT_FLOAT_EQ(order->WaitTimeNow, 16);
}

TEST_F(OrderBubbleTest, InTheGamesFirstLevelACustomerOutOfPatienceStaysOn) {
    LoadingStaticData.LevelId = 0;
    GameScene* scene = startQuietLevel(3);
    ASSERT_NE(scene, nullptr);
    GamePeopleNeedFood* order = seatOpen(scene, 0, 1, 2);
    ASSERT_NE(order, nullptr);
    // Well past the patience of 3, so the order has been sitting at 0 for a while and must still
    // be the same bubble.
    h.advance(8);
    ASSERT_EQ(bubble(scene, 0), order);
    EXPECT_FLOAT_EQ(order->WaitTimeNow, 0);
    EXPECT_EQ(order->ProBarState, 2);
    EXPECT_TRUE(order->BoolPeopleWait);
}

// The patience kept for comparison is cut to a whole number, while the next customer's is compared
// with its fraction. Against 7.9, kept as 7, a 7.2 loses and a 6.9 wins. A served value of -1
// means that nobody gets the dish.
TEST_F(OrderBubbleTest, TheDishGoesToTheLeastPatientOnItsWholeTicks) {
    const struct {
        int slotA;
        float patienceA;
        int slotB;
        float patienceB;
        int served;
    } cases[] = {
        {2, 7.9f, 3, 7.2f, 2},  // 7.2 is not below 7
        {2, 7.9f, 3, 6.9f, 3}, {0, 10.7f, 1, 10.2f, 0},
        {0, 5, 1, 5, 0},       // equal patience stays with the lower slot
        {0, 500, 1, 600, -1},  // 500 or more is never served
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.patienceA << " against " << c.patienceB);
        GameScene* scene = startQuietLevel(400);
        ASSERT_NE(scene, nullptr);
        GamePeopleNeedFood* a = seatOpen(scene, c.slotA, 0, 1, 2);
        GamePeopleNeedFood* b = seatOpen(scene, c.slotB, 2, 2, 2);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        scene->SetBoolTeachPeopleWait(false);
        a->WaitTimeNow = c.patienceA;
        b->WaitTimeNow = c.patienceB;
        const engine::Vec2 at = scene->PostPeopleShortTimeFood(kDish);
        // Both orders start with two dishes, so the one that drops to 1 shows who was served. With
        // -1 neither may change.
        EXPECT_EQ(a->NeedFoodNode->NeedFoodNum, c.served == c.slotA ? 1 : 2);
        EXPECT_EQ(b->NeedFoodNode->NeedFoodNum, c.served == c.slotB ? 1 : 2);
        // A zero vector is the answer for a dish that nobody took, so callers can tell it from a
        // real position.
        EXPECT_EQ(at == (engine::Vec2{0, 0}), c.served < 0);
    }
}

TEST_F(OrderBubbleTest, ABubbleIsServedOnlyOnceItsDishesHavePoppedIn) {
    GameScene* scene = startQuietLevel(20);
    ASSERT_NE(scene, nullptr);
    // Seated with seat() instead of seatOpen(), because the moment between filling and opening is
    // what is tested.
    ASSERT_NE(seat(scene, 0, 1, 2), nullptr);
    h.advance(0.3);  // filled, not yet open
    ASSERT_NE(bubble(scene, 0)->NeedFoodNode, nullptr);
    EXPECT_FALSE(scene->BoolPeopleNeedFood(kDish));
    EXPECT_EQ(scene->PostPeopleShortTimeFood(kDish), (engine::Vec2{0, 0}));
    EXPECT_EQ(bubble(scene, 0)->NeedFoodNode->NeedFoodNum, 1);
    h.advance(0.3);
    EXPECT_TRUE(scene->BoolPeopleNeedFood(kDish));
}

// A refill or a bar restart in the bubble's first 0.23 s, before the order
// is filled, still leaves the customer its order to be served.
TEST_F(OrderBubbleTest, ARefillAsTheBubbleComesUpKeepsItsOrder) {
    const struct {
        const char* what;
        void (*refill)(GamePeopleNeedFood*);
    } cases[] = {
        {"a candy", [](GamePeopleNeedFood* b) { b->AddPeopleWaitTimeMax(); }},
        {"the all-candies freeze", [](GamePeopleNeedFood* b) { b->AddWaitMaxStopLabel(); }},
        {"a rescue", [](GamePeopleNeedFood* b) { b->OverUsePropIdPeople(0); }},
        {"a pause", [](GamePeopleNeedFood* b) { b->SetPeopleAutoTimeWait(false); }},
        {"a speed change", [](GamePeopleNeedFood* b) { b->PetSetSpeedTimeFunc(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameScene* scene = startQuietLevel(20);
        ASSERT_NE(scene, nullptr);
        GameScaneData.WinConKind = 3;
        ASSERT_NE(seat(scene, 0, 1, 2), nullptr);
        // The refill has to land before the order is filled, otherwise the case would prove
        // nothing.
        ASSERT_EQ(bubble(scene, 0)->NeedFoodNode, nullptr) << "not filled yet";
        c.refill(bubble(scene, 0));
        h.advance(0.8);
        ASSERT_NE(bubble(scene, 0)->NeedFoodNode, nullptr);
        EXPECT_EQ(bubble(scene, 0)->NeedFoodNode->NeedFoodNum, 1);
        EXPECT_NE(scene->PostPeopleShortTimeFood(kDish), (engine::Vec2{0, 0}));
        h.advance(1.3);
        EXPECT_EQ(bubble(scene, 0), nullptr) << "served and gone";
        h.advance(3);  // the bill's flight
        // The full price and tip show that the early call cost the customer neither its dish nor
        // its payment.
        EXPECT_EQ(GameScaneData.TargetNowNum, kDishPrice + 7);
    }
}

TEST_F(OrderBubbleTest, ACustomerWhoCanOrderNothingIsSentAwayUnpaid) {
    GameInfoStateData.FoodBoolClear[0][0] = false;  // no dish on the menu
    GameScene* scene = startQuietLevel(20);
    ASSERT_NE(scene, nullptr);
    GameScaneData.WinConKind = 3;
    ASSERT_NE(seat(scene, 0, 1, 2), nullptr);
    // Just past the moment when the order is filled, which is when the lack of a dish is found and
    // the bubble goes.
    h.advance(0.3);
    EXPECT_EQ(bubble(scene, 0), nullptr);
    EXPECT_EQ(scene->PeopleNode[0]->PeopleMoodId, GamePeople::MoodIdSentAway);
    EXPECT_EQ(scene->StatusBar->PeopleLeaveNum, 1);
    h.advance(6);
    // The money target is set above so that a wrongly paid bill would show up here.
    EXPECT_EQ(GameScaneData.TargetNowNum, 0);
    EXPECT_TRUE(scene->PeopleNode[0]->BoolPeopleFree) << "it walked off";
}

}  // namespace
