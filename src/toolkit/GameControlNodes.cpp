// Editor nodes, particles, colour and glow effects, removal, hit tests, the
// node-tree pause walks and the one-shot flags of newly unlocked goods.
#include <string>

#include "data/GlobalRecords.h"
#include "data/SavedKeys.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/editor/EditorLoader.h"
#include "engine/particles/ParticleSystem.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAudio.h"
#include "toolkit/NodeTags.h"

namespace {

using engine::Node;
// Places the particle above those children of the target that have a lower order.
constexpr int kClearParticleZ = 20;
// Full red with green and blue slightly lowered, so the sprite takes on a faint red tone.
constexpr engine::Color3B kRoastTint{255, 200, 200};

// A new timeline of the file run on the node after its actions are
// stopped; null (logged) for a null node.
engine::EditorTimeline* freshTimeline(const std::string& file, Node* node) {
    if (!node) {
        engine::log("ActNode Null!!!!!!!!");
        return nullptr;
    }
    // Ends the previous timeline so that two do not drive the node at once. It also ends every
    // other action on the node, such as a running move or fade, so start those after
    // StudioNodePlay.
    node->stopAllActions();
    return engine::EditorLoader::runTimeline(file, node);
}

// May be null; the scene-wide pause and resume test for that.
Node* runningScene() {
    return engine::Director::instance().getRunningScene();
}

// Pauses the descendants but not the node itself. A child tagged kTagRunsWhilePaused is skipped
// together with its whole subtree. The walk uses a snapshot, so a change to the child list on the
// way does not disturb the loop.
void pauseBelow(Node* node) {
    for (const engine::Ptr<Node>& child : node->getChildrenSnapshot()) {
        if (child->getTag() == kTagRunsWhilePaused) continue;
        child->pause();
        pauseBelow(child.get());
    }
}

// Unlike the pause walk, this one still descends below a child it skips: a child tagged
// kTagStaysPaused stays paused itself while its descendants are resumed.
void resumeBelow(Node* node, bool keepStaysPaused) {
    for (const engine::Ptr<Node>& child : node->getChildrenSnapshot()) {
        if (!keepStaysPaused || child->getTag() != kTagStaysPaused) child->resume();
        resumeBelow(child.get(), keepStaysPaused);
    }
}

// Overwrites the colour of the node and of all its descendants; their earlier colours are not
// remembered.
void colourTree(Node* node, engine::Color3B colour) {
    for (Node* child : node->getChildren()) colourTree(child, colour);
    node->setColor(colour);
}

// Reads a one-shot flag and clears it: true only the first time.
bool takeFlag(const char* format, int a, int b) {
    // The default of true makes a flag that was never written count as set. The first call
    // therefore succeeds and stores false, and later calls fail until something stores true again.
    if (!GameControl::GetBoolDataInfoValue(format, true, a, b, -1)) return false;
    GameControl::SetBoolDataInfoValue(format, false, a, b, -1);
    return true;
}

}  // namespace

// The node comes back without a parent and with no animation started here; attaching it and
// calling StudioNodePlay are left to the caller.
Node* GameControl::ReturnStudioNode(const std::string& file, engine::Vec2 position) {
    Node* node = engine::EditorLoader::createNode(file);
    node->setPosition(position);
    return node;
}

// Plays the whole timeline. The speed is set on the new timeline, so it has to be passed again
// with each call.
void GameControl::StudioNodePlay(const std::string& file, Node* node, bool loop, float speed) {
    if (engine::EditorTimeline* timeline = freshTimeline(file, node)) {
        timeline->play(loop);
        timeline->setTimeSpeed(speed);
    }
}

// Plays the named animation once, without looping.
void GameControl::StudioNodePlay(const std::string& file, Node* node, const char* animation) {
    StudioNodePlay(file, node, animation, false);
}

// A null animation name is passed on as an empty one.
void GameControl::StudioNodePlay(const std::string& file, Node* node, const char* animation,
                                 bool loop) {
    if (engine::EditorTimeline* timeline = freshTimeline(file, node)) {
        timeline->play(animation ? animation : "", loop);
    }
}

// Plays only the part between start and end; like the other forms it does nothing but log when the
// node is null.
void GameControl::StudioNodePlay(const std::string& file, Node* node, int start, int end,
                                 bool loop) {
    if (engine::EditorTimeline* timeline = freshTimeline(file, node)) {
        timeline->playRange(start, end, loop);
    }
}

void GameControl::StudioNodePlay(const std::string& file, Node* node, int start, int end,
                                 int current, bool loop) {
    if (engine::EditorTimeline* timeline = freshTimeline(file, node)) {
        timeline->playRange(start, end, current, loop);
    }
}

// The name is the bare file name: "clear_goods" loads "Plist/clear_goods.plist". The particle
// removes itself when it finishes, so a caller that needs it later must hold a reference, as
// CreateClearGoodsParticle does.
engine::ParticleSystem* GameControl::CreateParticle(const std::string& name, Node* parent, int z,
                                                    engine::Vec2 position) {
    engine::ParticleSystem* particle = engine::ParticleSystem::create("Plist/" + name + ".plist");
    if (parent) parent->addChild(particle, z);
    particle->setPosition(position);
    particle->setAutoRemoveOnFinish(true);
    return particle;
}

// Waits half a second on the node, then shows the particle, and the sound if wanted, on the
// target. Both waits are actions of the node, so stopping its actions earlier cancels whatever is
// still due.
void GameControl::CreateClearGoodsParticle(Node* node, Node* target, bool withSound,
                                           engine::Size offset) {
    if (!node || !target) return;
    // Keeps the target alive until the delayed call has run, even if it is removed from the scene
    // in the meantime.
    const engine::Ptr<Node> keptTarget(target);
    auto show = [keptTarget, withSound, offset](Node* owner) {
        if (withSound) McAudio::playEffect(sound_effects::kUpLevel);
        const engine::Size size = keptTarget->getContentSize();
        // The offset counts from the centre of the target: a size of 80 by 60 with an offset of
        // (10, -5) gives (50, 25).
        const engine::Vec2 at{size.width / 2 + offset.width, size.height / 2 + offset.height};
        // The removal below holds the particle, so it is still a valid node
        // after it has removed itself on finishing; removing it then is a no-op.
        const engine::Ptr<Node> particle(
            GameControl::CreateParticle("clear_goods", keptTarget.get(), kClearParticleZ, at));
        owner->runAction(engine::Sequence::create(
            engine::DelayTime::create(5),
            engine::CallFunc::create([particle] { particle->removeFromParent(); })));
    };
    node->runAction(
        engine::Sequence::create(engine::DelayTime::create(0.5), engine::CallFunc::create(show)));
}

// Ungreying sets the entire tree to white and does not bring back tints the nodes had before.
void GameControl::SetGoodsColourGray(Node* node, bool grey) {
    if (node) colourTree(node, grey ? engine::Color3B::gray() : engine::Color3B::white());
}

// Switching on starts an endless pulse of 1.4 seconds, 0.7 towards the tint and 0.7 back to white.
void GameControl::RoastChangeColor(Node* sprite, bool on) {
    if (!sprite) return;
    if (on) {
        sprite->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::TintTo::create(0.7, kRoastTint),
                                     engine::TintTo::create(0.7, engine::Color3B::white()))));
        return;
    }
    // The pulse never ends by itself, so it has to be stopped here, and all other actions of the
    // sprite stop with it. White is set afterwards because the stop can come in the middle of a
    // tint.
    sprite->stopAllActions();
    sprite->setColor(engine::Color3B::white());
}

// Pulses the opacity endlessly between alpha and 255. The factor t stretches both halves: with t
// at 1, one cycle lasts about 2.42 seconds.
void GameControl::PlayNodeLightAct(Node* sprite, int alpha, float t) {
    if (!sprite) return;
    // Clamped before the narrowing to eight bits, where 300 would otherwise wrap round to 44.
    const auto opacity = static_cast<uint8_t>(alpha < 0 ? 0 : alpha > 255 ? 255 : alpha);
    sprite->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeTo::create(1.1333333 * t, opacity),
                                 engine::FadeTo::create(1.2833333 * t, 255))));
}

void GameControl::DeleteGoodsNodeChild(Node* node) {
    if (node) node->removeFromParentAndCleanup(true);
}

// The bounding box is in the parent's coordinates, so its origin is moved to world space to match
// the point. Width and height are taken over unchanged. Visibility plays no part in the test.
bool GameControl::BoolRectTouch(Node* node, engine::Vec2 worldPoint) {
    if (!node) return false;
    engine::Rect box = node->getBoundingBox();
    if (const Node* parent = node->getParent())
        box.origin = parent->convertToWorldSpace(box.origin);
    return box.containsPoint(worldPoint);
}

void GameControl::PauseNodeFunc() {
    PauseNodeFunc(runningScene());
}

// The root itself keeps running; only what lies below it is paused.
void GameControl::PauseNodeFunc(Node* root) {
    if (root) pauseBelow(root);
}

// Resuming the whole scene respects kTagStaysPaused, in contrast to the overload that is given a
// root.
void GameControl::ResumeNodeFunc() {
    if (Node* scene = runningScene()) resumeBelow(scene, true);
}

// Resumes everything below the root, including children tagged kTagStaysPaused; the root itself is
// left as it is.
void GameControl::ResumeNodeFunc(Node* root) {
    if (root) resumeBelow(root, false);
}

// Asking uses the flag up, so call this only when the effect will really be shown. The same holds
// for the two map checks below.
bool GameControl::GetBoolClearGoodsParticle(int house, int food) {
    return takeFlag(saved_keys::kFoodClearParticle, house, food);
}

// Party and normal maps keep separate flags, so using one up leaves the other untouched.
bool GameControl::GetBoolClearMapFood(int id, int food) {
    return takeFlag(
        LoadingStaticData.BoolParty ? saved_keys::kPartyMapFoodClear : saved_keys::kMapFoodClear,
        id, food);
}

bool GameControl::GetBoolClearMapKtichen(int id, int kitchen) {
    return takeFlag(LoadingStaticData.BoolParty ? saved_keys::kPartyMapKitchenClear
                                                : saved_keys::kMapKitchenClear,
                    id, kitchen);
}
