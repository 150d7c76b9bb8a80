/*
 * Keeps the scene tree: ordered child lists, transforms and colours composed along the parent
 * chain, and the enter and exit walks that switch nodes on and off. The addChild overloads meet in
 * insertChild and the removal calls in detachChild; these two pair the retain with the release and
 * call the life-cycle hooks for running nodes. Actions, timers and listeners live in managers
 * reached through the Director, which get this node as their target. A node must have no parent
 * when it is added.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/input/EventDispatcher.h"

namespace engine {
namespace {

uint64_t g_orderOfArrival = 0;

constexpr size_t kFirstChildrenRoom = 4;

Scheduler& scheduler() {
    return Director::instance().getScheduler();
}
ActionManager& actions() {
    return Director::instance().getActionManager();
}
EventDispatcher& dispatcher() {
    return Director::instance().getEventDispatcher();
}

// A retaining copy of a node's children for the life-cycle walks, whose
// callbacks may add or remove nodes; up to kInline children it is kept on
// the stack, so entering or leaving a small subtree allocates nothing.
class ChildSnapshot {
public:
    explicit ChildSnapshot(const std::vector<Node*>& children) : size_(children.size()) {
        if (size_ > kInline) heap_.resize(size_);
        Node** out = data();
        for (size_t i = 0; i < size_; ++i) {
            out[i] = children[i];
            // The destructor gives this reference back, so a child removed by a callback stays
            // valid until the walk ends.
            out[i]->retain();
        }
    }
    ~ChildSnapshot() {
        Node** kept = data();
        for (size_t i = 0; i < size_; ++i) kept[i]->release();
    }
    ChildSnapshot(const ChildSnapshot&) = delete;
    ChildSnapshot& operator=(const ChildSnapshot&) = delete;

    Node* const* begin() { return data(); }
    Node* const* end() { return data() + size_; }

private:
    static constexpr size_t kInline = 8;
    Node** data() { return size_ > kInline ? heap_.data() : inline_; }

    size_t size_;
    Node* inline_[kInline];
    std::vector<Node*> heap_;
};

}  // namespace

Node::Node() = default;

Node* Node::create() {
    return createObject<Node>();
}

// Children are let go without onExit or cleanup; one retained elsewhere lives on with no parent.
// This node must then leave the managers, since the scheduler keeps only its raw address and the
// per-frame update callback captures this.
Node::~Node() {
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
    scheduler().unscheduleAllForTarget(this);
    actions().removeAllActionsFromTarget(this);
    dispatcher().removeEventListenersForTarget(this);
}

// ---- hierarchy ------------------------------------------------------------

void Node::addChild(Node* child) {
    addChild(child, child ? child->localZOrder_ : 0);
}

void Node::addChild(Node* child, int localZOrder) {
    if (!child) return;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) return;
    child->tag_ = tag;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child) return;
    child->name_ = name;
    insertChild(child, localZOrder);
}

void Node::insertChild(Node* child, int z) {
    // A child is not moved over from an old parent; it must be removed there first. Refusing an
    // ancestor keeps out cycles, on which parent walks such as getScene would not end.
    if (child->parent_ || child == this || isDescendantOf(child)) {
        log("Node: addChild of a node that already has a parent, or of an ancestor; ignored");
        return;
    }
    child->retain();
    child->parent_ = this;
    child->localZOrder_ = z;
    child->orderOfArrival_ = ++g_orderOfArrival;
    // Room for a few at once: a node that gets children mostly gets several
    // (a sprite's figure, a bubble's parts), and each growth is an allocation.
    if (children_.capacity() == 0) children_.reserve(kFirstChildrenRoom);
    // upper_bound lands after the last sibling of equal z: among z orders 0, 0, 1 a new child of z
    // 0 goes to index 2. Its arrival number is the highest so far, so equal z stays sorted by
    // arrival.
    auto pos = std::upper_bound(children_.begin(), children_.end(), z,
                                [](int zz, const Node* n) { return zz < n->localZOrder_; });
    children_.insert(pos, child);
    // Under a parent that is not running no hook is called; the child enters later, with the
    // parent's onEnter walk.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

std::vector<Ptr<Node>> Node::getChildrenSnapshot() const {
    return {children_.begin(), children_.end()};
}

Node* Node::getChildByTag(int tag) const {
    for (Node* c : children_) {
        if (c->tag_ == tag) return c;
    }
    return nullptr;
}

Node* Node::getChildByName(std::string_view name) const {
    for (Node* c : children_) {
        if (c->name_ == name) return c;
    }
    return nullptr;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    detachChild(static_cast<size_t>(it - children_.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* c = getChildByTag(tag)) removeChild(c, cleanup);
}

void Node::removeChildByName(std::string_view name, bool cleanup) {
    if (Node* c = getChildByName(name)) removeChild(c, cleanup);
}

// Undoes insertChild. The reference the list held is kept until the final release, so the child
// outlives its hooks and may be destroyed on the last line. parent_ also stays set until then, so
// the hooks can still climb the tree.
void Node::detachChild(size_t index, bool cleanup) {
    Node* child = children_[index];
    // Out of the list first, so callbacks run by onExit see a consistent tree.
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    if (child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup the child's actions and timers stay registered, paused by onExit, and go on
    // when it next enters a running tree.
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    child->release();
}

// Taking the last child each time shifts no sibling, and testing the list again on each pass copes
// with children that callbacks add or remove.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!children_.empty()) detachChild(children_.size() - 1, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->parent_ != this) return;
    // The children stay sorted by z, then arrival; the child's new arrival is
    // the latest, so it goes after every sibling of its z or below.
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = ++g_orderOfArrival;
    const auto at = std::find(children_.begin(), children_.end(), child);
    if (at == children_.end()) return;  // being detached
    // Erase before searching: with its new z in the old slot the list could be unsorted, which
    // upper_bound does not allow. With z orders 0, 1, 2, moving the first child to z 1 leaves 1, 2
    // and puts it between them.
    children_.erase(at);
    const auto pos = std::upper_bound(children_.begin(), children_.end(), localZOrder,
                                      [](int z, const Node* n) { return z < n->localZOrder_; });
    children_.insert(pos, child);
}

// Goes through the parent so that its list stays sorted. Setting the same z again still moves the
// node after its siblings of equal z.
void Node::setLocalZOrder(int z) {
    if (parent_) {
        parent_->reorderChild(this, z);
    } else {
        localZOrder_ = z;
    }
}

bool Node::isDescendantOf(const Node* ancestor) const {
    for (const Node* n = this; n; n = n->parent_) {
        if (n == ancestor) return true;
    }
    return false;
}

Scene* Node::getScene() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->visible_) return false;
    }
    return true;
}

// ---- colour ---------------------------------------------------------------

uint8_t Node::getDisplayedOpacity() const {
    // The ancestor's flag, not this node's, decides whether a value passes down, and the first
    // ancestor without it ends the walk even if higher ones cascade. Rounding happens once, at the
    // end: 200 under a cascading parent of 128 gives 100.39, so 100.
    double value = opacity_;
    for (const Node* p = parent_; p && p->cascadeOpacity_; p = p->parent_)
        value *= p->opacity_ / 255.0;
    return static_cast<uint8_t>(std::lround(value));
}

Color3B Node::getDisplayedColor() const {
    double r = color_.r, g = color_.g, b = color_.b;
    for (const Node* p = parent_; p && p->cascadeColor_; p = p->parent_) {
        r *= p->color_.r / 255.0;
        g *= p->color_.g / 255.0;
        b *= p->color_.b / 255.0;
    }
    return {static_cast<uint8_t>(std::lround(r)), static_cast<uint8_t>(std::lround(g)),
            static_cast<uint8_t>(std::lround(b))};
}

// ---- transforms -----------------------------------------------------------

AffineTransform Node::getNodeToParentTransform() const {
    // position * rotation * scale * skew * (-anchor)
    constexpr double kRad = std::numbers::pi / 180.0;
    // At 90 degrees cr is 0 and sr is 1, so with unit scale the point (1, 0) turns to (0, -1),
    // clockwise with y pointing up.
    const double rad = rotation_ * kRad;
    const float cr = static_cast<float>(std::cos(rad));
    const float sr = static_cast<float>(std::sin(rad));
    // Clockwise rotation with scale: x' = (x cr + y sr), y' = (-x sr + y cr).
    AffineTransform m{cr * scaleX_, -sr * scaleX_, sr * scaleY_,
                      cr * scaleY_, position_.x,   position_.y};
    if (skewX_ != 0.f || skewY_ != 0.f) {
        const AffineTransform skew{1.f,
                                   static_cast<float>(std::tan(skewY_ * kRad)),
                                   static_cast<float>(std::tan(skewX_ * kRad)),
                                   1.f,
                                   0.f,
                                   0.f};
        m = m.concat(skew);
    }
    // Points get the anchor shift first, so it is scaled and turned with the content. For size 100
    // by 50, anchor (0.5, 0.5) and scale 2, the corner (0, 0) shifts to (-50, -25) and ends (-100,
    // -50) away from the position.
    const Vec2 ap = getAnchorPointInPoints();
    if (ap.x != 0.f || ap.y != 0.f) {
        m = m.concat(AffineTransform{1.f, 0.f, 0.f, 1.f, -ap.x, -ap.y});
    }
    return m;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each parent's matrix goes on the left, because a point leaves the innermost space first. The
    // root's own transform is included.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform().concat(t);
    return t;
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(
        Rect{0, 0, contentSize_.width, contentSize_.height});
}

// ---- life cycle -----------------------------------------------------------

void Node::onEnter() {
    // Set before the walk, so a child added by a callback enters at once through insertChild; the
    // running_ test in the loop then keeps it from entering twice.
    running_ = true;
    resume();
    // Snapshot: a child's onEnter may add or remove siblings.
    for (Node* child : ChildSnapshot(children_)) {
        if (child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onEnterTransitionDidFinish() {
    for (Node* child : ChildSnapshot(children_)) {
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
    }
}

void Node::onExitTransitionDidStart() {
    for (Node* child : ChildSnapshot(children_)) {
        if (child->parent_ == this) child->onExitTransitionDidStart();
    }
}

void Node::onExit() {
    pause();
    // Cleared before the children are visited, so a child that a callback adds to this node during
    // the walk is not entered.
    running_ = false;
    for (Node* child : ChildSnapshot(children_)) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    for (Node* child : ChildSnapshot(children_)) child->cleanup();
}

void Node::pause() {
    // The node keeps its own flag because the scheduler remembers nothing about a target with
    // nothing scheduled; later calls pass the state in through isPausedForEngine.
    paused_ = true;
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
    dispatcher().pauseEventListenersForTarget(this, false);
}

void Node::resume() {
    paused_ = false;
    scheduler().resumeTarget(this);
    actions().resumeTarget(this);
    dispatcher().resumeEventListenersForTarget(this, false);
}

// ---- actions --------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    actions().addAction(action, this, isPausedForEngine());
    return action;
}

void Node::stopAllActions() {
    actions().removeAllActionsFromTarget(this);
}
void Node::stopAction(Action* action) {
    actions().removeAction(action);
}
void Node::stopActionByTag(int tag) {
    actions().removeActionByTag(tag, this);
}
void Node::stopAllActionsByTag(int tag) {
    actions().removeAllActionsByTag(tag, this);
}
Action* Node::getActionByTag(int tag) const {
    return actions().getActionByTag(tag, this);
}
size_t Node::getNumberOfRunningActions() const {
    return actions().getNumberOfRunningActionsInTarget(this);
}

// ---- scheduling -----------------------------------------------------------

void Node::schedule(Callback cb, const std::string& key) {
    schedule(std::move(cb), 0.f, kRepeatForever, 0.f, key);
}

void Node::schedule(Callback cb, float interval, const std::string& key) {
    schedule(std::move(cb), interval, kRepeatForever, 0.f, key);
}

void Node::schedule(Callback cb, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    // The pause state passed here counts only when the node has nothing scheduled yet; otherwise
    // the scheduler keeps the one it holds.
    scheduler().schedule(std::move(cb), this, interval, repeat, delay, isPausedForEngine(), key);
}

void Node::scheduleOnce(Callback cb, float delay, const std::string& key) {
    // Repeat 0 means a single firing: a delay of 2 fires once and passes 2 to the callback, while
    // a delay of 0 fires in the next frame with that frame's time.
    schedule(std::move(cb), 0.f, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    scheduler().unschedule(key, this);
}

void Node::unscheduleAllCallbacks() {
    scheduler().unscheduleAllForTarget(this);
}

bool Node::isScheduled(const std::string& key) const {
    return scheduler().isScheduled(key, this);
}

void Node::scheduleUpdateWithPriority(int priority) {
    // The closure holds a bare this, which the destructor's unscheduling keeps from outliving the
    // node. A repeated call does not change the priority; call unscheduleUpdate first for that.
    scheduler().scheduleUpdate([this](float dt) { update(dt); }, this, priority,
                               isPausedForEngine());
}

void Node::unscheduleUpdate() {
    scheduler().unscheduleUpdate(this);
}

}  // namespace engine
