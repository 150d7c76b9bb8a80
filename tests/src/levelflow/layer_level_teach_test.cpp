// The level popup's lessons: which lesson a popup starts, the upgrade
// lesson's reset and refund, and the upgrade, prop and award-box lessons
// walked through their steps.
#include "levelflow/LayerLevelTeach.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "tests/src/levelflow/LevelInfoFixture.h"
#include "toolkit/ShieldLayer.h"

namespace {

using sbtest::LevelInfoFixture;

// An upgrade panel that counts the upgrade requests of each item.
class CountingPanel : public sbtest::PanelDouble {
public:
    // Tab is set before the panel is returned, so the popup receives a panel that already knows
    // which tab it stands for.
    static CountingPanel* create(int tab) {
        auto* panel = engine::createObject<CountingPanel>();
        panel->Tab = tab;
        return panel;
    }
    // Adds a line such as "upgrade 0" to the call list and returns true, changing no level or
    // coins itself. The walk-through test reads the newest line to learn which item a tap asked
    // for.
    bool IfGoodsUpLevelBool(int item) override {
        calls.push_back("upgrade " + std::to_string(item));
        return true;
    }
};

// Opens real popups with three hooks pointed back at the fixture, so a test can reach the lesson
// and both upgrade panels that a popup creates. The lesson's own fields (TeachStep, ShowyNode)
// then serve to drive it and to check it.
class LayerLevelTeachTest : public LevelInfoFixture {
protected:
    void SetUp() override {
        LevelInfoFixture::SetUp();
        LevelFlowHooks& hooks = levelFlowHooks();
        // The lesson is kept as a plain pointer while the scene, as its parent, holds the node.
        // The z-order 101 given here is the one the first test reads back. A node of another type
        // would leave the pointer null.
        hooks.addMapLesson = [this](SceneLevelMap*, engine::Node* node) {
            lesson = dynamic_cast<LayerLevelTeach*>(node);
            h.scene()->addChild(node, 101);
        };
        hooks.redrawMapCoins = [this](SceneLevelMap*) { ++coinRedraws; };
        // Tab 1 is stored as the food panel and any other tab as the kitchen panel. Each newly
        // opened popup overwrites both pointers, so they refer to the latest one.
        hooks.createUpgradePanel = [this](SceneLevelMap*, engine::Node*,
                                          int tab) -> LevelUpgradePanel* {
            CountingPanel* panel = CountingPanel::create(tab);
            (tab == 1 ? food : kitchen) = panel;
            return panel;
        };
    }
    // Lets one test run many cases in a loop. The lesson pointer must be cleared, or a case that
    // starts no lesson would still see the one from the case before; the two counters would
    // likewise carry over.
    void fresh() {
        restartStore();
        lesson = nullptr;
        coinRedraws = 0;
        blanks = 0;
    }
    void coins(int n) { setInt("Game_Map_0_Money_Value", n); }
    // The saved flag means "still to be taught": false marks the lesson done, and a missing key
    // reads as pending because the default is true. A fresh store therefore has every lesson
    // pending.
    void lessonDone(int id) { setBool("Game_Teach_Id_" + std::to_string(id) + "_Sign", false); }
    bool pending(int id) { return getBool("Game_Teach_Id_" + std::to_string(id) + "_Sign", true); }
    // The world centre of highlight `index`.
    engine::Vec2 ring(int index) const {
        engine::Node* n = lesson->ShowyNode[index];
        return n ? engine::testing::Harness::worldPosition(n) : engine::Vec2{-1, -1};
    }
    // Taps the highlight at this index of the current step, then runs one more step so that the
    // effects of the tap can be checked. A failed ASSERT here leaves only this helper; the calling
    // test carries on with its next line.
    void tapRing(int index) {
        ASSERT_NE(lesson->ShowyNode[index], nullptr) << "step " << lesson->TeachStep;
        h.advance(1.6);  // every highlight has shown
        h.tap(ring(index));
        h.step();
    }

    // Null until a popup starts a lesson.
    LayerLevelTeach* lesson = nullptr;
    int coinRedraws = 0;
};

TEST_F(LayerLevelTeachTest, EachHouseStartsTheFirstLessonDueOrNone) {
    const struct {
        const char* what;
        std::function<void()> setup;
        int house;
        // The upgradePending column is the state of lesson 2 after the popup opened. Under 500
        // coins it turns false although no lesson started, while in houses 1 and 3 it keeps the
        // fresh store's true.
        int started;  // -1: none
        bool upgradePending;
    } cases[] = {
        {"house 0 under 500 coins: the upgrade lesson is marked done", [this] { coins(499); }, 0,
         -1, false},
        {"house 0 at 500 coins: the upgrade lesson", [this] { coins(500); }, 0, 2, true},
        {"house 0 with 5 keys: the first box lesson",
         [this] {
             // Lesson 2 is marked done first in the other house 0 cases, so that it doesn't stand
             // in the way of the lesson under test.
             lessonDone(2);
             mapKeys(5);
         },
         0, 37, false},
        {"house 0 with 10 keys: the second box lesson",
         [this] {
             lessonDone(2);
             mapKeys(10);
         },
         0, 38, false},
        {"house 0 with level 12 open: the first prop lesson",
         [this] {
             lessonDone(2);
             // Level indexes start at 0, so index 11 is level 12. Its stars go back to 0, which
             // leaves it open but not yet won.
             starsUpTo(0, 11, 1);
             stars(0, 11, 0);
         },
         0, 13, false},
        {"house 0 with nothing due", [this] { lessonDone(2); }, 0, -1, false},
        {"house 1 with level 20 open",
         [this] {
             starsUpTo(1, 19, 1);
             stars(1, 19, 0);
         },
         1, 17, true},
        {"house 1 with the lesson done",
         [this] {
             starsUpTo(1, 19, 1);
             stars(1, 19, 0);
             lessonDone(17);
         },
         1, -1, true},
        {"house 3 has no lesson",
         [this] {
             starsUpTo(3, 9, 1);
             stars(3, 9, 0);
         },
         3, -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        c.setup();
        ASSERT_NE(open(c.house), nullptr);
        if (c.started < 0) {
            EXPECT_EQ(lesson, nullptr);
        } else {
            ASSERT_NE(lesson, nullptr);
            EXPECT_EQ(lesson->TeachId, c.started);
            EXPECT_EQ(lesson->getLocalZOrder(), 101);
        }
        EXPECT_EQ(pending(2), c.upgradePending);
    }
}

TEST_F(LayerLevelTeachTest, TheUpgradeLessonRefundsEveryPaidUpgradeAndKeepsExperienceAtLeastZero) {
    // Shipped house 0 tables: food 0 costs 250 (10 experience) from level 1
    // to 2; kitchen 0 costs 250 (10) and kitchen 1 400 (12); level 0 to 1 is free.
    const struct {
        const char* what;
        // Starting levels of the three items. With all at 2, the coins become 500 + 250 + 250 +
        // 400 = 1400 and the experience 40 - 10 - 10 - 12 = 8. Starting from 5 experience the same
        // refund would give -27, which is held at 0.
        int food, kitchen0, kitchen1;
        int exp;
        int coinsAfter, expAfter;
    } cases[] = {
        {"nothing upgraded", 0, 0, 0, 40, 500, 40},
        {"every item at level 1", 1, 1, 1, 40, 500, 40},
        {"food at level 2 gets both upgrades back", 2, 0, 0, 40, 750, 30},
        {"all at level 2", 2, 2, 2, 40, 500 + 250 + 250 + 400, 8},
        {"the experience floor", 2, 2, 2, 5, 1400, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        // 500 coins is the least that starts the upgrade lesson, and the reset and refund happen
        // as the popup opens, before any tap.
        coins(500);
        setInt("Game_Scene_ID_0_Food_0_Level", c.food);
        setInt("Game_Int_Scene_ID_0_Kitchen_0_Level", c.kitchen0);
        setInt("Game_Int_Scene_ID_0_Kitchen_1_Level", c.kitchen1);
        setInt("Game_Hero_NowExp_Value", c.exp);
        ASSERT_NE(open(0), nullptr);
        ASSERT_NE(lesson, nullptr);
        EXPECT_EQ(getInt("Game_Map_0_Money_Value"), c.coinsAfter);
        // The default of -1 tells a stored 0 from a key that was never written.
        EXPECT_EQ(getInt("Game_Hero_NowExp_Value", -1), c.expAfter);
        EXPECT_EQ(getInt("Game_Scene_ID_0_Food_0_Level", -1), 0);
        EXPECT_EQ(getInt("Game_Int_Scene_ID_0_Kitchen_0_Level", -1), 0);
        EXPECT_EQ(getInt("Game_Int_Scene_ID_0_Kitchen_1_Level", -1), 0);
        // The map's coins are redrawn once in every case, even when there was nothing to refund.
        EXPECT_EQ(coinRedraws, 1);
    }
}

TEST_F(LayerLevelTeachTest, TheUpgradeLessonWalksItsNineStepsAndSwallowsStrayTaps) {
    // Levels 1 and 2 won: the popup chooses level 3, neither first nor second.
    for (int chosen : {1, 2}) {
        SCOPED_TRACE(chosen);
        fresh();
        coins(900);
        // The chosen level is an index: 1 opens level 2 and 2 opens level 3.
        starsUpTo(0, chosen, 1);
        stars(0, chosen, 0);
        ASSERT_NE(open(0), nullptr);
        ASSERT_NE(lesson, nullptr);
        // The start delay: 3.5 s while level 2 waits, else 1 s.
        const double delay = chosen == 1 ? 3.5 : 1.0;
        // Stops 0.1 s short of the delay, where the step is still -1 and a tap must not hurry it.
        // The next 0.2 s end 0.1 s past the delay, at step 1.
        h.advance(delay - 0.1);
        h.tap({10, 10});
        EXPECT_EQ(lesson->TeachStep, -1);
        h.advance(0.2);
        EXPECT_EQ(lesson->TeachStep, 1);
        // A tap outside the food tab's highlight is swallowed.
        h.advance(1.6);
        h.tap({5, 700});
        h.step();
        EXPECT_EQ(lesson->TeachStep, 1);
        EXPECT_EQ(popup->OpenTab, 0);

        // Each tap on a highlight moves the lesson one step on, so the six taps from here lead
        // from step 1 to step 7. They alternate between choosing a tab or item and asking for its
        // upgrade.
        tapRing(1);
        EXPECT_EQ(popup->OpenTab, 1);
        tapRing(2);
        EXPECT_EQ(food->calls.back(), "upgrade 0");
        tapRing(1);
        EXPECT_EQ(popup->OpenTab, 2);
        tapRing(2);
        EXPECT_EQ(kitchen->calls.back(), "upgrade 0");
        tapRing(1);
        EXPECT_EQ(kitchen->SelectGoodsId, 1);
        // Choosing the last item isn't enough to finish the lesson; it stays pending until the
        // third upgrade is requested.
        EXPECT_TRUE(pending(2));
        tapRing(2);
        EXPECT_EQ(kitchen->calls.back(), "upgrade 1");
        EXPECT_FALSE(pending(2)) << "marked done at the last upgrade";
        EXPECT_EQ(lesson->TeachStep, 7);
        tapRing(1);
        EXPECT_EQ(popup->OpenTab, 0);
        EXPECT_EQ(popup->SelectLevel, chosen);
        // At step 8 the first highlight exists only when level 2 is the chosen one. The second is
        // there in both runs, and tapping it starts the level.
        EXPECT_EQ(lesson->ShowyNode[1] != nullptr, chosen == 1);
        EXPECT_EQ(blanks, 0);
        tapRing(2);
        EXPECT_EQ(lesson->TeachStep, 9);
        EXPECT_EQ(blanks, 1) << "the level starts";
    }
}

TEST_F(LayerLevelTeachTest, APropLessonPutsThePropInItsSlotAndStartsTheLevel) {
    lessonDone(2);
    starsUpTo(0, 11, 1);
    stars(0, 11, 0);
    ASSERT_NE(open(0), nullptr);
    ASSERT_NE(lesson, nullptr);
    ASSERT_EQ(lesson->TeachId, 13);
    h.advance(3.6);
    EXPECT_EQ(lesson->TeachStep, 102);  // the introduction shows for 3 s
    h.advance(3.1);
    EXPECT_EQ(lesson->TeachStep, 104);
    ASSERT_NE(lesson->FingerNode, nullptr);
    // The lesson's slot is the first, where house 0 offers prop 5; two are
    // held from here on.
    unlockProp(5, 2);
    // The popup is already open when the prop is unlocked, so the slot's state is written directly
    // to make the next tap tick an owned prop.
    popup->SlotState[0] = LayerLevelInfo::SlotOwned;
    tapRing(2);
    EXPECT_EQ(popup->SlotState[0], LayerLevelInfo::SlotTaken) << "the slot is ticked";
    // Ticking the prop leaves the lesson pending; the play tap marks it done and starts the level.
    EXPECT_TRUE(pending(13));
    tapRing(1);
    EXPECT_FALSE(pending(13));
    EXPECT_EQ(blanks, 1);
}

// Every prop lesson on the shipped tables, from the popup that starts it to
// the level it starts: the slot it points at offers its prop (unlocked by
// the lesson), the tap there ticks the prop when the player holds one or
// offers to buy it, and the play tap ends the lesson. The party's lesson
// gives one prop when none is held.
TEST_F(LayerLevelTeachTest, EveryPropLessonPlaysToItsEndOnTheShippedTables) {
    const struct {
        int id;
        bool party;
        int house;  // the house at this index of map 0
        int level;  // the level index open (a party: its current level)
        int prop, slot;
        // The step at which the lesson waits for the tap on the slot; the tap moves it to the next
        // number, where it waits for the play tap.
        int slotTapStep;
    } lessons[] = {
        {13, false, 0, 11, 5, 0, 104}, {17, false, 1, 19, 6, 1, 204}, {20, false, 2, 29, 7, 2, 304},
        {26, false, 4, 9, 8, 0, 402},  {30, true, 0, 4, 9, 2, 504},
    };
    for (const auto& l : lessons) {
        for (const int held : {0, 1}) {
            SCOPED_TRACE("lesson " + std::to_string(l.id) + ", props held " + std::to_string(held));
            fresh();
            lessonDone(2);
            // The count is set after the reset and before the popup opens, so the popup and its
            // lesson start with it.
            GameInfoStateData.PropNum[l.prop] = held;
            if (l.party) {
                ASSERT_NE(openParty(0, l.level), nullptr);
            } else {
                starsUpTo(l.house, l.level, 1);
                stars(l.house, l.level, 0);
                ASSERT_NE(open(l.house), nullptr);
            }
            ASSERT_NE(lesson, nullptr);
            ASSERT_EQ(lesson->TeachId, l.id);
            // Lessons 13 and 17 need 6.7 s in all to reach the slot step, the others 3.6 s.
            h.advance(3.6 + (l.id == 13 || l.id == 17 ? 3.1 : 0));  // the introduction
            ASSERT_EQ(lesson->TeachStep, l.slotTapStep);
            EXPECT_EQ(popup->SlotProp[l.slot], l.prop) << "the slot pointed at offers the prop";
            EXPECT_NE(popup->SlotState[l.slot], LayerLevelInfo::SlotLocked);
            tapRing(2);
            ASSERT_EQ(lesson->TeachStep, l.slotTapStep + 1);
            // With none held, the party's slot is still ticked because its lesson gives one prop;
            // the other lessons bring up the purchase layer instead.
            if (held > 0 || l.party) {
                EXPECT_EQ(popup->SlotState[l.slot], LayerLevelInfo::SlotTaken);
            } else {
                EXPECT_NE(popup->GetBuyPropLayer(), nullptr) << "the prop is offered to buy";
            }
            EXPECT_TRUE(pending(l.id));
            tapRing(1);
            EXPECT_FALSE(pending(l.id));
            EXPECT_EQ(blanks, 1) << "the level starts";
        }
    }
}

TEST_F(LayerLevelTeachTest, TheBoxLessonsOpenTheBoxAndLeaveThePopupUsable) {
    for (int keys : {5, 10}) {
        SCOPED_TRACE(keys);
        fresh();
        lessonDone(2);
        mapKeys(keys);
        starsUpTo(0, keys, 1);
        // Five keys go with stage 0 and lesson 37, ten keys with stage 1 and lesson 38. After the
        // box is opened the saved value checked below is one higher, 1 or 2.
        stage(0, keys == 5 ? 0 : 1);
        ASSERT_NE(open(0), nullptr);
        ASSERT_NE(lesson, nullptr);
        const int id = keys == 5 ? 37 : 38;
        h.advance(3.6);
        EXPECT_EQ(lesson->TeachStep, id == 37 ? 602 : 702);
        tapRing(1);
        EXPECT_FALSE(pending(id));
        EXPECT_EQ(lesson->TeachLayer, nullptr);
        EXPECT_EQ(getInt("Game_Award_Scene_0_Now_Lvel_Data", -9), keys == 5 ? 1 : 2);
        // Inert: a tap passes on to the popup's close button.
        const int step = lesson->TeachStep;
        h.advance(4.0);
        // The shield has to be down before the close button is tapped, or the tap would say
        // nothing about the lesson letting it through.
        ASSERT_FALSE(popup->Shield->IsShieldOpen());
        engine::Button* close = popup->CloseButton;
        ASSERT_NE(close, nullptr);
        h.tap(close);
        // The close button turning disabled is the sign that the popup handled the tap, while the
        // unchanged step shows that the lesson ignored it.
        EXPECT_FALSE(close->isEnabled()) << "the popup took the tap";
        EXPECT_EQ(lesson->TeachStep, step);
    }
}

}  // namespace
