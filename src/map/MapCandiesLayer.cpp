// The candy machine popup: its board, the upgrade and the free refill.
#include "map/MapCandiesLayer.h"

#include <algorithm>
#include <string>

#include "data/GlobalRecords.h"
#include "data/IntMath.h"
#include "data/LanguageAdaptiveClass.h"
#include "data/SavedKeys.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Progress.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressTimer.h"
#include "levelflow/PopupPress.h"
#include "map/CandyMachine.h"
#include "map/MapStatusBarLayer.h"
#include "map/SceneLevelMap.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"
#include "toolkit/TouchListenerBinding.h"

namespace {

using GC = GameControl;
using engine::Vec2;

constexpr const char* kReader = "MapCandiesLayer";
constexpr const char* kDictionary = "SelectLevelInfo";
constexpr Vec2 kCentre{0.5f, 0.5f};
// Percent of the level bar per machine level, so level 3 fills 60.
constexpr float kBarStep = 20;
constexpr float kBarSeconds = 0.5f;
constexpr Vec2 kUpLevelAt{191, 137};
constexpr Vec2 kFreeAt{373, 137};
// Used at the top level, where the upgrade button is gone: the free button moves to x 279, in line
// with the title plank and the capacity panel.
constexpr Vec2 kFreeTopLevelAt{279, 137};
constexpr float kButtonScale = 0.7f;
constexpr engine::Color3B kPanelNumber{255, 234, 209};
constexpr engine::Color4B kPanelOutline{99, 55, 0, 255};
constexpr engine::Color3B kBoardText{163, 90, 10};

// The upgrade button's caption, price and gem by language id (0-4).
struct UpgradeLayout {
    float captionX;
    int captionSize;
    float priceX;
    int priceSize;
    float gemX;
    float gemScale;
};
// The rows stand in language id order. A new language needs its row here and a higher bound in
// upgradeLayout.
constexpr UpgradeLayout kUpgradeLayout[] = {
    {68, 40, 182, 40, 206, 0.7f}, {68, 40, 182, 40, 206, 0.7f}, {80, 28, 198, 30, 215, 0.6f},
    {80, 36, 186, 32, 206, 0.6f}, {80, 28, 198, 30, 215, 0.6f},
};

// An id outside 0 to 4 gets row 0 instead of reading past the table.
const UpgradeLayout& upgradeLayout() {
    const int id = GameComData.LanguageId;
    return kUpgradeLayout[id >= 0 && id < 5 ? id : 0];
}

// Passes the label through, null included, so that a caller can create, place and test it in one
// condition before styling it.
engine::Label* place(engine::Label* label, engine::Node* parent, Vec2 at, int z) {
    if (!label || !parent) return label;
    label->setPosition(at);
    parent->addChild(label, z);
    return label;
}

// Binds a colour button: `released` runs on a release inside.
void onColourRelease(engine::Button* button, std::function<void()> released) {
    // The callback is moved into the listener, which keeps it for as long as the button can be
    // pressed.
    button->addTouchEventListener(
        [released = std::move(released)](engine::Widget* b, engine::TouchEventType type) {
            if (ColourButtonPressed(b, type)) released();
        });
}

}  // namespace

MapCandiesLayer* MapCandiesLayer::create(SceneLevelMap* map) {
    return engine::createObject<MapCandiesLayer>(map);
}

MapCandiesLayer::~MapCandiesLayer() = default;

// MapScene may be null; the handlers test it before each use.
bool MapCandiesLayer::init(SceneLevelMap* map) {
    if (!ShadowLayer::init()) return false;
    VisibleSize = engine::Director::instance().getVisibleSize();
    MapScene = map;
    CreateInitUI();
    BindTouchListener(this, TouchListener, true);
    return true;
}

// The level is read first, because the level bar and the position of the mark depend on it. The
// panels and buttons are then built with placeholder numbers, and UpDataLevelInfo fills them in.
// It has to run after all of them exist, since at the top level it also clears the capacity panel,
// hides the upgrade button and moves the free ones.
void MapCandiesLayer::CreateInitUI() {
    CandiesLevel = candy_machine::Level(kReader);
    CreateShadowLayer(this, false);
    BoardBg = GC::CreateSpriteWith("GameUI/GameBoardUI/Show_Layer_0.png", this, 2,
                                   {VisibleSize.width / 2, 360}, 1, kCentre);
    CloseBtn = GC::AddGeneralButton("GameUI/btn_clear_lose.png", BoardBg, 2, {498, 430}, false);
    CloseBtn->addTouchEventListener([this](engine::Widget* b, engine::TouchEventType type) {
        if (ImageButtonPressed(b, type)) ClearButtonFunc();
    });
    engine::Sprite* plank = GC::CreateSpriteWith("GameUI/GameBoardUI/Name_Plank.png", BoardBg, 2,
                                                 {279, 442}, 1, kCentre);
    if (engine::Label* title = place(
            GC::GetLabelUtilsName(kDictionary, 34, "Level_Prop_Buy_Name_%d_Text_%d", 0, -1, -1),
            plank, {174, 59}, 2)) {
        title->setColor({252, 192, 66});
        title->enableOutline({69, 32, 0, 255}, 2);
    }
    buildLevelPanel();
    buildCapacityPanel();
    if (engine::Label* caption = place(
            GC::GetLabelUtilsName(kDictionary, 26, "Candies_Info_NowText_Lang_%d", -1, -1, -1),
            BoardBg, {203, 190}, 2)) {
        caption->setColor(kBoardText);
    }
    HaveNumLabel =
        place(GC::GetNumLabel("0/0", "fonts_cn", 26, kBoardText), BoardBg, {346, 190}, 2);
    buildUpgradeButton();
    buildFreeButtons();
    LevelMark = GC::CreateSpriteWith("GameUI/Info_Box.png", BoardBg, 5, LevelMarkPost[CandiesLevel],
                                     1, kCentre);
    UpDataLevelInfo();
    McAnimation::CreateOpenWin(BoardBg, CloseBtn, true, 0.75f, 1);
}

void MapCandiesLayer::buildLevelPanel() {
    engine::Sprite* panel = GC::CreateSpriteWith(
        "GameUI/GameOthersUI/CandiesLayer/Candies_Level.png", BoardBg, 2, {281, 362}, 1, kCentre);
    LevelProBar = GC::CreateProgressTimer("GameUI/GameOthersUI/CandiesLayer/Candies_Level_Bar.png",
                                          engine::ProgressTimer::Type::Bar, {118, 18.5f}, false);
    // Set directly to the current level, so the bar animates only on an upgrade and not when the
    // popup opens.
    LevelProBar->setPercentage(kBarStep * static_cast<float>(CandiesLevel));
    if (panel) panel->addChild(LevelProBar, 2, kLevelBarTag);
}

// Shows the capacity now and after the next upgrade, side by side. Both number labels are children
// of CandiesBg, which matters in showTopLevel: clearing the panel takes them away too.
void MapCandiesLayer::buildCapacityPanel() {
    CandiesBg = GC::CreateSpriteWith("GameUI/GameOthersUI/CandiesLayer/Candies_Bg.png", BoardBg, 2,
                                     {279, 274}, 1, kCentre);
    const int size = LanguageAdaptiveClass::GetLangTextFontsScale(20, 15, 18, 18);
    const int id = GameComData.LanguageId;
    const float y = id == 2 || id == 3 ? 102 : 97;
    if (engine::Label* caption = place(
            GC::GetLabelUtilsName(kDictionary, size, "Candies_UpGoods_GetNum_Lang_%d", -1, -1, -1),
            CandiesBg, {171, y}, 2)) {
        caption->setColor({159, 91, 23});
    }
    for (float x : {59.f, 286.f})
        GC::CreateSpriteWith("GameProp/Prop_Logo_Id_0.png", CandiesBg, 2, {x, 60}, 0.8f, kCentre);
    NowMaxLabel =
        GC::GetNumLabel("0", CandiesBg, {122, 55}, "Fonts_Sea", 32, kPanelNumber, kPanelOutline, 2);
    NextMaxLabel =
        GC::GetNumLabel("0", CandiesBg, {220, 55}, "Fonts_Sea", 32, kPanelNumber, kPanelOutline, 2);
    GC::CreateSpriteWith("GameUI/Info_Next.png", CandiesBg, 2, {170, 55}, 1, kCentre);
}

void MapCandiesLayer::buildUpgradeButton() {
    UpLevelBtn = GC::CreateButtonColour(Green, kUpLevelAt, kButtonScale);
    BoardBg->addChild(UpLevelBtn, 2);
    engine::Node* caption = engine::Node::create();
    UpLevelBtn->addChild(caption, 2);
    const UpgradeLayout& at = upgradeLayout();
    UpLevelText =
        GC::AddTrueButtonText(caption, Green, "UpGoods_Text_Lang_%d", at.captionX, at.captionSize);
    PriceLabel = GC::AddTrueNumButtonText(caption, Green, "0", at.priceX, at.priceSize);
    // Anchored at its right edge, so a longer price grows to the left and does not run into the
    // gem picture beside it.
    if (PriceLabel) PriceLabel->setAnchorPoint({1, 0.5f});
    GC::CreateSpriteWith("GameUI/Logo_Dia.png", caption, 2, {at.gemX, 54}, at.gemScale, kCentre);
    onColourRelease(UpLevelBtn, [this] { UpLevelButtonFunc(); });
}

// The green and the gray button share one spot, and UpDataLevelInfo shows one of them at a time.
// The gray one stays pressable and answers with an error sound.
void MapCandiesLayer::buildFreeButtons() {
    FreeGetBtn = GC::CreateButtonColour(Green, kFreeAt, kButtonScale);
    BoardBg->addChild(FreeGetBtn, 2);
    GC::AddTrueButtonText(FreeGetBtn, Green, "Free_Get_Info_Lang_%d", 125, 48);
    onColourRelease(FreeGetBtn, [this] { FreeGetButtonFunc(); });
    FreeGrayBtn = GC::CreateButtonColour(Gray, kFreeAt, kButtonScale);
    BoardBg->addChild(FreeGrayBtn, 2);
    GC::AddTrueButtonText(FreeGrayBtn, Gray, "Free_Get_Info_Lang_%d", 125, 48);
    onColourRelease(FreeGrayBtn, [this] { FreeGrayButtonFunc(); });
}

// Brings the whole board in line with the saved state. The level is read again from the save, so a
// caller that changes it must save it before calling here.
void MapCandiesLayer::UpDataLevelInfo() {
    CandiesLevel = candy_machine::Level(kReader);
    const int capacity = candy_machine::Capacity(CandiesLevel);
    // The next capacity and the price are looked up below the top level only, as the top level has
    // no further step to show or pay for.
    if (CandiesLevel < candy_machine::kHighestLevel) {
        if (NowMaxLabel) NowMaxLabel->setString(std::to_string(capacity));
        if (NextMaxLabel)
            NextMaxLabel->setString(std::to_string(candy_machine::Capacity(CandiesLevel + 1)));
        const int price = UpLevelPrice[CandiesLevel];
        // Too few gems change the colours and leave the button enabled, because pressing it then
        // leads to the shop.
        const bool enough = GC::BoolGameGemsNumTagNum(price);
        if (PriceLabel) PriceLabel->setString(std::to_string(price));
        GC::SetAddLabelColour(PriceLabel, enough);
        GC::SetAddLabelColour(UpLevelText, enough);
    } else {
        showTopLevel();
    }
    const bool ready = GC::GetBoolDataInfoValue(saved_keys::kCandiesReady, true, -1, -1, -1);
    if (FreeGetBtn) FreeGetBtn->setVisible(ready);
    if (FreeGrayBtn) FreeGrayBtn->setVisible(!ready);
    if (HaveNumLabel)
        HaveNumLabel->setString(candy_machine::CountText(candy_machine::Held(), capacity));
    if (!LevelMark) return;
    // The old text is a child of the mark, so it must go first or the new level would be drawn
    // over it.
    LevelMark->removeAllChildren();
    const int size = LanguageAdaptiveClass::GetLangTextFontsScale(20, 16, 20, 16);
    if (engine::Label* mark = place(
            GC::GetLabelUtilsNameNum(kDictionary, size, "Level_Info_Lang_%d", CandiesLevel, -1),
            LevelMark, {40, 40}, 2)) {
        mark->setColor({255, 227, 202});
        mark->enableOutline({148, 98, 35, 255}, 2);
    }
}

// Swaps the two capacities for a single one. The label pointers are cleared because their nodes
// have just been removed, and UpDataLevelInfo would otherwise risk writing to them. Clearing the
// panel first also lets this run on every refresh without stacking up pictures.
void MapCandiesLayer::showTopLevel() {
    if (CandiesBg) {
        CandiesBg->removeAllChildren();
        NowMaxLabel = nullptr;
        NextMaxLabel = nullptr;
        GC::CreateSpriteWith("GameProp/Prop_Logo_Id_0.png", CandiesBg, 2, {129, 64}, 0.9f, kCentre);
        GC::GetNumLabel(std::to_string(candy_machine::Capacity(candy_machine::kHighestLevel)),
                        CandiesBg, {204, 63}, "Fonts_Sea", 36, kPanelNumber, kPanelOutline, 2);
    }
    if (UpLevelBtn) UpLevelBtn->setVisible(false);
    if (FreeGetBtn) FreeGetBtn->setPosition(kFreeTopLevelAt);
    if (FreeGrayBtn) FreeGrayBtn->setPosition(kFreeTopLevelAt);
}

void MapCandiesLayer::UpLevelButtonFunc() {
    // The top level has no price: nothing is paid for nothing.
    if (CandiesLevel >= candy_machine::kHighestLevel) {
        engine::log("MapCandiesLayer: the machine is at its top level; no upgrade");
        return;
    }
    const int price = UpLevelPrice[CandiesLevel];
    // Short of gems, the board fades out and the map is asked for the shop. The layer itself is
    // not closed here, so ShowCandiesBoard can bring the board back.
    if (!GC::BoolGameGemsNumTagNum(price)) {
        McAnimation::CreateExitWinFadeOut(BoardBg, false);
        if (MapScene) MapScene->BuyPropNoGemsShowLayer(kShopOrigin, ShopProp);
        return;
    }
    McAudio::playEffect(sound_effects::kUpLevel);
    MapStatusBarLayer* bar = MapScene ? MapScene->MapStatusBar : nullptr;
    // The price is charged once, through the bar if there is one and otherwise in the save. It is
    // taken before UpLevelActFunc raises the level.
    if (bar) {
        bar->UpDataGemsLabel(-price, false);
    } else {
        GC::SetAddIntDataInfoValue(saved_keys::kGems, -price, -1, -1);
    }
    UpLevelActFunc();
}

// Saves the new level, then refreshes, then animates. The refresh already moves CandiesLevel up,
// so the steps after it use next; adding 1 again would overshoot. From level 2 the mark goes to
// LevelMarkPost[3] and the bar runs to 60 percent.
void MapCandiesLayer::UpLevelActFunc() {
    if (CandiesLevel >= candy_machine::kHighestLevel) return;
    const int next = CandiesLevel + 1;
    GC::SetIntDataInfoValue(saved_keys::kCandiesLevel, next, -1, -1, -1);
    if (MapScene) MapScene->CandiesAddNum(0, false, {0, 0});
    UpDataLevelInfo();
    if (LevelMark) {
        McAnimation::ActNodePopupAct(LevelMark, true, 1.0f);
        LevelMark->setPosition(LevelMarkPost[next]);
    }
    if (LevelProBar)
        LevelProBar->runAction(engine::ProgressTo::create(kBarSeconds, kBarStep * next));
}

// An empty machine is filled at once. With candies left, up to the capacity, a notice opens
// instead and is told whether the machine is exactly full.
void MapCandiesLayer::FreeGetButtonFunc() {
    McAudio::playEffect(sound_effects::kClick);
    const int held = candy_machine::Held();
    const int capacity = candy_machine::Capacity(candy_machine::Level(kReader));
    if (held == 0) {
        // Switched off so that a second release during the exit animation does not collect again.
        if (FreeGetBtn) FreeGetBtn->setEnabled(false);
        GetCandiesFunc();
    } else if (held > 0 && held <= capacity) {
        CandiesMaxLayer* notice = CandiesMaxLayer::create();
        if (!notice) return;
        addChild(notice, kNoticeZ);
        notice->CreateMaxCandiesLayer(this, held == capacity);
    }
}

void MapCandiesLayer::FreeGrayButtonFunc() {
    McAudio::playEffect(sound_effects::kClickFoodError);
}

// Fills the store up to the capacity and returns how many candies that took. With a capacity of
// 10, holding 4 stores 10 and returns 6, while holding 12 keeps 12 and returns 0. The difference
// is worked out in 64 bits and then clamped, so an extreme saved count cannot overflow it.
int MapCandiesLayer::GetCandiesFunc() {
    const int capacity = candy_machine::Capacity(candy_machine::Level(kReader));
    const int held = candy_machine::Held();
    // Candies from other rewards may have raised the store above the
    // capacity: they are kept, and none fly.
    const int added = std::max(0, SaturateToInt(int64_t{capacity} - held));
    candy_machine::SetHeld(std::max(held, capacity));
    // The map is given the number added, not the new total.
    if (MapScene) MapScene->CandiesAddNum(added, true, MapScene->CandiesButtonPost);
    closeMachine();
    return added;
}

// The close button is switched off first, so a second press cannot start the exit animation again.
void MapCandiesLayer::ClearButtonFunc() {
    McAudio::playEffect(sound_effects::kClick);
    if (CloseBtn) CloseBtn->setEnabled(false);
    closeMachine();
}

// The shared way out for the close button and the refill: the shadow goes first, then the board
// leaves with this layer handed to the exit animation.
void MapCandiesLayer::closeMachine() {
    DeleteShadowLayer();
    McAnimation::CreateExitWin(BoardBg, this, false);
}

// Refreshes before the board reappears, so the price is coloured by the gems held now, which may
// have changed while the board was away.
void MapCandiesLayer::ShowCandiesBoard() {
    UpDataLevelInfo();
    if (BoardBg) McAnimation::CreateOpenWin(BoardBg, CloseBtn, true, 0.75f, 1);
}
