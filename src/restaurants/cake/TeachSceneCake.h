// The cake shop's tutorial, script 24 on the house's first level: a
// customer orders a plain donut; the player taps the donut pile, waits for
// the donut and taps it onto a plate; then the level is handed over and the
// player serves it. Built on the frame's tutorial contract; steps are a
// table.
#pragma once

#include "data/CakeData.h"
#include "engine/base/Types.h"
#include "restaurants/stations/StationTeach.h"

class GameScene;
class GameSceneCake;

class TeachSceneCake : public StationTeach, public CakeData {
public:
    static TeachSceneCake* create(GameScene* scene, GameSceneCake* restaurant);
    using StationTeach::init;
    bool init(GameScene* scene, GameSceneCake* restaurant);
    const char* typeName() const override { return "TeachSceneCake"; }

    GameSceneCake* Cake = nullptr;

protected:
    Opening OpenScript(int id) override;
    bool RunStep(int step) override;
    bool StepGate(int gate, engine::Vec2 point) const override;

private:
    void Step0();
    void Step2();
    void Step4();
    void Step6();
    void Step8();
    void Step10();
};
