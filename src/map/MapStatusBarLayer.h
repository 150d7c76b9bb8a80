// The world map's top bar: hero level and experience, the current map's
// coins, the gems and the stamina (five icons with the refill countdown, or
// the infinite-stamina countdown), with the stamina + button.
//
// The coin and gem labels show counts of their own (ShowMoneyValue,
// ShowGemsValue): a flight stores its whole amount when it starts and the
// arriving icons raise only the shown counts, so what is shown may lag the
// saved value while icons are in the air, never the other way round.
#pragma once

#include "data/DataReadGame.h"
#include "engine/base/Types.h"
#include "engine/core/Layer.h"

namespace engine {
class Button;
class Label;
class Node;
class ProgressTimer;
class Sprite;
}  // namespace engine

class SceneLevelMap;

class MapStatusBarLayer : public engine::Layer, public DataReadGame {
public:
    static constexpr int kVitIcons = 5;
    static constexpr int kVitMax = 5;
    // The stamina looks.
    static constexpr int kLookNormal = 0;
    static constexpr int kLookEmpty = 1;
    static constexpr int kLookInfinite = 2;

    // The bar of a map, built from the saved values; `staminaSpent`: the
    // level just left cost a point that is shown dropping away. Null when
    // building fails.
    static MapStatusBarLayer* create(SceneLevelMap* map, bool staminaSpent = false);
    virtual bool init(SceneLevelMap* map, bool staminaSpent);

    // Adds the amount to the current map's saved coins and to the shown
    // coins; with bounce the coin icon pulses, otherwise with particle the
    // goods-unlocked sparkle plays on it.
    void UpDataMoneyLabel(int amount, bool particle, bool bounce);
    // Shows the saved coins again, with the sparkle.
    void UpDataMoneyLabel();
    // Saves the amount at once; 100 to 1000 count up in five steps 0.15 s
    // apart, any other amount is shown at once with the sparkle.
    void UpDataMoneyLabelLight(int amount);
    // Adds the amount to the saved gems and to the shown gems; with bounce the
    // gem icon pulses, otherwise 50 gems or more sparkle with sound.
    void UpDataGemsLabel(int amount, bool bounce);
    // Shows the saved gems again, with the sparkle and its sound.
    void UpDataGemsLabel();
    // Saves the amount at once; up to 10 count up one gem per 0.15 s, more
    // is shown at once.
    void UpDataGemsLabelLight(int amount);
    // Raises the shown coins (gems) by a share already saved, with the pulse.
    void ShowArrivedMoney(int share);
    void ShowArrivedGems(int share);
    // Adds experience to the bar's running value (the caller has saved it)
    // and levels the hero up by one when the level's need is reached.
    void UpDataProTimeAddExp(int experience);
    // A hero level-up is due: the saved experience reaches the need of the
    // saved level (never without a need in the table).
    bool AddExpBoolUp() const;

    // Adds minutes of infinite stamina (saved at once with a fresh stamp),
    // switches to the infinite look and starts its countdown.
    void SetInfinityTime(int minutes);
    // After stamina was bought or granted: normal look, 00:00, icons 0 to
    // count - 1 pop in; 5 or more stops the refill countdown. The shown count
    // is reloaded from the saved one.
    void BuyMaxVitAct(int count);
    void UpDataVitNumValue();
    // After a return to the foreground: infinite-stamina seconds, stamina
    // catch-up, seconds to the next point and the count, then the icons.
    void UpDataBackstageVitShowNum();
    void SetShowVitUIId(int look);
    // One stamina icon pops in (gained) or drops away (spent).
    void AddVitActPlay(bool gained, int index);
    // The + button was released on it: the map's stamina popup opens.
    void AddVitButtonUp();

    SceneLevelMap* MapScene = nullptr;
    engine::Size VisibleSize;
    engine::Sprite* BarBg = nullptr;
    engine::Sprite* GemIcon = nullptr;
    engine::Sprite* CoinIcon = nullptr;
    bool BoolVitSpent = false;
    int ShowMoneyValue = 0;
    int ShowGemsValue = 0;
    int ShowExpValue = 0;
    engine::Label* LevelLabel = nullptr;
    engine::Label* ExpLabel = nullptr;
    engine::ProgressTimer* ExpProBar = nullptr;
    engine::Label* CoinLabel = nullptr;
    engine::Label* GemLabel = nullptr;
    engine::Sprite* VitBg = nullptr;
    engine::Sprite* VitIcons[kVitIcons] = {};
    engine::Label* VitTimeLabel = nullptr;
    engine::Button* AddVitBtn = nullptr;
    engine::Sprite* AddVitFrame = nullptr;
    engine::Node* VitIconNode = nullptr;
    int VitNum = 0;
    int VitSurplusTime = 0;
    // Where the reward flights land: the experience bar, coin and gem icons.
    engine::Node* ExpAim = nullptr;
    engine::Node* CoinAim = nullptr;
    engine::Node* GemAim = nullptr;
    bool BoolInfinityShow = false;
    bool BoolInfinityTimeRun = false;
    engine::Label* InfinityTimeLabel = nullptr;
    engine::Node* InfinityNode = nullptr;

private:
    void buildExperience();
    void buildCounters();
    void buildStamina();
    void buildAddVitButton();
    void buildInfinity();
    // Winnings that fly in on entry start off the shown and saved values.
    void takeOffWinnings(int& coins);
    // The experience of hero level `level` (levels past the table take its last).
    int levelNeed(int level) const;
    void showExperience(float percent, int need);
    void UpPlayerExpValue();
    void showVitIcons();
    void AddVitAutoTime();
    void AddVitAutoInfinityTime();
    void showVitTime();
    void showInfinityTime();
};
