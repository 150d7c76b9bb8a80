// The Barbecue lessons: the grill lesson on the house's first level (a
// medium plate for one customer, a well-done plate for a second) and the
// steak lesson on level index 15 (one steak and two steaks for one customer,
// the level's countdown stopped meanwhile).
#include "data/SavedKeys.h"
#include "engine/actions/Actions.h"
#include "level/scene/GameScene.h"
#include "level/statusbar/GameStatusBar.h"
#include "restaurants/barbecue/GameScene_8_Barbecue.h"
#include "toolkit/GameControl.h"

namespace {

constexpr int kHouse = 7;
constexpr float kGrillStartWait = 4.f;
constexpr float kSteakStartWait = 2.f;
constexpr float kEndSpawnDelay = 3.f;

// The steps at which each gate kind opens while a lesson runs.
constexpr KitchenLesson::Gate kGates[] = {{3, 0},   {14, 0},  {7, 1},   {18, 1}, {103, 2},
                                          {107, 3}, {109, 4}, {113, 4}, {115, 4}};

// Where the marks point.
constexpr engine::Vec2 kBubblePost2 = {958, 533};
constexpr engine::Vec2 kBubblePost1 = {674, 533};
constexpr engine::Size kBubbleRing = {1.4f, 1.4f};
constexpr engine::Vec2 kMeatPile = {1161, 91};
constexpr engine::Vec2 kGrillSlot0 = {631, 185};
constexpr engine::Vec2 kMainPlate = {801, 244};
constexpr engine::Size kMainPlateRing = {0.9f, 0.8f};
constexpr engine::Vec2 kRawSteaks = {267, 89};
constexpr engine::Vec2 kOven = {441, 74};
constexpr engine::Vec2 kCookedSteaks = {460, 240};
constexpr engine::Vec2 kSteakPlate = {480, 338};
constexpr engine::Size kRing = {0.8f, 0.8f};
constexpr engine::Size kOvenRing = {0.9f, 0.9f};

}  // namespace

TeachScene_8_Barbecue::TeachScene_8_Barbecue() : KitchenLesson(kHouse, kGates) {}

TeachScene_8_Barbecue* TeachScene_8_Barbecue::create() {
    return engine::createObject<TeachScene_8_Barbecue>();
}

bool TeachScene_8_Barbecue::Pending(int script) {
    return PendingScript(kHouse, script);
}

void TeachScene_8_Barbecue::CreateInitTeach(GameScene* scene, int house, int script) {
    OwnerScene = scene;
    TeachScriptId = script;
    TeachHouseId = house;
    GameTeachInitFunc(true);
    float wait = kGrillStartWait;
    if (script == kGrillScript) {
        CreateShadowLayer(this, true);
        SetHouseTeachText(0);
    } else if (script == kSteakScript) {
        SetShowTeachNode(false);
        wait = kSteakStartWait;
    }
    later(wait, [this, script] {
        if (TeachScriptId != script) return;
        if (script == kGrillScript) {
            TeachStep = 0;
        } else if (script == kSteakScript) {
            TeachStep = 100;
        } else {
            return;
        }
        SetTeachStepFunc();
    });
}

void TeachScene_8_Barbecue::customer(int post, int first, int more, int dishes) {
    if (!OwnerScene) return;
    OwnerScene->TeachPeoplePost = post;
    OwnerScene->TeachFoodIdFirst = first;
    OwnerScene->TeachFoodIdMore = more;
    // The lesson's customer orders exactly its dishes, whatever the level's
    // counts would give the customer whose turn it is.
    const int index = OwnerScene->PeopleNeedIndex;
    if (index >= 0 && index < GameLevelConfiguration::kMaxCustomers)
        OwnerScene->PeopleNeedNum[index] = dishes;
    OwnerScene->AutoCreatePeople(0);
}

void TeachScene_8_Barbecue::mark(engine::Vec2 at, engine::Size scale, bool circle) {
    CreateShowyNode(1, at, scale, 0, true);
    if (circle) CrateCircleNode(at, scale, 0);
}

// Each action step shows its marks and moves on to the step that waits for
// the next advance; the others (the waiting steps, step 12) do nothing.
void TeachScene_8_Barbecue::SetTeachStepFunc() {
    const int step = TeachStep;
    switch (step) {
        // ---- the grill lesson ----
        case 0:
            customer(2, 0, -1, 1);
            SetShowTeachNode(false);
            SetShowShadowLayer(false);
            break;
        case 2:
        case 13:
            SetShowShadowLayer(true);
            CreateShowyNode(0, step == 2 ? kBubblePost2 : kBubblePost1, kBubbleRing, 0, true);
            mark(kMeatPile, kRing, true);
            break;
        case 4:
        case 15:
            CreateShowyNode(1, kGrillSlot0, kRing, 0, true);
            DeleteCircleNode();
            break;
        case 6:
        case 17: CrateCircleNode(kGrillSlot0, kRing, 0); break;
        case 8:
        case 19: mark(kMainPlate, kMainPlateRing, true); break;
        case 10:
            customer(1, 1, -1, 1);
            DeleteShowyNode();
            DeleteCircleNode();
            SetShowShadowLayer(false);
            break;
        case 21: endTeach(); return;
        // ---- the steak lesson ----
        case 100:
            customer(2, 17, 21, 2);
            if (OwnerScene && OwnerScene->StatusBar) OwnerScene->StatusBar->OverStopTimeLable(true);
            break;
        case 102:
            CreateShadowLayer(this, true);
            CreateShowyNode(0, kBubblePost2, kBubbleRing, 0, true);
            mark(kRawSteaks, kRing, true);
            break;
        case 104:
            CreateShowyNode(1, kOven, kOvenRing, 0, true);
            DeleteCircleNode();
            break;
        case 106: CrateCircleNode(kOven, kRing, 0); break;
        case 108:
        case 112: mark(kCookedSteaks, kRing, true); break;
        case 110:
        case 116: mark(kSteakPlate, kRing, true); break;
        case 114: CrateCircleNode(kCookedSteaks, kRing, 0); break;
        case 118: endTeach(); return;
        default: return;
    }
    TeachStep = step + 1;
}

void TeachScene_8_Barbecue::endTeach() {
    const int script = TeachScriptId;
    TeachStep = script == kSteakScript ? 119 : 22;
    SetShowShadowLayer(false);
    DeleteTeachInit();
    GameControl::SetBoolDataInfoValue(saved_keys::kHouseTeachSign, false, kHouse, script, -1);
    TeachScriptId = -1;
    if (!OwnerScene) return;
    OwnerScene->BoolTeach = false;
    OwnerScene->TeachEndPeopleCreate(kEndSpawnDelay);
    if (script == kSteakScript && OwnerScene->StatusBar)
        OwnerScene->StatusBar->OverStopTimeLable(false);
}
