/*
 * Shows how many rewarded videos were watched and hands out prizes for reaching the milestones.
 * CreateAdsClothLayer reads the saved count, builds the board and calls CreateBarPor, which places
 * the bar and prizes and decides from the count and the saved claims which prizes can be taken.
 * Taps arrive in BtnAwardFunc, which either gives a prize and records the claim or toggles the
 * hint bubble. The count is read once, so the bar and the claimable flags describe the moment the
 * popup was built.
 */
#include "features/MapAdsCloth.h"

#include <algorithm>
#include <string>

#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/LanguageAdaptiveClass.h"
#include "data/SavedKeys.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressTimer.h"
#include "features/FeatureButtons.h"
#include "map/SceneLevelMap.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

namespace {

using GC = GameControl;
using engine::Vec2;

constexpr int kNo = -1;
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr float kBubbleScale = 0.8f;
constexpr float kChestScale = 0.8f;
constexpr float kIconScale = 0.8f;
constexpr float kFirstHappy = 0.5f;
constexpr float kHappyEvery = 5.5f;
constexpr float kPulseTime = 0.8f;
// The bar on the board: its foot and height; the prizes beside it.
constexpr Vec2 kBarFoot{560, 70};
// At 300 units for 100 %, one percent is 3 units and one video 6.
constexpr float kBarHeight = 300;
constexpr float kPrizeX = 650;
constexpr const char* kSpecialPiece = "GameUI/SpClothMoney.png";
constexpr const char* kOutfitImage = "GameUI/AdsClothing/Clothing.png";

// Turns a milestone into a height on the board, so marks, chests and tap areas line up with the
// bar's fill. 10 videos give 20 % and 70 + 60 = 130; 25 give 220; 50 give 370. The index must be
// below kPrizes.
float milestoneY(int prize) {
    return kBarFoot.y + kBarHeight * MapAdsCloth::BarPercent(MapAdsCloth::kMilestones[prize]) / 100;
}

struct InfoLook {
    int size, width, lineHeight;
};

// The explanation's look: English; Korean; Thai and Chinese.
InfoLook infoLook() {
    // Any id other than 2 or 3 takes the last look.
    switch (GameComData.LanguageId) {
        case 2: return {16, 415, 25};
        case 3: return {20, 380, 25};
        default: return {20, 380, 27};
    }
}

}  // namespace

float MapAdsCloth::BarPercent(int count) {
    // Clamped first, so the result stays within 0 to 100: 12 gives 24, 60 gives 100 and -3 gives
    // 0.
    return float(2 * std::clamp(count, 0, 50));
}

MapAdsCloth* MapAdsCloth::create() {
    return engine::createObject<MapAdsCloth>();
}

bool MapAdsCloth::init() {
    if (!TouchParentLayer::init()) return false;
    VisibleSize = engine::Director::instance().getVisibleSize();
    TouchDispatcher(true);
    return true;
}

// Claims are saved per cycle and prize, and a missing entry is read as not claimed.
bool MapAdsCloth::claimed(int prize) const {
    return GC::GetBoolDataInfoValue(saved_keys::kClothingVideoAward, false, Cycle, prize, kNo);
}

void MapAdsCloth::CreateAdsClothLayer(SceneLevelMap* map) {
    LevelMap = map;
    CreateShadowLayer(this, true);
    // Cycle is part of the key for both the count and the claims, so it must be set before either
    // is read.
    Cycle = 0;
    VideoCount = GC::GetIntDataInfoValue(saved_keys::kClothingVideoNum, 0, Cycle, kNo, kNo);
    Board = GC::CreateSprite("GameUI/AdsClothing/Ads_Node.png", this, 1,
                             {VisibleSize.width / 2, VisibleSize.height / 2}, 1, kCentre);
    const engine::Size size = Board->getContentSize();
    CloseButton = GC::AddGeneralButton("GameUI/AdsClothing/Ads_Clear.png", Board, 5,
                                       {size.width - 25, size.height - 25}, true);
    features::BindCloseButton(CloseButton, 1, [this] { ClearButtonFunc(); });
    GC::CreateSprite("GameUI/AdsClothing/Ads_Background.png", Board, -1,
                     {size.width / 2, size.height / 2}, 1, kCentre);
    GC::CreateSprite("GameUI/AdsClothing/AdsText_Logo.png", Board, 2,
                     {size.width / 2, size.height - 40}, 1, kCentre);
    const InfoLook look = infoLook();
    GC::CreateLabelUtilsInfo("Map_AdsCloth_Info_Lang_%d", 9, Board, 3, {260, size.height - 110},
                             look.size, look.width, look.lineHeight, engine::TextHAlignment::Center,
                             0);
    if (engine::Label* name =
            GC::GetLabelUtilsNameNoXml(34, "AdsCloth_Name_Lang_%d", kNo, kNo, kNo)) {
        name->setPosition({260, 90});
        Board->addChild(name, 3);
    }
    engine::Node* figure = GC::ReturnStudioNode(kFigureFile, {260, 130});
    Board->addChild(figure, 2, kFigureTag);
    // Both the first play and the endless loop run on this layer, the object their callbacks
    // capture. The loop waits before it plays, so it does not repeat the first play at once.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kFirstHappy), engine::CallFunc::create([this] {
            playFigure();
            runAction(engine::RepeatForever::create(
                engine::Sequence::create(engine::DelayTime::create(kHappyEvery),
                                         engine::CallFunc::create([this] { playFigure(); }))));
        })));
    CreateBarPor();
    McAnimation::CreateOpenWin(Board, CloseButton, true, 0.75f, 1);
}

void MapAdsCloth::playFigure() {
    // The figure is found by its tag each time, as no pointer to it is kept.
    if (Board) GC::StudioNodePlay(kFigureFile, Board->getChildByTag(kFigureTag), "happy", false);
}

void MapAdsCloth::CreateBarPor() {
    GC::CreateSprite("GameUI/AdsClothing/Award_Bg.png", Board, 2,
                     kBarFoot + Vec2{0, kBarHeight / 2}, 1, kCentre);
    if (engine::Label* count =
            GC::GetNumLabel(VideoCount, "Fonts_Sea", 30, {255, 238, 226}, {22, 79, 83, 255}, 2)) {
        count->setPosition(kBarFoot + Vec2{0, -30});
        Board->addChild(count, 4);
    }
    GC::CreateSprite("GameUI/AdsClothing/Ads_Logo.png", Board, 4, kBarFoot + Vec2{-50, -30}, 1,
                     kCentre);
    Bar = GC::CreateProgressTimer("GameUI/AdsClothing/Award_Pro.png",
                                  engine::ProgressTimer::Type::Bar,
                                  kBarFoot + Vec2{0, kBarHeight / 2}, true);
    // The bar grows from its lower edge and only in height; its width is full at any percentage.
    Bar->setMidpoint({0, 0});
    Bar->setBarChangeRate({0, 1});  // fills upwards
    Bar->setPercentage(BarPercent(VideoCount));
    Board->addChild(Bar, 3);
    for (int prize = 0; prize < kPrizes; ++prize) {
        const float y = milestoneY(prize);
        // No divider for the last prize, whose milestone is the very top of the bar.
        if (prize < kOutfitPrize) {
            GC::CreateSprite("GameUI/AdsClothing/Gang.png", Board, 4, {kBarFoot.x, y}, 1, kCentre);
        }
        if (engine::Label* mark =
                GC::GetNumLabel(kMilestones[prize], "Fonts_Sea", 18, {255, 234, 223})) {
            mark->setPosition({kBarFoot.x - 40, y});
            Board->addChild(mark, 4);
        }
    }
    // These limits repeat kMilestones as "more than one less", so both must change together. With
    // 24 videos only the first chest is reached; with 25 the second is too.
    const bool reached[kPrizes] = {VideoCount > 9, VideoCount > 24, VideoCount > 49};
    for (int chest = 0; chest < 2; ++chest) {
        engine::Node* node = GC::ReturnStudioNode(kChestFile, {kPrizeX, milestoneY(chest)});
        node->setScale(kChestScale);
        Board->addChild(node, 5);
        Chests[chest] = node;
        // A chest not reached keeps the defaults: not claimable, hint allowed.
        if (!reached[chest]) continue;
        if (claimed(chest)) {
            GC::StudioNodePlay(kChestFile, node, "static_open", false);
            // An opened chest has nothing left to announce, so its bubble is switched off.
            BoolHintAllowed[chest] = false;
        } else {
            BoolClaimable[chest] = true;
            GC::StudioNodePlay(kChestFile, node, "shake", true);
        }
    }
    OutfitIcon = GC::CreateSprite(kOutfitImage, Board, 5, {kPrizeX, milestoneY(kOutfitPrize)},
                                  kIconScale, kCentre);
    if (reached[kOutfitPrize] && !claimed(kOutfitPrize)) {
        BoolClaimable[kOutfitPrize] = true;
        // The pulse swings between 0.85 and 0.75, evenly around the resting scale of 0.8.
        OutfitIcon->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::ScaleTo::create(kPulseTime, 0.85f),
                                     engine::ScaleTo::create(kPulseTime, 0.75f))));
    }
    for (int prize = 0; prize < kPrizes; ++prize) {
        // The tap areas lie at order 10, above the chests and the outfit at 5. Each callback
        // captures its own copy of the prize index, so it stays right after the loop ends.
        engine::Button* button = GC::AddGeneralButton("GameUI/AdsClothing/Touch_Award.png", Board,
                                                      10, {kPrizeX, milestoneY(prize)}, true);
        button->addTouchEventListener([this, prize](engine::Widget*, engine::TouchEventType type) {
            if (type == engine::TouchEventType::Ended) BtnAwardFunc(prize);
        });
        TouchButtons[prize] = button;
    }
    // One bubble serves both chests; showHint moves and refills it.
    HintBubble =
        GC::CreateSpriteWith("SceneMap/DayTask/Award_Hint_Bg.png", Board, 20, {0, 0}, 1, kCentre);
    HintBubble->setVisible(false);
}

// Claiming is tried before hinting, since a reached chest still has its hint allowed until it is
// opened. An index out of range or a closing popup ends the call at once.
void MapAdsCloth::BtnAwardFunc(int prize) {
    if (prize < 0 || prize >= kPrizes || BoolClosing) return;
    if (BoolClaimable[prize]) {
        if (prize < kOutfitPrize) {
            GC::StudioNodePlay(kChestFile, Chests[prize], "open", false);
            BoolHintAllowed[prize] = false;
            GlobalDataSave::CountExpenseClothSpecialPrice(ChestDebrisNum[prize]);
        } else {
            // Stopping the pulse leaves the icon at whatever size it had, so the resting scale is
            // set again.
            OutfitIcon->stopAllActions();
            OutfitIcon->setScale(kIconScale);
            GlobalDataSave::CountSetClothBoolClear(true, kOutfitHero, 0);
        }
        McAudio::playEffect(sound_effects::kBoxOpenAward);
        PlayGetAwardAct(prize);
        // The flag stops a second tap while the popup is open; the saved value below stops another
        // claim after it is opened again.
        BoolClaimable[prize] = false;
        GC::SetBoolDataInfoValue(saved_keys::kClothingVideoAward, true, Cycle, prize, kNo);
        return;
    }
    // The outfit has no bubble. While one is shown, a tap on either chest hides it instead of
    // moving it to the other.
    if (prize < kOutfitPrize && BoolHintAllowed[prize]) {
        if (BoolHintShown) {
            hideHint();
        } else {
            showHint(prize);
        }
    }
}

void MapAdsCloth::showHint(int chest) {
    McAudio::playEffect(sound_effects::kMoveFood);
    // The bubble is reused, so the last chest's picture and amount must go first or they would
    // pile up.
    HintBubble->removeAllChildren();
    // 70 units above the chest: 200 for the first, 290 for the second.
    HintBubble->setPosition({kPrizeX, milestoneY(chest) + 70});
    const engine::Size size = HintBubble->getContentSize();
    GC::CreateSprite(kSpecialPiece, HintBubble, 1, {size.width / 2 - 30, size.height / 2 + 5}, 1,
                     kCentre);
    if (engine::Label* amount = GC::GetNumLabel("x" + std::to_string(ChestDebrisNum[chest]),
                                                "Fonts_Sea", 26, {141, 76, 14})) {
        amount->setPosition({size.width / 2 + 30, size.height / 2 + 5});
        HintBubble->addChild(amount, 2);
    }
    McAnimation::ActNodePopupAct(HintBubble, false, kBubbleScale);
    BoolHintShown = true;
    HintChest = chest;
}

void MapAdsCloth::hideHint() {
    if (!BoolHintShown) return;
    McAnimation::ActNodeOutAct(HintBubble, kBubbleScale);
    BoolHintShown = false;
    HintChest = -1;
}

// Shows the prize as a picture with its amount in the board's middle and lets the toolkit move it
// away. It only displays; BtnAwardFunc does the crediting.
void MapAdsCloth::PlayGetAwardAct(int prize) {
    const engine::Size size = Board->getContentSize();
    engine::Node* node = engine::Node::create();
    node->setPosition({size.width / 2, size.height / 2});
    Board->addChild(node, 10);
    const bool outfit = prize == kOutfitPrize;
    if (outfit) {
        GC::CreateSprite(kOutfitImage, node, 1, {-40, 0}, kIconScale, kCentre);
    } else {
        GC::CreateSprite(kSpecialPiece, node, 1, {-40, 0}, 1, kCentre);
    }
    // The outfit shows x1 without touching ChestDebrisNum, which has entries for the two chests
    // only.
    const std::string amount = "x" + std::to_string(outfit ? 1 : ChestDebrisNum[prize]);
    if (engine::Label* label =
            GC::GetNumLabel(amount, "Fonts_Sea", 40, {255, 239, 219}, {169, 84, 3, 255}, 2)) {
        label->setPosition({40, 0});
        node->addChild(label, 2);
    }
    GC::LabelMoveHintTextVanish(node);
}

bool MapAdsCloth::onTouchBegan(engine::Touch*, engine::Event*) {
    hideHint();
    return true;
}

void MapAdsCloth::ClearButtonFunc() {
    McAudio::playEffect(sound_effects::kClick);
    // Later clicks stop here, so the queue advances once however often the button is hit during
    // the exit animation.
    if (BoolClosing) return;
    BoolClosing = true;
    if (CloseButton) CloseButton->setEnabled(false);
    if (LevelMap) LevelMap->NextShowLayer(1);
    DeleteShadowLayer();
    McAnimation::CreateExitWin(Board, this, false);
}

void MapAdsCloth::ClearThisLayer() {
    BoolClosing = true;
    if (LevelMap) LevelMap->NextShowLayer(1);
    // Last, because this object may be gone once it leaves its parent.
    removeFromParent();
}
