// The rewarded-video set-up: the game's host callbacks bound, English texts
// for the hints, the start-up lock-out long over, the award doubles' record
// empty and no map live.
#pragma once

#include <string>
#include <vector>

#include "app/HostCallbacks.h"
#include "data/GlobalRecords.h"
#include "engine/text/Label.h"
#include "features/FreeMovieAwardLayer.h"
#include "features/MapAdsAwardLayer.h"
#include "features/MapFreeMovieLayer.h"
#include "tests/src/app/AwardDoubles.h"
#include "tests/src/support/TimedGameFixture.h"
#include "toolkit/GameControl.h"
#include "toolkit/LiveScenes.h"

namespace sbtest {

class VideoFixture : public TimedGameFixture {
protected:
    void SetUp() override {
        TimedGameFixture::SetUp();
        ASSERT_TRUE(RegisterHostCallbacks());
        GameComData.LanguageId = 2;
        writeAsset("GameFonts/SelectLevelInfo.xml",
                   "<plist version=\"1.0\"><dict>"
                   "<key>Ads_WaitFail_Info_Language_2</key><string>Wait %d s</string>"
                   "<key>Pay_Ads_UpperLimit_Language_2</key><string>Daily limit</string>"
                   "<key>NeedDebris_Lang_2</key><string>Need pieces</string>"
                   "<key>Ads_WaitHint_Language_2</key><string>Loading video</string>"
                   "<key>Ads_WaitFail_Info_Num_Language_2</key><string>%d left</string>"
                   "</dict></plist>");
        setInt("Game_Time_Video_Wait_Time", stampNow() - 60);
        AwardCalls().clear();
    }

    void TearDown() override {
        GAME_SCENE_MAP_THIS = nullptr;
        MapAdsAwardLayer::ShopPinMoneyData = MapAdsAwardLayer::AdsAwardGems;
        AwardCalls().clear();
        TimedGameFixture::TearDown();
    }

    engine::Node* shield() { return h.scene()->getChildByTag(GameControl::kWaitShieldTag); }

    // Texts of the floating hints now on the running scene.
    std::vector<std::string> hints() {
        std::vector<std::string> texts;
        for (engine::Node* child : h.scene()->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            if (label && label->getLocalZOrder() == 100) texts.push_back(label->getString());
        }
        return texts;
    }

    int dayCount(int kind) {
        return getInt("Game_Day_Ads_Movie_Num_Kind_Id_" + std::to_string(kind));
    }

    // The analytics event names sent so far.
    std::vector<std::string> events() {
        std::vector<std::string> names;
        for (const auto& call : host.calls()) {
            if (call.method == "FirebasePlaySendMeg") names.push_back(call.textArg.value_or("?"));
        }
        return names;
    }

    template <typename T>
    T* addPopup(int tag) {
        auto* popup = engine::createObject<T>();
        h.scene()->addChild(popup, 3, tag);
        return popup;
    }

    // The real sign-in popup, open on a day whose sign-in is due, tagged 9.
    MapSignLayer* addDueSignPopup() {
        setBool("Game_Bool_Sign_Day_True", true);
        MapSignLayer* sign = MapSignLayer::create(nullptr);
        h.scene()->addChild(sign, 3, 9);
        sign->CreateSignUI();
        return sign;
    }
    // The real free-reward popup, tagged 7, offering what the day's counts give.
    MapAdsAwardLayer* addFreeAwardPopup() {
        MapAdsAwardLayer* award = MapAdsAwardLayer::create();
        h.scene()->addChild(award, 3, 7);
        award->CreateAdsLayer(GAME_SCENE_MAP_THIS);
        return award;
    }
    // What the real video popups did with a watched video: the free reward
    // waits to be collected; the roulette spins, shows a tripled prize, or
    // closes a tripled prize to spin again.
    // `tripledBefore`: the roulette was set up on a tripled screen.
    static void recordVideoPopups(const MapAdsAwardLayer* award, const MapFreeMovieLayer* roulette,
                                  bool tripledBefore) {
        if (award && award->BoolAwardReady) AwardCalls().push_back("free award");
        if (!roulette || !roulette->AwardLayer) return;
        const FreeMovieAwardLayer* screen = roulette->AwardLayer;
        const bool tripled = screen->ShownScreen == FreeMovieAwardLayer::Screen::Tripled;
        if (!roulette->BoolLuckFree) AwardCalls().push_back("spin");
        if (tripled && screen->BoolAwardTouch && !tripledBefore) AwardCalls().push_back("three");
        if (tripled && !screen->BoolAwardTouch) AwardCalls().push_back("again");
    }
    // What the sign-in popup did with a watched video.
    static void recordSignDouble(const MapSignLayer* sign) {
        if (sign && sign->BoolDouble && sign->BoolSigning) AwardCalls().push_back("sign double");
    }
};

}  // namespace sbtest
