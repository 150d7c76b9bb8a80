// The map's day and week tasks. Five tasks count the day's events; a task
// that reaches its target gives its activity points once, to the day's and
// the week's sums. Three day chests (20, 60, 100 points) pay gems, three
// week chests (200, 350, 600) pay props. Creating the layer runs the day and
// week resets and collects the points; the map creates one to ask whether a
// chest waits (its badge) and one to show the popup.
#pragma once

#include <array>

#include "toolkit/ShadowLayer.h"

namespace engine {
class Button;
class Node;
class ProgressTimer;
class ScrollView;
class Sprite;
}  // namespace engine

class SceneLevelMap;

class MapDayTaskLayer : public ShadowLayer {
public:
    static constexpr int kTasks = 5;
    static constexpr int kChests = 3;
    static constexpr const char* kTaskTable = "DataCsv/SceneInfo/Map_DayTask.csv";
    // Day thresholds, week thresholds, day gems.
    static constexpr int kFixed[9] = {20, 60, 100, 200, 350, 600, 5, 5, 10};
    static constexpr int kBarFull = 120;
    static constexpr int kBarTag = 413;
    static constexpr int kParticleTag = 1;
    static constexpr int kWeek = 604800;

    static MapDayTaskLayer* create(SceneLevelMap* map);
    using ShadowLayer::init;
    bool init(SceneLevelMap* map);
    const char* typeName() const override { return "MapDayTaskLayer"; }

    // The day reset (and the week reset when a Monday 00:00 has passed).
    void InitDayTaskData();
    // Targets and points from the table, the points of finished tasks, the sums.
    void ReadInitDataFunc();
    // A reached chest is not yet opened.
    bool GetBoolAward() const;
    void CreateDayTaskUI();

    void ClearButtonFunc();
    void SelectGotoButton(int task);
    void BtnDayTaskPopFunc(int chest);
    void BtnWeekTaskPopFunc(int chest);
    // Closes at once, without the animation.
    void ClearThisLayer();

    // The row slot (0 top to 4 bottom) a task takes in the list.
    int TaskSlot(int task) const;
    bool TaskDone(int task) const;
    static bool ChestOpened(bool week, int chest);

    SceneLevelMap* LevelMap = nullptr;
    bool BoardShown = false;
    int DayVit = 0;
    int WeekVit = 0;
    std::array<int, kTasks> TaskPoints{};
    std::array<int, kTasks> TaskTargets{};
    int DayHintId = -1;
    int WeekHintId = -1;
    engine::Sprite* Board = nullptr;
    engine::Button* CloseButton = nullptr;
    engine::Sprite* DayHint = nullptr;
    engine::Sprite* WeekHint = nullptr;
    engine::ProgressTimer* DayBar = nullptr;
    engine::ScrollView* TaskList = nullptr;
    std::array<engine::Node*, kChests> DayChests{};
    std::array<engine::Node*, kChests> WeekChests{};
    std::array<engine::Button*, kChests> DayChestTouches{};
    std::array<engine::Button*, kChests> WeekChestTouches{};
    std::array<engine::Button*, kTasks> GoButtons{};

private:
    void createTaskRows();
    void createDayChests();
    void CreateWeekAward();
    void placeChest(engine::Node* chest, const char* file, bool reached, bool opened);
    void chestTap(bool week, int chest);
    void toggleHint(bool week, int chest);
    void hideHint(bool week);
    void openChest(bool week, int chest);
    void close();
};
