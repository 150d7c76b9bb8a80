// The controller of one level: it takes the stamina point, resets the
// running level's record, builds the screen (touch shield, status bar, the
// centred 1560 by 720 game layer, pause button, foods menu, candy buttons,
// the restaurant of the house or venue and the four customer slots), routes
// served dishes to the customers and drives the restaurant through its five
// hooks. Restaurants, customers, bubbles and popups call the operations
// below on the main thread once the set-up has finished.
//
// Implementation files: GameScene.cpp (set-up, pause button, developer
// buttons), GameSceneRestaurant.cpp (the restaurant and its hooks),
// GameSceneServe.cpp (serving, pet nuisance), GameScenePeople.cpp (customer
// flow) and GameSceneLevelEnd.cpp (failures, rescue and the level's end).
#pragma once

#include "toolkit/LiveScenes.h"
#include "data/DataReadGame.h"
#include "data/GameLevelConfiguration.h"
#include "data/GlobalRecords.h"
#include "engine/base/Types.h"
#include "level/tutorials/GameSceneTeachCom.h"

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
    void OverGameAllFoodCancelled();
    void UsePropAddPeople(int kind);
    void CreatePeopleFunc();

    // ---- state ---------------------------------------------------------------
    int PeopleWaitCreateNum = 0;
    int PeopleNeedIndex = 0;
    bool BoolGameLost = false;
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
    void PauseGameButton(engine::Widget* button, engine::TouchEventType type);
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
