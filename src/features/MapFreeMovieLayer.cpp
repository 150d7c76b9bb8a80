/*
 * Asks for a rewarded video and, when RunLuckActFunc is called, spins a ring of eight prizes. The
 * prize is drawn before the light moves; the light then steps round to it, blinks, and the award
 * layer receives the prize. PlayMovieEndThree and PlayAgainLuck reach that award layer only while
 * it waits for them. BoolLuckFree, false during a spin, and BoolClosing hold back the buttons and
 * a new spin. Both ways of closing pass through close(), which makes the map forget this layer and
 * go on.
 */
#include "features/MapFreeMovieLayer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/DataTimeControl.h"
#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/LanguageAdaptiveClass.h"
#include "data/SavedKeys.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressTimer.h"
#include "features/FeatureButtons.h"
#include "features/FreeMovieAwardLayer.h"
#include "features/MapFeatureHooks.h"
#include "map/SceneLevelMap.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

namespace {

using GC = GameControl;
using engine::Vec2;

constexpr int kNo = -1;
constexpr Vec2 kCentre{0.5f, 0.5f};
// Two full laps of the eight places, before the prize's own added steps.
constexpr int kBaseSteps = 16;
constexpr float kBoardY = 350;
constexpr float kPlaceEvery = 150;  // the ring's grid spacing on the board
constexpr Vec2 kRingCentre{300, 300};
constexpr float kWatchScale = 0.75f;
constexpr engine::Color3B kAmountColour{255, 245, 202};
constexpr engine::Color4B kAmountOutline{114, 46, 0, 255};

// Amount, chances in 20 below and from 1000 luck, ring place, added steps.
constexpr std::array<MapFreeMovieLayer::Prize, MapFreeMovieLayer::kPrizes> kPrizeTable{{
    {500, 4, 4, 1, 2},  // coins
    {600, 4, 4, 5, 6},  // coins
    {10, 3, 4, 2, 3},   // outfit pieces of the map
    {12, 3, 4, 6, 7},   // outfit pieces of the map
    {10, 1, 1, 7, 8},   // special outfit pieces
    {5, 1, 1, 3, 4},    // minutes of infinite stamina
    {5, 2, 2, 0, 1},    // gems
    {10, 2, 0, 4, 5},   // luck points
}};

// Ring places clockwise from the top left of a three-by-three grid.
constexpr Vec2 kPlaceCells[MapFreeMovieLayer::kPrizes] = {{-1, 1}, {0, 1},  {1, 1},   {1, 0},
                                                          {1, -1}, {0, -1}, {-1, -1}, {-1, 0}};

}  // namespace

const std::array<MapFreeMovieLayer::Prize, MapFreeMovieLayer::kPrizes>&
MapFreeMovieLayer::PrizeTable() {
    return kPrizeTable;
}

// Walks the running sum of the weights and takes the first prize whose sum exceeds r. With r = 11
// the sums below full luck are 4, 8, 11, 14, giving prize 3; at full luck they are 4, 8, 12,
// giving prize 2. Each weight column must add up to 20. At full luck the last prize weighs 0, so
// luck points are no longer drawn.
int MapFreeMovieLayer::DrawPrize(int r, int luck) {
    const bool full = luck >= kLuckFull;
    int upTo = 0;
    for (int k = 0; k < kPrizes; ++k) {
        upTo += full ? kPrizeTable[k].weightFull : kPrizeTable[k].weightBelowFull;
        if (r < upTo) return k;
    }
    return 0;  // r outside 0-19: the first prize
}

// The first step lights place 0, so the added steps must be the ring place plus one. Prize 4 sits
// at place 7: 16 + 8 = 24 steps, the last has index 23, and 23 % 8 = 7. Changing a ringPlace alone
// would stop the light on another prize.
int MapFreeMovieLayer::RunSteps(int prize) {
    return kBaseSteps + kPrizeTable[prize].LuckRunAddStep;
}

MapFreeMovieLayer* MapFreeMovieLayer::create(SceneLevelMap* map) {
    return engine::createObject<MapFreeMovieLayer>(map);
}

bool MapFreeMovieLayer::init(SceneLevelMap* map) {
    if (!ShadowLayer::init()) return false;
    VisibleSize = engine::Director::instance().getVisibleSize();
    LevelMap = map;
    for (int place = 0; place < kPrizes; ++place) {
        // Board coordinates: place 2, cell (1, 1), becomes (450, 450). Filled before
        // InitLuckLayer, which puts the prizes and the selector at these points.
        LuckSelectPost[place] = kRingCentre + kPlaceCells[place] * kPlaceEvery;
    }
    InitLuckLayer();
    TouchDispatcher(true);
    return true;
}

void MapFreeMovieLayer::InitLuckLayer() {
    DataTimeControl::SetBoolInitHintRedId(BtnFreeMovie, false);
    if (LevelMap) LevelMap->BoolPopHintRedShow(BtnFreeMovie);
    CreateShadowLayer(this, true);
    Board = GC::CreateSprite("SceneMap/FreeMovie/Lucky_Node.png", this, 1,
                             {VisibleSize.width / 2, kBoardY}, 1, kCentre);
    const engine::Size size = Board->getContentSize();
    CloseButton = GC::AddGeneralButton("SceneMap/FreeMovie/Btn_Clear.png", Board, 5,
                                       {size.width - 20, size.height - 20}, true);
    features::BindCloseButton(CloseButton, 1, [this] { ClearButtonFunc(); });
    if (engine::Label* title = GC::GetLabelUtilsName(
            "MapInfo", 52, "Map_Option_Option_Id_%d_Name_%d", BtnFreeMovie, kNo, kNo)) {
        title->setColor({252, 192, 66});
        title->enableOutline({69, 32, 0, 255}, 2);
        title->setPosition(
            {size.width / 2,
             size.height - 30 + float(LanguageAdaptiveClass::GetLangTextFontsScale(0, 3, 0, -2))});
        Board->addChild(title, 3);
    }
    InitGoodsCreate();
    GC::CreateSprite("SceneMap/FreeMovie/Btn_Base.png", Board, 2, kRingCentre + Vec2{0, -40}, 1,
                     kCentre);
    GC::CreateSprite("SceneMap/FreeMovie/Clothing_Logo.png", Board, 2, kRingCentre + Vec2{0, 40}, 1,
                     kCentre);
    LuckBar = GC::CreateProgressTimer("SceneMap/FreeMovie/Pro_Node.png",
                                      engine::ProgressTimer::Type::Bar, kRingCentre, true);
    if (LuckBar) Board->addChild(LuckBar, 3);
    LuckLabel = GC::GetNumLabel("0/1000", "Fonts_Sea", 14, {255, 255, 255});
    if (LuckLabel) {
        LuckLabel->setPosition(kRingCentre);
        Board->addChild(LuckLabel, 4);
    }
    // Comes after the bar and label exist; earlier, their null checks would skip the update and
    // leave the starting text.
    UpClothingNum();
    WatchButton =
        GC::CreateButtonColour(DataGame::Consume, kRingCentre + Vec2{0, -40}, kWatchScale);
    Board->addChild(WatchButton, 4);
    WatchCaption =
        GC::AddTrueButtonTextNew(WatchButton, DataGame::Consume, "Button_True_Text_Get_Text_%d",
                                 WatchButton->getContentSize().width / 2 + 20, 36);
    if (WatchCaption) {
        GC::CreateSpriteWith("GameUI/Movie_Logo.png", WatchCaption, 3, {-70, 0}, 0.8f, kCentre);
    }
    features::BindColourButton(WatchButton, WatchCaption, [this] { MovieGetButton(); });
    // Idle() needs this layer, so if it could not be created no spin starts.
    AwardLayer = FreeMovieAwardLayer::create(LevelMap, this);
    if (AwardLayer) addChild(AwardLayer, kAwardZ);
    McAnimation::CreateOpenShowLayerMain(Board, true);
}

void MapFreeMovieLayer::InitGoodsCreate() {
    for (int k = 0; k < kPrizes; ++k) {
        // Table order is not ring order: prize 0 has ring place 1 and so stands at the top middle,
        // (300, 450).
        const Vec2 at = LuckSelectPost[kPrizeTable[k].ringPlace];
        FreeMovieAwardLayer::PrizeSprite(k, Board, 2, at + Vec2{0, 12});
        engine::Label* amount = nullptr;
        // Row 5 holds minutes, so its amount comes from a language text instead of a bare number.
        // This index and the k <= 1 below follow the table's row order and must move with it.
        if (k == 5) {
            amount = GC::GetLabelUtilsNameNum("MapInfo", 22, "Map_Sign_Vit_Info_Language_%d",
                                              kPrizeTable[k].LuckAwardNum, kNo);
        } else {
            amount = GC::GetNumLabel(kPrizeTable[k].LuckAwardNum, "Fonts_Sea", k <= 1 ? 24 : 26,
                                     kAmountColour, kAmountOutline, 2);
        }
        if (amount) {
            amount->setPosition(at + Vec2{0, -40});
            Board->addChild(amount, 3);
        }
    }
    Selector = GC::CreateSprite("SceneMap/FreeMovie/Select_Logo.png", Board, kSelectorZ,
                                LuckSelectPost[0], 1, kCentre);
    Selector->setVisible(false);
}

// Shows the saved luck and, once it is full, hands out the special outfit unless the saved flag
// says it is already owned.
void MapFreeMovieLayer::UpClothingNum() {
    const int luck = GC::GetIntDataInfoValue(saved_keys::kClothingLuckNum, 0, kNo, kNo, kNo);
    if (luck >= kLuckFull &&
        !GC::GetBoolDataInfoValue(saved_keys::kSpecialClear, false, kOutfitHero, 0, kNo)) {
        GlobalDataSave::CountSetClothBoolClear(true, kOutfitHero, 0);
        GlobalDataSave::ConstSetClothEuip(true, kOutfitHero, 0);
    }
    // Saved luck may exceed the full value; only the display is limited, the saved number stays.
    const int shown = std::clamp(luck, 0, kLuckFull);
    // The float factor comes first, as shown / kLuckFull alone would be an integer division: 250
    // of 1000 gives 25.
    if (LuckBar) LuckBar->setPercentage(100.0f * shown / kLuckFull);
    if (LuckLabel) LuckLabel->setString(std::to_string(shown) + "/" + std::to_string(kLuckFull));
}

// A spin may start only when none is running, the layer is not closing and no award is still open.
bool MapFreeMovieLayer::Idle() const {
    return BoolLuckFree && !BoolClosing && AwardLayer && AwardLayer->Empty();
}

// Only requests the video. The spin is started separately, through RunLuckActFunc, so a video that
// brings no award costs nothing here.
void MapFreeMovieLayer::MovieGetButton() {
    McAudio::playEffect(sound_effects::kClick);
    if (!BoolLuckFree || BoolClosing) return;
    if (!GC::GetDayAdsBoolPlay(kVideoKind, true)) {
        GC::AdsVedioUpperLimitDay();
        return;
    }
    if (mapFeatureHooks().playAdsVideo) {
        mapFeatureHooks().playAdsVideo(kSpinAward);
    } else {
        engine::log("MapFreeMovieLayer: no rewarded video can be asked for");
    }
}

void MapFreeMovieLayer::ClearButtonFunc() {
    McAudio::playEffect(sound_effects::kClick);
    if (!BoolLuckFree || BoolClosing) return;
    // Set before the exit animation, during which the layer still exists, so further taps return
    // early.
    BoolClosing = true;
    if (CloseButton) CloseButton->setEnabled(false);
    close();
    DeleteShadowLayer();
    McAnimation::CreateExitWin(Board, this, false);
}

void MapFreeMovieLayer::close() {
    if (!LevelMap) return;
    // Cleared only if the map still points to this layer, so a newer one is not forgotten. It
    // happens before the two calls below, which then no longer find this layer there.
    if (LevelMap->FreeMovieLayer.node() == this) LevelMap->FreeMovieLayer = nullptr;
    LevelMap->BoolPopHintRedShow(BtnFreeMovie);
    LevelMap->NextShowLayer(1);
}

void MapFreeMovieLayer::ClearThisLayer() {
    BoolClosing = true;
    // Must precede the removal, which may destroy the object whose members close() reads.
    close();
    removeFromParent();
}

void MapFreeMovieLayer::RunLuckActFunc() {
    if (Idle()) StartSpin();
}

void MapFreeMovieLayer::StartSpin() {
    // Blocks the buttons and a second spin until the blinking has ended.
    BoolLuckFree = false;
    Selector->setVisible(true);
    LuckSelectId = 0;
    // The remainder of a negative number is negative in C++; adding kDraws brings it into range.
    // With 20 draws, -7 becomes 13.
    const int r = ((engine::random() % kDraws) + kDraws) % kDraws;
    const int luck = GC::GetIntDataInfoValue(saved_keys::kClothingLuckNum, 0, kNo, kNo, kNo);
    const int prize = DrawPrize(r, luck);
    const int steps = RunSteps(prize);
    for (int i = 0; i < steps; ++i) {
        // Every step is scheduled now as its own action, step i after i * kStepEvery. The captured
        // prize is fixed, so luck that changes during the spin cannot alter the result.
        runAction(engine::Sequence::create(engine::DelayTime::create(i * kStepEvery),
                                           engine::CallFunc::create([this, i, steps, prize] {
                                               ActGoodsRunEnd(i, steps, prize);
                                           })));
    }
}

void MapFreeMovieLayer::ActGoodsRunEnd(int step, int steps, int prize) {
    // LuckSelectId already names the next place, so it reaches 8 after the last one and wraps here
    // before it is used as an index.
    if (LuckSelectId > kPrizes - 1) LuckSelectId = 0;
    McAudio::playEffect(sound_effects::kCandiesOne);
    Selector->setPosition(LuckSelectPost[LuckSelectId]);
    ++LuckSelectId;
    // Only the last step goes on to the blinking and the award.
    if (step != steps - 1) return;
    std::vector<engine::FiniteTimeAction*> blink;
    for (int n = 1; n <= kBlinks; ++n) {
        blink.push_back(engine::DelayTime::create(kBlinkEvery));
        blink.push_back(engine::CallFunc::create([this, n] {
            // Odd counts hide the selector and even ones show it, with the sound.
            Selector->setVisible(n % 2 == 0);
            if (n % 2 == 0) McAudio::playEffect(sound_effects::kCandiesOne);
        }));
    }
    blink.push_back(engine::DelayTime::create(kBlinkEvery));
    blink.push_back(engine::CallFunc::create([this, prize] {
        // Freed in the same callback that opens the award, so from here the award layer's own
        // state is what keeps Idle() false.
        BoolLuckFree = true;
        if (AwardLayer) AwardLayer->CreateAwardInit(prize, kPrizeTable[prize].LuckAwardNum);
    }));
    runAction(engine::Sequence::create(blink));
}

void MapFreeMovieLayer::PlayMovieEndThree() {
    // A call that comes when no tripling is awaited is dropped, so it cannot enlarge an award by
    // mistake.
    if (AwardLayer && AwardLayer->WaitsForTriple()) AwardLayer->ThreeAwardFunc();
}

void MapFreeMovieLayer::PlayAgainLuck() {
    if (AwardLayer && AwardLayer->WaitsForAgain()) AwardLayer->ClearLayerFunc(true);
}
