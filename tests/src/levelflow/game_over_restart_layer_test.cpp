// The retry popup of a lost level: opened by the loss board, its ways back
// to the map, and play again after the stamina and challenge checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameScaneData.h"
#include "data/GlobalRecords.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "levelflow/GameOverBuyVitLayer.h"
#include "levelflow/GameOverLayer.h"
#include "levelflow/GameOverRestartLayer.h"
#include "levelflow/LevelFlowHooks.h"
#include "tests/src/level/CustomerFixture.h"
#include "toolkit/GameControl.h"
#include "toolkit/LoadingCurtainHooks.h"

namespace {

using sbtest::CustomerTest;
using S = CommunalUseProp::SlotStateKind;

// Fixture for the retry popup. Cases loop inside one test and so share the fixture: scene, the
// counters and the global records carry over from one case to the next unless a helper or the case
// itself sets them again.
class RetryTest : public CustomerTest {
protected:
    // The base fixture is set up first, then the hooks are replaced by counters. The hooks hand
    // back bare nodes, so the flow under test gets something to show while the tests merely read
    // how often it asked.
    void SetUp() override {
        CustomerTest::SetUp();
        // A curtain is requested on the way to the map, so blanks == 1 reads as "left for the map
        // once" and 0 as "still in the level or the popup".
        loadingCurtainHooks().createLoadingBlank = [this]() -> engine::Node* {
            ++blanks;
            return engine::Node::create();
        };
        levelFlowHooks().createGameChallengePurchase = [this](GameScene*) -> engine::Node* {
            ++challengePopups;
            return engine::Node::create();
        };
        // The prop records are global and outlive a test. Counts or ticks left from before would
        // change what the popup's slots show and what a restart consumes.
        for (int p = 0; p < kPropCount; ++p) {
            GameInfoStateData.PropNum[p] = 0;
            GameInfoStateData.PropBoolUse[p] = false;
        }
    }
    void TearDown() override {
        // The challenge hook captures this fixture, so it has to go before the fixture does; a
        // later call would otherwise write to a destroyed counter.
        levelFlowHooks() = {};
        CustomerTest::TearDown();
    }
    // Puts the stored stamina into a known state: points, a full 1800 seconds until the next one,
    // and infinite stamina for infiniteSeconds, where 0 means none. Both time stamps are set to
    // now, so no waiting time has passed yet. Call it before the level starts, because the start
    // takes a point.
    void stamina(int points, int infiniteSeconds) {
        setInt("Game_Vit_Now_Num", points);
        setInt("Game_Vit_Surplus_Time_Value", 1800);
        setInt("Game_Vit_Time_Value", stampNow());
        setInt("Game_Vit_Surplus_Infinity_Time_Value", infiniteSeconds);
        setInt("Game_Vit_Infinity_Time_Value", stampNow());
    }
    // A level of house 0 started and short of its target, where only the
    // first kitchen item (with `kitchen`) and the first food (with `food`)
    // are unlocked below their top level, so only they can be upgraded.
    bool lostWithUpgrades(bool kitchen, bool food) {
        stamina(3, 0);
        blanks = 0;
        scene = startQuietLevel();
        if (!scene) return false;
        // All flags of house 0 are written, the false ones too, so an item opened by the previous
        // case can't leak into this one. With kitchen = true and food = false just
        // KitchenBoolClear[0][0] ends up true.
        for (int i = 0; i < kGoodsCount; ++i) {
            GameInfoStateData.KitchenBoolClear[0][i] = kitchen && i == 0;
            GameInfoStateData.FoodBoolClear[0][i] = food && i == 0;
        }
        // One of ten targets reached, which makes the level a loss for the board and popup created
        // afterwards.
        GameScaneData.TargetNowNum = 1;
        GameScaneData.TargetSumNum = 10;
        return true;
    }
    // A lost level whose loss board's again button opened the retry popup.
    GameOverRestartLayer* retry(bool party = false, int variant = 0) {
        // Goes the way of the player: start a level, leave it short of its target, put the loss
        // board on the scene and press its again button. The result is null if a step fails, so
        // callers assert on it before use. The start takes a stamina point, so a test that wants n
        // points at the popup has to store n + 1 beforehand.
        scene = startQuietLevel();
        if (scene == nullptr) return nullptr;
        // Written after the start, so this call's party and variant values reach the loss board
        // and the popup but not the start of the level itself.
        LoadingStaticData.BoolParty = party;
        LoadingStaticData.LevelStar = variant;
        GameScaneData.TargetNowNum = 1;
        GameScaneData.TargetSumNum = 10;
        GameOverLayer* end = GameOverLayer::create(scene);
        if (end == nullptr) return nullptr;
        h.scene()->addChild(end, GameScene::kZGameOver, GameScene::kTagGameOver);
        tap(end, &GameOverLayer::LoseAgainButton, end->AgainButton);
        // The popup is looked up among the board's children by its type, which also proves that
        // the board owns it rather than the scene.
        for (engine::Node* child : end->getChildren())
            if (auto* popup = dynamic_cast<GameOverRestartLayer*>(child)) return popup;
        return nullptr;
    }
    // Calls the handler directly with a press and a release, so neither the button's position nor
    // the opening animation matters. A failed ASSERT_NE leaves just this helper, not the calling
    // test, which goes on with its next line.
    template <class Popup>
    static void tap(Popup* popup, void (Popup::*handler)(engine::Widget*, engine::TouchEventType),
                    engine::Widget* button) {
        ASSERT_NE(button, nullptr);
        (popup->*handler)(button, engine::TouchEventType::Began);
        (popup->*handler)(button, engine::TouchEventType::Ended);
    }
    void again(GameOverRestartLayer* popup) {
        tap(popup, &GameOverRestartLayer::AgainGameButton, popup->AgainButton);
    }
    // True when the running level was replaced by a new one.
    bool restarted() {
        // Lets a second pass so that a requested scene change can happen, then compares the
        // level's address with the one noted before. The old pointer is compared and not
        // dereferenced, since its level may be gone by then. The answer is false both when the
        // same level still runs and when there is no level at all.
        GameScene* before = scene;
        h.advance(1);
        GameScene* now = level();
        return now != nullptr && now != before;
    }

    // Gathers the label texts depth first, a node before its children. Comparing the whole list
    // therefore checks the caption and also that the button carries no second text.
    static void texts(const engine::Node* node, std::vector<std::string>& out) {
        if (auto* label = dynamic_cast<const engine::Label*>(node))
            out.push_back(label->getString());
        for (const engine::Node* child : node->getChildren()) texts(child, out);
    }

    // The level last started by retry() or lostWithUpgrades(). It isn't updated after a restart,
    // which is what restarted() relies on for its comparison.
    GameScene* scene = nullptr;
    int blanks = 0;
    int challengePopups = 0;
};

// retry() has already shown that the popup hangs under the loss board. What remains is its layer
// there and that opening it didn't start the way to the map.
TEST_F(RetryTest, TheLossBoardsAgainButtonOpensTheRetryPopupOnTheLevelEnd) {
    GameOverRestartLayer* popup = retry();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), GameOverLayer::kZRetry);
    EXPECT_EQ(blanks, 0) << "no way to the map yet";
    EXPECT_FALSE(popup->BoolPauseMode);
}

// Two starts happen per case, one in retry() and one by playing again. From 2 points the first
// leaves 1 and the second 0. Under infinite stamina neither takes a point, so 0 stays 0 and the
// restart is still allowed.
TEST_F(RetryTest, PlayAgainRestartsWithStaminaAndTheNewLevelTakesThePoint) {
    const struct {
        const char* what;
        int before, infinite, afterRestart;
    } cases[] = {
        {"one point left after the start", 2, 0, 0},
        {"infinite stamina at 0 points", 0, 3600, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        stamina(c.before, c.infinite);
        GameOverRestartLayer* popup = retry();
        ASSERT_NE(popup, nullptr);
        again(popup);
        // Checked before time runs on: the button is locked by the press itself, so a second press
        // can't ask for another restart while the first is pending.
        EXPECT_FALSE(popup->AgainButton->isEnabled());
        ASSERT_TRUE(restarted());
        EXPECT_EQ(GameControl::GetGameVitNum(false), c.afterRestart);
        EXPECT_EQ(h.scene()->getChildByTag(GameOverBuyVitLayer::kTag), nullptr);
    }
}

// Both buttons lead to the map but leave different records. Close reports kind 5 and keeps the
// map's level index, while the left button reports its own LeftKind and takes the index from the
// level that was played. The spent flag is expected with limited stamina and not under infinite
// stamina.
TEST_F(RetryTest, CloseAndTheLeftButtonEnterTheMapAsALoss) {
    const struct {
        const char* what;
        int infinite;
        bool close, vitFlag;
    } cases[] = {
        {"close", 0, true, true},
        {"close under infinite stamina", 3600, true, false},
        {"left button", 0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        stamina(3, c.infinite);
        blanks = 0;
        // Differs on purpose from the level id 2 set below, so the final index tells which source
        // the handler used: 6 means untouched, 2 means copied.
        DataStaticMap.LevelIndex = 6;
        GameOverRestartLayer* popup = retry();
        ASSERT_NE(popup, nullptr);
        // Set after the popup exists, so the value can reach the map record through the button
        // press alone.
        LoadingStaticData.LevelId = 2;
        if (c.close) {
            tap(popup, &GameOverRestartLayer::ClearButtonFunc, popup->CloseButton);
        } else {
            tap(popup, &GameOverRestartLayer::LoseUpGoodsButton, popup->LeftButton);
        }
        EXPECT_EQ(blanks, 1);
        EXPECT_EQ(DataStaticMap.ComeInKind, c.close ? 5 : popup->LeftKind);
        EXPECT_EQ(DataStaticMap.LevelIndex, c.close ? 6 : 2);
        EXPECT_EQ(DataStaticMap.BoolVitSpent, c.vitFlag);
        EXPECT_EQ(LoadingStaticData.LoadKind, 2);
        // Also lets a second pass, so a restart that was wrongly scheduled would have time to show
        // up.
        EXPECT_FALSE(restarted());
    }
}

// The kind chosen while the popup is built decides the caption and later becomes ComeInKind: 5 for
// leaving, 6 for a kitchen upgrade, 7 for a food upgrade. Kind 5 is also what the close button
// reports, so leaving here looks the same to the map.
TEST_F(RetryTest, TheLeftButtonIsTheGreenLeaveOnlyWhenNothingCanBeUpgraded) {
    const struct {
        const char* what;
        bool kitchen, food;
        int kind;
        const char* caption;
    } cases[] = {
        {"everything at its top", false, false, 5, "Leave"},
        {"a kitchen below its top", true, false, 6, "Upgrade"},
        {"a food below its top", false, true, 7, "Upgrade"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(lostWithUpgrades(c.kitchen, c.food));
        // Created without the loss board, so the upgrade flags are the input and CreateLayerUI
        // alone picks the button.
        GameOverRestartLayer* popup = GameOverRestartLayer::create();
        ASSERT_NE(popup, nullptr);
        h.scene()->addChild(popup);
        popup->CreateLayerUI(scene);
        EXPECT_EQ(popup->LeftKind, c.kind);
        std::vector<std::string> shown;
        texts(popup->LeftButton, shown);
        EXPECT_EQ(shown, (std::vector<std::string>{c.caption}));
        tap(popup, &GameOverRestartLayer::LoseUpGoodsButton, popup->LeftButton);
        EXPECT_EQ(DataStaticMap.ComeInKind, c.kind);
        EXPECT_EQ(blanks, 1);
    }
}

// The loss board picks the meaning of its second button from the same upgrade flags. With nothing
// to upgrade it opens the retry popup; with a kitchen below its top it goes to the map instead.
TEST_F(RetryTest, TheLossBoardsSecondButtonRetriesWithAPropWhenNothingCanBeUpgraded) {
    const struct {
        const char* what;
        bool kitchen;
        bool retries;  // else the map opens for the upgrade
    } cases[] = {
        {"everything at its top", false, true},
        {"a kitchen below its top", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(lostWithUpgrades(c.kitchen, false));
        GameOverLayer* end = GameOverLayer::create(scene);
        ASSERT_NE(end, nullptr);
        h.scene()->addChild(end, GameScene::kZGameOver, GameScene::kTagGameOver);
        // The choice is already made when the board is created, so the flags must be set before
        // that. The assertion stops the test here, before a tap would run the wrong branch.
        ASSERT_EQ(end->SecondIsUseProp, c.retries);
        // This tap goes through the screen position, unlike tap(), so the button has to have
        // arrived at its place first.
        h.advance(1.5);  // the board and its buttons are in
        engine::Button* second = end->SecondButton;
        ASSERT_NE(second, nullptr);
        h.tap(second);
        h.step();
        EXPECT_FALSE(second->isEnabled());
        GameOverRestartLayer* popup = nullptr;
        for (engine::Node* child : end->getChildren())
            if (auto* found = dynamic_cast<GameOverRestartLayer*>(child)) popup = found;
        EXPECT_EQ(popup != nullptr, c.retries);
        // The two outcomes exclude each other: a popup without a curtain, or a curtain without a
        // popup.
        EXPECT_EQ(blanks, c.retries ? 0 : 1);
        if (!c.retries) {
            EXPECT_EQ(DataStaticMap.ComeInKind, 6);  // the map, for the kitchen
        }
    }
}

// The challenge count matters just for variants 7 and 8 of a party level. With 0 left, variant 7
// opens the offer, while variant 0 with the same count goes straight on to the restart.
TEST_F(RetryTest, ABattleSlotWithoutChallengesOffersOneAndAPlainPartyLevelIgnoresTheCount) {
    const struct {
        const char* what;
        int variant, challenges;
        bool offer;
    } cases[] = {
        {"battle slot 7, none left", 7, 0, true},
        {"battle slot 8, none left", 8, 0, true},
        {"battle slot, one left", 7, 1, false},
        {"plain party level, none left", 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // After the start 4 points remain, so the stamina check can't be what holds back a
        // restart.
        stamina(5, 0);
        challengePopups = 0;
        setInt("Game_Party_Challenge_Num", c.challenges);
        GameOverRestartLayer* popup = retry(true, c.variant);
        ASSERT_NE(popup, nullptr);
        again(popup);
        EXPECT_EQ(challengePopups, c.offer ? 1 : 0);
        // The restart path takes the button; the offer leaves it for the
        // press after buying.
        EXPECT_EQ(popup->AgainButton->isEnabled(), c.offer);
        // Cleared before time runs on, so that neither the pending restart nor the next case's
        // start sees a party level.
        LoadingStaticData.BoolParty = false;
        h.advance(1);
    }
}

// 5/12 of a second is about 0.417. The two checks sit on either side of it: nothing at 0.35, the
// popup at 0.35 + 0.1 = 0.45.
TEST_F(RetryTest, WithoutStaminaTheBuyStaminaPopupOpensAfterFiveTwelfthsOfASecond) {
    stamina(1, 0);  // the start takes it
    GameOverRestartLayer* popup = retry();
    ASSERT_NE(popup, nullptr);
    again(popup);
    h.advance(0.35);
    EXPECT_EQ(h.scene()->getChildByTag(GameOverBuyVitLayer::kTag), nullptr);
    h.advance(0.1);
    auto* buy = dynamic_cast<GameOverBuyVitLayer*>(h.scene()->getChildByTag(6));
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->getLocalZOrder(), 15);
    EXPECT_EQ(level(), scene) << "no restart by itself";
}

// The ticks have to survive a detour: play again finds no stamina, the purchase popup opens, and
// its purchase starts the level. The props must be settled there once, not a second time by the
// retry popup.
TEST_F(RetryTest, TheBuyStaminaRestartAppliesTheRetryPopupsTickedProps) {
    stamina(1, 0);
    setBool("Game_Game_Prop_Id_1_Clear", true);
    setBool("Game_Game_Prop_Id_2_Clear", true);
    GameOverRestartLayer* popup = retry();
    ASSERT_NE(popup, nullptr);
    // The lost attempt ran props 1 and 2; only 2 is ticked again.
    GameInfoStateData.PropBoolUse[1] = GameInfoStateData.PropBoolUse[2] = true;
    GameInfoStateData.PropNum[1] = GameInfoStateData.PropNum[2] = 2;
    // The popup was built while the counts were still 0, so its slots are built again from the
    // records changed above. Without this the slot would have nothing to tick.
    popup->CreatePropState(0, popup->Board, false);
    ASSERT_EQ(popup->SlotProp[2], 2);
    popup->PropSelectIdFunc(2, 2);
    ASSERT_EQ(popup->SlotState[2], S::SlotChosen);
    again(popup);
    // Past the 5/12 second delay after which the purchase popup appears.
    h.advance(0.5);
    auto* buy = dynamic_cast<GameOverBuyVitLayer*>(h.scene()->getChildByTag(6));
    ASSERT_NE(buy, nullptr);
    // Gives the purchase something to pay with; the press below restarts the level without another
    // press on play again.
    setInt("Game_Scene_Gems_Value", 500);
    buy->BuyVitButtonFunc();
    ASSERT_TRUE(restarted());
    EXPECT_FALSE(GameInfoStateData.PropBoolUse[1]) << "not ticked again: off";
    // Prop 1 keeps both pieces because it was switched off, while prop 2 goes from 2 to 1. A value
    // of 0 would mean that both popups had consumed it.
    EXPECT_EQ(GameInfoStateData.PropNum[1], 2);
    EXPECT_TRUE(GameInfoStateData.PropBoolUse[2]);
    EXPECT_EQ(GameInfoStateData.PropNum[2], 1) << "consumed once";
}

}  // namespace
