// The dishes of every restaurant and party venue: the order pickers that
// choose the food id of a customer's next dish, and the composers that draw
// a dish from its food id.
//
// Pickers (GameFoodMenuMoveComPickers.cpp) read the running level's menu lists
// (GameInfoStateData.MenuKindSum, MenuKindNum, MenuKindFoodId, built at level
// set-up) and move its run counters (MenuShowNum). A kind whose list is
// empty is never divided by: its draw falls back to the lowest non-empty
// kind, and with every list empty the picker gives -1 (logged).
//
// Composers (GameFoodMenuMoveComDishes*.cpp) build a base sprite from a frame
// of the restaurant's atlas and hang the dish's layers on it. Dispatchers
// give null for a food id they do not draw; a family composer given an id
// outside its table gives its bare base. Both log the id. The returned
// sprite is not added anywhere: the caller places and adds it.
#pragma once

namespace engine {
class Sprite;
}  // namespace engine

class GameFoodMenuMoveCom {
public:
    // ---- order pickers ------------------------------------------------------
    static int BiscuitsRandFoodsId();
    static int WaffleRandFoodsId();
    static int FruitpieRandFoodsId();
    static int RandFoodsIdCake();
    static int RandFoodsIdCoffee();
    static int RandFoodsIdSandWich();
    static int GetKebabRandFoodsId();
    static int GetBarbecueFoodsId();
    static int GetPizzaFoodsId();
    static int GetPartyFoodsIdSandbeach();
    static int GetPartyFoodsIdSnowfield();
    // The picker of house 0-8, or of party venue 0-1 when `party`; a dish
    // id, or 0 for a place without a picker.
    static int RandFoodsIdOf(bool party, int place);

    // ---- the dish of an order bubble ---------------------------------------
    // House 0-8, or party 0-1 while LoadingStaticData.BoolParty is set; the
    // dish at its bubble scale, or null.
    static engine::Sprite* HouseMenuFoodSprite(int house, int foodId);

    // ---- biscuit shop ------------------------------------------------------
    static engine::Sprite* BiscuitsMainFoods(int foodId);  // plates 1-5
    static engine::Sprite* BiscuitsDrinks();               // drink 0

    // ---- waffle shop -------------------------------------------------------
    static engine::Sprite* WaffleYuanBing(int foodId);  // circular 1-4
    static engine::Sprite* WaffleFangBing(int foodId);  // square 5-8
    static engine::Sprite* WaffleDrinks();              // drink 0

    // ---- fruit-pie shop ----------------------------------------------------
    static engine::Sprite* FruitpieMainFoods(int foodId);  // pies 0-3
    static engine::Sprite* FruitpieIceCream(int foodId);   // ice creams 4-7
    static engine::Sprite* FruitpieDrinks();               // drink 8

    // ---- cake shop ---------------------------------------------------------
    // 0-9 at the bubble scale.
    static engine::Sprite* SceneFoodSpriteCake(int foodId);
    static engine::Sprite* CakeDessert();              // dessert 1
    static engine::Sprite* CakeDonut(int foodId);      // donuts 2-5
    static engine::Sprite* CakeFoodsCake(int foodId);  // cakes 6-9

    // ---- coffee shop -------------------------------------------------------
    // 0-12. Menu form has the bubble scales, table form `scale`; `base`, when
    // given, becomes the vessel of a mug or glass.
    static engine::Sprite* CoffeeSceneFoodSprite(int foodId, bool menuForm, float scale,
                                                 engine::Sprite* base);
    static engine::Sprite* CoffeeSceneTableFoodSprite(int foodId, float scale,
                                                      engine::Sprite* base);
    static engine::Sprite* CreateCoffeeMugFoodId(int foodId, engine::Sprite* base);    // 1-4
    static engine::Sprite* CreateCoffeeGlassFoodId(int foodId, engine::Sprite* base);  // 5-8
    static engine::Sprite* CreateCoffeeDessertFoodId(int foodId);                      // 9-12

    // ---- sandwich shop -----------------------------------------------------
    static engine::Sprite* SandWichFoodSprite(int foodId);   // 0-11, scaled and offset
    static engine::Sprite* SendWichFoodSalad(int foodId);    // salads 0-3
    static engine::Sprite* SendWichFoodBurrito(int foodId);  // burritos 4-7
    static engine::Sprite* SendWichFoodBread(int foodId);    // sandwiches 8-11

    // ---- kebab shop --------------------------------------------------------
    static engine::Sprite* KebabFoodSprite(int foodId);   // 0-14, scaled and offset
    static engine::Sprite* KebabFoodBeer();               // beer 0
    static engine::Sprite* KebabFoodPumpkin(int foodId);  // pumpkins 1-4
    static engine::Sprite* KebabFoodKebab(int foodId);    // plates 5-14
    // Places and turns grill piece `slot` of a plate of `pieceCount` pieces
    // (2: pair plates 5-10, 3: triple plates 11-14, 4: the four-piece layout);
    // anything else is ignored (logged unless the sprite is null).
    static void SetKebabPost(engine::Sprite* piece, int foodId, int slot, int pieceCount);

    // ---- barbecue ----------------------------------------------------------
    static engine::Sprite* SceneFoodSpriteBarbecue(int foodId);  // 0-28, scaled
    // Main plates 0-15, drawn into `base` when one is given.
    static engine::Sprite* BarbecueMainFoods(int foodId, engine::Sprite* base);
    static engine::Sprite* BarbecueRedWine();         // 16
    static engine::Sprite* BarbecueBeff(int foodId);  // steak plates 17-28

    // ---- pizza shop --------------------------------------------------------
    static engine::Sprite* SceneFoodSpritePizza(int foodId);        // 0-96, scaled
    static engine::Sprite* PizzaPlateFoods(int foodId);             // plates 0-75
    static engine::Sprite* PizzaDrinksFoods(int cup, int topping);  // cup 0-2, topping 0-6

    // ---- beach party -------------------------------------------------------
    static engine::Sprite* PartyFoodSpriteSandbeach(int foodId);  // 0-27, scaled and offset
    static engine::Sprite* PartySandbeachIceCream(int foodId);    // 0-15
    static engine::Sprite* PartySandbeachCoco();                  // 16
    static engine::Sprite* PartySandbeachSausage(int foodId);     // 17-20
    static engine::Sprite* PartySandbeachDrinks(int foodId);      // 21-27

    // ---- snowfield party ---------------------------------------------------
    static engine::Sprite* PartySnowfieldMainFoods(int foodId);  // 0-11
    static engine::Sprite* PartySnowfieldDessert(int foodId);    // 14-32
};
