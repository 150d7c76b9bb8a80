// The beach venue (party 0). Customers order ice creams with up to four
// toppings and coconuts; everything is done by taps. A tap on the cone pile
// puts a cone into the first empty maker, where it freezes for MakeTime
// (+ 0.18 s); a ready ice cream melts over BadTime in two halves unless it
// is served. Toppings go onto the maker the bell marker (a glowworm) points
// at, each at most once, and only onto a ready ice cream; a tap on the bell
// moves the marker to the next maker holding a cone. The piles hold a stock
// that every use takes from; an empty pile shows a bobbing refill marker
// and a tap refills it over its kitchen's MakeTime (at once with the
// refill prop). The sausage stove, sauces and drinks are not built yet.
//
// PartySandbeachLevel is the kitchen, PartySandbeach the venue layer with
// the walk and the tutorial object. Layout and tables: beach/BeachLayout.h.
// Implementation files: beach/BeachVenue.cpp (creation, walk, serving,
// trash, props), beach/BeachMakers.cpp (makers, bell, rescues, elves),
// beach/BeachPiles.cpp (piles, refills), beach/BeachBuild.cpp (stations).
#pragma once

#include <vector>

#include "engine/base/Types.h"
#include "party/PartyTeach.h"
#include "party/PartyVenue.h"
#include "party/beach/BeachLayout.h"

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
    int menuId = -1;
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
    int refillState = -1;  // -1 idle, 0 refilling, 1 just refilled
    engine::Sprite* art = nullptr;
    engine::Sprite* hit = nullptr;  // also runs the refill timer
    engine::Sprite* pieces[beach::kPieces] = {};
    engine::Sprite* fillTop = nullptr;
    engine::Node* bar = nullptr;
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

    TeachScene_0_Party* TeachNode = nullptr;

protected:
    void WalkTouches(const std::vector<engine::Vec2>& points) override;
    void ReleasePressed(int flag, engine::Vec2 point) override;
    PartyTeach* Teach() const override { return TeachNode; }
    bool TeachPlayable() const override;

private:
    bool askToppingPile(int topping, engine::Vec2 p);
};
