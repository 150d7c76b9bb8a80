// The snowfield venue (party 1). Customers order plated dishes (0-13), each
// mixed on the stone table from a main food, a flavour, a side and a magic,
// and desserts (14-32) from the match vessel. A tap on a main-food pile puts
// the food into the first free oven, where it is cut for MakeTime (+ 0.18 s)
// and spoils over BadTime unless a tap moves it to the stone table. Sides
// come from the side order's timing game: the second tap stops a sweeping
// marker and its place picks the side, which is cut and then poured into
// its vessel; each vessel tap puts one portion on the table. A magic tap on
// a full table mixes the dish of its recipe, or the failed dish 101. A dish
// nobody wants goes to the pet (its dish of the time of day) or a plate.
// The pet's buff bar drains over 45 s; empty, it doubles every customer's
// patience drain until the pet is fed.
//
// PartySnowfieldLevel is the kitchen, PartySnowfield the venue layer with
// the walk and the tutorial object. Layout and tables: snowfield/SnowLayout.h.
// Implementation files: snowfield/SnowVenue.cpp (creation, walk, serving,
// trash, props and rescues), snowfield/SnowBuild.cpp (stations),
// snowfield/SnowOvens.cpp, snowfield/SnowTable.cpp (stone table, plates,
// match vessel), snowfield/SnowSide.cpp (side order and vessels),
// snowfield/SnowPet.cpp and snowfield/SnowTeach.cpp (the tutorial).
#pragma once

#include <vector>

#include "engine/base/Types.h"
#include "party/PartyTeach.h"
#include "party/PartyVenue.h"
#include "party/snowfield/SnowLayout.h"

class GameScene;

namespace engine {
class Node;
class ProgressTimer;
class Sprite;
}  // namespace engine

class PartySnowfieldData {};
class PartySnowfieldLevel;

// The snowfield's tutorial: a dish served to one customer, then the pet's
// dish fed to the pet, by day or by night (read from the clock at its start).
class TeachScene_1_Party : public PartyTeach, public PartySnowfieldData {
public:
    static TeachScene_1_Party* create();
    const char* typeName() const override { return "TeachScene_1_Party"; }
    int Step() const { return TeachStep; }

    // The variant, read from the clock when the script starts.
    bool BoolTeachDay = false;
    // The kitchen the steps point at.
    PartySnowfieldLevel* Kitchen = nullptr;

protected:
    bool RunStep(int step) override;
    bool StepWaitsFor(int step, int kind) const override;

private:
    void later(float seconds);
    engine::Vec2 world(engine::Node* node) const;
};

struct SnowOven {
    bool busy = false;
    int OvenFoodState = snow::kFoodNull;
    int OvenFoodId = -1;
    int trashCount = 0;
    engine::Sprite* sprite = nullptr;
    engine::Sprite* hit = nullptr;  // also runs the oven's timers
    engine::Node* bar = nullptr;
    engine::Node* knife = nullptr;
    engine::Node* elf = nullptr;
};

// The kitchen.
class PartySnowfieldLevel : public PartySnowfieldData, public PartyVenue {
public:
    const char* typeName() const override { return "PartySnowfieldLevel"; }

    void CreateTableGoodsInit(TeachScene_1_Party* teach);

    // ---- serving -----------------------------------------------------------------
    int ClickNeedPeoplKind(int kind, engine::Vec2 pos) const;
    int GetFoodsMenuNeedId(int kind, int index) const;
    void PeopleMoveFood(engine::Vec2 target, int kind, int index);
    void GoodsTouchEndRunAct(engine::Vec2 pos, int kind, int index);
    bool ClickDeleteTrash(engine::Vec2 pos);
    void TrashDeleteGoods(int kind, int index);

    // ---- the level's prop hooks --------------------------------------------------
    void PauseUsePropAct(int prop);
    void UsePropIceAct(EnumPropUseId phase, int index);
    void OverUsePropId(int kind);
    void UseOverPropThaw();
    void IceDeleteFunc(int index);

    // ---- the ovens -----------------------------------------------------------------
    void ClickMainFoodsOven(int food);
    void OvenFoodsPropScorch(int oven);
    void OvenFoodsComplete(int oven);
    void OvenFoodsRed(int oven);
    void OvenFoodsBad(int oven);
    void OvenFoodsSetTexture(int oven);
    void OvenClickFoods(int oven);

    // ---- the stone table, plates and match vessel ----------------------------------
    void ClickFlavourFoods(int flavour);
    void ClickMagicFoods(int magic);
    void TableMaterialsShake(int place);
    bool AddComFoodsPlateVessel();
    void ClickMatchFoods(int match);
    // The dish of a full stone table mixed with `magic`; the failed dish
    // when no recipe matches.
    static int RecipeDish(int main, int flavour, int side, int magic);
    // The dessert of the vessel's contents (match foods 0-2, -1 empty).
    static int MatchDessert(const int (&contents)[snow::kGroup]);

    // ---- the side order ------------------------------------------------------------
    void ClickSideOrder();
    void SideOrderSetBoolShow(bool show);
    void SideOrderCreateFoods(int side);
    void SideOrderComplete(int side);
    void SideOrderRed(int side);
    void SideOrderBad(int side);
    void SideOrderSetTexture(int side);
    void SideClickFoods(int side);
    // The side a marker stopped at x picks.
    static int SideAt(float x);

    // ---- the pet -------------------------------------------------------------------
    void AddPetProBuff();
    void PetShowRedLight(bool on);
    void PetProEndBuff();
    void PetPlayActId(bool eat);

    // ---- state ---------------------------------------------------------------------
    TeachScene_1_Party* TeachObject = nullptr;
    SnowOven Oven[snow::kOvens];
    int OvenNum = 0;
    int OvenMakeTime = 0;
    int OvenBadTime = 0;

    int TableMaterialId[snow::kSides] = {-1, -1, -1};
    int TableDishId = -1;
    int FailDishId = snow::kFailDish;
    bool BoolMagicRun = false;
    bool BoolMaterialShake[snow::kSides] = {};
    int TableTrashCount[snow::kSides] = {};
    int TableDishTrashCount = 0;
    engine::Sprite* TableMaterial[snow::kSides] = {};
    engine::Sprite* TablePlaceHit[snow::kSides] = {};
    engine::Sprite* TableDish = nullptr;
    engine::Sprite* TableDishHit = nullptr;
    engine::Sprite* TableStone = nullptr;

    int PlateNum = 0;
    int PlateDishId[snow::kPlates] = {-1, -1, -1};
    int PlateTrashCount[snow::kPlates] = {};
    engine::Sprite* PlateDish[snow::kPlates] = {};
    engine::Sprite* PlateHit[snow::kPlates] = {};

    int MatchFoodId[snow::kGroup] = {-1, -1, -1};
    int MatchDishId = -1;
    int MatchTrashCount = 0;
    engine::Sprite* MatchVessel = nullptr;
    engine::Sprite* MatchVesselHit = nullptr;
    engine::Sprite* MatchLogo[snow::kGroup] = {};

    int SideOrderState = -1;
    int SideOrderSideId = -1;
    int SideVesselNum[snow::kSides] = {};
    int SideVesselFull[snow::kSides] = {};
    int SideTrashCount = 0;
    int SideMakeTime = 0;
    int SideBadTime = 0;
    engine::Sprite* SidePile = nullptr;
    engine::Sprite* SidePileHit = nullptr;  // also runs the side order's timers
    engine::Sprite* SideTimingBar = nullptr;
    engine::Sprite* SideMarker = nullptr;
    engine::Node* SideKnife = nullptr;
    engine::Node* SideBar = nullptr;
    engine::Node* SideElf = nullptr;
    engine::Sprite* VesselPortion[snow::kSides][snow::kPortions] = {};
    engine::Sprite* VesselHit[snow::kSides] = {};

    engine::Sprite* MainPile[snow::kGroup] = {};
    engine::Sprite* MainPileHit[snow::kGroup] = {};
    engine::Sprite* FlavourPile[snow::kGroup] = {};
    engine::Sprite* FlavourPileHit[snow::kGroup] = {};
    engine::Sprite* MagicPile[snow::kGroup] = {};
    engine::Sprite* MagicPileHit[snow::kGroup] = {};
    engine::Sprite* MatchPile[snow::kGroup] = {};
    engine::Sprite* MatchPileHit[snow::kGroup] = {};

    float PetBuffTime = snow::kPetBuffSeconds;
    engine::Node* PetNode = nullptr;
    engine::Sprite* PetNest = nullptr;
    engine::ProgressTimer* PetBar = nullptr;
    engine::Sprite* PetLight = nullptr;
    engine::Sprite* PetHint = nullptr;
    engine::Node* PetSmoke = nullptr;
    bool PetHungry = false;  // the light glows and the hint shows

protected:
    bool ovenOk(int oven) const { return oven >= 0 && oven < OvenNum; }
    static bool hit(engine::Sprite* sprite, engine::Vec2 pos);
    bool teachRunning() const { return BoolTeach; }
    int petDish() const { return BoolDayTime ? snow::kPetDishDay : snow::kPetDishNight; }

private:
    void readKnobs();
    void buildMainPiles();
    void buildFlavourPiles();
    void buildSideOrder();
    void buildMatch();
    void buildOvens();
    void buildMagic();
    void buildTableDish();
    void buildPlates();
    void buildPet();
    void runPetBuff(bool refill);
    void emptyOven(int oven);
    void emptySideOrder();
    void emptyMatchVessel();
    void emptyTablePlace(int place);
    void emptyTableDish();
    void emptyPlate(int plate);
    void putMaterial(int place, int index);
    void showVessel(int side);
    void layMatchLogos(int count);
    engine::Sprite* addHit(engine::Vec2 at, snow::HitScale scale);
};

class PartySnowfield : public PartySnowfieldLevel {
public:
    static PartySnowfield* create(GameScene* scene);
    using PartySnowfieldLevel::init;
    virtual bool init(GameScene* scene);
    const char* typeName() const override { return "PartySnowfield"; }

    void CreateGameTeach();
    void ReadMenuFoodsPriceInit();

    // The walk's questions, in order; true when one ends the event.
    bool AskMainPile0(engine::Vec2 p);
    bool AskMainPile1(engine::Vec2 p);
    bool AskMainPile2(engine::Vec2 p);
    bool AskRipeOvens(engine::Vec2 p);
    bool AskFlavour0(engine::Vec2 p);
    bool AskFlavour1(engine::Vec2 p);
    bool AskFlavour2(engine::Vec2 p);
    bool AskSidePile(engine::Vec2 p);
    bool AskSideVessels(engine::Vec2 p);
    bool AskMagic0(engine::Vec2 p);
    bool AskMagic1(engine::Vec2 p);
    bool AskMagic2(engine::Vec2 p);
    bool AskMatchPiles(engine::Vec2 p);
    bool AskTableDish(engine::Vec2 p);
    bool AskPlates(engine::Vec2 p);
    bool AskMatchVessel(engine::Vec2 p);
    bool AskTrash(engine::Vec2 p);

    TeachScene_1_Party* TeachNode = nullptr;

protected:
    void WalkTouches(const std::vector<engine::Vec2>& points) override;
    void ReleasePressed(int flag, engine::Vec2 point) override;
    PartyTeach* Teach() const override { return TeachNode; }

private:
    bool askPile(engine::Sprite* hitSprite, int flag, engine::Vec2 p);
    bool askMainPile(int food, engine::Vec2 p);
    bool askFlavour(int flavour, engine::Vec2 p);
    bool askMagic(int magic, engine::Vec2 p);
    void countServed();
};
