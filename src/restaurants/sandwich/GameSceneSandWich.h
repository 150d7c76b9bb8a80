// The SandWich restaurant of house 5: a stove of up to four slots for eggs
// and meat, two rows of up to three vessels where burritos and sandwiches
// are built layer by layer from piles, and a salad station (three piles, a
// board with its knife, up to three plates whose salads spoil). The kitchen
// class LevelSandWich holds the stations; the scene class GameSceneSandWich
// adds the tutorial object, the press flags' release and the touch routing.
// Layout, menu, layer rules and the salad kinds are data (SandWichLayout.h).
//
// Implementation files: GameSceneSandWich.cpp (creator, routing, release),
// SandWichKitchen.cpp (building, stove, vessels), SandWichServe.cpp
// (serving, trash taps, props), SandWichSalad.cpp (the salad station),
// TeachScene_6_SandWich.cpp (the tutorial object).
#pragma once

#include "data/DataHouseSandWich.h"
#include "engine/base/Types.h"
#include "level/tutorials/GameSceneTeachCom.h"
#include "restaurants/kitchen/KitchenFrame.h"
#include "restaurants/kitchen/KitchenLesson.h"
#include "restaurants/sandwich/SandWichLayout.h"

class GameScene;
class GameSceneSandWich;

// The restaurant's tutorial: the first level's lesson of one burrito and one
// salad. Without a running lesson every gate is open and steps do nothing.
// While the lesson runs, trash taps (gate -1) are never let through.
class TeachScene_6_SandWich : public KitchenLesson, public DataHouseSandWich {
public:
    TeachScene_6_SandWich();
    static TeachScene_6_SandWich* create();

    // Whether the lesson is pending for this level index.
    static bool Pending(int levelIndex);
    void CreateInitTeach(GameScene* scene, int house, int script);
    void SetTeachStepFunc() override;

private:
    void customer(int post, int dish);
    void mark(int index, engine::Vec2 at, bool circleAndFinger);
    void endTeach();
};

// The kitchen.
class LevelSandWich : public KitchenFrame, public DataHouseSandWich {
public:
    using Vec2 = engine::Vec2;

    LevelSandWich();

    void CreateTableGoodsInit();
    // ---- the stove ---------------------------------------------------------
    bool ClickOvenTouchPile(int food, Vec2 point, bool act);
    bool ClickAddFoodPile(int food, Vec2 point, bool act);
    // The first ripe slot with `food` under the point (4 + slot), or -1.
    int ClickOvenFoodNum(int food, Vec2 point, int state, bool act);
    void CreateFireOvenFoods(int food, int slot);
    void DeleteOvenFoodId(int kitchen, int slot);
    void CreateOvenFoodSprite(int kitchen, int slot, int food, int look);
    // ---- vessels -----------------------------------------------------------
    bool CreateFoodsCombination(int food);
    void RepairSandwichComPost(int vessel);
    void FirstPlateShake(int kind);
    void EmptyVessel(int kind, int vessel);
    // ---- serving and trash -------------------------------------------------
    int ClickNeedPeopleSalad(int kind, Vec2 point);
    int GetFoodsMenuNeedId(int kind, int index) const;
    void PeopleMoveFood(Vec2 target, int kind, int index);
    void GoodsTouchEndRunAct(Vec2 point, int kind, int index);
    void ClickDeleteFoodPlate(int kind, Vec2 point);
    bool BoolTouchDeleteGoods(int kind, Vec2 point, int unit);
    // ---- the salad station -------------------------------------------------
    bool ClickAddSaladPile(int food, Vec2 point, bool act);
    bool CreateSaladComBination(int food);
    bool ClickSaladWork(Vec2 point, bool act);
    void ClickDeleteSaladWork();
    void PlaySaladWorkAct();
    void CreateSaladComplete();
    void CreateSaladPlateBule(int plate, int kind);
    void ProSaladPlateDarkBule(int plate, int kind);
    void NewSaladComplete(int plate, int kind);
    void EmptySaladPlate(int plate);
    void ClearSaladBoard();
    void UseOverPropThaw();
    void UseOverPropTrash();
    // ---- hooks -------------------------------------------------------------
    void PauseUsePropAct(int prop);
    void OverUsePropId(int kind);

    // Whether a lesson runs: the level scene's flag, which the lesson's end
    // clears (the restaurant's copy stays set for the rest of the level).
    bool TeachRunning() const override;
    static bool IceElfOn();

    // Counts clamped to the arrays; 0 for a locked kitchen.
    int StoveNum = 0;
    int VesselNum[3] = {};  // by kind (index 0 unused)
    int PlateNum = 0;
    bool BoardOpen = false;

    KitchenCookRule StoveRule[sandwich::kStoveSlots];  // by slot: its bar scale
    KitchenCookSlot Stove[sandwich::kStoveSlots];
    int StoveFood[sandwich::kStoveSlots];
    engine::Sprite* StoveSprite[sandwich::kStoveSlots] = {};
    engine::Sprite* StoveHit[sandwich::kStoveSlots] = {};

    bool VesselLayer[3][sandwich::kVessels][4] = {};
    int VesselDish[3][sandwich::kVessels];
    engine::Sprite* VesselSprite[3][sandwich::kVessels] = {};
    engine::Sprite* VesselHit[3][sandwich::kVessels] = {};
    // A sandwich's top, meat, greens and tomato pictures.
    engine::Sprite* SandLayer[sandwich::kVessels][4] = {};
    int TrashTaps[sandwich::kTrashKitchens][sandwich::kTrashUnits] = {};
    bool ShakeLock[3] = {};
    bool PressFlag[sandwich::kPressFlags] = {};

    // Piles by food.
    engine::Sprite* PileSprite[sandwich::kPiles] = {};
    engine::Sprite* PileHit[sandwich::kPiles] = {};

    int SaladWorkState = -1;
    int SaladCount = 0;
    bool SaladPick[3] = {};
    int SaladPlateState[sandwich::kSaladPlates];
    int SaladPlateKind[sandwich::kSaladPlates];
    engine::Sprite* BoardSprite = nullptr;
    engine::Sprite* BoardHit = nullptr;
    engine::Node* BoardBar = nullptr;
    engine::Sprite* BoardPic[3] = {};
    engine::Sprite* PlateSprite[sandwich::kSaladPlates] = {};
    engine::Sprite* PlateHit[sandwich::kSaladPlates] = {};
    engine::Node* PlateBar[sandwich::kSaladPlates] = {};
    engine::Node* PlateElf[sandwich::kSaladPlates] = {};
    engine::Sprite* PlateSalad[sandwich::kSaladPlates] = {};

protected:
    void CookRipeLook(int station, int slot) override;
    void CookBurntLook(int station, int slot) override;

private:
    bool trashTap(int kitchen, int unit);
    void startSpoil(int plate);
    void buildStove();
    void buildVessels();
    void buildPiles();
    void buildSalad();
    void layBoard();
    void playSaladFood(int food);
};

class GameSceneSandWich : public LevelSandWich {
public:
    static GameSceneSandWich* create(GameScene* scene);
    using LevelSandWich::init;
    virtual bool init(GameScene* scene);
    const char* typeName() const override { return "GameSceneSandWich"; }

    void CreateGameTeach();
    void ReadMenuFoodsPriceInit();
    // Releases every pressed element and clears every press flag.
    void AllFoodCancelled(engine::Vec2 point);
    // Forwards to the tutorial object.
    void AddTeachStep();

    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) override;

    // The stations of the routing, top to bottom; true when one ends the event.
    bool StationEggPile(engine::Vec2 p);
    bool StationMeatPile(engine::Vec2 p);
    bool StationBurritoBase(engine::Vec2 p);
    bool StationGreens(engine::Vec2 p);
    bool StationPotato(engine::Vec2 p);
    bool StationOnion(engine::Vec2 p);
    bool StationSandwichBase(engine::Vec2 p);
    bool StationTomato(engine::Vec2 p);
    bool StationStoveEgg(engine::Vec2 p);
    bool StationStoveMeat(engine::Vec2 p);
    bool StationBoard(engine::Vec2 p);
    bool StationVegetables(engine::Vec2 p);
    bool StationBanana(engine::Vec2 p);
    bool StationPitaya(engine::Vec2 p);
    bool StationSaladPlate(engine::Vec2 p);
    bool StationBurritoVessel(engine::Vec2 p);
    bool StationSandwichVessel(engine::Vec2 p);
    bool StationTrash(engine::Vec2 p);

    TeachScene_6_SandWich* TeachNode = nullptr;

private:
    bool pile(int flag, int food, engine::Vec2 p, bool stove, bool teach);
    bool saladPile(int flag, int food, engine::Vec2 p, bool teach);
    bool stoveFood(int food, engine::Vec2 p, bool teach);
    bool serve(int kind, int flagBase, int achievement, engine::Vec2 p, bool teach);
};
