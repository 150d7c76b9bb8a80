// The map's video roulette, reached through the map screen (the map holds
// it while it is open). A watched video runs a selector around a ring of
// eight prizes to one drawn at random; the award layer inside shows the
// prize, pays it, and offers to triple it for a second video. One prize adds
// luck points: at 1000 hero 5's special outfit is granted and worn, and the
// luck prize is no longer drawn.
#pragma once

#include <array>

#include "engine/base/Types.h"
#include "toolkit/TouchParentLayer.h"

namespace engine {
class Button;
class Label;
class ProgressTimer;
class Sprite;
}  // namespace engine

class FreeMovieAwardLayer;
class SceneLevelMap;

class MapFreeMovieLayer : public TouchParentLayer {
public:
    static constexpr int kPrizes = 8;
    static constexpr int kDraws = 20;  // a draw is one of 20 equal chances
    static constexpr int kLuckFull = 1000;
    static constexpr int kLuckPrize = 7;
    static constexpr int kOutfitHero = 5;
    static constexpr int kSpinAward = 10;
    static constexpr int kTripleAward = 11;
    static constexpr int kAgainAward = 12;
    static constexpr int kVideoKind = 8;
    static constexpr float kStepEvery = 0.12f;
    static constexpr float kBlinkEvery = 0.13f;
    static constexpr int kBlinks = 5;  // then the award, one blink step later
    static constexpr int kSelectorZ = 10;
    static constexpr int kAwardZ = 20;

    // One prize of the ring.
    struct Prize {
        int LuckAwardNum;
        int weightBelowFull;  // chances in 20 while luck is below 1000
        int weightFull;       // and from 1000 on
        int ringPlace;
        int LuckRunAddStep;  // a run for the prize has 16 + this many steps
    };
    static const std::array<Prize, kPrizes>& PrizeTable();
    // The prize of draw r (0-19) for the luck counter.
    static int DrawPrize(int r, int luck);
    // The steps of a run to the prize; its last lands on the prize's place.
    static int RunSteps(int prize);

    static MapFreeMovieLayer* create(SceneLevelMap* map);
    using ShadowLayer::init;
    virtual bool init(SceneLevelMap* map);
    const char* typeName() const override { return "MapFreeMovieLayer"; }

    void InitLuckLayer();
    void InitGoodsCreate();
    // Shows the luck counter (1000 at most) and grants the outfit at 1000.
    void UpClothingNum();

    // The buttons' releases: both act only while no spin runs.
    void MovieGetButton();
    void ClearButtonFunc();

    // The video awards. Each acts only in the state that waits for it and
    // otherwise does nothing: a spin only while idle with nothing shown, the
    // triple only on a first screen, the spin again only on a tripled one.
    virtual void RunLuckActFunc();
    virtual void PlayMovieEndThree();
    virtual void PlayAgainLuck();
    // One step of a run: the selector moves to the next ring place; the last
    // step blinks and then shows the prize.
    void ActGoodsRunEnd(int step, int steps, int prize);
    // Closes at once (no animation).
    void ClearThisLayer();

    // A spin draws and runs (called again by the award layer's spin again).
    void StartSpin();
    bool Idle() const;

    SceneLevelMap* LevelMap = nullptr;
    engine::Sprite* Board = nullptr;
    engine::Sprite* Selector = nullptr;
    engine::Button* WatchButton = nullptr;
    engine::Button* CloseButton = nullptr;
    engine::ProgressTimer* LuckBar = nullptr;
    engine::Label* LuckLabel = nullptr;
    FreeMovieAwardLayer* AwardLayer = nullptr;
    int LuckSelectId = 0;
    bool BoolLuckFree = true;
    bool BoolClosing = false;
    std::array<engine::Vec2, kPrizes> LuckSelectPost{};

private:
    void close();
    engine::Node* WatchCaption = nullptr;
};
