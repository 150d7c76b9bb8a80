// The fruit-pie shop of house 2 on the station-layer frame: pies built on a
// prep table from five piles, baked in the oven and put on plates; ice cream
// from a machine that fills every empty bowl, topped with pineapple from a
// cutter and cherries from an endless pile; drinks poured by a machine that
// fills every empty cup. Each is a station layer on the table, driven by the
// scene's touch walk. Layout, dish table, recipes and tutorials are data
// (FruitpieLayout.h).
//
// Implementation files: GameSceneFruitpie.cpp (creation, walk, release,
// hooks), FruitpiePies.cpp (prep table and oven), FruitpiePlates.cpp,
// FruitpieIceCream.cpp (machine and bowls, cutter, cherries),
// FruitpieDrinks.cpp; the tutorial in TeachSceneFruitpie.h.
#pragma once

#include <string>

#include "data/FruitpieData.h"
#include "engine/base/Types.h"
#include "restaurants/fruitpie/FruitpieLayout.h"
#include "restaurants/fruitpie/TeachSceneFruitpie.h"
#include "restaurants/stations/PlateStation.h"
#include "restaurants/stations/StationLayer.h"
#include "restaurants/stations/StationScene.h"

namespace engine {
class EditorTimeline;
class ParticleSystem;
}  // namespace engine

class GameScene;
class GameSceneFruitpie;

// The prep table: five piles and the pie in progress.
class FruitpieGoodsOvenFood : public StationLayer, public FruitpieData {
public:
    static FruitpieGoodsOvenFood* create(GameSceneFruitpie* scene);
    using StationLayer::init;
    virtual bool init(GameSceneFruitpie* scene);
    const char* typeName() const override { return "FruitpieGoodsOvenFood"; }

    // The pile under the point (-1); with act the build step runs.
    int ClickFlourPile(engine::Vec2 point, bool act);
    // True when the point is on the table and a base lies there; the pie
    // takes the pressed look.
    bool BoolDeleteTableFood(engine::Vec2 point);
    // The pie the table holds (0-3), -1 while it has no filling.
    int ClickBreakCreateFoodId() const;
    void DeleteMainFoodNode();
    void ClickDeleteTableFood(engine::Vec2 point);
    void TouchEndPlateRunAct(engine::Vec2 point);
    // The error bounce of a filling pile, one at a time.
    void HintGoodsShake(int pile);
    void ReleasePile(int pile);

    engine::Sprite* Pile[fruitpie::kPiles] = {};
    engine::Sprite* PileHit[fruitpie::kPiles] = {};
    engine::Sprite* TableHit = nullptr;
    engine::Sprite* PieSprite = nullptr;
    int AddFoodId = -1;
    int AddTopFoodId = -1;
    int TrashClickCount = 0;
    bool BoolHintShake = false;
    GameSceneFruitpie* Scene = nullptr;

private:
    void CreateGoodsInit();
    void putBase(int pile);
    void addOnBase(const fruitpie::PieceLook& look);
};

// The oven: up to three baking slots.
class FruitpieGoodsOven : public CookingStation, public FruitpieData {
public:
    static FruitpieGoodsOven* create(GameSceneFruitpie* scene);
    using CookingStation::init;
    virtual bool init(GameSceneFruitpie* scene);
    const char* typeName() const override { return "FruitpieGoodsOven"; }

    // The pie goes into the first empty slot and bakes; false for -1 or a
    // full oven.
    bool ClickAddFoodToOven(engine::Vec2 point, int pieId);
    // The slot under the point holding a baked (kind 0) or burnt (kind 1)
    // pie: its press flag; with act the slot is emptied. -1 for none.
    int ClickOvenFood(engine::Vec2 point, int kind, bool act);
    int GetOvenFruitpieId(int slot) const;
    void ClickDeleteOvenFood(engine::Vec2 point);
    void TouchEndPlateRunAct(engine::Vec2 point, int slot);
    // A thrown-away pie is known to the failure tutorial by slot + 1.
    static int TrashFailureSlot(int slot) { return slot + 1; }

    int PieId[fruitpie::kOvenSlots] = {-1, -1, -1};
    engine::Sprite* PieSprite[fruitpie::kOvenSlots] = {};
    engine::Sprite* Fire[fruitpie::kOvenSlots] = {};
    engine::ParticleSystem* Flame = nullptr;
    GameSceneFruitpie* Scene = nullptr;

protected:
    bool TeachAware() const override { return true; }
    bool SmokeFromStart() const override { return true; }
    void LayItem(int slot) override;
    void RipeLook(int slot) override;
    void BurntLook(int slot) override;
    void EmptyLook(int slot) override;

private:
    void CreateGoodsInit();
    void setMark(int slot, const char* mark);
};

// Up to four pie plates, one pie on each: a plate's only place holds the
// pie's dish.
class FruitpieGoodsPlate : public PlateStation, public FruitpieData {
public:
    static FruitpieGoodsPlate* create(GameSceneFruitpie* scene);
    using StationLayer::init;
    virtual bool init(GameSceneFruitpie* scene);
    const char* typeName() const override { return "FruitpieGoodsPlate"; }

    // The first free plate takes the pie; false when every plate is taken.
    bool AddPlateFoodFunc(int dish);
    // A new image of the plate's pie (the "null" frame for no pie).
    engine::Sprite* CreateFruitpieFoodId(int plate) const;
    void CreatePeopleMoveFood(engine::Vec2 point, engine::Vec2 target) override;

    GameSceneFruitpie* Scene = nullptr;

private:
    void CreateGoodsInit();
};

// The ice-cream machine and its bowls.
class FruitpieGoodsIceCream : public StationLayer, public FruitpieData {
public:
    static FruitpieGoodsIceCream* create(GameSceneFruitpie* scene);
    using StationLayer::init;
    virtual bool init(GameSceneFruitpie* scene);
    const char* typeName() const override { return "FruitpieGoodsIceCream"; }

    // True when the point is on the machine; with act an idle machine greys
    // and starts a run.
    bool ClickFlourPile(engine::Vec2 point, bool act);
    void CreateFoodProBarGreen();
    // The end of a run: every empty bowl gets ice cream.
    void CreateFoodProBarRed();
    // A topping (6 pineapple, 7 cherry) into the first bowl that takes it.
    bool AddPlateFoodFunc(int food);
    void FirstPlateShake();
    int ClickBreakPlateID(engine::Vec2 point);
    int ClickGetFoodIDPeople(int bowl) const;
    void CreatePeopleMoveFood(engine::Vec2 point, engine::Vec2 target);
    engine::Sprite* CreateFruitpieIceFoodId(int bowl) const;
    void TouchEndPlateRunAct(engine::Vec2 point, int bowl);
    void ClickDeleteFoodPlate(engine::Vec2 point);
    void ReleaseMachine();
    void EmptyBowl(int bowl);

    engine::Sprite* Bowl[fruitpie::kBowls] = {};
    engine::Sprite* BowlHit[fruitpie::kBowls] = {};
    int IceFoodId[fruitpie::kBowls][3];
    int PlateFoodId[fruitpie::kBowls] = {-1, -1, -1};
    int TrashClickCount[fruitpie::kBowls] = {};
    engine::Node* Machine = nullptr;
    engine::Sprite* MachineHit = nullptr;
    engine::EditorTimeline* MachineTimeline = nullptr;
    int MachineState = -1;
    bool BoolMachineActRun = false;
    bool BoolHintShake = false;
    GameSceneFruitpie* Scene = nullptr;

private:
    void CreateGoodsInit();
    int bowlAt(engine::Vec2 point) const;
};

// The pineapple cutter and its pieces.
class FruitpieGoodsBoLuo : public StationLayer, public FruitpieData {
public:
    static FruitpieGoodsBoLuo* create(GameSceneFruitpie* scene);
    using StationLayer::init;
    virtual bool init(GameSceneFruitpie* scene);
    const char* typeName() const override { return "FruitpieGoodsBoLuo"; }

    bool ClickFlourPile(engine::Vec2 point, bool act);
    void CreateOvenFood();
    void CreateFoodProBarEnd();
    // The first place holding a piece when the point is on the pieces: its
    // press flag, -1 else.
    int ClickAddSideOrderFoodId(engine::Vec2 point);
    void DeleteGoodsNodeNum(int place);
    void TouchEndGoodsRunAct(engine::Vec2 point, int place);
    void ReleaseCutter();

    engine::Sprite* Cutter = nullptr;
    engine::Sprite* CutterHit = nullptr;
    engine::Sprite* PiecesHit = nullptr;
    engine::Sprite* Piece[fruitpie::kPlaces] = {};
    bool BoolPieceReady[fruitpie::kPlaces] = {};
    int MachineState = -1;
    GameSceneFruitpie* Scene = nullptr;

private:
    void CreateGoodsInit();
};

// The cherry pile: no stock, no state.
class FruitpieGoodsYingtao : public StationLayer, public FruitpieData {
public:
    static FruitpieGoodsYingtao* create(GameSceneFruitpie* scene);
    using StationLayer::init;
    virtual bool init(GameSceneFruitpie* scene);
    const char* typeName() const override { return "FruitpieGoodsYingtao"; }

    int ClickAddSideOrderFoodId(engine::Vec2 point, bool act);
    void RunFoodPileShake();
    void ReleasePile();

    engine::Sprite* Pile = nullptr;
    engine::Sprite* PileHit = nullptr;
};

// The drinks machine: it fills every empty cup in one run, 1 s after the
// level is built and 1 s after each serve.
class FruitpieGoodsDrinks : public StationLayer, public FruitpieData {
public:
    static FruitpieGoodsDrinks* create(GameSceneFruitpie* scene);
    using StationLayer::init;
    virtual bool init(GameSceneFruitpie* scene);
    const char* typeName() const override { return "FruitpieGoodsDrinks"; }

    void AutoDrinksTime();
    void DrinksTimeEnd();
    int ClickBreakPlateID(engine::Vec2 point);
    int ClickGetFoodIDPeople(int cup) const;
    void CreatePeopleMoveFood(int cup, engine::Vec2 target);
    engine::Sprite* CreateDrinksNode() const;
    void TouchEndPlateRunAct(engine::Vec2 point, int cup);

    engine::Sprite* Cup[fruitpie::kCups] = {};
    engine::Sprite* CupHolder[fruitpie::kCups] = {};
    engine::Sprite* CupDrink[fruitpie::kCups] = {};
    engine::Sprite* CupHit[fruitpie::kCups] = {};
    bool BoolDrinkFull[fruitpie::kCups] = {};
    int TrashClickCount[fruitpie::kCups] = {};
    engine::Node* Machine = nullptr;
    engine::Node* Pouring = nullptr;
    engine::Node* Timer = nullptr;
    engine::EditorTimeline* MachineTimeline = nullptr;
    int MachineState = -1;
    bool BoolMachineActRun = false;

private:
    void CreateGoodsInit();
};

class GameSceneFruitpie : public StationScene, public FruitpieData {
public:
    // The restaurant for the level scene, set up; null on failure.
    static GameSceneFruitpie* create(GameScene* scene);
    using StationScene::init;
    virtual bool init(GameScene* scene);
    const char* typeName() const override { return "GameSceneFruitpie"; }

    // A prop switched on in the pause popup; only the fryer prop acts.
    void PauseUsePropAct(int prop);
    // A rescue prop for failure kind 1 or 2; other kinds are ignored.
    void OverUsePropId(int kind);

    void ReadMenuFoodsPriceInit();
    void CreateGameTeach();
    void CreateTableGoodsFunc();

    // The elements of the walk, in its order; true when one ended it.
    bool WalkPiles(engine::Vec2 p);
    bool WalkTable(engine::Vec2 p);
    bool WalkOven(engine::Vec2 p);
    bool WalkMachine(engine::Vec2 p);
    bool WalkCutter(engine::Vec2 p);
    bool WalkPieces(engine::Vec2 p);
    bool WalkCherries(engine::Vec2 p);
    bool WalkBowls(engine::Vec2 p);
    bool WalkPlates(engine::Vec2 p);
    bool WalkCups(engine::Vec2 p);
    // Trash taps on unwanted bowls and plates; the tutorial's gates keep it
    // shut while a script runs.
    bool WalkTrash(engine::Vec2 p);

    // Tutorial 22 runs: the bowls start filled.
    bool BoolTeachIceFill = false;
    TeachSceneFruitpie* TeachNode = nullptr;
    FruitpieGoodsOven* Oven = nullptr;
    FruitpieGoodsOvenFood* OvenFood = nullptr;
    FruitpieGoodsPlate* Plates = nullptr;
    FruitpieGoodsIceCream* IceCream = nullptr;
    FruitpieGoodsDrinks* Drinks = nullptr;
    FruitpieGoodsBoLuo* BoLuo = nullptr;
    FruitpieGoodsYingtao* Yingtao = nullptr;

protected:
    void WalkTouches(const std::vector<engine::Vec2>& points) override;
    void ReleasePressed(int flag, engine::Vec2 point) override;
    StationTeach* Teach() const override { return TeachNode; }
};
