// The fruit-pie shop's tutorial: script 19 (the first level: a blueberry pie
// built, baked, plated and served) and script 22 (level index 17: a
// pineapple piece cut and put on a filled bowl), on the frame's tutorial
// contract. Steps and gates are tables.
#pragma once

#include "data/FruitpieData.h"
#include "restaurants/stations/StationTeach.h"

class GameSceneFruitpie;

class TeachSceneFruitpie : public StationLesson<TeachSceneFruitpie, GameSceneFruitpie>,
                           public FruitpieData {
public:
    const char* typeName() const override { return "TeachSceneFruitpie"; }
    // Steps 0-16 are script 19's, 100-106 script 22's; both end at StepEnd.
    static std::span<const TeachStepRow<TeachSceneFruitpie>> Steps();

protected:
    Opening OpenScript(int id) override;
    // Some gates open only inside highlight 1's ring.
    bool StepGate(int gate, engine::Vec2 point) const override;

private:
    // Highlight 1 (and the finger) moved to `at`.
    void MoveHighlight(engine::Vec2 at, float scale, bool animate, bool finger);
    // script 19: the blueberry pie
    void Step0();
    void Step2();
    void Step4();
    void Step6();
    void Step8();
    void Step10();
    void Step12();
    void Step14();
    // script 22: the pineapple piece
    void Step100();
    void Step102();
    void Step104();
    void StepEnd();
};
