// The party unlock of the map: the eight heroes of the map, whether each
// owns its first outfit, and a red dot where the map's keys have reached a
// hero's key threshold. The party opens when all eight own outfit 1 or the
// keys reach hero 7's threshold; opening it marks the party cleared, gives
// all eight outfit 1 and queues the party's level popup. Until then its
// button sends the player to the outfit popup.
#pragma once

#include "data/DataReadGame.h"
#include "toolkit/TouchParentLayer.h"

namespace engine {
class Button;
class Node;
class Sprite;
class Widget;
enum class TouchEventType;
}  // namespace engine

class SceneLevelMap;

class MapClearPartyLayer : public TouchParentLayer, public DataReadGame {
public:
    static constexpr int kHeroes = 8;

    static MapClearPartyLayer* create();
    bool init() override;
    const char* typeName() const override { return "MapClearPartyLayer"; }

    void CreateInitParty(SceneLevelMap* map);
    // Continues the map's popup queue and closes the board.
    void ClearThisLayer();
    void UnlockButtonFunc(engine::Widget* button, engine::TouchEventType type);
    void GatherButtonFunc(engine::Widget* button, engine::TouchEventType type);
    void CloseButtonFunc(engine::Widget* button, engine::TouchEventType type);

    SceneLevelMap* MapScene = nullptr;
    engine::Sprite* Board = nullptr;
    engine::Button* CloseButton = nullptr;
    engine::Button* MainButton = nullptr;
    engine::Node* MainCaption = nullptr;
    int KeyNum = 0;
    bool BoolReady = false;
    // Per hero slot: the tick of an owned outfit 1, the red dot of a hero
    // whose threshold the keys reach (null where not shown).
    engine::Sprite* Ticks[kHeroes] = {};
    engine::Sprite* RedDots[kHeroes] = {};

private:
    void buildHeroSlot(int hero, int row, int col, int mapId);
    void buildMainButton();
};

// Lets the map open the party unlock (the application calls it at launch).
void RegisterMapClearPartyPopup();
