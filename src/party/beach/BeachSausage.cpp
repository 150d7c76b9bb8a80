// The sausage station: the sausage pile's take with the free-plate rule,
// the stove's places and their cooking timers, the bounce that tells no
// plate is free, the plates and their dishes, the sauce piles, and the
// station's questions of the walk, serving, release and trash.
#include <cstdio>
#include <string>

#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "level/orders/GameFoodMenuMoveCom.h"
#include "party/PartySandbeach.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

using namespace beach;

namespace {

// Moves a sausage from the pile to a stove place, then to a plate, where sauces turn it into other
// dishes until it is served or thrown away. Nothing waits on the stove when done, so a sausage is
// only put on when a plate will be free for it. Part 0 of a plate is the sausage, and the parts
// after it are the sauces, numbered like their piles. The walk at the end checks the press flags,
// finds what was touched and calls the level's methods.
constexpr int kSausagePart = 0;

std::string PieceFrame(int part) {
    char name[32];
    std::snprintf(name, sizeof name, kPlatePieceFormat, part);
    return std::string(kSausageDir) + name;
}

engine::Vec2 CentreOf(const engine::Sprite* s) {
    return {s->getContentSize().width / 2, s->getContentSize().height / 2};
}

}  // namespace

// ---- building --------------------------------------------------------------------------

void PartySandbeachLevel::buildSausageStation() {
    if (!FoodBoolClear[kFoodSausage]) return;
    buildPile(kPileSausage);
    const int* stove = KitchenInfo[kKitchenStove];
    // A locked kitchen gives no places at all. Otherwise the table's number is clamped, because it
    // bounds the loops over Stove and Plate.
    StoveNum = KitchenBoolClear[kKitchenStove]
                   ? ClampCount("beach stove places", stove[SlotNum], kStovePlaces)
                   : 0;
    SausageTime = ClampSeconds("beach sausage", stove[SlotMakeTime]);
    PlateNum = KitchenBoolClear[kKitchenSausagePlates]
                   ? ClampCount("beach sausage plates", KitchenInfo[kKitchenSausagePlates][SlotNum],
                                kSausagePlates)
                   : 0;
    buildStove();
    for (int j = 0; j < PlateNum; ++j) buildSausagePlate(j);
}

void PartySandbeachLevel::buildStove() {
    // The stove stands on the left table where there is one, else on the main table.
    // SausageAddOvenFunc must choose the same parent, since both use the same coordinates.
    engine::Node* table = TableLeft ? static_cast<engine::Node*>(TableLeft) : TableSprite;
    for (int part = 0; part < 3; ++part)
        GameControl::CreateSpriteWith(std::string(kSausageDir) + kStoveFrames[part], table,
                                      kZStove + part, kStoveAt, 1, {0.5f, 0.5f});
    for (int i = 0; i < kStovePlaces; ++i) {
        // A place beyond StoveNum gets a lock picture and no bar, so nothing may cook there.
        if (i >= StoveNum) {
            GameControl::CreateSpriteWith(std::string(kSausageDir) + kStoveLock, table,
                                          kZStoveLock[i], kStovePlaceAt[i], kStoveLockScale,
                                          {0.5f, 0.5f});
            continue;
        }
        Stove[i].bar = engine::Node::create();
        Stove[i].bar->setPosition(kStovePlaceAt[i] + kStoveBarOffset);
        table->addChild(Stove[i].bar, kZStoveBar);
    }
}

void PartySandbeachLevel::buildSausagePlate(int j) {
    BeachSausagePlate& plate = Plate[j];
    plate.node =
        GameControl::CreateSpriteWith(std::string(kSausageDir) + kPlateFrame, TableSprite,
                                      kZPlate - j, kPlateAt[j], kPlateScale[j], {0.5f, 0.5f});
    plate.hit = GameControl::CreateSprite(std::string(kDir) + kPlateTouch, TableSprite, kZHit,
                                          kPlateAt[j], kPlateTouchScale[j], {0.5f, 0.5f});
    // The sprite is hidden because it only serves as the touch area. The visible plate is scaled
    // and animated separately.
    plate.hit->setVisible(false);
}

void PartySandbeachLevel::buildSauces() {
    for (int k = 0; k < kSauces; ++k) {
        const SourceLook& look = kSauceLooks[k];
        // A sauce that is not unlocked gets neither art nor touch area, which is why the release
        // checks the art before it recolours it.
        if (!FoodBoolClear[look.food]) continue;
        Sauce[k].art = GameControl::CreateSpriteWith(std::string(kSausageDir) + look.art,
                                                     TableSprite, kZPile, look.at, 1, {0.5f, 0.5f});
        Sauce[k].hit = GameControl::CreateSprite(std::string(kDir) + kSourceTouch, TableSprite,
                                                 kZHit, look.at, 1, {0.5f, 0.5f});
        Sauce[k].hit->setVisible(false);
        ClearGoodsParticle(Sauce[k].art, look.food, engine::Size{});
    }
}

// ---- the pile and the stove --------------------------------------------------------------

bool PartySandbeachLevel::ClickSausageTouchFoods(int pile, engine::Vec2 pos) {
    if (pile == 0) {
        if (!pileHit(kPileSausage, pos)) return false;
        // A tap on a stocked pile makes no sound here, because ClickTrueSausageAddFoods goes on to
        // the cooking sound or the error sound.
        if (Pile[kPileSausage].stock > 0) return true;
        McAudio::playEffect(sound_effects::kClickFood);
        AutoReplenishmentFoods(kPileSausage, kPileSausage);
        return false;
    }
    if (pile < 1 || pile > kSauces || !GameControl::BoolRectTouch(Sauce[pile - 1].hit, pos))
        return false;
    McAudio::playEffect(sound_effects::kClickFood);
    return true;
}

// Counts the plates without a sausage, less one for each sausage still cooking, since that one
// will need a plate. With 3 plates, one filled and one sausage cooking, the result is 2 - 1 = 1,
// so one more may go on.
int PartySandbeachLevel::FreePlatesLeft() const {
    int free = 0;
    for (int j = 0; j < PlateNum; ++j) free += Plate[j].parts[kSausagePart] ? 0 : 1;
    for (int i = 0; i < StoveNum; ++i) free -= Stove[i].state == 0 ? 1 : 0;
    return free;
}

void PartySandbeachLevel::ClickTrueSausageAddFoods(int pile) {
    if (pile == 0) {
        GameControl::SetGoodsColourGray(Pile[kPileSausage].art, true);
        // A locked place never cooks: a refused take bounces unless all
        // three places of the stove are cooking.
        bool open = false;
        bool idle = false;
        for (int i = 0; i < kStovePlaces; ++i) {
            // With two places unlocked and both cooking, open is false but the locked third place
            // still counts as idle, so the plate bounces. With all three unlocked and cooking,
            // neither is set and the tap does nothing.
            idle |= Stove[i].state == -1;
            open |= i < StoveNum && Stove[i].state == -1;
        }
        if (open && FreePlatesLeft() > 0) {
            SausageAddOvenFunc();
            TakePiece(kPileSausage);
        } else if (idle) {
            FirstSausageShake();
        }
        return;
    }
    if (pile < 1 || pile > kSauces) return;
    GameControl::SetGoodsColourGray(Sauce[pile - 1].art, true);
    for (int j = 0; j < PlateNum; ++j) {
        BeachSausagePlate& plate = Plate[j];
        // The sauce goes to the first plate that has a sausage but not yet this sauce. If there is
        // none, the press only greys the pile.
        if (!plate.parts[kSausagePart] || plate.parts[pile]) continue;
        plate.parts[pile] = true;
        plate.pieces[pile] = GameControl::CreateSpriteWith(
            PieceFrame(pile), plate.node, kZPlatePiece, CentreOf(plate.node), 1, {0.5f, 0.5f});
        McAnimation::PutInVesselAct(plate.node, kPlateAt[j], kPlateScale[j]);
        // The two sauce flags serve as indexes 0 or 1: the first sauce alone gives
        // kPlateDish[1][0], both give kPlateDish[1][1]. The flag of the new sauce must be set
        // before this.
        plate.PlateMenuId = kPlateDish[plate.parts[1]][plate.parts[2]];
        return;
    }
}

void PartySandbeachLevel::SausageAddOvenFunc() {
    int i = 0;
    while (i < StoveNum && Stove[i].state != -1) ++i;
    // With no idle place nothing is cooked. The caller has already checked for one before it takes
    // a piece from the pile.
    if (i == StoveNum) return;
    BeachStovePlace& place = Stove[i];
    McAudio::playEffect(sound_effects::kCookStart);
    engine::Node* table = TableLeft ? static_cast<engine::Node*>(TableLeft) : TableSprite;
    place.sausage =
        GameControl::CreateSpriteWith(std::string(kSausageDir) + kStoveSausage, table,
                                      kZStoveSausage, kStovePlaceAt[i], 1, {0.5f, 0.5f});
    if (engine::ParticleSystem* smoke = engine::ParticleSystem::create(kStoveSmoke)) {
        smoke->setAutoRemoveOnFinish(true);
        smoke->setPosition(CentreOf(place.sausage));
        // The smoke is a child of the sausage and leaves with it. If the effect can't be created,
        // cooking goes on without smoke.
        place.sausage->addChild(smoke, kZSmoke);
    }
    place.state = 0;
    ClearBar(place.bar);
    CreateProgressTimer(kBarGreen, place.bar, SausageTime, kStoveBarScale);
    // All cooking timers normally share the sausage pile's hit node, next to the pile's refill
    // timer. Stopping all actions on that node would leave the sausages on the stove for good.
    engine::Node* clock =
        Pile[kPileSausage].hit ? static_cast<engine::Node*>(Pile[kPileSausage].hit) : place.bar;
    engine::Sprite* sausage = place.sausage;
    clock->runAction(engine::Sequence::create(
        engine::DelayTime::create(static_cast<float>(SausageTime)),
        engine::DelayTime::create(kReadyDelay),
        engine::CallFunc::create([this, i, sausage] { SausageTimeFoodsComplete(i, sausage); })));
}

void PartySandbeachLevel::SausageTimeFoodsComplete(int i, engine::Sprite* sausage) {
    if (i < 0 || i >= StoveNum) return;
    McAudio::playEffect(sound_effects::kCookDone);
    BeachStovePlace& place = Stove[i];
    // The place is freed as the plate is filled, so FreePlatesLeft stays the same: 3 free plates
    // less 1 cooking is 2, and afterwards 2 free less 0 cooking is 2 again.
    place.state = -1;
    if (sausage) sausage->removeFromParent();
    if (place.sausage == sausage) place.sausage = nullptr;
    ClearBar(place.bar);
    for (int j = 0; j < PlateNum; ++j) {
        BeachSausagePlate& plate = Plate[j];
        if (plate.parts[kSausagePart]) continue;
        plate.parts[kSausagePart] = true;
        // A new sausage has no sauce yet, so its dish is the entry for neither sauce.
        plate.PlateMenuId = kPlateDish[0][0];
        plate.pieces[kSausagePart] =
            GameControl::CreateSpriteWith(PieceFrame(kSausagePart), plate.node, kZPlatePiece,
                                          CentreOf(plate.node), 1, {0.5f, 0.5f});
        McAnimation::PutInVesselAct(plate.node, kPlateAt[j], kPlateScale[j]);
        return;
    }
    // Reached only when each plate already holds a sausage. The sausage is gone from the stove by
    // then and is lost.
    engine::log("PartySandbeach: a cooked sausage found no free plate");
}

void PartySandbeachLevel::FirstSausageShake() {
    // One bounce runs at a time. The flag is cleared at the end of the sequence, so quick taps
    // neither restart the movement nor repeat the sound.
    if (BoolPlateShake) return;
    if (!plateOk(0)) {
        engine::log("PartySandbeach: no sausage plate 0 to bounce");
        return;
    }
    McAudio::playEffect(sound_effects::kClickFoodError);
    BoolPlateShake = true;
    runAction(
        engine::Sequence::create(McAnimation::PuInFoodHintBounce(Plate[0].node, kPlateAt[0]),
                                 engine::CallFunc::create([this] { BoolPlateShake = false; })));
}

void PartySandbeachLevel::DeleteSausageFoods(int j) {
    if (!plateOk(j)) return;
    BeachSausagePlate& plate = Plate[j];
    for (int part = 0; part < kPlateParts; ++part) {
        if (plate.pieces[part]) plate.pieces[part]->removeFromParent();
        plate.pieces[part] = nullptr;
        plate.parts[part] = false;
    }
    // An id of -1 keeps the empty plate from being served, and the cleared sausage part makes it
    // count as free again. The plate and its touch area stay.
    plate.PlateMenuId = -1;
}

void PartySandbeachLevel::SausageReplenishmentFoods() {
    refillDone(kPileSausage);
}

// ---- serving, release and trash ------------------------------------------------------------

int PartySandbeachLevel::sausagePlateAt(engine::Vec2 pos) {
    for (int j = 0; j < PlateNum; ++j) {
        const BeachSausagePlate& plate = Plate[j];
        if (plate.PlateMenuId < 0 || !GameControl::BoolRectTouch(plate.hit, pos)) continue;
        // Finding the plate also plays its press animation, so this is more than a question. Call
        // it only for a real touch.
        McAnimation::ActFoodBtnDown(plate.node, kPlateScale[j]);
        return j;
    }
    return -1;
}

void PartySandbeachLevel::serveSausagePlate(engine::Vec2 target, int j) {
    if (!plateOk(j) || Plate[j].PlateMenuId < 0) return;
    FlyServed(GameFoodMenuMoveCom::PartySandbeachSausage(Plate[j].PlateMenuId), TableSprite,
              kPlateAt[j], kPlateFlyStart, 0.3f, target);
    // The plate is emptied last, because the flying dish is chosen by PlateMenuId, which this
    // resets to -1.
    DeleteSausageFoods(j);
}

void PartySandbeachLevel::releaseSausagePlate(engine::Vec2 pos, int j) {
    if (!plateOk(j)) return;
    ParentGoodsTouchEndRunAct(pos, Plate[j].hit, Plate[j].node, kPlateAt[j], kPlateScale[j]);
}

bool PartySandbeachLevel::trashSausagePlate(engine::Vec2 pos) {
    for (int j = 0; j < PlateNum; ++j) {
        BeachSausagePlate& plate = Plate[j];
        if (!plate.parts[kSausagePart] || !GameControl::BoolRectTouch(plate.hit, pos)) continue;
        // VenueTrashTap decides from the plate's own count whether this tap empties it. The touch
        // is used up either way, so the method returns true even when the sausage stays.
        if (VenueTrashTap(plate.trashCount, kSlotSausagePlate + j)) DeleteSausageFoods(j);
        return true;
    }
    return false;
}

// ---- the walk ----------------------------------------------------------------------------------

bool PartySandbeach::AskSausagePiles(engine::Vec2 p) {
    for (int k = 0; k <= kSauces; ++k) {
        // k is 0 for the sausage pile and 1 upwards for the sauces, so sauce 1 has the flag
        // kFlagSauce itself. A pile already pressed is skipped.
        const int flag = k == 0 ? kFlagSausagePile : kFlagSauce + k - 1;
        if (Pressed(flag) || !ClickSausageTouchFoods(k, p)) continue;
        Press(flag);
        ClickTrueSausageAddFoods(k);
        // The touch counts as handled even if the stove or the plates refused the piece; the pile
        // was pressed and needs its release.
        return true;
    }
    return false;
}

bool PartySandbeach::AskSausagePlate(engine::Vec2 p) {
    for (int j = 0; j < PlateNum; ++j) {
        if (Pressed(kFlagSausagePlate + j) || !GameControl::BoolRectTouch(Plate[j].hit, p))
            continue;
        // sausagePlateAt returns the first plate with a dish under the point. Where touch areas
        // overlap, that can be a different plate, and then this one is passed over.
        if (sausagePlateAt(p) != j) continue;
        Press(kFlagSausagePlate + j);
        engine::Vec2 target;
        // ServeDish fills in the target where the dish flies. If it refuses, the plate keeps its
        // food, and the press flag set above stays set.
        if (!ServeDish(GetFoodsMenuNeedId(kItemSausagePlate, j), target)) return false;
        PeopleMoveFood(target, kItemSausagePlate, j);
        CountServed(kAchievementSausage);
        return true;
    }
    return false;
}

// Undoes the press by flag: a pile gets its colour back, while a plate or drink is handed on with
// its item kind and index. The index is the distance from the first flag of its group, so
// kFlagSauce + 1 means Sauce[1].
void PartySandbeach::ReleaseStoveOrDrinks(int flag, engine::Vec2 point) {
    if (flag == kFlagSausagePile) {
        if (Pile[kPileSausage].art) GameControl::SetGoodsColourGray(Pile[kPileSausage].art, false);
    } else if (flag >= kFlagSauce && flag < kFlagSauce + kSauces) {
        if (Sauce[flag - kFlagSauce].art)
            GameControl::SetGoodsColourGray(Sauce[flag - kFlagSauce].art, false);
    } else if (flag >= kFlagFruit && flag < kFlagFruit + kFruits) {
        if (Fruit[flag - kFlagFruit].art)
            GameControl::SetGoodsColourGray(Fruit[flag - kFlagFruit].art, false);
    } else if (flag == kFlagDrinkPlate) {
        GoodsTouchEndRunAct(point, kItemDrink, 0);
    } else if (flag >= kFlagSausagePlate && flag < kFlagSausagePlate + kSausagePlates) {
        GoodsTouchEndRunAct(point, kItemSausagePlate, flag - kFlagSausagePlate);
    }
}
