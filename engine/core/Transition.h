// A scene change through a colour: the outgoing scene fades to the colour in
// the first half, the incoming one fades in from it in the second. Both
// scenes keep running during the fade; input is off until it ends, and the
// outgoing scene then exits and is cleaned up.
#pragma once

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"

namespace engine {

class TransitionFade : public Scene {
public:
    static TransitionFade* create(double duration, Scene* incoming, Scene* outgoing, Color3B color);
    bool init(double duration, Scene* incoming, Scene* outgoing, Color3B color);
    const char* typeName() const override { return "TransitionFade"; }

    Scene* getInScene() const { return in_.get(); }
    Scene* getOutScene() const { return out_.get(); }
    // The colour cover drawn over whichever scene shows.
    LayerColor* getCover() const { return cover_; }
    double getDuration() const { return duration_; }

    void onEnter() override;
    void onExit() override;
    // A different scene replaced the fade before it ended: both scenes leave.
    void abandon();

private:
    void tick(float dt);

    Ptr<Scene> in_;
    Ptr<Scene> out_;
    LayerColor* cover_ = nullptr;
    double duration_ = 0;
    double elapsed_ = 0;
    bool finished_ = false;
    bool abandoned_ = false;
};

}  // namespace engine
