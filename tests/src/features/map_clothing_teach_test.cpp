// The map's outfit and party lessons: tutorial 33 played by touches through
// the real outfit popup, the drag of its hero-list step, and tutorials 34
// to 36 with their highlights and ends.
#include "features/MapClothingTeach.h"

#include <gtest/gtest.h>

#include <optional>

#include <vector>

#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "features/ClothingDrawCardLayer.h"
#include "features/ClothingHintLayer.h"
#include "map/MapClearPartyLayer.h"
#include "tests/src/features/ClothingFixture.h"

namespace {

constexpr float kW = 1180;  // the harness's visible width

class MapClothingTeachTest : public sbtest::ClothingFixture {
protected:
    // Returns the first lesson found among the map's children, or null when none has started,
    // which is why the tests assert on the result before using it.
    MapClothingTeach* teach() const {
        for (engine::Node* node : map->getChildren()) {
            if (auto* found = dynamic_cast<MapClothingTeach*>(node)) return found;
        }
        return nullptr;
    }
    // The map with tutorial 33 due (40 keys: not yet the party's lesson).
    MapClothingTeach* startOutfitTeach() {
        // The sign is written before save(), because teach() looks for the lesson as soon as
        // save() has returned.
        setBool("Game_Teach_Id_33_Sign", true);
        save({0, 40});
        return teach();
    }
    // Drags over the hero list in two equal moves: from 300 to 400 the finger passes 350, so the
    // lesson gets two moves of 50 and not one jump.
    void dragList(float from, float to) {
        h.touchBegin({kW / 2 + 70, from}, 1);
        h.touchMove({kW / 2 + 70, (from + to) / 2}, 1);
        h.touchMove({kW / 2 + 70, to}, 1);
        h.touchEnd({kW / 2 + 70, to}, 1);
    }
};

TEST_F(MapClothingTeachTest, TheOutfitLessonRunsThroughThePopupToItsEnd) {
    // The map's decor draws from the random source too, so the draw's values
    // are scripted only from the tap that rolls the cards.
    std::optional<engine::ScriptedRandom> random;
    MapClothingTeach* t = startOutfitTeach();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getLocalZOrder(), 101);
    // The waits are overshot by 0.05 seconds, so that a step due after one second has surely come
    // when it is checked.
    h.advance(1.05);
    EXPECT_EQ(t->TeachStep, 1);
    h.tap({10, 700});  // outside the outfit button: nothing
    EXPECT_EQ(t->TeachStep, 1);
    EXPECT_EQ(map->ClothingLayer.get(), nullptr);
    h.tap({kW - 460, 60});
    MapClothingLayer* popup = map->ClothingLayer.get();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->BoolTeach);
    EXPECT_EQ(t->TeachStep, 2);
    h.tap({10, 700});  // during the wait
    EXPECT_EQ(t->TeachStep, 2);
    // Once the three seconds are over, a tap raises the step by two, here from 2 to 4. The same
    // tap during the wait changed nothing.
    h.advance(3.05);
    h.tap({10, 700});
    EXPECT_EQ(t->TeachStep, 4);
    h.advance(3.05);
    h.tap({10, 700});
    EXPECT_EQ(t->TeachStep, 6);
    h.advance(1);
    h.tap({kW / 2 - 439, 357});  // the draw tab
    EXPECT_EQ(popup->SelectTab, 1);
    h.advance(1);
    random.emplace(
        std::initializer_list<int>{1, 5});  // ten 15-piece cards; the first pick is card 1
    h.tap({kW / 2 + 222, 125});             // the gem draw, free
    EXPECT_EQ(t->TeachStep, 8);
    // The lesson is saved as done at the draw, at step 8, and not at its last step, 18.
    EXPECT_FALSE(getBool("Game_Teach_Id_33_Sign", true));
    ClothingDrawCardLayer* draw = popup->DrawLayer.get();
    ASSERT_NE(draw, nullptr);
    // Ten cards of 15 pieces: one card is special and gives the 15 here, the other nine give 135
    // pieces of the map's own kind.
    EXPECT_EQ(specials(), 15);
    EXPECT_EQ(pieces(), 9 * 15);
    EXPECT_EQ(getInt("Game_Scene_Gems_Value"), 0);
    h.advance(2.05);
    h.tap({kW / 2, 125});  // the open-all button under the clear highlight
    EXPECT_EQ(draw->OpenNum, 10);
    h.advance(1.05);
    h.tap({10, 700});
    EXPECT_EQ(t->TeachStep, 12);
    h.advance(1);
    // The draw layer is gone by now, so the raw pointer taken above must not be used any more. The
    // popup's own reference reads null instead.
    EXPECT_EQ(popup->DrawLayer.get(), nullptr);
    h.tap({kW / 2 - 435, 528});  // the outfit tab
    EXPECT_EQ(popup->SelectTab, 0);
    h.advance(1);
    h.tap({kW / 2 + 262, 280});  // the level-up button: hero 0 rises once
    EXPECT_EQ(t->TeachStep, 14);
    EXPECT_EQ(level(0), 1);
    // The 135 pieces less the price of 10 at level 0 leave 125.
    EXPECT_EQ(pieces(), 9 * 15 - 10);
    h.advance(1);
    const float before = popup->HeroList->getInnerContainerPosition().y;
    // A drag of 100 does not end the step. The next one adds 60, and the sum of 160 is past the
    // 150 that does, so the sum has to outlast the lifting of the finger.
    dragList(300, 400);
    EXPECT_EQ(t->TeachStep, 14);
    EXPECT_NE(popup->HeroList->getInnerContainerPosition().y, before);  // the list followed
    dragList(300, 360);
    EXPECT_EQ(t->TeachStep, 16);
    // With the drag done the lesson holds touches back from the popup again.
    EXPECT_TRUE(t->Swallowing);
    h.advance(1);
    h.tap({kW / 2 - 50, 241});  // the help button
    EXPECT_EQ(t->TeachStep, 17);
    h.tap({10, 700});
    EXPECT_EQ(t->TeachStep, 18);
    EXPECT_FALSE(t->Swallowing);
    EXPECT_FALSE(popup->BoolTeach);
    EXPECT_FALSE(popup->FreeCover->isVisible());
    EXPECT_TRUE(queue().empty());
    EXPECT_EQ(level(0), 1);
}

// A hero already at level 2 must not be raised for the lesson's sake. The tap on the button still
// moves the step from 13 to 14, so the lesson can't get stuck, but the level and the 50 pieces
// stay as they were.
TEST_F(MapClothingTeachTest, TheLevelUpOfTheLessonIsForAHeroBelowLevelOneOnly) {
    setInt("Save_Int_Chothing_Map_0_Hero_0_Public_Level", 2);
    MapClothingTeach* t = startOutfitTeach();
    setInt("Save_Int_Clothing_Map_0_Debris_Num", 50);
    GlobalDataSave::InitPeopleLookSaveId();
    h.advance(1.05);
    h.tap({kW - 460, 60});
    // The step and its highlight are set by hand, which skips the card draw and keeps the count at
    // exactly 50 pieces.
    t->TeachStep = 13;
    t->CreateShowyNode(1, {kW / 2 + 262, 280}, 1, 0, false);
    h.tap({kW / 2 + 262, 280});
    EXPECT_EQ(t->TeachStep, 14);
    EXPECT_EQ(level(0), 2);
    EXPECT_EQ(pieces(), 50);
}

// Two limits work on one sum of drag lengths. Past 249 the lesson swallows touches in the middle
// of a drag, and a sum of at least 150 ends the step. The sum runs over several touches: 100 from
// the first drag, then 140 more makes 240, which still passes, and 150 makes 250, which does not.
TEST_F(MapClothingTeachTest, TheHeroListDragSwallowsPastTwoHundredFortyNineAndEndsAtOneFifty) {
    save({0, 0});
    auto* t = MapClothingTeach::create();
    map->addChild(t, 101);
    t->GameTeachInitFunc(false);
    t->CreateShowyNode(4, {kW / 2 + 70, 390}, engine::Size{0.8f, 1.6f}, 0, false);
    t->TeachStep = 14;
    // Outside the list: swallowed, no drag.
    h.touchBegin({10, 10}, 1);
    // A touch that begins off the list is held back, and its 190 units of movement add nothing to
    // the sum.
    EXPECT_TRUE(t->Swallowing);
    h.touchMove({10, 200}, 1);
    h.touchEnd({10, 200}, 1);
    EXPECT_EQ(t->DragSum, 0);
    dragList(280, 380);  // 100
    EXPECT_EQ(t->DragSum, 100);
    EXPECT_EQ(t->TeachStep, 14);
    h.touchBegin({kW / 2 + 70, 280}, 1);
    // A touch that begins on the list is let through, so that the list under the lesson can scroll
    // with the finger.
    EXPECT_FALSE(t->Swallowing);
    h.touchMove({kW / 2 + 70, 420}, 1);  // 100 + 140
    EXPECT_FALSE(t->Swallowing);
    h.touchMove({kW / 2 + 70, 430}, 1);  // 100 + 150 passes 249
    EXPECT_TRUE(t->Swallowing);
    h.touchEnd({kW / 2 + 70, 430}, 1);
    EXPECT_EQ(t->TeachStep, 16);
    EXPECT_EQ(t->DragSum, 250);
}

TEST_F(MapClothingTeachTest, ThePartyLessonOpensThePartyUnlockAndSavesItselfDoneAtItsEnd) {
    setBool("Game_Teach_Id_34_Sign", true);
    save({0, 45});
    MapClothingTeach* t = teach();
    ASSERT_NE(t, nullptr);
    h.advance(1.05);
    EXPECT_EQ(t->TeachStep, 102);
    h.tap({kW / 2, 360});  // not the party button
    EXPECT_EQ(count(MapPopup::ClearParty), 0u);
    h.tap({kW - 560, 60});
    EXPECT_EQ(count(MapPopup::ClearParty), 1u);
    EXPECT_EQ(t->TeachStep, 103);
    h.advance(3.05);
    h.tap({10, 10});
    EXPECT_EQ(t->TeachStep, 105);
    EXPECT_NE(t->ShowyNode[3], nullptr);
    h.tap({10, 10});  // during the wait
    EXPECT_EQ(t->TeachStep, 105);
    // Unlike tutorial 33, this lesson keeps its sign until its last step, so the sign is still set
    // at step 105 and goes at 107.
    EXPECT_TRUE(getBool("Game_Teach_Id_34_Sign"));
    h.advance(1.55);
    h.tap({10, 10});
    EXPECT_EQ(t->TeachStep, 107);
    EXPECT_FALSE(getBool("Game_Teach_Id_34_Sign", true));
    EXPECT_EQ(t->TeachLayer, nullptr);
    EXPECT_FALSE(t->Swallowing);
    h.advance(3);  // the party unlock's closing
    EXPECT_EQ(map->ClearPartyLayer.node(), nullptr);
}

TEST_F(MapClothingTeachTest, ThePartyLessonsEndClosesTheRealPartyUnlockAndOpensTheOutfits) {
    for (bool real : {false, true}) {
        SCOPED_TRACE(real ? "the party unlock popup" : "a stand-in");
        // Both passes need a fresh start, or the second would find the saved signs and the queue
        // that the first left behind.
        restart();
        // The order counts: first every popup is merely recorded, then the real feature popups
        // take their places, and the real party unlock joins them in the second pass alone.
        recordEveryPopup();
        RegisterMapFeaturePopups();
        if (real) RegisterMapClearPartyPopup();
        setBool("Game_Teach_Id_33_Sign", false);
        setBool("Game_Teach_Id_34_Sign", true);
        save({0, 45});
        MapClothingTeach* t = teach();
        ASSERT_NE(t, nullptr);
        h.advance(1.05);
        h.tap({kW - 560, 60});  // the party button
        ASSERT_NE(map->ClearPartyLayer.node(), nullptr);
        // node() finds whatever stands in the party unlock's place, while get() gives a pointer
        // only when that is the real popup.
        EXPECT_EQ(map->ClearPartyLayer.get() != nullptr, real);
        h.advance(3.05);
        h.tap({10, 10});
        h.advance(1.55);
        h.tap({10, 10});
        ASSERT_EQ(t->TeachStep, 107);
        h.advance(3);
        EXPECT_EQ(map->ClearPartyLayer.node(), nullptr);
        EXPECT_NE(map->ClothingLayer.get(), nullptr) << "the queue moved on to the outfits";
    }
}

TEST_F(MapClothingTeachTest, TheNextRestaurantLessonPointsWhereTheScrolledMapShowsIt) {
    struct Case {
        float width, percent, x;
    };
    // At width 1180 the highlight moves 7 units for each percent, so 100 percent takes it from 700
    // to 0. A wider view scrolls less: at 1560, 380 wider, a percent is worth 7 - 3.7506 = 3.2494
    // units, and 50 percent gives about 537.5.
    for (const Case& c : {Case{1180, 0, 700}, Case{1180, 100, 0}, Case{1560, 0, 700},
                          Case{1560, 50, 700 - 50 * (7 - 0.00987f * 380)}}) {
        EXPECT_FLOAT_EQ(MapClothingTeach::NewSceneHighlightX(c.width, c.percent), c.x)
            << c.width << " " << c.percent;
    }
    DataStaticGlobal::Setting.UnlockHouseMaxNum = 7;
    save({0, 0});
    map->MapScrollView->jumpToPercentHorizontal(40);
    // The percentage is read back from the scroll view, so the expected place follows where the
    // map really stands and not the 40 asked for.
    const float p = map->MapScrollView->getScrolledPercentHorizontal();
    map->CreateTeachNewScene();
    MapClothingTeach* t = teach();
    ASSERT_NE(t, nullptr);
    // The two checks lie on both sides of 2.5 seconds: the step is 200 at 2.45, and the highlight
    // must be there at 2.55.
    h.advance(2.45);
    EXPECT_EQ(t->TeachStep, 200);
    h.advance(0.1);
    ASSERT_NE(t->ShowyNode[1], nullptr);
    EXPECT_FLOAT_EQ(t->ShowyNode[1]->getPosition().x, MapClothingTeach::NewSceneHighlightX(kW, p));
    h.tap({10, 10});
    EXPECT_EQ(count(MapPopup::UnlockHouse), 1u);
    h.tap({10, 10});
    EXPECT_EQ(t->TeachStep, 204);
    EXPECT_FALSE(t->Swallowing);
    EXPECT_EQ(t->TeachLayer, nullptr);
}

TEST_F(MapClothingTeachTest, TheNewPartyMapLessonPointsAtTwoButtonsThenLetsTouchesThrough) {
    save({0, 0});
    map->CreateTeachNewPartyMap();
    MapClothingTeach* t = teach();
    ASSERT_NE(t, nullptr);
    h.advance(2.05);
    EXPECT_EQ(t->TeachStep, 302);
    EXPECT_FLOAT_EQ(t->ShowyNode[1]->getPosition().x, kW - 360);
    h.tap({10, 10});
    EXPECT_EQ(t->TeachStep, 303);
    EXPECT_FLOAT_EQ(t->ShowyNode[1]->getPosition().x, kW - 560);
    h.tap({10, 10});
    EXPECT_EQ(t->TeachLayer, nullptr);
    // The highlight layer goes at the second tap, but touches are still held back until a third
    // tap brings step 305.
    EXPECT_TRUE(t->Swallowing);
    h.tap({10, 10});
    EXPECT_EQ(t->TeachStep, 305);
    EXPECT_FALSE(t->Swallowing);
}

}  // namespace
