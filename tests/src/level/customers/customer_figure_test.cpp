// The customer figure and its walk: looks, walk times and sides, the mood
// loop, the happy reaction, leaving and turning back, the pet overlay and the
// figure file of the worn outfit.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "tests/src/level/CustomerFixture.h"

namespace {

using sbtest::CustomerTest;

// Puts single customers into a quiet level, steps the frame clock and reads back position,
// mirroring, mood flags and the animation range. Times are checked from both sides: a few frames
// before an event nothing may have changed, a few frames after it the change must show. Queued
// draws fix the look first and the walking side second, so the order of the queued values matters.
// The last two tests cover the choice of the figure file from the saved outfit and the fallback
// when that file does not exist.
constexpr double kFrame = 1.0 / 60;

class CustomerFigureTest : public CustomerTest {};

// Each row's time follows from one pace of about 295 units a second. Seat 0 from the left covers
// 467 + 248 = 715 units, and 715 / 295 is about 2.42 s; seat 3 from the right covers 507 units in
// about 1.72 s.
TEST_F(CustomerFigureTest, WalksInFromEitherSideInTheSeatsTime) {
    const struct {
        int seat;
        bool fromRight;
        float startX;
        double seconds;
    } cases[] = {
        {0, false, -248, 2.42}, {1, false, -128, 2.95}, {2, false, -198, 4.13},
        {3, false, -128, 4.82}, {0, true, 1702, 4.19},  {1, true, 1802, 3.59},
        {2, true, 1702, 2.32},  {3, true, 1802, 1.72},
    };
    const float seatX[] = {467, 743, 1019, 1295};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "seat " << c.seat << (c.fromRight ? " right" : " left"));
        GameScene* scene = startQuietLevel();
        ASSERT_NE(scene, nullptr);
        // The look is drawn before the side, so 0 comes first; the side draw of 1 means from the
        // right and 0 from the left.
        random->queue({0, c.fromRight ? 1 : 0});
        GamePeople* people = scene->PeopleNode[0];
        ASSERT_TRUE(people->CreatePeopleEnter(0, c.seat));
        EXPECT_FLOAT_EQ(people->PeopleBody->getPositionX(), c.startX);
        // Scale 1 goes with moving left and -1 with moving right, so a figure from the left is
        // mirrored until it sits down.
        EXPECT_FLOAT_EQ(people->PeopleBody->getScaleX(), c.fromRight ? 1.f : -1.f);
        EXPECT_EQ(people->PeopleMove->MoveState, c.fromRight ? 2 : 3);
        // Stops three frames short of the arrival, then goes on to two frames past it, which
        // leaves room for rounding and for delays that start a frame late.
        h.advance(c.seconds - 3 * kFrame);
        EXPECT_EQ(bubble(scene, 0), nullptr) << "still walking";
        h.advance(5 * kFrame);
        ASSERT_NE(bubble(scene, 0), nullptr) << "seated with its order";
        EXPECT_FLOAT_EQ(people->PeopleBody->getPositionX(), seatX[c.seat]);
        EXPECT_FLOAT_EQ(people->PeopleBody->getScaleX(), 1.f);
        EXPECT_EQ(people->getLocalZOrder(), GameScene::kZPeopleSeated);
        EXPECT_TRUE(people->PeopleMove->BoolMoveStop);
    }
}

TEST_F(CustomerFigureTest, ALookIsNeverOneTheFourSlotsShow) {
    GameScene* scene = startQuietLevel();
    ASSERT_NE(scene, nullptr);
    // All four entries count as taken, slot 0's own included, although that slot is the one being
    // filled.
    const int shown[] = {4, 1, 2, 3};  // slot 0's previous customer wore look 4
    for (int k = 0; k < 4; ++k) scene->PeopleLookId[k] = shown[k];
    // Draws of looks 1, 2, 3 and 4 are passed over; 14 is look 6.
    random->queue({9, 10, 3, 12, 14, 1});
    // Taken modulo 8 the draws are looks 1, 2, 3, 4 and 6. Only the 14 is accepted, and the 1 left
    // in the queue becomes the side.
    ASSERT_TRUE(scene->PeopleNode[0]->CreatePeopleEnter(0, 1));
    EXPECT_EQ(scene->PeopleNode[0]->PeopleLookId, 6);
    EXPECT_EQ(scene->PeopleLookId[0], 6);
    EXPECT_EQ(scene->PeopleNode[0]->PeopleMove->MoveState, 2) << "the side was the next draw";
}

TEST_F(CustomerFigureTest, TheMoodLoopLasts220FramesAndShowsANewMoodAtTheNextLoop) {
    // Patience of 1000 s makes the few seconds of this test a tiny part of the wait, so the mood
    // changes only where the test sets it.
    GameScene* scene = startQuietLevel(1000);
    ASSERT_NE(scene, nullptr);
    // Look 2 plays "normal" for 100 frames and "impatient" for 150.
    GamePeople* people = seat(scene, 0, 1, 2);
    ASSERT_NE(people, nullptr);
    EXPECT_EQ(animationOf(people), "normal");
    // Every delay starts in the frame after the one that set it up.
    h.frames(98);
    EXPECT_FALSE(people->BoolActRest);
    h.frames(6);  // 104
    EXPECT_TRUE(people->BoolActRest) << "resting after the animation";
    h.frames(114);  // 218
    EXPECT_TRUE(people->BoolActRest);
    h.frames(6);  // 224
    EXPECT_FALSE(people->BoolActRest) << "the next loop began at 220 frames";
    EXPECT_EQ(animationOf(people), "normal");
    // Set at about frame 224, a few frames into the second loop, whose normal animation runs on to
    // about frame 320.
    people->SetPeopleActMoodId(GamePeople::MoodIdImpatient);
    h.frames(96);  // 320, just before this loop's rest
    EXPECT_EQ(animationOf(people), "normal") << "a new mood waits for the next loop";
    // The rest now lasts as long as the impatient loop's: 70 frames.
    h.frames(80);  // 400
    EXPECT_EQ(animationOf(people), "impatient");
}

TEST_F(CustomerFigureTest, AHappyRequestWaitsForTheRestAndThenReplacesEveryMoodAnimation) {
    GameScene* scene = startQuietLevel(1000);
    ASSERT_NE(scene, nullptr);
    GamePeople* people = seat(scene, 0, 1, 2);
    ASSERT_NE(people, nullptr);
    h.advance(0.5);
    // Half a second in, the 100-frame animation is still playing, so the request is only noted in
    // BoolHappyWait.
    people->PeopleEatPlayHappyAct();
    EXPECT_TRUE(people->BoolHappyWait);
    EXPECT_EQ(animationOf(people), "normal");
    // Brings the total since seating to 102 frames, two past the start of the rest.
    h.advance(100 * kFrame - 0.5 + 2 * kFrame);
    EXPECT_EQ(animationOf(people), "happy") << "at the rest";
    EXPECT_FALSE(people->BoolHappyFree);
    // The happy animation lasts 2.8333 s, or 170 frames. This check falls near frame 304, well
    // after a new loop would have begun at 220, so seeing "happy" here shows that the mood
    // animation was replaced.
    h.advance(2.8333 + 0.5 + 2 * kFrame);
    EXPECT_EQ(animationOf(people), "happy") << "the request stays for the visit";
    EXPECT_FALSE(people->BoolHappyFree);
}

TEST_F(CustomerFigureTest, AHappyReactionAtRestPlaysAtOnceAndTheLoopGoesOnAfterIt) {
    GameScene* scene = startQuietLevel(1000);
    ASSERT_NE(scene, nullptr);
    GamePeople* people = seat(scene, 0, 1, 2);
    ASSERT_NE(people, nullptr);
    h.advance(2.0);  // resting since 100 frames
    people->PeopleEatPlayHappyAct();
    // Nothing has to wait at rest, so the flag stays off and the reaction starts within the call.
    // That is the difference from a request made during the animation.
    EXPECT_FALSE(people->BoolHappyWait);
    EXPECT_EQ(animationOf(people), "happy");
    // Same span as in the test before, but here the mood animation is back and BoolHappyFree is
    // set, because this request was used up by playing once.
    h.advance(2.8333 + 0.5 + 2 * kFrame);
    EXPECT_TRUE(people->BoolHappyFree);
    EXPECT_EQ(animationOf(people), "normal");
}

TEST_F(CustomerFigureTest, ServedWholeItLeavesWhenItsHappyReactionEnds) {
    GameScene* scene = startQuietLevel(400);
    ASSERT_NE(scene, nullptr);
    GamePeople* people = seat(scene, 0, 1, 2);
    ASSERT_NE(people, nullptr);
    h.advance(2.0);  // resting
    scene->PostPeopleShortTimeFood(sbtest::kDish);
    // The reaction starts about 0.4 s after the dish is served, and the later times in this test
    // are counted from there.
    h.advance(0.4 + kFrame);
    EXPECT_EQ(people->PeopleMoodId, GamePeople::MoodIdLeaveHappy);
    EXPECT_EQ(animationOf(people), "happy");
    h.advance(1.0);
    EXPECT_EQ(bubble(scene, 0), nullptr) << "the bubble goes 1.2 s after the dish";
    EXPECT_EQ(people->PeopleMove->MoveState, 2) << "still reacting";
    // The 1.0 s already spent is taken off the 2.8333 s, which ends this step just before the
    // reaction does; the four frames after it cross the end.
    h.advance(2.8333 - 1.0 - 2 * kFrame);
    EXPECT_EQ(people->PeopleMove->MoveState, 2);
    h.advance(4 * kFrame);
    EXPECT_EQ(people->PeopleMove->MoveState, GamePeopleMove::MoveLeave);
    EXPECT_EQ(people->getLocalZOrder(), GameScene::kZPeople);
}

TEST_F(CustomerFigureTest, WalksOutToEitherSideAtItsPace) {
    const struct {
        bool right;
        float scaleX;
        // The distances put the exits at x = 467 - 697 = -230 and x = 467 + 1233 = 1700, about
        // 2.36 s and 4.18 s away at 295 units a second.
        double seconds;  // from seat 0 at x 467
    } cases[] = {{false, 1, 697 / 295.0}, {true, -1, 1233 / 295.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.right ? "right" : "left");
        GameScene* scene = startQuietLevel(1000);
        ASSERT_NE(scene, nullptr);
        GamePeople* people = seat(scene, 0, 0, 1);
        ASSERT_NE(people, nullptr);
        scene->DeletePeopleNeedNode(0);
        // Set by hand so that the final check can see the walk's end clear it. The seat has to
        // stay taken while the customer is still walking.
        scene->PeopleBoolPost[0] = true;
        // GamePeopleLeave draws the side, so the value must be queued before the call.
        random->queue({c.right ? 1 : 0});
        scene->GamePeopleLeave(0);
        EXPECT_FLOAT_EQ(people->PeopleBody->getScaleX(), c.scaleX);
        EXPECT_NE(people->PeopleActNode->getActionByTag(GamePeopleMove::kBobTag), nullptr);
        h.advance(c.seconds - 3 * kFrame);
        EXPECT_FALSE(people->BoolPeopleFree);
        EXPECT_TRUE(scene->PeopleBoolPost[0]);
        h.advance(5 * kFrame);
        EXPECT_TRUE(people->BoolPeopleFree) << "walked off and emptied";
        EXPECT_FALSE(scene->PeopleBoolPost[0]);
        // The body is gone once the slot is emptied, so nothing may read its position or scale
        // after this point.
        EXPECT_EQ(people->PeopleBody, nullptr);
    }
}

TEST_F(CustomerFigureTest, TurnsBackTheWayItCame) {
    GameScene* scene = startQuietLevel(1000);
    ASSERT_NE(scene, nullptr);
    random->queue({0, 0});  // from the left to seat 2
    GamePeople* people = scene->PeopleNode[0];
    ASSERT_TRUE(people->CreatePeopleEnter(0, 2));
    // One second brings the figure from -198 to about x = 97, still far from seat 2 at 1019.
    h.advance(1.0);
    const float x = people->PeopleBody->getPositionX();
    people->PeopleMove->StopAllActLeave();
    EXPECT_EQ(people->PeopleMove->MoveState, GamePeopleMove::MoveTurnBack);
    // It entered mirrored at -1, so scale 1 shows that it now faces left, back to where it came
    // from.
    EXPECT_FLOAT_EQ(people->PeopleBody->getScaleX(), 1.f);
    people->PeopleMove->PeopleMoveLeave();  // ignored once turned back
    EXPECT_EQ(people->PeopleMove->MoveState, GamePeopleMove::MoveTurnBack);
    // A turned-back customer is gone at x = -180 on this side. From about 97 that takes 277 / 295,
    // or roughly 0.94 s.
    h.advance((x + 180) / 295 + 3 * kFrame);
    EXPECT_TRUE(people->BoolPeopleFree);
    EXPECT_EQ(bubble(scene, 0), nullptr) << "it never ordered";
}

TEST_F(CustomerFigureTest, TurnedBackAfterArrivingItStillWalksOutBobbing) {
    GameScene* scene = startQuietLevel(1000);
    ASSERT_NE(scene, nullptr);
    GamePeople* people = seat(scene, 0, 3, 1);  // from the right
    ASSERT_NE(people, nullptr);
    h.advance(1.0);  // the walk's last bobbing cycle has ended
    // With no bobbing action left to carry on, the turn back has to start a new one, which the
    // check after StopAllActLeave looks for.
    EXPECT_EQ(people->PeopleActNode->getActionByTag(GamePeopleMove::kBobTag), nullptr);
    scene->DeletePeopleNeedNode(0);
    people->PeopleMove->StopAllActLeave();
    EXPECT_NE(people->PeopleActNode->getActionByTag(GamePeopleMove::kBobTag), nullptr);
    EXPECT_FLOAT_EQ(people->PeopleBody->getScaleX(), -1.f);
    // On the right a turned-back customer is gone at x = 1650, so from seat 3 it walks 355 units
    // in about 1.2 s.
    h.advance((1650 - 1295) / 295.0 + 3 * kFrame);
    EXPECT_TRUE(people->BoolPeopleFree);
}

// The figure's rise and fall over a bobbing cycle and a half, from where it stands.
std::vector<float> bobbingFrames(engine::testing::Harness& h, const engine::Node* figure) {
    // Offsets are taken from the height before the first step, so two walks can be compared
    // whatever height each of them starts at.
    const float from = figure->getPositionY();
    std::vector<float> out;
    for (int frame = 0; frame < 55; ++frame) {
        h.step();
        out.push_back(figure->getPositionY() - from);
    }
    return out;
}

TEST_F(CustomerFigureTest, TheWalkOutBobsAsTheWalkInDid) {
    // Seat 0 from the left takes 2.42 s: the mood stops the bobbing mid-cycle.
    for (const bool turnBack : {false, true}) {
        SCOPED_TRACE(turnBack ? "turned back" : "walked out");
        GameScene* scene = startQuietLevel(1000);
        ASSERT_NE(scene, nullptr);
        random->queue({0, 0});
        GamePeople* people = scene->PeopleNode[0];
        ASSERT_TRUE(people->CreatePeopleEnter(0, 0));
        const std::vector<float> walkIn = bobbingFrames(h, people->PeopleActNode);
        // Without this check two figures that never moved up or down would also count as equal.
        EXPECT_LT(*std::min_element(walkIn.begin(), walkIn.end()), -10.f) << "it bobs";
        for (int frame = 0; frame < 6 * 60 && bubble(scene, 0) == nullptr; ++frame) h.step();
        ASSERT_NE(bubble(scene, 0), nullptr);
        EXPECT_EQ(people->PeopleActNode->getActionByTag(GamePeopleMove::kBobTag), nullptr);
        scene->DeletePeopleNeedNode(0);
        if (turnBack) {
            people->PeopleMove->StopAllActLeave();
        } else {
            scene->PeopleBoolPost[0] = true;
            random->queue({0});
            scene->GamePeopleLeave(0);
        }
        // Compares all 55 offsets exactly. If the interrupted walk in left a shifted height or a
        // half-finished cycle behind, the two series would drift apart.
        EXPECT_EQ(bobbingFrames(h, people->PeopleActNode), walkIn);
    }
}

TEST_F(CustomerFigureTest, ThePetOverlayIsThereFromTheFirstFrameWhileTheNuisanceIsOn) {
    GameScene* scene = startQuietLevel(1000);
    ASSERT_NE(scene, nullptr);
    // Switched on before the customer exists, so the overlay has to come with the figure and not
    // with the next switch.
    scene->SetPetSpeedPeople(true);
    random->queue({0, 1});
    GamePeople* people = scene->PeopleNode[0];
    ASSERT_TRUE(people->CreatePeopleEnter(0, 1));
    ASSERT_NE(people->PetDebuffNode, nullptr);
    EXPECT_EQ(people->PetDebuffNode->getParent(), people->PeopleBody);
    EXPECT_EQ(people->PetDebuffNode->getLocalZOrder(), GamePeople::kPetZ);
    EXPECT_EQ(people->PetDebuffNode->getPosition(), (engine::Vec2{10, -20}));
    EXPECT_TRUE(people->PetDebuffNode->isVisible());
    // Kept to show that switching off only hides the node and switching on again shows the same
    // one.
    engine::Node* overlay = people->PetDebuffNode;
    scene->SetPetSpeedPeople(false);
    EXPECT_FALSE(overlay->isVisible());
    scene->SetPetSpeedPeople(true);
    EXPECT_EQ(people->PetDebuffNode, overlay) << "made once per customer";
    EXPECT_TRUE(overlay->isVisible());
}

TEST_F(CustomerFigureTest, TheFigureFileFollowsTheWornOutfit) {
    // A special outfit gives the "Sp" name with its own number. A plain outfit 2 on map 1 gives
    // variant 3 in a house but 2 at a party, and the INT_MAX row needs a type wider than int for
    // its added 1.
    const struct {
        bool party;
        int map;
        bool special;
        int outfit;
        const char* file;
    } cases[] = {
        {false, 0, false, 0, "GameAction/PeopleAct/PeopleNode_5_0.csb"},
        {false, 1, false, 2, "GameAction/PeopleAct/PeopleNode_5_3.csb"},
        {false, 1, true, 2, "GameAction/PeopleAct/PeopleNode_Sp_5_2.csb"},
        {true, 1, false, 2, "GameAction/PeopleAct/PeopleNode_5_2.csb"},
        {true, 0, true, 1, "GameAction/PeopleAct/PeopleNode_Sp_5_1.csb"},
        // A hostile saved outfit: the variant is built without overflow.
        {false, 1, false, INT_MAX, "GameAction/PeopleAct/PeopleNode_5_2147483648.csb"},
    };
    // No scene is needed: the path depends on the look and on the global records that the loop
    // sets for each case.
    engine::Ptr<GamePeople> people(GamePeople::create(nullptr));
    people->PeopleLookId = 5;
    for (const auto& c : cases) {
        LoadingStaticData.BoolParty = c.party;
        DataStaticMap.MapId = c.map;
        PeopleSaveLook.ClothId[c.map][5] = c.outfit;
        PeopleSaveLook.BoolClothSpecial[c.map][5] = c.special;
        EXPECT_EQ(people->GetPeopleActPath(), c.file);
    }
}

TEST_F(CustomerFigureTest, AnOutfitWithoutAFigureFileShowsTheLooksPlainFigure) {
    for (const int outfit : {99, INT_MAX}) {
        SCOPED_TRACE(outfit);
        GameScene* scene = startQuietLevel(1000);
        ASSERT_NE(scene, nullptr);
        // Written after the level has started but before the customer is made, since the figure
        // file is chosen when the customer comes in.
        PeopleSaveLook.ClothId[0][3] = outfit;
        // The capture has to exist before seat() is called, because the fallback is logged while
        // the figure is being made.
        engine::LogCapture logs;
        GamePeople* people = seat(scene, 0, 1, 3);
        ASSERT_NE(people, nullptr);
        EXPECT_TRUE(logs.contains("PeopleNode_3_0.csb")) << "logged";
        ASSERT_NE(people->PeopleActNode, nullptr);
        EXPECT_NE(people->PeopleActNode->getChildByTag(1), nullptr)
            << "a whole figure, not an empty node";
        EXPECT_FLOAT_EQ(people->PeopleActNode->getScale(), 1.03f) << "look 3 is drawn larger";
        EXPECT_EQ(animationOf(people), "normal");
    }
}

}  // namespace
