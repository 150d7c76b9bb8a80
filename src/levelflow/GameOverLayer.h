// The level-end popup (on the running scene at z 13, tag 4). At creation it
// gives back the stamina point the level's start took (a win only), decides
// the outcome and builds the win board (GameOverLayerWin.cpp: stars, next
// level, key, coins, experience, shells, the reward cards and the
// double-money video) or the loss board (GameOverLayerLose.cpp: the stamina
// point's loss, the target summary, again / upgrade / use-prop and close).
// Every way out writes how the map is entered and starts the map's loading.
#pragma once

#include "data/DataHouseLevelId.h"
#include "data/DataReadGame.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/input/EventListener.h"
#include "toolkit/ShadowLayer.h"

namespace engine {
class Button;
class Label;
class Sprite;
class Widget;
enum class TouchEventType;
}  // namespace engine

class GameScene;

class GameOverLayer : public ShadowLayer, public DataReadGame, public DataHouseLevelId {
public:
    // What a reward card shows.
    enum CardKind : int { CardCoins = 0, CardExp = 1, CardKey = 2, CardShells = 3 };
    static constexpr int kMaxCards = 3;
    static constexpr int kDoubleMoneyAward = 4;
    static constexpr int kDoubleMoneyDayKind = 3;
    static constexpr int kZRetry = 2;

    static GameOverLayer* create(GameScene* scene);
    using ShadowLayer::init;
    bool init(GameScene* scene);
    const char* typeName() const override { return "GameOverLayer"; }
    // The listener that takes every touch while the board stands.
    void touchDispatcher();

    // The rewarded video of the double-money offer was watched: the won
    // coins are credited once more and the next interstitial is skipped.
    virtual void AdsDoubleMoney();

    // Buttons (act on Ended).
    void WinNextCookingButton(engine::Widget* button, engine::TouchEventType type);
    void WinClearButton(engine::Widget* button, engine::TouchEventType type);
    void AdsMovieCookingButton(engine::Widget* button, engine::TouchEventType type);
    void LoseClearButton(engine::Widget* button, engine::TouchEventType type);
    void LoseUpGoodsButton(engine::Widget* button, engine::TouchEventType type);
    void LoseAgainButton(engine::Widget* button, engine::TouchEventType type);
    void LoseUsePropButton(engine::Widget* button, engine::TouchEventType type);

    // The target was met and no rescue was declined.
    bool IsWin() const { return BoolWin; }
    // The experience of a won level at variant v (0 for a missing cell).
    static int GetWinReadExpValue(int variant);

    GameScene* OwnerScene = nullptr;
    int ComeInKind = 0;  // EnumMapComeInKind
    int WinMoneyNum = 0;
    int WinExpNum = 0;
    bool BoolVitLost = false;
    int KeyLevelStar = 0;
    engine::Button* NextButton = nullptr;
    engine::Button* MovieButton = nullptr;
    engine::Button* CloseButton = nullptr;
    engine::Label* MoneyLabel = nullptr;
    engine::Sprite* WinBoard = nullptr;
    engine::Sprite* LoseBoard = nullptr;
    engine::Button* AgainButton = nullptr;
    engine::Button* SecondButton = nullptr;  // upgrade, or use-prop when nothing can be upgraded
    bool SecondIsUseProp = false;
    engine::Label* ProgressLabel = nullptr;
    engine::Label* TitleLabel = nullptr;
    engine::Label* LevelLabel = nullptr;
    engine::Label* HintLabel = nullptr;  // the loss board's bubble text
    engine::Sprite* CardNodes[kMaxCards] = {};
    CardKind CardKinds[kMaxCards] = {};
    int CardCount = 0;

private:
    void GameWinLayerUI();
    void WinDataCountStar();
    void WinDataCountStarParty();
    void WinCardCrate(engine::Sprite* board, int variant);
    int CountWinMoney();
    void CreateDoubleMoneyOffer(engine::Sprite* board);
    void GameWinParticleAct(engine::Sprite* board);
    void GameLoseLayerUI();
    void CreateLoseInfoText(engine::Sprite* board);
    // The board's title and its "Level %d" line.
    void CreateBoardTitle(engine::Sprite* board, const char* keyFormat, engine::Vec2 at,
                          engine::Color3B colour, engine::Color4B outline);
    void CreateLevelLine(engine::Sprite* board, engine::Vec2 at);
    // Adds `n` to coin achievement 0 of the house or, in party levels, of
    // the current map's party; likewise for any achievement `k`.
    static void AddAchievement(int k, int n);
    // Writes the map's entry, sets the loading kind and adds the curtain.
    void LeaveToMap(int level, int comeIn, int money, int exp, bool vitSpent);
    // Hides the loss board for the retry popup.
    void OpenRetry(engine::Widget* button);

    bool BoolWin = false;
    bool BoolMoneyDoubled = false;
    bool BoolLeaving = false;  // the map's entry is written
    engine::Ptr<engine::EventListenerTouchOneByOne> TouchListener;
};
