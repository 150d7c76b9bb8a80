#include "party/PartyExchangeLayer.h"

#include "data/GlobalRecords.h"
#include "data/SavedKeys.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "party/PartyPopupHost.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

namespace {

using GC = GameControl;
constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr int kEffectClick = 24;
constexpr int kEffectGot = 28;

int savedShells() {
    return GC::GetIntDataInfoValue(saved_keys::kShellNum, 0, DataStaticMap.MapId, -1, -1);
}

}  // namespace

PartyExchangeLayer* PartyExchangeLayer::create() {
    return engine::createObject<PartyExchangeLayer>();
}

bool PartyExchangeLayer::init() {
    if (!ShadowLayer::init()) return false;
    LayerSize = engine::Director::instance().getVisibleSize();
    TouchDispatcher(true);
    return true;
}

void PartyExchangeLayer::CreateExchangeUi(PartyPopupHost* levelInfo) {
    LevelInfo = levelInfo;
    CreateShadowLayer(this, true);
    BoolTouchClose = true;
    Board = GC::CreateSpriteWith("GameUI/GameBoardUI/Show_Layer_1.png", this, 2,
                                 {LayerSize.width / 2, LayerSize.height / 2}, 1, kCentre);
    BoardNode = Board;
    GC::CreatePlankNameNode("Map_Party_Exchange_Name_Lang_%d", Board, 3, {336, 444}, 1, 36);
    GC::CreateSprite("GameUI/Party/Exchange_Logo.png", Board, 2, {120, 300}, 1, kCentre);
    ShellLabel = GC::GetNumLabel(std::to_string(savedShells()), Board, {200, 300}, "Fonts_Sea", 32,
                                 {255, 238, 229}, {114, 74, 33, 255}, 2);
    GemsButton = GC::CreateButtonColour(Consume, {350, 150}, 0.75f);
    if (GemsButton) {
        Board->addChild(GemsButton, 2);
        engine::Node* caption = GC::CreateButtonTextNode(GemsButton, Consume, kGemsGiven, 155, 48);
        GC::CreateSpriteWith("GameUI/Logo_Dia.png", caption ? caption : GemsButton, 2, {82, 54}, 1,
                             kCentre);
        GemsButton->addTouchEventListener(
            [this](engine::Widget* b, engine::TouchEventType t) { BuyGemsButtonFunc(b, t); });
    }
    McAnimation::CreateOpenShowLayerMain(Board, true);
}

bool PartyExchangeLayer::BoolShellNumPrece(int n) const {
    return savedShells() >= n;
}

void PartyExchangeLayer::UpShellNum(int n) {
    const int left = savedShells() - n;
    GC::SetIntDataInfoValue(saved_keys::kShellNum, left, DataStaticMap.MapId, -1, -1);
    if (ShellLabel) ShellLabel->setString(std::to_string(left));
}

bool PartyExchangeLayer::BuyGems() {
    if (!BoolShellNumPrece(kGemsPrice)) {
        McAudio::playEffect(kEffectClick);
        return false;
    }
    McAudio::playEffect(kEffectGot);
    UpShellNum(kGemsPrice);
    if (LevelInfo) {
        LevelInfo->PartyAddGems(kGemsGiven);
        LevelInfo->UpShellNumData();
    }
    return true;
}

void PartyExchangeLayer::BuyGemsButtonFunc(engine::Widget* button, engine::TouchEventType type) {
    switch (type) {
        case engine::TouchEventType::Began: GC::ButtonChangeColourTextPost(true, button); return;
        case engine::TouchEventType::Moved: return;
        case engine::TouchEventType::Canceled:
            GC::ButtonChangeColourTextPost(false, button);
            return;
        case engine::TouchEventType::Ended: break;
    }
    GC::ButtonChangeColourTextPost(false, button);
    BuyGems();
}

bool PartyExchangeLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

void PartyExchangeLayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!BoolTouchClose || !Board || !touch) return;
    const engine::Vec2 at = Board->getParent()->convertToNodeSpace(touch->getLocation());
    if (Board->getBoundingBox().containsPoint(at)) return;
    BoolTouchClose = false;
    if (GemsButton) GemsButton->setEnabled(false);
    DeleteShadowLayer();
    McAnimation::CreateExitWin(Board, this, false);
}
