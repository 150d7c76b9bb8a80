// The dish composers: food id to frames, z orders, positions, scales and
// turns per composer; ids outside the tables; given base sprites; the kebab
// piece layout; and every orderable dish found in the shipped atlases.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/GlobalRecords.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "level/orders/GameFoodMenuMoveCom.h"
#include "tests/src/level/DishTree.h"
#include "tests/src/toolkit/ToolkitFixture.h"

namespace {

using Com = GameFoodMenuMoveCom;
using Lines = std::vector<std::string>;
using Make = std::function<engine::Sprite*()>;

// DescribeDish gets one of these folder prefixes with each dish, and the expected trees spell
// frame names without it. A prefix ends where the names in its cases start to differ. The biscuit
// one stops at the level folder because its cases draw from both Kitchen_Plate and Kitchen_Drinks,
// while the waffle one goes down to Kitchen_Plate, so the waffle drink case passes a literal
// folder of its own.
constexpr const char* kBiscuits = "GameScene/Scene_0_level/";
constexpr const char* kWaffle = "GameScene/Scene_1_level/Kitchen_Plate/";
constexpr const char* kFruitpie = "GameScene/Scene_2_level/SceneGoods/";
constexpr const char* kCake = "GameScene/Scene_3_level/SceneGoods/";
constexpr const char* kCoffee = "GameScene/Scene_4_level/SceneGoods/";
constexpr const char* kSandWich = "GameScene/Scene_5_level/";
constexpr const char* kKebab = "GameScene/Scene_6_level/SceneGoods/";
constexpr const char* kBarbecue = "GameScene/Scene_7_level/SceneGoods/";
constexpr const char* kPizza = "GameScene/Scene_8_level/";
constexpr const char* kBeach = "GameScene/Party/Party_0_level/SceneGoods/";
constexpr const char* kSnow = "GameScene/Party/Party_1_level/";

class DishSpritesTest : public sbtest::ToolkitTest {
protected:
    // The base set-up runs first, then the shipped assets are switched on, and only then are the
    // atlases loaded. The composers look their pictures up by frame name, so the frames have to be
    // in the cache before a test builds its first dish.
    void SetUp() override {
        ToolkitTest::SetUp();
        useShippedAssets();
        for (const char* atlas : sbtest::kDishAtlases) {
            // An atlas that adds no frames ends the set-up with a fatal failure, and gtest then
            // skips the test body. The message names the atlas, which is easier to trace than a
            // long list of wrong trees.
            ASSERT_GT(engine::SpriteFrameCache::instance().addSpriteFramesWithFile(atlas), 0u)
                << atlas;
        }
    }

    // The bubble dish of a house (party false) or venue (party true).
    static Make bubble(bool party, int house, int id) {
        // The lambda copies party, house and id, and touches BoolParty only when it is called.
        // That delay matters: a table is built in full before its first case runs, so setting the
        // flag while building would leave just the last value for every row. The flag stays as set
        // after the call, and cases that call a composer directly do not set it.
        return [=] {
            LoadingStaticData.BoolParty = party;
            return Com::HouseMenuFoodSprite(house, id);
        };
    }
};

// One row of a dish table. Here make is a function and not a finished sprite, so each dish is
// built inside the loop, right before it is compared. The first entry of tree is the base sprite
// with its own scale, offset or turn; each further entry is one layer on it, listed from the
// lowest z order up.
struct DishCase {
    const char* name;
    Make make;
    const char* prefix;
    Lines tree;
};

// Bubble cases go through the house dispatcher and direct cases through a single composer. The
// difference shows in the first entry: biscuit plate 1 in a bubble has its base scaled to 0.56,
// while plate 5 straight from BiscuitsMainFoods lists no scale. A composer that began to scale its
// own base would break the direct cases.
TEST_F(DishSpritesTest, DishTreesOfTheFirstMapShops) {
    // Layer order carries meaning in these rows. Waffle toppings sit at their frame number plus 2,
    // so Food_1 is at z 3 and Food_5 at z 7. The fruit-pie drink is the odd one, with its filling
    // at z -1, behind the glass. Coffee sides depend on the vessel: chocolate is at z 15 beside a
    // mug but z 7 beside a glass, and matcha moves from 13 to 6, so both fall below the glass at z
    // 10. Milk stays at 16 in either case.
    const DishCase cases[] = {
        {"biscuit plate 1",
         bubble(false, 0, 1),
         kBiscuits,
         {"Kitchen_Plate/Plate_bg.png s0.56", "Kitchen_Plate/Food_0.png z2 overlay"}},
        {"biscuit plate 5",
         [] { return Com::BiscuitsMainFoods(5); },
         kBiscuits,
         {"Kitchen_Plate/Plate_bg.png", "Kitchen_Plate/Food_0.png z2 overlay",
          "Kitchen_Plate/Food_3.png z5 overlay", "Kitchen_Plate/Food_4.png z6 overlay"}},
        {"biscuit drink",
         bubble(false, 0, 0),
         kBiscuits,
         {"Kitchen_Drinks/Food_Null.png s0.85", "Kitchen_Drinks/Food_Full.png z2 overlay"}},
        {"waffle 8",
         bubble(false, 1, 8),
         kWaffle,
         {"Plate_F_bg.png s0.65", "Food_1.png z3 at 69,63", "Food_4.png z6 at 127,67",
          "Food_5.png z7 at 97,39"}},
        {"waffle 5",
         [] { return Com::WaffleFangBing(5); },
         kWaffle,
         {"Plate_F_bg.png", "Food_1.png z3 at 69,63"}},
        {"waffle 4",
         [] { return Com::WaffleYuanBing(4); },
         kWaffle,
         {"Plate_Y_bg.png", "Food_0.png z2 at 86,54", "Food_2.png z4 at 88,47",
          "Food_3.png z5 at 79,80"}},
        {"waffle drink",
         bubble(false, 1, 0),
         "GameScene/Scene_1_level/Kitchen_Drinks/",
         {"Food_Null.png s0.9", "Food_Full.png z2 overlay"}},
        {"pie 3",
         bubble(false, 2, 3),
         kFruitpie,
         {"Ripe_Food_1.png s0.5", "Ripe_Pinguo_Caomei.png z3 at 92,71"}},
        {"pie 2",
         [] { return Com::FruitpieMainFoods(2); },
         kFruitpie,
         {"Ripe_Food_0.png", "Ripe_Lanmei_Caomei.png z3 at 88,72"}},
        {"ice cream 7 in a bubble",
         bubble(false, 2, 7),
         kFruitpie,
         {"Ice_Food_Move.png s0.6 r15", "Ice_Food_Add_6.png z2 at 47,91",
          "Ice_Food_Add_7.png z3 at 46,130"}},
        {"ice cream 6 at a station",
         [] { return Com::FruitpieIceCream(6); },
         kFruitpie,
         {"Ice_Food_Move.png", "Ice_Food_Add_7.png z3 at 46,130"}},
        {"fruit-pie drink",
         bubble(false, 2, 8),
         kFruitpie,
         {"Food_Null.png s0.65 pos 5,0", "Food_Full.png z-1 at 36,54"}},
        {"cake drink", bubble(false, 3, 0), kCake, {"Drinks_Node.png s0.75"}},
        {"cake dessert", bubble(false, 3, 1), kCake, {"Food_7.png s0.75 pos 1,3"}},
        {"donut 5",
         bubble(false, 3, 5),
         kCake,
         {"Plate_Food_0.png s0.75", "Plate_Food_1.png z2 at 55,51",
          "Plate_Food_2.png z3 at 55,53"}},
        {"cake 8",
         bubble(false, 3, 8),
         kCake,
         {"Plate_Food_3.png s0.65", "Plate_Food_5.png z3 at 51,85"}},
        {"cake 9",
         [] { return Com::CakeFoodsCake(9); },
         kCake,
         {"Plate_Food_3.png", "Plate_Food_4.png z3 at 50,73", "Plate_Food_N.png z3 at 51,85"}},
        {"coffee bread", bubble(false, 4, 0), kCoffee, {"Table_Food_9.png s0.9"}},
        {"coffee mug 3",
         bubble(false, 4, 3),
         kCoffee,
         {"Plate_Drinks.png s0.56", "MugComb/Mug_Food.png z10 at 79,80",
          "MugComb/Comb_7.png z11 at 87,112", "Drinks_Chocolate_Base.png z12 at 79,57",
          "Drinks_Chocolate.png z15 at 109,37"}},
        {"coffee mug 4",
         bubble(false, 4, 4),
         kCoffee,
         {"Plate_Drinks.png s0.56", "MugComb/Mug_Food.png z10 at 79,80",
          "MugComb/Comb_8.png z11 at 87,112", "Drinks_Matcha.png z13 at 136,45",
          "Drinks_Milk.png z16 at 47,40"}},
        {"coffee glass 8 on a table",
         [] { return Com::CoffeeSceneTableFoodSprite(8, 0.8f, nullptr); },
         kCoffee,
         {"Plate_Drinks.png s0.8", "Drinks_Matcha.png z6 at 136,45",
          "GlassComb/Glass_Food.png z10 at 91,87", "GlassComb/Glass_Comb_16.png z11 at 86,112",
          "Drinks_Milk.png z16 at 47,40"}},
        {"coffee glass 7",
         bubble(false, 4, 7),
         kCoffee,
         {"Plate_Drinks.png s0.56", "Drinks_Chocolate_Base.png z5 at 79,57",
          "Drinks_Chocolate.png z7 at 110,27", "GlassComb/Glass_Food.png z10 at 91,87",
          "GlassComb/Glass_Comb_15.png z11 at 86,112"}},
        {"coffee dessert 10",
         bubble(false, 4, 10),
         kCoffee,
         {"Plate_Dessert.png s0.55", "Table_Food_8_2.png z4 at 105,88",
          "Table_Food_8_0.png z6 at 110,52"}},
        {"coffee dessert 12",
         [] { return Com::CreateCoffeeDessertFoodId(12); },
         kCoffee,
         {"Plate_Dessert.png", "Table_Food_8_2.png z4 at 105,88", "Table_Food_8_1.png z5 at 50,70",
          "Table_Food_8_0.png z6 at 110,52"}},
    };
    for (const DishCase& c : cases) {
        // EXPECT keeps the loop going after a wrong tree, so one run reports every bad row, and
        // the row's name tells which dish it was.
        EXPECT_EQ(sbtest::DescribeDish(c.make(), c.prefix), c.tree) << c.name;
    }
}

// Sandwich 9 and 11 show that positions depend on the whole filling and not on the piece alone:
// the green layer moves from 75,55 to 70,52 once tomato joins, and the top moves from 55,53 to
// 54,55. The z orders stay put, with the base at the bottom and the top at z 10. Burrito 7 keeps
// all its layers at 61,66.5 and varies only the z order.
TEST_F(DishSpritesTest, DishTreesOfTheSecondMapShops) {
    // On a kebab plate the z order belongs to the grill food and the place belongs to the slot.
    // Foods 3, 2, 0 and 1 are at z 2, 3, 4 and 5 in every kebab row, while food 3 lies at 82,89 on
    // plate 10, 75,96 on plate 12 and 69,100 on plate 14. Steaks 17, 22 and 28 carry one, two and
    // three pieces of the same frame; the single piece takes z 3, the second z 4, and the third
    // goes beneath at z 2. Main plates 14 and 15 differ only in r3 against r4.
    const DishCase cases[] = {
        {"salad 2",
         bubble(false, 5, 2),
         kSandWich,
         {"SaladFoods/Salad_Plate.png s0.75 pos 2,10", "SaladFoods/Goods_2.png z2 at 65.5,60"}},
        {"burrito 7",
         bubble(false, 5, 7),
         kSandWich,
         {"MainFoods/Burrito_Base.png s0.64 pos 3,3", "MainFoods/Burrito_Potato.png z3 at 61,66.5",
          "MainFoods/Burrito_Egg.png z5 at 61,66.5", "MainFoods/Burrito_Onion.png z8 at 61,66.5",
          "MainFoods/Burrito_Top.png z10 at 61,66.5"}},
        {"sandwich 9",
         [] { return Com::SendWichFoodBread(9); },
         kSandWich,
         {"MainFoods/Sandwich_Base.png", "MainFoods/Sandwich_Green.png z3 at 75,55",
          "MainFoods/Sandwich_Meat.png z5 at 86,53", "MainFoods/Sandwich_Top.png z10 at 55,53"}},
        {"sandwich 11",
         bubble(false, 5, 11),
         kSandWich,
         {"MainFoods/Sandwich_Base.png s0.68 pos 8,0", "MainFoods/Sandwich_Green.png z3 at 70,52",
          "MainFoods/Sandwich_Meat.png z5 at 75,52", "MainFoods/Sandwich_Tomato.png z8 at 62,50",
          "MainFoods/Sandwich_Top.png z10 at 54,55"}},
        {"beer",
         bubble(false, 6, 0),
         kKebab,
         {"BeerFoods/BeerGlass.png s0.58 pos 5,3", "BeerFoods/BeerGlass_Water.png z2 at 55,94"}},
        {"pumpkin 4",
         bubble(false, 6, 4),
         kKebab,
         {"Pumpkin/Pumpkin_Main.png s0.65 pos 2,5", "Pumpkin/Pumpkin_Mushroom.png z2 overlay",
          "Pumpkin/Pumpkin_Chili.png z3 overlay"}},
        {"pumpkin 1",
         [] { return Com::KebabFoodPumpkin(1); },
         kKebab,
         {"Pumpkin/Pumpkin_Main.png"}},
        {"kebab 5",
         bubble(false, 6, 5),
         kKebab,
         {"Plate_Work.png s0.58", "GrillFoods/Ripe_0_Foods.png z4 at 83,85 r-8.23",
          "GrillFoods/Ripe_1_Foods.png z5 at 96,58 r5"}},
        {"kebab 10",
         [] { return Com::KebabFoodKebab(10); },
         kKebab,
         {"Plate_Work.png", "GrillFoods/Ripe_3_Foods.png z2 at 82,89 r-10",
          "GrillFoods/Ripe_2_Foods.png z3 at 103,61 r5"}},
        // Grill foods 0, 1 and 3: 1 above 0, 3 beneath both.
        {"kebab 12",
         bubble(false, 6, 12),
         kKebab,
         {"Plate_Work.png s0.58", "GrillFoods/Ripe_3_Foods.png z2 at 75,96 r-10",
          "GrillFoods/Ripe_0_Foods.png z4 at 93,74 r-7.5",
          "GrillFoods/Ripe_1_Foods.png z5 at 105,49"}},
        {"kebab 14",
         [] { return Com::KebabFoodKebab(14); },
         kKebab,
         {"Plate_Work.png", "GrillFoods/Ripe_3_Foods.png z2 at 69,100 r-12",
          "GrillFoods/Ripe_2_Foods.png z3 at 92,79 r-3",
          "GrillFoods/Ripe_1_Foods.png z5 at 112,51 r2"}},
        {"main plate 14",
         bubble(false, 7, 14),
         kBarbecue,
         {"MainKaoRou/Plate_Node.png s0.55", "MainKaoRou/Plate_Shucai.png z2 at 119,69",
          "MainKaoRou/r3.png z3 at 120,88", "MainKaoRou/Plate_Tudou.png z5 at 46,72",
          "MainKaoRou/Plate_Tomato.png z5 at 138,44",
          "MainKaoRou/Plate_Jiangliao.png z12 at 83,40 s0.85"}},
        {"main plate 15",
         bubble(false, 7, 15),
         kBarbecue,
         {"MainKaoRou/Plate_Node.png s0.55", "MainKaoRou/Plate_Shucai.png z2 at 119,69",
          "MainKaoRou/r4.png z3 at 120,88", "MainKaoRou/Plate_Tudou.png z5 at 46,72",
          "MainKaoRou/Plate_Tomato.png z5 at 138,44",
          "MainKaoRou/Plate_Jiangliao.png z12 at 83,40 s0.85"}},
        {"main plate 9",
         [] { return Com::BarbecueMainFoods(9, nullptr); },
         kBarbecue,
         {"MainKaoRou/Plate_Node.png", "MainKaoRou/Plate_Shucai.png z2 at 119,69",
          "MainKaoRou/r3.png z3 at 120,88", "MainKaoRou/Plate_Tudou.png z5 at 46,72",
          "MainKaoRou/Plate_Tomato.png z5 at 138,44"}},
        {"red wine",
         bubble(false, 7, 16),
         kBarbecue,
         {"RedWine/Cup_Node.png s0.55 pos 0,3", "RedWine/Cup_Water.png z2 at 38,78",
          "RedWine/Cup_Node_Top.png z3 at 34,91"}},
        {"steak 17",
         bubble(false, 7, 17),
         kBarbecue,
         {"Steak/Plate_Node.png s0.65", "Steak/Plate_Rou.png z3 at 43,54"}},
        {"steak 22",
         [] { return Com::BarbecueBeff(22); },
         kBarbecue,
         {"Steak/Plate_Node.png", "Steak/Plate_Rou.png z3 at 43,54",
          "Steak/Plate_Rou.png z4 at 65,35", "Steak/Plate_HuaCai.png z6 at 119,48"}},
        {"steak 28",
         bubble(false, 7, 28),
         kBarbecue,
         {"Steak/Plate_Node.png s0.65", "Steak/Plate_Rou.png z2 at 49,77",
          "Steak/Plate_Rou.png z3 at 43,54", "Steak/Plate_Rou.png z4 at 65,35",
          "Steak/Plate_NingMeng.png z5 at 105,77", "Steak/Plate_HuaCai.png z6 at 119,48"}},
    };
    for (const DishCase& c : cases) {
        EXPECT_EQ(sbtest::DescribeDish(c.make(), c.prefix), c.tree) << c.name;
    }
}

// Plates 0 to 35 hold slices of one kind and fit kind * 12 + topping * 3 + slices - 1, with
// toppings in the order none, chili, shrimp, both. Id 4 is 0 + 3 + 1, two slices of kind 0 with
// chili; id 35 is 24 + 9 + 2, three of kind 2 with both. Mixed triples start at 48 and step by 7
// per topping: 62 - 48 = 14 = 2 * 7, so it is the mix of 48 with shrimp.
TEST_F(DishSpritesTest, PizzaPlatesFollowTheirNumbering) {
    // Shared start of the slice frame names. The kind comes next, then 1, 3 or 5 for the first,
    // second or third slice. Each slice has a fixed place and lies below the one before: z 6, then
    // 5, then 4. In case 47 the first slice is therefore 1_1 and the second 2_3.
    const std::string s1 = "PizzaFoods/Smash/Id_";
    // Drinks follow the plates from id 76, seven to a cup: cup = (id - 76) / 7, and the remainder
    // picks the Com frame. Id 89 gives 13, so cup 1 and frame 1_6, the last of that cup; id 90
    // gives 14, so cup 2 and frame 2_0. The pair pins the boundary between two cups.
    const DishCase cases[] = {
        {"0: one slice of kind 0",
         bubble(false, 8, 0),
         kPizza,
         {"PizzaFoods/Smash/Plate_Node.png s0.65", s1 + "0_1.png z6 at 59,52 s0.9"}},
        {"4: two of kind 0, chili",
         bubble(false, 8, 4),
         kPizza,
         {"PizzaFoods/Smash/Plate_Node.png s0.65", "PizzaFoods/Smash/Plate_Chili.png z3 at 121,42",
          s1 + "0_3.png z5 at 58,97 s0.9", s1 + "0_1.png z6 at 59,52 s0.9"}},
        {"35: three of kind 2, both",
         [] { return Com::PizzaPlateFoods(35); },
         kPizza,
         {"PizzaFoods/Smash/Plate_Node.png", "PizzaFoods/Smash/Plate_Chili.png z3 at 121,42",
          s1 + "2_5.png z4 at 104,101 s0.9", s1 + "2_3.png z5 at 58,97 s0.9",
          s1 + "2_1.png z6 at 59,52 s0.9", "PizzaFoods/Smash/Plate_Shrimp.png z8 at 144,82 s0.85"}},
        {"47: kinds 1 and 2, both",
         bubble(false, 8, 47),
         kPizza,
         {"PizzaFoods/Smash/Plate_Node.png s0.65", "PizzaFoods/Smash/Plate_Chili.png z3 at 121,42",
          s1 + "2_3.png z5 at 58,97 s0.9", s1 + "1_1.png z6 at 59,52 s0.9",
          "PizzaFoods/Smash/Plate_Shrimp.png z8 at 144,82 s0.85"}},
        {"48: kinds 0, 0, 1, none",
         bubble(false, 8, 48),
         kPizza,
         {"PizzaFoods/Smash/Plate_Node.png s0.65", s1 + "1_5.png z4 at 104,101 s0.9",
          s1 + "0_3.png z5 at 58,97 s0.9", s1 + "0_1.png z6 at 59,52 s0.9"}},
        {"62: kinds 0, 0, 1, shrimp",
         [] { return Com::PizzaPlateFoods(62); },
         kPizza,
         {"PizzaFoods/Smash/Plate_Node.png", s1 + "1_5.png z4 at 104,101 s0.9",
          s1 + "0_3.png z5 at 58,97 s0.9", s1 + "0_1.png z6 at 59,52 s0.9",
          "PizzaFoods/Smash/Plate_Shrimp.png z8 at 144,82 s0.85"}},
        {"drink 76",
         bubble(false, 8, 76),
         kPizza,
         {"Drinks/Cup_Node_0.png s0.6", "Drinks/DrinksDust/Com_0_0.png z5 overlay",
          "Drinks/Cup_Top_0.png z10 overlay"}},
        {"drink 89",
         bubble(false, 8, 89),
         kPizza,
         {"Drinks/Cup_Node_1.png s0.6", "Drinks/DrinksDust/Com_1_6.png z5 overlay",
          "Drinks/Cup_Top_1.png z10 overlay"}},
        {"drink 90",
         bubble(false, 8, 90),
         kPizza,
         {"Drinks/Cup_Node_2.png s0.6", "Drinks/DrinksDust/Com_2_0.png z5 overlay",
          "Drinks/Cup_Top_2.png z10 overlay"}},
    };
    for (const DishCase& c : cases) {
        EXPECT_EQ(sbtest::DescribeDish(c.make(), c.prefix), c.tree) << c.name;
    }
}

// Both venues number their dishes from 0, so the party flag that bubble sets is what separates
// them from houses 0 and 1. The rows sample the low end, the high end and the change from one
// composer to the next, such as ice cream 15 followed by the coconut at 16.
TEST_F(DishSpritesTest, DishTreesOfThePartyVenues) {
    // Ice creams 0, 9 and 15 carry none, two and all four of the toppings, and Aoliao and Mangguo
    // share z 4. For drinks 25 and 27 the Water frame is the id minus 21, giving 4 and 6.
    // Snowfield desserts are laid out by how many logos they hold: Foods_Logo_0 lies at 73,74
    // alone but at 87,63 as the second of two. A logo may also repeat, as Foods_Logo_1 does in
    // dessert 28.
    const DishCase cases[] = {
        {"ice cream 0",
         bubble(true, 0, 0),
         kBeach,
         {"IceGoods/Ice_Vessel.png s0.7 pos 0,10", "IceGoods/Ice_Main.png z2 overlay"}},
        {"ice cream 9",
         [] { return Com::PartySandbeachIceCream(9); },
         kBeach,
         {"IceGoods/Ice_Vessel.png", "IceGoods/Ice_Main.png z2 overlay",
          "IceGoods/Ice_Aoliao.png z4 overlay", "IceGoods/Ice_Xigua.png z5 overlay"}},
        {"ice cream 15",
         bubble(true, 0, 15),
         kBeach,
         {"IceGoods/Ice_Vessel.png s0.7 pos 0,10", "IceGoods/Ice_Main.png z2 overlay",
          "IceGoods/Ice_CaoMei.png z3 overlay", "IceGoods/Ice_Aoliao.png z4 overlay",
          "IceGoods/Ice_Mangguo.png z4 overlay", "IceGoods/Ice_Xigua.png z5 overlay"}},
        {"coconut", bubble(true, 0, 16), kBeach, {"Pile_Coco_0.png s0.8 pos 2,5"}},
        {"sausage 19",
         bubble(true, 0, 19),
         kBeach,
         {"Sausage/Vessel_Node.png s0.7", "Sausage/Vessel_0.png z2 overlay",
          "Sausage/Vessel_2.png z4 overlay"}},
        {"drink 25",
         bubble(true, 0, 25),
         kBeach,
         {"Drinks/Plate_Drinks.png s0.65 pos 0,8", "Drinks/Water_4.png z2 overlay",
          "Drinks/Ice_Goods.png z3 overlay", "Drinks/Adorn_2.png z9 overlay",
          "Drinks/Plate_Drinks_Top.png z10 overlay", "Drinks/Adorn_1.png z12 at 92,115 s0.8"}},
        {"drink 27",
         [] { return Com::PartySandbeachDrinks(27); },
         kBeach,
         {"Drinks/Plate_Drinks.png", "Drinks/Water_6.png z2 overlay",
          "Drinks/Ice_Goods.png z3 overlay", "Drinks/Adorn_2.png z9 overlay",
          "Drinks/Plate_Drinks_Top.png z10 overlay", "Drinks/Adorn_0.png z12 at 36,36 s0.8",
          "Drinks/Adorn_1.png z12 at 92,115 s0.8"}},
        {"main food 0", bubble(true, 1, 0), kSnow, {"MainCom/ComFoods_0.png s0.8"}},
        {"main food 11", bubble(true, 1, 11), kSnow, {"MainCom/ComFoods_11.png s0.75"}},
        {"dessert 14",
         bubble(true, 1, 14),
         kSnow,
         {"MatchFoods/Match_Vessel.png s0.75", "MatchFoods/Foods_Logo_0.png z2 at 73,74"}},
        {"dessert 21",
         bubble(true, 1, 21),
         kSnow,
         {"MatchFoods/Match_Vessel.png s0.75", "MatchFoods/Foods_Logo_2.png z2 at 58,86",
          "MatchFoods/Foods_Logo_0.png z3 at 87,63"}},
        {"dessert 28",
         [] { return Com::PartySnowfieldDessert(28); },
         kSnow,
         {"MatchFoods/Match_Vessel.png", "MatchFoods/Foods_Logo_2.png z2 at 85,95",
          "MatchFoods/Foods_Logo_1.png z3 at 46,70", "MatchFoods/Foods_Logo_1.png z4 at 91,59"}},
    };
    for (const DishCase& c : cases) {
        EXPECT_EQ(sbtest::DescribeDish(c.make(), c.prefix), c.tree) << c.name;
    }
}

// Has the fields of DishCase, but its rows must also leave a log line, which the loop checks
// separately from the tree.
struct OutsideCase {
    const char* name;
    Make make;
    const char* prefix;
    Lines tree;  // {"(none)"} for no picture
};

// What comes back depends on the level of the call. Most dispatchers give no sprite for an id past
// their range, while a composer called directly still returns its base without the id's layers.
// Pizza is the exception among the dispatchers: -1, 97 and 1000000 all give the empty plate at
// bubble scale. The barbecue main plate keeps its Plate_Shucai layer even for -1 and 16, since
// that layer does not depend on the id.
TEST_F(DishSpritesTest, IdsOutsideATableGiveNoneOrTheBareBaseWithALogLine) {
    // Several of these ids are valid dishes of the same shop, only not for the composer called.
    // Pizza id 76 is a drink, so PizzaPlateFoods gives a bare plate; kebab id 4 is a pumpkin;
    // beach id 16 is the coconut, one below the first sausage. Other rows sit just past the end of
    // a menu, such as 29 for barbecue, whose last dish is 28.
    const OutsideCase cases[] = {
        {"biscuits bubble 6", bubble(false, 0, 6), "", {"(none)"}},
        {"fruit-pie bubble 9", bubble(false, 2, 9), "", {"(none)"}},
        {"house 9", bubble(false, 9, 0), "", {"(none)"}},
        {"house -1", bubble(false, -1, 0), "", {"(none)"}},
        {"party 2", bubble(true, 2, 0), "", {"(none)"}},
        {"snowfield 12", bubble(true, 1, 12), "", {"(none)"}},
        {"snowfield 33", bubble(true, 1, 33), "", {"(none)"}},
        {"cake 10", [] { return Com::SceneFoodSpriteCake(10); }, "", {"(none)"}},
        {"coffee 13",
         [] { return Com::CoffeeSceneFoodSprite(13, true, 1, nullptr); },
         "",
         {"(none)"}},
        {"coffee -1",
         [] { return Com::CoffeeSceneTableFoodSprite(-1, 1, nullptr); },
         "",
         {"(none)"}},
        {"sandwich 12", [] { return Com::SandWichFoodSprite(12); }, "", {"(none)"}},
        {"kebab 15", [] { return Com::KebabFoodSprite(15); }, "", {"(none)"}},
        {"barbecue 29", [] { return Com::SceneFoodSpriteBarbecue(29); }, "", {"(none)"}},
        {"beach 28", [] { return Com::PartyFoodSpriteSandbeach(28); }, "", {"(none)"}},
        {"biscuit plate 0",
         [] { return Com::BiscuitsMainFoods(0); },
         kBiscuits,
         {"Kitchen_Plate/Plate_bg.png"}},
        {"waffle 9", [] { return Com::WaffleFangBing(9); }, kWaffle, {"Plate_F_bg.png"}},
        {"kebab plate 4", [] { return Com::KebabFoodKebab(4); }, kKebab, {"Plate_Work.png"}},
        {"kebab plate 15", [] { return Com::KebabFoodKebab(15); }, kKebab, {"Plate_Work.png"}},
        {"main plate 16",
         [] { return Com::BarbecueMainFoods(16, nullptr); },
         kBarbecue,
         {"MainKaoRou/Plate_Node.png", "MainKaoRou/Plate_Shucai.png z2 at 119,69"}},
        {"main plate -1",
         [] { return Com::BarbecueMainFoods(-1, nullptr); },
         kBarbecue,
         {"MainKaoRou/Plate_Node.png", "MainKaoRou/Plate_Shucai.png z2 at 119,69"}},
        {"steak 29", [] { return Com::BarbecueBeff(29); }, kBarbecue, {"Steak/Plate_Node.png"}},
        {"pizza plate 76",
         [] { return Com::PizzaPlateFoods(76); },
         kPizza,
         {"PizzaFoods/Smash/Plate_Node.png"}},
        {"pizza bubble -1",
         bubble(false, 8, -1),
         kPizza,
         {"PizzaFoods/Smash/Plate_Node.png s0.65"}},
        {"pizza bubble 97",
         bubble(false, 8, 97),
         kPizza,
         {"PizzaFoods/Smash/Plate_Node.png s0.65"}},
        {"pizza 1000000",
         [] { return Com::SceneFoodSpritePizza(1000000); },
         kPizza,
         {"PizzaFoods/Smash/Plate_Node.png s0.65"}},
        {"dessert 13",
         [] { return Com::PartySnowfieldDessert(13); },
         kSnow,
         {"MatchFoods/Match_Vessel.png"}},
        {"mug 5",
         [] { return Com::CreateCoffeeMugFoodId(5, nullptr); },
         kCoffee,
         {"Plate_Drinks.png"}},
        {"sausage 16",
         [] { return Com::PartySandbeachSausage(16); },
         kBeach,
         {"Sausage/Vessel_Node.png"}},
    };
    for (const OutsideCase& c : cases) {
        // A fresh capture for each row, so a line logged by an earlier case cannot satisfy the
        // check of a later one.
        engine::LogCapture log;
        EXPECT_EQ(sbtest::DescribeDish(c.make(), c.prefix), c.tree) << c.name;
        EXPECT_GE(log.count(), 1u) << c.name;
    }
}

// The id has to appear in the log as the caller passed it, minus sign included. A dispatcher that
// logged an id after shifting it to a sub-table's own numbering would fail here.
TEST_F(DishSpritesTest, TheBarbecueDispatcherLogsTheBareId) {
    engine::LogCapture log;
    EXPECT_EQ(Com::SceneFoodSpriteBarbecue(-3), nullptr);
    // Fatal on purpose: calling front() on an empty list in the next check would be undefined.
    ASSERT_FALSE(log.lines().empty());
    EXPECT_NE(log.lines().front().find("-3"), std::string::npos);
}

// A base handed in is used and returned as the same pointer, so callers can keep the node they
// already placed. The first entry of the tree then has an empty name because the sprite was
// created without a frame. BarbecueMainFoods leaves the scale of the given plate alone, while the
// coffee table composer applies its scale argument to the given cup, hence 0.5 on the second base.
TEST_F(DishSpritesTest, GivenBaseSpritesCarryTheLayers) {
    engine::Sprite* plate = engine::Sprite::create();
    EXPECT_EQ(Com::BarbecueMainFoods(3, plate), plate);
    EXPECT_EQ(sbtest::DescribeDish(plate, kBarbecue),
              (Lines{"", "MainKaoRou/Plate_Shucai.png z2 at 119,69",
                     "MainKaoRou/r4.png z3 at 120,88", "MainKaoRou/Plate_Tudou.png z5 at 46,72"}));

    engine::Sprite* cup = engine::Sprite::create();
    EXPECT_EQ(Com::CoffeeSceneTableFoodSprite(1, 0.5f, cup), cup);
    EXPECT_EQ(
        sbtest::DescribeDish(cup, kCoffee),
        (Lines{" s0.5", "MugComb/Mug_Food.png z10 at 79,80", "MugComb/Comb_5.png z11 at 87,112",
               "Drinks_Chocolate_Base.png z12 at 79,57"}));

    // Bread and desserts have no vessel to take.
    engine::Sprite* unused = engine::Sprite::create();
    // The result is a new sprite holding the bread frame, and the 0.7 goes to that sprite. The one
    // passed in gets no children, so a caller must go on with the return value and not assume that
    // its own sprite was filled.
    engine::Sprite* bread = Com::CoffeeSceneTableFoodSprite(0, 0.7f, unused);
    EXPECT_NE(bread, unused);
    EXPECT_EQ(sbtest::DescribeDish(bread, kCoffee), (Lines{"Table_Food_9.png s0.7"}));
    EXPECT_EQ(unused->getChildrenCount(), 0u);
}

// Here food is the menu id of the plate and slot the index of the piece on it. Mind the order: the
// struct starts with pieces, but SetKebabPost takes food, slot and then pieces. When placed is
// false, the zeros in x, y and rotation are fillers that the loop does not compare.
struct PieceCase {
    int pieces;
    int food;
    int slot;
    bool placed;
    float x, y, rotation;
};

// Two pieces are placed for ids 5 to 10 and three for ids 11 to 14; the rows with 4, 10, 11 and 15
// test those edges. Four pieces ignore the id, as 99 and -5 show. A slot must lie from 0 to pieces
// - 1, and counts of 1 and 5 have no layout. Slots follow ascending grill food: slot 1 of plate 10
// is at 82,89 turned by -10, just where the plate's tree has food 3.
TEST_F(DishSpritesTest, SetKebabPostPlacesPiecesOfTheirPlate) {
    const PieceCase cases[] = {
        {2, 5, 0, true, 83, 85, -8.23f}, {2, 5, 1, true, 96, 58, 5},
        {2, 10, 1, true, 82, 89, -10},   {3, 11, 0, true, 97, 71, -8},
        {3, 14, 2, true, 69, 100, -12},  {4, 99, 1, true, 111, 47, 2.45f},
        {4, -5, 3, true, 66, 109, 0},    {2, 11, 0, false, 0, 0, 0},
        {2, 4, 0, false, 0, 0, 0},       {2, 5, 2, false, 0, 0, 0},
        {3, 10, 0, false, 0, 0, 0},      {3, 15, 0, false, 0, 0, 0},
        {3, 12, 3, false, 0, 0, 0},      {4, 0, 4, false, 0, 0, 0},
        {4, 0, -1, false, 0, 0, 0},      {1, 5, 0, false, 0, 0, 0},
        {5, 5, 0, false, 0, 0, 0},
    };
    for (const PieceCase& c : cases) {
        engine::Sprite* piece = engine::Sprite::create();
        // The starting pose matches no row of the table. If a rejected call moved the piece, even
        // to 0,0, the comparison with 1,2 and a turn of 3 would catch it.
        piece->setPosition(1, 2);
        piece->setRotation(3);
        Com::SetKebabPost(piece, c.food, c.slot, c.pieces);
        const engine::Vec2 expected = c.placed ? engine::Vec2{c.x, c.y} : engine::Vec2{1, 2};
        EXPECT_EQ(piece->getPosition().x, expected.x) << c.pieces << " " << c.food << " " << c.slot;
        EXPECT_EQ(piece->getPosition().y, expected.y) << c.pieces << " " << c.food << " " << c.slot;
        EXPECT_EQ(piece->getRotation(), c.placed ? c.rotation : 3.f) << c.pieces << " " << c.food;
    }
    Com::SetKebabPost(nullptr, 5, 0, 2);  // no sprite: nothing
}

// The ids one shop or venue can be asked for. They are a list and not a pair of bounds because a
// menu may have a gap, as the snowfield does at 12 and 13.
struct MenuRange {
    bool party;
    int house;
    std::vector<int> ids;
};

// Both ends count, and the new ids go after those in more, which is taken by value and returned.
// Ids(14, 32, Ids(0, 11)) therefore yields 0 to 11 and then 14 to 32, 31 ids in all. If first is
// above last, more comes back unchanged.
std::vector<int> Ids(int first, int last, std::vector<int> more = {}) {
    for (int id = first; id <= last; ++id) more.push_back(id);
    return more;
}

// Covers what the sampled trees leave out: each of the 259 dishes, 200 in the houses and 59 in the
// venues, must exist, use only frames found in the loaded atlases and log nothing. It does not
// check layout. When a menu grows, its range here has to grow as well, and the matching row of the
// test for outside ids has to move up, since that row often uses the first id past the end.
TEST_F(DishSpritesTest, EveryOrderableDishIsDrawnFromShippedFrames) {
    const MenuRange menus[] = {
        {false, 0, Ids(0, 5)},
        {false, 1, Ids(0, 8)},
        {false, 2, Ids(0, 8)},
        {false, 3, Ids(0, 9)},
        {false, 4, Ids(0, 12)},
        {false, 5, Ids(0, 11)},
        {false, 6, Ids(0, 14)},
        {false, 7, Ids(0, 28)},
        {false, 8, Ids(0, 96)},
        {true, 0, Ids(0, 27)},
        {true, 1, Ids(14, 32, Ids(0, 11))},
    };
    // One capture spans all the menus, because no valid dish may log anything. The count is read
    // after the loops, and the first line is printed to show where the trouble began.
    engine::LogCapture log;
    for (const MenuRange& menu : menus) {
        for (const int id : menu.ids) {
            engine::Sprite* dish = bubble(menu.party, menu.house, id)();
            // Fatal, so a missing dish stops the test before AllFramesFound is given a null
            // sprite. The frame check itself is not fatal and reports every dish that lacks a
            // picture.
            ASSERT_NE(dish, nullptr) << menu.house << " " << id;
            EXPECT_TRUE(sbtest::AllFramesFound(dish)) << menu.house << " " << id;
        }
    }
    EXPECT_EQ(log.count(), 0u) << (log.count() ? log.lines().front() : "");
}

}  // namespace
