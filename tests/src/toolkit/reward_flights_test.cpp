/*
 * Checks how rewards fly as icons from a start point to the status bar or another target. Coins
 * and gems are added to the saved totals in the call itself, while the displayed number grows by
 * one share as each icon lands, so leaving early costs the player nothing. Experience only moves
 * the bar, and candies only count on the map. The tests watch the displayed value in very short
 * frames and compare the order, size, timing and sound of the arrivals. Scripted random draws make
 * the scatter of the icons exact.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "data/GlobalRecords.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "map/MapStatusBarLayer.h"
#include "map/SceneLevelMap.h"
#include "tests/src/toolkit/ToolkitFixture.h"
#include "toolkit/GameControl.h"
#include "toolkit/MapFlightHooks.h"
#include "toolkit/RewardFlight.h"
#include "toolkit/ShieldLayer.h"

namespace {

constexpr engine::Vec2 kStart{780, 360};
// Much shorter than the 0.04 s between coin launches, so two landings do not fall into one step
// and get recorded as a single larger share.
constexpr double kTick = 0.005;

void expectAt(const engine::Node* node, engine::Vec2 at) {
    EXPECT_NEAR(node->getPositionX(), at.x, 0.01f);
    EXPECT_NEAR(node->getPositionY(), at.y, 0.01f);
}

// The number of shares is the smaller of the amount and the limit, and the remainder goes one by
// one to the first shares. For 23 over 10 the base is 2 with 3 left over: three shares of 3 and
// seven of 2, 9 + 14 = 23. Zero and negative amounts give no shares.
TEST(RewardShares, SplitAddsUpToTheAmountOverAtMostTheIcons) {
    struct Case {
        int amount;
        int most;
        std::vector<int> shares;
    };
    const Case cases[] = {
        {23, 10, {3, 3, 3, 2, 2, 2, 2, 2, 2, 2}},
        {7, 10, {1, 1, 1, 1, 1, 1, 1}},
        {12, 5, {3, 3, 2, 2, 2}},
        {3, 5, {1, 1, 1}},
        {7, 5, {2, 2, 1, 1, 1}},
        {10, 10, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {1, 5, {1}},
        {0, 5, {}},
        {-4, 5, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toolkit::SplitRewardShares(c.amount, c.most), c.shares) << c.amount;
    }
    const std::vector<int> big = toolkit::SplitRewardShares(INT_MAX, 10);
    ASSERT_EQ(big.size(), 10u);
    // The 64-bit start value makes the sum 64-bit as well, so a wrong split is reported as a
    // difference instead of overflowing an int.
    EXPECT_EQ(std::accumulate(big.begin(), big.end(), int64_t{0}), int64_t{INT_MAX});
}

// Sets up a map with 100 coins and 40 gems. The fatal checks in the set-up keep a test body from
// running with a null bar.
class RewardFlightTest : public sbtest::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        useShippedAssets();
        // The saved values must be in place before the map is created, because the bar takes its
        // first numbers from them. The map id has to match the 1 in the coin key.
        DataStaticMap.MapId = 1;
        store().setInt("Game_Map_1_Money_Value", 100);
        store().setInt("Game_Scene_Gems_Value", 40);
        map = SceneLevelMap::create();
        h.scene()->addChild(map);
        bar = map->MapStatusBar;
        ASSERT_NE(bar, nullptr);
        ASSERT_EQ(map->FlyLogoLayer->getParent(), map);
        ASSERT_EQ(map->FlyLogoLayer->getLocalZOrder(), 100);
        // Cleared last, so sounds made while the map was being built are not counted as coin
        // sounds.
        engine::AudioEngine::instance().clearCalls();
    }

    int coins() { return store().getInt("Game_Map_1_Money_Value", 0); }
    int gems() { return store().getInt("Game_Scene_Gems_Value", 0); }
    size_t icons() const { return map->FlyLogoLayer->getChildrenCount(); }

    static int coinSounds() {
        int n = 0;
        for (const std::string& call : engine::AudioEngine::instance().calls()) {
            // Requiring the entry to start with playEffect leaves out other log entries that name
            // the same file, such as a preload.
            if (call.find("playEffect") == 0 && call.find("CandiesOne") != std::string::npos) ++n;
        }
        return n;
    }

    // Steps in short frames for `seconds`, noting each change of `watched`
    // as one arrival and the coin sounds heard by then.
    void runWatching(double seconds, const int& watched) {
        // The parameter is a reference to the live field, so each step sees its current value.
        // Starting from that value means a second call continues the record without repeating
        // earlier arrivals. The vectors are only appended to, so clear them before watching
        // another flight.
        int last = watched;
        for (double t = 0; t < seconds; t += kTick) {
            h.step(kTick);
            if (watched != last) {
                arrivals.push_back(watched - last);
                soundsAtArrival.push_back(coinSounds());
                last = watched;
            }
        }
    }

    SceneLevelMap* map = nullptr;
    MapStatusBarLayer* bar = nullptr;
    std::vector<int> arrivals;
    std::vector<int> soundsAtArrival;
};

// The saved total jumps to 123 before any frame runs, while the bar still shows 100 and then
// catches up.
TEST_F(RewardFlightTest, CoinsAreSavedWholeAtOnceAndShownShareByShare) {
    GameControl::RunMoveMoneyLogoAct(map, kStart, 23);
    EXPECT_EQ(coins(), 123);
    EXPECT_EQ(bar->ShowMoneyValue, 100);

    // Ten icons need 9 x 0.04 = 0.36 s to launch, each waits 0.2 s more than that, 0.56 s, and
    // flies for 0.55 s. The first therefore lands at about 1.11 s, after this window, and the last
    // at about 1.47 s, inside the next one.
    runWatching(0.9, bar->ShowMoneyValue);
    EXPECT_LT(bar->ShowMoneyValue, 123);  // icons still flying
    EXPECT_EQ(coins(), 123);
    runWatching(1.0, bar->ShowMoneyValue);

    EXPECT_EQ(arrivals, (std::vector<int>{3, 3, 3, 2, 2, 2, 2, 2, 2, 2}));
    // Only the first five landings add a sound; later ones leave the count at 5.
    EXPECT_EQ(soundsAtArrival, (std::vector<int>{1, 2, 3, 4, 5, 5, 5, 5, 5, 5}));
    EXPECT_EQ(bar->ShowMoneyValue, 123);
    EXPECT_EQ(bar->CoinLabel->getString(), "123");
    EXPECT_EQ(coins(), 123);
    EXPECT_EQ(icons(), 0u);
}

TEST_F(RewardFlightTest, SevenCoinsLaunchEveryFortyMsAndWaitBeforeFlying) {
    // An offset is the draw minus 50, so 60 gives +10 and 10 gives -40, which moves the resting
    // place from (780, 360) to (790, 320).
    engine::ScriptedRandom random{60, 10};  // offsets (+10, -40)
    GameControl::RunMoveMoneyLogoAct(map, kStart, 7);
    // A frame of zero length lets the first launch happen without using up any of the time
    // measured below.
    h.step(0);
    ASSERT_EQ(icons(), 1u);
    engine::Node* first = map->FlyLogoLayer->getChildren()[0];
    EXPECT_FLOAT_EQ(first->getScale(), 0.3f);
    EXPECT_EQ(first->getOpacity(), 0);

    // Launches at 0, 0.04, ..., 0.24 s.
    for (int k = 1; k <= 6; ++k) {
        // The first step goes to 0.02 s and the others add 0.04 s, so each sample falls midway
        // between two launches. The sixth is at 0.22 s, just before the seventh icon starts.
        h.advance(k == 1 ? 0.02 : 0.04);
        EXPECT_EQ(icons(), static_cast<size_t>(k)) << k;
    }
    // Icon 0 has scattered and popped, and stays until 0.04 x 6 + 0.2 s.
    h.advance(0.43 - 0.22);
    expectAt(first, {790, 320});
    EXPECT_FLOAT_EQ(first->getScale(), 0.7f);
    EXPECT_EQ(first->getOpacity(), 255);
    // From 0.43 s to 0.47 s, across the 0.44 s mark where the wait ends and the flight begins.
    h.advance(0.04);
    EXPECT_GT(std::hypot(first->getPositionX() - 790, first->getPositionY() - 320), 1.f);

    // Icon 0 lands 0.55 s after it starts flying; the last 0.24 s later.
    const engine::Ptr<engine::Node> kept(first);
    // Brings the clock to 1.01 s. The first icon landed at 0.99 s and the second follows at 1.03
    // s, so exactly one coin has been shown.
    h.advance(0.99 - 0.47 + 0.02);
    EXPECT_EQ(kept->getParent(), nullptr);
    // On the bar's coin icon: the effect layer is centred over the screen
    // (x = (1180 - 1560) / 2 here), the bar is not.
    EXPECT_FLOAT_EQ(map->FlyLogoLayer->getPositionX(), -190);
    // The icon's position is in the effect layer's space, so the bar icon's world position has to
    // be converted into it before the two can be compared.
    const engine::Vec2 icon = map->FlyLogoLayer->convertToNodeSpace(
        engine::testing::Harness::worldPosition(bar->CoinIcon));
    expectAt(kept.get(), icon);
    EXPECT_NEAR(icon.x, bar->BarBg->convertToWorldSpace({260, 61}).x + 190, 0.5f);
    EXPECT_EQ(bar->ShowMoneyValue, 101);
    h.advance(0.3);
    EXPECT_EQ(icons(), 0u);
    EXPECT_EQ(bar->ShowMoneyValue, 107);
}

// Twelve gems over five icons give a base of 2 with 2 left over. Unlike coins, the sound count
// rises with each landing.
TEST_F(RewardFlightTest, GemsLandInFiveSharesEachWithTheSound) {
    GameControl::RunMoveGemsLogoAct(map, kStart, 12);
    EXPECT_EQ(gems(), 52);
    EXPECT_EQ(bar->ShowGemsValue, 40);
    runWatching(2.0, bar->ShowGemsValue);
    EXPECT_EQ(arrivals, (std::vector<int>{3, 3, 2, 2, 2}));
    EXPECT_EQ(soundsAtArrival, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(bar->GemLabel->getString(), "52");
    EXPECT_EQ(gems(), 52);
}

// Gems and candies hold still for a fixed 0.6 s after their launch, however
// few their icons (the coins' wait, 0.2 s more than the launches, would be
// 0.3 s for two gems and 0.4 s for three candies).
TEST_F(RewardFlightTest, GemsAndCandiesWaitAFixedSixTenthsOfASecondBeforeFlying) {
    for (const bool candies : {false, true}) {
        SCOPED_TRACE(candies ? "three candies" : "two gems");
        // A draw of 50 gives an offset of 0, so the icon rests exactly on the start point and any
        // movement is the flight itself.
        engine::ScriptedRandom random{50};  // no scatter
        if (candies) {
            GameControl::RunMoveCandiesLogoAct(map, kStart, {300, 200}, 3);
        } else {
            GameControl::RunMoveGemsLogoAct(map, kStart, 2);
        }
        h.step(0);
        engine::Node* first = nullptr;
        for (engine::Node* child :
             candies ? map->getChildren() : map->FlyLogoLayer->getChildren()) {
            // Candy icons are direct children of the map with order 100, which the effect layer
            // shares and so must be excluded. The last match wins, so an icon listed after other
            // children of that order is the one kept.
            if (child->getLocalZOrder() == 100 && child != map->FlyLogoLayer) first = child;
        }
        ASSERT_NE(first, nullptr);
        const engine::Ptr<engine::Node> kept(first);
        // Checked at 0.58 s and again at 0.63 s, on either side of the 0.6 s wait.
        h.advance(0.58);
        expectAt(kept.get(), kStart);
        h.advance(0.05);
        EXPECT_GT(std::hypot(kept->getPositionX() - kStart.x, kept->getPositionY() - kStart.y), 1.f)
            << "flying from 0.6 s";
        // Lets the flight finish, so the next case does not find leftover icons.
        h.advance(2);
    }
}

// An icon scatters by -50 to 49 on each axis, whatever the random source
// gives, negative draws included.
TEST_F(RewardFlightTest, IconsScatterByMinusFiftyToFortyNine) {
    // The draw is reduced to 0 to 99 before 50 is taken off. A plain remainder keeps the sign in
    // C++, so -1 would give -51; it has to wrap to 99 and give 49. INT_MAX leaves 47, hence -3,
    // and INT_MIN leaves -48, which wraps to 52 and gives 2.
    const struct {
        int draw;
        float offset;
    } cases[] = {{0, -50}, {99, 49},    {100, -50},    {150, 0},
                 {-1, 49}, {-100, -50}, {INT_MAX, -3}, {INT_MIN, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw);
        engine::ScriptedRandom random{c.draw};
        GameControl::RunMoveGemsLogoAct(map, kStart, 1);  // one icon, still until 0.6 s
        h.step(0);
        ASSERT_EQ(icons(), 1u);
        const engine::Ptr<engine::Node> icon(map->FlyLogoLayer->getChildren()[0]);
        // Late enough for the scatter to be finished and early enough for the icon to be still
        // waiting.
        h.advance(0.45);
        expectAt(icon.get(), {kStart.x + c.offset, kStart.y + c.offset});
        h.advance(2);
        // The next case takes child 0 as its icon, so the layer has to be empty again.
        ASSERT_EQ(icons(), 0u);
    }
}

// The seven points are already stored by the caller, and the stored value must still be 7
// afterwards: saving in the flight as well would count them twice. With a limit of five icons they
// split into 2, 2, 1, 1, 1; with a limit of ten they become seven single points.
TEST_F(RewardFlightTest, ExperienceDrivesOnlyTheBarInFiveOrTenIcons) {
    store().setInt("Game_Hero_NowExp_Value", 7);  // the caller saved it
    struct Case {
        bool many;
        std::vector<int> shares;
        double step;
    };
    const Case cases[] = {{false, {2, 2, 1, 1, 1}, 0.1}, {true, {1, 1, 1, 1, 1, 1, 1}, 0.04}};
    for (const Case& c : cases) {
        arrivals.clear();
        bar->ShowExpValue = 0;
        GameControl::RunMoveExpLogoAct(map, kStart, 7, c.many);
        h.step(0);
        // Samples at half a step and at one and a half steps, so one icon and then two must be
        // out.
        h.advance(c.step / 2);
        EXPECT_EQ(icons(), 1u);
        h.advance(c.step);
        EXPECT_EQ(icons(), 2u);
        runWatching(2.0, bar->ShowExpValue);
        EXPECT_EQ(arrivals, c.shares) << c.many;
        EXPECT_EQ(coinSounds(), 0);
        EXPECT_EQ(store().getInt("Game_Hero_NowExp_Value", 0), 7);
    }
}

// The icons land at (298, 207), which is 2 left of and 7 above the target passed in. The map's
// candy count rises by one per landing.
TEST_F(RewardFlightTest, CandiesFlyNextToTheGivenTargetAndOnlyCountOnTheMap) {
    GameControl::RunMoveCandiesLogoAct(map, kStart, {300, 200}, 3);
    h.step(0);
    ASSERT_EQ(icons(), 0u);  // on the map itself
    std::vector<engine::Ptr<engine::Node>> flying;
    for (engine::Node* child : map->getChildren()) {
        // The effect layer and the touch shield can share the icons' order, so they are ruled out
        // by identity.
        const bool own =
            child == map->FlyLogoLayer || child == static_cast<engine::Node*>(map->ShieldTouch);
        if (child->getLocalZOrder() == 100 && !own) flying.emplace_back(child);
    }
    ASSERT_EQ(flying.size(), 1u);
    runWatching(2.0, map->CandiesNowNum);
    EXPECT_EQ(arrivals, (std::vector<int>{1, 1, 1}));
    expectAt(flying[0].get(), {298, 207});
    EXPECT_EQ(flying[0]->getParent(), nullptr);
}

TEST_F(RewardFlightTest, AmountsBelowOnePlayAndCreditNothing) {
    // With these gone, the zero count below proves that none of the flights started an action on
    // the map.
    map->stopAllActions();  // the map's own entry popup
    for (int amount : {0, -5, INT_MIN}) {
        GameControl::RunMoveMoneyLogoAct(map, kStart, amount);
        GameControl::RunMoveGemsLogoAct(map, kStart, amount);
        GameControl::RunMoveExpLogoAct(map, kStart, amount, true);
        GameControl::RunMoveCandiesLogoAct(map, kStart, {0, 0}, amount);
    }
    EXPECT_EQ(map->getNumberOfRunningActions(), 0u);
    h.advance(2);
    EXPECT_EQ(icons(), 0u);
    EXPECT_EQ(coins(), 100);
    EXPECT_EQ(gems(), 40);
    EXPECT_EQ(bar->ShowMoneyValue, 100);
    EXPECT_EQ(map->CandiesNowNum, 0);
}

// At 0.9 s icons are still in the air, so the displayed totals are incomplete when the scene goes
// away. The saved ones must already be 100 + 23 and 40 + 12.
TEST_F(RewardFlightTest, LeavingTheMapMidFlightLosesNoCoinsOrGems) {
    GameControl::RunMoveMoneyLogoAct(map, kStart, 23);
    GameControl::RunMoveGemsLogoAct(map, kStart, 12);
    h.advance(0.9);
    ASSERT_GT(icons(), 0u);
    // The replaced scene held the map and the test has only plain pointers to it, so nothing after
    // this reads map or bar.
    h.director().replaceScene(engine::Scene::create());
    h.advance(3);
    EXPECT_EQ(coins(), 123);
    EXPECT_EQ(gems(), 52);

    // The next map shows what was saved.
    SceneLevelMap* next = SceneLevelMap::create();
    h.scene()->addChild(next);
    MapStatusBarLayer* nextBar = next->MapStatusBar;
    EXPECT_EQ(nextBar->CoinLabel->getString(), "123");
    EXPECT_EQ(nextBar->GemLabel->getString(), "52");
}

// The coin pay does not depend on the map, so a null map costs only the animation. The experience
// call must cope with null too, but adds nothing to the coins.
TEST_F(RewardFlightTest, WithoutAMapCoinsAreStillSaved) {
    engine::LogCapture log;
    GameControl::RunMoveMoneyLogoAct(nullptr, kStart, 23);
    GameControl::RunMoveExpLogoAct(nullptr, kStart, 5, false);
    EXPECT_EQ(coins(), 123);
    EXPECT_TRUE(log.contains("no map"));
}

// A program that never filled the map's flight hooks: what the flights pay
// is saved, no icon flies and the bar shows nothing new.
TEST_F(RewardFlightTest, WithoutTheMapsFlightHooksThePayIsSavedAndNothingFlies) {
    // Emptied after the set-up, so the map itself is complete and only the link between flights
    // and map is gone.
    mapFlightHooks() = {};
    engine::LogCapture log;
    GameControl::RunMoveMoneyLogoAct(map, kStart, 23);
    GameControl::RunMoveGemsLogoAct(map, kStart, 12);
    GameControl::RunMoveExpLogoAct(map, kStart, 5, false);
    GameControl::RunMoveCandiesLogoAct(map, kStart, {300, 300}, 4);
    h.advance(3);
    EXPECT_EQ(coins(), 123);
    EXPECT_EQ(gems(), 52);
    EXPECT_EQ(icons(), 0u);
    EXPECT_EQ(bar->ShowMoneyValue, 100);
    // Each of the four flights: the empty hooks, then no map to fly onto.
    int empty = 0, nowhere = 0;
    for (const std::string& line : log.lines()) {
        // Each line adds 1 to a counter when it holds the phrase, so both messages can be counted
        // in one pass whatever their order.
        empty += line.find("flight hooks are not filled in") != std::string::npos;
        nowhere += line.find("no map to fly") != std::string::npos;
    }
    EXPECT_EQ(empty, 4);
    EXPECT_EQ(nowhere, 4);
}

}  // namespace
