// The tutorial contract of the station-layer restaurants. A restaurant's
// tutorial derives from StationTeach and gives its scripts: the opening of
// each (what it shows, its delay, the first step and whether that step runs
// at once), the step entries, and which gate each waiting step opens.
//
// - CreateTeachUI (id): step -1, the script's id, the tutorial layer over
//   the centred design area, then the opening; when its delay ends the
//   first step is set (and performed where the script says so).
// - The object's own one-by-one listener does not swallow: every tap
//   anywhere performs the current step again, which matters only for steps
//   that wait for a tap; the tap still reaches the kitchen.
// - TeachShowStep (gate, point): true while no script runs; else what the
//   script says for the current step.
// - AddTeachStep: nothing while no script runs; else the next step is
//   made current and performed.
// - EndScript: patience started again (where the script stopped it), the
//   tutorial layer removed, the mask faded out, the level's spawning
//   started 3 s later, no script, both tutorial flags cleared and the
//   script's sign saved false so it never runs again.
#pragma once

#include <cstddef>
#include <span>
#include <type_traits>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "level/tutorials/GameSceneTeachCom.h"

class GameScene;
class StationScene;

// A step of a script's table and the member of lesson `Teach` that
// performs it; a step without a row only waits.
template <class Teach>
struct TeachStepRow {
    int step;
    void (Teach::*entry)();
};

// Performs the row of `step` in `rows` on `teach`; false when it has none.
template <class Teach>
bool RunTeachStepRow(Teach* teach, std::type_identity_t<std::span<const TeachStepRow<Teach>>> rows,
                     int step) {
    for (const TeachStepRow<Teach>& row : rows)
        if (row.step == step) {
            (teach->*row.entry)();
            return true;
        }
    return false;
}

// A waiting step that lets a gate through.
struct TeachGateRow {
    int step;
    int gate;
};

class StationTeach : public GameSceneTeachCom {
public:
    static constexpr float kEndSpawnDelay = 3.f;

    const char* typeName() const override { return "StationTeach"; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void CreateTeachUI(int id);
    bool TeachShowStep(int gate, engine::Vec2 point) const;
    void AddTeachStep();
    // Performs the current step, if it has an entry.
    void SetTeachStepFunc();
    // No script any more; both tutorial flags cleared.
    void TeachEndInitData();

    GameScene* OwnerScene = nullptr;
    StationScene* Restaurant = nullptr;

protected:
    // What a script's opening gives the contract.
    struct Opening {
        float delay = 0;
        int firstStep = 0;
        bool run = false;
    };

    bool InitStationTeach(GameScene* scene, StationScene* restaurant);
    // Shows the opening of script `id` and tells its delay and first step.
    virtual Opening OpenScript(int id) = 0;
    // Performs step `step` of the running script; false when it has no entry.
    virtual bool RunStep(int step) = 0;
    // Whether the current step lets gate `gate` through at `point`.
    virtual bool StepGate(int gate, engine::Vec2 point) const = 0;

    // Whether a row of `rows` lets `gate` through at the current step.
    bool GateOpens(std::span<const TeachGateRow> rows, int gate) const;

    // The end of the running script (restartPatience: the script had
    // stopped the customers' patience).
    void EndScript(bool restartPatience);
    // The step after the current one, performed `seconds` from now (while
    // the same script still runs).
    void NextStepAfter(float seconds);
    // The mask on (made when there is none) or faded in or out.
    void Mask(bool show, bool fade);
    // A tutorial customer at `seat` ordering `dish` first.
    void BringCustomer(int seat, int dish);
    void PatienceRuns(bool run);
    void LevelClock(bool stop);

private:
    void setFirstStep(int id, int step, bool run);
};

// A house's lesson on the contract: created for the house's scene class
// `Scene`, its steps the table `Lesson::Steps()` gives, its gates by
// default the table `Lesson::Gates()` gives (a lesson with another gate
// rule overrides StepGate).
template <class Lesson, class Scene>
class StationLesson : public StationTeach {
public:
    static Lesson* create(GameScene* scene, Scene* restaurant) {
        return engine::createObject<Lesson>(scene, restaurant);
    }
    using StationTeach::init;
    bool init(GameScene* scene, Scene* restaurant) { return InitStationTeach(scene, restaurant); }
    // The scene the lesson teaches in.
    Scene* House() const { return static_cast<Scene*>(Restaurant); }

protected:
    bool RunStep(int step) override {
        return RunTeachStepRow(static_cast<Lesson*>(this), Lesson::Steps(), step);
    }
    bool StepGate(int gate, engine::Vec2) const override {
        if constexpr (requires { Lesson::Gates(); }) return GateOpens(Lesson::Gates(), gate);
        return false;  // a lesson without the table gives its own rule
    }
};
