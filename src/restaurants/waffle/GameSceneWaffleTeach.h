// The waffle shop's tutorial: four scripts, 15 (the first level: bake and
// plate a round waffle), 16 (the second: the toppings), 23 (the fourth: the
// square iron) and 18 (level index 23: the time limit), on the frame's
// tutorial contract. Steps and openings are tables.
#pragma once

#include "data/WaffleData.h"
#include "engine/base/Types.h"
#include "restaurants/stations/StationTeach.h"

class GameScene;
class GameSceneWaffle;

class GameSceneWaffleTeach : public StationTeach, public WaffleData {
public:
    static GameSceneWaffleTeach* create(GameScene* scene, GameSceneWaffle* restaurant);
    using StationTeach::init;
    bool init(GameScene* scene, GameSceneWaffle* restaurant);
    const char* typeName() const override { return "GameSceneWaffleTeach"; }

    GameSceneWaffle* Waffle = nullptr;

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
    void Step100();
    void Step102();
    void Step104();
    void Step200();
    void Step300();
    // Where the round iron's pile and first slot sit, in design coordinates.
    engine::Vec2 roundPile() const;
    engine::Vec2 roundSlot() const;
};
