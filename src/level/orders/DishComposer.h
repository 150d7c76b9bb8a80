// Dish pictures as data: a family of dishes is a table of rows, one per food
// id, each naming a base frame and the layers hung on it; Compose reads a
// row and builds the sprite tree. Dispatch picks a family composer by food
// id range and gives the result its scale, position and rotation.
#pragma once

#include <span>

#include "engine/base/Types.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace dish {

// One layer sprite of a dish. Its frame is named below the family's prefix;
// up to two "%d" in the name are filled with `a` and `b`. An overlay sits at
// (0, 0) with anchor (0, 0) and covers the base; a placed layer is centred
// at `at` with its own scale and rotation.
struct Layer {
    const char* frame = nullptr;
    int z = 0;
    bool overlay = true;
    engine::Vec2 at = {};
    float scale = 1;
    float rotation = 0;
    int a = -1;
    int b = -1;
};

constexpr Layer Overlay(const char* frame, int z) {
    return {frame, z};
}
constexpr Layer At(const char* frame, int z, float x, float y, float scale = 1) {
    return {frame, z, false, {x, y}, scale};
}

// A layer whose frame name carries "%d" placeholders.
constexpr Layer Numbered(Layer layer, int a, int b = -1) {
    layer.a = a;
    layer.b = b;
    return layer;
}

constexpr int kMaxLayers = 6;

struct Row {
    int id = 0;
    const char* base = nullptr;
    Layer layers[kMaxLayers] = {};  // unused entries have no frame
    engine::Vec2 basePosition = {};
};

struct Family {
    const char* name;    // for log lines
    const char* prefix;  // of every frame of the family
    std::span<const Row> rows;
    const Row* outside;  // drawn for ids the table lacks (its id is ignored)
};

// The dish of `id`: `into` (when given) or a new base, with the row's layers.
// An id without a row gives the family's `outside` row, logged.
engine::Sprite* Compose(const Family& family, int id, engine::Sprite* into = nullptr);
// One row of the family, as above.
engine::Sprite* ComposeRow(const Family& family, const Row& row, engine::Sprite* into);
// Adds one layer to a dish.
void AddLayer(const char* prefix, const Layer& layer, engine::Sprite* dish);

// Food ids first..last drawn by `make`, then scaled (when `scale` > 0),
// positioned (when `positioned`) and turned.
struct Range {
    int first;
    int last;
    engine::Sprite* (*make)(int foodId);
    float scale = 0;
    bool positioned = false;
    engine::Vec2 position = {};
    float rotation = 0;
};

// The dish of the range holding `id`, or null (logged with `owner`).
engine::Sprite* Dispatch(std::span<const Range> ranges, int id, const char* owner);
// The range holding `id`, or null.
const Range* FindRange(std::span<const Range> ranges, int id);

}  // namespace dish
