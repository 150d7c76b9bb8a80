// The restaurant of a level: a house 0-8, or in a party level a venue.
#pragma once

enum EnumSceneHouseId : int {
    SceneBiscuits = 0,
    SceneWaffle = 1,
    SceneFruitpie = 2,
    SceneCake = 3,
    SceneCoffee = 4,
    SceneSandWich = 5,
    SceneKebab = 6,
    SceneBarbecue = 7,
    ScenePizza = 8,
};

enum EnumMapTpyedef : int {
    MapSandbeach = 0,
    MapSnowfield = 1,
};
