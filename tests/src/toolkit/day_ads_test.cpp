/*
 * Checks the daily limit on videos of each kind, and the badge and hints that tell the player
 * about it. A test writes the stored count of views for a kind, then asks GameControl whether one
 * more may play, lets it count a view or has it draw the badge. The limit, the developer switch
 * and the language come from global state, so a test sets them before it calls GameControl.
 */
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "tests/src/app/VideoFixture.h"
#include "toolkit/GameControl.h"

namespace {

using Calls = std::vector<std::string>;

class DayAdsTest : public sbtest::VideoFixture {
protected:
    // Writes the stored count directly, so that a test can begin at any number of views without
    // playing them.
    void watched(int kind, int n) {
        setInt("Game_Day_Ads_Movie_Num_Kind_Id_" + std::to_string(kind), n);
    }
};

TEST_F(DayAdsTest, EachKindHasItsDailyCap) {
    const int caps[9] = {5, 5, 5, 10, 5, 5, 5, 1, 100};
    for (int kind = 0; kind < 9; ++kind) {
        SCOPED_TRACE(kind);
        // Begins one view short of the cap: kind 3 starts at 9 and is allowed, then the one view
        // counted makes 10 and is refused. Kind 7, with a cap of 1, starts at 0.
        watched(kind, caps[kind] - 1);
        EXPECT_TRUE(GameControl::GetDayAdsBoolPlay(kind, false));
        GameControl::AddDayAdsPlayNowNum(kind);
        EXPECT_FALSE(GameControl::GetDayAdsBoolPlay(kind, true));
    }
    EXPECT_EQ(events().size(), 9u);  // one event per view counted
}

TEST_F(DayAdsTest, TheRouletteCapIsTheRemoteValue) {
    // This value stands in for the 100 of kind 8: 2 views of 3 leave room, while a count equal to
    // the cap is already refused.
    GameComData.VideoKind8DayMax = 3;
    watched(8, 2);
    EXPECT_TRUE(GameControl::GetDayAdsBoolPlay(8, false));
    watched(8, 3);
    EXPECT_FALSE(GameControl::GetDayAdsBoolPlay(8, false));
}

TEST_F(DayAdsTest, TheDeveloperSwitchLiftsEveryCap) {
    GameApplication::DataStaticStting.BoolDeveloper = true;
    for (int kind = 0; kind < 9; ++kind) {
        // 1000 lies above even the largest cap, 100, so only the switch can let the video play.
        watched(kind, 1000);
        EXPECT_TRUE(GameControl::GetDayAdsBoolPlay(kind, false)) << kind;
    }
}

TEST_F(DayAdsTest, KindsOutsideTheTableAreRefusedAndCountNothing) {
    // Must exist before the refused calls, since the last check looks for the message they log.
    engine::LogCapture log;
    EXPECT_FALSE(GameControl::GetDayAdsBoolPlay(9, false));
    EXPECT_FALSE(GameControl::GetDayAdsBoolPlay(-1, false));
    GameControl::AddDayAdsPlayNowNum(9);
    GameControl::AddMovieNumShow(h.scene(), -3);
    EXPECT_EQ(store().size(), 1u);  // the lock-out stamp only
    EXPECT_TRUE(events().empty());
    EXPECT_TRUE(log.contains("daily-ad kind 9"));
}

TEST_F(DayAdsTest, TheBadgeShowsTheVideosLeft) {
    struct Case {
        int language, kind, watched;
        bool developer;
        const char* text;
        float size, y;
    };
    // The text is the cap less the views: kind 1 gives 5 - 2 = 3. It isn't held at zero, as kind 4
    // with 9 views gives 5 - 9 = -4. The language alone changes the font size and height.
    const Case cases[] = {
        {2, 1, 2, false, "3 left", 34, 60},   {2, 3, 0, false, "10 left", 34, 60},
        {2, 4, 9, true, "-4 left", 34, 60},   {0, 2, 1, false, "4 left", 44, 53},
        {1, 2, 1, false, "4 left", 44, 53},   {3, 2, 1, false, "4 left", 32, 60},
        {4, 8, 100, false, "0 left", 34, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        GameComData.LanguageId = c.language;
        GameApplication::DataStaticStting.BoolDeveloper = c.developer;
        watched(c.kind, c.watched);
        // Every language reads the same English text here.
        writeAsset("GameFonts/SelectLevelInfo.xml",
                   "<plist><dict><key>Ads_WaitFail_Info_Num_Language_" +
                       std::to_string(c.language) +
                       "</key><string>%d left</string></dict></plist>");
        auto* button = engine::Node::create();
        GameControl::AddMovieNumShow(button, c.kind);
        ASSERT_EQ(button->getChildrenCount(), 1u);
        auto* badge = dynamic_cast<engine::Sprite*>(button->getChildren()[0]);
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->getLocalZOrder(), -1);
        EXPECT_EQ(badge->getPosition(), engine::Vec2(125, 105));
        EXPECT_FLOAT_EQ(badge->getScale(), 0.6f);
        ASSERT_EQ(badge->getChildrenCount(), 1u);
        auto* label = dynamic_cast<engine::Label*>(badge->getChildren()[0]);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.text);
        EXPECT_FLOAT_EQ(label->getFontSize(), c.size);
        EXPECT_EQ(label->getPosition(), engine::Vec2(124, c.y));
        EXPECT_EQ(label->getColor(), engine::Color3B(253, 255, 254));
    }
}

TEST_F(DayAdsTest, FloatingHintsSitAtTheCentre) {
    GameControl::AdsVedioWaitTextNode(4);
    GameControl::AdsVedioUpperLimitDay();
    GameControl::AddShowHintText(HINT_INFO_TYPE_ID{});
    EXPECT_EQ(hints(), (Calls{"Wait 4 s", "Daily limit", "Need pieces"}));
    std::vector<engine::Vec2> places;
    // The hints are the scene's only children here, in the order of the calls; the third sits 100
    // higher than the other two.
    for (engine::Node* child : h.scene()->getChildren()) places.push_back(child->getPosition());
    EXPECT_EQ(places, (std::vector<engine::Vec2>{{590, 360}, {590, 360}, {590, 460}}));
}

}  // namespace
