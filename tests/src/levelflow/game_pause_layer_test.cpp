// The pause popup and its leave confirmation: the frozen level, the props
// switched on mid-level, resume, and the ways back to the map with their
// stamina.
#include <gtest/gtest.h>

#include "data/GlobalRecords.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "level/customers/GamePeople.h"
#include "levelflow/GamePauseBackMapLayer.h"
#include "levelflow/GamePauseLayer.h"
#include "levelflow/LevelFlowHooks.h"
#include "tests/src/level/CustomerFixture.h"
#include "toolkit/GameControl.h"
#include "toolkit/LoadingCurtainHooks.h"

namespace {

using sbtest::CustomerTest;
using sbtest::TestRestaurant;
using S = CommunalUseProp::SlotStateKind;
using Handler = void (*)(engine::Widget*);

// The prop's id. It is repeated inside the unlock key Game_Game_Prop_Id_6_Clear used below, so the
// two have to change together.
constexpr int kDoubleMoney = 6;
constexpr int kDoubleMoneySlot = 1;  // house 1 offers props 1, 6, 5

// Fixture for the pause popup, which is found on the running scene by tag 530, and for the leave
// confirmation, which is a child of that popup.
class PauseTest : public CustomerTest {
protected:
    void SetUp() override {
        CustomerTest::SetUp();
        blanks = 0;
        // Counts the curtains requested on the way to the map, which is how the tests tell asking
        // first from leaving at once.
        loadingCurtainHooks().createLoadingBlank = [this]() -> engine::Node* {
            ++blanks;
            return engine::Node::create();
        };
        for (int p = 0; p < kPropCount; ++p) {
            GameInfoStateData.PropNum[p] = 0;
            GameInfoStateData.PropBoolUse[p] = false;
        }
    }
    void TearDown() override {
        levelFlowHooks() = {};
        CustomerTest::TearDown();
    }
    // Stores the stamina as it stands at this moment, with a full wait of 1800 seconds and both
    // stamps at now. A test that moves the clock later therefore gets exactly that much elapsed
    // time.
    void stamina(int points, int infiniteSeconds) {
        setInt("Game_Vit_Now_Num", points);
        setInt("Game_Vit_Surplus_Time_Value", 1800);
        setInt("Game_Vit_Time_Value", stampNow());
        setInt("Game_Vit_Surplus_Infinity_Time_Value", infiniteSeconds);
        setInt("Game_Vit_Infinity_Time_Value", stampNow());
    }
    // The level's pause button pressed: the popup on the running scene.
    GamePauseLayer* pause() {
        // The point is given in the game layer's own coordinates and converted, because the tap
        // works on world positions. It has to stay on the level's pause button; if that moves, the
        // lookup below returns null.
        h.tap(scene->GameLayer->convertToWorldSpace({1282, 672}));
        return dynamic_cast<GamePauseLayer*>(h.scene()->getChildByTag(530));
    }
    // Presses and releases by calling the handler, without waiting for the board. A failed
    // assertion ends the helper and not the test around it.
    template <class Popup>
    static void tap(Popup* popup, void (Popup::*handler)(engine::Widget*, engine::TouchEventType),
                    engine::Widget* button) {
        ASSERT_NE(button, nullptr);
        (popup->*handler)(button, engine::TouchEventType::Began);
        (popup->*handler)(button, engine::TouchEventType::Ended);
    }
    // A tap on the back button once the board is in: it asks first, or
    // with infinite stamina leaves at once.
    void tapBack(GamePauseLayer* popup) {
        engine::Button* back = popup->BackButton;
        ASSERT_NE(back, nullptr);
        // The tap goes by screen position, so the board must have finished moving in or the tap
        // would miss the button.
        h.advance(1.0);
        h.tap(back);
        h.step();
    }
    // Returns null when no confirmation is open, which the tests use both for "left without
    // asking" and for "closed again".
    static GamePauseBackMapLayer* confirmation(GamePauseLayer* popup) {
        for (engine::Node* child : popup->getChildren())
            if (auto* ask = dynamic_cast<GamePauseBackMapLayer*>(child)) return ask;
        return nullptr;
    }

    // The place and scale of every node of the running scene outside the
    // popup's tag: what a running level changes.
    static void looks(const engine::Node* node, std::vector<float>& out) {
        // Returning here skips the popup with its whole subtree, the confirmation included, so
        // their animations don't disturb the comparison.
        if (node->getTag() == 530) return;
        // Three numbers per node in a fixed walking order. A node that is added or removed changes
        // the length, so it shows up as a difference just like a movement.
        out.insert(out.end(), {node->getPosition().x, node->getPosition().y, node->getScale()});
        for (const engine::Node* child : node->getChildren()) looks(child, out);
    }
    std::vector<float> levelLooks() const {
        std::vector<float> out;
        looks(h.scene(), out);
        return out;
    }

    GameScene* scene = nullptr;
    int blanks = 0;
};

// A prop is paid for when it is switched on. Ticked fresh, the count goes from 2 to 1 and the
// level is told about prop 6. Already on from an earlier pause, the slot shows as in use, the tick
// changes nothing, and the level isn't told again.
TEST_F(PauseTest, ResumingAppliesOnlyTheTickedPropsAndEachOnce) {
    const struct {
        const char* what;
        bool inUseBefore, tick;
        int stateShown, countAfter;
        bool inUseAfter;
        std::vector<int> handedToLevel;
    } cases[] = {
        {"nothing ticked", false, false, S::SlotOwned, 2, false, {}},
        {"double money ticked", false, true, S::SlotOwned, 1, true, {kDoubleMoney}},
        {"on since an earlier pause", true, true, S::SlotInUse, 2, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LoadingStaticData.HouseId = 0;  // the test restaurant's row
        scene = startQuietLevel();
        ASSERT_NE(scene, nullptr);
        // Emptied after the start, so pauseProps holds what this case's resume hands over and
        // nothing from the case before.
        TestRestaurant::record = {};
        // Switched after the level has started and before the popup opens, because the popup takes
        // its offered props from the house, and house 1 is the one offering prop 6.
        LoadingStaticData.HouseId = 1;
        setBool("Game_Game_Prop_Id_6_Clear", true);
        GameInfoStateData.PropNum[kDoubleMoney] = 2;
        GameInfoStateData.PropBoolUse[kDoubleMoney] = c.inUseBefore;
        GamePauseLayer* popup = pause();
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->SlotProp[kDoubleMoneySlot], kDoubleMoney);
        EXPECT_EQ(popup->SlotState[kDoubleMoneySlot], c.stateShown);
        if (c.tick) popup->PropSelectIdFunc(kDoubleMoneySlot, kDoubleMoney);
        tap(popup, &GamePauseLayer::NextCookingButton, popup->ResumeButton);
        EXPECT_EQ(GameInfoStateData.PropNum[kDoubleMoney], c.countAfter);
        EXPECT_EQ(GameInfoStateData.PropBoolUse[kDoubleMoney], c.inUseAfter);
        EXPECT_EQ(TestRestaurant::record.pauseProps, c.handedToLevel);
        EXPECT_EQ(getInt("Game_Now_Scene_Id"), 2);
        // Closing takes some time, so the popup is looked for after a second and not right after
        // the press.
        h.advance(1);
        EXPECT_EQ(h.scene()->getChildByTag(530), nullptr) << "closed";
    }
}

// Takes snapshots of the level through the whole chain of popups and compares them with the first
// one. The popups' own scales are checked alongside, since a stop of all animation would keep the
// level still as well.
TEST_F(PauseTest, TheLevelStaysFrozenWhileThePopupAndTheConfirmationAnimate) {
    stamina(3, 0);
    scene = startQuietLevel();
    ASSERT_NE(scene, nullptr);
    // One customer is needed and the random draws are fixed, so someone is sure to be walking. In
    // an empty level nothing would move anyway and the frozen checks would prove nothing.
    scene->PeopleNeedNum[scene->PeopleNeedIndex] = 1;
    random->queue({0, 1});
    GamePeople* people = scene->PeopleNode[0];
    ASSERT_TRUE(people->CreatePeopleEnter(0, 0));  // walking in: it moves while the level runs
    h.advance(0.1);
    GamePauseLayer* popup = pause();
    ASSERT_NE(popup, nullptr);
    // Taken together with the board's scale at the same moment: after a second the first has to be
    // equal and the second has to differ.
    const std::vector<float> where = levelLooks();
    const float boardScale = popup->Board->getScale();
    h.advance(1);
    EXPECT_EQ(levelLooks(), where);
    EXPECT_NE(popup->Board->getScale(), boardScale) << "the popup's own opening runs";

    tapBack(popup);
    GamePauseBackMapLayer* ask = confirmation(popup);
    ASSERT_NE(ask, nullptr);
    const float askScale = ask->Board->getScale();
    h.advance(1);
    EXPECT_NE(ask->Board->getScale(), askScale);
    EXPECT_EQ(levelLooks(), where);
    // Continue goes back one step. It removes the confirmation but not the pause, so the level
    // must still match the first snapshot.
    tap(ask, &GamePauseBackMapLayer::ContinueButtonFunc, ask->ContinueButton);
    h.advance(1);
    EXPECT_EQ(confirmation(popup), nullptr);
    EXPECT_EQ(h.scene()->getChildByTag(530), popup) << "the pause popup stays";
    EXPECT_EQ(levelLooks(), where) << "still frozen";
    EXPECT_EQ(blanks, 0);

    tap(popup, &GamePauseLayer::NextCookingButton, popup->ResumeButton);
    // Enough time for the walking customer to move on, which ends the equality held so far.
    h.advance(0.5);
    EXPECT_NE(levelLooks(), where) << "resumed";
}

// Leaving neither returns the point nor takes another. From 3 points the start leaves 2. A start
// at 0 or under infinite stamina took none, so the count stays. In the last row the start takes 5
// to 4 and 3 minutes pass, which leaves 1800 - 180 = 1620 seconds to wait.
TEST_F(PauseTest, LeavingKeepsTheStartsPointAsTheStartLeftIt) {
    const struct {
        const char* what;
        int before, infinite, minutesLater;
        bool asks;
        int after, nextWait;
        bool vitFlag;
    } cases[] = {
        {"3 points", 3, 0, 0, true, 2, 1800, true},
        {"infinite stamina", 3, 3600, 0, false, 3, 1800, true},
        {"a start at 0 points", 0, 0, 0, true, 0, 1800, false},
        {"infinite ran out mid-level", 5, 60, 2, true, 5, 1800, false},
        {"a start at 5, 3 minutes later", 5, 0, 3, true, 4, 1620, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        stamina(c.before, c.infinite);
        blanks = 0;
        DataStaticMap.LevelIndex = 4;
        scene = startQuietLevel();
        ASSERT_NE(scene, nullptr);
        // Moved between the start and the pause. With 60 seconds of infinite stamina and 2 minutes
        // gone it has run out, so the popup has to ask again although the start was free.
        clock.setSeconds(clock.now()->seconds + 60 * c.minutesLater);
        GamePauseLayer* popup = pause();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->BoolBackAsks, c.asks);
        tapBack(popup);
        if (c.asks) {
            EXPECT_EQ(blanks, 0) << "asks first";
            GamePauseBackMapLayer* ask = confirmation(popup);
            ASSERT_NE(ask, nullptr);
            // The confirmation's leave button does the actual leaving and is locked by the press,
            // so the curtain is requested once.
            tap(ask, &GamePauseBackMapLayer::BreakMapButtonFunc, ask->LeaveButton);
            EXPECT_FALSE(ask->LeaveButton->isEnabled());
        } else {
            EXPECT_EQ(confirmation(popup), nullptr);
        }
        EXPECT_EQ(blanks, 1);
        EXPECT_EQ(GameControl::GetGameVitNum(false), c.after);
        // At 5 points the wait isn't compared. Of the rows this concerns the one where infinite
        // stamina ran out.
        if (c.after < 5) {
            EXPECT_EQ(getInt("Game_Vit_Surplus_Time_Value"), c.nextWait);
        }
        EXPECT_EQ(DataStaticMap.ComeInKind, 0);
        EXPECT_EQ(DataStaticMap.HouseIndex, 0);
        // The index set before the start comes back unchanged, so the map returns to the level it
        // was on.
        EXPECT_EQ(DataStaticMap.LevelIndex, 4);
        EXPECT_EQ(DataStaticMap.BoolVitSpent, c.vitFlag);
        EXPECT_EQ(LoadingStaticData.LoadKind, 2);
    }
}

}  // namespace
