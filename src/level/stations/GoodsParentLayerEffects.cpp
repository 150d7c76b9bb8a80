// The station base: release feedback, smoke, the cooking-prop hint and the
// cleared-goods sparkle.
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "level/stations/GoodsParentLayer.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

namespace {
// Provides a station's short-lived effects: release feedback, smoke, the cooking hint and the
// cleared-goods sparkle. Smoke is only created and stored by slot, leaving the caller to attach
// it, whereas the hint and the sparkle attach themselves to the node they are given. The sparkle
// is timed by two actions in a row on this layer, so it needs the layer to stay in the running
// scene.
constexpr int kHintZ = 100;
constexpr int kSparkleZ = 20;
constexpr double kSparkleDelay = 0.5;
constexpr double kSparkleLife = 5;

// The relative position type makes the particles follow the node they are attached to. The result
// has no parent yet.
engine::ParticleSystem* relativeParticle(const char* file, engine::Vec2 position) {
    engine::ParticleSystem* particle = engine::ParticleSystem::create(file);
    particle->setPosition(position);
    particle->setPositionType(engine::ParticlePositionType::Relative);
    return particle;
}

}  // namespace

void GoodsParentLayer::GoodsParentTouchEndRunAct(engine::Vec2 touch, engine::Sprite* target,
                                                 engine::Node* item, engine::Vec2 position,
                                                 float scale) {
    McAnimation::ReleaseOnTargetAct(touch, target, item, position, scale);
}

void GoodsParentLayer::GoodsParentCreateSmokeNode(bool white, int slot, engine::Vec2 position) {
    // Smoke has 4 entries, not the 10 of the other slot arrays, so slots 4 to 9 are turned away
    // here.
    if (!slotOk(__func__, slot, kElfSlots)) return;
    if (white) {
        SmokeNode[slot] = relativeParticle("Plist/game_smoke_white.plist", position);
        return;
    }
    GoodsParentDeleteSmokeNode(slot);
    SmokeNode[slot] = relativeParticle("Plist/game_smoke_black.plist", position);
}

void GoodsParentLayer::GoodsParentDeleteSmokeNode(int slot) {
    if (!slotOk(__func__, slot, kElfSlots) || !SmokeNode[slot]) return;
    SmokeNode[slot]->removeFromParentAndCleanup(true);
    // Cleared so that a second delete does nothing and no pointer to a removed particle remains.
    SmokeNode[slot] = nullptr;
}

void GoodsParentLayer::PlayPropCookingAct(engine::Node* parent, engine::Vec2 position) {
    if (!parentOk(__func__, parent)) return;
    GameControl::LabelMoveHintTextVanish(GameControl::CreateSpriteWith(
        "GameProp/Effect_Cooking.png", parent, kHintZ, position, 1, {0.5f, 0.5f}));
}

void GoodsParentLayer::ClearGoodsParticle(engine::Sprite* sprite, engine::Size offset) {
    if (!sprite) return;
    // Keeps the sprite alive until the effect starts half a second later, even if it leaves the
    // scene first.
    const engine::Ptr<engine::Sprite> kept(sprite);
    auto show = [this, kept, offset] {
        McAudio::playEffect(sound_effects::kUpLevel);
        const engine::Size size = kept->getContentSize();
        // Held by the removal below, which is then harmless if the sprite
        // has gone with the particle in the meantime.
        const engine::Ptr<engine::ParticleSystem> particle(relativeParticle(
            "Plist/clear_goods.plist",
            {size.width * 0.5f + offset.width, size.height * 0.5f + offset.height}));
        kept->addChild(particle.get(), kSparkleZ);
        // Started only once the sparkle is shown, so removal comes 5.5 seconds after the call.
        runAction(engine::Sequence::create(
            engine::DelayTime::create(kSparkleLife),
            engine::CallFunc::create([particle] { particle->removeFromParentAndCleanup(true); })));
    };
    runAction(engine::Sequence::create(engine::DelayTime::create(kSparkleDelay),
                                       engine::CallFunc::create(show)));
}
