// The locked house's popups: the unlock board with its key row, and the
// in-development notice.
#include "map/MapUnlockHouseLayer.h"

#include "data/GlobalRecords.h"
#include "data/SavedKeys.h"
#include "data/SoundEffects.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "levelflow/PopupPress.h"
#include "map/MapPopupHooks.h"
#include "map/SceneLevelMap.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"
#include "toolkit/TouchListenerBinding.h"

namespace {

using GC = GameControl;
using engine::Vec2;

// Builds and closes two popups of the world map: one that opens a locked house or sends the player
// off to collect keys, and one that only gives a notice. RegisterMapUnlockHousePopups hands
// MapPopups an opener for each. An opener creates the layer, adds it to the given parent and then
// calls CreateInitSceneId, which builds the board; before that call the layer has no content. A
// press that closes a board first disables its button, then removes the shadow and plays the exit
// animation.
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr float kButtonScale = 0.75f;
constexpr float kSendToPlayDelay = 0.5f;
// The house whose opening also makes prop 9 available.
constexpr int kPropHouse = 7;
constexpr int kUnlockedProp = 9;
constexpr engine::Color3B kTitleColour{252, 192, 66};
constexpr engine::Color4B kTitleOutline{69, 32, 0, 255};

// The name plank at the top of a board with its title.
void addTitle(engine::Node* board, engine::Label* title) {
    engine::Sprite* plank =
        GC::CreateSpriteWith("GameUI/GameBoardUI/Name_Plank.png", board, 2, {279, 442}, 1, kCentre);
    // The plank is made before this check, so a missing title leaves an empty plank. The title
    // becomes the plank's child, and its position is measured from the plank, not the board.
    if (!plank || !title) return;
    title->setPosition({170, 59});
    title->setColor(kTitleColour);
    title->enableOutline(kTitleOutline, 2);
    plank->addChild(title, 2);
}

// The close button of both boards, with its press looks; `released` runs
// when the touch ends on it.
template <class F>
engine::Button* addCloseButton(engine::Node* board, F released) {
    engine::Button* close =
        GC::AddGeneralButton("GameUI/btn_clear_lose.png", board, 2, {498, 430}, false);
    if (!close) return nullptr;
    // The listener keeps its own copy of `released`, because it runs long after this function has
    // returned.
    close->addTouchEventListener([released](engine::Widget* b, engine::TouchEventType type) {
        if (ImageButtonPressed(b, type)) released();
    });
    return close;
}

// The caption node's press look: the node moves with the button's colour.
bool captionPressed(engine::Widget* button, engine::Node* caption, engine::TouchEventType type) {
    // Only a touch that ends on the button counts as a press. A cancelled touch restores the look
    // but returns false, and a moving one changes nothing.
    switch (type) {
        case engine::TouchEventType::Began:
            GC::ButtonChangeColourTextPost(true, button, caption);
            return false;
        case engine::TouchEventType::Moved: return false;
        case engine::TouchEventType::Canceled:
            GC::ButtonChangeColourTextPost(false, button, caption);
            return false;
        case engine::TouchEventType::Ended:
            GC::ButtonChangeColourTextPost(false, button, caption);
            return true;
    }
    return false;
}

}  // namespace

// ---- unlock popup ------------------------------------------------------------

MapUnlockHouseLayer* MapUnlockHouseLayer::create() {
    auto* layer = engine::createObject<MapUnlockHouseLayer>();
    if (layer) {
        // CreateInitSceneId centres the board with this size, so it has to be set before the board
        // is built.
        layer->VisibleSize = engine::Director::instance().getVisibleSize();
        BindTouchListener(layer, layer->TouchListener, true);
    }
    return layer;
}

MapUnlockHouseLayer::~MapUnlockHouseLayer() = default;

void MapUnlockHouseLayer::CreateInitSceneId(SceneLevelMap* map, int houseIndex) {
    MapScene = map;
    // Comes first because the title, the picture and the key need below depend on the house's
    // fields.
    ReadDataHouseInfo(houseIndex);
    CreateShadowLayer(this, false);
    BoardBg = GC::CreateSpriteWith("GameUI/GameBoardUI/Show_Layer_0.png", this, 2,
                                   {VisibleSize.width / 2, 360}, 1, kCentre);
    addTitle(BoardBg, GC::GetLabelUtilsName("MapInfo", 34, "Achieven_Map_%d_Level_Name_Id_%d_%d",
                                            HouseMapId, HouseMapIndex, -1));
    // Map 2 with house index 3, for example, gives
    // SceneMap/MapSceneID/Map_ID_2/Scene_Unlock_3.png.
    const std::string picture = "SceneMap/MapSceneID/Map_ID_" + std::to_string(HouseMapId) +
                                "/Scene_Unlock_" + std::to_string(HouseMapIndex) + ".png";
    GC::CreateSpriteWith(picture, BoardBg, 2, {280, 305}, 1, kCentre);

    // Keys are counted per map, under the current map's id, and start at 0. Both numbers are read
    // once here; the caption and the press later compare the same two fields, so the button does
    // what its caption says.
    HaveKeyNum = GC::GetIntDataInfoValue(saved_keys::kMapKeyCount, 0, DataStaticMap.MapId, -1, -1);
    NeedKeyNum = GetMapHouseKeySumNum(HouseMapIndex);

    UnlockButton = GC::CreateButtonColour(Green, {281, 134}, kButtonScale);
    BoardBg->addChild(UnlockButton, 2);
    // Caption and key icon share this node, so the press look moves them together. It and the
    // button must exist before buildKeyRow, which fills the node and may move the button.
    CaptionNode = engine::Node::create();
    UnlockButton->addChild(CaptionNode, 2);
    buildKeyRow();
    UnlockButton->addTouchEventListener([this](engine::Widget* b, engine::TouchEventType type) {
        if (captionPressed(b, CaptionNode, type)) UnlockButtonFunc();
    });
    McAnimation::CreateBtnShowSeq(UnlockButton, 0.5f, kButtonScale);
    CloseBtn = addCloseButton(BoardBg, [this] { ClearButtonFunc(); });
    McAnimation::CreateOpenWin(BoardBg, CloseBtn, true, 0.75f, 1);
}

void MapUnlockHouseLayer::buildKeyRow() {
    // A house that needs no keys gets no hint, count or key icon, just the unlock caption, and its
    // button sits 15 higher, at 149 instead of 134.
    if (NeedKeyNum <= 0) {
        CaptionLabel =
            GC::AddTrueButtonText(CaptionNode, Green, "Map_UnLock_Clear_Lan_%d", 125, 48);
        UnlockButton->setPositionY(149);
        return;
    }
    if (engine::Label* info = GC::GetLabelUtilsName("SelectLevelInfo", 28,
                                                    "Map_UnLock_Gather_Info_Lan_%d", -1, -1, -1)) {
        info->setPosition({190, 191});
        info->setColor({137, 68, 0});
        BoardBg->addChild(info, 2);
    }
    GC::CreateSpriteWith("GameUI/Award_Key.png", BoardBg, 2, {424, 190}, 0.8f, kCentre);
    KeyCountLabel = GC::GetNumLabel(std::to_string(HaveKeyNum) + "/" + std::to_string(NeedKeyNum),
                                    "fonts_cn", 28, {177, 80, 23});
    if (KeyCountLabel) {
        // Anchored at its right edge, the count grows to the left: both 3/5 and 10/12 end at x
        // 401, next to the key icon at 424.
        KeyCountLabel->setAnchorPoint({1, 0.5f});
        KeyCountLabel->setPosition({401, 191});
        BoardBg->addChild(KeyCountLabel, 2);
    }
    const int size = GameComData.LanguageId <= 1 ? 48 : 40;
    // Holding 2 of 5 keys gives the gather caption, 5 of 5 the unlock caption. The comparison must
    // stay the same as in UnlockButtonFunc.
    CaptionLabel =
        HaveKeyNum < NeedKeyNum
            ? GC::AddTrueButtonText(CaptionNode, Green, "Map_UnLock_Gather_Lan_%d", 125, size)
            : GC::AddTrueButtonText(CaptionNode, Green, "Map_UnLock_Clear_Lan_%d", 125, size);
    // The caption moves to the left to share the button with the key icon at x 194.
    if (CaptionLabel) CaptionLabel->setPosition({99, 56});
    GC::CreateSpriteWith("GameUI/Award_Key.png", CaptionNode, 2, {194, 55}, 1, kCentre);
}

// With too few keys the map is asked to take the player on to play, and nothing is saved.
// Otherwise the house is recorded as opened, the map refreshes its sprite, and house 7 also makes
// prop 9 available. Both ways end by closing the board.
void MapUnlockHouseLayer::UnlockButtonFunc() {
    // The button is disabled after the first press, so another release while the board is closing
    // cannot save or send the player off a second time.
    if (!UnlockButton || !UnlockButton->isEnabled()) return;
    if (HaveKeyNum < NeedKeyNum) {
        McAudio::playEffect(sound_effects::kClick);
        if (MapScene) MapScene->GoToNewSceneHouseId(kSendToPlayDelay);
    } else {
        McAudio::playEffect(sound_effects::kUpGoods);
        // Saved before the map is told, so the record already holds this house when its sprite is
        // updated. The save does not depend on MapScene; without a map just the refresh is
        // skipped.
        GC::SetIntDataInfoValue(saved_keys::kClearedHouses, HouseSceneId, -1, -1, -1);
        if (MapScene) MapScene->UpDataUnLockHouseSprite(HouseSceneId);
        if (HouseSceneId == kPropHouse) {
            GC::SetBoolDataInfoValue(saved_keys::kPropClear, true, kUnlockedProp, -1, -1);
        }
    }
    UnlockButton->setEnabled(false);
    closeBoard();
}

void MapUnlockHouseLayer::ClearButtonFunc() {
    if (!CloseBtn || !CloseBtn->isEnabled()) return;
    McAudio::playEffect(sound_effects::kClick);
    CloseBtn->setEnabled(false);
    closeBoard();
}

// The shared end of both buttons. Callers disable their button first, since the board is still on
// screen during the exit animation.
void MapUnlockHouseLayer::closeBoard() {
    DeleteShadowLayer();
    McAnimation::CreateExitWin(BoardBg, this, false);
}

// ---- in-development notice -----------------------------------------------------

MapHouseExploitLayer* MapHouseExploitLayer::create() {
    auto* layer = engine::createObject<MapHouseExploitLayer>();
    if (layer) {
        // As with the unlock popup, the size must be known before CreateInitSceneId places the
        // board.
        layer->VisibleSize = engine::Director::instance().getVisibleSize();
        BindTouchListener(layer, layer->TouchListener, true);
    }
    return layer;
}

MapHouseExploitLayer::~MapHouseExploitLayer() = default;

void MapHouseExploitLayer::CreateInitSceneId() {
    CreateShadowLayer(this, false);
    BoardBg = GC::CreateSpriteWith("GameUI/GameBoardUI/Show_Layer_0.png", this, 2,
                                   {VisibleSize.width / 2, 360}, 1, kCentre);
    addTitle(BoardBg, GC::GetLabelUtilsName("MapInfo", 34, "Developed_UnLock_Name_%d", -1, -1, -1));
    const int language = GameComData.LanguageId;
    const bool chinese = language <= 1;
    // Language ids up to 1 use size 60 at height 328. The others sit at 300, with size 42 for id 4
    // and 48 for the rest.
    const int size = chinese ? 60 : language == 4 ? 42 : 48;
    const Vec2 at{280, chinese ? 328.f : 300.f};
    InfoLabel = GC::CreateLabelUtilsInfo("Map_UnLock_Info_Language_%d", 0, BoardBg, 2, at, size, 0,
                                         0, engine::TextHAlignment::Center, 0);
    OkButton = GC::CreateButtonColour(Green, {280, 146}, 0.75f);
    BoardBg->addChild(OkButton, 2);
    engine::Node* caption =
        GC::CreateButtonTextNode(OkButton, Green, "Button_True_Text_OK_Text_%d", 125, 48);
    OkButton->addTouchEventListener(
        [this, caption](engine::Widget* b, engine::TouchEventType type) {
            if (captionPressed(b, caption, type)) CloseNotice(OkButton);
        });
    // The lambda reads CloseBtn when the touch ends, not when it is created, so it sees the button
    // that this assignment stores.
    CloseBtn = addCloseButton(BoardBg, [this] { CloseNotice(CloseBtn); });
    McAnimation::CreateOpenWin(BoardBg, CloseBtn, true, 0.75f, 1);
}

// Serves the OK and the close button alike; `released` tells which one to disable. A null or
// already disabled button returns before the sound, so a repeated release does not start the exit
// again.
void MapHouseExploitLayer::CloseNotice(engine::Button* released) {
    if (!released || !released->isEnabled()) return;
    McAudio::playEffect(sound_effects::kClick);
    released->setEnabled(false);
    DeleteShadowLayer();
    McAnimation::CreateExitWin(BoardBg, this, false);
}

// Must run before the map asks for either popup. The openers capture nothing and get the map, the
// place and the index on each call.
void RegisterMapUnlockHousePopups() {
    MapPopups::Register(
        MapPopup::UnlockHouse,
        [](SceneLevelMap& map, const MapPopupPlace& at, int index, int) -> engine::Node* {
            MapUnlockHouseLayer* popup = MapUnlockHouseLayer::create();
            if (!popup) return nullptr;
            // The popup joins its parent before its content is built. If creation failed, the
            // opener has already returned null and the parent is unchanged.
            at.parent->addChild(popup, at.z, at.tag);
            popup->CreateInitSceneId(&map, index);
            return popup;
        });
    MapPopups::Register(MapPopup::HouseExploit,
                        [](SceneLevelMap&, const MapPopupPlace& at, int, int) -> engine::Node* {
                            // The notice is the same for any house, so this opener ignores the map
                            // and the index.
                            MapHouseExploitLayer* popup = MapHouseExploitLayer::create();
                            if (!popup) return nullptr;
                            at.parent->addChild(popup, at.z, at.tag);
                            popup->CreateInitSceneId();
                            return popup;
                        });
}
