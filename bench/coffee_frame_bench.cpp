// One frame of a coffee-shop level (the station-layer frame) with every
// station busy (the cocoa machine brewing, the ice maker freezing and the
// vessels thawing, the bread oven and the dessert maker at work, drinks on
// the work plate and the holding plates, customers waiting) against the
// same level frame with the kitchen idle: the difference is what the six
// station layers, their clocks and bars cost a frame.
#include "bench/LevelBench.h"
#include "engine/render/Sprite.h"
#include "restaurants/coffee/GameSceneCoffee.h"

namespace {

using namespace coffee;

engine::Vec2 World(engine::Node* n) {
    return n->getParent()->convertToWorldSpace(n->getPosition());
}

// Keeps every station working as a player who takes each thing as it is
// made: gives how many things were started.
int KeepKitchenBusy(GameSceneCoffee* k) {
    int started = 0;
    for (int c = 0; c < kPlaces; ++c) k->Cocoa->DeleteGoodsNodeNum(c);
    if (k->Cocoa->State == FoodNull) {
        k->Cocoa->ClickFlourPile(World(k->Cocoa->MachineHit), true);
        ++started;
    }
    for (int v = 0; v < kPlaces; ++v)
        if (k->IceKitchen->IceVesselState[v] == 2) k->IceKitchen->DeleteGoodsNodeNum(v);
    for (int s = 0; s < kPlaces; ++s) {
        if (k->IceKitchen->MakerState[s] == FoodNull) ++started;
        k->IceKitchen->CreateOvenFood();
    }
    for (int p = 0; p < kPlaces; ++p)
        if (k->Bread->BoolCupFood[p]) k->Bread->CreatePeopleMoveFood(p, {0, 0});
    if (k->Bread->State == FoodNull)
        started += k->Bread->ClickFlourPile(World(k->Bread->OvenHit), true);
    if (k->Dessert->State == FoodNull)
        started += k->Dessert->ClickFlourPile(World(k->Dessert->MakerHit), true);
    k->Dessert->ClearPlate();
    for (int kind = 0; kind < kDessertKinds; ++kind) k->Dessert->AddPlateFoodFunc(kind);
    CoffeeGoodsPlateWork* plate = k->PlateWork;
    plate->ClearWorkPlate();
    for (int i : {kIngGlass, kIngIce, kIngCocoa, kIngFood3}) plate->AddPlateFoodFunc(i);
    plate->AddFoodPlateVessel();
    for (int i : {kIngMug, kIngMilk, kIngMatcha}) plate->AddPlateFoodFunc(i);
    return started;
}

// Level index 5 (no lesson), every kitchen at its top level: three places
// each.
void BM_CoffeeLevelFrame(benchmark::State& state) {
    bench::RunLevel(state,
                    {.house = kHouse,
                     .items = 10,
                     .atlases = {"FoodsMenuPlist", "SceneOtherPlist", "Scene_Table_Plist"},
                     .levelIndex = 5,
                     .kitchens = 6,
                     .kitchenLevel = 2},
                    &GameScene::GameCoffee, KeepKitchenBusy);
}

}  // namespace

BENCHMARK(BM_CoffeeLevelFrame)->Apply(bench::LevelFrameRuns);

SB_FRAME_BENCHMARK_MAIN()
