// The pizza shop: the plate and menu rules, drink ids, prices, the pizza
// line (pick board, ovens, cutting board, vessels), the plate's toppings,
// the refill items and cup deliveries, trash taps, props and rescues, the
// count clamps and the first level's lesson (its whole level played by taps
// is a row of whole_level_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "app/RestaurantRows.h"
#include "data/GameScaneData.h"
#include "data/GlobalRecords.h"
#include "data/SavedKeys.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "level/customers/PeopleSpawnKey.h"
#include "level/statusbar/GameStatusBar.h"
#include "levelflow/GameOverLayer.h"
#include "restaurants/pizza/GameScene_9_Pizza.h"
#include "tests/src/level/CustomerFixture.h"
#include "tests/src/restaurants/pizza/PizzaPlayer.h"
#include "toolkit/GameControl.h"

namespace {

using namespace pizza;

// Tests the pizza kitchen in two settings: alone in a scene with counts and times chosen by the
// test, and inside a started level. The lone kitchen comes from kitchen(), which fills the food
// and kitchen tables before the table goods are built from them. Food then moves from pile to pick
// board, oven, cutting board, vessel and plate, either by taps or by direct calls that skip the
// earlier stations. Failures are read from recorded reports, and timed steps by advancing the
// harness.
constexpr int kHouse = 8;
constexpr int kMake = 5;
constexpr int kBad = 8;
constexpr int kRefill = 4;

// A kitchen that records its failure reports.
struct ReportingPizza : GameScene_9_Pizza {
    // Packs both values into one number: 100 is a pizza burnt in oven 0, and 204 is a throw with
    // element 4.
    bool ReportFailure(int kind, int index) override {
        reports.push_back(kind * 100 + index);
        return false;
    }
    std::vector<int> reports;
};

class PizzaTest : public sbtest::CustomerTest {
protected:
    void SetUp() override {
        RestaurantRows::Register();
        CustomerTest::SetUp();
        // Comes after the base set-up, so the pizza house is the choice in force when a test
        // starts its level.
        sbtest::SetUpPizzaHouse();
    }
    void TearDown() override {
        // The props are global, so one left on would change the tests that follow.
        GameInfoStateData.PropBoolUse[kPropAutoCut] = false;
        GameInfoStateData.PropBoolUse[KitchenFrame::kPropFryerElf] = false;
        CustomerTest::TearDown();
    }

    // A kitchen on its own in the running scene: three ovens, `taps` cutting
    // taps, vessels of five and stocks of `stock`, every food unlocked;
    // `nums` overrides single kitchens' counts.
    ReportingPizza* kitchen(int taps = 3, int stock = 5,
                            std::initializer_list<std::pair<int, int>> nums = {}) {
        // Loaded before the goods are built, since their pictures are looked up among these
        // frames.
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(
            "GameScene/Scene_8_level/SceneGoodsPlist.plist");
        auto* k = engine::createObject<ReportingPizza>();
        // The kitchen runs without a level here, so the table and trash nodes are supplied by
        // hand.
        k->TableSprite = engine::Sprite::create();
        k->addChild(k->TableSprite);
        k->TrashNode = engine::Node::create();
        k->addChild(k->TrashNode);
        for (int i = 0; i < 11; ++i) {
            k->FoodBoolClear[i] = true;
            k->KitchenBoolClear[i] = true;
            // Entry 0 is the ovens, 1 the cutting taps, 2 to 4 the vessels and 5 to 10 the refill
            // items. The bake takes 5 s and a refill 4 s.
            k->KitchenInfo[i][DataReadGame::SlotNum] = i == 0   ? 3
                                                       : i == 1 ? taps
                                                       : i < 5  ? 5
                                                                : stock;
            k->KitchenInfo[i][DataReadGame::SlotMakeTime] = i == 0 ? kMake : kRefill;
            k->KitchenInfo[i][DataReadGame::SlotBadTime] = kBad;
        }
        // Comes after the loop, which would otherwise overwrite the overrides.
        for (auto [kitchen, num] : nums) k->KitchenInfo[kitchen][DataReadGame::SlotNum] = num;
        h.scene()->addChild(k);
        // Reads the counts filled in above, so changes to KitchenInfo have to be made before this
        // call.
        k->CreateTableGoodsInit(nullptr);
        k->touchDispatcher();
        h.step();
        k_ = k;
        return k;
    }
    void tap(engine::Node* n) {
        ASSERT_NE(n, nullptr);
        h.tap(at(n));
        h.step();
    }
    static engine::Vec2 at(engine::Node* n) { return engine::testing::Harness::worldPosition(n); }
    // A pizza of `kind` picked and put into the first free oven.
    void bake(int kind) {
        // Needs an empty pick board and a free oven: with a pizza already picked the pile tap is
        // ignored, and with no free oven the second tap counts as a trash tap.
        tap(k_->PileHit[kind]);
        tap(k_->PickHit);
    }
    // A baked pizza of kind `kind` in oven 0 moved to the board.
    void toBoard(int kind) {
        bake(kind);
        // Just past ripening, which comes between 5.1 and 5.25 s. Oven 0 has to be the first free
        // one and the board empty, or the tap does not move this pizza.
        h.advance(kMake + 0.3);
        tap(k_->OvenHit[0]);
    }
    int slices(int kind) const {
        return static_cast<int>(std::count(std::begin(k_->VesselSlotFull[kind]),
                                           std::end(k_->VesselSlotFull[kind]), true));
    }
    // A missing sprite gives an empty name, so a failed lookup shows as a mismatch and not a
    // crash.
    static std::string pictureOf(const engine::Sprite* s) { return s ? s->getSourceName() : ""; }

    ReportingPizza* k_ = nullptr;
};

// ---- the rules ------------------------------------------------------------------------

TEST_F(PizzaTest, PlatesTakeTheirIdFromThePlateRuleInAnyLayingOrder) {
    auto* k = kitchen();
    struct Case {
        std::vector<int> slices;
        bool chili, shrimp;
        int id;
    };
    // For a plate of one kind the id is 12 times the kind, plus the slices less one, plus 3 for
    // chili or 9 for both toppings. Three slices of kind 2 with both give 24 + 2 + 9 = 35. Mixed
    // plates have ids from 36 on.
    const Case cases[] = {
        {{2, 0, 2}, true, false, 59}, {{0}, true, true, 9},        {{2, 2, 2}, true, true, 35},
        {{1, 2}, false, false, 38},   {{2, 1, 2}, true, true, 75}, {{0}, false, false, 0},
        {{0, 0}, false, false, 1},    {{0}, true, false, 3},       {{1, 0}, false, false, 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Clears the plate of the case before, whose slices would otherwise count towards this id.
        k->TrashDeleteGoods(3, 0);
        for (int s : c.slices) {
            // The vessel is filled before each slice is taken, so a case can never run out of
            // slices.
            k->PizzaVesselAddFoods(s);
            k->ClickAddPizzaFoods(s);
        }
        if (c.chili) k->ClickAddPizzaChilliShrimp(kItemChili);
        if (c.shrimp) k->ClickAddPizzaChilliShrimp(kItemShrimp);
        EXPECT_EQ(k->PlateDishId, c.id);
    }
    // Every row of the table is reached by laying its own contents.
    for (int id = 0; id < pizzaplates::kPlateCount; ++id) {
        k->TrashDeleteGoods(3, 0);
        const pizzaplates::PlateInfo& row = k->PizzaPlateInfo[id];
        // Lays the row from its last slot to its first, so the id cannot depend on the slices
        // arriving in table order. Negative slots are empty.
        for (int s = 2; s >= 0; --s)
            if (row[s] >= 0) {
                k->PizzaVesselAddFoods(row[s]);
                k->ClickAddPizzaFoods(row[s]);
            }
        // Toppings use up stock and this loop lays far more than five, so the stocks are topped up
        // for every row. A 0 in the topping columns means that the topping is on the plate.
        k->ReplenishStock[kItemChili] = k->ReplenishStock[kItemShrimp] = 5;
        if (row[3] == 0) k->ClickAddPizzaChilliShrimp(kItemChili);
        if (row[4] == 0) k->ClickAddPizzaChilliShrimp(kItemShrimp);
        EXPECT_EQ(k->PlateDishId, id);
    }
}

TEST_F(PizzaTest, ToppingsLaidFirstGiveNoIdUntilTheFirstSlice) {
    auto* k = kitchen();
    k->ClickAddPizzaChilliShrimp(kItemChili);
    EXPECT_EQ(k->PlateDishId, -1);
    k->ClickAddPizzaChilliShrimp(kItemChili);  // a second chili bounces and takes nothing
    // One portion of five is gone: the refused chili cost nothing.
    EXPECT_EQ(k->ReplenishStock[kItemChili], 4);
    k->PizzaVesselAddFoods(1);
    k->ClickAddPizzaFoods(1);
    EXPECT_EQ(k->PlateDishId, 12 + 3);  // one slice of kind 1 with chili
    // A fourth slice bounces and stays in its vessel.
    k->ClickAddPizzaFoods(1);
    k->ClickAddPizzaFoods(1);
    // Two are left, since three of the vessel's five slices now lie on the plate.
    const int left = slices(1);
    k->ClickAddPizzaFoods(1);
    EXPECT_EQ(slices(1), left);
    EXPECT_EQ(k->PlateDishId, 12 + 3 + 2);
}

TEST_F(PizzaTest, TheMenuFollowsItsRuleAndEachFoodIsPricedOncePerOccurrence) {
    struct Row {
        int dish;
        std::vector<int> foods;
    };
    // Foods 0 to 2 are slices, 3 and 4 the toppings, 5 to 7 the cups and 8 to 10 the dusts. Dish
    // 75 holds food 2 twice and so pays for it twice.
    const Row rows[] = {{0, {0}},       {1, {0, 0}},        {2, {0, 0, 0}},        {3, {0, 3}},
                        {9, {0, 3, 4}}, {36, {0, 1}},       {75, {1, 2, 2, 3, 4}}, {76, {5, 8}},
                        {83, {6, 8}},   {96, {7, 8, 9, 10}}};
    for (const Row& r : rows) {
        const KitchenMenuDish& d = kMenu[r.dish];
        // The row's position and its dish number must agree, because other tests index the table
        // by dish.
        EXPECT_EQ(d.dish, r.dish);
        EXPECT_EQ(std::vector<int>(d.foods, d.foods + d.foodCount), r.foods) << r.dish;
    }
    ASSERT_NE(startLevel(), nullptr);
    GameScene_9_Pizza* k = level()->GamePizza;
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->TeachNode->getTag(), 530);
    auto price = [&](int food) { return k->FoodInfo[food][DataReadGame::SlotGamePrice]; };
    // With a price of zero the sums below would match even if nothing had been added up.
    ASSERT_GT(price(0), 0);
    EXPECT_EQ(GameScaneData.FoodPrice[2], 3 * price(0));
    for (const KitchenMenuDish& d : kMenu) {
        int sum = 0;
        for (int f = 0; f < d.foodCount; ++f) sum += price(d.foods[f]);
        EXPECT_EQ(GameScaneData.FoodPrice[d.dish], sum) << d.dish;
    }
}

TEST_F(PizzaTest, DrinksAreCupAndDustCombinationAndACupWithoutDustIsNoDish) {
    auto* k = kitchen();
    struct Case {
        int cup;
        std::vector<int> dusts;
        int id;
    };
    // Each cup has seven dust combinations from 76 on: the single dusts, the pairs, then all
    // three. Cup 2 with all dusts is 76 + 2 * 7 + 6 = 96, in whatever order they are added.
    const Case cases[] = {
        {0, {0}, 76}, {1, {1}, 84}, {2, {2, 0, 1}, 96}, {0, {2, 0}, 80}, {1, {2, 1}, 88}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        k->TrashDeleteGoods(4, 0);
        for (int& s : k->ReplenishStock) s = 5;
        k->CupOnTable[c.cup] = true;
        k->ClickAddTableDrinks(c.cup);
        // A cup alone matches no dish, so it cannot be served yet.
        EXPECT_EQ(k->CupDishId, -1);
        for (int d : c.dusts) k->ClickAddTableDust(kItemDust0 + d);
        // The portion count below stays at 4 after this: the repeated dust is neither added nor
        // taken from stock.
        k->ClickAddTableDust(kItemDust0 + c.dusts[0]);  // a dust already on does nothing
        EXPECT_EQ(k->CupDishId, c.id);
        EXPECT_EQ(k->ReplenishStock[kItemDust0 + c.dusts[0]], 4);
    }
    // A second cup while one stands bounces and stays on the table.
    k->CupOnTable[2] = true;
    k->ClickAddTableDrinks(2);
    EXPECT_TRUE(k->CupOnTable[2]);
    // Still the cup of the last case; the one on the table did not replace it.
    EXPECT_EQ(k->CupKind, 1);
}

// ---- the pizza line ---------------------------------------------------------------------

TEST_F(PizzaTest, WithEveryOvenBakingAPickBoardTapKeepsThePizzaAndCountsATrashTap) {
    auto* k = kitchen();
    for (int kind : {0, 1, 2}) bake(kind);
    for (int o = 0; o < kOvens; ++o) EXPECT_EQ(k->Oven[o].state, SlotCooking) << o;
    EXPECT_EQ(k->OvenKind[2], 2);
    EXPECT_EQ(k->PickTrashTaps, 0);  // a tap that put its pizza in counts none
    tap(k->PileHit[1]);
    tap(k->PickHit);
    EXPECT_EQ(k->PickKind, 1);
    // With no oven free the same tap that would have baked the pizza counts towards throwing it
    // away. One tap is not enough, so the pizza stays.
    EXPECT_EQ(k->PickTrashTaps, 1);
    h.advance(0.5);
    EXPECT_EQ(k->PickTrashTaps, 0);
    // Once an oven is free the next tap puts the pizza in there.
    h.advance(kMake);
    // More than 5.18 s have passed, so the pizza in oven 1 is ripe and moves to the empty board,
    // which frees the oven.
    tap(k->OvenHit[1]);
    EXPECT_EQ(k->Oven[1].state, SlotEmpty);
    tap(k->PickHit);
    EXPECT_EQ(k->PickKind, -1);
    EXPECT_EQ(k->OvenKind[1], 1);
    EXPECT_EQ(k->Oven[1].state, SlotCooking);
}

TEST_F(PizzaTest, ARipePizzaWaitingForABusyBoardKeepsItsTimerAndBurns) {
    auto* k = kitchen();
    // Left uncut on purpose, to keep the board occupied for the rest of the test.
    toBoard(0);
    ASSERT_TRUE(k->BoardBusy);
    bake(1);
    h.advance(kMake + 0.3);
    ASSERT_EQ(k->Oven[0].state, SlotRipe);
    tap(k->OvenHit[0]);
    EXPECT_EQ(k->Oven[0].state, SlotRipe);
    EXPECT_EQ(k->BoardKind, 0);
    // Ripe at about 5.2 s, the pizza burns 8 s later, and 5.3 + 8 = 13.3 s is just past that. If
    // the refused tap had restarted the timer, it would still be ripe here.
    h.advance(kBad);
    EXPECT_EQ(k->Oven[0].state, SlotBurnt);
    EXPECT_EQ(k->reports, std::vector<int>{100});
    // Two quick taps throw it away with report element 0.
    tap(k->OvenHit[0]);
    tap(k->OvenHit[0]);
    EXPECT_EQ(k->Oven[0].state, SlotEmpty);
    EXPECT_EQ(k->reports.back(), 200);
}

TEST_F(PizzaTest, CuttingPlaysItsStagesByTheTapCountAndFillsTheVesselAfterAThirdOfASecond) {
    struct Case {
        int taps;
        std::vector<int> stages;  // by tap
    };
    // A 0 marks a tap that starts no new stage. Three taps play stages 1, 2 and 3 in turn; more
    // taps leave gaps between them, and two taps reach only stage 1.
    const Case cases[] = {{3, {1, 2, 3}},
                          {4, {1, 0, 2, 3}},
                          {5, {0, 1, 0, 2, 0}},
                          {2, {0, 1}},
                          {7, {0, 1, 0, 2, 0, 3, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taps);
        for (int t = 0; t < c.taps; ++t) EXPECT_EQ(CutStage(c.taps, t), c.stages[t]) << t;
    }
    auto* k = kitchen(4);
    toBoard(2);
    for (int t = 0; t < 4; ++t) {
        // Checked before each tap, so the cut is shown to finish on the fourth and not earlier.
        EXPECT_EQ(k->BoardCutDone, 0);
        tap(k->BoardHit);
    }
    EXPECT_EQ(k->BoardCutDone, 1);
    tap(k->BoardHit);  // a cut pizza takes no more taps
    EXPECT_EQ(k->BoardTaps, 4);
    h.advance(0.25);
    // The slices land about a third of a second after the last tap: none at 0.25 s, five at 0.4 s.
    EXPECT_EQ(slices(2), 0);
    h.advance(0.15);
    EXPECT_EQ(slices(2), 5);
    EXPECT_FALSE(k->BoardBusy);
    EXPECT_EQ(k->BoardTaps, 0);
}

TEST_F(PizzaTest, AVesselIsFilledToCapacityAndAPizzaCutOntoAFullOneIsLost) {
    auto* k = kitchen(1);
    k->PizzaVesselAddFoods(0);
    for (int i = 0; i < 3; ++i) k->ClickAddPizzaFoods(0);
    EXPECT_EQ(slices(0), 2);
    toBoard(0);
    tap(k->BoardHit);
    h.advance(0.4);
    // The vessel held two, and a cut pizza fills it up to five; it does not add five to them.
    EXPECT_EQ(slices(0), 5);
    toBoard(0);
    tap(k->BoardHit);
    h.advance(0.4);
    // Nothing fits, yet the board is freed, so a full vessel cannot block the pizza line.
    EXPECT_EQ(slices(0), 5);
    EXPECT_FALSE(k->BoardBusy);
}

TEST_F(PizzaTest, TheAutoCutPropCutsInSixTenthsWhileTapsDoNothing) {
    GameInfoStateData.PropBoolUse[kPropAutoCut] = true;
    auto* k = kitchen(4);
    toBoard(1);
    // Decided when the pizza reaches the board, which is why the prop is switched on beforehand.
    EXPECT_TRUE(k->BoardAutoCut);
    tap(k->BoardHit);
    EXPECT_EQ(k->BoardTaps, 0);
    // The cut is still open at 0.5 s and done at 0.65 s. The usual wait for the slices to land
    // follows.
    h.advance(0.5);
    EXPECT_EQ(k->BoardCutDone, 0);
    h.advance(0.15);
    EXPECT_EQ(k->BoardCutDone, 1);
    h.advance(0.4);
    EXPECT_EQ(slices(1), 5);
    // While a lesson runs the player cuts.
    auto* teach = TeachScene_9_Pizza::create();
    h.scene()->addChild(teach);
    // Script 0 marks the lesson as running. The prop stays on, so the difference below comes with
    // the lesson.
    teach->TeachScriptId = 0;
    teach->TeachStep = 100;
    k->TeachObject = teach;
    toBoard(0);
    EXPECT_FALSE(k->BoardAutoCut);
    h.advance(1);
    EXPECT_EQ(k->BoardCutDone, 0);
}

TEST_F(PizzaTest, CountsOutsideTheArraysAreClampedAndNoTapsCutOnTheFirstTap) {
    engine::LogCapture logs;
    // Asks for 7 ovens, no cutting taps, 6 slices in vessel 0, 1 chili and 12 in entry 8; the
    // remaining stocks ask for 9.
    auto* k = kitchen(0, 9, {{0, 7}, {2, 6}, {5, 1}, {8, 12}});
    EXPECT_EQ(k->OvenNum, kOvens);
    // Zero is raised to one. A tap is what completes the cut, so the board still has a tap to
    // finish on.
    EXPECT_EQ(k->CutTaps, 1);
    EXPECT_EQ(k->SliceNum[0], kVesselSlots);
    // Chili has a lower bound as well: 1 is raised to 3, while the dust's 9 is cut to 5.
    EXPECT_EQ(k->ItemFull[kItemChili], 3);
    EXPECT_EQ(k->ItemFull[kItemDust0], 5);
    EXPECT_EQ(k->ItemFull[kItemShrimp], kStockPieces);
    EXPECT_EQ(k->ItemFull[kItemCups], kStockPieces);
    // The level follows the corrected count, not the one asked for: 3 gives level 0 and 5 gives
    // level 2.
    EXPECT_EQ(k->RepairLevel[kItemChili], 0);
    EXPECT_EQ(k->RepairLevel[kItemDust0], 2);
    EXPECT_TRUE(logs.contains("cutting taps count 0"));
    toBoard(0);
    tap(k->BoardHit);
    EXPECT_EQ(k->BoardCutDone, 1);
    h.advance(0.4);
    EXPECT_FALSE(k->BoardBusy);  // the line goes on
    EXPECT_EQ(slices(0), 5);
}

// ---- refills and drinks -----------------------------------------------------------------

TEST_F(PizzaTest, AChiliStockOfFourShowsItsPicturesAndHidesItsLogos) {
    auto* k = kitchen(3, 4);
    struct Step {
        const char* picture;  // "" hidden
        bool logos[3];
    };
    // The picture number is not the stock. With 3, 2 and 1 portions left the pictures are 4, 3 and
    // 1, and with none the content is hidden.
    const Step steps[] = {{"Chili_4.png", {true, true, true}},
                          {"Chili_3.png", {true, true, false}},
                          {"Chili_1.png", {true, false, false}},
                          {"", {false, false, false}}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.picture);
        k->ClickAddPizzaChilliShrimp(kItemChili);
        // The plate takes one chili only, so it is cleared for the next portion to be accepted.
        k->TrashDeleteGoods(3, 0);
        engine::Sprite* content = k->ItemContent[kItemChili];
        if (*s.picture) {
            EXPECT_NE(pictureOf(content).find(s.picture), std::string::npos) << pictureOf(content);
        }
        EXPECT_EQ(content->isVisible(), *s.picture != 0);
        for (int l = 0; l < 3; ++l) EXPECT_EQ(k->ChiliLogo[l]->isVisible(), s.logos[l]) << l;
    }
    // Empty but not refilling: -1 with the marker shown means that the item waits for a tap.
    // During the refill the state is 0.
    EXPECT_EQ(k->ReplenishState[kItemChili], -1);
    EXPECT_TRUE(k->ItemMarker[kItemChili]->isVisible());
    // A tap on the empty vessel refills it.
    tap(k->ItemHit[kItemChili]);
    EXPECT_EQ(k->ReplenishState[kItemChili], 0);
    EXPECT_FALSE(k->ItemMarker[kItemChili]->isVisible());
    h.advance(kRefill + 0.25);
    EXPECT_EQ(k->ReplenishStock[kItemChili], 4);
    // A full stock shows picture 5 even when it holds four portions.
    EXPECT_NE(pictureOf(k->ItemContent[kItemChili]).find("Chili_5.png"), std::string::npos);
    for (engine::Sprite* logo : k->ChiliLogo) EXPECT_TRUE(logo->isVisible());
}

TEST_F(PizzaTest, ADustTappedWithoutACupStartsItsRefillOnlyWhenEmpty) {
    auto* k = kitchen(3, 3);
    tap(k->ItemHit[kItemDust0 + 1]);
    EXPECT_EQ(k->ReplenishStock[kItemDust0 + 1], 3);
    EXPECT_EQ(k->ReplenishState[kItemDust0 + 1], -1);
    // Emptied by hand, because a dust without a cup uses nothing up. The same tap as before now
    // starts the refill.
    k->ReplenishStock[kItemDust0 + 1] = 0;
    tap(k->ItemHit[kItemDust0 + 1]);
    EXPECT_EQ(k->ReplenishState[kItemDust0 + 1], 0);
    h.advance(kRefill + 0.25);
    EXPECT_EQ(k->ReplenishStock[kItemDust0 + 1], 3);
    EXPECT_EQ(k->ReplenishState[kItemDust0 + 1], 1);
}

TEST_F(PizzaTest, ACupTakenWithAnEmptyStockWaitsForTheRefillAndThenEveryEmptySpotIsServed) {
    auto* k = kitchen(3, 3);
    // Each cup taken is replaced from the stock in 2.18 s.
    for (int cup = 0; cup < kKinds; ++cup) {
        tap(k->TableCupHit[cup]);
        // State 0 is a delivery on its way. It draws its cup from the stock at once, not on
        // arrival.
        EXPECT_EQ(k->CupState[cup], 0) << cup;
        // The serving cup is removed, since a second cup is refused while one stands there.
        k->TrashDeleteGoods(4, 0);
    }
    EXPECT_EQ(k->ReplenishStock[kItemCups], 0);
    EXPECT_TRUE(k->ItemMarker[kItemCups]->isVisible());
    // The delivery for cup 2 started last, so it is the one to watch: missing at 2.1 s, there at
    // 2.25 s.
    h.advance(2.1);
    EXPECT_FALSE(k->CupOnTable[2]);
    h.advance(0.15);
    for (int cup = 0; cup < kKinds; ++cup) EXPECT_TRUE(k->CupOnTable[cup]) << cup;
    // With the stock empty two cups taken leave their spots empty.
    for (int cup : {0, 2}) {
        tap(k->TableCupHit[cup]);
        k->TrashDeleteGoods(4, 0);
    }
    h.advance(5);
    EXPECT_FALSE(k->CupOnTable[0]);
    // No delivery was started, as the stock had nothing to give; -1 marks a spot with no cup and
    // none coming.
    EXPECT_EQ(k->CupState[2], -1);
    tap(k->ItemHit[kItemCups]);
    EXPECT_EQ(k->ReplenishState[kItemCups], 0);
    h.advance(kRefill + 0.18 + 0.05);
    EXPECT_EQ(k->ReplenishStock[kItemCups], 3);
    // The stock is full again, but the spots are served by a separate step that has not come yet.
    EXPECT_EQ(k->CupState[0], -1);
    h.advance(0.5);
    // 0.5 s after the refill every empty spot gets its delivery.
    EXPECT_EQ(k->CupState[0], 0);
    EXPECT_EQ(k->CupState[1], 1);
    EXPECT_EQ(k->CupState[2], 0);
    // Two spots were empty, so two of the three cups left the stock; spot 1 still had its cup and
    // drew none.
    EXPECT_EQ(k->ReplenishStock[kItemCups], 1);
    h.advance(2.25);
    for (int cup = 0; cup < kKinds; ++cup) EXPECT_TRUE(k->CupOnTable[cup]) << cup;
}

TEST_F(PizzaTest, WithTheRefillPropAnEmptyItemRefillsByItselfWithoutAMarker) {
    // The prop that cuts pizzas also drives the refills, hence the same flag as in the cutting
    // test.
    GameInfoStateData.PropBoolUse[kPropAutoCut] = true;
    // A stock of one, so that the first shrimp laid empties it.
    auto* k = kitchen(3, 1);
    k->ClickAddPizzaChilliShrimp(kItemShrimp);
    // The refill has begun with no tap on the item, and so the marker has nothing to ask for.
    EXPECT_EQ(k->ReplenishState[kItemShrimp], 0);
    EXPECT_FALSE(k->ItemMarker[kItemShrimp]->isVisible());
    EXPECT_FALSE(k->StockPiece[0][0]->isVisible());
    h.advance(kRefill + 0.25);
    EXPECT_EQ(k->ReplenishStock[kItemShrimp], 1);
    EXPECT_TRUE(k->StockPiece[0][0]->isVisible());
    EXPECT_FALSE(k->ItemMarker[kItemShrimp]->isVisible());
}

// ---- trash and props ----------------------------------------------------------------------

TEST_F(PizzaTest, TrashTapsThrowAwayWhatNobodyWantsWithTheirReportElements) {
    auto* k = kitchen();
    k->PizzaVesselAddFoods(0);
    tap(k->VesselHit[0]);
    ASSERT_EQ(k->PlateDishId, 0);
    tap(k->PlateHit);  // nobody wants it: a trash tap
    EXPECT_EQ(k->PlateTrashTaps, 1);
    tap(k->PlateHit);
    EXPECT_EQ(k->PlateDishId, -1);
    EXPECT_EQ(k->PlateSlice[0], -1);
    EXPECT_EQ(k->reports, std::vector<int>{204});
    // A plate with only a topping can be thrown away too; so can a cup and
    // a raw pizza on the pick board.
    k->ClickAddPizzaChilliShrimp(kItemShrimp);
    tap(k->PlateHit);
    tap(k->PlateHit);
    EXPECT_EQ(k->PlateShrimp, -1);
    tap(k->TableCupHit[0]);
    tap(k->ServingCupHit);
    tap(k->ServingCupHit);
    EXPECT_FALSE(k->CupInHand);
    EXPECT_EQ(k->ServingCup, nullptr);
    EXPECT_FALSE(k->PressFlag[21]);
    // With the ovens full, the taps on the pick board cannot bake the pizza and count as trash
    // taps.
    for (int kind : {0, 1, 2}) bake(kind);
    tap(k->PileHit[0]);
    tap(k->PickHit);
    tap(k->PickHit);
    EXPECT_EQ(k->PickKind, -1);
    // In order: the plate with a slice, the plate with only shrimp, the cup and the raw pizza.
    // Both plates report the same element.
    EXPECT_EQ(k->reports, (std::vector<int>{204, 204, 205, 203}));
}

TEST_F(PizzaTest, TheScorchRescueRebakesFromRawAndThrowsBurntOnesAway) {
    auto* k = kitchen();
    bake(0);
    h.advance(kMake + 0.3);
    bake(2);
    h.advance(kMake + 0.3);
    tap(k->PileHit[1]);
    tap(k->PickHit);
    // The three ovens are now about 13.6, 8.3 and 3 s into their run. With burning at about 13.2 s
    // and ripening at 5.2 s, that gives one burnt, one ripe and one still cooking.
    h.advance(3);
    ASSERT_EQ(k->Oven[0].state, SlotBurnt);
    ASSERT_EQ(k->Oven[1].state, SlotRipe);
    ASSERT_EQ(k->Oven[2].state, SlotCooking);
    // Burnt pizzas are removed; ripe ones start again as raw ones of the same kind, and pizzas
    // still cooking stay in their ovens.
    k->OverUsePropId(1);
    EXPECT_EQ(k->Oven[0].state, SlotEmpty);
    EXPECT_EQ(k->Oven[1].state, SlotCooking);
    EXPECT_EQ(k->OvenKind[1], 2);
    EXPECT_EQ(k->Oven[2].state, SlotCooking);
    EXPECT_EQ(k->OvenKind[2], 1);
    h.advance(kMake + 0.1);
    EXPECT_EQ(k->Oven[1].state, SlotCooking);  // raw again: its full baking time
    h.advance(0.15);
    EXPECT_EQ(k->Oven[1].state, SlotRipe);
    // The trash rescue leaves ripe ones and empties burnt ones; the plate
    // and vessels are untouched.
    k->PizzaVesselAddFoods(0);
    k->ClickAddPizzaFoods(0);
    // Takes the rebaked pizzas past burning as well: oven 1 is then 13.25 s into its new run.
    h.advance(kBad);
    k->OverUsePropId(2);
    for (int o = 0; o < kOvens; ++o) EXPECT_EQ(k->Oven[o].state, SlotEmpty) << o;
    EXPECT_EQ(k->PlateDishId, 0);
    // One slice of five was laid on the plate, and the rescue took neither that one nor the rest.
    EXPECT_EQ(slices(0), 4);
}

TEST_F(PizzaTest, WithTheFryerElfABakedPizzaNeverBurns) {
    GameInfoStateData.PropBoolUse[KitchenFrame::kPropFryerElf] = true;
    auto* k = kitchen();
    bake(0);
    // At 21 s the pizza is well beyond the 13.2 s at which it would burn without the elf.
    h.advance(kMake + kBad * 2);
    EXPECT_EQ(k->Oven[0].state, SlotRipe);
}

TEST_F(PizzaTest, ASecondTapOnAVesselInOneEventDoesNothingUntilTheTouchEnds) {
    auto* k = kitchen();
    k->PizzaVesselAddFoods(0);
    const engine::Vec2 p = at(k->VesselHit[0]);
    // Two fingers go down on the same vessel before either is lifted; together they take one
    // slice.
    h.touchBegin(p, 0);
    h.touchBegin(p, 1);
    h.step();
    EXPECT_EQ(slices(0), 4);
    h.touchEnd(p, 0);
    h.touchEnd(p, 1);
    // Both fingers are up, so the vessel accepts a tap again.
    h.tap(p);
    h.step();
    EXPECT_EQ(slices(0), 3);
    // A two-finger event whose first touch acts tries no later touch.
    h.touches(engine::TouchPhase::Began, {{0, at(k->PileHit[1])}, {1, p}});
    h.step();
    EXPECT_EQ(k->PickKind, 1);
    EXPECT_EQ(slices(0), 3);
    // Both touches are ended, so that neither holds back the taps that follow.
    h.touches(engine::TouchPhase::Ended, {{0, at(k->PileHit[1])}, {1, p}});
    // The pick board's touch goes on down the rows: with a free oven its
    // pizza goes in and no trash tap is counted.
    tap(k->PickHit);
    EXPECT_EQ(k->PickKind, -1);
    EXPECT_EQ(k->PickTrashTaps, 0);
}

}  // namespace

// ---- the lesson ---------------------------------------------------------------------------

namespace {

// Runs frames until the lesson has reached the step or the time is up, at 60 frames to the second,
// so 5 s allow 300 frames. Also true if the lesson has gone past the step, so callers that need
// the exact step check it themselves.
bool StepTo(engine::testing::Harness& h, const TeachScene_9_Pizza* teach, int step,
            double seconds) {
    for (int f = 0; f < seconds * 60 && teach->TeachStep < step; ++f) h.step();
    return teach->TeachStep >= step;
}

TEST_F(PizzaTest, TheFirstLevelTeachesOnePlateEndToEnd) {
    LoadingStaticData.LevelId = 0;
    GameScene* level = startLevel();
    ASSERT_NE(level, nullptr);
    GameScene_9_Pizza* k = level->GamePizza;
    ASSERT_NE(k, nullptr);
    // Waiting times are set high because the lesson takes a full bake and more before the plate
    // can be served.
    for (int look = 0; look < PeopleData::kLookCount; ++look)
        PeopleSaveLook.GameWaitTime[look] = 120;
    TeachScene_9_Pizza* teach = k->TeachNode;
    ASSERT_EQ(teach->TeachScriptId, 0);
    EXPECT_TRUE(level->BoolTeach);
    EXPECT_EQ(level->getChildByTag(530), teach);
    ASSERT_TRUE(StepTo(h, teach, 1, 5));
    tap(k->PileHit[0]);  // before step 3: nothing
    EXPECT_EQ(k->PickKind, -1);
    ASSERT_TRUE(StepTo(h, teach, 3, 20));
    // Step 3 opens gate 1 alone, which is why the pick board tap below changes nothing.
    for (int gate = 0; gate <= 6; ++gate) EXPECT_EQ(teach->TeachTouchStep(gate), gate == 1);
    tap(k->PickHit);
    EXPECT_EQ(teach->TeachStep, 3);
    tap(k->PileHit[0]);
    // One tap moves the lesson on by two steps.
    EXPECT_EQ(teach->TeachStep, 5);
    EXPECT_EQ(k->PickKind, 0);
    tap(k->PickHit);
    EXPECT_EQ(teach->TeachStep, 7);
    // No tap is needed here: the pizza turning ripe brings the lesson to step 9.
    ASSERT_TRUE(StepTo(h, teach, 9, k->OvenRule.makeTime + 1));
    h.advance(k->OvenRule.badTime + 1);
    EXPECT_EQ(k->Oven[0].state, SlotRipe);  // no burning while taught
    tap(k->OvenHit[0]);
    EXPECT_EQ(teach->TeachStep, 11);
    for (int t = 0; t < k->CutTaps; ++t) tap(k->BoardHit);
    // The lesson goes on only after the cut slices have landed in the vessel, so some frames must
    // pass after the last tap.
    ASSERT_TRUE(StepTo(h, teach, 13, 1));
    tap(k->VesselHit[0]);
    EXPECT_EQ(teach->TeachStep, 14);
    tap(k->PlateHit);  // gate shut and no trash taps while taught
    tap(k->PlateHit);
    EXPECT_EQ(k->PlateTrashTaps, 0);
    EXPECT_EQ(k->PlateSlice[0], 0);
    tap(k->VesselHit[0]);
    EXPECT_EQ(teach->TeachStep, 16);
    tap(k->VesselHit[0]);  // a third slice is refused
    EXPECT_EQ(k->PlateSlice[2], -1);
    // Id 1 is two slices of kind 0, the dish this lesson asks for.
    EXPECT_EQ(k->PlateDishId, 1);
    tap(k->PlateHit);
    EXPECT_EQ(teach->TeachScriptId, -1);
    EXPECT_EQ(teach->TeachStep, 18);
    EXPECT_FALSE(level->BoolTeach);
    EXPECT_FALSE(k->BoolTeach);
    // Read with a default of true, so false can only come from the value that the finished lesson
    // saved.
    EXPECT_FALSE(GameControl::GetBoolDataInfoValue(saved_keys::kHouseTeachSign, true, 8, 0, -1));
    EXPECT_EQ(k->PlateDishId, -1);
    // Customers come again from 3 s on; pizzas burn again.
    EXPECT_TRUE(level->isScheduled(kPeopleSpawnKey));
    // Starts as false throughout, so the first call of entered() reports nobody and only notes
    // which places are free.
    bool wasFree[GameScene::kPeopleSlots] = {};
    auto entered = [&] {
        bool any = false;
        for (int p = 0; p < GameScene::kPeopleSlots; ++p) {
            const bool free = level->PeopleNode[p]->BoolPeopleFree;
            // A customer has entered when a place that was free at the last call is free no
            // longer. The loop visits all places even after a hit, to keep wasFree up to date.
            any = any || (wasFree[p] && !free);
            wasFree[p] = free;
        }
        return any;
    };
    entered();
    bool early = false, later = false;
    // Watches 6 s in frames. Entries in the first 2.9 s count as early, which leaves a tenth of a
    // second before the 3 s mark.
    for (int f = 0; f < 6 * 60; ++f) {
        h.step();
        (f < 2.9 * 60 ? early : later) |= entered();
    }
    EXPECT_FALSE(early);
    EXPECT_TRUE(later);
    tap(k->PileHit[0]);
    tap(k->PickHit);
    // A full bake and its burning time, the wait that left the pizza ripe during the lesson.
    h.advance(k->OvenRule.makeTime + k->OvenRule.badTime + 1);
    EXPECT_EQ(k->Oven[0].state, SlotBurnt);
}

TEST_F(PizzaTest, WithTheKeyFalseTheFirstLevelHasNoLesson) {
    LoadingStaticData.LevelId = 0;
    // Saved before the level starts, since the lesson is chosen while the level is set up.
    GameControl::SetBoolDataInfoValue(saved_keys::kHouseTeachSign, false, 8, 0, -1);
    ASSERT_NE(startLevel(), nullptr);
    GameScene_9_Pizza* k = level()->GamePizza;
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->TeachNode->TeachScriptId, -1);
    EXPECT_FALSE(level()->BoolTeach);
    // With no lesson running, gates that the lesson would have kept shut are open from the start.
    for (int gate = 0; gate <= 6; ++gate) EXPECT_TRUE(k->TeachNode->TeachTouchStep(gate));
}

}  // namespace
