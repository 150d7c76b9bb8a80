#include "map/SceneLevelMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/EnumMapComeInKind.h"
#include "data/GlobalRecords.h"
#include "engine/base/Log.h"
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
        MapBtnBoolClear.GameOverNum = c.freeReward ? 3 : 2;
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
        DataStaticMap = {0, 2, 3, c.kind, 50, 10, false};
        build();

        const int won = c.kind >= 1 && c.kind <= 4;
        const bool flown = c.teach == 0 && won;
        EXPECT_EQ(map->BoolFlyWinnings, flown);
        EXPECT_EQ(getInt("Game_Map_0_Money_Value"), flown ? 50 : 0);
        EXPECT_EQ(getInt("Game_Hero_NowExp_Value"), (c.levelUp ? 115 : 0) + (flown ? 10 : 0));
        if (c.teach != 0) {
            EXPECT_TRUE(queue().empty());
            ASSERT_EQ(opened.size(), count(MapPopup::DayTask) + 1);
            const sbtest::OpenedPopup& teach = opened.back();
            EXPECT_EQ(teach.kind, c.teach == 8 ? MapPopup::CandiesTeach : MapPopup::ClothingTeach);
            EXPECT_EQ(teach.z, 101);
            if (c.teach != 8) {
                EXPECT_EQ(teach.arg, c.teach);
            }
            EXPECT_EQ(DataStaticMap.ComeInKind, c.kind);
            EXPECT_EQ(getInt("Map_Show_Pop_Id", -1), c.requested ? 1 : -1);
            continue;
        }
        EXPECT_EQ(getInt("Map_Show_Pop_Id", -1), -1);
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
            if (b != -1) expected.push_back(b);
            expected.push_back(c.kind == 5   ? ShowLevelHouse
                               : c.kind == 6 ? ShowLevelKitchen
                                             : ShowLevelFood);
            delay = 1.0;
        } else {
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
    setInt("Game_Hero_NowExp_Value", 120);
    DataStaticMap = {0, 1, 4, ComeInWin, 0, 5, false};
    build();
    ASSERT_EQ(queue(), (Ids{ShowHeroUp, ShowLevelHouse}));
    opened.clear();
    expectOpensAfter(2.0, ShowHeroUp);
    EXPECT_EQ(opened.back().z, 2);
    EXPECT_EQ(opened.back().parent, map);
    h.advance(5);  // the player looks at the hero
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
    map->SaveNextLayerData({7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7});
    EXPECT_EQ(queue().size(), 9u);
    EXPECT_EQ(map->NextLayerIds[9], -1);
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

TEST_F(SceneLevelMapTest, NewestHouseOrPartyOpensBehindTheShieldAfterTheDelay) {
    for (bool party : {false, true}) {
        SCOPED_TRACE(party);
        restart();
        plainState();
        DataStaticMap.MapId = 0;
        setInt("Game_Clear_Scene_House_Num", 2);
        setBool("Game_Party_0_Bool_Clear", party);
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
