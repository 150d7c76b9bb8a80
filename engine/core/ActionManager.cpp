/*
 * Steps actions on their nodes and keeps the record of what runs where. addAction files an action
 * in its target's element, and update steps the elements in order. Finished or removed actions go
 * through dropAction, which nulls the slot and queues the element. compact then closes the gaps,
 * turns emptied elements into tombstones and sweeps these. While updating_ is set compact does
 * nothing, so positions stay valid during stepping and the tidying waits until update ends.
 */
#include "engine/core/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/core/Node.h"

namespace engine {
namespace {

// Room made for a new target's actions at once: a node that runs a
// sequence, a timeline and a delay grows its list without reallocating.
constexpr size_t kActionsPerTarget = 4;

}  // namespace

// The list may hold null slots between dropAction and the next compact(), so a reader must test a
// slot before using it, and size() may exceed the number of running actions.
struct ActionManager::Element {
    Node* target = nullptr;        // retained while the element lives
    std::vector<Action*> actions;  // retained; null once removed
    bool paused = false;
    bool dead = false;    // every action gone; a tombstone until swept
    bool queued = false;  // in dirty_
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    removeAllActions();
}

ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : it->second;
}

std::unique_ptr<ActionManager::Element> ActionManager::newElement() {
    if (spareElements_.empty()) {
        auto e = std::make_unique<Element>();
        e->actions.reserve(kActionsPerTarget);
        return e;
    }
    std::unique_ptr<Element> e = std::move(spareElements_.back());
    spareElements_.pop_back();
    return e;
}

void ActionManager::indexElement(const Node* target, Element* e) {
    if (spareNodes_.empty()) {
        index_[target] = e;
        return;
    }
    auto node = std::move(spareNodes_.back());
    spareNodes_.pop_back();
    node.key() = target;
    node.mapped() = e;
    index_.insert(std::move(node));
}

void ActionManager::unindex(std::unordered_map<const Node*, Element*>::iterator it) {
    auto node = index_.extract(it);
    if (spareNodes_.size() < kSpareElements) spareNodes_.push_back(std::move(node));
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Element* e = find(target);
    if (!e || e->dead) {
        if (e) unindex(index_.find(target));  // a dead element is swept later
        elements_.push_back(newElement());
        e = elements_.back().get();
        e->target = target;
        // The argument counts only for a new element; a target that already has one keeps its own
        // state, whatever is passed.
        e->paused = paused;
        // One retain per element, however many actions it gets; compact() gives it back when the
        // element dies.
        target->retain();
        indexElement(target, e);
    }
    action->retain();
    e->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::markDirty(Element* e) {
    if (e->queued) return;
    e->queued = true;
    dirty_.push_back(e);
}

// The slot is emptied and the element queued before stop(), so a call that leads back here cannot
// drop the same action twice. The slot reference is not touched after stop(), since the list may
// have been reallocated by then.
void ActionManager::dropAction(Element* e, Action*& slot) {
    Action* a = slot;
    slot = nullptr;
    markDirty(e);
    a->stop();
    a->release();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Node* target = action->getOriginalTarget();
    Element* e = find(target);
    if (!e) return;
    for (Action*& slot : e->actions) {
        if (slot == action) {
            dropAction(e, slot);
            break;
        }
    }
    compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* e = find(target);
    if (!e) return;
    for (Action*& slot : e->actions) {
        if (slot) dropAction(e, slot);
    }
    compact();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* e = find(target);
    if (!e) return;
    for (Action*& slot : e->actions) {
        if (slot && slot->getTag() == tag) {
            dropAction(e, slot);
            break;
        }
    }
    compact();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    Element* e = find(target);
    if (!e) return;
    for (Action*& slot : e->actions) {
        if (slot && slot->getTag() == tag) dropAction(e, slot);
    }
    compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Element* e = find(target);
    if (!e) return nullptr;
    for (Action* a : e->actions) {
        if (a && a->getTag() == tag) return a;
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Element* e = find(target);
    if (!e) return 0;
    return static_cast<size_t>(std::count_if(e->actions.begin(), e->actions.end(),
                                             [](Action* a) { return a != nullptr; }));
}

// A target without actions has no element to hold the flag, so pausing it does nothing.
void ActionManager::pauseTarget(Node* target) {
    if (Element* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* e = find(target)) e->paused = false;
}

void ActionManager::update(double dt) {
    updating_ = true;
    // Both loops go by index and by counts taken up front, as a callback may append to either
    // vector and reallocate it. Nothing shrinks them before updating_ is cleared.
    const size_t elementCount = elements_.size();
    for (size_t i = 0; i < elementCount; ++i) {
        Element* e = elements_[i].get();
        if (e->paused || e->dead) continue;
        const size_t actionCount = e->actions.size();
        // The flag is read again for each action: one that pauses its own target holds back the
        // rest in this same frame.
        for (size_t k = 0; k < actionCount && !e->paused; ++k) {
            Action* a = e->actions[k];
            if (!a) continue;
            a->retain();  // a callback inside may stop it
            a->step(dt);
            // If a callback already dropped the action, its slot is null and the manager's
            // reference is gone; dropping it again would release it twice.
            if (e->actions[k] == a && a->isDone()) dropAction(e, e->actions[k]);
            a->release();
        }
    }
    updating_ = false;
    compact();
}

void ActionManager::compact() {
    if (updating_) return;
    // Releasing a target may free it, and its destructor may come back here:
    // collect first, release after the containers are consistent.
    std::vector<Node*> released;
    std::vector<Element*> dirty;
    dirty.swap(dirtySpare_);
    dirty.swap(dirty_);  // dirty_ keeps the spare's buffer
    for (Element* e : dirty) {
        e->queued = false;
        std::erase(e->actions, nullptr);
        if (e->actions.empty() && !e->dead) {
            e->dead = true;
            ++deadCount_;
            auto it = index_.find(e->target);
            if (it != index_.end() && it->second == e) unindex(it);
            released.push_back(e->target);
        }
    }
    // Tombstones are swept in one pass once they are half the order, so each
    // costs a constant share of the sweep.
    if (deadCount_ > 0 && deadCount_ * 2 >= elements_.size()) {
        // With 6 elements, 2 tombstones wait (4 < 6) and 3 start the sweep (6 >= 6). Those that
        // find the spare list full stay in place for the erase below, which frees them.
        for (std::unique_ptr<Element>& e : elements_) {
            if (!e->dead || spareElements_.size() >= kSpareElements) continue;
            // As new, but its list (empty already) keeps its room.
            std::vector<Action*> room = std::move(e->actions);
            *e = Element{};
            e->actions = std::move(room);
            spareElements_.push_back(std::move(e));
        }
        std::erase_if(elements_, [](const auto& e) { return !e || e->dead; });
        deadCount_ = 0;
    }
    // After a sweep some of these pointers may refer to freed elements, so they are discarded
    // without being followed. The larger buffer is kept as the spare.
    dirty.clear();
    if (dirtySpare_.capacity() < dirty.capacity()) dirtySpare_.swap(dirty);
    for (Node* n : released) n->release();
}

void ActionManager::removeAllActions() {
    // Copied first, because each removal may sweep elements_ and so invalidate an iteration over
    // it.
    std::vector<Node*> targets;
    for (auto& e : elements_) {
        if (!e->dead) targets.push_back(e->target);
    }
    for (Node* t : targets) removeAllActionsFromTarget(t);
}

}  // namespace engine
