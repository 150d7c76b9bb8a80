// One frame of a Pizza level with its kitchen at the top upgrade and every
// station busy (three ovens baking, the board cutting, cups on their way,
// stocks refilling, customers waiting) against the same level frame with
// the kitchen idle: the difference is what the kitchen's timers, bars and
// markers cost a frame.
#include "bench/LevelBench.h"
#include "restaurants/pizza/GameScene_9_Pizza.h"

namespace {

// Keeps every station going, as a busy player: each oven baking, the board
// cutting what comes out, a cup taken and sprinkled, toppings taken and
// the plate emptied again. Gives how many ovens were filled.
int KeepKitchenBusy(GameScene_9_Pizza* k, int frame) {
    int filled = 0;
    for (int o = 0; o < k->OvenNum; ++o) {
        if (k->Oven[o].state == SlotRipe && !k->BoardBusy) k->OvenFoodsToWork(o);
        if (k->Oven[o].state == SlotBurnt) k->TrashDeleteGoods(1, o);
        if (!k->OvenBusy[o]) {
            k->ClickPizzaPile(o % pizza::kKinds);
            k->ClickMainPizza();
            ++filled;
        }
    }
    k->WorkClickPizza();
    k->TrashDeleteGoods(3, 0);
    k->ClickAddPizzaFoods(frame % pizza::kKinds);
    k->ClickAddPizzaChilliShrimp(frame % 2);
    if (k->CupInHand) k->TrashDeleteGoods(4, 0);
    for (int cup = 0; cup < pizza::kKinds; ++cup)
        if (k->CupOnTable[cup]) {
            k->ClickAddTableDrinks(cup);
            break;
        }
    k->ClickAddTableDust(pizza::kItemDust0 + frame % pizza::kKinds);
    k->ClickDrinksRepair();
    return filled;
}

void BM_PizzaLevelFrame(benchmark::State& state) {
    // House 8 (on the second map) at level index 2, every kitchen at its top
    // level.
    bench::RunLevel(state,
                    {.house = 8,
                     .items = 11,
                     .atlases = {"SceneGoodsPlist", "SceneTablePlist_0", "SceneTablePlist_1"},
                     .kitchenLevel = 2,
                     .map = 1},
                    &GameScene::GamePizza, KeepKitchenBusy);
}

}  // namespace

BENCHMARK(BM_PizzaLevelFrame)->Apply(bench::LevelFrameRuns);

SB_FRAME_BENCHMARK_MAIN()
