/*
 * Drives one cooking station through its gauges, smoke, helper elves, item drops and effects,
 * stepping a headless scene by exact times and reading the station's public arrays. The fixture
 * hangs a bare station in the scene so that its actions run, and openKitchen gives it a house, a
 * kitchen and a level when a test needs slots. Gauges must be built for a slot before they are
 * started or hidden. Elves appear only after a delay, so tests look just before and just after the
 * moment. Calls with bad indexes are checked through captured log lines.
 */
#include "level/stations/GoodsParentLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/GlobalRecords.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/ProgressTimer.h"
#include "tests/src/toolkit/ToolkitFixture.h"

namespace {

using engine::Node;

// One frame at 60 a second. Tests stop two ticks short of a deadline and then step past it, so
// that rounding in the summed time cannot decide the result.
constexpr double kTick = 1.0 / 60;

// Holds a station with no kitchen chosen; a test that depends on slot counts calls openKitchen
// first, since these come from the kitchen's level.
class StationTest : public sbtest::ToolkitTest {
protected:
    // The gauge atlas is loaded before the station exists, because both the gauges and the shows
    // helper look up their frames in that cache. The scene is the station's parent, so the pointer
    // is good only while the scene lives.
    void SetUp() override {
        ToolkitTest::SetUp();
        useShippedAssets();
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(
            "GameScene/ProBar/ProBarPlist.plist");
        station = engine::createObject<GoodsParentLayer>();
        h.scene()->addChild(station);
    }

    // The station stands for kitchen `goods` of the house at upgrade level `level`.
    void openKitchen(int house, int goods, int level) {
        // The unlock flag and the stored level go in first, so that the two station calls below
        // find them. The level decides the slot count: kitchen 0 of house 1 gets two slots at
        // level 1 and three at level 2.
        GameInfoStateData.KitchenBoolClear[house][goods] = true;
        store().setInt("Game_Int_Scene_ID_" + std::to_string(house) + "_Kitchen_" +
                           std::to_string(goods) + "_Level",
                       level);
        station->GoodsParentInit(house);
        station->GoodsParentSaveGoodsId(goods, false);
    }

    // Compares frame objects, not names, so it holds only for a sprite whose frame came from the
    // shared cache.
    static bool shows(engine::Sprite* sprite, const char* name) {
        return sprite->getSpriteFrame() ==
               engine::SpriteFrameCache::instance().getSpriteFrameByName(
                   std::string("GameScene/ProBar/") + name + ".png");
    }
    // The moving part of a gauge has a sprite of its own, apart from the background, so a colour
    // change has to be checked on both.
    static engine::Sprite* fillSprite(engine::ProgressTimer* fill) {
        return dynamic_cast<engine::Sprite*>(fill->getSprite());
    }

    // The scale of an elf's figure: its timeline's pose (1 at frame 80).
    static float pose(Node* elf) { return elf->getChildren().at(0)->getScale(); }

    GoodsParentLayer* station = nullptr;
};

TEST_F(StationTest, FieldsStartEmptyAndTheKitchenDecidesTheUnlock) {
    // Ids and states start at -1 because 0 is a usable index, as kitchen 0 shows below; the frozen
    // state starts at 0 and the gauge scale at 1.
    EXPECT_EQ(station->GoodsState, -1);
    EXPECT_EQ(station->SlotState[9], -1);
    EXPECT_EQ(station->PlateFoodId[9][9], -1);
    EXPECT_EQ(station->MainFoodPart[0], -1);
    EXPECT_FLOAT_EQ(station->ProBarScale[3], 1.0f);
    EXPECT_EQ(station->FrozenState[0], 0);

    openKitchen(1, 0, 2);
    EXPECT_TRUE(station->BoolGoodsClear);
    EXPECT_EQ(station->HouseId, 1);
    EXPECT_EQ(station->KitchenNowLevelInfo[0][DataReadGame::SlotNum], 3);
    EXPECT_EQ(station->KitchenNowLevelInfo[0][DataReadGame::SlotMakeTime], 4);
    EXPECT_EQ(station->VisibleSize, h.director().getVisibleSize());

    // The second argument picks the table: true asks about food 4, unlocked here, and false about
    // kitchen 4, which is still locked. The same index therefore gives two answers.
    GameInfoStateData.FoodBoolClear[1][4] = true;
    EXPECT_TRUE(station->GoodsParentGetGoodsClear(4, true));
    EXPECT_FALSE(station->GoodsParentGetGoodsClear(4, false));
    // Kitchen 2 was never unlocked, so moving the station there clears the flag although the id is
    // stored.
    station->GoodsParentSaveGoodsId(2, false);
    EXPECT_FALSE(station->BoolGoodsClear);
    EXPECT_EQ(station->GoodsId, 2);

    // Indexes outside the tables, 20 and -1, count as locked and leave one log line each.
    engine::LogCapture log;
    EXPECT_FALSE(station->GoodsParentGetGoodsClear(20, true));
    EXPECT_FALSE(station->GoodsParentGetGoodsClear(-1, false));
    EXPECT_EQ(log.count(), 2u);
}

TEST_F(StationTest, GreenPopsInFillsAndBouncesAtTheEnd) {
    // Building only prepares the hidden gauge at its resting scale of 0.8; the start call further
    // down shows it and sets its colour and duration.
    station->GoodsParentCreateProNodeRun(station, 0, 4, {100, 50}, 0.8f);
    engine::Sprite* bg = station->ProBarBg[0];
    ASSERT_NE(bg, nullptr);
    EXPECT_FALSE(bg->isVisible());
    EXPECT_FLOAT_EQ(bg->getScale(), 0.8f);
    EXPECT_EQ(bg->getLocalZOrder(), 4);
    EXPECT_EQ(station->ProBarTimer[0]->getParent(), bg);
    EXPECT_EQ(station->ProBarLogo[0]->getParent(), bg);

    station->GoodsParentCreateProBarTimerFunc(0, 0, 6);
    EXPECT_TRUE(bg->isVisible());
    // The pop-in starts 0.45 below the resting scale: 0.8 gives 0.35 here, and the frozen gauge's
    // 0.7 gives 0.25 in its own test.
    EXPECT_FLOAT_EQ(bg->getScale(), 0.35f);
    EXPECT_TRUE(shows(bg, "bar_bg_green"));
    EXPECT_TRUE(shows(fillSprite(station->ProBarTimer[0]), "pro_green"));
    // The pop-in overshoots by 0.03 after 0.2 s and is back at rest after 0.3 s.
    h.advance(0.2);
    EXPECT_NEAR(bg->getScale(), 0.83f, 0.01f);
    h.advance(0.1);
    EXPECT_FLOAT_EQ(bg->getScale(), 0.8f);
    // The total is now 0.2 + 0.1 + 2.7 = 3 s of the 6 s, hence half a gauge.
    h.advance(2.7);
    EXPECT_NEAR(station->ProBarTimer[0]->getPercentage(), 50, 0.5);
    h.advance(3.0 - 2 * kTick);
    EXPECT_FLOAT_EQ(bg->getScale(), 0.8f);  // the bounce waits for the full gauge
    h.advance(4 * kTick);
    EXPECT_FLOAT_EQ(station->ProBarTimer[0]->getPercentage(), 100);
    EXPECT_NE(bg->getScale(), 0.8f);
    // A second is enough for the end bounce to settle back to the resting scale.
    h.advance(1);
    EXPECT_FLOAT_EQ(bg->getScale(), 0.8f);
}

// Types 1 and 2 are two halves of one burn and each gets the full time as its argument. With 10 s,
// yellow runs from 0 to 50 in the first 5 s and red from 50 to 100 in the next 5 s.
TEST_F(StationTest, YellowThenRedShareOneBurnTimeAndRedPulses) {
    station->GoodsParentCreateProNodeRun(station, 2, 1, {0, 0}, 0.8f);
    engine::Sprite* bg = station->ProBarBg[2];
    engine::ProgressTimer* fill = station->ProBarTimer[2];
    station->GoodsParentCreateProBarTimerFunc(2, 1, 10);
    EXPECT_TRUE(shows(bg, "bar_bg_yellow"));
    EXPECT_TRUE(shows(station->ProBarLogo[2], "logo_yellow"));
    // Yellow has no pop-in or pulse, so the background runs no action at all.
    EXPECT_EQ(bg->getNumberOfRunningActions(), 0u);
    h.advance(2.5);
    EXPECT_NEAR(fill->getPercentage(), 25, 0.5);
    // At 5.1 s yellow is past its half and must hold at 50 until the red stage is started by a
    // separate call.
    h.advance(2.6);
    EXPECT_FLOAT_EQ(fill->getPercentage(), 50);

    station->GoodsParentCreateProBarTimerFunc(2, 2, 10);
    EXPECT_TRUE(shows(bg, "bar_bg_red"));
    EXPECT_TRUE(shows(fillSprite(fill), "pro_red"));
    // The extremes start beyond the expected range and close in on it; 150 ticks are 2.5 s, long
    // enough to catch both ends of the pulse, 0.8 plus and minus 0.03.
    float low = 1, high = 0;
    for (int i = 0; i < 150; ++i) {
        h.step(kTick);
        low = std::min(low, bg->getScale());
        high = std::max(high, bg->getScale());
    }
    // Red began at 50 and has used 2.5 of its 5 s, so it stands at 75.
    EXPECT_NEAR(fill->getPercentage(), 75, 0.5);
    EXPECT_NEAR(low, 0.77f, 0.002f);
    EXPECT_NEAR(high, 0.83f, 0.002f);
    h.advance(2.6);
    EXPECT_FLOAT_EQ(fill->getPercentage(), 100);
    EXPECT_EQ(bg->getNumberOfRunningActions(), 1u);  // pulsing on
}

TEST_F(StationTest, FrozenBlueTurnsDarkBlueAtHalfTime) {
    station->GoodsParentCreateProNodeRunFrozen(station, 1, 3, {0, 0}, 0.7f);
    engine::Sprite* bg = station->FrozenBarBg[1];
    engine::ProgressTimer* fill = station->FrozenBarTimer[1];
    ASSERT_NE(bg, nullptr);
    EXPECT_TRUE(shows(bg, "bar_bg_blue"));
    EXPECT_FALSE(bg->isVisible());
    // Unlike yellow and red, the frozen gauge needs one call for both stages and changes its
    // pictures by itself at half of the 8 s.
    station->GoodsParentCreateProBarTimerFuncFrozen(1, 3, 8);
    EXPECT_FLOAT_EQ(bg->getScale(), 0.25f);
    h.advance(4 - 2 * kTick);
    EXPECT_NEAR(fill->getPercentage(), 50, 0.5);
    EXPECT_TRUE(shows(bg, "bar_bg_blue"));
    // Four ticks lead from two before the 4 s mark to two after it, so the change is caught on
    // both sides.
    h.advance(4 * kTick);
    EXPECT_TRUE(shows(bg, "bar_bg_darkblue"));
    EXPECT_TRUE(shows(station->FrozenBarLogo[1], "logo_darkblue"));
    EXPECT_TRUE(shows(fillSprite(fill), "pro_darkblue"));
    h.advance(2);
    EXPECT_NEAR(fill->getPercentage(), 75, 1);
    // The dark stage pulses by 0.03 and the moment within the pulse is not fixed, so the tolerance
    // is just wider than the swing.
    EXPECT_NEAR(bg->getScale(), 0.7f, 0.031f);
    h.advance(2.1);
    EXPECT_FLOAT_EQ(fill->getPercentage(), 100);
    EXPECT_EQ(bg->getNumberOfRunningActions(), 1u);
}

// Hiding stops the actions of the background, while the fill keeps its own action and runs on
// unseen.
TEST_F(StationTest, HidingStopsTheGaugeButNotItsSweep) {
    station->GoodsParentCreateProNodeRun(station, 0, 1, {0, 0}, 0.8f);
    station->GoodsParentCreateProNodeRunFrozen(station, 0, 1, {0, 0}, 0.8f);
    station->GoodsParentCreateProBarTimerFunc(0, 0, 10);
    station->GoodsParentCreateProBarTimerFuncFrozen(0, 3, 8);
    h.advance(1);
    station->GoodsParentDeleteProBarId(0);
    station->GoodsParentDeleteProBarIdFrozen(0);
    EXPECT_FALSE(station->ProBarBg[0]->isVisible());
    EXPECT_EQ(station->ProBarBg[0]->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(station->FrozenBarBg[0]->getNumberOfRunningActions(), 0u);
    // After 1 + 4 s the green sweep of 10 s has reached 50. The frozen one filled its first half
    // in 4 s and stays at 50; had the dark stage begun, it would read 62.5 by now.
    h.advance(4);
    EXPECT_NEAR(station->ProBarTimer[0]->getPercentage(), 50, 0.5);
    EXPECT_FLOAT_EQ(station->FrozenBarTimer[0]->getPercentage(), 50);
    EXPECT_TRUE(shows(station->FrozenBarBg[0], "bar_bg_blue"));  // no dark stage
    EXPECT_FALSE(station->FrozenBarBg[0]->isVisible());
}

TEST_F(StationTest, OtherTypesShowOnlyTheBackgroundAndBadSlotsAreIgnored) {
    station->GoodsParentCreateProNodeRun(station, 0, 1, {0, 0}, 0.6f);
    station->GoodsParentCreateProNodeRunFrozen(station, 0, 1, {0, 0}, 0.6f);
    // The normal gauge knows types 0 to 2 and the frozen one only type 3. Other values still make
    // the background visible, but it keeps its first picture and nothing starts to move.
    for (int type : {-1, 3, 7}) station->GoodsParentCreateProBarTimerFunc(0, type, 5);
    for (int type : {0, 2, 5}) station->GoodsParentCreateProBarTimerFuncFrozen(0, type, 5);
    EXPECT_TRUE(station->ProBarBg[0]->isVisible());
    EXPECT_TRUE(station->FrozenBarBg[0]->isVisible());
    EXPECT_TRUE(shows(station->ProBarBg[0], "bar_bg_green"));
    EXPECT_EQ(station->ProBarBg[0]->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(station->ProBarTimer[0]->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(station->FrozenBarTimer[0]->getNumberOfRunningActions(), 0u);

    engine::LogCapture log;
    // The child count is taken before the bad calls, to show that none of them builds anything.
    const size_t children = station->getChildrenCount();
    station->GoodsParentCreateProNodeRun(station, 10, 1, {0, 0}, 1);
    station->GoodsParentCreateProNodeRunFrozen(station, -1, 1, {0, 0}, 1);
    station->GoodsParentCreateProNodeRun(nullptr, 5, 1, {0, 0}, 1);
    station->GoodsParentCreateProBarTimerFunc(10, 0, 5);
    station->GoodsParentCreateProBarTimerFunc(5, 0, 5);  // never built
    station->GoodsParentCreateProBarTimerFuncFrozen(5, 3, 5);
    station->GoodsParentDeleteProBarId(5);
    station->GoodsParentDeleteProBarIdFrozen(10);
    EXPECT_EQ(station->getChildrenCount(), children);
    EXPECT_EQ(station->ProBarBg[5], nullptr);
    // Eight calls are made and seven lines are logged, so one of them is turned away silently.
    EXPECT_EQ(log.count(), 7u);
}

TEST_F(StationTest, SmokeBlackReplacesAndDeleteClears) {
    // The new smoke is stored in its slot but has no parent; the caller must add it, or it is
    // never shown.
    station->GoodsParentCreateSmokeNode(true, 1, {20, 30});
    auto* white = dynamic_cast<engine::ParticleSystem*>(station->SmokeNode[1]);
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white->getFile(), "Plist/game_smoke_white.plist");
    EXPECT_EQ(white->getPosition(), (engine::Vec2{20, 30}));
    EXPECT_EQ(white->getPositionType(), engine::ParticlePositionType::Relative);
    EXPECT_EQ(white->getParent(), nullptr);  // the station adds it
    station->addChild(white, 10);

    // Storing the black smoke first takes the white one out of the station, so a slot never has
    // two smokes on screen.
    station->GoodsParentCreateSmokeNode(false, 1, {20, 30});
    auto* black = dynamic_cast<engine::ParticleSystem*>(station->SmokeNode[1]);
    ASSERT_NE(black, nullptr);
    EXPECT_EQ(black->getFile(), "Plist/game_smoke_black.plist");
    station->addChild(black, 10);
    EXPECT_EQ(station->getChildrenCount(), 1u);  // only the black one
    EXPECT_EQ(station->getChildren()[0], black);

    station->GoodsParentDeleteSmokeNode(1);
    EXPECT_EQ(station->SmokeNode[1], nullptr);
    EXPECT_EQ(station->getChildrenCount(), 0u);
    // Deleting from a slot that is already empty must be harmless.
    station->GoodsParentDeleteSmokeNode(1);
    station->GoodsParentCreateSmokeNode(false, 2, {0, 0});  // black on an empty slot
    EXPECT_NE(station->SmokeNode[2], nullptr);
    station->addChild(station->SmokeNode[2]);

    engine::LogCapture log;
    // Slots 4 and -1 lie outside the smoke table, so creating and deleting are both refused with a
    // log line.
    station->GoodsParentCreateSmokeNode(true, 4, {0, 0});
    station->GoodsParentDeleteSmokeNode(-1);
    EXPECT_EQ(log.count(), 2u);
}

TEST_F(StationTest, FryerElvesTakeTheirHousesPlacesAfterTheDelay) {
    // The variant flag means something different in each house: in house 1 it picks the side and
    // the mirroring, in house 2 it changes nothing, and in house 3 it moves the places but keeps
    // the direction.
    struct Case {
        int house;
        bool variant;
        engine::Vec2 slots[3];
        int z;
        float scaleX;
    };
    const Case cases[] = {
        {1, true, {{255, 90}, {252, 192}, {244, 294}}, 20, 0.9f},
        {1, false, {{1310, 91}, {1314, 194}, {1320, 297}}, 20, -0.9f},
        {2, true, {{263, 405}, {394, 405}, {522, 405}}, 10, 0.9f},
        {2, false, {{263, 405}, {394, 405}, {522, 405}}, 10, 0.9f},
        {3, true, {{1224, 147}, {1186, 249}, {1153, 346}}, 25, 0.9f},
        {3, false, {{1060, 147}, {1037, 249}, {1013, 346}}, 25, 0.9f},
    };
    // With the prop already in use, the elves are visible as soon as they are built.
    GameInfoStateData.PropBoolUse[5] = true;
    for (const Case& c : cases) {
        // Each case needs a fresh start: removing the children leaves the raw pointers in the
        // array, and without the fill the check for null before the delay would see the elves of
        // the last case.
        station->removeAllChildren();
        std::fill_n(station->FryerElfNode, GoodsParentLayer::kElfSlots, nullptr);
        openKitchen(c.house, 0, 2);  // three slots
        station->GoodsParentPropFryerAct(1, station, c.variant);
        // The delay of 1 s comes from the first argument; two ticks before its end there must be
        // no elf, one tick after it all three.
        h.advance(1 - 2 * kTick);
        EXPECT_EQ(station->FryerElfNode[0], nullptr) << c.house;
        h.advance(3 * kTick);
        for (int i = 0; i < 3; ++i) {
            Node* elf = station->FryerElfNode[i];
            ASSERT_NE(elf, nullptr) << c.house << " " << i;
            EXPECT_EQ(elf->getParent(), station);
            EXPECT_EQ(elf->getPosition(), c.slots[i]) << c.house << c.variant << i;
            EXPECT_EQ(elf->getLocalZOrder(), c.z);
            EXPECT_FLOAT_EQ(elf->getScaleX(), c.scaleX);
            EXPECT_FLOAT_EQ(elf->getScaleY(), 0.9f);
            EXPECT_TRUE(elf->isVisible());
            EXPECT_NEAR(pose(elf), 1.f, 0.01f);  // looping from frame 80
        }
        EXPECT_EQ(station->FryerElfNode[3], nullptr);
    }
}

TEST_F(StationTest, FryerElvesWaitHiddenUntilThePropIsSwitchedOn) {
    openKitchen(1, 0, 1);  // two slots
    station->GoodsParentPropFryerAct(1, station, true);
    h.advance(1.1);
    ASSERT_NE(station->FryerElfNode[1], nullptr);
    EXPECT_EQ(station->FryerElfNode[2], nullptr);
    EXPECT_FALSE(station->FryerElfNode[0]->isVisible());
    station->GoodsParentSetFryerAct(0, false);  // prop off: nothing
    EXPECT_FALSE(station->FryerElfNode[0]->isVisible());

    GameInfoStateData.PropBoolUse[5] = true;
    // The flag must be on before this call; the elves then turn visible half a second later.
    station->GoodsParentPropFryerShow();
    h.advance(0.5 - 2 * kTick);
    EXPECT_FALSE(station->FryerElfNode[1]->isVisible());
    h.advance(3 * kTick);
    EXPECT_TRUE(station->FryerElfNode[0]->isVisible());
    EXPECT_TRUE(station->FryerElfNode[1]->isVisible());

    // The flag picks the clip: false plays the work one, true the normal one.
    station->GoodsParentSetFryerAct(0, false);
    station->GoodsParentSetFryerAct(1, true);
    // After 12 ticks, 0.2 s, the two clips have clearly different scales, so the pose tells which
    // one is playing.
    h.advance(12 * kTick);
    EXPECT_NEAR(pose(station->FryerElfNode[0]), 0.9f, 0.01f);    // "work"
    EXPECT_NEAR(pose(station->FryerElfNode[1]), 1.018f, 0.01f);  // "normal"
}

TEST_F(StationTest, FryerElvesStopAtTheirPlacesAndTheirHouses) {
    GameInfoStateData.PropBoolUse[5] = true;
    openKitchen(1, 0, 2);
    // Written after openKitchen, which would otherwise load the real slot count over it.
    station->KitchenNowLevelInfo[0][DataReadGame::SlotNum] = 9;  // a kitchen row of nine slots
    {
        engine::LogCapture log;
        station->GoodsParentPropFryerAct(0, station, true);
        h.advance(0.1);
        // House 1 has places for three elves, so slots 0 to 2 are built and slot 3 is reported,
        // although the row asks for nine.
        EXPECT_TRUE(log.contains("slot 3 outside 0-2"));
        station->GoodsParentPropFryerShow();
        h.advance(0.6);
        station->GoodsParentSetFryerAct(8, true);
        // Switching an elf checks the size of the elf array, four entries, and not the number of
        // places in the house; hence the different range in the message.
        EXPECT_TRUE(log.contains("slot 8 outside 0-3"));
    }
    EXPECT_NE(station->FryerElfNode[2], nullptr);
    EXPECT_EQ(station->FryerElfNode[3], nullptr);
    EXPECT_EQ(station->getChildrenCount(), 3u);

    engine::LogCapture log;
    station->removeAllChildren();
    // The house is set directly, so the slot count of nine stays and only the missing places stop
    // the elves.
    station->HouseId = 4;
    station->GoodsParentPropFryerAct(0, station, true);
    h.advance(0.1);
    EXPECT_TRUE(log.contains("house 4 has no fryer elves"));
    station->HouseId = 1;
    station->KitchenNowLevelInfo[0][DataReadGame::SlotNum] = 0;
    station->GoodsParentPropFryerAct(0, station, true);
    h.advance(0.1);
    // Neither the house without elves nor the row of zero slots may have added a child.
    EXPECT_EQ(station->getChildrenCount(), 0u);
}

TEST_F(StationTest, IceElvesComeFromTheirTableRow) {
    openKitchen(4, 2, 2);
    // Ice elves are requested one slot at a time, while one fryer call fills all slots of a
    // kitchen.
    station->GoodsParentPropIceAct(station, 0);
    station->GoodsParentPropIceAct(station, 2);
    h.advance(1 - 2 * kTick);
    EXPECT_EQ(station->IceElfNode[0], nullptr);
    h.advance(3 * kTick);
    Node* first = station->IceElfNode[0];
    Node* third = station->IceElfNode[2];
    ASSERT_NE(first, nullptr);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(first->getPosition(), (engine::Vec2{905, 262}));
    EXPECT_FLOAT_EQ(first->getScaleX(), 0.8f);
    EXPECT_EQ(third->getPosition(), (engine::Vec2{1101, 262}));
    EXPECT_FLOAT_EQ(third->getScaleX(), -0.8f);
    EXPECT_FLOAT_EQ(third->getScaleY(), 0.8f);
    EXPECT_EQ(first->getLocalZOrder(), 10);
    EXPECT_FALSE(first->isVisible());  // the ice prop is off

    station->GoodsParentSetIceAct(0, false);
    EXPECT_FALSE(first->isVisible());
    GameInfoStateData.PropBoolUse[8] = true;
    // Only the elf of the given slot is shown; the third stays hidden until its own call.
    station->GoodsParentPropIceShow(0);
    h.advance(0.55);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(third->isVisible());
    // With the prop on, setting the clip also makes a hidden elf visible.
    station->GoodsParentSetIceAct(2, false);
    h.advance(12 * kTick);
    EXPECT_TRUE(third->isVisible());
    EXPECT_NEAR(pose(third), 0.9f, 0.01f);

    engine::LogCapture log;
    station->GoodsParentPropIceAct(station, 3);  // no row for it
    station->GoodsParentPropIceAct(station, 4);  // past the elves
    // The delayed requests run out while the house is still 4; changing the house sooner could
    // alter which cells they read.
    h.advance(1.1);
    station->HouseId = 1;  // no places for this house
    station->GoodsParentPropIceAct(station, 1);
    h.advance(1.1);
    EXPECT_EQ(station->IceElfNode[3], nullptr);
    EXPECT_EQ(station->IceElfNode[1], nullptr);
    // The messages fit row = slot + 2 and column = 7 times the house: slot 3 of house 4 asks for
    // row 5, column 28, and slot 1 of house 1 for row 3, cell 7.
    EXPECT_TRUE(log.contains("Prop_Ice_Post.csv ends after row 4: no row 5, column 28"));
    EXPECT_TRUE(log.contains("slot 4 outside 0-3"));
    EXPECT_TRUE(log.contains("no cell 7 of row 3"));
}

TEST_F(StationTest, AReleaseInsideTheTargetPutsTheItemIn) {
    engine::Sprite* target = engine::Sprite::create();
    target->setContentSize({100, 50});
    target->setPosition({200, 100});
    station->addChild(target);
    Node* item = Node::create();
    station->addChild(item);
    struct Case {
        engine::Vec2 touch;
        bool inside;
    } cases[] = {{{200, 100}, true}, {{250, 125}, true}, {{150, 75}, true}, {{251, 100}, false}};
    // The target covers x 150 to 250 and y 75 to 125. Both corners count as inside and 251 is just
    // out; the item moves only on a hit, but its scale returns to 1 either way.
    for (const Case& c : cases) {
        // Actions left from the last case would go on changing the scale that is set here.
        item->stopAllActions();
        item->setPosition({5, 5});
        item->setScale(0.5f);
        station->GoodsParentTouchEndRunAct(c.touch, target, item, {40, 60}, 1.0f);
        EXPECT_EQ(item->getPosition() == (engine::Vec2{40, 60}), c.inside) << c.touch.x;
        h.advance(0.3);
        EXPECT_FLOAT_EQ(item->getScale(), 1.0f);
    }
}

TEST_F(StationTest, TheSparkleAndTheCookingHint) {
    engine::Sprite* goods = engine::Sprite::create();
    goods->setContentSize({80, 40});
    station->addChild(goods);
    // Earlier sounds are dropped so that the count below covers only the two sparkles.
    engine::AudioEngine::instance().clearCalls();
    station->ClearGoodsParticle(goods, {10, -5});
    // Nothing here limits the sparkle to one showing: a second call adds a second particle and a
    // second sound.
    station->ClearGoodsParticle(goods, {0, 0});
    h.advance(0.5 - 2 * kTick);
    EXPECT_EQ(goods->getChildrenCount(), 0u);
    h.advance(3 * kTick);
    ASSERT_EQ(goods->getChildrenCount(), 2u);
    auto* sparkle = dynamic_cast<engine::ParticleSystem*>(goods->getChildren()[0]);
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->getFile(), "Plist/clear_goods.plist");
    // The offset counts from the middle of the sprite: (40, 20) plus (10, -5) is (50, 15).
    EXPECT_EQ(sparkle->getPosition(), (engine::Vec2{50, 15}));
    EXPECT_EQ(sparkle->getLocalZOrder(), 20);
    EXPECT_EQ(sparkle->getPositionType(), engine::ParticlePositionType::Relative);
    int upLevel = 0;
    for (const std::string& call : engine::AudioEngine::instance().calls())
        upLevel += call.find("UpLevel") != std::string::npos;
    EXPECT_EQ(upLevel, 2);
    h.advance(5);
    EXPECT_EQ(goods->getChildrenCount(), 0u);

    station->PlayPropCookingAct(goods, {30, 20});
    ASSERT_EQ(goods->getChildrenCount(), 1u);
    Node* hint = goods->getChildren()[0];
    EXPECT_EQ(hint->getLocalZOrder(), 100);
    // The hint climbs from its start height of 20 and removes itself within 1.6 s.
    h.advance(0.6);
    EXPECT_GT(hint->getPositionY(), 20.f);
    h.advance(1);
    EXPECT_EQ(goods->getChildrenCount(), 0u);
}

}  // namespace
