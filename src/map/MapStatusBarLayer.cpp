// The map's top bar: the counters and their pulses, experience with the
// hero's level-up, and the stamina icons after a return to the foreground.
#include "map/MapStatusBarLayer.h"

#include <algorithm>
#include <string>

#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/IntMath.h"
#include "data/SavedKeys.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ProgressTimer.h"
#include "toolkit/GameControl.h"
#include "toolkit/TimerKeys.h"

namespace {

using GC = GameControl;

constexpr const char* kNumberFont = "Fonts_num";
constexpr const char* kHeroLevel = "Game_Hero_Level";
constexpr const char* kHeroExp = "Game_Hero_NowExp_Value";
constexpr engine::Color3B kCountColour{255, 238, 229};
constexpr engine::Color4B kCountOutline{68, 26, 0, 255};
constexpr engine::Vec2 kCentre{0.5f, 0.5f};

// The flights aim at these places of the bar (in map coordinates).
constexpr engine::Vec2 kExpBarAt{425, 663};
constexpr engine::Vec2 kCoinIconAt{540, 678};
constexpr engine::Vec2 kGemIconAt{762, 683};
constexpr engine::Vec2 kVitIconAt[MapStatusBarLayer::kVitIcons] = {
    {688, 640}, {734, 640}, {779, 640}, {825, 640}, {871, 640}};

constexpr int kVitSecondsDefault = 1800;
constexpr int kGemSparkleFrom = 50;

void bounce(engine::Node* icon) {
    if (!icon) return;
    icon->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1, 1.1f),
                                             engine::ScaleTo::create(0.1, 1.0f)));
}

engine::Label* countLabel(int value, engine::Node* parent, engine::Vec2 at, int size) {
    return GC::GetNumLabel(GC::GetThousandParseNum(value), parent, at, kNumberFont, size,
                           kCountColour, kCountOutline, 2);
}

void setCount(engine::Label* label, int value) {
    if (label) label->setString(GC::GetThousandParseNum(value));
}

int savedInt(const char* key, int defaultValue) {
    return GC::GetIntDataInfoValue(key, defaultValue, -1, -1, -1);
}

}  // namespace

MapStatusBarLayer* MapStatusBarLayer::create(SceneLevelMap* map) {
    return engine::createObject<MapStatusBarLayer>(map);
}

bool MapStatusBarLayer::init(SceneLevelMap* map) {
    if (!engine::Layer::init()) return false;
    MapScene = map;
    ReadPlayerLevelInfoData();
    buildCounters();
    buildStamina();
    return true;
}

void MapStatusBarLayer::buildCounters() {
    ShowExpValue = savedInt(kHeroExp, 0);
    LevelLabel = countLabel(1, this, {kExpBarAt.x - 90, kExpBarAt.y}, 36);
    ExpProBar = GC::CreateProgressTimer("SceneMap/StatusBar/exp_pro.png",
                                        engine::ProgressTimer::Type::Bar, kExpBarAt, false);
    addChild(ExpProBar, 3);
    ExpLabel = countLabel(0, this, kExpBarAt, 20);
    UpPlayerExpValue();

    ShowMoneyValue = GlobalDataSave::GetNowMapMoneySum();
    CoinIcon = GC::CreateSpriteWith(GC::GetMapMoneyStrPath(), this, 5, kCoinIconAt, 1, kCentre);
    CoinLabel = countLabel(ShowMoneyValue, this, {kCoinIconAt.x + 95, kCoinIconAt.y}, 36);

    ShowGemsValue = GlobalDataSave::GetNowDiamondSum();
    GemIcon = GC::CreateSpriteWith("GameUI/Logo_Dia.png", this, 5, kGemIconAt, 1, kCentre);
    GemLabel = countLabel(ShowGemsValue, this, {kGemIconAt.x + 71, kGemIconAt.y}, 36);
}

void MapStatusBarLayer::buildStamina() {
    for (int i = 0; i < kVitIcons; ++i) {
        VitIcons[i] =
            GC::CreateSpriteWith("GameUI/logo_tili.png", this, 3, kVitIconAt[i], 1, kCentre);
        VitIcons[i]->setVisible(false);
    }
    VitNum = GC::GetGameVitNum(false);
    VitSurplusTime = std::max(0, savedInt(timer_keys::kVitSurplusTime, kVitSecondsDefault));
    showVitIcons();
}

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

void MapStatusBarLayer::ShowArrivedMoney(int share) {
    ShowMoneyValue = SaturatingAdd(ShowMoneyValue, share);
    setCount(CoinLabel, ShowMoneyValue);
    bounce(CoinIcon);
}

void MapStatusBarLayer::ShowArrivedGems(int share) {
    ShowGemsValue = SaturatingAdd(ShowGemsValue, share);
    setCount(GemLabel, ShowGemsValue);
    bounce(GemIcon);
}

int MapStatusBarLayer::levelNeed(int level) const {
    return PlayerLevelExp[std::clamp(level, 1, kHeroLevels - 1)];
}

void MapStatusBarLayer::UpDataProTimeAddExp(int experience) {
    const int level = savedInt(kHeroLevel, 1);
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
    if (ShowExpValue < need) return;
    GC::SetIntDataInfoValue(kHeroLevel, SaturatingAdd(level, 1), -1, -1, -1);
    GC::SetIntDataInfoValue(kHeroExp, SaturatingAdd(savedInt(kHeroExp, 0), -need), -1, -1, -1);
    ShowExpValue -= need;
    UpPlayerExpValue();
}

void MapStatusBarLayer::showExperience(float percent, int need) {
    ExpProBar->stopAllActions();
    ExpProBar->setPercentage(std::min(percent, 100.f));
    ExpLabel->setString(std::to_string(ShowExpValue) + "/" + std::to_string(need));
}

void MapStatusBarLayer::UpPlayerExpValue() {
    const int level = savedInt(kHeroLevel, 1);
    const int need = levelNeed(level);
    LevelLabel->setString(std::to_string(level));
    const float percent =
        need < 1 ? 0 : 100.f * static_cast<float>(ShowExpValue) / static_cast<float>(need);
    showExperience(percent, need);
}

void MapStatusBarLayer::UpDataBackstageVitShowNum() {
    MapBtnBoolClear.InfinityVitTime =
        GC::GetGameVitFinityBoolTime() ? savedInt(timer_keys::kVitSurplusInfinityTime, 0) : 0;
    GC::GetGameVitNum(false);
    VitSurplusTime = savedInt(timer_keys::kVitSurplusTime, kVitSecondsDefault);
    VitNum = savedInt(timer_keys::kVitNum, VitNum);
    showVitIcons();
}

void MapStatusBarLayer::showVitIcons() {
    for (int i = 0; i < kVitIcons; ++i) {
        VitIcons[i]->stopAllActions();
        VitIcons[i]->setVisible(i < VitNum);
        VitIcons[i]->setOpacity(255);
        VitIcons[i]->setPosition(kVitIconAt[i]);
        VitIcons[i]->setScale(1);
    }
}
