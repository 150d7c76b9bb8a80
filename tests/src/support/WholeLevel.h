// What the tests that play a whole level by taps share: patient customers
// and a one-coin target, the frame loop that leaves the first food to burn,
// switches the props on midway and lets the player tap, what a played level
// gave, and the checks of a level won with every dish served.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <string>

#include "data/GameScaneData.h"
#include "data/GlobalRecords.h"
#include "data/PeopleData.h"
#include "engine/testing/Harness.h"
#include "level/scene/GameScene.h"
#include "level/statusbar/GameStatusBar.h"
#include "levelflow/GameOverLayer.h"

namespace sbtest {

// Makes the level's customers wait `waitSeconds` and pay 5 coins, and its
// target one coin; gives the number of dishes its customers order.
inline int PrepareWholeLevel(GameScene* level, int waitSeconds = 90) {
    for (int look = 0; look < PeopleData::kLookCount; ++look) {
        PeopleSaveLook.GameWaitTime[look] = waitSeconds;
        PeopleSaveLook.GameAddMoney[look] = 5;
    }
    int dishes = 0;
    for (int i = 0; i < level->PeopleSumNum; ++i) dishes += level->PeopleNeedNum[i];
    GameScaneData.TargetSumNum = 1;
    return dishes;
}

// What a house's level played by a scripted player gave: the figures at
// its start, whether the first food was seen burnt, the player's counts and
// the house's own tallies by name.
struct WholeLevelResult {
    bool played = false;  // the level and its kitchen came and were played
    GameScene* level = nullptr;
    int dishes = 0;  // the dishes the level's customers order
    int customers = 0;
    int coinsBefore = 0;
    bool sawBurnt = false;
    int served = 0;
    int thrown = 0;
    std::map<std::string, int> tallies;
};

// Runs a new level scene of the house set up, prepares it as
// PrepareWholeLevel does and notes its start figures; null when no level
// came.
inline GameScene* StartWholeLevel(engine::testing::Harness& h, WholeLevelResult& result,
                                  int waitSeconds = 90) {
    h.director().replaceScene(GameScene::scene());
    h.step();
    engine::Scene* scene = h.scene();
    auto* level = scene && scene->getChildrenCount() > 0
                      ? dynamic_cast<GameScene*>(scene->getChildren().front())
                      : nullptr;
    if (level == nullptr) return nullptr;
    result.level = level;
    result.dishes = PrepareWholeLevel(level, waitSeconds);
    result.customers = level->PeopleSumNum;
    result.coinsBefore = GameScaneData.TargetNowNum;
    return level;
}

// Starts a level as StartWholeLevel does and gives its kitchen, read from
// the level by `kitchenOf`; null, with the test failed, when the level or
// its kitchen did not come.
template <class Kitchen>
Kitchen* StartKitchenLevel(engine::testing::Harness& h, WholeLevelResult& result,
                           Kitchen* GameScene::*kitchenOf, int waitSeconds = 90) {
    GameScene* level = StartWholeLevel(h, result, waitSeconds);
    if (level == nullptr) {
        ADD_FAILURE() << "no level scene came";
        return nullptr;
    }
    Kitchen* kitchen = level->*kitchenOf;
    if (kitchen == nullptr) ADD_FAILURE() << "the level came without its kitchen";
    return kitchen;
}

// Taps a node at its world centre, as a finger would.
inline void TapCentre(engine::testing::Harness& h, engine::Node* n) {
    ASSERT_NE(n, nullptr);
    h.tap(n);
}

// Notes what the player did once the level was played.
template <class Player>
void EndWholeLevel(WholeLevelResult& result, const Player& player, bool sawBurnt) {
    result.played = true;
    result.sawBurnt = sawBurnt;
    result.served = player.served;
    result.thrown = player.thrown;
}

// The frame, counted from the first food put on, by which it has burnt.
inline int BurntFrame(double makeSeconds, double badSeconds, double margin = 0.2) {
    return static_cast<int>((makeSeconds + 0.18 + badSeconds + margin) * 60);
}

// How a whole level is played: until the end board comes or `maxSeconds`
// pass, `burnt` is read at `burntFrame`, `props` runs `propsAfter` seconds
// later, `eachFrame` (if set) after every frame, and from the burnt frame
// on the player taps every tenth of a second.
struct WholeLevelPlan {
    int burntFrame = 0;
    std::function<bool()> burnt;
    int propsAfter = 20;
    std::function<void()> props;
    int maxSeconds = 400;
    std::function<void()> eachFrame;
};

// The plan of a level played from its first frame: nothing is left to burn
// and no prop comes on.
inline WholeLevelPlan PlanFromTheStart() {
    WholeLevelPlan plan;
    plan.burntFrame = -1;
    return plan;
}

// Plays the level by `plan`; gives whether the first food was seen burnt.
template <class Player>
bool PlayWholeLevel(engine::testing::Harness& h, Player& player, const WholeLevelPlan& plan) {
    const int propsFrame = plan.burntFrame + plan.propsAfter * 60;
    bool sawBurnt = false;
    for (int f = 0; f < plan.maxSeconds * 60 && !h.scene()->getChildByTag(GameScene::kTagGameOver);
         ++f) {
        h.step();
        if (f == plan.burntFrame) sawBurnt = plan.burnt();
        if (f == propsFrame && plan.props) plan.props();
        if (plan.eachFrame) plan.eachFrame();
        if (f > plan.burntFrame && f % 6 == 0) player.play();
    }
    return sawBurnt;
}

// Switches on the rescue hooks and the given level props, as a player
// would from the pause popup.
inline void SwitchOnRescuesAndProps(GameScene* level, std::initializer_list<int> rescues,
                                    std::initializer_list<int> props) {
    for (int rescue : rescues) level->UseOverPropIdFunc(rescue);
    for (int prop : props) GameInfoStateData.PropBoolUse[prop] = true;
    level->PauseSetPropUpdataInfo();
}

// The level ended won: the first food seen burnt, something thrown away,
// every dish served, every customer gone, more coins than at the start.
inline void ExpectWholeLevelWon(engine::testing::Harness& h, const WholeLevelResult& r) {
    ASSERT_TRUE(r.played);
    EXPECT_TRUE(r.sawBurnt);
    EXPECT_GE(r.thrown, 1);
    EXPECT_EQ(r.served, r.dishes);
    EXPECT_EQ(r.level->StatusBar->PeopleLeaveNum, r.customers);
    EXPECT_GT(GameScaneData.TargetNowNum, r.coinsBefore);
    auto* end = dynamic_cast<GameOverLayer*>(h.scene()->getChildByTag(GameScene::kTagGameOver));
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(end->IsWin());
}

// A level on its clock whose target counts the dishes served ended won:
// every serving tap served.
inline void ExpectTimedLevelWon(engine::testing::Harness& h, const WholeLevelResult& r) {
    ASSERT_TRUE(r.played);
    EXPECT_EQ(GameScaneData.TargetNowNum, r.served) << "every serving tap served";
    auto* end = dynamic_cast<GameOverLayer*>(h.scene()->getChildByTag(GameScene::kTagGameOver));
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(end->IsWin());
}

}  // namespace sbtest
