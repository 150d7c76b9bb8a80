// The Barbecue kitchen's sprites: its frames, the pictures laid on its
// plates and its hit areas.
#include <string>

#include "engine/render/Sprite.h"
#include "restaurants/barbecue/BarbecueLayout.h"
#include "toolkit/GameControl.h"

std::string barbecue::Frame(const std::string& name) {
    return std::string(kDir) + name;
}

engine::Sprite* barbecue::Visual(const std::string& name, engine::Node* parent, int z,
                                 engine::Vec2 at, float scale) {
    // The anchor is the middle of the picture, so the layout's positions are centres.
    return GameControl::CreateSpriteWith(Frame(name), parent, z, at, scale, {0.5f, 0.5f});
}

engine::Sprite* barbecue::Place(const Picture& picture, engine::Node* parent) {
    if (!parent) return nullptr;
    return Visual(picture.frame, parent, picture.z, picture.at, picture.scale);
}

engine::Sprite* barbecue::Hit(const std::string& name, engine::Node* parent, int z, engine::Vec2 at,
                              engine::Size scale) {
    engine::Sprite* hit = GameControl::CreateSprite(Frame("GoodsTouch/" + name + ".png"), parent, z,
                                                    at, scale, {0.5f, 0.5f});
    // Hiding the sprite does not stop taps, because they are tested against its rectangle by
    // GameControl::BoolRectTouch.
    if (hit) hit->setVisible(false);
    return hit;
}

engine::Sprite* barbecue::TouchImage(const std::string& name, engine::Node* parent, int z,
                                     engine::Vec2 at) {
    engine::Sprite* pile = GameControl::CreateSprite(Frame("GoodsTouch/" + name + ".png"), parent,
                                                     z, at, 1.f, {0.5f, 0.5f});
    // Zero opacity is used here instead of hiding the sprite as Hit does. A hidden node would take
    // its children with it, and the stock pieces lying on the pile have to stay in view.
    if (pile) pile->setOpacity(0);
    return pile;
}
