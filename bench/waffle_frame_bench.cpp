// One frame of a waffle-shop level (the station-layer frame) with every
// station busy (all six iron slots baking, the three cups filling, the
// plates dressed, customers waiting) against the same level frame with the
// kitchen idle: the difference is what the six station layers, their slot
// clocks and bars cost a frame.
#include "bench/LevelBench.h"
#include "restaurants/waffle/GameSceneWaffle.h"

namespace {

// Keeps every iron slot baking and every plate dressed, as a player who
// takes each waffle as it ripens: gives how many slots were filled.
int KeepKitchenBusy(GameSceneWaffle* w) {
    int filled = 0;
    for (WaffleGoodsOven* iron :
         {static_cast<WaffleGoodsOven*>(w->YuanOven), static_cast<WaffleGoodsOven*>(w->FangOven)}) {
        for (int s = 0; s < iron->Num; ++s) {
            if (iron->SlotState[s] == FoodUnripe) continue;
            iron->EmptySlot(s);
            iron->StartInFreeSlot();
            ++filled;
        }
    }
    for (WaffleGoodsPlate* plates : {static_cast<WaffleGoodsPlate*>(w->YuanPlate),
                                     static_cast<WaffleGoodsPlate*>(w->FangPlate)}) {
        for (int p = 0; p < plates->Num; ++p) {
            if (plates->PlateFood[p][0] != -1) continue;
            plates->AddPlateFoodFunc(0, plates->Look->waffle);
            plates->AddPlateFoodFunc(1, plates->Look->toppings[0]);
            plates->AddPlateFoodFunc(2, plates->Look->toppings[1]);
        }
    }
    return filled;
}

void BM_WaffleLevelFrame(benchmark::State& state) {
    // House 1 at level index 5 (no lesson), every kitchen at its top level:
    // three slots, plates and cups.
    bench::RunLevel(state,
                    {.house = 1,
                     .items = 7,
                     .atlases = {"SceneOtherPlist", "Scene_Table_Plist"},
                     .levelIndex = 5,
                     .kitchenLevel = 2},
                    &GameScene::GameWaffle, KeepKitchenBusy);
}

}  // namespace

BENCHMARK(BM_WaffleLevelFrame)->Apply(bench::LevelFrameRuns);

SB_FRAME_BENCHMARK_MAIN()
