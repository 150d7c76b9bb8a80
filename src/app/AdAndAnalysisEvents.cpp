// Analytics events: named events from two tables, level events by name, and
// the register/exit codes. Each is one call to the host; nothing is kept.
#include <iterator>

#include "app/AdAndAnalysis.h"
#include "app/HostCalls.h"
#include "data/AnalyticsHooks.h"
#include "engine/base/Log.h"

namespace {

// List 0, by daily-ad kind.
constexpr const char* kAdEvents[] = {"Ads_FreeGem",        "Ads_LevelProp",  "Ads_OverProp",
                                     "Ads_WinDoubleMoney", "Ads_AddVit",     "Ads_FreeGems",
                                     "Ads_FreeMoney",      "Ads_SignDouble", "Ads_Lucky"};
// List 1, the map's screens.
constexpr const char* kSceneEvents[] = {"Scene_Shop",        "Scene_Kitchen", "Scene_Food",
                                        "Scene_Achievement", "Scene_Sign",    "Scene_DayTask"};

struct EventList {
    const char* const* names;
    int count;
};

constexpr EventList kLists[] = {{kAdEvents, static_cast<int>(std::size(kAdEvents))},
                                {kSceneEvents, static_cast<int>(std::size(kSceneEvents))}};

// The data rules and the catalogue reach the ads side through their hooks,
// filled in here as the program starts.
[[maybe_unused]] const bool kHooksInstalled = [] {
    AnalyticsHooks::SendNamedEvent = [](const char* name, int moment) {
        AdAndAnalysis::SetIosFirebaseSend(name, moment);
    };
    AnalyticsHooks::SendListEvent = [](int list, int index) {
        AdAndAnalysis::SetIosFirebaseSend(list, index);
    };
    AnalyticsHooks::PlayInsert = &AdAndAnalysis::PlayAdsInsert;
    return true;
}();

}  // namespace

void AdAndAnalysis::SetIosFirebaseSend(int list, int index) {
    if (list < 0 || list >= static_cast<int>(std::size(kLists))) return;
    const EventList& events = kLists[list];
    if (index < 0 || index >= events.count) {
        engine::log("AdAndAnalysis: no event %d in list %d; nothing sent", index, list);
        return;
    }
    FirebasePlaySend(events.names[index]);
}

void AdAndAnalysis::SetIosFirebaseSend(const char* name, int) {
    FirebasePlaySend(name);
}

void AdAndAnalysis::AnalyticsRegisterExitSend(int code) {
    AnalyticsRegisterExitC(code);
}

void AdAndAnalysis::CommentGoodGame() {
    CommentGoodGameC();
}

int AdAndAnalysis::showIosComments() {
    return 0;
}
