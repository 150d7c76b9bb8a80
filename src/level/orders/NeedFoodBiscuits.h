// The dishes of one customer's order bubble, in every restaurant and party
// venue: it chooses the order's food ids (from the house's order picker or
// a tutorial's fixed ids), draws them in holders stacked in the bubble,
// answers whether a dish is still wanted, ticks off served dishes and
// re-lays the rest, and flies the dish logo or the heart to the status bar
// when the level's target counts them.
//
// A dish for which no food id can be had (every menu list empty) is left
// out of the order; an order left with no dish has NeedFoodNum 0 as soon as
// it is shown, and the bubble sends that customer away unpaid.
//
// Implementation files: NeedFoodBiscuits.cpp (choice, layout, serving) and
// NeedFoodBiscuitsFlights.cpp (the tick and the flights).
#pragma once

#include "data/DataHouseGoodsInfo.h"
#include "data/DataReadGame.h"
#include "engine/base/Types.h"
#include "engine/core/Layer.h"

namespace engine {
class Node;
}  // namespace engine

class GameScene;

class NeedFoodBiscuits : public engine::Layer, public DataReadGame, public DataHouseGoodsInfo {
public:
    static constexpr int kSlots = 3;
    static constexpr int kSeats = 4;
    static constexpr int kHolderZ = 4;
    static constexpr int kHolderTag = 530;  // keeps running while the level is paused
    static constexpr float kPopInStep = 0.15f;
    static constexpr float kRelayoutDelay = 1.25f;

    // Null when the set-up fails. A seat outside 0-3 flies from seat 0 (logged).
    static NeedFoodBiscuits* create(GameScene* scene, int seat);
    using engine::Layer::init;
    virtual bool init(GameScene* scene, int seat);
    const char* typeName() const override { return "NeedFoodBiscuits"; }

    // Fills the bubble node with `n` dishes (held to 0-3) and pops them in.
    void CreateNeedFoodSprite(engine::Node* bubble, int n);
    // Chooses and draws the dishes of the house (party id in a party).
    void CreateSceneMenuNeed(int house);
    // Lays the wanted dishes out; the argument is ignored.
    void CollatingFoodPost(float ignored);
    // Some slot holds the id (raw compare: -1 matches an empty slot).
    bool BoolFoodIdNeed(int foodId);
    // Serves the first slot wanting the id; where it sat, in the game
    // layer's coordinates, or (0, 0) and no change when it is not wanted.
    engine::Vec2 ShortFoodVec2Return(int foodId);
    // The tick in place of a served dish.
    void CreateTrueLogoAct(int slot);
    // The dish logo's flight from a slot to the status bar.
    void MoveGetNeedLog(int slot);
    // With the hearts target, the heart's flight 0.88 s from now.
    void PlayMoveHeartNode();
    void MoveGetHeartLog();

    GameScene* GameSceneThis = nullptr;
    int PeoplePost = 0;
    engine::Size VisibleSize;
    engine::Node* FoodNode[kSlots] = {};
    int NeedFoodId[kSlots] = {-1, -1, -1};
    int NeedFoodNum = 0;
    engine::Node* NeedNode = nullptr;

private:
    int ChooseFoodId(int house, int slot);
    int TeachFoodId(int house, int slot);
    int BiscuitsTeachFoodId();
    void ShowFood(int slot, int house, int foodId);
    // A holder's place in the game layer's coordinates.
    engine::Vec2 GameLayerPoint(engine::Node* node) const;
};
