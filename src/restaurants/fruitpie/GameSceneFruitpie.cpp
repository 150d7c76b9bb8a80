// The fruit-pie scene: creation, the touch walk, the release of pressed
// elements and the prop hooks.
#include "restaurants/fruitpie/GameSceneFruitpie.h"

#include <initializer_list>

#include "data/SoundEffects.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "level/scene/GameScene.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAudio.h"

using namespace fruitpie;

namespace {

using Row = StationScene::WalkRow<GameSceneFruitpie>;
// The walk's elements in order, each with its tutorial gate.
constexpr Row kWalk[] = {
    {kGatePile, &GameSceneFruitpie::WalkPiles},
    {kGateTableToOven, &GameSceneFruitpie::WalkTable},
    {kGateOvenToPlate, &GameSceneFruitpie::WalkOven},
    {kGateMachine, &GameSceneFruitpie::WalkMachine},
    {kGateCutter, &GameSceneFruitpie::WalkCutter},
    {kGatePiece, &GameSceneFruitpie::WalkPieces},
    {StationScene::kUngated, &GameSceneFruitpie::WalkCherries},
    {StationScene::kUngated, &GameSceneFruitpie::WalkBowls},
    {kGateServePlate, &GameSceneFruitpie::WalkPlates},
    {StationScene::kUngated, &GameSceneFruitpie::WalkCups},
    {StationScene::kTrashGate, &GameSceneFruitpie::WalkTrash},
};

}  // namespace

GameSceneFruitpie* GameSceneFruitpie::create(GameScene* scene) {
    return engine::createObject<GameSceneFruitpie>(scene);
}

// The order of the steps matters. The tutorial comes before the stations because
// CreateTableGoodsFunc reads BoolTeachIceFill, and the table comes before them because they are
// added to TableSprite. A missing tutorial object or table makes creation fail, whereas a missing
// station is tolerated and checked for wherever it is used.
bool GameSceneFruitpie::init(GameScene* scene) {
    BoolTeachIceFill = false;
    if (!InitStationScene(scene, kHouse, kPressFlags)) return false;
    ReadMenuFoodsPriceInit();
    CreateGameTeach();
    if (!TeachNode) {
        engine::log("GameSceneFruitpie: the tutorial object was not created");
        return false;
    }
    CreateStationTable("GameScene/Scene_2_level/table_bg.png", kTablePos,
                       "GameScene/Scene_2_level/scene_bg.png", kBackgroundPos);
    if (!TableSprite) return false;
    CreateTrashNodeFunc(kTrashPos, kZTrash);
    CreateTableGoodsFunc();
    touchDispatcher();
    return true;
}

void GameSceneFruitpie::ReadMenuFoodsPriceInit() {
    ReadGameInfoData(kHouse);
    // Prices are worked out from kDishFoods, whose row number is the dish id, so reordering its
    // rows would change which dish each price belongs to.
    PriceDishTable(kDishFoods);
}

void GameSceneFruitpie::CreateGameTeach() {
    BoolTeachIceFill = false;
    TeachNode = TeachSceneFruitpie::create(OwnerScene, this);
    if (!TeachNode) return;
    // The pineapple lesson fills the ice before its script starts.
    BoolTeachIceFill = PickTeach(kTeachLevels) == kTeachPineapple;
    StartTeach(TeachNode, kTeachLevels);
}

void GameSceneFruitpie::CreateTableGoodsFunc() {
    Oven = FruitpieGoodsOven::create(this);
    OvenFood = FruitpieGoodsOvenFood::create(this);
    Plates = FruitpieGoodsPlate::create(this);
    IceCream = FruitpieGoodsIceCream::create(this);
    Drinks = FruitpieGoodsDrinks::create(this);
    BoLuo = FruitpieGoodsBoLuo::create(this);
    Yingtao = FruitpieGoodsYingtao::create(this);
    for (engine::Node* station :
         std::initializer_list<engine::Node*>{Oven, OvenFood, Plates, Drinks, Yingtao})
        if (station) TableSprite->addChild(station);
    // The bowls and the cutter get explicit z values, which put the bowls (3) above the cutter (2)
    // although they are added first. The other stations use the default z.
    if (IceCream) TableSprite->addChild(IceCream, kZBowls);
    if (BoLuo) TableSprite->addChild(BoLuo, kZCutter);
    // This has to wait until the ice cream station exists; the flag itself was decided earlier, in
    // CreateGameTeach.
    if (BoolTeachIceFill && IceCream) IceCream->CreateFoodProBarRed();
}

// ---- the walk -------------------------------------------------------------------

void GameSceneFruitpie::WalkTouches(const std::vector<engine::Vec2>& points) {
    Walk(this, kWalk, points);
}

// The first call only finds the pile. The ingredient is used after Press has accepted the flag, so
// a refused press leaves both the pile and the pie unchanged.
bool GameSceneFruitpie::WalkPiles(engine::Vec2 p) {
    if (!OvenFood) return false;
    const int pile = OvenFood->ClickFlourPile(p, false);
    if (pile < 0 || !Press(kFlagPile + pile)) return false;
    OvenFood->ClickFlourPile(p, true);
    AddTeachStep();
    return true;
}

bool GameSceneFruitpie::WalkTable(engine::Vec2 p) {
    if (!OvenFood || !OvenFood->BoolDeleteTableFood(p) || !Press(kFlagTablePie)) return false;
    const int pie = OvenFood->ClickBreakCreateFoodId();
    // The oven gets just the pie id and builds its own sprites from it, so the pie on the table
    // can be deleted as soon as the oven accepts. If the oven has no free slot or the pie lacks
    // its filling, the same tap goes to ClickDeleteTableFood and may count toward discarding the
    // pie.
    if (Oven && Oven->ClickAddFoodToOven(p, pie)) {
        OvenFood->DeleteMainFoodNode();
        AddTeachStep();
    } else {
        OvenFood->ClickDeleteTableFood(p);
    }
    return true;
}

// Baked pies are looked for before burnt ones. A baked pie goes to a plate, while a burnt one can
// only be thrown away.
bool GameSceneFruitpie::WalkOven(engine::Vec2 p) {
    if (!Oven) return false;
    const int ripe = Oven->ClickOvenFood(p, 0, false);
    if (ripe >= 0) {
        if (!Press(ripe)) return false;
        // The plate is filled before the slot is emptied: emptying first would lose the pie id,
        // and the pie itself if no plate were free. Flag 7, for example, is slot 1. With all
        // plates taken the plates shake and the pie stays in the oven.
        if (Plates && Plates->AddPlateFoodFunc(Oven->GetOvenFruitpieId(ripe - kFlagOvenSlot))) {
            McAudio::playEffect(sound_effects::kClickFood);
            Oven->ClickOvenFood(p, 0, true);
            AddTeachStep();
        } else if (Plates) {
            Plates->FirstPlateShake();
        }
        return true;
    }
    const int burnt = Oven->ClickOvenFood(p, 1, false);
    if (burnt < 0 || !Press(burnt)) return false;
    Oven->ClickDeleteOvenFood(p);
    return true;
}

bool GameSceneFruitpie::WalkMachine(engine::Vec2 p) {
    return PressStation(IceCream, kFlagMachine, p);
}

bool GameSceneFruitpie::WalkCutter(engine::Vec2 p) {
    return PressStation(BoLuo, kFlagCutter, p, true);
}

bool GameSceneFruitpie::WalkPieces(engine::Vec2 p) {
    if (!BoLuo) return false;
    const int flag = BoLuo->ClickAddSideOrderFoodId(p);
    if (flag < 0 || !Press(flag)) return false;
    // The piece is taken from the cutter only if a bowl accepts the pineapple. Otherwise it stays
    // where it is and the bowls shake.
    if (IceCream && IceCream->AddPlateFoodFunc(kFoodPineapple)) {
        McAudio::playEffect(sound_effects::kClickFood);
        // The piece is about to be deleted, so its press flag is cleared by hand first; no release
        // animation should follow for a piece that is gone. Flag 12 stands for place 1.
        BoolGoodsTouch[flag] = false;
        BoLuo->DeleteGoodsNodeNum(flag - kFlagPiece);
        AddTeachStep();
    } else if (IceCream) {
        IceCream->FirstPlateShake();
    }
    return true;
}

bool GameSceneFruitpie::WalkCherries(engine::Vec2 p) {
    if (!Yingtao || Yingtao->ClickAddSideOrderFoodId(p, false) < 0 || !Press(kFlagCherries))
        return false;
    // The second call acts on the press once the flag is claimed. Unlike the pineapple pieces, the
    // cherry pile loses nothing when a bowl takes a cherry; it just shakes.
    Yingtao->ClickAddSideOrderFoodId(p, true);
    if (IceCream && IceCream->AddPlateFoodFunc(kFoodCherry)) {
        McAudio::playEffect(sound_effects::kClickFood);
        Yingtao->RunFoodPileShake();
    } else if (IceCream) {
        IceCream->FirstPlateShake();
    }
    return true;
}

bool GameSceneFruitpie::WalkBowls(engine::Vec2 p) {
    if (!IceCream) return false;
    const int flag = IceCream->ClickBreakPlateID(p);
    if (flag < 0 || !Press(flag)) return false;
    engine::Vec2 target;
    // ServeDish fills in the target that the flight needs, so it must succeed first. If it fails,
    // the bowl keeps its contents and is not counted for the achievement. Flag 16 is bowl 1.
    if (!ServeDish(IceCream->ClickGetFoodIDPeople(flag - kFlagBowl), target)) return false;
    IceCream->CreatePeopleMoveFood(p, target);
    CountServedPlate(kAchievementBowls);
    return true;
}

bool GameSceneFruitpie::WalkPlates(engine::Vec2 p) {
    return ServePlate(Plates, p, true);
}

bool GameSceneFruitpie::WalkCups(engine::Vec2 p) {
    if (!Drinks) return false;
    const int flag = Drinks->ClickBreakPlateID(p);
    if (flag < 0 || !Press(flag)) return false;
    engine::Vec2 target;
    if (!ServeDish(Drinks->ClickGetFoodIDPeople(flag - kFlagCup), target)) return false;
    // Cups follow the same steps as the bowls, but the flight takes the cup number instead of the
    // tap point, and no served plate is counted.
    Drinks->CreatePeopleMoveFood(flag - kFlagCup, target);
    return true;
}

// Passes the tap to both the bowls and the pie plates and reports false whatever they do. Pies on
// the table and burnt pies are not handled here, since WalkTable and WalkOven discard those
// themselves.
bool GameSceneFruitpie::WalkTrash(engine::Vec2 p) {
    if (IceCream) IceCream->ClickDeleteFoodPlate(p);
    if (Plates) Plates->ClickDeleteFoodPlate(p);
    return false;
}

// ---- release and hooks ------------------------------------------------------------

void GameSceneFruitpie::ReleasePressed(int flag, engine::Vec2 point) {
    // The branches test rising upper bounds, so each relies on the ones before it having failed,
    // and their order must follow the flag numbers. Flag 7 is not below 5 and not equal to 5 but
    // is below 9, so it releases oven slot 1. The last branch has no upper bound and treats
    // everything from kFlagCup on as a cup, so a new flag group after the cups needs its own test
    // before it.
    if (flag < kFlagTablePie) {
        if (OvenFood) OvenFood->ReleasePile(flag - kFlagPile);
    } else if (flag == kFlagTablePie) {
        if (OvenFood) OvenFood->TouchEndPlateRunAct(point);
    } else if (flag < kFlagMachine) {
        if (Oven) Oven->TouchEndPlateRunAct(point, flag - kFlagOvenSlot);
    } else if (flag == kFlagMachine) {
        if (IceCream) IceCream->ReleaseMachine();
    } else if (flag == kFlagCutter) {
        if (BoLuo) BoLuo->ReleaseCutter();
    } else if (flag < kFlagCherries) {
        if (BoLuo) BoLuo->TouchEndGoodsRunAct(point, flag - kFlagPiece);
    } else if (flag == kFlagCherries) {
        if (Yingtao) Yingtao->ReleasePile();
    } else if (flag < kFlagPlate) {
        if (IceCream) IceCream->TouchEndPlateRunAct(point, flag - kFlagBowl);
    } else if (flag < kFlagCup) {
        if (Plates) Plates->TouchEndPlateRunAct(point, flag - kFlagPlate);
    } else if (Drinks) {
        Drinks->TouchEndPlateRunAct(point, flag - kFlagCup);
    }
}

void GameSceneFruitpie::PauseUsePropAct(int prop) {
    // The oven is the one station here that answers props; other prop ids are ignored.
    if (prop == kPropFryer && Oven) Oven->GoodsParentPropFryerShow();
}

void GameSceneFruitpie::OverUsePropId(int kind) {
    if (!Oven) return;
    // The two kinds are tested separately, and a kind that matches neither does nothing.
    if (kind == kRescueTrash) Oven->UseOverPropTrash();
    if (kind == kRescueScorch) Oven->UseOverPropScorch();
}
