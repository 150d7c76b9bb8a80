/*
 * Creates the candy node; its build and redraw calls have empty bodies and change nothing.
 */
#include "level/GameCandiesNode.h"

GameCandiesNode* GameCandiesNode::create() {
    return engine::createObject<GameCandiesNode>();
}

void GameCandiesNode::CreateGameCandies(GameScene* /*scene*/) {}

void GameCandiesNode::UpDataAllCandiesNum(bool /*animate*/) {}
