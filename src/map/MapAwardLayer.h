// The award of a house whose award stages are all passed: 15 minutes of
// infinite stamina, 30 gems and 500 coins of the current map, collected with
// one button (there is no other way out). Collecting marks the house's
// award taken and leads on to the party-map tutorial (at four cleared
// houses) or, while the player has not agreed to rate the game, the rate
// prompt.
#pragma once

#include "data/DataReadGame.h"
#include "engine/base/Ref.h"
#include "engine/input/EventListener.h"
#include "toolkit/ShadowLayer.h"

namespace engine {
class Button;
class Node;
class Sprite;
}  // namespace engine

class SceneLevelMap;

class MapAwardLayer : public ShadowLayer, public DataReadGame {
public:
    static constexpr int kTeachHouses = 4;

    static MapAwardLayer* create(SceneLevelMap* map, int house);
    ~MapAwardLayer() override;
    using ShadowLayer::init;
    virtual bool init(SceneLevelMap* map, int house);
    const char* typeName() const override { return "MapAwardLayer"; }

    virtual bool onTouchBegan(engine::Touch*, engine::Event*) { return true; }
    virtual void onTouchMoved(engine::Touch*, engine::Event*) {}
    virtual void onTouchEnded(engine::Touch*, engine::Event*) {}
    virtual void onTouchCancelled(engine::Touch*, engine::Event*) {}

    void CreateAwardInit();
    // The swallowing listener bound to the handlers above.
    void touchDispatcher();
    // The collect button released: the awards paid through the top bar.
    void CollectAward();
    // What follows the award: tutorial 36, nothing, or the rate prompt.
    void ShowGoodGameWindos();

    SceneLevelMap* MapScene = nullptr;
    int HouseId = 0;
    int AwardNum[3] = {15, 30, 500};
    engine::Sprite* BoardBg = nullptr;
    engine::Sprite* AwardNode[3] = {};
    engine::Sprite* CoinIcon = nullptr;
    engine::Button* TrueButton = nullptr;
    engine::Ptr<engine::EventListenerTouchOneByOne> TouchListener;
};

// Lets the map open the award (the application calls it at launch).
void RegisterMapAwardPopup();
