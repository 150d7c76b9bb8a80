// An order bubble's dishes: the choice of food ids (pickers, tutorial ids,
// the counted tutorial, dishes without an id), the layout and pop-in,
// serving with its tick and one re-layout, and the dish-logo and heart
// flights by the level's target.
#include "level/orders/NeedFoodBiscuits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "data/DataHouseGoodsInfo.h"
#include "data/GameScaneData.h"
#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "level/scene/GameScene.h"
#include "restaurants/biscuits/GameSceneBiscuits.h"
#include "tests/src/level/DishTree.h"
#include "tests/src/toolkit/ToolkitFixture.h"

namespace {

using engine::Node;
using engine::Vec2;

// The bubble layer is left at its origin, so this is also the bubble's place on screen, from which
// the expected flight positions are worked out.
constexpr Vec2 kBubbleAt{300, 400};

// Tests the order's contents without running a level: a bare GameScene supplies the game layer for
// the flights, and a plain sprite stands for the bubble. Tests usually fill the menus, build an
// order with order(), then serve it and step time. Menus, tutorial fields and the target are
// shared state that an order reads, so they are set before the step that depends on them.
class OrderContentsTest : public sbtest::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        useShippedAssets();
        // The atlases are loaded before any order is built, since dish pictures are looked up by
        // frame name.
        auto& frames = engine::SpriteFrameCache::instance();
        for (const char* atlas : sbtest::kDishAtlases) frames.addSpriteFramesWithFile(atlas);
        frames.addSpriteFramesWithFile("GameScene/GameScenePlist.plist");
        scene = new GameScene();
        scene->GameLayer = engine::Layer::create();
        const float width = h.director().getVisibleSize().width;
        // Centres the game layer in the view. When the layer is wider than the view the offset is
        // negative, and the tests add the opposite shift to turn screen positions into layer
        // positions.
        scene->GameLayer->setPosition((width - GameScene::kGameLayerWidth) / 2, 0);
        h.scene()->addChild(scene->GameLayer);
        bubble = engine::Layer::create();
        h.scene()->addChild(bubble);
        bubbleBg = engine::Sprite::create();
        bubbleBg->setPosition(kBubbleAt);
        bubble->addChild(bubbleBg);
    }

    void TearDown() override {
        // The tutorial objects exist only after runBiscuitsTeach(). TeachNode is reached through
        // biscuits, so it is deleted first.
        if (biscuits) {
            delete biscuits->TeachNode;
            delete biscuits;
        }
        // The scene was made with new and never given a parent, so the fixture gives up its own
        // reference here.
        scene->release();
        ToolkitTest::TearDown();
    }

    // A fresh level of the house whose kinds hold the given food ids.
    static void openMenus(int house, bool party, std::vector<std::vector<int>> kinds) {
        LoadingStaticData.HouseId = house;
        LoadingStaticData.BoolParty = party;
        // Clears the kinds of an earlier call, so one test can open several menus in turn.
        GlobalDataSave::InitNeedMenuData();
        for (size_t k = 0; k < kinds.size(); ++k) {
            // A kind is added before its ids, because the ids are filed under its index. An empty
            // inner list still leaves a kind, only without dishes.
            GlobalDataSave::NeedMenuAddSumKind();
            for (const int id : kinds[k]) GlobalDataSave::NeedMenuKindNeedId(int(k), id);
        }
    }

    // The order node hangs on the bubble layer while its dish holders go onto bubbleBg. Several
    // orders in one test therefore share that sprite, and their holders add up there.
    NeedFoodBiscuits* order(int n, int seat = 1) {
        NeedFoodBiscuits* food = NeedFoodBiscuits::create(scene, seat);
        bubble->addChild(food);
        food->CreateNeedFoodSprite(bubbleBg, n);
        return food;
    }

    // An order has three fixed slots, and -1 marks one that is unused, left out or already served.
    static std::vector<int> ids(const NeedFoodBiscuits* food) {
        return {food->NeedFoodId[0], food->NeedFoodId[1], food->NeedFoodId[2]};
    }

    // The first restaurant running tutorial `teachId`.
    void runBiscuitsTeach(int teachId) {
        // The fixture keeps ownership of both objects and deletes them in TearDown, so this is
        // called at most once per test.
        biscuits = new GameSceneBiscuits();
        biscuits->TeachNode = new GameSceneBiscuitsTeach();
        biscuits->TeachNode->TeachScriptId = teachId;
        scene->GameBiscuits = biscuits;
        scene->BoolTeach = true;
    }

    // Lists what is in flight, one entry per child, as its picture or particle file and its z
    // order. An empty list means that no flight has begun or that all have ended.
    std::vector<std::string> onGameLayer() const {
        std::vector<std::string> shown;
        for (const Node* child : scene->GameLayer->getChildren()) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
            const auto* particles = dynamic_cast<const engine::ParticleSystem*>(child);
            shown.push_back((sprite      ? sprite->getSourceName()
                             : particles ? particles->getFile()
                                         : "?") +
                            " z" + std::to_string(child->getLocalZOrder()));
        }
        return shown;
    }

    GameScene* scene = nullptr;
    GameSceneBiscuits* biscuits = nullptr;
    engine::Layer* bubble = nullptr;
    engine::Sprite* bubbleBg = nullptr;
};

TEST_F(OrderContentsTest, DishesComeFromTheHousePickerAndAreDrawnInHolders) {
    // A scripted draw of 0 makes the pick repeatable. Here the first ids of the first three kinds
    // come out in order: 2, 6 and 1.
    const engine::ScriptedRandom random{0};
    openMenus(3, false, {{2, 3}, {6}, {1}, {0}});
    NeedFoodBiscuits* food = order(3);
    EXPECT_EQ(ids(food), (std::vector<int>{2, 6, 1}));
    EXPECT_EQ(food->NeedFoodNum, 3);
    EXPECT_EQ(food->NeedNode, bubbleBg);
    for (int i = 0; i < 3; ++i) {
        Node* holder = food->FoodNode[i];
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->getParent(), bubbleBg);
        EXPECT_EQ(holder->getLocalZOrder(), 4);
        EXPECT_EQ(holder->getTag(), 530);
        ASSERT_EQ(holder->getChildrenCount(), 1u);
        // The picture's z order grows with the slot, giving 2, 3 and 4, while the holders all
        // share z 4.
        EXPECT_EQ(holder->getChildren()[0]->getLocalZOrder(), i + 2);
    }
    // Food id 6 is drawn with picture 3, so an id must not be taken for the number in a frame
    // name.
    EXPECT_EQ(sbtest::DescribeDish(food->FoodNode[1]->getChildren()[0],
                                   "GameScene/Scene_3_level/SceneGoods/")[0],
              "Plate_Food_3.png s0.65");
}

TEST_F(OrderContentsTest, APartyOutsideATutorialUsesTheVenuePicker) {
    const engine::ScriptedRandom random{0};
    // The venue picker takes the kinds in another order than the house picker: {3}, {14} gives 14
    // first, then 3.
    openMenus(1, true, {{3}, {14}});
    EXPECT_EQ(ids(order(2)), (std::vector<int>{14, 3, -1}));
    openMenus(2, true, {{3}});
    // Party id 2 yields dish 0 although its menu holds only 3, so the menu is not what decides
    // here.
    EXPECT_EQ(ids(order(1)), (std::vector<int>{0, -1, -1}));
}

TEST_F(OrderContentsTest, WithoutAPictureThePlainImageStandsIn) {
    // House 9 has no kinds at all, yet the order still gets dish 0 and a visible child in its
    // holder.
    openMenus(9, false, {});
    NeedFoodBiscuits* food = order(1);
    EXPECT_EQ(ids(food), (std::vector<int>{0, -1, -1}));
    const auto* picture = dynamic_cast<engine::Sprite*>(food->FoodNode[0]->getChildren().at(0));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getSourceName(), "bai.png");
}

// One tutorial order: first and more go into the scene's two fixed ids, n is the number of dishes,
// and ids is the expected content of the three slots.
struct TeachCase {
    const char* name;
    int house;
    bool party;
    int first;
    int more;
    int n;
    std::vector<int> ids;
};

TEST_F(OrderContentsTest, TutorialOrdersUseTheFixedIds) {
    // Where a further id is used, it fills every slot after the first, so 9 and 10 give 9, 10, 10.
    // With -1 the first id is repeated. The beach and the first restaurant repeat the first id
    // even when a further one is set.
    const TeachCase cases[] = {
        {"cake, two dishes", 3, false, 5, 7, 2, {5, 7, -1}},
        {"cake, no further id", 3, false, 5, -1, 2, {5, 5, -1}},
        {"kebab, three dishes", 6, false, 9, 10, 3, {9, 10, 10}},
        {"beach", 0, true, 20, 21, 2, {20, 20, -1}},
        {"first restaurant", 0, false, 2, 4, 2, {2, 2, -1}},
    };
    // The menus hold only 1 and 0, which no row expects, so a dish taken from a picker by mistake
    // would be noticed.
    openMenus(0, false, {{1}, {0}});
    for (const TeachCase& c : cases) {
        LoadingStaticData.HouseId = c.house;
        LoadingStaticData.BoolParty = c.party;
        scene->BoolTeach = true;
        scene->TeachFoodIdFirst = c.first;
        scene->TeachFoodIdMore = c.more;
        EXPECT_EQ(ids(order(c.n)), c.ids) << c.name;
    }
    // The first restaurant without a fixed id asks its picker, which leaves
    // the counters of fixed ids alone.
    scene->TeachFoodIdFirst = -1;
    LoadingStaticData.HouseId = 0;
    LoadingStaticData.BoolParty = false;
    const engine::ScriptedRandom random{0};
    EXPECT_EQ(ids(order(1)), (std::vector<int>{1, -1, -1}));
    EXPECT_EQ(GameInfoStateData.MenuShowNum[0], 1);
}

TEST_F(OrderContentsTest, TheCountedTutorialOrders101ThenOnlyOne) {
    openMenus(0, false, {{2}, {0}});
    runBiscuitsTeach(4);
    // In this tutorial the field is a counter and not a food id. It moves on with each dish
    // through 1, 0, 1, stops at 3, and from there gives 1 for every dish.
    scene->TeachFoodIdFirst = 0;
    EXPECT_EQ(ids(order(1)), (std::vector<int>{1, -1, -1}));
    EXPECT_EQ(ids(order(1)), (std::vector<int>{0, -1, -1}));
    EXPECT_EQ(ids(order(1)), (std::vector<int>{1, -1, -1}));
    EXPECT_EQ(ids(order(3)), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(scene->TeachFoodIdFirst, 3);
    // A counter never set starts the list instead of reading before it.
    engine::LogCapture log;
    scene->TeachFoodIdFirst = -1;
    // Starting from -1, the two dishes are the first two of the list, 1 and 0, just as from a
    // counter of 0.
    EXPECT_EQ(ids(order(2)), (std::vector<int>{1, 0, -1}));
    EXPECT_TRUE(log.contains("tutorial dish counter -1"));
}

TEST_F(OrderContentsTest, DishesWithoutAFoodIdAreLeftOut) {
    const engine::ScriptedRandom random{0};
    engine::LogCapture log;
    openMenus(4, false, {{}, {}, {}});
    NeedFoodBiscuits* food = order(2);
    EXPECT_EQ(ids(food), (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(food->NeedFoodNum, 0);
    // The holder is still made for a dish without an id, but it stays hidden and empty, so code
    // that walks the holders finds a node.
    EXPECT_FALSE(food->FoodNode[0]->isVisible());
    EXPECT_EQ(food->FoodNode[0]->getChildrenCount(), 0u);
    EXPECT_TRUE(log.contains("every menu list is empty"));
    EXPECT_TRUE(log.contains("left out of the order"));
    // Empty slots hold -1 themselves, so asking for -1 must not match one and push the dish count
    // below zero.
    EXPECT_EQ(food->ShortFoodVec2Return(-1), Vec2(0, 0));
    EXPECT_EQ(food->NeedFoodNum, 0);
}

TEST_F(OrderContentsTest, HoldersAreLaidOutByCountAndPopIn015Apart) {
    const engine::ScriptedRandom random{0};
    openMenus(1, false, {{1}, {5}, {0}});
    // Rows are centred on y 116: two dishes sit 38 above and below it, three sit 64 apart.
    const std::vector<std::vector<Vec2>> rows = {
        {{62, 116}}, {{62, 154}, {62, 78}}, {{62, 180}, {62, 116}, {62, 52}}};
    for (int n = 1; n <= 3; ++n) {
        NeedFoodBiscuits* food = order(n);
        for (int i = 0; i < n; ++i) EXPECT_EQ(food->FoodNode[i]->getPosition(), rows[n - 1][i]);
    }
    NeedFoodBiscuits* food = order(3);
    // The pop-ins start at 0, 0.15 and 0.3 s. At 0.1 s only the first has grown, and at 0.2 s the
    // second has too.
    h.advance(0.1);
    EXPECT_GT(food->FoodNode[0]->getScale(), 0.f);
    EXPECT_EQ(food->FoodNode[1]->getScale(), 0.f);
    h.advance(0.1);
    EXPECT_GT(food->FoodNode[1]->getScale(), 0.f);
    EXPECT_EQ(food->FoodNode[2]->getScale(), 0.f);
    h.advance(1);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(food->FoodNode[i]->getScale(), 1.f);
}

TEST_F(OrderContentsTest, ServingEmptiesTheFirstMatchingSlot) {
    openMenus(0, false, {{3}});
    const engine::ScriptedRandom random{0};
    NeedFoodBiscuits* food = order(3);
    EXPECT_EQ(ids(food), (std::vector<int>{3, 3, 3}));
    EXPECT_TRUE(food->BoolFoodIdNeed(3));
    EXPECT_FALSE(food->BoolFoodIdNeed(2));
    EXPECT_EQ(food->ShortFoodVec2Return(2), Vec2(0, 0));
    EXPECT_EQ(food->NeedFoodNum, 3);

    // The returned position is in game layer coordinates. The layer lies shifted by minus this
    // amount, so a screen position needs it added.
    const float shift = (GameScene::kGameLayerWidth - h.director().getVisibleSize().width) / 2;
    const Vec2 first = kBubbleAt + food->FoodNode[0]->getPosition() + Vec2{shift, 0};
    EXPECT_EQ(food->ShortFoodVec2Return(3), first);
    EXPECT_EQ(ids(food), (std::vector<int>{-1, 3, 3}));
    food->ShortFoodVec2Return(3);
    EXPECT_EQ(ids(food), (std::vector<int>{-1, -1, 3}));
    EXPECT_EQ(food->NeedFoodNum, 1);
    food->ShortFoodVec2Return(3);
    EXPECT_EQ(food->NeedFoodNum, 0);
    EXPECT_FALSE(food->BoolFoodIdNeed(3));
    // A serve with nothing left returns the zero vector and leaves the count at 0.
    EXPECT_EQ(food->ShortFoodVec2Return(3), Vec2(0, 0));
    EXPECT_EQ(food->NeedFoodNum, 0);
}

TEST_F(OrderContentsTest, AServedDishShrinksIntoATick) {
    openMenus(0, false, {{3}});
    const engine::ScriptedRandom random{0};
    NeedFoodBiscuits* food = order(2);
    // Lets the pop-in finish, so that only the serve changes the holder's scale from here on.
    h.advance(1);
    Node* holder = food->FoodNode[0];
    // Counted after the holders were added, so the tick is the only child that can raise the
    // number.
    const size_t before = bubbleBg->getChildrenCount();
    food->ShortFoodVec2Return(3);
    h.advance(0.3);
    EXPECT_TRUE(holder->isVisible());
    EXPECT_EQ(bubbleBg->getChildrenCount(), before);
    h.advance(0.15);
    EXPECT_FALSE(holder->isVisible());
    ASSERT_EQ(bubbleBg->getChildrenCount(), before + 1);
    const engine::Sprite* tick = nullptr;
    // The holders lie at z 4, so z 0 is enough to pick out the tick.
    for (const Node* child : bubbleBg->getChildren()) {
        if (child->getLocalZOrder() == 0) tick = dynamic_cast<const engine::Sprite*>(child);
    }
    ASSERT_NE(tick, nullptr);
    EXPECT_EQ(tick->getSourceName(), "GameScene/FoodNeed/People_True.png");
    EXPECT_EQ(tick->getPosition(), holder->getPosition());
    EXPECT_EQ(tick->getLocalZOrder(), 0);
    // The tick stays a child of the bubble and only shrinks away, which is why it can still be
    // read here.
    h.advance(1);
    EXPECT_EQ(tick->getScale(), 0.f);
}

TEST_F(OrderContentsTest, OneReLayout125SecondsAfterTheLastServe) {
    const engine::ScriptedRandom random{0};
    openMenus(2, false, {{0}, {4}, {8}});
    NeedFoodBiscuits* food = order(3);
    EXPECT_EQ(ids(food), (std::vector<int>{0, 4, 8}));
    h.advance(1);
    // The serves come at 1 s and 2 s. A re-layout for the first would be due at 2.25 s, but
    // nothing has moved at 3.2 s. It happens at 3.25 s, 1.25 s after the second serve, and puts
    // the one dish left at the middle height.
    food->ShortFoodVec2Return(0);
    h.advance(1);
    EXPECT_EQ(food->FoodNode[2]->getPosition(), Vec2(62, 52));
    food->ShortFoodVec2Return(4);
    h.advance(1.2);
    EXPECT_EQ(food->FoodNode[2]->getPosition(), Vec2(62, 52));
    h.advance(0.1);
    EXPECT_EQ(food->FoodNode[2]->getPosition(), Vec2(62, 116));
    // Served holders stay where they were.
    EXPECT_EQ(food->FoodNode[0]->getPosition(), Vec2(62, 180));
}

TEST_F(OrderContentsTest, TheDishLogoFliesOnlyForADishesTarget) {
    const engine::ScriptedRandom random{0};
    openMenus(0, false, {{3}});
    // Targets other than dishes must launch nothing, even 2 s after the serve.
    for (const int target : {1, 3}) {
        GameScaneData.WinConKind = target;
        NeedFoodBiscuits* food = order(1);
        food->ShortFoodVec2Return(3);
        h.advance(2);
        EXPECT_TRUE(onGameLayer().empty()) << target;
    }
    GameScaneData.WinConKind = 2;
    NeedFoodBiscuits* food = order(1, 1);
    const Vec2 from = food->ShortFoodVec2Return(3);
    // The two checks at 0.49 s and 0.51 s pin the launch to half a second after the serve.
    h.advance(0.49);
    EXPECT_TRUE(onGameLayer().empty());
    h.advance(0.02);
    EXPECT_EQ(onGameLayer(), (std::vector<std::string>{"GameScene/FoodNeed/move_logo_need.png z15",
                                                       "Plist/game_foodneed.plist z16"}));
    // The logo has already begun its hop, so its distance from the serving point is checked with
    // some slack.
    EXPECT_NEAR(scene->GameLayer->getChildren()[0]->getPosition().distance(from), 0, 20);
    bool sound = false;
    for (const auto id : engine::AudioEngine::instance().activeEffects()) {
        sound |= engine::AudioEngine::instance().findEffect(id)->file.find("PeopleNeedDish") !=
                 std::string::npos;
    }
    EXPECT_TRUE(sound);
    // Seat 1 hops for 0.23 s and flies for 0.34 s.
    h.advance(0.5);
    // The flight lasts 0.23 + 0.34 = 0.57 s from its launch near 0.5 s. It is still under way
    // after about 0.51 s and over after about 0.61 s.
    EXPECT_EQ(onGameLayer().size(), 2u);
    h.advance(0.1);
    EXPECT_TRUE(onGameLayer().empty());
}

TEST_F(OrderContentsTest, TheHeartFliesOnlyForAHeartsTarget) {
    const engine::ScriptedRandom random{0};
    openMenus(0, false, {{3}});
    for (const int target : {2, 3}) {
        GameScaneData.WinConKind = target;
        NeedFoodBiscuits* food = order(1);
        food->PlayMoveHeartNode();
        h.advance(2);
        EXPECT_TRUE(onGameLayer().empty()) << target;
    }
    GameScaneData.WinConKind = 1;
    NeedFoodBiscuits* food = order(1, 3);
    // Serving alone must not send a heart. Only the PlayMoveHeartNode() call below starts one.
    food->ShortFoodVec2Return(3);
    h.advance(1);
    EXPECT_TRUE(onGameLayer().empty());
    food->PlayMoveHeartNode();
    // The heart leaves between 0.87 s and 0.89 s after the call, and is then still close to its
    // starting place on the bubble.
    h.advance(0.87);
    EXPECT_TRUE(onGameLayer().empty());
    h.advance(0.02);
    EXPECT_EQ(onGameLayer(), (std::vector<std::string>{"GameScene/FoodNeed/move_logo_heart.png z15",
                                                       "Plist/game_heart.plist z16"}));
    const float shift = (GameScene::kGameLayerWidth - h.director().getVisibleSize().width) / 2;
    EXPECT_NEAR(scene->GameLayer->getChildren()[0]->getPosition().distance(kBubbleAt +
                                                                           Vec2{53 + shift, -3}),
                0, 20);
    // Seat 3's heart flies for 0.8 s.
    h.advance(0.75);
    // About 0.76 s into a flight of 0.8 s, so both nodes are still there. The next 0.1 s carries
    // it past the end.
    EXPECT_EQ(onGameLayer().size(), 2u);
    h.advance(0.1);
    EXPECT_TRUE(onGameLayer().empty());
}

TEST_F(OrderContentsTest, SeatsAndDishCountsOutsideTheTablesAreHeld) {
    engine::LogCapture log;
    NeedFoodBiscuits* food = NeedFoodBiscuits::create(scene, 7);
    ASSERT_NE(food, nullptr);
    // A seat outside the table falls back to seat 0 and is logged, and the order is still created.
    EXPECT_EQ(food->PeoplePost, 0);
    EXPECT_TRUE(log.contains("seat 7"));

    const engine::ScriptedRandom random{0};
    openMenus(0, false, {{3}});
    EXPECT_EQ(order(5)->NeedFoodNum, 3);
    EXPECT_TRUE(log.contains("an order of 5 dishes"));
    NeedFoodBiscuits* none = order(-2);
    // A negative count becomes 0 and makes no holder at all, unlike a dish without an id, which
    // leaves a hidden one.
    EXPECT_EQ(none->NeedFoodNum, 0);
    EXPECT_EQ(none->FoodNode[0], nullptr);
}

// One level to try: id is a house, or a venue when party is set, and award is used only for a
// venue.
struct Level {
    bool party;
    int id;
    int award;
    int level;
};

TEST_F(OrderContentsTest, EveryHouseAndVenueOrdersDishesOfItsBuiltMenus) {
    engine::ManualClock clock;
    // The device clock is fixed at noon, so nothing that reads the time can change the menus
    // between runs.
    clock.setSeconds(12 * 3600);
    const engine::ScopedDeviceClock useClock{clock};
    // The scripted draws run through 0 to 996, so the picks vary from customer to customer but are
    // the same on every run.
    std::vector<int> values(997);
    std::iota(values.begin(), values.end(), 0);
    const engine::ScriptedRandom random(values);
    std::vector<Level> levels;
    for (int house = 0; house < kHouseCount; ++house) {
        levels.push_back({false, house, 0, 0});
        levels.push_back({false, house, 0, 30});
    }
    for (int party = 0; party < 2; ++party) {
        for (const auto& [award, level] : {std::pair{0, 0}, {0, 30}, {10, 1}, {10, 30}}) {
            levels.push_back({true, party, award, level});
        }
    }
    for (const Level& l : levels) {
        for (int k = 0; k < kGoodsCount; ++k) {
            // Unlocks every dish of the place under test. The table that does not apply is written
            // at row 0, so a house id is never used to index the venue table.
            GameInfoStateData.FoodBoolClear[l.party ? 0 : l.id][k] = true;
            GameInfoStateData.PartyFoodBoolClear[l.party ? l.id : 0][k] = true;
        }
        LoadingStaticData.BoolParty = l.party;
        LoadingStaticData.HouseId = l.id;
        LoadingStaticData.LevelId = l.level;
        if (l.party) {
            // The beach is the first map's venue, the snowfield the second's.
            DataStaticMap.MapId = l.id;
            GameInfoStateData.PartyAwardLevel[l.id] = l.award;
        }
        // Builds the menus from the globals set above, so it has to come after all of them.
        DataHouseGoodsInfo().ReadPeopleKindMenuNeedFood(l.id);
        // House 7 may also serve dish 16, which is accepted in addition to the ids in its menu
        // lists.
        std::vector<int> menu = l.party || l.id != 7 ? std::vector<int>{} : std::vector<int>{16};
        for (int k = 0; k < kMenuKindCount; ++k) {
            // Only the first MenuKindNum[k] entries of a list are in use, so what lies behind them
            // is not accepted as a dish.
            const int* list = GameInfoStateData.MenuKindFoodId[k];
            menu.insert(menu.end(), list, list + GameInfoStateData.MenuKindNum[k]);
        }
        ASSERT_FALSE(menu.empty()) << l.party << " " << l.id;
        // Opened anew for each level and after its menus are built, so the count below covers only
        // the warnings of its own twelve orders.
        engine::LogCapture log;
        for (int customer = 0; customer < 12; ++customer) {
            NeedFoodBiscuits* food = order(3);
            ASSERT_EQ(food->NeedFoodNum, 3);
            for (int i = 0; i < 3; ++i) {
                EXPECT_NE(std::find(menu.begin(), menu.end(), food->NeedFoodId[i]), menu.end())
                    << l.party << " " << l.id << " " << food->NeedFoodId[i];
                EXPECT_TRUE(sbtest::AllFramesFound(food->FoodNode[i]->getChildren().at(0)))
                    << l.party << " " << l.id << " " << food->NeedFoodId[i];
            }
            food->removeFromParent();
        }
        EXPECT_EQ(log.count(), 0u)
            << l.party << " " << l.id << " " << (log.count() ? log.lines().front() : "");
    }
}

}  // namespace
