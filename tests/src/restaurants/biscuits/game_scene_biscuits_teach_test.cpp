// The Biscuits lessons in a running level: the first level's lesson driven
// step by step, the gate table, the trash lesson and the later lessons.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/RestaurantRows.h"
#include "data/GameScaneData.h"
#include "data/GlobalRecords.h"
#include "data/SavedKeys.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Widget.h"
#include "level/statusbar/GameCandiesNode.h"
#include "level/statusbar/GameStatusBar.h"
#include "restaurants/biscuits/GameSceneBiscuits.h"
#include "tests/src/support/RestaurantLevelFixture.h"
#include "toolkit/GameControl.h"
#include "toolkit/GameControlText.h"

namespace {

using namespace biscuits;

class BiscuitsTeachTest
    : public sbtest::RestaurantLevelTest<GameSceneBiscuits, &GameScene::GameBiscuits> {
protected:
    void SetUp() override {
        SetUpRestaurant({0,
                         6,
                         6,
                         1,
                         {"SceneGoodsPlist", "Scene_Table_0_Plist", "Scene_Table_1_Plist",
                          "Scene_Table_2_Plist"}});
        for (int look = 0; look < PeopleData::kLookCount; ++look) {
            PeopleSaveLook.GameWaitTime[look] = 90;
            PeopleSaveLook.GameAddMoney[look] = 5;
        }
    }

    // Starts level `index` of the house; the lesson object of its kitchen.
    GameSceneBiscuitsTeach* start(int index) {
        LoadingStaticData.LevelId = index;
        scene = startLevel();
        if (!scene || !scene->GameBiscuits) return nullptr;
        k = scene->GameBiscuits;
        return t = k->TeachNode;
    }

    static bool pending(int id) {
        return GameControl::GetBoolDataInfoValue(saved_keys::kTeachPending, true, id, -1, -1);
    }
    static void setPending(int id, bool on) {
        GameControl::SetBoolDataInfoValue(saved_keys::kTeachPending, on, id, -1, -1);
    }

    // Steps up to `seconds` until the lesson reaches `step`.
    bool until(int step, double seconds = 12) {
        for (int f = 0; f < seconds * 60 && t->TeachStep != step; ++f) h.step();
        return t->TeachStep == step;
    }
    int customers() const {
        int n = 0;
        for (GamePeople* p : scene->PeopleNode)
            if (p && !p->BoolPeopleFree) ++n;
        return n;
    }
    bool spawning() const { return scene->isScheduled(kPeopleSpawnKey); }

    GameSceneBiscuitsTeach* t = nullptr;
};

constexpr engine::Vec2 kNowhere{20, 20};
constexpr const char* kCountdown = "AutoPeopleTimeLabel";

TEST_F(BiscuitsTeachTest, TheFirstLevelsLessonIsPlayedStepByStepToItsEnd) {
    ASSERT_NE(start(0), nullptr);
    EXPECT_EQ(t->TeachScriptId, 0);
    EXPECT_TRUE(k->BoolTeach);
    EXPECT_TRUE(scene->BoolTeach);
    EXPECT_NE(t->TeachLayer, nullptr);
    EXPECT_FALSE(spawning());
    // The opening: the mask only, then step 0 after 2 s.
    h.advance(1.9);
    EXPECT_EQ(t->TeachStep, -1);
    ASSERT_TRUE(until(0, 0.3));
    EXPECT_EQ(customers(), 0);
    h.tap(kNowhere);
    EXPECT_EQ(t->TeachStep, 1);
    EXPECT_EQ(scene->TeachPeoplePost, 2);
    EXPECT_EQ(customers(), 1);
    EXPECT_EQ(scene->PeopleNeedNum[0], 1);  // one biscuit, then one drink
    EXPECT_EQ(scene->PeopleNeedNum[1], 1);
    h.tap(kNowhere);  // step 1 only waits for the bubble
    EXPECT_EQ(t->TeachStep, 1);
    ASSERT_TRUE(until(3));
    EXPECT_NE(t->ShowyNode[0], nullptr);
    // Gate 3: only the flour pile answers.
    tap(k->PlateHit[0]);
    tap(k->PileHit[1]);
    tap(k->DrinksHit[0]);
    EXPECT_EQ(t->TeachStep, 3);
    tap(k->PileHit[0]);
    EXPECT_EQ(t->TeachStep, 5);
    EXPECT_EQ(k->Oven[0].state, SlotCooking);
    h.tap(kNowhere);  // step 5 only waits for the biscuit
    EXPECT_EQ(t->TeachStep, 5);
    ASSERT_TRUE(until(7));
    EXPECT_NE(t->FingerNode, nullptr);
    tap(k->OvenHit[0]);
    EXPECT_EQ(t->TeachStep, 9);
    EXPECT_EQ(k->ClickGetPlateId(0), 1);
    tap(k->PlateHit[0]);
    EXPECT_EQ(t->TeachStep, 11);
    ASSERT_TRUE(until(13));  // the customer leaves
    EXPECT_EQ(scene->TeachPeoplePost, 1);
    EXPECT_EQ(scene->TeachFoodIdFirst, 0);
    ASSERT_TRUE(until(15));              // the next one has been seated 3 s later
    h.advance(k->DrinksMakeTime + 1.0);  // the machine waits for the lesson
    EXPECT_EQ(k->DrinksState[0], SlotEmpty);
    EXPECT_EQ(t->TeachStep, 15);
    h.tap(kNowhere);
    EXPECT_EQ(t->TeachStep, 16);
    ASSERT_TRUE(until(18));  // the cup is full
    tap(k->DrinksHit[0]);
    EXPECT_EQ(t->TeachStep, 20);
    // The customer leaving and the machine refilling, in either order.
    ASSERT_TRUE(until(24, 20));
    EXPECT_FALSE(spawning());
    h.tap(kNowhere);
    EXPECT_EQ(t->TeachScriptId, -1);
    EXPECT_FALSE(k->BoolTeach);
    EXPECT_FALSE(scene->BoolTeach);
    EXPECT_EQ(t->TeachLayer, nullptr);
    EXPECT_FALSE(pending(0));
    EXPECT_TRUE(spawning());
    // The level's own customers come, the first 3 s later.
    const int seated = scene->PeopleNeedIndex;
    h.advance(3.1 + scene->StatusBar->LevelPeopleRate + 8);
    EXPECT_NE(scene->PeopleNeedIndex, seated);
}

// The gate of each station kind at the steps that open one.
TEST_F(BiscuitsTeachTest, TheGateOpensOneStationKindPerStep) {
    ASSERT_NE(start(2), nullptr);
    EXPECT_EQ(t->TeachScriptId, -1);
    for (int kind = 0; kind < 5; ++kind) EXPECT_TRUE(t->TeachShowStep(kind, kNowhere));
    t->TeachScriptId = 0;
    const struct {
        int step;
        int open;
    } cases[] = {{3, 0}, {7, 1}, {9, 2}, {18, 3}, {202, 4}, {203, 4}, {1, -1}, {5, -1}, {24, -1}};
    for (const auto& c : cases) {
        t->TeachStep = c.step;
        for (int kind = 0; kind < 5; ++kind)
            EXPECT_EQ(t->TeachShowStep(kind, kNowhere), kind == c.open)
                << "step " << c.step << " kind " << kind;
    }
    // Steps 309, 311 and 313 also need the point inside highlight 2.
    t->GameTeachInitFunc(true);
    t->CreateShowyNode(2, {658, 275}, engine::Size{0.9f, 0.7f}, 0, false);
    const engine::Vec2 inside = centre(t->ShowyNode[2]);
    for (int step : {309, 311, 313}) {
        t->TeachStep = step;
        const int kind = step == 313 ? 3 : 2;
        EXPECT_TRUE(t->TeachShowStep(kind, inside)) << step;
        EXPECT_FALSE(t->TeachShowStep(kind, kNowhere)) << step;
        EXPECT_FALSE(t->TeachShowStep(kind == 2 ? 3 : 2, inside)) << step;
    }
}

// Burns a biscuit in oven slot 0 of a level without a lesson of its own.
class TrashLessonTest : public BiscuitsTeachTest {
protected:
    void burn() {
        tap(k->PileHit[0]);
        h.advance(k->OvenRule.makeTime + k->OvenRule.badTime + 1.0);
    }
    engine::Vec2 trashPoint() { return centre(t->ShowyNode[1]); }
};

TEST_F(TrashLessonTest, TheFirstBurntBiscuitStartsItAndADoubleTapWithinAQuarterSecondEndsIt) {
    ASSERT_NE(start(2), nullptr);
    GameComData.TrashClickNum = 3;  // the lesson's double tap holds whatever this says
    burn();
    ASSERT_EQ(k->Oven[0].state, SlotBurnt);
    EXPECT_EQ(t->TeachScriptId, 1);
    EXPECT_EQ(t->TeachStep, 101);
    EXPECT_EQ(t->TrashSlot, 0);
    EXPECT_NE(t->TeachLayer, nullptr);
    // The level is paused: the kitchen's clock does not move.
    const int customersBefore = customers();
    h.tap(kNowhere);
    EXPECT_EQ(t->TeachStep, 102);
    ASSERT_NE(t->ShowyNode[1], nullptr);
    const engine::Vec2 at = trashPoint();
    // Two slow taps do not throw it away.
    h.tap(at);
    h.advance(0.3);
    h.tap(at);
    EXPECT_EQ(t->TeachStep, 102);
    EXPECT_EQ(k->Oven[0].state, SlotBurnt);
    h.advance(0.3);
    // A tap outside the ring counts nothing.
    h.tap(kNowhere);
    h.advance(0.1);
    h.tap(kNowhere);
    EXPECT_EQ(t->TeachStep, 102);
    h.tap(at);
    h.advance(0.2);
    h.tap(at);
    EXPECT_EQ(t->TeachStep, 104);
    EXPECT_EQ(k->Oven[0].state, SlotEmpty);
    EXPECT_EQ(t->TeachScriptId, -1);
    EXPECT_EQ(t->TeachLayer, nullptr);
    EXPECT_FALSE(pending(1));
    EXPECT_EQ(customers(), customersBefore);
    // No failure was reported and the kitchen's own trash counters stay clear.
    EXPECT_FALSE(scene->BoolGameOver);
    for (int c : k->TrashCount) EXPECT_EQ(c, 0);
    // Once done it never comes again.
    burn();
    EXPECT_EQ(k->Oven[0].state, SlotBurnt);
    EXPECT_EQ(t->TeachScriptId, -1);
}

TEST_F(TrashLessonTest, ItStartsOnlyWhenIdleAndPendingAndNotForASecondBiscuit) {
    ASSERT_NE(start(2), nullptr);
    t->BeginTrashTeach(1);
    EXPECT_EQ(t->TeachScriptId, 1);
    EXPECT_EQ(t->TrashSlot, 1);
    t->BeginTrashTeach(0);  // a second burnt biscuit while it runs
    EXPECT_EQ(t->TrashSlot, 1);
    EXPECT_EQ(t->TeachStep, 101);
}

TEST_F(TrashLessonTest, ItWaitsForTheRunningLessonAndForBurningNotBeingForbidden) {
    ASSERT_NE(start(1), nullptr);  // lesson 3 runs
    ASSERT_EQ(t->TeachScriptId, 3);
    t->BeginTrashTeach(0);
    EXPECT_EQ(t->TeachScriptId, 3);
    setPending(3, false);
    ASSERT_NE(start(2), nullptr);
    GameScaneData.FailureKind = 2;  // burning is the level's forbidden event
    burn();
    EXPECT_EQ(t->TeachScriptId, -1);
    EXPECT_TRUE(pending(1));
}

TEST_F(BiscuitsTeachTest, AStepSignalDuringTheOpeningIsHeldAndTakenWhenTheFirstStepComes) {
    const struct {
        int signals;
        int step;  // the step once the opening has run
    } cases[] = {{0, 0}, {1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.signals);
        setPending(0, true);
        ASSERT_NE(start(0), nullptr);
        ASSERT_EQ(t->TeachScriptId, 0);
        for (int i = 0; i < c.signals; ++i) t->AddTeachStep();
        EXPECT_EQ(t->TeachStep, -1) << "nothing moves while the opening runs";
        h.advance(2.1);
        EXPECT_EQ(t->TeachStep, c.step);
    }
}

// ---- the later lessons ------------------------------------------------------------

TEST_F(BiscuitsTeachTest, LessonThreeKeepsPlateZeroOnOneTapAndThrowsItOnTwo) {
    ASSERT_NE(start(1), nullptr);
    ASSERT_EQ(t->TeachScriptId, 3);
    EXPECT_EQ(k->ClickGetPlateId(0), 1);  // plain biscuits laid ready
    EXPECT_EQ(k->ClickGetPlateId(1), 1);
    ASSERT_TRUE(until(200, 2.1));
    h.tap(kNowhere);
    EXPECT_EQ(t->TeachStep, 201);
    h.tap(kNowhere);
    EXPECT_EQ(t->TeachStep, 202);
    tap(k->PileHit[1]);
    tap(k->PileHit[1]);
    EXPECT_EQ(t->TeachStep, 205);
    EXPECT_EQ(k->ClickGetPlateId(0), 2);
    EXPECT_EQ(k->ClickGetPlateId(1), 2);
    ASSERT_TRUE(until(207));  // the customer's bubble
    h.tap(kNowhere);          // the 2 s of the text take no touch
    EXPECT_EQ(t->TeachStep, 207);
    ASSERT_TRUE(until(209, 2.1));
    const engine::Vec2 plate = centre(t->ShowyNode[2]);
    h.tap(plate);
    h.advance(0.3);
    EXPECT_EQ(t->TeachStep, 209);
    EXPECT_EQ(k->ClickGetPlateId(0), 2);
    h.tap(plate);
    h.advance(0.1);
    h.tap(plate);
    EXPECT_EQ(t->TeachStep, 211);
    EXPECT_EQ(k->ClickGetPlateId(0), -1);
    EXPECT_FALSE(scene->BoolGameOver);
    h.advance(3.1);
    EXPECT_EQ(t->TeachScriptId, -1);
    EXPECT_FALSE(pending(3));
    EXPECT_TRUE(spawning());
}

TEST_F(BiscuitsTeachTest, LessonFourSeatsThreeCustomersOrderingOneZeroOneAndIgnoresLeaving) {
    ASSERT_NE(start(3), nullptr);
    ASSERT_EQ(t->TeachScriptId, 4);
    EXPECT_EQ(scene->TeachFoodIdFirst, 0);
    ASSERT_TRUE(until(306, 15));
    int posts = 0;
    for (GamePeople* p : scene->PeopleNode)
        if (p && !p->BoolPeopleFree) ++posts;
    EXPECT_EQ(posts, 3);
    // The orders by post: 1, 0, 1.
    std::vector<int> orders;
    for (int d : {1, 0, 1}) orders.push_back(scene->BoolPeopleNeedFood(d) ? d : -1);
    EXPECT_EQ(orders, (std::vector<int>{1, 0, 1}));
    scene->GameTeachSceneNextStep(false);  // a leave signal is ignored
    EXPECT_EQ(t->TeachStep, 306);
    ASSERT_TRUE(until(309, 3.1));
    tap(k->PlateHit[1]);  // plate 1 is not the highlighted one
    EXPECT_EQ(t->TeachStep, 309);
    EXPECT_EQ(k->ClickGetPlateId(1), 1);
    tap(k->PlateHit[0]);
    EXPECT_EQ(t->TeachStep, 311);
    tap(k->PlateHit[1]);
    EXPECT_EQ(t->TeachStep, 313);
    h.advance(k->DrinksMakeTime + 0.5);
    tap(k->DrinksHit[0]);
    EXPECT_EQ(t->TeachStep, 315);
    h.advance(3.1);
    EXPECT_EQ(t->TeachScriptId, -1);
    EXPECT_FALSE(pending(4));
    EXPECT_TRUE(spawning());
}

TEST_F(BiscuitsTeachTest, LessonFiveTakesNoTouchInTheTwoSecondsAfterEachText) {
    ASSERT_NE(start(5), nullptr);
    ASSERT_EQ(t->TeachScriptId, 5);
    ASSERT_TRUE(until(403, 12));
    h.advance(1.0);
    h.tap(kNowhere);
    EXPECT_EQ(t->TeachStep, 403);
    ASSERT_TRUE(until(404, 1.1));
    h.tap(kNowhere);
    EXPECT_EQ(t->TeachStep, 405);
    h.tap(kNowhere);
    EXPECT_EQ(t->TeachStep, 405);
    ASSERT_TRUE(until(406, 2.1));
    h.tap(kNowhere);
    EXPECT_EQ(t->TeachScriptId, -1);
    EXPECT_FALSE(pending(5));
    EXPECT_TRUE(spawning());
}

TEST_F(BiscuitsTeachTest, LessonSixEndsThreeSecondsAfterItOpensWithNoInput) {
    ASSERT_NE(start(8), nullptr);
    ASSERT_EQ(t->TeachScriptId, 6);
    h.advance(2.9);
    EXPECT_EQ(t->TeachScriptId, 6);
    h.advance(0.2);
    EXPECT_EQ(t->TeachScriptId, -1);
    EXPECT_FALSE(pending(6));
    EXPECT_EQ(t->TeachLayer, nullptr);
    EXPECT_TRUE(spawning());
}

// Lessons 7 and 14 stop the level's countdown while they show and start it again.
TEST_F(BiscuitsTeachTest, LessonsSevenAndFourteenStopAndRestartTheCountdown) {
    for (const auto& c : {std::pair{6, 7}, std::pair{13, 14}}) {
        ASSERT_NE(start(c.first), nullptr);
        ASSERT_EQ(t->TeachScriptId, c.second);
        EXPECT_FALSE(scene->StatusBar->isScheduled(kCountdown)) << c.second;
        h.advance(3.6);
        EXPECT_EQ(t->TeachScriptId, -1) << c.second;
        EXPECT_FALSE(pending(c.second));
        EXPECT_EQ(scene->StatusBar->isScheduled(kCountdown), scene->StatusBar->BoolTimeLevel)
            << c.second;
    }
}

TEST_F(BiscuitsTeachTest, LessonNineRunsOnlyWhenArmedAndUsesOneCandy) {
    setPending(9, true);
    ASSERT_NE(start(1), nullptr);  // lesson 3 has this level
    EXPECT_EQ(t->TeachScriptId, 3);
    ASSERT_NE(start(2), nullptr);
    ASSERT_EQ(t->TeachScriptId, 9);
    GameControl::SetIntDataInfoValue(saved_keys::kCandiesNum, 2, -1, -1, -1);
    ASSERT_TRUE(until(703, 12));
    h.tap(kNowhere);  // within the 2 s of the text
    EXPECT_EQ(t->TeachStep, 703);
    ASSERT_TRUE(until(704, 2.1));
    h.tap(kNowhere);
    EXPECT_EQ(t->TeachStep, 705);
    h.tap(kNowhere);  // outside the candy button's ring
    EXPECT_EQ(t->TeachStep, 705);
    h.tap(centre(t->ShowyNode[1]));
    EXPECT_EQ(t->TeachStep, 706);
    EXPECT_EQ(GameControl::GetIntDataInfoValue(saved_keys::kCandiesNum, 0, -1, -1, -1), 1);
    h.advance(1.1);
    EXPECT_EQ(t->TeachScriptId, -1);
    EXPECT_FALSE(pending(9));
    EXPECT_TRUE(spawning());
}

// With the candy unlocked (the map's candy tutorial does it) the lesson's
// ring lies on the level's candy button, so the lesson's tap also reaches
// the button; the button spends nothing while a lesson runs, and the tap
// uses one candy, the lesson's.
TEST_F(BiscuitsTeachTest, LessonNinesTapOnTheCandyButtonSpendsOneCandyOnly) {
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("GameProp/GamePropPlist.plist");
    GameControl::SetBoolDataInfoValue(saved_keys::kPropClear, true, 0, -1, -1);
    setPending(9, true);
    ASSERT_NE(start(2), nullptr);
    ASSERT_EQ(t->TeachScriptId, 9);
    GameControl::SetIntDataInfoValue(saved_keys::kCandiesNum, 3, -1, -1, -1);
    ASSERT_TRUE(until(704, 15));
    h.tap(kNowhere);
    ASSERT_EQ(t->TeachStep, 705);
    ASSERT_NE(scene->CandiesNode->CandiesOneLabel, nullptr);
    engine::Node* button = scene->CandiesNode->CandiesOneLabel->getParent()->getParent();
    ASSERT_TRUE(button->isVisible());
    const engine::Vec2 ring = centre(t->ShowyNode[1]);
    ASSERT_TRUE(GameControl::BoolRectTouch(button, ring));
    int pressed = 0;
    static_cast<engine::Widget*>(button)->addTouchEventListener(
        [&](engine::Widget* sender, engine::TouchEventType type) {
            if (type == engine::TouchEventType::Ended) ++pressed;
            scene->CandiesNode->CandiesOneButton(sender, type);
        });
    h.tap(ring);
    EXPECT_EQ(pressed, 1);  // the button heard the tap too
    EXPECT_EQ(t->TeachStep, 706);
    EXPECT_EQ(GameControl::GetIntDataInfoValue(saved_keys::kCandiesNum, 0, -1, -1, -1), 2);
    h.advance(1.1);
    EXPECT_EQ(GameControl::GetIntDataInfoValue(saved_keys::kCandiesNum, 0, -1, -1, -1), 2);
    EXPECT_FALSE(scene->BoolTeach);
    // Once the lesson is over the button spends a candy of its own.
    h.tap(ring);
    EXPECT_EQ(pressed, 2);
    EXPECT_EQ(GameControl::GetIntDataInfoValue(saved_keys::kCandiesNum, 0, -1, -1, -1), 1);
}

// Every text the lessons show is in the shipped dictionary in every language.
TEST_F(BiscuitsTeachTest, EveryLessonTextIsInTheShippedDictionary) {
    const std::pair<int, int> lessonTexts[] = {
        {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {1, 0}, {1, 1},
        {3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {4, 0}, {4, 1}, {4, 2}, {4, 3},
        {5, 0}, {5, 1}, {6, 0}, {7, 0}, {8, 0}, {8, 1}, {9, 0}, {9, 1}, {14, 0}};
    for (const auto& [a, b] : lessonTexts)
        for (int language = 0; language < 5; ++language) {
            const std::string key = "Scene_Teach_" + std::to_string(a) + "_" + std::to_string(b) +
                                    "_Language_" + std::to_string(language);
            const std::string text = toolkit::DictionaryText("GameTeach", key);
            EXPECT_FALSE(text.empty()) << key;
            EXPECT_NE(text, key);
        }
}

}  // namespace
