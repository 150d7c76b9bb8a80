// The coffee shop's tutorial: script 27 (the first level: one mug drink
// from the empty plate to the served customer, ending at the recipe book)
// and 28 (level index 9: a notice while the level clock stands), on the
// frame's tutorial contract. Steps and gates are tables.
#pragma once

#include "data/CoffeeData.h"
#include "restaurants/stations/StationTeach.h"

class GameSceneCoffee;

class TeachSceneCoffee : public StationLesson<TeachSceneCoffee, GameSceneCoffee>,
                         public CoffeeData {
public:
    const char* typeName() const override { return "TeachSceneCoffee"; }
    // Steps 0-19 are script 27's, step 100 the notice's.
    static std::span<const TeachStepRow<TeachSceneCoffee>> Steps();

protected:
    Opening OpenScript(int id) override;
    // A pile gate opens only on the pile under highlight 1.
    bool StepGate(int gate, engine::Vec2 point) const override;

private:
    // Moves highlight 1, the circle and the finger onto `at`.
    void pointAt(engine::Vec2 at, float scale, bool circle);
    // script 27: the mug drink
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
    // script 28: the notice
    void Step100();
};
