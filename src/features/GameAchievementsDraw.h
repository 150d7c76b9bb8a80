// Drawing helpers shared by the achievement book's frame and its slots.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/text/Label.h"

namespace achievements_draw {

inline constexpr engine::Vec2 kStateAt{540, 75};  // on an achievement's node
inline constexpr float kSixth = 1.0f / 6;

inline engine::Label* styled(engine::Label* label, engine::Node* parent, engine::Vec2 at, int z) {
    if (!label || !parent) return label;
    label->setPosition(at);
    parent->addChild(label, z);
    return label;
}

// Fades in over 1/6 s while the scale runs through `scales`, 1/6 s each.
inline void popIn(engine::Node* node, std::initializer_list<float> scales) {
    node->setOpacity(0);
    std::vector<engine::FiniteTimeAction*> steps;
    for (float s : scales) steps.push_back(engine::ScaleTo::create(kSixth, s));
    node->setScale(*scales.begin());
    steps.erase(steps.begin());
    node->runAction(
        engine::Spawn::create(engine::FadeIn::create(kSixth), engine::Sequence::create(steps)));
}

}  // namespace achievements_draw
