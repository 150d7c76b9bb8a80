// The waffle shop of house 1 on the station-layer frame: two waffle irons
// (round and square), their plates, four topping piles and the drink
// machines, each a station layer on the table, with the tutorial overlay
// and the touch walk of the scene. Layout, dish table, tutorials and the
// twins' differences are data (WaffleLayout.h).
//
// Implementation files: GameSceneWaffle.cpp (creation, walk, release,
// hooks), WaffleIrons.cpp, WafflePlates.cpp (plates and topping piles),
// WaffleDrinks.cpp; the tutorial in GameSceneWaffleTeach.h.
#pragma once

#include "data/WaffleData.h"
#include "engine/base/Types.h"
#include "restaurants/stations/PlateStation.h"
#include "restaurants/stations/StationLayer.h"
#include "restaurants/stations/StationScene.h"
#include "restaurants/waffle/GameSceneWaffleTeach.h"
#include "restaurants/waffle/WaffleLayout.h"

class GameScene;
class GameSceneWaffle;

// A waffle iron: a batter pile and up to three slots with lids.
class WaffleGoodsOven : public CookingStation, public WaffleData {
public:
    const char* typeName() const override { return "WaffleGoodsOven"; }

    // True when the point is on the pile; with act the pile greys and a
    // waffle starts in the first free slot.
    bool ClickFlourPile(engine::Vec2 point, bool act);
    // The slot under the point holding a ripe (kind 0) or burnt (kind 1)
    // waffle: its press flag; with act the slot is emptied. -1 for none.
    int ClickOvenFood(engine::Vec2 point, int kind, bool act);
    void ClickDeleteOvenFood(engine::Vec2 point);
    void ReleasePile();
    void ReleasePress(int /*index*/, engine::Vec2 /*point*/) override { ReleasePile(); }
    int FailureSlot(int slot) const override { return Look->failureBase + slot; }

    const waffle::IronLook* Look = nullptr;
    engine::Sprite* Pile = nullptr;
    engine::Sprite* PileHit = nullptr;
    engine::Sprite* SlotBase[waffle::kSlots] = {};
    engine::Sprite* SlotLid[waffle::kSlots] = {};
    engine::Sprite* SlotWaffle[waffle::kSlots] = {};
    engine::Sprite* SlotGlow[waffle::kSlots] = {};

protected:
    bool InitOven(GameSceneWaffle* scene, const waffle::IronLook& look);
    void CreateGoodsInit();
    bool TeachAware() const override { return Look->teachAware; }
    void LayItem(int slot) override;
    void StartLook(int slot) override;
    void RipeLook(int slot) override;
    void BurntLook(int slot) override;
    void EmptyLook(int slot) override;

private:
    std::string file(const char* stem) const;
    // The waffle's picture for a look: 0 unripe, 1 good, 2 bad.
    static constexpr int kLookUnripe = 0, kLookGood = 1, kLookBad = 2;
    std::string lookFile(int look) const;
    void SetOvenFoodLogo(int slot, int look);
    void slideLid(int slot, bool closed);
};

class WaffleGoodsYuanOven : public WaffleGoodsOven {
public:
    static WaffleGoodsYuanOven* create(GameSceneWaffle* scene);
    using WaffleGoodsOven::init;
    bool init(GameSceneWaffle* scene) { return InitOven(scene, waffle::kRoundIron); }
    const char* typeName() const override { return "WaffleGoodsYuanOven"; }
};

class WaffleGoodsFangOven : public WaffleGoodsOven {
public:
    static WaffleGoodsFangOven* create(GameSceneWaffle* scene);
    using WaffleGoodsOven::init;
    bool init(GameSceneWaffle* scene) { return InitOven(scene, waffle::kSquareIron); }
    const char* typeName() const override { return "WaffleGoodsFangOven"; }
};

// A set of up to three plates of one kind.
class WaffleGoodsPlate : public PlateStation, public WaffleData {
public:
    const char* typeName() const override { return "WaffleGoodsPlate"; }

    // Puts the piece at the place of the first plate that takes it.
    bool AddPlateFoodFunc(int place, int piece);
    void CreatePeopleMoveFood(engine::Vec2 point, engine::Vec2 target) override;

    const waffle::PlateLook* Look = nullptr;

protected:
    bool InitPlates(GameSceneWaffle* scene, const waffle::PlateLook& look);
    void CreateGoodsInit();

private:
    bool takes(int plate, int place, int piece) const;
    int dishOf(int plate) const;
};

class WaffleGoodsYuanPlate : public WaffleGoodsPlate {
public:
    static WaffleGoodsYuanPlate* create(GameSceneWaffle* scene);
    using WaffleGoodsPlate::init;
    bool init(GameSceneWaffle* scene) { return InitPlates(scene, waffle::kRoundPlates); }
    const char* typeName() const override { return "WaffleGoodsYuanPlate"; }
};

class WaffleGoodsFangPlate : public WaffleGoodsPlate {
public:
    static WaffleGoodsFangPlate* create(GameSceneWaffle* scene);
    using WaffleGoodsPlate::init;
    bool init(GameSceneWaffle* scene) { return InitPlates(scene, waffle::kSquarePlates); }
    const char* typeName() const override { return "WaffleGoodsFangPlate"; }
};

// The four topping piles; a pile exists only while its food is unlocked.
class WaffleGoodsSideOrder : public StationLayer, public WaffleData {
public:
    static WaffleGoodsSideOrder* create(GameSceneWaffle* scene);
    using StationLayer::init;
    bool init(GameSceneWaffle* scene);
    const char* typeName() const override { return "WaffleGoodsSideOrder"; }

    // The pile under the point: its press flag (-1); with act it greys.
    int ClickSideOrder(engine::Vec2 point, bool act);
    void ReleasePile(int pile);
    void ReleasePress(int pile, engine::Vec2) override { ReleasePile(pile); }
    void RunFoodPileShake(int pile);
    void HintFoodLackAct(int pile);

    engine::Sprite* Pile[waffle::kPiles] = {};
    engine::Sprite* PileHit[waffle::kPiles] = {};
    bool HintRunning[waffle::kPiles] = {};
};

// The drink machines: each cup fills by itself, waits full and refills
// 0.8 s after it was served.
class WaffleGoodsDrinks : public StationLayer, public WaffleData {
public:
    static WaffleGoodsDrinks* create(GameSceneWaffle* scene);
    using StationLayer::init;
    bool init(GameSceneWaffle* scene);
    const char* typeName() const override { return "WaffleGoodsDrinks"; }

    int ClickGetFoodID(engine::Vec2 point);
    int ClickGetFoodIDPeople(int cup) const;
    void CreatePeopleMoveFood(int cup, engine::Vec2 target);
    void TouchEndDrinksRunAct(engine::Vec2 point, int cup);
    void ReleasePress(int cup, engine::Vec2 point) override { TouchEndDrinksRunAct(point, cup); }
    void AutoDrinksTime(int cup);
    void CrateDrinksAct(int cup);
    void DrinksTimeEnd(int cup);
    void GetPlaySoundBool();
    void DeleteDrinks(int cup);

    engine::Sprite* Machine[waffle::kSlots] = {};
    engine::Sprite* Cup[waffle::kSlots] = {};
    engine::Sprite* CupFullSprite[waffle::kSlots] = {};
    engine::Sprite* CupHit[waffle::kSlots] = {};
    engine::Node* Pouring[waffle::kSlots] = {};
    bool Full[waffle::kSlots] = {};
    bool SoundArmed = true;

private:
    void CreateGoodsInit();
};

class GameSceneWaffle : public StationScene, public WaffleData {
public:
    // The restaurant for the level scene, set up; null on failure.
    static GameSceneWaffle* create(GameScene* scene);
    using StationScene::init;
    virtual bool init(GameScene* scene);
    const char* typeName() const override { return "GameSceneWaffle"; }

    void ReadMenuFoodsPriceInit();
    void CreateGameTeach();
    void CreateTableGoodsFunc();

    // The elements of the walk, in its order; true when one ended it.
    bool WalkRoundPile(engine::Vec2 p);
    bool WalkSquarePile(engine::Vec2 p);
    bool WalkRoundRipe(engine::Vec2 p);
    bool WalkRoundBurnt(engine::Vec2 p);
    bool WalkSquareRipe(engine::Vec2 p);
    bool WalkSquareBurnt(engine::Vec2 p);
    bool WalkToppings(engine::Vec2 p);
    bool WalkRoundPlates(engine::Vec2 p);
    bool WalkSquarePlates(engine::Vec2 p);
    bool WalkDrinks(engine::Vec2 p);
    bool WalkTrash(engine::Vec2 p);

    GameSceneWaffleTeach* TeachNode = nullptr;
    WaffleGoodsYuanOven* YuanOven = nullptr;
    WaffleGoodsFangOven* FangOven = nullptr;
    WaffleGoodsYuanPlate* YuanPlate = nullptr;
    WaffleGoodsFangPlate* FangPlate = nullptr;
    WaffleGoodsSideOrder* SideOrder = nullptr;
    WaffleGoodsDrinks* Drinks = nullptr;

protected:
    void WalkTouches(const std::vector<engine::Vec2>& points) override;
    std::vector<ReleaseRow> ReleaseRows() const override;
    std::vector<CookingStation*> CookingStations() const override;
    StationTeach* Teach() const override { return TeachNode; }

private:
    bool walkRipe(WaffleGoodsOven* iron, WaffleGoodsPlate* plates, engine::Vec2 p, bool teach);
    bool walkBurnt(WaffleGoodsOven* iron, engine::Vec2 p);
};
