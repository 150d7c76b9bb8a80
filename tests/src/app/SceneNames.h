// What a running scene shows: the layer a plain scene holds, or the scene's
// own type (a fade between two scenes is "TransitionFade").
#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/Scene.h"

namespace sbtest {

inline std::string SceneName(const engine::Scene* scene) {
    if (!scene) return "(none)";
    if (typeid(*scene) == typeid(engine::Scene) && !scene->getChildren().empty()) {
        return scene->getChildren().front()->typeName();
    }
    return scene->typeName();
}

}  // namespace sbtest
