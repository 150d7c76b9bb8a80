/*
 * Keeps the daily tasks, their day and week points and the chests those points open, and draws the
 * board for them. Creating the layer already rolls the saved counters over to a new day or week
 * and loads targets and sums, so GetBoolAward can answer without a board; CreateDayTaskUI then
 * builds the board from these values. Chest taps meet in chestTap, which shows a hint or calls
 * openChest. Opened chests live in the saved data, day chests first and week chests kChests places
 * later, and kFixed holds day thresholds, week thresholds and gem amounts in that same chest
 * order.
 */
#include "features/MapDayTaskLayer.h"

#include <algorithm>
#include <string>

#include "data/AnalyticsHooks.h"
#include "data/CSVFile.h"
#include "data/DeviceClock.h"
#include "data/GlobalDataSave.h"
#include "data/SavedKeys.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/ScrollView.h"
#include "features/FeatureButtons.h"
#include "map/MapStatusBarLayer.h"
#include "map/SceneLevelMap.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

namespace {

using GC = GameControl;
using engine::Vec2;

constexpr int kNo = -1;
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr int kScreenEvent = 5;
constexpr int kDay = 86400;
constexpr float kRowGap = 107;
// X of each day chest and, 45 points to its left, of its hint. Both arrays are indexed by chest
// and must stay in step.
constexpr float kDayChestX[] = {505, 660, 813};
constexpr float kDayHintX[] = {460, 615, 768};
constexpr const char* kDayChestFile = "GameAction/MapSceneAct/DayTask_Award.csb";
constexpr const char* kParticle = "daily_task_gift";

// prop goes to the prop counter and logo picks the picture; the two are numbered separately, so
// one cannot stand in for the other.
struct WeekReward {
    int prop, count, logo;
};
// Indexed by week chest, then by reward. The second reward of chest 1 is {7, 2, 6}: two of prop 7,
// drawn with logo 6.
constexpr WeekReward kWeekRewards[3][2] = {
    {{5, 1, 4}, {6, 1, 5}}, {{3, 1, 11}, {7, 2, 6}}, {{4, 1, 12}, {2, 2, 10}}};

constexpr engine::Color3B kNumberColour{255, 255, 255};
constexpr engine::Color4B kNumberOutline{120, 60, 10, 255};

// Reads a saved number. k selects one entry of a key kept per task; leave it at kNo for a single
// value.
int getInt(const char* key, int fallback, int k = kNo) {
    return GC::GetIntDataInfoValue(key, fallback, k, kNo, kNo);
}

// Files count from 1 and chests from 0, so chest 0 uses the file ending in _1.
std::string weekChestFile(int chest) {
    return "GameAction/MapSceneAct/DayTaskWeek_Award_" + std::to_string(chest + 1) + ".csb";
}

engine::Label* number(const std::string& text, int size) {
    return GC::GetNumLabel(text, "Fonts_Sea", size, kNumberColour, kNumberOutline, 2);
}

}  // namespace

MapDayTaskLayer* MapDayTaskLayer::create(SceneLevelMap* map) {
    return engine::createObject<MapDayTaskLayer>(map);
}

// The rollover runs before the read, or the sums would still be those of the day before. A null
// map is accepted; later uses of LevelMap test for it.
bool MapDayTaskLayer::init(SceneLevelMap* map) {
    if (!ShadowLayer::init()) return false;
    VisibleSize = engine::Director::instance().getVisibleSize();
    LevelMap = map;
    InitDayTaskData();
    ReadInitDataFunc();
    return true;
}

// Compares the present with the time saved by the previous layer to see whether a midnight, or a
// Monday midnight, lies between them, and clears what belongs to the finished period.
void MapDayTaskLayer::InitDayTaskData() {
    const int64_t now = DeviceClockSeconds();
    const engine::LocalTime local = engine::deviceClock().localTime(now);
    // Turns Sunday from 0 into 7, so the week runs from Monday 1 to Sunday 7 and weekSeconds
    // starts at 0 on Monday 00:00. Wednesday 10:00 gives 36000 + 2 * 86400 = 208800.
    const int weekday = local.weekday == 0 ? 7 : local.weekday;
    const int daySeconds = local.hour * 3600 + local.minute * 60 + local.second;
    const int weekSeconds = daySeconds + (weekday - 1) * kDay;
    // With no stamp saved, the present one stands in, so a first run does not look like a long
    // absence.
    const int64_t elapsed =
        SecondsSinceStamp(getInt(saved_keys::kTaskDayStamp, DeviceClockStamp(now)), now);
    const int lastWeekSeconds = getInt(saved_keys::kTaskWeekSeconds, weekSeconds);
    // A new day shows as another weekday than that of the last reset, or as more time gone than
    // today has lasted. The second test catches a return on the same weekday a week later. From
    // Tuesday 22:00 to Wednesday 10:00, 43200 seconds have passed, more than the 36000 of today.
    if (weekday != getInt(saved_keys::kTaskResetWeekday, 1) || elapsed >= daySeconds) {
        GC::SetBoolDataInfoValue(saved_keys::kTaskDayReset, false, kNo, kNo, kNo);
    }
    // A flag that was never saved reads as false, so a first run goes through the reset as well.
    if (!GC::GetBoolDataInfoValue(saved_keys::kTaskDayReset, false, kNo, kNo, kNo)) {
        // Adds the time away to the previous position in the week. Sunday 22:00 is 597600; 12
        // hours later the sum is 640800, past the 604800 seconds of a week, so week chests and
        // points are cleared. From Tuesday 22:00 the same gap gives only 208800 and they stay.
        if (elapsed + lastWeekSeconds >= kWeek) {  // a Monday 00:00 has passed
            for (int chest = 0; chest < kChests; ++chest) {
                GC::SetBoolDataInfoValue(saved_keys::kTaskChestOpened, false, kChests + chest, kNo,
                                         kNo);
            }
            GC::SetIntDataInfoValue(saved_keys::kWeekVitSum, 0, kNo, kNo, kNo);
        }
        GC::SetIntDataInfoValue(saved_keys::kDayVitSum, 0, kNo, kNo, kNo);
        for (int task = 0; task < kTasks; ++task) {
            GC::SetIntDataInfoValue(saved_keys::kDayTaskNum, 0, task, kNo, kNo);
            GC::SetBoolDataInfoValue(saved_keys::kDayTaskGiven, false, task, kNo, kNo);
        }
        for (int chest = 0; chest < kChests; ++chest) {
            GC::SetBoolDataInfoValue(saved_keys::kTaskChestOpened, false, chest, kNo, kNo);
        }
        GC::SetIntDataInfoValue(saved_keys::kTaskResetWeekday, weekday, kNo, kNo, kNo);
        // Set after the clearing, so further layers on the same day keep the progress.
        GC::SetBoolDataInfoValue(saved_keys::kTaskDayReset, true, kNo, kNo, kNo);
    }
    // Stamp and week position are saved on every run, reset or not. They must describe the same
    // moment, because the week test adds the time since one to the other.
    GC::SetIntDataInfoValue(saved_keys::kTaskDayStamp, DeviceClockStamp(now), kNo, kNo, kNo);
    GC::SetIntDataInfoValue(saved_keys::kTaskWeekSeconds, weekSeconds, kNo, kNo, kNo);
}

void MapDayTaskLayer::ReadInitDataFunc() {
    // Read for each layer: the table is five rows, and the counting below
    // reads it as well. Rows 1-5 are the tasks, columns 1 and 2 their
    // targets and points.
    CSVFile table(",");
    // Row 0 is not a task, so task 0 is read from row 1. The loop also stops at the end of a short
    // table, leaving the remaining targets and points as they were.
    table.openFor(kTaskTable, {1, kTasks, 2}, "the tasks it lacks show no target");
    for (int task = 0; task < kTasks && task + 1 < table.rowCount(); ++task) {
        TaskTargets[task] = CsvCellToInt(table.getData(task + 1, 1));
        TaskPoints[task] = CsvCellToInt(table.getData(task + 1, 2));
    }
    // Runs before the two sums are read, so that they include whatever this counting adds.
    GC::SetTaskBoolAddVitality();
    DayVit = getInt(saved_keys::kDayVitSum, 0);
    WeekVit = getInt(saved_keys::kWeekVitSum, 0);
}

bool MapDayTaskLayer::ChestOpened(bool week, int chest) {
    return GC::GetBoolDataInfoValue(saved_keys::kTaskChestOpened, false,
                                    week ? kChests + chest : chest, kNo, kNo);
}

// True when a chest of either kind has its points and is still closed. It uses the sums read at
// init, so points earned afterwards need a new layer to show.
bool MapDayTaskLayer::GetBoolAward() const {
    for (int chest = 0; chest < kChests; ++chest) {
        if (WeekVit >= kFixed[kChests + chest] && !ChestOpened(true, chest)) return true;
    }
    for (int chest = 0; chest < kChests; ++chest) {
        if (DayVit >= kFixed[chest] && !ChestOpened(false, chest)) return true;
    }
    return false;
}

bool MapDayTaskLayer::TaskDone(int task) const {
    return getInt(saved_keys::kDayTaskNum, 0, task) >= TaskTargets[task];
}

// Unfinished tasks fill the list from the top in task order, finished ones from the bottom
// upwards. With tasks 1 and 3 of five done, tasks 0, 2 and 4 take slots 0, 1 and 2, task 3 takes
// slot 3 and task 1 slot 4, so no slot is used twice.
int MapDayTaskLayer::TaskSlot(int task) const {
    int unfinishedBefore = 0;
    int finishedBefore = 0;
    for (int t = 0; t < task; ++t) (TaskDone(t) ? finishedBefore : unfinishedBefore)++;
    return TaskDone(task) ? kTasks - 1 - finishedBefore : unfinishedBefore;
}

// Builds the board once; BoardShown turns later calls into no-ops, so neither the board nor the
// touch listener is doubled.
void MapDayTaskLayer::CreateDayTaskUI() {
    if (BoardShown) return;
    BoardShown = true;
    AnalyticsHooks::Listed(1, kScreenEvent);
    CreateShadowLayer(this, false);
    Board = GC::CreateSpriteWith("SceneMap/DayTask/Task_Node.png", this, 1,
                                 {VisibleSize.width / 2, 343}, 1, kCentre);
    CloseButton = GC::AddGeneralButton("GameUI/btn_clear_lose.png", Board, 8, {952, 628}, false);
    features::BindCloseButton(CloseButton, 1, [this] { ClearButtonFunc(); });
    if (engine::Label* title =
            GC::GetLabelUtilsName("MapInfo", 44, "Map_Option_Option_Id_%d_Name_%d", 10, kNo, kNo)) {
        GC::SetLablePostColorShadow(title, {140, 590}, {255, 245, 222}, {150, 65, 0, 255}, 2);
        title->setRotation(-9);
        Board->addChild(title, 4);
    }
    if (engine::Label* hint = GC::GetLabelUtilsName(
            "MapInfo", 18, "Map_Day_Task_WeekHint_Language_%d", kNo, kNo, kNo)) {
        GC::SetLablePostColorShadow(hint, {130, 380}, {144, 59, 0});
        hint->setMaxLineWidth(200);
        Board->addChild(hint, 4);
    }
    // These three parent their nodes to Board, so they have to come after it is made.
    createTaskRows();
    createDayChests();
    CreateWeekAward();
    McAnimation::CreateOpenWin(Board, CloseButton, true, 0.75f, 1);
    // Claims each touch that reaches the layer and swallows it, so that taps beside the buttons do
    // not act on the map below.
    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        touches, this);
}

void MapDayTaskLayer::createTaskRows() {
    GC::CreateSpriteWith("SceneMap/DayTask/Task_Node_K.png", Board, 2, {614, 310}, 1, kCentre);
    if (engine::Label* hint = GC::GetLabelUtilsName(
            "MapInfo", 18, "Map_Day_Task_DayHint_Language_%d", kNo, kNo, kNo)) {
        GC::SetLablePostColorShadow(hint, {614, 515}, {144, 59, 0});
        Board->addChild(hint, 3);
    }
    TaskList = engine::ScrollView::create();
    TaskList->setDirection(engine::ScrollView::Direction::Vertical);
    TaskList->setContentSize({590, 410});
    // The inner area is taller than the 410 point view, so the list scrolls. Slot 0 lies at y 500
    // and slot 4 at 500 - 4 * 107 = 72, inside the 570 points.
    TaskList->setInnerContainerSize({590, 570});
    TaskList->setBounceEnabled(true);
    TaskList->setScrollBarEnabled(false);
    TaskList->setInertiaScrollEnabled(true);
    TaskList->setPosition({319, 99});
    Board->addChild(TaskList, 3);
    engine::Node* inner = TaskList->getInnerContainer();
    for (int task = 0; task < kTasks; ++task) {
        const int slot = TaskSlot(task);
        const float y = 500 - kRowGap * static_cast<float>(slot);
        engine::Sprite* row =
            GC::CreateSpriteWith("SceneMap/DayTask/Option_Box.png", inner, 1, {295, y}, 1, kCentre);
        if (engine::Label* name = GC::GetLabelUtilsName(
                "MapInfo", 24, "Map_Day_Task_Id_%d_Language_%d", task, kNo, kNo)) {
            GC::SetLablePostColorShadow(name, {110, 62}, {144, 59, 0});
            name->setAnchorPoint({0, 0.5f});
            row->addChild(name, 2);
        }
        GC::CreateSpriteWith("SceneMap/DayTask/Task_Logo_" + std::to_string(task) + ".png", row, 2,
                             {50, 50}, 1, kCentre);
        engine::Sprite* active =
            GC::CreateSpriteWith("SceneMap/DayTask/Active_Logo.png", row, 2, {130, 28}, 1, kCentre);
        if (engine::Label* points = number("+" + std::to_string(TaskPoints[task]), 20)) {
            points->setPosition({active->getContentSize().width + 24, 20});
            active->addChild(points, 1);
        }
        // A finished task gets a tick and leaves the loop here: no count, no button, and its
        // GoButtons entry stays untouched.
        if (TaskDone(task)) {
            GC::CreateSpriteWith("GameUI/GameOthersUI/TagProp/Pro_True.png", row, 2, {497, 50},
                                 1.2f, kCentre);
            continue;
        }
        const int count = getInt(saved_keys::kDayTaskNum, 0, task);
        if (engine::Label* progress =
                number(std::to_string(count) + "/" + std::to_string(TaskTargets[task]), 22)) {
            progress->setPosition({380, 50});
            row->addChild(progress, 2);
        }
        // The visible button is only a sprite; the touches go to a transparent button laid over
        // it, whose listener swaps the picture and shifts the caption by hand.
        engine::Sprite* face =
            GC::CreateSpriteWith("GameUI/Btn_Green_0.png", row, 2, {497, 50}, 0.55f, kCentre);
        engine::Label* caption =
            GC::GetLabelUtilsName("MapInfo", 40, "Map_Day_Task_BtnGoto_Language_%d", kNo, kNo, kNo);
        engine::Node* captionNode = engine::Node::create();
        if (caption) {
            GC::SetLablePostColorShadow(caption, {125, 60}, GameControl::ConstClorGreenText,
                                        GameControl::ConstClorGreenShadow, engine::Size{2, -2});
            captionNode->addChild(caption);
        }
        face->addChild(captionNode, 2);
        // Child of the scrolled area and not of the row, so its height is worked out from the slot
        // as well: for slot 2 the row is at 286 and this button at 273.
        engine::Button* touch = GC::AddGeneralButton("SceneMap/DayTask/Btn_Touch_Gotu.png", inner,
                                                     5, {497, 487 - kRowGap * slot}, false);
        touch->setOpacity(0);
        GoButtons[task] = touch;
        touch->addTouchEventListener(
            [this, face, captionNode, task](engine::Widget*, engine::TouchEventType type) {
                switch (type) {
                    case engine::TouchEventType::Began:
                        face->setSpriteFrame("GameUI/Btn_Green_1.png");
                        GC::ButtonChangeColourTextPost(true, face, captionNode);
                        return;
                    case engine::TouchEventType::Canceled:
                        face->setSpriteFrame("GameUI/Btn_Green_0.png");
                        GC::ButtonChangeColourTextPost(false, face, captionNode);
                        return;
                    case engine::TouchEventType::Moved: return;
                    // Only a release inside the button leaves the switch; it restores the normal
                    // look and then acts. A cancelled touch restores the look and returns.
                    case engine::TouchEventType::Ended: break;
                }
                face->setSpriteFrame("GameUI/Btn_Green_0.png");
                GC::ButtonChangeColourTextPost(false, face, captionNode);
                SelectGotoButton(task);
            });
    }
}

// Picks the look when the board is built: untouched below the threshold, a still open pose once
// opened, otherwise a looping shake with particles.
void MapDayTaskLayer::placeChest(engine::Node* chest, const char* file, bool reached, bool opened) {
    if (!reached) return;
    if (opened) {
        GC::StudioNodePlay(file, chest, "static_open", false);
        return;
    }
    GC::StudioNodePlay(file, chest, "shake", true);
    if (engine::Node* particle = GC::CreateParticle(kParticle, chest, 2, {0, 0})) {
        // The tag is how openChest finds the particles again to hide them.
        particle->setTag(kParticleTag);
    }
}

void MapDayTaskLayer::createDayChests() {
    if (engine::Label* caption = GC::GetLabelUtilsName(
            "MapInfo", 22, "Map_Day_Task_Today_Vit_Language_%d", kNo, kNo, kNo)) {
        GC::SetLablePostColorShadow(caption, {360, 560}, {144, 59, 0});
        Board->addChild(caption, 3);
    }
    GC::CreateSpriteWith("SceneMap/DayTask/Active_Logo.png", Board, 3, {430, 560}, 1, kCentre);
    if (engine::Label* points = number(std::to_string(DayVit), 24)) {
        points->setPosition({465, 560});
        Board->addChild(points, 3);
    }
    DayBar = GC::CreateProgressTimer("SceneMap/DayTask/Task_Pro_Bar.png",
                                     engine::ProgressTimer::Type::Bar, {660, 552}, false);
    // Capped at 100 because the day's points can go past kBarFull.
    DayBar->setPercentage(std::min(100.0f, 100.0f * static_cast<float>(DayVit) / kBarFull));
    Board->addChild(DayBar, 3, kBarTag);
    for (int chest = 0; chest < kChests; ++chest) {
        const float x = kDayChestX[chest];
        if (engine::Label* threshold = number(std::to_string(kFixed[chest]), 20)) {
            threshold->setPosition({x, 529});
            Board->addChild(threshold, 4);
        }
        engine::Node* node = GC::ReturnStudioNode(kDayChestFile, {x, 582});
        Board->addChild(node, 4);
        DayChests[chest] = node;
        placeChest(node, kDayChestFile, DayVit >= kFixed[chest], ChestOpened(false, chest));
        engine::Button* touch =
            GC::AddGeneralButton("SceneMap/DayTask/Award_Touch.png", Board, 6, {x, 590}, false);
        touch->setOpacity(0);
        // Attached to each chest whatever its state; chestTap decides at the time of the tap, so a
        // chest opened meanwhile needs no new listener.
        touch->addClickEventListener([this, chest](engine::Widget*) { BtnDayTaskPopFunc(chest); });
        DayChestTouches[chest] = touch;
    }
    // One hint serves all the day chests: toggleHint moves and refills it, so it starts empty and
    // hidden.
    DayHint = GC::CreateSpriteWith("SceneMap/DayTask/Award_Hint_Bg.png", Board, 7,
                                   {kDayHintX[0], 635}, 1, kCentre);
    DayHint->setVisible(false);
}

// Builds the week column on the left of the board in the same way as the day chests, with
// thresholds and opened flags taken kChests places further on.
void MapDayTaskLayer::CreateWeekAward() {
    for (int i = 0; i < 4; ++i) {
        GC::CreateSpriteWith("SceneMap/DayTask/Task_Base_Bg.png", Board, 2, {120, 300 - 81.0f * i},
                             1, kCentre);
    }
    if (engine::Label* caption = GC::GetLabelUtilsName(
            "MapInfo", 22, "Map_Day_Task_Week_Vit_Language_%d", kNo, kNo, kNo)) {
        GC::SetLablePostColorShadow(caption, {90, 440}, {144, 59, 0});
        Board->addChild(caption, 3);
    }
    GC::CreateSpriteWith("SceneMap/DayTask/Active_Logo.png", Board, 3, {150, 440}, 1, kCentre);
    if (engine::Label* points = number(std::to_string(WeekVit), 24)) {
        points->setPosition({185, 440});
        Board->addChild(points, 3);
    }
    for (int chest = 0; chest < kChests; ++chest) {
        const std::string file = weekChestFile(chest);
        engine::Node* node = GC::ReturnStudioNode(file, {120, 285 - 81.0f * chest});
        Board->addChild(node, 4);
        WeekChests[chest] = node;
        placeChest(node, file.c_str(), WeekVit >= kFixed[kChests + chest],
                   ChestOpened(true, chest));
        if (engine::Label* threshold = number(std::to_string(kFixed[kChests + chest]), 20)) {
            threshold->setPosition({180, 285 - 81.0f * chest});
            Board->addChild(threshold, 4);
        }
        engine::Button* touch = GC::AddGeneralButton("SceneMap/DayTask/Award_Touch.png", Board, 6,
                                                     {120, 300 - 85.0f * chest}, false);
        touch->setOpacity(0);
        touch->addClickEventListener([this, chest](engine::Widget*) { BtnWeekTaskPopFunc(chest); });
        WeekChestTouches[chest] = touch;
    }
    WeekHint = GC::CreateSpriteWith("SceneMap/DayTask/Award_Hint_Week_Bg.png", Board, 7, {59, 372},
                                    1, kCentre);
    WeekHint->setVisible(false);
}

void MapDayTaskLayer::BtnDayTaskPopFunc(int chest) {
    chestTap(false, chest);
}

void MapDayTaskLayer::BtnWeekTaskPopFunc(int chest) {
    chestTap(true, chest);
}

// Common path for both kinds of chest. Too few points toggles the hint, a chest already opened
// does nothing, and only a reached, closed chest is paid out. The range test comes first because
// chest indexes several arrays below.
void MapDayTaskLayer::chestTap(bool week, int chest) {
    if (chest < 0 || chest >= kChests) return;
    const int points = week ? WeekVit : DayVit;
    if (points < kFixed[week ? kChests + chest : chest]) {
        McAudio::playEffect(sound_effects::kMoveFood);
        toggleHint(week, chest);
        return;
    }
    if (ChestOpened(week, chest)) return;
    openChest(week, chest);
}

// Forgets the chest before the visibility test, so the next tap on it shows the hint again even
// while this one is still fading.
void MapDayTaskLayer::hideHint(bool week) {
    engine::Sprite* hint = week ? WeekHint : DayHint;
    (week ? WeekHintId : DayHintId) = -1;
    if (!hint || !hint->isVisible()) return;
    hint->stopAllActions();
    hint->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(0.15, 0.3f), engine::FadeOut::create(0.15)),
        engine::Hide::create()));
}

// Shows what a closed chest holds. A second tap on the same chest hides the hint, a tap on another
// one moves it, and the hint of the other kind is put away so that only one is up.
void MapDayTaskLayer::toggleHint(bool week, int chest) {
    engine::Sprite* hint = week ? WeekHint : DayHint;
    // A reference, so the assignment below updates the member itself.
    int& shown = week ? WeekHintId : DayHintId;
    if (!hint) return;
    if (shown == chest) {
        hideHint(week);
        return;
    }
    hideHint(!week);
    shown = chest;
    // The sprite is shared between chests, so the rewards of the last one have to go before new
    // ones are added.
    hint->removeAllChildren();
    const engine::Size size = hint->getContentSize();
    if (week) {
        // Keeps the hint 87 points above its chest, which lies at 285 - 81 * chest: for chest 1
        // the hint is at 291 and the chest at 204.
        hint->setPosition({59, 372 - 81.0f * chest});
        for (int k = 0; k < 2; ++k) {
            const WeekReward& reward = kWeekRewards[chest][k];
            const float x = size.width * (0.25f + 0.5f * k);
            GC::CreateSpriteWith(
                "SceneMap/DaySign/Award_Logo_" + std::to_string(reward.logo) + ".png", hint, 1,
                {x - 18, size.height / 2}, 0.8f, kCentre);
            if (engine::Label* n = number("x" + std::to_string(reward.count), 20)) {
                n->setPosition({x + 22, size.height / 2});
                hint->addChild(n, 2);
            }
        }
    } else {
        hint->setPosition({kDayHintX[chest], 635});
        GC::CreateSpriteWith("GameUI/Logo_Dia.png", hint, 1, {size.width * 0.35f, size.height / 2},
                             0.65f, kCentre);
        if (engine::Label* n = number("x" + std::to_string(kFixed[2 * kChests + chest]), 22)) {
            n->setPosition({size.width * 0.65f, size.height / 2});
            hint->addChild(n, 2);
        }
    }
    // A hide may still be running on the sprite; left alone, its final Hide would make the new
    // hint vanish. Opacity and scale are set again because that hide changes both.
    hint->stopAllActions();
    hint->setVisible(true);
    hint->setOpacity(255);
    hint->setScale(0.6f);
    hint->runAction(engine::EaseElasticOut::create(engine::ScaleTo::create(0.5, 1.0f)));
}

// Pays a chest out once. The caller has to have checked the points and the opened flag, as neither
// is tested here.
void MapDayTaskLayer::openChest(bool week, int chest) {
    McAudio::playEffect(sound_effects::kBoxOpenAward);
    // Saved before anything is paid, so that another tap on the chest stops at the flag test in
    // chestTap.
    GC::SetBoolDataInfoValue(saved_keys::kTaskChestOpened, true, week ? kChests + chest : chest,
                             kNo, kNo);
    engine::Node* node = week ? WeekChests[chest] : DayChests[chest];
    // Carries the reward pictures that float up. It joins the board only if the chest has a node;
    // without one the reward is still paid and the animation is skipped further down.
    engine::Node* flyer = engine::Node::create();
    if (node) {
        GC::StudioNodePlay(week ? weekChestFile(chest) : std::string(kDayChestFile), node, "open",
                           false);
        if (engine::Node* particle = node->getChildByTag(kParticleTag)) particle->setVisible(false);
        flyer->setPosition(node->getPosition() + Vec2{0, 40});
        Board->addChild(flyer, 9);
    }
    if (week) {
        for (int k = 0; k < 2; ++k) {
            const WeekReward& reward = kWeekRewards[chest][k];
            GlobalDataSave::AddPropNum(reward.prop, reward.count, false);
            GC::CreateSpriteWith(
                "SceneMap/DaySign/Award_Logo_" + std::to_string(reward.logo) + ".png", flyer, 1,
                {-40.0f + 80.0f * k, 0}, 0.8f, kCentre);
            if (engine::Label* n = number("x" + std::to_string(reward.count), 20)) {
                n->setPosition({-10.0f + 80.0f * k, 0});
                flyer->addChild(n, 2);
            }
        }
    } else {
        // Gem amounts start at 2 * kChests in kFixed, after the two sets of thresholds.
        const int gems = kFixed[2 * kChests + chest];
        MapStatusBarLayer* bar = LevelMap ? LevelMap->MapStatusBar : nullptr;
        // With a status bar the gems go through it; without one they are added straight to the
        // saved count, so the reward is not lost.
        if (bar) {
            bar->UpDataGemsLabel(gems, false);
        } else {
            GC::SetAddIntDataInfoValue(saved_keys::kGems, gems, kNo, kNo);
        }
        GC::CreateSpriteWith("GameUI/Logo_Dia.png", flyer, 1, {-20, 0}, 0.65f, kCentre);
        if (engine::Label* n = number("x" + std::to_string(gems), 22)) {
            n->setPosition({20, 0});
            flyer->addChild(n, 2);
        }
    }
    if (flyer->getParent()) GC::LabelMoveHintTextVanish(flyer);
    // Comes after the opened flag is saved, so the map sees this chest as taken.
    if (LevelMap) LevelMap->BoolPopDayTaskShow();
}

// The task number only selects the button to switch off; the map call is the same for every task.
// The board closes even when there is no map.
void MapDayTaskLayer::SelectGotoButton(int task) {
    McAudio::playEffect(sound_effects::kClick);
    if (task >= 0 && task < kTasks && GoButtons[task]) GoButtons[task]->setEnabled(false);
    if (LevelMap) LevelMap->GoToNewSceneHouseId(0.5f);
    close();
}

void MapDayTaskLayer::ClearButtonFunc() {
    McAudio::playEffect(sound_effects::kClick);
    if (CloseButton) CloseButton->setEnabled(false);
    close();
}

// Leaves with the exit animation, whereas ClearThisLayer takes the layer out at once.
void MapDayTaskLayer::close() {
    DeleteShadowLayer();
    McAnimation::CreateExitWin(Board, this, false);
}

void MapDayTaskLayer::ClearThisLayer() {
    removeFromParent();
}
