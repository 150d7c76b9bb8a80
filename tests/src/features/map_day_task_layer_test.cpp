/*
 * Checks the daily and weekly task points, their chests, the hints, the bar and the map's badge by
 * writing saved values, setting a test clock and reading back the layer and the store. Creating
 * the layer is what runs the check: it resets by the calendar, adds the points of finished tasks
 * and saves the time, so the stored values must be in place before it. The points() helper also
 * stores a check made at the present moment, or the next opening would clear the totals it wrote.
 * Some tests create the layer directly, others open it through the map's button to see how the map
 * reacts.
 */
#include "features/MapDayTaskLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GlobalRecords.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressTimer.h"
#include "tests/src/features/FeatureFixture.h"
#include "toolkit/McAudio.h"

namespace {

// The fixture's clock starts on Sunday 2026-12-27 12:00 UTC.
constexpr int64_t kHour = 3600;
// Sunday noon plus 22 hours is Monday 10:00, the first day of a new task week.
constexpr int64_t kMondayTen = sbtest::kNoon + 22 * kHour;
// The table's targets and points of tasks 0-4.
constexpr int kTargets[] = {3, 5, 30, 20, 20};
// The five add up to 120, the total at which the day's bar is full.
constexpr int kPoints[] = {20, 20, 30, 25, 25};

std::string num(int task) {
    return "Game_TaskDay_List_" + std::to_string(task) + "_Num";
}
// Chests 0 to 2 belong to the day and 3 to 5 to the week, so week chest 1 is stored under number
// 4.
std::string chestKey(int chest) {
    return "Game_TaskDay_Bool_Get_Award_ID_" + std::to_string(chest);
}

class MapDayTaskLayerTest : public sbtest::FeatureFixture {
protected:
    void SetUp() override {
        FeatureFixture::SetUp();
        build();
        h.step();
    }
    // A check already ran at `seconds` (UTC, which is local time here).
    void checkedAt(int64_t seconds) {
        const engine::LocalTime t = clock.localTime(seconds);
        // The clock counts Sunday as 0, but the saved weekday runs from Monday as 1 to Sunday as
        // 7, so that Sunday closes the week.
        const int weekday = t.weekday == 0 ? 7 : t.weekday;
        setInt("Game_TaskDay_Day_Time_Save_Value", static_cast<int>(seconds));
        // The seconds since Monday 00:00. Sunday 12:00 gives 43200 + 6 * 86400 = 561600.
        setInt("Game_TaskDay_Week_Time_Save_Value",
               t.hour * 3600 + t.minute * 60 + t.second + (weekday - 1) * 86400);
        setInt("Game_Int_Taskday_Sign_Day", weekday);
        setBool("Game_Bool_Taskday_Sign_Day", true);
    }
    // Today's and this week's points, as saved by earlier checks today.
    void points(int day, int week) {
        // Storing a check for the present moment comes with the totals, because without it the
        // next opening would count as a new day and set them to 0.
        checkedAt(clock.now()->seconds);
        setInt("Game_TaskDay_Day_Vit_Sum_Value", day);
        setInt("Game_TaskDay_Week_Vit_Sum_Value", week);
    }
    MapDayTaskLayer* open() {
        map->BtnOptionFunc(BtnDayTask, false);
        return popup<MapDayTaskLayer>();
    }
    int gems() { return getInt("Game_Scene_Gems_Value", 0); }
    // The loop ends only because a closed layer is no longer found by popup() right afterwards. If
    // closing took time, this would never return.
    void closeAll() {
        while (MapDayTaskLayer* tasks = popup<MapDayTaskLayer>()) tasks->ClearThisLayer();
    }
};

TEST_F(MapDayTaskLayerTest, TheDayAndWeekResetFollowTheCalendar) {
    struct Case {
        const char* name;
        int64_t lastCheck;  // -1: never
        int64_t now;
        bool dayCleared, weekCleared;
    };
    // From Sunday 23:00 to Monday 10:00 the seconds of the week fall from 601200 to 36000, and
    // both resets are due. The last case has the same weekday and the same second of the week as
    // its last check, so only the full saved time can tell that a week has passed.
    const Case cases[] = {
        {"the first run", -1, sbtest::kNoon, true, false},
        {"later the same day", sbtest::kNoon - 2 * kHour, sbtest::kNoon, false, false},
        {"Monday after Sunday night", sbtest::kNoon + 11 * kHour, kMondayTen, true, true},
        {"Monday, the second check", kMondayTen - kHour, kMondayTen, false, false},
        {"Tuesday after Monday", kMondayTen, kMondayTen + 24 * kHour, true, false},
        {"a week later on Tuesday", kMondayTen + 24 * kHour, kMondayTen + 8 * 24 * kHour, true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* key :
             {"Game_TaskDay_Day_Time_Save_Value", "Game_TaskDay_Week_Time_Save_Value",
              "Game_Int_Taskday_Sign_Day", "Game_Bool_Taskday_Sign_Day"}) {
            // The four keys are removed for every case, so that the first run really has no
            // earlier check and no case inherits the one before.
            store().remove(key);
        }
        if (c.lastCheck >= 0) checkedAt(c.lastCheck);
        clock.setSeconds(c.now);
        // 7 is below this task's target of 30. A finished task would add its 30 points and hide
        // whether the 50 were kept.
        setInt(num(2), 7);
        setInt("Game_TaskDay_Day_Vit_Sum_Value", 50);
        setInt("Game_TaskDay_Week_Vit_Sum_Value", 300);
        setBool(chestKey(0), true);
        setBool(chestKey(3), true);
        MapDayTaskLayer* tasks = MapDayTaskLayer::create(map);
        ASSERT_NE(tasks, nullptr);
        // The default of -1 tells a stored 0 from a missing key: the reset has to write the zero.
        EXPECT_EQ(getInt(num(2), -1), c.dayCleared ? 0 : 7);
        EXPECT_EQ(tasks->DayVit, c.dayCleared ? 0 : 50);
        // The default is true, so a cleared chest must be stored as false and not merely be
        // absent.
        EXPECT_EQ(getBool(chestKey(0), true), !c.dayCleared);
        EXPECT_EQ(tasks->WeekVit, c.weekCleared ? 0 : 300);
        EXPECT_EQ(getBool(chestKey(3), true), !c.weekCleared);
        EXPECT_EQ(getInt("Game_TaskDay_Day_Time_Save_Value"), static_cast<int>(c.now));
    }
}

// The points of a finished task must be added once, however often the layer is created. All five
// tasks give 120, and a second creation on the same Tuesday must not make it 240.
TEST_F(MapDayTaskLayerTest, ATaskGivesItsPointsOnceAndOnlyOnItsDay) {
    const int64_t tuesdayNoon = kMondayTen + 26 * kHour;
    clock.setSeconds(tuesdayNoon);
    checkedAt(tuesdayNoon - kHour);
    for (int task = 0; task < MapDayTaskLayer::kTasks; ++task) setInt(num(task), kTargets[task]);
    MapDayTaskLayer::create(map);
    MapDayTaskLayer* again = MapDayTaskLayer::create(map);
    EXPECT_EQ(again->DayVit, 120);
    EXPECT_EQ(again->WeekVit, 120);
    for (int task = 0; task < MapDayTaskLayer::kTasks; ++task) {
        EXPECT_EQ(again->TaskPoints[task], kPoints[task]);
        EXPECT_EQ(again->TaskTargets[task], kTargets[task]);
    }
    // Finished at 23:59, collected after midnight: the day reset comes first.
    clock.setSeconds(tuesdayNoon + 12 * kHour - 60);
    // This creation stores 23:59 as the last check, before the task is marked finished. The next
    // one, at 00:01 on Wednesday, therefore sees a new day, starts it at 0 and leaves the week at
    // 120.
    MapDayTaskLayer::create(map);
    setInt(num(0), kTargets[0]);
    clock.setSeconds(tuesdayNoon + 12 * kHour + 60);
    MapDayTaskLayer* nextDay = MapDayTaskLayer::create(map);
    EXPECT_EQ(nextDay->DayVit, 0);
    EXPECT_EQ(nextDay->WeekVit, 120);
}

TEST_F(MapDayTaskLayerTest, EachChestPaysOnceAtItsPoints) {
    struct Case {
        bool week;
        int chest, points;
        int gems;
        std::vector<std::pair<int, int>> props;  // prop, count
    };
    const std::vector<Case> cases = {
        {false, 0, 20, 5, {}},
        {false, 1, 60, 5, {}},
        {false, 2, 100, 10, {}},
        {true, 0, 200, 0, {{5, 1}, {6, 1}}},
        {true, 1, 350, 0, {{3, 1}, {7, 2}}},
        {true, 2, 600, 0, {{4, 1}, {2, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.week) + " " + std::to_string(c.chest));
        // The popup of the case before has to go first, as open() looks up a layer by its type and
        // could return the old one.
        closeAll();
        points(c.week ? 0 : c.points, c.week ? c.points : 0);
        for (int chest = 0; chest < 6; ++chest) setBool(chestKey(chest), false);
        MapDayTaskLayer* tasks = open();
        ASSERT_NE(tasks, nullptr);
        const int gemsBefore = gems();
        std::vector<int> propsBefore;
        // The props are compared as differences, since the counts go on growing from case to case.
        for (const auto& [prop, count] : c.props)
            propsBefore.push_back(GameInfoStateData.PropNum[prop]);
        clearAudio();
        // The second tap lands on a chest that is already open and must add nothing: one sound and
        // one award for two taps.
        for (int tap = 0; tap < 2; ++tap) {
            if (c.week) {
                tasks->BtnWeekTaskPopFunc(c.chest);
            } else {
                tasks->BtnDayTaskPopFunc(c.chest);
            }
        }
        EXPECT_EQ(effectPlays("BoxOpenAward"), 1);
        EXPECT_TRUE(getBool(chestKey(c.week ? 3 + c.chest : c.chest), false));
        EXPECT_EQ(gems() - gemsBefore, c.gems);
        for (size_t k = 0; k < c.props.size(); ++k) {
            EXPECT_EQ(GameInfoStateData.PropNum[c.props[k].first] - propsBefore[k],
                      c.props[k].second);
        }
        // The chest a point short only shows its hint.
        if (c.chest < 2) {
            // The next chest asks for more than the case's points, for example 60 when there are
            // 20. The third chest has no next one and is left out.
            const int before = gems();
            c.week ? tasks->BtnWeekTaskPopFunc(c.chest + 1) : tasks->BtnDayTaskPopFunc(c.chest + 1);
            EXPECT_EQ(gems(), before);
            EXPECT_EQ(c.week ? tasks->WeekHintId : tasks->DayHintId, c.chest + 1);
        }
    }
}

TEST_F(MapDayTaskLayerTest, AChestShortOfPointsTogglesItsHintAndMovesIt) {
    points(0, 0);
    MapDayTaskLayer* tasks = open();
    ASSERT_NE(tasks, nullptr);
    clearAudio();
    tasks->BtnDayTaskPopFunc(0);
    EXPECT_EQ(tasks->DayHintId, 0);
    EXPECT_TRUE(tasks->DayHint->isVisible());
    tasks->BtnDayTaskPopFunc(0);
    // The id goes back to -1 at once, but the hint takes a moment to disappear, so its visibility
    // is checked 0.2 seconds later.
    EXPECT_EQ(tasks->DayHintId, -1);
    h.advance(0.2);
    EXPECT_FALSE(tasks->DayHint->isVisible());
    tasks->BtnDayTaskPopFunc(0);
    tasks->BtnDayTaskPopFunc(2);
    EXPECT_EQ(tasks->DayHintId, 2);
    EXPECT_EQ(tasks->DayHint->getPosition(), (engine::Vec2{768, 635}));
    tasks->BtnWeekTaskPopFunc(1);  // the other column's hint goes
    EXPECT_EQ(tasks->WeekHintId, 1);
    EXPECT_EQ(tasks->DayHintId, -1);
    EXPECT_TRUE(tasks->WeekHint->isVisible());
    // One sound for each of the five taps above. The audio record was emptied after the popup
    // opened, so the opening is not counted.
    EXPECT_EQ(effectPlays(McAudio::SUOND_PATH[7]), 5);
}

TEST_F(MapDayTaskLayerTest, TheBarShowsTheDaysPointsOfOneHundredTwenty) {
    // 60 of 120 points is 50 percent, and 200 points stay at 100 percent.
    const std::pair<int, float> cases[] = {{0, 0}, {60, 50}, {120, 100}, {200, 100}};
    for (const auto& [day, percent] : cases) {
        SCOPED_TRACE(day);
        closeAll();
        points(day, 0);
        MapDayTaskLayer* tasks = open();
        ASSERT_NE(tasks, nullptr);
        EXPECT_FLOAT_EQ(tasks->DayBar->getPercentage(), percent);
        EXPECT_EQ(tasks->Board->getChildByTag(MapDayTaskLayer::kBarTag), tasks->DayBar);
    }
}

TEST_F(MapDayTaskLayerTest, TheBadgeShowsWhileAReachedChestIsClosed) {
    struct Case {
        int day, week;
        std::vector<int> open;
        bool badge;
    };
    // The case 19 and 199 is one point short of the first chest on both sides. In the case with
    // five open chests the week's last one, number 5, is reached and closed, and that alone keeps
    // the badge.
    const std::vector<Case> cases = {
        {0, 0, {}, false},
        {19, 199, {}, false},
        {20, 0, {}, true},
        {20, 0, {0}, false},
        {0, 200, {}, true},
        {0, 200, {3}, false},
        {100, 600, {0, 1, 2, 3, 4}, true},
        {100, 600, {0, 1, 2, 3, 4, 5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + " " + std::to_string(c.week));
        points(c.day, c.week);
        for (int chest = 0; chest < 6; ++chest) setBool(chestKey(chest), false);
        for (int chest : c.open) setBool(chestKey(chest), true);
        map->BoolPopDayTaskShow();
        EXPECT_EQ(map->DayTaskBadge->isVisible(), c.badge);
    }
    // The checks leave no layer behind.
    h.step();
    EXPECT_EQ(popups<MapDayTaskLayer>(), 0u);
    // Opening the last closed chest takes the badge away.
    points(20, 0);
    setBool(chestKey(0), false);
    map->BoolPopDayTaskShow();
    ASSERT_TRUE(map->DayTaskBadge->isVisible());
    open()->BtnDayTaskPopFunc(0);
    // Opening the chest updates the badge by itself, with no further call of BoolPopDayTaskShow().
    EXPECT_FALSE(map->DayTaskBadge->isVisible());
}

TEST_F(MapDayTaskLayerTest, FinishedTasksFillTheRowsFromTheBottom) {
    points(0, 0);
    setInt(num(1), kTargets[1]);
    setInt(num(3), kTargets[3] + 4);
    MapDayTaskLayer* tasks = open();
    ASSERT_NE(tasks, nullptr);
    // Tasks 1 and 3 are finished and take rows 4 and 3 from the bottom, while 0, 2 and 4 keep
    // their order in rows 0, 1 and 2. Four over the target still counts as finished.
    const int slots[] = {0, 4, 1, 3, 2};
    for (int task = 0; task < MapDayTaskLayer::kTasks; ++task) {
        EXPECT_EQ(tasks->TaskSlot(task), slots[task]) << task;
        EXPECT_EQ(tasks->GoButtons[task] == nullptr, task == 1 || task == 3) << task;
    }
    // Task 2 stands in row 1, one row height of 107 below the first row at 487.
    EXPECT_EQ(tasks->GoButtons[2]->getPosition(), (engine::Vec2{497, 487 - 107}));
}

TEST_F(MapDayTaskLayerTest, AGoButtonClosesThePopupAndOpensTheNewestHouse) {
    points(0, 0);
    MapDayTaskLayer* tasks = open();
    ASSERT_NE(tasks, nullptr);
    h.advance(1);
    const size_t before = count(MapPopup::LevelInfo);
    tasks->SelectGotoButton(0);
    // The button is disabled at once, because the popup needs about half a second to make way for
    // the level popup and a second tap could fall into that time.
    EXPECT_FALSE(tasks->GoButtons[0]->isEnabled());
    h.advance(0.45);
    EXPECT_EQ(count(MapPopup::LevelInfo), before);
    h.advance(0.1);
    EXPECT_EQ(count(MapPopup::LevelInfo), before + 1);
    EXPECT_EQ(popups<MapDayTaskLayer>(), 0u);
}

}  // namespace
