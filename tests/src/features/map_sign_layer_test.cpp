/*
 * Checks the daily sign-in popup: when a new day opens, what each slot shows and pays, and how the
 * light reaches the slot it pays. Tests save the day's stamp and the slots' levels and kinds, open
 * the popup, sign directly or through a video, advance simulated time past the payment and read
 * the results back. The saved values have to be in place before open(), and the scripted draws
 * before signing starts. Most payment tests give every slot the same content and end the light on
 * slot 0, so the prize is known beforehand.
 */
#include "features/MapSignLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "map/MapStatusBarLayer.h"
#include "tests/src/features/FeatureFixture.h"

namespace {

// Draws of the light's shuffle that leave the order 8, 1, 2, ..., 7, 0: the
// light ends on slot 0.
const std::vector<int> kEndOnSlotZero = {8, 1, 2, 3, 4, 5, 6, 7, 8};

class MapSignLayerTest : public sbtest::FeatureFixture {
protected:
    void SetUp() override {
        FeatureFixture::SetUp();
        build();
        h.step();
    }
    // Gives every slot the same level and kind, so what is shown or paid does not depend on which
    // slot is looked at.
    void setSlots(int level, int kind) {
        for (int slot = 0; slot < MapSignLayer::kSlots; ++slot) {
            setInt("Game_Sign_Day_Goods_ID_" + std::to_string(slot) + "_Level", level);
            setInt("Game_Sign_Day_Goods_ID_" + std::to_string(slot) + "_Kind", kind);
        }
    }
    // The default of -1 is no valid level, so a slot that was never saved cannot pass for one that
    // was.
    int slotLevel(int slot) {
        return getInt("Game_Sign_Day_Goods_ID_" + std::to_string(slot) + "_Level", -1);
    }
    int slotKind(int slot) {
        return getInt("Game_Sign_Day_Goods_ID_" + std::to_string(slot) + "_Kind", -1);
    }
    // The day's sign-in open: the last one was yesterday at the same time.
    void makeDue() {
        // The stamp is one day back and 12 * 3600 is the part of that day already gone by then.
        // From that day's midnight 43200 + 86400 = 129600 s have passed: at least 86400, so
        // signing is open, and not above 172800, so the levels are kept.
        setBool("Game_Bool_Sign_Day_True", false);
        setInt("Game_Int_Sign_Day_Time_Value", stampNow() - 86400);
        setInt("Game_Int_Save_Sign_Day_Time_Value", 12 * 3600);
    }
    // The popup is a child of the scene under tag 9, not of the map. Loops that open it repeatedly
    // remove that tag first, so the lookup finds the new popup and not the last case's.
    MapSignLayer* open() {
        map->BtnOptionFunc(BtnSign, false);
        auto* sign = dynamic_cast<MapSignLayer*>(h.scene()->getChildByTag(9));
        EXPECT_NE(sign, nullptr);
        return sign;
    }
    // A missing icon or label gives "(none)", which shows up as a readable mismatch instead of a
    // null access.
    static std::string label(engine::Node* icon) {
        auto* l =
            icon ? dynamic_cast<engine::Label*>(icon->getChildByTag(MapSignLayer::kAmountLabelTag))
                 : nullptr;
        return l ? l->getString() : "(none)";
    }
    int gems() { return getInt("Game_Scene_Gems_Value", 0); }
    // Signs with the light scripted to end on slot 0, then `later` draws.
    void signOnSlotZero(MapSignLayer* sign, std::vector<int> later = {0}) {
        // The first nine draws feed the light's shuffle and the later ones serve what is drawn
        // after it, such as the paid slot's new kind. The script is held in a member because the
        // payment comes frames after this function has returned.
        std::vector<int> draws = kEndOnSlotZero;
        draws.insert(draws.end(), later.begin(), later.end());
        random_ = std::make_unique<engine::ScriptedRandom>(draws);
        sign->SignTrueButton();
    }
    std::unique_ptr<engine::ScriptedRandom> random_;
};

TEST_F(MapSignLayerTest, TheDayOpensAtTheMidnightAfterTheLastSignIn) {
    struct Case {
        int sinceMidnight;  // seconds since the midnight that began the last sign-in's day
        bool due;
        int levelAfter;  // slot 0 was at level 3
    };
    // The day opens at exactly 86400 s after that midnight, not a second earlier. Up to and
    // including 172800 s the slots keep their levels; one second more means a whole day was
    // missed, and level 3 falls back to 1.
    const Case cases[] = {
        {86399, false, 3}, {86400, true, 3}, {172800, true, 3}, {172801, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sinceMidnight);
        h.scene()->removeChildByTag(9);
        setSlots(3, 0);
        setBool("Game_Bool_Sign_Day_True", false);
        setInt("Game_Int_Save_Sign_Day_Time_Value", 36000);
        // The last sign-in was at 36000 s into its day, so the stamp lies sinceMidnight - 36000 s
        // back. For 86400 that is 50400 s ago, and 50400 + 36000 gives the 86400 again.
        setInt("Game_Int_Sign_Day_Time_Value", stampNow() - (c.sinceMidnight - 36000));
        MapSignLayer* sign = open();
        ASSERT_NE(sign, nullptr);
        // A due day has the sign and double buttons and no close button; any other day has the
        // close button alone.
        EXPECT_EQ(sign->SignButton != nullptr, c.due);
        EXPECT_EQ(sign->DoubleBtn != nullptr, c.due);
        EXPECT_EQ(sign->CloseButton != nullptr, !c.due);
        EXPECT_EQ(slotLevel(0), c.levelAfter);
    }
}

TEST_F(MapSignLayerTest, TheLightVisitsEightSlotsAndPaysOnTheNinthCall) {
    makeDue();
    setSlots(1, 0);
    MapSignLayer* sign = open();
    const int before = gems();
    clearAudio();
    signOnSlotZero(sign);
    // The upload goes out on the press, before the light has moved or anything has been paid.
    EXPECT_EQ(uploads, 1);
    EXPECT_FALSE(sign->SignButton->isEnabled());
    EXPECT_FALSE(sign->DoubleBtn->isEnabled());
    h.step();  // the first call
    EXPECT_EQ(effectPlays("CandiesOne"), 1);
    h.advance(0.08);
    EXPECT_EQ(effectPlays("CandiesOne"), 1);
    h.advance(0.04);  // the first pause is 0.10 s
    EXPECT_EQ(effectPlays("CandiesOne"), 2);
    // 0.08 + 0.04 = 0.12 s have already passed since the first call, so this stops at 1.05 s: all
    // eight visits are done and the payment is still to come.
    h.advance(1.05 - 0.12);
    EXPECT_EQ(effectPlays("CandiesOne"), 8);
    EXPECT_EQ(effectPlays("UpGoods"), 0);
    EXPECT_EQ(gems(), before);
    h.advance(0.05);  // the ninth call, about 1.08 s after the first
    EXPECT_EQ(effectPlays("CandiesOne"), 8);
    EXPECT_EQ(effectPlays("UpGoods"), 1);
    EXPECT_EQ(sign->PaidSlot, 0);
    EXPECT_EQ(sign->Light->getPosition(), (engine::Vec2{216, 482}));
    // Slot 0 pays its level 1 amount, 3 gems, and rises to level 2; the loop below checks that no
    // other slot moved.
    EXPECT_EQ(gems(), before + 3);
    EXPECT_EQ(slotLevel(0), 2);
    EXPECT_FALSE(getBool("Game_Bool_Sign_Day_True", true));
    EXPECT_EQ(getInt("Game_Int_Sign_Day_Time_Value"), stampNow());
    EXPECT_EQ(getInt("Game_Int_Save_Sign_Day_Time_Value"), 12 * 3600);
    for (int slot = 1; slot < MapSignLayer::kSlots; ++slot) EXPECT_EQ(slotLevel(slot), 1);
    // The stamp at 2 s, the popup gone a second later.
    h.advance(0.95);
    ASSERT_NE(sign->Board, nullptr);
    EXPECT_NE(sign->Board->getChildByTag(MapSignLayer::kStampTag), nullptr);
    h.advance(1.6);
    EXPECT_EQ(h.scene()->getChildByTag(9), nullptr);
}

TEST_F(MapSignLayerTest, EachSlotLevelShowsAndPaysItsOwnColumn) {
    struct Case {
        int level, kind;
        const char* shown;
        int prop;  // -1: gems
        int paid;
    };
    // The kind picks what is paid and the level how much: kind 12 at level 3 shows "x3" and adds 3
    // to prop 4. Gems are shown as a bare number, props with an x.
    const Case cases[] = {
        {1, 0, "3", -1, 3}, {2, 0, "5", -1, 5},  {3, 0, "10", -1, 10}, {1, 5, "x1", 6, 1},
        {2, 5, "x2", 6, 2}, {3, 12, "x3", 4, 3}, {7, 0, "3", -1, 3},  // a saved level outside 1-3
                                                                      // is taken as 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.kind));
        h.scene()->removeChildByTag(9);
        makeDue();
        setSlots(c.level, c.kind);
        MapSignLayer* sign = open();
        ASSERT_NE(sign, nullptr);
        // Any icon would do, since all slots were saved alike.
        EXPECT_EQ(label(sign->Icons[4]), c.shown);
        const int gemsBefore = gems();
        // A gem case has prop -1, which must not be used as an index into PropNum.
        const int propBefore = c.prop < 0 ? 0 : GameInfoStateData.PropNum[c.prop];
        signOnSlotZero(sign, {1, 2, 3});
        h.advance(1.2);
        if (c.prop < 0) {
            EXPECT_EQ(gems() - gemsBefore, c.paid);
        } else {
            EXPECT_EQ(GameInfoStateData.PropNum[c.prop] - propBefore, c.paid);
        }
    }
}

TEST_F(MapSignLayerTest, BadSavedKindsAreDrawnAnewForTheSlotsLevel) {
    makeDue();
    setSlots(1, 40);
    // Slot 3 gets a kind below the range 0 to 12 and the others one above it, so both ends are
    // covered.
    setInt("Game_Sign_Day_Goods_ID_3_Kind", -7);
    random_ = std::make_unique<engine::ScriptedRandom>(std::vector<int>{6});
    open();
    for (int slot = 0; slot < MapSignLayer::kSlots; ++slot) EXPECT_EQ(slotKind(slot), 2);
}

TEST_F(MapSignLayerTest, ALevelThreeSlotStaysAtThreeAndDrawsAnotherOfAllKinds) {
    makeDue();
    setSlots(3, 7);
    MapSignLayer* sign = open();
    signOnSlotZero(sign);
    h.advance(2);
    EXPECT_EQ(slotLevel(0), 3);
    EXPECT_NE(slotKind(0), 7);
    // The new kind's draw: 7 is the kind just paid, 20 % 13 is 7 again, then 12.
    setInt("Game_Sign_Day_Goods_ID_0_Kind", 7);
    random_ = std::make_unique<engine::ScriptedRandom>(std::vector<int>{7, 20, 25});
    sign->InitCreateGoodsKind(0, true);
    // Three draws used means two were refused: 7 and 20 both give the kind just paid, while 25 %
    // 13 = 12 is accepted.
    EXPECT_EQ(random_->draws(), 3u);
    EXPECT_EQ(slotKind(0), 12);
    // The slot is still at level 3, so the new icon shows that level's amount.
    EXPECT_EQ(label(sign->Icons[0]), "x3");
}

TEST_F(MapSignLayerTest, AWatchedVideoDoublesThePaymentAndItsCopyButNotTheSlots) {
    makeDue();
    setSlots(1, 0);
    MapSignLayer* sign = open();
    sign->DoubleButton();
    EXPECT_EQ(videos, std::vector<int>{9});
    EXPECT_TRUE(sign->SignButton->isEnabled());  // nothing until the video ends well
    const int before = gems();
    // The script is needed just now, because the light starts when the video succeeds and not when
    // the double button is pressed.
    random_ = std::make_unique<engine::ScriptedRandom>(kEndOnSlotZero);
    sign->PlayAdsVideoSucceed();
    EXPECT_TRUE(sign->BoolDouble);
    EXPECT_FALSE(sign->SignButton->isEnabled());
    h.advance(1.1);
    // Level 1 gems pay 3, doubled to 6.
    EXPECT_EQ(gems(), before + 6);
    h.advance(0.5);
    engine::Node* copy = sign->Board->getChildByTag(MapSignLayer::kPaidCopyTag);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(label(copy), "6");
    // Slot 0 is left out because its payment has raised its level; the others must still show the
    // undoubled amount.
    for (int slot = 1; slot < MapSignLayer::kSlots; ++slot)
        EXPECT_EQ(label(sign->Icons[slot]), "3");
}

TEST_F(MapSignLayerTest, CoinsAndPiecesGoToTheFurthestOpenedMap) {
    setInt("Game_Clear_Scene_House_Num", 6);  // map 1 is open; the player is on map 0
    for (int kind : {2, 3}) {
        SCOPED_TRACE(kind);
        h.scene()->removeChildByTag(9);
        makeDue();
        setSlots(1, kind);
        // Values carry over from one kind to the next, so payments are measured as differences. At
        // level 1, kind 2 pays 300 coins and kind 3 pays 2 pieces, and map 0 must not change.
        const int coins0 = getInt("Game_Map_0_Money_Value"),
                  coins1 = getInt("Game_Map_1_Money_Value");
        const int pieces0 = getInt("Save_Int_Clothing_Map_0_Debris_Num");
        const int pieces1 = getInt("Save_Int_Clothing_Map_1_Debris_Num");
        signOnSlotZero(open(), {1, 2, 3});
        h.advance(1.2);
        EXPECT_EQ(getInt("Game_Map_0_Money_Value"), coins0);
        EXPECT_EQ(getInt("Game_Map_1_Money_Value") - coins1, kind == 2 ? 300 : 0);
        EXPECT_EQ(getInt("Save_Int_Clothing_Map_0_Debris_Num"), pieces0);
        EXPECT_EQ(getInt("Save_Int_Clothing_Map_1_Debris_Num") - pieces1, kind == 3 ? 2 : 0);
    }
}

TEST_F(MapSignLayerTest, AStaminaSlotGrantsItsMinutesOfEndlessStaminaSavedWithTheDay) {
    // Levels 1, 2 and 3 are worth 30, 60 and 120 minutes; level 2 doubled is 2 * 60 minutes, 7200
    // s.
    const struct {
        int level;
        bool doubled;
        int seconds;
    } cases[] = {{1, false, 30 * 60}, {3, false, 120 * 60}, {2, true, 2 * 60 * 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + (c.doubled ? " doubled" : ""));
        h.scene()->removeChildByTag(9);
        makeDue();
        setSlots(c.level, MapSignLayer::KindStamina);
        // Both the running and the saved time are cleared, or the last case's stamina could add to
        // this one's.
        MapBtnBoolClear.InfinityVitTime = 0;
        setInt("Game_Vit_Surplus_Infinity_Time_Value", 0);
        MapSignLayer* sign = open();
        ASSERT_NE(sign, nullptr);
        // Moving the clock after the opening tells a stamp taken at the payment from one taken
        // when the popup was built.
        clock.setSeconds(sbtest::kNoon + 100);  // the grant's stamp is the moment it is paid
        if (c.doubled) {
            sign->DoubleButton();
            random_ = std::make_unique<engine::ScriptedRandom>(kEndOnSlotZero);
            sign->PlayAdsVideoSucceed();
        } else {
            signOnSlotZero(sign, {0, 1, 2});
        }
        h.advance(1.2);
        EXPECT_EQ(MapBtnBoolClear.InfinityVitTime, c.seconds);
        EXPECT_EQ(getInt("Game_Vit_Surplus_Infinity_Time_Value"), c.seconds);
        EXPECT_EQ(getInt("Game_Vit_Infinity_Time_Value"), stampNow());
        EXPECT_TRUE(map->MapStatusBar->BoolInfinityShow);
        // Back to noon, because makeDue() saves a time of day of 12 hours for the next case.
        clock.setSeconds(sbtest::kNoon);
    }
}

TEST_F(MapSignLayerTest, KindsFourToTwelvePayTheirProps) {
    // Indexed by kind - 4: kinds 4 to 8 give props 5 to 9, and kinds 9 to 12 give props 1 to 4.
    const int props[] = {5, 6, 7, 8, 9, 1, 2, 3, 4};
    for (int kind = 4; kind <= 12; ++kind) {
        SCOPED_TRACE(kind);
        h.scene()->removeChildByTag(9);
        makeDue();
        setSlots(1, kind);
        const int prop = props[kind - 4];
        const int before = GameInfoStateData.PropNum[prop];
        signOnSlotZero(open(), {1, 2, 3});
        h.advance(1.2);
        EXPECT_EQ(GameInfoStateData.PropNum[prop] - before, 1);
        EXPECT_EQ(getInt("Game_Game_Prop_Id_" + std::to_string(prop) + "_Save_Num"), before + 1);
    }
}

TEST_F(MapSignLayerTest, ASecondOpeningOnTheSameDayShowsTheCloseButtonAndTheStamp) {
    makeDue();
    signOnSlotZero(open());
    h.advance(4);
    ASSERT_EQ(h.scene()->getChildByTag(9), nullptr);
    MapSignLayer* again = open();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->SignButton, nullptr);
    EXPECT_EQ(again->DoubleBtn, nullptr);
    ASSERT_NE(again->CloseButton, nullptr);
    // The stamp is not there on opening; it comes within 0.55 s.
    EXPECT_EQ(again->Board->getChildByTag(MapSignLayer::kStampTag), nullptr);
    h.advance(0.55);
    EXPECT_NE(again->Board->getChildByTag(MapSignLayer::kStampTag), nullptr);
    clearAudio();
    again->SignClearButton();
    EXPECT_FALSE(again->CloseButton->isEnabled());
    EXPECT_EQ(effectPlays("ButtonSound"), 1);
    h.advance(0.5);
    EXPECT_EQ(h.scene()->getChildByTag(9), nullptr);
}

TEST_F(MapSignLayerTest, ClosingOrSigningDoesNotContinueTheQueue) {
    for (bool due : {false, true}) {
        SCOPED_TRACE(due);
        if (due) makeDue();
        map->SaveNextLayerData({ShowSign, ShowShop});
        map->NextShowLayer(2);
        h.step();
        auto* sign = dynamic_cast<MapSignLayer*>(h.scene()->getChildByTag(9));
        ASSERT_NE(sign, nullptr);
        if (due) {
            signOnSlotZero(sign);
        } else {
            sign->SignClearButton();
        }
        h.advance(4);
        EXPECT_EQ(h.scene()->getChildByTag(9), nullptr);
        // The cursor stays at 1 and no shop has opened, so the popup's own closing does not show
        // the next entry.
        EXPECT_EQ(map->NextLayerCursor, 1);
        EXPECT_EQ(count(MapPopup::Shop), 0u);
    }
}

TEST_F(MapSignLayerTest, AVideoSuccessAfterSigningStartedPaysNothingMore) {
    makeDue();
    setSlots(1, 0);
    MapSignLayer* sign = open();
    const int before = gems();
    sign->DoubleButton();
    signOnSlotZero(sign);  // signed without waiting for the video
    sign->PlayAdsVideoSucceed();
    h.advance(1.2);
    // The first success came while the light was running; this one comes after the payment at
    // about 1.08 s. Neither may double it or start another run.
    sign->PlayAdsVideoSucceed();
    EXPECT_FALSE(sign->BoolDouble);
    h.advance(3);  // the popup has closed
    EXPECT_EQ(gems(), before + 3);
    int raised = 0;
    // Counts over all slots, because a second run could have paid and raised a different one.
    for (int slot = 0; slot < MapSignLayer::kSlots; ++slot) raised += slotLevel(slot) == 2;
    EXPECT_EQ(raised, 1);
}

}  // namespace
