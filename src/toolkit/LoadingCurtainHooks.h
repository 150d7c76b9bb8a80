// The loading curtain that takes the game from a scene to the next (a level
// back to the map, the map to a level, the map reloaded): it is the
// application's, above every scene and popup that asks for it, so the
// application fills this at start-up. A caller that gets no curtain logs it
// and stays where it is.
#pragma once

#include <functional>

namespace engine {
class Node;
}  // namespace engine

struct LoadingCurtainHooks {
    // A new loading curtain, not added; null when it cannot be built.
    std::function<engine::Node*()> createLoadingBlank;
};

LoadingCurtainHooks& loadingCurtainHooks();

// A new loading curtain, not added; null when the hook is empty or cannot
// build one.
engine::Node* NewLoadingBlank();
