// The snowfield on a running level, driven by taps and the level scene: the
// ice elf switched on from the pause popup while a food counts down, the thaw
// rescue on ovens and the side order, and a flavour tapped onto a filled
// place.
#include <gtest/gtest.h>

#include <string>

#include "tests/src/party/snowfield/SnowFixture.h"
#include "tests/src/support/PlayedAnimation.h"

namespace {

using namespace snow;

class SnowfieldLevelTest : public sbtest::SnowTest {
protected:
    // A level whose props are all off when it starts.
    void startWithoutProps() {
        for (bool& on : GameInfoStateData.PropBoolUse) on = false;
        ASSERT_NE(start(), nullptr);
        ASSERT_GT(s->OvenNum, 0);
        ASSERT_NE(s->SidePile, nullptr);
        ASSERT_GT(s->OvenBadTime, 0);
        ASSERT_GT(s->SideBadTime, 0);
    }
    // Main food 0 tapped into oven 0 and cut until it is ripe.
    void ripeOven() {
        tap(s->MainPileHit[0]);
        h.advance(s->OvenMakeTime + 0.25);
        ASSERT_EQ(s->Oven[0].OvenFoodState, kFoodGood);
    }
    // Side 0 (the second tap within the marker's first pause) cut until
    // it is ready.
    void readySide() {
        tap(s->SidePileHit);
        h.advance(0.1);
        tap(s->SidePileHit);
        ASSERT_EQ(s->SideOrderSideId, 0);
        h.advance(s->SideMakeTime + 0.25);
        ASSERT_EQ(s->SideOrderState, kFoodGood);
    }
    // The ice elf switched on in the pause popup.
    void iceElfFromThePause() {
        GameInfoStateData.PropBoolUse[PartyVenue::kPropIceElf] = true;
        scene->PauseSetPropUpdataInfo();
    }
};

// Each countdown step asks for the elf: switched on in the blue half, the
// food stops where the dark-blue bar would start; in the dark-blue half,
// where it would spoil. Either way it stays ripe and its elf works.
TEST_F(SnowfieldLevelTest, TheIceElfFromThePauseStopsACountdownAtItsNextStep) {
    struct Case {
        bool side;
        double on, check;  // in BadTimes after the food became ready
    };
    const Case cases[] = {
        {false, 0.25, 0.55}, {false, 0.75, 1.05}, {true, 0.25, 0.55}, {true, 0.75, 1.05}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.side ? "side order" : "oven") + " on at " +
                     std::to_string(c.on));
        startWithoutProps();
        c.side ? readySide() : ripeOven();
        const double bad = c.side ? s->SideBadTime : s->OvenBadTime;
        h.advance(c.on * bad);
        iceElfFromThePause();
        for (int i = 0; i < s->OvenNum; ++i) EXPECT_NE(s->Oven[i].elf, nullptr) << "oven " << i;
        for (int i = s->OvenNum; i < kOvens; ++i) EXPECT_EQ(s->Oven[i].elf, nullptr) << i;
        EXPECT_NE(s->SideElf, nullptr);
        h.advance((c.check - c.on) * bad);
        const int state = c.side ? s->SideOrderState : s->Oven[0].OvenFoodState;
        engine::Node* bar = c.side ? s->SideBar : s->Oven[0].bar;
        engine::Node* elf = c.side ? s->SideElf : s->Oven[0].elf;
        EXPECT_EQ(state, kFoodGood);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->getChildrenCount(), 0u) << "no bar counts on";
        EXPECT_EQ(sbtest::PlayedAnimation(elf), "work");
        h.advance(3 * bad);
        EXPECT_EQ(c.side ? s->SideOrderState : s->Oven[0].OvenFoodState, kFoodGood);
    }
}

// A second switch-on replaces the elves instead of stacking them.
TEST_F(SnowfieldLevelTest, TheIceElvesOfASecondSwitchOnReplaceTheFirst) {
    startWithoutProps();
    iceElfFromThePause();
    const size_t children = s->TableSprite->getChildrenCount();
    s->PauseUsePropAct(PartyVenue::kPropIceElf);
    EXPECT_EQ(s->TableSprite->getChildrenCount(), children);
    s->PauseUsePropAct(KitchenFrame::kPropInstantCook);  // not a prop of the venue's elves
    EXPECT_EQ(s->TableSprite->getChildrenCount(), children);
}

// The thaw rescue through the level: spoilt ovens and a spoilt side order
// are emptied; a ready side order is cut again, the same side, for a whole
// new MakeTime.
TEST_F(SnowfieldLevelTest, TheThawRescueEmptiesSpoiltElementsAndCutsAReadySideAgain) {
    struct Case {
        bool sideSpoilt;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.sideSpoilt ? "spoilt side" : "ready side");
        startWithoutProps();
        ripeOven();
        h.advance(s->OvenBadTime + 0.2);
        ASSERT_EQ(s->Oven[0].OvenFoodState, kFoodBad);
        readySide();
        if (c.sideSpoilt) h.advance(s->SideBadTime + 0.2);
        ASSERT_EQ(s->SideOrderState, c.sideSpoilt ? kFoodBad : kFoodGood);
        scene->UseOverPropIdFunc(3);
        EXPECT_EQ(s->Oven[0].OvenFoodState, kFoodNull);
        EXPECT_EQ(s->Oven[0].OvenFoodId, -1);
        if (c.sideSpoilt) {
            EXPECT_EQ(s->SideOrderState, kFoodNull);
            EXPECT_EQ(s->SideOrderSideId, -1);
            h.advance(s->SideMakeTime + 1);
            EXPECT_EQ(s->SideOrderState, kFoodNull) << "nothing is cut again";
            continue;
        }
        EXPECT_EQ(s->SideOrderState, kFoodUnripe);
        EXPECT_EQ(s->SideOrderSideId, 0) << "the same side";
        h.advance(s->SideMakeTime - 0.05);
        EXPECT_EQ(s->SideOrderState, kFoodUnripe) << "a whole MakeTime again";
        h.advance(0.3);
        EXPECT_EQ(s->SideOrderState, kFoodGood);
        tap(s->SidePileHit);
        EXPECT_EQ(s->SideVesselNum[0], s->SideVesselFull[0]) << "it pours as any side";
    }
}

// A flavour place holds one flavour: a second flavour tap leaves it, bounces
// it once with the refusal sound, and the first flavour goes on into a dish.
TEST_F(SnowfieldLevelTest, AFlavourTapOnAFilledPlaceKeepsItsFlavourAndBouncesIt) {
    startWithoutProps();
    tap(s->FlavourPileHit[0]);
    ASSERT_EQ(s->TableMaterialId[1], 0);
    const int refusals = effectPlays("ClickFoodError");
    for (int flavour : {0, 1, 2}) {
        SCOPED_TRACE("flavour " + std::to_string(flavour));
        h.advance(0.5);  // the last bounce is over
        tap(s->FlavourPileHit[flavour]);
        EXPECT_EQ(s->TableMaterialId[1], 0);
        EXPECT_TRUE(s->BoolMaterialShake[1]);
        EXPECT_NE(frameOf(s->TableMaterial[1]).find("Material_1_0"), std::string::npos);
    }
    EXPECT_EQ(effectPlays("ClickFoodError"), refusals + 3);
    h.advance(0.5);
    EXPECT_FALSE(s->BoolMaterialShake[1]);
    s->TableMaterialId[0] = 0;  // a main food and a side beside it
    s->TableMaterialId[2] = 1;
    s->ClickMagicFoods(0);
    h.advance(0.3);
    EXPECT_EQ(s->TableDishId, PartySnowfieldLevel::RecipeDish(0, 0, 1, 0));
}

}  // namespace
