// Interval actions on a node's looks: opacity, colour and visibility.
// A duration of 0 is allowed: the end value is set in the step the action
// starts in.
#pragma once

#include <cstdint>

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace engine {

// From the opacity the node has when the action starts to `opacity`.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(double duration, uint8_t opacity);
    bool init(double duration, uint8_t opacity);
    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(double t) override;
    uint8_t getTargetOpacity() const { return to_; }

protected:
    uint8_t from_ = 255;
    uint8_t to_ = 255;
};

// To full opacity; its reverse is FadeOut.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(double duration);
    FadeIn* clone() const override;
    FadeTo* reverse() const override;
};

// To full transparency; its reverse is FadeIn.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(double duration);
    FadeOut* clone() const override;
    FadeTo* reverse() const override;
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(double duration, Color3B color);
    static TintTo* create(double duration, uint8_t r, uint8_t g, uint8_t b);
    bool init(double duration, Color3B color);
    TintTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(double t) override;

private:
    Color3B from_;
    Color3B to_;
};

// Adds a signed amount to each channel; the result is kept within 0 to 255.
class TintBy : public ActionInterval {
public:
    static TintBy* create(double duration, int16_t dr, int16_t dg, int16_t db);
    bool init(double duration, int16_t dr, int16_t dg, int16_t db);
    TintBy* clone() const override;
    TintBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(double t) override;

private:
    Color3B from_;
    int16_t dr_ = 0, dg_ = 0, db_ = 0;
};

// Hides and shows the node `times` times (each blink hidden first, then
// shown); the node gets back the visibility it had when the action is done
// or stopped.
class Blink : public ActionInterval {
public:
    static Blink* create(double duration, unsigned times);
    bool init(double duration, unsigned times);
    Blink* clone() const override;
    Blink* reverse() const override { return clone(); }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double t) override;

private:
    unsigned times_ = 1;
    bool originallyVisible_ = true;
};

}  // namespace engine
