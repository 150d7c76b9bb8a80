// The beach venue (party 0). Customers order ice creams with up to four
// toppings and coconuts; everything is done by taps. A tap on the cone pile
// puts a cone into the first empty maker, where it freezes for MakeTime
// (+ 0.18 s); a ready ice cream melts over BadTime in two halves unless it
// is served. Toppings go onto the maker the bell marker (a glowworm) points
// at, each at most once, and only onto a ready ice cream; a tap on the bell
// moves the marker to the next maker holding a cone. The piles hold a stock
// that every use takes from; an empty pile shows a bobbing refill marker
// and a tap refills it over its kitchen's MakeTime (at once with the
// refill prop). A sausage tap puts a sausage on a free stove place only
// while more plates are free than sausages cook; a cooked sausage moves to
// the first free plate and each sauce goes onto the first plate whose
// sausage lacks it. Fruits go into the one drink cup: one per drink while
// the beach's award level is 0 to 3, up to three at 4 to 7 and at -1.
// Sausages never burn and drinks never melt.
//
// PartySandbeachLevel is the kitchen, PartySandbeach the venue layer with
// the walk and the tutorial object. Layout and tables: beach/BeachLayout.h.
// Implementation files: beach/BeachVenue.cpp (creation, walk, serving,
// trash, props), beach/BeachMakers.cpp (makers, bell, rescues, elves),
// beach/BeachPiles.cpp (piles, refills), beach/BeachBuild.cpp (stations),
// beach/BeachSausage.cpp (stove, plates, sauces), beach/BeachDrinks.cpp
// (fruits, the drink plate); their layout: beach/BeachStoveLayout.h.
#pragma once

#include <vector>

#include "engine/base/Types.h"
#include "party/PartyTeach.h"
#include "party/PartyVenue.h"
#include "party/beach/BeachLayout.h"
#include "party/beach/BeachStoveLayout.h"

class GameScene;

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class PartySandbeachData {};
class PartySandbeachLevel;

// The beach's tutorial: two customers one after the other. The first
// orders a plain ice cream, made from the cone pile and served; the second
// a strawberry ice cream, made by ringing the bell over to the ice cream
// maker 1 holds from the start and putting a strawberry on it. While it
// runs only the element its step waits for answers; the biscuit, mango and
// watermelon piles stay closed throughout. Script: beach/BeachTeach.cpp.
class TeachScene_0_Party : public PartyTeach, public PartySandbeachData {
public:
    static TeachScene_0_Party* create();
    const char* typeName() const override { return "TeachScene_0_Party"; }
    int Step() const { return TeachStep; }

    // The kitchen the steps point at.
    PartySandbeachLevel* Kitchen = nullptr;

protected:
    bool RunStep(int step) override;
    bool StepWaitsFor(int step, int kind) const override;

private:
    engine::Vec2 spot(int spot) const;
};

// One ice-cream maker.
struct BeachMaker {
    bool parts[beach::kComponents] = {};  // the cone, toppings 1-4
    int state = beach::kFoodNull;
    int IceMenuId = -1;
    int trashCount = 0;
    engine::Sprite* cone = nullptr;
    engine::Node* bar = nullptr;
    engine::Sprite* hit = nullptr;  // also runs the maker's timers
    engine::Node* glowworm = nullptr;
    engine::Node* elf = nullptr;
};

// One pile with a stock.
struct BeachPile {
    bool built = false;
    int num = 0;       // a full stock
    int makeTime = 0;  // refill seconds
    int stock = 0;
    int RefillState = -1;  // -1 idle, 0 refilling, 1 just refilled
    engine::Sprite* art = nullptr;
    engine::Sprite* hit = nullptr;  // also runs the refill timer
    engine::Sprite* pieces[beach::kPieces] = {};
    engine::Sprite* fillTop = nullptr;
    engine::Node* bar = nullptr;
};

// ---- the sausage stove and the drinks ------------------------------------------

// One place on the stove.
struct BeachStovePlace {
    int state = -1;  // -1 free, 0 cooking
    engine::Sprite* sausage = nullptr;
    engine::Node* bar = nullptr;
};

// One sausage plate.
struct BeachSausagePlate {
    bool parts[beach::kPlateParts] = {};  // the sausage, sauce 7, sauce 8
    int PlateMenuId = -1;
    int trashCount = 0;
    engine::Sprite* node = nullptr;
    engine::Sprite* hit = nullptr;
    engine::Sprite* pieces[beach::kPlateParts] = {};
};

// A sauce or fruit pile: it never runs out.
struct BeachSource {
    engine::Sprite* art = nullptr;
    engine::Sprite* hit = nullptr;
};

// The kitchen.
class PartySandbeachLevel : public PartySandbeachData, public PartyVenue {
public:
    const char* typeName() const override { return "PartySandbeachLevel"; }

    void CreateTableGoodsInit(bool teach);

    // ---- serving -----------------------------------------------------------------
    int ClickNeedPeoplKind(int kind, engine::Vec2 pos);
    int GetFoodsMenuNeedId(int kind, int index) const;
    void PeopleMoveFood(engine::Vec2 target, int kind, int index);
    void GoodsTouchEndRunAct(engine::Vec2 pos, int kind, int index);
    bool ClickDeleteFoodPlate(engine::Vec2 pos);

    // ---- the level's prop hooks --------------------------------------------------
    void PauseUsePropAct(int prop);
    void OverUsePropId(int kind);

    // ---- the makers and the bell -------------------------------------------------
    bool ClickIceTouchFoods(int pile, int sameJudge, engine::Vec2 pos);
    void ClickTrueIceAddFoods(int pile, int sameJudge);
    bool IceAddFoodsFunc(int k);
    void IceSetAddFoodsFunc(int maker, int component);
    void SetIceCreamMenuId(int maker);
    void IceTimeFoodsComplete(int maker, engine::Node* water);
    void IceTimeFoodsThaw(int maker);
    void IceBadDeleteFoods(int maker);
    void IceThawFoodsState(int maker);
    void IceDeleteFunc(int maker);
    bool ClickBellTouch(engine::Vec2 pos);
    void SetBellPostSign();
    void UseOverPropTrash();
    void UseOverPropThaw();
    void UsePropIceAct(EnumPropUseId phase, int maker);
    void CreateProBarTimerFunc(int type, int row, int index, int seconds, float scale);
    void DeleteProBarTimerFunc(int row, int index);

    // ---- the piles -----------------------------------------------------------------
    // Takes one piece off a pile (a placed cone or topping, a served coconut).
    void TakePiece(int pile);
    void AutoReplenishmentFoods(int marker, int pile);
    void ReplenishFoods(int marker, bool show);
    void IceReplenishmentFoods(int kitchen, int pile);
    void CocoReplenishmentFoods();
    void DeleteCocoFoods();

    // ---- the sausage stove, plates and sauces --------------------------------------
    bool ClickSausageTouchFoods(int pile, engine::Vec2 pos);
    void ClickTrueSausageAddFoods(int pile);
    void SausageAddOvenFunc();
    void SausageTimeFoodsComplete(int place, engine::Sprite* sausage);
    void FirstSausageShake();
    void DeleteSausageFoods(int plate);
    void SausageReplenishmentFoods();
    // Plates below PlateNum without a sausage less places cooking.
    int FreePlatesLeft() const;

    // ---- the drinks --------------------------------------------------------------------
    bool ClickDrinksTouchFoods(int fruit, engine::Vec2 pos);
    void ClickTrueDrinksAddFoods(int fruit);
    int GetDrinksSign() const;
    void DeleteDrinksFoods();

    BeachMaker Maker[beach::kMakers];
    int MakerNum = 0;
    int MakeTime = 0;
    int BadTime = 0;
    int BellMakerId = 0;
    bool BoolBellReady = true;
    engine::Node* BellNode = nullptr;
    engine::Sprite* BellHit = nullptr;
    BeachPile Pile[beach::kPiles];
    engine::Sprite* RefillMarker[beach::kPiles] = {};
    engine::Sprite* TableLeft = nullptr;

    // The sausage station (built with food 6).
    BeachStovePlace Stove[beach::kStovePlaces];
    int StoveNum = 0;
    int SausageTime = 0;  // seconds a sausage cooks
    BeachSausagePlate Plate[beach::kSausagePlates];
    int PlateNum = 0;
    bool BoolPlateShake = false;
    BeachSource Sauce[beach::kSauces];
    // The drink station (built with the first fruit pile).
    BeachSource Fruit[beach::kFruits];
    engine::Sprite* DrinkPlate = nullptr;
    engine::Sprite* DrinkHit = nullptr;
    engine::Node* CupNode = nullptr;
    bool DrinkFruit[beach::kFruits] = {};
    int DrinkIndex = -1;
    int DrinkTrashCount = 0;

protected:
    bool makerOk(int maker) const { return maker >= 0 && maker < MakerNum; }
    bool pileHit(int pile, engine::Vec2 pos) const;

private:
    void buildMaker(int maker);
    void buildBell();
    void buildPile(int pile);
    void buildMarkers();
    void prefillTeachIceCream();
    void readMakerKnobs();
    void showPieces(int pile);
    void refillDone(int pile);
    void updateFillTop(int pile, bool refilled);
    void glowworm(int maker, bool lit);
    engine::Vec2 makerWorld(int maker) const;

protected:
    // The stove and drinks' parts of serving, release and trash.
    int sausagePlateAt(engine::Vec2 pos);
    int drinkPlateAt(engine::Vec2 pos);
    void serveSausagePlate(engine::Vec2 target, int plate);
    void serveDrink(engine::Vec2 target);
    void releaseSausagePlate(engine::Vec2 pos, int plate);
    void releaseDrinkPlate(engine::Vec2 pos);
    // The trash question of the plates and of the drink plate: true when
    // the point hit one (a tap counted, or the empty drink plate).
    bool trashSausagePlate(engine::Vec2 pos);
    bool trashDrink(engine::Vec2 pos);
    bool plateOk(int plate) const { return plate >= 0 && plate < PlateNum; }

private:
    void buildSausageStation();
    void buildStove();
    void buildSausagePlate(int plate);
    void buildSauces();
    void buildDrinkStation();
    void drawCup();
};

class PartySandbeach : public PartySandbeachLevel {
public:
    static PartySandbeach* create(GameScene* scene);
    using PartySandbeachLevel::init;
    virtual bool init(GameScene* scene);
    const char* typeName() const override { return "PartySandbeach"; }

    void CreateGameTeach();
    void ReadMenuFoodsPriceInit();

    // The walk's questions, in order; true when one ends the event.
    bool AskConePile(engine::Vec2 p);
    bool AskStrawberryPile(engine::Vec2 p);
    bool AskBiscuitPile(engine::Vec2 p);
    bool AskMangoPile(engine::Vec2 p);
    bool AskWatermelonPile(engine::Vec2 p);
    bool AskCoconut(engine::Vec2 p);
    bool AskIceCream(engine::Vec2 p);
    bool AskTrashOrBell(engine::Vec2 p);
    // The stove's and drinks' questions.
    bool AskSausagePiles(engine::Vec2 p);
    bool AskFruitPiles(engine::Vec2 p);
    bool AskDrink(engine::Vec2 p);
    bool AskSausagePlate(engine::Vec2 p);

    TeachScene_0_Party* TeachNode = nullptr;

protected:
    void WalkTouches(const std::vector<engine::Vec2>& points) override;
    void ReleasePressed(int flag, engine::Vec2 point) override;
    PartyTeach* Teach() const override { return TeachNode; }
    bool TeachPlayable() const override;

private:
    bool askToppingPile(int topping, engine::Vec2 p);
    // The release of the stove's and drinks' press flags.
    void ReleaseStoveOrDrinks(int flag, engine::Vec2 point);
};
