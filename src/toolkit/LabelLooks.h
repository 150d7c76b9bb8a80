// The fixed looks of the game's labels: a text colour with an optional
// outline (width 2) or drop shadow (offset (2, -2), no blur).
#pragma once

#include "engine/base/Types.h"

namespace engine {
class Label;
}

namespace toolkit {

struct LabelLook {
    enum class Effect { None, Outline, Shadow };
    engine::Color3B text;
    Effect effect = Effect::None;
    engine::Color4B effectColor;
};

inline constexpr int kLookOutlineWidth = 2;
inline constexpr engine::Size kLookShadowOffset{2, -2};

// Sets the colour, then the outline or shadow.
void ApplyLook(engine::Label* label, const LabelLook& look);

}  // namespace toolkit
