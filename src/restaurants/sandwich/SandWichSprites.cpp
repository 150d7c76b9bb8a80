// The SandWich kitchen's sprites: its frames and its invisible hit areas.
#include <string>

#include "engine/render/Sprite.h"
#include "restaurants/sandwich/SandWichLayout.h"
#include "toolkit/GameControl.h"

namespace {

// Builds the kitchen's sprites from bare names: Visual and Hit both pass theirs through Frame,
// which puts kDir in front.
constexpr int kZHit = 30;

}  // namespace

std::string sandwich::Frame(const std::string& name) {
    return std::string(kDir) + name;
}

engine::Sprite* sandwich::Visual(const std::string& name, engine::Node* parent, int z,
                                 engine::Vec2 at, float scale) {
    return GameControl::CreateSpriteWith(Frame(name), parent, z, at, scale, {0.5f, 0.5f});
}

engine::Sprite* sandwich::Hit(const std::string& name, engine::Node* parent, engine::Vec2 at) {
    // The name comes without folder or extension: "Cup" would load GoodsTouch/Cup.png under kDir.
    engine::Sprite* hit = GameControl::CreateSprite(Frame("GoodsTouch/" + name + ".png"), parent,
                                                    kZHit, at, 1.f, {0.5f, 0.5f});
    // Hidden, since the area only serves touch tests.
    if (hit) hit->setVisible(false);
    return hit;
}
