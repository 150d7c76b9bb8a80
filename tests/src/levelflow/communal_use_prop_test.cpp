// The prop slots of the in-level popups: states, taps, the all-candies
// slot, the recommendation badge and applying the choice.
#include <gtest/gtest.h>

#include "data/GlobalRecords.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "levelflow/CommunalUseProp.h"
#include "levelflow/ShowBuyPropLayer.h"
#include "tests/src/level/LevelFixture.h"

namespace {

using sbtest::LevelTest;
using S = CommunalUseProp::SlotStateKind;

// A small popup on the slots, in either layout; house 0 offers props 5, 1, 2.
class Slots : public CommunalUseProp {
public:
    static Slots* create(bool pause) { return engine::createObject<Slots>(pause); }
    using ShadowLayer::init;
    // This overload would hide the init without arguments, which the using line above keeps
    // visible. The pause flag passes from create through here to CreatePropState and picks the
    // layout.
    bool init(bool pause) {
        if (!ShadowLayer::init()) return false;
        CreatePropState(0, this, pause);
        return true;
    }
    using CommunalUseProp::CreateSlot;
};

class PropSlotsTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        ASSERT_NE(startLevel(), nullptr);
        // Counts and in-use flags are global and outlive a test, so they are cleared for each
        // prop.
        for (int p = 0; p < kPropCount; ++p) {
            GameInfoStateData.PropNum[p] = 0;
            GameInfoStateData.PropBoolUse[p] = false;
        }
        // -1 recommends nothing, so no badge appears unless a test asks for one.
        MapBtnBoolClear.RecommendPropId = -1;
    }
    Slots* slots(bool pause) {
        Slots* popup = Slots::create(pause);
        h.scene()->addChild(popup);
        return popup;
    }
    // The lock is a stored flag per prop, and true means unlocked. Call this before slots(), which
    // works out the states while building.
    void unlock(int prop) { setBool("Game_Game_Prop_Id_" + std::to_string(prop) + "_Clear", true); }
};

TEST_F(PropSlotsTest, EachSlotsStateFollowsTheLockTheCountAndTheInUseFlagInBothLayouts) {
    // The in-use flag matters only in the pause layout: there the slot ignores taps, while in the
    // retry layout the same prop counts as merely owned and can be chosen.
    const struct {
        const char* what;
        bool pause, unlocked;
        int count;
        bool inUse;
        // -1 skips the taps, because tapping a slot with no pieces opens the purchase offer
        // instead of changing the state.
        int state, afterTap, afterSecondTap;
    } cases[] = {
        {"locked", true, false, 2, false, S::SlotLocked, S::SlotLocked, S::SlotLocked},
        {"owned", true, true, 2, false, S::SlotOwned, S::SlotChosen, S::SlotOwned},
        {"owned, retry", false, true, 2, false, S::SlotOwned, S::SlotChosen, S::SlotOwned},
        {"in use, pause", true, true, 2, true, S::SlotInUse, S::SlotInUse, S::SlotInUse},
        {"in use, retry", false, true, 2, true, S::SlotOwned, S::SlotChosen, S::SlotOwned},
        {"none owned, retry", false, true, 0, false, S::SlotNoneOwned, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Written in both directions, because the locked case comes first and the others need the
        // flag turned on.
        setBool("Game_Game_Prop_Id_2_Clear", c.unlocked);
        GameInfoStateData.PropNum[2] = c.count;
        GameInfoStateData.PropBoolUse[2] = c.inUse;
        Slots* popup = slots(c.pause);
        ASSERT_EQ(popup->SlotProp[2], 2);
        EXPECT_EQ(popup->SlotState[2], c.state);
        if (c.afterTap < 0) continue;
        popup->PropSelectIdFunc(2, 2);
        EXPECT_EQ(popup->SlotState[2], c.afterTap);
        if (c.afterTap == S::SlotChosen) {
            // The tick takes the place of the count while a prop is chosen.
            EXPECT_TRUE(popup->SlotTick[2]->isVisible());
            EXPECT_FALSE(popup->SlotNumBg[2]->isVisible());
        }
        popup->PropSelectIdFunc(2, 2);
        EXPECT_EQ(popup->SlotState[2], c.afterSecondTap);
    }
}

TEST_F(PropSlotsTest, ThePauseLayoutAddsAnAllCandiesSlotJudgedByItsCountThatCannotBeTicked) {
    unlock(1);
    GameInfoStateData.PropNum[1] = 2;
    // The flag is set on purpose: both slots of prop 1 must still read as owned, which shows that
    // only the count decides.
    GameInfoStateData.PropBoolUse[1] = true;
    Slots* pause = slots(true);
    EXPECT_EQ(pause->SlotProp[CommunalUseProp::AllCandiesSlot], 1);
    EXPECT_EQ(pause->SlotState[CommunalUseProp::AllCandiesSlot], S::SlotOwned);
    EXPECT_EQ(pause->SlotState[1], S::SlotOwned) << "prop 1 is never in use for its slot";
    // A tap would choose an ordinary owned slot; here the state has to stay the same.
    pause->PropSelectIdFunc(CommunalUseProp::AllCandiesSlot, 1);
    EXPECT_EQ(pause->SlotState[CommunalUseProp::AllCandiesSlot], S::SlotOwned);
    // The retry layout has no such slot, which its prop id -1 marks.
    Slots* retry = slots(false);
    EXPECT_EQ(retry->SlotProp[CommunalUseProp::AllCandiesSlot], -1);
}

TEST_F(PropSlotsTest, AllCandiesBoughtFromThePauseLayoutFillBothOfItsSlots) {
    unlock(1);
    setInt("Game_Scene_Gems_Value", 1000);
    Slots* pause = slots(true);
    ASSERT_EQ(pause->SlotState[CommunalUseProp::AllCandiesSlot], S::SlotNoneOwned);
    // Bought through the extra slot, yet the tick lands on slot 1, which holds the same prop. The
    // extra slot only moves from none owned to owned, and both show the new count of 0 + 3 = 3.
    pause->PropSelectIdFunc(CommunalUseProp::AllCandiesSlot, 1);
    auto* offer = dynamic_cast<ShowBuyPropLayer*>(h.scene()->getChildByTag(ShowBuyPropLayer::kTag));
    ASSERT_NE(offer, nullptr);
    offer->TruePropButton();
    EXPECT_EQ(GameInfoStateData.PropNum[1], 3);
    EXPECT_EQ(pause->SlotState[1], S::SlotChosen);
    EXPECT_EQ(pause->SlotNumLabel[1]->getString(), "3");
    EXPECT_EQ(pause->SlotState[CommunalUseProp::AllCandiesSlot], S::SlotOwned);
    EXPECT_EQ(pause->SlotNumLabel[CommunalUseProp::AllCandiesSlot]->getString(), "3");
}

TEST_F(PropSlotsTest, ApplyingUsesTheChosenPropsLeavesThoseInUseAndSwitchesTheRestOff) {
    // One prop for each outcome: 2 is chosen and goes from 3 to 2, 5 is already in use and keeps
    // its 1, and 1 is owned but not chosen and keeps its 2.
    for (int p : {1, 2, 5}) unlock(p);
    GameInfoStateData.PropNum[1] = 2;
    GameInfoStateData.PropNum[2] = 3;
    GameInfoStateData.PropNum[5] = 1;
    GameInfoStateData.PropBoolUse[5] = true;
    Slots* popup = slots(true);
    // House 0 puts prop 5 in slot 0, and the pause layout is needed for the in-use state.
    ASSERT_EQ(popup->SlotState[0], S::SlotInUse);
    popup->PropSelectIdFunc(2, 2);
    popup->SetPlayGameProSave();
    EXPECT_TRUE(GameInfoStateData.PropBoolUse[2]);
    EXPECT_EQ(GameInfoStateData.PropNum[2], 2);
    // The spent piece must reach the store as well as the count in memory.
    EXPECT_EQ(getInt("Game_Game_Prop_Id_2_Save_Num"), 2);
    EXPECT_TRUE(GameInfoStateData.PropBoolUse[5]) << "in use stays on";
    EXPECT_EQ(GameInfoStateData.PropNum[5], 1) << "and is not spent again";
    EXPECT_FALSE(GameInfoStateData.PropBoolUse[1]);
    EXPECT_EQ(GameInfoStateData.PropNum[1], 2);
}

TEST_F(PropSlotsTest, ASlotWithoutAPropIdIsLockedAndNeverReadOrWritten) {
    Slots* popup = slots(false);
    // One id below the valid props and two above them; none may be used as an index into the
    // counts or flags.
    for (int id : {-1, 10, 12}) {
        SCOPED_TRACE(id);
        // Rebuilds slot 0, which held prop 5, so the slot's earlier state must be replaced by
        // locked.
        popup->CreateSlot(popup, 0, id, {0, 0});
        EXPECT_EQ(popup->SlotState[0], S::SlotLocked);
        popup->PropSelectIdFunc(0, id);
        EXPECT_EQ(popup->SlotState[0], S::SlotLocked);
        EXPECT_EQ(h.scene()->getChildByTag(2), nullptr) << "no purchase offer";
        // After the tap, the count refresh and the apply step are the other two paths that could
        // use the id.
        popup->UpPropNumShow(id);
        popup->SetPlayGameProSave();
        EXPECT_EQ(popup->SlotState[0], S::SlotLocked);
    }
}

TEST_F(PropSlotsTest, TheRecommendationBadgeIsAVideoOnlyForAMissingPropWithVideosLeft) {
    unlock(2);
    const struct {
        const char* what;
        // Five videos today already reach the cap, so that case keeps its badge but loses the
        // video.
        int recommended, count, videosToday;
        bool badge, video;
    } cases[] = {
        {"none", -1, 0, 0, false, false},
        {"missing, videos left", 2, 0, 0, true, true},
        {"missing, cap reached", 2, 0, 5, true, false},
        {"owned", 2, 2, 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The recommendation, count and video total are set before slots() because the badge is
        // checked right after the popup is built.
        MapBtnBoolClear.RecommendPropId = c.recommended;
        GameInfoStateData.PropNum[2] = c.count;
        setInt("Game_Day_Ads_Movie_Num_Kind_Id_1", c.videosToday);
        Slots* popup = slots(true);
        EXPECT_EQ(popup->RecommendBadge != nullptr, c.badge);
        // The video needs both a count of 0 and videos left: two owned pieces rule it out even
        // with none watched today.
        EXPECT_EQ(popup->RecommendVideo, c.video);
    }
}

}  // namespace
