// The pie line's first two stations: the prep table, where a pie is built
// from a base, its filling and an optional strawberry, and the oven that
// bakes it.
#include <string>

#include "data/SoundEffects.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "restaurants/fruitpie/GameSceneFruitpie.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

using namespace fruitpie;

namespace {

constexpr int kZPile = 0;
constexpr int kZPileHit = 3;
constexpr int kZTableHit = 2;
constexpr int kZTablePie = 2;
// Within the oven node the fire lies lowest, the iron over it, the pies over both and the flame
// effect on top. The z values in PieceLook are separate: they order the pieces inside one pie
// sprite.
constexpr int kZFire = 2;
constexpr int kZIron = 3;
constexpr int kZOvenPie = 5;
constexpr int kZOvenHit = 5;
constexpr int kZFlame = 6;

std::string Goods(const char* name) {
    return std::string(kGoods) + name;
}

// The filling pile that suits a base.
int FillingFor(int base) {
    // Any value other than kBaseBlueberry gives the apple filling, even the -1 of an empty table,
    // so callers check MainFoodId before they ask.
    return base == kBaseBlueberry ? kFillingBlueberry : kFillingApple;
}

}  // namespace

// ---- the prep table ----------------------------------------------------------------

FruitpieGoodsOvenFood* FruitpieGoodsOvenFood::create(GameSceneFruitpie* scene) {
    return engine::createObject<FruitpieGoodsOvenFood>(scene);
}

bool FruitpieGoodsOvenFood::init(GameSceneFruitpie* scene) {
    Scene = scene;
    if (!InitStation(scene, kHouse, kKitchenOven, false)) return false;
    CreateGoodsInit();
    return true;
}

void FruitpieGoodsOvenFood::CreateGoodsInit() {
    for (int pile = 0; pile < kPiles; ++pile) {
        // A pile that fails this check gets neither image nor hit area, which is why
        // HintGoodsShake tests the sprite before bouncing it.
        if (!GoodsParentGetGoodsClear(pile, true)) continue;
        Pile[pile] = Visual(Goods(("Table_Food_" + std::to_string(pile) + ".png").c_str()), this,
                            kZPile, kPilePos[pile]);
        PileHit[pile] = HitArea(std::string(kTouch) + kPileHit[pile] + ".png", this, kZPileHit,
                                kPileHitPos[pile]);
        if (Owner && Pile[pile]) Owner->ClearGoodsParticle(Pile[pile], pile, {0, 0});
    }
    TableHit = HitArea(std::string(kTouch) + "Touch_TableFood.png", this, kZTableHit, kTableHitPos);
}

// Runs in two passes. With act false it only reports which pile lies under the point, so that
// WalkPiles can claim the press flag first; with act true it greys the pile and tries to add it to
// the pie. The pile number comes back even when the recipe refuses the ingredient; -1 means that
// no pile was hit.
int FruitpieGoodsOvenFood::ClickFlourPile(engine::Vec2 point, bool act) {
    int pile = -1;
    for (int p = 0; p < kPiles && pile < 0; ++p)
        if (Hits(PileHit[p], point)) pile = p;
    if (pile < 0 || !act) return pile;
    // The tint comes before the recipe checks, so a tap that adds nothing still shows as a press.
    // ReleasePile takes it off again.
    GameControl::SetGoodsColourGray(Pile[pile], true);
    if (pile == kBaseBlueberry || pile == kBaseApple) {
        // A second base is ignored while one is on the table; it neither replaces the first nor
        // triggers a hint.
        if (MainFoodId == -1) putBase(pile);
    } else if (pile == kTopping) {
        if (MainFoodId == -1) return pile;
        // The strawberry goes on only over a filling, and only once. On a bare base the matching
        // filling pile bounces instead, and a second strawberry matches neither branch and changes
        // nothing.
        if (AddFoodId != -1 && AddTopFoodId == -1) {
            AddTopFoodId = kTopping;
            addOnBase(kTableTopping);
        } else if (AddFoodId == -1) {
            HintGoodsShake(FillingFor(MainFoodId));
        }
    } else if (MainFoodId != -1 && AddFoodId == -1) {
        // Each base takes one filling: base 0 takes pile 1 and base 2 takes pile 3. Tapping pile 1
        // with base 2 on the table adds nothing and bounces pile 3, the one that would fit.
        if (FillingFor(MainFoodId) == pile) {
            AddFoodId = pile;
            addOnBase(kTableFilling[pile == kFillingBlueberry ? 0 : 1]);
        } else {
            HintGoodsShake(FillingFor(MainFoodId));
        }
    }
    return pile;
}

void FruitpieGoodsOvenFood::putBase(int pile) {
    McAudio::playEffect(sound_effects::kClickFood);
    MainFoodId = pile;
    PieSprite =
        Visual(Goods(kBaseImage[pile == kBaseBlueberry ? 0 : 1]), this, kZTablePie, kTablePiePos);
    McAnimation::PutInVesselAct(PieSprite, kTablePiePos, 1.f);
}

// The piece becomes a child of the base sprite, so its position is relative to the base and it
// moves and disappears with it. The landing animation is played on the whole pie, not on the new
// piece.
void FruitpieGoodsOvenFood::addOnBase(const PieceLook& look) {
    McAudio::playEffect(sound_effects::kClickFood);
    if (PieSprite) Visual(Goods(look.image), PieSprite, look.z, look.at);
    McAnimation::PutInVesselAct(PieSprite, kTablePiePos, 1.f);
}

void FruitpieGoodsOvenFood::HintGoodsShake(int pile) {
    // One flag serves all the piles, so while it is set a further hint is dropped, even one for a
    // different pile.
    if (BoolHintShake) return;
    if (pile < 0 || pile >= kPiles || !Pile[pile]) {
        engine::log("FruitpieGoodsOvenFood: no pile %d to bounce", pile);
        return;
    }
    PlayHintBounce(Pile[pile], kPilePos[pile], BoolHintShake, sound_effects::kClickFoodError);
}

void FruitpieGoodsOvenFood::ReleasePile(int pile) {
    if (pile >= 0 && pile < kPiles) GameControl::SetGoodsColourGray(Pile[pile], false);
}

// Removes nothing, despite its name: it tells whether the point hits a pie on the table and, if
// so, plays the press animation. ClickDeleteTableFood does the discarding.
bool FruitpieGoodsOvenFood::BoolDeleteTableFood(engine::Vec2 point) {
    if (MainFoodId == -1 || !Hits(TableHit, point)) return false;
    McAnimation::ActFoodBtnDown(PieSprite, 1.f);
    return true;
}

// Turns the ingredients into the pie id that indexes kPieLooks. The filling picks the fruit and
// the strawberry adds 2, so filling 3 gives 1, or 3 with a strawberry. A base without filling
// gives -1, which the oven refuses.
int FruitpieGoodsOvenFood::ClickBreakCreateFoodId() const {
    const bool strawberry = AddTopFoodId == kTopping;
    if (AddFoodId == kFillingBlueberry) return strawberry ? 2 : 0;
    if (AddFoodId == kFillingApple) return strawberry ? 3 : 1;
    return -1;
}

// The three ingredient ids must be reset together with the sprite. A filling id left behind would
// block the filling of the next pie and let a strawberry go straight onto its bare base.
void FruitpieGoodsOvenFood::DeleteMainFoodNode() {
    GameControl::DeleteGoodsNodeChild(PieSprite);
    PieSprite = nullptr;
    MainFoodId = -1;
    AddFoodId = -1;
    AddTopFoodId = -1;
}

void FruitpieGoodsOvenFood::ClickDeleteTableFood(engine::Vec2 point) {
    if (MainFoodId == -1 || !Hits(TableHit, point) || !Owner) return;
    // While the tap is merely counted the pie stays; any other result clears the table.
    if (Owner->TrashTap(TrashClickCount, 0, this) != StationScene::TrashCounted)
        DeleteMainFoodNode();
}

void FruitpieGoodsOvenFood::TouchEndPlateRunAct(engine::Vec2 point) {
    if (PieSprite) GoodsParentTouchEndRunAct(point, TableHit, PieSprite, kTablePiePos, 1.f);
}

// ---- the oven ------------------------------------------------------------------------

FruitpieGoodsOven* FruitpieGoodsOven::create(GameSceneFruitpie* scene) {
    return engine::createObject<FruitpieGoodsOven>(scene);
}

bool FruitpieGoodsOven::init(GameSceneFruitpie* scene) {
    Scene = scene;
    EffectStart = sound_effects::kCookStart;
    EffectRipe = sound_effects::kCookDone;
    EffectBurnt = sound_effects::kCookBurnt;
    if (!InitStation(scene, kHouse, kKitchenOven, false)) return false;
    CreateGoodsInit();
    return true;
}

void FruitpieGoodsOven::CreateGoodsInit() {
    if (!BoolGoodsClear) return;
    ReadKnobs("pie oven", kKitchenOven, kOvenSlots);
    BuildSlots(kOvenPiePos, kOvenBarPos, kBarScale);
    for (int s = 0; s < Num; ++s) {
        const std::string n = std::to_string(s);
        Fire[s] =
            Visual(std::string(kDir) + "oven_fire_" + n + ".png", this, kZFire, kOvenFirePos[s]);
        GameControl::PlayNodeLightAct(Fire[s], kFireAlpha, 1.f);
        Visual(std::string(kDir) + "oven_iron_" + n + ".png", this, kZIron, kOvenIronPos[s]);
        SlotHit[s] =
            HitArea(std::string(kTouch) + "Touch_Oven.png", this, kZOvenHit, kOvenHitPos[s]);
    }
    // One flame effect serves the whole oven and is chosen by the slot count: three slots load
    // game_flame_2. The check keeps a count of zero from asking for index -1.
    if (Num > 0)
        Flame = GameControl::CreateParticle("game_flame_" + std::to_string(Num - 1), this, kZFlame,
                                            kFlamePos);
    GoodsParentPropFryerAct(kFryerDelay, this, true);
}

// The tap point is not used: the pie goes into the lowest free slot. False means an unfinished pie
// or no free slot, and the pie is then still on the table for the caller to deal with.
bool FruitpieGoodsOven::ClickAddFoodToOven(engine::Vec2, int pieId) {
    if (pieId < 0 || pieId >= kPies) return false;
    for (int s = 0; s < Num; ++s)
        if (SlotState[s] == FoodNull) {
            // The id has to be stored before LayItem, which reads it to choose the base, filling
            // and strawberry.
            PieId[s] = pieId;
            LayItem(s);
            McAnimation::PutInVesselAct(PieSprite[s], kOvenPiePos[s], kPieScale);
            CookStart(s);
            return true;
        }
    return false;
}

// Kind 0 looks for a baked pie, any other kind for a burnt one. With act false the slot keeps its
// pie, so the caller can claim the flag and find a plate before calling again with act true. The
// result is a press flag rather than a slot: slot 2 returns 8.
int FruitpieGoodsOven::ClickOvenFood(engine::Vec2 point, int kind, bool act) {
    const int slot = SlotAt(point, kind == 0 ? FoodGood : FoodBad);
    if (slot < 0) return -1;
    McAnimation::ActFoodBtnDown(PieSprite[slot], kPieScale);
    if (act) EmptySlot(slot);
    return slot + kFlagOvenSlot;
}

int FruitpieGoodsOven::GetOvenFruitpieId(int slot) const {
    return slot >= 0 && slot < kOvenSlots ? PieId[slot] : -1;
}

void FruitpieGoodsOven::ClickDeleteOvenFood(engine::Vec2 point) {
    if (!Owner) return;
    for (int s = 0; s < Num; ++s) {
        // Only burnt pies can be thrown away from the oven, and each slot keeps its own tap count.
        // Once a slot is emptied the loop ends, so one tap discards at most one pie.
        if (SlotState[s] != FoodBad || !Hits(SlotHit[s], point)) continue;
        if (Owner->TrashTap(TrashClickCount[s], TrashFailureSlot(s), this) !=
            StationScene::TrashCounted) {
            EmptySlot(s);
            return;
        }
    }
}

void FruitpieGoodsOven::TouchEndPlateRunAct(engine::Vec2, int slot) {
    if (slot >= 0 && slot < Num && PieSprite[slot])
        McAnimation::ActFoodBtnCancel(PieSprite[slot], kPieScale);
}

// ---- the looks of the cooking rule ----------------------------------------------------

void FruitpieGoodsOven::LayItem(int slot) {
    // The old sprite goes first, so a slot never shows two pies. With an invalid id the slot stays
    // without a sprite, a case the other look methods test for.
    GameControl::DeleteGoodsNodeChild(PieSprite[slot]);
    PieSprite[slot] = nullptr;
    const int pie = PieId[slot];
    if (pie < 0 || pie >= kPies) return;
    const PieLook& look = kPieLooks[pie];
    PieSprite[slot] =
        Visual(Goods(kBaseImage[look.fruit]), this, kZOvenPie, kOvenPiePos[slot], kPieScale);
    if (!PieSprite[slot]) return;
    const PieceLook& filling = kOvenFilling[look.fruit];
    Visual(Goods(filling.image), PieSprite[slot], filling.z, filling.at);
    if (look.strawberry)
        Visual(Goods(kOvenTopping.image), PieSprite[slot], kOvenTopping.z, kOvenTopping.at);
}

void FruitpieGoodsOven::setMark(int slot, const char* mark) {
    engine::Sprite* pie = PieSprite[slot];
    if (!pie) return;
    // The raw filling and strawberry are children of the pie and would stay on top of its new
    // frame, so they are removed before the mark is added. Callers have already checked that PieId
    // is in range, as the mark position is looked up with it.
    pie->removeAllChildren();
    if (mark) Visual(Goods(mark), pie, kZMark, kPieLooks[PieId[slot]].markAt);
}

void FruitpieGoodsOven::RipeLook(int slot) {
    const int pie = PieId[slot];
    if (!PieSprite[slot] || pie < 0 || pie >= kPies) return;
    // The frame depends on the fruit alone, so pies 0 and 2 both use Ripe_Food_0; the strawberry
    // mark, null for pie 0, tells them apart.
    PieSprite[slot]->setSpriteFrame(
        Goods(("Ripe_Food_" + std::to_string(kPieLooks[pie].fruit) + ".png").c_str()));
    setMark(slot, kPieLooks[pie].ripeMark);
    GameControl::RoastChangeColor(PieSprite[slot], true);
}

void FruitpieGoodsOven::BurntLook(int slot) {
    const int pie = PieId[slot];
    if (!PieSprite[slot] || pie < 0 || pie >= kPies) return;
    GameControl::RoastChangeColor(PieSprite[slot], false);
    PieSprite[slot]->setSpriteFrame(
        Goods(("Scorch_Food_" + std::to_string(kPieLooks[pie].fruit) + ".png").c_str()));
    setMark(slot, kPieLooks[pie].burntMark);
}

void FruitpieGoodsOven::EmptyLook(int slot) {
    GameControl::DeleteGoodsNodeChild(PieSprite[slot]);
    PieSprite[slot] = nullptr;
    // The id is lost here, so whoever moves the pie on must read GetOvenFruitpieId before the slot
    // is emptied.
    PieId[slot] = -1;
}
