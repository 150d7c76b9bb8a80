// The Barbecue restaurant of house 7: a grill of up to four slots whose meat
// turns medium and then well done, a main plate where the meat takes up to
// three sides, three holding plates for plates nobody wants yet, a steak
// oven that cooks a whole batch onto a steak plate with two garnishes, and a
// bottle of red wine poured into glasses. The piles run out and refill. The
// kitchen class Level_8_Barbecue holds the stations; the scene class
// GameScene_8_Barbecue adds the tutorial object, the touch routing and the
// release of pressed elements; TeachScene_8_Barbecue runs the grill lesson
// and the steak lesson. Layout, menu and dish tables are data
// (BarbecueLayout.h).
//
// Implementation files: GameScene_8_Barbecue.cpp (creator, routing, release),
// BarbecueKitchen.cpp (building, grill, main and holding plates),
// BarbecueSteakWine.cpp (the steak station and the red wine),
// BarbecuePiles.cpp (piles, serving, trash taps, props),
// TeachScene_8_Barbecue.cpp (the tutorial object).
#pragma once

#include <functional>
#include <string>

#include "engine/base/Types.h"
#include "level/tutorials/GameSceneTeachCom.h"
#include "restaurants/barbecue/BarbecueLayout.h"
#include "restaurants/kitchen/KitchenFrame.h"
#include "restaurants/kitchen/KitchenLesson.h"

class GameScene;

// The restaurant's tutorial: script 0 the grill lesson (level index 0),
// script 1 the steak lesson (level index 15). Without a running script every
// gate is open and steps do nothing.
class TeachScene_8_Barbecue : public KitchenLesson {
public:
    static constexpr int kGrillScript = 0;
    static constexpr int kSteakScript = 1;
    static constexpr int kGrillLevel = 0;
    static constexpr int kSteakLevel = 15;

    TeachScene_8_Barbecue();
    static TeachScene_8_Barbecue* create();

    // Whether the script's saved key is still true (the lesson pending).
    static bool Pending(int script);
    void CreateInitTeach(GameScene* scene, int house, int script);
    void SetTeachStepFunc() override;
    // Whether a script runs and stands at `step`.
    bool AtStep(int step) const { return TeachScriptId >= 0 && TeachStep == step; }

private:
    void customer(int post, int first, int more, int dishes);
    void mark(engine::Vec2 at, engine::Size scale, bool circle);
    void endTeach();
};

// The kitchen.
class Level_8_Barbecue : public KitchenFrame {
public:
    using Vec2 = engine::Vec2;

    Level_8_Barbecue();
    void CreateTableGoodsInit(TeachScene_8_Barbecue* teach);

    // ---- the grill -----------------------------------------------------------
    void OvenAddFoods(int slot);
    void OvenFoodsComplete(int slot);
    void OvenFoodsRed(int slot);
    void DeleteOvenFoodsBad(int slot);
    void PlaySoundBarBecue();
    // Station 0: the first ripe grill slot hit, else -1. Station 5: 1 when
    // the point is on the raw-steak pile and the oven is empty, else -1.
    int ClickTouchFoods(int station, Vec2 point);
    // Kind 0 empties a grill slot, kind 2 the steak oven.
    void TrashDeleteGoods(int kind, int slot);

    // ---- the main and holding plates -----------------------------------------
    void AddPlateFoods(int kind, int slot);
    bool BoolAddFoodsFunc(int pile);
    void SetMainPlateMenuId();
    void ShakeMainPlate(int element);
    int GetPlateMainNeedId() const { return PlateDishId; }
    int TouchClickPlate(Vec2 point);
    bool AddFoodPlateVessel();
    int TouchClickPlateVessel(Vec2 point);
    int GetPlateMainNeedIdVessel(int plate) const;
    void EmptyMainPlate();
    void EmptyHoldPlate(int plate);

    // ---- the steak station -----------------------------------------------------
    void SteakAddOvenFoods();
    void SteakOvenComplete();
    void SteakOvenRed();
    void SteakOvenBad();
    bool ClickSteakOven(Vec2 point);
    void SteakComplete();
    void ShakeSteakPile();
    void SteakAddFoodsPlate();
    void SetSteakPlateMenuId();
    int GetSteakPlateNeedId() const { return SteakPlateDishId; }
    bool TouchClickSteakPlate(Vec2 point);
    void EmptySteakPlate();

    // ---- the red wine ------------------------------------------------------------
    void AutoSetGlassAddWater();
    void PlaySoundDrinks();
    void AddGlassComplete(int glass);
    void RunActRedWine(bool open);
    int TouchClickWater(Vec2 point);
    void EmptyGlass(int glass);

    // ---- piles -------------------------------------------------------------------
    bool ClickTouchFoodsPile(int pile, Vec2 point);
    void ClickTrueAddFoodsPile(int pile);
    void ReplenishFoods(int pile, bool show);
    void AutoReplenishmentFoods(int pile);
    void ReplenishmentComplete(int pile, int kitchen);

    // ---- serving, trash, props ---------------------------------------------------
    // Kinds 0 main plate, 1 glass, 2 steak plate, 3 holding plate.
    void PeopleMoveFood(Vec2 target, int kind, int index);
    void GoodsTouchEndRunAct(Vec2 point, int kind, int index);
    bool ClickDeleteTrash(Vec2 point);
    void PauseUsePropAct(int prop);
    void OverUsePropId(int kind);
    void UsePropFryerAct(EnumPropUseId phase, int station, int index);
    void UseOverPropScorch();
    void UseOverPropTrash();

    TeachScene_8_Barbecue* TeachObject = nullptr;

    // Counts, clamped to the arrays when the kitchen is built.
    int GrillNum = 0;
    int HoldNum = 0;
    int GlassNum = 0;
    int SteakBatchNum = 0;
    int PileStockFull[barbecue::kPiles] = {};

    engine::Node* BarNode[barbecue::kKitchens][barbecue::kBarSlots] = {};

    // The grill: each slot's state, its timers (on its hit sprite) and bar.
    KitchenCookSlot Grill[barbecue::kGrillSlots];
    engine::Sprite* GrillHit[barbecue::kGrillSlots] = {};
    engine::Node* GrillMeatNode[barbecue::kGrillSlots] = {};
    bool GrillBusy[barbecue::kGrillSlots] = {};
    int GrillDoneness[barbecue::kGrillSlots];
    int GrillTrashTaps[barbecue::kGrillSlots] = {};

    // The main plate and the holding plates.
    engine::Sprite* PlateSprite = nullptr;
    engine::Sprite* PlateHit = nullptr;
    bool PlateMeat = false;
    bool PlateSide[3] = {};
    engine::Sprite* PlatePicture[5] = {};  // meat, greens, sides 1-3
    int PlateDoneness = -1;
    int PlateDishId = -1;
    int PlateTrashTaps = 0;
    engine::Sprite* HoldSprite[barbecue::kHoldPlates] = {};
    engine::Sprite* HoldHit[barbecue::kHoldPlates] = {};
    int HoldDishId[barbecue::kHoldPlates];
    int HoldTrashTaps[barbecue::kHoldPlates] = {};
    bool ShakeLock[3] = {};  // main plate, steak plate, cooked steaks
    bool SoundLock[2] = {};  // grill start, pouring
    bool PressFlag[barbecue::kPressFlags] = {};

    // Piles.
    engine::Sprite* PileSprite[barbecue::kPiles] = {};
    engine::Sprite* PilePiece[barbecue::kPiles][barbecue::kPileStockMax] = {};
    int PileStock[barbecue::kPiles] = {};
    int PileRefillState[barbecue::kPiles];
    engine::Sprite* RefillMarker[barbecue::kPiles] = {};

    // The steak station.
    engine::Sprite* SteakPile = nullptr;
    engine::Sprite* SteakOvenHit = nullptr;
    engine::Sprite* SteakSprite = nullptr;
    engine::Sprite* SteakOvenGlow = nullptr;
    int SteakOvenState = SlotEmpty;
    int SteakOvenTrashTaps = 0;
    engine::Node* SteakBatchNode = nullptr;
    engine::Sprite* SteakPlateSprite = nullptr;
    engine::Sprite* SteakPlateHit = nullptr;
    bool SteakPlateSlot[barbecue::kSteakPlaces] = {};
    bool SteakPlateGarnish[2] = {};
    engine::Sprite* SteakPlatePicture[barbecue::kSteakPlaces + 2] = {};
    int SteakPlateDishId = -1;
    int SteakPlateTrashTaps = 0;

    // The red wine.
    engine::Node* WineOpenNode = nullptr;
    engine::Sprite* WineBottle = nullptr;
    engine::Sprite* WineLevelMark[barbecue::kWineMarks] = {};
    int WineServingsFull = 0;
    engine::Sprite* GlassSprite[barbecue::kGlasses] = {};
    engine::Sprite* GlassHit[barbecue::kGlasses] = {};
    int GlassState[barbecue::kGlasses];

protected:
    // The tutorial's step, where the chains stop at a lesson's waiting step.
    bool TeachAt(int step) const { return TeachObject && TeachObject->AtStep(step); }
    void TeachNext();
    void after(engine::Node* node, float seconds, std::function<void()> call);
    engine::Vec2 toGameLayer(engine::Vec2 table) const;

private:
    void buildGrill();
    void buildPlates();
    void buildSidePile(int pile);
    void buildGarnishPile(int pile);
    void buildSteak();
    void buildWine();
    void buildMarkers();
    void buildPile(int pile);
    engine::Node* barCarrier(int kitchen, int slot, engine::Vec2 at);
    void shake(int lock, engine::Node* node, engine::Vec2 at);
    bool addSide(int side);
    bool addGarnish(int garnish);
    void playMeat(int slot, const char* animation);
};

class GameScene_8_Barbecue : public Level_8_Barbecue {
public:
    // The restaurant for the level scene, set up; null on failure.
    static GameScene_8_Barbecue* create(GameScene* scene);
    using Level_8_Barbecue::init;
    virtual bool init(GameScene* scene);

    void CreateGameTeach();
    void ReadMenuFoodsPriceInit();
    // Releases every pressed element and clears every press flag.
    void AllFoodCancelled(engine::Vec2 point);

    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) override;

    // The steps of the routing, top to bottom; true when one ends the event.
    bool StepMeatPile(engine::Vec2 p);
    bool StepGrill(engine::Vec2 p);
    bool StepSide1(engine::Vec2 p);
    bool StepSide2(engine::Vec2 p);
    bool StepSide3(engine::Vec2 p);
    bool StepRawSteaks(engine::Vec2 p);
    bool StepSteakOven(engine::Vec2 p);
    bool StepCookedSteaks(engine::Vec2 p);
    bool StepGarnishA(engine::Vec2 p);
    bool StepGarnishB(engine::Vec2 p);
    bool StepWine(engine::Vec2 p);
    bool StepMainPlate(engine::Vec2 p);
    bool StepHoldPlates(engine::Vec2 p);
    bool StepGlasses(engine::Vec2 p);
    bool StepSteakPlate(engine::Vec2 p);
    bool StepTrash(engine::Vec2 p);

    // The same object as the kitchen's TeachObject.
    TeachScene_8_Barbecue* TeachNode = nullptr;

private:
    bool pile(int pile, int flag, engine::Vec2 p, bool teach);
    bool serve(int kind, int index, int dish, int achievement, bool teach);
};
