// The cake shop of house 3 on the station-layer frame: the donut and cake
// ovens, their plates, four topping piles, the drinks machine and the
// dessert machine, each a station layer on the table, with the tutorial
// overlay and the touch walk of the scene. Layout, dish table and the twins'
// differences are data (CakeLayout.h).
//
// Implementation files: GameSceneCake.cpp (creation, walk, release, hooks),
// CakeOvens.cpp, CakePlates.cpp (plates and topping piles),
// CakeMachines.cpp (drinks and dessert); the tutorial in TeachSceneCake.h.
#pragma once

#include "data/CakeData.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "restaurants/cake/CakeLayout.h"
#include "restaurants/cake/TeachSceneCake.h"
#include "restaurants/stations/PlateStation.h"
#include "restaurants/stations/StationLayer.h"
#include "restaurants/stations/StationScene.h"

class GameScene;
class GameSceneCake;

// An oven: a flour pile and up to three slots; places past Num show a lock.
class CakeGoodsOven : public CookingStation, public CakeData {
public:
    const char* typeName() const override { return "CakeGoodsOven"; }

    // True when the point is on the pile; with act the pile greys and an
    // item starts in the first free slot.
    bool ClickFlourPile(engine::Vec2 point, bool act);
    // The slot under the point holding a ripe (kind 0) or burnt (kind 1)
    // item: its press flag; with act the slot is emptied. -1 for none.
    int ClickOvenFood(engine::Vec2 point, int kind, bool act);
    void ClickDeleteOvenFood(engine::Vec2 point);
    void ReleasePile();
    void ReleasePress(int /*index*/, engine::Vec2 /*point*/) override { ReleasePile(); }
    int FailureSlot(int slot) const override { return Look->failureBase + slot; }
    // The cake oven's lid of a slot to its open or closed place and look.
    void SetOvenTopPostBoolOpen(int slot, bool open);

    const cake::OvenLook* Look = nullptr;
    engine::Sprite* Pile = nullptr;
    engine::Sprite* PileHit = nullptr;
    engine::Sprite* SlotImage[cake::kSlots] = {};
    engine::Sprite* SlotLock[cake::kSlots] = {};
    engine::Sprite* SlotItem[cake::kSlots] = {};
    engine::Sprite* SlotLid[cake::kSlots] = {};
    bool LidOpen[cake::kSlots] = {};
    // Particles end by themselves at times; held so they can be removed
    // either way.
    engine::Ptr<engine::Node> OvenParticle[cake::kSlots];
    engine::Ptr<engine::Node> BakeSmoke[cake::kSlots];

protected:
    bool InitOven(GameSceneCake* scene, const cake::OvenLook& look);
    void CreateGoodsInit();
    bool TeachAware() const override { return Look->teachAware; }
    void LayItem(int slot) override;
    void StartLook(int slot) override;
    void RipeLook(int slot) override;
    void BurntLook(int slot) override;
    void EmptyLook(int slot) override;

private:
    // The item's picture for a look: 0 unripe, 1 good, 2 bad.
    static constexpr int kLookUnripe = 0, kLookGood = 1, kLookBad = 2;
    std::string itemFile(int look) const;
    void SetOvenFoodLogo(int slot, int look);
    // The donut oven's baking particle on the slot.
    void CreateOvenAct(int slot);
    static void dropNode(engine::Ptr<engine::Node>& node);
};

class CakeGoodsOvenTtq : public CakeGoodsOven {
public:
    static CakeGoodsOvenTtq* create(GameSceneCake* scene);
    using CakeGoodsOven::init;
    bool init(GameSceneCake* scene) { return InitOven(scene, cake::kDonutOven); }
    const char* typeName() const override { return "CakeGoodsOvenTtq"; }
};

class CakeGoodsOvenCake : public CakeGoodsOven {
public:
    static CakeGoodsOvenCake* create(GameSceneCake* scene);
    using CakeGoodsOven::init;
    bool init(GameSceneCake* scene) { return InitOven(scene, cake::kCakeOven); }
    const char* typeName() const override { return "CakeGoodsOvenCake"; }
};

// A set of up to three plates of one kind.
class CakeGoodsPlate : public PlateStation, public CakeData {
public:
    const char* typeName() const override { return "CakeGoodsPlate"; }

    // Puts the food on the first plate that takes it.
    bool AddPlateFoodFunc(int food);
    void CreatePeopleMoveFood(engine::Vec2 point, engine::Vec2 target) override;
    // The served copy of the plate's dish: the food, not the plate.
    engine::Sprite* CreateFoodLogoId(int plate) const;

    const cake::PlateLook* Look = nullptr;

protected:
    bool InitPlates(GameSceneCake* scene, const cake::PlateLook& look);
    void CreateGoodsInit();

private:
    int placeOf(int food) const;
    int dishOf(int plate) const;
    void addPiece(int plate, int place, const std::string& frame, int food, int z);
    void rebuildCombined(int plate);
};

class CakeGoodsPlateDonut : public CakeGoodsPlate {
public:
    static CakeGoodsPlateDonut* create(GameSceneCake* scene);
    using CakeGoodsPlate::init;
    bool init(GameSceneCake* scene) { return InitPlates(scene, cake::kDonutPlates); }
    const char* typeName() const override { return "CakeGoodsPlateDonut"; }
};

class CakeGoodsPlateCake : public CakeGoodsPlate {
public:
    static CakeGoodsPlateCake* create(GameSceneCake* scene);
    using CakeGoodsPlate::init;
    bool init(GameSceneCake* scene) { return InitPlates(scene, cake::kCakePlates); }
    const char* typeName() const override { return "CakeGoodsPlateCake"; }
};

// The four topping piles; a pile exists only while its food is unlocked.
// Piles are named by their food id; one naming no pile means pile 0.
class CakeGoodsSideOrder : public StationLayer, public CakeData {
public:
    static CakeGoodsSideOrder* create(GameSceneCake* scene);
    using StationLayer::init;
    bool init(GameSceneCake* scene);
    const char* typeName() const override { return "CakeGoodsSideOrder"; }

    // The food of the pile under the point (-1); with act it greys.
    int ClickSideOrder(engine::Vec2 point, bool act);
    void RunFoodPileShake(int food);
    void HintFoodLackAct(int food);
    void SetGoodsGray(int food);
    // The release table's run of piles starts at food 1.
    void ReleasePress(int index, engine::Vec2) override { SetGoodsGray(index + 1); }
    static int PileOf(int food);

    engine::Sprite* Pile[cake::kPiles] = {};
    engine::Sprite* PileHit[cake::kPiles] = {};
    bool BoolHintShake[cake::kPiles] = {};
};

// The drinks machine: a batch fills every empty cup; it starts by itself
// 1 s after the build and 1 s after each serve, when idle.
class CakeGoodsDrinks : public StationLayer, public CakeData {
public:
    static CakeGoodsDrinks* create(GameSceneCake* scene);
    using StationLayer::init;
    bool init(GameSceneCake* scene);
    const char* typeName() const override { return "CakeGoodsDrinks"; }

    void AutoDrinksTime();
    void DrinksTimeEnd();
    // The first ready cup's press flag when the machine is hit; -1.
    int ClickBreakPlateID(engine::Vec2 point);
    int ClickGetFoodIDPeople() const;
    void CreatePeopleMoveFood(int cup, engine::Vec2 target);
    engine::Sprite* CreateFoodLogoId() const;
    void TouchEndGoodsRunAct(engine::Vec2 point, int cup);
    void ReleasePress(int cup, engine::Vec2 point) override { TouchEndGoodsRunAct(point, cup); }

    int MachineState = -1;
    engine::Sprite* Machine = nullptr;
    engine::Sprite* MachineHit = nullptr;
    engine::Node* Working = nullptr;
    engine::Sprite* Cup[cake::kSlots] = {};
    bool BoolFoodReady[cake::kSlots] = {};

private:
    void CreateGoodsInit();
};

// The dessert machine: a tap starts a batch that fills every empty place.
class CakeGoodsDessert : public StationLayer, public CakeData {
public:
    static CakeGoodsDessert* create(GameSceneCake* scene);
    using StationLayer::init;
    bool init(GameSceneCake* scene);
    const char* typeName() const override { return "CakeGoodsDessert"; }

    bool ClickFlourPile(engine::Vec2 point, bool act);
    void ReleaseMachine();
    // Index 0 is the machine; its places follow kFlagDessertPlace.
    void ReleasePress(int index, engine::Vec2 point) override;
    void CreateOvenFood();
    void CreateFoodProBarEnd();
    // The press flag of the place under the point, empty or not; -1.
    int ClickBreakPlateID(engine::Vec2 point);
    int ClickGetFoodIDPeople(int place) const;
    void CreatePeopleMoveFood(int place, engine::Vec2 target);
    engine::Sprite* CreateFoodLogoId() const;
    void TouchEndPlateRunAct(engine::Vec2 point, int place);

    int MachineState = -1;
    engine::Sprite* Machine = nullptr;
    engine::Sprite* MachineHit = nullptr;
    engine::Sprite* Glow = nullptr;
    engine::Sprite* PlaceHit[cake::kSlots] = {};
    engine::Sprite* Dessert[cake::kSlots] = {};
    bool BoolFoodReady[cake::kSlots] = {};

private:
    void CreateGoodsInit();
};

class GameSceneCake : public StationScene, public CakeData {
public:
    // The restaurant for the level scene, set up; null on failure.
    static GameSceneCake* create(GameScene* scene);
    using StationScene::init;
    virtual bool init(GameScene* scene);
    const char* typeName() const override { return "GameSceneCake"; }

    void ReadMenuFoodsPriceInit();
    void CreateGameTeach();
    void CreateGameSceneTable();
    void CreateTableGoodsFunc();

    // The elements of the walk, in its order; true when one ended it.
    bool WalkDonutPile(engine::Vec2 p);
    bool WalkCakePile(engine::Vec2 p);
    bool WalkDonutOven(engine::Vec2 p);
    bool WalkCakeOven(engine::Vec2 p);
    bool WalkToppings(engine::Vec2 p);
    bool WalkDessertMachine(engine::Vec2 p);
    bool WalkDonutPlates(engine::Vec2 p);
    bool WalkCakePlates(engine::Vec2 p);
    bool WalkDrinks(engine::Vec2 p);
    bool WalkDesserts(engine::Vec2 p);
    bool WalkTrash(engine::Vec2 p);

    TeachSceneCake* TeachNode = nullptr;
    CakeGoodsOvenTtq* DonutOven = nullptr;
    CakeGoodsOvenCake* CakeOven = nullptr;
    CakeGoodsPlateDonut* DonutPlate = nullptr;
    CakeGoodsPlateCake* CakePlate = nullptr;
    CakeGoodsSideOrder* SideOrder = nullptr;
    CakeGoodsDrinks* Drinks = nullptr;
    CakeGoodsDessert* DessertMachine = nullptr;

protected:
    void WalkTouches(const std::vector<engine::Vec2>& points) override;
    std::vector<ReleaseRow> ReleaseRows() const override;
    std::vector<CookingStation*> CookingStations() const override;
    StationTeach* Teach() const override;

private:
    bool walkOven(CakeGoodsOven* oven, CakeGoodsPlate* plates, engine::Vec2 p, bool teach);
    CakeGoodsPlate* platesOf(int food) const;
};
