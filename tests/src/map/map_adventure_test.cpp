/*
 * Checks the exchange of old coins for new ones at five to one, and the map popup that offers it.
 * A table drives the bare calculation first; after that the fixture builds a map, opens the real
 * popup through the map's adventure button and works it by calling its handlers or tapping its
 * buttons. Choosing a map decides which controls exist, the slider and the plus and minus buttons
 * move the same pair of coin counts, and the change button writes them to the save. Keys, coins
 * and the current map are shared through saved values and globals, so they are set before the
 * popup opens.
 */
#include "map/MapAdventure.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/GlobalRecords.h"
#include "engine/audio/AudioEngine.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "levelflow/LevelFlowHooks.h"
#include "map/MapStatusBarLayer.h"
#include "tests/src/map/MapFixture.h"
#include "toolkit/LoadingCurtainHooks.h"

namespace {

// The handlers are called by hand with this event, which stands for the finger being lifted from
// the button.
constexpr auto kEnded = engine::TouchEventType::Ended;
using A = MapAdventure;

// newCoins is the fifth of the balance scaled by percent / 10000 and rounded down, and the rest
// stays in the old coin. For 12 coins at 5000, 12 / 5 gives 2, half of that is 1, and 12 - 5
// leaves 7. With 4 coins the fifth is already 0, so nothing is exchanged at any percent.
TEST(MapAdventureExchange, GivesAtMostAFifthAndNeverLeavesANegativeRemainder) {
    const struct {
        int oldCoins, percent, newCoins, left;
    } cases[] = {
        {12, 10000, 2, 2},
        {12, 5000, 1, 7},
        {12, 0, 0, 12},
        {4, 10000, 0, 4},
        {5, 10000, 1, 0},
        // Single-precision floats round 16,777,219 up to 16,777,220 here,
        // five coins more than the balance holds.
        {83886095, 10000, 16777219, 0},
        {83886099, 10000, 16777219, 4},
        {2147483647, 10000, 429496729, 2},
        {2147483647, 9999, 429453779, 214752},
        {12, 20000, 2, 2},  // a percent past the maximum counts as the maximum
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.oldCoins) + " at " + std::to_string(c.percent));
        const A::Exchange e = A::ExchangeAt(c.oldCoins, c.percent);
        EXPECT_EQ(e.newCoins, c.newCoins);
        EXPECT_EQ(e.oldLeft, c.left);
    }
    // Around and above 84 million, at every percent step of 1/7 of the range.
    for (int64_t w = 83886000; w < 2147483647; w = w * 3 / 2 + 7) {
        // w is 64-bit because w * 3 / 2 passes the int range before the loop ends. The steps of p
        // stop at 8574, since 7 * 1429 is 10003, so the full 10000 is tried in the table above and
        // not here.
        for (int p = 0; p <= 10000; p += 1429) {
            const A::Exchange e = A::ExchangeAt(static_cast<int>(w), p);
            ASSERT_LE(e.newCoins, w / 5) << w << " " << p;
            ASSERT_GE(e.oldLeft, 0) << w << " " << p;
            // No coin may appear or vanish: what is left plus five for each new coin must be the
            // starting balance. The 64-bit 5 keeps the product from overflowing, so a wrong result
            // shows as a failed comparison.
            ASSERT_EQ(e.oldLeft + int64_t{5} * e.newCoins, w) << w << " " << p;
        }
    }
}

class MapAdventureTest : public sbtest::MapFixture {
protected:
    // The level-flow hooks are global, so they go back to empty before the base teardown and
    // cannot reach the next test.
    void TearDown() override {
        levelFlowHooks() = {};
        MapFixture::TearDown();
    }

    // Starts a fresh game with the given keys and coins and opens the popup from the map's button.
    // Recording is set up before the real popup is registered, so the adventure button yields a
    // real MapAdventure while other popups can still be counted. Returns nullptr if no such popup
    // is among the map's children, which is why callers assert on the result first.
    MapAdventure* open(int mapId, int map0Keys, int map1Keys = 0, int map0Coins = 0) {
        restart();
        recordEveryPopup();
        RegisterMapAdventurePopup();
        GameComData.LanguageId = 2;
        DataStaticMap.MapId = mapId;
        setInt("Game_Award_Map_0_Now_Key_Num_Data", map0Keys);
        setInt("Game_Award_Map_1_Now_Key_Num_Data", map1Keys);
        setInt("Game_Map_0_Money_Value", map0Coins);
        build();
        // Set again after build(), so that the popup opens with this map as the current one
        // whatever build() did to the value.
        DataStaticMap.MapId = mapId;
        map->BtnOptionFunc(BtnAdventure, false);
        h.advance(1.0);
        for (engine::Node* child : map->getChildren()) {
            if (auto* popup = dynamic_cast<MapAdventure*>(child)) return popup;
        }
        return nullptr;
    }

    static std::string caption(engine::Button* button) {
        if (!button) return "<none>";
        for (engine::Node* node : button->getChildren()) {
            for (engine::Node* child : node->getChildren()) {
                if (auto* label = dynamic_cast<engine::Label*>(child)) return label->getString();
            }
        }
        return "<none>";
    }
    // Accepts a null label, so a control that was not built fails the comparison instead of
    // crashing the test.
    static std::string text(const engine::Label* label) {
        return label ? label->getString() : "<none>";
    }
    static std::string textOn(const engine::Node* button) {
        for (engine::Node* child : button->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) return label->getString();
        }
        return "<none>";
    }
    // Looks through the effects that are still playing, so the sound of an earlier click would
    // count too. Call stopAllEffects() before the action under test.
    static bool clicked() {
        auto& audio = engine::AudioEngine::instance();
        for (const auto id : audio.activeEffects()) {
            if (audio.findEffect(id)->file.find("ButtonSound") != std::string::npos) return true;
        }
        return false;
    }
};

// Map 1 opens at 165 keys on map 0, and map 2 is open here with 160 keys on map 1. 164 keys is
// therefore the last locked value, and the button shows it as "164/165" in place of the map's
// name.
TEST_F(MapAdventureTest, MapsOpenByThePreviousMapsKeysAndMapTwoIsNeverSelected) {
    MapAdventure* popup = open(0, 164);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), SceneLevelMap::kPopupZ);
    EXPECT_TRUE(popup->MapOpen[0]);
    EXPECT_FALSE(popup->MapOpen[1]);
    EXPECT_EQ(textOn(popup->MapButtons[1]), "164/165");
    EXPECT_EQ(caption(popup->ActionButton), "Get keys");
    // A release on a locked map must leave the selection alone. The slider stays null because the
    // exchange controls are not built while map 0 is selected.
    popup->SelectMapButton(popup->MapButtons[1], kEnded, 1);
    EXPECT_EQ(popup->SelectMapId, 0);
    EXPECT_EQ(popup->MoneySlider, nullptr);

    // open() restarts the game, so the earlier popup pointer must not be used after this and is
    // replaced.
    popup = open(0, 165, 160);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->MapOpen[1]);
    EXPECT_TRUE(popup->MapOpen[2]);
    EXPECT_EQ(textOn(popup->MapButtons[1]), "Harbour City");
    EXPECT_EQ(textOn(popup->MapButtons[2]), "Coming soon");
    EXPECT_EQ(caption(popup->ActionButton), "Back");  // map 0 is the current map
    // Map 2 counts as open by its keys and still refuses the selection.
    popup->SelectMapButton(popup->MapButtons[2], kEnded, 2);
    EXPECT_EQ(popup->SelectMapId, 0);
    popup->SelectMapButton(popup->MapButtons[1], kEnded, 1);
    EXPECT_EQ(popup->SelectMapId, 1);
    EXPECT_FLOAT_EQ(popup->SelectLogo->getPositionY(), 338);
    EXPECT_NE(popup->MoneySlider, nullptr);
    // The slider's range is the percent scale of ExchangeAt, so one percent is 100 steps.
    EXPECT_EQ(popup->MoneySlider->getMaxPercent(), 10000);
    EXPECT_EQ(caption(popup->ActionButton), "Go");
}

// 12 old coins allow 12 / 5 = 2 new ones. Half the slider gives 1 and leaves 7; the full slider
// gives 2 and leaves 2.
TEST_F(MapAdventureTest, TheSliderAndPlusGiveAtMostAFifthAndChangeSavesBothMaps) {
    MapAdventure* popup = open(0, 165, 0, 12);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(map->MapStatusBar->CoinLabel), "12");
    popup->SelectMapButton(popup->MapButtons[1], kEnded, 1);
    popup->MoneySlider->setPercent(5000);
    // The handler takes no argument and works from the slider, so the percent has to be set before
    // the call.
    popup->MoneySliderEvent();
    EXPECT_EQ(popup->NewCoins, 1);
    EXPECT_EQ(text(popup->OldCoinLabel), "7");
    popup->MoneySlider->setPercent(10000);
    popup->MoneySliderEvent();
    EXPECT_EQ(popup->NewCoins, 2);
    EXPECT_EQ(text(popup->OldCoinLabel), "2");
    EXPECT_EQ(text(popup->NewCoinLabel), "2");
    // Plus at the maximum clicks and changes nothing; minus takes one back.
    engine::AudioEngine::instance().stopAllEffects();
    // Effects were stopped just before, so a click found now comes from this press. The second
    // argument is true for plus and false for minus.
    popup->AddMinusButtonFunc(popup->PlusButton, true);
    EXPECT_TRUE(clicked());
    EXPECT_EQ(popup->NewCoins, 2);
    popup->AddMinusButtonFunc(popup->MinusButton, false);
    EXPECT_EQ(popup->NewCoins, 1);
    // The slider follows the coin count: 1 of at most 2 coins is 5000 of 10000.
    EXPECT_EQ(popup->MoneySlider->getPercent(), 5000);
    EXPECT_EQ(popup->OldCoinsLeft, 7);
    // The exchange on map 1 while on map 0 takes map 0's coins and the top
    // bar, which shows map 0's coins, redraws them.
    popup->ChangeButtonFunc(popup->ChangeButton, kEnded);
    // One new coin cost five old ones: 12 - 5 = 7 on map 0 and 0 + 1 = 1 on map 1.
    EXPECT_EQ(getInt("Game_Map_0_Money_Value"), 7);
    EXPECT_EQ(getInt("Game_Map_1_Money_Value"), 1);
    EXPECT_EQ(text(map->MapStatusBar->CoinLabel), "7");
    EXPECT_EQ(popup->NewCoins, 0);  // rebuilt from the saved values
    EXPECT_EQ(popup->MoneySlider->getPercent(), 0);
}

// With 12 coins the maximum is 2, so a single coin is worth 5000 on the slider. From 5000, plus
// gives 2 coins, leaves 12 - 10 = 2 and moves the slider to 10000; minus at 0 stays at 0 coins.
TEST_F(MapAdventureTest, PlusAndMinusMoveOneCoinAndTheSliderWithIt) {
    const struct {
        int startPercent;
        bool add;
        int newCoins, left, percent;
    } cases[] = {
        {0, true, 1, 7, 5000},
        {5000, true, 2, 2, 10000},
        {10000, false, 1, 7, 5000},
        {0, false, 0, 12, 0},  // nothing to take back
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.startPercent) + (c.add ? " plus" : " minus"));
        // Each case opens its own popup, because the counts left by the case before would change
        // the starting point.
        MapAdventure* popup = open(0, 165, 0, 12);
        ASSERT_NE(popup, nullptr);
        popup->SelectMapButton(popup->MapButtons[1], kEnded, 1);
        popup->MoneySlider->setPercent(c.startPercent);
        popup->MoneySliderEvent();
        popup->AddMinusButtonFunc(c.add ? popup->PlusButton : popup->MinusButton, c.add);
        EXPECT_EQ(popup->NewCoins, c.newCoins);
        EXPECT_EQ(popup->OldCoinsLeft, c.left);
        EXPECT_EQ(popup->MoneySlider->getPercent(), c.percent);
        EXPECT_EQ(text(popup->NewCoinLabel), std::to_string(c.newCoins));
        EXPECT_EQ(text(popup->OldCoinLabel), std::to_string(c.left));
    }
}

// The action button does different things by state: with 165 keys it leads back to the current
// map, with 164 it reads "Get keys" and opens the house's level popup. The corner button closes in
// either state.
TEST_F(MapAdventureTest, EveryWayOutEndsThePopupAndGetKeysSendsThePlayerToAHouse) {
    const struct {
        const char* way;
        int map0Keys;
        bool close;  // the corner's close, else the action button
        bool toHouse;
    } cases[] = {
        {"close", 165, true, false},
        {"back on the current map", 165, false, false},
        {"get keys while the next map is locked", 164, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        MapAdventure* popup = open(0, c.map0Keys);
        ASSERT_NE(popup, nullptr);
        engine::Button* button = c.close ? popup->CloseButton : popup->ActionButton;
        ASSERT_NE(button, nullptr);
        // A real tap is used here, so the button's own wiring is tested and not just the handler.
        h.tap(button);
        h.step();
        // The button is disabled as soon as the exit begins, which keeps a second tap from running
        // the way out twice.
        EXPECT_FALSE(button->isEnabled());
        h.advance(1.5);
        // Counts the popups still on the map after the exit has had 1.5 seconds to finish; the sum
        // must be 0, so the popup has truly been removed and is not merely hidden.
        int left = 0;
        for (engine::Node* child : map->getChildren())
            left += dynamic_cast<MapAdventure*>(child) != nullptr;
        EXPECT_EQ(left, 0);
        EXPECT_EQ(count(MapPopup::LevelInfo), c.toHouse ? 1u : 0u);
    }
}

// 4 / 5 rounds down to 0, so even the full slider offers no coin, and plus is held at that
// maximum. Change must then leave both saved balances as they were: 4 and 0.
TEST_F(MapAdventureTest, FewerThanFiveOldCoinsMakeSliderPlusAndChangeDoNothing) {
    MapAdventure* popup = open(0, 165, 0, 4);
    ASSERT_NE(popup, nullptr);
    popup->SelectMapButton(popup->MapButtons[1], kEnded, 1);
    popup->MoneySlider->setPercent(10000);
    popup->MoneySliderEvent();
    popup->AddMinusButtonFunc(popup->PlusButton, true);
    EXPECT_EQ(popup->NewCoins, 0);
    popup->ChangeButtonFunc(popup->ChangeButton, kEnded);
    EXPECT_EQ(getInt("Game_Map_0_Money_Value"), 4);
    EXPECT_EQ(getInt("Game_Map_1_Money_Value"), 0);
    EXPECT_EQ(text(popup->OldCoinLabel), "4");
}

TEST_F(MapAdventureTest, GoLoadsTheChosenMapPlainThroughTheCurtain) {
    int curtains = 0;
    // Stands in for the loading curtain: it counts the calls and returns a bare node, so the test
    // can tell that the load went through it exactly once.
    loadingCurtainHooks().createLoadingBlank = [&curtains]() -> engine::Node* {
        ++curtains;
        return engine::Node::create();
    };
    MapAdventure* popup = open(1, 165);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->SelectMapId, 1);
    EXPECT_EQ(caption(popup->ActionButton), "Back");
    // Map 1 is the current map here, so choosing map 0 turns the caption from "Back" into "Go".
    popup->SelectMapButton(popup->MapButtons[0], kEnded, 0);
    EXPECT_EQ(caption(popup->ActionButton), "Go");
    // A nonzero value is planted so that the check for 0 below proves a reset, and not just an
    // untouched default.
    DataStaticMap.ComeInKind = 3;
    popup->GoNewMapButtonFunc(popup->ActionButton, kEnded);
    EXPECT_EQ(curtains, 1);
    EXPECT_FALSE(popup->ActionButton->isEnabled());
    EXPECT_EQ(LoadingStaticData.LoadMapId, 1);
    EXPECT_EQ(DataStaticMap.MapId, 0);
    // The default of -1 tells a saved 0 from a value that was never written. The chosen map is 0
    // in both MapId and this key, while LoadMapId is 1, so LoadMapId must not be read as the index
    // of the chosen map.
    EXPECT_EQ(getInt("Game_Map_Select_Goto_Id", -1), 0);
    EXPECT_EQ(DataStaticMap.ComeInKind, 0);
    EXPECT_EQ(LoadingStaticData.LoadKind, 0);
}

}  // namespace
