// One frame of a Barbecue level with its kitchen at the top upgrade and
// every station busy (four grill slots through both ripe stages and the
// burning, the steak oven, three glasses being poured, the piles refilling,
// customers waiting) against the same level frame with the kitchen idle:
// the difference is what the kitchen's timers and bars cost a frame.
#include "bench/LevelBench.h"
#include "restaurants/barbecue/GameScene_8_Barbecue.h"

namespace {

constexpr int kHouse = 7;

// Keeps every station working, as a player who clears each slot as its
// chain ends: gives how many stations were restarted.
int KeepKitchenBusy(GameScene_8_Barbecue* k) {
    int restarted = 0;
    for (int s = 0; s < k->GrillNum; ++s)
        if (k->Grill[s].state == SlotBurnt || !k->GrillBusy[s]) {
            k->TrashDeleteGoods(0, s);
            k->OvenAddFoods(s);
            ++restarted;
        }
    if (k->SteakOvenState == SlotBurnt || k->SteakOvenState == SlotEmpty) {
        k->TrashDeleteGoods(2, 0);
        k->SteakAddOvenFoods();
        ++restarted;
    }
    for (int g = 0; g < k->GlassNum; ++g)
        if (k->GlassState[g] == SlotRipe) k->EmptyGlass(g);
    if (k->PileStock[barbecue::kPileWine] < 1) k->PileStock[barbecue::kPileWine] = 5;
    k->AutoSetGlassAddWater();
    for (int p : {1, 2, 3}) k->AutoReplenishmentFoods(p);
    for (int p : {1, 2, 3}) k->PileRefillState[p] = -1;
    return restarted;
}

void BM_BarbecueLevelFrame(benchmark::State& state) {
    // House 7 at level index 2 with its first eight foods and every kitchen
    // open at the top level.
    bench::RunLevel(state,
                    {.house = kHouse,
                     .items = 12,
                     .atlases = {"SceneGoodsPlist", "SceneGoodsPlist2", "SceneTablePlist"},
                     .foods = 8,
                     .kitchenLevel = 2},
                    &GameScene::GameBarbecue, KeepKitchenBusy);
}

}  // namespace

BENCHMARK(BM_BarbecueLevelFrame)->Apply(bench::LevelFrameRuns);

SB_FRAME_BENCHMARK_MAIN()
