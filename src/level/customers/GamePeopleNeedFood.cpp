/*
 * Runs the order bubble of a seated customer: it pops in, receives its dishes and counts the
 * patience down. CreateNeedFood sets up the bar and starts two delayed steps, fillOrder and
 * startCountdown. From then on two clocks run side by side, the bar's shrinking action and a tick
 * that lowers WaitTimeNow; both take their pace from PeopleWaitSpeed, so they must be stopped and
 * started together. Each tick turns the patience left into the bar colour, the customer's mood and
 * the heart, and when none is left the customer usually leaves angry.
 */
#include "level/customers/GamePeopleNeedFood.h"

#include <algorithm>
#include <string>

#include "data/GameScaneData.h"
#include "data/GlobalRecords.h"
#include "data/NewGameDataInfoClass.h"
#include "data/SavedKeys.h"
#include "data/SavedValues.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ProgressTimer.h"
#include "level/customers/GamePeople.h"
#include "level/orders/NeedFoodBiscuits.h"
#include "level/scene/GameScene.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAudio.h"

namespace {

// Scheduling and unscheduling must use the same key, or the ticks could not be stopped.
constexpr const char* kTickKey = "AutoWaitTime";
constexpr const char* kBarFrames[] = {"GameScene/FoodNeed/Pro_Green.png",
                                      "GameScene/FoodNeed/Pro_Yellow.png",
                                      "GameScene/FoodNeed/Pro_Red.png"};
// Same order as kBarFrames; the bar state indexes both.
constexpr int kBarMoods[] = {GamePeople::MoodIdNormal, GamePeople::MoodIdImpatient,
                             GamePeople::MoodIdAngry};
constexpr const char* kBgFrame = "GameScene/FoodNeed/Need_Bg.png";
constexpr const char* kHeartFrame = "GameScene/FoodNeed/move_logo_heart.png";
constexpr engine::Vec2 kHolderPositions[] = {{415, 535}, {691, 535}, {967, 535}, {1243, 535}};
constexpr float kBgX = -83;
constexpr engine::Vec2 kBarPosition{129, 116};
constexpr engine::Vec2 kHeartPosition{8, 67};
constexpr float kHeartScale = 0.8f;
constexpr int kHeartsLevel = 1;
constexpr int kHalfHintTeach = 9;

// The percentage of the bar for the patience left; 0 for a patience of 0.
float barPercent(float now, float max) {
    // 30 of 40 gives 75. The clamp keeps a patience below zero or above the maximum within the
    // bar.
    return max > 0 ? std::clamp(now / max * 100.f, 0.f, 100.f) : 0.f;
}

}  // namespace

GamePeopleNeedFood* GamePeopleNeedFood::create(GameScene* scene, int slot) {
    return engine::createObject<GamePeopleNeedFood>(scene, slot);
}

bool GamePeopleNeedFood::init(GameScene* scene, int slot) {
    if (!engine::Layer::init()) return false;
    VisibleSize = engine::Director::instance().getVisibleSize();
    GameSceneThis = scene;
    PeopleIndex = slot;
    BoolFoodMove = false;
    return true;
}

// The scene's entry may itself be null, so callers check the result even for a valid slot.
GamePeople* GamePeopleNeedFood::people() const {
    if (GameSceneThis == nullptr || PeopleIndex < 0 || PeopleIndex >= GameScene::kPeopleSlots) {
        return nullptr;
    }
    return GameSceneThis->PeopleNode[PeopleIndex];
}

int GamePeopleNeedFood::look() const {
    const GamePeople* customer = people();
    const int id = customer != nullptr ? customer->PeopleLookId : 0;
    // Falls back to 0 so that the patience table is always indexed within its range.
    return id >= 0 && id < kLookCount ? id : 0;
}

void GamePeopleNeedFood::CreateNeedFood(int seat, int dishes) {
    // Keeps the holder position in range: seat 7 becomes 3 and seat -1 becomes 0.
    PeoplePost = std::clamp(seat, 0, GameScene::kPeopleSlots - 1);
    BoolPeopleWait = true;
    NeedMoneyNum = 0;
    engine::Node* holder = engine::Node::create();
    addChild(holder);
    holder->setPosition(kHolderPositions[PeoplePost]);
    const float bgY = NewGameDataInfoClass::GetNeedMenuPostY(LoadingStaticData.HouseId);
    NeedBgSprite =
        GameControl::CreateSpriteWith(kBgFrame, holder, 2, {kBgX, bgY}, 1.f, {0.5f, 0.5f});
    McAudio::playEffect(sound_effects::kNeedShow);
    // Starts small and squashed, then overshoots in width and height by turns and settles at full
    // size after about 0.48 s.
    NeedBgSprite->setScale(0.3f, 0.6f);
    NeedBgSprite->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1166667, 0.7f, 1.2f),
                                                     engine::ScaleTo::create(0.1166667, 1.2f, 1.f),
                                                     engine::ScaleTo::create(0.1333333, 0.9f, 1.1f),
                                                     engine::ScaleTo::create(0.1166667, 1.f, 1.f)));

    WaitTimeMax = WaitTimeNow = PeopleSaveLook.GameWaitTime[look()];
    ProBarNode = GameControl::CreateProgressTimer(
        kBarFrames[BarGreen], engine::ProgressTimer::Type::Bar, kBarPosition, false);
    // With the midpoint at 0 and change along y only, the bar drops in height and keeps its width.
    ProBarNode->setMidpoint({0, 0});
    ProBarNode->setBarChangeRate({0, 1});
    NeedBgSprite->addChild(ProBarNode, 3);
    // The key is built once; the flag itself is read from the store each time.
    static const std::string halfHintKey =
        SavedValues::DataInfoKey(saved_keys::kTeachPending, kHalfHintTeach, -1, -1);
    if (SavedValues::GetBoolDataInfoKey(halfHintKey, false)) {
        // One above half: a patience of 40 starts at 21, still green, and the first tick brings it
        // to 20, which turns the bar yellow.
        WaitTimeNow = WaitTimeMax * 0.5f + 1;
    }
    ProBarNode->setPercentage(barPercent(WaitTimeNow, WaitTimeMax));
    ProBarState = BarGreen;
    BoolStateChange = true;
    if (GamePeople* customer = people()) {
        // The mood is set before the loop starts, so that the first animation is the normal one.
        customer->SetPeopleActMoodId(GamePeople::MoodIdNormal);
        customer->SetPeopleNormalMood();
    }
    if (GameScaneData.WinConKind == kHeartsLevel) {
        HeartSprite = GameControl::CreateSpriteWith(kHeartFrame, ProBarNode, 2, kHeartPosition,
                                                    kHeartScale, {0.5f, 0.5f});
        // SetHeartState ignores a state already held, so the flag must be false for the heart to
        // appear.
        BoolHeartShow = false;
        SetHeartState(true, 0.5f);
    }
    // The fill runs on the bubble, not on the bar: refills and pauses stop
    // the bar's actions and must not cancel a pending order.
    runAction(
        engine::Sequence::create(engine::DelayTime::create(kFillDelay),
                                 engine::CallFunc::create([this, dishes] { fillOrder(dishes); })));
    runAction(engine::Sequence::create(engine::DelayTime::create(kCountdownDelay),
                                       engine::CallFunc::create([this] { startCountdown(); })));
}

void GamePeopleNeedFood::fillOrder(int dishes) {
    NeedFoodNode = NeedFoodBiscuits::create(GameSceneThis, PeoplePost);
    // Without an order node there is nothing to serve, so the customer leaves instead of waiting
    // at an empty bubble.
    if (NeedFoodNode == nullptr) {
        PeopleLeaveFunc(true);
        return;
    }
    addChild(NeedFoodNode);
    NeedFoodNode->CreateNeedFoodSprite(NeedBgSprite, dishes);
    if (NeedFoodNode->NeedFoodNum <= 0) {
        // Nothing could be ordered: the customer goes at once, owing nothing.
        PeopleLeaveFunc(true);
        return;
    }
    // The last dish begins to appear after one step for each dish before it; a single dish gives
    // just 0.25 s.
    const float open = (NeedFoodNode->NeedFoodNum - 1) * NeedFoodBiscuits::kPopInStep + 0.25f;
    runAction(engine::Sequence::create(engine::DelayTime::create(open),
                                       engine::CallFunc::create([this] { BoolNeedOpen = true; })));
}

void GamePeopleNeedFood::startCountdown() {
    if (GameSceneThis->BoolCandiesAll) return;  // the freeze's end starts it
    // In a tutorial the scene's next step is run instead, and no countdown starts here.
    if (GameSceneThis->BoolTeach) {
        GameSceneThis->GameTeachSceneNextStep(true);
        return;
    }
    runBarDown();
    scheduleTicks(GameSceneThis->PeopleWaitSpeed);
}

// PeopleWaitSpeed is the seconds one point of patience lasts: 40 points take 40 s at 1 and 20 s at
// 0.5. The action starts from the bar's present height, so it also resumes after a pause.
void GamePeopleNeedFood::runBarDown() {
    ProBarNode->runAction(
        engine::ProgressTo::create(WaitTimeNow * GameSceneThis->PeopleWaitSpeed, 0));
}

void GamePeopleNeedFood::scheduleTicks(float firstTick) {
    schedule([this](float dt) { AutoWaitTime(dt); }, GameSceneThis->PeopleWaitSpeed,
             engine::Node::kRepeatForever, firstTick, kTickKey);
}

void GamePeopleNeedFood::stopCountdown() {
    unschedule(kTickKey);
}

// Pauses or resumes both clocks. WaitTimeNow is kept over a pause, and the next tick comes a full
// interval after resuming.
void GamePeopleNeedFood::SetPeopleAutoTimeWait(bool run) {
    if (ProBarNode == nullptr) return;
    if (run) {
        runBarDown();
        scheduleTicks(GameSceneThis->PeopleWaitSpeed);
        return;
    }
    ProBarNode->stopAllActions();
    stopCountdown();
}

// Both clocks read PeopleWaitSpeed only when they start, so a changed speed takes effect through
// this restart.
void GamePeopleNeedFood::PetSetSpeedTimeFunc() {
    SetPeopleAutoTimeWait(false);
    SetPeopleAutoTimeWait(true);
}

void GamePeopleNeedFood::AutoWaitTime(float) {
    WaitTimeNow -= 1;
    // Updated before the check for zero, so the colour and mood also follow the last tick.
    SetProBarStateSprite();
    if (WaitTimeNow > 0) return;
    const bool firstLevel = !LoadingStaticData.BoolParty && LoadingStaticData.HouseId == 0 &&
                            LoadingStaticData.LevelId == 0 && LoadingStaticData.LevelStar == 0;
    // Here the patience may run out without the customer leaving: the ticks stop and the bubble
    // stays.
    if (firstLevel || GameSceneThis->TouchOffOverGamePropBool(0, PeoplePost)) {
        stopCountdown();
        return;
    }
    // The final mood is set before the leaving starts, so a colour change can no longer replace
    // it.
    if (BoolPeopleWait) {
        if (GamePeople* customer = people())
            customer->SetPeopleActMoodId(GamePeople::MoodIdLeaveAngry);
        PeopleLeaveFunc(false);
    }
}

// For a patience of 40 the bar is green above 20, yellow above 10 up to 20, and red from 10 down.
// Each branch acts only when the colour differs, so a steady state costs nothing, and patience
// that has risen again brings the earlier colour back.
void GamePeopleNeedFood::SetProBarStateSprite() {
    const float half = WaitTimeMax * 0.5f;
    const float quarter = WaitTimeMax * 0.25f;
    if (WaitTimeNow > half && ProBarState != BarGreen) {
        SetProBarChangeState(BarGreen);
        SetHeartState(true, 0.2f);
    } else if (WaitTimeNow > quarter && WaitTimeNow <= half && ProBarState != BarYellow) {
        SetProBarChangeState(BarYellow);
        SetHeartState(false, 0.2f);
    } else if (WaitTimeNow <= quarter && ProBarState != BarRed) {
        SetProBarChangeState(BarRed);
        SetHeartState(false, 0.2f);
    }
}

void GamePeopleNeedFood::SetProBarChangeState(int colour) {
    // While BoolStateChange is false, the colour and the mood tied to it both stay as they are.
    if (colour == ProBarState || !BoolStateChange || ProBarNode == nullptr) return;
    ProBarNode->setSprite(
        GameControl::CreateSpriteWith(kBarFrames[colour], nullptr, 0, {0, 0}, 1.f, {0.5f, 0.5f}));
    if (GamePeople* customer = people()) customer->SetPeopleActMoodId(kBarMoods[colour]);
    ProBarState = colour;
}

void GamePeopleNeedFood::SetHeartState(bool show, float delay) {
    if (GameScaneData.WinConKind != kHeartsLevel || HeartSprite == nullptr) return;
    // Yellow and red both ask for a hidden heart; the second request must not restart the fading.
    if (BoolHeartShow == show) return;
    BoolHeartShow = show;
    // Drops a showing or hiding still under way, whose last step could otherwise undo the new
    // state.
    HeartSprite->stopAllActions();
    if (show) {
        // Hiding leaves the heart invisible, transparent and shrunk, so all three are reset before
        // it springs up from 0.
        HeartSprite->setVisible(true);
        HeartSprite->setOpacity(255);
        HeartSprite->setScale(0);
        HeartSprite->runAction(engine::Sequence::create(
            engine::DelayTime::create(delay),
            engine::EaseElasticOut::create(engine::ScaleTo::create(0.6, kHeartScale), 0.9)));
        return;
    }
    // The fade is over after 0.17 s but the scaling takes about 0.42 s, and Hide waits for the
    // longer of the two.
    HeartSprite->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::FadeOut::create(0.1666667),
                              engine::Sequence::create(engine::ScaleTo::create(0.15, 1.1f),
                                                       engine::ScaleTo::create(0.1, 0.95f),
                                                       engine::ScaleTo::create(0.1666667, 0.65f))),
        engine::Hide::create()));
}
