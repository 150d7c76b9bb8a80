/*
 * Checks the menu button of a level and the board it opens: which levels have the button, the hint
 * circle on the beach, how the board pauses the level and takes touches, and which picture it
 * shows. Each test first sets the party flag, level id and award in the shared level data, since
 * the menu reads them when it is created. The button is then looked up in the game layer and the
 * board in the scene, the two places where the menu puts them.
 */
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "level/orders/GameSceneFoodsMenu.h"
#include "tests/src/level/LevelFixture.h"

namespace {

class FoodsMenuTest : public sbtest::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        gameLayer = engine::Layer::create();
        h.scene()->addChild(gameLayer);
    }
    void level(bool party, int id) {
        LoadingStaticData.BoolParty = party;
        LoadingStaticData.HouseId = id;
    }
    GameSceneFoodsMenu* makeMenu() {
        GameSceneFoodsMenu* menu = GameSceneFoodsMenu::create(gameLayer);
        h.scene()->addChild(menu);
        return menu;
    }
    // Searches direct children only and returns the first button, so a test that adds its own
    // button to the game layer could get the wrong one.
    engine::Button* menuButton() const {
        for (engine::Node* child : gameLayer->getChildren())
            if (auto* button = dynamic_cast<engine::Button*>(child)) return button;
        return nullptr;
    }
    FoodsMenuHintLayer* board() const {
        for (engine::Node* child : h.scene()->getChildren())
            if (auto* found = dynamic_cast<FoodsMenuHintLayer*>(child)) return found;
        return nullptr;
    }
    engine::Layer* gameLayer = nullptr;
};

// Houses 5 and 8 and party 1 have the button whatever the award. The beach, party 0, needs an
// award level of 4 or more, or -1; level 3 is just too low.
TEST_F(FoodsMenuTest, OnlySomeLevelsHaveTheButton) {
    struct Case {
        bool party;
        int id;
        int beachAward;
        bool button;
    };
    const Case cases[] = {
        {false, 0, 0, false}, {false, 4, 0, false}, {false, 5, 0, true}, {false, 6, 0, false},
        {false, 7, 0, false}, {false, 8, 0, true},  {true, 1, 0, true},  {true, 0, 3, false},
        {true, 0, 4, true},   {true, 0, -1, true},  {true, 2, 7, false},
    };
    for (const Case& c : cases) {
        level(c.party, c.id);
        GameInfoStateData.PartyAwardLevel[0] = c.beachAward;
        EXPECT_EQ(GameSceneFoodsMenu::LevelHasFoodsMenu(), c.button)
            << (c.party ? "party " : "house ") << c.id << " award " << c.beachAward;
    }
    level(false, 5);
    makeMenu();
    engine::Button* button = menuButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getPosition(), (engine::Vec2{1180, 672}));
    EXPECT_FLOAT_EQ(button->getScale(), 0.88f);
}

TEST_F(FoodsMenuTest, TheBeachCircleShowsUntilTheButtonIsUsedOnce) {
    level(true, 0);
    GameInfoStateData.PartyAwardLevel[0] = 4;
    GameSceneFoodsMenu* menu = makeMenu();
    ASSERT_TRUE(menu->BoolTeachCircle);
    engine::Node* circle = menu->TeachCircleNode;
    ASSERT_NE(circle, nullptr);
    // The circle appears about 1.5 seconds in: still hidden at 1.45 and visible at 1.55.
    h.advance(1.45);
    EXPECT_FALSE(circle->isVisible());
    h.advance(0.1);
    EXPECT_TRUE(circle->isVisible());
    h.tap(menuButton()->convertToWorldSpace({1, 1}));
    EXPECT_EQ(menu->TeachCircleNode, nullptr);
    // The default passed is true, so reading false proves that the tap stored the flag. The later
    // menu depends on that stored value.
    EXPECT_FALSE(getBool("Game_Teach_Party_0_Sign_1", true));
    EXPECT_EQ(getInt("Game_Now_Scene_Id"), 3);
    // A later level of the beach has the button and no circle.
    GameSceneFoodsMenu* later = makeMenu();
    EXPECT_FALSE(later->BoolTeachCircle);
    EXPECT_EQ(later->TeachCircleNode, nullptr);
}

TEST_F(FoodsMenuTest, AfterTheLastAwardTheBeachHasNoCircle) {
    level(true, 0);
    GameInfoStateData.PartyAwardLevel[0] = -1;
    GameSceneFoodsMenu* menu = makeMenu();
    EXPECT_FALSE(menu->BoolTeachCircle);
    EXPECT_NE(menuButton(), nullptr);
}

TEST_F(FoodsMenuTest, TheBoardPausesTheLevelAndClosesOnlyOnATapOutsideIt) {
    level(false, 8);
    makeMenu();
    // Added before the board opens, so the pause takes in this node. Its counter shows both that
    // the level stops and that it runs again.
    engine::Node* busy = engine::Node::create();
    h.scene()->addChild(busy);
    h.tap(menuButton()->convertToWorldSpace({1, 1}));
    FoodsMenuHintLayer* popup = board();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), 12);
    h.step();
    int ticks = 0;
    busy->schedule([&ticks](float) { ++ticks; }, "tick");
    h.frames(3);
    EXPECT_EQ(ticks, 0) << "the level is paused";
    h.advance(1.0);
    h.tap({590, 360});  // the board's middle
    EXPECT_TRUE(popup->BoolTouchClose);
    EXPECT_EQ(getInt("Game_Now_Scene_Id"), 3);
    // The first tap outside starts the closing and sets the scene id back to 2 at once; the board
    // itself leaves the scene later, as the last check shows.
    h.tap({20, 20});
    EXPECT_FALSE(popup->BoolTouchClose);
    EXPECT_EQ(getInt("Game_Now_Scene_Id"), 2);
    h.tap({30, 30});  // during the closing: nothing
    EXPECT_EQ(getInt("Game_Now_Scene_Id"), 2);
    h.frames(3);
    EXPECT_GT(ticks, 0) << "resumed";
    h.advance(0.5);
    EXPECT_EQ(board(), nullptr) << "the closing removes the popup";
}

// The board sits over the level: a tap through it (even the one that
// closes it) never reaches a button below.
TEST_F(FoodsMenuTest, TheBoardSwallowsTouchesMeantForButtonsBelow) {
    level(false, 8);
    FoodsMenuHintLayer* popup = FoodsMenuHintLayer::create();
    h.scene()->addChild(popup, 12);
    int clicks = 0;
    engine::Button* below = engine::Button::create();  // added after the pause: it runs
    below->setContentSize({40, 40});
    below->setPosition({20, 20});
    below->addClickEventListener([&clicks](engine::Widget*) { ++clicks; });
    h.scene()->addChild(below, 0);
    h.advance(1.0);
    h.tap({590, 360});  // the board's middle
    // This point is both outside the board and on the button, so a click would be counted if the
    // closing tap passed through.
    h.tap({20, 20});    // outside the board: it closes
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(popup->BoolTouchClose);
}

TEST_F(FoodsMenuTest, TheSnowfieldBoardFollowsTheTimeOfDay) {
    level(true, 1);
    makeMenu();
    struct Case {
        int hour;
        int minute;
        const char* picture;
    };
    // Day runs from 6:00 up to 17:59, and each change is tested on both sides.
    for (const Case& c :
         {Case{17, 59, "Menu_Party_1_Day.png"}, Case{18, 0, "Menu_Party_1_Night.png"},
          Case{6, 0, "Menu_Party_1_Day.png"}, Case{5, 59, "Menu_Party_1_Night.png"}}) {
        // The offset counts from noon and may be negative: 17:59 is 5 * 3600 + 59 * 60 = 21540,
        // and 5:59 is -7 * 3600 + 59 * 60 = -21660. The clock is set before create, which picks
        // the picture.
        clock.setSeconds(sbtest::kNoon + (c.hour - 12) * 3600 + c.minute * 60);
        FoodsMenuHintLayer* popup = FoodsMenuHintLayer::create();
        auto* picture = dynamic_cast<engine::Sprite*>(popup->getChildren().back());
        ASSERT_NE(picture, nullptr);
        EXPECT_NE(picture->getSourceName().find(c.picture), std::string::npos)
            << c.hour << ":" << c.minute;
    }
}

}  // namespace
