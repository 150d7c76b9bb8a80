// The cake shop in a running level: the dish prices, the ovens' props, lids
// and locks, the scorch rescue, the failure numbers, the plates' recipe and
// combined picture, where toppings go, the front plate's shake, the drinks
// and dessert batches, what counts toward achievements, the walk's one
// element per event, the guards for elements never built, the clamp of the
// tables' counts (its whole level played by taps is a row of
// whole_level_test.cpp).
#include <gtest/gtest.h>

#include <vector>

#include "data/GameScaneData.h"
#include "engine/resources/AssetCaches.h"
#include "engine/resources/FileUtils.h"
#include "engine/testing/TempDir.h"
#include "engine/ui/ProgressTimer.h"
#include "tests/src/restaurants/cake/CakeFixture.h"

namespace {

using namespace cake;

// Starts a fresh cake shop level in each test, drives it by simulated fingers or direct station
// calls, and checks slots, plates, press flags, pictures and sound counts. Kitchen levels, locks
// and replaced tables have to be set before start(), because the stations are laid out from them
// there; props can also change while the level runs. Waits are built from a station's own MakeTime
// and BadTime plus a small margin, so they follow the tables. Sounds are mostly compared with a
// count taken just before the action. The helpers seat a customer with a known dish, pick the
// plate station of a food and clear both plate stations between cases.
class CakeSceneTest : public sbtest::CakeTest {
protected:
    // Seats a customer at `seat` whose first dish is `dish`.
    GamePeopleNeedFood* orderOf(int dish, int seat) {
        // The lesson's first dish decides what the customer orders, so the lesson is on only while
        // the customer is seated. Left on, it would turn the rest of the test into a lesson level.
        scene->BoolTeach = true;
        scene->TeachFoodIdFirst = dish;
        GamePeopleNeedFood* customer = seatOpen(scene, seat, seat, 0);
        scene->BoolTeach = false;
        return customer;
    }
    // Foods 0 to 2 belong to the donut line and 3 to 5 to the cake line, so food 2 gives the donut
    // plates and food 3 the cake plates. The casts give both branches one type, which the
    // conditional needs.
    CakeGoodsPlate* platesFor(int food) const {
        return food < kFoodCake ? static_cast<CakeGoodsPlate*>(k->DonutPlate)
                                : static_cast<CakeGoodsPlate*>(k->CakePlate);
    }
    // Clears all three places of both stations, because a base left from an earlier case would
    // send the next one to another plate.
    void emptyAll() {
        for (int p = 0; p < kSlots; ++p) {
            k->DonutPlate->EmptyPlate(p);
            k->CakePlate->EmptyPlate(p);
        }
    }
};

TEST_F(CakeSceneTest, EachDishCostsTheSumOfItsFoodsPrices) {
    ASSERT_NE(start(), nullptr);
    for (int d = 0; d < kDishCount; ++d) {
        if (d == sbtest::kDish) continue;  // the fixture's own price
        int sum = 0;
        // A dish's row of foods ends at its first negative entry, so a dish of one food adds one
        // price and a dish with two toppings adds three.
        for (int f = 0; kDishFoods[d][f] >= 0; ++f)
            sum += k->FoodInfo[kDishFoods[d][f]][DataReadGame::SlotGamePrice];
        EXPECT_EQ(GameScaneData.FoodPrice[d], sum) << "dish " << d;
    }
}

// Each oven gets two items: slot 0 ripens at the tap under instant cook, and slot 1 cooks normally
// under the fryer prop. Each prop is switched off before the next step, so that the two effects
// stay apart and the second oven starts without either.
TEST_F(CakeSceneTest, TheFryerPropKeepsRipeItemsAndInstantCookRipensAtTheTapWithoutAStartSound) {
    struct Case {
        const char* oven;
        const char* start;
        const char* ripe;
    };
    const Case cases[] = {{"donut", "KaoRouStart", "KaoRouOk"}, {"cake", "OvenMake", "OvenOk"}};
    ASSERT_NE(start(), nullptr);
    for (const Case& c : cases) {
        CakeGoodsOven* oven = c.oven[0] == 'd' ? static_cast<CakeGoodsOven*>(k->DonutOven)
                                               : static_cast<CakeGoodsOven*>(k->CakeOven);
        GameInfoStateData.PropBoolUse[StationScene::kPropInstantCook] = true;
        // The counts run on through the level and both ovens are tested in one level, so each
        // check compares with the count just before its tap.
        const int starts = effectPlays(c.start);
        const int ripes = effectPlays(c.ripe);
        tap(oven->PileHit);
        EXPECT_EQ(oven->SlotState[0], FoodGood) << c.oven;
        EXPECT_EQ(effectPlays(c.start), starts) << c.oven;
        EXPECT_EQ(effectPlays(c.ripe), ripes + 1) << c.oven;
        GameInfoStateData.PropBoolUse[StationScene::kPropInstantCook] = false;
        GameInfoStateData.PropBoolUse[StationScene::kPropFryer] = true;
        tap(oven->PileHit);
        // With 4 s to ripe and 12 s to burn this waits 4 + 0.25 + 36 = 40.25 s. Slot 1 has time to
        // ripen, and both items then stay ripe for about three burning times.
        h.advance(oven->MakeTime + 0.25 + oven->BadTime * 3);
        EXPECT_EQ(oven->SlotState[0], FoodGood) << c.oven;
        EXPECT_EQ(oven->SlotState[1], FoodGood) << c.oven;
        GameInfoStateData.PropBoolUse[StationScene::kPropFryer] = false;
    }
}

TEST_F(CakeSceneTest, TheCakeLidIsClosedOnlyWhileTheCakeBakes) {
    ASSERT_NE(start(), nullptr);
    CakeGoodsOvenCake* oven = k->CakeOven;
    // Reads the picture anew at each call, since the same lid sprite changes its frame as the slot
    // changes state.
    const auto lid = [&] { return frameOf(oven->SlotLid[0]); };
    const std::string open = std::string(kGoods) + "Oven_Logo_top_open.png";
    const std::string closed = std::string(kGoods) + "Oven_Logo_top_close.png";
    EXPECT_EQ(lid(), open);
    tap(oven->PileHit);
    EXPECT_EQ(lid(), closed);
    EXPECT_FALSE(oven->LidOpen[0]);
    EXPECT_EQ(oven->SmokeNode[0], nullptr);  // no smoke while it bakes
    EXPECT_EQ(oven->OvenParticle[0].get(), nullptr);
    h.advance(oven->MakeTime + 0.25);
    EXPECT_EQ(oven->SlotState[0], FoodGood);
    EXPECT_EQ(lid(), open);
    EXPECT_NE(oven->SmokeNode[0], nullptr);  // white smoke at ripe
    // The cake was ripe at 4 s and the clock stands at about 4.25 s, so 12.1 s more passes the
    // burning point at 16 s.
    h.advance(oven->BadTime + 0.1);
    EXPECT_EQ(oven->SlotState[0], FoodBad);
    EXPECT_EQ(lid(), open);
    // Emptying a burnt slot must leave the lid open, as it was at the start; a closed lid would
    // look like a cake still baking.
    oven->UseOverPropTrash();
    EXPECT_EQ(oven->SlotState[0], FoodNull);
    EXPECT_EQ(lid(), open);
    // The donut oven has no lid but bakes with its particle.
    tap(k->DonutOven->PileHit);
    EXPECT_EQ(k->DonutOven->SlotLid[0], nullptr);
    EXPECT_NE(k->DonutOven->OvenParticle[0].get(), nullptr);
}

// Puts a burnt item in slot 0 and a ripe one in slot 1 of both ovens, then runs the rescue. The
// waits use the donut oven's times for both ovens, which works because the set-up gives them equal
// times.
TEST_F(CakeSceneTest, TheScorchRescueEmptiesBurntSlotsAndBakesRipeOnesAgainFromTheStart) {
    ASSERT_NE(start(), nullptr);
    const std::initializer_list<CakeGoodsOven*> ovens = {k->DonutOven, k->CakeOven};
    for (CakeGoodsOven* oven : ovens) oven->StartInFreeSlot();
    h.advance(k->DonutOven->MakeTime + 0.25 + k->DonutOven->BadTime + 0.1);
    // The burnt item still occupies slot 0, so this start lands in slot 1. The next 4.25 s make it
    // ripe but leave it far from its 12 s burning time.
    for (CakeGoodsOven* oven : ovens) oven->StartInFreeSlot();
    h.advance(k->DonutOven->MakeTime + 0.25);
    for (CakeGoodsOven* oven : ovens) {
        ASSERT_EQ(oven->SlotState[0], FoodBad);
        ASSERT_EQ(oven->SlotState[1], FoodGood);
    }
    // The rescue goes through the scene with id 1, so the test also covers the way from the scene
    // down to both ovens.
    scene->UseOverPropIdFunc(1);
    for (CakeGoodsOven* oven : ovens) {
        SCOPED_TRACE(oven->Look->name);
        EXPECT_EQ(oven->SlotState[0], FoodNull);
        EXPECT_EQ(oven->SlotItem[0], nullptr);
        EXPECT_EQ(oven->SlotState[1], FoodUnripe);
        EXPECT_EQ(frameOf(oven->SlotItem[1]),
                  std::string(kGoods) + "Food_Unripe_" + oven->Look->letters + ".png");
        ASSERT_NE(oven->ProBarTimer[1], nullptr);
        // The wait is inside the loop, so the donut bar is read 0.1 s into its 4 s, about 2.5
        // percent, and the cake bar after 0.2 s, about 5 percent. Both stay under the limit of 10;
        // a bar that kept its old progress would not.
        h.advance(0.1);
        EXPECT_GT(oven->ProBarTimer[1]->getPercentage(), 0.f);
        EXPECT_LT(oven->ProBarTimer[1]->getPercentage(), 10.f);  // a full bar from the start
    }
    EXPECT_FALSE(k->CakeOven->LidOpen[1]);
    // The second bake has already run 0.2 s in the loop, so 4.2 s more ends it. Ripening once more
    // shows that the restarted timer really works and not only the picture.
    h.advance(k->CakeOven->MakeTime + 0.2);
    EXPECT_EQ(k->CakeOven->SlotState[1], FoodGood);
}

TEST_F(CakeSceneTest, TheFryerPropShowsTheElvesOfBothOvensAndTheTrashRescueEmptiesBoth) {
    ASSERT_NE(start(), nullptr);
    h.advance(1.1);
    ASSERT_NE(k->DonutOven->FryerElfNode[0], nullptr);
    ASSERT_NE(k->CakeOven->FryerElfNode[0], nullptr);
    GameInfoStateData.PropBoolUse[StationScene::kPropFryer] = true;
    // The fryer flag is already on, but the call names another prop, so the elves must stay
    // hidden. They appear only when the call carries the fryer's own id.
    k->PauseUsePropAct(8);
    h.advance(0.6);
    EXPECT_FALSE(k->DonutOven->FryerElfNode[0]->isVisible());
    k->PauseUsePropAct(StationScene::kPropFryer);
    h.advance(0.6);
    EXPECT_TRUE(k->DonutOven->FryerElfNode[0]->isVisible());
    EXPECT_TRUE(k->CakeOven->FryerElfNode[0]->isVisible());
    // The prop has to be off before the next items cook, because under it they would stay ripe and
    // never reach the burnt state that the trash rescue needs.
    GameInfoStateData.PropBoolUse[StationScene::kPropFryer] = false;
    const std::initializer_list<CakeGoodsOven*> ovens = {k->DonutOven, k->CakeOven};
    for (CakeGoodsOven* oven : ovens) oven->StartInFreeSlot();
    h.advance(k->DonutOven->MakeTime + 0.25 + k->DonutOven->BadTime + 0.1);
    // A donut on a plate is the control: it shows that the trash rescue with id 2 clears the
    // ovens' burnt slots and nothing on the plates.
    ASSERT_TRUE(k->DonutPlate->AddPlateFoodFunc(kFoodDonut));
    k->OverUsePropId(3);  // a thaw means nothing here
    for (CakeGoodsOven* oven : ovens) EXPECT_EQ(oven->SlotState[0], FoodBad);
    k->OverUsePropId(2);
    for (CakeGoodsOven* oven : ovens) EXPECT_EQ(oven->SlotState[0], FoodNull);
    EXPECT_EQ(k->DonutPlate->DishId[0], 2);  // plates are not touched
}

TEST_F(CakeSceneTest, AnOvenWithTwoSlotsShowsOneLockThatTakesNoTap) {
    // Level index 1 gives two slots, and it has to be written before start(), when the ovens are
    // laid out.
    kitchenLevel(kKitchenDonutOven, 1);
    kitchenLevel(kKitchenCakeOven, 1);
    ASSERT_NE(start(), nullptr);
    for (CakeGoodsOven* oven :
         {static_cast<CakeGoodsOven*>(k->DonutOven), static_cast<CakeGoodsOven*>(k->CakeOven)}) {
        SCOPED_TRACE(oven->Look->name);
        EXPECT_EQ(oven->Num, 2);
        EXPECT_NE(oven->SlotImage[1], nullptr);
        EXPECT_EQ(oven->SlotImage[2], nullptr);
        ASSERT_NE(oven->SlotLock[2], nullptr);
        EXPECT_EQ(oven->SlotLock[0], nullptr);
        EXPECT_EQ(oven->SlotLock[1], nullptr);
        EXPECT_EQ(oven->SlotHit[2], nullptr);
        // Three starts for two slots: the third finds no free slot, so the state behind the lock
        // stays empty.
        for (int i = 0; i < 3; ++i) oven->StartInFreeSlot();
        EXPECT_EQ(oven->SlotState[2], FoodNull);
        h.advance(oven->MakeTime + 0.25);
        tap(oven->SlotLock[2]);
        EXPECT_FALSE(k->BoolGoodsTouch[oven->Look->flagBase + 2]);
    }
}

// Failure numbers run in four blocks of three, in the order donut oven, cake oven, donut plates,
// cake plates. Place 2 of the donut plates is 6 + 2 = 8, and place 0 of the cake plates is 9. A
// change of order or of the number of places would make a number point at another station.
TEST_F(CakeSceneTest, EveryFailureNumberNamesItsSlotOrPlate) {
    ASSERT_NE(start(), nullptr);
    struct Case {
        const char* station;
        int slot;
        int failure;
    };
    std::vector<Case> cases;
    for (int i = 0; i < kSlots; ++i) {
        cases.push_back({"donut oven", i, i});
        cases.push_back({"cake oven", i, 3 + i});
        cases.push_back({"donut plates", i, 6 + i});
        cases.push_back({"cake plates", i, 9 + i});
    }
    for (const Case& c : cases) {
        const std::string s = c.station;
        const int got = s == "donut oven"     ? k->DonutOven->FailureSlot(c.slot)
                        : s == "cake oven"    ? k->CakeOven->FailureSlot(c.slot)
                        : s == "donut plates" ? k->DonutPlate->FailureSlot(c.slot)
                                              : k->CakePlate->FailureSlot(c.slot);
        EXPECT_EQ(got, c.failure) << c.station << " " << c.slot;
    }
}

// The dish depends on which pieces lie on the plate, not on the order they came in. Base 3 alone
// is dish 6; topping 5 makes it 8 and topping 4 then makes it 9, while 4 before 5 passes through 7
// to the same 9.
TEST_F(CakeSceneTest, APlatesDishFollowsItsPiecesInEitherToppingOrder) {
    ASSERT_NE(start(), nullptr);
    struct Case {
        std::vector<int> foods;
        std::vector<int> dishes;  // after each piece
    };
    const Case cases[] = {
        {{0}, {2}},
        {{0, 1}, {2, 3}},
        {{0, 2}, {2, 4}},
        {{0, 2, 1}, {2, 4, 5}},
        {{0, 1, 2}, {2, 3, 5}},
        {{3}, {6}},
        {{3, 4}, {6, 7}},
        {{3, 5}, {6, 8}},
        {{3, 4, 5}, {6, 7, 9}},
        {{3, 5, 4}, {6, 8, 9}},
    };
    for (const Case& c : cases) {
        // With every plate empty the base goes to place 0, the place whose dish is read after each
        // piece.
        emptyAll();
        CakeGoodsPlate* plates = platesFor(c.foods[0]);
        for (size_t i = 0; i < c.foods.size(); ++i) {
            ASSERT_TRUE(plates->AddPlateFoodFunc(c.foods[i]));
            EXPECT_EQ(plates->ClickGetFoodIDPeople(0), c.dishes[i]) << "food " << c.foods[i];
        }
    }
    // Toppings without a base, the other station's foods, a second base.
    emptyAll();
    // Each refusal must leave the plate as it was, so the dish read after the last of them is
    // still -1, the value of an empty plate.
    EXPECT_FALSE(k->DonutPlate->AddPlateFoodFunc(1));
    EXPECT_FALSE(k->DonutPlate->AddPlateFoodFunc(3));
    EXPECT_FALSE(k->CakePlate->AddPlateFoodFunc(2));
    EXPECT_EQ(k->DonutPlate->ClickGetFoodIDPeople(0), -1);
}

// Pieces sit at fixed places: the base at 0, topping 4 at 1 and topping 5 at 2, whichever came
// first. Once both toppings are on, place 2 shows the combined picture while the other two places
// keep their own.
TEST_F(CakeSceneTest, ACakeWithBothToppingsShowsTheCombinedPictureAndServesItsCopy) {
    ASSERT_NE(start(), nullptr);
    const std::string n = std::string(kGoods) + "Plate_Food_N.png";
    for (const std::vector<int>& order : {std::vector<int>{3, 4, 5}, std::vector<int>{3, 5, 4}}) {
        emptyAll();
        for (int food : order) ASSERT_TRUE(k->CakePlate->AddPlateFoodFunc(food));
        engine::Sprite* const* pieces = k->CakePlate->PieceSprite[0];
        EXPECT_EQ(frameOf(pieces[0]), std::string(kGoods) + "Plate_Food_3.png");
        EXPECT_EQ(frameOf(pieces[1]), std::string(kGoods) + "Plate_Food_4.png");
        EXPECT_EQ(frameOf(pieces[2]), n);
        // Three children prove that the combined picture replaces the third piece; an added sprite
        // would make four.
        EXPECT_EQ(k->CakePlate->Plate[0]->getChildrenCount(), 3u);
        EXPECT_EQ(k->CakePlate->ClickGetFoodIDPeople(0), 9);
        engine::Sprite* copy = k->CakePlate->CreateFoodLogoId(0);
        ASSERT_NE(copy, nullptr);
        std::vector<std::string> frames;
        for (engine::Node* child : copy->getChildren()) frames.push_back(frameOf(child));
        // The copy's children are only the two topping pictures, in drawing order, with the
        // combined one last and so on top.
        EXPECT_EQ(frames, (std::vector<std::string>{std::string(kGoods) + "Plate_Food_4.png", n}));
    }
    // A donut with both toppings keeps its two pieces.
    ASSERT_TRUE(k->DonutPlate->AddPlateFoodFunc(0));
    // Topping 2 comes before topping 1 here, and place 2 still shows its own picture, so the
    // combined picture belongs to the cake alone.
    ASSERT_TRUE(k->DonutPlate->AddPlateFoodFunc(2));
    ASSERT_TRUE(k->DonutPlate->AddPlateFoodFunc(1));
    EXPECT_EQ(frameOf(k->DonutPlate->PieceSprite[0][2]), std::string(kGoods) + "Plate_Food_2.png");
}

// Plate 0 starts as dish 3 (base and topping 1) and plate 1 as dish 2 (base only). Pile 0 gives
// topping 1, which plate 0 already has, so plate 1 takes it and becomes 3. Pile 1 gives topping 2,
// which both could take, so plate 0 gets it and becomes 5.
TEST_F(CakeSceneTest, AToppingGoesToTheFrontmostPlateThatCanTakeIt) {
    ASSERT_NE(start(), nullptr);
    ASSERT_TRUE(k->DonutPlate->AddPlateFoodFunc(0));
    ASSERT_TRUE(k->DonutPlate->AddPlateFoodFunc(1));
    ASSERT_TRUE(k->DonutPlate->AddPlateFoodFunc(0));
    tap(k->SideOrder->PileHit[0]);
    EXPECT_EQ(k->DonutPlate->DishId[0], 3);
    EXPECT_EQ(k->DonutPlate->DishId[1], 3);
    EXPECT_FALSE(k->BoolGoodsTouch[1]);  // released by the tap's end
    tap(k->SideOrder->PileHit[1]);
    EXPECT_EQ(k->DonutPlate->DishId[0], 5);
    EXPECT_EQ(k->DonutPlate->DishId[1], 3);
}

TEST_F(CakeSceneTest, AFailedToppingHintsAtTheOtherPileOnlyWhenNoPlateHoldsItsBase) {
    ASSERT_NE(start(), nullptr);
    struct Case {
        int pile;
        int hinted;
    };
    // The piles hint in pairs, 0 with 1 and 2 with 3, so a failed tap on pile 3 shakes pile 2 and
    // never one of the donut piles.
    for (const Case c : {Case{0, 1}, Case{1, 0}, Case{2, 3}, Case{3, 2}}) {
        const int errors = effectPlays("ClickFoodError");
        tap(k->SideOrder->PileHit[c.pile]);
        EXPECT_TRUE(k->SideOrder->BoolHintShake[c.hinted]) << c.pile;
        EXPECT_EQ(effectPlays("ClickFoodError"), errors + 1) << c.pile;
        // Half a second lets the shake run out, so the next case begins with every pile at rest.
        h.advance(0.5);
        EXPECT_FALSE(k->SideOrder->BoolHintShake[c.hinted]) << c.pile;
    }
    // The only donut already has topping 1: nothing but the press.
    ASSERT_TRUE(k->DonutPlate->AddPlateFoodFunc(0));
    ASSERT_TRUE(k->DonutPlate->AddPlateFoodFunc(1));
    const int errors = effectPlays("ClickFoodError");
    const int clicks = effectPlays("ClickFood");
    // The finger is held down instead of tapped, because lifting it clears the press flag that the
    // next line reads.
    down(k->SideOrder->PileHit[0], 0);
    EXPECT_TRUE(k->BoolGoodsTouch[1]);
    EXPECT_FALSE(k->SideOrder->BoolHintShake[1]);
    EXPECT_EQ(effectPlays("ClickFoodError"), errors);
    EXPECT_EQ(effectPlays("ClickFood"), clicks);
}

// The taps come at 0 s, 0.2 s and 0.5 s. The first starts the shake with its error sound, the
// second falls inside the shake and adds nothing, and the third finds it over and sounds again.
TEST_F(CakeSceneTest, ARipeDonutWithEveryPlateTakenStaysAndTheFrontPlateShakesOncePerBounce) {
    ASSERT_NE(start(), nullptr);
    // Each base takes a new plate, since a plate that holds one refuses a second, so three bases
    // fill the station.
    for (int p = 0; p < kSlots; ++p) ASSERT_TRUE(k->DonutPlate->AddPlateFoodFunc(0));
    const int slot = ripe(k->DonutOven);
    const int errors = effectPlays("ClickFoodError");
    tap(k->DonutOven->SlotHit[slot]);
    EXPECT_EQ(k->DonutOven->SlotState[slot], FoodGood);
    EXPECT_TRUE(k->DonutPlate->BoolPlateShake);
    EXPECT_TRUE(k->DonutOven->ProBarBg[slot]->isVisible());  // its timers run on
    h.advance(0.2);
    tap(k->DonutOven->SlotHit[slot]);
    EXPECT_EQ(effectPlays("ClickFoodError"), errors + 1);
    h.advance(0.3);
    EXPECT_FALSE(k->DonutPlate->BoolPlateShake);
    tap(k->DonutOven->SlotHit[slot]);
    EXPECT_EQ(effectPlays("ClickFoodError"), errors + 2);
    // The refused taps must not have stopped or reset the burning time, so the donut burns within
    // its usual 12 s.
    h.advance(k->DonutOven->BadTime + 0.1);
    EXPECT_EQ(k->DonutOven->SlotState[slot], FoodBad);
}

TEST_F(CakeSceneTest, AnEmptyPlateIsPressedAndReleasedButNeitherServedNorCounted) {
    ASSERT_NE(start(), nullptr);
    // The serving sound stands for a dish that left for a customer, so an unchanged count at the
    // end means that neither station served anything.
    const int served = effectPlays("MoveFood");
    for (CakeGoodsPlate* plates : {static_cast<CakeGoodsPlate*>(k->DonutPlate),
                                   static_cast<CakeGoodsPlate*>(k->CakePlate)}) {
        down(plates->PlateHit[0], 0);
        EXPECT_TRUE(k->BoolGoodsTouch[plates->Look->flagBase]);
        h.advance(0.3);
        EXPECT_LT(plates->Plate[0]->getScale(), 1.f);  // the press look
        h.touchEnd(centre(plates->PlateHit[0]), 0);
        EXPECT_FALSE(k->BoolGoodsTouch[plates->Look->flagBase]);
        h.advance(0.5);
        EXPECT_FLOAT_EQ(plates->Plate[0]->getScale(), 1.f);
        EXPECT_EQ(plates->TrashClickCount[0], 0);
    }
    EXPECT_EQ(effectPlays("MoveFood"), served);
}

// No customer has been seated, so the plate's dish is unwanted and its taps count toward throwing
// it away. A lone tap is forgotten after half a second; only two taps close together empty the
// plate, and they give one trash sound.
TEST_F(CakeSceneTest, AnUnwantedPlateCountsATrashTapPerPressAndGoesAtTheSecond) {
    ASSERT_NE(start(), nullptr);
    for (CakeGoodsPlate* plates : {static_cast<CakeGoodsPlate*>(k->DonutPlate),
                                   static_cast<CakeGoodsPlate*>(k->CakePlate)}) {
        SCOPED_TRACE(plates->Look->name);
        ASSERT_TRUE(plates->AddPlateFoodFunc(plates->Look->base));
        const int trash = effectPlays("Trash");
        tap(plates->PlateHit[0]);
        EXPECT_EQ(plates->TrashClickCount[0], 1);
        EXPECT_EQ(plates->PlateFood[0][0], plates->Look->base);
        h.advance(0.5);  // the count goes back to 0
        EXPECT_EQ(plates->TrashClickCount[0], 0);
        tap(plates->PlateHit[0]);
        // The second tap comes 0.1 s after the first, well before the count is cleared, so it
        // brings the count to the two taps the set-up asks for.
        h.advance(0.1);
        tap(plates->PlateHit[0]);
        EXPECT_EQ(plates->PlateFood[0][0], -1);
        EXPECT_EQ(plates->DishId[0], -1);
        h.advance(1);  // the can plays after its delay
        EXPECT_EQ(effectPlays("Trash"), trash + 1);
    }
}

TEST_F(CakeSceneTest, OnePlateOfAKindExistsWhenItsKitchenHasOne) {
    // Level index 0 gives a single place. The cake plates keep all three, and the tap further down
    // relies on that.
    kitchenLevel(kKitchenDonutPlates, 0);
    ASSERT_NE(start(), nullptr);
    EXPECT_EQ(k->DonutPlate->Num, 1);
    EXPECT_NE(k->DonutPlate->Plate[0], nullptr);
    EXPECT_EQ(k->DonutPlate->Plate[1], nullptr);
    EXPECT_EQ(k->DonutPlate->PlateHit[1], nullptr);
    ASSERT_TRUE(k->DonutPlate->AddPlateFoodFunc(0));
    EXPECT_FALSE(k->DonutPlate->AddPlateFoodFunc(0));
    // Donut plate 1 has no sprite to aim at, so its spot is found from cake plate 1, which lies
    // 470 to the right. Plate 0 holds an unwanted donut, so a tap that reached it by mistake would
    // raise its trash count.
    h.tap(centre(k->CakePlate->PlateHit[1]) - engine::Vec2{470, 0});  // where plate 1 would be
    for (int f = kFlagDonutPlate; f < kFlagCakePlate; ++f) EXPECT_FALSE(k->BoolGoodsTouch[f]);
    EXPECT_EQ(k->DonutPlate->TrashClickCount[0], 0);
}

// A serve asks for a new batch about one second later. The first request, at 1 s, starts the
// batch; the second, at 1.5 s, comes while it runs and must not queue another. The batch is made
// for both cups, since both are empty by the time it starts.
TEST_F(CakeSceneTest, TwoCupsServedHalfASecondApartAreRefilledTogetherByOneBatch) {
    ASSERT_NE(start(), nullptr);
    const int make = k->Drinks->MakeTime;
    // The first batch starts by itself 1 s into the level and takes 3 s, so at 4.1 s every cup is
    // full.
    h.advance(1 + make + 0.1);
    for (int c = 0; c < kSlots; ++c) ASSERT_TRUE(k->Drinks->BoolFoodReady[c]) << c;
    const int batches = effectPlays("DrinksMake");
    k->Drinks->CreatePeopleMoveFood(0, {0, 0});
    h.advance(0.5);
    k->Drinks->CreatePeopleMoveFood(1, {0, 0});
    h.advance(0.6);
    EXPECT_EQ(k->Drinks->MachineState, 0);
    EXPECT_EQ(effectPlays("DrinksMake"), batches + 1);
    h.advance(0.5);  // the second serve's call finds the machine busy
    EXPECT_EQ(effectPlays("DrinksMake"), batches + 1);
    // The clock is at 1.6 s after the first serve and the batch ends at 1 + 3 = 4 s, so 2.5 s more
    // reaches 4.1 s.
    h.advance(make - 0.5);
    EXPECT_TRUE(k->Drinks->BoolFoodReady[0]);
    EXPECT_TRUE(k->Drinks->BoolFoodReady[1]);
    EXPECT_EQ(k->Drinks->MachineState, -1);
    h.advance(2);
    EXPECT_EQ(effectPlays("DrinksMake"), batches + 1);
}

TEST_F(CakeSceneTest, ATapOnTheDrinksMachineWithNoReadyCupPressesNothing) {
    ASSERT_NE(start(), nullptr);
    h.advance(1.1);  // the first batch runs, every cup empty
    ASSERT_EQ(k->Drinks->MachineState, 0);
    // The finger stays down while the flags are read, because lifting it would clear them and hide
    // a wrong press.
    down(k->Drinks->MachineHit, 0);
    for (int f = kFlagCup; f < kPressFlags; ++f) EXPECT_FALSE(k->BoolGoodsTouch[f]);
    EXPECT_EQ(k->Drinks->ClickGetFoodIDPeople(), -1);
}

TEST_F(CakeSceneTest, ADessertBatchStartsOnlyOnATapAndFillsEveryEmptyPlace) {
    ASSERT_NE(start(), nullptr);
    CakeGoodsDessert* machine = k->DessertMachine;
    // The wait is longer than a whole batch, so a machine that started by itself would already
    // have filled its places.
    h.advance(machine->MakeTime + 1);
    EXPECT_EQ(machine->MachineState, -1);
    EXPECT_FALSE(machine->BoolFoodReady[0]);
    tap(machine->MachineHit);
    EXPECT_EQ(machine->MachineState, 0);
    EXPECT_TRUE(machine->Glow->isVisible());
    h.advance(machine->MakeTime + 0.1);
    for (int p = 0; p < kSlots; ++p) EXPECT_TRUE(machine->BoolFoodReady[p]) << p;
    EXPECT_FALSE(machine->Glow->isVisible());
    // Every place full: a batch runs anyway and ends without "MachineOk".
    const int starts = effectPlays("MachineStart");
    const int oks = effectPlays("MachineOk");
    tap(machine->MachineHit);
    EXPECT_EQ(machine->MachineState, 0);
    EXPECT_EQ(effectPlays("MachineStart"), starts + 1);
    h.advance(machine->MakeTime + 0.1);
    EXPECT_EQ(machine->MachineState, -1);
    // The finishing sound belongs to a batch that filled at least one place, so this batch over
    // full places leaves the count as it was.
    EXPECT_EQ(effectPlays("MachineOk"), oks);
    // One place served; instant cook refills it in the frame of the tap.
    machine->CreatePeopleMoveFood(1, {0, 0});
    EXPECT_FALSE(machine->BoolFoodReady[1]);
    h.advance(machine->MakeTime + 1);
    EXPECT_FALSE(machine->BoolFoodReady[1]);  // no batch by itself
    // With instant cook the batch begins and ends inside the tap, so the state is back to -1 at
    // once and the finishing sound plays for the one refilled place.
    GameInfoStateData.PropBoolUse[StationScene::kPropInstantCook] = true;
    tap(machine->MachineHit);
    EXPECT_EQ(machine->MachineState, -1);
    EXPECT_TRUE(machine->BoolFoodReady[1]);
    EXPECT_EQ(effectPlays("MachineOk"), oks + 1);
}

TEST_F(CakeSceneTest, InstantCookEndsADrinksBatchInTheFrameItStarts) {
    // The prop is on before the level starts, so it already applies to the first batch, which the
    // machine begins by itself after 1 s.
    GameInfoStateData.PropBoolUse[StationScene::kPropInstantCook] = true;
    ASSERT_NE(start(), nullptr);
    // Only 0.02 s remain after the batch's start at 1 s, far less than its normal 3 s, so full
    // cups here can come only from instant cook.
    h.advance(1.02);
    EXPECT_EQ(k->Drinks->MachineState, -1);
    for (int c = 0; c < kSlots; ++c) EXPECT_TRUE(k->Drinks->BoolFoodReady[c]) << c;
    EXPECT_EQ(effectPlays("DrinksMake"), 0);
    EXPECT_EQ(effectPlays("DrinksOk"), 1);
    // The sign that the machine works may still be fading out just after the batch, so its opacity
    // is read a little later.
    h.advance(0.3);
    EXPECT_EQ(k->Drinks->Working->getOpacity(), 0);
}

// Level index 1 gives two places in each machine. The arrays still have a third entry, and a batch
// must leave it alone: no sprite is built for it and it never counts as ready.
TEST_F(CakeSceneTest, MachinesWithTwoPlacesMakeTwo) {
    kitchenLevel(kKitchenDrinks, 1);
    kitchenLevel(kKitchenDessert, 1);
    ASSERT_NE(start(), nullptr);
    h.advance(1 + k->Drinks->MakeTime + 0.1);
    tap(k->DessertMachine->MachineHit);
    h.advance(k->DessertMachine->MakeTime + 0.1);
    EXPECT_EQ(k->Drinks->Num, 2);
    EXPECT_EQ(k->DessertMachine->Num, 2);
    EXPECT_EQ(k->Drinks->Cup[2], nullptr);
    EXPECT_EQ(k->DessertMachine->PlaceHit[2], nullptr);
    for (int p = 0; p < 2; ++p) {
        EXPECT_TRUE(k->Drinks->BoolFoodReady[p]);
        EXPECT_TRUE(k->DessertMachine->BoolFoodReady[p]);
    }
    EXPECT_FALSE(k->Drinks->BoolFoodReady[2]);
    EXPECT_FALSE(k->DessertMachine->BoolFoodReady[2]);
}

TEST_F(CakeSceneTest, PlatesCountTowardTheirAchievementsAndDrinksAndDessertsTowardNone) {
    ASSERT_NE(start(), nullptr);
    // Both machines are filled before the first customer sits down, so the drink and the dessert
    // can be served at once when their turn comes.
    h.advance(1 + k->Drinks->MakeTime + 0.1);
    tap(k->DessertMachine->MachineHit);
    h.advance(k->DessertMachine->MakeTime + 0.1);
    struct Case {
        int dish;
        int donutPlan;  // counted for achievement 6 and 7
        int cakePlan;
    };
    const Case cases[] = {{2, 1, 0}, {9, 0, 1}, {kDishDrink, 0, 0}, {kDishDessert, 0, 0}};
    // This points into the live table, so the counts read before and after a serve come from the
    // same place.
    int* plan = AchievementData.HouseAchiPlan[kHouse];
    int seat = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dish);
        const int donut = plan[kAchievementDonutPlates];
        const int cakes = plan[kAchievementCakePlates];
        // Each case seats its customer at the next seat, so a seat used by an earlier case is not
        // needed again.
        ASSERT_NE(orderOf(c.dish, seat++), nullptr);
        engine::Node* hit = nullptr;
        if (c.dish == kDishDrink) {
            hit = k->Drinks->MachineHit;
        } else if (c.dish == kDishDessert) {
            // A dessert is served from its place; a tap on the machine itself would start another
            // batch.
            hit = k->DessertMachine->PlaceHit[0];
        } else {
            // The row begins with the base, which chooses the station and has to lie on the plate
            // before any topping is accepted.
            for (int f = 0; kDishFoods[c.dish][f] >= 0; ++f)
                ASSERT_TRUE(
                    platesFor(kDishFoods[c.dish][0])->AddPlateFoodFunc(kDishFoods[c.dish][f]));
            hit = platesFor(kDishFoods[c.dish][0])->PlateHit[0];
        }
        // One more serving sound proves that the dish really went out, so an unchanged plan for a
        // drink or a dessert means it was not counted, not that the tap missed.
        const int served = effectPlays("MoveFood");
        tap(hit);
        EXPECT_EQ(effectPlays("MoveFood"), served + 1);
        EXPECT_EQ(plan[kAchievementDonutPlates], donut + c.donutPlan);
        EXPECT_EQ(plan[kAchievementCakePlates], cakes + c.cakePlan);
    }
}

TEST_F(CakeSceneTest, OnlyTheFirstTouchOfAnEventThatAnElementTakesIsHandled) {
    ASSERT_NE(start(), nullptr);
    // Both fingers arrive in one event over elements that could each take them. The donut pile
    // takes the first and the walk ends there, so the cake oven gets no item.
    h.touches(engine::TouchPhase::Began,
              {{0, centre(k->DonutOven->PileHit)}, {1, centre(k->CakeOven->PileHit)}});
    EXPECT_TRUE(k->BoolGoodsTouch[kFlagDonutPile]);
    EXPECT_FALSE(k->BoolGoodsTouch[kFlagCakePile]);
    EXPECT_EQ(k->DonutOven->SlotState[0], FoodUnripe);
    EXPECT_EQ(k->CakeOven->SlotState[0], FoodNull);
    h.touches(engine::TouchPhase::Ended,
              {{0, centre(k->DonutOven->PileHit)}, {1, centre(k->CakeOven->PileHit)}});
    for (int f = 0; f < kPressFlags; ++f) EXPECT_FALSE(k->BoolGoodsTouch[f]) << f;
    // A first touch that nothing takes lets the second through.
    h.touches(engine::TouchPhase::Began, {{0, {600, 700}}, {1, centre(k->CakeOven->PileHit)}});
    EXPECT_EQ(k->CakeOven->SlotState[0], FoodUnripe);
    h.touches(engine::TouchPhase::Ended, {{0, {600, 700}}, {1, centre(k->CakeOven->PileHit)}});
}

TEST_F(CakeSceneTest, HintsAndShakesAtElementsNeverBuiltOnlyLog) {
    struct Case {
        const char* what;
        bool lockFood;  // else the donut plates
    };
    for (const Case c : {Case{"topping food 2 locked", true}, Case{"donut plates locked", false}}) {
        // Every case writes both flags, locking one thing and unlocking the other, so the lock of
        // the first case is gone when the second starts its own level.
        GameInfoStateData.FoodBoolClear[kHouse][2] = !c.lockFood;
        GameInfoStateData.KitchenBoolClear[kHouse][kKitchenDonutPlates] = c.lockFood;
        ASSERT_NE(start(), nullptr);
        const int errors = effectPlays("ClickFoodError");
        if (c.lockFood) {
            EXPECT_EQ(k->SideOrder->Pile[1], nullptr);
            EXPECT_EQ(k->SideOrder->PileHit[1], nullptr);
            tap(k->SideOrder->PileHit[0]);  // would hint at the topping-2 pile
        } else {
            EXPECT_EQ(k->DonutPlate->Num, 0);
            // The donut is ripe but there is no plate at all, so the tap must neither shake a
            // plate nor lose the donut.
            tap(k->DonutOven->SlotHit[ripe(k->DonutOven)]);  // would shake plate 0
            EXPECT_EQ(k->DonutOven->SlotState[0], FoodGood);
        }
        EXPECT_EQ(effectPlays("ClickFoodError"), errors) << c.what;
    }
}

// A kitchen table whose top rows ask for five places (and less than none,
// and negative times): every station lays out at most three, none below
// zero, and times below zero count as 0.
TEST_F(CakeSceneTest, CountsFromTheTablesAreClampedToTheThreePlacesAndTimesToZero) {
    struct Case {
        const char* row;  // the kitchen's top row: Num, MakeTime, BadTime
        int num;
        int make;
        int bad;
    };
    // The rows follow the kitchens' order in the table. A count of 5 becomes 3, -1 becomes 0 and 2
    // stays; a time of -3 becomes 0 while 4 stays.
    const Case cases[] = {
        {"5,4,12", 3, 4, 12},   // donut oven
        {"5,0,0", 3, 0, 0},     // donut plates
        {"-1,-3,-2", 0, 0, 0},  // cake oven
        {"2,0,0", 2, 0, 0},     // cake plates
        {"5,-3,0", 3, 0, 0},    // drinks machine
        {"5,2,0", 3, 2, 0},     // dessert machine
    };
    std::string csv =
        "Name,Level,UpMoney,ClearLevel,UpExperice,Num,MakeTime,BadTime,GamePrice,"
        "Note,Order\n";
    // Each kitchen gets three levels, and only the third, which the set-up selects, carries the
    // tested values. Reading a wrong level would show as one place, 6 s and 8 s.
    for (const Case& c : cases)
        csv += "K1,1,0,0,0,1,6,8,0,,1\nK2,2,0,0,0,1,6,8,0,,1\nK3,3,0,0,0," + std::string(c.row) +
               ",0,,1\n";
    engine::testing::TempDir tables;
    tables.write("DataCsv/KitchenData/Kitchen_Scene_3.csv", csv);
    engine::FileUtils::instance().addSearchPath(tables.path(), true);
    // The caches are dropped after the new search path is added and before start(), so that a
    // table loaded earlier cannot be used in place of this one.
    engine::clearAssetCaches();
    ASSERT_NE(start(), nullptr);
    // The order must match the cases above, since one index reads both: the plates of each line
    // follow their oven, then come the drinks and the desserts.
    const StationLayer* stations[] = {k->DonutOven, k->DonutPlate, k->CakeOven,
                                      k->CakePlate, k->Drinks,     k->DessertMachine};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(cases[i].row);
        EXPECT_EQ(stations[i]->Num, cases[i].num);
        EXPECT_EQ(stations[i]->MakeTime, cases[i].make);
        EXPECT_EQ(stations[i]->BadTime, cases[i].bad);
    }
    // Nothing past the third place was built or flagged; a cake oven without
    // slots shows three locks.
    for (int s = 0; s < 4; ++s) k->DonutOven->StartInFreeSlot();
    for (int f = kFlagDonutSlot; f < kFlagCakeSlot; ++f) EXPECT_FALSE(k->BoolGoodsTouch[f]);
    for (int s = 0; s < kSlots; ++s) EXPECT_NE(k->CakeOven->SlotLock[s], nullptr) << s;
    EXPECT_EQ(k->CakeOven->StartInFreeSlot(), -1);
    // The first batch starts at 1 s and its time of -3 s was raised to 0, so at 1.1 s it has
    // already filled all three cups.
    h.advance(1.1);  // drinks in no time: every cup at once
    for (int c = 0; c < kSlots; ++c) EXPECT_TRUE(k->Drinks->BoolFoodReady[c]) << c;
}

}  // namespace
