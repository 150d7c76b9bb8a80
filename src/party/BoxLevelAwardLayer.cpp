/*
 * Shows the four rewards of the current party's box and pays them on a tap. create copies the
 * reward table, CreateBoxLevelUI then draws the row for the saved award level and starts a timer,
 * and BoolTouchCollect stays false until that timer ends. The tap goes through onTouchBegan to
 * GetAwardFunc, which reads the award level again instead of using the drawn amounts. Gems and
 * infinite minutes are paid through the host popup, shells and outfit pieces straight into the
 * saved data. CreateBoxLevelUI must therefore be called after create, or the box never becomes
 * collectable.
 */
#include "party/BoxLevelAwardLayer.h"

#include <algorithm>
#include <string>

#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/SavedKeys.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Ease.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "party/PartyPopupHost.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

namespace {

using GC = GameControl;
using engine::CallFunc;
using engine::DelayTime;
using engine::Sequence;
constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr float kLightY = 467;
// Four lights with this gap start 240 left of the centre, giving offsets of -240, -80, 80 and 240,
// so the row is symmetric. Changing the gap means changing the 240 too.
constexpr float kLightGap = 160;
constexpr float kGrowDelay = 0.2f;
// Delay and growth add up to 0.2 + 0.6 = 0.8 s, which equals kCollectDelay: taps count from the
// moment the lights are fully grown.
constexpr float kGrowTime = 0.6f;
constexpr float kElasticPeriod = 0.9f;
constexpr float kTextY = 185;
constexpr float kTextDelay = 0.3f;
// The hint is fully visible after 0.3 + 0.8 = 1.1 s, so a tap is already accepted while it is
// still fading in.
constexpr float kTextFade = 0.8f;

// The saved award level of the map's party, as it stands (-1 for a map
// without a party).
int storedAwardLevel(int map) {
    // Checked before indexing, because the map id is used directly as the array index. The -1 also
    // fails hasBox, so callers need no separate case for it.
    if (map < 0 || map >= kPartyCount) return -1;
    return GameInfoStateData.PartyAwardLevel[map];
}

// Levels 0 to 6 pass; -1 and 7 don't, although the table has a row 7. Callers must ask this before
// using a level as a table row.
bool hasBox(int level) {
    return level >= BoxLevelAwardLayer::kFirstBoxLevel &&
           level <= BoxLevelAwardLayer::kLastBoxLevel;
}

// The reward's icon on its light.
engine::Sprite* rewardIcon(int reward, engine::Sprite* light) {
    const engine::Vec2 at{light->getContentSize().width / 2, light->getContentSize().height / 2};
    // The default case serves the infinite minutes, the one reward without its own label.
    switch (reward) {
        case BoxLevelAwardLayer::Gems:
            return GC::CreateSprite("GameShop/Gems_logo_0.png", light, 2, at, 1, kCentre);
        case BoxLevelAwardLayer::Shells:
            return GC::CreateSprite("GameUI/Party/Exchange_Logo.png", light, 2, at, 1, kCentre);
        case BoxLevelAwardLayer::Pieces:
            return GC::CreateSpriteWith(GC::GetMapClothStrPath(), light, 2, at, 1, kCentre);
        default:
            return GC::CreateSpriteWith("SceneMap/DaySign/Award_Logo_1.png", light, 2, at, 1,
                                        kCentre);
    }
}

}  // namespace

BoxLevelAwardLayer* BoxLevelAwardLayer::create(const RewardTable& table) {
    BoxLevelAwardLayer* layer = engine::createObject<BoxLevelAwardLayer>();
    if (layer) {
        // Copies the 8 x 4 table as one run of 32 numbers, so the layer doesn't depend on the
        // caller's table staying alive.
        std::copy(&table[0][0], &table[0][0] + kAwardLevels * kRewards,
                  &layer->BoxAwardTable[0][0]);
        layer->BoolTouchCollect = false;
    }
    return layer;
}

bool BoxLevelAwardLayer::init() {
    if (!ShadowLayer::init()) return false;
    LayerSize = engine::Director::instance().getVisibleSize();
    TouchDispatcher(true);
    return true;
}

void BoxLevelAwardLayer::CreateBoxLevelUI(PartyPopupHost* levelInfo) {
    McAudio::playEffect(sound_effects::kBoxOpen);
    LevelInfo = levelInfo;
    CreateShadowLayer(this, true);
    const int level = storedAwardLevel(DataStaticMap.MapId);
    if (!hasBox(level)) {
        engine::log("BoxLevelAwardLayer: party %d has no box at award level %d; it shows nothing",
                    DataStaticMap.MapId, level);
    }
    // On a view 960 wide the lights stand at x = 240, 400, 560 and 720. Icon and amount are
    // children of the light and grow with it.
    for (int i = 0; i < kRewards; ++i) {
        engine::Sprite* light =
            GC::CreateSprite("GameUI/Party/LightNode.png", this, 2,
                             {LayerSize.width / 2 - 240 + kLightGap * i, kLightY}, 1, kCentre);
        Lights[i] = light;
        rewardIcon(i, light);
        // Without a box the level may lie outside the table, so it must not be used as an index;
        // the amount is 0 instead.
        const int amount = hasBox(level) ? BoxAwardTable[level][i] : 0;
        const engine::Size size = light->getContentSize();
        AmountLabels[i] = GC::GetNumLabel(std::to_string(amount), light,
                                          {size.width / 2 + 30, size.height / 2 - 40}, "Fonts_Sea",
                                          30, {255, 237, 210}, {118, 61, 0, 255}, 2);
        light->setScale(0);
        light->runAction(Sequence::create(
            DelayTime::create(kGrowDelay),
            engine::EaseElasticOut::create(engine::ScaleTo::create(kGrowTime, 1), kElasticPeriod)));
    }
    CollectText =
        GC::GetLabelUtilsName("SelectLevelInfo", 30, "Com_Touch_Click_Award_La_%d", -1, -1, -1);
    if (CollectText) {
        CollectText->setColor({255, 238, 216});
        CollectText->enableOutline({106, 67, 5, 255}, 2);
        CollectText->setPosition({LayerSize.width / 2, kTextY});
        // Starts invisible so that the fade-in has something to do after its delay.
        CollectText->setOpacity(0);
        addChild(CollectText, 3);
        CollectText->runAction(
            Sequence::create(DelayTime::create(kTextDelay), engine::FadeIn::create(kTextFade)));
    }
    runAction(Sequence::create(DelayTime::create(kCollectDelay),
                               CallFunc::create([this] { BoolTouchCollect = true; })));
}

// The checks come before any payment, so false means that nothing was paid and the award level is
// unchanged.
bool BoxLevelAwardLayer::GetAwardFunc() {
    const int map = DataStaticMap.MapId;
    const int level = storedAwardLevel(map);
    if (map < 0 || map >= kPartyCount || !hasBox(level)) {
        engine::log("BoxLevelAwardLayer: party %d has no box at award level %d; nothing paid", map,
                    level);
        return false;
    }
    const int* row = BoxAwardTable[level];
    if (LevelInfo) {
        LevelInfo->PartyAddGems(row[Gems]);
    } else {
        engine::log("BoxLevelAwardLayer: no level popup to add %d gems", row[Gems]);
    }
    GC::SetAddIntDataInfoValue(saved_keys::kShellNum, row[Shells], map, -1);
    GlobalDataSave::CountExpenseClothPrice(row[Pieces], map);
    if (LevelInfo) LevelInfo->PartyAddInfiniteMinutes(row[InfiniteMinutes]);
    // Uses the level read at the start, so the new level matches the row just paid. Level 2
    // becomes 3; level 6 becomes 7, which hasBox refuses.
    GlobalDataSave::SetPartyAwardLevel(map, level + 1);
    return true;
}

bool BoxLevelAwardLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    if (!BoolTouchCollect) return true;
    // Cleared before paying, so a second tap during the closing animation can't collect again.
    BoolTouchCollect = false;
    DeleteShadowLayer();
    McAudio::playEffect(sound_effects::kGetKey);
    // The host opens its next levels only after a successful payment; the box closes in either
    // case.
    if (GetAwardFunc() && LevelInfo) LevelInfo->OpenBoxAwardFunc();
    McAnimation::CreateExitNoWin(this, this, false);
    return true;
}
