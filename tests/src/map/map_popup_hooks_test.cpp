/*
 * Checks the static registry through which the map opens popups and talks to ones it already
 * holds. An opener is looked up by popup kind and handed the map, the place and two integers; a
 * call is looked up separately and handed the popup node. The registry is static and so survives
 * from one test to the next, which is why it is cleared at the start and once more to show that a
 * cleared call answers false.
 */
#include "map/MapPopupHooks.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/Layer.h"
#include "tests/src/map/MapFixture.h"

namespace {

class MapPopupHooksTest : public sbtest::MapFixture {};

TEST_F(MapPopupHooksTest, OpenersGetThePlaceAndArgumentsAndMissingOnesLog) {
    build();
    MapPopups::Clear();
    engine::LogCapture log;
    EXPECT_FALSE(MapPopups::Has(MapPopup::Shop));
    // The Count value stands for no real popup, so its name in the log falls back to "unknown".
    EXPECT_EQ(MapPopups::Open(MapPopup::Shop, *map, {map, 3, -1}, 1, 2), nullptr);
    EXPECT_EQ(MapPopups::Open(MapPopup::Count, *map, {map, 3, -1}), nullptr);
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{
                  "SceneLevelMap: the shop popup is not built yet; nothing opens",
                  "SceneLevelMap: the unknown popup is not built yet; nothing opens"}));

    MapPopupPlace seen;
    int args[2] = {};
    MapPopups::Register(
        MapPopup::Shop,
        [&](SceneLevelMap& m, const MapPopupPlace& at, int a, int b) -> engine::Node* {
            EXPECT_EQ(&m, map);
            seen = at;
            args[0] = a;
            args[1] = b;
            return nullptr;
        });
    MapPopups::Open(MapPopup::Shop, *map, {h.scene(), 3, 9}, 1, 2);
    EXPECT_EQ(seen.parent, h.scene());
    EXPECT_EQ(seen.z, 3);
    EXPECT_EQ(seen.tag, 9);
    EXPECT_EQ(args[0], 1);
    EXPECT_EQ(args[1], 2);

    // Calls on a held popup: false without a hook or without a popup.
    engine::Layer* popup = engine::Layer::create();
    EXPECT_FALSE(MapPopups::Call(MapPopupCall::ReshowClothing, popup));
    MapPopups::RegisterCall(MapPopupCall::ReshowClothing, [](engine::Node*) { return true; });
    EXPECT_TRUE(MapPopups::Call(MapPopupCall::ReshowClothing, popup));
    EXPECT_FALSE(MapPopups::Call(MapPopupCall::ReshowClothing, nullptr));
    MapPopups::Clear();
    EXPECT_FALSE(MapPopups::Call(MapPopupCall::ReshowClothing, popup));
}

}  // namespace
