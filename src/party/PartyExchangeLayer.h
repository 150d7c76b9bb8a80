// The party's shell exchange over the party level popup: shells won in
// party levels buy gems, 15 for 15, as often as they last. After a trade
// the level popup redraws its shell count. It dims the screen, swallows
// touches and closes on a tap outside its board.
#pragma once

#include "data/DataGame.h"
#include "toolkit/TouchParentLayer.h"

namespace engine {
class Button;
class Label;
class Sprite;
class Widget;
enum class TouchEventType;
}  // namespace engine

class PartyPopupHost;

class PartyExchangeLayer : public TouchParentLayer, public DataGame {
public:
    static constexpr int kGemsPrice = 15;
    static constexpr int kGemsGiven = 15;

    static PartyExchangeLayer* create();
    bool init() override;
    const char* typeName() const override { return "PartyExchangeLayer"; }

    void CreateExchangeUi(PartyPopupHost* levelInfo);
    // The map's shells are at least n.
    bool BoolShellNumPrece(int n) const;
    // Takes n shells from the map's saved count and redraws the label.
    void UpShellNum(int n);
    // The gems offer: with enough shells the trade is saved and the level
    // popup redraws its count; true when traded.
    bool BuyGems();
    void BuyGemsButtonFunc(engine::Widget* button, engine::TouchEventType type);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    PartyPopupHost* LevelInfo = nullptr;
    engine::Sprite* Board = nullptr;
    engine::Label* ShellLabel = nullptr;
    engine::Button* GemsButton = nullptr;
    bool BoolTouchClose = false;
};
