// The goods of every house and party venue: how many foods and kitchens each
// has, the party's stage, and the dishes the customers of the running level
// may order. The menu builders fill the running level's menu lists
// (GameInfoStateData.MenuKindSum, MenuKindNum, MenuKindFoodId): kind 0 is
// the restaurant's main dish, the other kinds its sides and drinks, and
// every unlocked food adds the dish ids it makes possible.
#pragma once

#include "data/BiscuitsData.h"
#include "data/CakeData.h"
#include "data/CoffeeData.h"
#include "data/DataHouseSandWich.h"
#include "data/DataHouse_7_Kebab.h"
#include "data/FruitpieData.h"
#include "data/WaffleData.h"

class DataHouseGoodsInfo : public BiscuitsData,
                           public WaffleData,
                           public FruitpieData,
                           public CakeData,
                           public CoffeeData,
                           public DataHouseSandWich,
                           public DataHouse_7_Kebab {
public:
    // Foods (kitchens) of house `id` 0-8, 0 for any other id; the party
    // counts of `id` instead when `party` or LoadingStaticData.BoolParty is set.
    static int GetSceneFoodsMaxNum(int id, bool party);
    static int GetSceneKitchenMaxNum(int id, bool party);
    // Beach (0): 12 foods, 10 kitchens; snowfield (1): 15 and 6; others 0.
    static int GetSceneFoodsMaxNumParty(int party);
    static int GetSceneKitchenMaxNumParty(int party);

    // The stage of the current map's party level LoadingStaticData.LevelId:
    // 0 and 1 ordinary levels before the fourth award, 2 and 3 after it, 4
    // and 5 the pink slots, 6 and 7 the battle slots, -1 none.
    static int PartyLevelStage();

    // Clears the menu lists and runs the builder of house `id`, or of party
    // `id` while LoadingStaticData.BoolParty is set.
    void ReadPeopleKindMenuNeedFood(int id);

    // The builders, by restaurant.
    void MenuNeedClearBiscuits();
    void MenuNeedClearWaffle();
    void MenuNeedClearFruitpie();
    void MenuNeedClearCake();
    void MenuNeedClearCoffee();
    void MenuNeedClearSandWich();
    void MenuNeedClearKebab();
    void MenuNeedClearBarbecue();
    void MenuNeedClearPizza();
    void PartyMenuNeedClearSandbeach();
    // Uses the device clock: some dishes differ by day (06:00-17:59) and night.
    void PartyMenuNeedClearSnowfield();
};
