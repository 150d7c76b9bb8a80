// Gauges, kitchen items, order bubbles, the customer's hop and the node
// stamps, pops, breathing and glow.
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/Node.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"

namespace {

using namespace engine;

// A node of a kitchen-item runner: it stops the node's actions first.
bool stopped(Node* node) {
    if (node) node->stopAllActions();
    // Callers test this result, so a null node skips the rest of the motion.
    return node != nullptr;
}

// Each pair is a duration in seconds and an absolute x and y scale. The steps run one after
// another, so the last pair decides the scale the node rests at.
ActionInterval* scaleSteps(std::initializer_list<std::pair<double, Vec2>> steps) {
    std::vector<FiniteTimeAction*> actions;
    for (const auto& [time, scale] : steps)
        actions.push_back(ScaleTo::create(time, scale.x, scale.y));
    return Sequence::create(actions);
}

}  // namespace

// The node shrinks as soon as the action is built, not when it is run, so a caller that delays the
// action shows the small gauge meanwhile. For scale 1 it starts at 0.55, overshoots to 1.03 and
// settles at 1.
ActionInterval* McAnimation::CreateProBarRunShow(Node* node, float scale) {
    if (node) node->setScale(scale - 0.45f);
    return EaseOut::create(
        Sequence::create(EaseOut::create(ScaleTo::create(0.2, scale + 0.03f), 1.8),
                         ScaleTo::create(0.02, scale)),
        0.9);
}

void McAnimation::CreateProBarRunShowNew(Node* node, float scale) {
    if (node) node->runAction(CreateProBarRunShow(node, scale));
}

void McAnimation::PutInVesselAct(Node* node, Vec2 position, float scale) {
    if (!node) return;
    node->setPosition(position);
    // Stopping comes before the new pop, or a press shrink still running from ActFoodBtnDown would
    // go on changing the scale. For scale 0.8 the item swells to 0.88 and returns to 0.8.
    node->stopAllActions();
    node->setScale(scale);
    node->runAction(
        Sequence::create(ScaleTo::create(0.104, 1.1f * scale), ScaleTo::create(0.13, scale)));
}

void McAnimation::PutInLogoShowAct(Node* node, Vec2 position, float scale) {
    if (!node) return;
    node->setPosition(position);
    node->stopAllActions();
    node->setScale(scale);
    // The zero-length fade makes the item vanish once it has grown by a quarter. It stays in its
    // parent at opacity 0, and nothing here restores the opacity for a later use.
    node->runAction(Sequence::create(ScaleTo::create(0.18, 1.25f * scale), FadeOut::create(0)));
}

void McAnimation::PutInFoodPileAct(Node* node, Vec2 position) {
    if (!stopped(node)) return;
    node->setPosition(position);
    // The four offsets add up to zero on both axes (3 - 6 + 2 + 1 and 3 - 2 + 4 - 5), so the shake
    // ends exactly at `position`. Changing one offset means balancing the others.
    node->runAction(Sequence::create(MoveBy::create(0.05, {3, 3}), MoveBy::create(0.05, {-6, -2}),
                                     MoveBy::create(0.05, {2, 4}), MoveBy::create(0.05, {1, -5})));
}

ActionInterval* McAnimation::PuInFoodHintBounce(Node* node, Vec2 position) {
    if (stopped(node)) {
        node->setPosition(position);
        // The steps last 27/60 s together, which is the 0.45 s wait returned below; the two must
        // change together. The move by zero is only a pause, and the bounces cancel out, so the
        // node ends at `position`.
        node->runAction(
            Sequence::create(MoveBy::create(1.0 / 12, {0, 0}), MoveBy::create(0.1, {0, 15}),
                             MoveBy::create(7.0 / 60, {0, -15}), MoveBy::create(1.0 / 30, {0, 2}),
                             MoveBy::create(1.0 / 30, {0, -2}), DelayTime::create(1.0 / 12)));
    }
    return DelayTime::create(0.45);
}

// `scale` is the resting scale, and the press takes a fixed 0.1 off it: 1 becomes 0.9, 0.5 becomes
// 0.4.
void McAnimation::ActFoodBtnDown(Node* node, float scale) {
    if (stopped(node)) node->runAction(EaseInOut::create(ScaleTo::create(0.15, scale - 0.1f), 1));
}

// Undoes the press only when given the same resting scale as ActFoodBtnDown. It grows from
// whatever size a quick release left.
void McAnimation::ActFoodBtnCancel(Node* node, float scale) {
    if (stopped(node)) node->runAction(EaseInOut::create(ScaleTo::create(0.15, scale), 1));
}

void McAnimation::ReleaseOnTargetAct(Vec2 touch, Node* target, Node* item, Vec2 position,
                                     float scale) {
    // Only a hit moves the item; a miss restores its scale where it is. Both runners stop the
    // item's actions first, so the press ends either way.
    if (GameControl::BoolRectTouch(target, touch)) {
        PutInVesselAct(item, position, scale);
    } else {
        ActFoodBtnCancel(item, scale);
    }
}

void McAnimation::ActCutVegetables(Node* node) {
    if (!stopped(node)) return;
    // One squash takes 7/12 s and the pause 1/3 s, repeated until the node's actions are stopped.
    // Each round ends at scale 1, whatever scale the node had before.
    node->runAction(RepeatForever::create(Sequence::create(scaleSteps({{1.0 / 12, {0.97f, 1.2f}},
                                                                       {1.0 / 6, {1.24f, 0.77f}},
                                                                       {1.0 / 6, {0.88f, 1.09f}},
                                                                       {1.0 / 6, {1, 1}}}),
                                                           DelayTime::create(1.0 / 3))));
}

void McAnimation::ActNeedFoodShow(Node* node, float s) {
    if (!node) return;
    node->setScale(0);
    // For s = 1 the bubble goes from nothing to 0.7 by 1.2, 1.2 by 1, 0.9 by 1.1 and then 1 by 1,
    // in 29/60 s. Actions already on the node are not stopped.
    node->runAction(scaleSteps({{7.0 / 60, {s - 0.3f, s + 0.2f}},
                                {7.0 / 60, {s + 0.2f, s}},
                                {2.0 / 15, {s - 0.1f, s + 0.1f}},
                                {7.0 / 60, {s, s}}}));
}

void McAnimation::ActNeedFoodTrueShow(Node* node, float s) {
    if (!node) return;
    node->setScale(0);
    // Pops up in 8/15 s, holds for 1/12 s and shrinks away in 1/6 s. The node stays in its parent
    // at scale 0.
    node->runAction(Sequence::create(scaleSteps({{2.0 / 15, {s - 0.3f, s + 0.3f}},
                                                 {2.0 / 15, {s + 0.3f, s}},
                                                 {2.0 / 15, {s - 0.1f, s + 0.3f}},
                                                 {2.0 / 15, {s, s}}}),
                                     DelayTime::create(1.0 / 12), ScaleTo::create(1.0 / 6, 0, 0)));
}

ActionInterval* McAnimation::PeopleNodeComeAct() {
    // The net rise is 140 (145 - 10 + 5), so the node has to start 140 below its final place. The
    // moves are relative: a second run would lift it another 140.
    return Sequence::create(MoveBy::create(1.0 / 6, {0, 145}), DelayTime::create(1.0 / 12),
                            MoveBy::create(1.0 / 12, {0, -10}), MoveBy::create(1.0 / 12, {0, 5}));
}

ActionInterval* McAnimation::PeopleComeAct() {
    // The step lengths match those of PeopleNodeComeAct, 5/12 s in all, so the stretch stays in
    // time with the hop when both start together.
    return scaleSteps(
        {{1.0 / 6, {1, 0.95f}}, {1.0 / 12, {1, 1}}, {1.0 / 12, {1, 1.1f}}, {1.0 / 12, {1, 1}}});
}

void McAnimation::LevelClearShowAct(Node* node, float s) {
    if (!node) return;
    node->setScale(2);
    // The stamp drops from the fixed scale 2 to s - 0.15, rebounds to s + 0.05 and settles at s
    // after 0.45 s, while the separate fade covers the first 0.2 s.
    node->runAction(Sequence::create(ScaleTo::create(0.2, s - 0.15f),
                                     ScaleTo::create(0.15, s + 0.05f), ScaleTo::create(0.1, s)));
    node->setOpacity(0);
    node->runAction(FadeIn::create(0.2));
}

void McAnimation::ActNodePopupAct(Node* node, bool fade, float s) {
    if (!stopped(node)) return;
    node->setVisible(true);
    node->setScale(0.6f);
    // ActNodeOutAct leaves a node hidden, shrunk and at opacity 0, so all three are reset here,
    // even when no fade is wanted.
    node->setOpacity(255);
    node->runAction(EaseElasticOut::create(ScaleTo::create(0.9, s, s), 0.6));
    if (!fade) return;
    node->setOpacity(0);
    node->runAction(FadeIn::create(0.3));
}

void McAnimation::ActNodeOutAct(Node* node, float s) {
    if (!stopped(node)) return;
    // The wait equals the first two scale steps below (0.15 + 0.1), so the fade runs during the
    // last shrink and both end after 5/12 s, when the node is hidden.
    node->runAction(Sequence::create(DelayTime::create(0.25), FadeOut::create(1.0 / 6)));
    node->runAction(Sequence::create(ScaleTo::create(0.15, s + 0.1f),
                                     ScaleTo::create(0.1, s - 0.05f),
                                     ScaleTo::create(1.0 / 6, s - 0.35f), Hide::create()));
}

void McAnimation::ActNodeBreatheAct(Node* node, float s, float d) {
    if (!node) return;
    node->setVisible(true);
    node->stopAllActions();
    // The first second goes from the current scale to s + d; after that the scale swings between s
    // + d and s - d every two seconds until stopped. Without the stop above, a second call would
    // add a competing cycle.
    node->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(1, s + d), ScaleTo::create(1, s - d))));
}

void McAnimation::ActNodeLightAct(Node* node) {
    if (!node) return;
    node->setVisible(true);
    node->stopAllActions();
    // A glow between opacity 155 and 255, 1.4 s a round, that runs until the node's actions are
    // stopped.
    node->runAction(RepeatForever::create(
        Sequence::create(FadeTo::create(0.7, 155), FadeTo::create(0.7, 255))));
}
