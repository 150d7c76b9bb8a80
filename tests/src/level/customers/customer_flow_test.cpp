// The customer flow of the level scene: patience and tip per look, spawning,
// seating, order counts, the tutorial seat and the time-up departures.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/resources/FileUtils.h"
#include "tests/src/level/CustomerFixture.h"

namespace {

using sbtest::CustomerTest;
using sbtest::kDish;
using sbtest::TestRestaurant;

// Follows customers through the level scene, from the count of those due, through slots and seats,
// to their orders and departure. Some tests let the spawn timer run, others stop it and call the
// spawning functions directly, setting the due count, seat flags or clock beforehand. A customer
// is seated only when one is due, a seat is free and the level has customers left, except in a
// tutorial, which names the seat itself. The fixture can also run the test restaurant at party
// venues and put replacement assets in front of the shipped ones, and it undoes both at teardown.
class CustomerFlowTest : public CustomerTest {
protected:
    void TearDown() override {
        // The venue rows are global, so they go back before the base teardown. The asset folder is
        // deleted last, once the level that may read from it is gone.
        for (int venue = 0; venue < 2; ++venue) {
            if (venues_[venue]) GameSceneRestaurants::Replace(true, venue, venues_[venue]);
        }
        CustomerTest::TearDown();
        if (!overrides_.empty()) std::filesystem::remove_all(overrides_);
    }

    // The venue's row runs the test restaurant too.
    void useTestVenue(int venue) {
        const RestaurantHooks* previous =
            GameSceneRestaurants::Replace(true, venue, &sbtest::kTestHooks);
        // Only the first replaced row is kept. A second call for the same venue gets the test
        // hooks back as the previous row, and storing those would lose the real one.
        if (!venues_[venue]) venues_[venue] = previous;
    }

    // An asset that goes before the shipped ones.
    void overrideAsset(const std::string& name, const std::string& text) {
        // The folder is made on first use and shared by later overrides of the same test, so its
        // search path is added once.
        if (overrides_.empty()) {
            std::string pattern =
                (std::filesystem::temp_directory_path() / "sb_level_XXXXXX").string();
            // mkdtemp writes the final name over the six X characters, which is why the pattern is
            // a modifiable string. On failure the assertion leaves this helper with overrides_
            // still empty, so teardown has nothing to delete.
            ASSERT_NE(mkdtemp(pattern.data()), nullptr);
            overrides_ = pattern;
            engine::FileUtils::instance().addSearchPath(overrides_.string(), true);
        }
        const std::filesystem::path path = overrides_ / name;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before a level reads it.
        std::ofstream(path) << text;
    }

    static int slotsInUse(const GameScene* scene) {
        int n = 0;
        // A customer on its way out still counts, since its slot is in use until BoolPeopleFree is
        // set.
        for (const GamePeople* people : scene->PeopleNode) n += people && !people->BoolPeopleFree;
        return n;
    }

private:
    const RestaurantHooks* venues_[2] = {};
    std::filesystem::path overrides_;
};

TEST_F(CustomerFlowTest, PatienceAndTipOfEveryLookFollowTheHouseOrTheParty) {
    // Patience is a base plus a bonus of the house or venue, less a cut for the party stage. Beach
    // stage 3 in a plain outfit gives 20 + 20 - 9 = 31, and the special outfit raises the base to
    // 30, which gives 41.
    const struct {
        const char* what;
        bool party;
        int id;     // house or venue
        int award;  // the party's award level
        int level;
        bool special;
        int challenges;  // saved before, then expected after
        int challengesAfter;
        float patience;
        int tip;
    } cases[] = {
        {"first house", false, 0, 0, 1, false, 5, 5, 30 + 25, 3},
        {"pizza house", false, 8, 0, 1, false, 5, 5, 30 + 15, 3},
        {"house ignores the special flag", false, 2, 0, 1, true, 5, 5, 30 + 22, 3},
        {"beach stage 0", true, 0, 0, 1, false, 5, 5, 20 + 20, 1},
        {"beach stage 3, plain outfit", true, 0, 4, 20, false, 5, 5, 20 + 20 - 9, 1},
        {"beach stage 3, special outfit", true, 0, 4, 20, true, 5, 5, 30 + 20 - 9, 3},
        {"snowfield stage 1", true, 1, 0, 20, false, 5, 5, 20 + 22 - 4, 1},
        {"snowfield stage 6 takes a challenge", true, 1, -1, 1, false, 5, 4, 20 + 22 - 6, 1},
        {"beach stage 7 takes a challenge", true, 0, -1, 3, false, 5, 4, 20 + 20 - 12, 1},
        {"no challenge below 0", true, 1, -1, 1, false, 0, 0, 20 + 22 - 6, 1},
    };
    useTestVenue(0);
    useTestVenue(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LoadingStaticData.BoolParty = c.party;
        LoadingStaticData.HouseId = c.id;
        LoadingStaticData.LevelId = c.level;
        GameInfoStateData.PartyAwardLevel[0] = c.award;
        // Saved before the level starts, because starting it is what takes the challenge: 5
        // becomes 4, while 0 stays 0.
        setInt("Game_Party_Challenge_Num", c.challenges);
        for (int look = 0; look < 8; ++look) {
            // The hero pair (30, 3) and the public pair (20, 1) differ in both values, so the
            // results show which was read. Houses read the hero pair for either outfit, parties
            // only for a special one.
            PeopleSaveLook.HeroWaitTime[0][look] = 30;
            PeopleSaveLook.HeroAddMoney[0][look] = 3;
            PeopleSaveLook.PublicWaitTime[0][look] = 20;
            PeopleSaveLook.PublicAddMoney[0][look] = 1;
            PeopleSaveLook.BoolClothSpecial[0][look] = c.special;
        }
        ASSERT_NE(startLevel(), nullptr);
        for (int look = 0; look < 8; ++look) {
            EXPECT_FLOAT_EQ(PeopleSaveLook.GameWaitTime[look], c.patience) << look;
            EXPECT_EQ(PeopleSaveLook.GameAddMoney[look], c.tip) << look;
        }
        EXPECT_EQ(getInt("Game_Party_Challenge_Num"), c.challengesAfter);
    }
}

TEST_F(CustomerFlowTest, CustomersComeOnTheSpawnTimerOneAtATime) {
    GameScene* scene = startLevel();  // Level_2 of the first house: one customer per 8.3 s
    ASSERT_NE(scene, nullptr);
    ASSERT_DOUBLE_EQ(scene->StatusBar->LevelPeopleRate, 8.3);
    h.advance(4.9);
    EXPECT_EQ(slotsInUse(scene), 0);
    h.advance(0.2);
    EXPECT_EQ(slotsInUse(scene), 1) << "the first after 5 s";
    // A tick adds one to the due count and seating a customer takes one off, so 0 means that
    // nobody is left waiting for a seat.
    EXPECT_EQ(scene->PeopleWaitCreateNum, 0);
    h.advance(8.2);
    EXPECT_EQ(slotsInUse(scene), 1);
    // The second customer is due at about 5 + 8.3 = 13.3 s, and this step brings the clock to 13.5
    // s.
    h.advance(0.2);
    EXPECT_EQ(slotsInUse(scene), 2) << "then one every 8.3 s";

    scene->PeopleWaitCreateNum = 3;
    scene->CreatePeopleFunc();
    EXPECT_EQ(slotsInUse(scene), 3) << "at most one per call";
    EXPECT_EQ(scene->PeopleWaitCreateNum, 2);
    int seats = 0;
    // Counts seats apart from slots. If two customers had been given the same seat, three slots
    // would be in use but only two seats taken.
    for (bool taken : scene->PeopleBoolPost) seats += taken;
    EXPECT_EQ(seats, 3);
}

TEST_F(CustomerFlowTest, WithEverySeatTakenTicksOnlyRaiseTheDueCountUntilACustomerHasGone) {
    GameScene* scene = startLevel();
    ASSERT_NE(scene, nullptr);
    scene->PeopleWaitCreateNum = 4;
    // Each call seats one customer, so four calls fill every slot and bring the due count from 4
    // back to 0.
    for (int k = 0; k < 4; ++k) scene->CreatePeopleFunc();
    ASSERT_EQ(slotsInUse(scene), 4);
    h.advance(5.1);  // the first tick
    EXPECT_EQ(scene->PeopleWaitCreateNum, 1);
    EXPECT_EQ(slotsInUse(scene), 4);
    // Slot and seat numbers are independent, so the seat is read from the customer before it is
    // removed.
    const int seat = scene->PeopleNode[2]->PeoplePost;
    scene->DeletePeopleNeedNode(2);
    scene->DeletePeople(2, seat);
    EXPECT_FALSE(scene->PeopleBoolPost[seat]);
    h.advance(0.4);
    EXPECT_EQ(slotsInUse(scene), 3);
    // The next tick is still several seconds away, so the customer who comes now is the one left
    // due by the first tick, not a new one.
    h.advance(0.2);
    EXPECT_EQ(slotsInUse(scene), 4) << "0.5 s after the slot was freed";
    EXPECT_FALSE(scene->PeopleNode[2]->BoolPeopleFree);
    EXPECT_EQ(scene->PeopleWaitCreateNum, 0);
}

TEST_F(CustomerFlowTest, NoCustomerComesOnceTheLevelsCustomersAreUsedUp) {
    GameScene* scene = startQuietLevel();
    ASSERT_NE(scene, nullptr);
    // PeopleTimeNum is the limit here, not the due count: three are due, but only one customer is
    // left in the level.
    scene->StatusBar->PeopleTimeNum = 1;  // one more to come
    scene->PeopleWaitCreateNum = 3;
    scene->CreatePeopleFunc();
    EXPECT_EQ(slotsInUse(scene), 1);
    EXPECT_EQ(scene->StatusBar->PeopleTimeNum, 0);
    scene->CreatePeopleFunc();
    EXPECT_EQ(slotsInUse(scene), 1) << "refused";
    // The refused call must leave the due count alone: the first call took it from 3 to 2, and it
    // stays there.
    EXPECT_EQ(scene->PeopleWaitCreateNum, 2);
}

TEST_F(CustomerFlowTest, ATutorialBringsItsCustomerToItsSeatOnly) {
    // Set before the level starts, since the test restaurant copies it into BoolTeach in its init.
    TestRestaurant::runsTeach = true;
    GameScene* scene = startLevel();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->BoolTeach);
    h.advance(12);
    EXPECT_EQ(slotsInUse(scene), 0) << "no spawn timer in a tutorial";

    // With no seat named, AutoCreatePeople still raises the due count to 1 but brings nobody, and
    // that customer stays due for the calls below.
    scene->TeachPeoplePost = -1;
    scene->AutoCreatePeople(0);
    EXPECT_EQ(slotsInUse(scene), 0);
    EXPECT_EQ(scene->PeopleWaitCreateNum, 1);
    {
        engine::LogCapture logs;
        // There are only four seats, 0 to 3. The bad number is refused with a log line and must
        // not be used as an index.
        scene->TeachPeoplePost = 7;  // no such seat
        scene->CreatePeopleFunc();
        EXPECT_EQ(slotsInUse(scene), 0);
        EXPECT_TRUE(logs.contains("seat 7"));
    }

    scene->TeachPeoplePost = 2;
    scene->PeopleBoolPost[2] = true;  // taken, yet the tutorial's seat is used
    scene->AutoCreatePeople(0);
    ASSERT_EQ(slotsInUse(scene), 1);
    EXPECT_EQ(scene->PeopleNode[0]->PeoplePost, 2);

    // The tutorial's customer orders and waits without a countdown.
    h.advance(6);
    GamePeopleNeedFood* order = bubble(scene, 0);
    ASSERT_NE(order, nullptr);
    const float patience = order->WaitTimeNow;
    // A running countdown would have lowered WaitTimeNow by now, so an unchanged value shows that
    // it is stopped.
    h.advance(5);
    EXPECT_FLOAT_EQ(order->WaitTimeNow, patience);
    EXPECT_FALSE(TestRestaurant::record.teachSteps.empty());
    EXPECT_TRUE(TestRestaurant::record.teachSteps.back()) << "the order's step is forced";

    scene->TeachEndPeopleCreate(1.5f);
    h.advance(1.4);
    EXPECT_EQ(slotsInUse(scene), 1);
    h.advance(0.2);
    EXPECT_EQ(slotsInUse(scene), 2) << "the tutorial's hand-over starts the timer";
    // TeachPeoplePost is still 2, so the second customer is sent to the same seat although the
    // first has not left.
    EXPECT_EQ(scene->PeopleNode[1]->PeoplePost, 2);
}

TEST_F(CustomerFlowTest, OrderCountsAreReadInTurnAndWrapAtTheCustomerCount) {
    GameScene* scene = startQuietLevel();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->PeopleSumNum, 6);
    scene->PeopleNeedNum[5] = 3;
    // Differs from the 3 at index 5, so an order of 2 would show that the index had wrapped before
    // the count was read.
    scene->PeopleNeedNum[0] = 2;
    scene->PeopleNeedIndex = 5;
    random->queue({0, 1});
    ASSERT_TRUE(scene->PeopleNode[0]->CreatePeopleEnter(0, 1));
    // The walk to seat 1 from the right takes 3.59 s, so the bubble is up after 4 s. The further
    // 0.3 s lets its dishes be made.
    h.advance(4);
    ASSERT_NE(bubble(scene, 0), nullptr);
    EXPECT_EQ(scene->PeopleNeedIndex, 0) << "the seventh customer takes the first count again";
    h.advance(0.3);
    EXPECT_EQ(bubble(scene, 0)->NeedFoodNode->NeedFoodNum, 3);
}

TEST_F(CustomerFlowTest, ALongTimedLevelKeepsItsOrderCountsWithinThe500Kept) {
    // 100000 s at one customer a second: far more customers than order counts.
    overrideAsset("DataCsv/LevelInfo/Scene_0_Level.csv",
                  "Name,Type,Rate,Coins,Dishes,HeartCut,DishCut,TimedHeartCut,TimedDishCut,,,"
                  "Event,Target0,Target1,Target2,,Customers\n"
                  "Level_1,1,9,10,1,1,2,1,1,,,0,2,1,3,,6\n"
                  "Level_2,2,1,10,2,1,2,1,1,,,0,2,1,3,,100000\n");
    // The table has to be in place before the level starts. The fixture's LevelId of 1 picks the
    // second row, Level_2, which has the time limit.
    GameScene* scene = startQuietLevel();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(GameScaneData.TimeNumKind, 2);
    EXPECT_EQ(scene->PeopleSumNum, 500);
    // 499 is the last index of the 500 kept. Its count must still be used, and the next index must
    // be 0 and not 500.
    scene->PeopleNeedNum[499] = 3;
    scene->PeopleNeedIndex = 499;
    random->queue({0, 1});
    ASSERT_TRUE(scene->PeopleNode[0]->CreatePeopleEnter(0, 1));
    h.advance(4);
    ASSERT_NE(bubble(scene, 0), nullptr);
    EXPECT_EQ(scene->PeopleNeedIndex, 0);
    h.advance(0.3);
    EXPECT_EQ(bubble(scene, 0)->NeedFoodNode->NeedFoodNum, 3);
}

TEST_F(CustomerFlowTest, WhenTheTimeRunsOutCustomersGoAndThoseWalkingInTurnBack) {
    LoadingStaticData.LevelId = 3;  // Level_4: a time limit
    GameScene* scene = startQuietLevel();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(GameScaneData.TimeNumKind, 2);
    GameScaneData.WinConKind = 3;  // money, so that the bill shows
    // Two dishes are ordered and only one is served later, so this customer is partly served when
    // the time ends.
    GamePeopleNeedFood* served = seatOpen(scene, 0, 1, 0, 2);
    ASSERT_NE(served, nullptr);
    ASSERT_NE(seat(scene, 1, 2, 1), nullptr);
    // Just after a tick of the clock: the next one comes 1 s later.
    for (const int left = scene->StatusBar->PeopleTimeNum;
         scene->StatusBar->PeopleTimeNum == left;) {
        h.step();
    }
    random->queue({2, 0});
    // The walk from the left to seat 3 takes 4.82 s, so this customer is still on its way when the
    // time ends about 1 s later.
    ASSERT_TRUE(scene->PeopleNode[2]->CreatePeopleEnter(2, 3));  // walking in from the left
    scene->StatusBar->PeopleTimeNum = 0;  // the next tick of the clock ends the time
    scene->PostPeopleShortTimeFood(kDish);
    EXPECT_EQ(bubble(scene, 0), served) << "served just now";
    // 1.05 s lies between the clock tick at 1 s and the end of the dish's display at 1.2 s, so
    // both states can be told apart. The 0.2 s further on then passes the 1.2 s.
    h.advance(1.05);
    ASSERT_TRUE(scene->BoolTimeOver);
    EXPECT_EQ(bubble(scene, 1), nullptr) << "an unserved customer goes at once";
    EXPECT_EQ(scene->PeopleNode[1]->PeopleMoodId, GamePeople::MoodIdSentAway);
    ASSERT_NE(scene->PeopleNode[2]->PeopleMove, nullptr);
    EXPECT_EQ(scene->PeopleNode[2]->PeopleMove->MoveState, GamePeopleMove::MoveTurnBack);
    EXPECT_EQ(bubble(scene, 0), served) << "the dish is still being shown";
    h.advance(0.2);
    EXPECT_EQ(bubble(scene, 0), nullptr) << "1.2 s after the serve";
    EXPECT_EQ(scene->PeopleNode[0]->PeopleMoodId, GamePeople::MoodIdSentAway);
    h.advance(3);
    // The total is the price of the one dish served, 10. The unserved second dish would make it
    // 20, and the tip of 7 is not added either.
    EXPECT_EQ(GameScaneData.TargetNowNum, sbtest::kDishPrice) << "it paid for the dish it got";
    EXPECT_TRUE(scene->PeopleNode[2]->BoolPeopleFree) << "turned back and gone";
    EXPECT_EQ(bubble(scene, 2), nullptr);
}

}  // namespace
