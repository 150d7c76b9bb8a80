// The one reader of the dish tables.
#include "level/orders/DishComposer.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "toolkit/GameControl.h"
#include "toolkit/TextFormat.h"

namespace dish {
namespace {

// Turns table rows into sprite trees. Dispatch finds the id's range and calls its maker, then
// applies the range's scale, position and rotation to the result; Compose looks up a family's row
// and ComposeRow hangs its layers on a new or given base. Lookups are linear and the first match
// wins, so an earlier entry hides a later one with the same id.
constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr engine::Vec2 kCorner{0.f, 0.f};

std::string frameName(const char* prefix, const Layer& layer) {
    std::string name = std::string(prefix) + layer.frame;
    // A negative `a` marks a name without placeholders, and a negative `b` a name with one:
    // "Cup_%d.png" with a = 2 gives "Cup_2.png". If filling fails, the unfilled name is used.
    if (layer.a < 0) return name;
    std::vector<TextValue> values{TextValue::Int(layer.a)};
    if (layer.b >= 0) values.push_back(TextValue::Int(layer.b));
    std::optional<std::string> filled = FillText(name, values, TextFill::Exact, "dish frame");
    return filled ? *filled : name;
}

const Row* findRow(const Family& family, int id) {
    for (const Row& row : family.rows) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

}  // namespace

void AddLayer(const char* prefix, const Layer& layer, engine::Sprite* dish) {
    // Unused entries of a row's fixed layer array have no frame and end here, so ComposeRow can
    // pass all of them.
    if (!layer.frame || !dish) return;
    const std::string name = frameName(prefix, layer);
    engine::Sprite* sprite =
        layer.overlay
            ? GameControl::CreateSpriteWith(name, dish, layer.z, {0, 0}, 1.f, kCorner)
            : GameControl::CreateSpriteWith(name, dish, layer.z, layer.at, layer.scale, kCentre);
    if (layer.rotation != 0) sprite->setRotation(layer.rotation);
}

engine::Sprite* ComposeRow(const Family& family, const Row& row, engine::Sprite* into) {
    engine::Sprite* dish = into;
    // A given sprite serves as the base as it is: the row's base frame and position are then not
    // used.
    if (!dish) {
        dish = GameControl::CreateSpriteWith(std::string(family.prefix) + row.base, nullptr, 0,
                                             row.basePosition, 1.f, kCentre);
    }
    for (const Layer& layer : row.layers) AddLayer(family.prefix, layer, dish);
    return dish;
}

engine::Sprite* Compose(const Family& family, int id, engine::Sprite* into) {
    if (const Row* row = findRow(family, id)) return ComposeRow(family, *row, into);
    engine::log("%s: no dish for food id %d; the bare base", family.name, id);
    // Without an `outside` row the result is `into`, which is null when the caller gave none.
    return family.outside ? ComposeRow(family, *family.outside, into) : into;
}

const Range* FindRange(std::span<const Range> ranges, int id) {
    for (const Range& range : ranges) {
        if (id >= range.first && id <= range.last) return &range;
    }
    return nullptr;
}

engine::Sprite* Dispatch(std::span<const Range> ranges, int id, const char* owner) {
    const Range* range = FindRange(ranges, id);
    if (!range) {
        engine::log("%s: no dish for food id %d", owner, id);
        return nullptr;
    }
    engine::Sprite* dish = range->make(id);
    if (!dish) return nullptr;
    // A scale of 0 or a rotation of 0 leaves what the maker set.
    if (range->scale > 0) dish->setScale(range->scale);
    if (range->positioned) dish->setPosition(range->position);
    if (range->rotation != 0) dish->setRotation(range->rotation);
    return dish;
}

}  // namespace dish
