// Shared by the action sources: a clone keeps the tag of its original.
#pragma once

namespace engine::detail {

template <typename T>
T* tagged(T* action, int tag) {
    if (action) action->setTag(tag);
    return action;
}

}  // namespace engine::detail
