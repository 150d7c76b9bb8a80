// A progress timer: shows part of a sprite by a percentage (0 to 100).
//
// Bar type: along each axis the shown part grows from the midpoint; the
// change rate says how much each axis depends on the percentage (0: always
// whole, 1: exactly the percentage). Midpoint (0, 0) with rate (1, 0) fills
// from left to right; midpoint (0, 1) with rate (0, 1) from the top down;
// midpoint (0, 0) with rate (0, 1) from the bottom up.
// Radial type: a sector around the midpoint, swept clockwise from twelve
// o'clock, counter-clockwise when reversed.
//
// Headless: the timer keeps the numbers a renderer needs and exposes the
// shown part of a bar as a fraction of the sprite's rectangle. The sprite is
// a child at the timer's origin and the timer takes its content size.
#pragma once

#include "engine/actions/ProgressTarget.h"
#include "engine/core/Node.h"

namespace engine {

class ProgressTimer : public Node, public ProgressTarget {
public:
    enum class Type { Radial, Bar };

    // Null sprites are allowed: nothing is shown until one is set.
    static ProgressTimer* create(Node* sprite);
    bool init(Node* sprite);
    const char* typeName() const override { return "ProgressTimer"; }
    std::string describe() const override;

    // Replaces the sprite; the content size follows the new one.
    void setSprite(Node* sprite);
    Node* getSprite() const { return sprite_; }

    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    // Clamped to [0, 100].
    void setPercentage(float percent) override;
    float getPercentage() const override { return percentage_; }
    // Each coordinate clamped to [0, 1].
    void setMidpoint(Vec2 midpoint);
    Vec2 getMidpoint() const { return midpoint_; }
    void setBarChangeRate(Vec2 rate);
    Vec2 getBarChangeRate() const { return barChangeRate_; }
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    bool isReverseDirection() const { return reverse_; }

    // Bar type: the shown part in sprite units, (0, 0) to (1, 1) being the
    // whole sprite. Radial type: the whole rectangle.
    Rect getVisibleFraction() const;
    // Radial type: the swept angle in degrees, positive clockwise.
    float getSweepDegrees() const;

    void setColor(Color3B c) override;
    void setOpacity(uint8_t o) override;

    ProgressTimer() = default;

private:
    Node* sprite_ = nullptr;  // a child, owned by the tree
    Type type_ = Type::Radial;
    float percentage_ = 0.f;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1.f, 1.f};
    bool reverse_ = false;
};

}  // namespace engine
