// Intrusive reference counting for engine objects.
//
// An object starts with one reference owned by its creator. The usual
// `T::create(...)` hands that reference to the autorelease pool, which the
// director drains at the end of every frame: an object that nobody retained
// by then is freed. Parents retain children; running actions retain their
// targets; `Ptr<T>` retains for as long as it lives. `WeakPtr<T>` observes
// without retaining and reads null once its object is freed.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Ref;

namespace detail {
// Shared by an object and its weak observers: the object clears `object`
// when it is freed; the last of the two to go frees the block.
struct WeakBlock {
    Ref* object = nullptr;
    uint32_t observers = 0;
};
// One observer of `block` goes; the block is freed when it was the last
// one and the object is gone too. Out of line, so that optimised callers
// holding several copies of one block are not taken for a use after free.
void dropWeakObserver(WeakBlock* block);
}  // namespace detail

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    // Engine objects come and go by the dozen in a frame (a customer's
    // sprites, nodes and actions), so blocks of up to kPooledBytes come from
    // per-size free lists of the thread that keep freed blocks (up to
    // kKeptBlocks of each size) for the next objects. Builds with
    // AddressSanitizer allocate each object on its own, so that a use after
    // free is still reported.
    static constexpr size_t kPooledBytes = 512;
    static constexpr size_t kKeptBlocks = 256;
    static const bool kPooled;  // false under AddressSanitizer
    static void* operator new(size_t size);
    static void operator delete(void* block, size_t size) noexcept;
    // Blocks kept for reuse now, over every size (tests).
    static size_t keptBlocks();

    void retain() { ++refCount_; }
    void release();
    // Defers one release to the end of the frame.
    Ref* autorelease();
    uint32_t getReferenceCount() const { return refCount_; }

    // The block weak observers share (made on first use).
    detail::WeakBlock* weakBlock();

protected:
    Ref() = default;

private:
    // Tells the observers the object is gone (before any destructor runs).
    void dropWeakBlock();

    uint32_t refCount_ = 1;
    detail::WeakBlock* weak_ = nullptr;
};

// Holds the references handed over by `autorelease` until `clear`.
class AutoreleasePool {
public:
    static AutoreleasePool& instance();

    void add(Ref* object) { objects_.push_back(object); }
    // Releases every pending object; objects released while draining
    // (destructors that autorelease) are drained too.
    void clear();
    bool contains(const Ref* object) const;
    size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
    std::vector<Ref*> spare_;  // an empty buffer that clear() swaps in
};

// Allocates T, runs its init(args...) and autoreleases it; returns null
// (and frees the object) when init fails.
template <typename T, typename... Args>
T* createObject(Args&&... args) {
    T* object = new T();
    if (object->init(std::forward<Args>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

// A retaining smart pointer for places that must keep an object alive.
template <typename T>
class Ptr {
public:
    Ptr() = default;
    Ptr(T* p) : p_(p) {
        if (p_) p_->retain();
    }  // NOLINT: implicit by design
    Ptr(const Ptr& o) : p_(o.p_) {
        if (p_) p_->retain();
    }
    Ptr(Ptr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <typename U>
    Ptr(const Ptr<U>& o) : p_(o.get()) {
        if (p_) p_->retain();
    }  // NOLINT
    ~Ptr() {
        if (p_) p_->release();
    }

    Ptr& operator=(Ptr o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const Ptr& o) const { return p_ == o.p_; }
    bool operator==(const T* o) const { return p_ == o; }

    void reset(T* p = nullptr) { *this = Ptr(p); }

private:
    T* p_ = nullptr;
};

// A non-retaining pointer: get() is the object while it lives and null once
// it is freed (released to zero, by a pool drain or directly), whoever holds
// copies. Main thread only, like every Ref.
template <typename T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(T* p) { attach(p); }  // NOLINT: implicit by design
    WeakPtr(const WeakPtr& o) : p_(o.p_), block_(o.block_) {
        if (block_) ++block_->observers;
    }
    WeakPtr(WeakPtr&& o) noexcept
        : p_(std::exchange(o.p_, nullptr)), block_(std::exchange(o.block_, nullptr)) {}
    ~WeakPtr() { detach(); }

    WeakPtr& operator=(WeakPtr o) noexcept {
        std::swap(p_, o.p_);
        std::swap(block_, o.block_);
        return *this;
    }
    WeakPtr& operator=(T* p) { return *this = WeakPtr(p); }

    T* get() const { return block_ && block_->object ? p_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    // Whether it observed an object that has been freed since.
    bool expired() const { return block_ && !block_->object; }
    void reset() { *this = WeakPtr(); }

private:
    void attach(T* p) {
        if (!p) return;
        p_ = p;
        block_ = static_cast<Ref*>(p)->weakBlock();
        ++block_->observers;
    }
    void detach() {
        if (!block_) return;
        detail::dropWeakObserver(block_);
        block_ = nullptr;
        p_ = nullptr;
    }

    T* p_ = nullptr;
    detail::WeakBlock* block_ = nullptr;
};

}  // namespace engine
