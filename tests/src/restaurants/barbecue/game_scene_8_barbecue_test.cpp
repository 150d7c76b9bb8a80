// The Barbecue house in a running level: the menu and dish tables, the
// grill's two doneness stages, the main and holding plates, the piles and
// their refills, the steak batches and plate, the red wine, trash taps,
// rescues, the count clamps and both lessons (its whole level played by
// taps is a row of whole_level_test.cpp).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/RestaurantRows.h"
#include "data/GameScaneData.h"
#include "data/GlobalRecords.h"
#include "data/SavedKeys.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "level/orders/GameFoodMenuMoveCom.h"
#include "level/statusbar/GameStatusBar.h"
#include "levelflow/GameOverLayer.h"
#include "restaurants/barbecue/GameScene_8_Barbecue.h"
#include "tests/src/level/CustomerFixture.h"
#include "tests/src/restaurants/barbecue/BarbecuePlayer.h"
#include "tests/src/support/PlayedAnimation.h"
#include "toolkit/GameControl.h"

namespace {

using namespace barbecue;

// Index of the house under test in the per-house tables read below (HouseAchiPlan, FoodBoolClear
// and the saved lesson keys). The standalone kitchen gets the same number as its HouseId.
constexpr int kHouse = 7;

// Runs the kitchen in three ways: real touches sent through the harness, direct calls to kitchen
// methods, and fields written by hand to skip cooking. Time moves only through h.advance and
// h.step, so a check sees the kitchen exactly as the last call left it. A test calls start() first
// and reads k afterwards; tests that need no level build a StandaloneKitchen and leave scene and k
// null.
class BarbecueTest : public sbtest::CustomerTest {
protected:
    // The order matters: the restaurant rows are registered before the base fixture sets itself
    // up, and the house's own data goes in last, so the base set-up cannot overwrite it.
    void SetUp() override {
        RestaurantRows::Register();
        CustomerTest::SetUp();
        sbtest::SetUpBarbecueHouse();
    }

    // Fills scene and k for the test. Returns null if the level did not start or has no Barbecue
    // kitchen, so callers assert on the result before they touch k.
    GameScene_8_Barbecue* start() {
        scene = startQuietLevel(60);
        k = scene ? scene->GameBarbecue : nullptr;
        return k;
    }
    // Builds the idle kitchen again with kitchen counts changed; the first
    // build's sprites stay on the table, unused.
    void rebuildWith(std::initializer_list<std::pair<int, int>> counts) {
        // The counts go in first because the kitchen reads them while it is being built. Pointers
        // such as GrillHit or PlateHit change with the rebuild, so fetch them from k afterwards
        // and keep no older copies.
        for (auto [kitchen, num] : counts) k->KitchenInfo[kitchen][DataReadGame::SlotNum] = num;
        k->CreateTableGoodsInit(k->TeachNode);
    }
    static engine::Vec2 at(engine::Node* n) { return engine::testing::Harness::worldPosition(n); }
    void tap(engine::Node* n) {
        // A failed ASSERT here leaves only this helper, not the calling test. The position is
        // worked out at the moment of the tap, so a node that has moved is still hit.
        ASSERT_NE(n, nullptr);
        h.tap(at(n));
    }
    // Seconds taken from the running kitchen's own rows, so the tests follow the shipped data
    // instead of fixed numbers. Both helpers need k to be set.
    int make(int kitchen) const { return k->KitchenInfo[kitchen][DataReadGame::SlotMakeTime]; }
    int bad(int kitchen) const { return k->KitchenInfo[kitchen][DataReadGame::SlotBadTime]; }
    // Grills meat in slot 0 to medium (1) or well done (2).
    void grillTo(int doneness) {
        k->OvenAddFoods(0);
        // Meat turns about 0.18 s after its make time, as the timeline test below shows, so 0.25
        // lands just past the change. Well done adds kWellDoneSeconds to the same moment and still
        // stops short of burning.
        h.advance(make(kKitchenGrill) + 0.25 + (doneness == 2 ? kWellDoneSeconds : 0));
        ASSERT_EQ(k->GrillDoneness[0], doneness);
    }
    // Counts direct children by their own visible flag. Opacity and deeper descendants play no
    // part.
    static int visibleChildren(engine::Node* node) {
        int n = 0;
        for (engine::Node* c : node->getChildren()) n += c->isVisible() ? 1 : 0;
        return n;
    }
    // A customer seated at post 0 who wants exactly `dishes`.
    GamePeopleNeedFood* wanting(std::initializer_list<int> dishes) {
        // The flag is up only while the bubble is being filled. Left on, it would keep the level
        // in lesson mode, where trash taps do not count.
        scene->BoolTeach = true;  // the tutorial picker takes the dishes below
        auto it = dishes.begin();
        scene->TeachFoodIdFirst = *it;
        // A single dish leaves the second at -1. With {1, 0} the first is 1, the second 0 and the
        // order count 2. The list must not be empty, and only its first two entries are read.
        scene->TeachFoodIdMore = dishes.size() > 1 ? *(it + 1) : -1;
        GamePeopleNeedFood* bubble = seatOpen(scene, 0, 0, 0, static_cast<int>(dishes.size()));
        scene->BoolTeach = false;
        return bubble;
    }

    GameScene* scene = nullptr;
    GameScene_8_Barbecue* k = nullptr;
};

// Checks that each dish costs the sum of its foods, with the sum worked out here from the menu
// table and compared with the price the kitchen stored.
TEST_F(BarbecueTest, TheKitchenIsBuiltFromTheShippedRowsAndEveryDishIsPricedByItsFoods) {
    ASSERT_NE(start(), nullptr);
    ASSERT_NE(k->TeachNode, nullptr);
    EXPECT_EQ(k->TeachNode->getTag(), 530);
    EXPECT_EQ(k->TeachObject, k->TeachNode);
    EXPECT_EQ(k->TeachNode->TeachScriptId, -1);
    EXPECT_EQ(k->GrillNum, 2);
    EXPECT_EQ(k->PileStock[kPileMeat], 3);
    EXPECT_EQ(k->PileStock[kPileWine], 3);
    EXPECT_EQ(k->SteakBatchNum, 3);
    auto price = [&](int food) { return k->FoodInfo[food][DataReadGame::SlotGamePrice]; };
    for (int dish = 0; dish < kDishCount; ++dish) {
        if (dish == sbtest::kDish) continue;  // the fixture's own price
        int sum = 0;
        // A row may be shorter than kMenuColumns; its first negative entry ends it.
        for (int c = 0; c < kMenuColumns && BarbecueMenuFoods[dish][c] >= 0; ++c)
            sum += price(BarbecueMenuFoods[dish][c]);
        EXPECT_EQ(GameScaneData.FoodPrice[dish], sum) << dish;
    }
    // Medium and well-done plain meat: one row, one price.
    for (int c = 0; c < kMenuColumns; ++c)
        EXPECT_EQ(BarbecueMenuFoods[0][c], BarbecueMenuFoods[1][c]);
    EXPECT_EQ(GameScaneData.FoodPrice[0], price(0));
    // Dish 25 is three steaks without garnish, so food 5 counts three times. Dish 28 is the same
    // plate with both garnishes, which adds foods 6 and 7 once each.
    EXPECT_EQ(GameScaneData.FoodPrice[25], 3 * price(5));
    EXPECT_EQ(GameScaneData.FoodPrice[28], 3 * price(5) + price(6) + price(7));
}

// Follows one piece of meat from raw to burnt without touching it. The instant-cook prop is
// switched on throughout, and the timeline has to come out unchanged.
TEST_F(BarbecueTest, TheGrillTurnsMediumThenWellDoneThenBurnsOnItsTimeline) {
    ASSERT_NE(start(), nullptr);
    // Instant cook is no prop of this grill.
    GameInfoStateData.PropBoolUse[KitchenFrame::kPropInstantCook] = true;
    const double m = make(kKitchenGrill), b = bad(kKitchenGrill);
    k->OvenAddFoods(0);
    struct Point {
        double at;  // seconds since the meat went on
        int state, doneness;
        const char* animation;
    };
    // Most points come in pairs just before and just after a change. Medium arrives between m +
    // 0.15 and m + 0.22. Animation 2 starts 3.5 to 3.6 s after that, roughly half a second before
    // the doneness itself becomes 2 at about 4 s. Burning follows b seconds later, checked to
    // within 0.05 s.
    const Point timeline[] = {
        {0.05, SlotCooking, 0, ""},
        {m - 0.4, SlotCooking, 0, "1"},
        {m + 0.15, SlotCooking, 0, "1"},
        {m + 0.22, SlotRipe, 1, "1"},
        {m + 0.18 + 3.5, SlotRipe, 1, "1"},
        {m + 0.18 + 3.6, SlotRipe, 1, "2"},
        {m + 0.18 + 3.95, SlotRipe, 1, "2"},
        {m + 0.18 + 4.05, SlotRipe, 2, "2"},
        {m + 4.18 + b - 0.05, SlotRipe, 2, "2"},
        {m + 4.18 + b + 0.05, SlotBurnt, 3, "3"},
    };
    double now = 0;
    for (const Point& p : timeline) {
        SCOPED_TRACE(p.at);
        // The table holds absolute times, so only the difference is advanced: from m + 0.15 to m +
        // 0.22 is 0.07 s. The rows must therefore stay in ascending order.
        h.advance(p.at - now);
        now = p.at;
        EXPECT_EQ(k->Grill[0].state, p.state);
        EXPECT_EQ(k->GrillDoneness[0], p.doneness);
        EXPECT_EQ(sbtest::PlayedAnimation(k->GrillMeatNode[0]), p.animation);
    }
    GameInfoStateData.PropBoolUse[KitchenFrame::kPropInstantCook] = false;
}

TEST_F(BarbecueTest, WithTheFryerElfMeatStillTurnsWellDoneAndThenNeverBurns) {
    // Set before the level starts, because the elf nodes checked below are already expected right
    // after the kitchen is built.
    GameInfoStateData.PropBoolUse[KitchenFrame::kPropFryerElf] = true;
    ASSERT_NE(start(), nullptr);
    // The nodes lie in one flat array with kElfSlots entries for each elf, so this index is the
    // first slot of the grill's elf.
    EXPECT_NE(k->FryerElfNode[kElfGrill * GameSceneCommon::kElfSlots], nullptr);
    EXPECT_NE(k->FryerElfNode[kElfOven * GameSceneCommon::kElfSlots], nullptr);
    grillTo(2);
    // Three burn times pass after well done. Without the prop the meat would be burnt after one.
    h.advance(bad(kKitchenGrill) * 3);
    EXPECT_EQ(k->Grill[0].state, SlotRipe);
    EXPECT_EQ(k->GrillDoneness[0], 2);
    GameInfoStateData.PropBoolUse[KitchenFrame::kPropFryerElf] = false;
}

TEST_F(BarbecueTest, TheMainPlatesDishFollowsItsSidesAndTheMeatsDoneness) {
    ASSERT_NE(start(), nullptr);
    // By sides (bit 0 side 1, bit 1 side 2, bit 2 side 3): medium, well done.
    const int expected[8][2] = {{0, 1}, {2, 3},  {4, 5},   {8, 11},
                                {6, 7}, {9, 12}, {10, 13}, {14, 15}};
    for (int doneness : {1, 2}) {
        grillTo(doneness);
        for (int mask = 0; mask < 8; ++mask) {
            SCOPED_TRACE(mask);
            k->EmptyMainPlate();
            // Fresh meat is laid on for each mask and its state and doneness are written by hand,
            // so no cooking time passes inside the loop. AddPlateFoods then has to carry the
            // doneness over to the plate and free the slot.
            k->OvenAddFoods(0);
            k->Grill[0].state = SlotRipe;
            k->GrillDoneness[0] = doneness;
            k->AddPlateFoods(0, 0);
            EXPECT_EQ(k->Grill[0].state, SlotEmpty);
            for (int side = 0; side < 3; ++side)
                if (mask >> side & 1) {
                    EXPECT_TRUE(k->BoolAddFoodsFunc(side + 1));
                }
            // For example mask 5 is sides 1 and 3, which is dish 9 with medium meat and dish 12
            // with well-done meat.
            EXPECT_EQ(k->GetPlateMainNeedId(), expected[mask][doneness - 1]);
        }
        k->EmptyMainPlate();
    }
}

TEST_F(BarbecueTest, PlainMeatIsServedAsDishZeroWhenMediumAndOneWhenWellDone) {
    ASSERT_NE(start(), nullptr);
    // One customer wants both dishes, listed with the well-done one first. The test serves dish 0
    // first, so a plate has to be matched against any open order and not just the first in the
    // list.
    ASSERT_NE(wanting({1, 0}), nullptr);
    for (int doneness : {1, 2}) {
        SCOPED_TRACE(doneness);
        const int dish = doneness - 1;
        grillTo(doneness);
        tap(k->GrillHit[0]);
        k->AllFoodCancelled({0, 0});
        EXPECT_EQ(k->GetPlateMainNeedId(), dish);
        // Entry 6 of the house's plan goes up by one for each main dish served, so the tests use
        // it to count servings. It is read before the tap because only the difference matters.
        const int plans = AchievementData.HouseAchiPlan[kHouse][6];
        ASSERT_TRUE(scene->BoolPeopleNeedFood(dish));
        tap(k->PlateHit);
        k->AllFoodCancelled({0, 0});
        EXPECT_FALSE(scene->BoolPeopleNeedFood(dish));
        EXPECT_FALSE(k->PlateMeat);
        EXPECT_EQ(AchievementData.HouseAchiPlan[kHouse][6], plans + 1);
        h.advance(0.5);
    }
}

// The same facts are held twice: kMainPlateDish maps sides and doneness to a dish, and
// BarbecueMainFoods draws a dish from picture layers. This test goes from the table to the
// picture, so a change to one without the other shows up here.
TEST_F(BarbecueTest, TheKitchensDishTableAgreesWithTheComposedMainPlates) {
    ASSERT_NE(start(), nullptr);
    for (int mask = 0; mask < 8; ++mask)
        for (int wellDone = 0; wellDone < 2; ++wellDone) {
            const int dish = kMainPlateDish[mask][wellDone];
            engine::Sprite* plate = GameFoodMenuMoveCom::BarbecueMainFoods(dish, nullptr);
            ASSERT_NE(plate, nullptr);
            std::set<std::string> layers;
            // Only sprite children carry a picture name; other nodes are passed over. A set is
            // enough because the checks ask whether a layer is there, not how often.
            for (engine::Node* c : plate->getChildren())
                if (auto* s = dynamic_cast<engine::Sprite*>(c)) layers.insert(s->getSourceName());
            auto has = [&](const char* name) {
                return layers.count(std::string(kDir) + "SceneGoods/MainKaoRou/" + name) > 0;
            };
            SCOPED_TRACE(dish);
            // Both meat pictures are checked, so a plate showing both or neither fails.
            EXPECT_EQ(has("r4.png"), wellDone == 1);
            EXPECT_EQ(has("r3.png"), wellDone == 0);
            EXPECT_EQ(has("Plate_Tudou.png"), (mask & 1) != 0);
            EXPECT_EQ(has("Plate_Jiangliao.png"), (mask & 2) != 0);
            EXPECT_EQ(has("Plate_Tomato.png"), (mask & 4) != 0);
        }
}

// A refusal has to cost nothing: the error sound plays once, a pile keeps its stock and grilled
// meat stays in its slot.
TEST_F(BarbecueTest, RefusedFoodsBounceThePlateAndKeepTheirStockOrStayOnTheGrill) {
    ASSERT_NE(start(), nullptr);
    // A side before any meat.
    const int sideStock = k->PileStock[1];
    int errors = effectPlays("ClickFoodError");
    tap(k->PileSprite[1]);
    EXPECT_EQ(k->PileStock[1], sideStock);
    // The increment moves the expected total along with each refusal, so a later check also fails
    // if a tap accepted in between played the error sound.
    EXPECT_EQ(effectPlays("ClickFoodError"), ++errors);
    EXPECT_TRUE(k->ShakeLock[0]);
    k->AllFoodCancelled({0, 0});
    h.advance(1.0);
    // Meat, then a second meat: the second stays on the grill.
    grillTo(1);
    tap(k->GrillHit[0]);
    k->AllFoodCancelled({0, 0});
    EXPECT_TRUE(k->PlateMeat);
    grillTo(1);
    tap(k->GrillHit[0]);
    k->AllFoodCancelled({0, 0});
    // The slot is still ripe, so the refused meat can be taken once the plate is free.
    EXPECT_EQ(k->Grill[0].state, SlotRipe);
    EXPECT_EQ(effectPlays("ClickFoodError"), ++errors);
    h.advance(1.0);
    // A side once, then a second copy.
    tap(k->PileSprite[1]);
    k->AllFoodCancelled({0, 0});
    EXPECT_EQ(k->PileStock[1], sideStock - 1);
    // Medium meat with side 1 is dish 2. The second copy below leaves both the stock and the plate
    // as they are.
    EXPECT_EQ(k->GetPlateMainNeedId(), 2);
    tap(k->PileSprite[1]);
    k->AllFoodCancelled({0, 0});
    EXPECT_EQ(k->PileStock[1], sideStock - 1);
    EXPECT_EQ(effectPlays("ClickFoodError"), ++errors);
}

TEST_F(BarbecueTest, AnUnwantedMainPlateMovesToAHoldingPlateOrStaysPressedWhenAllAreFull) {
    ASSERT_NE(start(), nullptr);
    rebuildWith({{kKitchenHold, 3}});
    ASSERT_EQ(k->HoldNum, 3);
    // Filling plate 0 by hand makes plate 1 the first free one. Round 0 puts dish 0 there and
    // round 1 puts dish 1 on plate 2, after which all three are taken.
    k->HoldDishId[0] = 9;
    for (int round = 0; round < 2; ++round) {
        grillTo(1 + round);
        k->AddPlateFoods(0, 0);
        const int dish = k->GetPlateMainNeedId();
        tap(k->PlateHit);
        k->AllFoodCancelled({0, 0});
        EXPECT_EQ(k->HoldDishId[1 + round], dish);
        EXPECT_FALSE(k->PlateMeat);
        EXPECT_EQ(k->GetPlateMainNeedId(), -1);
        EXPECT_GT(k->HoldSprite[1 + round]->getChildrenCount(), 0u);
    }
    // All three full: the plate stays pressed until the finger lifts.
    grillTo(1);
    k->AddPlateFoods(0, 0);
    for (bool overPlate : {true, false}) {
        SCOPED_TRACE(overPlate);
        h.advance(0.5);
        // Began and Ended are sent as separate events here, since a plain tap would be over before
        // the pressed plate could be looked at.
        h.touches(engine::TouchPhase::Began, {{0, at(k->PlateHit)}});
        EXPECT_TRUE(k->PressFlag[14]);
        EXPECT_TRUE(k->PlateMeat);
        h.advance(0.3);
        EXPECT_LT(k->PlateSprite->getScale(), 0.95f);
        const engine::Vec2 lift = overPlate ? at(k->PlateHit) : engine::Vec2{5, 5};
        h.touches(engine::TouchPhase::Ended, {{0, lift}});
        EXPECT_FALSE(k->PressFlag[14]);
        // Over the plate it pops past its size; elsewhere it only eases back.
        float largest = 0;
        for (int f = 0; f < 20; ++f) {
            // The scale is sampled on every frame for 20 frames, because the overshoot is short
            // and reading only the final size would miss it.
            h.step();
            largest = std::max(largest, k->PlateSprite->getScale());
        }
        if (overPlate)
            EXPECT_GT(largest, 1.05f);
        else
            EXPECT_LE(largest, 1.f);
        EXPECT_FLOAT_EQ(k->PlateSprite->getScale(), 1.f);
    }
}

TEST_F(BarbecueTest, ATwoFingerEventWhoseFirstTouchPoursAGlassIgnoresTheSecond) {
    ASSERT_NE(start(), nullptr);
    grillTo(1);
    k->AddPlateFoods(0, 0);
    // A customer who wants the plate's dish is waiting, so the second touch would have served it
    // had it been handled. Without one, the check that the meat is still there would prove less.
    ASSERT_NE(wanting({0}), nullptr);
    // The order inside the event matters: the wine is touch 0 and the plate touch 1.
    h.touches(engine::TouchPhase::Began, {{0, at(k->PileSprite[kPileWine])}, {1, at(k->PlateHit)}});
    EXPECT_EQ(k->GlassState[0], SlotCooking);
    EXPECT_EQ(k->PileStock[kPileWine], 2);
    EXPECT_TRUE(k->PlateMeat);  // the plate was not served
    EXPECT_FALSE(k->PressFlag[14]);
    h.touches(engine::TouchPhase::Ended, {{0, at(k->PileSprite[kPileWine])}, {1, at(k->PlateHit)}});
    EXPECT_FALSE(k->PressFlag[13]);
}

TEST_F(BarbecueTest, PilesRefillOnlyAfterRunningEmptyAndAtOnceWithTheAutoRefillProp) {
    ASSERT_NE(start(), nullptr);
    const int full = k->PileStock[2];
    const double refill = make(4) + 0.18;
    // Entries of PilePiece may be null, so each is tested before its visible flag is read.
    auto piecesShown = [&] {
        int n = 0;
        for (engine::Sprite* piece : k->PilePiece[2]) n += piece && piece->isVisible();
        return n;
    };
    // Meat on the plate takes side 2; its last portion empties the pile.
    auto plateTakingSide2 = [&] {
        // Puts medium meat without sides on the plate directly. Adding side 2 then gives dish 4.
        k->EmptyMainPlate();
        k->PlateMeat = true;
        k->PlateDoneness = 1;
    };
    plateTakingSide2();
    k->PileStock[2] = 1;
    k->ClickTrueAddFoodsPile(2);
    EXPECT_EQ(k->PileStock[2], 0);
    EXPECT_EQ(k->GetPlateMainNeedId(), 4);
    // The refill state is -1 while no refill runs, 0 while one is running and 1 once it has
    // finished. The marker shows only while the empty pile waits for its tap.
    EXPECT_EQ(k->PileRefillState[2], -1);
    EXPECT_TRUE(k->RefillMarker[2]->isVisible());
    // The empty pile tapped starts its refill; a second tap changes nothing.
    tap(k->PileSprite[2]);
    k->AllFoodCancelled({0, 0});
    EXPECT_EQ(k->PileRefillState[2], 0);
    EXPECT_FALSE(k->RefillMarker[2]->isVisible());
    // The second tap falls 0.3 s before the end, and the 0.4 s after it pass the end by 0.1 s. If
    // that tap had restarted the refill, the pile would still be empty at the check.
    h.advance(refill - 0.3);
    tap(k->PileSprite[2]);
    k->AllFoodCancelled({0, 0});
    EXPECT_EQ(k->PileStock[2], 0);
    const int keys = effectPlays("GetKey");
    h.advance(0.4);
    EXPECT_EQ(k->PileStock[2], full);
    EXPECT_EQ(k->PileRefillState[2], 1);
    EXPECT_EQ(effectPlays("GetKey"), keys + 1);
    EXPECT_EQ(piecesShown(), full);
    // With the prop the refill starts as the last portion goes.
    GameInfoStateData.PropBoolUse[9] = true;
    plateTakingSide2();
    k->PileStock[2] = 1;
    k->ClickTrueAddFoodsPile(2);
    // No tap was made here: the state goes straight to 0, and the marker that asks for a tap stays
    // hidden.
    EXPECT_EQ(k->PileRefillState[2], 0);
    EXPECT_FALSE(k->RefillMarker[2]->isVisible());
    GameInfoStateData.PropBoolUse[9] = false;
}

// The steak pile holds a single batch at a time. The test empties it steak by steak with a
// finished batch waiting in the oven, which must not come out until the last steak is gone.
TEST_F(BarbecueTest, AFiveSteakBatchGoesOneByOneAndADoneOvenWaitsForTheLastSteak) {
    ASSERT_NE(start(), nullptr);
    k->SteakBatchNum = 5;
    k->SteakAddOvenFoods();
    h.advance(make(kKitchenSteakOven) + 0.25);
    ASSERT_EQ(k->SteakOvenState, SlotRipe);
    tap(k->SteakOvenHit);
    k->AllFoodCancelled({0, 0});
    EXPECT_EQ(k->SteakOvenState, SlotEmpty);
    EXPECT_EQ(k->PileStock[kPileSteaks], 5);
    EXPECT_TRUE(k->SteakBatchNode->isVisible());
    EXPECT_EQ(visibleChildren(k->SteakBatchNode), 5);
    // A second batch is done while steaks of the first are left.
    k->SteakAddOvenFoods();
    h.advance(make(kKitchenSteakOven) + 0.25);
    const char* names[] = {"1", "2", "3", "4", "5"};
    for (int taken = 0; taken < 5; ++taken) {
        SCOPED_TRACE(taken);
        // At taken == 4 one steak is still on the pile. Even that one blocks the oven: the tap is
        // refused with the error sound and the batch stays ripe.
        if (taken == 4) {
            const int errors = effectPlays("ClickFoodError");
            tap(k->SteakOvenHit);
            k->AllFoodCancelled({0, 0});
            EXPECT_EQ(effectPlays("ClickFoodError"), errors + 1);
            EXPECT_EQ(k->SteakOvenState, SlotRipe);
        }
        tap(k->PileSprite[kPileSteaks]);
        k->AllFoodCancelled({0, 0});
        EXPECT_EQ(sbtest::PlayedAnimation(k->SteakBatchNode), names[taken]);
        EXPECT_EQ(k->PileStock[kPileSteaks], 4 - taken);
        // The steak plate takes three steaks, so it is emptied after the third. Otherwise the
        // fourth and fifth would be refused and stay on the pile.
        if (taken % 3 == 2) k->EmptySteakPlate();
    }
    h.advance(1.3);
    EXPECT_EQ(visibleChildren(k->SteakBatchNode), 0);
    // Now the second batch comes out; four steaks show their still frame.
    k->SteakBatchNum = 4;
    tap(k->SteakOvenHit);
    EXPECT_EQ(k->PileStock[kPileSteaks], 4);
    EXPECT_EQ(visibleChildren(k->SteakBatchNode), 4);
}

TEST_F(BarbecueTest, ABatchThatCannotBeTakenOutBurnsUnlessTheSteaksAreUsed) {
    ASSERT_NE(start(), nullptr);
    // One steak left on the pile is enough to make SteakComplete refuse, so the ripe batch stays
    // in the oven and its burn time runs on.
    k->PileStock[kPileSteaks] = 1;
    k->SteakAddOvenFoods();
    h.advance(make(kKitchenSteakOven) + 0.25);
    k->SteakComplete();
    EXPECT_EQ(k->SteakOvenState, SlotRipe);
    h.advance(bad(kKitchenSteakOven) + 0.1);
    EXPECT_EQ(k->SteakOvenState, SlotBurnt);
    EXPECT_EQ(k->SteakOvenGlow->getOpacity(), kGlowDimmed);
    // A scorch rescue starts the batch again.
    k->OverUsePropId(1);
    EXPECT_EQ(k->SteakOvenState, SlotCooking);
}

// The ids follow 17 + garnish + 4 * (steaks - 1). Both garnishes (3) with two steaks give 17 + 3 +
// 4 = 24.
TEST_F(BarbecueTest, TheSteakPlatesDishFollowsItsSteaksAndGarnishes) {
    ASSERT_NE(start(), nullptr);
    // By garnishes (none, A, B, both) and steaks 1-3.
    const int expected[4][3] = {{17, 21, 25}, {18, 22, 26}, {19, 23, 27}, {20, 24, 28}};
    for (int garnish = 0; garnish < 4; ++garnish) {
        k->EmptySteakPlate();
        if (garnish & 1) {
            EXPECT_TRUE(k->BoolAddFoodsFunc(kFoodGarnishA));
        }
        if (garnish & 2) {
            EXPECT_TRUE(k->BoolAddFoodsFunc(kFoodGarnishB));
        }
        EXPECT_EQ(k->GetSteakPlateNeedId(), -1);  // garnishes alone are no dish
        for (int steaks = 1; steaks <= 3; ++steaks) {
            // The stock is set to 1 before each call, so every call has exactly one steak to move
            // and no batch needs cooking.
            k->PileStock[kPileSteaks] = 1;
            k->SteakAddFoodsPlate();
            EXPECT_EQ(k->GetSteakPlateNeedId(), expected[garnish][steaks - 1]) << garnish;
        }
        // A fourth steak waits on the batch.
        k->PileStock[kPileSteaks] = 1;
        // The refused steak stays in the stock, so nothing is lost when the plate already has
        // three.
        k->SteakAddFoodsPlate();
        EXPECT_EQ(k->PileStock[kPileSteaks], 1);
    }
}

// The same tap on the steak plate either serves it or counts towards throwing it away. With
// garnish alone there is no dish to serve, so the first tap is counted and the second clears the
// plate.
TEST_F(BarbecueTest, AGarnishOnlyPlateIsTrashableButNotServableAndAnEmptyPlateServesNothing) {
    ASSERT_NE(start(), nullptr);
    ASSERT_NE(wanting({17}), nullptr);
    k->BoolAddFoodsFunc(kFoodGarnishA);
    tap(k->SteakPlateHit);
    k->AllFoodCancelled({0, 0});
    EXPECT_TRUE(k->SteakPlateGarnish[0]);
    EXPECT_EQ(k->SteakPlateTrashTaps, 1);
    h.step();
    tap(k->SteakPlateHit);
    k->AllFoodCancelled({0, 0});
    EXPECT_FALSE(k->SteakPlateGarnish[0]);
    // One steak is served; the plate is empty again and serves nothing.
    k->PileStock[kPileSteaks] = 2;
    k->SteakAddFoodsPlate();
    // Entry 8 of the plan counts steak dishes, as entry 6 does main dishes. It must stand still
    // when the empty plate is tapped at the end.
    const int plans = AchievementData.HouseAchiPlan[kHouse][8];
    tap(k->SteakPlateHit);
    k->AllFoodCancelled({0, 0});
    EXPECT_EQ(AchievementData.HouseAchiPlan[kHouse][8], plans + 1);
    EXPECT_EQ(k->GetSteakPlateNeedId(), -1);
    EXPECT_FALSE(k->SteakPlateSlot[0]);
    h.advance(1.0);
    tap(k->SteakPlateHit);
    EXPECT_EQ(AchievementData.HouseAchiPlan[kHouse][8], plans + 1);
}

TEST_F(BarbecueTest, AThreeServingBottleLosesItsMarksTwoTwoAndOneAndShowsTheNewBottleLast) {
    ASSERT_NE(start(), nullptr);
    rebuildWith({{kKitchenWine, 3}, {kKitchenGlasses, 3}});
    auto shown = [&] {
        int n = 0;
        // A mark can be visible and yet fully faded, so opacity is tested as well as the flag.
        for (engine::Sprite* m : k->WineLevelMark) n += m->isVisible() && m->getOpacity() > 0;
        return n;
    };
    EXPECT_EQ(shown(), 5);
    // Five marks are shared among three servings: 5 - 2 = 3, 3 - 2 = 1, 1 - 1 = 0. The last
    // serving thus clears the bottle completely even though 5 does not divide by 3.
    for (int left : {3, 1, 0}) {
        k->AutoSetGlassAddWater();
        h.advance(1.1);
        EXPECT_EQ(shown(), left);
    }
    EXPECT_EQ(k->PileStock[kPileWine], 0);
    h.advance(1.2);
    for (int g = 0; g < 3; ++g) EXPECT_EQ(k->GlassState[g], SlotRipe);
    // The refill: the new bottle only in its last half second.
    tap(k->PileSprite[kPileWine]);
    k->AllFoodCancelled({0, 0});
    ASSERT_EQ(k->PileRefillState[kPileWine], 0);
    const double refill = make(kKitchenWine) + 0.18;
    // The checks fall 0.6 s and 0.4 s before the refill ends and 0.1 s after it. At the middle one
    // the opening animation stands in for the bottle sprite, so the two are not shown together.
    h.advance(refill - 0.6);
    EXPECT_FALSE(k->WineOpenNode->isVisible());
    h.advance(0.2);
    EXPECT_TRUE(k->WineOpenNode->isVisible());
    EXPECT_FALSE(k->PileSprite[kPileWine]->isVisible());
    h.advance(0.5);
    EXPECT_FALSE(k->WineOpenNode->isVisible());
    EXPECT_TRUE(k->PileSprite[kPileWine]->isVisible());
    EXPECT_EQ(k->PileStock[kPileWine], 3);
    EXPECT_EQ(shown(), 5);
    // A served glass is empty again.
    k->EmptyGlass(0);
    EXPECT_EQ(k->GlassState[0], SlotEmpty);
}

TEST_F(BarbecueTest, BurntMeatGoesAfterNTapsWithinTheResetTimeAndNoTapCountsDuringALesson) {
    ASSERT_NE(start(), nullptr);
    GameComData.TrashClickNum = 3;
    grillTo(2);
    h.advance(bad(kKitchenGrill) + 0.2);
    ASSERT_EQ(k->Grill[0].state, SlotBurnt);
    // During a lesson no tap counts.
    scene->BoolTeach = true;
    // Called directly because its return value is the point: false means the tap was not taken as
    // a trash tap, and the counter stays at 0.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(k->ClickDeleteTrash(at(k->GrillHit[0])));
    EXPECT_EQ(k->GrillTrashTaps[0], 0);
    scene->BoolTeach = false;
    // Two taps, then the reset time passes: counting starts again.
    tap(k->GrillHit[0]);
    // Taps 0.1 s apart add up, while a pause of 0.45 s sets the counter back to 0. The three taps
    // below are therefore a full new count and not the end of the old one.
    h.advance(0.1);
    tap(k->GrillHit[0]);
    EXPECT_EQ(k->GrillTrashTaps[0], 2);
    h.advance(0.45);
    EXPECT_EQ(k->GrillTrashTaps[0], 0);
    for (int i = 0; i < 3; ++i) {
        tap(k->GrillHit[0]);
        h.advance(0.1);
    }
    EXPECT_EQ(k->Grill[0].state, SlotEmpty);
    EXPECT_EQ(k->GrillMeatNode[0], nullptr);
}

// A kitchen on its own that records its failure reports.
struct ReportingKitchen : GameScene_8_Barbecue {
    // Packs both numbers into one, so kind 1 with index 4 is stored as 104. That stays readable as
    // long as an index is below 100. It returns false, and the tests below see the element still
    // burn or empty afterwards.
    bool ReportFailure(int kind, int index) override {
        reports.push_back(kind * 100 + index);
        return false;
    }
    std::vector<int> reports;
};

// Builds a kitchen without a level or scene, with every kitchen row set to the same count, 3 s to
// make and 4 s to burn. The house id, table and trash node are in place before
// CreateTableGoodsInit runs. Returns null if the object cannot be created.
ReportingKitchen* StandaloneKitchen(int num) {
    auto* kitchen = engine::createObject<ReportingKitchen>();
    if (!kitchen) return nullptr;
    kitchen->HouseId = kHouse;
    kitchen->TableSprite = engine::Sprite::create();
    kitchen->addChild(kitchen->TableSprite);
    kitchen->TrashNode = engine::Node::create();
    kitchen->addChild(kitchen->TrashNode);
    for (int i = 0; i < 12; ++i) {
        // Foods 0 to 7 are unlocked and 8 to 11 are not.
        kitchen->FoodBoolClear[i] = i < 8;
        kitchen->KitchenBoolClear[i] = true;
        kitchen->KitchenInfo[i][DataReadGame::SlotNum] = num;
        kitchen->KitchenInfo[i][DataReadGame::SlotMakeTime] = 3;
        kitchen->KitchenInfo[i][DataReadGame::SlotBadTime] = 4;
    }
    kitchen->CreateTableGoodsInit(nullptr);
    return kitchen;
}

// Kind 1 reports a burn and kind 2 something thrown away, each with the element's index. Grill
// slots use their own number; for trash the main plate is 4, a holding plate 5 plus its number
// (plate 2 gives 7), the steak oven 8 and the steak plate 9.
TEST_F(BarbecueTest, TrashTapsReportTheirElementsIndexAndBurnsReportTheirs) {
    ReportingKitchen* kitchen = StandaloneKitchen(3);
    ASSERT_NE(kitchen, nullptr);
    kitchen->OvenAddFoods(1);
    // The slot is made ripe and well done by hand, the stage from which meat burns, so the burn
    // can be called without waiting.
    kitchen->Grill[1].state = SlotRipe;
    kitchen->GrillDoneness[1] = 2;
    kitchen->DeleteOvenFoodsBad(1);
    kitchen->SteakAddOvenFoods();
    kitchen->SteakOvenState = SlotRipe;
    kitchen->SteakOvenBad();
    EXPECT_EQ(kitchen->reports, (std::vector<int>{101, 104}));
    kitchen->PlateMeat = true;
    kitchen->HoldDishId[2] = 3;
    kitchen->BoolAddFoodsFunc(kFoodGarnishB);
    struct Case {
        engine::Node* hit;
        int report;
    };
    const Case cases[] = {
        {kitchen->GrillHit[1], 201},  {kitchen->PlateHit, 204},      {kitchen->HoldHit[2], 207},
        {kitchen->SteakOvenHit, 208}, {kitchen->SteakPlateHit, 209},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        kitchen->reports.clear();
        // The first tap is accepted but only counted, and the second throws the food away and
        // reports it. No time passes between them, so the counter cannot reset.
        EXPECT_TRUE(kitchen->ClickDeleteTrash(at(c.hit)));
        EXPECT_TRUE(kitchen->reports.empty());
        EXPECT_TRUE(kitchen->ClickDeleteTrash(at(c.hit)));
        EXPECT_EQ(kitchen->reports, std::vector<int>{c.report});
        EXPECT_FALSE(kitchen->ClickDeleteTrash(at(c.hit)));  // nothing left to throw away
    }
    EXPECT_EQ(kitchen->Grill[1].state, SlotEmpty);
    EXPECT_FALSE(kitchen->PlateMeat);
    EXPECT_EQ(kitchen->HoldDishId[2], -1);
    EXPECT_EQ(kitchen->SteakOvenState, SlotEmpty);
    EXPECT_FALSE(kitchen->SteakPlateGarnish[1]);
}

TEST_F(BarbecueTest, TheScorchRescueRestartsCookingAndRipeMeatFromRawAndClearsBurntMeat) {
    ReportingKitchen* kitchen = StandaloneKitchen(3);
    ASSERT_NE(kitchen, nullptr);
    const int states[3] = {SlotCooking, SlotRipe, SlotBurnt};
    for (int s = 0; s < 3; ++s) {
        kitchen->OvenAddFoods(s);
        kitchen->Grill[s].state = states[s];
        // Gives the three slots doneness 0, 1 and 3, matching cooking, medium and burnt.
        kitchen->GrillDoneness[s] = s + (s == 2 ? 1 : 0);
    }
    kitchen->SteakAddOvenFoods();
    kitchen->SteakOvenState = SlotBurnt;
    // The rescue treats burnt food in two ways: a burnt grill slot is emptied and freed, while the
    // burnt steak batch starts cooking again.
    kitchen->OverUsePropId(1);
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(kitchen->Grill[s].state, SlotCooking) << s;
        EXPECT_EQ(kitchen->GrillDoneness[s], 0) << s;
    }
    EXPECT_EQ(kitchen->Grill[2].state, SlotEmpty);
    EXPECT_FALSE(kitchen->GrillBusy[2]);
    EXPECT_EQ(kitchen->SteakOvenState, SlotCooking);
    // The trash rescue throws away only what burnt.
    kitchen->Grill[0].state = SlotBurnt;
    kitchen->SteakOvenState = SlotBurnt;
    kitchen->OverUsePropId(2);
    EXPECT_EQ(kitchen->Grill[0].state, SlotEmpty);
    EXPECT_EQ(kitchen->Grill[1].state, SlotCooking);
    EXPECT_EQ(kitchen->SteakOvenState, SlotEmpty);
}

// Too large a count is cut to the array size and a negative one becomes 0. The steak batch is the
// exception: it has a lower limit of its own, so both -2 and 1 are raised to kSteakBatchMin.
TEST_F(BarbecueTest, CountsOutsideTheArraysAreClampedWhenTheKitchenIsBuilt) {
    struct Case {
        int num;
        int grill, hold, glasses, stock, batch;
    };
    const Case cases[] = {
        {9, kGrillSlots, kHoldPlates, kGlasses, kPileStockMax, kSteakBatchMax},
        {-2, 0, 0, 0, 0, kSteakBatchMin},
        {1, 1, 1, 1, 1, kSteakBatchMin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.num);
        ReportingKitchen* kitchen = StandaloneKitchen(c.num);
        ASSERT_NE(kitchen, nullptr);
        EXPECT_EQ(kitchen->GrillNum, c.grill);
        EXPECT_EQ(kitchen->HoldNum, c.hold);
        EXPECT_EQ(kitchen->GlassNum, c.glasses);
        for (int p : {0, 1, 2, 3, 6, 7}) EXPECT_EQ(kitchen->PileStock[p], c.stock) << p;
        EXPECT_EQ(kitchen->SteakBatchNum, c.batch);
    }
}

}  // namespace

namespace {

// Steps until the lesson reaches `step` (or `seconds` pass).
bool StepTo(engine::testing::Harness& h, const TeachScene_8_Barbecue* teach, int step,
            double seconds) {
    // A step is a sixtieth of a second, so 20 seconds allow at most 1200 steps. The test is "at
    // least", because one action can move the lesson on by two steps, and a step already reached
    // returns true at once.
    for (int f = 0; f < seconds * 60 && teach->TeachStep < step; ++f) h.step();
    return teach->TeachStep >= step;
}

// True while lesson `script` of this house is still to be played. Finishing a lesson clears its
// key; leaving halfway keeps it.
bool KeyPending(int script) {
    return GameControl::GetBoolDataInfoValue(saved_keys::kHouseTeachSign, true, kHouse, script, -1);
}

class BarbecueLessonTest : public BarbecueTest {
protected:
    // The level id is set before the level starts, since it decides which lesson runs. The
    // kitchen's teach node comes back even when no lesson starts; its TeachScriptId is then -1.
    TeachScene_8_Barbecue* startLesson(int level) {
        LoadingStaticData.LevelId = level;
        scene = startLevel();
        if (!scene) return nullptr;
        k = scene->GameBarbecue;
        // Every customer look gets a wait time of 90, so the long pauses in these tests do not
        // outlast a customer's patience.
        for (int look = 0; look < PeopleData::kLookCount; ++look)
            PeopleSaveLook.GameWaitTime[look] = 90;
        return k ? k->TeachNode : nullptr;
    }
};

TEST_F(BarbecueLessonTest, TheGrillLessonRunsEndToEndAndHandsTheLevelBack) {
    TeachScene_8_Barbecue* teach = startLesson(0);
    ASSERT_NE(teach, nullptr);
    ASSERT_EQ(teach->TeachScriptId, 0);
    EXPECT_TRUE(scene->BoolTeach);
    ASSERT_TRUE(StepTo(h, teach, 3, 20));
    // While the lesson waits for the meat, only touch kind 0 is let through.
    for (int kind = -1; kind <= 4; ++kind) EXPECT_EQ(teach->TeachTouchStep(kind), kind == 0);
    // Side piles and the wine are shut for the whole lesson.
    tap(k->PileSprite[1]);
    tap(k->PileSprite[kPileWine]);
    EXPECT_EQ(k->PileStock[1], k->PileStockFull[1]);
    EXPECT_EQ(k->GlassState[0], SlotEmpty);
    tap(k->PileSprite[kPileMeat]);
    // One tap takes the lesson from step 3 to 5, so nothing waits at step 4.
    EXPECT_EQ(teach->TeachStep, 5);
    EXPECT_EQ(k->Grill[0].state, SlotCooking);
    // The first customer's meat stays medium until it is taken.
    ASSERT_TRUE(StepTo(h, teach, 7, make(kKitchenGrill) + 1));
    // In normal play this wait would carry the meat past well done to burnt. Here it must still be
    // medium, or the first customer's dish could no longer be made.
    h.advance(kWellDoneSeconds + bad(kKitchenGrill) + 1);
    EXPECT_EQ(k->GrillDoneness[0], 1);
    EXPECT_EQ(k->Grill[0].state, SlotRipe);
    tap(k->GrillHit[0]);
    EXPECT_EQ(teach->TeachStep, 9);
    EXPECT_EQ(k->GetPlateMainNeedId(), 0);
    tap(k->PlateHit);
    EXPECT_EQ(teach->TeachStep, 11);
    // The meat pile is marked only when the first customer has left and
    // the second one's bubble is up, in either order.
    bool markedEarly = false;
    for (int f = 0; f < 30 * 60 && teach->TeachStep < 14; ++f) {
        h.step();
        // The marker is watched on every frame, as one shown too early could be gone again by the
        // time step 14 is reached.
        if (teach->TeachStep < 13 && teach->ShowyNode[1]) markedEarly = true;
    }
    ASSERT_EQ(teach->TeachStep, 14);
    EXPECT_FALSE(markedEarly);
    EXPECT_NE(teach->ShowyNode[1], nullptr);
    tap(k->PileSprite[kPileMeat]);
    EXPECT_EQ(teach->TeachStep, 16);
    // The second customer's meat goes on to well done and stops there.
    ASSERT_TRUE(StepTo(h, teach, 18, make(kKitchenGrill) + kWellDoneSeconds + 1));
    EXPECT_EQ(k->GrillDoneness[0], 2);
    h.advance(bad(kKitchenGrill) + 1);
    EXPECT_EQ(k->Grill[0].state, SlotRipe);
    tap(k->GrillHit[0]);
    EXPECT_EQ(k->GetPlateMainNeedId(), 1);
    tap(k->PlateHit);
    EXPECT_EQ(teach->TeachScriptId, -1);
    // The step stays at its last value after the lesson; it is the script id of -1 that opens all
    // the gates again. Only this lesson's key is cleared, and the steak lesson's is still true.
    EXPECT_EQ(teach->TeachStep, 22);
    EXPECT_FALSE(scene->BoolTeach);
    EXPECT_FALSE(KeyPending(0));
    EXPECT_TRUE(KeyPending(1));
    EXPECT_TRUE(scene->isScheduled(kPeopleSpawnKey));
    // Normal play: every gate open, meat burns again.
    for (int kind = -1; kind <= 4; ++kind) EXPECT_TRUE(teach->TeachTouchStep(kind));
    k->OvenAddFoods(0);
    h.advance(make(kKitchenGrill) + kWellDoneSeconds + bad(kKitchenGrill) + 1);
    EXPECT_EQ(k->Grill[0].state, SlotBurnt);
}

TEST_F(BarbecueLessonTest, TheSteakLessonWorksWithEveryBatchSize) {
    for (int batch = kSteakBatchMin; batch <= kSteakBatchMax; ++batch) {
        SCOPED_TRACE(batch);
        // The lesson clears its key when it finishes, so the key is set again for every batch
        // size.
        GameControl::SetBoolDataInfoValue(saved_keys::kHouseTeachSign, true, kHouse, 1, -1);
        TeachScene_8_Barbecue* teach = startLesson(TeachScene_8_Barbecue::kSteakLevel);
        ASSERT_NE(teach, nullptr);
        ASSERT_EQ(teach->TeachScriptId, 1);
        // Changed after the level has been built but before any batch is taken out, which is early
        // enough for the new size to count.
        k->SteakBatchNum = batch;
        ASSERT_TRUE(StepTo(h, teach, 103, 20));
        // The lesson's level is timed: its countdown stands still meanwhile.
        ASSERT_TRUE(scene->StatusBar->BoolTimeLevel);
        EXPECT_FALSE(scene->StatusBar->isScheduled("AutoPeopleTimeLabel"));
        tap(k->PileSprite[kPileMeat]);  // shut
        EXPECT_EQ(k->Grill[0].state, SlotEmpty);
        tap(k->SteakPile);
        EXPECT_EQ(teach->TeachStep, 105);
        ASSERT_TRUE(StepTo(h, teach, 107, make(kKitchenSteakOven) + 1));
        h.advance(bad(kKitchenSteakOven) + 1);
        EXPECT_EQ(k->SteakOvenState, SlotRipe);  // a lesson's batch never burns
        tap(k->SteakOvenHit);
        EXPECT_EQ(teach->TeachStep, 109);
        EXPECT_EQ(k->PileStock[kPileSteaks], batch);
        tap(k->PileSprite[kPileSteaks]);
        EXPECT_EQ(k->GetSteakPlateNeedId(), 17);
        tap(k->SteakPlateHit);
        EXPECT_EQ(teach->TeachStep, 113);
        // The second dish takes two steaks: the first tap moves the lesson on to step 115, and the
        // second makes it dish 21.
        tap(k->PileSprite[kPileSteaks]);
        EXPECT_EQ(teach->TeachStep, 115);
        tap(k->PileSprite[kPileSteaks]);
        EXPECT_EQ(k->GetSteakPlateNeedId(), 21);
        tap(k->SteakPlateHit);
        EXPECT_EQ(teach->TeachScriptId, -1);
        EXPECT_EQ(teach->TeachStep, 119);
        EXPECT_FALSE(scene->BoolTeach);
        EXPECT_FALSE(KeyPending(1));
        EXPECT_TRUE(scene->StatusBar->isScheduled("AutoPeopleTimeLabel"));
        // The lesson uses one steak for the first dish and two for the second, so a batch of 5
        // leaves 2. A batch smaller than 3 could not finish the lesson.
        EXPECT_EQ(k->PileStock[kPileSteaks], batch - 3);
    }
}

TEST_F(BarbecueLessonTest, EachLessonRunsOnlyOnItsLevelWhileItsKeyIsTrueAndItsFoodIsThere) {
    struct Case {
        int level;
        bool key0, key1, steak;
        int script;
    };
    // Level 0 depends on key 0 alone. Level 15 needs key 1 and the unlocked steak, whatever key 0
    // says. Level 2 starts no lesson even with both keys true.
    const Case cases[] = {
        {0, true, true, true, 0},    {15, true, true, true, 1}, {15, true, false, true, -1},
        {0, false, true, true, -1},  {2, true, true, true, -1}, {15, false, true, true, 1},
        {15, true, true, false, -1},
    };
    for (const Case& c : cases) {
        // The trace packs the row into one number: level 15 with both keys and no steak reads
        // 15110.
        SCOPED_TRACE(c.level * 1000 + c.key0 * 100 + c.key1 * 10 + c.steak);
        GameControl::SetBoolDataInfoValue(saved_keys::kHouseTeachSign, c.key0, kHouse, 0, -1);
        GameControl::SetBoolDataInfoValue(saved_keys::kHouseTeachSign, c.key1, kHouse, 1, -1);
        GameInfoStateData.FoodBoolClear[kHouse][kFoodSteak] = c.steak;
        TeachScene_8_Barbecue* teach = startLesson(c.level);
        ASSERT_NE(teach, nullptr);
        EXPECT_EQ(teach->TeachScriptId, c.script);
        EXPECT_EQ(scene->BoolTeach, c.script >= 0);
        // Starting a lesson must not use up its key, so it still has the value the row gave it.
        EXPECT_EQ(KeyPending(1), c.key1);
    }
}

TEST_F(BarbecueLessonTest, LeavingMidLessonKeepsTheKeyAndTheLessonStartsAgain) {
    TeachScene_8_Barbecue* teach = startLesson(0);
    ASSERT_NE(teach, nullptr);
    ASSERT_TRUE(StepTo(h, teach, 3, 20));
    // This tap moves the lesson past step 3 before the scene is replaced. The second start must
    // therefore begin from the top, which the check for a step below 3 shows.
    tap(k->PileSprite[kPileMeat]);
    h.director().replaceScene(engine::Scene::create());
    h.step();
    EXPECT_TRUE(KeyPending(0));
    teach = startLesson(0);
    ASSERT_NE(teach, nullptr);
    EXPECT_EQ(teach->TeachScriptId, 0);
    EXPECT_LT(teach->TeachStep, 3);
    EXPECT_TRUE(StepTo(h, teach, 3, 20));
}

}  // namespace
