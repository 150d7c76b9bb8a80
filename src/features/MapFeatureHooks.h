// What the map's feature popups need from the application above them: the
// rewarded-video request, the cloud-save upload and the quit notice to the
// host (the loading curtain that reloads the map is
// toolkit/LoadingCurtainHooks.h). The application fills
// them at start-up; an empty hook is logged by its caller and skipped.
#pragma once

#include <functional>

namespace engine {
class Node;
}  // namespace engine

struct MapFeatureHooks {
    // Asks for a rewarded video of the award id; the award comes later, or not.
    std::function<void(int awardId)> playAdsVideo;
    // Adds an upload layer to `parent` and sends the saved state to the cloud.
    std::function<void(engine::Node* parent)> uploadSave;
    // Tells the host the player leaves the game with `code`.
    std::function<void(int code)> sendExit;
};

MapFeatureHooks& mapFeatureHooks();
