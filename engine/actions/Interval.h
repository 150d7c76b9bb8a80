// Interval actions on a node's transform: move, scale and rotate.
//
// "To" actions read the node's value when they start and end exactly on
// their target. "By" moves are relative and stack: each update first takes in
// what the node moved since the previous one (by another action or by the
// game), so several moves running on one node at once all apply.
#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace engine {

// Base of the relative moves (MoveBy, JumpBy, BezierBy).
class StackedMove : public ActionInterval {
public:
    void startWithTarget(Node* target) override;

protected:
    // Places the target at `offset` from its start, moved along by whatever
    // else moved the target since the previous call.
    void placeAt(double offsetX, double offsetY);

private:
    Vec2 start_;
    Vec2 previous_;
};

class MoveBy : public StackedMove {
public:
    static MoveBy* create(double duration, Vec2 delta);
    bool init(double duration, Vec2 delta);
    MoveBy* clone() const override;
    MoveBy* reverse() const override;
    void update(double t) override;
    Vec2 getDelta() const { return delta_; }

private:
    Vec2 delta_;
};

class MoveTo : public ActionInterval {
public:
    static MoveTo* create(double duration, Vec2 position);
    bool init(double duration, Vec2 position);
    MoveTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(double t) override;

private:
    Vec2 start_;
    Vec2 end_;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(double duration, float scale);
    static ScaleTo* create(double duration, float scaleX, float scaleY);
    bool init(double duration, float scaleX, float scaleY);
    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(double t) override;

protected:
    float startX_ = 1.f, startY_ = 1.f;
    float endX_ = 1.f, endY_ = 1.f;
    float argX_ = 1.f, argY_ = 1.f;  // as given to create
};

// Multiplies the scale the node has when the action starts.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(double duration, float factor);
    static ScaleBy* create(double duration, float factorX, float factorY);
    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;
    void startWithTarget(Node* target) override;
};

// Degrees, clockwise. Turns the short way round and ends on `degrees` itself.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(double duration, float degrees);
    bool init(double duration, float degrees);
    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(double t) override;

private:
    float end_ = 0.f;
    double start_ = 0;
    double turn_ = 0;  // signed, at most half a turn
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(double duration, float degrees);
    bool init(double duration, float degrees);
    RotateBy* clone() const override;
    RotateBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(double t) override;

private:
    float angle_ = 0.f;
    float start_ = 0.f;
};

}  // namespace engine
