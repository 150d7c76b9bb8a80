// The game's servers on a loopback HTTP server, with time-outs short enough
// for a test, and a pump that runs frames of no game time until a reply is in.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "app/HttpRequestFunc.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/NetSettings.h"
#include "tests/engine/platform/LoopbackHttpServer.h"
#include "tests/src/support/TimedGameFixture.h"

namespace sbtest {

class NetFixture : public TimedGameFixture {
protected:
    void SetUp() override {
        TimedGameFixture::SetUp();
        auto& net = engine::NetSettings::instance();
        net.setEndpoint(HttpRequestFunc::kWebHostEndpoint, {"http", "127.0.0.1", server.port()});
        net.setEndpoint(HttpRequestFunc::kSaveServerEndpoint, {"http", "127.0.0.1", server.port()});
        engine::HttpSettings quick;
        quick.connectTimeout = std::chrono::milliseconds(300);
        quick.totalTimeout = std::chrono::milliseconds(300);
        engine::HttpClient::instance().setSettings(quick);
    }

    void TearDown() override {
        // Nothing of this test's may still be in flight for the next one.
        pumpUntil([] { return engine::HttpClient::instance().pending() == 0; });
        engine::HttpClient::instance().setSettings({});
        engine::NetSettings::instance().clear();
        TimedGameFixture::TearDown();
    }

    // Frames of no game time until `done`, for at most 5 s of wall time.
    bool pumpUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            h.step(0);
            std::this_thread::yield();
        }
        return true;
    }

    engine::testing::LoopbackHttpServer server;
};

}  // namespace sbtest
