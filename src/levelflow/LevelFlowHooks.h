// What the level-end popups need from the layers above them: the loading
// curtain that starts the map's loading, and the rewarded-video request.
// The application fills them at start-up; an empty hook is logged by its
// caller, which then keeps its popup as it is.
#pragma once

#include <functional>

namespace engine {
class Node;
}  // namespace engine

struct LevelFlowHooks {
    // A new loading curtain, not added; null when it cannot be built.
    std::function<engine::Node*()> createLoadingBlank;
    // Asks for a rewarded video of the award id; the award comes later, or not.
    std::function<void(int awardId)> playAdsVideo;
};

LevelFlowHooks& levelFlowHooks();
