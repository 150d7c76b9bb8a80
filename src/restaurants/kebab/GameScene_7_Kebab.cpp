// The Kebab scene class: creator and set-up, the touch routing and the
// release of pressed elements.
#include "restaurants/kebab/GameScene_7_Kebab.h"

#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "data/SoundEffects.h"
#include "engine/render/Sprite.h"
#include "level/scene/GameScene.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAudio.h"

using namespace kebab;

namespace {
constexpr int kGateOpen = -1;

// Press flags: 0-3 food piles, 4-7 grill slots, 8-11 holding plates,
// 12 the bucket, 13-14 pumpkin ovens, 15 mushroom, 16 chili,
// 17 the combination plate, 18-20 glasses, 21-23 pumpkin places.
constexpr int kFlagGrill = 4;
// An element's flag is its group's first flag plus its index, so holding plate 2 has flag 10.
// Moving a group means changing kReleases as well, which repeats these numbers.
constexpr int kFlagHolding = 8;
constexpr int kFlagBucket = 12;
constexpr int kFlagOven = 13;
constexpr int kFlagMushroom = 15;
constexpr int kFlagChili = 16;
constexpr int kFlagWork = 17;
constexpr int kFlagGlass = 18;
constexpr int kFlagPlace = 21;

// Achievements counted per served dish kind.
constexpr int kAchievementKind[3] = {6, 7, 8};

// How each flag is released: 0 nothing, 1 the visual tinted back, 2 the
// pressed element back in place (serving kind = flag's kind).
struct Release {
    // The range includes both ends, and kind is read only when how is 2.
    int first, last, how, kind;
};
// The rows cover flags 0 to 23 without a gap. A flag left out would stay set after the touch ends,
// and the stations that check their flag would then refuse that element. Rows with how 0 still
// clear their flags.
constexpr Release kReleases[] = {
    {0, 3, 1, 0},   {4, 7, 0, 0},   {8, 11, 1, 0},  {12, 12, 1, 0}, {13, 14, 0, 0},
    {15, 16, 1, 0}, {17, 17, 2, 0}, {18, 20, 2, 1}, {21, 23, 2, 2},
};

using Row = KitchenFrame::RouteRow<GameScene_7_Kebab>;
// Order matters, since a station that returns true ends the walk for the touch. Trash comes last,
// so it sees a tap only when no station above it has claimed it.
constexpr Row kRoute[] = {
    {kGateOpen, &GameScene_7_Kebab::StationGrillTake},
    {kGateOpen, &GameScene_7_Kebab::StationBucket},
    {kGateOpen, &GameScene_7_Kebab::StationPumpkinOven},
    {kGateOpen, &GameScene_7_Kebab::StationMushroom},
    {kGateOpen, &GameScene_7_Kebab::StationChili},
    {kGateOpen, &GameScene_7_Kebab::StationHoldingPlates},
    {kGateOpen, &GameScene_7_Kebab::StationFoodPiles},
    {kGateOpen, &GameScene_7_Kebab::StationServePlate},
    {kGateOpen, &GameScene_7_Kebab::StationServeGlass},
    {kGateOpen, &GameScene_7_Kebab::StationServePumpkin},
    {kGateOpen, &GameScene_7_Kebab::StationTrash},
};

}  // namespace

GameScene_7_Kebab* GameScene_7_Kebab::create(GameScene* scene) {
    return engine::createObject<GameScene_7_Kebab>(scene);
}

bool GameScene_7_Kebab::init(GameScene* scene) {
    return InitKitchenHouse(this, scene, SceneKebab, "GameScene_7_Kebab");
}

void GameScene_7_Kebab::ReadMenuFoodsPriceInit() {
    // The class name is required: this method hides the frame's one of the same name, so an
    // unqualified call with two arguments would not compile.
    KitchenFrame::ReadMenuFoodsPriceInit(kMenu, kMenuCount);
}

// ---- touches --------------------------------------------------------------------

void GameScene_7_Kebab::onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event*) {
    // The house has no tutorial, so the gate check passed here accepts every gate and point.
    RouteTouches(this, kRoute, static_cast<int>(sizeof(kRoute) / sizeof(kRoute[0])),
                 TouchPoints(touches), [](int, engine::Vec2) { return true; });
}

void GameScene_7_Kebab::onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event*) {
    for (engine::Vec2 p : TouchPoints(touches)) AllFoodCancelled(p);
}

// Works on all flags, not just those under the point, so lifting one finger also releases what
// another still holds. With several ended touches, the first point does the releasing and the
// later ones find the flags already clear.
void GameScene_7_Kebab::AllFoodCancelled(engine::Vec2 point) {
    for (const Release& r : kReleases)
        for (int f = r.first; f <= r.last; ++f) {
            if (!PressFlag[f]) continue;
            PressFlag[f] = false;
            if (r.how == 2) {
                // The index is counted from the row's first flag: flag 19 in the row 18 to 20
                // gives kind 1, index 1, the second glass.
                GoodsTouchEndRunAct(point, r.kind, f - r.first);
            } else if (r.how == 1) {
                // Relies on kReleases sending only tinted flags here. Grill flags 4 to 7 would
                // pass the second test and index HoldingSprite from -4, and oven flags would end
                // up at the chili pile, so giving those rows how 1 needs new cases here first.
                engine::Sprite* visual = f < kFlagGrill       ? PileSprite[f]
                                         : f < kFlagBucket    ? HoldingSprite[f - kFlagHolding]
                                         : f == kFlagBucket   ? BucketSprite
                                         : f == kFlagMushroom ? PileSprite[kFoodMushroom]
                                                              : PileSprite[kFoodChili];
                GameControl::SetGoodsColourGray(visual, false);
            }
        }
}

// ---- the stations ---------------------------------------------------------------

bool GameScene_7_Kebab::StationGrillTake(engine::Vec2 p) {
    const int slot = ClickOvenFoodNum(p, SlotRipe, false);
    if (slot < 0 || PressFlag[kFlagGrill + slot]) return false;
    PressFlag[kFlagGrill + slot] = true;
    // When the holding plate is full the food stays in its slot, yet the touch still counts as
    // used. The slot is emptied only after the move has succeeded, so a refused food is not lost.
    if (CreateFoodsAddPlate(slot)) {
        McAudio::playEffect(sound_effects::kClickFood);
        DeleteOvenFoodId(slot);
    }
    return true;
}

bool GameScene_7_Kebab::StationBucket(engine::Vec2 p) {
    // The call with act false only tests the hit; the work is done by the second call, once the
    // flag is set.
    if (PressFlag[kFlagBucket] || !ClickBeerBucketWork(p, false)) return false;
    PressFlag[kFlagBucket] = true;
    ClickBeerBucketWork(p, true);
    return true;
}

bool GameScene_7_Kebab::StationPumpkinOven(engine::Vec2 p) {
    const int oven = ClickOvenPumpkin(p, false);
    if (oven < 0) return false;
    PressFlag[kFlagOven + oven] = true;
    ClickOvenPumpkin(p, true);
    return false;  // an oven's tap does not end the event
}

// Pile and flag are separate because they do not line up: mushroom is pile 6 but flag 15.
bool GameScene_7_Kebab::topping(int pile, int flag, engine::Vec2 p) {
    if (PressFlag[flag] || !ClickOvenTouchPile(pile, p, false)) return false;
    PressFlag[flag] = true;
    ClickOvenTouchPile(pile, p, true);
    return true;
}

bool GameScene_7_Kebab::StationMushroom(engine::Vec2 p) {
    return topping(kFoodMushroom, kFlagMushroom, p);
}

bool GameScene_7_Kebab::StationChili(engine::Vec2 p) {
    return topping(kFoodChili, kFlagChili, p);
}

bool GameScene_7_Kebab::StationHoldingPlates(engine::Vec2 p) {
    for (int plate = 0; plate < kGrillFoods; ++plate) {
        // A plate already held is skipped rather than ending the search, so a second finger can
        // still use another plate.
        if (PressFlag[kFlagHolding + plate] || !ClickPlateAddFoods(plate, p, false)) continue;
        PressFlag[kFlagHolding + plate] = true;
        ClickPlateAddFoods(plate, p, true);
        return true;
    }
    return false;
}

bool GameScene_7_Kebab::StationFoodPiles(engine::Vec2 p) {
    for (int pile = 0; pile < kGrillFoods; ++pile) {
        // Piles start at flag 0, so the pile number serves as its flag.
        if (PressFlag[pile] || !ClickOvenTouchPile(pile, p, false)) continue;
        PressFlag[pile] = true;
        ClickOvenTouchPile(pile, p, true);
        return true;
    }
    return false;
}

// Shared end of the three serving stations. It returns false when the element has no dish, there
// is no level scene or no customer wants the dish, and the walk then goes on to the trash station.
bool GameScene_7_Kebab::serve(int kind, int index, int flag, int achievement) {
    // Set before the checks because ClickNeedPeoplKind has already pressed the element down; a
    // refused dish needs the flag too, or AllFoodCancelled would not put it back.
    PressFlag[flag] = true;
    const int dish = GetFoodsMenuNeedId(kind, index);
    if (dish < 0 || !OwnerScene || !OwnerScene->BoolPeopleNeedFood(dish)) return false;
    // The customer's position is fetched first, as PeopleMoveFood needs it as the target; the
    // achievement is counted only for a dish that was really sent.
    const engine::Vec2 target = OwnerScene->PostPeopleShortTimeFood(dish);
    PeopleMoveFood(target, kind, index);
    GlobalDataSave::SetAddAchievementData(AchiAddPlan, HouseId, achievement, 1);
    return true;
}

bool GameScene_7_Kebab::StationServePlate(engine::Vec2 p) {
    // The flag is tested first so that a plate already held is not pressed down a second time.
    // There is one combination plate, hence index 0.
    if (PressFlag[kFlagWork] || ClickNeedPeoplKind(0, p) < 0) return false;
    return serve(0, 0, kFlagWork, kAchievementKind[0]);
}

bool GameScene_7_Kebab::StationServeGlass(engine::Vec2 p) {
    // Here the hit test has to come first, because the flag to check depends on which glass it
    // finds.
    const int glass = ClickNeedPeoplKind(1, p);
    if (glass < 0 || PressFlag[kFlagGlass + glass]) return false;
    return serve(1, glass, kFlagGlass + glass, kAchievementKind[1]);
}

bool GameScene_7_Kebab::StationServePumpkin(engine::Vec2 p) {
    const int place = ClickNeedPeoplKind(2, p);
    if (place < 0 || PressFlag[kFlagPlace + place]) return false;
    return serve(2, place, kFlagPlace + place, kAchievementKind[2]);
}

bool GameScene_7_Kebab::StationTrash(engine::Vec2 p) {
    ClickDeleteFoodPlate(p);
    // Returns false whether or not something was thrown away, so a trash tap does not count as a
    // station having acted.
    return false;
}
