// The coffee shop of house 4 on the station-layer frame: drinks built in a
// mug or a glass on one work plate from cup and ingredient piles, a cocoa
// machine and an ice maker; breads from an oven; desserts of two or three
// pieces from a dessert maker; a recipe book opened from the table. Layout,
// dish and combination tables are data (CoffeeLayout.h).
//
// Implementation files: GameSceneCoffee.cpp (creation, walk, release, trash
// rule, hooks, the book button), CoffeeWorkPlate.cpp (work and holding
// plates), CoffeeCocoaPiles.cpp (cocoa machine and piles), CoffeeIce.cpp,
// CoffeeBreadDessert.cpp; the tutorial in TeachSceneCoffee.h, the book in
// LevelCoffeeMenuFood.h.
#pragma once

#include <vector>

#include "data/CoffeeData.h"
#include "engine/base/Types.h"
#include "engine/ui/Widget.h"
#include "restaurants/coffee/CoffeeLayout.h"
#include "restaurants/coffee/TeachSceneCoffee.h"
#include "restaurants/stations/StationLayer.h"
#include "restaurants/stations/StationScene.h"

namespace engine {
class Button;
}  // namespace engine

class GameScene;
class GameSceneCoffee;

// The work plate where drinks are built, and up to three holding plates
// where finished drinks wait.
class CoffeeGoodsPlateWork : public StationLayer, public CoffeeData {
public:
    static CoffeeGoodsPlateWork* create(GameSceneCoffee* scene);
    using StationLayer::init;
    bool init(GameSceneCoffee* scene);
    const char* typeName() const override { return "CoffeeGoodsPlateWork"; }

    // One ingredient for the cup on the plate; true when it was taken.
    bool AddPlateFoodFunc(int ingredient);
    int ClickBreakMainPlateID(engine::Vec2 point);
    int ClickGetMainFoodIDPeople() const { return MainFoodId; }
    void CreatePeopleMoveMainFood(engine::Vec2 point, engine::Vec2 target);
    // The finished drink onto the first free holding plate.
    bool AddFoodPlateVessel();
    int ClickBreakPlateID(engine::Vec2 point);
    int ClickGetFoodIDPeople(int plate) const;
    void CreatePeopleMoveFood(engine::Vec2 point, engine::Vec2 target);
    void ClickDeleteFoodMainPlate(engine::Vec2 point);
    void ClickDeleteFoodPlate(engine::Vec2 point);
    void TouchEndMainGoodsRunAct(engine::Vec2 point);
    void TouchEndPlateRunAct(engine::Vec2 point, int plate);
    // Both cups gone, every picture removed, no dish.
    void ClearWorkPlate();

    int MugCombId = -1;
    int GlassCombId = -1;
    // The dish of each holding plate, -1 empty (hides the base's table).
    int PlateFoodId[coffee::kPlaces];
    int TrashClickCount = 0;
    int PlateTrashClickCount[coffee::kPlaces] = {};
    engine::Sprite* Plate = nullptr;
    engine::Sprite* PlateHit = nullptr;
    engine::Sprite* Holding[coffee::kPlaces] = {};
    engine::Sprite* HoldingHit[coffee::kPlaces] = {};
    engine::Sprite* HoldingDish[coffee::kPlaces] = {};
    std::vector<engine::Sprite*> CupPictures;

private:
    void drawCup(const coffee::CupKind& cup, int state);
    void clearHolding(int plate);
};

// The cocoa machine: a tap brews cocoa into every empty cup.
class CoffeeGoodsKitchenCocoa : public StationLayer, public CoffeeData {
public:
    static CoffeeGoodsKitchenCocoa* create(GameSceneCoffee* scene);
    using StationLayer::init;
    bool init(GameSceneCoffee* scene);
    const char* typeName() const override { return "CoffeeGoodsKitchenCocoa"; }

    bool ClickFlourPile(engine::Vec2 point, bool act);
    // The first filled cup when the point is on the cups: 10 + cup, or -1.
    int ClickSideOrder(engine::Vec2 point);
    void DeleteGoodsNodeNum(int cup);
    void TouchEndGoodsRunAct(engine::Vec2 point, int cup);
    void ReleaseMachine();
    void BrewEnd();

    int State = FoodNull;
    bool BoolCupFood[coffee::kPlaces] = {};
    bool BoolActFirst = true;
    engine::Sprite* Machine = nullptr;
    engine::Sprite* Turning = nullptr;
    engine::Sprite* MachineHit = nullptr;
    engine::Sprite* CupsHit = nullptr;
    engine::Sprite* CupSprite[coffee::kPlaces] = {};
};

// The mug and glass piles and the four ingredient piles; they never run out.
class CoffeeGoodsSideOrder : public StationLayer, public CoffeeData {
public:
    static CoffeeGoodsSideOrder* create(GameSceneCoffee* scene);
    using StationLayer::init;
    bool init(GameSceneCoffee* scene);
    const char* typeName() const override { return "CoffeeGoodsSideOrder"; }

    // The pile under the point greys: its ingredient, or -1.
    int ClickSideOrder(engine::Vec2 point);
    // The pile of the ingredient loses its grey tint.
    void SetGoodsColourGray(int ingredient);
    void RunFoodPileShake(int ingredient);

    engine::Sprite* Pile[coffee::kPiles] = {};
    engine::Sprite* PileHit[coffee::kPiles] = {};
};

// The ice maker (up to three freezing slots) and the ice vessels where the
// ice waits and thaws.
class CoffeeGoodsKitchenIce : public StationLayer, public CoffeeData {
public:
    static CoffeeGoodsKitchenIce* create(GameSceneCoffee* scene);
    using StationLayer::init;
    bool init(GameSceneCoffee* scene);
    const char* typeName() const override { return "CoffeeGoodsKitchenIce"; }

    bool ClickFlourPile(engine::Vec2 point, bool act);
    void CreateOvenFood();
    void CreateFoodProBarEnd(int slot);
    void CreateVesselFrozenFood(int vessel);
    void DeleteFoodProBar(int vessel);
    // 13 + vessel for the first vessel under the point holding good ice (or
    // good or thawed ice); -1 when none.
    int ClickSideOrder(engine::Vec2 point, bool goodOnly);
    void DeleteGoodsNodeNum(int vessel);
    void ClickDeleteOvenFood(engine::Vec2 point);
    void TouchEndGoodsRunAct(engine::Vec2 point, int vessel);
    void UseOverPropTrash();
    void UseOverPropThaw();
    void PropIceUseActShow();
    void ReleaseMaker();

    // Counts of slots and vessels and the maker's times, clamped.
    int MakerNum = 0;
    int VesselNum = 0;
    bool MakerClear = false;
    bool VesselsClear = false;
    int MakerState[coffee::kPlaces];
    int IceVesselState[coffee::kPlaces] = {};  // 0 empty, 1 good, 2 thawed
    int TrashClickCount[coffee::kPlaces] = {};
    engine::Sprite* Maker = nullptr;
    engine::Sprite* MakerHit = nullptr;
    engine::Sprite* SlotLogo[coffee::kPlaces] = {};
    engine::Sprite* SlotPicture[coffee::kPlaces] = {};
    engine::Sprite* SlotLocked[coffee::kPlaces] = {};
    engine::Node* SlotClock[coffee::kPlaces] = {};
    engine::Sprite* Vessel[coffee::kPlaces] = {};
    engine::Sprite* VesselHit[coffee::kPlaces] = {};
    engine::Sprite* Ice[coffee::kPlaces] = {};
    engine::Node* VesselClock[coffee::kPlaces] = {};

private:
    void emptyVessel(int vessel);
};

// The bread oven: a batch fills every empty bread place.
class CoffeeGoodsKitchenBread : public StationLayer, public CoffeeData {
public:
    static CoffeeGoodsKitchenBread* create(GameSceneCoffee* scene);
    using StationLayer::init;
    bool init(GameSceneCoffee* scene);
    const char* typeName() const override { return "CoffeeGoodsKitchenBread"; }

    bool ClickFlourPile(engine::Vec2 point, bool act);
    void BakeEnd();
    int ClickBreakPlateID(engine::Vec2 point);
    int ClickGetFoodIDPeople(int place) const;
    void CreatePeopleMoveFood(int place, engine::Vec2 target);
    void TouchEndPlateRunAct(engine::Vec2 point, int place);
    void ReleaseOven();

    int State = FoodNull;
    bool BoolCupFood[coffee::kPlaces] = {};
    engine::Sprite* Oven = nullptr;
    engine::Sprite* Light = nullptr;
    engine::Sprite* OvenHit = nullptr;
    engine::Sprite* BreadsHit = nullptr;
    engine::Sprite* Bread[coffee::kPlaces] = {};
};

// The dessert maker: a batch fills the places of all three vessels; pieces
// of two or three kinds on the plate make a dessert.
class CoffeeGoodsKitchenDessert : public StationLayer, public CoffeeData {
public:
    static CoffeeGoodsKitchenDessert* create(GameSceneCoffee* scene);
    using StationLayer::init;
    bool init(GameSceneCoffee* scene);
    const char* typeName() const override { return "CoffeeGoodsKitchenDessert"; }

    bool ClickFlourPile(engine::Vec2 point, bool act);
    void MakeEnd();
    int ClickSideOrder(engine::Vec2 point);
    bool AddPlateFoodFunc(int kind);
    void RunFoodPileShake(int kind);
    int ClickBreakPlateID(engine::Vec2 point);
    int ClickGetFoodIDPeople() const { return PlateFoodId; }
    void CreatePeopleMoveFood(engine::Vec2 point, engine::Vec2 target);
    void ClickDeleteFoodMainPlate(engine::Vec2 point);
    void TouchEndGoodsRunAct(engine::Vec2 point, int kind);
    void TouchEndPlateRunAct(engine::Vec2 point);
    void ReleaseMaker();
    void ClearPlate();

    int State = FoodNull;
    bool BoolVesselFood[coffee::kDessertKinds][coffee::kPlaces] = {};
    int PlateFoodKind[coffee::kDessertKinds] = {-1, -1, -1};
    // The plate's dish, -1 while it holds no whole dessert (hides the base's table).
    int PlateFoodId = -1;
    int TrashClickCount = 0;
    engine::Sprite* Maker = nullptr;
    engine::Sprite* MakerHit = nullptr;
    engine::Sprite* DessertVessel[coffee::kDessertKinds] = {};
    engine::Sprite* VesselHit[coffee::kDessertKinds] = {};
    engine::Sprite* Piece[coffee::kDessertKinds][coffee::kPlaces] = {};
    engine::Sprite* Plate = nullptr;
    engine::Sprite* PlateHit = nullptr;
    engine::Sprite* PlatePiece[coffee::kDessertKinds] = {};
};

class GameSceneCoffee : public StationScene, public CoffeeData {
public:
    // The restaurant for the level scene, set up; null on failure.
    static GameSceneCoffee* create(GameScene* scene);
    using StationScene::init;
    virtual bool init(GameScene* scene);
    const char* typeName() const override { return "GameSceneCoffee"; }

    // Shows the ice elves for prop 8; other props are ignored.
    void PauseUsePropAct(int prop);
    // The trash (2) and thaw (3) rescues of the ice vessels.
    void OverUsePropId(int kind);
    // The recipe-book button's touches.
    void FoodMenuButton(engine::Widget* button, engine::TouchEventType type);

    // What one trash tap of this shop did.
    enum CoffeeTrash {
        CoffeeTrashCounted,  // below the count
        CoffeeTrashThrown,   // thrown away; the can plays
        CoffeeTrashHooked    // thrown away, and the level's failure hook took it
    };
    // One trash tap: at the player's count the failure hook is told and the
    // can plays in every case; the count is left for the resets the earlier
    // taps scheduled. A tap below the count schedules a reset on `clock`,
    // and so does the throwing one when `resetOnThrow`.
    CoffeeTrash TrashTapCoffee(int& count, int failureSlot, engine::Node* clock, bool resetOnThrow);

    void ReadMenuFoodsPriceInit();
    void CreateGameTeach();
    void CreateTableGoodsFunc();

    // The elements of the walk, in its order; true when one ended it.
    bool WalkCocoaMachine(engine::Vec2 p);
    bool WalkIceMaker(engine::Vec2 p);
    bool WalkCocoaCups(engine::Vec2 p);
    bool WalkGoodIce(engine::Vec2 p);
    bool WalkAnyIce(engine::Vec2 p);
    bool WalkPiles(engine::Vec2 p);
    bool WalkBreadOven(engine::Vec2 p);
    bool WalkDessertMaker(engine::Vec2 p);
    bool WalkDessertVessels(engine::Vec2 p);
    bool WalkWorkPlate(engine::Vec2 p);
    bool WalkHoldingPlates(engine::Vec2 p);
    bool WalkBreads(engine::Vec2 p);
    bool WalkDessertPlate(engine::Vec2 p);
    bool WalkTrash(engine::Vec2 p);

    TeachSceneCoffee* TeachNode = nullptr;
    // The recipe book's page shown last in this level: 0 mugs, 1 glasses.
    int MenuOptionId = 0;
    CoffeeGoodsKitchenCocoa* Cocoa = nullptr;
    CoffeeGoodsSideOrder* SideOrder = nullptr;
    CoffeeGoodsKitchenIce* IceKitchen = nullptr;
    CoffeeGoodsPlateWork* PlateWork = nullptr;
    CoffeeGoodsKitchenBread* Bread = nullptr;
    CoffeeGoodsKitchenDessert* Dessert = nullptr;
    engine::Button* BookButton = nullptr;

protected:
    void WalkTouches(const std::vector<engine::Vec2>& points) override;
    void ReleasePressed(int flag, engine::Vec2 point) override;
    StationTeach* Teach() const override { return TeachNode; }

private:
    void CreateBookButton();
    void OpenBook();
};
