// The Kebab kitchen: the beer bucket and glasses, the pumpkin ovens, places
// and toppings, serving, trash taps, release and props.
#include <string>

#include "data/GlobalRecords.h"
#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "level/orders/GameFoodMenuMoveCom.h"
#include "level/scene/GameScene.h"
#include "restaurants/kebab/GameScene_7_Kebab.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

using namespace kebab;

namespace {
constexpr int kBarGreen = 0;
constexpr int kZBucket = 11;
constexpr int kZHit = 30;
constexpr int kZOven = 5;
constexpr int kZPumpkin = 15;
constexpr int kRescueScorch = 1;
constexpr int kRescueTrash = 2;
constexpr float kLidDelay = 0.25f;

std::string Frame(const std::string& name) {
    return std::string(kDir) + name;
}

engine::Sprite* Inside(const std::string& name, engine::Node* parent, int z, engine::Vec2 at,
                       engine::Vec2 anchor = {0.5f, 0.5f}) {
    if (!parent) return nullptr;
    return GameControl::CreateSpriteWith(Frame(name), parent, z, at, 1.f, anchor);
}

}  // namespace

// ---- building -------------------------------------------------------------------

void Level_7_Kebab::buildBeer() {
    BucketSprite =
        Visual("SceneGoods/BeerFoods/Pile_Beer.png", TableSprite, kZBucket, kBucket, 1.f);
    BucketHit = Hit("Plate_Beer", TableSprite, kZHit, kBucketHit);
    Inside("SceneGoods/BeerFoods/Beer_Pro_Top.png", BucketSprite, 6, kBucketTop);
    // The level bar fills upward from its bottom edge.
    BucketBar =
        Inside("SceneGoods/BeerFoods/Beer_Pro.png", BucketSprite, 5, kBucketLevel, {0.5f, 0.f});
    if (BucketBar) {
        BucketBar->setPosition(kBucketLevel -
                               engine::Vec2{0, BucketBar->getContentSize().height / 2});
        BucketBar->setScaleY(0);
    }
    BucketRed = Inside("SceneGoods/BeerFoods/Beer_Red.png", BucketSprite, 10, kBucketRed);
    McAnimation::ActNodeLightAct(BucketRed);
    ClearGoodsParticle(BucketHit, kFoodBeer, {0, 0});
}

void Level_7_Kebab::buildGlasses() {
    if (GlassNum <= 0) return;
    const GlassPlaces& at = kGlass[GlassNum - 1];
    for (int g = 0; g < GlassNum; ++g) {
        GlassSprite[g] = Visual("SceneGoods/BeerFoods/BeerGlass.png", TableSprite, 9 - g,
                                at.visual[g], kGlassScale);
        GlassHit[g] = Hit("Plate_Glass", TableSprite, kZHit, at.hit[g]);
        GlassBar[g] = CrateProBarNode(at.bar[g]);
    }
}

void Level_7_Kebab::buildPumpkins() {
    for (int o = 0; o < OvenNum; ++o) {
        OvenSprite[o] = Visual("SceneGoods/Pumpkin/Oven.png", TableSprite, kZOven - o,
                               kOven[o].position, kOven[o].scale);
        Inside("SceneGoods/Pumpkin/Oven_Pumpkin.png", OvenSprite[o], 2, kOvenPumpkin);
        OvenFire[o] = Inside("SceneGoods/Pumpkin/Oven_Fire.png", OvenSprite[o], 3, {0, 0}, {0, 0});
        if (OvenFire[o]) OvenFire[o]->setVisible(false);
        OvenHit[o] = Hit("Oven_Pumpkin", TableSprite, kZHit, kOvenHit[o]);
        OvenBar[o] = CrateProBarNode(kOvenBar[o]);
    }
    if (OvenNum > 0) ClearGoodsParticle(OvenHit[0], kFoodPumpkin, {0, 0});
    for (int p = 0; p < kPumpkinPlaces; ++p) {
        if (p < PlaceNum) {
            PlaceHit[p] = Hit("Foods_Pumpkin", TableSprite, kZHit, kPlaceHit[p]);
        } else if (p > 0 || PlaceNum == 0) {
            Visual("SceneGoods/Pumpkin/Unlock_Place.png", TableSprite, kPlaceLockedZ[p],
                   kPlaceLocked[p], 0.9f);
        }
    }
}

void Level_7_Kebab::buildToppingPile(int pile) {
    const bool mushroom = pile == kFoodMushroom;
    const Place& at = mushroom ? kMushroomPile : kChiliPile;
    PileSprite[pile] =
        Visual(mushroom ? "SceneGoods/Pile_Mushroom.png" : "SceneGoods/Pile_Chili.png", TableSprite,
               11, at.position, at.scale);
    PileHit[pile] = Hit(mushroom ? "Pile_Foods" : "Pile_Chili", TableSprite, kZHit,
                        mushroom ? kMushroomHit : kChiliHit);
    ClearGoodsParticle(PileHit[pile], pile, {0, 0});
}

// ---- piles ----------------------------------------------------------------------

bool Level_7_Kebab::ClickOvenTouchPile(int pile, Vec2 point, bool act) {
    if (pile < 0 || pile >= 8 || !PileHit[pile] ||
        !GameControl::BoolRectTouch(PileHit[pile], point))
        return false;
    if (!act) return true;
    GameControl::SetGoodsColourGray(PileSprite[pile], true);
    if (pile == kFoodMushroom || pile == kFoodChili) {
        AddPumpkinTopping(pile);
        return true;
    }
    for (int s = 0; s < GrillNum; ++s)
        if (Grill[s].state == SlotEmpty) {
            PileOvenCreateFood(s, pile);
            break;
        }
    return true;
}

// ---- beer -----------------------------------------------------------------------

void Level_7_Kebab::setBucketLevel(float percent, float seconds) {
    BucketLevel = percent;
    if (!BucketBar) return;
    BucketBar->stopAllActions();
    if (seconds <= 0)
        BucketBar->setScaleY(percent / 100.f);
    else
        BucketBar->runAction(engine::ScaleTo::create(seconds, 1.f, percent / 100.f));
}

bool Level_7_Kebab::ClickBeerBucketWork(Vec2 point, bool act) {
    if (!BucketHit || !GameControl::BoolRectTouch(BucketHit, point)) return false;
    if (!act) return true;
    GameControl::SetGoodsColourGray(BucketSprite, true);
    if (BucketState != SlotEmpty || BucketFill <= 0) return true;
    McAudio::playEffect(sound_effects::kDrinksMake);
    if (BucketRed) {
        BucketRed->stopAllActions();
        BucketRed->setVisible(false);
    }
    BucketState = SlotCooking;
    GlassesToPour = 0;
    setBucketLevel(kBeerLevel[BucketFill], static_cast<float>(BucketMakeTime));
    after(BucketHit, static_cast<float>(BucketMakeTime), [this] { RunBeerBucketWoring(true); });
    return true;
}

void Level_7_Kebab::RunBeerBucketWoring(bool filled) {
    if (filled) {
        BucketState = SlotRipe;
        GlassesToPour = BucketFill;
    }
    if (GlassesToPour <= 0) return;
    int glass = -1;
    for (int g = 0; g < GlassNum; ++g) {
        if (GlassState[g] == SlotCooking) return;  // one glass at a time
        if (glass < 0 && GlassState[g] == SlotEmpty) glass = g;
    }
    if (glass < 0) return;
    const int left = --GlassesToPour;
    GlassState[glass] = SlotCooking;
    if (InstantCookOn()) {
        setBucketLevel(kBeerLevel[left], 0);
        PlayPropCookingAct(kGlass[GlassNum - 1].visual[glass]);
        AddBeerGlassFoods(glass);
        return;
    }
    ClearBar(GlassBar[glass]);
    CreateProgressTimer(kBarGreen, GlassBar[glass], static_cast<int>(kPourSeconds), kPourBarScale);
    setBucketLevel(kBeerLevel[left + 1], 0);
    setBucketLevel(kBeerLevel[left], kPourSeconds);
    after(GlassHit[glass], kPourSeconds, [this, glass] { AddBeerGlassFoods(glass); });
}

void Level_7_Kebab::AddBeerGlassFoods(int glass) {
    if (glass < 0 || glass >= GlassNum) return;
    ClearBar(GlassBar[glass]);
    GlassState[glass] = SlotRipe;
    if (BeerSoundArmed) {
        BeerSoundArmed = false;
        McAudio::playEffect(sound_effects::kDrinksOk);
        after(this, kBeerSoundLock, [this] { BeerSoundArmed = true; });
    }
    if (!GlassBeer[glass])
        GlassBeer[glass] =
            Inside("SceneGoods/BeerFoods/BeerGlass_Water.png", GlassSprite[glass], 2, kGlassWater);
    if (BucketState == SlotRipe && GlassesToPour <= 0) {
        BucketState = SlotEmpty;
        if (BucketRed) {
            BucketRed->setVisible(true);
            McAnimation::ActNodeLightAct(BucketRed);
        }
    }
    RunBeerBucketWoring(false);
}

void Level_7_Kebab::DeleteBeerGlass(int glass) {
    if (glass < 0 || glass >= GlassNum) return;
    if (GlassBeer[glass]) GlassBeer[glass]->removeFromParent();
    GlassBeer[glass] = nullptr;
    GlassState[glass] = SlotEmpty;
    RunBeerBucketWoring(false);
}

// ---- pumpkins -------------------------------------------------------------------

int Level_7_Kebab::ClickOvenPumpkin(Vec2 point, bool act) {
    for (int o = 0; o < OvenNum; ++o) {
        if (!GameControl::BoolRectTouch(OvenHit[o], point)) continue;
        if (!act || OvenState[o] != SlotEmpty) return o;
        if (InstantCookOn()) {
            PlayPropCookingAct(kOvenEffect[o]);
            CreatePumpkinFoodsTable(o);
            return o;
        }
        McAudio::playEffect(sound_effects::kFoodIceBad);
        if (OvenFire[o]) {
            OvenFire[o]->setVisible(true);
            McAnimation::ActNodeLightAct(OvenFire[o]);
        }
        OvenState[o] = SlotCooking;
        ClearBar(OvenBar[o]);
        CreateProgressTimer(kBarGreen, OvenBar[o], OvenMakeTime, kBarScale);
        after(OvenHit[o], static_cast<float>(OvenMakeTime),
              [this, o] { CreatePumpkinFoodsTable(o); });
        return o;
    }
    return -1;
}

void Level_7_Kebab::CreatePumpkinFoodsTable(int oven) {
    if (oven < 0 || oven >= OvenNum) return;
    McAudio::playEffect(sound_effects::kMachineOk);
    OvenState[oven] = SlotEmpty;
    if (OvenFire[oven]) {
        OvenFire[oven]->stopAllActions();
        OvenFire[oven]->setVisible(false);
    }
    ClearBar(OvenBar[oven]);
    for (int p = 0; p < PlaceNum; ++p) {
        if (PlaceState[p] != SlotEmpty) continue;
        PlaceState[p] = SlotRipe;
        PlaceDish[p] = kDishPumpkin;
        engine::Sprite* pumpkin = Visual("SceneGoods/Pumpkin/Pumpkin_Main.png", TableSprite,
                                         kZPumpkin - p, kPlace[p].position, kPlace[p].scale);
        PumpkinSprite[p] = pumpkin;
        if (engine::Sprite* lid =
                Inside("SceneGoods/Pumpkin/Pumpkin_Top.png", pumpkin, 20, kPumpkinLid)) {
            lid->runAction(engine::Sequence::create(
                engine::DelayTime::create(kLidDelay),
                engine::Spawn::create(engine::FadeOut::create(1.f / 6),
                                      engine::RotateTo::create(5.f / 12, -20.f),
                                      engine::MoveBy::create(5.f / 12, engine::Vec2{-70, 34}))));
        }
        McAnimation::PutInVesselAct(pumpkin, kPlace[p].position, kPlace[p].scale);
        return;
    }
    // No free place: the pumpkin is lost.
}

bool Level_7_Kebab::AddPumpkinTopping(int pile) {
    const bool mushroom = pile == kFoodMushroom;
    for (int p = 0; p < PlaceNum; ++p) {
        if (PlaceState[p] != SlotRipe || (mushroom ? PlaceMushroom[p] : PlaceChili[p])) continue;
        McAudio::playEffect(sound_effects::kClickFood);
        (mushroom ? PlaceMushroom[p] : PlaceChili[p]) = true;
        Inside(mushroom ? "SceneGoods/Pumpkin/Pumpkin_Mushroom.png"
                        : "SceneGoods/Pumpkin/Pumpkin_Chili.png",
               PumpkinSprite[p], mushroom ? 2 : 3, {0, 0}, {0, 0});
        PlaceDish[p] = PlaceMushroom[p] && PlaceChili[p] ? 4 : mushroom ? 2 : 3;
        McAnimation::PutInVesselAct(PumpkinSprite[p], kPlace[p].position, kPlace[p].scale);
        return true;
    }
    return false;
}

void Level_7_Kebab::DeletePumpkinPlace(int place) {
    if (place < 0 || place >= PlaceNum) return;
    PlaceState[place] = SlotEmpty;
    PlaceDish[place] = -1;
    PlaceMushroom[place] = PlaceChili[place] = false;
    if (PumpkinSprite[place]) PumpkinSprite[place]->removeFromParent();
    PumpkinSprite[place] = nullptr;
}

// ---- serving and release --------------------------------------------------------

int Level_7_Kebab::ClickNeedPeoplKind(int kind, Vec2 point) {
    if (kind == 0) {
        bool holds = false;
        for (bool h : WorkHolds) holds = holds || h;
        if (!holds || !GameControl::BoolRectTouch(WorkHit, point)) return -1;
        McAnimation::ActFoodBtnDown(WorkSprite, 1.f);
        return 0;
    }
    if (kind == 1) {
        for (int g = 0; g < GlassNum; ++g)
            if (GlassState[g] == SlotRipe && GameControl::BoolRectTouch(GlassHit[g], point)) {
                McAnimation::ActFoodBtnDown(GlassSprite[g], kGlassScale);
                return g;
            }
        return -1;
    }
    if (kind == 2) {
        for (int p = 0; p < PlaceNum; ++p)
            if (PlaceState[p] == SlotRipe && GameControl::BoolRectTouch(PlaceHit[p], point)) {
                McAnimation::ActFoodBtnDown(PumpkinSprite[p], kPlace[p].scale);
                return p;
            }
    }
    return -1;
}

int Level_7_Kebab::GetFoodsMenuNeedId(int kind, int index) const {
    if (kind == 0) return WorkDish;
    if (kind == 1)
        return index >= 0 && index < GlassNum && GlassState[index] == SlotRipe ? kDishBeer : -1;
    if (kind == 2) return index >= 0 && index < PlaceNum ? PlaceDish[index] : -1;
    return -1;
}

engine::Vec2 Level_7_Kebab::toGameLayer(engine::Vec2 table) const {
    engine::Node* layer = OwnerScene ? OwnerScene->GameLayer : nullptr;
    if (TableSprite && layer)
        return layer->convertToNodeSpace(TableSprite->convertToWorldSpace(table));
    return table;
}

void Level_7_Kebab::PeopleMoveFood(Vec2 target, int kind, int index) {
    engine::Sprite* dish = nullptr;
    Vec2 from;
    float start = 1.f;
    if (kind == 0) {
        dish = GameFoodMenuMoveCom::KebabFoodKebab(WorkDish);
        from = kWork;
    } else if (kind == 1 && index >= 0 && index < GlassNum) {
        dish = GameFoodMenuMoveCom::KebabFoodBeer();
        from = kGlass[GlassNum - 1].visual[index];
        start = kGlassScale;
    } else if (kind == 2 && index >= 0 && index < PlaceNum) {
        dish = GameFoodMenuMoveCom::KebabFoodPumpkin(PlaceDish[index]);
        from = kPlace[index].position;
        start = kPumpkinFlightStart;
    } else {
        return;
    }
    if (dish) dish->setScale(start);
    FlyDish(dish, toGameLayer(from), target, kFlightScale);
    if (kind == 0)
        DeleteCombination();
    else if (kind == 1)
        DeleteBeerGlass(index);
    else
        DeletePumpkinPlace(index);
}

void Level_7_Kebab::GoodsTouchEndRunAct(Vec2 point, int kind, int index) {
    if (kind == 0) {
        ParentGoodsTouchEndRunAct(point, WorkHit, WorkSprite, kWork, 1.f);
    } else if (kind == 1 && index >= 0 && index < GlassNum) {
        ParentGoodsTouchEndRunAct(point, GlassHit[index], GlassSprite[index],
                                  kGlass[GlassNum - 1].visual[index], kGlassScale);
    } else if (kind == 2 && index >= 0 && index < PlaceNum && PumpkinSprite[index]) {
        ParentGoodsTouchEndRunAct(point, PlaceHit[index], PumpkinSprite[index],
                                  kPlace[index].position, kPlace[index].scale);
    }
}

// ---- trash taps -----------------------------------------------------------------

void Level_7_Kebab::ClickDeleteFoodPlate(Vec2 point) {
    for (int s = 0; s < GrillNum; ++s)
        if (Grill[s].state == SlotBurnt && GameControl::BoolRectTouch(GrillHit[s], point)) {
            if (TrashTap(TrashCount[kTrashGrill + s], kTrashGrill + s)) DeleteOvenFoodId(s);
            return;
        }
    for (int p = 0; p < PlaceNum; ++p)
        if (PlaceState[p] == SlotRipe && GameControl::BoolRectTouch(PlaceHit[p], point)) {
            if (TrashTap(TrashCount[kTrashPumpkin + p], kTrashPumpkin + p)) DeletePumpkinPlace(p);
            return;
        }
    bool holds = false;
    for (bool h : WorkHolds) holds = holds || h;
    if (holds && GameControl::BoolRectTouch(WorkHit, point))
        if (TrashTap(TrashCount[0], 0)) DeleteCombination();
}

// ---- props ----------------------------------------------------------------------

void Level_7_Kebab::PauseUsePropAct(int prop) {
    if (prop != kPropFryerElf || !FryerElfOn()) return;
    for (int s = 0; s < GrillNum; ++s)
        CreatePropFryerAct(kKitchenGrill, s, true, kGrillElf[s], kGrillFoodScale, PropUseBuy);
}

void Level_7_Kebab::OverUsePropId(int kind) {
    if (kind != kRescueScorch && kind != kRescueTrash) return;
    for (int s = 0; s < GrillNum; ++s) {
        if (Grill[s].state == SlotBurnt) {
            DeleteOvenFoodId(s);
        } else if (kind == kRescueScorch && Grill[s].state == SlotRipe) {
            const int food = GrillFood[s];
            DeleteOvenFoodId(s);
            PileOvenCreateFood(s, food);
        }
    }
}
