// The pet by the table and its buff bar: the bar drains over PetBuffTime,
// the hint and red light at 40 %, the pet nuisance when it is empty, and
// feeding, which refills it and starts the cycle again.
#include <string>

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ProgressTimer.h"
#include "level/scene/GameScene.h"
#include "party/PartySnowfield.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"

using namespace snow;

namespace {

constexpr float kRefillSeconds = 0.5f;
// This share and kHungryPercent belong together: 60 % of the time drains 60 % of the bar, leaving
// 40. Changing one alone makes the bar drain at two different speeds.
constexpr float kHungryShare = 0.6f;  // of the buff time, down to the hungry mark
constexpr float kHungryPercent = 40.f;
constexpr float kEatSecondsDay = 1.75f;
constexpr float kEatSecondsNight = 2.f;
constexpr float kLightScale = 1.02f;
constexpr float kNestScale = 0.9f;
const char* const kContent = "2";
const char* const kGrumpy = "3";
const char* const kEating = "4";

}  // namespace

void PartySnowfieldLevel::buildPet() {
    const char* file = BoolDayTime ? kPetDayFile : kPetNightFile;
    PetNode = GameControl::ReturnStudioNode(file, kPet);
    TableSprite->addChild(PetNode, kZPet);
    GameControl::StudioNodePlay(file, PetNode, kContent, true);
    PetNest = GameControl::CreateSpriteWith(std::string(kDir) + "PetNode/Wo.png", TableSprite,
                                            kZPet - 1, kPetNest, kNestScale, {0.5f, 0.5f});
    engine::Sprite* frame =
        GameControl::CreateSpriteWith(std::string(kDir) + "PetNode/PetNodePro_Node.png",
                                      TableSprite, kZPet, kPetBar, 1, {0.5f, 0.5f});
    const engine::Vec2 inFrame{frame->getContentSize().width / 2,
                               frame->getContentSize().height / 2};
    PetBar = GameControl::CreateProgressTimer(std::string(kDir) + "PetNode/PetNodePro.png",
                                              engine::ProgressTimer::Type::Bar, inFrame, false);
    PetBar->setAnchorPoint({0.5f, 0.5f});
    // The first cycle has no refill step, so the bar must be full before runPetBuff(false) starts
    // draining it.
    PetBar->setPercentage(100);
    frame->addChild(PetBar, 1);
    PetLight = GameControl::CreateSpriteWith(std::string(kDir) + "PetNode/PetNodePro_Light.png",
                                             frame, -1, inFrame, kLightScale, {0.5f, 0.5f});
    runPetBuff(false);
    PetHint = GameControl::CreateSpriteWith("GameUI/Hint_Pet_Node_0.png", TableSprite, kZPet + 1,
                                            kPetHint, 1, {0.5f, 0.5f});
    const engine::Vec2 inHint{PetHint->getContentSize().width / 2,
                              PetHint->getContentSize().height / 2};
    // The icon of the wanted dish is a child of the hint, so it moves and disappears together with
    // it.
    GameControl::CreateSpriteWith(
        std::string(kDir) + "MainCom/ComFoods_" + std::to_string(petDish()) + ".png", PetHint, 1,
        inHint, BoolDayTime ? 0.45f : 0.5f, {0.5f, 0.5f});
    // The pet starts out fed, so the hint is sent out and the light below is hidden, as
    // PetShowRedLight(false) does later.
    McAnimation::ActNodeOutAct(PetHint, 1);
    PetLight->stopAllActions();
    PetLight->setVisible(false);
    PetSmoke = GameControl::ReturnStudioNode(kPetSmokeFile, kPetSmoke);
    TableSprite->addChild(PetSmoke, kZMagicAct);
    PetSmoke->setVisible(false);
}

// Builds one cycle as a single sequence on the bar: an optional refill, the drain to 40 %, the
// warning, the drain to zero, then the nuisance. With a PetBuffTime of 45 seconds the warning
// comes after 27 seconds and the end 18 seconds later; a refill puts 0.5 seconds in front.
void PartySnowfieldLevel::runPetBuff(bool refill) {
    if (!PetBar) return;
    // Drops the old cycle with its callbacks. Otherwise two drains would pull at the same bar, and
    // the old one could still report the pet hungry just after it was fed.
    PetBar->stopAllActions();
    std::vector<engine::FiniteTimeAction*> steps;
    if (refill) steps.push_back(engine::ProgressTo::create(kRefillSeconds, 100));
    steps.push_back(engine::ProgressTo::create(PetBuffTime * kHungryShare, kHungryPercent));
    steps.push_back(engine::CallFunc::create([this] { PetShowRedLight(true); }));
    steps.push_back(engine::ProgressTo::create(PetBuffTime * (1 - kHungryShare), 0));
    steps.push_back(engine::CallFunc::create([this] { PetProEndBuff(); }));
    PetBar->runAction(engine::Sequence::create(steps));
}

// Keeps PetHungry, the hint and the light in step. Both callers go through here: the 40 % mark
// switches them on and feeding switches them off.
void PartySnowfieldLevel::PetShowRedLight(bool on) {
    PetHungry = on;
    if (on) {
        if (PetHint) McAnimation::ActNodePopupAct(PetHint, true, 1);
        if (PetLight) McAnimation::ActNodeLightAct(PetLight);
        return;
    }
    if (PetHint) McAnimation::ActNodeOutAct(PetHint, 1);
    if (PetLight) {
        PetLight->stopAllActions();
        PetLight->setVisible(false);
    }
}

void PartySnowfieldLevel::PetProEndBuff() {
    // During the tutorial an empty bar has no effect on the customers and the pet keeps its
    // current clip. The cycle does not restart by itself; the next feeding does that.
    if (teachRunning()) return;
    if (OwnerScene) OwnerScene->SetPetSpeedPeople(true);
    GameControl::StudioNodePlay(BoolDayTime ? kPetDayFile : kPetNightFile, PetNode, kGrumpy, true);
}

// Feeding works at any bar level, before or after the warning. The scene's speed effect is lifted
// only if it is set, which is the case once PetProEndBuff has run, and the bar then starts a new
// cycle with the refill step.
void PartySnowfieldLevel::AddPetProBuff() {
    PetShowRedLight(false);
    if (OwnerScene && OwnerScene->BoolPetSpeed) OwnerScene->SetPetSpeedPeople(false);
    PetPlayActId(true);
    runPetBuff(true);
}

void PartySnowfieldLevel::PetPlayActId(bool eat) {
    const char* file = BoolDayTime ? kPetDayFile : kPetNightFile;
    if (!PetNode) return;
    if (!eat) {
        GameControl::StudioNodePlay(file, PetNode, kGrumpy, true);
        return;
    }
    // The nest serves as the timer for the return to the content clip. Stopping its actions
    // cancels the return left from an earlier feeding, which would cut the new eating clip short.
    if (PetNest) PetNest->stopAllActions();
    GameControl::StudioNodePlay(file, PetNode, kEating, false);
    if (!PetNest) return;
    // Goes back to the content clip after 1.75 seconds by day or 2 at night. The captured file
    // pointer refers to a string constant, so it stays valid through the wait.
    PetNest->runAction(engine::Sequence::create(
        engine::DelayTime::create(BoolDayTime ? kEatSecondsDay : kEatSecondsNight),
        engine::CallFunc::create(
            [this, file] { GameControl::StudioNodePlay(file, PetNode, kContent, true); })));
}
