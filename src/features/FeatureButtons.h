// The touch patterns of the feature popups' buttons: colour buttons show
// the pressed look while held (and while a moving finger stays on them) and
// act on release; close buttons shrink while held and act on release.
#pragma once

#include <functional>

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace features {

void BindColourButton(engine::Button* button, engine::Node* caption,
                      std::function<void()> released);
// `scale` is the button's own scale.
void BindCloseButton(engine::Button* button, float scale, std::function<void()> released);

}  // namespace features
