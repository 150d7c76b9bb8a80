// One frame of a restaurant level with every station busy against the same
// level frame with the kitchen idle: the difference is what the kitchen's
// timers and bars cost a frame. Biscuits: each oven slot baking, the drinks
// machine filling, customers waiting. Kebab: every grill slot cooking, the
// beer bucket filling and pouring, the pumpkin ovens baking. SandWich: every
// stove slot cooking and every salad plate running its spoil gauge.
#include "bench/LevelBench.h"
#include "engine/render/Sprite.h"
#include "restaurants/biscuits/GameSceneBiscuits.h"
#include "restaurants/kebab/GameScene_7_Kebab.h"
#include "restaurants/sandwich/GameSceneSandWich.h"

namespace {

engine::Vec2 Centre(engine::Node* n) {
    return n->getParent()->convertToWorldSpace(n->getPosition());
}

// Keeps every oven slot baking, as a player who takes each biscuit as it
// ripens: gives how many slots were filled.
int KeepOvenBusy(GameSceneBiscuits* k) {
    int filled = 0;
    for (int s = 0; s < k->OvenNum; ++s) {
        if (k->Oven[s].state != SlotCooking) {
            k->DeleteOvenFood(s);
            k->PileOvenCreateFood(s);
            ++filled;
        }
    }
    return filled;
}

// Keeps every grill slot cooking, the bucket filling and pouring and the
// pumpkin ovens baking, as a player who takes whatever is done.
int KeepKebabBusy(GameScene_7_Kebab* k) {
    int filled = 0;
    for (int s = 0; s < k->GrillNum; ++s) {
        if (k->Grill[s].state == SlotCooking) continue;
        k->DeleteOvenFoodId(s);
        k->PileOvenCreateFood(s, s % kebab::kGrillFoods);
        ++filled;
    }
    for (int g = 0; g < k->GlassNum; ++g)
        if (k->GlassState[g] == SlotRipe) k->DeleteBeerGlass(g);
    if (k->BucketHit && k->BucketState == SlotEmpty &&
        k->ClickBeerBucketWork(Centre(k->BucketHit), true))
        ++filled;
    for (int p = 0; p < k->PlaceNum; ++p)
        if (k->PlaceState[p] != SlotEmpty) k->DeletePumpkinPlace(p);
    for (int o = 0; o < k->OvenNum; ++o) {
        if (!k->OvenHit[o] || k->OvenState[o] != SlotEmpty) continue;
        k->ClickOvenPumpkin(Centre(k->OvenHit[o]), true);
        ++filled;
    }
    return filled;
}

// Keeps every stove slot cooking and every salad plate spoiling afresh.
int KeepSandWichBusy(GameSceneSandWich* k) {
    int filled = 0;
    for (int s = 0; s < k->StoveNum; ++s) {
        if (k->Stove[s].state == SlotCooking) continue;
        k->DeleteOvenFoodId(sandwich::kKitchenStove, s);
        k->CreateFireOvenFoods(s % 2 ? sandwich::kFoodMeat : sandwich::kFoodEgg, s);
        ++filled;
    }
    for (int p = 0; p < k->PlateNum; ++p) {
        if (k->SaladPlateState[p] == 1) continue;
        k->EmptySaladPlate(p);
        k->NewSaladComplete(p, p % 4);
        ++filled;
    }
    return filled;
}

// Each house at level index 2 (no lesson) with its first foods and
// kitchens open.
void BM_BiscuitsLevelFrame(benchmark::State& state) {
    bench::RunLevel(state,
                    {.house = 0, .items = 6, .atlases = {"SceneGoodsPlist", "Scene_Table_0_Plist"}},
                    &GameScene::GameBiscuits, KeepOvenBusy);
}

void BM_KebabLevelFrame(benchmark::State& state) {
    bench::RunLevel(state,
                    {.house = 6, .items = 9, .atlases = {"SceneGoodsPlist", "SceneTablePlist"}},
                    &GameScene::GameKebab, KeepKebabBusy);
}

void BM_SandWichLevelFrame(benchmark::State& state) {
    bench::RunLevel(state,
                    {.house = 5, .items = 11, .atlases = {"SceneGoodsPlist", "SceneTablePlist"}},
                    &GameScene::GameSandWich, KeepSandWichBusy);
}

}  // namespace

BENCHMARK(BM_BiscuitsLevelFrame)->Apply(bench::LevelFrameRuns);
BENCHMARK(BM_KebabLevelFrame)->Apply(bench::LevelFrameRuns);
BENCHMARK(BM_SandWichLevelFrame)->Apply(bench::LevelFrameRuns);

SB_FRAME_BENCHMARK_MAIN()
