// The Biscuits restaurant of house 0: an oven of up to four slots fed from a
// flour pile, up to four plates dressed from four topping piles, and up to
// three drinks machines that fill cups by themselves. The kitchen class
// Level_1_Biscuits holds the stations; the scene class GameSceneBiscuits
// adds the tutorial object, the press flags and the touch routing. Layout,
// menu, plate rules and routing rows are data (BiscuitsLayout.h and the
// scene's route table).
//
// Implementation files: GameSceneBiscuits.cpp (creator, tutorial choice,
// routing, release), BiscuitsKitchen.cpp (building, oven, plates),
// BiscuitsKitchenDrinks.cpp (drinks, serving, trash taps, props);
// and the tutorial object in GameSceneBiscuitsTeach.h.
#pragma once

#include "data/BiscuitsData.h"
#include "engine/base/Types.h"
#include "restaurants/biscuits/BiscuitsLayout.h"
#include "restaurants/biscuits/GameSceneBiscuitsTeach.h"
#include "restaurants/kitchen/KitchenFrame.h"

class GameScene;

// The kitchen.
class Level_1_Biscuits : public KitchenFrame, public BiscuitsData {
public:
    using Vec2 = engine::Vec2;

    void CreateTableGoodsInit(GameSceneBiscuits* scene);
    void CreateFoodPile(int pile);
    void PileOvenCreateFood(int slot);
    void OvenProBarRed(int slot);
    void OvenProProBarBigRed(int slot);
    void OvenDeleteFood(int slot);
    void DeleteOvenFood(int slot);
    bool ClickFoodPile(int pile, Vec2 point) const;
    int ClickKitcheGoods(int kind, Vec2 point);
    int ClickGetPlateId(int plate) const;
    bool AddPlateFoodFunc(int position, int food);
    bool IfPlateMainFoodExist() const;
    void DeleteFoodPlate(int plate);
    void FirstPlateShake();
    void HintFoodLackAct(int food);
    void RunFoodPileShake(int pile);
    void DrinksAutoTime(int machine);
    void DrinksTimeEnd(int machine);
    void DeleteDrinks(int machine);
    void DrinksPlaySoundBool();
    void PeopleMoveFood(int kind, int index, Vec2 target);
    void TouchEndGoodsRunAct(int kind, int index, Vec2 point);
    void ClickDeleteFood(Vec2 point);
    // A prop switched on in the pause popup; ids without a use are ignored.
    void PauseUsePropAct(int prop);
    // A rescue prop for a failure kind; other kinds are ignored.
    void OverUsePropId(int kind);

    // The counts of the kitchen's rows, clamped to the arrays.
    int OvenNum = 0;
    int PlateNum = 0;
    int MachineNum = 0;

    GameSceneBiscuits* SceneOwner = nullptr;
    KitchenCookRule OvenRule;
    KitchenCookSlot Oven[biscuits::kOvenSlots];
    engine::Sprite* OvenFood[biscuits::kOvenSlots] = {};
    engine::Sprite* OvenHit[biscuits::kOvenSlots] = {};
    bool OvenSoundArmed = true;
    // Piles: 0 the flour, 1-4 the toppings.
    engine::Sprite* PileSprite[1 + biscuits::kToppingPiles] = {};
    engine::Sprite* PileHit[1 + biscuits::kToppingPiles] = {};
    engine::Sprite* PlateSprite[biscuits::kPlates] = {};
    engine::Sprite* PlateHit[biscuits::kPlates] = {};
    int PlateFood[biscuits::kPlates][3];
    engine::Sprite* PlateLaid[biscuits::kPlates][3] = {};
    int PlateDish[biscuits::kPlates];
    int DrinksState[biscuits::kMachines];
    int DrinksMakeTime = 0;
    engine::Sprite* MachineSprite[biscuits::kMachines] = {};
    engine::Sprite* CupSprite[biscuits::kMachines] = {};
    engine::Sprite* CupFull[biscuits::kMachines] = {};
    engine::Sprite* DrinksHit[biscuits::kMachines] = {};
    engine::Node* DrinksBar[biscuits::kMachines] = {};
    engine::Node* DrinksAnim[biscuits::kMachines] = {};
    bool DrinksSoundArmed = true;
    int TrashCount[biscuits::kTrashCounters] = {};
    bool PlateBounce = false;
    bool Pile1Hint = false;
    bool Pile3Hint = false;
    engine::Node* FireDecor[2] = {};

    Level_1_Biscuits();

protected:
    void CookStartSound(int station) override;
    void CookRipeLook(int station, int slot) override;
    void CookBurntLook(int station, int slot) override;

private:
    int teachId() const;
    bool plateTakes(int plate, int position, int food) const;
    void layOnPlate(int plate, int position, int food);
    void buildOven();
    void buildDrinks();
    void buildToppings();
    void buildPlates();
    void hintBounce(engine::Node* node, Vec2 at, bool& playing);
};

class GameSceneBiscuits : public Level_1_Biscuits {
public:
    static GameSceneBiscuits* create(GameScene* scene);
    using Level_1_Biscuits::init;
    virtual bool init(GameScene* scene);
    const char* typeName() const override { return "GameSceneBiscuits"; }

    void ReadMenuFoodsPriceInit();
    void CreateGameTeach();
    // Releases every pressed element (cancel look, or back in place when
    // `point` is on it) and clears every press flag.
    void AllFoodCancelled(engine::Vec2 point);

    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) override;

    // The stations of the routing, top to bottom; true when one acted.
    bool StationFlour(engine::Vec2 p);
    bool StationOven(engine::Vec2 p);
    bool StationTopping1(engine::Vec2 p);
    bool StationTopping3(engine::Vec2 p);
    bool StationTopping2(engine::Vec2 p);
    bool StationTopping4(engine::Vec2 p);
    bool StationPlates(engine::Vec2 p);
    bool StationDrinks(engine::Vec2 p);
    bool StationTrash(engine::Vec2 p);

    GameSceneBiscuitsTeach* TeachNode = nullptr;
    bool PressFlag[biscuits::kPressFlags] = {};

private:
    bool firstTopping(int pile, engine::Vec2 p);
    bool secondTopping(int pile, engine::Vec2 p);
    void teachStep();
};
