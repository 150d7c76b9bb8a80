/*
 * Creates a popup's dimming backdrop and fades it on request. CreateShadowLayer comes first: it
 * measures the visible size for derived classes and keeps the backdrop that the two fades act on.
 */
#include "toolkit/ShadowLayer.h"

#include "engine/actions/Appearance.h"
#include "engine/core/Director.h"

namespace {

constexpr engine::Size kWideBackdrop{1560, 720};
constexpr double kFadeInSeconds = 0.4;
constexpr double kFadeSeconds = 5.0 / 12.0;

}  // namespace

ShadowLayer::~ShadowLayer() = default;

bool ShadowLayer::init() {
    return engine::Layer::init();
}

void ShadowLayer::CreateShadowLayer(engine::Node* target, bool fadeIn) {
    if (!target) return;
    VisibleSize = engine::Director::instance().getVisibleSize();
    const engine::Size size = VisibleSize.width < kWideBackdrop.width ? kWideBackdrop : VisibleSize;
    engine::LayerColor* shadow =
        engine::LayerColor::create({0, 0, 0, kShadowOpacity}, size.width, size.height);
    if (!shadow) return;
    // The negative z puts the backdrop behind the target's children at z 0 and above.
    target->addChild(shadow, kShadowZ);
    if (fadeIn) {
        // The backdrop is created at full dimming, so it has to be cleared before fading in.
        shadow->setOpacity(0);
        shadow->runAction(engine::FadeTo::create(kFadeInSeconds, kShadowOpacity));
    }
    ShadowColorLayer = shadow;
}

void ShadowLayer::DeleteShadowLayer() {
    // The pointer is kept, so SetShowShadowLayer can bring the same backdrop back.
    if (ShadowColorLayer) ShadowColorLayer->runAction(engine::FadeTo::create(kFadeSeconds, 0));
}

void ShadowLayer::SetShowShadowLayer(bool show) {
    if (!ShadowColorLayer) return;
    ShadowColorLayer->runAction(engine::FadeTo::create(kFadeSeconds, show ? kShadowOpacity : 0));
}
