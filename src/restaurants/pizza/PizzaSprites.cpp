// The pizza kitchen's sprites: its frames and its invisible hit areas.
#include <string>

#include "engine/render/Sprite.h"
#include "restaurants/pizza/PizzaLayout.h"
#include "toolkit/GameControl.h"

namespace {

// Wraps sprite creation for the pizza kitchen: pictures are named relative to kDir and centred on
// their position, while hit areas share one stretched picture.
constexpr int kZHit = 30;
constexpr const char* kHitFile = "GameScene/Scene_8_level/GoodsTouch/TouchFang.png";

}  // namespace

std::string pizza::Frame(const std::string& name) {
    return std::string(kDir) + name;
}

engine::Sprite* pizza::Visual(const std::string& name, engine::Node* parent, int z, engine::Vec2 at,
                              float scale) {
    return GameControl::CreateSpriteWith(Frame(name), parent, z, at, scale, {0.5f, 0.5f});
}

engine::Sprite* pizza::Hit(engine::Node* parent, engine::Vec2 at, engine::Size scale) {
    engine::Sprite* hit =
        GameControl::CreateSprite(kHitFile, parent, kZHit, at, scale, {0.5f, 0.5f});
    // Hidden from view, the sprite still serves as the rectangle for touch tests.
    if (hit) hit->setVisible(false);
    return hit;
}

// Origin and anchor are both zero, so the layer lines up with its parent's lower left corner.
engine::Sprite* pizza::Cover(const std::string& name, engine::Node* parent, int z) {
    return GameControl::CreateSpriteWith(Frame(name), parent, z, {0, 0}, 1.f, {0, 0});
}
