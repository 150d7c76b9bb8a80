// The waffle shop's tutorial: four scripts, 15 (the first level: bake and
// plate a round waffle), 16 (the second: the toppings), 23 (the fourth: the
// square iron) and 18 (level index 23: the time limit), on the frame's
// tutorial contract. Steps and openings are tables.
#pragma once

#include "data/WaffleData.h"
#include "restaurants/stations/StationTeach.h"

class GameSceneWaffle;

class GameSceneWaffleTeach : public StationLesson<GameSceneWaffleTeach, GameSceneWaffle>,
                             public WaffleData {
public:
    const char* typeName() const override { return "GameSceneWaffleTeach"; }
    // Steps 0-10 are script 15's, 100-104 script 16's, 200 script 23's and 300 script 18's; the two
    // gated steps are script 15's.
    static std::span<const TeachStepRow<GameSceneWaffleTeach>> Steps();
    static std::span<const TeachGateRow> Gates();

protected:
    Opening OpenScript(int id) override;

private:
    // Where the round iron's pile and first slot sit, in design coordinates.
    engine::Vec2 roundPile() const;
    engine::Vec2 roundSlot() const;
    // script 15: the round waffle
    void Step0();
    void Step2();
    void Step4();
    void Step6();
    void Step8();
    void Step10();
    // scripts 16, 23 and 18
    void Step100();
    void Step102();
    void Step104();
    void Step200();
    void Step300();
};
