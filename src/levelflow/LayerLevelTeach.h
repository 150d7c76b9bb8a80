// The lessons over the map's level popup. One overlay runs one lesson,
// named by its tutorial id: 2 upgrades a food and two kitchen appliances
// and starts the level; 13, 17, 20, 26 and 30 put a newly available prop
// into a slot and start the level; 37 and 38 open the level list's award
// box once. From its creation to the end of a lesson it takes every touch,
// and only a touch inside the highlight a step names moves the lesson on;
// the lesson drives the popup through the popup's own operations, at the
// fixed points of the popup's layout.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "level/tutorials/GameSceneTeachCom.h"

class LayerLevelInfo;

class LayerLevelTeach : public GameSceneTeachCom {
public:
    static constexpr int kUpgradeLesson = 2;
    static constexpr int kBoxLessonFirst = 37;
    static constexpr int kBoxLessonSecond = 38;

    static LayerLevelTeach* create();
    bool init() override;
    const char* typeName() const override { return "LayerLevelTeach"; }

    // A touch runs the step at its point and is taken.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch*, engine::Event*) override {}

    // The upgrade lesson, after 3.5 s while the first house's second level
    // is open and not yet won, else after 1 s.
    void CreateTeachUIFunc(LayerLevelInfo* popup);
    // A prop or award-box lesson, after 3.5 s.
    void CreateTeachPropFunc(LayerLevelInfo* popup, int id);
    // Performs the current step: an entry step at once, a waiting step only
    // for a touch inside its highlight.
    void SetTeachStepFunc(engine::Vec2 pos);
    void AddTeachStep();

    // The popup the lesson drives; it reads null once the popup is gone.
    engine::WeakPtr<LayerLevelInfo> LevelInfo;
    int TeachId = -1;

private:
    // The popup while it is still shown, else null.
    LayerLevelInfo* popup() const;
    void startAfter(float seconds, int firstStep);
    bool inShowy(int index, engine::Vec2 pos) const;
    void clearMarks();
    void upgradeStep(engine::Vec2 pos);
    void propStep(engine::Vec2 pos);
    void boxStep(engine::Vec2 pos);
    void pointAtUpgrade(int panelDelay);
    void pointAtPlay(int delay);
    void showTab(int tab);
    void finishAndPlay(int effect);
};
