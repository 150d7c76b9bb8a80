// The coffee scene: creation, the touch walk, the release of pressed
// elements, the shop's trash rule, the prop hooks and the recipe-book button.
#include "restaurants/coffee/GameSceneCoffee.h"

#include "data/SoundEffects.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "level/scene/GameScene.h"
#include "restaurants/coffee/LevelCoffeeMenuFood.h"
#include "toolkit/GameControl.h"
#include "toolkit/McAnimation.h"
#include "toolkit/McAudio.h"

using namespace coffee;

namespace {
constexpr int kRescueThaw = 3;
// The four orders from here to kZBookButton apply among the children of TableSprite. kZBookPicture
// applies inside the button and kZBook inside the level's GameLayer, so the values of different
// parents cannot be compared.
constexpr int kZStation = 0;
constexpr int kZPiles = 2;
constexpr int kZIce = 3;
constexpr int kZBookButton = 2;
constexpr int kZBookPicture = 2;
constexpr int kZBook = 101;
constexpr float kButtonShrink = 0.15f;

using Row = StationScene::WalkRow<GameSceneCoffee>;
// The walk's elements in order, each with its tutorial gate.
constexpr Row kWalk[] = {
    {kGateCocoa, &GameSceneCoffee::WalkCocoaMachine},
    {StationScene::kUngated, &GameSceneCoffee::WalkIceMaker},
    {kGateCups, &GameSceneCoffee::WalkCocoaCups},
    {StationScene::kUngated, &GameSceneCoffee::WalkGoodIce},
    {StationScene::kUngated, &GameSceneCoffee::WalkAnyIce},
    {kGatePiles, &GameSceneCoffee::WalkPiles},
    {StationScene::kUngated, &GameSceneCoffee::WalkBreadOven},
    {StationScene::kUngated, &GameSceneCoffee::WalkDessertMaker},
    {StationScene::kUngated, &GameSceneCoffee::WalkDessertVessels},
    {kGateWork, &GameSceneCoffee::WalkWorkPlate},
    {StationScene::kUngated, &GameSceneCoffee::WalkHoldingPlates},
    {StationScene::kUngated, &GameSceneCoffee::WalkBreads},
    {StationScene::kUngated, &GameSceneCoffee::WalkDessertPlate},
    {StationScene::kTrashGate, &GameSceneCoffee::WalkTrash},
};

}  // namespace

GameSceneCoffee* GameSceneCoffee::create(GameScene* scene) {
    return engine::createObject<GameSceneCoffee>(scene);
}

bool GameSceneCoffee::init(GameScene* scene) {
    if (!InitStationScene(scene, kHouse, kPressFlags)) return false;
    MenuOptionId = 0;
    ReadMenuFoodsPriceInit();
    CreateGameTeach();
    // A missing tutorial object fails the whole scene, before any table or station is built.
    if (!TeachNode) {
        engine::log("GameSceneCoffee: the tutorial object was not created");
        return false;
    }
    CreateStationTable("GameScene/Scene_4_level/table_bg.png", kTablePos,
                       "GameScene/Scene_4_level/scene_bg.png", kBackgroundPos);
    // The trash, the stations and the book button are placed on the table in the steps that
    // follow, and CreateTableGoodsFunc uses TableSprite without testing it.
    if (!TableSprite) return false;
    CreateTrashNodeFunc(kTrashPos, kZTrash);
    // The stations are in place before touchDispatcher is called.
    CreateTableGoodsFunc();
    touchDispatcher();
    return true;
}

void GameSceneCoffee::ReadMenuFoodsPriceInit() {
    ReadGameInfoData(kHouse);
    PriceDishTable(kDishFoods);
}

void GameSceneCoffee::CreateGameTeach() {
    TeachNode = TeachSceneCoffee::create(OwnerScene, this);
    StartTeach(TeachNode, kTeachLevels);
}

void GameSceneCoffee::CreateTableGoodsFunc() {
    // A station that could not be created leaves its member null and does not fail the scene.
    // ReleasePressed and the walk steps that use these pointers directly therefore test them
    // first.
    Cocoa = CoffeeGoodsKitchenCocoa::create(this);
    SideOrder = CoffeeGoodsSideOrder::create(this);
    IceKitchen = CoffeeGoodsKitchenIce::create(this);
    PlateWork = CoffeeGoodsPlateWork::create(this);
    Bread = CoffeeGoodsKitchenBread::create(this);
    Dessert = CoffeeGoodsKitchenDessert::create(this);
    // The array copies the pointers, so it has to come after the create calls above.
    const std::pair<engine::Node*, int> stations[] = {
        {Cocoa, kZStation},     {SideOrder, kZPiles}, {IceKitchen, kZIce},
        {PlateWork, kZStation}, {Bread, kZStation},   {Dessert, kZStation},
    };
    for (auto [station, z] : stations)
        if (station) TableSprite->addChild(station, z);
    CreateBookButton();
}

void GameSceneCoffee::CreateBookButton() {
    BookButton = GameControl::AddGeneralButton(std::string(kDir) + "GoodsTouch/TouchFoodMenu.png",
                                               TableSprite, kZBookButton, kBookButtonPos,
                                               kBookButtonScale, false);
    // The shop can run without its recipe book, so this is logged and init still succeeds.
    if (!BookButton) {
        engine::log("GameSceneCoffee: the recipe-book button was not created");
        return;
    }
    const engine::Size size = BookButton->getContentSize();
    // Half the button's size is its centre, which together with the middle anchor centres the
    // picture: a button of 100 by 80 puts it at (50, 40).
    GameControl::CreateSpriteWith(std::string(kDir) + "FoodsMenu/Menu_Button.png", BookButton,
                                  kZBookPicture, {size.width / 2, size.height / 2}, 1.f,
                                  {0.5f, 0.5f});
    // The listener keeps a plain pointer to the scene, so it must not be called after the scene is
    // gone.
    BookButton->addTouchEventListener([this](engine::Widget* button, engine::TouchEventType type) {
        FoodMenuButton(button, type);
    });
}

void GameSceneCoffee::FoodMenuButton(engine::Widget* button, engine::TouchEventType type) {
    if (!button) return;
    switch (type) {
        case engine::TouchEventType::Began:
            button->runAction(McAnimation::getBtnDownSeq(kBookButtonScale, kButtonShrink));
            return;
        case engine::TouchEventType::Canceled:
            button->runAction(McAnimation::getBtnCancelSeq(kBookButtonScale));
            return;
        // A finished touch alone leaves the switch and can open the book. Began and Canceled just
        // play their animations.
        case engine::TouchEventType::Ended: break;
        default: return;
    }
    button->runAction(McAnimation::getBtnUpSeq(kBookButtonScale));
    // The gate is tested after the release animation has started, so the button springs back even
    // when the tutorial keeps the book shut.
    if (!GateOpen(kGateBook, {0, 0})) return;
    AddTeachStep();
    OpenBook();
}

void GameSceneCoffee::OpenBook() {
    // The book goes into the level's GameLayer and not onto the table, so both the level scene and
    // its layer must exist.
    engine::Node* layer = OwnerScene && OwnerScene->GameLayer ? OwnerScene->GameLayer : nullptr;
    if (!layer) {
        engine::log("GameSceneCoffee: no game layer for the recipe book");
        return;
    }
    if (LevelCoffeeMenuFood* book = LevelCoffeeMenuFood::create(this))
        layer->addChild(book, kZBook);
}

// ---- the trash rule -------------------------------------------------------------

GameSceneCoffee::CoffeeTrash GameSceneCoffee::TrashTapCoffee(int& count, int failureSlot,
                                                             engine::Node* clock,
                                                             bool resetOnThrow) {
    // With TrashClickNum at 2, the first tap makes the count 1, schedules a reset and returns
    // CoffeeTrashCounted. A second tap before that reset makes it 2 and throws. This method
    // changes the count alone; removing the food is left to the caller.
    ++count;
    const bool throws = count >= GameComData.TrashClickNum;
    if (!throws || resetOnThrow) {
        // The delayed callback writes through this pointer, so the counter must live at least as
        // long as the node that runs the action. The work plate meets this by passing its own
        // members as counters and itself as the clock.
        int* counted = &count;
        engine::Node* on = clock ? clock : this;
        // Each reset sets the count to 0 whatever was added since, so later taps do not extend the
        // time. With a reset after 1 second and three taps needed, taps at 0 and 0.8 seconds reach
        // 2, the first reset clears them at 1.0, and a tap at 1.2 counts as 1.
        on->runAction(
            engine::Sequence::create(engine::DelayTime::create(TrashResetSeconds()),
                                     engine::CallFunc::create([counted] { *counted = 0; })));
    }
    if (!throws) return CoffeeTrashCounted;
    // The hook's answer changes the result but not the throw: the trash animation plays either
    // way, and callers remove the food for both results.
    const bool hooked = ReportFailure(kFailureTrashed, failureSlot);
    PlayTrashAct();
    return hooked ? CoffeeTrashHooked : CoffeeTrashThrown;
}

// ---- the walk -------------------------------------------------------------------

void GameSceneCoffee::WalkTouches(const std::vector<engine::Vec2>& points) {
    // The order of kWalk matters where elements share a point. Good ice is offered to the cup
    // before WalkAnyIce treats the same vessel as a plain press, and the trash step comes last,
    // after the steps that could have used or served the food.
    Walk(this, kWalk, points);
}

bool GameSceneCoffee::WalkCocoaMachine(engine::Vec2 p) {
    return PressStation(Cocoa, kFlagCocoa, p, true);
}

bool GameSceneCoffee::WalkIceMaker(engine::Vec2 p) {
    return PressStation(IceKitchen, kFlagIceMaker, p);
}

bool GameSceneCoffee::WalkCocoaCups(engine::Vec2 p) {
    if (!Cocoa) return false;
    // The flag is 10 plus the cup, so flag 12 stands for cup 2, and subtracting kFlagCup below
    // restores the index.
    const int flag = Cocoa->ClickSideOrder(p);
    if (flag < 0 || !Press(flag)) return false;
    // The cup is emptied when the work plate has taken the cocoa. If it refuses, the cocoa stays,
    // yet the press still ends this step with true.
    if (PlateWork && PlateWork->AddPlateFoodFunc(kIngCocoa)) {
        McAudio::playEffect(sound_effects::kClickFood);
        // The cup is about to be emptied, so its pressed mark is dropped here and does not wait
        // for the finger to lift.
        BoolGoodsTouch[flag] = false;
        Cocoa->DeleteGoodsNodeNum(flag - kFlagCup);
        AddTeachStep();
    }
    return true;
}

bool GameSceneCoffee::WalkGoodIce(engine::Vec2 p) {
    if (!IceKitchen) return false;
    const int flag = IceKitchen->ClickSideOrder(p, true);
    // AddPlateFoodFunc stands last in the condition because it changes the drink; the other tests
    // must pass first. No press is made here, so when the drink refuses the ice, WalkAnyIce can
    // still press the same vessel.
    if (flag < 0 || BoolGoodsTouch[flag] || !PlateWork || !PlateWork->AddPlateFoodFunc(kIngIce))
        return false;
    McAudio::playEffect(sound_effects::kClickFood);
    IceKitchen->DeleteGoodsNodeNum(flag - kFlagVessel);
    return true;
}

bool GameSceneCoffee::WalkAnyIce(engine::Vec2 p) {
    if (!IceKitchen) return false;
    // With false the search covers thawed ice as well as good ice. Good ice gets this far when
    // WalkGoodIce could not use it.
    const int flag = IceKitchen->ClickSideOrder(p, false);
    if (flag < 0 || !Press(flag)) return false;
    IceKitchen->ClickDeleteOvenFood(p);
    return true;
}

bool GameSceneCoffee::WalkPiles(engine::Vec2 p) {
    if (!SideOrder) return false;
    const int ingredient = SideOrder->ClickSideOrder(p);
    // For the piles the ingredient number is also the press flag, so no offset is taken off here
    // or in ReleasePressed.
    if (ingredient < 0 || !Press(ingredient)) return false;
    // A refused ingredient brings no sound, shake or tutorial step, but the tap still ends here
    // because the pile was pressed.
    if (PlateWork && PlateWork->AddPlateFoodFunc(ingredient)) {
        McAudio::playEffect(sound_effects::kClickFood);
        SideOrder->RunFoodPileShake(ingredient);
        AddTeachStep();
    }
    return true;
}

bool GameSceneCoffee::WalkBreadOven(engine::Vec2 p) {
    return PressStation(Bread, kFlagBread, p);
}

bool GameSceneCoffee::WalkDessertMaker(engine::Vec2 p) {
    return PressStation(Dessert, kFlagDessert, p);
}

bool GameSceneCoffee::WalkDessertVessels(engine::Vec2 p) {
    if (!Dessert) return false;
    const int flag = Dessert->ClickSideOrder(p);
    if (flag < 0 || !Press(flag)) return false;
    const int kind = flag - kFlagDessertKind;
    // The pieces go to the dessert station's own plate, not to the work plate for drinks.
    if (Dessert->AddPlateFoodFunc(kind)) {
        McAudio::playEffect(sound_effects::kClickFood);
        Dessert->RunFoodPileShake(kind);
    }
    return true;
}

bool GameSceneCoffee::WalkWorkPlate(engine::Vec2 p) {
    if (!PlateWork) return false;
    const int flag = PlateWork->ClickBreakMainPlateID(p);
    if (flag < 0 || !Press(flag)) return false;
    engine::Vec2 target;
    // Serving is tried before parking. A cup that is not yet a drink passes -1 as its dish.
    // ServeDish fills target, which the flight needs, so it has to come first.
    if (ServeDish(PlateWork->ClickGetMainFoodIDPeople(), target)) {
        // The same point must be passed on, because the work plate tests it against its hit area
        // again before it lets the drink go.
        PlateWork->CreatePeopleMoveMainFood(p, target);
        CountServedPlate(kAchievementDrinks);
        AddTeachStep();
        return true;
    }
    // With no customer served, the drink moves to a free holding plate. If that fails too, false
    // lets the walk go on to later elements, among them the trash step, which can count this tap.
    if (PlateWork->AddFoodPlateVessel()) {
        McAudio::playEffect(sound_effects::kClickFood);
        return true;
    }
    return false;
}

bool GameSceneCoffee::WalkHoldingPlates(engine::Vec2 p) {
    if (!PlateWork) return false;
    const int flag = PlateWork->ClickBreakPlateID(p);
    if (flag < 0 || !Press(flag)) return false;
    engine::Vec2 target;
    // When the drink is not served it stays where it is, and false lets the same tap reach
    // WalkTrash, where taps on a waiting drink are counted.
    if (!ServeDish(PlateWork->ClickGetFoodIDPeople(flag - kFlagHolding), target)) return false;
    PlateWork->CreatePeopleMoveFood(p, target);
    CountServedPlate(kAchievementDrinks);
    return true;
}

bool GameSceneCoffee::WalkBreads(engine::Vec2 p) {
    if (!Bread) return false;
    const int flag = Bread->ClickBreakPlateID(p);
    if (flag < 0 || !Press(flag)) return false;
    engine::Vec2 target;
    if (!ServeDish(Bread->ClickGetFoodIDPeople(flag - kFlagBreadPlace), target)) return false;
    // Bread is taken by its place number, while drinks and desserts are found again by the touch
    // point.
    Bread->CreatePeopleMoveFood(flag - kFlagBreadPlace, target);
    // The place has just given up its bread, so its pressed mark is cleared at once, as for a used
    // cocoa cup.
    BoolGoodsTouch[flag] = false;
    return true;
}

bool GameSceneCoffee::WalkDessertPlate(engine::Vec2 p) {
    if (!Dessert) return false;
    const int flag = Dessert->ClickBreakPlateID(p);
    if (flag < 0 || !Press(flag)) return false;
    engine::Vec2 target;
    // An incomplete dessert passes -1 here, the value PlateFoodId holds until the pieces make a
    // whole one.
    if (!ServeDish(Dessert->ClickGetFoodIDPeople(), target)) return false;
    Dessert->CreatePeopleMoveFood(p, target);
    CountServedPlate(kAchievementDesserts);
    return true;
}

bool GameSceneCoffee::WalkTrash(engine::Vec2 p) {
    // Each call does its own hit test, so the point is simply offered to the work plate, the
    // holding plates and the dessert plate in turn. The step returns false even after a throw.
    if (PlateWork) {
        PlateWork->ClickDeleteFoodMainPlate(p);
        PlateWork->ClickDeleteFoodPlate(p);
    }
    if (Dessert) Dessert->ClickDeleteFoodMainPlate(p);
    return false;
}

// ---- release and hooks ------------------------------------------------------------

void GameSceneCoffee::ReleasePressed(int flag, engine::Vec2 point) {
    // This undoes the press look of one element. Single elements have one flag, while groups own a
    // run of flags whose offset is the index: flag 11 is cocoa cup 1. The first match wins, so a
    // new element needs flags outside the existing runs.
    if (flag == kFlagCocoa) {
        if (Cocoa) Cocoa->ReleaseMachine();
    } else if (flag == kFlagIceMaker) {
        if (IceKitchen) IceKitchen->ReleaseMaker();
    } else if (flag >= kFlagPile && flag < kFlagPile + kPiles) {
        // The pile gets the flag unchanged, because SetGoodsColourGray expects the ingredient
        // number that WalkPiles pressed.
        if (SideOrder) SideOrder->SetGoodsColourGray(flag);
    } else if (flag >= kFlagCup && flag < kFlagCup + kPlaces) {
        if (Cocoa) Cocoa->TouchEndGoodsRunAct(point, flag - kFlagCup);
    } else if (flag >= kFlagVessel && flag < kFlagVessel + kPlaces) {
        if (IceKitchen) IceKitchen->TouchEndGoodsRunAct(point, flag - kFlagVessel);
    } else if (flag == kFlagBread) {
        if (Bread) Bread->ReleaseOven();
    } else if (flag == kFlagDessert) {
        if (Dessert) Dessert->ReleaseMaker();
    } else if (flag >= kFlagDessertKind && flag < kFlagDessertKind + kDessertKinds) {
        if (Dessert) Dessert->TouchEndGoodsRunAct(point, flag - kFlagDessertKind);
    } else if (flag == kFlagWork) {
        if (PlateWork) PlateWork->TouchEndMainGoodsRunAct(point);
    } else if (flag >= kFlagHolding && flag < kFlagHolding + kPlaces) {
        if (PlateWork) PlateWork->TouchEndPlateRunAct(point, flag - kFlagHolding);
    } else if (flag >= kFlagBreadPlace && flag < kFlagBreadPlace + kPlaces) {
        if (Bread) Bread->TouchEndPlateRunAct(point, flag - kFlagBreadPlace);
    } else if (flag == kFlagDessertPlate) {
        if (Dessert) Dessert->TouchEndPlateRunAct(point);
    }
}

void GameSceneCoffee::PauseUsePropAct(int prop) {
    // Props other than the ice prop have no effect here, and neither does the ice prop when the
    // ice station was not created.
    if (prop == GoodsParentLayer::kIceProp && IceKitchen) IceKitchen->PropIceUseActShow();
}

void GameSceneCoffee::OverUsePropId(int kind) {
    if (!IceKitchen) return;
    // Both rescues act on the ice station alone, and any other kind passes through without effect.
    if (kind == kRescueTrash) IceKitchen->UseOverPropTrash();
    if (kind == kRescueThaw) IceKitchen->UseOverPropThaw();
}
