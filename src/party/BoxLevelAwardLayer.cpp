#include "party/BoxLevelAwardLayer.h"

#include <algorithm>

#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/SavedKeys.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "party/PartyAwardLevel.h"
#include "party/PartyPopupHost.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

namespace {

using GC = GameControl;
constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr int kEffectGot = 28;
constexpr float kRewardGap = 0.15f;

}  // namespace

BoxLevelAwardLayer* BoxLevelAwardLayer::create(const RewardTable& table) {
    BoxLevelAwardLayer* layer = engine::createObject<BoxLevelAwardLayer>();
    if (layer)
        std::copy(&table[0][0], &table[0][0] + kAwardLevels * kRewards, &layer->AwardTable[0][0]);
    return layer;
}

bool BoxLevelAwardLayer::init() {
    if (!ShadowLayer::init()) return false;
    LayerSize = engine::Director::instance().getVisibleSize();
    TouchDispatcher(true);
    return true;
}

void BoxLevelAwardLayer::CreateBoxLevelUI(PartyPopupHost* levelInfo) {
    LevelInfo = levelInfo;
    CreateShadowLayer(this, true);
    Board = GC::CreateSprite("GameUI/Party/Award_Bg.png", this, 2,
                             {LayerSize.width / 2, LayerSize.height / 2}, 1, kCentre);
    BoardNode = Board;
    const int level = PartyAwardLevelOf(DataStaticMap.MapId);
    const char* icons[kRewards] = {"GameUI/Party/Gems_Logo.png", "GameUI/Party/Shell_Logo.png",
                                   "GameUI/Party/Piece_Logo.png", "GameUI/Party/Vit_Logo.png"};
    for (int k = 0; k < kRewards; ++k) {
        engine::Sprite* icon = GC::CreateSprite(
            icons[k], Board, 2,
            {Board->getContentSize().width / 2 - 240 + 160 * k, Board->getContentSize().height / 2},
            1, kCentre);
        const int amount = level < 0 ? 0 : AwardTable[level][k];
        GC::GetNumLabel(std::to_string(amount), icon, {50, -10}, "Fonts_num", 28, {255, 240, 177},
                        {133, 66, 16, 255}, 2);
        icon->setScale(0);
        icon->runAction(engine::Sequence::create(engine::DelayTime::create(kRewardGap * k),
                                                 engine::ScaleTo::create(0.2f, 1)));
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(kCollectDelay),
                                       engine::CallFunc::create([this] { BoolTouch = true; })));
}

void BoxLevelAwardLayer::CollectAward() {
    if (BoolCollected) return;
    BoolCollected = true;
    const int map = DataStaticMap.MapId;
    const int level = PartyAwardLevelChecked(map);
    // Levels 3 and 7 (every level of the cycle open) and the final state
    // have no box: raising them would leave the award level's range.
    if (level < 0 || level == 3 || level == kPartyAwardLast || map < 0 || map >= kPartyCount) {
        engine::log("BoxLevelAwardLayer: party %d has no box at award level %d", map, level);
    } else {
        const int* row = AwardTable[level];
        McAudio::playEffect(kEffectGot);
        GC::SetAddIntDataInfoValue(saved_keys::kShellNum, row[Shells], map, -1);
        GlobalDataSave::CountExpenseClothPrice(row[Pieces], map);
        if (LevelInfo) {
            LevelInfo->PartyAddGems(row[Gems]);
            LevelInfo->PartyAddInfiniteMinutes(row[InfiniteMinutes]);
        }
        GlobalDataSave::SetPartyAwardLevel(map, level + 1);
        if (LevelInfo) LevelInfo->OpenBoxAwardFunc();
    }
    DeleteShadowLayer();
    if (Board) {
        McAnimation::CreateExitWin(Board, this, false);
    } else {
        removeFromParent();
    }
}

bool BoxLevelAwardLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

void BoxLevelAwardLayer::onTouchEnded(engine::Touch*, engine::Event*) {
    if (BoolTouch) CollectAward();
}
