// A small venue on the party venue frame, for the frame's tests: two
// elements (a pile that ends the event when it takes a touch, an item that
// may be served and counts trash taps), a dish table, and a tutorial of
// three steps (step 0 acts, step 1 waits for the pile, step 2 ends).
#pragma once

#include <string>
#include <vector>

#include "data/GameScaneData.h"
#include "data/SavedKeys.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "level/customers/PeopleSpawnKey.h"
#include "party/PartyTeach.h"
#include "party/PartyVenue.h"
#include "tests/src/level/LevelFixture.h"
#include "toolkit/GameControl.h"
#include "toolkit/NodeTags.h"

namespace sbtest {

// The gate number shared by the pile's row in WalkTouches and by step 1 in StepWaitsFor; both have
// to use the same value, or the waiting step would no longer match the pile.
inline constexpr int kPileGate = 0;

class SmallTeach : public PartyTeach {
public:
    std::vector<int> performed;

protected:
    // Logs the step before acting, so a step run twice shows up twice in `performed`. Step 0 moves
    // TeachStep on itself, while step 1 changes nothing and is the one step that returns false.
    bool RunStep(int step) override {
        performed.push_back(step);
        if (step == 0) ++TeachStep;  // on to the waiting step
        if (step == 2) EndTeach();
        return step != 1;
    }
    bool StepWaitsFor(int step, int kind) const override { return step == 1 && kind == kPileGate; }
};

class SmallVenue : public PartyVenue {
public:
    static SmallVenue* create(GameScene* scene) { return engine::createObject<SmallVenue>(scene); }
    using PartyVenue::init;
    // A failed InitVenue returns before anything is built, so TeachNode, pile and item stay null.
    // The sprites sit 400 apart at x 200 and 600, which lets one touch point hit only one of them.
    bool init(GameScene* scene) {
        if (!InitVenue(scene, 0, 2)) return false;
        TeachNode = engine::createObject<SmallTeach>();
        AttachTeach(TeachNode);
        CreateGameSceneTableParty();
        PriceDishTable(kDishes);
        pile = GameControl::CreateSprite("bai.png", this, 1, {200, 200}, {4, 4}, {0.5f, 0.5f});
        item = GameControl::CreateSprite("bai.png", this, 1, {600, 200}, {4, 4}, {0.5f, 0.5f});
        touchDispatcher();
        return true;
    }

    // The hit test comes first, so a touch beside the pile never reaches Press. A refused Press
    // leaves both pileTaken and the tutorial step as they were.
    bool AskPile(engine::Vec2 p) {
        if (!GameControl::BoolRectTouch(pile, p) || !Press(0)) return false;
        ++pileTaken;
        AddTeachStep();
        return true;
    }
    // Press(1) has already succeeded by the time ServeDish is asked, so a dish nobody takes still
    // leaves the press made, but returns false and is not counted in `served`.
    bool AskItem(engine::Vec2 p) {
        if (!GameControl::BoolRectTouch(item, p) || !Press(1)) return false;
        engine::Vec2 target;
        if (!ServeDish(1, target)) return false;
        ++served;
        return true;
    }
    // Tests the same sprite as AskItem and returns false even when the tap counts as a throw;
    // `thrown` is the only sign of it.
    bool AskTrash(engine::Vec2 p) {
        if (GameControl::BoolRectTouch(item, p) && VenueTrashTap(trashCount, 5)) ++thrown;
        return false;
    }

    // Static, so one value covers every SmallVenue and outlives a test; a test that sets it to
    // false has to set it back.
    static inline bool playable = true;
    // Apart from -1 the entries run from 0 to 2, the foods that VenueTest::SetUp opens for party
    // 0.
    static constexpr int kDishes[3][3] = {{0, -1, -1}, {0, 1, -1}, {1, 1, 2}};
    SmallTeach* TeachNode = nullptr;
    engine::Sprite* pile = nullptr;
    engine::Sprite* item = nullptr;
    int pileTaken = 0;
    int served = 0;
    int thrown = 0;
    int trashCount = 0;
    std::vector<int> released;

protected:
    void WalkTouches(const std::vector<engine::Vec2>& points) override {
        static constexpr WalkRow<SmallVenue> rows[] = {{kPileGate, &SmallVenue::AskPile},
                                                       {kUngated, &SmallVenue::AskItem},
                                                       {kUngated, &SmallVenue::AskTrash}};
        Walk(this, rows, points);
    }
    void ReleasePressed(int flag, engine::Vec2) override { released.push_back(flag); }
    PartyTeach* Teach() const override { return TeachNode; }
    bool TeachPlayable() const override { return playable; }
};

class VenueTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        for (const char* atlas : {"SceneTablePlist_1", "SceneTablePlist_2"})
            engine::SpriteFrameCache::instance().addSpriteFramesWithFile(
                std::string("GameScene/Party/Party_0_level/") + atlas + ".plist");
        GameComData.TrashClickNum = 2;
        for (int food = 0; food < 3; ++food) GameInfoStateData.PartyFoodBoolClear[0][food] = true;
        // The level starts before BoolParty and LevelId are written below, so those two values are
        // in place for the venue that build() makes, not for the start itself.
        scene = startLevel();
        scene->unschedule(kPeopleSpawnKey);
        LoadingStaticData.BoolParty = true;
        LoadingStaticData.LevelId = 3;
    }
    SmallVenue* build() {
        // A venue whose init failed comes back null and is not added, so tests must check the
        // result. Each call adds another venue to the layer.
        SmallVenue* venue = SmallVenue::create(scene);
        if (venue) scene->GameLayer->addChild(venue, 5);
        return venue;
    }
    static engine::Vec2 centre(engine::Node* n) {
        return engine::testing::Harness::worldPosition(n);
    }
    // One event of several fingers, began then ended.
    void multiTap(const std::vector<engine::Vec2>& points) {
        std::vector<engine::EventDispatcher::TouchPoint> fingers;
        // The index serves as the finger's id, and both phases send the same list, so each finger
        // lifts where it landed.
        for (size_t i = 0; i < points.size(); ++i)
            fingers.push_back({static_cast<int>(i), points[i]});
        h.touches(engine::TouchPhase::Began, fingers);
        h.touches(engine::TouchPhase::Ended, fingers);
    }

    GameScene* scene = nullptr;
};

}  // namespace sbtest
