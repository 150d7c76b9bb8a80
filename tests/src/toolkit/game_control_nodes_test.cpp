/*
 * Builds small node trees in the harness scene, calls GameControl's node functions on them and
 * advances simulated time to see what moved, faded, appeared or went away. The fixture's helpers
 * make tagged nodes with endless movement, so whether a node is paused can be read from its x
 * position. Time is advanced in steps placed just before and just after an expected event, which
 * makes the order of calls inside a test matter. The one-shot flag test works on the shared
 * key-value store and the global party flag, so it empties the store and sets the flag before
 * asking.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/GlobalRecords.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/src/toolkit/ToolkitFixture.h"
#include "toolkit/GameControl.h"
#include "toolkit/NodeTags.h"

namespace {

using engine::Node;
using engine::Vec2;

// A root with one moving child (tag 5) and two animations over 30 frames each.
constexpr const char* kEditorFile = R"(<editor-node>
  <node name="root">
    <node tag="5" position="0,0"/>
  </node>
  <timeline frames="60">
    <animation name="show" start="0" end="30"/>
    <animation name="hide" start="30" end="60"/>
    <track tag="5" property="position">
      <key frame="0" value="0,0"/>
      <key frame="30" value="30,0"/>
      <key frame="60" value="0,0"/>
    </track>
  </timeline>
</editor-node>)";

class NodesTest : public sbtest::ToolkitTest {
protected:
    // The tag goes in as addChild's third argument, after z order 0, so getChildByTag and the
    // pause functions can recognise the node by it.
    static Node* child(Node* parent, int tag) {
        Node* node = Node::create();
        parent->addChild(node, 0, tag);
        return node;
    }

    // A node that moves 60 per second to the right while it runs.
    static Node* mover(Node* parent, int tag) {
        // MoveBy lasts one second and is relative, so repeating it continues from where the last
        // round ended instead of jumping back. A short look at x therefore shows movement at
        // whatever moment it is taken.
        Node* node = child(parent, tag);
        node->runAction(engine::RepeatForever::create(engine::MoveBy::create(1, {60, 0})));
        return node;
    }

    // An empty store again.
    static void freshStore() {
        engine::KeyValueStore::configureShared(
            {".", "game_test_preferences.xml", &sbtest::NullFileSystem::instance(), false});
    }

    // Asking has a side effect: the whole scene advances 0.1 s, so a running mover gains about 6
    // and other nodes move too. The position is relative to the parent, which means a paused child
    // under a moving parent rightly counts as still.
    static bool moves(Node* node, engine::testing::Harness& harness) {
        const float x = node->getPositionX();
        harness.advance(0.1);
        return node->getPositionX() != x;
    }
};

// The tree puts kTagRunsWhilePaused in two places: on a popup directly under the scene and on a
// tutorial nested in a level that does get paused. The pause therefore has to keep descending
// below paused nodes and still spare the whole tagged subtree, popupButton included.
TEST_F(NodesTest, PauseLeaves530SubtreesRunningAndTheSceneResumeLeaves716Paused) {
    Node* scene = h.scene();
    Node* level = mover(scene, 1);
    Node* kitchen = mover(level, 2);
    Node* pausePopup = mover(scene, kTagRunsWhilePaused);
    Node* popupButton = mover(pausePopup, 3);
    Node* tutorial = mover(level, kTagRunsWhilePaused);
    Node* held = mover(scene, kTagStaysPaused);
    Node* heldChild = mover(held, 4);

    GameControl::PauseNodeFunc();
    for (Node* n : {level, kitchen, held, heldChild}) EXPECT_FALSE(moves(n, h)) << n->getTag();
    for (Node* n : {pausePopup, popupButton, tutorial}) EXPECT_TRUE(moves(n, h)) << n->getTag();
    // Only pausePopup can be found here among the scene's direct children, because the tutorial
    // with the same tag hangs under level.
    EXPECT_TRUE(moves(scene->getChildByTag(kTagRunsWhilePaused), h));

    GameControl::ResumeNodeFunc();
    for (Node* n : {level, kitchen, heldChild, pausePopup, tutorial}) {
        EXPECT_TRUE(moves(n, h)) << n->getTag();
    }
    // The resume skips the kTagStaysPaused node itself but not what is below it: heldChild is in
    // the list above and runs again while its parent stays still.
    EXPECT_FALSE(moves(held, h));

    // From a node: every descendant, whatever its tag; the root stays as it is.
    GameControl::PauseNodeFunc(scene);
    // Resuming from held reaches heldChild and leaves held paused, since the starting node is not
    // touched. It takes a resume from its ancestor, the scene, to start held, and its tag does not
    // protect it in this form.
    GameControl::ResumeNodeFunc(held);
    EXPECT_TRUE(moves(heldChild, h));
    EXPECT_FALSE(moves(held, h));
    GameControl::ResumeNodeFunc(scene);
    EXPECT_TRUE(moves(held, h));

    // A null node must be accepted by both calls. Nothing is expected afterwards because returning
    // normally is the whole check.
    GameControl::PauseNodeFunc(nullptr);
    GameControl::ResumeNodeFunc(nullptr);
}

TEST_F(NodesTest, OneShotFlagsAnswerTrueOnceThenFalse) {
    // The three functions share one signature, so a plain function pointer lets a single loop
    // cover them. The key is the store entry that must hold false after the first question.
    struct Case {
        bool party;
        bool (*ask)(int, int);
        const char* key;
    };
    // The particle key is the same in and out of a party, while the food and kitchen keys switch
    // between House and Party. With ids 3 and 7, food uses Game_House_Id_3_Food_7_Clear normally
    // and Game_Party_Id_3_Food_7_Clear in a party.
    const Case cases[] = {
        {false, GameControl::GetBoolClearGoodsParticle, "Game_Scene_ID_3_Food_7_Clear_Particle"},
        {true, GameControl::GetBoolClearGoodsParticle, "Game_Scene_ID_3_Food_7_Clear_Particle"},
        {false, GameControl::GetBoolClearMapFood, "Game_House_Id_3_Food_7_Clear"},
        {true, GameControl::GetBoolClearMapFood, "Game_Party_Id_3_Food_7_Clear"},
        {false, GameControl::GetBoolClearMapKtichen, "Game_House_Id_3_Kitchen_7_Clear"},
        {true, GameControl::GetBoolClearMapKtichen, "Game_Party_Id_3_Kitchen_7_Clear"},
    };
    for (const Case& c : cases) {
        // Needed because two rows use the same particle key: without a new store the second of
        // them would find the flag already used and answer false at once.
        freshStore();
        LoadingStaticData.BoolParty = c.party;
        EXPECT_TRUE(c.ask(3, 7)) << c.key;
        // The default is true on purpose, so reading false proves that the first question stored
        // an explicit false and did not just leave the key missing.
        EXPECT_FALSE(store().getBool(c.key, true)) << c.key;
        EXPECT_FALSE(c.ask(3, 7)) << c.key;
        EXPECT_TRUE(c.ask(3, 8)) << c.key;  // another item has its own flag
    }
    freshStore();
    // A false that was stored earlier counts as used, so even the first question in this test
    // answers false. House id 0 is a valid id here.
    store().setBool("Game_House_Id_0_Food_1_Clear", false);
    LoadingStaticData.BoolParty = false;
    EXPECT_FALSE(GameControl::GetBoolClearMapFood(0, 1));
}

// The board's offset tells world space from parent space: (100, 50) is a corner of the box in the
// world but would lie far outside it in the board's own coordinates. Points 0.1 beyond each of the
// four sides must miss, while the two opposite corners must hit.
TEST_F(NodesTest, RectTouchCountsTheEdgesOfTheBoxInWorldSpace) {
    Node* board = child(h.scene(), 1);
    board->setPosition(100, 50);
    Node* item = child(board, 2);
    item->setContentSize({40, 20});
    item->setAnchorPoint({0.5f, 0.5f});
    item->setPosition(20,
                      10);  // box (0, 0)-(40, 20) on the board, (100, 50)-(140, 70) in the world
    const std::pair<Vec2, bool> cases[] = {
        {{100, 50}, true},     {{140, 70}, true},     {{120, 60}, true},     {{99.9f, 60}, false},
        {{140.1f, 60}, false}, {{120, 49.9f}, false}, {{120, 70.1f}, false},
    };
    for (const auto& [point, inside] : cases) {
        EXPECT_EQ(GameControl::BoolRectTouch(item, point), inside) << point.x << "," << point.y;
    }
    EXPECT_FALSE(GameControl::BoolRectTouch(nullptr, {0, 0}));
}

TEST_F(NodesTest, EditorNodesPlayTheirTimelinesAndMissingPiecesPlayNothing) {
    // The asset is written with .xml added to its name, while the calls below ask for
    // Act/Test.csb.
    writeAsset("Act/Test.csb.xml", kEditorFile);
    Node* root = GameControl::ReturnStudioNode("Act/Test.csb", {5, 6});
    h.scene()->addChild(root);
    EXPECT_EQ(root->getPosition(), Vec2(5, 6));
    Node* moving = root->getChildByTag(5);
    ASSERT_NE(moving, nullptr);

    // This ten second move is a decoy. If StudioNodePlay left it running, the count below would be
    // 2, and the root would drift during the later steps.
    root->runAction(engine::MoveBy::create(10, {100, 0}));
    GameControl::StudioNodePlay("Act/Test.csb", root, "show");
    EXPECT_EQ(root->getNumberOfRunningActions(), 1u);  // the old actions stopped
    // The timeline runs at 60 frames per second, so 0.25 s is frame 15 of 30 and x is near 15.
    h.advance(0.25);
    EXPECT_NEAR(moving->getPositionX(), 15.f, 1.f);
    // Now 0.75 s have passed for an animation of 0.5 s. It must stay at frame 30 and not run on
    // into "hide", which would bring x back down.
    h.advance(0.5);
    EXPECT_FLOAT_EQ(moving->getPositionX(), 30.f);  // once, resting on its end

    // Plays the range 30 to 60 but starts at frame 45, where x is 15. After 0.125 s, or 7.5
    // frames, the frame is 52.5 and x is 60 - 52.5 = 7.5; another 7.5 frames reach the end at x 0.
    GameControl::StudioNodePlay("Act/Test.csb", root, 30, 60, 45, false);
    h.advance(0.125);
    EXPECT_NEAR(moving->getPositionX(), 7.5f, 1.f);  // frame 52 or 53 of 30-60
    h.advance(0.125);
    EXPECT_FLOAT_EQ(moving->getPositionX(), 0.f);
    // At speed 2 the timeline covers 0.25 * 60 * 2 = 30 frames in this step, which puts the child
    // on the key frame at x 30.
    GameControl::StudioNodePlay("Act/Test.csb", root, true, 2.0f);
    h.advance(0.25);
    EXPECT_FLOAT_EQ(moving->getPositionX(), 30.f);

    {
        engine::LogCapture log;
        GameControl::StudioNodePlay("Act/Test.csb", root, "no-such-animation", true);
        h.advance(0.5);
        EXPECT_FLOAT_EQ(moving->getPositionX(), 30.f);
        EXPECT_GE(log.count(), 1u);
    }
    {
        // Each capture lives in its own block, so its count holds no lines from the block before.
        // Exactly two lines means that both the named and the frame-range form log once for a null
        // node.
        engine::LogCapture log;
        GameControl::StudioNodePlay("Act/Test.csb", nullptr, "show");
        GameControl::StudioNodePlay("Act/Test.csb", nullptr, 0, 10, false);
        EXPECT_EQ(log.count(), 2u);
        EXPECT_TRUE(log.contains("ActNode Null!!!!!!!!"));
    }
    {
        engine::LogCapture log;
        // A missing file still gives a usable node without children, so callers can add it and
        // play on it without a null check. The problem shows up in the log, with at least two
        // lines from the load and the play together.
        Node* empty = GameControl::ReturnStudioNode("Act/Missing.csb", {1, 1});
        ASSERT_NE(empty, nullptr);
        EXPECT_EQ(empty->getChildrenCount(), 0u);
        h.scene()->addChild(empty);
        GameControl::StudioNodePlay("Act/Missing.csb", empty, "show", true);
        h.advance(0.1);
        EXPECT_GE(log.count(), 2u);
    }
}

TEST_F(NodesTest, GoodsParticleComesAfterHalfASecondAndItsLateRemovalIsHarmless) {
    useShippedAssets();
    Node* station = child(h.scene(), 1);
    Node* target = child(h.scene(), 2);
    target->setContentSize({100, 60});
    GameControl::CreateClearGoodsParticle(station, target, false, {0, 20});
    // Stops one frame short of the half second and then steps two frames, so the check does not
    // depend on which side of the boundary a frame lands.
    h.advance(0.5 - engine::testing::Harness::kFrame);
    EXPECT_EQ(target->getChildrenCount(), 0u);
    h.advance(2 * engine::testing::Harness::kFrame);
    ASSERT_EQ(target->getChildrenCount(), 1u);
    auto* particle = dynamic_cast<engine::ParticleSystem*>(target->getChildren().front());
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(particle->getFile(), "Plist/clear_goods.plist");
    EXPECT_EQ(particle->getLocalZOrder(), 20);
    // The middle of the 100 by 60 target is (50, 30), and the offset (0, 20) lifts it to (50, 50).
    EXPECT_EQ(particle->getPosition(), Vec2(50, 50));
    EXPECT_TRUE(particle->isAutoRemoveOnFinish());
    EXPECT_TRUE(engine::AudioEngine::instance().calls().empty());

    // It finishes and removes itself well before the removal 5 s later.
    h.advance(4);
    EXPECT_EQ(target->getChildrenCount(), 0u);
    // The removal is due about 5.5 s after the call, when the particle has long removed itself.
    // The timed actions run on station, so a count of 0 shows that the late step was carried out
    // or dropped without touching a dead particle.
    h.advance(2);
    EXPECT_EQ(station->getNumberOfRunningActions(), 0u);
}

TEST_F(NodesTest, GoodsParticleThatNeverEndsIsRemovedFiveSecondsLater) {
    // A duration of -1 makes the emitter endless, so it cannot finish by itself and the timed
    // removal is what takes it away.
    writeAsset("Plist/clear_goods.plist",
               "<plist><dict><key>duration</key><real>-1</real>"
               "<key>maxParticles</key><integer>5</integer>"
               "<key>particleLifespan</key><real>1</real></dict></plist>");
    writeAsset("sfx/GameSound/SoundOgg/UpLevel.ogg", "");
    Node* station = child(h.scene(), 1);
    Node* target = child(h.scene(), 2);
    GameControl::CreateClearGoodsParticle(station, target, true, {0, 0});
    h.advance(0.6);
    ASSERT_EQ(target->getChildrenCount(), 1u);
    ASSERT_EQ(engine::AudioEngine::instance().activeEffects().size(), 1u);
    EXPECT_EQ(engine::AudioEngine::instance()
                  .findEffect(engine::AudioEngine::instance().activeEffects().front())
                  ->file,
              "sfx/GameSound/SoundOgg/UpLevel.ogg");
    // Total time is now 5.4 s, just before 0.5 + 5 s, so the particle must still be there. The
    // next 0.2 s pass that point.
    h.advance(4.8);
    EXPECT_EQ(target->getChildrenCount(), 1u);
    h.advance(0.2);
    EXPECT_EQ(target->getChildrenCount(), 0u);

    // A target gone before the particle shows is no trouble either.
    Node* gone = child(h.scene(), 3);
    // The target leaves the tree while the half second delay is still pending. Six seconds cover
    // both the delayed creation and the removal, and gone is not used again by the test.
    GameControl::CreateClearGoodsParticle(station, gone, false, {0, 0});
    gone->removeFromParent();
    h.advance(6);
    EXPECT_EQ(station->getNumberOfRunningActions(), 0u);
}

TEST_F(NodesTest, GreyTintGlowAndRemoval) {
    Node* pile = child(h.scene(), 1);
    Node* food = child(pile, 2);
    Node* topping = child(food, 3);
    // The tint must reach two levels down, as the colour of food and topping is checked as well as
    // that of pile.
    GameControl::SetGoodsColourGray(pile, true);
    for (Node* n : {pile, food, topping}) EXPECT_EQ(n->getColor(), engine::Color3B(166, 166, 166));
    GameControl::SetGoodsColourGray(pile, false);
    for (Node* n : {pile, food, topping}) EXPECT_EQ(n->getColor(), engine::Color3B::white());

    // The colour reaches its warm end after 0.7 s and is white again after 1.4 s. The extra 0.35 s
    // stops in the middle of the next change, so switching off has to restore white itself as well
    // as stop the action.
    GameControl::RoastChangeColor(food, true);
    h.advance(0.7);
    EXPECT_EQ(food->getColor(), engine::Color3B(255, 200, 200));
    h.advance(0.7);
    EXPECT_EQ(food->getColor(), engine::Color3B::white());
    h.advance(0.35);
    GameControl::RoastChangeColor(food, false);
    EXPECT_EQ(food->getColor(), engine::Color3B::white());
    EXPECT_EQ(food->getNumberOfRunningActions(), 0u);

    // The opacity is sampled near its low point, about 1.13 s in, and near full again at about
    // 2.42 s. The tolerance of 2 absorbs the rounding of time to frames.
    GameControl::PlayNodeLightAct(topping, 100, 1.0f);
    h.advance(1.1333333);
    EXPECT_NEAR(topping->getOpacity(), 100, 2);
    h.advance(1.2833333);
    EXPECT_NEAR(topping->getOpacity(), 255, 2);

    // Removing food takes topping out of the tree with it, so neither pointer is used after this
    // call.
    GameControl::DeleteGoodsNodeChild(food);
    EXPECT_EQ(pile->getChildrenCount(), 0u);
    GameControl::DeleteGoodsNodeChild(nullptr);
    GameControl::SetGoodsColourGray(nullptr, true);
    GameControl::RoastChangeColor(nullptr, true);
    GameControl::PlayNodeLightAct(nullptr, 0, 1);
}

}  // namespace
