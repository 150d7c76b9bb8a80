// The drink station: the fruit piles, the one cup on the drink plate and
// the fruits it takes by the beach's award level, the drink's look, and
// the station's questions of the walk, serving, release and trash.
#include <cstdio>
#include <string>

#include "data/GlobalRecords.h"
#include "data/SoundEffects.h"
#include "engine/render/Sprite.h"
#include "level/orders/GameFoodMenuMoveCom.h"
#include "party/PartySandbeach.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

using namespace beach;

namespace {

// Runs the drink station: a touched fruit pile drops its fruit into the single cup, and a touch on
// the plate serves the drink if a customer wants it. DrinkFruit records the fruits taken and
// DrinkIndex the drink they make, -1 for an empty cup; drawCup shows both. These fields and the
// picture change together, in ClickTrueDrinksAddFoods and DeleteDrinksFoods, and serving and
// trashing both empty the cup through the latter. If no fruit is open, the plate is not built and
// its touch questions answer no.
std::string InDrinks(const char* frame) {
    return std::string(kDrinksDir) + frame;
}

// Children are placed from the parent's lower left corner, so half the size is the middle: a 100
// by 60 sprite gives 50, 30.
engine::Vec2 CentreOf(const engine::Sprite* s) {
    return {s->getContentSize().width / 2, s->getContentSize().height / 2};
}

// Whether a drink takes more than one fruit at the beach's award level.
bool ManyFruits() {
    const int level = GameInfoStateData.PartyAwardLevel[kParty];
    for (int l : kManyFruitLevels)
        if (l == level) return true;
    return false;
}

}  // namespace

// ---- building --------------------------------------------------------------------------

void PartySandbeachLevel::buildDrinkStation() {
    bool any = false;
    for (int f = 0; f < kFruits; ++f) {
        const SourceLook& look = kFruitLooks[f];
        if (!FoodBoolClear[look.food]) continue;
        any = true;
        Fruit[f].art = GameControl::CreateSpriteWith(InDrinks(look.art), TableSprite, kZPile,
                                                     look.at, 1, {0.5f, 0.5f});
        Fruit[f].hit = GameControl::CreateSprite(std::string(kDir) + kSourceTouch, TableSprite,
                                                 kZHit, look.at, 1, {0.5f, 0.5f});
        Fruit[f].hit->setVisible(false);
        ClearGoodsParticle(Fruit[f].art, look.food, engine::Size{});
    }
    // Every fruit pile needs the cup, whichever fruit opens first.
    if (!any) return;
    GameControl::CreateSpriteWith(InDrinks(kDrinkFlowerBase), TableSprite, kZPile,
                                  kDrinkAt + kFlowerBaseOffset, 1, {0.5f, 0.5f});
    DrinkPlate = GameControl::CreateSpriteWith(InDrinks(kDrinkPlate), TableSprite, kZPile + 1,
                                               kDrinkAt, 1, {0.5f, 0.5f});
    GameControl::CreateSpriteWith(InDrinks(kDrinkFlower), DrinkPlate, 1, CentreOf(DrinkPlate), 1,
                                  {0.5f, 0.5f});
    GameControl::CreateSpriteWith(InDrinks(kDrinkGlass), DrinkPlate, 1, CentreOf(DrinkPlate), 1,
                                  {0.5f, 0.5f});
    // Holds only the changing part of the drink, so clearing its children leaves the plate, flower
    // and glass in place.
    CupNode = engine::Node::create();
    CupNode->setPosition(CentreOf(DrinkPlate));
    DrinkPlate->addChild(CupNode, 2);
    DrinkHit = GameControl::CreateSprite(std::string(kDir) + kDrinkTouch, TableSprite, kZHit,
                                         kDrinkAt, kDrinkTouchScale, {0.5f, 0.5f});
    DrinkHit->setVisible(false);
    // Needs CupNode, and puts the rim and the empty state in place for the first fruit.
    DeleteDrinksFoods();
}

// ---- the fruits and the cup ----------------------------------------------------------------

bool PartySandbeachLevel::ClickDrinksTouchFoods(int f, engine::Vec2 pos) {
    if (f < 0 || f >= kFruits || !GameControl::BoolRectTouch(Fruit[f].hit, pos)) return false;
    McAudio::playEffect(sound_effects::kClickFood);
    return true;
}

void PartySandbeachLevel::ClickTrueDrinksAddFoods(int f) {
    if (f < 0 || f >= kFruits) return;
    // Done before the checks below, so the pile answers the press even when the cup takes nothing.
    GameControl::SetGoodsColourGray(Fruit[f].art, true);
    if (!CupNode) return;
    // Outside the listed award levels the first fruit closes the cup. At those levels others may
    // follow, but each fruit goes in once.
    if (DrinkIndex >= 0 && !ManyFruits()) return;
    if (DrinkFruit[f]) return;
    DrinkFruit[f] = true;
    // Has to precede drawCup, which puts DrinkIndex into the water picture's name.
    DrinkIndex = GetDrinksSign();
    drawCup();
    McAnimation::PutInVesselAct(DrinkPlate, kDrinkAt, 1);
}

int PartySandbeachLevel::GetDrinksSign() const {
    int mask = 0;
    // Each fruit sets its own bit: fruits 0 and 2 give 1 + 4 = 5, and kDrinkIndex[5] is the drink.
    // The order of adding makes no difference.
    for (int f = 0; f < kFruits; ++f) mask |= DrinkFruit[f] ? 1 << f : 0;
    return kDrinkIndex[mask];
}

void PartySandbeachLevel::drawCup() {
    CupNode->removeAllChildren();
    char water[32];
    std::snprintf(water, sizeof water, kCupWaterFormat, DrinkIndex);
    GameControl::CreateSpriteWith(InDrinks(water), CupNode, kZCupWater, {0, 0}, 1, {0.5f, 0.5f});
    GameControl::CreateSpriteWith(InDrinks(kCupIce), CupNode, kZCupIce, {0, 0}, 1, {0.5f, 0.5f});
    GameControl::CreateSpriteWith(InDrinks(kCupRim), CupNode, kZCupRim, {0, 0}, 1, {0.5f, 0.5f});
    for (int f = 0; f < kFruits; ++f)
        if (DrinkFruit[f])
            GameControl::CreateSpriteWith(InDrinks(kGarnishes[f].frame), CupNode, kZGarnish, {0, 0},
                                          kGarnishes[f].scale, {0.5f, 0.5f});
}

void PartySandbeachLevel::DeleteDrinksFoods() {
    if (CupNode) {
        CupNode->removeAllChildren();
        GameControl::CreateSpriteWith(InDrinks(kCupRim), CupNode, kZCupRim, {0, 0}, 1,
                                      {0.5f, 0.5f});
    }
    for (bool& fruit : DrinkFruit) fruit = false;
    DrinkIndex = -1;
}

// ---- serving, release and trash ------------------------------------------------------------

int PartySandbeachLevel::drinkPlateAt(engine::Vec2 pos) {
    if (!DrinkHit || !GameControl::BoolRectTouch(DrinkHit, pos)) return -1;
    McAnimation::ActFoodBtnDown(DrinkPlate, 1);
    return 0;
}

void PartySandbeachLevel::serveDrink(engine::Vec2 target) {
    if (DrinkIndex < 0) return;
    FlyServed(GameFoodMenuMoveCom::PartySandbeachDrinks(kDrinkDish + DrinkIndex), TableSprite,
              kDrinkAt, 1.f, 0.3f, target);
    // Last, because the flying sprite is chosen by DrinkIndex. The cup is empty at once, so a new
    // drink can begin during the flight.
    DeleteDrinksFoods();
}

void PartySandbeachLevel::releaseDrinkPlate(engine::Vec2 pos) {
    if (DrinkHit) ParentGoodsTouchEndRunAct(pos, DrinkHit, DrinkPlate, kDrinkAt, 1);
}

bool PartySandbeachLevel::trashDrink(engine::Vec2 pos) {
    if (!DrinkHit || !GameControl::BoolRectTouch(DrinkHit, pos)) return false;
    // The empty plate answers without a count.
    if (DrinkIndex >= 0 && VenueTrashTap(DrinkTrashCount, kSlotDrink)) DeleteDrinksFoods();
    return true;
}

// ---- the walk ----------------------------------------------------------------------------------

bool PartySandbeach::AskFruitPiles(engine::Vec2 p) {
    for (int f = 0; f < kFruits; ++f) {
        // A held pile is passed over before its touch test, so it neither clicks nor adds again
        // until released.
        if (Pressed(kFlagFruit + f) || !ClickDrinksTouchFoods(f, p)) continue;
        Press(kFlagFruit + f);
        ClickTrueDrinksAddFoods(f);
        return true;
    }
    return false;
}

bool PartySandbeach::AskDrink(engine::Vec2 p) {
    // The flag is tested first because drinkPlateAt starts the plate's press action on a hit.
    if (Pressed(kFlagDrinkPlate) || drinkPlateAt(p) < 0) return false;
    Press(kFlagDrinkPlate);
    engine::Vec2 target;
    // When nobody wants the drink, the flag stays set for the release at the touch's end, and
    // false lets the walk go on to its next question.
    if (!ServeDish(GetFoodsMenuNeedId(kItemDrink, 0), target)) {
        McAudio::playEffect(sound_effects::kClickFood);
        return false;
    }
    PeopleMoveFood(target, kItemDrink, 0);
    return true;
}
