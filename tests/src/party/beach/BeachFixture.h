// A level of the beach venue (party 0 on map 0): the ice-cream makers, the
// cone, topping and coconut piles open, the level index 3 (no lesson),
// stage 0, two quick taps to throw a thing away, the venue's atlases loaded
// as the loading screen leaves them, helpers that tap the kitchen's hit
// sprites at their world centres, and readers of an elf's animation and of a
// ready ice cream set up with its toppings.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "app/RestaurantRows.h"
#include "data/GlobalRecords.h"
#include "data/SavedKeys.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "party/PartySandbeach.h"
#include "tests/src/level/CustomerFixture.h"
#include "toolkit/GameControl.h"

namespace sbtest {

// A beach kitchen on its own (no level behind it) with the knobs given,
// recording its failure reports as kind x 100 + slot.
struct ReportingBeach : PartySandbeach {
    bool ReportFailure(int kind, int slot) override {
        reports.push_back(kind * 100 + slot);
        return false;
    }
    bool Playable() const { return TeachPlayable(); }
    std::vector<int> reports;
};

inline constexpr int kBeachFoods = 6;     // cone, four toppings, coconut
inline constexpr int kBeachKitchens = 7;  // makers and the six piles

// The beach's set-up after the customer fixture's.
inline void SetUpBeachVenue() {
    for (int i = 0; i < kBeachFoods; ++i) GameInfoStateData.PartyFoodBoolClear[0][i] = true;
    for (int i = 0; i < kBeachKitchens; ++i) GameInfoStateData.PartyKitchenBoolClear[0][i] = true;
    GameInfoStateData.PartyAwardLevel[0] = 0;
    GameComData.TrashClickNum = 2;
    LoadingStaticData.BoolParty = true;
    LoadingStaticData.HouseId = 0;
    LoadingStaticData.LevelId = 3;
    DataStaticMap.MapId = 0;
    for (const char* atlas : {"SceneTablePlist_1", "SceneTablePlist_2", "SceneGoodsPlist"})
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(
            std::string("GameScene/Party/Party_0_level/") + atlas + ".plist");
}

class BeachTest : public CustomerTest {
protected:
    static constexpr int kPartyFoods = kBeachFoods;
    static constexpr int kPartyKitchens = kBeachKitchens;

    void SetUp() override {
        RestaurantRows::Register();
        CustomerTest::SetUp();
        SetUpBeachVenue();
    }
    void TearDown() override {
        for (int id = 0; id < 4; ++id) h.touchEnd({0, 0}, id);
        for (bool& on : GameInfoStateData.PropBoolUse) on = false;
        CustomerTest::TearDown();
    }

    // The saved level of kitchen `kitchen` (0-2: the table's levels 1-3).
    static void kitchenLevel(int kitchen, int level) {
        GameControl::SetIntDataInfoValue(saved_keys::kPartyKitchenLevel, level, 0, kitchen, -1);
    }

    PartySandbeach* start() {
        scene = startQuietLevel(60);
        b = scene ? scene->GameSandbeach : nullptr;
        return b;
    }
    static engine::Vec2 centre(engine::Node* n) {
        return engine::testing::Harness::worldPosition(n);
    }
    void tap(engine::Node* n) {
        ASSERT_NE(n, nullptr);
        h.tap(centre(n));
    }
    void conePile() { tap(b->Pile[beach::kPileCone].hit); }
    void pile(int p) { tap(b->Pile[p].hit); }
    void maker(int m) { tap(b->Maker[m].hit); }
    void bell() { tap(b->BellHit); }
    // A cone into the first free maker, stepped until it is ready.
    void readyCone() {
        conePile();
        h.advance(b->MakeTime + 0.25);
    }
    // A customer seated at post `seat` who wants exactly `dish`.
    GamePeopleNeedFood* wanting(int dish, int seat = 0, int slot = 0) {
        scene->BoolTeach = true;  // the tutorial picker takes the dish
        scene->TeachFoodIdFirst = dish;
        scene->TeachFoodIdMore = -1;
        GamePeopleNeedFood* bubble = seatOpen(scene, slot, seat, 0, 1);
        scene->BoolTeach = false;
        return bubble;
    }
    // Kitchens 0 (the makers) and 1-6 (the piles) with the knobs given.
    ReportingBeach* standalone(int makers, int makeTime, int badTime, int pileNum = 3,
                               bool teach = false) {
        if (!scene) scene = startQuietLevel(60);  // a running scene for its timers
        auto* kitchen = engine::createObject<ReportingBeach>();
        if (!kitchen) return nullptr;
        kitchen->PartyId = 0;
        kitchen->TableSprite = engine::Sprite::create();
        kitchen->addChild(kitchen->TableSprite);
        kitchen->TrashNode = engine::Node::create();
        kitchen->addChild(kitchen->TrashNode);
        for (int i = 0; i < 12; ++i) {
            kitchen->FoodBoolClear[i] = i < kPartyFoods;
            kitchen->KitchenBoolClear[i] = i < kPartyKitchens;
            kitchen->KitchenInfo[i][DataReadGame::SlotNum] = i == 0 ? makers : pileNum;
            kitchen->KitchenInfo[i][DataReadGame::SlotMakeTime] = makeTime;
            kitchen->KitchenInfo[i][DataReadGame::SlotBadTime] = badTime;
        }
        if (scene) scene->GameLayer->addChild(kitchen, 5);
        kitchen->CreateTableGoodsInit(teach);
        return kitchen;
    }
    // A ready ice cream with the toppings given on maker `m` of a kitchen.
    static void readyWith(PartySandbeachLevel* k, int m, std::initializer_list<int> toppings) {
        k->IceSetAddFoodsFunc(m, 0);
        k->Maker[m].hit->stopAllActions();
        k->Maker[m].state = 1;
        k->Maker[m].IceMenuId = 0;
        for (int t : toppings) k->IceSetAddFoodsFunc(m, t);
    }
    static std::string frameOf(const engine::Sprite* s) {
        return s && s->getSpriteFrame() ? s->getSpriteFrame()->getName() : "";
    }

    GameScene* scene = nullptr;
    PartySandbeach* b = nullptr;
};

}  // namespace sbtest
