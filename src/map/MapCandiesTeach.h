// The map's candy tutorial (map tutorial 8): it points at the map's candy
// button, opens the candy machine, points at its free-get button, fills the
// store and sends the player to the newest house's level popup, where the
// next level of the first house uses a candy (tutorial 9). It lies above
// every popup of the map and takes every touch; only a touch on the ring
// it shows moves it on.
#pragma once

#include "engine/base/Types.h"
#include "level/tutorials/GameSceneTeachCom.h"

class SceneLevelMap;

class MapCandiesTeach : public GameSceneTeachCom {
public:
    static constexpr int kTeachId = 8;
    static constexpr int kNextTeachId = 9;

    static MapCandiesTeach* create();
    bool init() override;
    const char* typeName() const override { return "MapCandiesTeach"; }

    // A touch runs the step at its point and is taken.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch*, engine::Event*) override {}
    void onTouchCancelled(engine::Touch*, engine::Event*) override {}

    // Keeps the map; 1 s later the screen dims and the first step shows.
    void CreateTeachUIFunc(SceneLevelMap* map);
    void AddTeachStep();
    // Steps: 0 points at the candy button; 1, on a touch on it, opens the
    // machine and points at its free-get button; 2, on a touch there, fills
    // the store and leads on. Any other touch does nothing.
    void SetTeachStepFunc(engine::Vec2 touch);

    SceneLevelMap* MapScene = nullptr;

private:
    void pointAtCandyButton();
    void pointAtFreeGet();
    void finish();
};
