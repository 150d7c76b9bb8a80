// Dish pictures as text for the tests: the base, then its layers sorted by
// z order (ties in the order they were added), each with its placement.
#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

namespace sbtest {

// The restaurant and venue atlases that hold the dish frames.
inline const char* const kDishAtlases[] = {
    "GameScene/Scene_0_level/SceneGoodsPlist.plist",
    "GameScene/Scene_1_level/SceneOtherPlist.plist",
    "GameScene/Scene_2_level/SceneOtherPlist.plist",
    "GameScene/Scene_3_level/SceneOtherPlist.plist",
    "GameScene/Scene_4_level/FoodsMenuPlist.plist",
    "GameScene/Scene_5_level/SceneGoodsPlist.plist",
    "GameScene/Scene_6_level/SceneGoodsPlist.plist",
    "GameScene/Scene_7_level/SceneGoodsPlist.plist",
    "GameScene/Scene_8_level/SceneGoodsPlist.plist",
    "GameScene/Party/Party_0_level/SceneGoodsPlist.plist",
    "GameScene/Party/Party_1_level/SceneGoodsPlist.plist",
};

inline std::string Num(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

inline std::string Shown(const engine::Node* node, const std::string& prefix) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    std::string name = sprite ? sprite->getSourceName() : "(node)";
    if (name.rfind(prefix, 0) == 0) name = name.substr(prefix.size());
    return name;
}

// "name[ s<scale>][ pos <x>,<y>][ r<degrees>]"
inline std::string DescribeBase(const engine::Node* dish, const std::string& prefix) {
    std::string text = Shown(dish, prefix);
    if (dish->getScale() != 1) text += " s" + Num(dish->getScale());
    const engine::Vec2 p = dish->getPosition();
    if (p.x != 0 || p.y != 0) text += " pos " + Num(p.x) + "," + Num(p.y);
    if (dish->getRotation() != 0) text += " r" + Num(dish->getRotation());
    return text;
}

// "name z<z> overlay" or "name z<z> at <x>,<y>[ s<scale>][ r<degrees>]"
inline std::string DescribeLayer(const engine::Node* layer, const std::string& prefix) {
    std::string text = Shown(layer, prefix) + " z" + std::to_string(layer->getLocalZOrder());
    const engine::Vec2 p = layer->getPosition();
    const engine::Vec2 a = layer->getAnchorPoint();
    if (p.x == 0 && p.y == 0 && a.x == 0 && a.y == 0 && layer->getScale() == 1) {
        return text + " overlay";
    }
    text += " at " + Num(p.x) + "," + Num(p.y);
    if (layer->getScale() != 1) text += " s" + Num(layer->getScale());
    if (layer->getRotation() != 0) text += " r" + Num(layer->getRotation());
    return text;
}

inline std::vector<std::string> DescribeDish(const engine::Node* dish, const std::string& prefix) {
    if (!dish) return {"(none)"};
    std::vector<std::string> lines{DescribeBase(dish, prefix)};
    std::vector<const engine::Node*> layers(dish->getChildren().begin(), dish->getChildren().end());
    std::stable_sort(layers.begin(), layers.end(),
                     [](const engine::Node* l, const engine::Node* r) {
                         return l->getLocalZOrder() < r->getLocalZOrder();
                     });
    for (const engine::Node* layer : layers) lines.push_back(DescribeLayer(layer, prefix));
    return lines;
}

// Every sprite of the tree shows an atlas frame (none fell back to a file).
inline bool AllFramesFound(const engine::Node* node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    if (sprite &&
        !engine::SpriteFrameCache::instance().getSpriteFrameByName(sprite->getSourceName())) {
        return false;
    }
    for (const engine::Node* child : node->getChildren()) {
        if (!AllFramesFound(child)) return false;
    }
    return true;
}

}  // namespace sbtest
