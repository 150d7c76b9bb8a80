#include "engine/base/Ref.h"

#include <algorithm>

namespace engine {

Ref::~Ref() {
    dropWeakBlock();
}

void Ref::release() {
    assert(refCount_ > 0 && "release of an object without references");
    if (--refCount_ == 0) {
        // Observers read null already while the destructors run.
        dropWeakBlock();
        delete this;
    }
}

void detail::dropWeakObserver(WeakBlock* block) {
    if (--block->observers == 0 && !block->object) delete block;
}

detail::WeakBlock* Ref::weakBlock() {
    if (!weak_) {
        weak_ = new detail::WeakBlock;
        weak_->object = this;
    }
    return weak_;
}

void Ref::dropWeakBlock() {
    if (!weak_) return;
    weak_->object = nullptr;
    if (weak_->observers == 0) delete weak_;
    weak_ = nullptr;
}

Ref* Ref::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::clear() {
    // The drained batch's buffer is kept for the next frame, so a frame that
    // autoreleases as many objects as the last one allocates nothing here.
    std::vector<Ref*> batch;
    batch.swap(spare_);
    while (!objects_.empty()) {
        batch.swap(objects_);
        for (Ref* object : batch) object->release();
        batch.clear();
    }
    spare_.swap(batch);
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
