/*
 * Opens the hint popup in a running test scene, reads what its board draws and sends taps to it.
 * The open() helper restarts the fixture, adds the layer and lets a second pass, so the checks
 * start from a settled board. The tests then walk the board's children or tap through the harness,
 * with a probe underneath to show whether a touch got past the layer.
 */
#include "party/ChallengeHintLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "tests/src/party/PartyPopupFixture.h"

namespace {

class ChallengeHintLayerTest : public sbtest::PartyPopupFixture {
protected:
    ChallengeHintLayer* open() {
        restart();
        ChallengeHintLayer* hint = ChallengeHintLayer::create();
        h.scene()->addChild(hint, 10);
        h.advance(1);
        return hint;
    }
    // Converts the middle of the node's own box to world space, because harness taps take world
    // points.
    static engine::Vec2 centreOf(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }
};

TEST_F(ChallengeHintLayerTest, TheBoardShowsBothExampleLevelsWithTheirWingsAndTexts) {
    ChallengeHintLayer* hint = open();
    ASSERT_NE(hint->Board, nullptr);
    std::vector<std::string> wings, texts;
    for (engine::Node* child : hint->Board->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) texts.push_back(label->getString());
        auto* logo = dynamic_cast<engine::Sprite*>(child);
        if (!logo) continue;
        for (engine::Node* part : logo->getChildren()) {
            auto* s = dynamic_cast<engine::Sprite*>(part);
            // Keeps the file name after the last slash. Without a slash, rfind gives npos and
            // adding 1 wraps to 0, so the whole name stays.
            if (s && s->getSourceName().find("Wing_") != std::string::npos)
                wings.push_back(s->getSourceName().substr(s->getSourceName().rfind('/') + 1));
        }
    }
    EXPECT_EQ(wings, (std::vector<std::string>{"Wing_1.png", "Wing_3.png"}));
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "How it works", "Special levels: win them as often as you like.",
                         "Challenge levels: each start takes one of the day's challenges.",
                         "Tap anywhere to close"}));
}

TEST_F(ChallengeHintLayerTest, OnlyATapOutsideTheBoardClosesItAndNothingBelowIsReached) {
    ChallengeHintLayer* hint = open();
    sbtest::TouchProbe* below = probeBelow();
    // Holds a reference so that getParent() can still be read after the scene has let go of the
    // layer.
    engine::Ptr<ChallengeHintLayer> kept(hint);
    h.tap(centreOf(hint->Board));
    h.advance(1);
    EXPECT_EQ(hint->getParent(), h.scene()) << "a tap on the board never closes it";
    EXPECT_TRUE(hint->BoolTouchClose);
    h.tap({20, 20});
    EXPECT_FALSE(hint->BoolTouchClose);
    h.advance(0.2);
    // A second closing would add running actions to the board, so an unchanged count shows that
    // the repeated tap was ignored.
    const size_t closing = hint->Board->getNumberOfRunningActions();
    h.tap({20, 20});  // while it closes: no second closing
    EXPECT_EQ(hint->Board->getNumberOfRunningActions(), closing);
    h.advance(0.25);
    EXPECT_EQ(kept->getParent(), nullptr) << "closed 5/12 s after the first tap";
    EXPECT_EQ(below->began, 0);
}

}  // namespace
