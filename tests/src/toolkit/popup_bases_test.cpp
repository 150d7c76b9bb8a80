/*
 * Exercises the layers popups are built on: a dimming backdrop, a shield that can be opened and
 * closed, a touch-taking popup and a waiting screen that combines dimming with blocking. Touches
 * are sent through the harness to probes placed above and below the layer under test, and the
 * probes' counters show who heard them. Backdrop fades are checked by stepping time and reading
 * opacity. Local z-order decides the outcome of the touch tests, since higher layers hear a touch
 * first.
 */
#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/testing/Harness.h"
#include "engine/text/Label.h"
#include "tests/src/support/GameStateFixture.h"
#include "tests/src/support/TouchProbe.h"
#include "toolkit/PayShieldLayer.h"
#include "toolkit/ShadowLayer.h"
#include "toolkit/ShieldLayer.h"
#include "toolkit/TouchParentLayer.h"

namespace {

using engine::Vec2;

using Probe = sbtest::TouchProbe;

// A popup that records its handlers.
class RecordingPopup : public TouchParentLayer {
public:
    // Only the end handler is recorded, so a cancelled touch shows up here only if the base class
    // passes it on as an end.
    void onTouchEnded(engine::Touch*, engine::Event*) override { calls.push_back("ended"); }
    std::vector<std::string> calls;
};

class PopupBasesTest : public sbtest::GameStateFixture {
protected:
    engine::testing::Harness h;
};

// The backdrop is as wide as the larger of 1560 and the visible width. A design 1180 wide still
// gets 1560, while a 1600 by 720 frame with fixed height shows 1600 units across and gets 1600.
TEST_F(PopupBasesTest, TheBackdropCoversTheWideDesignOrTheVisibleSize) {
    struct Case {
        engine::Size frame;
        float designWidth;
        engine::ResolutionPolicy policy;
        engine::Size backdrop;
    };
    const Case cases[] = {
        {{1180, 720}, 1180, engine::ResolutionPolicy::ShowAll, {1560, 720}},
        {{1600, 720}, 1560, engine::ResolutionPolicy::FixedHeight, {1600, 720}},
        {{1560, 720}, 1560, engine::ResolutionPolicy::FixedHeight, {1560, 720}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame.width);
        h.director().setFrameSize(c.frame);
        h.director().setDesignResolutionSize(c.designWidth, 720, c.policy);
        auto* popup = engine::createObject<ShadowLayer>();
        h.scene()->addChild(popup);
        popup->CreateShadowLayer(popup, false);
        engine::LayerColor* shadow = popup->GetShadowLayer();
        ASSERT_NE(shadow, nullptr);
        EXPECT_EQ(shadow->getParent(), popup);
        // The negative order draws the backdrop behind the popup's other children of order zero or
        // more.
        EXPECT_EQ(shadow->getLocalZOrder(), -10);
        EXPECT_EQ(shadow->getContentSize(), c.backdrop);
        EXPECT_EQ(shadow->getPosition(), Vec2(0, 0));
        EXPECT_EQ(shadow->getColor(), engine::Color3B::black());
        EXPECT_EQ(shadow->getOpacity(), 180);
    }
}

// Fading in takes 0.4 s, so half the time gives half of 180, which is 90.
TEST_F(PopupBasesTest, TheBackdropFadesInAndOut) {
    auto* popup = engine::createObject<ShadowLayer>();
    h.scene()->addChild(popup);
    popup->CreateShadowLayer(popup, true);
    engine::LayerColor* shadow = popup->GetShadowLayer();
    EXPECT_EQ(shadow->getOpacity(), 0);
    h.advance(0.2);
    EXPECT_NEAR(shadow->getOpacity(), 90, 2);
    h.advance(0.2);
    EXPECT_EQ(shadow->getOpacity(), 180);

    popup->DeleteShadowLayer();
    // Fading out takes slightly longer than the first fade in: something is still visible at 0.4
    // s, and one more frame, 0.4 + 1/60 = 5/12 s, reaches zero.
    h.advance(0.4);
    EXPECT_GT(shadow->getOpacity(), 0);
    h.advance(1.0 / 60);
    EXPECT_EQ(shadow->getOpacity(), 0);
    EXPECT_EQ(shadow->getParent(), popup);  // it stays in place

    popup->SetShowShadowLayer(true);
    h.advance(5.0 / 12 + 1.0 / 60);
    EXPECT_EQ(shadow->getOpacity(), 180);
}

// Both fade calls come before any backdrop exists, so they must cope with a null layer and must
// not create one.
TEST_F(PopupBasesTest, WithoutABackdropFadesDoNothing) {
    auto* popup = engine::createObject<ShadowLayer>();
    h.scene()->addChild(popup);
    popup->DeleteShadowLayer();
    popup->SetShowShadowLayer(true);
    EXPECT_EQ(popup->getChildrenCount(), 0u);
    EXPECT_EQ(h.scene()->getNumberOfRunningActions(), 0u);

    // A second backdrop replaces the first, which stays a child.
    popup->CreateShadowLayer(popup, false);
    engine::LayerColor* first = popup->GetShadowLayer();
    popup->CreateShadowLayer(popup, false);
    EXPECT_NE(popup->GetShadowLayer(), first);
    EXPECT_EQ(popup->getChildrenCount(), 2u);
}

// The shield starts closed. The probe above it lets touches through, so a change in the lower
// probe's count comes from the shield alone.
TEST_F(PopupBasesTest, AShieldSwallowsTouchesOnlyWhileOpen) {
    auto* below = engine::createObject<Probe>();
    auto* shield = ShieldLayer::create();
    auto* above = engine::createObject<Probe>();
    h.scene()->addChild(below, 1);
    h.scene()->addChild(shield, 100);
    h.scene()->addChild(above, 200);

    h.tap({300, 300});
    EXPECT_EQ(below->began, 1);  // closed: the tap reaches the button below
    EXPECT_EQ(above->began, 1);
    EXPECT_FALSE(shield->IsShieldOpen());

    shield->BoolOpenShield(true);
    h.tap({300, 300});
    EXPECT_EQ(below->began, 1);  // open: nothing below hears it
    EXPECT_EQ(above->began, 2);  // what is drawn above still does

    shield->BoolOpenShield(false);
    h.tap({300, 300});
    EXPECT_EQ(below->began, 2);
}

// Turning swallowing off works on the listener already registered: the popup still records the
// second touch, and the probe below now hears it too.
TEST_F(PopupBasesTest, ATouchPopupSwallowsAsAskedAndCancelEndsTheTouch) {
    auto* below = engine::createObject<Probe>();
    auto* popup = engine::createObject<RecordingPopup>();
    h.scene()->addChild(below, 1);
    h.scene()->addChild(popup, 10);
    popup->TouchDispatcher(true);

    h.touchBegin({10, 10});
    h.touchCancel({10, 10});
    EXPECT_EQ(popup->calls, std::vector<std::string>{"ended"});
    EXPECT_EQ(below->began, 0);

    popup->SetTouchSwallow(false);
    h.tap({10, 10});
    EXPECT_EQ(below->began, 1);
    EXPECT_EQ(popup->calls.size(), 2u);
}

// Opacity is read before any frame is stepped, so the dimming cannot be the result of a fade.
TEST_F(PopupBasesTest, TheWaitShieldIsDimmedAtOnceWithItsHintAndSwallowsEverything) {
    auto* below = engine::createObject<Probe>();
    h.scene()->addChild(below, 1);
    PayShieldLayer* shield = PayShieldLayer::create(false);
    ASSERT_NE(shield, nullptr);
    h.scene()->addChild(shield, 100, 404);
    ASSERT_NE(shield->GetShadowLayer(), nullptr);
    EXPECT_EQ(shield->GetShadowLayer()->getOpacity(), 180);

    engine::Label* hint = nullptr;
    // The hint has no accessor used here, so it is found by type among the children; the backdrop
    // is a child too and must be skipped.
    for (engine::Node* child : shield->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) hint = label;
    }
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->getLocalZOrder(), 2);
    // The centre of an 1180 by 720 area.
    EXPECT_EQ(hint->getPosition(), Vec2(590, 360));

    h.tap({590, 360});
    // A touch near the corner, ended by a cancel, shows that blocking is not limited to the area
    // around the hint.
    h.touchBegin({5, 5});
    h.touchCancel({5, 5});
    EXPECT_EQ(below->began, 0);
}

}  // namespace
