// The Biscuits tutorial object: the lesson choice, the listener, the opening
// and gate tables and the endings. The points are in the centred 1560 by 720
// design area of the tutorial layer.
#include "restaurants/biscuits/GameSceneBiscuitsTeach.h"

#include "data/SavedKeys.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "level/scene/GameScene.h"
#include "level/statusbar/GameStatusBar.h"
#include "restaurants/biscuits/GameSceneBiscuits.h"
#include "toolkit/GameControl.h"

namespace {

using Vec2 = engine::Vec2;
using Size = engine::Size;
using Teach = GameSceneBiscuitsTeach;

// The lessons chosen by level index (0-based within the house), first match
// wins; each is pending (default true) until it has run.
struct TeachChoice {
    // Also the id under which the pending flag is saved, so renumbering a lesson would make a
    // finished one run again.
    int teachId;
    int levelIndex;
};
constexpr TeachChoice kTeachChoices[] = {
    {0, 0}, {3, 1}, {4, 3}, {5, 5}, {7, 6}, {6, 8}, {14, 13},
};
// Armed elsewhere (default false); runs at any level when nothing else does.
constexpr int kAnyLevelTeach = 9;
// Absent from the choice table because it starts from an oven slot, through BeginTrashTeach, and
// not from a level index.
constexpr int kTrashTeach = 1;
constexpr int kTrashFirstStep = 100;
// Lets doubleTap stop its own reset timer without stopping the other delays that run on this node.
constexpr int kDoubleTapTag = 0x7ea1;
constexpr float kEndSpawnDelay = 3.f;

// Which station kind a step lets through; `inRing2` also needs the point
// inside highlight 2.
struct Gate {
    // The value of TeachStep while the player acts, which is the one an entry has just set: 3 is
    // what Step2 leaves behind. The lessons use separate number ranges, so no lesson id is needed
    // here.
    int step;
    int kind;
    bool inRing2;
};
// A step missing from this table blocks every station kind while a lesson runs. A new step that
// expects a kitchen action needs a row.
constexpr Gate kGates[] = {
    {3, 0, false},   {7, 1, false},  {9, 2, false},  {18, 3, false}, {202, 4, false},
    {203, 4, false}, {309, 2, true}, {311, 2, true}, {313, 3, true},
};

}  // namespace

// Returns null for an id without an opening, the trash lesson's among them. The table is static,
// so the returned pointer stays valid after the call.
const Teach::Opening* Teach::FindOpening(int teach) {
    // What each lesson shows first, the delay and the first step (run: its
    // entry runs at once when it is set).
    static const Opening kOpenings[] = {
        {0, &Teach::Open0, 2.f, 0, false},  {3, &Teach::Open3, 2.f, 200, false},
        {4, &Teach::Open4, 3.f, 301, true}, {5, &Teach::Open5, 1.f, 400, true},
        {6, &Teach::Open6, 3.f, 500, true}, {7, &Teach::Open7, 3.5f, 600, true},
        {9, &Teach::Open9, 1.f, 700, true}, {14, &Teach::Open14, 3.5f, 800, true},
    };
    for (const Opening& o : kOpenings)
        if (o.teach == teach) return &o;
    return nullptr;
}

// Both lesson and step must match. Null is a normal result: it marks a step that waits for a
// signal or a timer.
const Teach::StepRow* Teach::FindStepRow(int teach, int step) {
    // Steps without a row only wait.
    static const StepRow kSteps[] = {
        {0, 0, &Teach::Step0},     {0, 2, &Teach::Step2},     {0, 4, &Teach::Step4},
        {0, 6, &Teach::Step6},     {0, 8, &Teach::Step8},     {0, 10, &Teach::Step10},
        {0, 12, &Teach::Step12},   {0, 14, &Teach::Step14},   {0, 15, &Teach::Step15},
        {0, 17, &Teach::Step17},   {0, 19, &Teach::Step19},   {0, 21, &Teach::Step21},
        {0, 23, &Teach::Step23},   {0, 24, &Teach::Step24},   {1, 100, &Teach::Step100},
        {1, 101, &Teach::Step101}, {1, 102, &Teach::Step102}, {1, 103, &Teach::Step103},
        {3, 200, &Teach::Step200}, {3, 201, &Teach::Step201}, {3, 204, &Teach::Step204},
        {3, 206, &Teach::Step206}, {3, 208, &Teach::Step208}, {3, 209, &Teach::Step209},
        {3, 210, &Teach::Step210}, {3, 212, &Teach::Step212}, {4, 301, &Teach::Step301},
        {4, 305, &Teach::Step305}, {4, 308, &Teach::Step308}, {4, 310, &Teach::Step310},
        {4, 312, &Teach::Step312}, {4, 314, &Teach::Step314}, {4, 316, &Teach::Step316},
        {5, 400, &Teach::Step400}, {5, 402, &Teach::Step402}, {5, 404, &Teach::Step404},
        {5, 406, &Teach::Step406}, {6, 500, &Teach::Step500}, {7, 600, &Teach::Step600},
        {9, 700, &Teach::Step700}, {9, 702, &Teach::Step702}, {9, 704, &Teach::Step704},
        {9, 705, &Teach::Step705}, {9, 707, &Teach::Step707}, {14, 800, &Teach::Step800},
    };
    for (const StepRow& row : kSteps)
        if (row.teach == teach && row.step == step) return &row;
    return nullptr;
}

GameSceneBiscuitsTeach* GameSceneBiscuitsTeach::create(GameScene* scene,
                                                       GameSceneBiscuits* restaurant) {
    return engine::createObject<GameSceneBiscuitsTeach>(scene, restaurant);
}

// Starts idle: script and step are both -1 and touches are off. Either pointer may be null, since
// the steps and helpers test them before use.
bool GameSceneBiscuitsTeach::init(GameScene* scene, GameSceneBiscuits* restaurant) {
    if (!engine::Layer::init()) return false;
    VisibleSize = engine::Director::instance().getVisibleSize();
    OwnerScene = scene;
    Restaurant = restaurant;
    TeachScriptId = -1;
    TeachHouseId = 0;
    TeachStep = -1;
    TouchDispatcher(false);
    return true;
}

// A touch runs the entry of the current step but does not advance the counter; only AddTeachStep
// and the timers do that. Thus a touch at step 3, which has no row, has no effect.
bool GameSceneBiscuitsTeach::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (touch) SetTeachStepFunc(touch->getLocation());
    return true;
}

void GameSceneBiscuitsTeach::onTouchMoved(engine::Touch*, engine::Event*) {}
void GameSceneBiscuitsTeach::onTouchEnded(engine::Touch*, engine::Event*) {}

// At level index 3 this gives lesson 4 while it is pending. Once that is saved as done, the result
// is 9 if that lesson has been armed, otherwise -1 for no lesson.
int GameSceneBiscuitsTeach::PickTeachId(int levelIndex) {
    for (const TeachChoice& c : kTeachChoices)
        if (c.levelIndex == levelIndex &&
            GameControl::GetBoolDataInfoValue(saved_keys::kTeachPending, true, c.teachId, -1, -1))
            return c.teachId;
    if (GameControl::GetBoolDataInfoValue(saved_keys::kTeachPending, false, kAnyLevelTeach, -1, -1))
        return kAnyLevelTeach;
    return -1;
}

// The id is set before the opening starts and the step stays at -1, which makes AddTeachStep hold
// signals during the opening instead of dropping them.
void GameSceneBiscuitsTeach::CreateTeachUI(int id) {
    TeachStep = -1;
    HeldSignals = 0;
    TeachScriptId = id;
    GameTeachInitFunc(true);
    TeachInitFunc(id);
}

void GameSceneBiscuitsTeach::TeachInitFunc(int id) {
    const Opening* own = FindOpening(id);
    // Any other id opens as the first lesson does, without a script.
    const Opening* opening = own ? own : FindOpening(0);
    (this->*opening->open)();
    // An id without its own opening gets step 0 and no run. No step row carries such an id, so
    // nothing follows the opening.
    const int first = own ? own->firstStep : 0;
    const bool run = own && own->run;
    // This delay runs alongside whatever the opening has scheduled. In lesson 4 the first step
    // comes at 3 s, before the third customer at 4 s.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(opening->delay),
        engine::CallFunc::create([this, first, run] { firstStep(first, run); })));
}

// Does nothing if the lesson has ended during the opening delay.
void GameSceneBiscuitsTeach::firstStep(int step, bool run) {
    if (TeachScriptId < 0) return;
    TeachStep = step;
    if (run) SetTeachStepFunc({0, 0});
    // Replays the held signals only after the first step is set. For lesson 4 with two held,
    // Step301 leaves 302 and the replay brings the counter to 304.
    for (int held = HeldSignals; held > 0; --held) AddTeachStep();
    HeldSignals = 0;
}

// Refuses while another lesson is active, for a slot out of range, or once the lesson is done.
// There is no opening or delay: the slot is stored first because Step100 looks up its point at
// once.
void GameSceneBiscuitsTeach::BeginTrashTeach(int slot) {
    if (TeachScriptId != -1 || slot < 0 || slot >= biscuits::kOvenSlots) return;
    if (!GameControl::GetBoolDataInfoValue(saved_keys::kTeachPending, true, kTrashTeach, -1, -1))
        return;
    TeachScriptId = kTrashTeach;
    TrashSlot = slot;
    TapCount = 0;
    GameTeachInitFunc(true);
    TeachStep = kTrashFirstStep;
    SetTeachStepFunc({0, 0});
}

// The signal that something awaited has happened. It adds one and runs the new step's entry, which
// usually sets the number after it: from 5 the counter goes to 6, Step6 runs and leaves 7.
void GameSceneBiscuitsTeach::AddTeachStep() {
    if (TeachScriptId < 0) return;
    if (TeachStep < 0) {  // the opening still runs
        ++HeldSignals;
        return;
    }
    ++TeachStep;
    SetTeachStepFunc({0, 0});
}

// The row is looked up before the entry changes TeachStep. A step without a row, an idle object
// and a running opening all end here without effect.
void GameSceneBiscuitsTeach::SetTeachStepFunc(Vec2 point) {
    if (TeachScriptId < 0 || TeachStep < 0) return;
    const StepRow* row = FindStepRow(TeachScriptId, TeachStep);
    if (!row) return;
    engine::log("GameSceneBiscuitsTeach: lesson %d step %d", TeachScriptId, TeachStep);
    (this->*row->entry)(point);
}

// With no lesson every station is open. During a lesson only the kind listed for the current step
// passes, and for some steps only if the point lies inside ring 2.
bool GameSceneBiscuitsTeach::TeachShowStep(int kind, Vec2 point) const {
    if (TeachScriptId == -1) return true;
    for (const Gate& g : kGates)
        if (g.step == TeachStep && g.kind == kind) return !g.inRing2 || insideShowy(2, point);
    return false;
}

// ---- helpers --------------------------------------------------------------------

void GameSceneBiscuitsTeach::after(float seconds, void (Teach::*then)()) {
    // Unlike nextAfter this does not check the lesson, so the call is made even if the lesson has
    // ended meanwhile.
    runAction(
        engine::Sequence::create(engine::DelayTime::create(seconds),
                                 engine::CallFunc::create([this, then] { (this->*then)(); })));
}

// Moves the lesson on by itself after a delay. With run false the new step waits for a touch to
// start its entry.
void GameSceneBiscuitsTeach::nextAfter(float seconds, int by, bool run) {
    const int id = TeachScriptId;
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                       engine::CallFunc::create([this, id, by, run] {
                                           // Drops a timer left over from a lesson that has ended
                                           // or been replaced.
                                           if (TeachScriptId != id) return;
                                           // Adds to the step of this moment, not to the one at
                                           // the time of the call, so a signal during the delay
                                           // shifts the target as well.
                                           TeachStep += by;
                                           if (run) SetTeachStepFunc({0, 0});
                                       })));
}

// A ring's bounding box is in its parent's coordinates, so the point is converted to that space
// first. A bad index, or a ring that is missing or detached, counts as a miss.
bool GameSceneBiscuitsTeach::insideShowy(int index, Vec2 point) const {
    const engine::Node* ring = index >= 0 && index < kShowyCount ? ShowyNode[index] : nullptr;
    if (!ring || !ring->getParent()) return false;
    return ring->getBoundingBox().containsPoint(ring->getParent()->convertToNodeSpace(point));
}

// True on the second tap inside the ring within kDoubleTapSeconds. A tap outside neither counts
// nor cancels the first one.
bool GameSceneBiscuitsTeach::doubleTap(int ring, Vec2 point) {
    if (!insideShowy(ring, point)) return false;
    if (TapCount > 0) {
        // Without this the old timer could later clear the first tap of a new pair.
        stopActionByTag(kDoubleTapTag);
        TapCount = 0;
        return true;
    }
    TapCount = 1;
    stopActionByTag(kDoubleTapTag);
    engine::Action* reset =
        runAction(engine::Sequence::create(engine::DelayTime::create(kDoubleTapSeconds),
                                           engine::CallFunc::create([this] { TapCount = 0; })));
    if (reset) reset->setTag(kDoubleTapTag);
    return false;
}

// Post and dish are stored before AutoCreatePeople is called. A negative dish keeps the one
// already set in the scene.
void GameSceneBiscuitsTeach::spawnCustomer(int post, int dish) {
    if (!OwnerScene) return;
    OwnerScene->TeachPeoplePost = post;
    if (dish >= 0) OwnerScene->TeachFoodIdFirst = dish;
    OwnerScene->AutoCreatePeople(0);
}

void GameSceneBiscuitsTeach::spawnNext() {
    if (OwnerScene) OwnerScene->AutoCreatePeople(0);
}

// True stops the level's time and false releases it. Open7, Open9 and Open14 stop it; Step600,
// Step707 and Step800 release it.
void GameSceneBiscuitsTeach::countdown(bool stop) {
    if (OwnerScene && OwnerScene->StatusBar) OwnerScene->StatusBar->OverStopTimeLable(stop);
}

// Creates the layer only when it is to be shown and does not exist yet; otherwise the present one
// is switched, so a second is not stacked on it.
void GameSceneBiscuitsTeach::mask(bool show) {
    if (show && !GetShadowLayer())
        CreateShadowLayer(this, true);
    else
        SetShowShadowLayer(show);
}

void GameSceneBiscuitsTeach::saveDone(int id) {
    GameControl::SetBoolDataInfoValue(saved_keys::kTeachPending, false, id, -1, -1);
}

// The id is copied before it is reset, because saving needs it. With the id at -1, touches and
// signals are ignored and TeachShowStep opens every station. A second call saves nothing.
void GameSceneBiscuitsTeach::clearFlags() {
    const int id = TeachScriptId;
    TeachScriptId = -1;
    if (Restaurant) Restaurant->BoolTeach = false;
    if (OwnerScene) OwnerScene->BoolTeach = false;
    if (id >= 0) saveDone(id);
}

// Needs the lesson id still set, as clearFlags saves under it. The next customers follow three
// seconds later; without a scene only the tutorial itself is closed.
void GameSceneBiscuitsTeach::standardEnding() {
    clearFlags();
    DeleteTeachInit();
    SetShowShadowLayer(false);
    if (!OwnerScene) return;
    OwnerScene->SetBoolTeachPeopleWait(true);
    OwnerScene->TeachEndPeopleCreate(kEndSpawnDelay);
}

// ---- openings -------------------------------------------------------------------

void GameSceneBiscuitsTeach::Open0() {
    // Puts up no text or ring: the first step waits for a touch after the two-second delay.
    CreateShadowLayer(this, false);
}

void GameSceneBiscuitsTeach::Open3() {
    CreateShadowLayer(this, false);
    SetTeachNodePost(true, {890, 460});
    SetTeachText(3, 0);
    CreateShowyNode(1, {709, 124}, 0.7f, 0, true);
    CrateCircleNode({709, 124}, 0.7f, 0);
}

// Three customers are spawned for posts 0, 1 and 2 at 1, 2.5 and 4 seconds. Each callback sets its
// own post just before the spawn, so they do not overwrite each other.
void GameSceneBiscuitsTeach::Open4() {
    CreateShadowLayer(this, false);
    if (OwnerScene) OwnerScene->TeachFoodIdFirst = 0;  // the order index of the dish sequence
    SetTeachNodePost(true, {780, 334});
    SetTeachText(4, 0);
    const float at[] = {1.f, 2.5f, 4.f};
    for (int post = 0; post < 3; ++post)
        runAction(engine::Sequence::create(engine::DelayTime::create(at[post]),
                                           engine::CallFunc::create([this, post] {
                                               if (!OwnerScene) return;
                                               OwnerScene->TeachPeoplePost = post;
                                               OwnerScene->AutoCreatePeople(0);
                                           })));
}

// Shows nothing yet; the mask and the first text come with Step402, after the customer's signal.
void GameSceneBiscuitsTeach::Open5() {
    SetShowTeachNode(false);
    SetShowShadowLayer(false);
}

void GameSceneBiscuitsTeach::Open6() {
    CreateShadowLayer(this, false);
    SetTeachText(6, 0);
    SetTeachNodePost(true, {960, 380});
    CreateShowyNode(0, {780, 682}, Size{3.0f, 0.7f}, 0, true);
}

void GameSceneBiscuitsTeach::Open7() {
    countdown(true);
    CreateShadowLayer(this, false);
    SetTeachText(7, 0);
    SetTeachNodePost(false, {740, 360});
    CreateShowyNode(0, {928, 689}, Size{0.8f, 0.6f}, 0, true);
    CrateCircleNode({928, 689}, Size{0.8f, 0.6f}, 0);
}

// The clock stays stopped through the whole lesson, until Step707.
void GameSceneBiscuitsTeach::Open9() {
    countdown(true);
    SetShowTeachNode(false);
}

void GameSceneBiscuitsTeach::Open14() {
    countdown(true);
    CreateShadowLayer(this, false);
    SetTeachText(14, 0);
    SetTeachNodePost(true, {740, 360});
    CreateShowyNode(1, {1042, 690}, Size{0.5f, 0.5f}, 0, true);
    CrateCircleNode({1042, 690}, Size{0.5f, 0.5f}, 0);
}
