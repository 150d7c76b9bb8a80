// The map's top bar: its building, the coin and gem counters with their
// count-ups, and experience with the hero's level-up.
#include "map/MapStatusBarLayer.h"

#include <algorithm>
#include <functional>
#include <string>

#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/IntMath.h"
#include "data/SavedBounds.h"
#include "data/SavedKeys.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ProgressTimer.h"
#include "map/SceneLevelMap.h"
#include "toolkit/GameControl.h"

namespace {

using GC = GameControl;

constexpr const char* kNumberFont = "Fonts_num";
constexpr engine::Color3B kCountColour{255, 238, 229};
constexpr engine::Color4B kCountOutline{68, 26, 0, 255};
constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr float kBarY = 670;

// Smaller gains change the label without a sparkle in UpDataGemsLabel.
constexpr int kGemSparkleFrom = 50;
// Count-ups: coins from 100 to 1000 in five steps, gems up to 10 one by one.
constexpr double kCountStep = 0.15;
constexpr int kCoinStepsFrom = 100;
constexpr int kCoinStepsTo = 1000;
constexpr int kCoinSteps = 5;
constexpr int kGemStepsTo = 10;

// Both scales are absolute and the last is 1.0, the scale the icons are created with, so repeated
// bounces don't make an icon grow.
void bounce(engine::Node* icon) {
    if (!icon) return;
    icon->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1, 1.1f),
                                             engine::ScaleTo::create(0.1, 1.0f)));
}

engine::Label* countLabel(int value, engine::Node* parent, engine::Vec2 at, int size, int z,
                          int outline) {
    engine::Label* label = GC::GetNumLabel(GC::GetThousandParseNum(value), parent, at, kNumberFont,
                                           size, kCountColour, kCountOutline, outline);
    if (label) label->setLocalZOrder(z);
    return label;
}

void setCount(engine::Label* label, int value) {
    // Uses the same number format as countLabel, so a count looks the same when built and when
    // updated.
    if (label) label->setString(GC::GetThousandParseNum(value));
}

int savedInt(const char* key, int defaultValue) {
    // For keys with one value in the whole game. Coins are saved under a map id in the first of
    // these three places, so they are not read through here.
    return GC::GetIntDataInfoValue(key, defaultValue, -1, -1, -1);
}

// Runs `step` after `delay` seconds on the node.
void later(engine::Node* node, double delay, std::function<void()> step) {
    // The wait is an action on the node, so stopping all the node's actions also drops the step.
    node->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                             engine::CallFunc::create(std::move(step))));
}

}  // namespace

MapStatusBarLayer* MapStatusBarLayer::create(SceneLevelMap* map, bool staminaSpent) {
    return engine::createObject<MapStatusBarLayer>(map, staminaSpent);
}

bool MapStatusBarLayer::init(SceneLevelMap* map, bool staminaSpent) {
    if (!engine::Layer::init()) return false;
    VisibleSize = engine::Director::instance().getVisibleSize();
    MapScene = map;
    BoolVitSpent = staminaSpent;
    ReadPlayerLevelInfoData();
    BarBg = GC::CreateSpriteWith("SceneMap/StatusBar/StatusBar_bg.png", this, 0,
                                 {VisibleSize.width / 2, kBarY}, 1, kCentre);
    if (!BarBg) return false;
    buildExperience();
    buildCounters();
    buildStamina();
    // Drawn only now because buildCounters may lower ShowExpValue through takeOffWinnings after
    // buildExperience has read it. It also replaces the placeholder level 0 and "0/0".
    UpPlayerExpValue();
    ExpAim = ExpProBar;
    CoinAim = CoinIcon;
    GemAim = GemIcon;
    return true;
}

void MapStatusBarLayer::buildExperience() {
    engine::Sprite* badge =
        GC::CreateSpriteWith("SceneMap/StatusBar/lv_bg.png", BarBg, 5, {52, 59}, 1, kCentre);
    LevelLabel = countLabel(0, badge, {43, 44}, 36, 2, 2);
    ExpProBar = GC::CreateProgressTimer("SceneMap/StatusBar/exp_pro.png",
                                        engine::ProgressTimer::Type::Bar, {138, 65}, false);
    BarBg->addChild(ExpProBar, 3);
    ExpProBar->setPercentage(0);
    ExpLabel =
        GC::GetNumLabel("0/0", BarBg, {146, 64}, kNumberFont, 20, kCountColour, kCountOutline, 1);
    ExpLabel->setLocalZOrder(4);
    ShowExpValue = savedInt(saved_keys::kHeroExp, 0);
}

void MapStatusBarLayer::buildCounters() {
    CoinIcon = GC::CreateSpriteWith(GC::GetMapMoneyStrPath(), BarBg, 5, {260, 61}, 1, kCentre);
    int coins = GlobalDataSave::GetNowMapMoneySum();
    // Must come before the label is made, so the bar opens with the count from before the
    // winnings.
    takeOffWinnings(coins);
    ShowMoneyValue = coins;
    CoinLabel = countLabel(ShowMoneyValue, BarBg, {355, 65}, 36, 4, 1);

    GemIcon = GC::CreateSpriteWith("GameUI/Logo_Dia.png", BarBg, 5, {478, 61}, 1, kCentre);
    ShowGemsValue = GlobalDataSave::GetNowDiamondSum();
    GemLabel = countLabel(ShowGemsValue, BarBg, {549, 65}, 36, 4, 1);
}

// Sets the saved and the shown values back by what was just won, so the flights can count them up
// again. With 500 coins saved and 120 of them won, the store and the label both start at 380.
// `coins` is changed in place for the caller.
void MapStatusBarLayer::takeOffWinnings(int& coins) {
    // The map's entry gives both back in this same build (experience at once,
    // coins as their flight starts), so the store never keeps the lowered values.
    if (!MapScene || !MapScene->BoolFlyWinnings) return;
    // The test for more than zero also keeps the negation below from overflowing.
    if (DataStaticMap.WinExpNum > 0) {
        const int lowered =
            SaturatingAdd(savedInt(saved_keys::kHeroExp, 0), -DataStaticMap.WinExpNum);
        GC::SetIntDataInfoValue(saved_keys::kHeroExp, lowered, -1, -1, -1);
        ShowExpValue = lowered;
    }
    if (DataStaticMap.WinMoneyNum > 0) {
        coins = SaturatingAdd(coins, -DataStaticMap.WinMoneyNum);
        GC::SetIntDataInfoValue(saved_keys::kMapMoney, coins, DataStaticMap.MapId, -1, -1);
    }
}

// Adds the amount to the store and to the shown count separately, so a shown count that lags
// behind the store keeps its distance. When both effects are asked for, the bounce wins over the
// particle.
void MapStatusBarLayer::UpDataMoneyLabel(int amount, bool particle, bool bounceIcon) {
    GC::SetAddIntDataInfoValue(saved_keys::kMapMoney, amount, DataStaticMap.MapId, -1);
    ShowMoneyValue = SaturatingAdd(ShowMoneyValue, amount);
    setCount(CoinLabel, ShowMoneyValue);
    if (bounceIcon) {
        bounce(CoinIcon);
    } else if (particle) {
        GC::CreateClearGoodsParticle(this, CoinIcon, false, {90, 0});
    }
}

void MapStatusBarLayer::UpDataMoneyLabel() {
    // Takes the saved total as it is, which drops any difference between the shown count and the
    // store.
    ShowMoneyValue = GlobalDataSave::GetNowMapMoneySum();
    setCount(CoinLabel, ShowMoneyValue);
    GC::CreateClearGoodsParticle(this, CoinIcon, false, {90, 0});
}

void MapStatusBarLayer::UpDataMoneyLabelLight(int amount) {
    GC::SetAddIntDataInfoValue(saved_keys::kMapMoney, amount, DataStaticMap.MapId, -1);
    // The full amount goes into ShowMoneyValue at once and only the label lags, so the steps below
    // count from this older value.
    const int old = ShowMoneyValue;
    ShowMoneyValue = SaturatingAdd(old, amount);
    // Both limits are included in the count-up: 100 and 1000 run in steps, 99 and 1001 jump
    // straight to the total.
    if (amount < kCoinStepsFrom || amount > kCoinStepsTo) {
        setCount(CoinLabel, ShowMoneyValue);
        GC::CreateClearGoodsParticle(this, CoinIcon, false, {90, 0});
        return;
    }
    for (int k = 1; k <= kCoinSteps; ++k) {
        // The division drops the remainder, so the last step uses the whole amount. For 333 each
        // step is 66, and the label shows 66, 132, 198, 264 and then 333 above the old count.
        const int shown = k < kCoinSteps ? old + amount / kCoinSteps * k : old + amount;
        // The first step has no delay and the fifth comes after 0.6 seconds.
        later(this, kCountStep * (k - 1), [this, shown] { setCount(CoinLabel, shown); });
    }
}

void MapStatusBarLayer::UpDataGemsLabel(int amount, bool bounceIcon) {
    GC::SetAddIntDataInfoValue(saved_keys::kGems, amount, -1, -1);
    ShowGemsValue = SaturatingAdd(ShowGemsValue, amount);
    setCount(GemLabel, ShowGemsValue);
    if (bounceIcon) {
        bounce(GemIcon);
    } else if (amount >= kGemSparkleFrom) {
        GC::CreateClearGoodsParticle(this, GemIcon, true, {70, 0});
    }
}

void MapStatusBarLayer::UpDataGemsLabel() {
    ShowGemsValue = GlobalDataSave::GetNowDiamondSum();
    setCount(GemLabel, ShowGemsValue);
    GC::CreateClearGoodsParticle(this, GemIcon, true, {70, 0});
}

void MapStatusBarLayer::UpDataGemsLabelLight(int amount) {
    GC::SetAddIntDataInfoValue(saved_keys::kGems, amount, -1, -1);
    const int old = ShowGemsValue;
    ShowGemsValue = SaturatingAdd(old, amount);
    // More than ten gems are shown at once, without steps and without a sparkle.
    if (amount > kGemStepsTo) {
        setCount(GemLabel, ShowGemsValue);
        return;
    }
    for (int i = 0; i < amount; ++i) {
        // Three gems on top of 20 show 21 at once, 22 after 0.15 seconds and 23 after 0.3. The
        // value is captured by copy because `i` has moved on when the step runs.
        later(this, kCountStep * i, [this, shown = old + i + 1] { setCount(GemLabel, shown); });
    }
}

void MapStatusBarLayer::ShowArrivedMoney(int share) {
    // Changes only the shown count. The store is not written here, so the caller must see to the
    // saved coins itself.
    ShowMoneyValue = SaturatingAdd(ShowMoneyValue, share);
    setCount(CoinLabel, ShowMoneyValue);
    bounce(CoinIcon);
}

void MapStatusBarLayer::ShowArrivedGems(int share) {
    // As with coins, only the shown count moves; the saved gems are left alone.
    ShowGemsValue = SaturatingAdd(ShowGemsValue, share);
    setCount(GemLabel, ShowGemsValue);
    bounce(GemIcon);
}

int MapStatusBarLayer::levelNeed(int level) const {
    // Ties the bound of a saved level to the size of the experience table, so the held level is a
    // valid index. If the table changes size without the bound, the build fails here.
    static_assert(saved_bounds::kHeroLevel.max == kHeroLevels - 1);
    return PlayerLevelExp[saved_bounds::kHeroLevel.Hold(level)];
}

bool MapStatusBarLayer::AddExpBoolUp() const {
    const int need = levelNeed(savedInt(saved_keys::kHeroLevel, 1));
    // Without the test for at least 1, a level with a need of 0 would count as ready to rise at
    // any experience.
    return need >= 1 && savedInt(saved_keys::kHeroExp, 0) >= need;
}

// Adds to the shown experience only; the saved value is not raised here, just reduced on a
// level-up, so the gain must be saved elsewhere. With 90 shown, a need of 100 and a gain of 30,
// the total is 120: the level rises by one, 100 is taken from both values, and 20 is shown against
// the next level's need. One call raises the level by at most one.
void MapStatusBarLayer::UpDataProTimeAddExp(int experience) {
    const int level = savedInt(saved_keys::kHeroLevel, 1);
    const int need = levelNeed(level);
    ShowExpValue = SaturatingAdd(ShowExpValue, experience);
    if (need < 1) {
        // Without a need the bar cannot fill; the hero keeps its level.
        engine::log("MapStatusBarLayer: hero level %d has no experience need", level);
        showExperience(0, need);
        return;
    }
    const float percent = 100.f * static_cast<float>(ShowExpValue) / static_cast<float>(need);
    ExpProBar->runAction(engine::ProgressTo::create(0.1, percent >= 100 ? 0 : percent));
    ExpLabel->setString(std::to_string(ShowExpValue) + "/" + std::to_string(need));
    // Everything below is the level-up.
    if (ShowExpValue < need) return;
    GC::SetIntDataInfoValue(saved_keys::kHeroLevel, SaturatingAdd(level, 1), -1, -1, -1);
    GC::SetIntDataInfoValue(saved_keys::kHeroExp,
                            SaturatingAdd(savedInt(saved_keys::kHeroExp, 0), -need), -1, -1, -1);
    ShowExpValue -= need;
    // Must come last: it reads the new level from the store and the reduced ShowExpValue.
    UpPlayerExpValue();
}

void MapStatusBarLayer::showExperience(float percent, int need) {
    // Stops a ProgressTo that is still running, such as the one UpDataProTimeAddExp has just
    // started, which would otherwise move the bar off the value set here.
    ExpProBar->stopAllActions();
    // Experience left over may exceed the next level's need, so the bar is capped at full while
    // the text shows the real numbers.
    ExpProBar->setPercentage(std::min(percent, 100.f));
    ExpLabel->setString(std::to_string(ShowExpValue) + "/" + std::to_string(need));
}

void MapStatusBarLayer::UpPlayerExpValue() {
    const int level = savedInt(saved_keys::kHeroLevel, 1);
    const int need = levelNeed(level);
    LevelLabel->setString(std::to_string(level));
    const float percent =
        need < 1 ? 0 : 100.f * static_cast<float>(ShowExpValue) / static_cast<float>(need);
    showExperience(percent, need);
}
