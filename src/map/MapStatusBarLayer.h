// The world map's top bar: hero level and experience, the current map's
// coins, the gems and the stamina icons. So far the counters that the reward
// flights and the return to the foreground drive.
//
// The coin and gem labels show counts of their own (ShowMoneyValue,
// ShowGemsValue): a flight stores its whole amount when it starts and the
// arriving icons raise only the shown counts, so what is shown may lag the
// saved value while icons are in the air, never the other way round.
#pragma once

#include "data/DataReadGame.h"
#include "engine/core/Layer.h"

namespace engine {
class Label;
class ProgressTimer;
class Sprite;
}  // namespace engine

class SceneLevelMap;

class MapStatusBarLayer : public engine::Layer, public DataReadGame {
public:
    static constexpr int kVitIcons = 5;

    // The bar of a map, built from the saved values; null when building fails.
    static MapStatusBarLayer* create(SceneLevelMap* map);
    virtual bool init(SceneLevelMap* map);

    // Adds the amount to the current map's saved coins and to the shown
    // coins; with bounce the coin icon pulses, otherwise with particle the
    // goods-unlocked sparkle plays on it.
    void UpDataMoneyLabel(int amount, bool particle, bool bounce);
    // Adds the amount to the saved gems and to the shown gems; with bounce the
    // gem icon pulses, otherwise 50 gems or more sparkle with sound.
    void UpDataGemsLabel(int amount, bool bounce);
    // Raises the shown coins (gems) by a share already saved, with the pulse.
    void ShowArrivedMoney(int share);
    void ShowArrivedGems(int share);
    // Adds experience to the bar's running value (the caller has saved it)
    // and levels the hero up by one when the level's need is reached.
    void UpDataProTimeAddExp(int experience);
    // After a return to the foreground: infinite-stamina seconds, stamina
    // catch-up, seconds to the next point and the count, then the icons.
    void UpDataBackstageVitShowNum();

    SceneLevelMap* MapScene = nullptr;
    int ShowMoneyValue = 0;
    int ShowGemsValue = 0;
    int ShowExpValue = 0;
    int VitNum = 0;
    int VitSurplusTime = 0;
    engine::Sprite* CoinIcon = nullptr;
    engine::Sprite* GemIcon = nullptr;
    engine::Label* CoinLabel = nullptr;
    engine::Label* GemLabel = nullptr;
    engine::Label* LevelLabel = nullptr;
    engine::Label* ExpLabel = nullptr;
    engine::ProgressTimer* ExpProBar = nullptr;
    engine::Sprite* VitIcons[kVitIcons] = {};

private:
    void buildCounters();
    void buildStamina();
    // The experience of hero level `level` (levels past the table take its last).
    int levelNeed(int level) const;
    void showExperience(float percent, int need);
    void UpPlayerExpValue();
    void showVitIcons();
};
