// The venue frame: creation steps, press flags, the walk's listener,
// serving, trash taps and failures.
#include "party/PartyVenue.h"

#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/SavedKeys.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "level/scene/GameScene.h"
#include "party/PartyTeach.h"
#include "toolkit/GameControl.h"
#include "toolkit/NodeTags.h"

// Gives a venue its creation checks, its touch bookkeeping and its way of serving. A began event
// goes to the venue's WalkTouches, whose questions take elements through Press; an ended event
// goes to AllFoodCancelled, which releases them and clears the flags. BoolGoodsTouch is the state
// both sides share, bounded by PressFlagCount. Tutorial questions are passed to the object from
// Teach, and a venue without one lets each touch kind through.
PartyVenue::~PartyVenue() = default;

bool PartyVenue::InitVenue(GameScene* scene, int party, int pressFlags) {
    if (!engine::Layer::init()) return false;
    // The count bounds the indexing of BoolGoodsTouch, which has 24 entries: 24 allows flags 0 to
    // 23, and 25 would reach past the end.
    if (pressFlags < 0 || pressFlags > kMaxPressFlags) {
        engine::log("PartyVenue: %d press flags outside 0..%d", pressFlags, kMaxPressFlags);
        return false;
    }
    InitCreateParty(scene, static_cast<EnumMapTpyedef>(party));
    PressFlagCount = pressFlags;
    BoolTeach = false;
    for (bool& flag : BoolGoodsTouch) flag = false;
    return true;
}

bool PartyVenue::TeachDue(int party) {
    return LoadingStaticData.LevelId == 0 &&
           GameControl::GetBoolDataInfoValue(saved_keys::kPartyTeach, true, party, 0, -1);
}

void PartyVenue::AttachTeach(PartyTeach* teach) {
    if (!teach) return;
    teach->Venue = this;
    if (OwnerScene)
        OwnerScene->addChild(teach, kZTeach, kTagRunsWhilePaused);
    else
        addChild(teach, kZTeach, kTagRunsWhilePaused);
    if (!TeachDue(PartyId)) return;
    if (!TeachPlayable()) {
        engine::log("PartyVenue: party %d cannot play its lesson here; the level runs without it",
                    PartyId);
        return;
    }
    // Set before the script's first delay, so trash taps are already held off in the seconds
    // before step 0.
    BoolTeach = true;
    teach->CreateInitTeach(OwnerScene, PartyId, 0);
}

// ---- press flags and the walk ------------------------------------------------

bool PartyVenue::Press(int flag) {
    if (flag < 0 || flag >= PressFlagCount || BoolGoodsTouch[flag]) return false;
    BoolGoodsTouch[flag] = true;
    return true;
}

bool PartyVenue::Pressed(int flag) const {
    return flag >= 0 && flag < PressFlagCount && BoolGoodsTouch[flag];
}

bool PartyVenue::TeachTouchStep(int kind) const {
    const PartyTeach* teach = Teach();
    return !teach || teach->TeachTouchStep(kind);
}

void PartyVenue::AddTeachStep() {
    if (PartyTeach* teach = Teach()) teach->AddTeachStep();
}

void PartyVenue::AllFoodCancelled(engine::Vec2 point) {
    // Flags are cleared only after this loop, so during a release Pressed still answers for the
    // elements held with it.
    for (int f = 0; f < PressFlagCount; ++f)
        if (BoolGoodsTouch[f]) ReleasePressed(f, point);
    for (bool& flag : BoolGoodsTouch) flag = false;
}

void PartyVenue::onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event*) {
    WalkTouches(TouchPoints(touches));
}

void PartyVenue::onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event*) {
    // The first point releases all that is held; with two touches ending together, the second
    // finds no flag set.
    for (engine::Vec2 p : TouchPoints(touches)) AllFoodCancelled(p);
}

// ---- serving, trash and failures ----------------------------------------------

bool PartyVenue::ServeDish(int dish, engine::Vec2& target) {
    // Asked first, so PostPeopleShortTimeFood runs only when somebody wants the dish; on false,
    // target keeps its old value.
    if (dish < 0 || !OwnerScene || !OwnerScene->BoolPeopleNeedFood(dish)) return false;
    target = OwnerScene->PostPeopleShortTimeFood(dish);
    return true;
}

void PartyVenue::FlyServed(engine::Sprite* dish, engine::Node* space, engine::Vec2 from,
                           float startScale, float endScale, engine::Vec2 target) {
    if (!dish) return;
    engine::Node* layer = OwnerScene && OwnerScene->GameLayer ? OwnerScene->GameLayer : this;
    // The start goes through world space into the layer's coordinates; without a space it counts
    // as being in them already. The target is passed on unconverted.
    if (space) from = layer->convertToNodeSpace(space->convertToWorldSpace(from));
    dish->setScale(startScale);
    FlyDish(dish, from, target, endScale);
}

void PartyVenue::CountServed(int achievement) {
    GlobalDataSave::SetAddAchievementDataParty(AchiAddPlan, PartyId, achievement, 1);
}

bool PartyVenue::VenueTrashTap(int& counter, int slot) {
    if (BoolTeach) return false;
    return TrashTap(counter, slot);
}

bool PartyVenue::PropOn(int prop) {
    return prop >= 0 && prop < kPropCount && GameInfoStateData.PropBoolUse[prop];
}

int PartyVenue::ClampSeconds(const char* what, int seconds) {
    if (seconds >= 0) return seconds;
    engine::log("PartyVenue: %s time %d below 0, 0 used", what, seconds);
    return 0;
}
