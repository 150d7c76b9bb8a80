/*
 * Gives a test a fresh Director and drives it by hand through time, touches and keys. The
 * constructor resets the Director and the destructor does so again; in between, the time methods
 * end in step and the touch methods in touches. The Director is a single shared instance, so
 * creating a second Harness while one is alive resets what the first had set up.
 */
#include "engine/testing/Harness.h"

#include <cmath>
#include <cstdio>

#include "engine/core/TreeDump.h"
#include "engine/resources/AssetCaches.h"

namespace engine::testing {

Harness::Harness(Size frame, bool runScene) {
    Director::instance().reset();
    clearAssetCaches();  // each test reads its files afresh
    Director::instance().setFrameSize(frame);
    if (runScene) Director::instance().runWithScene(Scene::create());
}

Harness::~Harness() {
    Director::instance().reset();
}

void Harness::step(double dt) {
    Director::instance().step(dt);
}

void Harness::advance(double seconds) {
    // The small addend keeps rounding from losing a frame: a quotient of 2.9999999999 counts as 3,
    // and the tiny rest is then not stepped.
    const double whole = std::floor(seconds / kFrame + 1e-9);
    const long n = static_cast<long>(whole);
    for (long i = 0; i < n; ++i) step(kFrame);
    const double rest = seconds - whole * kFrame;
    if (rest > 1e-9) step(rest);
}

void Harness::frames(int count) {
    for (int i = 0; i < count; ++i) step(kFrame);
}

void Harness::touches(TouchPhase phase, const std::vector<EventDispatcher::TouchPoint>& points) {
    Director::instance().getEventDispatcher().dispatchTouches(phase, points);
}

void Harness::touchBegin(Vec2 p, int id) {
    touches(TouchPhase::Began, {{id, p}});
}
void Harness::touchMove(Vec2 p, int id) {
    touches(TouchPhase::Moved, {{id, p}});
}
void Harness::touchEnd(Vec2 p, int id) {
    touches(TouchPhase::Ended, {{id, p}});
}
void Harness::touchCancel(Vec2 p, int id) {
    touches(TouchPhase::Cancelled, {{id, p}});
}

void Harness::tap(Vec2 p, int id) {
    touchBegin(p, id);
    touchEnd(p, id);
}

Vec2 Harness::worldPosition(const Node* node) {
    const Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

void Harness::drag(Vec2 from, Vec2 to, int steps, int id) {
    touchBegin(from, id);
    for (int i = 1; i <= steps; ++i) {
        // With 4 steps t runs 0.25, 0.5, 0.75, 1, so the last move is already at `to` before the
        // touch ends there.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        touchMove(from + (to - from) * t, id);
    }
    touchEnd(to, id);
}

void Harness::pressKey(KeyCode key) {
    auto& d = Director::instance().getEventDispatcher();
    d.dispatchKey(key, true);
    d.dispatchKey(key, false);
}

Node* Harness::find(std::initializer_list<int> tags, Node* root) const {
    // One tag per level: {3, 7} gives child 7 of child 3, and an empty list the starting node
    // itself.
    Node* n = root ? root : scene();
    for (int tag : tags) {
        if (!n) return nullptr;
        n = n->getChildByTag(tag);
    }
    return n;
}

std::string Harness::dump(const Node* root) {
    return dumpTree(root);
}

}  // namespace engine::testing
