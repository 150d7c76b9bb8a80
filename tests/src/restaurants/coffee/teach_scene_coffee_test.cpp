// The coffee shop's lessons: which level starts which, script 27 step by
// step with its gates (only the highlighted pile at steps 3 and 5), the
// ungated stations meanwhile, its wait for both the timer and the served
// customer's departure, its end through the recipe book, and script 28's
// stopped clock; the shipped tables that the first lesson needs.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "data/DataReadGame.h"
#include "data/GameScaneData.h"
#include "engine/resources/AssetCaches.h"
#include "engine/resources/FileUtils.h"
#include "engine/testing/TempDir.h"
#include "engine/ui/Button.h"
#include "level/customers/PeopleSpawnKey.h"
#include "level/statusbar/GameStatusBar.h"
#include "restaurants/coffee/LevelCoffeeMenuFood.h"
#include "tests/src/restaurants/coffee/CoffeeFixture.h"

namespace {

using namespace coffee;

class CoffeeTeachTest : public sbtest::CoffeeTest {
protected:
    TeachSceneCoffee* lesson(int levelIndex) {
        LoadingStaticData.LevelId = levelIndex;
        if (!start()) return nullptr;
        return k->TeachNode;
    }
    static bool pending(int id) {
        return GameControl::GetBoolDataInfoValue(saved_keys::kTeachPending, true, id, -1, -1);
    }
    static void setPending(int id, bool on) {
        GameControl::SetBoolDataInfoValue(saved_keys::kTeachPending, on, id, -1, -1);
    }
    bool spawning() const { return scene->isScheduled(kPeopleSpawnKey); }
    LevelCoffeeMenuFood* book() const {
        for (engine::Node* n : scene->GameLayer->getChildren())
            if (auto* b = dynamic_cast<LevelCoffeeMenuFood*>(n)) return b;
        return nullptr;
    }
    void stepUntil(TeachSceneCoffee* t, int step, float seconds) {
        for (int f = 0; f < seconds * 60 && t->TeachStep < step; ++f) h.step();
    }
};

TEST_F(CoffeeTeachTest, EachLessonStartsAtItsLevelAndNeverWhenItsSignIsFalse) {
    struct Case {
        int level;
        int teach;
    };
    const Case cases[] = {{0, 27}, {9, 28}, {1, -1}, {5, -1}};
    for (const Case& c : cases) {
        for (bool done : {false, true}) {
            if (c.teach >= 0) setPending(c.teach, !done);
            TeachSceneCoffee* teach = lesson(c.level);
            ASSERT_NE(teach, nullptr);
            const int expected = done ? -1 : c.teach;
            EXPECT_EQ(teach->TeachScriptId, expected) << "level " << c.level;
            EXPECT_EQ(k->BoolTeachRun, expected >= 0) << "level " << c.level;
            EXPECT_EQ(teach->getParent(), scene);
            EXPECT_EQ(teach->getTag(), 530);
            EXPECT_EQ(teach->getLocalZOrder(), 11);
        }
    }
}

// The first lesson needs the work plate, the cocoa machine, the mug,
// cocoa and food 3 open in the first level, and no station lays out more
// than its three places.
TEST_F(CoffeeTeachTest, TheShippedTablesOpenTheFirstLessonsItemsAndKeepEveryCountWithinThree) {
    DataReadGame tables;
    tables.ReadKitchenData(kHouse);
    tables.ReadFoodData(kHouse);
    for (int kitchen : {kKitchenWork, kKitchenCocoa})
        EXPECT_LE(tables.KitchenLevelInfo[kitchen][0][DataReadGame::SlotClearLevel], 1) << kitchen;
    for (int food : {0, 2, 3})
        EXPECT_LE(tables.FoodLevelInfo[food][0][DataReadGame::SlotClearLevel], 1) << food;
    for (int kitchen = 0; kitchen <= kKitchenBread; ++kitchen)
        for (int level = 0; level < DataReadGame::kGoodsLevels; ++level) {
            EXPECT_GE(tables.KitchenLevelInfo[kitchen][level][DataReadGame::SlotNum], 1) << kitchen;
            EXPECT_LE(tables.KitchenLevelInfo[kitchen][level][DataReadGame::SlotNum], kPlaces)
                << kitchen;
        }
}

TEST_F(CoffeeTeachTest, TheFirstLessonBuildsAndServesAMugDrinkAndEndsAtTheRecipeBook) {
    setPending(27, true);
    TeachSceneCoffee* t = lesson(0);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->TeachScriptId, 27);
    // The level's orders have two dishes each; the lesson's customer one.
    std::fill_n(scene->PeopleNeedNum, scene->PeopleSumNum, 2);
    stepUntil(t, 3, 15);
    ASSERT_EQ(t->TeachStep, 3);
    CoffeeGoodsPlateWork* plate = k->PlateWork;
    CoffeeGoodsSideOrder* piles = k->SideOrder;
    // Step 3: only the mug pile; the glass and milk piles are refused.
    for (int pile : {1, 3}) {
        tap(piles->PileHit[pile]);
        EXPECT_EQ(plate->MugCombId, -1) << pile;
        EXPECT_EQ(plate->GlassCombId, -1) << pile;
        EXPECT_EQ(t->TeachStep, 3);
    }
    tap(piles->PileHit[0]);
    EXPECT_EQ(plate->MugCombId, 0);
    EXPECT_EQ(t->TeachStep, 5);
    // Step 5: only food 3; a second mug tap and the milk are refused.
    tap(piles->PileHit[0]);
    tap(piles->PileHit[3]);
    EXPECT_EQ(plate->MugCombId, 0);
    EXPECT_EQ(t->TeachStep, 5);
    tap(piles->PileHit[2]);
    EXPECT_EQ(plate->MugCombId, 2);
    EXPECT_EQ(t->TeachStep, 7);
    // The ungated stations answer meanwhile; the book button does not.
    tap(k->Bread->OvenHit);
    EXPECT_EQ(k->Bread->State, FoodUnripe);
    tap(k->BookButton);
    EXPECT_EQ(book(), nullptr);
    // Step 7: the cocoa machine; the cocoa's end opens step 11.
    tap(k->Cocoa->MachineHit);
    EXPECT_EQ(t->TeachStep, 9);
    tap(k->IceKitchen->MakerHit);
    EXPECT_EQ(k->IceKitchen->MakerState[0], FoodUnripe);
    h.advance(k->Cocoa->MakeTime + 0.1);
    EXPECT_EQ(t->TeachStep, 11);
    tap(k->Cocoa->CupsHit);
    EXPECT_EQ(plate->ClickGetMainFoodIDPeople(), 1);
    EXPECT_EQ(t->TeachStep, 13);
    // Step 13: the work plate serves; no trash tap counts during the lesson.
    EXPECT_EQ(plate->TrashClickCount, 0);
    tap(plate->PlateHit);
    EXPECT_EQ(plate->MugCombId, -1);
    ASSERT_EQ(t->TeachStep, 15);
    // Step 15 waits for the 3 s timer and the customer's departure.
    int framesTo16 = -1, framesTo18 = -1;
    for (int f = 0; f < 20 * 60 && t->TeachStep < 18; ++f) {
        h.step();
        if (t->TeachStep == 16 && framesTo16 < 0) framesTo16 = f;
        if (t->TeachStep == 18) framesTo18 = f;
    }
    ASSERT_EQ(t->TeachStep, 18);
    EXPECT_GE(framesTo16, 0);
    EXPECT_GE(framesTo18, 3 * 60 - 1);
    // Step 18: the book button ends the lesson and opens the book.
    tap(k->BookButton);
    EXPECT_EQ(t->TeachScriptId, -1);
    EXPECT_FALSE(k->BoolTeachRun);
    EXPECT_FALSE(scene->BoolTeach);
    EXPECT_FALSE(pending(27));
    EXPECT_EQ(t->TeachLayer, nullptr);
    EXPECT_NE(book(), nullptr);
}

// Step 14's 3 s timer and the served customer's departure both advance
// the waiting step; whichever comes first makes step 16, which waits, and
// the second opens the book's step.
TEST_F(CoffeeTeachTest, TheLessonWaitsForBothItsTimerAndTheDepartureInEitherOrder) {
    for (bool departureFirst : {true, false}) {
        SCOPED_TRACE(departureFirst ? "departure first" : "timer first");
        setPending(27, true);
        TeachSceneCoffee* t = lesson(0);
        ASSERT_NE(t, nullptr);
        stepUntil(t, 3, 15);  // the lesson's customer is seated
        ASSERT_EQ(t->TeachStep, 3);
        t->TeachStep = 14;
        t->SetTeachStepFunc();
        ASSERT_EQ(t->TeachStep, 15);
        if (departureFirst) {
            scene->GameTeachSceneNextStep(false);
            EXPECT_EQ(t->TeachStep, 16);
            h.advance(2.9);
            EXPECT_EQ(t->TeachStep, 16);
            h.advance(0.2);
        } else {
            h.advance(3.1);
            EXPECT_EQ(t->TeachStep, 16);
            h.advance(5);
            EXPECT_EQ(t->TeachStep, 16);
            scene->GameTeachSceneNextStep(false);
        }
        EXPECT_EQ(t->TeachStep, 18);
        EXPECT_EQ(t->TeachScriptId, 27);
    }
}

TEST_F(CoffeeTeachTest, TheNoticeLessonStopsTheLevelClockForThreeAndAHalfSeconds) {
    // The notice's level made a timed one of 60 s, so its clock shows.
    std::istringstream shipped(engine::testing::readWholeFile(
        std::string(SB_ASSET_DIR) + "/DataCsv/LevelInfo/Scene_4_Level.csv"));
    std::string csv;
    for (std::string line; std::getline(shipped, line);) {
        if (line.rfind("Level_10,", 0) == 0) line = "Level_10,2,8.55,15,1.23,1,3,1,1,,,0,2,1,3,,60";
        csv += line + "\n";
    }
    engine::testing::TempDir tables;
    tables.write("DataCsv/LevelInfo/Scene_4_Level.csv", csv);
    engine::FileUtils::instance().addSearchPath(tables.path(), true);
    engine::clearAssetCaches();
    setPending(28, true);
    TeachSceneCoffee* t = lesson(9);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->TeachScriptId, 28);
    EXPECT_NE(t->ShowyNode[1], nullptr);
    ASSERT_TRUE(scene->StatusBar->BoolTimeLevel);
    const int left = scene->StatusBar->PeopleTimeNum;
    h.advance(3.4);
    EXPECT_EQ(scene->StatusBar->PeopleTimeNum, left);
    EXPECT_FALSE(spawning());
    EXPECT_EQ(t->TeachScriptId, 28);
    h.advance(0.2);
    EXPECT_EQ(t->TeachScriptId, -1);
    EXPECT_FALSE(pending(28));
    EXPECT_TRUE(spawning());
    h.advance(2.5);
    EXPECT_LT(scene->StatusBar->PeopleTimeNum, left);
}

}  // namespace
