/*
 * Holds the registered listeners and the input queue, and decides who hears an event and in which
 * order. queueTouches and queueKey store input, and dispatchQueued replays it through
 * dispatchTouches or dispatchKey. Each walk uses a sorted copy from orderedListeners and asks
 * canHear just before a handler runs, so changes made by earlier handlers count at once. Removal
 * clears `registered_` and `node_`; purgeRemoved erases the entries when no dispatch is running.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* l = new EventListenerTouchOneByOne();
    // The caller gets no reference of its own to release. Registering the listener stores a Ptr in
    // listeners_, which keeps it alive.
    l->autorelease();
    return l;
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
    auto* l = new EventListenerTouchAllAtOnce();
    l->autorelease();
    return l;
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* l = new EventListenerKeyboard();
    l->autorelease();
    return l;
}

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() {
    removeAllEventListeners();
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    // A registered listener is refused, not moved; it has to be removed before it can be added
    // elsewhere.
    if (!listener || !node || listener->registered_) {
        log("EventDispatcher: listener is null, has no node, or is already added");
        return;
    }
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    listener->registered_ = true;
    // A listener added before its node runs starts paused and hears nothing until
    // resumeEventListenersForTarget reaches it.
    listener->paused_ = !node->isRunning();
    listeners_.emplace_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (!listener || priority == 0 || listener->registered_) {
        log("EventDispatcher: fixed priority listener is null, has priority 0, or is already "
            "added");
        return;
    }
    // With no node, canHear skips the scene checks, and pausing or removing by node passes this
    // listener by.
    listener->node_ = nullptr;
    listener->fixedPriority_ = priority;
    listener->registered_ = true;
    listener->paused_ = false;
    listeners_.emplace_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->registered_) return;
    // Clearing the flag silences the listener even in a walk already under way. The purge comes
    // last because it may drop the final reference, so `listener` must not be touched after it.
    listener->registered_ = false;
    listener->node_ = nullptr;
    purgeRemoved();
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    for (auto& l : listeners_) {
        // The `node_` test leaves out fixed-priority listeners, which have no node to compare.
        if (l->registered_ && l->node_ &&
            (l->node_ == node || (recursive && l->node_->isDescendantOf(node)))) {
            l->registered_ = false;
            l->node_ = nullptr;
        }
    }
    purgeRemoved();
}

void EventDispatcher::removeAllEventListeners() {
    for (auto& l : listeners_) {
        l->registered_ = false;
        l->node_ = nullptr;
    }
    purgeRemoved();
}

// Touches that are down and queued input are dropped without an ended or cancelled event.
void EventDispatcher::reset() {
    removeAllEventListeners();
    active_.clear();
    queue_.clear();
    enabled_ = true;
}

void EventDispatcher::purgeRemoved() {
    // `dispatching_` is a depth, not a flag: a handler may dispatch again, and the purge has to
    // wait for the outermost call.
    if (dispatching_ > 0) return;  // the walk holds references; purge afterwards
    std::erase_if(listeners_, [](const Ptr<EventListener>& l) { return !l->registered_; });
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
    for (auto& l : listeners_) {
        // canHear reads `paused_` before each handler call, so pausing also affects the dispatch
        // in progress.
        if (l->node_ && (l->node_ == node || (recursive && l->node_->isDescendantOf(node))))
            l->paused_ = true;
    }
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
    for (auto& l : listeners_) {
        if (l->node_ && (l->node_ == node || (recursive && l->node_->isDescendantOf(node))))
            l->paused_ = false;
    }
}

size_t EventDispatcher::listenerCount() const {
    // Counts flags instead of taking the size, since removed entries stay in the list during a
    // dispatch.
    return static_cast<size_t>(
        std::count_if(listeners_.begin(), listeners_.end(),
                      [](const Ptr<EventListener>& l) { return l->registered_; }));
}

bool EventDispatcher::canHear(const EventListener* l) const {
    if (!l->registered_ || !l->enabled_ || l->paused_) return false;
    if (!l->node_) return true;
    // Running is not enough: the node must also belong to the scene the Director currently
    // reports.
    if (!l->node_->isRunning()) return false;
    Scene* running = Director::instance().getRunningScene();
    return running && l->node_->isDescendantOf(running);
}

namespace {

// Draw order of the running tree: children below z 0, the node, the rest.
void assignDrawOrder(const Node* node, std::unordered_map<const Node*, size_t>& order) {
    // Relies on children being sorted by ascending local z, as the first loop stops at the first
    // child that is not negative.
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        assignDrawOrder(children[i], order);
    // The right side is evaluated before the insertion, so numbering starts at 0. A node with
    // children at z -1 and z 0 gets 1, between their 0 and 2.
    order[node] = order.size();
    for (; i < children.size(); ++i) assignDrawOrder(children[i], order);
}

}  // namespace

// Returns Ptr copies, so handlers can add or remove listeners without disturbing the walk, and a
// removed listener stays alive until the walk ends.
std::vector<Ptr<EventListener>> EventDispatcher::orderedListeners(EventListener::Type type) const {
    std::vector<Ptr<EventListener>> before, graph, after;
    for (const auto& l : listeners_) {
        if (l->type_ != type || !l->registered_) continue;
        if (l->node_)
            graph.push_back(l);
        else if (l->fixedPriority_ < 0)
            before.push_back(l);
        else
            after.push_back(l);
    }
    auto byPriority = [](const Ptr<EventListener>& a, const Ptr<EventListener>& b) {
        return a->fixedPriority_ < b->fixedPriority_;
    };
    // The stable sort keeps registration order among equal priorities.
    std::stable_sort(before.begin(), before.end(), byPriority);
    std::stable_sort(after.begin(), after.end(), byPriority);
    if (!graph.empty()) {
        std::unordered_map<const Node*, size_t> order;
        if (Scene* scene = Director::instance().getRunningScene()) assignDrawOrder(scene, order);
        auto rank = [&order](const Ptr<EventListener>& l) {
            auto it = order.find(l->node_);
            // Nodes outside the running tree rank 0 and sort last; drawn nodes are shifted up by
            // one so that the first drawn does not tie with them.
            return it == order.end() ? size_t{0} : it->second + 1;
        };
        // Topmost first; listeners on one node keep their registration order.
        std::stable_sort(graph.begin(), graph.end(),
                         [&](const Ptr<EventListener>& a, const Ptr<EventListener>& b) {
                             return rank(a) > rank(b);
                         });
    }
    before.insert(before.end(), graph.begin(), graph.end());
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

void EventDispatcher::queueTouches(TouchPhase phase, std::vector<TouchPoint> points) {
    // `isKey` tells which half of the entry counts; the other fields are fillers.
    queue_.push_back({false, phase, std::move(points), KeyCode::Unknown, false});
}

void EventDispatcher::queueKey(KeyCode key, bool pressed) {
    queue_.push_back({true, TouchPhase::Began, {}, key, pressed});
}

void EventDispatcher::dispatchQueued() {
    std::vector<Queued> batch;
    // Input queued by a handler lands in the emptied queue_ and waits for the next call, and the
    // loop's vector does not change under it.
    batch.swap(queue_);
    for (const Queued& q : batch) {
        if (q.isKey)
            dispatchKey(q.key, q.pressed);
        else
            dispatchTouches(q.phase, q.points);
    }
}

void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
    // Keys are dropped while disabled, whereas dispatchTouches still updates its touch table.
    if (!enabled_) return;
    ++dispatching_;
    EventKeyboard event(key, pressed);
    for (const auto& l : orderedListeners(EventListener::Type::Keyboard)) {
        if (event.isStopped()) break;
        if (!canHear(l.get())) continue;
        // The cast holds because orderedListeners filtered on the type that the listener's
        // constructor set.
        auto* k = static_cast<EventListenerKeyboard*>(l.get());
        auto& handler = pressed ? k->onKeyPressed : k->onKeyReleased;
        if (handler) {
            auto fn = handler;  // the handler may replace itself
            fn(key, &event);
        }
    }
    --dispatching_;
    purgeRemoved();
}

}  // namespace engine
