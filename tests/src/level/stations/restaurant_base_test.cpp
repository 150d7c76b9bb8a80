/*
 * Tests the parts that restaurants share, from tables and trash can to gauges, smoke, prices,
 * sparkles, elves and item drops. A real level is started first, and its own restaurant serves
 * most tests; others hang further bases on the same game layer for another house or venue. A base
 * has to be initialised before its table is created, and gauges, smoke and trash can all depend on
 * that table. Time moves only through the harness, so delays are checked from both sides, while
 * stored flags and captured log lines show what was saved or refused.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/GameScaneData.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/ProgressTimer.h"
#include "tests/src/level/LevelFixture.h"

namespace {

// The level runs in one house, but tests build the tables of several houses and venues, so the
// atlases for all of them are loaded up front.
constexpr const char* kTableAtlases[] = {
    "GameScene/Scene_0_level/Scene_Table_0_Plist",
    "GameScene/Scene_0_level/Scene_Table_1_Plist",
    "GameScene/Scene_0_level/Scene_Table_2_Plist",
    "GameScene/Scene_5_level/SceneTablePlist",
    "GameScene/Scene_6_level/SceneTablePlist",
    "GameScene/Scene_7_level/SceneTablePlist",
    "GameScene/Scene_7_level/SceneGoodsPlist2",
    "GameScene/Scene_8_level/SceneTablePlist_0",
    "GameScene/Scene_8_level/SceneTablePlist_1",
    "GameScene/Party/Party_0_level/SceneTablePlist_1",
    "GameScene/Party/Party_0_level/SceneTablePlist_2",
    "GameScene/Party/Party_1_level/SceneTablePlist_1",
    "GameScene/Party/Party_1_level/SceneTablePlist_2",
};

class RestaurantBaseTest : public sbtest::LevelTest {
protected:
    // The atlases come before startLevel, so the frames are in the cache when the first table is
    // built. If the scene's restaurant were of another type, base would be null.
    void SetUp() override {
        LevelTest::SetUp();
        for (const char* atlas : kTableAtlases)
            engine::SpriteFrameCache::instance().addSpriteFramesWithFile(std::string(atlas) +
                                                                         ".plist");
        scene = startLevel();
        base = dynamic_cast<GameSceneCommon*>(scene->SceneLayer);
    }
    // A bare restaurant base of a house on the level scene.
    GameSceneCommon* houseBase(int house) {
        // The game layer becomes the parent before the base is initialised and keeps it alive; a
        // test that wants it gone calls removeFromParent.
        auto* made = engine::createObject<GameSceneCommon>();
        scene->GameLayer->addChild(made, 5);
        made->InitCreateInfo(scene, static_cast<EnumSceneHouseId>(house));
        return made;
    }
    GameSceneCommon* venueBase(int venue) {
        // The venue counterpart of houseBase: it sets a party id and leaves HouseId at -1, which
        // the sparkle keys depend on.
        auto* made = engine::createObject<GameSceneCommon>();
        scene->GameLayer->addChild(made, 5);
        made->InitCreateParty(scene, static_cast<EnumMapTpyedef>(venue));
        return made;
    }
    // The background added last to the game layer.
    engine::Sprite* lastBackground() const {
        // There is no break, so among several children at depth -1 the last in child order wins;
        // without one the result is null.
        engine::Node* found = nullptr;
        for (engine::Node* child : scene->GameLayer->getChildren())
            if (child->getLocalZOrder() == -1) found = child;
        return dynamic_cast<engine::Sprite*>(found);
    }
    static engine::ProgressTimer* fillOf(engine::Node* carrier) {
        // Takes the newest child of the carrier as the gauge's background, so the carrier must
        // already have a gauge: back() on an empty list is undefined. Returns null if that child
        // holds no timer.
        engine::Node* background = carrier->getChildren().back();
        for (engine::Node* child : background->getChildren())
            if (auto* fill = dynamic_cast<engine::ProgressTimer*>(child)) return fill;
        return nullptr;
    }
    GameScene* scene = nullptr;
    GameSceneCommon* base = nullptr;
};

TEST_F(RestaurantBaseTest, EachKitchenHouseBuildsItsTable) {
    struct Case {
        int house;
        engine::Vec2 table;
        engine::Vec2 background;
        engine::Vec2 trash;
        int trashZ;
        size_t tableChildren;  // trash can and extras
    };
    const Case cases[] = {
        {0, {780, 240}, {780, 557}, {416, 60}, -1, 3},
        {5, {780, 360}, {780, 566}, {1040, 30}, 10, 1},
        {6, {780, 247}, {780, 568}, {1210, 30}, 5, 3},
        {7, {780, 224}, {780, 552}, {1285, 95}, -1, 4},
        {8, {780, 230}, {780, 558}, {1335, 185}, 2, 8},
    };
    for (const Case& c : cases) {
        // Counted before the base is made, so the later sum covers the base and the background;
        // the table is not a direct child of the layer.
        const size_t before = scene->GameLayer->getChildrenCount();
        GameSceneCommon* made = houseBase(c.house);
        made->CreateGameSceneTable();
        ASSERT_NE(made->TableSprite, nullptr) << c.house;
        EXPECT_EQ(made->TableSprite->getPosition(), c.table) << c.house;
        EXPECT_EQ(made->TableSprite->getLocalZOrder(), 5);
        EXPECT_EQ(made->TableSprite->getSourceName(),
                  "GameScene/Scene_" + std::to_string(c.house) + "_level/Table_Sprite.png");
        engine::Sprite* background = lastBackground();
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(scene->GameLayer->getChildrenCount(), before + 2)
            << "the base and its background";
        EXPECT_EQ(background->getLocalZOrder(), -1);
        EXPECT_EQ(background->getPosition(), c.background) << c.house;
        ASSERT_NE(made->TrashNode, nullptr);
        EXPECT_EQ(made->TrashNode->getPosition(), c.trash) << c.house;
        EXPECT_EQ(made->TrashNode->getLocalZOrder(), c.trashZ) << c.house;
        EXPECT_EQ(made->TrashNode->getTag(), 530);
        EXPECT_EQ(made->TableSprite->getChildrenCount(), c.tableChildren) << c.house;
        // Both nodes are removed, so that the next house starts from the same layer and
        // lastBackground cannot find the old picture.
        made->removeFromParent();
        background->removeFromParent();
    }
}

TEST_F(RestaurantBaseTest, StationHousesBuildNoCommonTable) {
    engine::LogCapture logs;
    GameSceneCommon* made = houseBase(2);
    made->CreateGameSceneTable();
    EXPECT_EQ(made->TableSprite, nullptr);
    // Without a table the gauge carrier is refused, and the smoke and trash calls after it must
    // return without touching the null pointer.
    EXPECT_EQ(made->CrateProBarNode({1, 1}), nullptr) << "nothing hangs on a missing table";
    made->CreateSmokeNode(0, 0, true, {1, 1});
    made->PlayTrashAct();
    EXPECT_TRUE(logs.contains("house 2 builds no common table"));
}

TEST_F(RestaurantBaseTest, AVenueTableHasItsDayOrNightBackground) {
    LoadingStaticData.BoolParty = true;
    struct Case {
        int venue;
        int hour;
        bool day;
        const char* background;
        size_t backgroundChildren;  // the beach's night fire
    };
    const Case cases[] = {{0, 12, true, "Scene_BackGround_Day.png", 0},
                          {0, 20, false, "Scene_BackGround_Night.png", 1},
                          {1, 3, false, "Scene_BackGround_Night.png", 0}};
    for (const Case& c : cases) {
        // The clock is set before the table is built, since the background is chosen then. Hour 20
        // is noon plus 28800 s, and hour 3 is noon minus 32400 s, still the same day.
        clock.setSeconds(sbtest::kNoon + (c.hour - 12) * 3600);
        GameSceneCommon* made = venueBase(c.venue);
        made->CreateGameSceneTableParty();
        EXPECT_EQ(made->BoolDayTime, c.day);
        engine::Sprite* background = lastBackground();
        ASSERT_NE(background, nullptr);
        EXPECT_NE(background->getSourceName().find(c.background), std::string::npos) << c.venue;
        EXPECT_EQ(background->getChildrenCount(), c.backgroundChildren);
        EXPECT_EQ(made->TrashNode->getTag(), 530);
        EXPECT_EQ(made->HouseId, -1) << "a venue sets only its party id";
        made->removeFromParent();
        background->removeFromParent();
    }
}

// The sound comes between 0.3 and 0.4 s after the first request. The request at 0.1 s neither
// restarts this wait nor queues a second play, or the counts below would differ.
TEST_F(RestaurantBaseTest, TrashRequestsDuringTheWaitAreDropped) {
    base->PlayTrashAct();
    h.advance(0.1);
    base->PlayTrashAct();
    h.advance(0.2);
    EXPECT_EQ(effectPlays("Trash"), 0);
    h.advance(0.1);
    EXPECT_EQ(effectPlays("Trash"), 1);
    // The flag covers only the wait, not the movement of the lid, which is why the next request is
    // accepted.
    EXPECT_FALSE(base->BoolTrashActRun);
    base->PlayTrashAct();  // while the lid still moves: plays again after the wait
    h.advance(0.4);
    EXPECT_EQ(effectPlays("Trash"), 2);
}

TEST_F(RestaurantBaseTest, AGreenGaugePopsInFillsAndBounces) {
    engine::Node* carrier = base->CrateProBarNode({300, 200});
    ASSERT_NE(carrier, nullptr);
    EXPECT_EQ(carrier->getParent(), base->TableSprite);
    // The arguments are type, carrier, seconds and resting scale; the fill is half done after 2.5
    // of the 5 s.
    base->CreateProgressTimer(0, carrier, 5, base->ProBarScaleMiddle);
    engine::ProgressTimer* fill = fillOf(carrier);
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->getType(), engine::ProgressTimer::Type::Radial);
    h.advance(2.5);
    EXPECT_NEAR(fill->getPercentage(), 50, 2);
    EXPECT_NEAR(carrier->getScale(), 0.7f, 0.001f) << "popped in";
    // This brings the total to 5.05 s, just past the full gauge, where the carrier is in its end
    // bounce.
    h.advance(2.55);
    EXPECT_FLOAT_EQ(fill->getPercentage(), 100);
    EXPECT_NE(carrier->getScale(), 0.7f) << "the end bounce";
    h.advance(1.0);
    EXPECT_NEAR(carrier->getScale(), 0.7f, 0.001f);
}

TEST_F(RestaurantBaseTest, GaugeFillsByType) {
    struct Case {
        int type;
        int seconds;
        double at;
        float percent;
    };
    // Type 2 sweeps the whole circle, so 3 of 6 s give 50. Types 3 and 5 begin at 50 and need half
    // of the seconds for the rest: 2 of 8 s is half of that stretch, giving 75, and 2.05 of 4 s is
    // already full.
    for (const Case& c : {Case{1, 8, 4.05, 50}, Case{2, 6, 3.0, 50}, Case{3, 8, 2.0, 75},
                          Case{4, 4, 2.05, 50}, Case{5, 4, 2.05, 100}}) {
        engine::Node* carrier = base->CrateProBarNode({100, 100});
        carrier->setScale(0.6f);  // a carrier already scaled keeps its scale
        base->CreateProgressTimer(c.type, carrier, c.seconds, 0.8f);
        h.advance(c.at);
        EXPECT_NEAR(fillOf(carrier)->getPercentage(), c.percent, 1.5) << "type " << c.type;
        carrier->removeFromParent();
    }
}

TEST_F(RestaurantBaseTest, ABurningGaugePulsesItsCarrier) {
    engine::Node* carrier = base->CrateProBarNode({100, 100});
    base->CreateProgressTimer(3, carrier, 8, 0.7f);
    // The limits start outside the expected swing and tighten over 2.5 s; the result is the
    // resting scale of 0.7 plus and minus 0.03.
    float low = 1, high = 0;
    for (int i = 0; i < 150; ++i) {
        h.step();
        low = std::min(low, carrier->getScale());
        high = std::max(high, carrier->getScale());
    }
    EXPECT_NEAR(low, 0.67f, 0.005f);
    EXPECT_NEAR(high, 0.73f, 0.005f);
}

TEST_F(RestaurantBaseTest, AnUnknownGaugeTypeAddsNothing) {
    engine::Node* carrier = base->CrateProBarNode({100, 100});
    engine::LogCapture logs;
    // Types run from 0 to 5. A bad type and a missing carrier are each logged, and the carrier
    // stays empty.
    base->CreateProgressTimer(6, carrier, 5, 0.7f);
    base->CreateProgressTimer(-1, carrier, 5, 0.7f);
    base->CreateProgressTimer(0, nullptr, 5, 0.7f);
    EXPECT_EQ(carrier->getChildrenCount(), 0u);
    EXPECT_EQ(logs.count(), 3u);
}

TEST_F(RestaurantBaseTest, SmokeReplacesTheSmokeOfItsSlot) {
    // Lists the particle files in child order, so one string shows both which smoke is left and
    // that there is only one.
    auto smokeFiles = [this] {
        std::string files;
        for (engine::Node* child : base->TableSprite->getChildren())
            if (auto* particle = dynamic_cast<engine::ParticleSystem*>(child))
                files += particle->getFile() + ";";
        return files;
    };
    base->CreateSmokeNode(2, 3, true, {10, 10});
    base->CreateSmokeNode(2, 3, false, {10, 10});
    EXPECT_EQ(smokeFiles(), "Plist/game_smoke_black.plist;");
    base->CreateSmokeNode(2, 3, true, {10, 10});
    EXPECT_EQ(smokeFiles(), "Plist/game_smoke_white.plist;");
    // The two indexes make one entry, first times 10 plus second: (2, 3) is 23.
    EXPECT_EQ(base->SmokeNode[23]->getLocalZOrder(), 15);
    base->DeleteSmokeNode(2, 3);
    // The second delete finds the entry empty and must do nothing.
    base->DeleteSmokeNode(2, 3);
    EXPECT_EQ(smokeFiles(), "");
    EXPECT_EQ(base->SmokeNode[23], nullptr);
    engine::LogCapture logs;
    base->CreateSmokeNode(20, 0, true, {0, 0});
    // As a flat index, (0, 10) would land on the entry of (1, 0), so the second index needs a
    // check of its own.
    base->CreateSmokeNode(0, 10, true, {0, 0});
    base->CreateSmokeNode(-1, 0, true, {0, 0});
    EXPECT_EQ(smokeFiles(), "") << "entries outside the table are ignored";
    EXPECT_EQ(logs.count(), 3u);
}

TEST_F(RestaurantBaseTest, DishPricesSumTheirFoods) {
    // SetGoodsPrice adds to the stored price and does not replace it, so the sum has to start from
    // 0: 0 + 5 + 7 is 12.
    GameScaneData.FoodPrice[2] = 0;
    base->FoodInfo[3][DataReadGame::SlotGamePrice] = 5;
    base->FoodInfo[4][DataReadGame::SlotGamePrice] = 7;
    base->SetGoodsPrice(2, 3);
    base->SetGoodsPrice(2, 4);
    EXPECT_EQ(GameScaneData.FoodPrice[2], 12);
    engine::LogCapture logs;
    // Dish 100, dish -1 and food 20 are outside their tables; each is logged and leaves the sum
    // alone.
    base->SetGoodsPrice(100, 3);
    base->SetGoodsPrice(-1, 3);
    base->SetGoodsPrice(2, 20);
    EXPECT_EQ(GameScaneData.FoodPrice[2], 12);
    EXPECT_EQ(logs.count(), 3u);
}

TEST_F(RestaurantBaseTest, TheSparkleShowsOncePerFoodForGood) {
    engine::Sprite* goods = engine::Sprite::create();
    goods->setContentSize({80, 60});
    base->TableSprite->addChild(goods);
    base->ClearGoodsParticle(goods, 2, {5, -5});
    // The default is true, so reading false proves that the flag was written, and that happens
    // before the half second of delay is over.
    EXPECT_FALSE(getBool("Game_Scene_ID_0_Food_2_Clear_Particle", true)) << "stored at once";
    h.advance(0.45);
    EXPECT_EQ(goods->getChildrenCount(), 0u);
    h.advance(0.1);
    ASSERT_EQ(goods->getChildrenCount(), 1u);
    // The position is the middle of the sprite, (40, 30), plus the offset (5, -5).
    EXPECT_EQ(goods->getChildren().front()->getPosition(), (engine::Vec2{45, 25}));
    EXPECT_EQ(effectPlays("UpLevel"), 1);
    h.advance(5.0);
    EXPECT_EQ(goods->getChildrenCount(), 0u) << "removed after 5 s";
    // A new base of the same house stands for a later visit: it has no memory of the first sparkle
    // except the stored flag.
    GameSceneCommon* later = houseBase(0);
    later->ClearGoodsParticle(goods, 2, {0, 0});
    h.advance(1.0);
    EXPECT_EQ(goods->getChildrenCount(), 0u);
    EXPECT_EQ(effectPlays("UpLevel"), 1);
}

TEST_F(RestaurantBaseTest, VenuesHaveSparkleKeysOfTheirOwn) {
    engine::Sprite* goods = engine::Sprite::create();
    base->TableSprite->addChild(goods);
    GameSceneCommon* beach = venueBase(0);
    GameSceneCommon* snowfield = venueBase(1);
    beach->ClearGoodsParticle(goods, 2, {0, 0});
    snowfield->ClearGoodsParticle(goods, 2, {0, 0});
    // Venues continue the numbering after houses 0 to 8, so venue 0 uses id 9 and venue 1 id 10.
    // With the party id alone, venue 0 would share the key of house 0.
    EXPECT_FALSE(getBool("Game_Scene_ID_9_Food_2_Clear_Particle", true));
    EXPECT_FALSE(getBool("Game_Scene_ID_10_Food_2_Clear_Particle", true));
    EXPECT_TRUE(getBool("Game_Scene_ID_0_Food_2_Clear_Particle", true)) << "house 0 keeps its own";
    h.advance(0.6);
    EXPECT_EQ(goods->getChildrenCount(), 2u);
}

TEST_F(RestaurantBaseTest, FryerElvesAppearAfterTheirPhaseDelayMirroredOnRequest) {
    base->CreatePropFryerAct(1, 2, false, {200, 100}, 0.9f, GameSceneCommon::PropUseBuy);
    base->CreatePropFryerAct(0, 0, true, {300, 100}, 0.8f, GameSceneCommon::PropUseStart);
    // The elf table has six places per row, so row 1, place 2 is entry 8. The node exists at once
    // and only its appearance is delayed.
    engine::Node* bought = base->FryerElfNode[8];
    engine::Node* started = base->FryerElfNode[0];
    ASSERT_NE(bought, nullptr);
    EXPECT_FLOAT_EQ(bought->getScaleX(), -0.9f);
    EXPECT_FLOAT_EQ(bought->getScaleY(), 0.9f);
    EXPECT_FLOAT_EQ(started->getScaleX(), 0.8f);
    EXPECT_EQ(bought->getLocalZOrder(), 30);
    // A bought elf shows after 0.5 s and one from the start after 1 s, so the checks fall at 0.45,
    // 0.55 and 1.05 s.
    h.advance(0.45);
    EXPECT_FALSE(bought->isVisible());
    h.advance(0.1);
    EXPECT_TRUE(bought->isVisible());
    EXPECT_FALSE(started->isVisible());
    h.advance(0.5);
    EXPECT_TRUE(started->isVisible());
    engine::LogCapture logs;
    base->CreatePropFryerAct(5, 0, true, {0, 0}, 1, GameSceneCommon::PropUseStart);
    // Place 6 of row 0 would run into row 1 as a flat index, so it is refused like row 5.
    base->CreatePropFryerAct(0, 6, true, {0, 0}, 1, GameSceneCommon::PropUseStart);
    base->PropFryerAct(4, 6, GameSceneCommon::PropUseWork);
    EXPECT_EQ(logs.count(), 3u) << "entries outside the elf table are ignored";
}

TEST_F(RestaurantBaseTest, IceElvesOnlyWhileTheIcePropIsOn) {
    // With the prop off no node is made at all, so callers must expect null.
    EXPECT_EQ(base->CreatePropIceAct(true, {100, 100}, 1, GameSceneCommon::PropUseStart), nullptr);
    GameInfoStateData.PropBoolUse[8] = true;
    engine::Node* elf =
        base->CreatePropIceAct(false, {100, 100}, 0.5f, GameSceneCommon::PropUseBuy);
    ASSERT_NE(elf, nullptr);
    EXPECT_FLOAT_EQ(elf->getScaleX(), -0.5f);
    // The purchase phase has the same half second of delay as for the fryer elves.
    h.advance(0.55);
    EXPECT_TRUE(elf->isVisible());
}

TEST_F(RestaurantBaseTest, AReleaseOnTheTargetPutsTheItemInPlace) {
    engine::Sprite* target = engine::Sprite::create();
    target->setContentSize({100, 50});
    target->setPosition(400, 300);
    base->TableSprite->addChild(target);
    engine::Node* item = engine::Node::create();
    base->TableSprite->addChild(item);
    const engine::Rect box = target->getBoundingBox();
    // The release point is given in world space while the box is in table space, so the corner
    // (350, 275) is converted first.
    const engine::Vec2 edge = base->TableSprite->convertToWorldSpace({box.origin.x, box.origin.y});
    base->ParentGoodsTouchEndRunAct(edge, target, item, {410, 310}, 1.f);
    EXPECT_EQ(item->getPosition(), (engine::Vec2{410, 310})) << "the edge counts as inside";
    // One unit further out misses the target, so the item keeps the place from the first release.
    base->ParentGoodsTouchEndRunAct(edge - engine::Vec2{1, 1}, target, item, {500, 500}, 1.f);
    EXPECT_EQ(item->getPosition(), (engine::Vec2{410, 310}))
        << "outside: the press is undone where it is";
}

}  // namespace
