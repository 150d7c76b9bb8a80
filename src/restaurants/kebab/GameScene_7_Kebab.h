// The Kebab restaurant of house 6: four grill foods tapped from their piles
// onto a grill, moved to one holding plate per food and combined two or three
// at a time on a combination plate served as a kebab plate; a beer bucket
// that fills itself and pours into glasses one by one; pumpkin ovens baking
// onto places where mushroom and chili are added. The kitchen class
// Level_7_Kebab holds the stations; the scene class GameScene_7_Kebab adds
// the press flags and the touch routing. The house has no tutorial.
//
// Implementation files: GameScene_7_Kebab.cpp (creator, routing, release),
// KebabKitchen.cpp (building, grill, holding and combination plates),
// KebabKitchenStations.cpp (beer, pumpkins, serving, trash taps, props).
#pragma once

#include <functional>
#include <string>

#include "data/DataHouse_7_Kebab.h"
#include "engine/base/Types.h"
#include "restaurants/kebab/KebabLayout.h"
#include "restaurants/kitchen/KitchenFrame.h"

class GameScene;

namespace kebab {
// A visual of the house's images, and an invisible hit area from its
// "GoodsTouch" images.
engine::Sprite* Visual(const std::string& name, engine::Node* parent, int z, engine::Vec2 at,
                       float scale);
engine::Sprite* Hit(const std::string& name, engine::Node* parent, int z, engine::Vec2 at);
}  // namespace kebab

// The kitchen.
class Level_7_Kebab : public KitchenFrame, public DataHouse_7_Kebab {
public:
    using Vec2 = engine::Vec2;

    Level_7_Kebab();
    void CreateTableGoodsInit();

    // Hit tests of the routing (with act false) and their work (act true).
    int ClickOvenFoodNum(Vec2 point, int state, bool act);
    bool ClickBeerBucketWork(Vec2 point, bool act);
    int ClickOvenPumpkin(Vec2 point, bool act);
    bool ClickOvenTouchPile(int pile, Vec2 point, bool act);
    bool ClickPlateAddFoods(int plate, Vec2 point, bool act);
    // The element of serving kind 0 plate, 1 glass, 2 pumpkin under the
    // point, pressed down; -1 none.
    int ClickNeedPeoplKind(int kind, Vec2 point);
    // The dish of serving kind's element; -1 none.
    int GetFoodsMenuNeedId(int kind, int index) const;
    void PeopleMoveFood(Vec2 target, int kind, int index);
    void ClickDeleteFoodPlate(Vec2 point);
    void GoodsTouchEndRunAct(Vec2 point, int kind, int index);

    // The grill.
    void PileOvenCreateFood(int slot, int food);
    void DeleteOvenFoodId(int slot);
    // The ripe food of a grill slot to its holding plate; false when full.
    bool CreateFoodsAddPlate(int slot);
    void FirstPlateShake(int food);
    void AdjustFoodsPlatePost(int food);
    // Holding plate food onto the combination plate.
    void AddFoodsCombination(int food);
    // The combination plate's dish by the foods it holds.
    int CombinationDish() const;
    void DeleteCombination();

    // Beer.
    void RunBeerBucketWoring(bool filled);
    void AddBeerGlassFoods(int glass);
    void DeleteBeerGlass(int glass);
    // Pumpkins.
    void CreatePumpkinFoodsTable(int oven);
    bool AddPumpkinTopping(int pile);
    void DeletePumpkinPlace(int place);

    void PauseUsePropAct(int prop);
    void OverUsePropId(int kind);

    // Counts, clamped to the arrays.
    int GrillNum = 0;
    int PlateCapacity[kebab::kGrillFoods] = {};
    int GlassNum = 0;
    int BucketFill = 0;
    int PlaceNum = 0;
    int OvenNum = 0;

    // The grill.
    KitchenCookRule GrillRule;
    KitchenCookSlot Grill[kebab::kGrillSlots];
    int GrillFood[kebab::kGrillSlots];
    engine::Sprite* GrillFoodSprite[kebab::kGrillSlots] = {};
    engine::Sprite* GrillHit[kebab::kGrillSlots] = {};
    // Piles 0-3 the grill foods, 6 mushroom, 7 chili (4 and 5 unused).
    engine::Sprite* PileSprite[8] = {};
    engine::Sprite* PileHit[8] = {};
    // Holding plates.
    engine::Sprite* HoldingSprite[kebab::kGrillFoods] = {};
    engine::Sprite* HoldingHit[kebab::kGrillFoods] = {};
    int HoldingCount[kebab::kGrillFoods] = {};
    engine::Sprite* HoldingStack[kebab::kGrillFoods][kebab::kPlateCapacity + 1] = {};
    bool HoldingShake[kebab::kGrillFoods] = {};
    // The combination plate.
    engine::Sprite* WorkSprite = nullptr;
    engine::Sprite* WorkHit = nullptr;
    bool WorkHolds[kebab::kGrillFoods] = {};
    engine::Sprite* WorkPiece[kebab::kGrillFoods] = {};
    int WorkDish = -1;

    // Beer.
    int BucketState = SlotEmpty;
    int GlassesToPour = 0;
    float BucketLevel = 0;  // percent, after the running pour or fill
    engine::Sprite* BucketSprite = nullptr;
    engine::Sprite* BucketHit = nullptr;
    engine::Sprite* BucketBar = nullptr;
    engine::Sprite* BucketRed = nullptr;
    bool BeerSoundArmed = true;
    int GlassState[kebab::kGlasses];
    engine::Sprite* GlassSprite[kebab::kGlasses] = {};
    engine::Sprite* GlassHit[kebab::kGlasses] = {};
    engine::Sprite* GlassBeer[kebab::kGlasses] = {};
    engine::Node* GlassBar[kebab::kGlasses] = {};
    int BucketMakeTime = 0;

    // Pumpkins.
    int OvenState[kebab::kPumpkinOvens];
    engine::Sprite* OvenSprite[kebab::kPumpkinOvens] = {};
    engine::Sprite* OvenFire[kebab::kPumpkinOvens] = {};
    engine::Sprite* OvenHit[kebab::kPumpkinOvens] = {};
    engine::Node* OvenBar[kebab::kPumpkinOvens] = {};
    int OvenMakeTime = 0;
    int PlaceState[kebab::kPumpkinPlaces];
    int PlaceDish[kebab::kPumpkinPlaces];
    bool PlaceMushroom[kebab::kPumpkinPlaces] = {};
    bool PlaceChili[kebab::kPumpkinPlaces] = {};
    engine::Sprite* PumpkinSprite[kebab::kPumpkinPlaces] = {};
    engine::Sprite* PlaceHit[kebab::kPumpkinPlaces] = {};

    int TrashCount[kebab::kTrashCounters] = {};

protected:
    void CookRipeLook(int station, int slot) override;
    void CookBurntLook(int station, int slot) override;

private:
    void buildGrill();
    void buildFood(int food);
    void buildBeer();
    void buildGlasses();
    void buildPumpkins();
    void buildToppingPile(int pile);
    void after(engine::Node* node, float seconds, std::function<void()> call);
    void setBucketLevel(float percent, float seconds);
    engine::Vec2 toGameLayer(engine::Vec2 table) const;
};

class GameScene_7_Kebab : public Level_7_Kebab {
public:
    // The restaurant for the level scene, set up; null on failure.
    static GameScene_7_Kebab* create(GameScene* scene);
    using Level_7_Kebab::init;
    virtual bool init(GameScene* scene);

    void ReadMenuFoodsPriceInit();
    // Releases every press the player holds in the kitchen.
    void AllFoodCancelled(engine::Vec2 point);

    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) override;

    // The stations of the routing, top to bottom; true when one acted.
    bool StationGrillTake(engine::Vec2 p);
    bool StationBucket(engine::Vec2 p);
    bool StationPumpkinOven(engine::Vec2 p);
    bool StationMushroom(engine::Vec2 p);
    bool StationChili(engine::Vec2 p);
    bool StationHoldingPlates(engine::Vec2 p);
    bool StationFoodPiles(engine::Vec2 p);
    bool StationServePlate(engine::Vec2 p);
    bool StationServeGlass(engine::Vec2 p);
    bool StationServePumpkin(engine::Vec2 p);
    bool StationTrash(engine::Vec2 p);

    bool PressFlag[kebab::kPressFlags] = {};

private:
    bool topping(int pile, int flag, engine::Vec2 p);
    bool serve(int kind, int index, int flag, int achievement);
};
