#include "engine/base/Ref.h"

#include <algorithm>

#if defined(__SANITIZE_ADDRESS__)
#define SB_REF_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SB_REF_POOL 0
#endif
#endif
#ifndef SB_REF_POOL
#define SB_REF_POOL 1
#endif

namespace engine {
namespace {

// Size classes 16 bytes apart: a block of class c holds 16 * (c + 1) bytes.
constexpr size_t kGrain = 16;
constexpr size_t kClasses = Ref::kPooledBytes / kGrain;

struct FreeBlock {
    FreeBlock* next;
};

// Trivial, so that a thread reaches its lists without a guard; the blocks a
// thread keeps when it ends are not handed back (the game's Refs live on
// the main thread).
struct FreeLists {
    FreeBlock* head[kClasses];
    size_t count[kClasses];
};
thread_local FreeLists t_lists;

size_t classOf(size_t size) {
    return size == 0 ? 0 : (size - 1) / kGrain;
}

}  // namespace

const bool Ref::kPooled = SB_REF_POOL;

void* Ref::operator new(size_t size) {
    const size_t c = classOf(size);
    if (!SB_REF_POOL || c >= kClasses) return ::operator new(size);
    FreeLists& lists = t_lists;
    if (FreeBlock* block = lists.head[c]) {
        lists.head[c] = block->next;
        --lists.count[c];
        return block;
    }
    return ::operator new((c + 1) * kGrain);
}

void Ref::operator delete(void* block, size_t size) noexcept {
    const size_t c = classOf(size);
    if (!SB_REF_POOL || c >= kClasses) return ::operator delete(block);
    FreeLists& lists = t_lists;
    if (lists.count[c] >= kKeptBlocks) return ::operator delete(block);
    auto* kept = static_cast<FreeBlock*>(block);
    kept->next = lists.head[c];
    lists.head[c] = kept;
    ++lists.count[c];
}

size_t Ref::keptBlocks() {
    size_t n = 0;
    for (size_t count : t_lists.count) n += count;
    return n;
}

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
