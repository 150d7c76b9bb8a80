// The level scene's side of the candies: whom one candy calms, and the
// all-candies freeze of every waiting customer's patience for 6 s. The
// freeze's end runs on the restaurant's node, so it holds while the
// restaurant is paused.
#include "data/DataTable.h"
#include "data/GlobalRecords.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "level/customers/GamePeopleNeedFood.h"
#include "level/orders/NeedFoodBiscuits.h"
#include "level/scene/GameScene.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAudio.h"

namespace {

// Patience at or above this is never chosen.
constexpr int kCalmBest = 500;
constexpr int kAllCandiesProp = 1;
constexpr float kFreezeSeconds = 6.f;
constexpr int kParticleZ = 3;
constexpr engine::Vec2 kParticlePosition{780, 430};
constexpr engine::Vec2 kParticleSpread{600, 70};
constexpr float kParticleEmitSeconds = 5.f;
constexpr float kParticleLastSeconds = 1.f;
constexpr float kParticleRemoveAfter = 2.f;

// Seated, dishes popped in, not leaving, and still wanting a dish.
bool waitsForDish(const GamePeopleNeedFood* bubble) {
    return bubble != nullptr && bubble->BoolNeedOpen && bubble->NeedFoodNode != nullptr &&
           bubble->NeedFoodNode->NeedFoodNum > 0;
}

}  // namespace

int GameScene::ShortPeopleTimeId() {
    int best = kCalmBest;
    int slot = -1;
    for (int k = 0; k < kPeopleSlots; ++k) {
        const GamePeopleNeedFood* bubble = PeopleNeedFoodNode[k];
        if (!waitsForDish(bubble) || !(bubble->WaitTimeNow < static_cast<float>(best))) continue;
        slot = k;
        best = TruncToInt(bubble->WaitTimeNow);
    }
    return slot;
}

bool GameScene::CandiesAllUseShow() {
    if (BoolTeach || BoolCandiesAll || GameInfoStateData.PropNum[kAllCandiesProp] < 1) return false;
    BoolCandiesAll = true;
    for (GamePeopleNeedFood* bubble : PeopleNeedFoodNode) {
        if (waitsForDish(bubble)) bubble->AddWaitMaxStopLabel();
    }
    engine::Node* freezeClock = SceneLayer != nullptr ? SceneLayer : this;
    freezeClock->runAction(engine::Sequence::create(
        engine::DelayTime::create(kFreezeSeconds), engine::CallFunc::create([this] {
            BoolCandiesAll = false;
            for (GamePeopleNeedFood* bubble : PeopleNeedFoodNode) {
                if (waitsForDish(bubble)) bubble->PropCandiesAllTimeOut();
            }
        })));
    McAudio::playEffect(sound_effects::kCandiesAll);
    const engine::Ptr<engine::ParticleSystem> particle(
        GameControl::CreateParticle("game_candies_all", GameLayer, kParticleZ, kParticlePosition));
    particle->setPositionType(engine::ParticlePositionType::Relative);
    particle->setPosVar(kParticleSpread);
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kParticleEmitSeconds),
        engine::CallFunc::create([particle] { particle->setDuration(kParticleLastSeconds); }),
        engine::DelayTime::create(kParticleRemoveAfter),
        engine::CallFunc::create([particle] { particle->removeFromParent(); })));
    return true;
}
