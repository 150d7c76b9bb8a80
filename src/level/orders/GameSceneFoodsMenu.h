// The in-level foods menu: a button beside the pause button (houses 5 and 8,
// both party venues, the beach from its fourth award level) that opens a
// board with the restaurant's food list; the board pauses the level until a
// tap outside it.
#pragma once

#include "data/DataGame.h"
#include "engine/ui/Widget.h"
#include "toolkit/TouchParentLayer.h"

class GameSceneFoodsMenu : public TouchParentLayer, public DataGame {
public:
    static GameSceneFoodsMenu* create(engine::Node* parent);
    ~GameSceneFoodsMenu() override;
    using TouchParentLayer::init;
    virtual bool init(engine::Node* parent);
    const char* typeName() const override { return "GameSceneFoodsMenu"; }

    // Whether the running level has the button.
    static bool LevelHasFoodsMenu();
    void CreateMenuFoodsBtnInit();
    void MenuFoodsButton(engine::Widget* button, engine::TouchEventType type);

    engine::Node* ParentLayer = nullptr;
    bool BoolTeachCircle = false;
    engine::Node* TeachCircleNode = nullptr;
};

class FoodsMenuHintLayer : public TouchParentLayer, public DataGame {
public:
    static FoodsMenuHintLayer* create();
    ~FoodsMenuHintLayer() override;
    bool init() override;
    const char* typeName() const override { return "FoodsMenuHintLayer"; }

    void CreateHintUI();
    // Always true: no touch passes below the board.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    bool BoolTouchClose = true;
};
