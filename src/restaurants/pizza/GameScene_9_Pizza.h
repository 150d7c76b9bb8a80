// The pizza shop of house 8. A pizza is picked from one of three piles onto
// the pick board, baked in one of up to three ovens, moved to the cutting
// board and cut by taps; its slices fill the vessel of its kind and are laid
// from there onto the serving plate with chili and shrimp. Drinks are a cup
// from the table sprinkled with up to three dusts. Chili, shrimp, the cup
// stock and the dusts run out and are refilled on a timer. The kitchen class
// Level_9_Pizza holds the stations; the scene class GameScene_9_Pizza adds
// the tutorial object, the touch routing and the release of presses.
// Layout, menu and schedules are data (PizzaLayout.h).
//
// Implementation files: GameScene_9_Pizza.cpp (creator, routing, release),
// PizzaKitchen.cpp (building, pick and bake, cutting board), PizzaServe.cpp
// (serving plate, drinks, refills, serving, trash, props), PizzaSprites.cpp
// (sprite helpers), TeachScene_9_Pizza.cpp (the tutorial object).
#pragma once

#include <functional>

#include "engine/base/Types.h"
#include "level/orders/PizzaPlateInfo.h"
#include "level/tutorials/GameSceneTeachCom.h"
#include "restaurants/kitchen/KitchenFrame.h"
#include "restaurants/kitchen/KitchenLesson.h"
#include "restaurants/pizza/PizzaLayout.h"

class GameScene;

// The plate table, copied from its constant rows.
class DataHouse_9_Pizza {
public:
    DataHouse_9_Pizza() : PizzaPlateInfo(pizzaplates::kPlateInfo) {}
    std::array<pizzaplates::PlateInfo, pizzaplates::kPlateCount> PizzaPlateInfo;
};

// The first level's lesson: one plate of two slices from pile to customer.
// Without a running lesson every gate is open and steps do nothing.
class TeachScene_9_Pizza : public KitchenLesson, public DataHouse_9_Pizza {
public:
    TeachScene_9_Pizza();
    static TeachScene_9_Pizza* create();

    // Whether the lesson is pending for this level index.
    static bool Pending(int levelIndex);
    void CreateInitTeach(GameScene* scene, int house, int script);
    void SetTeachStepFunc() override;
    bool Running() const { return TeachScriptId >= 0; }

private:
    void endTeach();
};

// The kitchen.
class Level_9_Pizza : public KitchenFrame, public DataHouse_9_Pizza {
public:
    using Vec2 = engine::Vec2;

    Level_9_Pizza();

    void CreateTableGoodsInit(TeachScene_9_Pizza* teach);
    // ---- the pizza line ------------------------------------------------------
    void ClickPizzaPile(int kind);
    void ClickMainPizza();
    int ClickOvenFoods(Vec2 point) const;
    void OvenFoodsToWork(int oven);
    void WorkClickPizza();
    void OvenFoodsPropScorch(int oven);
    void OvenFoodsSetTexture(int oven);
    void WrokClickPizzaAct();
    void PizzaClickEndComplete();
    void PizzaVesselAddFoods(int kind);
    void TrashDeleteGoods(int kind, int index);
    void ShakeMainPlate(int element);
    // ---- plate, drinks and refills ---------------------------------------------
    void ClickAddPizzaFoods(int kind);
    void ClickAddPizzaChilliShrimp(int item);
    void PizzaMenuSetSign();
    void ClickDrinksRepair();
    void ClickAddTableDrinks(int cup);
    void ClickAddTableDust(int item);
    void ReplenishFoodsFillUp(int item);
    void ReplenishComplete(int item, int kitchen);
    void ReplenishFoods(int item, bool show);
    void ReplenishFoodsNull(int item);
    void DrinksAutoShipments(int cup);
    void DrinksReplenishTable(int cup);
    // ---- serving and trash -----------------------------------------------------
    bool PeopleClickPizzaPlate(Vec2 point);
    bool PeopleClickDrinks(Vec2 point);
    void PeopleMoveFood(Vec2 target, int kind);
    bool ClickDeleteTrash(Vec2 point);
    void GoodsTouchEndRunAct(Vec2 point, int element);
    // ---- hooks -----------------------------------------------------------------
    void PauseUsePropAct(int prop);
    void OverUsePropId(int kind);

    // Whether the lesson runs (the tutorial object's script), for the
    // chain's "no burning while taught".
    bool TeachRunning() const override;
    static bool AutoCutOn();
    // The picture of a chili or dust content with `left` portions left.
    int StockPicture(int item, int left) const;

    TeachScene_9_Pizza* TeachObject = nullptr;
    bool PressFlag[pizza::kPressFlags] = {};

    // Counts clamped to the arrays; 0 for a locked kitchen.
    int OvenNum = 0;
    int CutTaps = 1;
    int SliceNum[pizza::kKinds] = {};

    engine::Sprite* PileSprite[pizza::kKinds] = {};
    engine::Sprite* PileHit[pizza::kKinds] = {};
    engine::Sprite* PickSprite = nullptr;
    engine::Sprite* PickHit = nullptr;
    engine::Sprite* PickTopping = nullptr;
    int PickKind = -1;
    int PickTrashTaps = 0;

    KitchenCookRule OvenRule;
    KitchenCookSlot Oven[pizza::kOvens];
    bool OvenBusy[pizza::kOvens] = {};
    int OvenKind[pizza::kOvens];
    int OvenTrashTaps[pizza::kOvens] = {};
    engine::Sprite* OvenPizza[pizza::kOvens] = {};
    engine::Sprite* OvenHit[pizza::kOvens] = {};

    engine::Sprite* BoardSprite = nullptr;
    engine::Sprite* BoardHit = nullptr;
    engine::Node* BoardPizza = nullptr;
    bool BoardBusy = false;
    int BoardKind = -1;
    int BoardTaps = 0;
    int BoardCutDone = -1;
    bool BoardAutoCut = false;

    engine::Sprite* VesselSprite[pizza::kKinds] = {};
    engine::Sprite* VesselHit[pizza::kKinds] = {};
    bool VesselSlotFull[pizza::kKinds][pizza::kVesselSlots] = {};
    engine::Sprite* VesselSlice[pizza::kKinds][pizza::kVesselSlots] = {};

    engine::Sprite* PlateSprite = nullptr;
    engine::Sprite* PlateHit = nullptr;
    int PlateSlice[pizza::kPlateSlots];
    int PlateChili = -1;
    int PlateShrimp = -1;
    int PlateDishId = -1;
    int PlateTrashTaps = 0;

    // Refill items: 0 chili, 1 shrimp, 2 cup stock, 3-5 dusts.
    int ReplenishStock[pizza::kItems] = {};
    int ReplenishState[pizza::kItems];
    int RepairLevel[pizza::kItems] = {};
    int ItemFull[pizza::kItems] = {};  // the stock when full, clamped
    engine::Sprite* ItemSprite[pizza::kItems] = {};
    engine::Sprite* ItemHit[pizza::kItems] = {};
    engine::Sprite* ItemContent[pizza::kItems] = {};  // chili and dusts
    engine::Node* ItemBar[pizza::kItems] = {};
    engine::Sprite* ItemMarker[pizza::kItems] = {};
    engine::Sprite* ChiliLogo[pizza::kChiliLogos] = {};
    engine::Sprite* StockPiece[2][pizza::kStockPieces] = {};  // shrimp pieces, stock cups

    bool CupOnTable[pizza::kKinds] = {};
    int CupState[pizza::kKinds];
    engine::Sprite* TableCup[pizza::kKinds] = {};
    engine::Sprite* TableCupHit[pizza::kKinds] = {};
    engine::Node* CupBar[pizza::kKinds] = {};
    engine::Sprite* ServingCup = nullptr;
    engine::Sprite* ServingCupHit = nullptr;
    bool CupInHand = false;
    int CupKind = -1;
    int CupDust[pizza::kKinds];
    int CupDustCombo = -1;
    int CupDishId = -1;
    int CupTrashTaps = 0;

    bool ShakeLock[4] = {};

protected:
    void CookRipeLook(int station, int slot) override;
    void CookBurntLook(int station, int slot) override;
    void TeachFoodReady() override;

private:
    void later(engine::Node* node, float seconds, std::function<void()> call);
    void teachStep();
    void buildPizzaLine();
    void buildPlate();
    void buildItems();
    void buildDrinks();
    void emptyPlate();
    void emptyCup();
    void itemTaken(int item);
    void showContent(int item, int picture);
    engine::Sprite* rawPizza(int kind, engine::Vec2 at);
};

class GameScene_9_Pizza : public Level_9_Pizza {
public:
    static GameScene_9_Pizza* create(GameScene* scene);
    using Level_9_Pizza::init;
    virtual bool init(GameScene* scene);

    void CreateGameTeach();
    void ReadMenuFoodsPriceInit();
    // Releases every pressed element and clears every press flag.
    void AllFoodCancelled(engine::Vec2 point);

    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) override;

    // The stations of the routing, top to bottom; true when one ends the event.
    bool StationPickBoard(engine::Vec2 p);
    bool StationPile0(engine::Vec2 p);
    bool StationPile1(engine::Vec2 p);
    bool StationPile2(engine::Vec2 p);
    bool StationOvens(engine::Vec2 p);
    bool StationBoard(engine::Vec2 p);
    bool StationVessel0(engine::Vec2 p);
    bool StationVessel1(engine::Vec2 p);
    bool StationVessel2(engine::Vec2 p);
    bool StationChili(engine::Vec2 p);
    bool StationShrimp(engine::Vec2 p);
    bool StationCupStock(engine::Vec2 p);
    bool StationCup0(engine::Vec2 p);
    bool StationCup1(engine::Vec2 p);
    bool StationCup2(engine::Vec2 p);
    bool StationDust0(engine::Vec2 p);
    bool StationDust1(engine::Vec2 p);
    bool StationDust2(engine::Vec2 p);
    bool StationPlate(engine::Vec2 p);
    bool StationServingCup(engine::Vec2 p);
    bool StationTrash(engine::Vec2 p);

    TeachScene_9_Pizza* TeachNode = nullptr;

private:
    bool press(int flag, engine::Sprite* hit, engine::Vec2 p);
    bool serve(int flag, int dish, int kind, int achievement);
};
