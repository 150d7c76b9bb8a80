// A booted director for tests: time moves only when the test steps it,
// touches and keys go through the same dispatcher a platform feeds, and the
// tree can be searched by tag paths and dumped as text.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"

namespace engine::testing {

class Harness {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    // Resets the director and sets the frame size; with `runScene`, a fresh
    // empty scene is running.
    explicit Harness(Size frame = {1180, 720}, bool runScene = true);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    Director& director() { return Director::instance(); }
    Scene* scene() const { return Director::instance().getRunningScene(); }

    // One frame of `dt` seconds.
    void step(double dt = kFrame);
    // `seconds` in frames of 1/60 s; a remainder becomes one shorter frame.
    void advance(double seconds);
    void frames(int count);

    // Touches at world points, dispatched at once (outside any frame).
    void touchBegin(Vec2 p, int id = 0);
    void touchMove(Vec2 p, int id = 0);
    void touchEnd(Vec2 p, int id = 0);
    void touchCancel(Vec2 p, int id = 0);
    void touches(TouchPhase phase, const std::vector<EventDispatcher::TouchPoint>& points);
    // Began then ended at the same point.
    void tap(Vec2 p, int id = 0);
    // A tap where `node` stands (its position in its parent, in world space).
    void tap(const Node* node, int id = 0) { tap(worldPosition(node), id); }
    // Where `node` stands in world space; a node without a parent stands at
    // its own position.
    static Vec2 worldPosition(const Node* node);
    // Began at `from`, `steps` moves to `to`, ended there.
    void drag(Vec2 from, Vec2 to, int steps = 4, int id = 0);
    void pressKey(KeyCode key);

    // Follows direct children by tag from `root` (the running scene by default).
    Node* find(std::initializer_list<int> tags, Node* root = nullptr) const;
    // One line per node: type, tag, name, z, position, scale, opacity,
    // visibility and the node's own description, indented by depth.
    static std::string dump(const Node* root);
    std::string dump() const { return dump(scene()); }
};

}  // namespace engine::testing
