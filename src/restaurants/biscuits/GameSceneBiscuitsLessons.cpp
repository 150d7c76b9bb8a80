// The step entries of the Biscuits lessons: the first level's (0), the trash
// lesson (1) and the later ones (3, 4, 5, 6, 7, 9 and 14). Each entry sets
// the next step first, then drives the tutorial layer and the level.
#include "level/scene/GameScene.h"
#include "level/statusbar/GameCandiesNode.h"
#include "level/statusbar/GameStatusBar.h"
#include "restaurants/biscuits/GameSceneBiscuits.h"
#include "toolkit/GameControl.h"

using Vec2 = engine::Vec2;
using Size = engine::Size;

namespace {
constexpr Size kRing09{0.9f, 0.9f};
constexpr Size kRing14{1.4f, 1.4f};
constexpr Size kPlateRing{0.9f, 0.7f};
// Seconds, handed to nextAfter: the lesson's counter stands still this long, so that the text
// stays up before the step moves on.
constexpr float kTextWait = 2.f;
constexpr float kNextCustomerDelay = 3.f;
constexpr float kCandyEndDelay = 1.f;
constexpr float kCandySpawnDelay = 2.f;
constexpr float kShortEnd = 3.f;
constexpr int kDrinksMachine = 0;
// One point per oven slot, indexed by TrashSlot. BeginTrashTeach admits only 0 to kOvenSlots - 1,
// so a larger slot count needs a further point here.
constexpr Vec2 kTrashPoint[biscuits::kOvenSlots] = {
    {1090, 239}, {1227, 239}, {1060, 338}, {1190, 338}};
}  // namespace

// ---- lesson 0 -------------------------------------------------------------------

void GameSceneBiscuitsTeach::Step0(Vec2) {
    // The counter moves before the customer is made, so a signal raised during the spawn counts
    // from 1 and reaches Step2. Set afterwards, this line would overwrite that progress.
    TeachStep = 1;
    spawnCustomer(2, 1);
    SetShowTeachNode(false);
    SetShowShadowLayer(false);
}

// Leaves the counter at 3, where the gate table lets kind 0 through. The next signal makes it 4
// and runs Step4.
void GameSceneBiscuitsTeach::Step2(Vec2) {
    TeachStep = 3;
    SetTeachText(0, 1);
    mask(true);
    SetTeachNodePost(false, {638, 278});
    CreateShowyNode(0, {958, 533}, kRing14, 0, true);
    CreateShowyNode(1, {1135, 102}, kRing09, 1, true);
    CrateCircleNode({1135, 102}, 0.9f, 1);
}

// The people-wait flag set here is cleared again in Step6; the two steps form a pair.
void GameSceneBiscuitsTeach::Step4(Vec2) {
    TeachStep = 5;
    SetTeachText(0, 2);
    CreateShowyNode(1, {1093, 239}, kRing09, 0, true);
    DeleteCircleNode();
    if (OwnerScene) OwnerScene->SetBoolTeachPeopleWait(true);
}

// Ends at step 7, whose gate admits kind 1 only. The finger marks the spot that Step4 ringed,
// while ring 2 already shows where the finger goes in Step8.
void GameSceneBiscuitsTeach::Step6(Vec2) {
    TeachStep = 7;
    SetShowTeachNode(false);
    if (OwnerScene) OwnerScene->SetBoolTeachPeopleWait(false);
    CreateShowyNode(2, {660, 275}, kRing09, 0, true);
    CrateFingerNode({1093, 239}, false);
}

void GameSceneBiscuitsTeach::Step8(Vec2) {
    TeachStep = 9;
    DeleteShowyNode(1);
    DeleteFingerNode();
    CrateFingerNode({660, 275}, false);
}

void GameSceneBiscuitsTeach::Step10(Vec2) {
    TeachStep = 11;
    DeleteShowyNode(2);
    DeleteFingerNode();
}

// Post and dish are stored now but read only when spawnNext runs three seconds later, so nothing
// may overwrite them in between.
void GameSceneBiscuitsTeach::Step12(Vec2) {
    TeachStep = 13;
    DeleteShowyNode();
    SetTeachNodePost(true, {1000, 310});
    SetTeachText(0, 3);
    if (OwnerScene) {
        OwnerScene->TeachPeoplePost = 1;
        OwnerScene->TeachFoodIdFirst = 0;
    }
    after(kNextCustomerDelay, &GameSceneBiscuitsTeach::spawnNext);
}

// Leaves the counter on 15, which has a row of its own. The next touch therefore runs Step15
// without a signal; a signal would go on to 16, which has no row, and skip that step.
void GameSceneBiscuitsTeach::Step14(Vec2) {
    TeachStep = 15;
    CreateShowyNode(0, {674, 533}, kRing14, 0, true);
    SetTeachText(0, 4);
}

void GameSceneBiscuitsTeach::Step15(Vec2) {
    TeachStep = 16;
    CreateShowyNode(1, {357, 250}, Size{1.2f, 1.2f}, 0, true);
    SetTeachText(0, 5);
    // Starts the machine by hand, so that the drink belongs to this step; the gate for kind 3
    // opens only at step 18, which Step17 sets.
    if (Restaurant) Restaurant->DrinksAutoTime(kDrinksMachine);
    if (OwnerScene) OwnerScene->SetBoolTeachPeopleWait(true);
}

void GameSceneBiscuitsTeach::Step17(Vec2) {
    TeachStep = 18;
    SetTeachText(0, 6);
    if (OwnerScene) OwnerScene->SetBoolTeachPeopleWait(false);
    CrateFingerNode({380, 220}, false);
}

void GameSceneBiscuitsTeach::Step19(Vec2) {
    TeachStep = 20;
    DeleteShowyNode(1);
    DeleteFingerNode();
}

// The ring and the circle share one point and size and have to be changed together.
void GameSceneBiscuitsTeach::Step21(Vec2) {
    TeachStep = 22;
    DeleteShowyNode();
    CreateShowyNode(0, {928, 689}, Size{0.8f, 0.6f}, 0, true);
    CrateCircleNode({928, 689}, Size{0.8f, 0.6f}, 0);
    SetTeachNodePost(false, {780, 348});
    SetTeachText(0, 7);
}

// Turns a signal into a wait for a touch: the signal that makes the counter 23 lands here, and at
// 24 the next touch runs Step24.
void GameSceneBiscuitsTeach::Step23(Vec2) {
    TeachStep = 24;
}

// The first lesson's own ending. It follows standardEnding but leaves the people-wait flag as
// Step17 cleared it.
void GameSceneBiscuitsTeach::Step24(Vec2) {
    TeachStep = 25;
    clearFlags();
    DeleteTeachInit();
    SetShowShadowLayer(false);
    if (OwnerScene) OwnerScene->TeachEndPeopleCreate(kNextCustomerDelay);
}

// ---- the trash lesson -----------------------------------------------------------

void GameSceneBiscuitsTeach::Step100(Vec2) {
    // Entered straight from BeginTrashTeach, which has already stored TrashSlot. The scene paused
    // here stays paused until Step103 resumes it, so each way out of this lesson must pass through
    // there.
    TeachStep = 101;
    if (OwnerScene) GameControl::PauseNodeFunc(OwnerScene);
    mask(true);
    SetTeachText(1, 0);
    SetTeachNodePost(false, {710, 350});
    CreateShowyNode(1, kTrashPoint[TrashSlot], kRing09, 0, true);
    CrateCircleNode(kTrashPoint[TrashSlot], 0.9f, 0);
}

void GameSceneBiscuitsTeach::Step101(Vec2) {
    TeachStep = 102;
    SetTeachText(1, 1);
    DeleteCircleNode();
    CrateFingerNode(kTrashPoint[TrashSlot], true);
}

// Runs on every touch while the counter is 102. A first tap or a tap outside ring 1 returns early
// and leaves the step as it is, so the player can try again.
void GameSceneBiscuitsTeach::Step102(Vec2 point) {
    if (!doubleTap(1, point)) return;
    TeachStep = 103;
    if (Restaurant) {
        Restaurant->PlayTrashAct();
        Restaurant->DeleteOvenFood(TrashSlot);
    }
    // Called directly, so the ending follows the second tap at once and needs no further touch or
    // signal.
    Step103(point);
}

// The scene is resumed before the tutorial is taken down, and clearFlags comes last because it
// saves the lesson as done under the id that is still set.
void GameSceneBiscuitsTeach::Step103(Vec2) {
    TeachStep = 104;
    GameControl::ResumeNodeFunc();
    if (OwnerScene) GameControl::ResumeNodeFunc(OwnerScene);
    DeleteTeachInit();
    SetShowShadowLayer(false);
    clearFlags();
}

// ---- lesson 3 -------------------------------------------------------------------

void GameSceneBiscuitsTeach::Step200(Vec2) {
    // Reached by a touch, since the opening sets step 200 without running it. The finger points at
    // the spot that Open3 ringed.
    TeachStep = 201;
    SetTeachText(3, 1);
    CreateShowyNode(2, {658, 275}, kPlateRing, 0, true);
    CreateShowyNode(3, {881, 275}, kPlateRing, 0, true);
    CrateFingerNode({709, 124}, false);
}

// Uses up one touch and moves to 202. The gates let kind 4 through at 202 and 203, so two signals
// are needed to reach Step204.
void GameSceneBiscuitsTeach::Step201(Vec2) {
    TeachStep = 202;
}

void GameSceneBiscuitsTeach::Step204(Vec2) {
    TeachStep = 205;
    DeleteShowyNode();
    DeleteFingerNode();
    DeleteCircleNode();
    spawnCustomer(2, 1);
    SetShowTeachNode(false);
    SetShowShadowLayer(false);
}

// The timer turns 207 into 208 and runs Step208. Touches in the meantime do nothing because 207
// has no row.
void GameSceneBiscuitsTeach::Step206(Vec2) {
    TeachStep = 207;
    SetTeachText(3, 2);
    mask(true);
    SetTeachNodePost(false, {553, 452});
    CreateShowyNode(0, {958, 533}, kRing14, 0, true);
    nextAfter(kTextWait, 1, true);
}

void GameSceneBiscuitsTeach::Step208(Vec2) {
    TeachStep = 209;
    // Forgets an earlier tap, so that the double tap of Step209 starts from zero.
    TapCount = 0;
    SetTeachText(3, 3);
    CreateShowyNode(2, {658, 275}, kPlateRing, 0, true);
    CrateFingerNode({658, 275}, true);
    CrateCircleNode({658, 275}, kPlateRing, 0);
}

// The double tap must fall in ring 2, which Step208 put on the first plate; that is why plate 0 is
// emptied. Moving the ring means changing the index too.
void GameSceneBiscuitsTeach::Step209(Vec2 point) {
    if (!doubleTap(2, point)) return;
    TeachStep = 210;
    if (Restaurant) {
        Restaurant->PlayTrashAct();
        Restaurant->DeleteFoodPlate(0);
    }
    Step210(point);
}

// Follows Step209 directly. After three seconds the counter goes from 211 to 212 and Step212 ends
// the lesson.
void GameSceneBiscuitsTeach::Step210(Vec2) {
    TeachStep = 211;
    SetTeachText(3, 4);
    DeleteShowyNode();
    DeleteCircleNode();
    DeleteFingerNode();
    nextAfter(kShortEnd, 1, true);
}

void GameSceneBiscuitsTeach::Step212(Vec2) {
    standardEnding();
}

// ---- lesson 4 -------------------------------------------------------------------

void GameSceneBiscuitsTeach::Step301(Vec2) {
    // From 302 it takes three signals to reach Step305. Signals that came during the opening are
    // replayed by firstStep and count towards them.
    TeachStep = 302;
    SetTeachText(4, 1);
}

void GameSceneBiscuitsTeach::Step305(Vec2) {
    TeachStep = 306;
    SetTeachText(4, 2);
    SetTeachNodePost(true, {930, 310});
    // Adds two, not one: 306 becomes 308, the next step that has a row.
    nextAfter(kShortEnd, 2, true);
}

// From here on ring 2 is more than decoration. The gates for 309, 311 and 313 accept a touch only
// inside it, so each of these steps must place ring 2 over the thing to be touched.
void GameSceneBiscuitsTeach::Step308(Vec2) {
    TeachStep = 309;
    SetShowTeachNode(false);
    CreateShowyNode(1, {518, 685}, 0.6f, 0, true);
    CrateCircleNode({518, 685}, 0.6f, 0);
    CreateShowyNode(2, {658, 275}, kPlateRing, 0, true);
    CrateFingerNode({658, 275}, false);
}

void GameSceneBiscuitsTeach::Step310(Vec2) {
    TeachStep = 311;
    CreateShowyNode(2, {881, 275}, kPlateRing, 0, true);
    DeleteFingerNode();
    CrateFingerNode({881, 275}, false);
}

// Moves ring 2 to the last target and leaves step 313, whose gate takes kind 3 instead of kind 2.
void GameSceneBiscuitsTeach::Step312(Vec2) {
    TeachStep = 313;
    CreateShowyNode(2, {407, 217}, Size{0.8f, 0.69f}, 0, true);
    DeleteFingerNode();
    CrateFingerNode({407, 217}, false);
}

void GameSceneBiscuitsTeach::Step314(Vec2) {
    TeachStep = 315;
    DeleteShowyNode(2);
    DeleteFingerNode();
    DeleteCircleNode();
    SetTeachText(4, 3);
    SetTeachNodePost(true, {780, 360});
    nextAfter(kShortEnd, 1, true);
}

// standardEnding runs first, so the lesson is already saved and its flags are cleared when the
// status bar is told.
void GameSceneBiscuitsTeach::Step316(Vec2) {
    TeachStep = 317;
    standardEnding();
    if (OwnerScene && OwnerScene->StatusBar) OwnerScene->StatusBar->TeachEndInitState();
}

// ---- lesson 5 -------------------------------------------------------------------

void GameSceneBiscuitsTeach::Step400(Vec2) {
    // The -1 keeps the scene's first dish as it is. One signal then leads from 401 to Step402.
    TeachStep = 401;
    spawnCustomer(2, -1);
}

void GameSceneBiscuitsTeach::Step402(Vec2) {
    TeachStep = 403;
    CreateShadowLayer(this, true);
    SetTeachText(5, 0);
    SetTeachNodePost(false, {780, 295});
    CreateShowyNode(0, {938, 534}, Size{0.6f, 1.0f}, 0, true);
    // With false the timer only moves the counter from 403 to 404; the touch after that runs
    // Step404. A touch within the two seconds is ignored, so the text can't be skipped early.
    nextAfter(kTextWait, 1, false);
}

void GameSceneBiscuitsTeach::Step404(Vec2) {
    TeachStep = 405;
    SetTeachText(5, 1);
    DeleteShowyNode();
    CreateShowyNode(0, {772, 682}, Size{3.0f, 0.7f}, 0, true);
    nextAfter(kTextWait, 1, false);
}

void GameSceneBiscuitsTeach::Step406(Vec2) {
    standardEnding();
}

// ---- lessons 6, 7 and 14 --------------------------------------------------------

void GameSceneBiscuitsTeach::Step500(Vec2) {
    standardEnding();
}

// Releases the countdown that Open7 stopped. standardEnding does not do this itself, so a lesson
// that stops the clock must start it again.
void GameSceneBiscuitsTeach::Step600(Vec2) {
    countdown(false);
    standardEnding();
}

void GameSceneBiscuitsTeach::Step800(Vec2) {
    countdown(false);
    standardEnding();
}

// ---- lesson 9 -------------------------------------------------------------------

void GameSceneBiscuitsTeach::Step700(Vec2) {
    TeachStep = 701;
    spawnCustomer(2, -1);
}

void GameSceneBiscuitsTeach::Step702(Vec2) {
    TeachStep = 703;
    CreateShadowLayer(this, true);
    SetTeachText(9, 0);
    SetTeachNodePost(false, {780, 295});
    CreateShowyNode(0, {938, 534}, Size{0.6f, 1.0f}, 0, true);
    nextAfter(kTextWait, 1, false);
}

// Stops at 705, which waits for a touch inside ring 1. The circle repeats the ring's point and
// size.
void GameSceneBiscuitsTeach::Step704(Vec2) {
    TeachStep = 705;
    SetTeachText(9, 1);
    SetTeachNodePost(true, {580, 307});
    CreateShowyNode(1, {280, 678}, 0.5f, 0, true);
    CrateCircleNode({280, 678}, 0.5f, 0);
}

// A touch outside ring 1 changes nothing, so the step repeats until the ring is hit.
void GameSceneBiscuitsTeach::Step705(Vec2 point) {
    if (!insideShowy(1, point)) return;
    TeachStep = 706;
    if (OwnerScene && OwnerScene->CandiesNode) OwnerScene->CandiesNode->UseOneCandiesFunc();
    DeleteTeachInit();
    SetShowShadowLayer(false);
    // The lesson id must stay set during this second: nextAfter drops its work when the id has
    // changed, and Step707 would not run. That is why the flags are cleared there and not here.
    nextAfter(kCandyEndDelay, 1, true);
}

// Ends like standardEnding but with a spawn delay of two seconds; Step705 has already removed the
// tutorial nodes and the mask. It also releases the countdown stopped in Open9.
void GameSceneBiscuitsTeach::Step707(Vec2) {
    TeachStep = 708;
    countdown(false);
    clearFlags();
    if (!OwnerScene) return;
    OwnerScene->SetBoolTeachPeopleWait(true);
    OwnerScene->TeachEndPeopleCreate(kCandySpawnDelay);
}
