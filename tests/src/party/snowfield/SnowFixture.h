// A level of the snowfield venue (party 1 on map 1): every food and kitchen
// open, the level index 3 (no lesson), two quick taps to throw a thing away,
// the venue's atlases loaded as the loading screen leaves them, a kitchen on
// its own with the knobs given, and helpers that tap the kitchen's hit
// sprites at their world centres.
#pragma once

#include <string>
#include <vector>

#include "app/RestaurantRows.h"
#include "data/GlobalRecords.h"
#include "data/SavedKeys.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "party/PartySnowfield.h"
#include "tests/src/level/CustomerFixture.h"
#include "toolkit/GameControl.h"

namespace sbtest {

// A snowfield kitchen on its own (no level behind it), recording its
// failure reports as kind x 100 + slot.
struct ReportingSnowfield : PartySnowfield {
    bool ReportFailure(int kind, int slot) override {
        reports.push_back(kind * 100 + slot);
        return false;
    }
    std::vector<int> reports;
};

// The knobs of a kitchen on its own.
struct SnowKnobs {
    int ovens = 3;
    int ovenMake = 5;
    int ovenBad = 8;
    int plates = 3;
    int sideMake = 4;
    int sideBad = 6;
    int vessel = 3;  // portions of each side vessel
};

inline constexpr int kSnowFoods = 15;
inline constexpr int kSnowKitchens = 6;

// The snowfield's set-up after the customer fixture's: every food and
// kitchen open.
inline void SetUpSnowfieldVenue() {
    for (int i = 0; i < kSnowFoods; ++i) GameInfoStateData.PartyFoodBoolClear[1][i] = true;
    for (int i = 0; i < kSnowKitchens; ++i) GameInfoStateData.PartyKitchenBoolClear[1][i] = true;
    GameComData.TrashClickNum = 2;
    LoadingStaticData.BoolParty = true;
    LoadingStaticData.HouseId = 1;
    LoadingStaticData.LevelId = 3;
    DataStaticMap.MapId = 1;
    for (const char* atlas : {"SceneTablePlist_1", "SceneTablePlist_2", "SceneGoodsPlist"})
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(
            std::string("GameScene/Party/Party_1_level/") + atlas + ".plist");
}

class SnowTest : public CustomerTest {
protected:
    static constexpr int kFoods = kSnowFoods;
    static constexpr int kKitchens = kSnowKitchens;

    void SetUp() override {
        RestaurantRows::Register();
        CustomerTest::SetUp();
        SetUpSnowfieldVenue();
    }
    void TearDown() override {
        for (int id = 0; id < 4; ++id) h.touchEnd({0, 0}, id);
        for (bool& on : GameInfoStateData.PropBoolUse) on = false;
        CustomerTest::TearDown();
    }

    PartySnowfield* start() {
        scene = startQuietLevel(60);
        s = scene ? scene->GameSnowfield : nullptr;
        return s;
    }
    // A kitchen on its own with the knobs given and the foods unlocked that
    // `unlocked` says (all when empty).
    ReportingSnowfield* standalone(SnowKnobs knobs = {}, std::vector<bool> unlocked = {},
                                   bool day = true) {
        if (!scene) scene = startQuietLevel(60);  // a running scene for its timers
        auto* k = engine::createObject<ReportingSnowfield>();
        if (!k) return nullptr;
        k->PartyId = 1;
        k->BoolDayTime = day;
        k->TableSprite = engine::Sprite::create();
        k->addChild(k->TableSprite);
        k->TrashNode = engine::Node::create();
        k->addChild(k->TrashNode);
        for (int i = 0; i < kFoods; ++i)
            k->FoodBoolClear[i] = unlocked.empty() || (i < int(unlocked.size()) && unlocked[i]);
        const int num[kKitchens] = {knobs.ovens,  knobs.plates, 1,
                                    knobs.vessel, knobs.vessel, knobs.vessel};
        for (int i = 0; i < kKitchens; ++i) {
            k->KitchenBoolClear[i] = true;
            k->KitchenInfo[i][DataReadGame::SlotNum] = num[i];
            k->KitchenInfo[i][DataReadGame::SlotMakeTime] =
                i == 2 ? knobs.sideMake : knobs.ovenMake;
            k->KitchenInfo[i][DataReadGame::SlotBadTime] = i == 2 ? knobs.sideBad : knobs.ovenBad;
        }
        if (scene) scene->GameLayer->addChild(k, 5);
        k->CreateTableGoodsInit(nullptr);
        return k;
    }
    static engine::Vec2 centre(engine::Node* n) {
        return engine::testing::Harness::worldPosition(n);
    }
    void tap(engine::Node* n) {
        ASSERT_NE(n, nullptr);
        h.tap(centre(n));
    }
    // One event of several fingers, began then ended.
    void multiTap(const std::vector<engine::Vec2>& points) {
        std::vector<engine::EventDispatcher::TouchPoint> fingers;
        for (size_t i = 0; i < points.size(); ++i)
            fingers.push_back({static_cast<int>(i), points[i]});
        h.touches(engine::TouchPhase::Began, fingers);
        h.touches(engine::TouchPhase::Ended, fingers);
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
    // The whole table filled with a main food, a flavour and a side.
    static void fill(PartySnowfieldLevel* k, int main, int flavour, int side) {
        k->TableMaterialId[0] = main;
        k->TableMaterialId[1] = flavour;
        k->TableMaterialId[2] = side;
    }
    // A mixed dish on the slab, as the magic leaves it.
    void mix(PartySnowfieldLevel* k, int main, int flavour, int side, int magic) {
        fill(k, main, flavour, side);
        k->ClickMagicFoods(magic);
        h.advance(0.2);
    }
    static std::string frameOf(const engine::Sprite* sp) {
        return sp && sp->getSpriteFrame() ? sp->getSpriteFrame()->getName() : "";
    }

    GameScene* scene = nullptr;
    PartySnowfield* s = nullptr;
};

}  // namespace sbtest
