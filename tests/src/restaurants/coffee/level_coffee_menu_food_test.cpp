// The coffee shop's recipe book: which rows are bright, the page it opens
// on within a level and in a new one, the paused level behind it and the
// touches it keeps from the kitchen.
#include <gtest/gtest.h>

#include "data/GlobalRecords.h"
#include "engine/ui/Button.h"
#include "restaurants/coffee/LevelCoffeeMenuFood.h"
#include "tests/src/restaurants/coffee/CoffeeFixture.h"

namespace {

using namespace coffee;

// Opens the recipe book over a running level with the kitchen's button and checks it against the
// level behind it. The book is a child of the game layer that exists while it is open, so the
// helpers look it up afresh each time and a null result means closed. The page last shown is kept
// by the kitchen in MenuOptionId, which is how it outlives the book but not the level.
class CoffeeBookTest : public sbtest::CoffeeTest {
protected:
    // Searches by type, since the kitchen gives the tests no pointer to the book.
    LevelCoffeeMenuFood* book() const {
        for (engine::Node* n : scene->GameLayer->getChildren())
            if (auto* b = dynamic_cast<LevelCoffeeMenuFood*>(n)) return b;
        return nullptr;
    }
    // Returns null when the button opened nothing, so callers assert the result before using it.
    LevelCoffeeMenuFood* open() {
        tap(k->BookButton);
        h.advance(1);  // the board has opened
        return book();
    }
    void close(LevelCoffeeMenuFood* b) {
        tap(b->CloseButton);
        h.advance(1);
    }
};

TEST_F(CoffeeBookTest, ARowIsBrightExactlyWhenCustomersMayOrderItsDrink) {
    struct Case {
        const char* what;
        std::vector<int> foods;  // the foods open
    };
    const Case cases[] = {{"mug, cocoa and food 3", {0, 2, 3}},
                          {"every food", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}};
    for (const Case& c : cases) {
        // The reference matters: a copy would leave the foods open. The flags are set before
        // start(), so the level's menu is built from them.
        for (bool& open : GameInfoStateData.FoodBoolClear[kHouse]) open = false;
        for (int f : c.foods) GameInfoStateData.FoodBoolClear[kHouse][f] = true;
        ASSERT_NE(start(), nullptr);
        LevelCoffeeMenuFood* b = open();
        ASSERT_NE(b, nullptr) << c.what;
        for (int page = 0; page < 2; ++page)
            for (int r = 0; r < kBookRows; ++r) {
                const int dish = (page == 0 ? kMugBook : kGlassBook)[r].dish;
                // The expected value comes from the menu that customers order from, so the book is
                // compared with the real orders and not with a second list of foods.
                bool wanted = false;
                for (int i = 0; i < GameInfoStateData.MenuKindNum[2]; ++i)
                    wanted = wanted || GameInfoStateData.MenuKindFoodId[2][i] == dish;
                EXPECT_EQ(b->RowBright[page][r], wanted)
                    << c.what << " page " << page << " row " << r;
                ASSERT_NE(b->RowBase[page][r], nullptr);
                EXPECT_EQ(b->RowBase[page][r]->getOpacity(), wanted ? 255 : 140);
            }
        if (c.foods.size() == 3) {
            // Dish 1 alone: only the first mug row.
            EXPECT_TRUE(b->RowBright[0][0]);
            for (int r = 1; r < kBookRows; ++r) EXPECT_FALSE(b->RowBright[0][r]) << r;
            for (int r = 0; r < kBookRows; ++r) EXPECT_FALSE(b->RowBright[1][r]) << r;
        }
    }
}

TEST_F(CoffeeBookTest, TheBookReopensOnItsLastPageWithinALevelAndOnTheMugPageInANewOne) {
    ASSERT_NE(start(), nullptr);
    LevelCoffeeMenuFood* b = open();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->Page[0]->isVisible());
    EXPECT_FALSE(b->Page[1]->isVisible());
    // Calls the tab's handler directly; the taps on the tabs have their own test.
    b->GlassButtonFunc();
    EXPECT_EQ(k->MenuOptionId, 1);
    close(b);
    EXPECT_EQ(book(), nullptr);
    b = open();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->Page[1]->isVisible());
    EXPECT_TRUE(b->Tab[1][0]->isVisible());
    EXPECT_FALSE(b->Tab[0][0]->isVisible());
    close(b);
    ASSERT_NE(start(), nullptr);
    EXPECT_EQ(k->MenuOptionId, 0);
    b = open();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->Page[0]->isVisible());
}

TEST_F(CoffeeBookTest, WhileTheBookIsOpenTheKitchenAndThePatienceStandStillAndTouchesStayInIt) {
    ASSERT_NE(start(), nullptr);
    GamePeopleNeedFood* customer = wanting(1);
    ASSERT_NE(customer, nullptr);
    tap(k->Cocoa->MachineHit);
    ASSERT_EQ(k->Cocoa->State, FoodUnripe);
    LevelCoffeeMenuFood* b = open();
    ASSERT_NE(b, nullptr);
    const float patience = customer->WaitTimeNow;
    // Longer than a whole brew, so the machine would have finished by now if its clock were
    // running.
    h.advance(k->Cocoa->MakeTime + 1);
    EXPECT_EQ(k->Cocoa->State, FoodUnripe);
    EXPECT_FLOAT_EQ(customer->WaitTimeNow, patience);
    // The piles below the book take nothing.
    tap(k->SideOrder->PileHit[0]);
    EXPECT_EQ(k->PlateWork->MugCombId, -1);
    close(b);
    EXPECT_EQ(book(), nullptr);
    // One MakeTime is enough for the rest of the brew, which kept its progress and goes on once
    // the book is closed.
    h.advance(k->Cocoa->MakeTime);
    EXPECT_EQ(k->Cocoa->State, FoodNull);
    EXPECT_TRUE(k->Cocoa->BoolCupFood[0]);
    EXPECT_LT(customer->WaitTimeNow, patience);
    tap(k->SideOrder->PileHit[0]);
    EXPECT_EQ(k->PlateWork->MugCombId, 0);
}

TEST_F(CoffeeBookTest, TheTabsTurnThePagesAndTheLevelKeepsTheLastOne) {
    ASSERT_NE(start(), nullptr);
    LevelCoffeeMenuFood* b = open();
    ASSERT_NE(b, nullptr);
    // Covers a turn in each direction and a tap on the tab already open, which must not flip the
    // page. The last tap is on 0, so the reopened book must show the mug page although the glass
    // page was open before.
    const int taps[] = {1, 1, 0, 0, 1, 0};  // the tab tapped, in turn
    for (int page : taps) {
        ASSERT_NE(b->Tab[page][0], nullptr);
        tap(b->Tab[page][0]);
        h.advance(0.2);
        EXPECT_TRUE(b->Page[page]->isVisible()) << page;
        EXPECT_FALSE(b->Page[1 - page]->isVisible()) << page;
        EXPECT_EQ(k->MenuOptionId, page);
    }
    close(b);
    b = open();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->Page[0]->isVisible());
    EXPECT_FALSE(b->Page[1]->isVisible());
}

}  // namespace
