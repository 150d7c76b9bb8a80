// The fruit-pie shop's tutorial: script 19 (the first level: a blueberry pie
// built, baked, plated and served) and script 22 (level index 17: a
// pineapple piece cut and put on a filled bowl), on the frame's tutorial
// contract. Steps and gates are tables.
#pragma once

#include "data/FruitpieData.h"
#include "engine/base/Types.h"
#include "restaurants/stations/StationTeach.h"

class GameScene;
class GameSceneFruitpie;

class TeachSceneFruitpie : public StationTeach, public FruitpieData {
public:
    static TeachSceneFruitpie* create(GameScene* scene, GameSceneFruitpie* restaurant);
    using StationTeach::init;
    bool init(GameScene* scene, GameSceneFruitpie* restaurant);
    const char* typeName() const override { return "TeachSceneFruitpie"; }

    GameSceneFruitpie* Fruitpie = nullptr;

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
    void Step100();
    void Step102();
    void Step104();
    void StepEnd();
    // Highlight 1 (and the finger) moved to `at`.
    void MoveHighlight(engine::Vec2 at, float scale, bool animate, bool finger);
};
