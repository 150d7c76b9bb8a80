// The SandWich tutorial: on the house's first level it teaches one burrito
// for one customer and one salad for a second, opening one station at a time.
#include "data/SavedKeys.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "level/scene/GameScene.h"
#include "restaurants/sandwich/GameSceneSandWich.h"
#include "toolkit/GameControl.h"

namespace {

// Runs the lesson as a step machine. SetTeachStepFunc looks at TeachStep, arranges customers,
// highlights and text for it, and usually stores the next number, at which the lesson waits for an
// advance. The gates in kGates open on such waiting steps: step 2 marks the base pile and leaves
// 3, where gate 0 opens. Step 27 ends the lesson and lets customers come again.
constexpr int kHouse = 5;
constexpr int kScript = 0;
constexpr float kStartWait = 4.f;
constexpr float kCustomerWait = 3.f;
constexpr float kTextWait = 3.f;
constexpr float kScale = 0.9f;
constexpr float kEndSpawnDelay = 3.f;

// The step at which each gate opens while the lesson runs; no step opens
// the trash taps (gate -1).
constexpr KitchenLesson::Gate kGates[] = {{3, 0},  {5, 1},  {9, 2},  {11, 3},
                                          {18, 4}, {20, 5}, {22, 6}, {26, 7}};

// Where the highlights point.
constexpr engine::Vec2 kBubblePost2 = {958, 533};
constexpr engine::Vec2 kBubblePost1 = {674, 533};
constexpr engine::Size kBubbleRing = {1.4f, 1.4f};
constexpr engine::Vec2 kBasePile = {1072, 168};
constexpr engine::Vec2 kVessel0 = {656, 147};
constexpr engine::Vec2 kEggPile = {1190, 75};
constexpr engine::Vec2 kStove0 = {1180, 245};
constexpr engine::Vec2 kTextAt = {795, 280};
constexpr engine::Vec2 kVegetablesPile = {260, 96};
constexpr engine::Vec2 kBananaPile = {365, 96};
constexpr engine::Vec2 kBoard = {400, 230};
constexpr engine::Vec2 kPlate0 = {262, 301};
constexpr float kPlateScale = 0.75f;

}  // namespace

TeachScene_6_SandWich::TeachScene_6_SandWich() : KitchenLesson(kHouse, kGates) {}

TeachScene_6_SandWich* TeachScene_6_SandWich::create() {
    return engine::createObject<TeachScene_6_SandWich>();
}

// Level indices start at 0, and the saved script state is asked for only on the first level.
bool TeachScene_6_SandWich::Pending(int levelIndex) {
    return levelIndex == 0 && PendingScript(kHouse, kScript);
}

void TeachScene_6_SandWich::CreateInitTeach(GameScene* scene, int house, int script) {
    OpenHouseScript(scene, house, script, false, kStartWait);
}

void TeachScene_6_SandWich::customer(int post, int dish) {
    if (!OwnerScene) return;
    // Post and dish are set before AutoCreatePeople so that the customer it creates can take them
    // up.
    OwnerScene->TeachPeoplePost = post;
    OwnerScene->TeachFoodIdFirst = dish;
    OwnerScene->AutoCreatePeople(0);
}

// Highlight, ring and finger share one point. Steps that need only some of them, such as 6 and 8,
// call the node functions directly.
void TeachScene_6_SandWich::mark(int index, engine::Vec2 at, bool circleAndFinger) {
    CreateShowyNode(index, at, kScale, 0, true);
    if (!circleAndFinger) return;
    CrateCircleNode(at, kScale, 0);
    CrateFingerNode(at, false);
}

// Each listed step shows its marks and moves on to the step that waits for
// the next advance; step 14 waits as it is, step 15 advances by itself.
void TeachScene_6_SandWich::SetTeachStepFunc() {
    // Copied on entry, so the assignment at the end counts from the step that was handled.
    const int step = TeachStep;
    switch (step) {
        case 0:
            customer(2, 4);
            SetShowTeachNode(false);
            SetShowShadowLayer(false);
            break;
        case 2:
            SetShowShadowLayer(true);
            CreateShowyNode(0, kBubblePost2, kBubbleRing, 0, true);
            mark(1, kBasePile, true);
            break;
        case 4:
            CreateShowyNode(1, kVessel0, kScale, 0, true);
            mark(2, kEggPile, true);
            break;
        case 6:
            CreateShowyNode(2, kStove0, kScale, 0, true);
            // Only the highlights stay while the stove cooks; step 8 brings the finger back to it.
            DeleteFingerNode();
            DeleteCircleNode();
            break;
        case 8: CrateFingerNode(kStove0, false); break;
        case 10:
            // Index 2 is the stove highlight from step 6. The vessel highlight from step 4 has
            // index 1 and stays for the finger to point at.
            DeleteShowyNode(2);
            CrateFingerNode(kVessel0, false);
            break;
        case 12:
            DeleteShowyNode();
            DeleteFingerNode();
            SetShowShadowLayer(false);
            // The lesson moves to step 13 at once, while the second customer is created only 3
            // seconds later.
            later(kCustomerWait, [this] { customer(1, 0); });
            break;
        case 14: return;
        case 15:
            SetShowShadowLayer(true);
            CreateShowyNode(0, kBubblePost1, kBubbleRing, 0, true);
            SetHouseTeachText(1);
            SetTeachNodePost(true, kTextAt);
            // Set before the delay starts, because the callback advances only if the step is still
            // 16. If the lesson has ended or moved on within those 3 seconds, the late call does
            // nothing.
            TeachStep = 16;
            later(kTextWait, [this] {
                if (TeachScriptId == kScript && TeachStep == 16) AddTeachStep();
            });
            return;
        case 17:
            SetShowTeachNode(false);
            mark(1, kVegetablesPile, true);
            break;
        case 19: mark(1, kBananaPile, true); break;
        case 21: mark(1, kBoard, true); break;
        case 23:
            DeleteCircleNode();
            DeleteFingerNode();
            break;
        case 25:
            CreateShowyNode(1, kPlate0, kPlateScale, 0, true);
            CrateCircleNode(kPlate0, kPlateScale, 0);
            SetHouseTeachText(2);
            break;
        case 27: endTeach(); return;
        default: return;
    }
    // Step 17 leaves 18 here, which is where gate 4 opens. Steps without a case, such as 3, return
    // earlier, so calling this on a waiting step does not move the lesson.
    TeachStep = step + 1;
}

void TeachScene_6_SandWich::endTeach() {
    // Customers are started again only if EndHouseScript reports success. The 28 is one past the
    // last step handled above.
    if (!EndHouseScript(kScript, 28)) return;
    OwnerScene->TeachEndPeopleCreate(kEndSpawnDelay);
}
