// The no-stamina popup of a lost level: its buttons and the restart.
#include "levelflow/GameOverBuyVitLayer.h"

#include "data/SavedKeys.h"
#include "engine/core/Director.h"
#include "engine/ui/Button.h"
#include "level/scene/GameScene.h"
#include "toolkit/GameControl.h"

namespace {

using GC = GameControl;

constexpr float kRefillX = 380;
constexpr float kVideoX = 190;

}  // namespace

GameOverBuyVitLayer* GameOverBuyVitLayer::create(GameScene* scene) {
    return engine::createObject<GameOverBuyVitLayer>(scene);
}

bool GameOverBuyVitLayer::init(GameScene* scene) {
    if (!ShadowLayer::init()) return false;
    OwnerScene = scene;
    CreateInitBuyVitLayer(false);
    bindColourButton(BuyButton, BuyCaption, [this] { BuyVitButtonFunc(); });
    if (layOutButtons(kRefillX, kVideoX))
        bindColourButton(MovieButton, MovieCaption, [this] { MovieButtonFunc(); });
    return true;
}

void GameOverBuyVitLayer::BuyVitButtonFunc() {
    if (!GC::BoolGameGemsNumTagNum(VitGemsPrice)) return;
    BuyButton->setEnabled(false);
    GC::SetAddIntDataInfoValue(saved_keys::kGems, -VitGemsPrice, -1, -1);
    GC::RecoverMaxVit(kRefillPoints);
    restartLevel();
}

void GameOverBuyVitLayer::MovieButtonFunc() {
    playVideo(kAwardId);
}

void GameOverBuyVitLayer::PlayAdsVideoSucceed() {
    if (MovieButton) MovieButton->setEnabled(false);
    GC::RecoverMaxVit(1);
    restartLevel();
}

void GameOverBuyVitLayer::restartLevel() {
    // As the retry popup's own restart does: its ticked props are taken and
    // the rest switched off, so the lost attempt's props do not run again
    // unpaid.
    if (CommunalUseProp* slots = RetrySlots.get()) slots->SetPlayGameProSave();
    engine::Director::instance().replaceSceneWithFade(GameScene::scene(), 0.5);
    DeleteBuyVitLayer();
}
