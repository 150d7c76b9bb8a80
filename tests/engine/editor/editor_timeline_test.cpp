#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/base/Log.h"
#include "engine/editor/EditorLoader.h"
#include "engine/render/Sprite.h"
#include "tests/engine/editor/EditorTestSupport.h"

namespace engine {
namespace {

constexpr const char* kFigure = "editor/figure.csb";

// The figure fixture's timeline has 120 frames; its body's x follows the
// frame number, so the body shows which frame the tracks were applied at.
class EditorTimelineTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        root = EditorLoader::createNode(kFigure);
        h.scene()->addChild(root);
        timeline = EditorLoader::runTimeline(kFigure, root);
        timeline->setEndCallback([this] { ++ends; });
    }

    float bodyX() const { return root->getChildByTag(1)->getPositionX(); }
    Node* hand() const { return root->getChildByTag(3); }
    Sprite* head() const { return root->getChildByTag<Sprite>(2); }

    // Steps single frames until the end callback runs; the frame count, or -1.
    int framesUntilEnd(int limit = 1000) {
        for (int n = 1; n <= limit; ++n) {
            h.step();
            if (ends > 0) return n;
        }
        return -1;
    }

    Node* root = nullptr;
    EditorTimeline* timeline = nullptr;
    int ends = 0;
};

struct Play {
    const char* what;
    std::function<void(EditorTimeline&)> start;
    float speed;
    int frames;    // director frames until the end
    int endFrame;  // the frame it rests on
};

TEST_F(EditorTimelineTest, PlaysForTheRightNumberOfFrames) {
    const Play cases[] = {
        {"animation 0-60", [](EditorTimeline& t) { t.play("show", false); }, 1.f, 60, 60},
        {"animation 0-60 at 2", [](EditorTimeline& t) { t.play("show", false); }, 2.f, 30, 60},
        {"animation 10-40", [](EditorTimeline& t) { t.play("walk", false); }, 1.f, 30, 40},
        {"animation 10-40 at 2", [](EditorTimeline& t) { t.play("walk", false); }, 2.f, 15, 40},
        {"whole timeline", [](EditorTimeline& t) { t.play(false); }, 1.f, 120, 120},
        {"whole timeline at 0.5", [](EditorTimeline& t) { t.play(false); }, 0.5f, 240, 120},
        {"range 44-108 from 0", [](EditorTimeline& t) { t.playRange(44, 108, 0, false); }, 1.f, 108,
         108},
        {"range 44-108 from 0 at 2", [](EditorTimeline& t) { t.playRange(44, 108, 0, false); }, 2.f,
         54, 108},
        {"range 44-108 from 100", [](EditorTimeline& t) { t.playRange(44, 108, 100, false); }, 1.f,
         8, 108},
        {"range 44-108 from 200 starts at 44",
         [](EditorTimeline& t) { t.playRange(44, 108, 200, false); }, 1.f, 64, 108},
        {"still frame 30", [](EditorTimeline& t) { t.playRange(30, 30, false); }, 1.f, 1, 30},
    };
    for (const Play& c : cases) {
        SCOPED_TRACE(c.what);
        ends = 0;
        timeline->setTimeSpeed(c.speed);
        c.start(*timeline);
        EXPECT_TRUE(timeline->isPlaying());
        EXPECT_EQ(framesUntilEnd(), c.frames);
        EXPECT_FALSE(timeline->isPlaying());
        EXPECT_EQ(timeline->getCurrentFrame(), c.endFrame);
        EXPECT_FLOAT_EQ(bodyX(), static_cast<float>(c.endFrame));
        h.frames(30);  // it rests on its end frame and ends once
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(timeline->getCurrentFrame(), c.endFrame);
    }
}

// Frames 44 to 108 looped, beginning at frame 0: the first pass runs on from
// 0 to 108, then the play loops over 44..108 (64 frames a period).
TEST_F(EditorTimelineTest, LoopedRangeBeginningOutsideRunsOnThenLoopsWithin) {
    const struct {
        float speed;
        int frames;
        int shown;
    } cases[] = {
        {1.f, 0, 0},    {1.f, 43, 43},   {1.f, 44, 44},  {1.f, 107, 107}, {1.f, 108, 44},
        {1.f, 109, 45}, {1.f, 171, 107}, {1.f, 172, 44}, {2.f, 53, 106},  {2.f, 54, 44},
        {2.f, 55, 46},  {2.f, 85, 106},  {2.f, 86, 44},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "speed " << c.speed << ", " << c.frames << " frames");
        timeline->setTimeSpeed(c.speed);
        timeline->playRange(44, 108, 0, true);
        h.frames(c.frames);
        EXPECT_EQ(timeline->getCurrentFrame(), c.shown);
        EXPECT_FLOAT_EQ(bodyX(), static_cast<float>(c.shown));
        EXPECT_TRUE(timeline->isPlaying());
    }
    EXPECT_EQ(ends, 0);
}

TEST_F(EditorTimelineTest, OneBigStepEqualsManySmallOnes) {
    const Play cases[] = {
        {"whole, once", [](EditorTimeline& t) { t.play(false); }, 1.f, 0, 0},
        {"whole, looped at 0.8", [](EditorTimeline& t) { t.play(true); }, 0.8f, 0, 0},
        {"range from outside, looped at 2",
         [](EditorTimeline& t) { t.playRange(44, 108, 0, true); }, 2.f, 0, 0},
        {"animation looped", [](EditorTimeline& t) { t.play("walk", true); }, 1.f, 0, 0},
        {"animation once, past its end", [](EditorTimeline& t) { t.play("walk", false); }, 1.f, 0,
         0},
    };
    for (double seconds : {0.7, 1.3, 2.4, 3.95}) {
        for (const Play& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.what << ", " << seconds << " s");
            timeline->setTimeSpeed(c.speed);
            c.start(*timeline);
            h.advance(seconds);
            const int frame = timeline->getCurrentFrame();
            const std::string dump = testing::Harness::dump(root);
            const int endsSmall = ends;

            ends = 0;
            c.start(*timeline);
            h.step(seconds);
            EXPECT_EQ(timeline->getCurrentFrame(), frame);
            EXPECT_EQ(testing::Harness::dump(root), dump);
            EXPECT_EQ(ends, endsSmall);
            ends = 0;
        }
    }
}

// Still frames show the tracks' values: linear between keys on whole frames,
// visibility and sprite frames stepped, the first and last values held
// outside the keys.
TEST_F(EditorTimelineTest, AppliesTracksAtEachFrame) {
    const struct {
        int frame;
        bool visible;
        int opacity;
        float rotation;
        Vec2 scale;
        const char* spriteFrame;
    } cases[] = {
        {0, false, 0, 0.f, {1.f, 1.f}, "Test/head.png"},
        {15, false, 21, 30.f, {1.25f, 1.5f}, "Test/head.png"},
        {30, true, 85, 60.f, {1.5f, 2.f}, "Test/head.png"},
        {53, true, 183, 106.f, {1.f + 53.f / 60.f, 1.f + 106.f / 60.f}, "Test/blink.png"},
        {55, true, 191, 110.f, {1.f + 55.f / 60.f, 1.f + 110.f / 60.f}, "Test/head.png"},
        {90, false, 255, 180.f, {2.f, 3.f}, "Test/head.png"},
        {120, false, 255, 240.f, {2.f, 3.f}, "Test/head.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        timeline->playRange(c.frame, c.frame, false);
        EXPECT_FLOAT_EQ(bodyX(), static_cast<float>(c.frame));
        EXPECT_EQ(hand()->isVisible(), c.visible);
        EXPECT_EQ(hand()->getOpacity(), c.opacity);
        EXPECT_FLOAT_EQ(hand()->getRotation(), c.rotation);  // a track by name
        EXPECT_FLOAT_EQ(head()->getScaleX(), c.scale.x);
        EXPECT_FLOAT_EQ(head()->getScaleY(), c.scale.y);
        EXPECT_EQ(head()->getSourceName(), c.spriteFrame);
        EXPECT_EQ(head()->getContentSize(),
                  std::string(c.spriteFrame) == "Test/blink.png" ? Size(16, 12) : Size(16, 16));
    }
}

TEST_F(EditorTimelineTest, PauseHoldsTheFrameAndResumeGoesOn) {
    timeline->play(false);
    h.frames(10);
    timeline->pause();
    EXPECT_FALSE(timeline->isPlaying());
    h.frames(20);
    EXPECT_EQ(timeline->getCurrentFrame(), 10);
    timeline->resume();
    EXPECT_TRUE(timeline->isPlaying());
    h.frames(5);
    EXPECT_EQ(timeline->getCurrentFrame(), 15);

    // Pausing the node (a paused level) holds its timeline as well.
    root->pause();
    h.frames(20);
    EXPECT_EQ(timeline->getCurrentFrame(), 15);
    root->resume();
    h.frames(5);
    EXPECT_EQ(timeline->getCurrentFrame(), 20);
    EXPECT_FLOAT_EQ(bodyX(), 20.f);
}

TEST_F(EditorTimelineTest, TimeSpeedChangesFromTheNextStep) {
    timeline->play("show", false);
    h.frames(30);
    timeline->setTimeSpeed(2.f);
    EXPECT_EQ(framesUntilEnd(), 15);
    timeline->setTimeSpeed(-3.f);
    EXPECT_EQ(timeline->getTimeSpeed(), 0.f);
}

TEST_F(EditorTimelineTest, UnknownAnimationOrBadRangeLogsAndChangesNothing) {
    timeline->play("walk", true);
    h.frames(5);
    LogCapture logs;
    EXPECT_FALSE(timeline->play("jump", false));
    EXPECT_FALSE(timeline->playRange(-1, 10, false));
    EXPECT_FALSE(timeline->playRange(50, 40, 45, true));
    ASSERT_EQ(logs.count(), 3u);
    EXPECT_TRUE(logs.contains("\"jump\""));
    EXPECT_TRUE(logs.contains(kFigure));
    // The walk goes on as before.
    h.frames(5);
    EXPECT_EQ(timeline->getCurrentFrame(), 20);
    EXPECT_TRUE(timeline->isLooping());

    // On a fresh timeline nothing plays at all.
    root->stopAllActions();
    root->getChildByTag(1)->setPositionX(-5.f);
    timeline = EditorLoader::runTimeline(kFigure, root);
    EXPECT_FALSE(timeline->play("jump", true));
    h.frames(10);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_FLOAT_EQ(bodyX(), -5.f);
}

// The game chains on the end of a play: the callback may start another play
// of the same timeline, or remove the node that runs it.
TEST_F(EditorTimelineTest, EndCallbackMayReplayOrRemoveTheNode) {
    timeline->setEndCallback([this] {
        ++ends;
        if (ends == 1) timeline->play("walk", false);
    });
    timeline->play("show", false);
    EXPECT_EQ(framesUntilEnd(), 60);
    h.frames(29);
    EXPECT_EQ(ends, 1);
    h.step();
    EXPECT_EQ(ends, 2);

    Ptr<Node> keep(root);
    timeline->setEndCallback([this] { root->removeFromParent(); });
    timeline->play("walk", false);
    h.frames(40);
    EXPECT_EQ(root->getParent(), nullptr);
    EXPECT_EQ(root->getNumberOfRunningActions(), 0u);
}

TEST_F(EditorTimelineTest, PlayBeforeRunningShowsTheFrameOnStart) {
    EditorTimeline* fresh = EditorLoader::createTimeline(kFigure);
    fresh->playRange(70, 70, true);
    EXPECT_FLOAT_EQ(bodyX(), 0.f);
    root->stopAllActions();
    root->runAction(fresh);
    EXPECT_FLOAT_EQ(bodyX(), 70.f);
    h.frames(10);
    EXPECT_EQ(fresh->getCurrentFrame(), 70);
    EXPECT_TRUE(fresh->isPlaying());
}

// An animation's end frame is its last shown frame: a play rests on it and
// applies its keys. So two pages cut one after the other leave no frame in
// common; a first page that ends on the second's first frame rests with
// itself hidden and the next page not yet faded in.
class EditorPagesTest : public EditorTest {};

TEST_F(EditorPagesTest, TwoAdjacentAnimationsEachRestOnTheirOwnPage) {
    constexpr const char* kPages = "editor/pages.csb";
    Node* root = EditorLoader::createNode(kPages);
    h.scene()->addChild(root);
    EditorTimeline* timeline = EditorLoader::runTimeline(kPages, root);
    const struct {
        const char* animation;
        int endFrame;
        bool page1Visible, page2Visible;
        int page2Opacity;
    } cases[] = {
        {"1", 9, true, false, 0},
        {"2", 20, false, true, 255},
        {"late", 10, false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.animation);
        ASSERT_TRUE(timeline->play(c.animation, false));
        h.frames(30);
        EXPECT_FALSE(timeline->isPlaying());
        EXPECT_EQ(timeline->getCurrentFrame(), c.endFrame);
        EXPECT_EQ(root->getChildByTag(1)->isVisible(), c.page1Visible);
        EXPECT_EQ(root->getChildByTag(2)->isVisible(), c.page2Visible);
        EXPECT_EQ(root->getChildByTag(2)->getOpacity(), c.page2Opacity);
    }
}

}  // namespace
}  // namespace engine
