// A popup the map keeps to reach later (the last shop, level popup, outfit
// popup ... opened). It reads null as soon as the popup has left the tree
// or been freed, so a late caller (a video reward, a closing shop, a
// tutorial) never reaches a closed popup. node() needs no more than a
// declaration of T; get() needs T's definition where it is called.
#pragma once

#include <cstddef>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"

template <typename T>
class HeldPopup {
public:
    HeldPopup() = default;
    HeldPopup& operator=(engine::Node* popup) {
        node_ = popup;
        return *this;
    }
    HeldPopup& operator=(std::nullptr_t) {
        node_.reset();
        return *this;
    }

    // The popup while it is in the tree, else null.
    engine::Node* node() const {
        engine::Node* n = node_.get();
        return n && n->getParent() ? n : nullptr;
    }
    // The same as a T (null as well when the node held is not a T).
    T* get() const { return dynamic_cast<T*>(node()); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return node() != nullptr; }

private:
    engine::WeakPtr<engine::Node> node_;
};
