/*
 * Plays the level map from entry through its popups, buttons, candy counter and achievement
 * checks. Entering the map reads the saved state and the record of how the last level ended, and
 * fills a queue of popup ids. NextShowLayer opens one entry after a delay, behind a touch shield,
 * and the closing popup has to ask for the next. The openers mostly just record, so tests compare
 * kind, place and arguments. Saved values have to be in place before build() where entry reads
 * them, and restart() gives a loop case a fresh state.
 */
#include "map/SceneLevelMap.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include <functional>
#include "data/EnumMapComeInKind.h"

#include "data/DataHouseGoodsInfo.h"
#include "data/DataStaticGlobal.h"
#include "data/GlobalDataSave.h"
#include "data/GlobalRecords.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "map/MapStatusBarLayer.h"
#include "tests/src/map/MapFixture.h"
#include "toolkit/ShieldLayer.h"

namespace {

using Ids = std::vector<int>;

class SceneLevelMapTest : public sbtest::MapFixture {
protected:
    // Entry state: map 0, 20 keys (above the free reward's 15), no map
    // tutorial due, the daily sign-in taken.
    void plainState() {
        setInt("Game_Award_Map_0_Now_Key_Num_Data", 20);
        // Tutorials 33 and 34 are marked as not due, since a due one would open instead of the
        // entry queue.
        setBool("Game_Teach_Id_33_Sign", false);
        setBool("Game_Teach_Id_34_Sign", false);
        signInAvailable(false);
    }
    void signInAvailable(bool on) {
        setBool("Game_Bool_Sign_Day_True", on);
        setInt("Game_Int_Sign_Day_Time_Value", stampNow());
    }
    // The map popup a queue id opens, with its argument.
    static std::pair<MapPopup, int> popupOf(int id) {
        // The three level ids share one popup kind and differ only in the argument 0, 1 or 2. An
        // id not listed gives Count, which matches no popup a test expects, so a new queue id
        // needs a line here before it can be checked.
        switch (id) {
            case ShowHeroUp: return {MapPopup::HeroUp, 0};
            case ShowLevelHouse: return {MapPopup::LevelInfo, 0};
            case ShowLevelFood: return {MapPopup::LevelInfo, 1};
            case ShowLevelKitchen: return {MapPopup::LevelInfo, 2};
            case ShowShop: return {MapPopup::Shop, DataGame::ShopProp};
            case ShowAdsAward: return {MapPopup::AdsAward, 0};
            case ShowSign: return {MapPopup::Sign, 0};
            default: return {MapPopup::Count, 0};
        }
    }
    // Brackets the opening moment: nothing new 0.05 seconds before it, exactly one popup 0.05
    // seconds after. It compares with the count on entry, so popups recorded earlier do not
    // disturb it. The shield has to be down again once the popup is up, or the player could not
    // use it.
    void expectOpensAfter(double seconds, int id) {
        const size_t before = opened.size();
        h.advance(seconds - 0.05);
        EXPECT_EQ(opened.size(), before) << "opened early";
        h.advance(0.1);
        ASSERT_EQ(opened.size(), before + 1);
        EXPECT_EQ(opened.back().kind, popupOf(id).first);
        EXPECT_EQ(opened.back().arg, popupOf(id).second);
        EXPECT_FALSE(map->ShieldTouch->IsShieldOpen());
    }
};

struct EntryCase {
    int kind;
    bool requested;  // "Map_Show_Pop_Id" 1: the shop
    bool signIn;
    bool freeReward;
    bool levelUp;
    int teach;  // 0, 8, 33 or 34
};

// Runs all 8 x 2 x 2 x 2 x 2 x 4 = 512 combinations, because the conditions outrank one another: a
// due tutorial replaces the whole queue, a stored request beats the free reward, and the sign-in
// comes only on a plain entry without a request.
TEST_F(SceneLevelMapTest, EntryPopupsFollowTheLevelsEndingUnlessAMapTutorialIsDue) {
    std::vector<EntryCase> cases;
    for (int kind = 0; kind <= 7; ++kind)
        for (bool requested : {false, true})
            for (bool signIn : {false, true})
                for (bool freeReward : {false, true})
                    for (bool levelUp : {false, true})
                        for (int teach : {0, 8, 33, 34})
                            cases.push_back({kind, requested, signIn, freeReward, levelUp, teach});
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "kind " << c.kind << " requested " << c.requested << " sign " << c.signIn
                     << " free " << c.freeReward << " up " << c.levelUp << " teach " << c.teach);
        restart();
        plainState();
        signInAvailable(c.signIn);
        if (c.requested) setInt("Map_Show_Pop_Id", 1);
        // Three finished levels are the threshold of the free reward and 2 is just short of it;
        // the 20 keys of the plain state already pass its key limit.
        MapBtnBoolClear.GameOverNum = c.freeReward ? 3 : 2;
        // 115 is below level 1's 122, so no level-up is due yet; the win's 10, added further down,
        // make 125 and trigger it. Kinds outside 1 to 4 add nothing and so do not level up.
        setInt("Game_Hero_NowExp_Value", c.levelUp ? 115 : 0);  // level 1 needs 122
        if (c.teach == 8) setInt("Game_Scene_ID_0_Level_9_Star_State", 0);
        if (c.teach == 33) {
            setBool("Game_Teach_Id_33_Sign", true);
            setInt("Game_Award_Map_0_Now_Key_Num_Data", 35);
        }
        if (c.teach == 34) {
            setBool("Game_Teach_Id_34_Sign", true);
            setInt("Game_Award_Map_0_Now_Key_Num_Data", 45);
        }
        const int won = c.kind >= 1 && c.kind <= 4;
        // The win popup has saved the winnings before the map is entered.
        if (won) {
            setInt("Game_Map_0_Money_Value", 50);
            setInt("Game_Hero_NowExp_Value", (c.levelUp ? 115 : 0) + 10);
        }
        // Coins 50 and experience 10 stand in the record for each kind, also where nothing was
        // won; the checks below make sure that the store is not changed by them.
        DataStaticMap = {0, 2, 3, c.kind, 50, 10, false};
        build();

        const bool flown = c.teach == 0 && won;
        EXPECT_EQ(map->BoolFlyWinnings, flown);
        EXPECT_EQ(getInt("Game_Map_0_Money_Value"), won ? 50 : 0);
        EXPECT_EQ(getInt("Game_Hero_NowExp_Value"), (c.levelUp ? 115 : 0) + (won ? 10 : 0));
        if (c.teach != 0) {
            EXPECT_TRUE(queue().empty());
            // Besides the tutorial only day task popups may have opened; the map opens those on
            // its own, outside the queue.
            ASSERT_EQ(opened.size(), count(MapPopup::DayTask) + 1);
            const sbtest::OpenedPopup& teach = opened.back();
            EXPECT_EQ(teach.kind, c.teach == 8 ? MapPopup::CandiesTeach : MapPopup::ClothingTeach);
            EXPECT_EQ(teach.z, 101);
            if (c.teach != 8) {
                EXPECT_EQ(teach.arg, c.teach);
            }
            // The record and the stored request are left as they were, so a later entry can still
            // act on them.
            EXPECT_EQ(DataStaticMap.ComeInKind, c.kind);
            EXPECT_EQ(getInt("Map_Show_Pop_Id", -1), c.requested ? 1 : -1);
            continue;
        }
        EXPECT_EQ(getInt("Map_Show_Pop_Id", -1), -1);
        // The request wins over the free reward, and the free reward needs an entry from a level:
        // kind 0 does not get it, even with three level ends.
        const int b = c.requested ? ShowShop : (c.kind != 0 && c.freeReward ? ShowAdsAward : -1);
        Ids expected;
        double delay = 2.0;
        bool cleared = false;
        if (c.kind == 0) {
            if (b != -1)
                expected = {b};
            else if (c.signIn)
                expected = {ShowSign};
            cleared = true;
        } else if (c.kind >= 5) {
            // Kinds 5 to 7 lead back to a level popup: house, kitchen or food. A request or reward
            // comes first, the delay is 1 second instead of 2, and the record is kept, house index
            // included.
            if (b != -1) expected.push_back(b);
            expected.push_back(c.kind == 5   ? ShowLevelHouse
                               : c.kind == 6 ? ShowLevelKitchen
                                             : ShowLevelFood);
            delay = 1.0;
        } else {
            // After a win the order is hero level-up, then request or reward, then the level
            // popup. Kind 4 leaves the level popup out and clears the record, so with nothing else
            // due its queue is empty.
            if (c.levelUp) expected.push_back(ShowHeroUp);
            if (b != -1) expected.push_back(b);
            if (c.kind != 4) expected.push_back(ShowLevelHouse);
            cleared = c.kind == 4;
        }
        EXPECT_EQ(queue(), expected);
        EXPECT_EQ(DataStaticMap.ComeInKind, cleared ? 0 : c.kind);
        EXPECT_EQ(DataStaticMap.HouseIndex, cleared ? 0 : 2);
        EXPECT_EQ(DataStaticMap.MapId, 0);
        opened.clear();
        if (expected.empty()) {
            EXPECT_FALSE(map->OpenerPending());
            h.advance(2.5);
            EXPECT_TRUE(opened.empty());
            continue;
        }
        EXPECT_TRUE(map->ShieldTouch->IsShieldOpen());
        expectOpensAfter(delay, expected[0]);
        EXPECT_EQ(map->NextLayerCursor, 1);
    }
}

// Asking for an id uses the request up: the key is set to -1 for known and unknown values alike,
// so a popup is not offered again at the next entry. Values without a queue id, such as 2 or 8,
// give -1.
TEST_F(SceneLevelMapTest, StoredPopupRequestsMapToQueueIds) {
    build();
    struct Case {
        int stored, id;
    };
    for (Case c : {Case{0, 6},
                   {1, 7},
                   {5, 14},
                   {6, 15},
                   {7, 17},
                   {2, -1},
                   {3, -1},
                   {8, -1},
                   {-2, -1},
                   {-1, -1}}) {
        SCOPED_TRACE(c.stored);
        setInt("Map_Show_Pop_Id", c.stored);
        EXPECT_EQ(map->GetShowLayerId(c.stored), c.id);
        EXPECT_EQ(getInt("Map_Show_Pop_Id", 99), -1);
    }
    store().remove("Map_Show_Pop_Id");
    EXPECT_EQ(map->GetShowLayerId(-1), -1);
    EXPECT_FALSE(store().contains("Map_Show_Pop_Id"));  // -1 leaves the key alone
}

TEST_F(SceneLevelMapTest, FreeRewardNeedsThreeLevelEndsSixteenKeysAndVideosLeft) {
    build();
    struct Case {
        int overs, keys, kind5, kind6;
        int expected;
    };
    // Each failing row breaks a single condition by one: two level ends, 15 keys, or 11 videos.
    // The videos of kinds 5 and 6 count together, so 5 + 5 and 0 + 10 still pass while 5 + 6 and
    // 11 + 0 do not.
    for (Case c : {Case{3, 16, 5, 5, 14},
                   {2, 16, 5, 5, -1},
                   {3, 15, 5, 5, -1},
                   {3, 16, 5, 6, -1},
                   {3, 16, 0, 10, 14},
                   {3, 16, 11, 0, -1}}) {
        SCOPED_TRACE(::testing::Message()
                     << c.overs << " " << c.keys << " " << c.kind5 << "+" << c.kind6);
        MapBtnBoolClear.GameOverNum = c.overs;
        setInt("Game_Award_Map_0_Now_Key_Num_Data", c.keys);
        setInt("Game_Day_Ads_Movie_Num_Kind_Id_5", c.kind5);
        setInt("Game_Day_Ads_Movie_Num_Kind_Id_6", c.kind6);
        EXPECT_EQ(map->ReturnAdsKindId(), c.expected);
    }
}

TEST_F(SceneLevelMapTest, AWinWithALevelUpShowsTheHeroThenTheLevelPopup) {
    plainState();
    setInt("Game_Hero_NowExp_Value", 125);  // with the win's 5
    DataStaticMap = {0, 1, 4, ComeInWin, 0, 5, false};
    build();
    ASSERT_EQ(queue(), (Ids{ShowHeroUp, ShowLevelHouse}));
    opened.clear();
    expectOpensAfter(2.0, ShowHeroUp);
    EXPECT_EQ(opened.back().z, 2);
    EXPECT_EQ(opened.back().parent, map);
    h.advance(5);  // the player looks at the hero
    // The queue does not move by itself: the second entry waits until the first popup asks for it.
    EXPECT_EQ(opened.size(), 1u);
    opened.back().node->removeFromParent();
    map->NextShowLayer(0);  // its collect button
    expectOpensAfter(2.0, ShowLevelHouse);
    EXPECT_EQ(DataStaticMap.HouseIndex, 1);
    EXPECT_EQ(map->LevelInfoLayer.node(), opened.back().node);
    map->NextShowLayer(1);  // the queue is done
    h.advance(3);
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(SceneLevelMapTest, AtMostOneOpenerIsPendingAndARefilledQueueCancelsIt) {
    plainState();
    build();
    // Two closing popups in one frame open the next entry once.
    map->SaveNextLayerData({ShowShop, ShowSign});
    map->NextShowLayer(1);
    map->NextShowLayer(0);
    map->NextShowLayer(2);
    h.advance(3);
    EXPECT_EQ(count(MapPopup::Shop), 1u);
    EXPECT_EQ(count(MapPopup::Sign), 0u);
    EXPECT_EQ(map->NextLayerCursor, 1);

    // The party unlock: it continues the queue (an entry is pending) and
    // then queues the level popup itself: one level popup opens.
    opened.clear();
    map->SaveNextLayerData({ShowLevelHouse});
    map->NextShowLayer(1);
    // Filling the queue has to drop the pending opener and lower the shield with it, otherwise the
    // old wait and the new NextShowLayer would each open a level popup.
    map->SaveNextLayerData({ShowLevelHouse});
    EXPECT_FALSE(map->OpenerPending());
    EXPECT_FALSE(map->ShieldTouch->IsShieldOpen());
    map->NextShowLayer(1);
    h.advance(3);
    EXPECT_EQ(count(MapPopup::LevelInfo), 1u);

    // A refill cancels the entry that was waiting.
    opened.clear();
    map->SaveNextLayerData({ShowSign});
    map->NextShowLayer(0);
    map->SaveNextLayerData({ShowShop});
    h.advance(3);
    EXPECT_TRUE(opened.empty());
}

TEST_F(SceneLevelMapTest, TheCursorNeverLeavesTheQueue) {
    plainState();
    build();
    // Twelve ids are offered and nine kept; slot 9 stays at -1 as the end mark that stops the
    // cursor.
    map->SaveNextLayerData({7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7});
    EXPECT_EQ(queue().size(), 9u);
    EXPECT_EQ(map->NextLayerIds[9], -1);
    // Delay index 2 opens by the next frame, so each round takes one entry. Rounds 10 to 12 find
    // the end mark and leave the cursor at 9.
    for (int i = 0; i < 12; ++i) {
        map->NextShowLayer(2);
        h.step();
    }
    EXPECT_EQ(count(MapPopup::Shop), 9u);
    EXPECT_EQ(map->NextLayerCursor, 9);
    map->NextLayerCursor = 10;  // even a cursor set past the end reads -1
    EXPECT_EQ(map->QueuedAtCursor(), -1);
    map->NextShowLayer(2);
    EXPECT_FALSE(map->OpenerPending());
    map->SaveNextLayerData({99});
    map->NextShowLayer(5);  // a delay index outside the table opens at once
    h.step();
    EXPECT_EQ(map->NextLayerCursor, 1);  // an id without an opener still advances
}

// With the party cleared, the party's level popup opens with house index 0; without it the newest
// open house, here 2, is chosen.
TEST_F(SceneLevelMapTest, NewestHouseOrPartyOpensBehindTheShieldAfterTheDelay) {
    for (bool party : {false, true}) {
        SCOPED_TRACE(party);
        restart();
        plainState();
        DataStaticMap.MapId = 0;
        setInt("Game_Clear_Scene_House_Num", 2);
        setBool("Game_Party_0_Bool_Clear", party);
        // Starts at the opposite value, so the check only passes if the opener writes the flag.
        LoadingStaticData.BoolParty = !party;
        build();
        map->MapScrollView->jumpToPercentHorizontal(40);
        map->GoToNewSceneHouseId(1.5f);
        EXPECT_TRUE(map->ShieldTouch->IsShieldOpen());
        h.advance(1.45);
        EXPECT_EQ(count(MapPopup::LevelInfo), 0u);
        h.advance(0.1);
        ASSERT_EQ(count(MapPopup::LevelInfo), 1u);
        EXPECT_FALSE(map->ShieldTouch->IsShieldOpen());
        EXPECT_EQ(opened.back().arg, 0);
        EXPECT_EQ(opened.back().z, 2);
        EXPECT_EQ(LoadingStaticData.BoolParty, party);
        EXPECT_EQ(DataStaticMap.HouseIndex, party ? 0 : 2);
        EXPECT_EQ(getInt("Game_Map_View_Id_0_Post", -1), 40);
    }
}

TEST_F(SceneLevelMapTest, HouseAwardOpensHalfASecondLater) {
    plainState();
    build();
    map->ShowLevelAwardLayer(3);
    EXPECT_TRUE(map->ShieldTouch->IsShieldOpen());
    h.advance(0.45);
    EXPECT_EQ(count(MapPopup::HouseAward), 0u);
    h.advance(0.1);
    ASSERT_EQ(count(MapPopup::HouseAward), 1u);
    EXPECT_EQ(opened.back().arg, 3);
    EXPECT_EQ(opened.back().z, 3);
    EXPECT_FALSE(map->ShieldTouch->IsShieldOpen());
}

TEST_F(SceneLevelMapTest, ShopHandOverOpensTheShopAndBringsItsOriginBack) {
    plainState();
    build();
    std::vector<std::string> calls;
    // Calls on held popups are recorded by name; each origin from 1 to 3 must reach its own hook
    // and no other.
    MapPopups::RegisterCall(MapPopupCall::ReopenLevelBoard, [&](engine::Node*) {
        calls.push_back("level");
        return true;
    });
    MapPopups::RegisterCall(MapPopupCall::RefreshCandies, [&](engine::Node*) {
        calls.push_back("candies");
        return true;
    });
    MapPopups::RegisterCall(MapPopupCall::ReshowClothing, [&](engine::Node*) {
        calls.push_back("clothing");
        return true;
    });
    for (int origin = 1; origin <= 3; ++origin) {
        SCOPED_TRACE(origin);
        opened.clear();
        calls.clear();
        // The origin travels as the shop's second argument, so the shop can name it again when it
        // closes.
        map->BuyPropNoGemsShowLayer(origin, DataGame::ShopProp);
        EXPECT_TRUE(map->ShieldTouch->IsShieldOpen());
        h.advance(0.45);
        EXPECT_TRUE(opened.empty());
        h.advance(0.1);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].kind, MapPopup::Shop);
        EXPECT_EQ(opened[0].second, origin);
        EXPECT_EQ(opened[0].z, 3);
        EXPECT_EQ(map->ShopLayer.node(), opened[0].node);
        EXPECT_FALSE(map->ShieldTouch->IsShieldOpen());

        // The origin popup is open while the shop shows.
        engine::Layer* origins[] = {nullptr, engine::Layer::create(), engine::Layer::create(),
                                    engine::Layer::create()};
        map->addChild(origins[origin], 2);
        if (origin == 1) map->LevelInfoLayer = origins[1];
        if (origin == 2) map->CandiesLayer = origins[2];
        if (origin == 3) map->ClothingLayer = origins[3];
        opened[0].node->removeFromParent();
        // Stands for the closing shop: after 0.5 seconds the origin popup is told to show itself
        // again, and the shield stays up until a full second has passed, so no tap disturbs the
        // return.
        map->ShowBuyGemsInfoLayer(origin);
        EXPECT_TRUE(map->ShieldTouch->IsShieldOpen());
        h.advance(0.45);
        EXPECT_TRUE(calls.empty());
        h.advance(0.1);
        EXPECT_EQ(calls, (std::vector<std::string>{origin == 1   ? "level"
                                                   : origin == 2 ? "candies"
                                                                 : "clothing"}));
        EXPECT_TRUE(map->ShieldTouch->IsShieldOpen());
        h.advance(0.5);
        EXPECT_FALSE(map->ShieldTouch->IsShieldOpen());

        // Once that popup has closed there is nothing to bring back.
        calls.clear();
        // The map's handles read null once their popup is removed, so there is nothing to call;
        // the shield still has to come down after its second, or the map would stay locked.
        origins[origin]->removeFromParent();
        map->ShowBuyGemsInfoLayer(origin);
        h.advance(1.1);
        EXPECT_TRUE(calls.empty());
        EXPECT_FALSE(map->ShieldTouch->IsShieldOpen());
        EXPECT_EQ(map->ShopLayer.node(), nullptr);
    }
}

TEST_F(SceneLevelMapTest, UnbuiltPopupsLogAndOpenNothing) {
    plainState();
    MapPopups::Clear();
    build();
    // Starts after the build, since a missing popup requested on entry logs as well and would
    // upset the count of two lines.
    engine::LogCapture log;
    const size_t children = map->getChildrenCount();
    map->BtnOptionFunc(BtnShop, false);
    map->SaveNextLayerData({ShowHeroUp});
    map->NextShowLayer(2);
    h.step();
    EXPECT_EQ(map->getChildrenCount(), children);
    EXPECT_EQ(map->ShopLayer.node(), nullptr);
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0], "SceneLevelMap: the shop popup is not built yet; nothing opens");
}

}  // namespace

namespace {

// Adds the button flags to the plain entry state. The using lines make protected helpers public,
// because the case lambdas reach them through a MapOptionsTest reference, and a derived test class
// may not use protected members of its base through such a reference.
class MapOptionsTest : public SceneLevelMapTest {
public:
    using SceneLevelMapTest::signInAvailable;
    using TimedGameFixture::setBool;
    using TimedGameFixture::setInt;

protected:
    void SetUp() override {
        SceneLevelMapTest::SetUp();
        plainState();
        GlobalDataSave::InitReadMapBtnClear();
    }
    // Lists buttons that were created, visible or not; a button that is not offered is a null
    // entry.
    std::vector<int> shownButtons() const {
        std::vector<int> shown;
        for (int i = 0; i < SceneLevelMap::kButtonCount; ++i) {
            if (map->OptionButtons[i]) shown.push_back(i);
        }
        return shown;
    }
};

TEST_F(MapOptionsTest, CreationPutsShieldFlyLayerBarAndListenersInPlace) {
    engine::AudioEngine::instance().reset();
    // Set before the build, because the button positions follow from the frame width.
    h.director().setFrameSize({1280, 720});
    build();
    EXPECT_EQ(GAME_SCENE_MAP_THIS, map);
    EXPECT_EQ(getInt("Game_Now_Scene_Id", -1), 0);
    EXPECT_EQ(map->ShieldTouch->getParent(), map);
    EXPECT_EQ(map->ShieldTouch->getLocalZOrder(), 100);
    EXPECT_FALSE(map->ShieldTouch->IsShieldOpen());
    EXPECT_EQ(map->FlyLogoLayer->getLocalZOrder(), 100);
    // The 1560 wide layer is centred on a 1280 wide frame: (1280 - 1560) / 2 = -140, so it sticks
    // out by the same amount on both sides.
    EXPECT_FLOAT_EQ(map->FlyLogoLayer->getPositionX(), (1280 - 1560) / 2.f);
    EXPECT_EQ(map->FlyLogoLayer->getContentSize().width, 1560);
    EXPECT_EQ(map->FlyLogoLayer->getContentSize().height, 720);
    EXPECT_EQ(map->MapStatusBar->getLocalZOrder(), 1);
    EXPECT_EQ(map->MapScrollView, map->ScrollView);
    EXPECT_NE(map->TouchListener, nullptr);
    EXPECT_TRUE(engine::AudioEngine::instance().isMusicPlaying());
    EXPECT_EQ(map->NextLayerCursor, 0);
    EXPECT_FALSE(map->BoolExitShow);
    EXPECT_EQ(map->CandiesButtonPost, (engine::Vec2{60, 590}));
    // The right column and the bottom row from the right edge.
    EXPECT_EQ(map->OptionButtons[BtnDayTask]->getPosition(), (engine::Vec2{1220, 590}));
    // Starting 60 in from the right edge, 1280 - 60 = 1220, the column goes down in steps of 110
    // and the row goes left in steps of 100.
    EXPECT_EQ(map->OptionButtons[BtnSign]->getPosition(), (engine::Vec2{1220, 480}));
    EXPECT_EQ(map->OptionButtons[BtnFreeMovie]->getPosition(), (engine::Vec2{1220, 370}));
    EXPECT_EQ(map->OptionButtons[BtnSetting]->getPosition(), (engine::Vec2{1220, 60}));
    EXPECT_EQ(map->OptionButtons[BtnShop]->getPosition(), (engine::Vec2{1120, 60}));
    EXPECT_EQ(map->OptionButtons[BtnAchievement]->getPosition(), (engine::Vec2{1020, 60}));
    EXPECT_EQ(map->OptionButtons[BtnAdventure]->getPosition(), (engine::Vec2{920, 60}));
    EXPECT_FLOAT_EQ(map->OptionButtons[BtnShop]->getScale(), 0.85f);
}

TEST_F(MapOptionsTest, ShowFlagsFollowTheSavedFlagsAndTheTutorialTriggers) {
    struct Case {
        const char* name;
        std::function<void(MapOptionsTest&)> arrange;
        std::vector<int> shown;
    };
    const std::vector<Case> cases = {
        {"defaults", [](MapOptionsTest&) {}, {3, 7, 8, 9, 10, 11, 12}},
        {"button 3 saved off",
         [](MapOptionsTest& t) {
             // The flags were already read before this lambda runs, so the changed store has to be
             // read again. Button 3 shows all the same: the build turns its flag on, as the last
             // check of the loop confirms.
             t.setBool("Game_Map_Clear_Lock_Button_Id_3", false);
             GlobalDataSave::InitReadMapBtnClear();
         },
         {3, 7, 8, 9, 10, 11, 12}},
        {"every flag on but the map's unknown slots",
         [](MapOptionsTest&) {
             for (bool& on : MapBtnBoolClear.BtnBoolClear) on = true;
         },
         {0, 3, 5, 6, 7, 8, 9, 10, 11, 12, 14}},
        {"candy tutorial due",
         [](MapOptionsTest& t) { t.setInt("Game_Scene_ID_0_Level_9_Star_State", 0); },
         {0, 3, 7, 8, 9, 10, 11, 12}},
        {"outfit tutorial due",
         [](MapOptionsTest& t) {
             // The outfit tutorial needs its sign and the keys; it brings button 5, while the
             // party tutorial at 45 keys brings 5 and 6.
             t.setBool("Game_Teach_Id_33_Sign", true);
             t.setInt("Game_Award_Map_0_Now_Key_Num_Data", 35);
         },
         {3, 5, 7, 8, 9, 10, 11, 12}},
        {"party tutorial due",
         [](MapOptionsTest& t) {
             t.setBool("Game_Teach_Id_34_Sign", true);
             t.setInt("Game_Award_Map_0_Now_Key_Num_Data", 45);
         },
         {3, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"map 1", [](MapOptionsTest&) { DataStaticMap.MapId = 1; }, {3, 6, 7, 8, 9, 10, 11, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        plainState();
        GlobalDataSave::InitReadMapBtnClear();
        // Runs after the flags are loaded; flags that a lambda writes directly would otherwise be
        // overwritten.
        c.arrange(*this);
        build();
        EXPECT_EQ(shownButtons(), c.shown);
        EXPECT_TRUE(MapBtnBoolClear.BtnBoolClear[BtnFreeMovie]);
    }
}

TEST_F(MapOptionsTest, RedDotsFollowTheirRules) {
    struct Case {
        const char* name;
        int button;
        std::function<void(MapOptionsTest&)> arrange;
        bool shown;
    };
    // The key counts around 45 and 165 come in pairs, one key short and exactly enough, to pin
    // each limit.
    auto keys = [](int n) {
        return [n](MapOptionsTest& t) { t.setInt("Game_Award_Map_0_Now_Key_Num_Data", n); };
    };
    const std::vector<Case> cases = {
        {"3 flag unset", BtnFreeMovie, [](MapOptionsTest&) {}, true},
        {"3 flag off", BtnFreeMovie,
         [](MapOptionsTest& t) { t.setBool("Save_Bool_Hint_Red_Id_3", false); }, false},
        {"8 flag unset", BtnShop, [](MapOptionsTest&) {}, true},
        {"8 flag off", BtnShop,
         [](MapOptionsTest& t) { t.setBool("Save_Bool_Hint_Red_Id_8", false); }, false},
        {"5 outfit open", BtnClothing, keys(45), true},
        {"5 no outfit", BtnClothing, keys(44), false},
        {"6 party can open", BtnParty, keys(165), true},
        {"6 party short", BtnParty, keys(164), false},
        {"6 on map 1", BtnParty,
         [](MapOptionsTest& t) {
             DataStaticMap.MapId = 1;
             t.setInt("Game_Award_Map_1_Now_Key_Num_Data", 200);
         },
         false},
        {"9 nothing due", BtnAchievement, [](MapOptionsTest&) {}, false},
        {"11 sign-in due", BtnSign, [](MapOptionsTest& t) { t.signInAvailable(true); }, true},
        {"11 signed in", BtnSign, [](MapOptionsTest&) {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        plainState();
        GlobalDataSave::InitReadMapBtnClear();
        // Clothing and party are not offered by default, and their dots can only be checked on a
        // map that has the buttons.
        for (int b : {BtnClothing, BtnParty}) MapBtnBoolClear.BtnBoolClear[b] = true;
        c.arrange(*this);
        build();
        // The dots sit in separate fields; the table makes them reachable by button id. A visible
        // dot runs one action and a hidden one none, so no animation goes on unseen.
        engine::Sprite* dots[SceneLevelMap::kButtonCount] = {};
        dots[BtnFreeMovie] = map->HintRedFreeMovie;
        dots[BtnShop] = map->HintRedShop;
        dots[BtnClothing] = map->HintRedClothing;
        dots[BtnParty] = map->HintRedParty;
        dots[BtnAchievement] = map->HintRedAchievement;
        dots[BtnSign] = map->HintRedSign;
        ASSERT_NE(dots[c.button], nullptr);
        EXPECT_EQ(dots[c.button]->isVisible(), c.shown);
        EXPECT_EQ(dots[c.button]->getNumberOfRunningActions(), c.shown ? 1u : 0u);
    }
    // The shop button clears its dot for the day.
    restart();
    plainState();
    GlobalDataSave::InitReadMapBtnClear();
    build();
    map->BtnOptionFunc(BtnShop, false);
    EXPECT_FALSE(map->HintRedShop->isVisible());
    EXPECT_FALSE(getBool("Save_Bool_Hint_Red_Id_8", true));
}

TEST_F(MapOptionsTest, EachOptionButtonOpensItsFeature) {
    struct Case {
        int button;
        MapPopup kind;
        bool onScene;
        int z, tag, arg;
    };
    // The sign-in is the exception: it hangs on the scene with tag 9, while the others hang on the
    // map with tag -1. The day task gets 1 here, unlike the 0 with which the map asks only for its
    // record.
    const std::vector<Case> cases = {
        {BtnCandies, MapPopup::Candies, false, 3, -1, 0},
        {BtnFreeMovie, MapPopup::FreeMovie, false, 3, -1, 0},
        {BtnClothing, MapPopup::Clothing, false, 3, -1, 1},
        {BtnParty, MapPopup::ClearParty, false, 3, -1, 0},
        {BtnSetting, MapPopup::Setting, false, 3, -1, 0},
        {BtnShop, MapPopup::Shop, false, 3, -1, DataGame::ShopProp},
        {BtnAchievement, MapPopup::Achievements, false, 3, -1, 0},
        {BtnDayTask, MapPopup::DayTask, false, 3, -1, 1},
        {BtnSign, MapPopup::Sign, true, 3, 9, 0},
        {BtnAdventure, MapPopup::Adventure, false, 3, -1, 0},
        {BtnAdsAward, MapPopup::AdsCloth, false, 3, -1, 0},
    };
    build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        opened.clear();
        map->BtnOptionFunc(c.button, true);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].kind, c.kind);
        EXPECT_EQ(opened[0].parent, c.onScene ? static_cast<engine::Node*>(h.scene()) : map);
        EXPECT_EQ(opened[0].z, c.z);
        EXPECT_EQ(opened[0].tag, c.tag);
        EXPECT_EQ(opened[0].arg, c.arg);
    }
    EXPECT_NE(map->CandiesLayer.node(), nullptr);
    EXPECT_NE(map->FreeMovieLayer.node(), nullptr);
    EXPECT_NE(map->ClothingLayer.node(), nullptr);
    EXPECT_NE(map->ClearPartyLayer.node(), nullptr);
    EXPECT_NE(map->ShopLayer.node(), nullptr);

    // Variants: a cleared party opens its level popup, map 2 the notice, the
    // developer switch the free reward; unknown buttons open nothing.
    opened.clear();
    // These calls build on each other: the party flag stays set, yet on map 2 the same button
    // gives the notice. The free reward hangs on the scene with tag 7.
    setBool("Game_Party_0_Bool_Clear", true);
    map->BtnOptionFunc(BtnParty, false);
    DataStaticMap.MapId = 2;
    map->BtnOptionFunc(BtnParty, false);
    DataStaticGlobal::Setting.BoolDeveloper = true;
    map->BtnOptionFunc(BtnAdsAward, false);
    for (int other : {1, 2, 4, 13, 15, -1}) map->BtnOptionFunc(other, false);
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0].kind, MapPopup::LevelInfo);
    EXPECT_EQ(opened[0].z, 2);
    EXPECT_TRUE(LoadingStaticData.BoolParty);
    EXPECT_EQ(DataStaticMap.HouseIndex, 0);
    EXPECT_EQ(map->LevelInfoLayer.node(), opened[0].node);
    EXPECT_EQ(opened[1].kind, MapPopup::HouseExploit);
    EXPECT_EQ(opened[2].kind, MapPopup::AdsAward);
    EXPECT_EQ(opened[2].parent, h.scene());
    EXPECT_EQ(opened[2].tag, 7);
}

TEST_F(MapOptionsTest, HiddenOptionsStillExistAndOpen) {
    DataStaticGlobal::Setting.BoolHideMapOption = true;
    build();
    // Hiding keeps the buttons as objects; they only turn invisible, so code that looks them up
    // still finds them.
    for (int i : {3, 7, 8, 9, 10, 11, 12}) {
        ASSERT_NE(map->OptionButtons[i], nullptr);
        EXPECT_FALSE(map->OptionButtons[i]->isVisible());
    }
    opened.clear();
    map->BtnOptionFunc(BtnClothing, true);
    EXPECT_EQ(count(MapPopup::Clothing), 1u);
}

TEST_F(MapOptionsTest, AButtonTapPressesReleasesAndOpens) {
    build();
    h.step();
    opened.clear();
    engine::Button* shop = map->OptionButtons[BtnShop];
    const engine::Vec2 at = engine::testing::Harness::worldPosition(shop);
    h.touchBegin(at);
    h.advance(0.3);
    EXPECT_NEAR(shop->getScale(), 0.75f, 0.01f);
    h.touchEnd(at);
    h.advance(0.5);
    EXPECT_NEAR(shop->getScale(), 0.85f, 0.01f);
    EXPECT_EQ(count(MapPopup::Shop), 1u);
}

TEST_F(MapOptionsTest, TheBackKeyTwiceOpensOneQuitConfirmation) {
    // Replaces the recording opener, because the popup itself has to raise BoolExitShow; that flag
    // is what stops the second Back from opening another. The Menu key opens nothing.
    MapPopups::Register(
        MapPopup::ExitGame, [this](SceneLevelMap& m, const MapPopupPlace& place, int, int) {
            engine::Layer* popup = engine::Layer::create();
            place.parent->addChild(popup, place.z);
            m.BoolExitShow = true;
            opened.push_back({MapPopup::ExitGame, 0, 0, place.parent, place.z, -1, popup});
            return popup;
        });
    build();
    h.step();
    h.pressKey(engine::KeyCode::Menu);
    h.pressKey(engine::KeyCode::Back);
    h.pressKey(engine::KeyCode::Back);
    EXPECT_EQ(count(MapPopup::ExitGame), 1u);
    EXPECT_EQ(opened.back().z, 3);
    map->BoolExitShow = false;  // it was closed
    h.pressKey(engine::KeyCode::Back);
    EXPECT_EQ(count(MapPopup::ExitGame), 2u);
}

TEST_F(MapOptionsTest, TutorialsAndCutsOpenBehindTheShield) {
    build();
    opened.clear();
    map->CreateTeachNewScene();  // only while the first house alone is open
    setInt("Game_Clear_Scene_House_Num", 1);
    map->CreateTeachNewScene();
    map->CreateTeachNewPartyMap();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].arg, 35);
    EXPECT_EQ(opened[1].arg, 36);
    EXPECT_EQ(opened[1].z, 101);

    for (MapBoolClearTpye button : {BtnParty, BtnClothing, BtnShop}) {
        SCOPED_TRACE(button);
        opened.clear();
        // The popup comes at 0.5 seconds but the shield stays until a full second has passed. The
        // shop is not a target here: it opens nothing and still has to release the shield.
        map->GotoCuttoScene(button);
        EXPECT_TRUE(map->ShieldTouch->IsShieldOpen());
        h.advance(0.45);
        EXPECT_TRUE(opened.empty());
        h.advance(0.1);
        EXPECT_EQ(opened.size(), button == BtnShop ? 0u : 1u);
        EXPECT_TRUE(map->ShieldTouch->IsShieldOpen());
        h.advance(0.5);
        EXPECT_FALSE(map->ShieldTouch->IsShieldOpen());
    }
    EXPECT_TRUE(LoadingStaticData.BoolParty);
}

TEST_F(MapOptionsTest, DayTaskBadgeBreathesWhileAnAwardIsReady) {
    bool ready = false;
    MapPopups::RegisterCall(MapPopupCall::DayTaskAward, [&](engine::Node*) { return ready; });
    build();
    ASSERT_NE(map->DayTaskBadge, nullptr);
    EXPECT_FALSE(map->DayTaskBadge->isVisible());
    ready = true;
    // Opens the day task popup with argument 0, asks it through the hook whether an award is
    // ready, and shows the badge accordingly.
    map->BoolPopDayTaskShow();
    EXPECT_TRUE(map->DayTaskBadge->isVisible());
    EXPECT_EQ(map->DayTaskBadge->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(opened.back().kind, MapPopup::DayTask);
    EXPECT_EQ(opened.back().arg, 0);  // the record only
}

// The candy button: its count against the machine's capacity, and its name
// or the countdown to the free refill.
class MapCandiesCounterTest : public MapOptionsTest {
protected:
    void SetUp() override {
        MapOptionsTest::SetUp();
        // The candy button is off by default and its labels belong to it, so it is switched on
        // before the map is built.
        GlobalDataSave::SetMapBtnClear(BtnCandies, true);
    }
    // The countdown saved `ago` seconds ago with `left` seconds to go.
    void counting(int left, int ago) {
        setBool("Game_Candies_Bool_Get", false);
        setInt("Game_Candies_Surplus_Time_Value", left);
        setInt("Game_Candies_Time_Value", stampNow() - ago);
    }
    std::string count() const { return map->CandiesNumLabel->getString(); }
    std::string countdown() const { return map->CandiesTimeLabel->getString(); }
    bool ticking() const { return map->isScheduled("CandiesAutoTimeRecover"); }
    bool nameShown() const {
        return map->CandiesNameLabel->isVisible() && !map->CandiesTimeLabel->isVisible();
    }
    // One second on the device clock and on the map.
    void second() {
        // The clock goes first, so a tick during the advance stamps the new second.
        clock.advance(1);
        h.advance(1.0);
    }
};

TEST_F(MapCandiesCounterTest, AFirstStartShowsTheNameAndNoneOfFive) {
    build();
    ASSERT_NE(map->CandiesNumLabel, nullptr);
    EXPECT_EQ(map->CandiesNumLabel->getParent(), map->OptionButtons[BtnCandies]);
    EXPECT_EQ(map->CandiesNumLabel->getLocalZOrder(), 6);
    EXPECT_EQ(map->CandiesNumLabel->getPosition(), (engine::Vec2{58, 48}));
    EXPECT_EQ(count(), "0/5");
    EXPECT_TRUE(nameShown());
    EXPECT_FALSE(ticking());
}

TEST_F(MapCandiesCounterTest, ARefillCountsDownFromFourHoursRestampingEveryTick) {
    setInt("Game_Candies_Now_Save_Num", 5);
    build();
    clock.advance(30);
    map->CandiesAddNum(0, true, map->CandiesButtonPost);
    EXPECT_FALSE(getBool("Game_Candies_Bool_Get", true));
    EXPECT_FALSE(nameShown());
    // 14400 seconds are 4 hours. Each tick lowers the count and saves it with a new stamp, so a
    // later build has to subtract only the time since the last tick.
    EXPECT_EQ(countdown(), "4:00:00");
    EXPECT_TRUE(ticking());
    second();
    EXPECT_EQ(countdown(), "3:59:59");
    EXPECT_EQ(getInt("Game_Candies_Surplus_Time_Value"), 14399);
    EXPECT_EQ(getInt("Game_Candies_Time_Value"), stampNow());
    second();
    EXPECT_EQ(countdown(), "3:59:58");
    // A second refill only replaces the running countdown.
    map->CandiesAddNum(0, true, map->CandiesButtonPost);
    // Leads to 3:59:59, one second below the fresh 4 hours. A second ticker running next to the
    // first would give 3:59:58.
    second();
    EXPECT_EQ(countdown(), "3:59:59");
    EXPECT_EQ(count(), "5/5");
}

TEST_F(MapCandiesCounterTest, AMapBuildShowsWhatIsLeftOfTheSavedCountdown) {
    struct Case {
        int left, ago;
        bool name;
        std::string shown;
    };
    // What is left is the saved count minus the time since its stamp: 1000 - 60 = 940 seconds, or
    // 0:15:40. Exactly zero, 100 - 100, already counts as finished, as does 14400 - 20000; then
    // the name is back and the flag is saved.
    for (const Case& c : {Case{1000, 60, false, "0:15:40"}, Case{14400, 0, false, "4:00:00"},
                          Case{100, 100, true, ""}, Case{14400, 20000, true, ""}}) {
        SCOPED_TRACE(::testing::Message() << c.left << " left " << c.ago << " ago");
        restart();
        GlobalDataSave::InitReadMapBtnClear();
        GlobalDataSave::SetMapBtnClear(BtnCandies, true);
        counting(c.left, c.ago);
        build();
        EXPECT_EQ(nameShown(), c.name);
        EXPECT_EQ(ticking(), !c.name);
        EXPECT_EQ(getBool("Game_Candies_Bool_Get", false), c.name);
        if (!c.name) {
            EXPECT_EQ(countdown(), c.shown);
        }
    }
}

TEST_F(MapCandiesCounterTest, TheCountdownEndsWithTheNameBack) {
    counting(2, 0);
    build();
    EXPECT_EQ(countdown(), "0:00:02");
    second();
    EXPECT_EQ(countdown(), "0:00:01");
    second();
    EXPECT_TRUE(nameShown());
    EXPECT_FALSE(ticking());
    EXPECT_TRUE(getBool("Game_Candies_Bool_Get", false));
    second();
    EXPECT_TRUE(nameShown());
}

TEST_F(MapCandiesCounterTest, LongerInTheBackgroundThanTheTimeLeftTheNextTickShowsTheName) {
    counting(100, 0);
    build();
    clock.advance(250);
    map->UpDataBackstageCandiesTime();
    // 100 - 250 = -150: the negative rest is kept and saved as it is, and the next tick, not this
    // call, ends the countdown. That tick has to look for zero or less, since the count has
    // already passed zero.
    EXPECT_EQ(map->CandiesSurplusTime, -150);
    EXPECT_EQ(getInt("Game_Candies_Surplus_Time_Value"), -150);
    EXPECT_FALSE(nameShown());  // left to the next tick
    second();
    EXPECT_TRUE(nameShown());
    EXPECT_FALSE(ticking());
}

TEST_F(MapCandiesCounterTest, AnUpgradeShowsTheSameCountAgainstTheNewCapacity) {
    setInt("Game_Candies_Now_Save_Num", 4);
    build();
    EXPECT_EQ(count(), "4/5");
    setInt("Game_Candies_Now_Level", 2);
    // An amount of 0 adds no candy and only rewrites the label: level 2 raises the capacity from 5
    // to 7.
    map->CandiesAddNum(0, false, {0, 0});
    EXPECT_EQ(count(), "4/7");
    EXPECT_EQ(map->CandiesNowNum, 4);
}

TEST_F(MapCandiesCounterTest, FlownCandiesCountUpOneLandingAtATime) {
    setInt("Game_Candies_Now_Save_Num", 2);
    build();
    map->CandiesAddNum(5, true, map->CandiesButtonPost);
    // Collects each new value once; a landing that added more than one, or two in the same frame,
    // would leave a gap in 2 to 7.
    std::vector<int> shown{map->CandiesNowNum};
    for (int frame = 0; frame < 240; ++frame) {
        h.step();
        if (map->CandiesNowNum != shown.back()) shown.push_back(map->CandiesNowNum);
    }
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(count(), "7/5");  // display only: the machine saves the store
}

TEST_F(MapCandiesCounterTest, ASavedLevelOutsideOneToFiveCountsAgainstTheNearest) {
    struct Case {
        int level;
        std::string shown;
    };
    // Level 1 holds 5, level 3 holds 10 and level 5 holds 25; 0 and -1 count as level 1, and 6 and
    // 9 as level 5. A damaged level thus still finds a capacity.
    for (const Case& c :
         {Case{0, "3/5"}, Case{-1, "3/5"}, Case{6, "3/25"}, Case{9, "3/25"}, Case{3, "3/10"}}) {
        SCOPED_TRACE(c.level);
        restart();
        GlobalDataSave::InitReadMapBtnClear();
        GlobalDataSave::SetMapBtnClear(BtnCandies, true);
        setInt("Game_Candies_Now_Level", c.level);
        setInt("Game_Candies_Now_Save_Num", 3);
        build();
        EXPECT_EQ(count(), c.shown);
        // This call writes the label as well and has to limit the level in the same way.
        map->CandiesAddNumLogoAct(0);
        EXPECT_EQ(count(), c.shown);
    }
}

// The achievements the map derives from the saved state: kitchens (3),
// foods (4) and stars (5) of the open houses and the cleared parties.
class AchievementChecksTest : public sbtest::MapFixture {
protected:
    static constexpr int kKitchen = 3;
    static constexpr int kFood = 4;
    static constexpr int kStars = 5;

    // Every kitchen item of house h unlocked (or, with `party`, of party h),
    // each at `level`.
    void kitchens(int h, int level, bool party = false) {
        const int n = DataHouseGoodsInfo::GetSceneKitchenMaxNum(h, party);
        for (int i = 0; i < n; ++i) {
            (party ? GameInfoStateData.PartyKitchenBoolClear
                   : GameInfoStateData.KitchenBoolClear)[h][i] = true;
            setInt(std::string(party ? "Game_Int_Party_ID_" : "Game_Int_Scene_ID_") +
                       std::to_string(h) + "_Kitchen_" + std::to_string(i) + "_Level",
                   level);
        }
    }
    void levelStars(int h, int levels, int state) {
        for (int l = 0; l < levels; ++l) {
            setInt("Game_Scene_ID_" + std::to_string(h) + "_Level_" + std::to_string(l) +
                       "_Star_State",
                   state);
        }
    }
    static int& plan(int h, int a) { return AchievementData.HouseAchiPlan[h][a]; }
    static int& partyPlan(int p, int a) { return AchievementData.PartyAchiPlan[p][a]; }
    // The build runs the checks itself and may have raised stages already, so tests that call a
    // check by hand start from zero here.
    void resetPlans() {
        for (auto& row : AchievementData.HouseAchiPlan)
            for (int& v : row) v = 0;
        for (auto& row : AchievementData.PartyAchiPlan)
            for (int& v : row) v = 0;
    }
};

TEST_F(AchievementChecksTest, KitchenStagesRiseAsFarAsEveryItemQualifiesInOneCall) {
    // Stage 1 needs each item unlocked, stage 2 each at level 1, stage 3 each at level 2. From 0
    // with all at level 2 one call climbs three stages and starts three hints; from 2 it climbs
    // only the last.
    const struct {
        const char* what;
        int level;  // -1: not every item unlocked
        int planBefore, planAfter;
        size_t hints;
    } cases[] = {
        {"one item locked", -1, 0, 0, 0}, {"all unlocked at level 0", 0, 0, 1, 1},
        {"all at level 1", 1, 0, 2, 2},   {"all at level 2: three stages at once", 2, 0, 3, 3},
        {"from stage 2", 2, 2, 3, 1},     {"a house at 3 is untouched", 2, 3, 3, 0},
    };
    // The locked case locks item 1, so the house must have at least two items.
    ASSERT_GE(DataHouseGoodsInfo::GetSceneKitchenMaxNum(0, false), 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        setInt("Game_Clear_Scene_House_Num", 0);
        build();
        // Lets the actions started by the build run out, so that the difference in running actions
        // below comes from the hints alone.
        h.advance(1.5);
        resetPlans();
        kitchens(0, std::max(c.level, 0));
        if (c.level < 0) GameInfoStateData.KitchenBoolClear[0][1] = false;
        plan(0, kKitchen) = c.planBefore;
        const size_t before = map->getNumberOfRunningActions();
        map->AchieveUpDataKitchen(true);
        EXPECT_EQ(plan(0, kKitchen), c.planAfter);
        EXPECT_EQ(plan(0, kFood), 0);
        EXPECT_EQ(map->getNumberOfRunningActions() - before, c.hints);
        // The starting stage was set in memory only, so the saved value holds just the stages
        // added: 3 - 2 = 1 when starting from 2.
        EXPECT_EQ(getInt("Achievement_House_0_Achi_3_Save_Plan"), c.planAfter - c.planBefore);
    }
}

TEST_F(AchievementChecksTest, PartiesCountOnlyOnceClearedAndTheHouseCountIsKeptInRange) {
    const struct {
        const char* what;
        int houses;
        bool partyCleared;
        int house0, house8, party0;
    } cases[] = {
        {"an uncleared party is skipped", 0, false, 3, 0, 0},
        {"a cleared party climbs", 0, true, 3, 0, 3},
        {"a negative count examines no house but the party", -1, true, 0, 0, 3},
        {"an oversized count stops at the last house", 99, false, 3, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        build();
        resetPlans();
        // The count is the index of the last open house: 0 still examines house 0, -1 examines
        // none, and 99 is cut to the last house, 8, instead of running past the plans. Parties are
        // checked apart from it, by their own flag.
        setInt("Game_Clear_Scene_House_Num", c.houses);
        setBool("Game_Party_0_Bool_Clear", c.partyCleared);
        kitchens(0, 2);
        kitchens(8, 2);
        kitchens(0, 2, true);
        map->AchieveUpDataKitchen(false);
        EXPECT_EQ(plan(0, kKitchen), c.house0);
        EXPECT_EQ(plan(8, kKitchen), c.house8);
        EXPECT_EQ(partyPlan(0, kKitchen), c.party0);
    }
}

TEST_F(AchievementChecksTest, StarStagesNeedEveryLevelOfTheHouseWonWithThatManyStars) {
    // The weakest level decides: 29 levels with three stars and one with a single star give stage
    // 1. State 0 means open but not won and -1 means never played; both keep the stage at 0.
    const struct {
        const char* what;
        int stars;          // every level of house 1
        int oneLevelState;  // level 29's state
        int after;
    } cases[] = {
        {"one level never played", 3, -1, 0},      {"one level open, not won", 3, 0, 0},
        {"one level with one star", 3, 1, 1},      {"every level with two stars", 2, 2, 2},
        {"every level with three stars", 3, 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        build();
        resetPlans();
        setInt("Game_Clear_Scene_House_Num", 1);
        levelStars(1, 30, c.stars);
        setInt("Game_Scene_ID_1_Level_29_Star_State", c.oneLevelState);
        SceneLevelMap::AchieveUpDataLevelStar();
        EXPECT_EQ(plan(1, kStars), c.after);
    }
}

TEST_F(AchievementChecksTest, APlanSavedBelowZeroGetsNoStageAndTheCheckEnds) {
    // A damaged save once held the lowest int here: counting up from it
    // never ended, and the map never opened.
    for (const int damaged : {-1, std::numeric_limits<int>::min() + 1}) {
        SCOPED_TRACE(damaged);
        restart();
        build();
        resetPlans();
        setInt("Game_Clear_Scene_House_Num", 0);
        // Kitchen and levels would earn stage 3 from a plan of 0, so an unchanged value shows that
        // the negative plan itself stops the check.
        kitchens(0, 2);
        levelStars(0, 15, 3);
        plan(0, kKitchen) = damaged;
        plan(0, kStars) = damaged;
        map->AchieveUpDataKitchen(false);
        SceneLevelMap::AchieveUpDataLevelStar();
        EXPECT_EQ(plan(0, kKitchen), damaged);
        EXPECT_EQ(plan(0, kStars), damaged);
        EXPECT_EQ(getInt("Achievement_House_0_Achi_3_Save_Plan", 0), 0);
        EXPECT_EQ(getInt("Achievement_House_0_Achi_5_Save_Plan", 0), 0);
    }
}

TEST_F(AchievementChecksTest, EnteringTheMapRaisesTheStagesAndShowsTheBannerASecondLater) {
    // Saved before the build, because entering the map runs the checks: kitchen items at level 1
    // give stage 2, and one star on each level gives stage 1.
    setInt("Game_Clear_Scene_House_Num", 0);
    kitchens(0, 1);
    levelStars(0, 15, 1);
    build();
    EXPECT_EQ(plan(0, kKitchen), 2);
    EXPECT_EQ(plan(0, kStars), 1);
    // The touch shield and the fly layer also sit at 100; the cast to Sprite keeps them out of the
    // count.
    const auto banners = [this] {
        size_t n = 0;
        for (engine::Node* child : map->getChildren())
            n += child->getLocalZOrder() == 100 && dynamic_cast<engine::Sprite*>(child);
        return n;
    };
    h.advance(0.9);
    EXPECT_EQ(banners(), 0u);
    h.advance(0.2);
    EXPECT_EQ(banners(), 1u) << "one banner for the tiers reached";
}

}  // namespace
