// The coffee shop's tutorial: script 27 (the first level: one mug drink
// from the empty plate to the served customer, ending at the recipe book)
// and 28 (level index 9: a notice while the level clock stands), on the
// frame's tutorial contract. Steps and gates are tables.
#pragma once

#include "data/CoffeeData.h"
#include "engine/base/Types.h"
#include "restaurants/stations/StationTeach.h"

class GameScene;
class GameSceneCoffee;

class TeachSceneCoffee : public StationTeach, public CoffeeData {
public:
    static TeachSceneCoffee* create(GameScene* scene, GameSceneCoffee* restaurant);
    using StationTeach::init;
    bool init(GameScene* scene, GameSceneCoffee* restaurant);
    const char* typeName() const override { return "TeachSceneCoffee"; }

    GameSceneCoffee* Coffee = nullptr;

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
    void Step12();
    void Step14();
    void Step16();
    void Step17();
    void Step19();
    void Step100();
    // Moves highlight 1, the circle and the finger onto `at`.
    void pointAt(engine::Vec2 at, float scale, bool circle);
};
