// The pie plates: a baked pie lands on the first free plate, a tap serves it
// or counts toward throwing it away; and the error bounce the stations share.
#include <string>

#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "restaurants/fruitpie/GameSceneFruitpie.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

using namespace fruitpie;

namespace {

constexpr int kZPlateHit = 3;
constexpr int kZPie = 2;

}  // namespace

void fruitpie::HintBounce(engine::Node* host, engine::Node* node, engine::Vec2 at, bool& running) {
    if (running || !host) return;
    McAudio::playEffect(sound_effects::kClickFoodError);
    running = true;
    engine::FiniteTimeAction* wait = McAnimation::PuInFoodHintBounce(node, at);
    if (!wait) wait = engine::DelayTime::create(kHintSeconds);
    bool* flag = &running;
    host->runAction(
        engine::Sequence::create(wait, engine::CallFunc::create([flag] { *flag = false; })));
}

FruitpieGoodsPlate* FruitpieGoodsPlate::create(GameSceneFruitpie* scene) {
    return engine::createObject<FruitpieGoodsPlate>(scene);
}

bool FruitpieGoodsPlate::init(GameSceneFruitpie* scene) {
    Scene = scene;
    if (!InitStation(scene, kHouse, kKitchenPlates, false)) return false;
    CreateGoodsInit();
    return true;
}

void FruitpieGoodsPlate::CreateGoodsInit() {
    if (!BoolGoodsClear) return;
    ReadKnobs("pie plates", kKitchenPlates, kPlates);
    for (int p = 0; p < Num; ++p) {
        Plate[p] = Visual(std::string(kGoods) + "Plate_PaiBg.png", this, 6 - p, kPlatePos[p],
                          kPlateScale[p]);
        PlateHit[p] =
            HitArea(std::string(kTouch) + kPlateHit[p] + ".png", this, kZPlateHit, kPlateHitPos[p]);
    }
}

engine::Sprite* FruitpieGoodsPlate::CreateFruitpieFoodId(int plate) const {
    const int dish = plate >= 0 && plate < kPlates ? PlateFoodId[plate] : -1;
    if (dish < 0 || dish >= kPies) return Visual("null", nullptr, 0, kPlatePieAt);
    const PieLook& look = kPieLooks[dish];
    engine::Sprite* pie =
        Visual(std::string(kGoods) + "Ripe_Food_" + std::to_string(look.fruit) + ".png", nullptr, 0,
               kPlatePieAt);
    if (pie && look.ripeMark) Visual(std::string(kGoods) + look.ripeMark, pie, kZMark, look.markAt);
    return pie;
}

bool FruitpieGoodsPlate::AddPlateFoodFunc(int dish) {
    for (int p = 0; p < Num; ++p) {
        if (PlateFoodId[p] != -1) continue;
        PlateFoodId[p] = dish;
        PlatePie[p] = CreateFruitpieFoodId(p);
        if (PlatePie[p] && Plate[p]) Plate[p]->addChild(PlatePie[p], kZPie);
        McAnimation::PutInVesselAct(Plate[p], kPlatePos[p], kPlateScale[p]);
        return true;
    }
    return false;
}

void FruitpieGoodsPlate::FirstPlateShake() {
    if (BoolHintShake) return;
    if (Num < 1 || !Plate[0]) {
        engine::log("FruitpieGoodsPlate: no plate 0 to bounce");
        return;
    }
    HintBounce(this, Plate[0], kPlatePos[0], BoolHintShake);
}

int FruitpieGoodsPlate::plateAt(engine::Vec2 point, bool filled) const {
    for (int p = 0; p < Num; ++p)
        if (Hits(PlateHit[p], point) && (!filled || PlateFoodId[p] != -1)) return p;
    return -1;
}

int FruitpieGoodsPlate::ClickBreakPlateID(engine::Vec2 point) {
    const int p = plateAt(point, false);
    if (p < 0) return -1;
    McAnimation::ActFoodBtnDown(Plate[p], kPlateScale[p]);
    return p + kFlagPlate;
}

int FruitpieGoodsPlate::ClickGetFoodIDPeople(int plate) const {
    return plate >= 0 && plate < Num ? PlateFoodId[plate] : -1;
}

void FruitpieGoodsPlate::CreatePeopleMoveFood(engine::Vec2 point, engine::Vec2 target) {
    const int p = plateAt(point, true);
    if (p < 0 || !Owner) return;
    Owner->FlyDish(CreateFruitpieFoodId(p), this, kPlatePos[p] + engine::Vec2{0, kPlateRaise},
                   kPlateScale[p], target, kPlateScale[p] - kPlateFlightShrink);
    EmptyPlate(p);
}

void FruitpieGoodsPlate::EmptyPlate(int plate) {
    if (plate < 0 || plate >= kPlates) return;
    GameControl::DeleteGoodsNodeChild(PlatePie[plate]);
    PlatePie[plate] = nullptr;
    PlateFoodId[plate] = -1;
    TrashClickCount[plate] = 0;
}

void FruitpieGoodsPlate::ClickDeleteFoodPlate(engine::Vec2 point) {
    if (!Owner) return;
    for (int p = 0; p < Num; ++p) {
        if (PlateFoodId[p] == -1 || !Hits(PlateHit[p], point)) continue;
        const StationScene::TrashResult result =
            Owner->TrashTap(TrashClickCount[p], kFailurePlate + p, this);
        if (result == StationScene::TrashCounted) continue;
        if (result == StationScene::TrashTakenOver) TouchEndPlateRunAct(point, p);
        EmptyPlate(p);
        return;
    }
}

void FruitpieGoodsPlate::TouchEndPlateRunAct(engine::Vec2 point, int plate) {
    if (plate < 0 || plate >= Num) return;
    GoodsParentTouchEndRunAct(point, PlateHit[plate], Plate[plate], kPlatePos[plate],
                              kPlateScale[plate]);
}
