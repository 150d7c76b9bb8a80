// The tutorial contract of the party venues. A venue's tutorial derives
// from PartyTeach and gives its script: what each acting step does and which
// question kind each waiting step lets through.
//
// - CreateInitTeach (level, party, script): the three values kept, the
//   tutorial layer over the centred design area and, for script 0, the
//   dimming mask (no fade) and text 0; 4 s later, while the same script
//   still runs, step 0 becomes current and is performed.
// - AddTeachStep: nothing while no script runs; else the next step is made
//   current and performed. A step without an entry does nothing, so the
//   script alternates between acting steps and waiting steps.
// - TeachTouchStep (kind): true while no script runs; else only the kind
//   the current step waits for.
// - EndTeach: mask off, tutorial layer removed, the party's sign of the
//   script saved false, no script, both tutorial flags cleared and the
//   level's spawning started 3 s later.
//
// The object's own one-by-one listener does not swallow: touches reach the
// venue. TeachScriptId (the toolkit's field) is the running script, -1 none.
#pragma once

#include "engine/base/Types.h"
#include "level/tutorials/GameSceneTeachCom.h"

class GameScene;
class GameSceneCommon;

class PartyTeach : public GameSceneTeachCom {
public:
    static constexpr float kFirstStepDelay = 4.f;
    static constexpr float kEndSpawnDelay = 3.f;

    const char* typeName() const override { return "PartyTeach"; }

    using GameSceneTeachCom::init;
    bool init() override;

    void CreateInitTeach(GameScene* scene, int party, int script);
    void AddTeachStep();
    // Performs the current step, if the script has an entry for it.
    void SetTeachStepFunc();
    bool TeachTouchStep(int kind) const;
    bool Running() const { return TeachScriptId >= 0; }
    // The end of the running script.
    void EndTeach();

    int TeachPartyId = 0;
    GameScene* TeachScene = nullptr;
    // The venue whose tutorial flag the end clears.
    GameSceneCommon* Venue = nullptr;

protected:
    // Performs step `step` of the running script; false when it has none.
    virtual bool RunStep(int /*step*/) { return false; }
    // Whether step `step` waits for a question of kind `kind`.
    virtual bool StepWaitsFor(int /*step*/, int /*kind*/) const { return false; }
};
