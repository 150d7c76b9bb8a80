// The station-layer frame: press flags, the touch walk and its listener, the
// table, the tutorial choice, trash taps, failures and serving.
#include "restaurants/stations/StationScene.h"

#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/SavedKeys.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "level/scene/GameScene.h"
#include "restaurants/stations/PlateStation.h"
#include "restaurants/stations/StationLayer.h"
#include "restaurants/stations/StationTeach.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAudio.h"
#include "toolkit/NodeTags.h"

namespace {

// Carries a touch from the listener to the stations and back. A began event becomes points for the
// restaurant's walk, whose elements take a flag with Press and then serve or start work; an ended
// or cancelled touch releases the taken flags and clears them. BoolGoodsTouch is the state both
// halves share, so a taken element refuses further touches until a release. Creation has an order:
// InitStationScene first, CreateStationTable before the trash can, and the tutorial after the
// flags are reset.
constexpr int kZBackground = -1;
constexpr float kTrashResetBase = 0.25f;
constexpr float kTrashResetPerTap = 0.15f;

// Null touches are dropped and the rest keep their order, which decides whose point the walk tries
// first.
std::vector<engine::Vec2> Points(const std::vector<engine::Touch*>& touches) {
    std::vector<engine::Vec2> points;
    points.reserve(touches.size());
    for (const engine::Touch* t : touches)
        if (t) points.push_back(t->getLocation());
    return points;
}

}  // namespace

StationScene::~StationScene() = default;

bool StationScene::InitStationScene(GameScene* scene, int house, int pressFlags) {
    if (!engine::Layer::init()) return false;
    // The flags index a fixed array of 32, so a count of 32 is accepted (last flag 31) and 33
    // makes the creation fail.
    if (pressFlags < 0 || pressFlags > kMaxPressFlags) {
        engine::log("StationScene: %d press flags outside 0..%d", pressFlags, kMaxPressFlags);
        return false;
    }
    InitCreateInfo(scene, static_cast<EnumSceneHouseId>(house));
    PressFlagCount = pressFlags;
    // Must run before BeginTeach, which raises this flag; a later call would clear it while the
    // script still ran.
    BoolTeachRun = false;
    for (bool& flag : BoolGoodsTouch) flag = false;
    return true;
}

// The level is compared first, so the saved sign is read only at the tutorial's own level.
// StationTeach::EndScript writes false under the same key and id, which ends the pending state.
bool StationScene::TeachPending(int teachId, int levelIndex) {
    return levelIndex == LoadingStaticData.LevelId &&
           GameControl::GetBoolDataInfoValue(saved_keys::kTeachPending, true, teachId, -1, -1);
}

void StationScene::AttachTeach(StationTeach* teach) {
    if (!teach) return;
    if (OwnerScene)
        OwnerScene->addChild(teach, kZTeach, kTagRunsWhilePaused);
    else
        addChild(teach, kZTeach, kTagRunsWhilePaused);
}

int StationScene::BeginTeach(StationTeach* teach, int id) {
    if (!teach || id < 0) return -1;
    // Raised before CreateTeachUI, because that call already runs the script's opening, which may
    // ask the scene whether a tutorial runs.
    BoolTeachRun = true;
    teach->CreateTeachUI(id);
    return id;
}

void StationScene::CreateStationTable(const char* table, engine::Vec2 tablePos,
                                      const char* background, engine::Vec2 backgroundPos) {
    ReadGameInfoData(HouseId);
    TableSprite = GameControl::CreateSpriteWith(table, this, kZTable, tablePos, 1.f, {0.5f, 0.5f});
    if (OwnerScene && OwnerScene->GameLayer)
        GameControl::CreateSpriteWith(background, OwnerScene->GameLayer, kZBackground,
                                      backgroundPos, 1.f, {0.5f, 0.5f});
}

void StationScene::CreateTrashNodeFunc(engine::Vec2 position, int z) {
    // The can is a child of the table, so its position is in the table's space and without a table
    // there is no can.
    if (!TableSprite) return;
    const std::string file =
        "GameAction/GameSceneAct/Scene_" + std::to_string(HouseId) + "_Act/TrashNode.csb";
    TrashNode = GameControl::ReturnStudioNode(file, position);
    if (TrashNode) TableSprite->addChild(TrashNode, z);
}

// ---- press flags and the walk ---------------------------------------------------

bool StationScene::Press(int flag) {
    // A flag that is already set also answers false, so a second finger on the same element does
    // nothing until AllFoodCancelled clears the flag.
    if (flag < 0 || flag >= PressFlagCount || BoolGoodsTouch[flag]) return false;
    BoolGoodsTouch[flag] = true;
    return true;
}

// The flag is taken before the customer check, so a plate nobody wants stays pressed until the
// touch ends, while the false answer lets the walk try its later rows.
bool StationScene::ServePlate(PlateStation* plates, engine::Vec2 point, bool teach) {
    if (!plates) return false;
    const int flag = plates->ClickBreakPlateID(point);
    if (flag < 0 || !Press(flag)) return false;
    engine::Vec2 target;
    // Flags are numbered across the whole restaurant, plates within their row: with FirstFlag 10,
    // flag 11 is plate 1. ServeDish must come before the flight because it fills in the target.
    if (!ServeDish(plates->ClickGetFoodIDPeople(flag - plates->FirstFlag()), target)) return false;
    plates->CreatePeopleMoveFood(point, target);
    if (teach) AddTeachStep();
    CountServedPlate(plates->ServedAchievement());
    return true;
}

bool StationScene::GateOpen(int gate, engine::Vec2 point) const {
    const StationTeach* teach = Teach();
    return gate == kUngated || !teach || teach->TeachShowStep(gate, point);
}

// The releases run while the flags are still set; clearing comes afterwards in one go. Lifting one
// finger therefore releases the elements held by other fingers too, all with the same point.
void StationScene::AllFoodCancelled(engine::Vec2 point) {
    for (int f = 0; f < PressFlagCount; ++f)
        if (BoolGoodsTouch[f]) ReleasePressed(f, point);
    for (bool& flag : BoolGoodsTouch) flag = false;
}

void StationScene::ReleasePressed(int flag, engine::Vec2 point) {
    for (const ReleaseRow& row : ReleaseRows()) {
        // The run is half open: a row from 4 to 7 takes flags 4, 5 and 6, and flag 6 reaches its
        // station as index 2. A flag that no row covers is released without a call.
        if (flag < row.first || flag >= row.end || !row.station) continue;
        row.station->ReleasePress(flag - row.first, point);
        return;
    }
}

void StationScene::PauseUsePropAct(int prop) {
    if (prop != kPropFryer) return;
    for (CookingStation* station : CookingStations())
        if (station) station->GoodsParentPropFryerShow();
}

void StationScene::OverUsePropId(int kind) {
    for (CookingStation* station : CookingStations()) {
        if (!station) continue;
        if (kind == kRescueTrash) station->UseOverPropTrash();
        if (kind == kRescueScorch) station->UseOverPropScorch();
    }
}

void StationScene::touchDispatcher() {
    auto& dispatcher = engine::Director::instance().getEventDispatcher();
    // The old listener goes first, so calling this again does not deliver each touch twice.
    if (TouchesListener) dispatcher.removeEventListener(TouchesListener);
    auto* listener = engine::EventListenerTouchAllAtOnce::create();
    listener->onTouchesBegan = [this](const std::vector<engine::Touch*>& t, engine::Event* e) {
        onTouchesBegan(t, e);
    };
    listener->onTouchesMoved = [](const std::vector<engine::Touch*>&, engine::Event*) {};
    listener->onTouchesEnded = [this](const std::vector<engine::Touch*>& t, engine::Event* e) {
        onTouchesEnded(t, e);
    };
    // A cancelled touch takes the same path as an ended one; otherwise its flag would stay set and
    // Press would refuse the element from then on.
    listener->onTouchesCancelled = [this](const std::vector<engine::Touch*>& t, engine::Event* e) {
        onTouchesEnded(t, e);
    };
    dispatcher.addEventListenerWithSceneGraphPriority(listener, this);
    TouchesListener = listener;
}

void StationScene::onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event*) {
    WalkTouches(Points(touches));
}

void StationScene::onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event*) {
    // When several touches end together, the first point does the releasing; later points find the
    // flags already cleared.
    for (engine::Vec2 p : Points(touches)) AllFoodCancelled(p);
}

// ---- what the stations call -----------------------------------------------------

float StationScene::TrashResetSeconds() {
    // Tap counts of 2, 3 and 5 give 0.25, 0.40 and 0.70 s: each further tap needed adds 0.15 s.
    return (GameComData.TrashClickNum - 2) * kTrashResetPerTap + kTrashResetBase;
}

StationScene::TrashResult StationScene::TrashTap(int& count, int failureSlot, engine::Node* clock) {
    ++count;
    if (count >= GameComData.TrashClickNum) {
        count = 0;
        // The count is back to 0 before the failure hook is asked, so both thrown-away results
        // leave the element ready for a new count.
        if (ReportFailure(kFailureTrashed, failureSlot)) return TrashTakenOver;
        PlayTrashAct();
        return TrashThrown;
    }
    if (!clock) clock = this;
    // The action keeps the counter's address, not its value, so the counter must live at least as
    // long as the action on the clock. Later taps do not restart this timer: at a tap count of 3,
    // the three taps must fall within the first one's 0.40 s.
    int* counted = &count;
    clock->runAction(
        engine::Sequence::create(engine::DelayTime::create(TrashResetSeconds()),
                                 engine::CallFunc::create([counted] { *counted = 0; })));
    return TrashCounted;
}

void StationScene::FlyDish(engine::Node* copy, engine::Node* space, engine::Vec2 from,
                           float startScale, engine::Vec2 target, float scale) {
    if (!copy) return;
    engine::Node* layer = OwnerScene && OwnerScene->GameLayer ? OwnerScene->GameLayer : this;
    // The start point goes through world space because the dish's parent and the game layer have
    // different origins. With no space given, it is taken as a point of the layer already.
    if (space) from = layer->convertToNodeSpace(space->convertToWorldSpace(from));
    copy->setPosition(from);
    copy->setScale(startScale);
    layer->addChild(copy, kZFlyingDish);
    // Scaling and moving run side by side, so both finish after 0.4 s.
    copy->runAction(engine::Spawn::create(engine::ScaleTo::create(kFlightSeconds, scale),
                                          engine::MoveTo::create(kFlightSeconds, target)));
    // The removal runs on the scene layer, 0.4 s after the landing.
    const engine::Ptr<engine::Node> kept(copy);
    runAction(engine::Sequence::create(
        engine::DelayTime::create(2 * kFlightSeconds),
        engine::CallFunc::create([kept] { kept->removeFromParentAndCleanup(true); })));
}

bool StationScene::ServeDish(int dish, engine::Vec2& target) {
    // A negative dish, such as an empty plate may give, is turned away before the level is asked;
    // the target is left untouched on a false answer.
    if (dish < 0 || !OwnerScene || !OwnerScene->BoolPeopleNeedFood(dish)) return false;
    target = OwnerScene->PostPeopleShortTimeFood(dish);
    McAudio::playEffect(sound_effects::kMoveFood);
    return true;
}

void StationScene::CountServedPlate(int achievement) {
    GlobalDataSave::SetAddAchievementData(AchiAddPlan, HouseId, achievement, 1);
}

void StationScene::AddTeachStep() {
    if (StationTeach* teach = Teach()) teach->AddTeachStep();
}

// With a most of 3, a count of -1 becomes 0 and 5 becomes 3, which keeps slot loops inside the
// arrays of kPlaces entries.
int StationScene::ClampSlots(const char* station, int num, int most) {
    if (num >= 0 && num <= most) return num;
    const int clamped = num < 0 ? 0 : most;
    engine::log("StationScene: %s count %d outside 0..%d, %d used", station, num, most, clamped);
    return clamped;
}

int StationScene::ClampSeconds(const char* station, int seconds) {
    if (seconds >= 0) return seconds;
    engine::log("StationScene: %s time %d below 0, 0 used", station, seconds);
    return 0;
}

bool StationScene::PropOn(int prop) {
    // The range test comes first because the prop number indexes an array.
    return prop >= 0 && prop < kPropCount && GameInfoStateData.PropBoolUse[prop];
}
