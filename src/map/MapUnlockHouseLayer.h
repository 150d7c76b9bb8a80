// The popups of a locked house on the map. MapUnlockHouseLayer shows the
// keys the current map holds against the keys the house needs (the total
// of the houses before it; keys are never spent): with enough its button
// opens the house, else it sends the player to the newest open house.
// MapHouseExploitLayer is the notice for a house that is still in
// development. Both swallow every touch while open and leave the map's
// popup queue alone.
#pragma once

#include "data/DataHouseLevelId.h"
#include "data/DataReadGame.h"
#include "engine/base/Ref.h"
#include "engine/input/EventListener.h"
#include "toolkit/ShadowLayer.h"

namespace engine {
class Button;
class Label;
class Node;
class Sprite;
}  // namespace engine

class SceneLevelMap;

class MapUnlockHouseLayer : public ShadowLayer, public DataReadGame, public DataHouseLevelId {
public:
    static MapUnlockHouseLayer* create();
    ~MapUnlockHouseLayer() override;
    const char* typeName() const override { return "MapUnlockHouseLayer"; }

    virtual bool onTouchBegan(engine::Touch*, engine::Event*) { return true; }
    virtual void onTouchMoved(engine::Touch*, engine::Event*) {}
    virtual void onTouchEnded(engine::Touch*, engine::Event*) {}
    virtual void onTouchCancelled(engine::Touch*, engine::Event*) {}

    // Builds the board for the house at `houseIndex` of the current map.
    void CreateInitSceneId(SceneLevelMap* map, int houseIndex);
    // The unlock button released: opens the house with enough keys, else
    // sends the player to play.
    void UnlockButtonFunc();
    void ClearButtonFunc();

    int NeedKeyNum = 0;
    engine::Sprite* BoardBg = nullptr;
    SceneLevelMap* MapScene = nullptr;
    int HaveKeyNum = 0;
    engine::Button* UnlockButton = nullptr;
    engine::Button* CloseBtn = nullptr;
    engine::Node* CaptionNode = nullptr;
    engine::Label* CaptionLabel = nullptr;
    engine::Label* KeyCountLabel = nullptr;  // null without a key row
    engine::Ptr<engine::EventListenerTouchOneByOne> TouchListener;

private:
    void buildKeyRow();
    void closeBoard();
};

class MapHouseExploitLayer : public ShadowLayer, public DataReadGame {
public:
    static MapHouseExploitLayer* create();
    ~MapHouseExploitLayer() override;
    const char* typeName() const override { return "MapHouseExploitLayer"; }

    virtual bool onTouchBegan(engine::Touch*, engine::Event*) { return true; }
    virtual void onTouchMoved(engine::Touch*, engine::Event*) {}
    virtual void onTouchEnded(engine::Touch*, engine::Event*) {}
    virtual void onTouchCancelled(engine::Touch*, engine::Event*) {}

    void CreateInitSceneId();
    // The OK or close button released: the notice closes, nothing else.
    void CloseNotice(engine::Button* released);

    engine::Sprite* BoardBg = nullptr;
    engine::Button* OkButton = nullptr;
    engine::Button* CloseBtn = nullptr;
    engine::Label* InfoLabel = nullptr;
    engine::Ptr<engine::EventListenerTouchOneByOne> TouchListener;
};

// Lets the map open both popups (the application calls it at launch).
void RegisterMapUnlockHousePopups();
