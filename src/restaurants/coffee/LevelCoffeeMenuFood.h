// The coffee shop's recipe book: a popup over a paused level with a mug
// page and a glass page, each row a drink with its ingredients in order and
// the cup after each step. Rows whose drink customers cannot order in this
// level are faded. The page shown last stays in the scene's MenuOptionId.
#pragma once

#include "data/CoffeeData.h"
#include "engine/base/Ref.h"
#include "engine/input/EventListener.h"
#include "engine/ui/Widget.h"
#include "restaurants/coffee/CoffeeLayout.h"
#include "toolkit/ShadowLayer.h"

namespace engine {
class Button;
class Layer;
class Sprite;
}  // namespace engine

class GameSceneCoffee;

class LevelCoffeeMenuFood : public ShadowLayer, public CoffeeData {
public:
    static constexpr int kRowFaded = 80;
    static constexpr int kBaseFaded = 140;

    static LevelCoffeeMenuFood* create(GameSceneCoffee* scene);
    using ShadowLayer::init;
    virtual bool init(GameSceneCoffee* scene);
    const char* typeName() const override { return "LevelCoffeeMenuFood"; }

    // Every touch is the book's: nothing below it can be touched.
    virtual bool onTouchBegan(engine::Touch*, engine::Event*) { return true; }
    virtual void onTouchMoved(engine::Touch*, engine::Event*) {}
    virtual void onTouchEnded(engine::Touch*, engine::Event*) {}
    virtual void onTouchCancelled(engine::Touch*, engine::Event*) {}

    // Whether customers may order the dish in the running level.
    static bool RowAvailable(int dish);

    void ClearButton(engine::Widget* button, engine::TouchEventType type);
    void MugButtonFunc();
    void GlassButtonFunc();
    // Shows a page (0 mugs, 1 glasses) without a sound.
    void SetOptionButton(int page);

    GameSceneCoffee* Coffee = nullptr;
    engine::Sprite* Board = nullptr;
    engine::Sprite* Top = nullptr;
    engine::Layer* Page[2] = {};
    // The tabs: [page][0] front, [page][1] back.
    engine::Sprite* Tab[2][2] = {};
    engine::Button* CloseButton = nullptr;
    engine::Sprite* RowBase[2][coffee::kBookRows] = {};
    bool RowBright[2][coffee::kBookRows] = {};

private:
    void CreateMenuUI();
    void CreateOptionButton();
    void CreateFoodPage(int page, const coffee::BookRow (&rows)[coffee::kBookRows]);
    void SetFoodNodeLogo(engine::Sprite* box, int page, const char* step);
    void showPage(int page);

    engine::Ptr<engine::EventListenerTouchOneByOne> TouchListener;
};
