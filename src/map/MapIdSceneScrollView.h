// The base of the world map screen: the horizontally scrolling picture of
// the current map with its houses (five on map 0, four on later maps). Open
// houses show their picture and open the level popup when tapped; locked
// houses show a lock plate that opens the unlock popup; a key plank in front
// of the next locked house tells how many keys it needs. The scroll
// position is saved per map and restored on the next visit.
#pragma once

#include <vector>

#include "data/DataHouseLevelId.h"
#include "data/DataReadGame.h"
#include "engine/core/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class Button;
class ScrollView;
class Sprite;
}  // namespace engine

class SceneLevelMap;

// The position tables of GetMapNodePost.
enum EnumMapPostId : int {
    PostHouseLogo = 0,
    PostLockPlate = 1,
    PostHouseTouch = 2,
    PostKeyPlank = 3,
};

class MapIdSceneScrollView : public engine::Layer, public DataReadGame, public DataHouseLevelId {
public:
    static constexpr int kHouses = 5;
    static constexpr float kViewHeight = 720;
    static constexpr float kContentWidth = 1891;
    // The content's x stays in [visible width - kClampSpan, kClampMaxX].
    static constexpr float kClampMaxX = 200;
    static constexpr float kClampSpan = 2088;

    // Builds the view, restores the saved scroll position and builds the
    // houses and the decor of the current map.
    void CreateMapIdSceneScrollView(SceneLevelMap* map);
    // The point of a position table for the current map; (-200, 0) for any
    // other kind, house or map.
    static engine::Vec2 GetMapNodePost(int kind, int index);
    // Saves the scroll position, then opens the level popup at the tab.
    void LevelHouseLayer(int tab);
    // Moves and refills the key plank, or hides it when no house can open.
    void UpDataUnLockLogo();
    // Shows a house that was just opened (global house id), 0.3 s later.
    void UpDataUnLockHouseSprite(int globalHouseId);
    // The scroll view's horizontal percentage, clamped to 0-100 and
    // truncated, saved for the current map.
    void SaveScrollPercent();

    void MapLevelButton(engine::Ref* sender, engine::TouchEventType type, engine::Sprite* picture,
                        int index);
    void MapLevelPlateButton(engine::Ref* sender, engine::TouchEventType type, int index);

    int OpenHouseNum = 0;
    engine::Size VisibleSize;
    SceneLevelMap* MapScene = nullptr;
    engine::ScrollView* ScrollView = nullptr;
    engine::Button* HouseButtons[kHouses] = {};
    engine::Button* PlateButtons[kHouses] = {};
    engine::Button* KeyPlank = nullptr;
    engine::Sprite* HouseLogos[kHouses] = {};
    int TreeIds[3] = {0, 1, 1};
    engine::Node* CatNode = nullptr;
    engine::Node* RabbitNode = nullptr;
    engine::Node* TreeNodes[3] = {};
    engine::Node* DragonSprite = nullptr;
    engine::Node* BirdSprite = nullptr;
    bool BoolCatRun = false;
    bool BoolTreeRun[3] = {};
    bool BoolLittleCloudHigh = false;
    bool BoolBigCloudHigh = false;
    engine::Node* MapNode = nullptr;
    engine::Node* CloudLayer = nullptr;
    // What the plank shows now: its texts, key and sparkle (a sparkle that
    // finished is gone from the tree, hence the weak pointers).
    std::vector<engine::WeakPtr<engine::Node>> PlankShown;

    // ---- decor (MapIdSceneScrollViewDecor.cpp); it only moves pictures ----
    // Map 0: clouds, rabbit, dragon, bird, the cat and trees that play when
    // tapped, swaying grass, and the schedules that bring them back.
    void CreateSandCastleGoodsInfo();
    // Map 1: swaying grass.
    void CreateGrassAct();
    void AutoCreateLittleCloud(float);
    void AutoCreateBigCloud(float);
    void AutoRabbitNodeShow(float);
    void RunDragonNodeAct(float);
    void RunBirdNodeAct(float);
    // Ignored while the cat (or the tree) still plays from the last tap.
    void CatCatNodeButton(engine::Ref* sender);
    void TreeNodeButton(engine::Ref* sender, int tree);
    // The clouds on the cloud layer now.
    std::vector<engine::Node*> Clouds() const;

private:
    void CreateMapNodeInit();
    void buildHouse(int index, int mapId);
    void fillPlank(int index, int mapId);
    // A cloud picture at `at`, z 1000 minus `zBase`, moving by `by` over
    // `seconds` and then gone.
    void addCloud(engine::Vec2 at, float scale, float zBase, engine::Vec2 by, float seconds);
    void buildDecorItems();
    void buildInitialClouds();
    void startDecorSchedules();
};
