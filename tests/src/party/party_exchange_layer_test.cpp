/*
 * Drives the shell exchange through real taps and checks both sides of each trade: the shells and
 * outfit flags in the store, and the gems and redraws counted by the fixture's host. The open()
 * helper puts the map and its shells in place, builds the popup and hands it the host; press()
 * then taps a button and steps the harness. Store and host carry over between openings within a
 * test until freshStore() is called, so the order of these calls decides what a case sees.
 */
#include "party/PartyExchangeLayer.h"

#include <gtest/gtest.h>

#include <string>

#include "data/GlobalRecords.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "tests/src/party/PartyPopupFixture.h"

namespace {

using engine::Color3B;

// The saved flag of a hero's special outfit; hero 3 gives
// "Save_Bool_Clothing_Hero_3_Cloth_0_Special_Clear".
std::string specialKey(int hero) {
    return "Save_Bool_Clothing_Hero_" + std::to_string(hero) + "_Cloth_0_Special_Clear";
}

class PartyExchangeLayerTest : public sbtest::PartyPopupFixture {
protected:
    // The exchange of `map` with `shells` shells, opened and settled.
    PartyExchangeLayer* open(int map, int shells) {
        restart();
        // Map and shells are set before the layer is built, so its labels and buttons start from
        // these values. A map outside the parties is allowed here and is used to test the refusal.
        DataStaticMap.MapId = map;
        setInt(shellKey(map), shells);
        PartyExchangeLayer* exchange = PartyExchangeLayer::create();
        h.scene()->addChild(exchange, 10);
        exchange->CreateExchangeUi(&host);
        h.advance(1);
        return exchange;
    }
    static engine::Vec2 centreOf(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    void press(engine::Node* button) {
        h.tap(centreOf(button));
        h.step();
    }
    // True only while the shortage label hangs on this exchange with the expected words. A cleared
    // ShortageText gives a null cast and so false, without touching the node.
    bool shortageShown(PartyExchangeLayer* exchange) {
        engine::Node* text = exchange->ShortageText.get();
        auto* label = dynamic_cast<engine::Label*>(text);
        return label && label->getParent() == exchange && label->getString() == "Not enough shells";
    }
};

TEST_F(PartyExchangeLayerTest, FiveHundredShellsUnlockTheMapsPartyHerosSpecialOutfitOnce) {
    // Map 0 belongs to hero 1 and map 1 to hero 3. Opening with 520 shells leaves 520 - 500 = 20,
    // which tells a subtraction from a reset to zero.
    const struct { int map, hero; } cases[] = {{0, 1}, {1, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE("map " + std::to_string(c.map));
        // Clears the outfit bought in the previous case; otherwise the check that the other hero's
        // key is unset would fail on map 1.
        freshStore();
        PartyExchangeLayer* exchange = open(c.map, 520);
        EXPECT_EQ(exchange->ClothNumLabel->getString(), "0/1");
        ASSERT_NE(exchange->ClothButton, nullptr);
        EXPECT_EQ(exchange->GrayButton, nullptr);
        press(exchange->ClothButton);
        EXPECT_EQ(getInt(shellKey(c.map)), 20);
        EXPECT_EQ(exchange->ShellLabel->getString(), "20");
        EXPECT_EQ(host.shellRedraws, 1);
        EXPECT_TRUE(PeopleSaveLook.BoolSpecialClear[c.hero]);
        EXPECT_TRUE(getBool(specialKey(c.hero)));
        EXPECT_FALSE(getBool(specialKey(c.hero == 1 ? 3 : 1))) << "only the map's hero";
        EXPECT_EQ(exchange->ClothNumLabel->getString(), "1/1");
        // Right after the purchase the old button still exists, hidden and disabled, with the grey
        // one beside it. On reopening it is not created at all, which is why the later check
        // expects null.
        EXPECT_FALSE(exchange->ClothButton->isVisible());
        EXPECT_FALSE(exchange->ClothButton->isEnabled());
        ASSERT_NE(exchange->GrayButton, nullptr);
        EXPECT_EQ(effectPlays("GetKey"), 1);
        EXPECT_EQ(host.gems, 0);

        // Reopened, the offer is taken from the start.
        exchange = open(c.map, 600);
        EXPECT_EQ(exchange->ClothNumLabel->getString(), "1/1");
        EXPECT_EQ(exchange->ClothButton, nullptr);
        ASSERT_NE(exchange->GrayButton, nullptr);
        press(exchange->GrayButton);
        EXPECT_EQ(getInt(shellKey(c.map)), 600) << "the grey button spends nothing";
    }
}

TEST_F(PartyExchangeLayerTest, ShortShellsShowTheShortageAndSpendNothing) {
    // One shell below the price of 500, so this also pins the boundary of the comparison.
    PartyExchangeLayer* exchange = open(0, 499);
    press(exchange->ClothButton);
    EXPECT_EQ(effectPlays("ButtonSound"), 1);
    EXPECT_TRUE(shortageShown(exchange));
    EXPECT_EQ(getInt(shellKey(0)), 499);
    EXPECT_FALSE(PeopleSaveLook.BoolSpecialClear[1]);
    EXPECT_EQ(exchange->ClothNumLabel->getString(), "0/1");
    EXPECT_TRUE(exchange->ClothButton->isVisible());
    EXPECT_EQ(host.shellRedraws, 0);
    h.advance(1.3);
    EXPECT_EQ(exchange->ShortageText.get(), nullptr) << "the text rises, fades and goes";
}

// An outfit that is not on offer (owned already, or a map with no party)
// is refused with a log: no shell spent, no outfit given, nothing redrawn.
TEST_F(PartyExchangeLayerTest, AnOutfitNotOnOfferIsRefusedAndSpendsNothing) {
    // The owned cases fail on the outfit flag, the other two on the map: kMaps is one past the
    // last map and -1 is below the first.
    const struct {
        int map;
        bool owned;
    } cases[] = {{0, true}, {1, true}, {PartyExchangeLayer::kMaps, false}, {-1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("map " + std::to_string(c.map));
        freshStore();
        for (int hero : {1, 3}) PeopleSaveLook.BoolSpecialClear[hero] = c.owned;
        PartyExchangeLayer* exchange = open(c.map, 900);
        const int before = host.shellRedraws;
        // Capturing starts after the popup is open, so the single line counted comes from
        // BuyCloth() itself. The call bypasses the buttons to test the refusal in the function.
        engine::LogCapture logs;
        EXPECT_FALSE(exchange->BuyCloth());
        EXPECT_EQ(logs.count(), 1u);
        EXPECT_TRUE(logs.contains("not on offer; nothing spent"));
        EXPECT_EQ(getInt(shellKey(c.map)), 900);
        EXPECT_EQ(host.shellRedraws, before);
        EXPECT_EQ(effectPlays("GetKey"), 0);
        // With owned set, heroes 1 and 3 keep their flags and 0 and 2 stay without; with owned
        // unset, all four stay false.
        for (int hero = 0; hero < 4; ++hero)
            EXPECT_EQ(PeopleSaveLook.BoolSpecialClear[hero], c.owned && (hero == 1 || hero == 3))
                << "hero " << hero;
    }
}

TEST_F(PartyExchangeLayerTest, FifteenShellsBuyFifteenGemsAsOftenAsTheyLast) {
    // Two trades fit: 44 - 15 = 29, then 29 - 15 = 14. The third press finds 14 shells, one too
    // few, and must change neither gems nor shells.
    PartyExchangeLayer* exchange = open(0, 44);
    press(exchange->GemsButton);
    press(exchange->GemsButton);
    EXPECT_EQ(host.gems, 30);
    EXPECT_EQ(getInt(shellKey(0)), 14);
    EXPECT_EQ(exchange->ShellLabel->getString(), "14");
    EXPECT_EQ(host.shellRedraws, 2);
    EXPECT_EQ(effectPlays("GetKey"), 2);
    EXPECT_FALSE(shortageShown(exchange));
    press(exchange->GemsButton);
    EXPECT_EQ(host.gems, 30);
    EXPECT_EQ(getInt(shellKey(0)), 14);
    EXPECT_EQ(host.shellRedraws, 2);
    EXPECT_TRUE(shortageShown(exchange));
    EXPECT_EQ(exchange->ClothNumLabel->getString(), "0/1");
}

TEST_F(PartyExchangeLayerTest, AButtonLooksPressedOnlyWhileTheTouchIsOnItAndTradesOnlyOnRelease) {
    PartyExchangeLayer* exchange = open(0, 100);
    engine::Button* button = exchange->GemsButton;
    const engine::Vec2 on = centreOf(button);
    // 200 units above the centre is off the button, so moving there and back must switch the grey
    // look off and on within one touch.
    const engine::Vec2 off = on + engine::Vec2{0, 200};
    h.touchBegin(on);
    EXPECT_EQ(button->getColor(), Color3B::gray());
    h.touchMove(off);
    EXPECT_EQ(button->getColor(), Color3B::white());
    h.touchMove(on);
    EXPECT_EQ(button->getColor(), Color3B::gray());
    h.touchMove(off);
    h.touchEnd(off);
    h.step();
    EXPECT_EQ(button->getColor(), Color3B::white());
    EXPECT_EQ(getInt(shellKey(0)), 100) << "released off the button";
    EXPECT_EQ(host.gems, 0);
    EXPECT_EQ(exchange->getParent(), h.scene()) << "a press begun on the board closes nothing";
    // A full press on the button is the counterpart: it trades once, 100 - 15 = 85, so the earlier
    // release elsewhere left nothing stuck.
    h.touchBegin(on);
    h.touchEnd(on);
    h.step();
    EXPECT_EQ(button->getColor(), Color3B::white());
    EXPECT_EQ(getInt(shellKey(0)), 85);
}

TEST_F(PartyExchangeLayerTest, OnlyATapOutsideTheBoardClosesItAndNothingBelowIsReached) {
    PartyExchangeLayer* exchange = open(0, 10);
    sbtest::TouchProbe* below = probeBelow();
    // The extra reference keeps the exchange readable once it has been removed from the scene.
    engine::Ptr<PartyExchangeLayer> kept(exchange);
    h.tap(centreOf(exchange->Board) + engine::Vec2{-200, 150});  // on the board, off its buttons
    h.advance(1);
    EXPECT_EQ(exchange->getParent(), h.scene());
    EXPECT_TRUE(exchange->BoolTouchClose);
    h.tap({20, 20});
    EXPECT_FALSE(exchange->BoolTouchClose);
    h.advance(0.2);
    const size_t closing = exchange->Board->getNumberOfRunningActions();
    h.tap({20, 20});  // while it closes: no second closing
    EXPECT_EQ(exchange->Board->getNumberOfRunningActions(), closing);
    // Together with the 0.2 s above this makes 0.45 s, just past the 5/12 s (about 0.417 s) that
    // closing takes.
    h.advance(0.25);
    EXPECT_EQ(kept->getParent(), nullptr) << "closed 5/12 s after the first tap";
    EXPECT_EQ(below->began, 0);
}

}  // namespace
