/*
 * Builds the party board and carries out the answer given on it. CreateInitParty reads the map's
 * key count, fills eight hero slots and derives BoolReady from them, and that flag picks which
 * main button is built. The three button handlers share one pattern: accept a finished press,
 * disable the button, then call ClearThisLayer to move the map's popup queue on and close the
 * board. Unlocking also writes the party flag and the outfits to the saved data.
 */
#include "map/MapClearPartyLayer.h"

#include <cstdio>

#include "data/DataTimeControl.h"
#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/SavedKeys.h"
#include "data/SoundEffects.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "levelflow/PopupPress.h"
#include "map/EnumMapShowLayerId.h"
#include "map/MapPopupHooks.h"
#include "map/SceneLevelMap.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

namespace {

using GC = GameControl;
constexpr engine::Vec2 kCentre{0.5f, 0.5f};
// The same outfit number is tested for the ticks and granted by the unlock, so the two must stay
// equal.
constexpr int kFirstOutfit = 1;
// Slots run from 0 to 7. The last slot's key threshold is the second way to make the party ready.
constexpr int kLastHero = 7;
constexpr float kButtonScale = 0.8f;
// Language ids whose button captions need a smaller font.
constexpr int kThai = 4;
constexpr int kKorean = 3;

}  // namespace

MapClearPartyLayer* MapClearPartyLayer::create() {
    return engine::createObject<MapClearPartyLayer>();
}

bool MapClearPartyLayer::init() {
    if (!ShadowLayer::init()) return false;
    LayerSize = engine::Director::instance().getVisibleSize();
    TouchDispatcher(true);
    return true;
}

void MapClearPartyLayer::CreateInitParty(SceneLevelMap* map) {
    MapScene = map;
    const int mapId = DataStaticMap.MapId;
    // The count is loaded before the slots are built, because both the red dots and BoolReady
    // depend on it.
    KeyNum = GC::GetIntDataInfoValue(saved_keys::kMapKeyCount, 0, mapId, -1, -1);
    CreateShadowLayer(this, true);
    Board = GC::CreateSpriteWith("GameUI/GameBoardUI/Show_Layer_3.png", this, 2,
                                 {LayerSize.width / 2, 390}, 1, kCentre);
    BoardNode = Board;
    GC::CreateParticle("game_win_pop", Board, -1, {388, 500});
    const std::string picture =
        "SceneMap/Clothing/Party/ClearParty_" + std::to_string(mapId) + ".png";
    if (engine::Sprite* party = GC::CreateSprite(picture, Board, 1, {388, 296}, 1, kCentre)) {
        party->setColor({255, 231, 217});
    }
    char title[80];
    // The doubled percent sign leaves one %d in the result for the name node to fill: map 1 gives
    // "Map_Option_Option_Id_6_1_Name_%d".
    std::snprintf(title, sizeof title, "Map_Option_Option_Id_%d_%d_Name_%%d", 6, mapId);
    GC::CreateBigPlankNameNode("MapInfo", title, Board, 2, {390, 535}, 1, 48);
    bool missing = false;
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 4; ++col) {
            // Row 1, column 2 is hero 6.
            const int hero = col + 4 * row;
            buildHeroSlot(hero, row, col, mapId);
            // A slot without a tick counts as not owned, and one such slot is enough to set the
            // flag. This reads what buildHeroSlot has just stored.
            missing = missing || !Ticks[hero];
        }
    }
    // With outfits owned by heroes 0 to 6 but not 7, missing is true and the party is ready only
    // if the keys reach hero 7's threshold.
    BoolReady = !missing || DataTimeControl::BoolClearPeopleId(KeyNum, kLastHero);
    CloseButton = GC::AddGeneralButton("GameUI/btn_clear_lose.png", Board, 3, {686, 528}, false);
    if (CloseButton) {
        CloseButton->addTouchEventListener(
            [this](engine::Widget* b, engine::TouchEventType t) { CloseButtonFunc(b, t); });
    }
    // This must follow the BoolReady line, since the button's colour, caption and handler are
    // chosen from it.
    buildMainButton();
    McAnimation::CreateOpenWin(Board, CloseButton, true, 0.75f, 1);
}

void MapClearPartyLayer::buildHeroSlot(int hero, int row, int col, int mapId) {
    engine::Sprite* frame =
        GC::CreateSpriteWith("SceneMap/Clothing/LogoHero/Cloth_Node.png", Board, 3,
                             {210.f + 120 * col, 399.f - 135 * row}, 0.9f, kCentre);
    // The face files count maps from 1 while mapId counts from 0, so hero 3 on map 0 uses
    // Cloth_3_1.png.
    const std::string face = "SceneMap/Clothing/LogoHero/Cloth_" + std::to_string(hero) + "_" +
                             std::to_string(mapId + 1) + ".png";
    GC::CreateSpriteWith(face, frame, 1, {53, 56}, 1, kCentre);
    // Ownership is tested first, so a hero who has the outfit gets the tick and no red dot, even
    // when the keys also reach the threshold.
    if (GC::GetBoolDataInfoValue(saved_keys::kNormalClear, false, mapId, hero, kFirstOutfit)) {
        Ticks[hero] = GC::CreateSpriteWith("GameUI/GameOthersUI/TagProp/Pro_True.png", frame, 3,
                                           {88, 20}, 1.2f, kCentre);
    } else if (DataTimeControl::BoolClearPeopleId(KeyNum, hero)) {
        RedDots[hero] = GC::CreateSpriteWith("SceneMap/MapOptionUI/Hint_Red_0.png", frame, 3,
                                             {98, 98}, 1, kCentre);
        McAnimation::ActNodeBreatheAct(RedDots[hero], 1.0f, 0.1f);
    }
}

void MapClearPartyLayer::buildMainButton() {
    const int language = GameComData.LanguageId;
    // The colour style given here must match the one given to the caption below, in both branches.
    MainButton = GC::CreateButtonColour(BoolReady ? Consume : Green, {390, 150}, kButtonScale);
    Board->addChild(MainButton, 3);
    if (BoolReady) {
        const int size = language == kThai ? 28 : language == kKorean ? 36 : 48;
        MainCaption =
            GC::AddTrueButtonTextNew(MainButton, Consume, "Map_Party_Btn_Clear_Lang_%d", 125, size);
        MainButton->addTouchEventListener(
            [this](engine::Widget* b, engine::TouchEventType t) { UnlockButtonFunc(b, t); });
    } else {
        MainCaption = GC::AddTrueButtonTextNew(MainButton, Green, "Map_Party_Btn_Gather_Lang_%d",
                                               125, language == kThai ? 30 : 48);
        MainButton->addTouchEventListener(
            [this](engine::Widget* b, engine::TouchEventType t) { GatherButtonFunc(b, t); });
    }
    McAnimation::CreateBtnShowSeq(MainButton, 0.4f, kButtonScale);
}

void MapClearPartyLayer::ClearThisLayer() {
    // The queue moves on before the board leaves. Without a board there is no exit to play, so the
    // layer removes itself at once.
    if (MapScene) MapScene->NextShowLayer(1);
    DeleteShadowLayer();
    if (Board) {
        McAnimation::CreateExitWin(Board, this, false);
    } else {
        removeFromParent();
    }
}

void MapClearPartyLayer::UnlockButtonFunc(engine::Widget* button, engine::TouchEventType type) {
    // The press helper stands first in the condition, so it sees the touch events of a disabled
    // button too.
    if (!ColourButtonPressed(button, type) || !button->isEnabled()) return;
    McAudio::playEffect(sound_effects::kBoxOpen);
    // Disabled at once, so another release while the board is leaving cannot unlock again.
    button->setEnabled(false);
    ClearThisLayer();
    const int mapId = DataStaticMap.MapId;
    LoadingStaticData.BoolParty = true;
    // For a party, HouseIndex carries the map id instead of a house's place on the map. Both
    // globals are set before the level popup is queued below.
    DataStaticMap.HouseIndex = mapId;
    GC::SetBoolDataInfoValue(saved_keys::kPartyClear, true, mapId, -1, -1);
    if (MapScene) {
        // The entry is saved first, so the queue already holds it when NextShowLayer is called.
        // The party flag is likewise saved before the red hint is refreshed.
        MapScene->SaveNextLayerData({ShowLevelHouse});
        MapScene->NextShowLayer(1);
        MapScene->BoolPopHintRedShow(BtnParty);
    }
    // The loop covers all eight heroes, including those who already own the outfit, and runs even
    // without a map.
    for (int hero = 0; hero < kHeroes; ++hero) {
        GlobalDataSave::CountSetClothBoolClear(false, hero, kFirstOutfit);
    }
}

void MapClearPartyLayer::GatherButtonFunc(engine::Widget* button, engine::TouchEventType type) {
    if (!ColourButtonPressed(button, type) || !button->isEnabled()) return;
    McAudio::playEffect(sound_effects::kClick);
    button->setEnabled(false);
    ClearThisLayer();
    // The outfit popup is reached through the map, so without one the press just closes the board.
    if (MapScene) MapScene->GotoCuttoScene(BtnClothing);
}

// Closing writes no saved data, so the party stays as locked or ready as it was.
void MapClearPartyLayer::CloseButtonFunc(engine::Widget* button, engine::TouchEventType type) {
    if (!ImageButtonPressed(button, type) || !button->isEnabled()) return;
    McAudio::playEffect(sound_effects::kClick);
    button->setEnabled(false);
    ClearThisLayer();
}

void RegisterMapClearPartyPopup() {
    MapPopups::Register(MapPopup::ClearParty,
                        [](SceneLevelMap& map, const MapPopupPlace& at, int, int) -> engine::Node* {
                            MapClearPartyLayer* popup = MapClearPartyLayer::create();
                            if (!popup) return nullptr;
                            at.parent->addChild(popup, at.z, at.tag);
                            // The board is built after the layer has joined its parent. create()
                            // alone leaves it empty.
                            popup->CreateInitParty(&map);
                            return popup;
                        });
}
