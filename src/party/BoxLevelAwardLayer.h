// The party's box over the party level popup: the four rewards of the
// party's award level (gems, shells, outfit pieces of the map, minutes of
// infinite stamina) pop up, and 0.8 s later a tap collects them all, raises
// the award level by one and closes the box, after which the level popup
// opens its next stretch of levels.
#pragma once

#include "data/DataGame.h"
#include "toolkit/TouchParentLayer.h"

namespace engine {
class Sprite;
}  // namespace engine

class PartyPopupHost;

class BoxLevelAwardLayer : public TouchParentLayer, public DataGame {
public:
    static constexpr int kAwardLevels = 8;
    static constexpr int kRewards = 4;
    enum Reward : int { Gems = 0, Shells = 1, Pieces = 2, InfiniteMinutes = 3 };
    static constexpr float kCollectDelay = 0.8f;

    using RewardTable = int[kAwardLevels][kRewards];

    static BoxLevelAwardLayer* create(const RewardTable& table);
    bool init() override;
    const char* typeName() const override { return "BoxLevelAwardLayer"; }

    void CreateBoxLevelUI(PartyPopupHost* levelInfo);
    // Pays the row of the award level, raises it and tells the level popup;
    // once only, and nothing at a level without a box (3, 7, final).
    void CollectAward();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    int AwardTable[kAwardLevels][kRewards] = {};
    PartyPopupHost* LevelInfo = nullptr;
    engine::Sprite* Board = nullptr;
    bool BoolTouch = false;
    bool BoolCollected = false;
};
