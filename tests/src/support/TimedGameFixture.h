// A clean game state with the engine booted: the stepped director
// (Harness), the device clock as a double that moves only when told, and the
// desktop host recording every call.
#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/Clock.h"
#include "engine/platform/DesktopHost.h"
#include "engine/platform/HostBridge.h"
#include "engine/testing/Harness.h"
#include "tests/src/support/GameStateFixture.h"

namespace sbtest {

// 2026-12-27 12:00:00 UTC.
inline constexpr int64_t kNoon = 1798372800;

class TimedGameFixture : public GameStateFixture {
protected:
    void SetUp() override {
        GameStateFixture::SetUp();
        clock.setSeconds(kNoon);
        engine::setHostBridge(&host);
    }

    void TearDown() override {
        engine::setHostBridge(nullptr);
        GameStateFixture::TearDown();
    }

    int getInt(const std::string& key, int defaultValue = 0) {
        return store().getInt(key, defaultValue);
    }
    bool getBool(const std::string& key, bool defaultValue = false) {
        return store().getBool(key, defaultValue);
    }
    void setInt(const std::string& key, int value) { store().setInt(key, value); }
    void setBool(const std::string& key, bool value) { store().setBool(key, value); }
    int stampNow() const { return static_cast<int>(clock.now()->seconds); }

    engine::testing::Harness h;
    engine::ManualClock clock;
    engine::ScopedDeviceClock installedClock{clock};
    engine::DesktopHost host;
};

}  // namespace sbtest
