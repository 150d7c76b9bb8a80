// The map chooser: the three maps with their lock state (map n opens when
// map n - 1 holds enough keys; map 2 is never selectable here), for the
// selected map either how many keys the next map needs or an exchange of
// the previous map's coins into its own at 5 to 1, and the move to another
// open map through the loading screen.
#pragma once

#include <cstdint>

#include "data/DataGame.h"
#include "engine/base/Ref.h"
#include "engine/input/EventListener.h"
#include "toolkit/ShadowLayer.h"

namespace engine {
class Button;
class Label;
class Node;
class Slider;
class Sprite;
class Widget;
enum class TouchEventType;
}  // namespace engine

class SceneLevelMap;

class MapAdventure : public ShadowLayer, public DataGame {
public:
    static constexpr int kMaps = 3;
    static constexpr int kSliderMax = 10000;
    static constexpr int kRate = 5;

    // The coins an exchange gives at a slider percent of 0..10000 from w
    // old coins, and the old coins kept: new = (w / 5) x p / 10000, kept =
    // w - 5 x new, in 64-bit integers so the kept coins are never negative.
    struct Exchange {
        int newCoins = 0;
        int oldLeft = 0;
    };
    static Exchange ExchangeAt(int oldCoins, int percent);
    // The slider percent that shows `newCoins` out of the most w can give.
    static int PercentOf(int newCoins, int oldCoins);

    static MapAdventure* create();
    ~MapAdventure() override;
    bool init() override;
    const char* typeName() const override { return "MapAdventure"; }

    virtual bool onTouchBegan(engine::Touch*, engine::Event*) { return true; }
    virtual void onTouchMoved(engine::Touch*, engine::Event*) {}
    virtual void onTouchEnded(engine::Touch*, engine::Event*) {}
    virtual void onTouchCancelled(engine::Touch*, engine::Event*) {}
    void touchDispatcher();

    void CreateMapInit(SceneLevelMap* map);
    // The map button released: selects an open map other than map 2.
    void SelectMapButton(engine::Widget* button, engine::TouchEventType type, int map);
    void CreateMapButtonName(engine::Node* button, int map);
    void UpDataMapInfo();
    void CreateBreakGoNowMap();
    void SetSeletePostId();
    void ClearButtonFunc(engine::Widget* button, engine::TouchEventType type);
    void PlayKeyButtonFunc(engine::Widget* button, engine::TouchEventType type);
    void ChangeButtonFunc(engine::Widget* button, engine::TouchEventType type);
    void MoneySliderEvent();
    void AddMinusButtonFunc(engine::Widget* button, bool add);
    void BreakMapButtonFunc(engine::Widget* button, engine::TouchEventType type);
    void GoNewMapButtonFunc(engine::Widget* button, engine::TouchEventType type);
    void ChangeMoneyFunc();

    SceneLevelMap* MapScene = nullptr;
    int SelectMapId = 0;
    int MapKeyNeed[kMaps] = {165, 160, 160};
    bool MapOpen[kMaps] = {};
    int OldCoins = 0;
    int OldCoinsLeft = 0;
    int NewCoins = 0;
    engine::Sprite* Board = nullptr;
    engine::Sprite* SelectLogo = nullptr;
    engine::Node* InfoNode = nullptr;
    engine::Slider* MoneySlider = nullptr;
    engine::Label* OldCoinLabel = nullptr;
    engine::Label* NewCoinLabel = nullptr;
    engine::Button* CloseButton = nullptr;
    engine::Button* MapButtons[kMaps] = {};
    // The info area's main button: get keys, back or go (null while none).
    engine::Button* ActionButton = nullptr;
    engine::Button* ChangeButton = nullptr;
    engine::Button* PlusButton = nullptr;
    engine::Button* MinusButton = nullptr;
    engine::Ptr<engine::EventListenerTouchOneByOne> TouchListener;

private:
    void buildMapButton(int map);
    void buildKeysInfo();
    void buildExchange();
    void showCoins();
    void leave(engine::Widget* button);
    engine::Button* colourButton(int colour, const char* caption, engine::Vec2 at, float scale,
                                 int size);
};

// Lets the map open the chooser (the application calls it at launch).
void RegisterMapAdventurePopup();
