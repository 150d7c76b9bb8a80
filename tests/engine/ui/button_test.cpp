/*
 * Drives buttons with simulated touches and checks the phases they report, their clicks and the
 * image they show. Touches enter through the harness and reach the button, which passes phases to
 * a Recorder; a listener below the widgets counts touches that none of them took. Phases are
 * compared as numbers: 0 began, 1 moved, 2 ended inside, 3 cancelled. Most tests share the button
 * at (200, 200), so coordinates in them are chosen against its box, x 150 to 250 and y 180 to 220.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <functional>

#include "UiFixture.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/FileUtils.h"
#include "engine/text/Label.h"

using namespace engine;
using uitest::Recorder;
using Phases = std::vector<int>;

namespace {

class ButtonTest : public uitest::UiTest {
protected:
    // A 100 x 40 button centred on (200, 200): x 150-250, y 180-220.
    Button* addButton(Node* parent = nullptr) {
        Button* b = Button::create("btn_0.png", "btn_1.png", "btn_2.png", ImageSource::Frame);
        b->setPosition(200, 200);
        (parent ? parent : h.scene())->addChild(b);
        // The listeners keep a pointer to this recorder, so it may be emptied but must stay where
        // it is.
        rec.attach(b);
        return b;
    }

    // Counts the touches that reach the scene below every widget.
    void installBackstop() {
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [this](Touch*, Event*) {
            ++backstop;
            // Declining the touch keeps the counter passive: it sees the start of a touch and
            // claims nothing.
            return false;
        };
        // This priority puts the listener after the widgets, so a touch swallowed by one is not
        // counted.
        h.director().getEventDispatcher().addEventListenerWithFixedPriority(l, 1);
    }

    Recorder rec;
    int backstop = 0;
};

}  // namespace

TEST_F(ButtonTest, ReportsPhasesForReleasesInsideAndOutside) {
    Button* b = addButton();

    h.tap({200, 200});
    // A tap has no move between press and release, so phase 1 is absent.
    EXPECT_EQ(rec.phases, (Phases{0, 2}));
    EXPECT_EQ(rec.clicks, 1);

    rec.phases.clear();
    h.touchBegin({160, 190});
    h.touchMove({240, 210});
    EXPECT_EQ(b->getTouchMovePosition(), (Vec2{240, 210}));
    h.touchEnd({240, 210});
    EXPECT_EQ(rec.phases, (Phases{0, 1, 2}));
    EXPECT_EQ(rec.clicks, 2);

    // Out and released outside: cancelled, no click; the moved point tells outside.
    rec.phases.clear();
    h.touchBegin({200, 200});
    h.touchMove({400, 400});
    EXPECT_FALSE(b->hitTest(b->getTouchMovePosition()));
    h.touchEnd({400, 400});
    EXPECT_EQ(rec.phases, (Phases{0, 1, 3}));
    EXPECT_EQ(rec.clicks, 2);

    // Out and back in before the release counts as inside.
    rec.phases.clear();
    h.drag({200, 200}, {200, 400}, 1);
    h.drag({200, 200}, {200, 210}, 1);
    EXPECT_EQ(rec.phases, (Phases{0, 1, 3, 0, 1, 2}));

    rec.phases.clear();
    h.touchBegin({200, 200});
    h.touchCancel({200, 200});
    EXPECT_EQ(rec.phases, (Phases{0, 3}));
    // Of the two drags only the one released inside clicked, taking the count from 2 to 3; the
    // cancelled touch adds nothing.
    EXPECT_EQ(rec.clicks, 3);
}

TEST_F(ButtonTest, TakesNoTouchWhenDisabledHiddenPausedOrMissed) {
    struct Case {
        const char* name;
        std::function<void(Button*, Node*)> setup;
        Vec2 at;
    };
    // Each case spoils one condition and leaves the others good. The last taps at x 251, just past
    // the right edge at 250.
    const Case cases[] = {
        {"disabled", [](Button* b, Node*) { b->setEnabled(false); }, {200, 200}},
        {"hidden", [](Button* b, Node*) { b->setVisible(false); }, {200, 200}},
        {"parent hidden", [](Button*, Node* p) { p->setVisible(false); }, {200, 200}},
        {"paused", [](Button* b, Node*) { b->pause(); }, {200, 200}},
        {"touch control off", [](Button* b, Node*) { b->setTouchEnabled(false); }, {200, 200}},
        {"outside", [](Button*, Node*) {}, {251, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h.scene()->removeAllChildren();
        // Also drops the counter from the previous case; with two installed, one tap would count
        // twice.
        h.director().getEventDispatcher().removeAllEventListeners();
        installBackstop();
        Node* parent = Node::create();
        h.scene()->addChild(parent);
        // Assigning in place clears the record without moving it, so pointers held by listeners
        // stay valid.
        rec = {};
        backstop = 0;
        Button* b = addButton(parent);
        c.setup(b, parent);
        h.tap(c.at);
        EXPECT_TRUE(rec.phases.empty());
        EXPECT_EQ(backstop, 1);  // the touch went on to the scene
    }
}

TEST_F(ButtonTest, SwallowsItsTouches) {
    installBackstop();
    Button* below = addButton();
    Recorder top;
    Button* above = Button::create("btn_0.png", "", "", ImageSource::Frame);
    // Covers x 170 to 270, so the two buttons share x 170 to 250, and the higher order in the
    // scene puts this one on top.
    above->setPosition(220, 200);
    h.scene()->addChild(above, 1);
    top.attach(above);

    h.tap({230, 200});  // where both overlap
    EXPECT_EQ(top.clicks, 1);
    EXPECT_TRUE(rec.phases.empty());
    EXPECT_EQ(backstop, 0);

    above->setSwallowTouches(false);
    h.tap({230, 200});
    // Without swallowing, the upper button still gets its click and the same touch then goes on to
    // the lower one.
    EXPECT_EQ(top.clicks, 2);
    EXPECT_EQ(rec.clicks, 1);
    EXPECT_EQ(backstop, 0);  // the lower button swallowed it
    (void)below;
}

TEST_F(ButtonTest, HitTestFollowsTheTransformsToTheWorld) {
    Node* parent = Node::create();
    parent->setPosition(100, 100);
    parent->setScale(2);
    h.scene()->addChild(parent);
    Button* b = Button::create("btn_0.png", "", "", ImageSource::Frame);
    // The centre lands at 100 + 2 x 50 = 200 on both axes, and the 100 x 40 size doubles to 200 x
    // 80.
    b->setPosition(50, 50);  // world box: x 100-300, y 160-240
    parent->addChild(b);
    rec.attach(b);

    EXPECT_TRUE(b->hitTest({101, 161}));
    EXPECT_TRUE(b->hitTest({299, 239}));
    EXPECT_FALSE(b->hitTest({301, 200}));
    EXPECT_FALSE(b->hitTest({200, 159}));
    // Its own scale times the parent's is 1, so the box is back to 100 x 40 about the same centre.
    b->setScale(0.5f);  // now x 150-250, y 180-220
    EXPECT_FALSE(b->hitTest({140, 200}));
    h.tap({249, 219});
    EXPECT_EQ(rec.clicks, 1);
}

TEST_F(ButtonTest, ShowsThePressedImageWhileTheTouchIsInside) {
    Button* b = addButton();
    EXPECT_EQ(b->getContentSize(), (Size{100, 40}));
    EXPECT_EQ(b->getShownImage(), b->getNormalImage());

    h.touchBegin({200, 200});
    EXPECT_EQ(b->getLook(), Button::Look::Pressed);
    EXPECT_EQ(b->getShownImage(), b->getPressedImage());
    EXPECT_TRUE(b->getPressedImage()->isVisible());
    EXPECT_FALSE(b->getNormalImage()->isVisible());
    h.touchMove({300, 200});
    // The touch is still held; the look follows where it is, not whether it has ended.
    EXPECT_EQ(b->getLook(), Button::Look::Normal);
    h.touchMove({210, 200});
    EXPECT_EQ(b->getLook(), Button::Look::Pressed);
    h.touchEnd({210, 200});
    EXPECT_EQ(b->getLook(), Button::Look::Normal);

    b->setEnabled(false);
    EXPECT_EQ(b->getShownImage(), b->getDisabledImage());
    EXPECT_EQ(b->getShownImage()->getSourceName(), "btn_2.png");
}

TEST_F(ButtonTest, OneImageServesEveryLook) {
    Button* b = Button::create("btn_0.png", "", "", ImageSource::Frame);
    h.scene()->addChild(b);
    b->setPosition(200, 200);
    h.touchBegin({200, 200});
    EXPECT_EQ(b->getLook(), Button::Look::Pressed);
    // Only the image is shared: the look still changes to Pressed, and the normal image must stay
    // visible instead of being hidden for one that does not exist.
    EXPECT_EQ(b->getShownImage(), b->getNormalImage());
    EXPECT_TRUE(b->getNormalImage()->isVisible());
    h.touchEnd({200, 200});
    b->setEnabled(false);
    EXPECT_EQ(b->getShownImage(), b->getNormalImage());
}

TEST_F(ButtonTest, DisabledOrHiddenWhileHeldEndsCancelled) {
    Button* b = addButton();
    h.touchBegin({200, 200});
    b->setEnabled(false);
    // The release is inside the box, yet it counts as cancelled because the button can no longer
    // be used.
    h.touchEnd({200, 200});
    b->setEnabled(true);
    h.touchBegin({200, 200});
    b->setVisible(false);
    h.touchEnd({200, 200});
    EXPECT_EQ(rec.phases, (Phases{0, 3, 0, 3}));
    EXPECT_EQ(rec.clicks, 0);
}

TEST_F(ButtonTest, ACallbackMayRemoveItsButton) {
    Button* b = addButton();
    b->addTouchEventListener([](Widget* sender, TouchEventType t) {
        // The button leaves the scene while its own callback is still running, so the dispatch
        // that called it must cope with a sender that is gone from the tree.
        if (t == TouchEventType::Ended) sender->removeFromParent();
    });
    h.tap({200, 200});
    h.step();
    EXPECT_EQ(h.scene()->getChildrenCount(), 0u);
    h.tap({200, 200});  // nothing left to hear it
}

TEST_F(ButtonTest, MissingImagesAreLoggedAndLeaveAnEmptyButton) {
    LogCapture logs;
    Button* b = Button::create("no_such_frame.png", "", "", ImageSource::Frame);
    ASSERT_NE(b, nullptr);
    // Only the name that was given is reported; the two empty names mean no image was asked for.
    EXPECT_EQ(logs.count(), 1u);
    EXPECT_EQ(b->getShownImage(), nullptr);
    EXPECT_EQ(b->getContentSize(), (Size{0, 0}));
    h.scene()->addChild(b);
    rec.attach(b);
    b->setPosition(200, 200);
    // With a size of 0 x 0 the button has no area to hit.
    h.tap({210, 210});
    EXPECT_TRUE(rec.phases.empty());

    // A missing pressed image falls back to the normal one.
    b->loadTextures("btn_0.png", "gone.png", "", ImageSource::Frame);
    // Loading images later gives the button its 100 x 40 size, so the same place now takes the
    // touch.
    h.touchBegin({200, 200});
    EXPECT_EQ(b->getShownImage(), b->getNormalImage());
    h.touchEnd({200, 200});
}

TEST_F(ButtonTest, TitleSitsCentredAndColoursCascade) {
    Button* b = addButton();
    b->setTitleFontSize(24);
    b->setTitleText("Play");
    ASSERT_NE(b->getTitleLabel(), nullptr);
    EXPECT_EQ(b->getTitleText(), "Play");
    // Half of 100 x 40, in the button's own coordinates and not the scene's.
    EXPECT_EQ(b->getTitleLabel()->getPosition(), (Vec2{50, 20}));
    EXPECT_FLOAT_EQ(b->getTitleLabel()->getFontSize(), 24);
    b->setColor(Color3B::gray());
    EXPECT_EQ(b->getTitleLabel()->getDisplayedColor(), Color3B::gray());
    EXPECT_EQ(b->getNormalImage()->getDisplayedColor(), Color3B::gray());
}

TEST_F(ButtonTest, ImagesFromFiles) {
    FileUtils::instance().setSearchPaths({SB_TEST_DATA_DIR});
    LogCapture logs;
    // With no source argument the names are read as files, not as atlas frames.
    Button* b = Button::create("render/wide.png", "render/no_such.png", "render/wide.png");
    EXPECT_EQ(logs.count(), 1u);  // the missing pressed image
    EXPECT_EQ(b->getContentSize(), (Size{300, 20}));
    EXPECT_EQ(b->getShownImage()->getSourceName(), "render/wide.png");
    // The getter tells the truth about the missing image; falling back to the normal one happens
    // only in choosing what to show.
    EXPECT_EQ(b->getPressedImage(), nullptr);
    ASSERT_NE(b->getDisabledImage(), nullptr);
    // The same file named twice still makes two separate images, so one can be hidden while the
    // other shows.
    EXPECT_NE(b->getDisabledImage(), b->getNormalImage());
    // The texture cache and search paths outlive the test, so both are cleared for the tests that
    // follow.
    TextureCache::instance().removeAllTextures();
    FileUtils::instance().reset();
}
