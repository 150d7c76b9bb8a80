// The video milestones popup: every finished rewarded video raises one
// saved count, shown on a bar with three prizes, each claimed once by a tap
// when its milestone is reached: a chest of 10 special cloth pieces at 10
// videos, one of 20 at 25, and hero 4's special outfit (unlocked, not worn)
// at 50. A chest not yet reached shows what it holds in a bubble.
#pragma once

#include <array>

#include "toolkit/TouchParentLayer.h"

namespace engine {
class Button;
class Node;
class ProgressTimer;
class Sprite;
}  // namespace engine

class SceneLevelMap;

class MapAdsCloth : public TouchParentLayer {
public:
    static constexpr int kPrizes = 3;
    static constexpr int kOutfitPrize = 2;
    static constexpr int kOutfitHero = 4;
    static constexpr int kFigureTag = 410;
    static constexpr std::array<int, kPrizes> kMilestones{10, 25, 50};
    static constexpr const char* kChestFile = "GameAction/MapSceneAct/DayTask_Award.csb";
    static constexpr const char* kFigureFile = "GameAction/PeopleAct/PeopleNode_Sp_4_0.csb";

    static MapAdsCloth* create();
    bool init() override;
    const char* typeName() const override { return "MapAdsCloth"; }

    void CreateAdsClothLayer(SceneLevelMap* map);
    void CreateBarPor();
    // A click on prize 0, 1 (the chests) or 2 (the outfit).
    void BtnAwardFunc(int prize);
    void PlayGetAwardAct(int prize);
    // Hides a visible hint bubble; claims every touch.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ClearButtonFunc();
    // Closes at once (no animation); the queue goes on.
    void ClearThisLayer();

    // The bar's fill for a video count: 2 % a video, full at 50.
    static float BarPercent(int count);

    SceneLevelMap* LevelMap = nullptr;
    engine::Sprite* Board = nullptr;
    std::array<int, 2> ChestDebrisNum{10, 20};
    int Cycle = 0;
    int VideoCount = 0;
    std::array<engine::Node*, 2> Chests{};
    std::array<engine::Button*, kPrizes> TouchButtons{};
    engine::Sprite* HintBubble = nullptr;
    engine::Sprite* OutfitIcon = nullptr;
    engine::ProgressTimer* Bar = nullptr;
    engine::Button* CloseButton = nullptr;
    std::array<bool, kPrizes> BoolClaimable{};
    std::array<bool, 2> BoolHintAllowed{true, true};
    bool BoolHintShown = false;
    int HintChest = -1;
    bool BoolClosing = false;

private:
    bool claimed(int prize) const;
    void showHint(int chest);
    void hideHint();
    void playFigure();
};
