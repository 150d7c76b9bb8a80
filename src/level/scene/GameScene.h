// The controller of one level: it takes the stamina point, resets the
// running level's record, builds the screen (touch shield, status bar, the
// centred 1560 by 720 game layer, pause button, foods menu, candy buttons,
// the restaurant of the house or venue and the four customer slots), routes
// served dishes to the customers and drives the restaurant through the hooks
// of its row (GameSceneRestaurants.h). Restaurants, customers, bubbles and
// popups call the operations below on the main thread once the set-up has
// finished.
//
// Implementation files: GameScene.cpp (set-up, pause button, developer
// buttons), GameSceneRestaurant.cpp (the restaurant slots and the calls
// through their hooks), GameSceneServe.cpp (serving, pet nuisance),
// GameScenePeople.cpp (customer flow), GameSceneCandies.cpp (candies) and
// GameSceneLevelEnd.cpp (failures, rescue and the level's end).
//
// THE LEVEL'S CLOCK. Time moves only through engine::Director::step, and a
// level has no clock of its own: three kinds of repeating timer and many
// one-shot delay chains, all on the engine's scheduler and action manager.
//
// - Customer spawn: "AutoCreatePeople" (kPeopleSpawnKey) on the scene,
//   every StatusBar->LevelPeopleRate seconds. Started by
//   TeachEndPeopleCreate: at the set-up (after 5 s; not while a tutorial
//   runs), at a tutorial's end and after a rescue (3 s). Stopped by the
//   rescue offer and by CreateGameOverLayer.
// - Each order bubble's patience: "AutoWaitTime" on the GamePeopleNeedFood,
//   one tick every PeopleWaitSpeed seconds (1 s; 0.5 s with the pet).
//   Started by startCountdown once the bubble has popped in, restarted by
//   a candy (first tick 1.8 s), the all-candies freeze's end (1 s) and the
//   pet. Stopped by the last dish served, the freeze, the pet (before its
//   restart), a failure tutorial or rescue taking over at zero patience,
//   and the bubble's removal.
// - Level countdown: "AutoPeopleTimeLabel" on the status bar, every 1 s,
//   timed levels only. Started when the status bar is built and by a time
//   rescue; stopped at zero (the time-up event) and by
//   OverStopTimeLable(true) at the level's end (OverStopTimeLable(false)
//   starts it again).
//
// The delay-and-call chains are actions: a Sequence of DelayTime and
// CallFunc run on a node (a bubble popping in and starting its patience, a
// departed customer's slot refilled, flights, tutorials' steps, the end and
// rescue popups through afterOnTimer, whose chain runs on a child node
// started unpaused inside the paused scene). The order-bubble relayout ("CollatingFoodPost", once,
// 1.25 s) is the one scheduler one-shot.
//
// Within one engine frame (see the README's engine frame order) all running
// actions step first, in the order their nodes first got an action and each
// node's in the order started, so every delay-and-call chain due in the
// frame fires before any timer. Then the timers fire in the order they were
// scheduled: at the start a timed level's countdown (scheduled as the status
// bar is built) before the spawn timer, then each bubble's patience in the
// order the bubbles started counting. Rescheduling a key that runs keeps its
// place; one stopped and started again goes to the end. A timer fires at
// most once a frame and a longer frame carries the rest over; what a
// callback schedules first runs in the next frame. GameControl::PauseNodeFunc
// (pause popup, failure tutorials, the level's end) pauses the actions and
// timers of the whole running scene; ResumeNodeFunc resumes them where they
// stood.
#pragma once

#include "data/DataReadGame.h"
#include "data/GameLevelConfiguration.h"
#include "data/GlobalRecords.h"
#include "engine/base/Types.h"
#include "level/tutorials/GameSceneTeachCom.h"
#include "toolkit/LiveScenes.h"

namespace engine {
class Layer;
class Node;
class Scene;
class Widget;
enum class TouchEventType;
}  // namespace engine

class GameCandiesNode;
class GameSceneCommon;
struct RestaurantHooks;
class GamePeople;
class GamePeopleNeedFood;
class GameStatusBar;
class ShieldLayer;
class GameSceneBiscuits;
class GameSceneWaffle;
class GameSceneFruitpie;
class GameSceneCake;
class GameSceneCoffee;
class GameSceneSandWich;
class GameScene_7_Kebab;
class GameScene_8_Barbecue;
class GameScene_9_Pizza;
class PartySandbeach;
class PartySnowfield;

class GameScene : public GameSceneTeachCom, public GameLevelConfiguration, public DataReadGame {
public:
    static constexpr int kPeopleSlots = 4;
    static constexpr float kGameLayerWidth = 1560.f;
    static constexpr float kGameLayerHeight = 720.f;
    // z orders on the game layer and on the scene object.
    static constexpr int kZPeople = 1;
    static constexpr int kZPeopleSeated = 2;
    static constexpr int kZRestaurant = 5;
    static constexpr int kZNeedFood = 6;
    static constexpr int kZPauseButton = 7;
    static constexpr int kZStatusBar = 10;
    static constexpr int kZGameLayer = 10;
    static constexpr int kZShield = 100;
    static constexpr int kZDeveloper = 102;
    static constexpr int kZLoading = 100;
    // The level popups on the running scene.
    static constexpr int kZPausePopup = 12;
    static constexpr int kTagPausePopup = 530;
    static constexpr int kZPropNeed = 11;
    static constexpr int kTagPropNeed = 3;
    static constexpr int kZGameOver = 13;
    static constexpr int kTagGameOver = 4;

    // A new scene whose only child is a new level scene for the level of the
    // loading record.
    static engine::Scene* scene();
    static GameScene* create();

    GameScene();
    ~GameScene() override;
    bool init() override;
    const char* typeName() const override { return "GameScene"; }

    // ---- what restaurants, stations and tutorials call ----------------------
    bool BoolPeopleNeedFood(int foodId);
    engine::Vec2 PostPeopleShortTimeFood(int foodId);
    bool TouchOffOverGamePropBool(int kind, int slot);
    void AutoCreatePeople(float ignored);
    void TeachEndPeopleCreate(float delay);
    void SetBoolTeachPeopleWait(bool run);
    void GameTeachSceneNextStep(bool forced);
    void SetPetSpeedPeople(bool on);

    // ---- customers, bubbles, status bar, candies and popups -----------------
    void PeopleShowNeedFood(int slot, int seat);
    void GamePeopleLeave(int slot);
    void DeletePeople(int slot, int seat);
    void DeletePeopleNeedNode(int slot);
    void SetPeopleNodeZoder(int slot, int z);
    bool GetPlayPeopleSound();
    void PropAllPeopleLeave();
    void WaitTimeBoolGameOverWinOrProp(int kind);
    int ShortPeopleTimeId();
    bool CandiesAllUseShow();
    void PauseSetPropUpdataInfo();
    void UseOverPropIdFunc(int kind);
    void ClearUseOverPropIdFunc(int kind);
    void CreateGameOverLayer(float delay);
    // Gives back the stamina point the level's start took, once, never
    // above the maximum; nothing when the start took none.
    void GiveBackStartVit();
    void OverGameAllFoodCancelled();
    // The level's restaurant's own tutorial, through the row of the house
    // or venue in LoadingStaticData; null when it has none (only the first
    // house's row gives one).
    GameSceneTeachCom* RestaurantTeachNode() const;
    void UsePropAddPeople(int kind);
    void CreatePeopleFunc();

    // ---- state ---------------------------------------------------------------
    int PeopleWaitCreateNum = 0;
    int PeopleNeedIndex = 0;
    bool BoolGameLost = false;
    // The level's start took a stamina point (no infinite stamina, at least
    // one point to spend).
    bool BoolVitTaken = false;
    bool BoolTimeOver = false;
    bool BoolTeach = false;
    int TeachFoodIdFirst = -1;
    int TeachFoodIdMore = -1;
    int TeachPeoplePost = 0;
    GameStatusBar* StatusBar = nullptr;
    ShieldLayer* ShieldNode = nullptr;
    engine::Layer* GameLayer = nullptr;
    GameCandiesNode* CandiesNode = nullptr;
    GamePeople* PeopleNode[kPeopleSlots] = {};
    int PeopleLookId[kPeopleSlots] = {-1, -1, -1, -1};
    GameSceneBiscuits* GameBiscuits = nullptr;
    engine::Size VisibleSize;
    engine::Node* SceneLayer = nullptr;
    bool PropBoolSeen[kPropCount] = {};
    GameSceneWaffle* GameWaffle = nullptr;
    GameSceneFruitpie* GameFruitpie = nullptr;
    GameSceneCake* GameCake = nullptr;
    GameSceneCoffee* GameCoffee = nullptr;
    GameSceneSandWich* GameSandWich = nullptr;
    GameScene_7_Kebab* GameKebab = nullptr;
    GameScene_8_Barbecue* GameBarbecue = nullptr;
    GameScene_9_Pizza* GamePizza = nullptr;
    PartySandbeach* GameSandbeach = nullptr;
    PartySnowfield* GameSnowfield = nullptr;
    bool BoolPeopleSound = true;
    bool BoolGameOver = false;
    int PeopleSumNum = 0;
    bool BoolCandiesAll = false;
    GamePeopleNeedFood* PeopleNeedFoodNode[kPeopleSlots] = {};
    float PeopleWaitSpeed = 1.f;
    bool BoolPetSpeed = false;

private:
    // The patience and tip of the eight customer looks for this level.
    void InitPeopleLookInfo();
    void firstLevelUnlock();
    void CreateGamePauseUI();
    void PlayPauseGameButton(engine::Widget* button, engine::TouchEventType type);
    // Builds the restaurant of the level; false (logged) when there is none.
    bool CreateSceneLayer();
    // The level cannot run: back to the map through the loading layers.
    void leaveToMap();
    void CreateGamePeopleFunc();
    void InitDeveloperUI();
    void developerRestart();
    void developerMap();
    void developerSkip();

    // The running restaurant's row of hooks and the restaurant itself; null
    // while there is none.
    const RestaurantHooks* SceneHooks = nullptr;
    GameSceneCommon* SceneRestaurant = nullptr;
};
