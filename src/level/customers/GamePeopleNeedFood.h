// The order bubble of one seated customer. It pops in above the seat with
// the customer's dishes, holds the customer's patience and counts it down one
// tick per PeopleWaitSpeed seconds on a bar that turns green, yellow and red
// (setting the customer's mood to match), shows a heart on green in hearts
// levels, takes served dishes and keeps the bill (prices plus the look's tip
// at the last dish), and lets the customer go, paying the bill to the status
// bar. A customer whose patience runs out is reported as a failure event.
//
// Implementation files: GamePeopleNeedFood.cpp (the order, the countdown,
// the bar and the heart) and GamePeopleNeedFoodServe.cpp (serving, leaving
// and the refills).
#pragma once

#include "data/DataGame.h"
#include "data/PeopleData.h"
#include "engine/base/Types.h"
#include "engine/core/Layer.h"

namespace engine {
class Node;
class ProgressTimer;
class Sprite;
}  // namespace engine

class GamePeople;
class GameScene;
class NeedFoodBiscuits;

class GamePeopleNeedFood : public engine::Layer, public DataGame, public PeopleData {
public:
    // Bar colours.
    enum ProBarColour : int { BarGreen = 0, BarYellow = 1, BarRed = 2 };

    static constexpr float kFillDelay = 0.2333333f;
    static constexpr float kCountdownDelay = 0.8333333f;
    static constexpr float kServeReaction = 0.4f;
    static constexpr float kServeShown = 0.8f;
    static constexpr float kPartialServeTicks = 5;
    static constexpr float kCandyFirstTick = 1.8f;
    static constexpr float kFreezeEndFirstTick = 1.0f;
    static constexpr float kRefillSeconds = 0.8f;

    static GamePeopleNeedFood* create(GameScene* scene, int slot);
    using engine::Layer::init;
    virtual bool init(GameScene* scene, int slot);
    const char* typeName() const override { return "GamePeopleNeedFood"; }

    // Shows the bubble over the seat and starts an order of `dishes`.
    void CreateNeedFood(int seat, int dishes);
    // Active and the order still wants the food id.
    bool BoolPeopleFoodTrue(int foodId);
    // Serves one dish of the id; where it sat in the bubble, or (0, 0) and
    // nothing else when the bubble is not active or does not want it.
    engine::Vec2 Vec2NeedFoodShort(int foodId);
    // Starts (true) or stops (false) the bar and the countdown.
    void SetPeopleAutoTimeWait(bool run);
    // Restarts bar and countdown at the level scene's current speed.
    void PetSetSpeedTimeFunc();
    // Full patience and a fresh countdown, first tick 1.8 s later.
    void AddPeopleWaitTimeMax();
    // The all-candies freeze: full patience held, then the countdown again.
    void AddWaitMaxStopLabel();
    void PropCandiesAllTimeOut();
    // A rescue: kind 0 gives full patience; other kinds change nothing.
    void OverUsePropIdPeople(int kind);
    // A declined rescue sends off a customer whose patience ran out.
    void ClearOverUsePropIdPeople();
    // The customer goes: pays what it owes and the bubble is removed. Once
    // only: later calls do nothing.
    void PeopleLeaveFunc(bool sentAway);

    GameScene* GameSceneThis = nullptr;
    int PeopleIndex = 0;
    int ProBarState = BarGreen;
    NeedFoodBiscuits* NeedFoodNode = nullptr;
    bool BoolNeedOpen = false;  // dishes popped in and not leaving
    int PeoplePost = 0;
    engine::Size VisibleSize;
    engine::Sprite* NeedBgSprite = nullptr;
    bool BoolStateChange = true;
    engine::ProgressTimer* ProBarNode = nullptr;
    bool BoolPeopleWait = false;  // still waits for dishes
    engine::Sprite* HeartSprite = nullptr;
    bool BoolHeartShow = false;
    int NeedMoneyNum = 0;
    bool BoolFoodMove = false;  // a served dish is being shown
    float WaitTimeNow = 0.f;    // patience left, in ticks
    float WaitTimeMax = 0.f;

private:
    GamePeople* people() const;
    int look() const;
    void fillOrder(int dishes);
    void startCountdown();
    void runBarDown();
    void scheduleTicks(float firstTick);
    void stopCountdown();
    void AutoWaitTime(float ignored);
    void SetProBarStateSprite();
    void SetProBarChangeState(int colour);
    void SetHeartState(bool show, float delay);
    void SetMoveHeartAct();
    void partialServeReaction();
    void lastDishReaction();
    void dishShown(bool last);
    void setMoodFromPatience();

    bool BoolLeft = false;  // PeopleLeaveFunc has run
};
