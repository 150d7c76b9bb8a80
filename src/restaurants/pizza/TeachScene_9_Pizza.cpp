// The pizza tutorial: on the house's first level it teaches one plate of two
// slices from pile to customer, opening one station at a time.
#include "data/SavedKeys.h"
#include "engine/actions/Actions.h"
#include "level/scene/GameScene.h"
#include "restaurants/pizza/GameScene_9_Pizza.h"
#include "toolkit/GameControl.h"

namespace {

constexpr int kHouse = 8;
constexpr int kScript = 0;
constexpr float kStartWait = 4.f;
constexpr float kEndSpawnDelay = 3.f;
constexpr int kTeachPost = 2;
constexpr int kTeachDish = 1;  // two slices of kind 0
constexpr int kEndStep = 18;

// The gate each step opens while the lesson runs.
constexpr KitchenLesson::Gate kGates[] = {{3, 1},  {5, 2},  {9, 3}, {11, 4},
                                          {13, 5}, {14, 5}, {16, 6}};

constexpr engine::Vec2 kBubblePost2 = {958, 533};
constexpr engine::Size kBubbleRing = {1.4f, 1.4f};
constexpr engine::Vec2 kPile0 = {241, 99};
constexpr engine::Vec2 kPickBoard = {304, 220};
constexpr engine::Vec2 kOven0 = {271, 335};
constexpr engine::Vec2 kBoard = {469, 222};
constexpr engine::Vec2 kVessel0 = {663, 89};
constexpr engine::Vec2 kPlate = {747, 259};

}  // namespace

TeachScene_9_Pizza::TeachScene_9_Pizza() : KitchenLesson(kHouse, kGates) {}

TeachScene_9_Pizza* TeachScene_9_Pizza::create() {
    return engine::createObject<TeachScene_9_Pizza>();
}

bool TeachScene_9_Pizza::Pending(int levelIndex) {
    return levelIndex == 0 && PendingScript(kHouse, kScript);
}

void TeachScene_9_Pizza::CreateInitTeach(GameScene* scene, int house, int script) {
    OpenHouseScript(scene, house, script, true, kStartWait);
}

// Each listed step shows its marks and moves on to the step that waits for
// the next advance; every other step waits as it is.
void TeachScene_9_Pizza::SetTeachStepFunc() {
    const int step = TeachStep;
    switch (step) {
        case 0:
            if (OwnerScene) {
                OwnerScene->TeachPeoplePost = kTeachPost;
                OwnerScene->TeachFoodIdFirst = kTeachDish;
                OwnerScene->AutoCreatePeople(1.f);
            }
            SetShowTeachNode(false);
            SetShowShadowLayer(false);
            break;
        case 2:
            SetShowShadowLayer(true);
            CreateShowyNode(0, kBubblePost2, kBubbleRing, 0, true);
            CreateShowyNode(1, kPile0, 0.8f, 0, true);
            CrateCircleNode(kPile0, 0.8f, 0);
            break;
        case 4:
            CreateShowyNode(1, kPickBoard, 0.8f, 0, true);
            CrateCircleNode(kPickBoard, 0.8f, 0);
            break;
        case 6:
            CreateShowyNode(1, kOven0, 1.f, 0, true);
            DeleteCircleNode();
            break;
        case 8: CrateFingerNode(kOven0, false); break;
        case 10:
            CreateShowyNode(1, kBoard, 1.f, 0, true);
            CrateFingerNode(kBoard, false);
            break;
        case 12:
            CreateShowyNode(1, kVessel0, 0.7f, 0, true);
            CreateShowyNode(2, kPlate, 0.9f, 0, true);
            CrateFingerNode(kVessel0, false);
            break;
        case 15:
            DeleteShowyNode(1);
            CrateFingerNode(kPlate, false);
            break;
        case 17: endTeach(); return;
        default: return;
    }
    TeachStep = step + 1;
}

void TeachScene_9_Pizza::endTeach() {
    if (!EndHouseScript(kScript, kEndStep)) return;
    if (OwnerScene->GamePizza) OwnerScene->GamePizza->BoolTeach = false;
    OwnerScene->TeachEndPeopleCreate(kEndSpawnDelay);
}
