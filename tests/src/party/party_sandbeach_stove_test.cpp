// The beach's sausage stove and drinks: the free-plate rule and the bounce,
// cooking onto the first free plate, sauces onto the first plate lacking
// them, the plates' and drinks' dishes, fruits by the beach's award level,
// the cup built with whichever fruit opens first, serving and its sounds,
// trash taps and their failure slots, and table values kept to the layout.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "tests/src/party/beach/BeachFixture.h"

namespace {

using namespace beach;
using sbtest::ReportingBeach;

// Tests run on one of two kitchens: `b`, the venue of a full level begun with start(), or a
// separate one built by stove() with chosen counts and times. The tap helpers take the kitchen as
// an argument and pick the route that works for it.
class BeachStoveTest : public sbtest::BeachTest {
protected:
    // Foods are numbered 0 to 11 and kitchens 0 to 9; both loops below and in stove() rely on
    // these bounds.
    static constexpr int kAllFoods = 12;
    static constexpr int kAllKitchens = 10;

    void SetUp() override {
        // The base set-up runs first, so the flags opened here stand over whatever it leaves. A
        // test that needs something locked clears the flag again before start().
        sbtest::BeachTest::SetUp();
        for (int i = 0; i < kAllFoods; ++i) GameInfoStateData.PartyFoodBoolClear[0][i] = true;
        for (int i = 0; i < kAllKitchens; ++i) GameInfoStateData.PartyKitchenBoolClear[0][i] = true;
    }

    // A kitchen on its own with `places` stove places cooking for
    // `cookTime` s, `plates` sausage plates and the foods given open.
    ReportingBeach* stove(int places, int plates, int cookTime,
                          std::initializer_list<int> foods = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10,
                                                              11}) {
        // The level is started once and then reused, so a test can build several kitchens in turn.
        // They all hang on the same GameLayer, which is why loops remove each one when they are
        // done with it.
        if (!scene) scene = startQuietLevel(60);
        auto* k = engine::createObject<ReportingBeach>();
        if (!k) return nullptr;
        k->PartyId = 0;
        // The table sprite and trash node are made by hand and must be in place, like the slots
        // and open foods below, before CreateTableGoodsInit builds the kitchen from them.
        k->TableSprite = engine::Sprite::create();
        k->addChild(k->TableSprite);
        k->TrashNode = engine::Node::create();
        k->addChild(k->TrashNode);
        for (int i = 0; i < kAllKitchens; ++i) {
            k->KitchenBoolClear[i] = true;
            // Only the stove and the sausage plates take the caller's counts; the remaining
            // kitchens get 3 slots. Counts are passed on unchecked, which lets the guard tests ask
            // for 0, 7 or 9.
            k->KitchenInfo[i][DataReadGame::SlotNum] = i == kKitchenStove           ? places
                                                       : i == kKitchenSausagePlates ? plates
                                                                                    : 3;
            k->KitchenInfo[i][DataReadGame::SlotMakeTime] = i == kKitchenStove ? cookTime : 5;
            k->KitchenInfo[i][DataReadGame::SlotBadTime] = 8;
        }
        for (int f : foods) k->FoodBoolClear[f] = true;
        if (scene) scene->GameLayer->addChild(k, 5);
        k->CreateTableGoodsInit(false);
        return k;
    }
    void tapIn(engine::Node* n) {
        // A failed ASSERT leaves only this helper, not the calling test: a null node is reported
        // and the tap is skipped.
        ASSERT_NE(n, nullptr);
        h.tap(centre(n));
    }
    // A tap on a pile: through the level's walk for the level's venue, as
    // the walk asks it for a kitchen on its own (the level's venue would
    // take a real tap there).
    void sausagePile(PartySandbeachLevel* k) { source(k, k->Pile[kPileSausage].hit, 0, true); }
    // Sauces are numbered from 1 because index 0 stands for the sausage itself, while the Sauce
    // array starts at 0. So sauce 2 is hit at Sauce[1] but passed on as 2.
    void sauce(PartySandbeachLevel* k, int s) { source(k, k->Sauce[s - 1].hit, s, true); }
    void fruit(PartySandbeachLevel* k, int f) { source(k, k->Fruit[f].hit, f, false); }
    void source(PartySandbeachLevel* k, engine::Node* hit, int index, bool stove) {
        ASSERT_NE(hit, nullptr);
        // The level's own venue gets a real tap. For a separate kitchen the two halves of a tap
        // are called in order: the hit question first, and the adding only if it says yes, so a
        // refused touch adds nothing.
        if (k == b) return h.tap(centre(hit));
        if (stove && k->ClickSausageTouchFoods(index, centre(hit)))
            k->ClickTrueSausageAddFoods(index);
        if (!stove && k->ClickDrinksTouchFoods(index, centre(hit)))
            k->ClickTrueDrinksAddFoods(index);
    }
    // The frames drawn on a node, in child order.
    static std::vector<std::string> framesOn(engine::Node* n) {
        std::vector<std::string> frames;
        for (engine::Node* child : n->getChildren())
            if (auto* s = dynamic_cast<engine::Sprite*>(child)) frames.push_back(frameOf(s));
        return frames;
    }
    // The list is taken by value, so the prefix goes onto a copy and the caller's case table stays
    // as it is.
    static std::vector<std::string> inDir(const char* dir, std::vector<std::string> names) {
        for (std::string& n : names) n = dir + n;
        return names;
    }
    // Cooks sausages until `count` plates hold one.
    void cook(ReportingBeach* k, int count) {
        // One sausage at a time: each wait runs past the cooking time and the 0.2 s until it
        // lands, so the next one starts with the previous plate already filled.
        for (int i = 0; i < count; ++i) {
            k->SausageAddOvenFunc();
            h.advance(k->SausageTime + 0.25);
        }
    }
};

// ---- the stove -----------------------------------------------------------------------

TEST_F(BeachStoveTest, NoMoreSausagesCookThanThereArePlatesToTakeThem) {
    struct Case {
        const char* what;
        int cookedFirst;  // plates holding a sausage before the taps
        int taps;
        int cooking;  // places cooking after the taps
    };
    // With two empty plates the third tap finds no plate left. With one plate filled only one is
    // free, so of two taps the first cooks and the second bounces, although the stove still has a
    // place.
    const Case cases[] = {{"two empty plates", 0, 3, 2}, {"one plate taken", 1, 2, 1}};
    for (const Case& c : cases) {
        ReportingBeach* k = stove(2, 2, 5);
        ASSERT_NE(k, nullptr);
        cook(k, c.cookedFirst);
        const int stock = k->Pile[kPileSausage].stock;
        const int errors = effectPlays("ClickFoodError");
        for (int t = 0; t < c.taps; ++t) sausagePile(k);
        int cooking = 0;
        // State 0 means a sausage is cooking on the place and -1 that it is empty.
        for (const BeachStovePlace& place : k->Stove) cooking += place.state == 0 ? 1 : 0;
        EXPECT_EQ(cooking, c.cooking) << c.what;
        EXPECT_EQ(k->Pile[kPileSausage].stock, stock - c.cooking) << c.what << ": no sausage taken";
        // A cooking sausage already claims a plate. In the second case that is 2 plates, less 1
        // filled, less 1 cooking, which leaves 0.
        EXPECT_EQ(k->FreePlatesLeft(), 0) << c.what;
        EXPECT_EQ(effectPlays("ClickFoodError"), errors + 1) << c.what << ": the last tap bounces";
        EXPECT_TRUE(k->BoolPlateShake) << c.what;
        // While BoolPlateShake is set a further tap starts no new bounce and plays no second
        // sound; half a second later the flag is clear again.
        sausagePile(k);
        EXPECT_EQ(effectPlays("ClickFoodError"), errors + 1) << "one bounce at a time";
        h.advance(0.5);
        EXPECT_FALSE(k->BoolPlateShake) << c.what;
        k->removeFromParent();
    }
}

TEST_F(BeachStoveTest, ASausageIsOnItsPlateMakeTimeAndAFifthOfASecondAfterTheTap) {
    kitchenLevel(kKitchenStove, 2);  // three places, 4 s
    ASSERT_NE(start(), nullptr);
    ASSERT_EQ(b->SausageTime, 4);
    sausagePile(b);
    EXPECT_EQ(effectPlays("KaoRouStart"), 1);
    ASSERT_NE(b->Stove[0].sausage, nullptr);
    EXPECT_EQ(frameOf(b->Stove[0].sausage), std::string(kSausageDir) + "Foods_Stove.png");
    EXPECT_EQ(b->Stove[0].sausage->getParent(), b->TableLeft) << "cooking on the left table";
    EXPECT_EQ(b->Stove[0].bar->getChildrenCount(), 1u) << "its bar";
    // The two waits straddle the landing: at 4.1 s the plate is still empty, at 4.2 s, which is 4
    // + 0.2, the sausage is on it and the place is free.
    h.advance(4.1);
    EXPECT_FALSE(b->Plate[0].parts[0]);
    EXPECT_EQ(effectPlays("KaoRouOk"), 0);
    h.advance(0.1);
    EXPECT_TRUE(b->Plate[0].parts[0]);
    EXPECT_EQ(b->Plate[0].PlateMenuId, 17);
    EXPECT_EQ(effectPlays("KaoRouOk"), 1);
    EXPECT_EQ(b->Stove[0].state, -1);
    EXPECT_EQ(b->Stove[0].sausage, nullptr);
    EXPECT_EQ(b->Stove[0].bar->getChildrenCount(), 0u);
    EXPECT_EQ(framesOn(b->Plate[0].node), inDir(kSausageDir, {"Vessel_0.png"}));
}

TEST_F(BeachStoveTest, EachSauceGoesOntoTheFirstPlateWhoseSausageLacksIt) {
    ReportingBeach* k = stove(2, 2, 5);
    ASSERT_NE(k, nullptr);
    sauce(k, 1);  // no sausage anywhere: nothing
    for (const BeachSausagePlate& plate : k->Plate) {
        EXPECT_EQ(plate.PlateMenuId, -1);
        EXPECT_FALSE(plate.parts[1]);
        EXPECT_EQ(plate.pieces[1], nullptr);
    }
    // Both plates hold a plain sausage, dish 17. The first tap of sauce 2 turns plate 0 into 19,
    // the second passes over it to plate 1, and the third finds no plate lacking the sauce.
    cook(k, 2);
    sauce(k, 2);
    EXPECT_EQ(k->Plate[0].PlateMenuId, 19);
    EXPECT_EQ(k->Plate[1].PlateMenuId, 17);
    sauce(k, 2);
    EXPECT_EQ(k->Plate[1].PlateMenuId, 19);
    sauce(k, 2);
    EXPECT_EQ(k->Plate[0].PlateMenuId, 19) << "every plate has it: nothing";
    EXPECT_EQ(k->Plate[1].PlateMenuId, 19);
}

TEST_F(BeachStoveTest, APlatesContentsGiveItsDishAndPieces) {
    struct Case {
        std::vector<int> sauces;  // 1 food 7, 2 food 8, in tap order
        int dish;
        std::vector<std::string> pieces;
    };
    // The dish is 17 plus 1 for the first sauce and 2 for the second, so both give 20 in either
    // order. The pieces, however, are drawn in tap order, as the last two cases show.
    const Case cases[] = {
        {{}, 17, {"Vessel_0.png"}},
        {{1}, 18, {"Vessel_0.png", "Vessel_1.png"}},
        {{2}, 19, {"Vessel_0.png", "Vessel_2.png"}},
        {{1, 2}, 20, {"Vessel_0.png", "Vessel_1.png", "Vessel_2.png"}},
        {{2, 1}, 20, {"Vessel_0.png", "Vessel_2.png", "Vessel_1.png"}},
    };
    ReportingBeach* k = stove(1, 1, 2);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->GetFoodsMenuNeedId(kItemSausagePlate, 0), -1) << "an empty plate";
    for (const Case& c : cases) {
        // The kitchen has a single plate, so it must be emptied before each case or the next
        // sausage would have nowhere to go. In the first case the plate is empty already and the
        // call must do no harm.
        k->DeleteSausageFoods(0);
        cook(k, 1);
        for (int s : c.sauces) k->ClickTrueSausageAddFoods(s);
        EXPECT_EQ(k->GetFoodsMenuNeedId(kItemSausagePlate, 0), c.dish);
        EXPECT_EQ(framesOn(k->Plate[0].node), inDir(kSausageDir, c.pieces)) << c.dish;
    }
    k->DeleteSausageFoods(0);
    EXPECT_TRUE(framesOn(k->Plate[0].node).empty());
    EXPECT_EQ(k->GetFoodsMenuNeedId(kItemSausagePlate, 0), -1);
}

// ---- the drinks ------------------------------------------------------------------------

TEST_F(BeachStoveTest, FruitsGoIntoTheCupByTheBeachsAwardLevel) {
    struct Case {
        int award;
        std::vector<int> fruits;  // 0-2 for foods 9-11, in tap order
        int dish;
        std::vector<std::string> garnishes;
    };
    // At levels 0 and 2 the first fruit stays alone and the second is refused. At 4, 5 and 7 a
    // second fruit goes in, and at -1 all three do. Tapping the same fruit twice adds it once, so
    // {1, 1} at level 4 remains dish 22.
    const Case cases[] = {
        {2, {0, 1}, 21, {"Adorn_0.png"}},
        {0, {2, 0}, 23, {"Adorn_2.png"}},
        {5, {0, 1}, 24, {"Adorn_0.png", "Adorn_1.png"}},
        {4, {2, 0}, 26, {"Adorn_0.png", "Adorn_2.png"}},
        {7, {1, 2}, 25, {"Adorn_1.png", "Adorn_2.png"}},
        {-1, {2, 1, 0}, 27, {"Adorn_0.png", "Adorn_1.png", "Adorn_2.png"}},
        {4, {1, 1}, 22, {"Adorn_1.png"}},
    };
    for (const Case& c : cases) {
        GameInfoStateData.PartyAwardLevel[0] = c.award;
        ReportingBeach* k = stove(1, 1, 2);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->GetFoodsMenuNeedId(kItemDrink, 0), -1);
        for (int f : c.fruits) fruit(k, f);
        EXPECT_EQ(k->GetFoodsMenuNeedId(kItemDrink, 0), c.dish) << "award level " << c.award;
        // DrinkIndex counts from dish 21: 0 to 2 are the single fruits, 3 is fruits 0 and 1, 4 is
        // 1 and 2, 5 is 0 and 2, and 6 is all three.
        EXPECT_EQ(k->DrinkIndex, c.dish - 21);
        std::vector<std::string> drawn = framesOn(k->CupNode);
        // The water picture follows the mixture, and ice and cup top come after it. Garnishes are
        // last and ordered by fruit, not by tap: {2, 1, 0} still draws Adorn_0, Adorn_1, Adorn_2.
        std::vector<std::string> want =
            inDir(kDrinksDir, {"Water_" + std::to_string(c.dish - 21) + ".png", "Ice_Goods.png",
                               "Plate_Drinks_Top.png"});
        for (const std::string& g : inDir(kDrinksDir, c.garnishes)) want.push_back(g);
        EXPECT_EQ(drawn, want) << "dish " << c.dish;
        k->removeFromParent();
    }
}

TEST_F(BeachStoveTest, TheCupComesWithWhicheverFruitPileOpensFirst) {
    struct Case {
        std::initializer_list<int> foods;
        bool cup;
    };
    // Foods 9 to 11 are the fruits, and any one of them is enough for the cup. The last case opens
    // the sausage and foods 6 to 8 but no fruit, so there is neither plate nor hit area.
    const Case cases[] = {{{0, 10}, true}, {{0, 11}, true}, {{0, 9}, true}, {{0, 6, 7, 8}, false}};
    for (const Case& c : cases) {
        ReportingBeach* k = stove(1, 1, 2, c.foods);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->DrinkPlate != nullptr, c.cup);
        EXPECT_EQ(k->DrinkHit != nullptr, c.cup);
        for (int f = 0; f < kFruits; ++f) {
            bool open = false;
            // A fruit's pile exists only if its own food is open: with {0, 10}, f = 1 matches and
            // fruits 0 and 2 must have no hit node.
            for (int food : c.foods) open |= food == kFoodFruit + f;
            EXPECT_EQ(k->Fruit[f].hit != nullptr, open) << "fruit " << f;
        }
        k->removeFromParent();
    }
    // The cup must also work when fruit 0 is locked: fruit 1 alone gives 21 + 1 = 22 and its
    // garnish is drawn on top.
    ReportingBeach* k = stove(1, 1, 2, {0, 10});
    fruit(k, 1);
    EXPECT_EQ(k->GetFoodsMenuNeedId(kItemDrink, 0), 22);
    EXPECT_EQ(framesOn(k->CupNode).back(), std::string(kDrinksDir) + "Adorn_1.png");
}

TEST_F(BeachStoveTest, AHeldPileStaysGreyUntilItsFingerIsLifted) {
    ASSERT_NE(start(), nullptr);
    struct Case {
        const char* what;
        engine::Sprite* art;
        engine::Sprite* hit;
    };
    // The touch lands on the hit sprite but the grey shows on the separate art sprite, so each
    // case carries both.
    const Case cases[] = {{"sausage pile", b->Pile[kPileSausage].art, b->Pile[kPileSausage].hit},
                          {"sauce 7", b->Sauce[0].art, b->Sauce[0].hit},
                          {"sauce 8", b->Sauce[1].art, b->Sauce[1].hit},
                          {"fruit 9", b->Fruit[0].art, b->Fruit[0].hit},
                          {"fruit 10", b->Fruit[1].art, b->Fruit[1].hit},
                          {"fruit 11", b->Fruit[2].art, b->Fruit[2].hit}};
    for (const Case& c : cases) {
        ASSERT_NE(c.hit, nullptr) << c.what;
        h.touchBegin(centre(c.hit), 0);
        EXPECT_EQ(c.art->getColor(), engine::Color3B::gray()) << c.what;
        for (const Case& other : cases) {
            if (other.art != c.art) {
                EXPECT_EQ(other.art->getColor(), engine::Color3B::white()) << c.what;
            }
        }
        // The finger has to be lifted before the next case, which expects the other piles to be
        // white.
        h.touchEnd(centre(c.hit), 0);
        EXPECT_EQ(c.art->getColor(), engine::Color3B::white()) << c.what;
    }
}

// ---- serving and trash -----------------------------------------------------------------------

TEST_F(BeachStoveTest, ServedPlatesAndDrinksFlyAndEmptyTheirStation) {
    ASSERT_NE(start(), nullptr);
    sausagePile(b);
    h.advance(b->SausageTime + 0.25);
    // Somebody has to want dish 17 before the tap; a plate nobody wants would stay where it is and
    // the checks below would fail.
    ASSERT_NE(wanting(17), nullptr);
    const int before = AchievementData.PartyAchiPlan[0][kAchievementSausage];
    tapIn(b->Plate[0].hit);
    EXPECT_EQ(b->Plate[0].PlateMenuId, -1);
    EXPECT_TRUE(framesOn(b->Plate[0].node).empty());
    EXPECT_EQ(AchievementData.PartyAchiPlan[0][kAchievementSausage], before + 1);
    EXPECT_EQ(effectPlays("MoveFood"), 1);
    h.advance(5);
    fruit(b, 0);
    ASSERT_NE(wanting(21, 1, 1), nullptr);
    tapIn(b->DrinkHit);
    EXPECT_EQ(b->DrinkIndex, -1);
    // Serving takes water, ice and garnish away, but the cup's top stays as the picture of the
    // empty drink plate.
    EXPECT_EQ(framesOn(b->CupNode), inDir(kDrinksDir, {"Plate_Drinks_Top.png"}));
    EXPECT_EQ(effectPlays("MoveFood"), 2);
    EXPECT_FALSE(b->Pressed(kFlagDrinkPlate)) << "released when the finger went up";
}

TEST_F(BeachStoveTest, ACoconutOrDrinkNobodyWantsSaysSoAnUnwantedPlateStaysSilent) {
    ASSERT_NE(start(), nullptr);
    sausagePile(b);
    h.advance(b->SausageTime + 0.25);
    fruit(b, 0);
    struct Case {
        const char* what;
        engine::Node* hit;
        int sounds;
    };
    // The order matters: the second and fourth cases tap the same hit node, once with a drink and
    // once after it has been emptied. Both must play the sound, while the unwanted sausage plate
    // adds none.
    const Case cases[] = {{"coconut", b->Pile[kPileCoconut].hit, 1},
                          {"drink", b->DrinkHit, 1},
                          {"sausage plate", b->Plate[0].hit, 0},
                          {"empty drink plate", b->DrinkHit, 1}};
    for (const Case& c : cases) {
        // The name is wrapped in a std::string so that the text is compared; comparing two char
        // pointers would compare addresses.
        if (std::string(c.what) == "empty drink plate") b->DeleteDrinksFoods();
        const int clicks = effectPlays("ClickFood");
        tapIn(c.hit);
        EXPECT_EQ(effectPlays("ClickFood"), clicks + c.sounds) << c.what;
        h.advance(0.5);
    }
    EXPECT_EQ(b->Plate[0].PlateMenuId, 17) << "the plate stays";
    EXPECT_EQ(b->Pile[kPileCoconut].stock, 3);
    EXPECT_EQ(effectPlays("MoveFood"), 0);
}

TEST_F(BeachStoveTest, TrashTapsThrowPlatesAndTheDrinkWithTheirSlots) {
    ReportingBeach* k = stove(3, 3, 1);
    ASSERT_NE(k, nullptr);
    // Three places and three plates take all three sausages at once, and 1.25 s is past 1 + 0.2,
    // so every plate is filled when the throwing starts.
    for (int i = 0; i < 3; ++i) k->SausageAddOvenFunc();
    h.advance(1.25);
    fruit(k, 0);
    for (engine::Sprite* hit : {k->Plate[0].hit, k->Plate[1].hit, k->Plate[2].hit, k->DrinkHit}) {
        // Throwing takes two taps. An empty sausage plate answers false, so the second true shows
        // that the first tap left the food there; the reports then list one slot per throw, plate
        // i as 203 + i and the drink as 206.
        EXPECT_TRUE(k->ClickDeleteFoodPlate(centre(hit)));
        EXPECT_TRUE(k->ClickDeleteFoodPlate(centre(hit)));
    }
    EXPECT_EQ(k->reports, (std::vector<int>{203, 204, 205, 206}));
    for (const BeachSausagePlate& plate : k->Plate) EXPECT_EQ(plate.PlateMenuId, -1);
    EXPECT_EQ(k->DrinkIndex, -1);
    // The empty drink plate answers the trash question and counts nothing;
    // an empty sausage plate does not answer.
    EXPECT_TRUE(k->ClickDeleteFoodPlate(centre(k->DrinkHit)));
    EXPECT_EQ(k->DrinkTrashCount, 0);
    EXPECT_FALSE(k->ClickDeleteFoodPlate(centre(k->Plate[0].hit)));
    EXPECT_EQ(k->reports.size(), 4u);
    fruit(k, 1);
    EXPECT_EQ(k->GetFoodsMenuNeedId(kItemDrink, 0), 22) << "a fresh cup after the throw";
}

// ---- guards -------------------------------------------------------------------------------------

TEST_F(BeachStoveTest, WithoutPlateZeroTheBounceOnlyLogs) {
    GameInfoStateData.PartyKitchenBoolClear[0][kKitchenSausagePlates] = false;
    ASSERT_NE(start(), nullptr);
    // The plates' kitchen locked in a level, and a plate count of 0.
    for (PartySandbeachLevel* k : {static_cast<PartySandbeachLevel*>(b),
                                   static_cast<PartySandbeachLevel*>(stove(2, 0, 5))}) {
        ASSERT_NE(k, nullptr);
        // A new capture for each kitchen, so the line logged by the first cannot satisfy the check
        // on the second.
        engine::LogCapture logs;
        ASSERT_EQ(k->PlateNum, 0);
        ASSERT_GT(k->StoveNum, 0);
        const int errors = effectPlays("ClickFoodError");
        sausagePile(k);
        EXPECT_EQ(effectPlays("ClickFoodError"), errors);
        EXPECT_FALSE(k->BoolPlateShake);
        EXPECT_EQ(k->Stove[0].state, -1) << "nothing cooks";
        // A stock equal to num is a full pile: the tap took no sausage even though the stove had
        // free places.
        EXPECT_EQ(k->Pile[kPileSausage].stock, k->Pile[kPileSausage].num);
        EXPECT_TRUE(logs.contains("no sausage plate 0 to bounce"));
    }
}

TEST_F(BeachStoveTest, TheStoveAndPlateCountsAreKeptWithinTheLayout) {
    // Capturing begins before the kitchen is built, because the counts are cut down and logged
    // during building.
    engine::LogCapture logs;
    ReportingBeach* k = stove(9, 7, 2);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->StoveNum, kStovePlaces);
    EXPECT_EQ(k->PlateNum, kSausagePlates);
    EXPECT_TRUE(logs.contains("beach stove places count 9 outside 0..3"));
    EXPECT_TRUE(logs.contains("beach sausage plates count 7 outside 0..3"));
    // With 9 places and 7 plates both cut to 3, three taps start cooking and the fourth finds
    // nothing free.
    for (int i = 0; i < 4; ++i) sausagePile(k);
    int cooking = 0;
    for (const BeachStovePlace& place : k->Stove) cooking += place.state == 0 ? 1 : 0;
    EXPECT_EQ(cooking, 3);
    // One place open: the other two show their locks on the left table.
    ReportingBeach* one = stove(1, 1, 2);
    int locks = 0;
    for (engine::Node* child : one->TableLeft->getChildren())
        locks += frameOf(dynamic_cast<engine::Sprite*>(child)) ==
                 std::string(kSausageDir) + "Clear_Logo.png";
    EXPECT_EQ(locks, 2);
}

}  // namespace
