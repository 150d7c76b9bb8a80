/*
 * Shows a house's award as three cards on a board and pays it out on one button press. Setup
 * builds the whole board first and then binds the touch listener; after that, delayed actions
 * reveal the cards and start the glow. The release of the button leads to CollectAward, which
 * marks the house, pays through the map's status bar, lines up what the player sees next and
 * closes the layer. One index ties together a card's picture, place, delay and amount, so those
 * arrays share one order.
 */
#include "map/MapAwardLayer.h"

#include <string>

#include "data/SavedKeys.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "map/EnumMapShowLayerId.h"
#include "map/MapPopupHooks.h"
#include "map/MapStatusBarLayer.h"
#include "map/SceneLevelMap.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"
#include "toolkit/TouchListenerBinding.h"

namespace {

using GC = GameControl;
using engine::Vec2;

constexpr Vec2 kCentre{0.5f, 0.5f};
// Seconds until card 0, 1 and 2 appear. All three come before kButtonDelay, so the cards are on
// show before the button's delay is over.
constexpr float kStampTimes[3] = {0.3f, 0.45f, 0.6f};
constexpr float kButtonDelay = 1.0f;
constexpr int kTakenStage = -1;

// Where a card goes on the inner board: position, draw order and tilt in degrees.
struct NodePlace {
    Vec2 at;
    int z;
    float rotation;
};
// The outer cards stand 127 to either side of x 250 and lean by the same angle in opposite
// directions. The middle one has z 3 against 2, so it overlaps both neighbours.
constexpr NodePlace kNodePlaces[3] = {
    {{123, 146}, 2, -15}, {{250, 161}, 3, 0}, {{377, 146}, 2, 15}};

}  // namespace

MapAwardLayer* MapAwardLayer::create(SceneLevelMap* map, int house) {
    return engine::createObject<MapAwardLayer>(map, house);
}

MapAwardLayer::~MapAwardLayer() = default;

// The size must be set before CreateAwardInit, which places the board at half its width. The house
// id is kept for CollectAward.
bool MapAwardLayer::init(SceneLevelMap* map, int house) {
    if (!ShadowLayer::init()) return false;
    VisibleSize = engine::Director::instance().getVisibleSize();
    MapScene = map;
    HouseId = house;
    CreateAwardInit();
    touchDispatcher();
    return true;
}

void MapAwardLayer::touchDispatcher() {
    BindTouchListener(this, TouchListener, true);
}

void MapAwardLayer::CreateAwardInit() {
    McAudio::playEffect(sound_effects::kBoxOpen);
    CreateShadowLayer(this, false);
    BoardBg = GC::CreateSpriteWith("GameUI/GameBoardUI/Show_Layer_3.png", this, 2,
                                   {VisibleSize.width / 2, 366}, 1, kCentre);
    engine::Sprite* inside =
        GC::CreateSpriteWith("GameUI/Show_Inside_0.png", BoardBg, 2, {388, 343}, 1, kCentre);
    // The coin card shows the coin of the map the coins are paid to.
    const std::string icons[3] = {"SceneMap/DaySign/Award_Logo_1.png",
                                  "SceneMap/DaySign/Award_Logo_0.png", GC::GetMapMoneyStrPath()};
    for (int i = 0; i < 3; ++i) {
        const NodePlace& p = kNodePlaces[i];
        engine::Sprite* node =
            GC::CreateSpriteWith("GameUI/Get_Award_Node.png", inside, p.z, p.at, 1, kCentre);
        AwardNode[i] = node;
        // A card that could not be made is skipped, and the other cards still appear.
        if (!node) continue;
        node->setRotation(p.rotation);
        node->setVisible(false);
        engine::Sprite* icon = GC::CreateSpriteWith(icons[i], node, 2, {80, 117}, 1, kCentre);
        if (i == 2) CoinIcon = icon;
        GC::GetNumLabel(std::to_string(AwardNum[i]), node, {76, 47}, "Fonts_Sea", 30,
                        {255, 244, 218}, {0, 0, 0, 0}, 0);
        // The delay runs on the layer, one action per card, so the three cards count down side by
        // side: card 1 shows at 0.45 seconds whatever happens to card 0.
        runAction(engine::Sequence::create(engine::DelayTime::create(kStampTimes[i]),
                                           engine::CallFunc::create([node] {
                                               node->setVisible(true);
                                               McAnimation::LevelClearShowAct(node, 1);
                                           })));
    }
    TrueButton = GC::CreateButtonColour(Green, {390, 152}, 1);
    BoardBg->addChild(TrueButton, 2);
    // The text sits on a node of its own, so that the touch handler can pass it to
    // ButtonChangeColourTextPost along with the button.
    engine::Node* caption = engine::Node::create();
    TrueButton->addChild(caption, 2);
    GC::AddTrueButtonText(caption, Green, "Map_Info_GetAward_%d", 125, 48);
    // A release inside collects the award. A cancelled touch undoes the pressed look and pays
    // nothing.
    TrueButton->addTouchEventListener(
        [this, caption](engine::Widget* b, engine::TouchEventType type) {
            switch (type) {
                case engine::TouchEventType::Began:
                    GC::ButtonChangeColourTextPost(true, b, caption);
                    return;
                case engine::TouchEventType::Moved: return;
                case engine::TouchEventType::Canceled:
                    GC::ButtonChangeColourTextPost(false, b, caption);
                    return;
                case engine::TouchEventType::Ended:
                    GC::ButtonChangeColourTextPost(false, b, caption);
                    CollectAward();
                    return;
            }
        });
    TrueButton->setVisible(false);
    McAnimation::CreateBtnShowSeq(TrueButton, kButtonDelay, 1);
    GC::CreatePlankNameNode("Name_Award_Text_Lang_%d", BoardBg, 2, {389, 536}, 1, 36);
    engine::Sprite* board = BoardBg;
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kButtonDelay), engine::CallFunc::create([board] {
            GC::CreateParticle("over_flicker", board, 10, {388, 350});
        })));
    GC::CreateParticle("game_win_pop", BoardBg, -1, {388, 500});
    McAnimation::CreateOpenShowLayerMain(BoardBg, false);
}

// The button's enabled state doubles as the once-only guard. It is switched off before anything is
// paid, so a second release during the exit animation stops at the first line.
void MapAwardLayer::CollectAward() {
    if (!TrueButton || !TrueButton->isEnabled()) return;
    McAudio::playEffect(sound_effects::kClick);
    TrueButton->setEnabled(false);
    GC::SetIntDataInfoValue(saved_keys::kHouseAwardLevel, kTakenStage, HouseId, -1, -1);
    MapStatusBarLayer* bar = MapScene ? MapScene->MapStatusBar : nullptr;
    if (bar) {
        bar->SetInfinityTime(AwardNum[0]);
        bar->UpDataGemsLabel(AwardNum[1], false);
        bar->UpDataMoneyLabel(AwardNum[2], false, false);
    }
    ShowGoodGameWindos();
    DeleteShadowLayer();
    McAnimation::CreateExitWin(BoardBg, this, false);
}

// The tutorial is tested first and returns, so at exactly four cleared houses the rate prompt is
// not queued. With three or five houses the saved sign decides: -1 ends here, and other values
// queue the prompt.
void MapAwardLayer::ShowGoodGameWindos() {
    if (!MapScene) return;
    if (GC::GetIntDataInfoValue(saved_keys::kClearedHouses, 0, -1, -1, -1) == kTeachHouses) {
        MapScene->CreateTeachNewPartyMap();
        return;
    }
    if (GC::GetIntDataInfoValue(saved_keys::kGoodGameSign, 0, -1, -1, -1) == -1) return;
    // The entry has to be saved before NextShowLayer is asked to move on.
    MapScene->SaveNextLayerData({ShowGoodGame, -1});
    MapScene->NextShowLayer(1);
}

// The factory hands back null when the popup cannot be created, and in that case nothing is added
// to the parent.
void RegisterMapAwardPopup() {
    MapPopups::Register(
        MapPopup::HouseAward,
        [](SceneLevelMap& map, const MapPopupPlace& at, int house, int) -> engine::Node* {
            MapAwardLayer* popup = MapAwardLayer::create(&map, house);
            if (popup) at.parent->addChild(popup, at.z, at.tag);
            return popup;
        });
}
