// Failures, rescue props and the end of the level. A level runs until its
// customers or its seconds are used up; 4 s later it is won or a rescue is
// offered. The level's forbidden event freezes the level, shows its failure
// tutorial for 3 s and offers a rescue too. Delays that must outlive a
// paused scene run on a timer node resumed on its own.
#include "data/GameScaneData.h"
#include "data/SavedKeys.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "level/customers/GamePeopleNeedFood.h"
#include "level/customers/PeopleSpawnKey.h"
#include "level/scene/GameScene.h"
#include "level/scene/GameSceneRestaurants.h"
#include "level/scene/LevelSceneHooks.h"
#include "level/statusbar/GameStatusBar.h"
#include "toolkit/GameControl.h"
#include "toolkit/ShieldLayer.h"

namespace {

constexpr float kEndCheckSeconds = 4.f;
constexpr float kRescueSpawnDelay = 3.f;
constexpr float kDeclinedEndDelay = 1.f;
constexpr int kMoreCustomers = 3;
constexpr int kMoreSeconds = 30;
constexpr int kSceneIdLevelEnd = 4;

// The first four kinds are failures that a level may forbid; the last two mean that the level ran
// out of customers or seconds. The order matters, because TouchOffOverGamePropBool compares
// FailureKind with the kind plus one.
enum EventKind : int {
    EventPatience = 0,
    EventBurnt = 1,
    EventTrash = 2,
    EventThaw = 3,
    EventCustomersUsedUp = 4,
    EventTimeUp = 5,
};

// An empty node on `owner` that runs while the scene is paused; it calls
// `fn` after `seconds` and then goes.
void afterOnTimer(engine::Node* owner, float seconds, std::function<void()> fn) {
    engine::Node* timer = engine::Node::create();
    owner->addChild(timer);
    // The node may be added under a paused scene, where its action would never advance, so it is
    // resumed separately.
    timer->resume();
    GameControl::ResumeNodeFunc(timer);
    timer->runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                              engine::CallFunc::create(std::move(fn)),
                                              engine::RemoveSelf::create()));
}

// The rescue offer for the event kind on the running scene.
void showRescueOffer(GameScene* scene, int kind, bool pause) {
    engine::Node* running = GameControl::GetNowGetRunningScene(-1);
    const LevelSceneHooks& hooks = levelSceneHooks();
    // A missing running scene, a missing hook and a hook that returns false all count as a
    // declined offer. Otherwise the level would stay paused with nothing on screen to continue it.
    if (running == nullptr || !hooks.openRescueOffer ||
        !hooks.openRescueOffer(scene, running, kind, pause)) {
        // Nobody can answer the offer: the level ends as if it were declined.
        engine::log("GameScene: the rescue offer of event kind %d cannot be shown", kind);
        scene->ClearUseOverPropIdFunc(kind);
    }
}

}  // namespace

void GameScene::WaitTimeBoolGameOverWinOrProp(int kind) {
    if (ShieldNode != nullptr) ShieldNode->BoolOpenShield(true);
    OverGameAllFoodCancelled();
    // Only the restaurant is paused. The wait below runs on the scene itself and so keeps
    // counting.
    if (SceneLayer != nullptr) GameControl::PauseNodeFunc(SceneLayer);
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kEndCheckSeconds), engine::CallFunc::create([this, kind] {
            // The target is compared after the wait, so whatever is added during those seconds
            // still counts. At 480 of 500 a rescue is offered; at 500 the level ends at once.
            if (GameScaneData.TargetNowNum >= GameScaneData.TargetSumNum) {
                CreateGameOverLayer(0);
                return;
            }
            if (ShieldNode != nullptr) ShieldNode->BoolOpenShield(false);
            TouchOffOverGamePropBool(kind, 0);
        })));
}

bool GameScene::TouchOffOverGamePropBool(int kind, int slot) {
    // True tells the caller that the level is over or that a failure has taken over. Running out
    // of customers or time returns false even though an offer is shown.
    if (BoolGameOver) return true;
    if (!GameScaneData.BoolPropNeedOpen) return false;
    // FailureKind is one above the event kind, so trash (2) is forbidden when FailureKind is 3,
    // and a FailureKind of 0 forbids nothing.
    const bool forbidden =
        kind >= EventPatience && kind <= EventThaw && GameScaneData.FailureKind == kind + 1;
    if (forbidden) {
        // Closes the gate before anything else happens, so a second event during the tutorial or
        // the offer is ignored. UseOverPropIdFunc opens it again.
        GameScaneData.BoolPropNeedOpen = false;
        if (ShieldNode != nullptr) ShieldNode->BoolOpenShield(true);
        GameControl::PauseNodeFunc();
        switch (kind) {
            case EventPatience: GameTeachSetParentInitFunc(this, slot); break;
            case EventBurnt: GameTeachOverPropScorch(this, slot); break;
            case EventTrash: GameTeachOverPropTrash(this, slot); break;
            default: GameTeachOverPropThaw(this, slot); break;
        }
        // The scene was paused just above, so an ordinary action on it would never finish; the
        // delay needs the resumed timer node.
        afterOnTimer(this, kFailureTeachSeconds, [this, kind] {
            if (ShieldNode != nullptr) ShieldNode->BoolOpenShield(false);
            showRescueOffer(this, kind, true);
        });
        return true;
    }
    if (kind == EventCustomersUsedUp || kind == EventTimeUp) {
        GameScaneData.BoolPropNeedOpen = false;
        // No new customers may arrive while the offer is open. An accepted rescue starts the spawn
        // timer again through UsePropAddPeople.
        unschedule(kPeopleSpawnKey);
        GameControl::PauseNodeFunc();
        showRescueOffer(this, kind, false);
    }
    return false;
}

void GameScene::UseOverPropIdFunc(int kind) {
    if (SceneHooks != nullptr && SceneRestaurant != nullptr && SceneHooks->overUsePropId) {
        SceneHooks->overUsePropId(SceneRestaurant, kind);
    }
    OverGameAllFoodCancelled();
    for (GamePeopleNeedFood* bubble : PeopleNeedFoodNode) {
        if (bubble != nullptr) bubble->OverUsePropIdPeople(kind);
    }
    UsePropAddPeople(kind);
    // Reopened last, so an event raised by the steps above cannot bring up another offer while the
    // rescue is still being applied.
    GameScaneData.BoolPropNeedOpen = true;
}

void GameScene::UsePropAddPeople(int kind) {
    // Rescues from the four failures add nothing here and leave the spawn timer as it is.
    if (kind != EventCustomersUsedUp && kind != EventTimeUp) return;
    if (StatusBar != nullptr) {
        if (kind == EventTimeUp) {
            // The time-over mark is cleared before the 30 seconds are added, so the level no
            // longer counts as timed out when its countdown resumes.
            BoolTimeOver = false;
            StatusBar->UsePropAddTimeLabel(kMoreSeconds);
        } else {
            StatusBar->UsePropAddPeopleLabel(kMoreCustomers);
        }
    }
    TeachEndPeopleCreate(kRescueSpawnDelay);
}

void GameScene::ClearUseOverPropIdFunc(int kind) {
    if (kind != EventTimeUp) GameControl::ResumeNodeFunc();
    if (kind == EventPatience) {
        // Leaving changes the slots: walk a copy.
        GamePeopleNeedFood* bubbles[kPeopleSlots];
        std::copy(std::begin(PeopleNeedFoodNode), std::end(PeopleNeedFoodNode), bubbles);
        for (int k = 0; k < kPeopleSlots; ++k) {
            // One departure may empty or refill another slot. The pointers are compared before the
            // copy is used, so a bubble that has gone is never called.
            if (bubbles[k] != nullptr && PeopleNeedFoodNode[k] == bubbles[k]) {
                bubbles[k]->ClearOverUsePropIdPeople();
            }
        }
    }
    // Set before the end is requested, so the mark is in place when the end popup is built a
    // second later.
    BoolGameLost = true;
    CreateGameOverLayer(kDeclinedEndDelay);
}

void GameScene::CreateGameOverLayer(float delay) {
    // The first request wins; later ones, whatever their delay, change nothing.
    if (BoolGameOver) return;
    GameControl::SetIntDataInfoValue(saved_keys::kNowSceneId, kSceneIdLevelEnd, -1, -1, -1);
    BoolGameOver = true;
    if (ShieldNode != nullptr) ShieldNode->BoolOpenShield(true);
    OverGameAllFoodCancelled();
    if (StatusBar != nullptr) StatusBar->OverStopTimeLable(true);
    // The pause has to come before the timer node is made. The other way round it would freeze
    // that node too, and the end popup would never appear.
    GameControl::PauseNodeFunc();
    unschedule(kPeopleSpawnKey);
    afterOnTimer(this, delay, [this] {
        engine::Node* running = GameControl::GetNowGetRunningScene(-1);
        const LevelSceneHooks& hooks = levelSceneHooks();
        // The popup is built only when the delay has run out, so it sees the level's final state.
        // Even a delay of 0 goes through the timer.
        engine::Node* popup = hooks.createEndPopup ? hooks.createEndPopup(this) : nullptr;
        if (!hooks.createEndPopup)
            engine::log("GameScene: no end popup can be built; the level stays ended");
        if (running != nullptr && popup != nullptr)
            running->addChild(popup, kZGameOver, kTagGameOver);
    });
}
