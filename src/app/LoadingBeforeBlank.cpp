/*
 * Covers the current screen with a black layer, optionally runs the interstitial logic, and swaps
 * in the loading screen once the fade is over. Everything starts from init, so LoadingStaticData
 * must be filled before create is called. The choice of ad interval comes from GameComData and the
 * saved count of cleared houses.
 */
#include "app/LoadingBeforeBlank.h"

#include "app/LoadingMap.h"
#include "data/GlobalRecords.h"
#include "data/LanguageAdaptiveClass.h"
#include "data/SavedKeys.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "toolkit/GameControl.h"

namespace {

constexpr int kBlackZ = 2;
// Loading kinds that show the interstitial cadence: a map load and a level left.
bool KindShowsInterstitial(int kind) {
    return kind == 0 || kind == 2;
}

}  // namespace

LoadingBeforeBlank* LoadingBeforeBlank::create() {
    return engine::createObject<LoadingBeforeBlank>();
}

LoadingBeforeBlank::~LoadingBeforeBlank() = default;

bool LoadingBeforeBlank::init() {
    if (!TouchParentLayer::init()) return false;
    VisibleSize = engine::Director::instance().getVisibleSize();
    LayerSize = VisibleSize;
    engine::LayerColor* black =
        engine::LayerColor::create({0, 0, 0, 0}, VisibleSize.width, VisibleSize.height);
    addChild(black, kBlackZ);
    // Opacity goes from 0 to 255 in the same 0.4 seconds that the sequence below waits, so the
    // scene is replaced when the screen is fully black.
    black->runAction(engine::FadeTo::create(kFadeSeconds, 255));
    if (KindShowsInterstitial(LoadingStaticData.LoadKind)) insertLogic();
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kFadeSeconds), engine::CallFunc::create([] {
            engine::Director::instance().replaceScene(LoadingMap::scene());
        })));
    TouchDispatcher(true);
    return true;
}

void LoadingBeforeBlank::insertLogic() {
    // The skip flag works once: it is cleared here, so the next qualifying load runs the
    // interstitial logic again.
    if (GameComData.BoolSkipInsert) {
        GameComData.BoolSkipInsert = false;
        return;
    }
    // A saved count of 0 selects InsertFirstNum; from 1 upwards InsertLaterNum applies.
    const bool noHouseCleared =
        GameControl::GetIntDataInfoValue(saved_keys::kClearedHouses, 0, -1, -1, -1) < 1;
    LanguageAdaptiveClass::PlayInsertLogic(noHouseCleared ? GameComData.InsertFirstNum
                                                          : GameComData.InsertLaterNum);
}
