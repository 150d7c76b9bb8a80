/*
 * Shows a column of map buttons beside an info area that is rebuilt for the selected map.
 * CreateMapInit builds the fixed parts once; UpDataMapInfo then empties InfoNode and fills it with
 * the key text or the coin exchange, and runs again after a new selection or an exchange. The
 * slider and the plus and minus buttons change NewCoins and OldCoinsLeft in memory, and
 * ChangeMoneyFunc writes the result to the saved coins. Going to another map saves the selection
 * and puts a loading node on top, while the other exits pass through leave(). The popup must be
 * created and added to its parent before CreateMapInit runs.
 */
#include "map/MapAdventure.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/LanguageAdaptiveClass.h"
#include "data/SavedKeys.h"
#include "data/SoundEffects.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "levelflow/PopupPress.h"
#include "map/MapPopupHooks.h"
#include "map/MapStatusBarLayer.h"
#include "map/SceneLevelMap.h"
#include "toolkit/GameControl.h"
#include "toolkit/LoadingCurtainHooks.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"
#include "toolkit/TouchListenerBinding.h"

namespace {

using GC = GameControl;
using engine::Vec2;
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr int kLoadingZ = 100;
constexpr int kLastMap = 2;
constexpr int kLanguage4 = 4;
// The marker's height for each map. The values step by 142 like the buttons in buildMapButton and
// sit 6 above them (480 against 474), so the two must be changed together.
constexpr float kSelectY[MapAdventure::kMaps] = {480, 338, 196};
constexpr const char* kDir = "SceneMap/AdventureMap/";
constexpr engine::Color3B kNameColour{255, 250, 245};
constexpr engine::Color4B kNameOutline{177, 122, 66, 255};
constexpr engine::Color3B kCoinColour{255, 240, 177};
constexpr engine::Color4B kCoinOutline{133, 66, 16, 255};

std::string file(const char* name) {
    return std::string(kDir) + name;
}

// Reads one map's entry of a saved number, with a as the map index and 0 as the default.
int savedInt(const char* key, int a) {
    return GC::GetIntDataInfoValue(key, 0, a, -1, -1);
}

std::string coinIcon(int map) {
    return "GameUI/Money_Map_" + std::to_string(map) + ".png";
}

}  // namespace

// Works in whole groups of kRate old coins, so a remainder stays with the old map. With 1234 coins
// at 5000, most is 246, newCoins is 123 and oldLeft is 1234 - 615 = 619. Fewer than 5 coins give
// nothing and are kept whole.
MapAdventure::Exchange MapAdventure::ExchangeAt(int oldCoins, int percent) {
    Exchange e{0, oldCoins};
    if (oldCoins < kRate) return e;
    // The product needs 64 bits: the largest int holds 429496729 groups, and multiplying that by
    // 10000 would overflow an int.
    const int64_t most = int64_t{oldCoins} / kRate;
    const int64_t p = std::clamp(percent, 0, kSliderMax);
    e.newCoins = static_cast<int>(most * p / kSliderMax);
    e.oldLeft = static_cast<int>(int64_t{oldCoins} - int64_t{kRate} * e.newCoins);
    return e;
}

// The reverse of ExchangeAt, rounded down: 123 of 246 gives 5000. The way back may lose a coin,
// since 1 of 3 gives 3333, which ExchangeAt turns into 0. Coins too few for one group, or a
// negative amount, give 0 and avoid a division by zero.
int MapAdventure::PercentOf(int newCoins, int oldCoins) {
    const int64_t most = std::max(0, oldCoins) / kRate;
    if (most <= 0) return 0;
    return static_cast<int>(
        std::clamp<int64_t>(int64_t{newCoins} * kSliderMax / most, 0, kSliderMax));
}

MapAdventure* MapAdventure::create() {
    return engine::createObject<MapAdventure>();
}

MapAdventure::~MapAdventure() = default;

bool MapAdventure::init() {
    if (!ShadowLayer::init()) return false;
    // CreateMapInit places the board at half this width, so init must have succeeded before it.
    VisibleSize = engine::Director::instance().getVisibleSize();
    touchDispatcher();
    return true;
}

void MapAdventure::touchDispatcher() {
    BindTouchListener(this, TouchListener, true);
}

void MapAdventure::CreateMapInit(SceneLevelMap* map) {
    MapScene = map;
    // SelectMapId indexes kSelectY and MapOpen, so a map id outside 0-2 is pulled to the nearest
    // end first.
    SelectMapId = std::clamp(DataStaticMap.MapId, 0, kMaps - 1);
    CreateShadowLayer(this, false);
    Board =
        GC::CreateSprite(file("MapNode.kvt"), this, 0, {VisibleSize.width / 2, 335}, 1, kCentre);
    GC::CreateSpriteWith(file("Button_Bg.png"), Board, 2, {773, 130}, 1.02f, kCentre);
    CloseButton = GC::AddGeneralButton("GameUI/btn_clear_lose.png", Board, 2, {923, 615}, false);
    if (CloseButton) {
        CloseButton->addTouchEventListener(
            [this](engine::Widget* b, engine::TouchEventType t) { ClearButtonFunc(b, t); });
    }
    char title[64];
    // The doubled percent sign survives this call as a plain %d, so the key passed on is
    // Map_Option_Name_Id_12_Name_%d.
    std::snprintf(title, sizeof title, "Map_Option_Name_Id_%d_Name_%%d", 12);
    GC::CreateBigPlankNameNode("MapInfo", title, Board, 20, {493, 610}, 1, 48);
    SelectLogo = GC::CreateSpriteWith(file("Select_Logo.png"), Board, 5, {340, 480}, 1, kCentre);
    // Needs both SelectLogo and the clamped SelectMapId from above; without the sprite it does
    // nothing.
    SetSeletePostId();
    GC::CreateSprite(file("MapNode_Top.kvt"), Board, 10, {340, 323}, 1, kCentre);
    for (int i = 0; i < kMaps; ++i) buildMapButton(i);
    // Holds everything that depends on the selection, so UpDataMapInfo can clear it without
    // touching the map buttons, title or marker. It must exist before that call, which returns at
    // once on null.
    InfoNode = engine::Node::create();
    Board->addChild(InfoNode, 2);
    UpDataMapInfo();
    McAnimation::CreateOpenWin(Board, CloseButton, true, 0.75f, 1);
}

// Draws one map as open or locked. Map 0 is open without a key check; a later map looks at the
// keys counted for the map before it.
void MapAdventure::buildMapButton(int i) {
    engine::Button* button = GC::CreateButtonCommonTexture(file("Option_Node.png"), {}, 1);
    button->setPosition({340, 474.f - 142 * i});
    Board->addChild(button, 2);
    MapButtons[i] = button;
    // The index is captured by value because the loop variable is gone by the time the button is
    // touched.
    button->addTouchEventListener(
        [this, i](engine::Widget* b, engine::TouchEventType t) { SelectMapButton(b, t, i); });
    if (i == 0) {
        GC::CreateSpriteWith(file("Map_Logo_0.png"), button, 1, {232, 72}, 1, kCentre);
        CreateMapButtonName(button, 0);
        return;
    }
    const int keys = savedInt(saved_keys::kMapKeyCount, i - 1);
    // With 120 keys on map 0, map 1 shows 120/165 and returns here. CreateMapButtonName is then
    // not reached, MapOpen[1] stays false and SelectMapButton ignores the button. Exactly 165 keys
    // open it.
    if (keys < MapKeyNeed[i - 1]) {
        GC::CreateSpriteWith(file("Map_Logo_Unlock.png"), button, 1, {232, 72}, 1, kCentre);
        GC::CreateSpriteWith("GameUI/Award_Key.png", button, 2, {338, 98}, 0.6f, kCentre);
        GC::GetNumLabel(std::to_string(keys) + "/" + std::to_string(MapKeyNeed[i - 1]), button,
                        {393, 98}, "Fonts_Sea", 20, kNameColour, kNameOutline, 2);
        return;
    }
    const std::string logo = "Map_Logo_" + std::to_string(i) + ".png";
    GC::CreateSpriteWith(file(logo.c_str()), button, 1, {232, 72}, 1, kCentre);
    CreateMapButtonName(button, i);
}

void MapAdventure::CreateMapButtonName(engine::Node* button, int map) {
    // This is where a map becomes open, not just named. It comes before the label is made, so a
    // label that fails to build still leaves the map marked open.
    MapOpen[map] = true;
    const int size = LanguageAdaptiveClass::GetLangTextFontsScale(24, 20, 24, 18);
    engine::Label* name =
        map == kLastMap
            ? GC::GetLabelUtilsName("MapInfo", size, "Developed_UnLock_Name_%d", -1, -1, -1)
            : GC::GetLabelUtilsName("MapInfo", size, "Map_Name_Id_Info_%d_%d", map, -1, -1);
    if (!name) return;
    name->setColor(kNameColour);
    name->enableOutline(kNameOutline, 2);
    name->setPosition({382, 98});
    button->addChild(name, 3);
}

void MapAdventure::SetSeletePostId() {
    if (SelectLogo) SelectLogo->setPositionY(kSelectY[SelectMapId]);
}

void MapAdventure::SelectMapButton(engine::Widget*, engine::TouchEventType type, int map) {
    if (type != engine::TouchEventType::Ended) return;
    // The range tests stand before MapOpen[map] so that a bad index is not read. Tapping the map
    // already selected is ignored too, which keeps an exchange being set up from being reset by a
    // rebuild.
    if (map == SelectMapId || map == kLastMap || map < 0 || map >= kMaps || !MapOpen[map]) return;
    McAudio::playEffect(sound_effects::kClick);
    SelectMapId = map;
    SetSeletePostId();
    UpDataMapInfo();
}

// Adds the button under InfoNode, so it lasts until the next UpDataMapInfo. The caller attaches
// the touch handler.
engine::Button* MapAdventure::colourButton(int colour, const char* caption, Vec2 at, float scale,
                                           int size) {
    engine::Button* button = GC::CreateButtonColour(static_cast<BtnColorType>(colour), at, scale);
    InfoNode->addChild(button, 3);
    GC::CreateButtonTextNode(button, colour, caption, 125, size);
    return button;
}

// Rebuilds the info area from the saved values for SelectMapId. Call it after changing either the
// selection or the saved coins.
void MapAdventure::UpDataMapInfo() {
    if (!InfoNode) return;
    InfoNode->removeAllChildren();
    // These widgets were children of InfoNode and went with it. Clearing the pointers lets the
    // null tests in showCoins, MoneySliderEvent and AddMinusButtonFunc hold when the new content
    // has no exchange.
    MoneySlider = nullptr;
    OldCoinLabel = NewCoinLabel = nullptr;
    ActionButton = ChangeButton = PlusButton = MinusButton = nullptr;
    // Map 0 has no map before it to exchange from; buildExchange would read the coins at index -1.
    if (SelectMapId == 0) {
        buildKeysInfo();
    } else {
        buildExchange();
        CreateBreakGoNowMap();
    }
}

void MapAdventure::buildKeysInfo() {
    const int language = GameComData.LanguageId;
    engine::Sprite* info =
        GC::CreateSpriteWith(file("Info_Bg_All.png"), InfoNode, 1, {770, 394}, 1, kCentre);
    GC::CreateSpriteWith("SceneMap/LevelLayer/Select_Level/find_info.png", InfoNode, 2, {770, 467},
                         1, kCentre);
    GC::CreateSpriteWith(file("MapLogo.png"), InfoNode, 2, {796, 334}, 1, kCentre);
    // Concerns map 1, not the selected map 0: it is the same test buildMapButton uses for i = 1,
    // so the text and the lock picture agree.
    const bool locked = savedInt(saved_keys::kMapKeyCount, 0) < MapKeyNeed[0];
    int size = 20, line = 33;
    // Font size and line height depend on both the language and the lock state, as the two texts
    // differ. Language 3, for example, gets 18 and 26 while locked but 20 and 28 once open;
    // languages other than 2, 3 and 4 keep 20 and 33.
    if (locked) {
        if (language == 4 || language == 3 || language == 2) {
            size = language == 4 ? 20 : language == 3 ? 18 : 16;
            line = language == 4 ? 28 : language == 3 ? 26 : 25;
        }
    } else if (language == 2 || language == 3 || language == 4) {
        size = language == 2 ? 18 : 20;
        line = 28;
    }
    GC::CreateLabelUtilsInfo(
        locked ? "Map_Adventure_Lock_Info_Language_%d" : "Map_Adventure_Unlock_Info_Language_%d", 5,
        info, 2, {128, 90}, size, 213, line, engine::TextHAlignment::Center, 0);
    // With the next map open there are no keys left to fetch, so the button goes back to the map
    // or moves to it instead.
    if (!locked) {
        CreateBreakGoNowMap();
        return;
    }
    ActionButton = colourButton(Green, "Map_Adventure_Button_GetKey_Language_%d", {775, 132}, 1,
                                language == kLanguage4 ? 44 : 48);
    ActionButton->addTouchEventListener(
        [this](engine::Widget* b, engine::TouchEventType t) { PlayKeyButtonFunc(b, t); });
}

// Lays out the exchange from map s - 1 to map s, so SelectMapId must be at least 1. The upper bar
// shows what map s already has saved; the two lower bars show the amounts being chosen.
void MapAdventure::buildExchange() {
    const int s = SelectMapId;
    // OldCoins stays at the saved amount while the player adjusts, and OldCoinsLeft is what would
    // remain. NewCoins starts at 0, so pressing the exchange button before choosing an amount does
    // nothing.
    OldCoins = OldCoinsLeft = savedInt(saved_keys::kMapMoney, s - 1);
    NewCoins = 0;
    engine::Sprite* upper =
        GC::CreateSpriteWith(file("Info_Bg_Part2.png"), InfoNode, 2, {769, 523}, 1, kCentre);
    engine::Sprite* bar =
        GC::CreateSpriteWith(file("Gold_Bar_Bg.png"), upper, 1, {145, 43}, 1, kCentre);
    GC::CreateSpriteWith(coinIcon(s), bar, 2, {12, 30}, 0.9f, kCentre);
    GC::GetNumLabel(GC::GetThousandParseNum(savedInt(saved_keys::kMapMoney, s)), bar, {108, 29},
                    "Fonts_num", 30, kCoinColour, kCoinOutline, 2);
    engine::Sprite* lower =
        GC::CreateSpriteWith(file("Info_Bg_Part.png"), InfoNode, 2, {770, 345}, 1, kCentre);
    GC::CreateLabelUtilsInfo("Map_Adventure_Exchange_Language_%d", 6, lower, 2, {134, 245}, 20, 0,
                             0, engine::TextHAlignment::Center, 0);
    engine::Sprite* oldBar =
        GC::CreateSpriteWith(file("Gold_Bar_Bg.png"), lower, 1, {137, 212}, 0.75f, kCentre);
    GC::CreateSpriteWith(coinIcon(s - 1), oldBar, 2, {12, 29}, 0.9f, kCentre);
    OldCoinLabel = GC::GetNumLabel(GC::GetThousandParseNum(OldCoinsLeft), oldBar, {99, 30},
                                   "Fonts_num", 30, kCoinColour, kCoinOutline, 2);
    GC::CreateSpriteWith(file("Transition_Logo.png"), lower, 1, {137, 185}, 0.8f, kCentre);
    engine::Sprite* newBar =
        GC::CreateSpriteWith(file("Gold_Bar_Bg.png"), lower, 1, {137, 159}, 0.75f, kCentre);
    GC::CreateSpriteWith(coinIcon(s), newBar, 2, {12, 29}, 0.9f, kCentre);
    NewCoinLabel =
        GC::GetNumLabel("0", newBar, {99, 30}, "Fonts_num", 30, kCoinColour, kCoinOutline, 2);
    ChangeButton = GC::CreateButtonColour(Consume, {138, 52}, 0.6f);
    lower->addChild(ChangeButton, 2);
    GC::CreateButtonTextNode(ChangeButton, Consume, "Map_Adventure_Button_Change_Language_%d", 125,
                             LanguageAdaptiveClass::GetLangTextFontsScale(48, 40, 48, 40));
    ChangeButton->addTouchEventListener(
        [this](engine::Widget* b, engine::TouchEventType t) { ChangeButtonFunc(b, t); });
    MoneySlider = engine::Slider::create();
    MoneySlider->loadBarTexture(file("Bar_Pro_Bg.png"));
    MoneySlider->loadSlidBallTextures(file("Bar_Btn.png"), file("Bar_Btn.png"),
                                      file("Bar_Btn.png"));
    MoneySlider->loadProgressBarTexture(file("Bar_Pro.png"));
    // Must match the divisor in ExchangeAt: the middle of the slider then reads 5000 and gives
    // half of the possible coins.
    MoneySlider->setMaxPercent(kSliderMax);
    MoneySlider->setPosition({137, 111});
    lower->addChild(MoneySlider, 3);
    MoneySlider->addEventListener([this](engine::Slider*, engine::Slider::EventType type) {
        if (type == engine::Slider::EventType::PercentChanged) MoneySliderEvent();
    });
    PlusButton = GC::AddGeneralButtonCom("GameUI/Btn_Add_0.png", "GameUI/Btn_Add_1.png", lower, 2,
                                         {238, 112}, {0.9f, 0.9f}, true);
    MinusButton = GC::AddGeneralButtonCom("GameUI/Btn_Minus_0.png", "GameUI/Btn_Minus_1.png", lower,
                                          2, {36, 112}, {0.9f, 0.9f}, true);
    PlusButton->addClickEventListener([this](engine::Widget* b) { AddMinusButtonFunc(b, true); });
    MinusButton->addClickEventListener([this](engine::Widget* b) { AddMinusButtonFunc(b, false); });
}

// Compares the selection with the map being played. The same map gets a button that just closes
// the popup; a different one gets the button that loads it.
void MapAdventure::CreateBreakGoNowMap() {
    const int size = GameComData.LanguageId == kLanguage4 ? 42 : 48;
    if (SelectMapId == DataStaticMap.MapId) {
        ActionButton = colourButton(BrakGame, "Map_Adventure_Button_BreakMap_Language_%d",
                                    {775, 132}, 1, size);
        ActionButton->addTouchEventListener(
            [this](engine::Widget* b, engine::TouchEventType t) { BreakMapButtonFunc(b, t); });
    } else {
        ActionButton =
            colourButton(Green, "Map_Adventure_Button_GoPlayMap_Language_%d", {775, 132}, 1, size);
        ActionButton->addTouchEventListener(
            [this](engine::Widget* b, engine::TouchEventType t) { GoNewMapButtonFunc(b, t); });
    }
}

void MapAdventure::showCoins() {
    if (OldCoinLabel) OldCoinLabel->setString(GC::GetThousandParseNum(OldCoinsLeft));
    if (NewCoinLabel) NewCoinLabel->setString(GC::GetThousandParseNum(NewCoins));
}

// Recomputes both amounts from OldCoins on each change, so dragging back and forth builds up no
// rounding error. Below 5 old coins the labels stay as they were built.
void MapAdventure::MoneySliderEvent() {
    if (!MoneySlider || OldCoins < kRate) return;
    const Exchange e = ExchangeAt(OldCoins, MoneySlider->getPercent());
    NewCoins = e.newCoins;
    OldCoinsLeft = e.oldLeft;
    showCoins();
}

void MapAdventure::AddMinusButtonFunc(engine::Widget*, bool add) {
    if (!MoneySlider) return;
    McAudio::playEffect(sound_effects::kClick);
    // The limit for the plus button: 1234 old coins allow 246 new ones, which leaves 4 behind.
    // Minus stops at 0.
    const int most = OldCoins / kRate;
    if (add) {
        if (NewCoins >= most) return;
        ++NewCoins;
    } else {
        if (NewCoins < 1) return;
        --NewCoins;
    }
    // Moves the slider to follow the count. The coins left are worked out from NewCoins and not
    // from the rounded percent, so one tap is exactly one new coin and five old ones.
    MoneySlider->setPercent(PercentOf(NewCoins, OldCoins));
    OldCoinsLeft = static_cast<int>(int64_t{OldCoins} - int64_t{kRate} * NewCoins);
    showCoins();
}

// Turns the chosen amount into saved coins. With 1234 old coins and 123 chosen, map s - 1 is saved
// as 619 and map s gains 123.
void MapAdventure::ChangeMoneyFunc() {
    if (NewCoins < 1 || SelectMapId < 1) return;
    McAudio::playEffect(sound_effects::kGetKey);
    const int s = SelectMapId;
    // The old map's coins are overwritten with a figure derived from OldCoins, while the new map's
    // are added to. OldCoins must therefore still match the saved amount, so code that changes
    // these coins while the popup is open needs to call UpDataMapInfo.
    GC::SetIntDataInfoValue(saved_keys::kMapMoney, std::max(0, OldCoinsLeft), s - 1, -1, -1);
    GC::SetAddIntDataInfoValue(saved_keys::kMapMoney, NewCoins, s, -1);
    // The bar redraws the current map's coins from the saved value: the
    // exchange may just have taken them.
    if (MapScene && MapScene->MapStatusBar) MapScene->MapStatusBar->UpDataMoneyLabel();
    // The floating gain hangs on Board because the UpDataMapInfo call below empties InfoNode and
    // would remove it at once.
    engine::Node* gained = engine::Node::create();
    gained->setPosition({768, 278});
    Board->addChild(gained, 10);
    GC::GetNumLabel(GC::GetThousandParseNum(NewCoins), gained, {16, 13}, "Fonts_num", 30,
                    {255, 240, 230}, {159, 81, 39, 255}, 2);
    GC::CreateSpriteWith(coinIcon(s), gained, 2, {-50, 10}, 0.75f, kCentre);
    GC::LabelMoveHintTextVanish(gained);
    // Reloads OldCoins from the new saved amount and sets NewCoins back to 0, so the same choice
    // cannot be spent twice.
    UpDataMapInfo();
}

// The common way out for the buttons that close the popup. Disabling the button comes first, and
// the callers test isEnabled, so a repeated press during the exit animation is dropped.
void MapAdventure::leave(engine::Widget* button) {
    McAudio::playEffect(sound_effects::kClick);
    button->setEnabled(false);
    DeleteShadowLayer();
    McAnimation::CreateExitWin(Board, this, false);
}

void MapAdventure::ClearButtonFunc(engine::Widget* button, engine::TouchEventType type) {
    if (!ImageButtonPressed(button, type) || !button->isEnabled()) return;
    leave(button);
}

void MapAdventure::PlayKeyButtonFunc(engine::Widget* button, engine::TouchEventType type) {
    if (!ColourButtonPressed(button, type) || !button->isEnabled()) return;
    // The scene change is requested before the popup starts to close, and a missing map scene
    // still lets it close.
    if (MapScene) MapScene->GoToNewSceneHouseId(0.5f);
    leave(button);
}

void MapAdventure::ChangeButtonFunc(engine::Widget* button, engine::TouchEventType type) {
    if (!ColourButtonPressed(button, type)) return;
    ChangeMoneyFunc();
}

void MapAdventure::BreakMapButtonFunc(engine::Widget* button, engine::TouchEventType type) {
    if (!ColourButtonPressed(button, type) || !button->isEnabled()) return;
    // The selected map is already the one in play, so nothing is saved or loaded.
    leave(button);
}

void MapAdventure::GoNewMapButtonFunc(engine::Widget* button, engine::TouchEventType type) {
    if (!ColourButtonPressed(button, type) || !button->isEnabled()) return;
    // The loading node is obtained before anything is changed. If there is none, the saved map is
    // untouched and the button stays enabled for another try.
    engine::Node* blank = NewLoadingBlank();
    if (!blank) {
        engine::log("MapAdventure: no loading curtain; the map stays");
        return;
    }
    McAudio::playEffect(sound_effects::kClick);
    button->setEnabled(false);
    // Records the map being left. It is read before SetMapInfoId stores the selection, so it is
    // the old id whatever that call changes.
    LoadingStaticData.LoadMapId = DataStaticMap.MapId;
    GlobalDataSave::SetMapInfoId(SelectMapId);
    GlobalDataSave::SetMapSceneData(0, 0, 0, 0, 0, false);
    // Sits above the board, which is at z 0. The popup is not closed on this path and leave() is
    // not called, as the loading node is its child.
    addChild(blank, kLoadingZ);
}

// Registers a factory that makes the popup when the map asks for it. The popup joins its parent
// before CreateMapInit builds it and starts the opening animation; a failed create returns null
// and adds nothing.
void RegisterMapAdventurePopup() {
    MapPopups::Register(MapPopup::Adventure,
                        [](SceneLevelMap& map, const MapPopupPlace& at, int, int) -> engine::Node* {
                            MapAdventure* popup = MapAdventure::create();
                            if (!popup) return nullptr;
                            at.parent->addChild(popup, at.z, at.tag);
                            popup->CreateMapInit(&map);
                            return popup;
                        });
}
