// The cake shop's tutorial, script 24 on the house's first level: a
// customer orders a plain donut; the player taps the donut pile, waits for
// the donut and taps it onto a plate; then the level is handed over and the
// player serves it. Built on the frame's tutorial contract; steps are a
// table.
#pragma once

#include "data/CakeData.h"
#include "restaurants/stations/StationTeach.h"

class GameSceneCake;

class TeachSceneCake : public StationLesson<TeachSceneCake, GameSceneCake>, public CakeData {
public:
    const char* typeName() const override { return "TeachSceneCake"; }
    // Script 24's steps 0-10, and the two waiting steps that open a gate.
    static std::span<const TeachStepRow<TeachSceneCake>> Steps();
    static std::span<const TeachGateRow> Gates();

protected:
    Opening OpenScript(int id) override;
    // Steps run only while script 24 runs.
    bool RunStep(int step) override;

private:
    void Step0();
    void Step2();
    void Step4();
    void Step6();
    void Step8();
    void Step10();
};
