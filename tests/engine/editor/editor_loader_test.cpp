/*
 * Builds node trees and timelines from editor files and checks their content, their fallbacks and
 * how often files are read. The loader takes a name such as "editor/figure.csb", reads the XML
 * stored under that name plus ".xml", and makes nodes or a timeline from the parsed description.
 * Nodes and timelines of one name share a cached description, which the tests observe through the
 * read counter of FileUtils. A failed read is not cached and still yields empty objects that
 * callers can use.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/editor/EditorLoader.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/testing/TempDir.h"
#include "engine/text/Label.h"
#include "tests/engine/editor/EditorTestSupport.h"

namespace engine {
namespace {

using EditorLoaderTest = EditorTest;

TEST_F(EditorLoaderTest, BuildsTheTreeWithItsTagsKindsAndLooks) {
    Node* root = EditorLoader::createNode("editor/figure.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getTag(), 10);
    EXPECT_EQ(root->getName(), "figure");
    EXPECT_EQ(root->getContentSize(), Size(120, 200));
    EXPECT_EQ(root->getAnchorPoint(), Vec2(0.5f, 0.f));
    // The tree comes back unattached; putting it into a scene is up to the caller.
    EXPECT_EQ(root->getParent(), nullptr);
    ASSERT_EQ(root->getChildrenCount(), 5u);

    auto* body = root->getChildByTag<Sprite>(1);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->getSourceName(), "Test/body.png");
    EXPECT_EQ(body->getContentSize(), Size(20, 30));  // from the frame
    EXPECT_EQ(body->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(body->getLocalZOrder(), 1);

    auto* head = root->getChildByName<Sprite>("head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getTag(), 2);
    EXPECT_EQ(head->getPosition(), Vec2(60, 170));
    EXPECT_FLOAT_EQ(head->getScaleX(), 0.9f);
    EXPECT_FLOAT_EQ(head->getScaleY(), 0.8f);
    EXPECT_FLOAT_EQ(head->getRotation(), -5.f);
    EXPECT_EQ(head->getColor(), Color3B(255, 200, 200));

    Node* hand = root->getChildByTag(3);
    ASSERT_NE(hand, nullptr);
    // Asks for the exact type, because a sprite is a node too and would pass the lookup above.
    EXPECT_STREQ(hand->typeName(), "Node");
    EXPECT_FALSE(hand->isVisible());
    EXPECT_EQ(hand->getOpacity(), 128);
    auto* inner = hand->getChildByTag<Sprite>(31);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->getAnchorPoint(), Vec2(0.f, 0.f));

    auto* label = root->getChildByTag<Label>(4);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "+5");
    EXPECT_FLOAT_EQ(label->getFontSize(), 24.f);
    EXPECT_EQ(label->getFontFile(), "GameFonts/Fonts_Sea.ttf");

    auto* particle = root->getChildByTag<ParticleSystem>(5);
    ASSERT_NE(particle, nullptr);
    // The pointer alone would not show that the particle file was read.
    EXPECT_TRUE(particle->isLoaded());
    EXPECT_EQ(particle->getFile(), "particles/one_second.plist");
}

// A missing or broken description gives an empty node and an empty
// timeline, one log line for each read, and playing it changes nothing.
TEST_F(EditorLoaderTest, MissingOrBrokenDescriptionGivesEmptyResults) {
    // The first file does not exist and the second is cut short. Both must end in the same result.
    for (const char* file : {"editor/none.csb", "editor/truncated.csb"}) {
        SCOPED_TRACE(file);
        LogCapture logs;
        Node* node = EditorLoader::createNode(file);
        ASSERT_NE(node, nullptr);
        EXPECT_STREQ(node->typeName(), "Node");
        EXPECT_EQ(node->getChildrenCount(), 0u);
        EXPECT_EQ(logs.count(), 1u);
        // The log names the file that was read, not the name that was asked for.
        EXPECT_TRUE(logs.contains(std::string(file) + ".xml"));

        h.scene()->addChild(node);
        EditorTimeline* timeline = EditorLoader::runTimeline(file, node);
        ASSERT_NE(timeline, nullptr);
        // The failure was not cached, so running the timeline reads again and adds a second line.
        EXPECT_EQ(logs.count(), 2u);
        EXPECT_EQ(timeline->getFrameCount(), 0);
        int ends = 0;
        timeline->setEndCallback([&] { ++ends; });
        timeline->play(false);
        h.frames(3);
        // A timeline of zero frames still reports its end, once over three frames, so code that
        // waits for the end is not left hanging.
        EXPECT_EQ(ends, 1);
        // Playing an unknown animation returns false and adds the third log line.
        EXPECT_FALSE(timeline->play("show", false));
        EXPECT_EQ(logs.count(), 3u);
        // The next pass steps the same scene, so this node has to leave it first.
        node->removeFromParent();
    }
}

TEST_F(EditorLoaderTest, SpriteWithoutItsImageStaysInTheTreeEmpty) {
    // Three ways to have no image: a missing file, a missing sprite frame, and no source given at
    // all.
    const auto d = parseEditorDescription(
        R"(<editor-node><node><sprite tag="1" file="editor/missing.png"/>
           <sprite tag="2" frame="Test/missing.png"/><sprite tag="3"/></node></editor-node>)",
        "test");
    ASSERT_NE(d, nullptr);
    LogCapture logs;
    Node* root = EditorLoader::createNode(*d);
    for (int tag : {1, 2, 3}) {
        SCOPED_TRACE(tag);
        // Each sprite can still be found by its tag, so a lookup gets an object of zero size
        // rather than null.
        auto* sprite = root->getChildByTag<Sprite>(tag);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getContentSize(), Size(0, 0));
    }
    // The two missing sources must be reported; the third sprite names none, so the exact count is
    // left open.
    EXPECT_GE(logs.count(), 2u);  // the sprite creators name what is missing
}

TEST_F(EditorLoaderTest, RunningOnANullNodeLogsAndGivesNull) {
    // Loaded before the log capture starts, so the null node is the sole cause of the two lines
    // counted below, one for each overload.
    const auto description = EditorLoader::loadDescription("editor/figure.csb");
    ASSERT_NE(description, nullptr);
    LogCapture logs;
    EXPECT_EQ(EditorLoader::runTimeline("editor/figure.csb", nullptr), nullptr);
    EXPECT_EQ(EditorLoader::runTimeline(*description, "editor/figure.csb", nullptr), nullptr);
    EXPECT_EQ(logs.count(), 2u);
}

TEST_F(EditorLoaderTest, ATimelineRunFromADescriptionIsTheFilesTimeline) {
    const auto description = EditorLoader::loadDescription("editor/figure.csb");
    ASSERT_NE(description, nullptr);
    Node* node = EditorLoader::createNode(*description);
    // Taken after the description and the node exist, so neither timeline below may cause another
    // read.
    const size_t reads = FileUtils::instance().readCount();
    EditorTimeline* fromFile = EditorLoader::runTimeline("editor/figure.csb", node);
    EditorTimeline* fromDescription =
        EditorLoader::runTimeline(*description, "editor/figure.csb", node);
    ASSERT_NE(fromDescription, nullptr);
    // Compares addresses: both timelines must use the same description object, not equal copies.
    EXPECT_EQ(&fromDescription->getDescription(), &fromFile->getDescription());
    EXPECT_EQ(fromDescription->getTarget(), node);
    EXPECT_EQ(FileUtils::instance().readCount(), reads);
}

TEST_F(EditorLoaderTest, EachDescriptionIsReadOnceForNodesAndTimelines) {
    EditorLoader::createNode("editor/figure.csb");  // reads its particle file too
    const auto first = EditorLoader::loadDescription("editor/figure.csb");
    ASSERT_NE(first, nullptr);
    const size_t reads = FileUtils::instance().readCount();
    // The same pointer comes back, not a second parse of the same text.
    EXPECT_EQ(EditorLoader::loadDescription("editor/figure.csb"), first);
    EXPECT_EQ(EditorLoader::createNode("editor/figure.csb")->getChildrenCount(), 5u);
    EditorLoader::createTimeline("editor/figure.csb");
    EXPECT_EQ(FileUtils::instance().readCount(), reads);
    EditorLoader::descriptionCache().clear();
    EditorLoader::loadDescription("editor/figure.csb");
    // One read more, not two: loading a description reads its XML but not the particle file it
    // names, which building the node does.
    EXPECT_EQ(FileUtils::instance().readCount(), reads + 1);
}

TEST_F(EditorLoaderTest, MissingAndMalformedDescriptionsAreReadAgain) {
    engine::testing::TempDir dir;
    FileUtils::instance().addSearchPath(dir.path(), true);
    // The path is joined to the macro as adjacent string literals, so the macro must expand to a
    // literal.
    const std::string good =
        engine::testing::readWholeFile(SB_TEST_DATA_DIR "/editor/figure.csb.xml");
    const std::string bad =
        engine::testing::readWholeFile(SB_TEST_DATA_DIR "/editor/truncated.csb.xml");
    LogCapture logs;
    // One name goes through three states: missing, cut short and complete. If either failure were
    // remembered, the last call would still give an empty node.
    EXPECT_EQ(EditorLoader::createNode("late.csb")->getChildrenCount(), 0u);
    dir.write("late.csb.xml", bad);
    EXPECT_EQ(EditorLoader::createNode("late.csb")->getChildrenCount(), 0u);
    EXPECT_EQ(logs.count(), 2u) << "each failed read logs";
    dir.write("late.csb.xml", good);
    EXPECT_EQ(EditorLoader::createNode("late.csb")->getChildrenCount(), 5u);
    // The failed reads left no entry. The count also relies on the cache being empty when the test
    // starts.
    EXPECT_EQ(EditorLoader::descriptionCache().size(), 1u);
}

}  // namespace
}  // namespace engine
