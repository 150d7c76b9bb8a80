// Small pieces the level popups build their boards from.
#pragma once

#include <functional>

#include "data/DataGame.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/input/EventListener.h"

namespace engine {
class Button;
class Label;
class Node;
class Widget;
enum class TouchEventType;
}  // namespace engine

namespace popup_parts {

// A listener on `owner` that claims every touch (began true, the rest nothing).
engine::Ptr<engine::EventListenerTouchOneByOne> SwallowTouches(engine::Node* owner);

// "Over_Level_Text_%d" with the level (1-based) in the popups' gold outlined look.
engine::Label* LevelLine(engine::Node* parent, int z, engine::Vec2 position, int size);

// A colour button of the type on the parent at z 2, showing after `delay` at
// `scale`; `handler` gets its touches. The caller adds its caption.
using TouchHandler = std::function<void(engine::Widget*, engine::TouchEventType)>;
engine::Button* CaptionButton(engine::Node* parent, DataGame::BtnColorType type,
                              engine::Vec2 position, float scale, float delay,
                              TouchHandler handler);

// The caption size of the "again" and "continue" captions: 44 in English,
// Korean and Thai, else 48.
int WideCaptionSize();

}  // namespace popup_parts
