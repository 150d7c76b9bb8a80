// The end of a level and its rescues: the 4 s end check, the failure report,
// the rescue offer, a rescue taken or declined and the level-end popup.
#include <gtest/gtest.h>

#include "engine/core/Scheduler.h"
#include "levelflow/GameOverLayer.h"
#include "levelflow/GamePropNeedLayer.h"
#include "tests/src/level/CustomerFixture.h"
#include "toolkit/ShieldLayer.h"

namespace {

using sbtest::CustomerTest;
using sbtest::kDish;
using sbtest::kDishPrice;
using sbtest::TestRestaurant;

// Stocks the rescue props before each test and finds the offer and the end popup by their tags on
// the running scene. Both lookups give null when nothing is up or when the tagged node has another
// type, so the tests assert a result before they use it.
class LevelEndTest : public CustomerTest {
protected:
    // The stock comes after the base SetUp, so nothing done there can overwrite it. Props 2, 3 and
    // 4 are the ids the offers in these tests carry.
    void SetUp() override {
        CustomerTest::SetUp();
        // Pieces of the rescue props, so that taking an offer uses one.
        for (int prop : {2, 3, 4}) GameInfoStateData.PropNum[prop] = 3;
    }
    // Looks the popup up anew at each call, so the same expression also shows that an answered
    // offer has left the scene.
    GamePropNeedLayer* offer() const {
        return dynamic_cast<GamePropNeedLayer*>(h.scene()->getChildByTag(GameScene::kTagPropNeed));
    }
    GameOverLayer* levelEnd() const {
        return dynamic_cast<GameOverLayer*>(h.scene()->getChildByTag(GameScene::kTagGameOver));
    }
    // Pausing shows on the scheduler's targets: give the node a callback that
    // never fires first.
    static void watch(engine::Node* node) {
        // The interval of 1e6 s is more than 11 days, far beyond the time any test here advances.
        node->schedule([](float) {}, 1e6f, "watch");
    }
    static bool paused(const engine::Node* node) {
        return engine::Director::instance().getScheduler().isTargetPaused(node);
    }
};

// Each row starts a level, reports one event and looks for the offer at once, after 2.9 s and
// after 3.1 s, which brackets the 3 s tutorial. In the rows, event kinds 0 to 3 are forbidden when
// failureKind is kind + 1: thaw is kind 3 with failureKind 4, while burnt, kind 1, with
// failureKind 1 gives no offer. Kinds 4 and 5 are offered whatever failureKind holds.
TEST_F(LevelEndTest, AFailureReportMakesAnOfferOnlyForTheLevelsForbiddenEventOrTheEnd) {
    const struct {
        const char* what;
        bool over;
        // Written to BoolPropNeedOpen. An unarmed level makes no offer even for its own forbidden
        // event, as the second row shows.
        bool armed;
        int failureKind;
        int kind;
        // The return value of the report. It does not tell whether an offer comes: kinds 4 and 5
        // answer false and still open one, and after the level's end the answer is true without
        // one.
        bool answer;
        bool offerNow;    // the offer is up at once
        bool offerLater;  // the offer comes after the 3 s tutorial
        // The prop id the offer carries. It is compared only when an offer is up, so the -1 of the
        // other rows is never checked.
        int prop;
    } cases[] = {
        {"after the level's end", true, true, 1, 0, true, false, false, -1},
        {"no offer armed", false, false, 1, 0, false, false, false, -1},
        {"patience, forbidden", false, true, 1, 0, true, false, true, 4},
        {"burnt, forbidden", false, true, 2, 1, true, false, true, 4},
        {"trash, forbidden", false, true, 3, 2, true, false, true, 4},
        {"thaw, forbidden", false, true, 4, 3, true, false, true, 4},
        {"burnt, not this level's event", false, true, 1, 1, false, false, false, -1},
        {"patience, no forbidden event", false, true, 0, 0, false, false, false, -1},
        {"customers used up", false, true, 0, 4, false, true, false, 2},
        {"time up", false, true, 2, 5, false, true, false, 3},
        {"unknown kind", false, true, 1, 6, false, false, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new level for each row, because the row before may have left its offer up and its
        // level paused. The row's values are written after the start, since starting a level arms
        // the offer itself.
        GameScene* scene = startQuietLevel();
        ASSERT_NE(scene, nullptr);
        scene->BoolGameOver = c.over;
        GameScaneData.BoolPropNeedOpen = c.armed;
        GameScaneData.FailureKind = c.failureKind;
        watch(scene);
        EXPECT_EQ(scene->TouchOffOverGamePropBool(c.kind, 1), c.answer);
        ASSERT_EQ(offer() != nullptr, c.offerNow);
        h.advance(2.9);
        EXPECT_EQ(offer() != nullptr, c.offerNow);
        h.advance(0.2);
        // An offer that came at once must still be up here, so both flags count.
        ASSERT_EQ(offer() != nullptr, c.offerNow || c.offerLater);
        if (offer() != nullptr) {
            EXPECT_EQ(offer()->GetOfferPropId(), c.prop);
            EXPECT_FALSE(GameScaneData.BoolPropNeedOpen) << "the offer is no longer armed";
            // Across these tests this value is 2 while the level runs, 3 while a popup holds it
            // and 4 once it has ended.
            EXPECT_EQ(getInt("Game_Now_Scene_Id"), 3);
            EXPECT_TRUE(paused(scene)) << "the level waits for the answer";
        }
    }
}

// Follows one customer through the whole flow twice: patience runs out, the tutorial shows under
// the shield, the offer opens and is taken. The second round proves that taking it restores both
// the patience and the armed state.
TEST_F(LevelEndTest, AForbiddenEventFreezesTheLevelShowsItsTutorialThenOffersTheSecondChance) {
    GameScene* scene = startQuietLevel(5);
    ASSERT_NE(scene, nullptr);
    GameScaneData.FailureKind = 1;  // a customer leaves unserved
    GamePeopleNeedFood* late = seatOpen(scene, 0, 1, 2);
    ASSERT_NE(late, nullptr);
    watch(scene->StatusBar);
    // The 5 s of patience end about half a second before these checks, so the 3 s tutorial is
    // still running. It ends near 8 s, before the next look at 8.5 s.
    h.advance(5.5);
    ASSERT_EQ(bubble(scene, 0), late) << "the customer stays for the tutorial";
    EXPECT_LE(late->WaitTimeNow, 0.f);
    EXPECT_TRUE(scene->ShieldNode->IsShieldOpen());
    // The status bar is frozen as well, unlike in the normal end check, where it keeps running.
    EXPECT_TRUE(paused(scene->StatusBar));
    EXPECT_EQ(offer(), nullptr);
    h.advance(3);
    ASSERT_NE(offer(), nullptr);
    EXPECT_FALSE(scene->ShieldNode->IsShieldOpen());

    offer()->TrueUsePropButton();
    EXPECT_EQ(offer(), nullptr) << "closed";
    EXPECT_FALSE(paused(scene->StatusBar)) << "resumed";
    EXPECT_EQ(getInt("Game_Now_Scene_Id"), 2);
    EXPECT_TRUE(GameScaneData.BoolPropNeedOpen) << "armed again";
    // The restaurant is told which kind of event was rescued, here 0 for the patience.
    EXPECT_EQ(TestRestaurant::record.rescueKinds, (std::vector<int>{0}));
    EXPECT_GE(TestRestaurant::record.cancelled, 1);
    EXPECT_FLOAT_EQ(late->WaitTimeNow, 5) << "full patience again";

    // The sum is 9 s: 5 s of patience and 3 s of tutorial take 8 of them and leave 1 s to spare.
    h.advance(1.8 + 4 + 3 + 0.2);  // runs out once more: the same flow again
    EXPECT_EQ(bubble(scene, 0), late);
    ASSERT_NE(offer(), nullptr);
    EXPECT_EQ(offer()->GetOfferPropId(), 4);
}

// The rescue is taken while a second customer's bubble has just come up and
// its order is not filled yet: that customer still orders and is served, and
// no second offer follows.
TEST_F(LevelEndTest, ARescueTakenAsACustomerSitsDownLeavesThatCustomerItsOrder) {
    GameScene* scene = startQuietLevel(5);
    ASSERT_NE(scene, nullptr);
    GameScaneData.FailureKind = 1;
    GameScaneData.WinConKind = 3;
    GameScaneData.BoolPropNeedOpen = true;
    // seat() is used and not seatOpen(), because the case needs a bubble whose order node is still
    // null. The next check stops the test if that no longer holds.
    ASSERT_NE(seat(scene, 1, 2, 3), nullptr);
    ASSERT_EQ(bubble(scene, 1)->NeedFoodNode, nullptr) << "the order is not filled yet";
    // The event is reported by hand, so that the freeze begins while the order of the customer at
    // seat 1 is still pending.
    EXPECT_TRUE(scene->TouchOffOverGamePropBool(0, 0));  // a customer ran out of patience
    h.advance(3.1);
    ASSERT_NE(offer(), nullptr);
    offer()->TrueUsePropButton();
    h.advance(0.8);
    GamePeopleNeedFood* order = bubble(scene, 1);
    ASSERT_NE(order, nullptr);
    ASSERT_NE(order->NeedFoodNode, nullptr);
    EXPECT_EQ(order->NeedFoodNode->NeedFoodNum, 1);
    // A result other than (0, 0) is taken as the sign that a customer accepted the dish; the
    // bubble is then gone 1.3 s later.
    EXPECT_NE(scene->PostPeopleShortTimeFood(kDish), (engine::Vec2{0, 0}));
    h.advance(1.3);
    EXPECT_EQ(bubble(scene, 1), nullptr) << "served and gone";
    h.advance(3);  // the bill's flight
    EXPECT_EQ(GameScaneData.TargetNowNum, kDishPrice + 7);
    // Four times the patience of 5 s, long enough for a customer left behind by mistake to run out
    // and bring up another offer.
    h.advance(20);
    EXPECT_EQ(offer(), nullptr) << "no second offer";
}

TEST_F(LevelEndTest, ADeclinedSecondChanceSendsTheCustomerAwayAndLosesTheLevel) {
    GameScene* scene = startQuietLevel(5);
    ASSERT_NE(scene, nullptr);
    GameScaneData.FailureKind = 1;
    ASSERT_NE(seatOpen(scene, 0, 1, 2), nullptr);
    GameScaneData.TargetNowNum = GameScaneData.TargetSumNum;  // met, yet lost
    // 5 s of patience and 3 s of tutorial, with 1 s to spare.
    h.advance(9);
    ASSERT_NE(offer(), nullptr);
    // Declining acts within this call: the popup, the bubble, the mood, the lost flag and the
    // scene id are checked without advancing the clock. Only the end popup comes later.
    offer()->ClearUsePropButton();
    EXPECT_EQ(offer(), nullptr);
    EXPECT_EQ(bubble(scene, 0), nullptr);
    EXPECT_EQ(scene->PeopleNode[0]->PeopleMoodId, GamePeople::MoodIdLeaveAngry);
    EXPECT_TRUE(scene->BoolGameLost);
    EXPECT_EQ(getInt("Game_Now_Scene_Id"), 4);
    // 0.9 s and then 0.2 s more bracket the popup's delay of 1 s.
    h.advance(0.9);
    EXPECT_EQ(levelEnd(), nullptr);
    h.advance(0.2);
    ASSERT_NE(levelEnd(), nullptr) << "1 s later";
    EXPECT_FALSE(levelEnd()->IsWin());
}

// Declining the rescue of a customer's patience sends away only the
// customers whose patience is used up; those still waiting stay seated.
TEST_F(LevelEndTest, ADeclinedPatienceRescueSendsAwayOnlyTheCustomersOutOfPatience) {
    // A patience of 20 s keeps both customers waiting while they are seated; the test then sets
    // the two values it needs.
    GameScene* scene = startQuietLevel(20);
    ASSERT_NE(scene, nullptr);
    GameScaneData.FailureKind = 1;
    GamePeopleNeedFood* late = seatOpen(scene, 0, 1, 2);
    GamePeopleNeedFood* waiting = seatOpen(scene, 1, 2, 3);
    ASSERT_NE(late, nullptr);
    ASSERT_NE(waiting, nullptr);
    late->WaitTimeNow = 1;
    waiting->WaitTimeNow = 10;
    // Leaves the first customer just below 0 and the second near 8.9 s. Even if the second one's
    // patience ran on through the next 3.1 s, about 5.8 s would remain, so only the first can be
    // out of patience when the offer is declined.
    h.advance(1.1);
    ASSERT_LE(late->WaitTimeNow, 0.f);
    ASSERT_GT(waiting->WaitTimeNow, 0.f);
    h.advance(3.1);
    ASSERT_NE(offer(), nullptr);
    offer()->ClearUsePropButton();
    EXPECT_EQ(bubble(scene, 0), nullptr);
    EXPECT_EQ(scene->PeopleNode[0]->PeopleMoodId, GamePeople::MoodIdLeaveAngry);
    EXPECT_EQ(bubble(scene, 1), waiting) << "still waiting, so it stays";
    EXPECT_NE(scene->PeopleNode[1]->PeopleMoodId, GamePeople::MoodIdLeaveAngry);
    EXPECT_TRUE(scene->BoolGameLost);
}

// The stamina goes from 3 to 2 at the start and back to 3 with the win. The end check stops the
// restaurant but leaves the status bar running, so that money still on its way can count towards
// the target.
TEST_F(LevelEndTest, TheEndCheckWaitsFourSecondsThenWinsWhenTheTargetIsMet) {
    setInt("Game_Vit_Now_Num", 3);
    GameScene* scene = startQuietLevel();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(getInt("Game_Vit_Now_Num"), 2);
    GameScaneData.TargetNowNum = GameScaneData.TargetSumNum;
    // Guards front(), which must not be called on an empty list of children.
    ASSERT_FALSE(scene->SceneLayer->getChildren().empty());
    engine::Node* kitchen = scene->SceneLayer->getChildren().front();
    watch(kitchen);
    watch(scene->StatusBar);
    scene->WaitTimeBoolGameOverWinOrProp(4);
    EXPECT_TRUE(scene->ShieldNode->IsShieldOpen());
    EXPECT_TRUE(paused(kitchen)) << "the restaurant stops";
    EXPECT_FALSE(paused(scene->StatusBar)) << "payments and flights go on";
    h.advance(3.9);
    EXPECT_EQ(levelEnd(), nullptr);
    EXPECT_FALSE(scene->BoolGameOver);
    // 4.1 s in all. A win shows its popup with the check itself, without the further second that a
    // declined rescue takes.
    h.advance(0.2);
    ASSERT_NE(levelEnd(), nullptr);
    EXPECT_TRUE(levelEnd()->IsWin());
    EXPECT_EQ(offer(), nullptr);
    EXPECT_EQ(getInt("Game_Now_Scene_Id"), 4);
    EXPECT_EQ(getInt("Game_Vit_Now_Num"), 3) << "a won level gives its stamina point back";
    EXPECT_TRUE(scene->TouchOffOverGamePropBool(0, 0)) << "nothing changes state after the end";
}

TEST_F(LevelEndTest, ThirtyMoreSecondsRestartTheClockAndTheCustomersAndTheOfferComesAgain) {
    LoadingStaticData.LevelId = 3;  // a time limit
    GameScene* scene = startQuietLevel();
    ASSERT_NE(scene, nullptr);
    // Out of reach, so the end check leads to the rescue offer and not to a win.
    GameScaneData.TargetSumNum = 1000;  // not met
    // One second left on the clock, so it runs out within the 2.1 s that follow. The end check
    // then adds its 4 s before the offer.
    scene->StatusBar->PeopleTimeNum = 1;
    h.advance(2.1);
    ASSERT_TRUE(scene->BoolTimeOver);
    EXPECT_EQ(offer(), nullptr);
    h.advance(4);
    ASSERT_NE(offer(), nullptr) << "4 s after the time ran out";
    EXPECT_EQ(offer()->GetOfferPropId(), 3);

    offer()->TrueUsePropButton();
    EXPECT_FALSE(scene->BoolTimeOver);
    EXPECT_EQ(scene->StatusBar->PeopleTimeNum, 30);
    EXPECT_EQ(scene->PeopleWaitCreateNum, 0);
    h.advance(2.9);
    EXPECT_TRUE(scene->PeopleNode[0]->BoolPeopleFree);
    h.advance(0.2);
    EXPECT_FALSE(scene->PeopleNode[0]->BoolPeopleFree) << "customers again 3 s later";

    // With the 3.1 s already spent, 38.1 s have passed since the rescue. The new 30 s and the 4 s
    // check need 34.
    h.advance(31 + 4);
    ASSERT_NE(offer(), nullptr) << "the offer was armed again";
    EXPECT_EQ(offer()->GetOfferPropId(), 3);
    EXPECT_FALSE(scene->BoolGameOver);
}

TEST_F(LevelEndTest, ThreeMoreCustomersEndTheLevelAfterThreeMoreDepartures) {
    GameScene* scene = startQuietLevel(3);
    ASSERT_NE(scene, nullptr);
    GameScaneData.TargetSumNum = 1000;
    scene->WaitTimeBoolGameOverWinOrProp(4);
    h.advance(4.1);
    ASSERT_NE(offer(), nullptr);
    EXPECT_EQ(offer()->GetOfferPropId(), 2);
    offer()->TrueUsePropButton();
    // In this level the field holds a number of customers, where the time-limit test above has
    // seconds in it.
    EXPECT_EQ(scene->StatusBar->PeopleTimeNum, 3);
    EXPECT_FALSE(scene->ShieldNode->IsShieldOpen());
    // Seats, serves and sees off one customer per turn. The departures are counted from 0, so turn
    // k must end with k + 1.
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        ASSERT_NE(seatOpen(scene, k, k, k), nullptr);
        scene->PostPeopleShortTimeFood(kDish);
        h.advance(1.3);
        EXPECT_EQ(bubble(scene, k), nullptr);
        EXPECT_EQ(scene->StatusBar->PeopleLeaveNum, k + 1);
    }
    EXPECT_EQ(offer(), nullptr);
    // The offer is absent right after the third departure and present 4.1 s later, which shows
    // that the 4 s check ran again.
    h.advance(4.1);
    ASSERT_NE(offer(), nullptr) << "the third departure started the end check";
    EXPECT_FALSE(scene->PeopleNode[3]->CreatePeopleEnter(3, 3)) << "no fourth customer";
}

// Asks for the end three times, twice directly and once by declining a rescue, and expects a
// single popup. The 2 s are enough for the delay of 0.5 s and for the 1 s that follows a declined
// rescue.
TEST_F(LevelEndTest, TheLevelEndsOnce) {
    GameScene* scene = startQuietLevel();
    ASSERT_NE(scene, nullptr);
    watch(scene->StatusBar);
    scene->CreateGameOverLayer(0.5f);
    scene->CreateGameOverLayer(0.5f);
    scene->ClearUseOverPropIdFunc(5);
    h.advance(2);
    int popups = 0;
    // Counts by type over all children, because a lookup by tag gives one node and would hide a
    // second popup.
    for (engine::Node* child : h.scene()->getChildren())
        popups += dynamic_cast<GameOverLayer*>(child) != nullptr;
    EXPECT_EQ(popups, 1);
    EXPECT_TRUE(scene->BoolGameOver);
    EXPECT_TRUE(paused(scene->StatusBar));
    // Customers are set as still to come, so a free seat afterwards is not due to a lack of them.
    scene->PeopleWaitCreateNum = 2;
    scene->CreatePeopleFunc();
    EXPECT_TRUE(scene->PeopleNode[0]->BoolPeopleFree) << "nothing spawns after the end";
}

}  // namespace
