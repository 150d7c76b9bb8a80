// The station-layer frame's scene rules, in the waffle shop: the touch walk
// with its press flags, AllFoodCancelled, the trash taps with their timed
// reset and the failure hook, and the serving rule.
#include <gtest/gtest.h>

#include <vector>

#include "data/GameScaneData.h"
#include "level/scene/GameScene.h"
#include "level/scene/GameSceneRestaurants.h"
#include "tests/src/restaurants/waffle/WaffleFixture.h"

namespace {

using namespace waffle;

// Tests start a level, touch sprites at their world centres and step the harness clock by hand,
// then read flags, slot states, colours or sound counts. Sound and child counts are cumulative, so
// they are compared with a baseline taken just before the action.
class StationSceneTest : public sbtest::WaffleTest {
protected:
    // Counts only slots still cooking, so a waffle that turned ripe drops out. Tests compare it
    // with the number of waffles started, which holds only while no time long enough to ripen one
    // has passed.
    int unripe(const WaffleGoodsOven* iron) const {
        int n = 0;
        for (int s = 0; s < iron->Num; ++s) n += iron->SlotState[s] == FoodUnripe ? 1 : 0;
        return n;
    }
    // A burnt round waffle in slot 0.
    void burntRound() {
        ripeRound();
        // With the fixture's times this ends 4.25 + 12.25 = 16.5 s after the start, just past the
        // burn at about 16.2 s. The fatal assertion below leaves only this helper, not the test
        // that called it.
        h.advance(w->YuanOven->BadTime + 0.25);
        ASSERT_EQ(w->YuanOven->SlotState[0], FoodBad);
    }
};

TEST_F(StationSceneTest, TwoPilesInOneEventPressOnlyTheFirstSeparateEventsPressBoth) {
    ASSERT_NE(start(), nullptr);
    // Both points travel in one event, and the walk stops at the first element it presses, so the
    // square iron starts nothing.
    h.touches(engine::TouchPhase::Began,
              {{0, centre(w->YuanOven->PileHit)}, {1, centre(w->FangOven->PileHit)}});
    EXPECT_TRUE(w->BoolGoodsTouch[kFlagRoundPile]);
    EXPECT_FALSE(w->BoolGoodsTouch[kFlagSquarePile]);
    EXPECT_EQ(unripe(w->YuanOven), 1);
    EXPECT_EQ(unripe(w->FangOven), 0);
    // The round pile must be released first, because a pile still held would ignore the next
    // touch.
    h.touches(engine::TouchPhase::Ended,
              {{0, centre(w->YuanOven->PileHit)}, {1, centre(w->FangOven->PileHit)}});
    down(w->YuanOven->PileHit, 0);
    down(w->FangOven->PileHit, 1);
    // One waffle from the shared event is still cooking beside the new one, hence two here and one
    // in the square iron.
    EXPECT_EQ(unripe(w->YuanOven), 2);
    EXPECT_EQ(unripe(w->FangOven), 1);
}

TEST_F(StationSceneTest, AHeldElementIgnoresASecondTouchWhichGoesOnToTheNextElement) {
    ASSERT_NE(start(), nullptr);
    // The pile held by finger 0: finger 1 on it starts nothing.
    down(w->YuanOven->PileHit, 0);
    down(w->YuanOven->PileHit, 1);
    EXPECT_EQ(unripe(w->YuanOven), 1);
    h.touchEnd(centre(w->YuanOven->PileHit), 0);
    h.touchEnd(centre(w->YuanOven->PileHit), 1);
    // A plate nobody wants, held: the second finger falls through to the
    // trash taps, so the two touches throw it away.
    roundPlate(false, false);
    // No customer is seated, so the press cannot serve the plate and counts as the first of the
    // two trash taps.
    down(w->YuanPlate->PlateHit[0], 0);
    EXPECT_TRUE(w->BoolGoodsTouch[kFlagRoundPlate]);
    EXPECT_EQ(w->YuanPlate->TrashClickCount[0], 1);
    // The clock does not advance between the two touches, so the count reaches two inside the
    // reset window. A first food of -1 marks the plate as empty.
    down(w->YuanPlate->PlateHit[0], 1);
    EXPECT_EQ(w->YuanPlate->PlateFood[0][0], -1);
}

TEST_F(StationSceneTest, LiftingOneFingerReleasesEveryPressedElement) {
    ASSERT_NE(start(), nullptr);
    down(w->YuanOven->PileHit, 0);
    down(w->SideOrder->PileHit[0], 1);
    const engine::Color3B grey = w->YuanOven->Pile->getColor();
    EXPECT_NE(grey, engine::Color3B::white());
    EXPECT_NE(w->SideOrder->Pile[0]->getColor(), engine::Color3B::white());
    // Finger 1 still rests on the side pile, yet its flag and tint must clear too: a lift releases
    // by flag, not by finger.
    h.touchEnd(centre(w->YuanOven->PileHit), 0);
    for (int f = 0; f < kPressFlags; ++f) EXPECT_FALSE(w->BoolGoodsTouch[f]) << f;
    EXPECT_EQ(w->YuanOven->Pile->getColor(), engine::Color3B::white());
    EXPECT_EQ(w->SideOrder->Pile[0]->getColor(), engine::Color3B::white());
}

TEST_F(StationSceneTest, ATouchTheSystemCancelsReleasesEveryPressedElementAsALiftDoes) {
    ASSERT_NE(start(), nullptr);
    down(w->YuanOven->PileHit, 0);
    down(w->SideOrder->PileHit[0], 1);
    ASSERT_TRUE(w->BoolGoodsTouch[kFlagRoundPile]);
    // Only finger 0 is cancelled. Finger 1 stays down, which is why the later touch uses id 2.
    h.touchCancel(centre(w->YuanOven->PileHit), 0);
    for (int f = 0; f < kPressFlags; ++f) EXPECT_FALSE(w->BoolGoodsTouch[f]) << f;
    EXPECT_EQ(w->YuanOven->Pile->getColor(), engine::Color3B::white());
    EXPECT_EQ(w->SideOrder->Pile[0]->getColor(), engine::Color3B::white());
    // The pile answers the next touch.
    down(w->YuanOven->PileHit, 2);
    EXPECT_TRUE(w->BoolGoodsTouch[kFlagRoundPile]);
}

TEST_F(StationSceneTest, APileTapWithEverySlotBusyPressesThePileAndStartsNothing) {
    ASSERT_NE(start(), nullptr);
    // The slots are filled by direct calls, which leave the press flag alone, so the flag checked
    // below can only come from the touch.
    for (int s = 0; s < kSlots; ++s) w->YuanOven->StartInFreeSlot();
    ASSERT_EQ(unripe(w->YuanOven), kSlots);
    down(w->YuanOven->PileHit, 0);
    EXPECT_TRUE(w->BoolGoodsTouch[kFlagRoundPile]);
    EXPECT_NE(w->YuanOven->Pile->getColor(), engine::Color3B::white());
    EXPECT_EQ(unripe(w->YuanOven), kSlots);
}

TEST_F(StationSceneTest, CancellingAtTheOriginReleasesEveryPressedPlateAndCup) {
    ASSERT_NE(start(), nullptr);
    h.advance(1 + w->Drinks->MakeTime + 0.2);
    ASSERT_TRUE(w->Drinks->Full[0]);
    down(w->YuanPlate->PlateHit[1], 0);
    down(w->Drinks->CupHit[0], 1);
    // Gives the shrink time to finish before the scales are read; the wait after the cancel does
    // the same for the growth back.
    h.advance(0.3);
    EXPECT_NEAR(w->YuanPlate->Plate[1]->getScale(), kPlateScale[1] - 0.1f, 1e-3);
    EXPECT_NEAR(w->Drinks->Cup[0]->getScale(), 0.9f, 1e-3);
    // The origin lies on neither the plate nor the cup, so the release cannot depend on where the
    // cancel happens.
    w->AllFoodCancelled({0, 0});
    h.advance(0.3);
    EXPECT_NEAR(w->YuanPlate->Plate[1]->getScale(), kPlateScale[1], 1e-3);
    EXPECT_NEAR(w->Drinks->Cup[0]->getScale(), 1.f, 1e-3);
    EXPECT_FALSE(w->BoolGoodsTouch[kFlagRoundPlate + 1]);
    EXPECT_FALSE(w->BoolGoodsTouch[kFlagCup]);
    EXPECT_TRUE(w->Drinks->Full[0]);  // nobody wanted it
}

TEST_F(StationSceneTest, TrashTapsThrowAwayOnlyWithinTheResetWindow) {
    struct Case {
        int taps;      // the player's setting
        double apart;  // seconds between taps
        bool thrown;
    };
    // The window runs from the first tap. Three taps 0.18 s apart land at 0, 0.18 and 0.36 s,
    // inside 0.4 s; at 0.25 s apart the third lands at 0.5 s, after the count was reset.
    const Case cases[] = {
        {2, 0.2, true},
        {2, 0.3, false},  // window 0.25 s
        {3, 0.18, true},
        {3, 0.25, false},  // window 0.4 s from the first tap
    };
    for (const Case& c : cases) {
        GameComData.TrashClickNum = c.taps;
        ASSERT_NE(start(), nullptr);
        burntRound();
        for (int t = 0; t < c.taps; ++t) {
            if (t > 0) h.advance(c.apart);
            h.tap(centre(w->YuanOven->SlotHit[0]));
        }
        EXPECT_EQ(w->YuanOven->SlotState[0] == FoodNull, c.thrown)
            << c.taps << " taps " << c.apart << " s apart";
        if (!c.thrown) {
            // A slower series starts again: the full count within the window.
            h.advance(0.5);
            // The last slow tap opened a window of its own, for example at 0.3 s until 0.55 s with
            // two taps. The half second waited above outlasts it, so this series counts from zero.
            for (int t = 0; t < c.taps; ++t) h.tap(centre(w->YuanOven->SlotHit[0]));
            EXPECT_EQ(w->YuanOven->SlotState[0], FoodNull);
        }
    }
}

TEST_F(StationSceneTest, AThrownWaffleAnimatesTheCanAThirdOfASecondLater) {
    ASSERT_NE(start(), nullptr);
    burntRound();
    const int trashSounds = effectPlays("Trash");
    h.tap(centre(w->YuanOven->SlotHit[0]));
    h.advance(0.1);
    h.tap(centre(w->YuanOven->SlotHit[0]));
    EXPECT_EQ(w->YuanOven->SlotState[0], FoodNull);
    EXPECT_TRUE(w->BoolTrashActRun);
    // The slot empties at once but the can waits a third of a second: at 0.3 s it is still silent,
    // at 0.4 s it has played and the running flag is down again.
    h.advance(0.3);
    EXPECT_EQ(effectPlays("Trash"), trashSounds);
    h.advance(0.1);
    EXPECT_EQ(effectPlays("Trash"), trashSounds + 1);
    EXPECT_FALSE(w->BoolTrashActRun);
}

TEST_F(StationSceneTest, ALevelForbiddingTrashRaisesTheFailureFlowAndTheWaffleGoesAllTheSame) {
    ASSERT_NE(start(), nullptr);
    burntRound();
    // Set only after the waffle has burnt, so that the burn's own failure report cannot clear the
    // offer before the trash taps do.
    GameScaneData.FailureKind = 3;
    GameScaneData.BoolPropNeedOpen = true;
    const int trashSounds = effectPlays("Trash");
    h.tap(centre(w->YuanOven->SlotHit[0]));
    h.advance(0.1);
    h.tap(centre(w->YuanOven->SlotHit[0]));
    EXPECT_EQ(w->YuanOven->SlotState[0], FoodNull);
    EXPECT_FALSE(GameScaneData.BoolPropNeedOpen);  // the offer was taken up
    EXPECT_FALSE(w->BoolTrashActRun);
    // Waits past the third of a second after which the can would have sounded, to show that it was
    // never scheduled.
    h.advance(0.5);
    EXPECT_EQ(effectPlays("Trash"), trashSounds);
}

// A waffle shop whose failure reports a test watches and answers, built by
// the level in place of the shipped one.
struct AnsweringWaffle : GameSceneWaffle {
    bool ReportFailure(int kind, int slot) override {
        // Packs both arguments into one number: a burn, kind 1, in slot 0 is stored as 100, and
        // throwing it away, kind 2, as 200.
        reports.push_back(kind * 100 + slot);
        return takeOver;
    }
    std::vector<int> reports;
    bool takeOver = false;
};

// The station houses report burns and trash through the same overridable
// hook as the kitchens and venues: what it answers decides whether the can
// plays.
TEST_F(StationSceneTest, TheFailureHookCanBeWatchedAndAnswered) {
    // Copies the shipped hooks so that only the creation step differs.
    RestaurantHooks answering = *GameSceneRestaurants::Hooks(false, 1);
    answering.create = [](GameScene* level) -> GameSceneCommon* {
        AnsweringWaffle* shop = engine::createObject<AnsweringWaffle>(level);
        // The level's own pointer has to be set here, since the fixture's start() reads the shop
        // from it.
        level->GameWaffle = shop;
        return shop;
    };
    const RestaurantHooks* shipped = GameSceneRestaurants::Replace(false, 1, &answering);
    for (const bool takeOver : {false, true}) {
        SCOPED_TRACE(takeOver);
        ASSERT_NE(start(), nullptr);
        // Proves that the level really built the replacement; otherwise the reports could not be
        // read.
        auto* shop = dynamic_cast<AnsweringWaffle*>(w);
        ASSERT_NE(shop, nullptr);
        shop->takeOver = takeOver;
        burntRound();
        ASSERT_EQ(shop->reports.size(), 1u);
        const int slot = shop->reports[0] - 100;  // burnt
        h.tap(centre(w->YuanOven->SlotHit[0]));
        h.advance(0.1);
        h.tap(centre(w->YuanOven->SlotHit[0]));
        EXPECT_EQ(shop->reports, (std::vector<int>{100 + slot, 200 + slot}));  // thrown away
        EXPECT_EQ(w->YuanOven->SlotState[0], FoodNull);
        EXPECT_EQ(w->BoolTrashActRun, !takeOver);  // the can plays unless the level took over
    }
    // Puts back what the first call returned, so later tests build the shipped shop again.
    GameSceneRestaurants::Replace(false, 1, shipped);
}

TEST_F(StationSceneTest, AnEmptyPlateIsPressedButNeitherServedNorCounted) {
    ASSERT_NE(start(), nullptr);
    const int served = effectPlays("MoveFood");
    down(w->YuanPlate->PlateHit[0], 0);
    EXPECT_TRUE(w->BoolGoodsTouch[kFlagRoundPlate]);
    EXPECT_EQ(w->YuanPlate->TrashClickCount[0], 0);
    EXPECT_EQ(effectPlays("MoveFood"), served);
}

TEST_F(StationSceneTest, AWantedDishIsServedWithAFlyingCopyRemovedAfterItLanded) {
    ASSERT_NE(start(), nullptr);
    // The customer may order a drink, so a cup has to be full before the order is known.
    h.advance(1 + w->Drinks->MakeTime + 0.2);
    GamePeopleNeedFood* customer = seatOpen(scene, 0, 0, 0);
    ASSERT_NE(customer, nullptr);
    const int dish = customer->NeedFoodNode->NeedFoodId[0];
    ASSERT_GE(dish, 0);
    engine::Node* hit = w->Drinks->CupHit[0];
    // Dishes from 5 up belong to the square plates. For a drink this pointer is set but not used.
    WaffleGoodsPlate* plates = dish >= 5 ? static_cast<WaffleGoodsPlate*>(w->FangPlate)
                                         : static_cast<WaffleGoodsPlate*>(w->YuanPlate);
    if (dish != kDishDrink) {
        // The offset from the line's first dish is a bit mask of toppings: 0 is plain, 1 the
        // first, 2 the second, 3 both. With a first dish of 5, dish 7 gives 2, so only the second
        // topping is added.
        const int extra = dish - plates->Look->firstDish;
        ASSERT_TRUE(plates->AddPlateFoodFunc(0, plates->Look->waffle));
        if (extra & 1) {
            ASSERT_TRUE(plates->AddPlateFoodFunc(1, plates->Look->toppings[0]));
        }
        if (extra & 2) {
            ASSERT_TRUE(plates->AddPlateFoodFunc(2, plates->Look->toppings[1]));
        }
        ASSERT_EQ(plates->DishId[0], dish);
        hit = plates->PlateHit[0];
    }
    const int plan = AchievementData.HouseAchiPlan[1][kAchievementPlates];
    const size_t before = scene->GameLayer->getChildrenCount();
    const int served = effectPlays("MoveFood");
    tap(hit);
    EXPECT_EQ(effectPlays("MoveFood"), served + 1);
    // The flying copy is an extra child of the game layer, and 0.85 s later the count must be back
    // at its baseline.
    EXPECT_EQ(scene->GameLayer->getChildrenCount(), before + 1);
    if (dish == kDishDrink) {
        EXPECT_FALSE(w->Drinks->Full[0]);
        // A served drink empties its cup but leaves the plate achievement alone; a served waffle
        // clears its plate and adds one.
        EXPECT_EQ(AchievementData.HouseAchiPlan[1][kAchievementPlates], plan);
    } else {
        EXPECT_EQ(plates->PlateFood[0][0], -1);
        EXPECT_EQ(AchievementData.HouseAchiPlan[1][kAchievementPlates], plan + 1);
    }
    h.advance(0.85);
    EXPECT_EQ(scene->GameLayer->getChildrenCount(), before);
}

}  // namespace
