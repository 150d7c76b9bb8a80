/*
 * Checks the way from a finished rewarded video to the popup that pays for it. A test opens a
 * popup, saves an award id or asks for a video, reports success and lets the delays pass. It then
 * compares the shared list of calls, the day counts by kind and the analytics events. Doubles
 * write to that list themselves, while for the real sign-in, free-reward and roulette popups
 * record() derives the entries from their state, so it has to run before the list is read. The
 * later tests close popups early or repeat the success, and expect one grant or none.
 */
#include <functional>
#include <string>
#include <vector>

#include "app/AdAndAnalysis.h"
#include "data/GlobalRecords.h"
#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "tests/src/app/VideoFixture.h"

namespace {

using sbtest::AwardCalls;
using Calls = std::vector<std::string>;

// The tables' lambdas work on an AwardDispatchTest reference. A test body belongs to a derived
// class, which may not reach protected members through such a reference, so the fixture's helpers
// are made public here.
class AwardDispatchTest : public sbtest::VideoFixture {
public:
    using VideoFixture::addDueSignPopup;
    using VideoFixture::addFreeAwardPopup;
    using VideoFixture::addPopup;
    using VideoFixture::getInt;
    using VideoFixture::h;
    using VideoFixture::host;
    using VideoFixture::setInt;

    // The map screen with its level popup holding a purchase confirmation.
    void openLevelPopupPurchase() {
        // The map comes first because it holds the reference to the level popup. The purchase
        // confirmation sits on the running scene, but the award reaches it through the level popup
        // and not by its tag 1000.
        openMap();
        levelPopup = engine::createObject<LayerLevelInfo>();
        mapScreen->addChild(levelPopup.get(), 2);  // an open popup is in the tree
        mapScreen->LevelInfoLayer = levelPopup.get();
        levelPopup->BuyPropLayer = addPopup<sbtest::BuyPropDouble>(1000);
    }

    void openMap() {
        // The map is held only by this test and is not put in the scene. The global is set by hand
        // and does not own it, so tests that go on to another case set it back to null.
        mapScreen = engine::createObject<SceneLevelMap>();
        GAME_SCENE_MAP_THIS = mapScreen.get();
    }

    // The real roulette on the map screen; held here, so that what it did
    // can be read after it closed. Shows a prize (special pieces, paid
    // without the status bar) for `screens` 1, and tripled for 2.
    void openRoulette(int screens = 0) {
        openMap();
        roulette = MapFreeMovieLayer::create(mapScreen.get());
        h.scene()->addChild(roulette.get(), 3, 1001);
        mapScreen->FreeMovieLayer = roulette.get();
        // Prize 4 with 10 pieces is shown first, and tripling works on that screen, so 2 needs
        // both calls and offers 30.
        if (screens >= 1) roulette->AwardLayer->CreateAwardInit(4, 10);
        if (screens >= 2) roulette->AwardLayer->ThreeAwardFunc();
        rouletteScreens = screens;
    }
    void record() {
        recordSignDouble(sign);
        // A roulette that was opened on a tripled screen must not be recorded as tripled by the
        // video, hence the flag for 2.
        recordVideoPopups(award, roulette.get(), rouletteScreens == 2);
        // These two pointers own nothing and would dangle once the next case empties the scene.
        sign = nullptr;
        award = nullptr;
        roulette.reset();
    }

    engine::Ptr<SceneLevelMap> mapScreen;
    engine::Ptr<LayerLevelInfo> levelPopup;
    engine::Ptr<MapFreeMovieLayer> roulette;
    // Plain pointers, good only while the popup is in the scene. The roulette is held by a Ptr
    // instead, because it is read after it has closed.
    MapSignLayer* sign = nullptr;
    MapAdsAwardLayer* award = nullptr;
    int rouletteScreens = 0;

protected:
    void TearDown() override {
        // Members outlive TearDown, so the nodes are let go here, before the base fixture takes
        // its set-up down.
        roulette.reset();
        mapScreen.reset();
        levelPopup.reset();
        VideoFixture::TearDown();
    }

    // Runs a success for the saved award id and lets its delays pass.
    void succeed(int awardId) {
        // Writes the id straight to the store instead of asking for a video, so ids that no video
        // has can be tried as well.
        setInt("Game_Ads_Video_Award_Id", awardId);
        AdAndAnalysis::SucceedAdsVideoAward();
        h.advance(0.3);
    }

    int totalDayCounts() {
        int sum = 0;
        // Kinds 0 to 8 cover every kind the routes below count, 1 to 8.
        for (int kind = 0; kind < 9; ++kind) sum += dayCount(kind);
        return sum;
    }
};

// One row of the table: how to open the receiver, then the entry expected in the call list, the
// day count that goes up and the event sent. The name is separate from the id because award 7 has
// two rows.
struct Route {
    const char* name;
    int awardId;
    std::function<void(AwardDispatchTest&)> open;
    const char* call;
    int kind;
    const char* event;
};

TEST_F(AwardDispatchTest, EachAwardReachesItsPopupAndCountsItsKind) {
    using T = AwardDispatchTest;
    const std::vector<Route> routes = {
        {"1", 1, [](T& t) { t.openLevelPopupPurchase(); }, "level prop", 1, "Ads_LevelProp"},
        {"2", 2, [](T& t) { t.addPopup<sbtest::PropPopupDouble>(2); }, "use prop", 1,
         "Ads_LevelProp"},
        {"3", 3, [](T& t) { t.addPopup<sbtest::PropPopupDouble>(3); }, "lost prop", 2,
         "Ads_OverProp"},
        {"4", 4, [](T& t) { t.addPopup<sbtest::GameOverDouble>(4); }, "double money", 3,
         "Ads_WinDoubleMoney"},
        {"5", 5, [](T& t) { t.addPopup<sbtest::MapVitDouble>(5); }, "map vit", 4, "Ads_AddVit"},
        {"7 offering gems", 7, [](T& t) { t.award = t.addFreeAwardPopup(); }, "free award", 5,
         "Ads_FreeGems"},
        {"7 offering coins", 7,
         [](T& t) {
             // With one gems video counted and no coins video, the popup offers coins, so the same
             // award id now counts kind 6.
             t.setInt("Game_Day_Ads_Movie_Num_Kind_Id_5", 1);  // gems were watched today
             t.award = t.addFreeAwardPopup();
         },
         "free award", 6, "Ads_FreeMoney"},
        {"9", 9,
         [](T& t) {
             t.sign = t.addDueSignPopup();
             t.host.clearCalls();  // its screen event
         },
         "sign double", 7, "Ads_SignDouble"},
        {"10", 10, [](T& t) { t.openRoulette(); }, "spin", 8, "Ads_Lucky"},
        {"11", 11, [](T& t) { t.openRoulette(1); }, "three", 8, "Ads_Lucky"},
        {"12", 12, [](T& t) { t.openRoulette(2); }, "again", 8, "Ads_Lucky"},
    };
    for (const Route& r : routes) {
        SCOPED_TRACE(r.name);
        h.scene()->removeAllChildren();
        host.clearCalls();
        AwardCalls().clear();
        // Several awards share a kind: 1 and 2 count kind 1, and 10 to 12 count kind 8. Without
        // this the second of them would find 2.
        store().remove("Game_Day_Ads_Movie_Num_Kind_Id_" + std::to_string(r.kind));
        r.open(*this);
        succeed(r.awardId);
        record();
        // Comparing the whole list also catches a second call or a call to the wrong popup.
        EXPECT_EQ(AwardCalls(), Calls{r.call});
        EXPECT_EQ(dayCount(r.kind), 1);
        EXPECT_EQ(events(), Calls{r.event});
        // mapScreen still holds this row's map, so a later row could reach it through the global.
        GAME_SCENE_MAP_THIS = nullptr;
    }
}

TEST_F(AwardDispatchTest, AnAwardWhosePopupIsGoneGrantsAndCountsNothing) {
    using T = AwardDispatchTest;
    // The receiver has to match in both tag and type. Each row gets at least one of the two wrong.
    const std::vector<std::pair<const char*, std::function<void(T&)>>> cases = {
        {"no popup tagged 4", [](T&) {}},
        {"another popup tagged 4", [](T& t) { t.addPopup<MapSignLayer>(4); }},
        {"a plain layer tagged 4", [](T& t) { t.addPopup<engine::Layer>(4); }},
        {"the receiver under another tag", [](T& t) { t.addPopup<sbtest::GameOverDouble>(5); }},
    };
    for (const auto& [name, open] : cases) {
        SCOPED_TRACE(name);
        h.scene()->removeAllChildren();
        open(*this);
        succeed(4);
        EXPECT_TRUE(AwardCalls().empty());
        EXPECT_EQ(totalDayCounts(), 0);
        EXPECT_TRUE(events().empty());
        // The saved id is used up even when nobody takes the award. The default of -1 tells a
        // stored 0 from a missing key.
        EXPECT_EQ(getInt("Game_Ads_Video_Award_Id", -1), 0);
    }
}

TEST_F(AwardDispatchTest, MapAwardsNeedTheMapAndItsOpenPopup) {
    // The chain from the map to the popup is built link by link, with a success tried at each gap.
    succeed(1);  // no map
    openMap();
    succeed(1);  // no level popup
    levelPopup = engine::createObject<LayerLevelInfo>();
    mapScreen->LevelInfoLayer = levelPopup.get();
    succeed(1);   // no purchase confirmation
    succeed(10);  // no roulette
    GAME_SCENE_MAP_THIS = nullptr;
    roulette = MapFreeMovieLayer::create(nullptr);
    h.scene()->addChild(roulette.get(), 3, 10);
    succeed(10);  // a roulette tagged 10 is not how it is reached
    // The roulette is a real one and writes nothing itself. Without this call a spin would go
    // unnoticed by the check below.
    record();
    EXPECT_TRUE(AwardCalls().empty());
    EXPECT_EQ(totalDayCounts(), 0);
}

TEST_F(AwardDispatchTest, ALateAwardAfterItsMapPopupClosedGrantsAndCountsNothing) {
    // The wait shield gives up after 5 s; the video may still end later.
    using T = AwardDispatchTest;
    const std::vector<std::pair<int, std::function<void(T&)>>> cases = {
        {1, [](T& t) { t.levelPopup->removeFromParent(); }},
        {10, [](T& t) { t.roulette->ClearButtonFunc(); }},
        {11, [](T& t) { t.mapScreen->FreeMovieLayer.node()->removeFromParent(); }},
        {12, [](T& t) { t.mapScreen->FreeMovieLayer.node()->removeFromParent(); }},
    };
    for (const auto& [awardId, close] : cases) {
        SCOPED_TRACE(awardId);
        h.scene()->removeAllChildren();
        if (awardId == 1) {
            openLevelPopupPurchase();
        } else {
            // Awards 10, 11 and 12 give 0, 1 and 2 screens: ready to spin, a prize shown, a
            // tripled prize shown.
            openRoulette(awardId - 10);  // each waiting for its video
        }
        close(*this);
        h.step();  // the closed popup is freed with the frame's pool
        succeed(awardId);
        record();
        EXPECT_TRUE(AwardCalls().empty());
        EXPECT_EQ(totalDayCounts(), 0);
        EXPECT_EQ(mapScreen->FreeMovieLayer.get(), nullptr);
        // For award 1 levelPopup still holds the closed popup here, so null means that it has left
        // the tree, not that it was destroyed.
        EXPECT_EQ(mapScreen->LevelInfoLayer.get(), nullptr);
        GAME_SCENE_MAP_THIS = nullptr;
    }
}

TEST_F(AwardDispatchTest, IdsWithoutAReceiverGiveNothing) {
    for (int id : {0, 8, 13, -1, 404}) {
        SCOPED_TRACE(id);
        // The popup carries the tested id as its tag, so a lookup by tag alone would find it and
        // pay.
        addPopup<sbtest::GameOverDouble>(id);
        succeed(id);
    }
    EXPECT_TRUE(AwardCalls().empty());
    EXPECT_EQ(totalDayCounts(), 0);
}

TEST_F(AwardDispatchTest, ARepeatedSuccessGrantsOnce) {
    addPopup<sbtest::GameOverDouble>(4);
    AdAndAnalysis::PlayAdsVideo(AdsVideoDoubleMoney);
    // The first success uses up the saved id, so the next two find 0 and pay nothing.
    ASSERT_TRUE(host.fire("SucceedAdsVideoAwardJava"));
    ASSERT_TRUE(host.fire("SucceedAdsVideoAwardJava"));  // the same frame
    h.advance(0.5);
    ASSERT_TRUE(host.fire("SucceedAdsVideoAwardJava"));  // late
    h.advance(1.0);
    EXPECT_EQ(AwardCalls(), Calls{"double money"});
    EXPECT_EQ(dayCount(3), 1);
    EXPECT_EQ(getInt("Game_Ads_Video_Award_Id", -1), 0);
    EXPECT_EQ(getInt("Ads_Clothing_0_Play_Num"), 3);  // every view counts here

    // The next video asked for is granted again.
    AdAndAnalysis::PlayAdsVideo(AdsVideoDoubleMoney);
    ASSERT_TRUE(host.fire("SucceedAdsVideoAwardJava"));
    h.advance(0.5);
    EXPECT_EQ(AwardCalls().size(), 2u);
}

TEST_F(AwardDispatchTest, TheFreeRewardAlternatesAsEachOfferedVideoIsWatched) {
    using Kind = MapAdsAwardLayer::AdsAwardKindType;
    const Kind offers[] = {MapAdsAwardLayer::AdsAwardGems, MapAdsAwardLayer::AdsAwardMoney,
                           MapAdsAwardLayer::AdsAwardGems, MapAdsAwardLayer::AdsAwardMoney};
    int round = 0;
    for (Kind offer : offers) {
        SCOPED_TRACE(round++);
        h.scene()->removeAllChildren();
        MapAdsAwardLayer* popup = addFreeAwardPopup();
        // Opening the popup makes the choice from the day's counts. Gems to coins they run 0:0,
        // 1:0, 1:1 and 2:1, so gems are offered when the counts are level and coins when gems are
        // ahead.
        EXPECT_EQ(MapAdsAwardLayer::ShopPinMoneyData, offer);
        AdAndAnalysis::PlayAdsVideo(AdsVideoFreeAward);
        ASSERT_TRUE(host.fire("SucceedAdsVideoAwardJava"));
        h.advance(0.3);
        EXPECT_TRUE(popup->BoolAwardReady);
    }
    EXPECT_EQ(dayCount(5), 2);
    EXPECT_EQ(dayCount(6), 2);
}

// A success may come twice, or after the wait shield gave up and the player
// moved on: each popup acts on the one its waiting state asked for.
TEST_F(AwardDispatchTest, LateAndRepeatedSuccessesActOnceOnTheRealPopups) {
    using T = AwardDispatchTest;
    // The order is open, two successes in one frame, moveOn, a late success, check. The check
    // therefore sees the state after three successes.
    struct Case {
        int awardId;
        std::function<void(T&)> open;
        std::function<void(T&)> moveOn;  // what the player does before the late answer
        std::function<void(T&)> check;
    };
    const Case cases[] = {
        {7, [](T& t) { t.award = t.addFreeAwardPopup(); },
         [](T& t) {
             t.h.advance(1);     // the wait shield is down
             t.h.tap({20, 20});  // collected: the popup closes
         },
         [](T& t) {
             EXPECT_FALSE(t.award->BoolAwardReady);
             EXPECT_TRUE(t.award->BoolClosing);
         }},
        {10, [](T& t) { t.openRoulette(); }, [](T& t) { t.h.advance(0.5); },  // still spinning
         [](T& t) {
             t.h.advance(4);
             EXPECT_EQ(t.roulette->AwardLayer->ShownScreen, FreeMovieAwardLayer::Screen::First);
             t.roulette->AwardLayer->TrueButton();
             t.h.advance(1);
             // One collected prize gives 10. A second spin or a second payment would show up as
             // more.
             EXPECT_EQ(t.getInt("Save_Int_Clothing_Special_Debris_Num"), 10);  // prize 4 once
         }},
        {11, [](T& t) { t.openRoulette(1); },
         [](T& t) { t.roulette->AwardLayer->TrueButton(); },  // collected tripled
         [](T& t) {
             t.h.advance(1);
             // The tripled prize, 3 * 10, was collected before the late answer, which finds no
             // prize left to triple.
             EXPECT_TRUE(t.roulette->AwardLayer->Empty());
             EXPECT_EQ(t.getInt("Save_Int_Clothing_Special_Debris_Num"), 30);
         }},
        {12, [](T& t) { t.openRoulette(2); }, [](T& t) { t.h.advance(0.5); },  // the new spin runs
         [](T& t) {
             // The 30 were paid when the tripled screen closed. The new spin's 10 are shown but
             // not collected, so the total does not move.
             EXPECT_EQ(t.getInt("Save_Int_Clothing_Special_Debris_Num"), 30);
             t.h.advance(4);
             EXPECT_EQ(t.roulette->AwardLayer->ShownScreen, FreeMovieAwardLayer::Screen::First);
             EXPECT_EQ(t.roulette->AwardLayer->AwardNum, 10);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.awardId);
        h.scene()->removeAllChildren();
        store().remove("Save_Int_Clothing_Special_Debris_Num");
        // The piece count is kept both in the store and in this global. Both go back to zero so
        // that each case's total starts afresh.
        PeopleSaveLook.SpecialDebrisNum = 0;
        engine::ScriptedRandom draws{14};  // every spin draws prize 4, 10 special pieces
        c.open(*this);
        AdAndAnalysis::PlayAdsVideo(static_cast<ADSVIDEO_TYPE_ENUM>(c.awardId));
        ASSERT_TRUE(host.fire("SucceedAdsVideoAwardJava"));
        ASSERT_TRUE(host.fire("SucceedAdsVideoAwardJava"));  // the same frame
        h.advance(0.3);
        c.moveOn(*this);
        // Asking again saves the id anew, so the late success does get as far as the popup. Here
        // only the popup's own state can turn it down, unlike in the test of repeated successes
        // above, where the id is already spent.
        AdAndAnalysis::PlayAdsVideo(static_cast<ADSVIDEO_TYPE_ENUM>(c.awardId));
        ASSERT_TRUE(host.fire("SucceedAdsVideoAwardJava"));  // late
        h.advance(0.1);
        c.check(*this);
        roulette.reset();
        award = nullptr;
        GAME_SCENE_MAP_THIS = nullptr;
    }
}

}  // namespace
