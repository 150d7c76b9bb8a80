// The two candy buttons at the top of a level: one candy from the candy
// store gives the waiting customer with the least patience full patience
// again; one all-candies prop (prop 1) gives every waiting customer full
// patience and holds it for 6 s (run by the level scene).
#pragma once

#include "data/DataReadGame.h"
#include "toolkit/ShadowLayer.h"

namespace engine {
class Label;
class Widget;
enum class TouchEventType;
}  // namespace engine

class GameScene;

class GameCandiesNode : public ShadowLayer, public DataReadGame {
public:
    static constexpr int kOneCandiesProp = 0;
    static constexpr int kAllCandiesProp = 1;

    static GameCandiesNode* create();
    bool init() override;
    const char* typeName() const override { return "GameCandiesNode"; }

    // Builds the two buttons on the level scene's game layer.
    void CreateGameCandies(GameScene* scene);
    void CandiesOneButton(engine::Widget* sender, engine::TouchEventType type);
    void CandiesAllButton(engine::Widget* sender, engine::TouchEventType type);
    // Shows the candies in store, after spending one when `spend`.
    void UpDataCandiesNum(bool spend);
    // Shows the all-candies props, after spending one when `spend`.
    void UpDataAllCandiesNum(bool spend);
    // Full patience for the waiting customer with the least; nothing (and
    // nothing spent) without a candy, a waiting customer, or during the freeze.
    void UseOneCandiesFunc();

    GameScene* GameSceneThis = nullptr;
    engine::Label* CandiesOneLabel = nullptr;
    engine::Label* CandiesAllLabel = nullptr;

private:
    engine::Label* createButton(int prop, engine::Vec2 position, engine::Vec2 logoPosition,
                                int count,
                                void (GameCandiesNode::*handler)(engine::Widget*,
                                                                 engine::TouchEventType));
    // The press look; true on a release inside the button.
    static bool pressed(engine::Widget* sender, engine::TouchEventType type);
};
