/*
 * Moves the carrier sprite between the screen edges and the seat while the figure on it bobs.
 * PeopleMovePostId must come first, since it stores the pointers the other methods use; arrived
 * then has the scene show the order. Either way out ends in walkedOff, which has the scene empty
 * the slot. MoveState lets only the first request to leave take effect, and BoolMoveStop tells the
 * bobbing to end.
 */
#include "level/customers/GamePeopleMove.h"

#include "data/GlobalRecords.h"
#include "data/NewGameDataInfoClass.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "level/customers/GamePeople.h"
#include "level/scene/GameScene.h"

namespace {

// One bobbing cycle: down, a small dip and back, up, a pause (0.6091667 s).
constexpr float kBobDown = -12;
constexpr float kBobDip = -3;
constexpr double kBobLong = 0.17;
constexpr double kBobShort = 0.0708333;
constexpr double kBobPause = 0.1275;

}  // namespace

GamePeopleMove* GamePeopleMove::create() {
    return engine::createObject<GamePeopleMove>();
}

bool GamePeopleMove::init() {
    if (!engine::Layer::init()) return false;
    VisibleSize = engine::Director::instance().getVisibleSize();
    return true;
}

void GamePeopleMove::PeopleMovePostId(GameScene* scene, int slot, GamePeople* people) {
    GameSceneThis = scene;
    PeopleIndex = slot;
    PeopleThis = people;
    PeoplePost = people->PeoplePost;
    PeopleBody = people->PeopleBody;
    PeopleActNode = people->PeopleActNode;
    PeoplePostY = NewGameDataInfoClass::InitPeoplePostY(LoadingStaticData.HouseId);
    BoolMoveStop = false;
    // The seat indexes the table unchecked here; CreatePeopleEnter has already limited it to 0-3.
    const SeatWalk& walk = kSeatWalk[PeoplePost];
    const bool fromRight = engine::random() % 2 == 1;
    MoveState = fromRight ? MoveFromRight : MoveFromLeft;
    PeopleBody->setScaleX(fromRight ? 1.f : -1.f);
    PeopleBody->setPosition(fromRight ? walk.rightStartX : walk.leftStartX, PeoplePostY);
    // The table's times keep close to kPace: seat 0 from the left is 467 + 248 = 715 units in 2.42
    // s, about 295 a second.
    const double seconds = fromRight ? walk.rightSeconds : walk.leftSeconds;
    PeopleBody->runAction(
        engine::Sequence::create(engine::MoveTo::create(seconds, {walk.seatX, PeoplePostY}),
                                 engine::CallFunc::create([this] { arrived(); })));
    startBobbing();
}

void GamePeopleMove::arrived() {
    GameSceneThis->SetPeopleNodeZoder(PeopleIndex, GameScene::kZPeopleSeated);
    // A customer from the left walked in mirrored; seated, it faces the normal way again.
    PeopleBody->setScaleX(1);
    BoolMoveStop = true;
    GameSceneThis->PeopleShowNeedFood(PeopleIndex, PeoplePost);
}

void GamePeopleMove::PeopleMoveLeave() {
    if (MoveState == MoveLeave || MoveState == MoveTurnBack) return;
    MoveState = MoveLeave;
    const float x = PeopleBody->getPositionX();
    // Ends an unfinished walk in and also the mood loop, whose delays run on the carrier.
    PeopleBody->stopAllActions();
    if (engine::random() % 2 == 1) {
        PeopleBody->setScaleX(-1);
        // From seat 0 this is (1700 - 467) / 295, about 4.2 s.
        walkOff(kLeaveRightX, (kLeaveRightX - x) / kPace);
    } else {
        PeopleBody->setScaleX(1);
        walkOff(kLeaveLeftX, (x + kLeaveLeftLead) / kPace);
    }
    // Must be cleared before the bobbing starts, because RunPeopleMoveAct does nothing while it is
    // set.
    BoolMoveStop = false;
    startBobbing();
}

void GamePeopleMove::StopAllActLeave() {
    if (MoveState == MoveLeave || MoveState == MoveTurnBack) return;
    PeopleBody->stopAllActions();
    // True once the customer has arrived; one still walking in keeps its bobbing.
    if (BoolMoveStop) {
        BoolMoveStop = false;
        startBobbing();
    }
    const float x = PeopleBody->getPositionX();
    // The state still names the side it came from, so it is overwritten only after this choice.
    if (MoveState == MoveFromLeft) {
        PeopleBody->setScaleX(1);
        walkOff(kBackLeftX, (x - kBackLeftX) / kPace);
    } else {
        PeopleBody->setScaleX(-1);
        walkOff(kBackRightX, (kBackRightX - x) / kPace);
    }
    MoveState = MoveTurnBack;
}

void GamePeopleMove::walkOff(float x, float seconds) {
    PeopleBody->runAction(engine::Sequence::create(
        engine::MoveTo::create(seconds > 0 ? seconds : 0, {x, PeoplePostY}),
        engine::CallFunc::create([this] { walkedOff(); })));
}

void GamePeopleMove::walkedOff() {
    BoolMoveStop = true;
    PeopleBody->stopAllActions();
    // The slot removes this walk; the scene is told last.
    GameSceneThis->DeletePeople(PeopleIndex, PeoplePost);
}

void GamePeopleMove::startBobbing() {
    // A cycle still running goes on and repeats itself.
    if (PeopleActNode->getActionByTag(kBobTag) == nullptr) RunPeopleMoveAct();
}

void GamePeopleMove::RunPeopleMoveAct() {
    if (BoolMoveStop || PeopleActNode == nullptr) return;
    // A stopped bobbing has no target; one still running is not run twice.
    if (bobbing_ == nullptr || bobbing_->getTarget() != nullptr) {
        // The moves add up to zero (-12 - 3 + 3 + 12), so repeating the cycle does not shift the
        // figure.
        auto* cycle = engine::Sequence::create(engine::MoveBy::create(kBobLong, {0, kBobDown}),
                                               engine::MoveBy::create(kBobShort, {0, kBobDip}),
                                               engine::MoveBy::create(kBobShort, {0, -kBobDip}),
                                               engine::MoveBy::create(kBobLong, {0, -kBobDown}),
                                               engine::DelayTime::create(kBobPause),
                                               engine::CallFunc::create([this] {
                                                   // Checked only at the end of a cycle, when the
                                                   // figure is back at the height it started from.
                                                   if (BoolMoveStop)
                                                       PeopleActNode->stopActionByTag(kBobTag);
                                               }));
        bobbing_ = engine::RepeatForever::create(cycle);
        bobbing_->setTag(kBobTag);
    }
    PeopleActNode->runAction(bobbing_.get());
}
