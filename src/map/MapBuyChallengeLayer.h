// The party challenge purchase: one more challenge for gems, at most five a
// day, at 20, 20, 30, 30 and 50 gems by the number bought today. Over the
// map's level popup it pays through the top bar and redraws the popup's
// challenge counts; inside a lost party level it lowers the saved gems.
#pragma once

#include "data/DataGame.h"
#include "toolkit/TouchParentLayer.h"

namespace engine {
class Button;
class Sprite;
class Widget;
enum class TouchEventType;
}  // namespace engine

class GameScene;
class LayerLevelInfo;
class MapStatusBarLayer;

class MapBuyChallengeLayer : public TouchParentLayer, public DataGame {
public:
    static constexpr int kDailyMax = 5;

    static MapBuyChallengeLayer* create();
    bool init() override;
    const char* typeName() const override { return "MapBuyChallengeLayer"; }

    void CreateMapBuyChallengeNum(MapStatusBarLayer* bar, LayerLevelInfo* levelInfo);
    void CreateGameBuyChallengeNum(GameScene* scene);

    void BuyPayButtonFunc(engine::Widget* button, engine::TouchEventType type);
    void BuyPayGameButtonFunc(engine::Widget* button, engine::TouchEventType type);
    void BuyMaxOKButtonFunc(engine::Widget* button, engine::TouchEventType type);
    void ClearButtonFunc(engine::Widget* button, engine::TouchEventType type);

    // The price of the next challenge; 0 when sold out.
    int NextPrice() const;

    engine::Sprite* Board = nullptr;
    engine::Button* CloseButton = nullptr;
    engine::Button* MainButton = nullptr;
    MapStatusBarLayer* StatusBar = nullptr;
    LayerLevelInfo* LevelInfo = nullptr;
    GameScene* OwnerScene = nullptr;
    int ChallengePrice[kDailyMax] = {20, 20, 30, 30, 50};
    int BuyNum = 0;

private:
    void CreateBoard(bool mapVariant);
    // Pays (or not), books the challenge and closes; true when bought.
    bool Buy(bool mapVariant);
    void Close();
    bool BoolClosing = false;
};
