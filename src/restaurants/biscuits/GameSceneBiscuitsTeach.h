// The tutorial object of the Biscuits house (house 0). Implementation
// files: GameSceneBiscuitsTeach.cpp (the lesson choice, the listener, the
// opening and gate tables, the endings) and GameSceneBiscuitsLessons.cpp
// (the step entries of the lessons).
#pragma once

#include "data/BiscuitsData.h"
#include "engine/base/Types.h"
#include "level/tutorials/GameSceneTeachCom.h"

class GameScene;
class GameSceneBiscuits;

// The restaurant's tutorial object: the scripted lessons of house 0 (the
// first level's, the trash lesson and the later ones). A lesson is a chain of
// numbered steps; a step's entry runs when AddTeachStep makes it current, on
// a touch while it is current, or from a timer of the script. Its listener
// does not swallow, so the kitchen routes the same touch after the step ran.
class GameSceneBiscuitsTeach : public GameSceneTeachCom, public BiscuitsData {
public:
    static constexpr float kDoubleTapSeconds = 0.25f;

    static GameSceneBiscuitsTeach* create(GameScene* scene, GameSceneBiscuits* restaurant);
    using GameSceneTeachCom::init;
    bool init(GameScene* scene, GameSceneBiscuits* restaurant);
    const char* typeName() const override { return "GameSceneBiscuitsTeach"; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The lesson a level starts with: the first pending lesson of the
    // level-index table, else lesson 9 when it is armed; -1 for none.
    static int PickTeachId(int levelIndex);
    // Starts lesson `id`: the tutorial layer, then its opening.
    void CreateTeachUI(int id);
    // The opening of lesson `id` and, after its delay, its first step.
    void TeachInitFunc(int id);
    // The trash lesson for the burnt biscuit of oven slot `slot`, when no
    // lesson runs and it has never been completed.
    void BeginTrashTeach(int slot);
    // The next step of the running lesson; nothing while none runs.
    void AddTeachStep();
    // Whether the station of gate `kind` may take a touch at `point`.
    bool TeachShowStep(int kind, engine::Vec2 point) const;
    // Runs the current step's entry, if it has one.
    void SetTeachStepFunc(engine::Vec2 point);

    // One row of a lesson's script: the entry of step `step` of lesson `teach`.
    struct StepRow {
        int teach;
        int step;
        void (GameSceneBiscuitsTeach::*entry)(engine::Vec2 point);
    };

    GameScene* OwnerScene = nullptr;
    GameSceneBiscuits* Restaurant = nullptr;
    int TrashSlot = -1;
    int TapCount = 0;
    // Signals that came while the opening ran; replayed at the first step.
    int HeldSignals = 0;

private:
    void firstStep(int step, bool run);
    void after(float seconds, void (GameSceneBiscuitsTeach::*then)());
    void nextAfter(float seconds, int by, bool run);
    bool insideShowy(int index, engine::Vec2 point) const;
    // True on the second tap within the double-tap window inside ring `ring`.
    bool doubleTap(int ring, engine::Vec2 point);
    void spawnCustomer(int post, int dish);
    void countdown(bool stop);
    void mask(bool show);
    void clearFlags();
    void standardEnding();
    void saveDone(int id);
    void spawnNext();
    void Open0();
    void Open3();
    void Open4();
    void Open5();
    void Open6();
    void Open7();
    void Open9();
    void Open14();

    // Lesson 0.
    void Step0(engine::Vec2);
    void Step2(engine::Vec2);
    void Step4(engine::Vec2);
    void Step6(engine::Vec2);
    void Step8(engine::Vec2);
    void Step10(engine::Vec2);
    void Step12(engine::Vec2);
    void Step14(engine::Vec2);
    void Step15(engine::Vec2);
    void Step17(engine::Vec2);
    void Step19(engine::Vec2);
    void Step21(engine::Vec2);
    void Step23(engine::Vec2);
    void Step24(engine::Vec2);
    // The trash lesson.
    void Step100(engine::Vec2);
    void Step101(engine::Vec2);
    void Step102(engine::Vec2);
    void Step103(engine::Vec2);
    // Lesson 3.
    void Step200(engine::Vec2);
    void Step201(engine::Vec2);
    void Step204(engine::Vec2);
    void Step206(engine::Vec2);
    void Step208(engine::Vec2);
    void Step209(engine::Vec2);
    void Step210(engine::Vec2);
    void Step212(engine::Vec2);
    // Lesson 4.
    void Step301(engine::Vec2);
    void Step305(engine::Vec2);
    void Step308(engine::Vec2);
    void Step310(engine::Vec2);
    void Step312(engine::Vec2);
    void Step314(engine::Vec2);
    void Step316(engine::Vec2);
    // Lesson 5.
    void Step400(engine::Vec2);
    void Step402(engine::Vec2);
    void Step404(engine::Vec2);
    void Step406(engine::Vec2);
    // Lessons 6, 7 and 14.
    void Step500(engine::Vec2);
    void Step600(engine::Vec2);
    void Step800(engine::Vec2);
    // Lesson 9.
    void Step700(engine::Vec2);
    void Step702(engine::Vec2);
    void Step704(engine::Vec2);
    void Step705(engine::Vec2);
    void Step707(engine::Vec2);

    // The script row of a step, the opening row of a lesson; null for none.
    static const StepRow* FindStepRow(int teach, int step);
    struct Opening {
        int teach;
        void (GameSceneBiscuitsTeach::*open)();
        float delay;
        int firstStep;
        bool run;
    };
    static const Opening* FindOpening(int teach);
};
