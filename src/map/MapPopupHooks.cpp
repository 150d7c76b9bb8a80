/*
 * Keeps one table of popup openers and one of popup calls, each indexed by its enum and shared by
 * the whole program. Registering fills a slot, and a later registration replaces the earlier one.
 * Open and Call look the slot up, copy the function and run the copy, passing its result back.
 * Values outside the enums are ignored when registering and give null or false when used.
 */
#include "map/MapPopupHooks.h"

#include <array>

#include "engine/base/Log.h"

namespace {

// The order must follow MapPopup, since Name indexes by the enum value.
constexpr const char* kNames[] = {
    "level",        "hero level-up",     "rate prompt",   "shop",
    "outfit",       "stamina",           "free reward",   "video milestone",
    "sign-in",      "roulette",          "settings",      "achievements",
    "day task",     "map chooser",       "candy machine", "candy tutorial",
    "map tutorial", "party unlock",      "house unlock",  "in-development notice",
    "house award",  "quit confirmation",
};
// Catches a missing or extra name, but not two names in the wrong order.
static_assert(std::size(kNames) == static_cast<size_t>(MapPopup::Count));

// A static inside the function is built on first use, so registering also works while other static
// objects are still being set up.
std::array<MapPopupOpener, static_cast<size_t>(MapPopup::Count)>& openers() {
    static std::array<MapPopupOpener, static_cast<size_t>(MapPopup::Count)> table;
    return table;
}

std::array<MapPopupCallHook, static_cast<size_t>(MapPopupCall::Count)>& calls() {
    static std::array<MapPopupCallHook, static_cast<size_t>(MapPopupCall::Count)> table;
    return table;
}

// Count itself is rejected too: it is the table size, one past the last slot.
bool valid(MapPopup kind) {
    return static_cast<int>(kind) >= 0 && kind < MapPopup::Count;
}

}  // namespace

void MapPopups::Register(MapPopup kind, MapPopupOpener opener) {
    if (valid(kind)) openers()[static_cast<size_t>(kind)] = std::move(opener);
}

void MapPopups::RegisterCall(MapPopupCall call, MapPopupCallHook hook) {
    if (static_cast<int>(call) >= 0 && call < MapPopupCall::Count) {
        calls()[static_cast<size_t>(call)] = std::move(hook);
    }
}

void MapPopups::Clear() {
    for (auto& opener : openers()) opener = nullptr;
    for (auto& hook : calls()) hook = nullptr;
}

bool MapPopups::Has(MapPopup kind) {
    return valid(kind) && openers()[static_cast<size_t>(kind)] != nullptr;
}

engine::Node* MapPopups::Open(MapPopup kind, SceneLevelMap& map, const MapPopupPlace& place,
                              int arg, int second) {
    if (!Has(kind)) {
        engine::log("SceneLevelMap: the %s popup is not built yet; nothing opens",
                    valid(kind) ? Name(kind) : "unknown");
        return nullptr;
    }
    // A copy: the opener may register anew while it runs.
    MapPopupOpener opener = openers()[static_cast<size_t>(kind)];
    return opener(map, place, arg, second);
}

bool MapPopups::Call(MapPopupCall call, engine::Node* popup) {
    if (!popup || static_cast<int>(call) < 0 || call >= MapPopupCall::Count) return false;
    // Copied for the same reason as in Open: the hook may replace its own slot while it runs.
    MapPopupCallHook hook = calls()[static_cast<size_t>(call)];
    return hook ? hook(popup) : false;
}

const char* MapPopups::Name(MapPopup kind) {
    return valid(kind) ? kNames[static_cast<size_t>(kind)] : "unknown";
}
