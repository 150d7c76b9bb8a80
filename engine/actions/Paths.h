// Interval actions along curved paths: jumps and cubic Bezier curves.
// The "By" forms are relative and stack like MoveBy; the "To" forms end
// exactly on their end point.
#pragma once

#include "engine/actions/Interval.h"

namespace engine {

// `jumps` arcs of `height` above the straight line from start to end.
class JumpBy : public StackedMove {
public:
    static JumpBy* create(double duration, Vec2 delta, float height, unsigned jumps);
    bool init(double duration, Vec2 delta, float height, unsigned jumps);
    JumpBy* clone() const override;
    JumpBy* reverse() const override;
    void update(double t) override;

private:
    Vec2 delta_;
    float height_ = 0.f;
    unsigned jumps_ = 1;
};

class JumpTo : public ActionInterval {
public:
    static JumpTo* create(double duration, Vec2 position, float height, unsigned jumps);
    bool init(double duration, Vec2 position, float height, unsigned jumps);
    JumpTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(double t) override;

private:
    Vec2 start_;
    Vec2 end_;
    float height_ = 0.f;
    unsigned jumps_ = 1;
};

// A cubic curve: from the start through the pull of two control points to
// the end point.
struct BezierConfig {
    Vec2 control1;
    Vec2 control2;
    Vec2 end;
};

// Control points and end relative to the start.
class BezierBy : public StackedMove {
public:
    static BezierBy* create(double duration, const BezierConfig& config);
    bool init(double duration, const BezierConfig& config);
    BezierBy* clone() const override;
    BezierBy* reverse() const override;
    void update(double t) override;
    const BezierConfig& getConfig() const { return config_; }

private:
    BezierConfig config_;
};

// Control points and end in the parent's space.
class BezierTo : public ActionInterval {
public:
    static BezierTo* create(double duration, const BezierConfig& config);
    bool init(double duration, const BezierConfig& config);
    BezierTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(double t) override;

private:
    BezierConfig config_;
    Vec2 start_;
};

}  // namespace engine
