// What the first-level lessons of the kitchen-class houses share: a lesson
// layer that lets touches through to the kitchen, a step counter moved on
// by the kitchen, the table of which station each step lets take a touch,
// and delayed calls that the layer's removal cancels.
#pragma once

#include <functional>
#include <span>

#include "level/tutorials/GameSceneTeachCom.h"

class GameScene;

class KitchenLesson : public GameSceneTeachCom {
public:
    // While the lesson stands at `step`, the station of `gate` may take a
    // touch.
    struct Gate {
        int step;
        int gate;
    };

    using GameSceneTeachCom::init;
    bool init() override;

    // Moves the running lesson on by one step.
    void AddTeachStep();
    // Whether the station of `gate` may take a touch now: always when no
    // lesson runs, else only where the gate table opens it at this step.
    bool TeachTouchStep(int gate) const;
    // Shows the marks of the current step.
    virtual void SetTeachStepFunc() = 0;

    GameScene* OwnerScene = nullptr;

protected:
    KitchenLesson(int house, std::span<const Gate> gates) : house_(house), gates_(gates) {}

    // Whether the saved key of the house's lesson `script` is still true.
    static bool PendingScript(int house, int script);
    void later(float seconds, std::function<void()> call);
    // Opens `script` on the level: the lesson layer, the dimming shadow
    // (fading in or not), the script's first text, and `wait` seconds later
    // step 0 (while the same script still runs).
    void OpenHouseScript(GameScene* scene, int house, int script, bool fadeIn, float wait);
    // Ends `script` at `endStep`: the shadow and the lesson layer gone, the
    // script's sign saved false, no script, the level's lesson flag down.
    // False when there is no level to tell.
    bool EndHouseScript(int script, int endStep);

private:
    int house_;
    std::span<const Gate> gates_;
};
