// The map's free-reward popup (the running scene's child tagged 7): one
// rewarded video for 5 gems or 600 coins of the current map, offered in turn
// by the day's counts of the two. After the video the reward shows under a
// light and the first tap anywhere collects it; the map's queue goes on.
#pragma once

#include "toolkit/TouchParentLayer.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

class SceneLevelMap;

class MapAdsAwardLayer : public TouchParentLayer {
public:
    enum AdsAwardKindType : int {
        AdsAwardGems = 3,   // 5 gems
        AdsAwardMoney = 4,  // 600 coins
    };
    // What the popup offers; set each time one is built.
    static AdsAwardKindType ShopPinMoneyData;
    static constexpr int kAwardId = 7;
    static constexpr int kGems = 5;
    static constexpr int kCoins = 600;
    static constexpr int kGemsDayKind = 5;
    static constexpr int kCoinsDayKind = 6;
    static constexpr float kLightY = 483;

    static MapAdsAwardLayer* create();
    bool init() override;
    const char* typeName() const override { return "MapAdsAwardLayer"; }
    void CreateAdsLayer(SceneLevelMap* map);
    // The buttons' releases.
    void PlayAdsButtonFunc();
    void ClearButtonFunc();
    // The video was watched: the reward shows for collecting. Only while no
    // reward waits and the popup is not closing; a late success does nothing.
    virtual void PlayAdsVideoSucceed();
    // Collects a waiting reward; claims every touch.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // Closes at once (no animation); the queue goes on.
    void ClearThisLayer();

    SceneLevelMap* LevelMap = nullptr;
    engine::Sprite* Board = nullptr;
    engine::Sprite* Light = nullptr;
    engine::Button* WatchButton = nullptr;
    engine::Button* CloseButton = nullptr;
    bool BoolAwardReady = false;
    bool BoolClosing = false;

private:
    void buildBoard();
    void buildLight();
};
