#include "features/MapFeatureLayers.h"

#include "data/SavedKeys.h"
#include "map/SceneLevelMap.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"

namespace {

constexpr int kPartyTeach = 34;

}  // namespace

MapClothingLayer* MapClothingLayer::create() {
    return engine::createObject<MapClothingLayer>();
}

void MapClothingLayer::CreateClothingInit(SceneLevelMap* map, bool byTutorial) {
    LevelMap = map;
    BoolTeach = byTutorial;
    Board = engine::Node::create();
    addChild(Board, 1);
}

void MapClothingLayer::ShowClothLayer() {
    if (!Board) return;
    Board->setVisible(true);
    McAnimation::CreateOpenShowLayerMain(Board, false);
}

void MapClothingLayer::ClearThisLayer() {
    if (LevelMap) LevelMap->NextShowLayer(1);
    removeFromParent();
}

MapClothingTeach* MapClothingTeach::create() {
    return engine::createObject<MapClothingTeach>();
}

void MapClothingTeach::CreateTeachUIFunc(SceneLevelMap* map, int teachId) {
    LevelMap = map;
    TeachId = teachId;
    GameControl::SetBoolDataInfoValue(saved_keys::kTeachPending, false, teachId, -1, -1);
    if (teachId == kPartyTeach && map) {
        map->SaveNextLayerData({ShowClothing, ShowLevelHouse});
        map->NextShowLayer(1);
    }
    removeFromParent();
}
