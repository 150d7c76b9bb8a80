/*
 * Drives the toolkit's animation helpers on a small node tree, moves simulated time forward and
 * compares scale, opacity, visibility, position and ownership with fixed expectations. The fixture
 * hangs a window under an owner layer and gives the window tagged, nested and plain children, so a
 * test can tell which of them a popup's fades reach. Some helpers return an action that the test
 * must run itself, while others start their actions on the node they are given. Click sounds are
 * counted from the audio engine's call log, which keeps growing until it is cleared.
 */
#include "toolkit/McAnimation.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Layer.h"
#include "tests/src/toolkit/ToolkitFixture.h"
#include "toolkit/NodeTags.h"

namespace {

using engine::Node;

// Tolerance for scales read in mid-animation, where the value depends on which frame was last
// stepped.
constexpr float kNear = 0.01f;
constexpr double kFrame = engine::testing::Harness::kFrame;

class McAnimationTest : public sbtest::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        useShippedAssets();
        owner = engine::Layer::create();
        h.scene()->addChild(owner.get());
        window = Node::create();
        owner->addChild(window);
        // The window's children cover four cases: tagged directly, an editor root whose
        // descendants fade with it, a leaf in that subtree with an ordinary tag, and a node that
        // is both in the subtree and tagged itself. The plain child is the control that no fade
        // may change.
        tagged = child(window, kTagFadesWithPopup);
        editorRoot = child(window, kTagEditorFadesWithPopup);
        editorLeaf = child(editorRoot, 7);
        nestedTagged = child(editorRoot, kTagFadesWithPopup);
        plain = child(window, 1);
    }

    static Node* child(Node* parent, int tag) {
        Node* node = Node::create();
        parent->addChild(node, 0, tag);
        return node;
    }

    // Runs `action` on a fresh node of scale 1 and gives its scale after `seconds`.
    float scaleAfter(engine::ActionInterval* action, double seconds) {
        // A new node for each call keeps one sequence's end scale from becoming the next one's
        // start. The nodes stay in the scene and share tag 99, so do not look them up by tag.
        Node* node = child(h.scene(), 99);
        node->runAction(action);
        h.advance(seconds);
        return node->getScaleX();
    }

    size_t clicks() const {
        size_t n = 0;
        for (const std::string& call : engine::AudioEngine::instance().calls()) {
            // The comparison adds 1 for a matching log entry and 0 otherwise.
            n += call.find("ButtonSound.ogg") != std::string::npos;
        }
        return n;
    }

    engine::Ptr<Node> owner;  // kept: the closings remove it
    Node* window = nullptr;
    Node* tagged = nullptr;
    Node* editorRoot = nullptr;
    Node* editorLeaf = nullptr;
    Node* nestedTagged = nullptr;
    Node* plain = nullptr;
};

// The press shrinks by its second argument, 1.0 - 0.15 = 0.85, and the release passes 1.1 before
// it returns to the scale it was given.
TEST_F(McAnimationTest, PressThenReleaseGoesToShrunkThenOvershootThenRest) {
    Node* button = child(h.scene(), 5);
    button->runAction(McAnimation::getBtnDownSeq(1.0f, 0.15f));
    h.advance(0.2);
    EXPECT_NEAR(button->getScaleX(), 0.85f, kNear);
    // The press has to be stopped first, or two sequences could drive the same scale.
    button->stopAllActions();
    button->runAction(McAnimation::getBtnUpSeq(1.0f));
    h.advance(0.15);
    EXPECT_NEAR(button->getScaleX(), 1.1f, kNear);
    h.advance(0.2);
    EXPECT_NEAR(button->getScaleX(), 1.0f, kNear);

    EXPECT_NEAR(scaleAfter(McAnimation::getBtnDownLevelSeq(), 0.2), 0.9f, kNear);
    EXPECT_NEAR(scaleAfter(McAnimation::getBtnCancelSeq(1.3f), 0.2), 1.3f, kNear);
    // Sampling at 0.09 s and 0.14 s finds 1.08 both times, which pins the hold between the
    // overshoot and the return to 1.
    EXPECT_NEAR(scaleAfter(McAnimation::getBtnUpLevelSeq(), 0.09), 1.08f, kNear);
    EXPECT_NEAR(scaleAfter(McAnimation::getBtnUpLevelSeq(), 0.14), 1.08f, kNear);
    EXPECT_NEAR(scaleAfter(McAnimation::getBtnUpLevelSeq(), 0.23), 1.0f, kNear);
}

// The start values are set inside the call itself, so they are checked before time moves;
// otherwise the first frame could show the window at full size.
TEST_F(McAnimationTest, OpeningSpringsTheWindowAndPopsTheCloseButtonAfterItsDelay) {
    Node* close = child(window, 3);
    McAnimation::CreateOpenWin(window, close, true, 0.5f, 1.0f);
    EXPECT_EQ(clicks(), 1u);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->getScaleX(), 0.f);
    EXPECT_EQ(tagged->getOpacity(), 0);
    EXPECT_EQ(editorLeaf->getOpacity(), 0);
    EXPECT_EQ(plain->getOpacity(), 255);

    h.advance(0.3);
    EXPECT_EQ(window->getOpacity(), 255);
    EXPECT_EQ(tagged->getOpacity(), 255);
    EXPECT_EQ(editorLeaf->getOpacity(), 255);
    EXPECT_EQ(editorRoot->getOpacity(), 255);

    // Stops one frame short of the 0.5 s delay; the two frames after it land one frame past. The
    // pair brackets the moment of appearance without depending on rounding at exactly 0.5 s.
    h.advance(0.5 - 0.3 - kFrame);
    EXPECT_FALSE(close->isVisible());
    h.advance(2 * kFrame);
    EXPECT_TRUE(close->isVisible());
    EXPECT_LT(close->getScaleX(), 0.5f);

    // The clock stands at 0.5 s plus one frame, so this brings it to 0.9 s, when the window must
    // have settled; the close button gets until 1.1 s.
    h.advance(0.9 - 0.5 - kFrame);
    EXPECT_FLOAT_EQ(window->getScaleX(), 1.f);
    EXPECT_FLOAT_EQ(window->getScaleY(), 1.f);
    h.advance(1.1 - 0.9);
    EXPECT_FLOAT_EQ(close->getScaleX(), 1.f);
    EXPECT_EQ(window->getNumberOfRunningActions(), 0u);
}

// The nested node is reached once by its own tag and once through the editor root, hence two
// running actions. Both must fade towards 255 at the same pace: halfway through 0.3 s the opacity
// is about 127, not a mix of two different values.
TEST_F(McAnimationTest, ANodeFadedTwiceOnOpeningEndsFullyVisible) {
    McAnimation::CreateOpenShowLayerMain(window, false);
    EXPECT_EQ(clicks(), 0u);
    EXPECT_EQ(nestedTagged->getNumberOfRunningActions(), 2u);
    h.advance(0.15);
    EXPECT_NEAR(nestedTagged->getOpacity(), 127, 3);
    h.advance(0.15);
    EXPECT_EQ(nestedTagged->getOpacity(), 255);
}

// One row per closing function, with the effects that differ between them. The function pointer
// gives them one signature, so captureless lambdas can drop the arguments a closing does not take.
struct ClosingCase {
    const char* name;
    void (*close)(Node* window, Node* owner);
    bool sound;
    bool editorFades;
    bool scales;
    bool removesOwner;  // else the window is hidden
};

TEST_F(McAnimationTest, ClosingsFadeScaleAndEndFiveTwelfthsAfterTheCall) {
    const ClosingCase cases[] = {
        {"CreateExitWin", [](Node* w, Node* o) { McAnimation::CreateExitWin(w, o, true); }, true,
         true, true, true},
        {"CreateExitWinFadeOut", [](Node* w, Node*) { McAnimation::CreateExitWinFadeOut(w, true); },
         true, true, true, false},
        {"CreateExitNoWin", [](Node* w, Node* o) { McAnimation::CreateExitNoWin(w, o, false); },
         false, true, false, true},
        {"CraeteExitFullHide", [](Node* w, Node* o) { McAnimation::CraeteExitFullHide(w, o); },
         false, false, false, true},
    };
    for (const ClosingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A previous case may have removed the owner from the scene. The fixture's reference kept
        // it and its window alive, so it can be attached again.
        if (!owner->getParent()) h.scene()->addChild(owner.get());
        window->setVisible(true);
        window->setScale(1);
        // The previous closing left these nodes faded. The plain child needs no reset, since each
        // case checks that it stays at 255.
        for (Node* node : {window, tagged, editorRoot, editorLeaf, nestedTagged}) {
            node->setOpacity(255);
        }
        engine::AudioEngine::instance().clearCalls();

        c.close(window, owner.get());
        EXPECT_EQ(clicks(), c.sound ? 1u : 0u);
        h.advance(0.15);
        EXPECT_NEAR(window->getScaleX(), c.scales ? 1.1f : 1.f, kNear);
        h.advance(0.1);
        EXPECT_NEAR(window->getScaleX(), c.scales ? 0.95f : 1.f, kNear);
        // Scaling is well under way at 0.25 s while opacity is still full, so the fade must start
        // later than the scaling.
        EXPECT_EQ(tagged->getOpacity(), 255);
        h.advance(0.1);
        EXPECT_LT(window->getOpacity(), 255);
        EXPECT_LT(tagged->getOpacity(), 255);
        EXPECT_EQ(editorLeaf->getOpacity() < 255, c.editorFades);
        EXPECT_EQ(plain->getOpacity(), 255);

        // The steps so far add up to 0.35 s, so this stops one frame before 5/12 s, about 0.417 s,
        // and the next advance ends one frame after it.
        h.advance(5.0 / 12 - 0.35 - kFrame);
        EXPECT_NE(owner->getParent(), nullptr);
        EXPECT_TRUE(window->isVisible());
        h.advance(2 * kFrame);
        EXPECT_EQ(owner->getParent() == nullptr, c.removesOwner);
        EXPECT_EQ(window->isVisible(), c.removesOwner);  // else hidden, owner kept
    }
}

TEST_F(McAnimationTest, AnOwnerRemovedBeforeTheClosingEndsIsNotTouchedAfterItIsGone) {
    // The window outlives its owner here: the closing must not reach a freed owner.
    Node* separateWindow = child(h.scene(), 4);
    Node* separateOwner = child(h.scene(), 6);
    McAnimation::CreateExitNoWin(separateWindow, separateOwner, false);
    // Only the scene held this owner, so removing it frees it while the closing is still running
    // on the window.
    separateOwner->removeFromParent();
    h.advance(0.5);
    EXPECT_EQ(separateWindow->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(h.scene()->getChildByTag(6), nullptr);
}

// The first half checks that the food is away from its place during the motion and exactly back on
// it at the end, so repeated animations cannot make it drift.
TEST_F(McAnimationTest, KitchenItemsEndWhereTheyWerePlacedAndNullNodesAreIgnored) {
    Node* food = child(h.scene(), 8);
    McAnimation::PutInFoodPileAct(food, {100, 50});
    h.advance(0.1);
    EXPECT_NE(food->getPosition(), engine::Vec2(100, 50));
    h.advance(0.1);
    EXPECT_NEAR(food->getPositionX(), 100.f, 1e-3f);
    EXPECT_NEAR(food->getPositionY(), 50.f, 1e-3f);

    McAnimation::PuInFoodHintBounce(food, {10, 10});
    h.advance(0.2);
    EXPECT_GT(food->getPositionY(), 10.f);
    h.advance(0.3);
    EXPECT_NEAR(food->getPositionY(), 10.f, 1e-3f);

    McAnimation::PutInVesselAct(nullptr, {0, 0}, 1);
    McAnimation::ActFoodBtnDown(nullptr, 1);
    McAnimation::ActCutVegetables(nullptr);
    // Even without a node the bounce returns a wait of 0.45 s, so a caller can chain the result
    // without a null check.
    engine::ActionInterval* wait = McAnimation::PuInFoodHintBounce(nullptr, {0, 0});
    ASSERT_NE(wait, nullptr);
    EXPECT_NEAR(wait->getDuration(), 0.45, 1e-9);
}

TEST_F(McAnimationTest, GaugePopStartsBelowTheScaleAndSettlesOnIt) {
    Node* gauge = child(h.scene(), 9);
    engine::ActionInterval* pop = McAnimation::CreateProBarRunShow(gauge, 1.0f);
    // The small start scale is applied when the action is created, before anything runs it.
    EXPECT_NEAR(gauge->getScaleX(), 0.55f, 1e-6f);
    EXPECT_NEAR(pop->getDuration(), 0.22, 1e-9);
    gauge->runAction(pop);
    h.advance(0.22);
    EXPECT_FLOAT_EQ(gauge->getScaleX(), 1.0f);
}

}  // namespace
