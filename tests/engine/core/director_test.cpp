/*
 * Pumps a Director through a Harness one frame at a time and checks how it fits the design to the
 * frame, orders the work of a frame, and swaps, fades and ends scenes. A scene change is requested
 * first and looked for after a step, so the frames between the two are part of what is checked.
 * Scenes inspected after they are replaced are held in a Ptr, which keeps them readable once the
 * Director lets go.
 */
#include "engine/core/Director.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/actions/Composite.h"
#include "engine/actions/Instant.h"
#include "engine/core/Transition.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing::Harness;

namespace {

// The game's fit: the whole 1180 x 720 design below a 1.64 ratio, else a
// 1560 x 720 design with the height fixed.
void applyGameFit(Director& d) {
    const Size f = d.getFrameSize();
    // The comparison is strict, so a frame at exactly 1.64, such as 1640x1000, takes the
    // fixed-height branch.
    if (f.width / f.height < 1.64f)
        d.setDesignResolutionSize(1180, 720, ResolutionPolicy::ShowAll);
    else
        d.setDesignResolutionSize(1560, 720, ResolutionPolicy::FixedHeight);
}

}  // namespace

struct FitCase {
    Size frame;
    Size visible;
};

// Names the case in test listings (not the bytes of the struct).
void PrintTo(const FitCase& c, std::ostream* os) {
    *os << "frame " << c.frame.width << "x" << c.frame.height;
}

class DirectorFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(DirectorFit, VisibleSizeFollowsThePolicy) {
    const FitCase& c = GetParam();
    Harness h(c.frame, false);
    EXPECT_EQ(h.director().getVisibleSize(), c.frame);  // before any design resolution
    applyGameFit(h.director());
    // The width may be a whole unit off because the table rounds it: 1640x1000 gives 720 * 1.64 =
    // 1180.8 against the listed 1181. The height is 720 under both policies, so it is held
    // tighter.
    EXPECT_NEAR(h.director().getVisibleSize().width, c.visible.width, 1.0);
    EXPECT_NEAR(h.director().getVisibleSize().height, c.visible.height, 0.01);
    EXPECT_EQ(h.director().getVisibleOrigin(), Vec2(0, 0));
}

INSTANTIATE_TEST_SUITE_P(Ratios, DirectorFit,
                         ::testing::Values(FitCase{{1024, 768}, {1180, 720}},  // 4:3 show-all
                                           FitCase{{2048, 1536}, {1180, 720}},
                                           FitCase{{1640, 1000},
                                                   {1181, 720}},  // 1.64: fixed height
                                           FitCase{{1920, 1080}, {1280, 720}},   // 16:9
                                           FitCase{{2400, 1080}, {1600, 720}}),  // 20:9
                         [](const ::testing::TestParamInfo<FitCase>& p) {
                             return std::to_string(static_cast<int>(p.param.frame.width)) + "x" +
                                    std::to_string(static_cast<int>(p.param.frame.height));
                         });

TEST(DirectorTest, ShowAllLetterboxesFramePoints) {
    Harness h({1024, 768}, false);
    h.director().setDesignResolutionSize(1180, 720, ResolutionPolicy::ShowAll);
    // Scale 1024/1180; the design is centred vertically.
    const float s = 1024.f / 1180.f;
    const float barY = (768 - 720 * s) / 2;
    // Frame y grows downwards and design y upwards. The design is 624.8 high on screen with bars
    // of about 71.6, so its lower edge at frame y 696.4 must become design y 0.
    const Vec2 p = h.director().convertFrameToDesign({512, 768 - barY});
    EXPECT_NEAR(p.x, 590, 0.01);
    EXPECT_NEAR(p.y, 0, 0.01);
}

TEST(DirectorTest, ReplacedSceneTakesItsCallbacksAlong) {
    Harness h;
    Ptr<Scene> old(h.scene());
    Node* n = Node::create();
    old->addChild(n);
    int ticks = 0, calls = 0;
    n->schedule([&](float) { ++ticks; }, "tick");
    n->runAction(Sequence::create(DelayTime::create(1), CallFunc::create([&] { ++calls; })));
    h.frames(2);
    Scene* next = Scene::create();
    h.director().replaceScene(next);
    EXPECT_EQ(h.scene(), old.get());  // takes effect at the frame's scene step
    h.step();
    EXPECT_EQ(h.scene(), next);
    EXPECT_FALSE(old->isRunning());
    h.advance(2);
    // Two ticks come from the first frames and the third from the frame that makes the switch, as
    // the old scene's schedule still runs in it. The two seconds that follow would have been
    // enough for the delayed call.
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST(DirectorTest, CallbackCanReplaceTheSceneThatRunsIt) {
    Harness h;
    Node* n = Node::create();
    h.scene()->addChild(n);
    Scene* next = Scene::create();
    // The callback fires with a second of delay still to run, so the sequence is unfinished when
    // its own scene is replaced.
    n->runAction(
        Sequence::create(CallFunc::create([next] { Director::instance().replaceScene(next); }),
                         DelayTime::create(1)));
    h.frames(3);
    EXPECT_EQ(h.scene(), next);
}

TEST(DirectorTest, FadeRunsBothScenesThenExitsTheOldOne) {
    Harness h;
    Ptr<Scene> old(h.scene());
    Scene* next = Scene::create();
    int nextTicks = 0;
    Node* probe = Node::create();
    next->addChild(probe);
    probe->schedule([&](float) { ++nextTicks; }, "t");
    h.director().replaceSceneWithFade(next, 1.0);
    h.step();
    ASSERT_TRUE(h.director().isInTransition());
    auto* fade = static_cast<TransitionFade*>(h.scene());
    EXPECT_FALSE(h.director().getEventDispatcher().isEnabled());
    h.advance(0.25);
    // A quarter of the one-second fade is halfway through covering the old scene, so opacity is
    // about 255 / 2. At three quarters the cover is halfway off again, with the old scene already
    // hidden.
    EXPECT_NEAR(fade->getCover()->getOpacity(), 128, 3);
    EXPECT_TRUE(old->isRunning());
    h.advance(0.5);
    EXPECT_NEAR(fade->getCover()->getOpacity(), 128, 3);
    EXPECT_FALSE(old->isVisible());
    h.advance(0.5);
    EXPECT_EQ(h.scene(), next);
    EXPECT_FALSE(old->isRunning());
    EXPECT_TRUE(h.director().getEventDispatcher().isEnabled());
    // About 76 frames have run by now, only some 15 of them after the fade, so a count above 60
    // needs ticks from the fade itself.
    EXPECT_GT(nextTicks, 60);  // the incoming scene ran during the fade
}

TEST(DirectorTest, SceneReplacedDuringAFadeLeavesNothingRunning) {
    Harness h;
    Ptr<Scene> old(h.scene());
    Ptr<Scene> first(Scene::create());
    h.director().replaceSceneWithFade(first.get(), 1.0);
    h.advance(0.3);
    Scene* second = Scene::create();
    // Replacing the scene in mid-fade must exit both scenes of the fade and switch event dispatch
    // back on, which the fade had switched off.
    h.director().replaceScene(second);
    h.step();
    EXPECT_EQ(h.scene(), second);
    EXPECT_FALSE(old->isRunning());
    EXPECT_FALSE(first->isRunning());
    EXPECT_TRUE(h.director().getEventDispatcher().isEnabled());
}

TEST(DirectorTest, StoppedAnimationFreezesTime) {
    Harness h;
    h.director().stopAnimation();
    h.frames(5);
    EXPECT_EQ(h.director().getFrameCount(), 0u);
    h.director().startAnimation();
    h.frames(5);
    EXPECT_EQ(h.director().getFrameCount(), 5u);
}

TEST(DirectorTest, PostedWorkAndHooksRunInFrameOrder) {
    Harness h;
    std::string order;
    const auto begin = h.director().addFrameBeginHook([&] { order += "B"; });
    const auto end = h.director().addFrameEndHook([&] { order += "E"; });
    h.scene()->schedule([&](float) { order += "S"; }, "s");
    // Posted last yet run first: the queue is served before the begin hooks, the scene's schedules
    // and the end hooks.
    h.director().getMainThreadQueue().post([&] { order += "Q"; });
    h.step();
    EXPECT_EQ(order, "QBSE");
    h.director().removeHook(begin);
    h.director().removeHook(end);
    h.step();
    // The second frame adds a lone S, since posted work runs once.
    EXPECT_EQ(order, "QBSES");
}

TEST(DirectorTest, EndReleasesTheScene) {
    Harness h;
    Ptr<Scene> s(h.scene());
    h.director().end();
    h.step();
    EXPECT_TRUE(h.director().isEnded());
    EXPECT_EQ(h.scene(), nullptr);
    EXPECT_FALSE(s->isRunning());
}
