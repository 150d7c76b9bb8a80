// The coffee shop in a running level: dish prices, the work plate's
// combination tables checked whole, serving and parking drinks, the shop's
// trash rule, the ice station with its thaw and rescues, breads, desserts,
// and the achievements (its whole level played by taps is a row of
// whole_level_test.cpp).
#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <set>
#include <vector>

#include "data/GameScaneData.h"
#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "engine/resources/AssetCaches.h"
#include "engine/resources/FileUtils.h"
#include "engine/testing/TempDir.h"
#include "tests/src/restaurants/coffee/CoffeeFixture.h"

namespace {

using namespace coffee;

// Plays a running coffee-shop level through taps, direct station calls and simulated time, then
// checks the stations' state against written-out tables. A test usually changes the global tables
// first, calls start() to build the level from them, and works through k, the kitchen whose
// stations hold the cups, ices, breads and desserts. Drinks grow on the work plate as combination
// ids, and a finished id maps to a dish that is served, parked or thrown away. Timers run only as
// h is stepped or advanced, so the short margins around MakeTime, BadTime and the trash reset
// decide what a check sees.
class CoffeeSceneTest : public sbtest::CoffeeTest {};

// Prices come from the loaded food table, so the test holds for whatever numbers that table
// carries. Only the composition is fixed: dish 9 is food 8 twice and must cost double its price,
// dish 12 three times and must cost triple.
TEST_F(CoffeeSceneTest, EachDishCostsTheSumOfItsFoodsWithARepeatedFoodCountedEachTime) {
    ASSERT_NE(start(), nullptr);
    auto price = [&](int food) { return k->FoodInfo[food][DataReadGame::SlotGamePrice]; };
    struct Case {
        int dish;
        std::vector<int> foods;
    };
    const Case cases[] = {{0, {9}},    {2, {0, 2, 4}}, {3, {0, 2, 3, 7}}, {7, {1, 5, 2, 3, 7}},
                          {9, {8, 8}}, {12, {8, 8, 8}}};
    for (const Case& c : cases) {
        int sum = 0;
        for (int f : c.foods) sum += price(f);
        EXPECT_EQ(GameScaneData.FoodPrice[c.dish], sum) << "dish " << c.dish;
    }
}

// The cups' steps as the shop's recipe gives them: state, ingredient, state.
struct Step {
    // Both cup states are combination ids as MugCombId or GlassCombId holds them, with 0 the empty
    // cup. The row {0, 4, 2} says that ingredient 4 turns an empty cup into id 2.
    int from, ingredient, to;
};
// Different orders meet in the same id: 0 + 4 + 8 goes through 2 to 5, and 0 + 8 + 4 goes through
// 1 to 5. A pair without a row must be refused, so a new step in the shop needs a row here too.
const std::vector<Step> kMugRecipe = {{0, 4, 2}, {0, 5, 3}, {0, 6, 4}, {0, 8, 1},
                                      {1, 4, 5}, {1, 5, 6}, {2, 8, 5}, {3, 8, 6},
                                      {3, 6, 8}, {4, 5, 8}, {5, 7, 7}};
// Ingredient 9 is the ice, which has rows here and none in the mug's table. Iced drinks are
// separate ids: 0 + 4 + 8 stops at 6, and ice then makes it 13, the one id that ingredient 7 turns
// into 15.
const std::vector<Step> kGlassRecipe = {
    {0, 4, 3},   {0, 5, 4},   {0, 6, 5},   {0, 8, 1},   {0, 9, 2},  {1, 4, 6},
    {1, 5, 7},   {1, 9, 8},   {2, 8, 8},   {2, 4, 9},   {2, 5, 10}, {2, 6, 11},
    {3, 8, 6},   {3, 9, 9},   {4, 8, 7},   {4, 9, 10},  {4, 6, 12}, {5, 9, 11},
    {5, 5, 12},  {6, 9, 13},  {7, 9, 14},  {8, 4, 13},  {8, 5, 14}, {9, 8, 13},
    {10, 8, 14}, {10, 6, 16}, {11, 5, 16}, {12, 9, 16}, {13, 7, 15}};

// Tries each ingredient in each reachable state, accepted or not, so a step the plate takes beyond
// the recipe fails as surely as a missing one. With 9 mug and 17 glass states and 8 ingredients
// that makes 208 pairs.
TEST_F(CoffeeSceneTest, TheWorkPlateTakesExactlyTheRecipesStepsFromEveryStateOfEachCup) {
    ASSERT_NE(start(), nullptr);
    CoffeeGoodsPlateWork* plate = k->PlateWork;
    for (bool mug : {true, false}) {
        const std::vector<Step>& recipe = mug ? kMugRecipe : kGlassRecipe;
        // The ingredients that reach each state from the empty cup.
        std::map<int, std::vector<int>> path{{0, {}}};
        // Breadth-first search over the recipe rows. A state is queued when it is first reached,
        // which ends the search and gives each state one shortest way from the empty cup.
        std::queue<int> open;
        open.push(0);
        while (!open.empty()) {
            const int s = open.front();
            open.pop();
            for (const Step& st : recipe)
                if (st.from == s && !path.count(st.to)) {
                    // Inserting into a std::map leaves its other elements where they are, so
                    // path[s] stays valid while the entry for the new state is created.
                    path[st.to] = path[s];
                    path[st.to].push_back(st.ingredient);
                    open.push(st.to);
                }
        }
        // Mug ids run from 0 to 8 and glass ids from 0 to 16. A mistyped row that cuts a state off
        // would otherwise just shrink the test without failing it.
        EXPECT_EQ(path.size(), mug ? 9u : 17u);
        for (const auto& [state, way] : path)
            for (int ingredient = 2; ingredient <= 9; ++ingredient) {
                // The cup is rebuilt for each pair, because an accepted ingredient moves it on to
                // another state and would spoil the next check.
                plate->ClearWorkPlate();
                ASSERT_TRUE(plate->AddPlateFoodFunc(mug ? kIngMug : kIngGlass));
                for (int i : way) ASSERT_TRUE(plate->AddPlateFoodFunc(i));
                // Stays -1 when no row matches, which means a refusal. Ingredients 2 and 3 are the
                // cups themselves and have no rows, so putting a second cup on a taken plate is
                // covered as well.
                int expected = -1;
                for (const Step& st : recipe)
                    if (st.from == state && st.ingredient == ingredient) expected = st.to;
                EXPECT_EQ(plate->AddPlateFoodFunc(ingredient), expected >= 0)
                    << (mug ? "mug " : "glass ") << state << " + " << ingredient;
                // A refused ingredient must leave the id as it was, not merely return false.
                EXPECT_EQ(mug ? plate->MugCombId : plate->GlassCombId,
                          expected >= 0 ? expected : state);
                // The plate holds one cup at a time, so the id of the other kind stays at -1
                // throughout.
                EXPECT_EQ(mug ? plate->GlassCombId : plate->MugCombId, -1);
            }
    }
    // Without a cup only the mug and glass piles are taken.
    for (int ingredient = 4; ingredient <= 9; ++ingredient) {
        plate->ClearWorkPlate();
        EXPECT_FALSE(plate->AddPlateFoodFunc(ingredient)) << ingredient;
    }
}

// Separates the combination id from the dish: a cup can have a valid id and still be no dish. The
// last two cases are glasses without ice, ids 6 and 12, which give dish -1 until ice turns them
// into 13 and 16.
TEST_F(CoffeeSceneTest, FinishedDrinksAreTheirDishesWhicheverOrderTheyWereBuiltIn) {
    ASSERT_NE(start(), nullptr);
    CoffeeGoodsPlateWork* plate = k->PlateWork;
    struct Case {
        std::vector<int> ingredients;
        int mugId, glassId, dish;
    };
    const Case cases[] = {
        {{kIngMug, kIngCocoa, kIngFood3}, 5, -1, 1},
        {{kIngMug, kIngFood3, kIngCocoa}, 5, -1, 1},
        {{kIngMug, kIngCocoa, kIngFood3, kIngChocolate}, 7, -1, 3},
        {{kIngMug, kIngMilk, kIngMatcha}, 8, -1, 4},
        {{kIngGlass, kIngIce, kIngFood3, kIngCocoa}, -1, 13, 5},
        {{kIngGlass, kIngCocoa, kIngFood3, kIngIce, kIngChocolate}, -1, 15, 7},
        {{kIngGlass, kIngMatcha, kIngIce, kIngMilk}, -1, 16, 8},
        {{kIngGlass, kIngCocoa, kIngFood3}, -1, 6, -1},
        {{kIngGlass, kIngMilk, kIngMatcha}, -1, 12, -1},
    };
    // Collects the picture frames of dish 1 for both building orders. Equal ids alone would not
    // show that the cup also looks the same.
    std::vector<std::string> dish1Pictures;
    for (const Case& c : cases) {
        plate->ClearWorkPlate();
        for (int i : c.ingredients) ASSERT_TRUE(plate->AddPlateFoodFunc(i)) << i;
        EXPECT_EQ(plate->MugCombId, c.mugId);
        EXPECT_EQ(plate->GlassCombId, c.glassId);
        EXPECT_EQ(plate->ClickGetMainFoodIDPeople(), c.dish);
        if (c.dish == 1) {
            std::string frames;
            for (engine::Sprite* s : plate->CupPictures) frames += frameOf(s) + ";";
            dish1Pictures.push_back(frames);
        }
    }
    ASSERT_EQ(dish1Pictures.size(), 2u);
    EXPECT_EQ(dish1Pictures[0], dish1Pictures[1]);
    EXPECT_NE(dish1Pictures[0].find("Comb_5.png"), std::string::npos);
    // Ice never goes into a mug, at any stage.
    for (std::vector<int> way :
         {std::vector<int>{}, {kIngCocoa}, {kIngCocoa, kIngFood3}, {kIngMilk, kIngMatcha}}) {
        plate->ClearWorkPlate();
        build({kIngMug});
        for (int i : way) ASSERT_TRUE(plate->AddPlateFoodFunc(i));
        EXPECT_FALSE(plate->AddPlateFoodFunc(kIngIce));
    }
}

// The customer is there before the tap, so the plate's tap takes the serving branch. Without an
// order for dish 1 the same tap would park the drink, which the loop at the end rules out.
TEST_F(CoffeeSceneTest, AWantedDrinkIsServedFromTheWorkPlateWhichIsThenEmpty) {
    ASSERT_NE(start(), nullptr);
    ASSERT_NE(wanting(1), nullptr);
    build({kIngMug, kIngCocoa, kIngFood3});
    // Taken as a starting value, so the check counts just the plays this tap adds.
    const int serves = effectPlays("MoveFood");
    tap(k->PlateWork->PlateHit);
    EXPECT_EQ(effectPlays("MoveFood"), serves + 1);
    EXPECT_EQ(k->PlateWork->MugCombId, -1);
    EXPECT_EQ(k->PlateWork->ClickGetMainFoodIDPeople(), -1);
    EXPECT_TRUE(k->PlateWork->CupPictures.empty());
    EXPECT_FALSE(scene->BoolPeopleNeedFood(1));
    // Nothing parks on a holding plate.
    for (int p = 0; p < kPlaces; ++p) EXPECT_EQ(k->PlateWork->PlateFoodId[p], -1) << p;
}

TEST_F(CoffeeSceneTest,
       AnUnwantedDrinkParksOnTheFirstFreePlateAndWithAllPlatesFullCountsATrashTap) {
    ASSERT_NE(start(), nullptr);
    CoffeeGoodsPlateWork* plate = k->PlateWork;
    // One dish for each holding plate, in the order they should fill. No customer has been asked
    // for, so each tap has to park its drink, and plate 1 ends up with dish 5, which is served
    // further down.
    const int dishes[] = {1, 5, 2};
    for (int p = 0; p < kPlaces; ++p) {
        plate->ClearWorkPlate();
        if (dishes[p] == 5)
            build({kIngGlass, kIngIce, kIngCocoa, kIngFood3});
        else
            build({kIngMug, kIngCocoa, dishes[p] == 1 ? kIngFood3 : kIngMilk});
        tap(plate->PlateHit);
        EXPECT_EQ(plate->PlateFoodId[p], dishes[p]) << p;
        EXPECT_EQ(plate->MugCombId, -1);
        EXPECT_EQ(plate->TrashClickCount, 0);
        h.advance(0.5);
    }
    // Every holding plate is busy: the drink stays, and the tap is a trash tap.
    build({kIngMug, kIngMilk, kIngMatcha});
    tap(plate->PlateHit);
    EXPECT_EQ(plate->ClickGetMainFoodIDPeople(), 4);
    EXPECT_EQ(plate->TrashClickCount, 1);
    // A single step lies between the two taps, far less than the trash reset, so the count of 1
    // still stands and the second tap throws the drink away.
    h.step();
    tap(plate->PlateHit);
    EXPECT_EQ(plate->MugCombId, -1);
    // A parked drink goes to its customer from its plate.
    ASSERT_NE(wanting(5), nullptr);
    tap(plate->HoldingHit[1]);
    EXPECT_EQ(plate->PlateFoodId[1], -1);
    EXPECT_EQ(plate->PlateFoodId[0], 1);
}

// Vessel states are 0 for empty, 1 for good ice and 2 for thawed ice. A refused tap on good ice
// must change the trash count alone, leaving both the vessel and the glass as they were.
TEST_F(CoffeeSceneTest, GoodIceTheWorkPlateRefusesCountsATrashTapOnItsVessel) {
    ASSERT_NE(start(), nullptr);
    freeze();
    ASSERT_EQ(k->IceKitchen->IceVesselState[0], 1);
    // Three reasons for a refusal: no cup at all, a mug, which takes no ice, and a glass that
    // already has some.
    for (std::vector<int> cup : {std::vector<int>{}, {kIngMug}, {kIngGlass, kIngIce}}) {
        k->PlateWork->ClearWorkPlate();
        for (int i : cup) ASSERT_TRUE(k->PlateWork->AddPlateFoodFunc(i));
        const int before = k->PlateWork->GlassCombId;
        tap(k->IceKitchen->VesselHit[0]);
        EXPECT_EQ(k->IceKitchen->TrashClickCount[0], 1) << cup.size();
        EXPECT_EQ(k->IceKitchen->IceVesselState[0], 1);
        EXPECT_EQ(k->PlateWork->GlassCombId, before);
        // Half a second is longer than the trash reset of 0.25 s, so the count returns to 0.
        // Without the wait the taps of successive cases would add up and throw the ice.
        h.advance(0.5);
        EXPECT_EQ(k->IceKitchen->TrashClickCount[0], 0);
    }
    // A glass that can take ice takes it, and the vessel is empty.
    k->PlateWork->ClearWorkPlate();
    build({kIngGlass});
    tap(k->IceKitchen->VesselHit[0]);
    EXPECT_EQ(k->PlateWork->GlassCombId, 2);
    EXPECT_EQ(k->IceKitchen->IceVesselState[0], 0);
    EXPECT_EQ(k->IceKitchen->TrashClickCount[0], 0);
}

// The shop's trash rule on each element: at the player's tap count the can
// plays in every case, the element is emptied and its count is not set back
// by the throw; the resets the earlier taps scheduled clear it.
TEST_F(CoffeeSceneTest, TheTrashRuleThrowsAtTheCountAndPlaysTheCanEvenWhenTheHookTakesIt) {
    struct Case {
        int taps;
        bool hooked;
    };
    // Runs both tap limits with and without the failure hook, each in a freshly started level,
    // since a hooked case leaves the level paused.
    for (const Case c : {Case{2, false}, Case{3, false}, Case{2, true}, Case{3, true}}) {
        ASSERT_NE(start(), nullptr);
        GameComData.TrashClickNum = c.taps;
        // The level's forbidden event is thrown food: the failure hook takes it.
        GameScaneData.BoolPropNeedOpen = c.hooked;
        // The field holds the kind plus one, which leaves 0 for the cases without a forbidden
        // event.
        GameScaneData.FailureKind = c.hooked ? StationScene::kFailureTrashed + 1 : 0;
        CoffeeGoodsPlateWork* plate = k->PlateWork;
        build({kIngMug, kIngMilk, kIngMatcha});
        // Moves the finished drink from the work plate to holding plate 0. The bare mug and the
        // dessert piece that follow give the other two elements something to lose.
        ASSERT_TRUE(plate->AddFoodPlateVessel());
        build({kIngMug});
        k->Dessert->BoolVesselFood[0][0] = true;
        ASSERT_TRUE(k->Dessert->AddPlateFoodFunc(0));
        for (int t = 0; t < c.taps; ++t) {
            // Checked before each round of taps. With a limit of 3 the can must still be at rest
            // at t = 2, so it is the third tap that throws and not an earlier one.
            EXPECT_FALSE(k->BoolTrashActRun) << c.taps << " taps, tap " << t;
            k->WalkTrash(centre(plate->PlateHit));
            k->WalkTrash(centre(plate->HoldingHit[0]));
            k->WalkTrash(centre(k->Dessert->PlateHit));
        }
        EXPECT_TRUE(k->BoolTrashActRun) << c.taps << (c.hooked ? " hooked" : "");
        EXPECT_EQ(plate->MugCombId, -1);
        EXPECT_EQ(plate->PlateFoodId[0], -1);
        EXPECT_EQ(k->Dessert->PlateFoodKind[0], -1);
        // The counts still equal the limit after the throw. Code that reads them right after a
        // throw must not expect 0.
        EXPECT_EQ(plate->TrashClickCount, c.taps);
        EXPECT_EQ(plate->PlateTrashClickCount[0], c.taps);
        EXPECT_EQ(k->Dessert->TrashClickCount, c.taps);
        if (c.hooked) continue;  // the hook paused the level
        h.advance(StationScene::TrashResetSeconds() + 0.05);
        EXPECT_EQ(plate->TrashClickCount, 0);
        EXPECT_EQ(plate->PlateTrashClickCount[0], 0);
        EXPECT_EQ(k->Dessert->TrashClickCount, 0);
    }
}

// Follows two elements through the same taps to show where their timers differ. With a reset of
// 0.25 s the first taps fall at 0 s, the throws at 0.2 s and the new first taps at 0.3 s.
TEST_F(CoffeeSceneTest, TheWorkPlatesThrowingTapSchedulesAResetAndAHoldingPlatesDoesNot) {
    ASSERT_NE(start(), nullptr);
    GameComData.TrashClickNum = 2;
    CoffeeGoodsPlateWork* plate = k->PlateWork;
    const float reset = StationScene::TrashResetSeconds();  // 0.25 s
    // Puts something on both elements again: a finished drink parked on holding plate 0 and a bare
    // mug on the work plate.
    auto fill = [&] {
        build({kIngMug, kIngMilk, kIngMatcha});
        ASSERT_TRUE(plate->AddFoodPlateVessel());
        build({kIngMug});
    };
    auto tapBoth = [&] {
        k->WalkTrash(centre(plate->PlateHit));
        k->WalkTrash(centre(plate->HoldingHit[0]));
    };
    fill();
    tapBoth();
    h.advance(reset * 0.8);
    tapBoth();  // both thrown
    ASSERT_EQ(plate->MugCombId, -1);
    ASSERT_EQ(plate->PlateFoodId[0], -1);
    // The clock is now at 0.3 s. The resets from the taps at 0 s ran at 0.25 s, so both counts
    // start the next round from 0.
    h.advance(reset * 0.4);  // the first taps' resets ran
    fill();
    tapBoth();
    EXPECT_EQ(plate->TrashClickCount, 1);
    EXPECT_EQ(plate->PlateTrashClickCount[0], 1);
    // The work plate's throwing tap scheduled a reset that falls now.
    h.advance(reset * 0.7);
    EXPECT_EQ(plate->TrashClickCount, 0);
    EXPECT_EQ(plate->PlateTrashClickCount[0], 1);
}

// Watches the turning part as a sign of the brew: its angle grows while the machine works and must
// stay put afterwards.
TEST_F(CoffeeSceneTest, TheCocoaMachineTurnsOnlyWhileItBrewsAndFillsOnlyEmptyCups) {
    ASSERT_NE(start(), nullptr);
    CoffeeGoodsKitchenCocoa* cocoa = k->Cocoa;
    ASSERT_NE(cocoa->Turning, nullptr);
    EXPECT_EQ(cocoa->Turning->getTag(), 716);
    tap(cocoa->MachineHit);
    h.advance(cocoa->MakeTime * 0.5);
    const float turned = cocoa->Turning->getRotation();
    EXPECT_GT(turned, 0.f);
    tap(cocoa->MachineHit);  // busy: only pressed
    // Completes the first brew with 0.05 s to spare. Had the tap on the busy machine restarted it,
    // the cups would still be empty here.
    h.advance(cocoa->MakeTime * 0.5 + 0.05);
    for (int c = 0; c < kPlaces; ++c) EXPECT_TRUE(cocoa->BoolCupFood[c]) << c;
    const float rested = cocoa->Turning->getRotation();
    EXPECT_GT(rested, turned);
    h.advance(1);
    EXPECT_FLOAT_EQ(cocoa->Turning->getRotation(), rested);
    // The cups are one touch area: any tap on it takes the lowest filled cup.
    build({kIngMug});
    tap(cocoa->CupSprite[2]);
    EXPECT_FALSE(cocoa->BoolCupFood[0]);
    EXPECT_TRUE(cocoa->BoolCupFood[2]);
    // A brew with the other cups full runs its whole time and fills cup 0 only.
    tap(cocoa->MachineHit);
    // Stops 0.1 s before the end, and the next advance passes it by 0.1 s. One empty cup therefore
    // costs as much time as three.
    h.advance(cocoa->MakeTime - 0.1);
    EXPECT_FALSE(cocoa->BoolCupFood[0]);
    EXPECT_EQ(cocoa->State, FoodUnripe);
    h.advance(0.2);
    EXPECT_TRUE(cocoa->BoolCupFood[0]);
    EXPECT_EQ(cocoa->State, FoodNull);
}

TEST_F(CoffeeSceneTest, APileExistsOnlyWhileItsFoodIsOpen) {
    // Closed before start(), because the piles are created with the level. kPileFoods turns the
    // pile's index into the food's.
    GameInfoStateData.FoodBoolClear[kHouse][kPileFoods[3]] = false;  // milk
    ASSERT_NE(start(), nullptr);
    for (int pile = 0; pile < kPiles; ++pile)
        EXPECT_EQ(k->SideOrder->PileHit[pile] != nullptr, pile != 3) << pile;
    build({kIngMug});
    // Closing one pile leaves the numbers of the others alone: pile 2 still gives the ingredient
    // that takes an empty mug to id 2.
    tap(k->SideOrder->Pile[2]);
    EXPECT_EQ(k->PlateWork->MugCombId, 2);
}

// One tap starts one free slot, so the third tap finds both unlocked slots busy and must not start
// a further ice.
TEST_F(CoffeeSceneTest, TwoMakerSlotsFreezeTwoIcesAndTheThirdSlotStaysLocked) {
    kitchenLevel(kKitchenIceMaker, 1);  // two slots
    ASSERT_NE(start(), nullptr);
    CoffeeGoodsKitchenIce* ice = k->IceKitchen;
    ASSERT_EQ(ice->MakerNum, 2);
    EXPECT_NE(ice->SlotLocked[2], nullptr);
    EXPECT_EQ(ice->SlotLocked[1], nullptr);
    for (int t = 0; t < 3; ++t) {
        tap(ice->MakerHit);
        h.step();
    }
    EXPECT_EQ(ice->MakerState[0], FoodUnripe);
    EXPECT_EQ(ice->MakerState[1], FoodUnripe);
    // The two slots started a step apart, and the extra 0.1 s covers that gap. Two ices give two
    // filled vessels, so the third stays empty.
    h.advance(ice->MakeTime + 0.1);
    EXPECT_EQ(ice->IceVesselState[0], 1);
    EXPECT_EQ(ice->IceVesselState[1], 1);
    EXPECT_EQ(ice->IceVesselState[2], 0);
}

// The maker does not wait for room. Its slot returns to FoodNull even though the extra ice has
// nowhere to go, so a full row of vessels cannot block it.
TEST_F(CoffeeSceneTest, IceMadeWithEveryVesselFullIsLost) {
    ASSERT_NE(start(), nullptr);
    CoffeeGoodsKitchenIce* ice = k->IceKitchen;
    for (int v = 0; v < kPlaces; ++v) freeze();
    for (int v = 0; v < kPlaces; ++v) ASSERT_EQ(ice->IceVesselState[v], 1) << v;
    freeze();
    EXPECT_EQ(ice->MakerState[0], FoodNull);
    for (int v = 0; v < kPlaces; ++v) EXPECT_EQ(ice->IceVesselState[v], 1) << v;
}

TEST_F(CoffeeSceneTest, IceThawsOnceAfterBadTimeAndIsReportedWithItsVessel) {
    ASSERT_NE(start(), nullptr);
    CoffeeGoodsKitchenIce* ice = k->IceKitchen;
    GameScaneData.BoolPropNeedOpen = true;
    GameScaneData.FailureKind = kFailureThawed + 1;
    freeze();
    freeze();
    const int thawed = effectPlays("FoodIce_Bad");
    // Vessel 0 has been thawing since the first freeze, and the second one used up about MakeTime
    // of its BadTime. This advance stops roughly 0.2 s short of the thaw, and the next 0.3 s
    // crosses it while vessel 1 is still good.
    h.advance(ice->BadTime - ice->MakeTime - 0.2);
    EXPECT_EQ(ice->IceVesselState[0], 1);
    h.advance(0.3);
    EXPECT_EQ(ice->IceVesselState[0], 2);
    EXPECT_EQ(effectPlays("FoodIce_Bad"), thawed + 1);
    EXPECT_EQ(frameOf(ice->Ice[0]), "GameScene/Scene_4_level/SceneGoods/Table_Food_5_Bad.png");
    // The level's failure flow took the first thaw (and paused the level).
    EXPECT_FALSE(GameScaneData.BoolPropNeedOpen);
    // The thaw rescue empties the thawed vessel and renews the good one.
    k->OverUsePropId(3);
    EXPECT_EQ(ice->IceVesselState[0], 0);
    EXPECT_EQ(ice->IceVesselState[1], 1);
}

TEST_F(CoffeeSceneTest, TheRescuesEmptyThawedIceAndTheThawRescueRenewsGoodIceForAFullBadTime) {
    // Both rescues empty the thawed vessel, but only rescue 3 restarts the timer of good ice. The
    // two vessels are set up as one of each kind to show the difference.
    for (int rescue : {2, 3}) {
        ASSERT_NE(start(), nullptr);
        CoffeeGoodsKitchenIce* ice = k->IceKitchen;
        freeze();
        h.advance(ice->BadTime + 0.1);
        ASSERT_EQ(ice->IceVesselState[0], 2);
        freeze();
        h.advance(ice->BadTime - 0.55);  // vessel 1 is 0.5 s from thawing
        k->OverUsePropId(rescue);
        EXPECT_EQ(ice->IceVesselState[0], 0) << rescue;
        EXPECT_EQ(ice->IceVesselState[1], 1) << rescue;
        // Passes the 0.5 s that vessel 1 had left. After rescue 2 it thaws on its old timer, after
        // rescue 3 it stays good.
        h.advance(1);
        EXPECT_EQ(ice->IceVesselState[1], rescue == 3 ? 1 : 2) << rescue;
        if (rescue == 3) {
            // Together with the second already passed this is 0.2 s short of a full BadTime since
            // the rescue. The following 0.4 s goes 0.2 s beyond it, so the renewed timer is shown
            // to have the full length.
            h.advance(ice->BadTime - 1.2);
            EXPECT_EQ(ice->IceVesselState[1], 1);
            h.advance(0.4);
            EXPECT_EQ(ice->IceVesselState[1], 2);
        }
    }
}

// Two ways to stop a thaw. The prop holds back the timers of both vessels, while taking the ice
// out has to cancel the timer of that vessel alone.
TEST_F(CoffeeSceneTest, TheIcePropDuringACountdownKeepsTheIceGoodAndTakingItCancelsTheThaw) {
    ASSERT_NE(start(), nullptr);
    CoffeeGoodsKitchenIce* ice = k->IceKitchen;
    freeze();
    freeze();
    GameInfoStateData.PropBoolUse[GoodsParentLayer::kIceProp] = true;
    k->PauseUsePropAct(GoodsParentLayer::kIceProp);
    // Longer than a whole BadTime, so both ices would have thawed by now without the prop.
    h.advance(ice->BadTime + 0.5);
    EXPECT_EQ(ice->IceVesselState[0], 1);
    EXPECT_EQ(ice->IceVesselState[1], 1);
    GameInfoStateData.PropBoolUse[GoodsParentLayer::kIceProp] = false;
    // Good ice taken into a glass: its vessel never reports a thaw.
    k->IceKitchen->UseOverPropThaw();  // fresh timers
    build({kIngGlass});
    tap(ice->VesselHit[0]);
    ASSERT_EQ(ice->IceVesselState[0], 0);
    // Both vessels began with fresh timers, and a single further play is expected although two
    // timers were started. A second one would mean that the emptied vessel still reported its
    // thaw.
    const int thawed = effectPlays("FoodIce_Bad");
    h.advance(ice->BadTime + 0.5);
    EXPECT_EQ(ice->IceVesselState[0], 0);
    EXPECT_EQ(ice->IceVesselState[1], 2);
    EXPECT_EQ(effectPlays("FoodIce_Bad"), thawed + 1);
}

TEST_F(CoffeeSceneTest, ThreeQuickTapsThrowThawedIceAsTrashedFoodAtItsVessel) {
    ASSERT_NE(start(), nullptr);
    CoffeeGoodsKitchenIce* ice = k->IceKitchen;
    GameComData.TrashClickNum = 3;
    freeze();
    h.advance(ice->BadTime + 0.1);
    ASSERT_EQ(ice->IceVesselState[0], 2);
    // Set after the ice has thawed, so it is the throw and not the thaw that must clear
    // BoolPropNeedOpen below.
    GameScaneData.BoolPropNeedOpen = true;
    GameScaneData.FailureKind = StationScene::kFailureTrashed + 1;
    for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(ice->IceVesselState[0], 2) << t;
        tap(ice->VesselHit[0]);
        // The taps fall at 0, 0.1 and 0.2 s, within the 0.25 s reset, so their count reaches 3.
        // Slower taps would lose the first one.
        h.advance(0.1);
    }
    EXPECT_EQ(ice->IceVesselState[0], 0);
    EXPECT_FALSE(GameScaneData.BoolPropNeedOpen);
    EXPECT_TRUE(k->BoolTrashActRun);
}

// Breads differ from drinks on the work plate: a tap without a bread order does nothing, however
// often it is repeated.
TEST_F(CoffeeSceneTest, ABreadBatchFillsEveryPlaceAndABreadGoesOnlyToABreadOrder) {
    ASSERT_NE(start(), nullptr);
    CoffeeGoodsKitchenBread* bread = k->Bread;
    tap(bread->OvenHit);
    h.advance(bread->MakeTime + 0.1);
    for (int p = 0; p < kPlaces; ++p) EXPECT_TRUE(bread->BoolCupFood[p]) << p;
    // Nobody wants bread: the taps neither serve nor throw it away.
    ASSERT_NE(wanting(1), nullptr);
    for (int t = 0; t < 3; ++t) {
        tap(bread->BreadsHit);
        h.step();
    }
    for (int p = 0; p < kPlaces; ++p) EXPECT_TRUE(bread->BoolCupFood[p]) << p;
    ASSERT_NE(wanting(kDishBread, 1), nullptr);
    tap(bread->BreadsHit);
    // Breads leave from place 0 upwards, unlike the dessert pieces, which leave from the highest
    // filled place.
    EXPECT_FALSE(bread->BoolCupFood[0]);
    EXPECT_TRUE(bread->BoolCupFood[1]);
    EXPECT_FALSE(scene->BoolPeopleNeedFood(kDishBread));
}

// One tap on the maker fills the unlocked places of each kind's vessel. The plate takes a kind
// once, and two or three different kinds make a dish.
TEST_F(CoffeeSceneTest, DessertBatchesFillEveryVesselAndPiecesMakeTheirDishes) {
    kitchenLevel(kKitchenDessert, 1);  // two places per vessel
    ASSERT_NE(start(), nullptr);
    CoffeeGoodsKitchenDessert* dessert = k->Dessert;
    ASSERT_EQ(dessert->Num, 2);
    tap(dessert->MakerHit);
    h.advance(dessert->MakeTime + 0.1);
    for (int kind = 0; kind < kDessertKinds; ++kind)
        for (int j = 0; j < kPlaces; ++j)
            EXPECT_EQ(dessert->BoolVesselFood[kind][j], j < 2) << kind << " " << j;
    // A piece comes from the highest filled place.
    ASSERT_TRUE(dessert->AddPlateFoodFunc(0));
    EXPECT_TRUE(dessert->BoolVesselFood[0][0]);
    EXPECT_FALSE(dessert->BoolVesselFood[0][1]);
    EXPECT_EQ(dessert->ClickGetFoodIDPeople(), -1);  // one piece is no dish
    // Place 0 of this vessel is still filled, so the refusal comes from the plate and not from an
    // empty vessel.
    EXPECT_FALSE(dessert->AddPlateFoodFunc(0));      // a kind already on the plate
    struct Case {
        std::vector<int> kinds;
        int dish;
    };
    // Each pair has its own dish and all three kinds make dish 12, whichever order they are added
    // in.
    const Case cases[] = {
        {{0, 1}, 9}, {{0, 2}, 10}, {{1, 2}, 11}, {{2, 1, 0}, 12}, {{0, 1, 2}, 12}};
    for (const Case& c : cases) {
        dessert->ClearPlate();
        for (int kind : c.kinds) {
            // Filled by hand, so each case has its piece without waiting for another batch.
            dessert->BoolVesselFood[kind][0] = true;
            ASSERT_TRUE(dessert->AddPlateFoodFunc(kind));
        }
        EXPECT_EQ(dessert->ClickGetFoodIDPeople(), c.dish);
    }
}

TEST_F(CoffeeSceneTest, DrinksAndDessertsCountTheirAchievementsAndBreadsNone) {
    ASSERT_NE(start(), nullptr);
    auto count = [](int achievement) { return AchievementData.HouseAchiPlan[kHouse][achievement]; };
    // Read before anything is served. The checks compare against these values and so do not depend
    // on progress already recorded.
    const int drinks = count(kAchievementDrinks);
    const int desserts = count(kAchievementDesserts);
    ASSERT_NE(wanting(1), nullptr);
    build({kIngMug, kIngCocoa, kIngFood3});
    tap(k->PlateWork->PlateHit);
    EXPECT_EQ(count(kAchievementDrinks), drinks + 1);
    h.advance(1);
    ASSERT_NE(wanting(9, 1), nullptr);
    for (int kind : {0, 1}) {
        k->Dessert->BoolVesselFood[kind][0] = true;
        ASSERT_TRUE(k->Dessert->AddPlateFoodFunc(kind));
    }
    tap(k->Dessert->PlateHit);
    EXPECT_EQ(k->Dessert->ClickGetFoodIDPeople(), -1);
    EXPECT_EQ(count(kAchievementDesserts), desserts + 1);
    h.advance(1);
    ASSERT_NE(wanting(kDishBread, 2), nullptr);
    tap(k->Bread->OvenHit);
    h.advance(k->Bread->MakeTime + 0.1);
    tap(k->Bread->BreadsHit);
    EXPECT_FALSE(k->Bread->BoolCupFood[0]);
    // The bread was served, as its empty place shows, and both counts still stand where the drink
    // and the dessert left them.
    EXPECT_EQ(count(kAchievementDrinks), drinks + 1);
    EXPECT_EQ(count(kAchievementDesserts), desserts + 1);
}

// Every station lays out three places: a count of 4 in the kitchen table
// is taken as 3, a negative time as 0.
TEST_F(CoffeeSceneTest, KitchenCountsAreClampedToThreePlacesAndNegativeTimesCountAsZero) {
    engine::testing::TempDir tables;
    std::string csv =
        "Name,Level,UpMoney,ClearLevel,UpExperice,Num,MakeTime,BadTime,GamePrice,Note,Order\n";
    // Only the level 3 rows hold the values out of range. Levels 1 and 2 give one place and times
    // of 2 and 4, so the 3 and 0 expected below can come from level 3 alone.
    for (int kitchen = 0; kitchen < 6; ++kitchen)
        for (int level = 1; level <= 3; ++level)
            csv += "K" + std::to_string(kitchen) + "," + std::to_string(level) + ",0,0,0," +
                   (level == 3 ? "4,-1,-5" : "1,2,4") + ",0,,1\n";
    tables.write("DataCsv/KitchenData/Kitchen_Scene_4.csv", csv);
    // The temporary table has to be found ahead of the shipped one, and the caches dropped before
    // start(), or the level would be built from a table read earlier.
    engine::FileUtils::instance().addSearchPath(tables.path(), true);
    engine::clearAssetCaches();
    ASSERT_NE(start(), nullptr);
    EXPECT_EQ(k->PlateWork->Num, 3);
    EXPECT_EQ(k->Cocoa->Num, 3);
    EXPECT_EQ(k->IceKitchen->MakerNum, 3);
    EXPECT_EQ(k->IceKitchen->VesselNum, 3);
    EXPECT_EQ(k->IceKitchen->MakeTime, 0);
    EXPECT_EQ(k->IceKitchen->BadTime, 0);
    EXPECT_EQ(k->Bread->Num, 3);
    EXPECT_EQ(k->Dessert->Num, 3);
    // Four brews, freezes and batches fill no fourth place.
    for (int t = 0; t < 4; ++t) {
        tap(k->Cocoa->MachineHit);
        tap(k->IceKitchen->MakerHit);
        tap(k->Bread->OvenHit);
        tap(k->Dessert->MakerHit);
        h.advance(3);
    }
    for (int p = 0; p < kPlaces; ++p) {
        EXPECT_TRUE(k->Cocoa->BoolCupFood[p]) << p;
        // Checks just that the vessel is filled. With a BadTime of 0 the ice may already have
        // thawed, so state 2 is as good as 1 here.
        EXPECT_NE(k->IceKitchen->IceVesselState[p], 0) << p;
        EXPECT_TRUE(k->Bread->BoolCupFood[p]) << p;
        EXPECT_TRUE(k->Dessert->BoolVesselFood[2][p]) << p;
    }
}

}  // namespace
