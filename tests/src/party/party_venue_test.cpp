// The frame the party venues share, on a small venue of its own: two
// elements (a pile that ends the event when it takes a touch, an item that
// may be served and counts trash taps), a dish table, and a tutorial of
// three steps (step 0 acts, step 1 waits for the pile, step 2 ends).
#include <gtest/gtest.h>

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

namespace {

constexpr int kPileGate = 0;

class SmallTeach : public PartyTeach {
public:
    std::vector<int> performed;

protected:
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

    bool AskPile(engine::Vec2 p) {
        if (!GameControl::BoolRectTouch(pile, p) || !Press(0)) return false;
        ++pileTaken;
        AddTeachStep();
        return true;
    }
    bool AskItem(engine::Vec2 p) {
        if (!GameControl::BoolRectTouch(item, p) || !Press(1)) return false;
        engine::Vec2 target;
        if (!ServeDish(1, target)) return false;
        ++served;
        return true;
    }
    bool AskTrash(engine::Vec2 p) {
        if (GameControl::BoolRectTouch(item, p) && VenueTrashTap(trashCount, 5)) ++thrown;
        return false;
    }

    static inline bool playable = true;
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

class PartyVenueTest : public sbtest::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        for (const char* atlas : {"SceneTablePlist_1", "SceneTablePlist_2"})
            engine::SpriteFrameCache::instance().addSpriteFramesWithFile(
                std::string("GameScene/Party/Party_0_level/") + atlas + ".plist");
        GameComData.TrashClickNum = 2;
        for (int food = 0; food < 3; ++food) GameInfoStateData.PartyFoodBoolClear[0][food] = true;
        scene = startLevel();
        scene->unschedule(kPeopleSpawnKey);
        LoadingStaticData.BoolParty = true;
        LoadingStaticData.LevelId = 3;
    }
    SmallVenue* build() {
        SmallVenue* venue = SmallVenue::create(scene);
        if (venue) scene->GameLayer->addChild(venue, 5);
        return venue;
    }
    static engine::Vec2 centre(engine::Node* n) {
        return n->getParent()->convertToWorldSpace(n->getPosition());
    }
    // One event of several fingers, began then ended.
    void multiTap(const std::vector<engine::Vec2>& points) {
        std::vector<engine::EventDispatcher::TouchPoint> fingers;
        for (size_t i = 0; i < points.size(); ++i)
            fingers.push_back({static_cast<int>(i), points[i]});
        h.touches(engine::TouchPhase::Began, fingers);
        h.touches(engine::TouchPhase::Ended, fingers);
    }

    GameScene* scene = nullptr;
};

TEST_F(PartyVenueTest, TheTutorialStartsOnlyAtLevelIndexZeroWhileItsSignIsPending) {
    struct Case {
        int level;
        bool pending;
        bool playable;
        bool runs;
    };
    const Case cases[] = {{0, true, true, true},
                          {0, false, true, false},
                          {1, true, true, false},
                          {5, false, true, false},
                          {0, true, false, false}};
    for (const Case& c : cases) {
        LoadingStaticData.LevelId = c.level;
        SmallVenue::playable = c.playable;
        GameControl::SetBoolDataInfoValue(saved_keys::kPartyTeach, c.pending, 0, 0, -1);
        SmallVenue* venue = build();
        ASSERT_NE(venue, nullptr);
        EXPECT_EQ(venue->BoolTeach, c.runs) << "level " << c.level;
        EXPECT_EQ(venue->TeachNode->Running(), c.runs) << "level " << c.level;
        EXPECT_EQ(venue->TeachNode->getParent(), scene);
        EXPECT_EQ(venue->TeachNode->getLocalZOrder(), 11);
        EXPECT_EQ(venue->TeachNode->getTag(), kTagRunsWhilePaused);
        EXPECT_EQ(venue->HouseId, -1);
        EXPECT_EQ(venue->PartyId, 0);
        EXPECT_EQ(GameControl::GetBoolDataInfoValue(saved_keys::kPartyTeach, true, 0, 0, -1),
                  c.pending)
            << "the start leaves the sign as it was";
        venue->removeFromParent();
        venue->TeachNode->removeFromParent();
    }
    SmallVenue::playable = true;
}

TEST_F(PartyVenueTest, TheTutorialStepsFromItsOpeningToItsEnd) {
    LoadingStaticData.LevelId = 0;
    SmallVenue* venue = build();
    scene->BoolTeach = venue->BoolTeach;
    SmallTeach* teach = venue->TeachNode;
    ASSERT_TRUE(teach->Running());
    EXPECT_NE(teach->GetShadowLayer(), nullptr) << "the first script dims the level";
    EXPECT_FALSE(venue->TeachTouchStep(kPileGate)) << "no step before the opening's 4 s";
    h.advance(3.9);
    EXPECT_TRUE(teach->performed.empty());
    h.advance(0.2);
    EXPECT_EQ(teach->performed, (std::vector<int>{0}));
    EXPECT_TRUE(venue->TeachTouchStep(kPileGate));
    EXPECT_FALSE(venue->TeachTouchStep(kPileGate + 1)) << "only the kind the step waits for";
    h.tap(centre(venue->pile));
    EXPECT_EQ(teach->performed, (std::vector<int>{0, 2}));
    EXPECT_FALSE(teach->Running());
    EXPECT_FALSE(venue->BoolTeach);
    EXPECT_FALSE(scene->BoolTeach);
    EXPECT_FALSE(GameControl::GetBoolDataInfoValue(saved_keys::kPartyTeach, true, 0, 0, -1));
    EXPECT_TRUE(venue->TeachTouchStep(kPileGate + 1)) << "every question open again";
    EXPECT_TRUE(scene->isScheduled(kPeopleSpawnKey));
    venue->TeachNode->AddTeachStep();
    EXPECT_EQ(teach->performed.size(), 2u) << "no step without a script";
}

TEST_F(PartyVenueTest, AQuestionThatActsEndsTheWholeEvent) {
    SmallVenue* venue = build();
    const engine::Vec2 pile = centre(venue->pile);
    const engine::Vec2 item = centre(venue->item);
    multiTap({pile, pile});
    EXPECT_EQ(venue->pileTaken, 1);
    // The item nobody wants counts a trash tap and lets the second touch act.
    multiTap({item, pile});
    EXPECT_EQ(venue->trashCount, 1);
    EXPECT_EQ(venue->pileTaken, 2);
    // A held pile ignores a second finger until it is lifted.
    h.touchBegin(pile, 0);
    h.touchBegin(pile, 1);
    EXPECT_EQ(venue->pileTaken, 3);
    h.touchEnd(pile, 0);
    EXPECT_FALSE(venue->Pressed(0));
    h.touchEnd(pile, 1);
    EXPECT_EQ(venue->released, (std::vector<int>{0, 0, 1, 0}));
}

TEST_F(PartyVenueTest, TrashTapsThrowOnlyQuickly) {
    SmallVenue* venue = build();
    const engine::Vec2 item = centre(venue->item);
    h.tap(item);
    h.advance(0.3);
    h.tap(item);
    EXPECT_EQ(venue->thrown, 0) << "0.3 s apart";
    h.advance(0.1);
    h.tap(item);
    EXPECT_EQ(venue->thrown, 1) << "within 0.25 s";
    EXPECT_EQ(venue->trashCount, 0);
}

TEST_F(PartyVenueTest, TheThrowingTapSchedulesItsResetToo) {
    SmallVenue* venue = build();
    const engine::Vec2 item = centre(venue->item);
    h.tap(item);
    h.advance(0.1);
    h.tap(item);  // thrown; its reset is due 0.25 s later
    ASSERT_EQ(venue->thrown, 1);
    h.advance(0.2);
    h.tap(item);  // counted; its own reset is due 0.25 s later
    h.advance(0.1);
    EXPECT_EQ(venue->trashCount, 0) << "the throwing tap's reset came first";
    h.tap(item);
    EXPECT_EQ(venue->thrown, 1);
}

TEST_F(PartyVenueTest, NothingIsThrownWhileTheTutorialRuns) {
    LoadingStaticData.LevelId = 0;
    SmallVenue* venue = build();
    const engine::Vec2 item = centre(venue->item);
    for (int i = 0; i < 3; ++i) h.tap(item);
    EXPECT_EQ(venue->thrown, 0);
    EXPECT_EQ(venue->trashCount, 0);
}

TEST_F(PartyVenueTest, EachDishCostsTheSumOfTheFoodsItsRowLists) {
    SmallVenue* venue = build();
    ASSERT_NE(venue, nullptr);
    const int price0 = venue->FoodInfo[0][DataReadGame::SlotGamePrice];
    const int price1 = venue->FoodInfo[1][DataReadGame::SlotGamePrice];
    const int price2 = venue->FoodInfo[2][DataReadGame::SlotGamePrice];
    ASSERT_GT(price0 * price1 * price2, 0) << "the foods are open and priced";
    EXPECT_EQ(GameScaneData.FoodPrice[0], price0);
    EXPECT_EQ(GameScaneData.FoodPrice[1], price0 + price1);
    EXPECT_EQ(GameScaneData.FoodPrice[2], 2 * price1 + price2) << "a food listed twice";
}

TEST_F(PartyVenueTest, DayRunsFromSixToBeforeEighteen) {
    struct Case {
        int hour;
        int minute;
        bool day;
    };
    const Case cases[] = {{5, 59, false}, {6, 0, true}, {17, 59, true}, {18, 0, false}};
    for (const Case& c : cases) {
        clock.setSeconds(sbtest::kNoon + (c.hour - 12) * 3600 + c.minute * 60);
        SmallVenue* venue = build();
        EXPECT_EQ(venue->BoolDayTime, c.day) << c.hour << ":" << c.minute;
        venue->removeFromParent();
    }
}

}  // namespace
