// The party's box over the party level popup: the four rewards of the
// party's award level (gems, shells, outfit pieces of the map, minutes of
// infinite stamina) pop up in a row, and 0.8 s later a tap collects them
// all, raises the award level by one and closes the box, after which the
// level popup opens its next stretch of levels.
#pragma once

#include "data/DataGame.h"
#include "toolkit/TouchParentLayer.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class PartyPopupHost;

class BoxLevelAwardLayer : public TouchParentLayer, public DataGame {
public:
    static constexpr int kAwardLevels = 8;
    static constexpr int kRewards = 4;
    // The award levels whose box can be collected; another saved value is
    // a corrupt or restored store and pays nothing.
    static constexpr int kFirstBoxLevel = 0;
    static constexpr int kLastBoxLevel = 6;
    enum Reward : int { Gems = 0, Shells = 1, Pieces = 2, InfiniteMinutes = 3 };
    static constexpr float kCollectDelay = 0.8f;

    using RewardTable = int[kAwardLevels][kRewards];

    // The box with its rewards by award level, not yet collectable.
    static BoxLevelAwardLayer* create(const RewardTable& table);
    bool init() override;
    const char* typeName() const override { return "BoxLevelAwardLayer"; }

    // Shows the rewards of the current map's award level; the host is the
    // level popup, which also reaches the map's top bar.
    void CreateBoxLevelUI(PartyPopupHost* levelInfo);
    // Pays the row of the award level and raises it by one; nothing outside
    // award levels 0 to 6 (logged). True when paid.
    bool GetAwardFunc();

    // Every touch is taken; once collectable, the first collects and closes.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    int BoxAwardTable[kAwardLevels][kRewards] = {};
    bool BoolTouchCollect = false;
    PartyPopupHost* LevelInfo = nullptr;
    engine::Sprite* Lights[kRewards] = {};
    engine::Label* AmountLabels[kRewards] = {};
    engine::Label* CollectText = nullptr;
};
