/*
 * Checks a slider from both sides: touches move the percent and report events, while calls from
 * code move it silently. The fixture builds one slider in the scene and records what its listener
 * receives, so a test can compare the exact order of events and the percents reported. Touch
 * points are in world coordinates, ball positions in the slider's own.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include "UiFixture.h"

using namespace engine;
using Events = std::vector<Slider::EventType>;

namespace {

class SliderTest : public uitest::UiTest {
protected:
    // A 200 x 20 bar centred on (300, 100): x 200-400; a 30 x 30 ball.
    SliderTest() {
        // The frames must be registered before the slider looks them up by name.
        uitest::addFrame("bar_bg.png", 200, 20);
        uitest::addFrame("bar_pro.png", 200, 20);
        uitest::addFrame("ball.png", 30, 30);
        uitest::addFrame("ball_on.png", 30, 30);
        slider = Slider::create("bar_bg.png", "", ImageSource::Frame);
        slider->loadProgressBarTexture("bar_pro.png", ImageSource::Frame);
        slider->loadSlidBallTextures("ball.png", "ball_on.png", "", ImageSource::Frame);
        // With 200 units of bar, each unit is worth 50.
        slider->setMaxPercent(10000);
        slider->setPosition(300, 100);
        h.scene()->addChild(slider);
        slider->addEventListener([this](Slider* s, Slider::EventType t) {
            events.push_back(t);
            if (t == Slider::EventType::PercentChanged) percents.push_back(s->getPercent());
        });
    }

    Slider* slider = nullptr;
    Events events;
    std::vector<int> percents;
};

}  // namespace

TEST_F(SliderTest, TouchesSetThePercentAndReportEachChange) {
    using E = Slider::EventType;
    // 50 units into the bar gives 50 / 200 * 10000 = 2500. The later touch at x 500 lies past the
    // end and is held at 10000.
    h.touchBegin({250, 100});
    EXPECT_EQ(slider->getShownBall()->getSourceName(), "ball_on.png");
    h.touchMove({350, 130});  // off the bar but still held
    h.touchMove({350, 130});  // no change, no event
    h.touchMove({500, 100});
    h.touchEnd({500, 100});
    EXPECT_EQ(percents, (std::vector<int>{2500, 7500, 10000}));
    EXPECT_EQ(events, (Events{E::SlideBallDown, E::PercentChanged, E::PercentChanged,
                              E::PercentChanged, E::SlideBallUp}));
    EXPECT_EQ(slider->getShownBall()->getSourceName(), "ball.png");
    EXPECT_FLOAT_EQ(slider->getProgressFraction(), 1.f);
    EXPECT_FLOAT_EQ(slider->getShownBall()->getPositionX(), 200);

    // The ball sticks out above the bar and takes touches there too.
    events.clear();
    // The bar ends at y 110, but the ball, centred on x 400, reaches up to y 115. The tap sets 195
    // / 200 * 10000 = 9750, with one event each for press, change and release.
    h.tap({395, 112});
    EXPECT_EQ(percents.back(), 9750);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(SliderTest, CodeSetsThePercentQuietlyWithinTheMaximum) {
    slider->setPercent(5000);
    EXPECT_FLOAT_EQ(slider->getShownBall()->getPositionX(), 100);
    slider->setPercent(20000);
    EXPECT_EQ(slider->getPercent(), 10000);
    slider->setPercent(-5);
    EXPECT_EQ(slider->getPercent(), 0);
    slider->setPercent(8000);
    slider->setMaxPercent(100);  // the percent stays within the new maximum
    EXPECT_EQ(slider->getPercent(), 100);
    EXPECT_TRUE(events.empty());
}

TEST_F(SliderTest, DisabledOrHiddenSlidersTakeNoTouches) {
    slider->setEnabled(false);
    h.tap({250, 100});
    // Enabled again before hiding, so that the second tap tests visibility alone.
    slider->setEnabled(true);
    slider->setVisible(false);
    h.tap({250, 100});
    slider->setVisible(true);
    // At percent 0 the ball spans x 185-215, so this point misses both ball and bar.
    h.tap({450, 100});  // beside the bar
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(slider->getPercent(), 0);
}
