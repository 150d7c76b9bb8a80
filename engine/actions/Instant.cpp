/*
 * Actions that make a single change to their target, or call a closure, in update, and ignore the
 * progress passed in. Each create goes through one helper that autoreleases the new object, then
 * fills in its fields. Apart from CallFunc, an update without a target does nothing.
 */
#include "engine/actions/Instant.h"

#include "engine/core/Node.h"

namespace engine {
namespace {

template <typename T>
T* make() {
    T* a = new T();
    a->autorelease();
    return a;
}

}  // namespace

Show* Show::create() {
    return make<Show>();
}
// The counterpart is a fresh action that does not carry this one's tag; clone does.
ActionInstant* Show::reverse() const {
    return Hide::create();
}
void Show::update(double) {
    if (target_) target_->setVisible(true);
}

Hide* Hide::create() {
    return make<Hide>();
}
ActionInstant* Hide::reverse() const {
    return Show::create();
}
void Hide::update(double) {
    if (target_) target_->setVisible(false);
}

ToggleVisibility* ToggleVisibility::create() {
    return make<ToggleVisibility>();
}
void ToggleVisibility::update(double) {
    if (target_) target_->setVisible(!target_->isVisible());
}

Place* Place::create(Vec2 position) {
    Place* a = make<Place>();
    a->position_ = position;
    return a;
}
void Place::update(double) {
    if (target_) target_->setPosition(position_);
}

CallFunc* CallFunc::create(std::function<void()> fn) {
    CallFunc* a = make<CallFunc>();
    a->fn_ = std::move(fn);
    return a;
}

CallFunc* CallFunc::create(std::function<void(Node*)> fn) {
    CallFunc* a = make<CallFunc>();
    a->nodeFn_ = std::move(fn);
    return a;
}

// Copies both closures, of which create sets one, so there is no need to choose an overload; the
// tag is then copied by hand.
CallFunc* CallFunc::clone() const {
    CallFunc* a = make<CallFunc>();
    a->fn_ = fn_;
    a->nodeFn_ = nodeFn_;
    a->tag_ = tag_;
    return a;
}

// fn_ takes precedence, and with both closures empty nothing is called. A missing target does not
// stop the call: nodeFn_ then receives null.
void CallFunc::update(double) {
    // Copies: the closure may release this action.
    Ptr<Node> keep(target_);
    if (fn_) {
        auto fn = fn_;
        fn();
    } else if (nodeFn_) {
        auto fn = nodeFn_;
        fn(keep.get());
    }
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    RemoveSelf* a = make<RemoveSelf>();
    a->cleanup_ = cleanup;
    return a;
}

void RemoveSelf::update(double) {
    if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

}  // namespace engine
