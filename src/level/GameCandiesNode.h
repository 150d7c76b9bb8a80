// The in-level candy buttons. So far what the level scene's set-up and pause
// hand-over call.
#pragma once

#include "engine/core/Node.h"

class GameScene;

class GameCandiesNode : public engine::Node {
public:
    static GameCandiesNode* create();
    const char* typeName() const override { return "GameCandiesNode"; }

    // Builds the buttons for the level scene.
    void CreateGameCandies(GameScene* scene);
    // Redraws the all-candies counter.
    void UpDataAllCandiesNum(bool animate);
};
