// The animation an editor node's timeline plays or rests on, named by its
// frame range; "" for a node without a timeline or a range no animation has.
#pragma once

#include <string>

#include "engine/actions/Action.h"
#include "engine/core/Node.h"
#include "engine/editor/EditorTimeline.h"

namespace sbtest {

inline std::string PlayedAnimation(engine::Node* node) {
    auto* timeline = node ? dynamic_cast<engine::EditorTimeline*>(
                                node->getActionByTag(engine::Action::kInvalidTag))
                          : nullptr;
    if (!timeline) return "";
    for (const engine::EditorAnimation& a : timeline->getDescription().animations) {
        if (a.start == timeline->getStartFrame() && a.end == timeline->getEndFrame()) return a.name;
    }
    return "";
}

}  // namespace sbtest
