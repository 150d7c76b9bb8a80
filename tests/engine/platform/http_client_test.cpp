/*
 * Runs HttpClient against a loopback server in the same process and checks when, on which thread
 * and with what result each callback is made. send() never calls back itself: the answer comes on
 * the main thread in a later frame, so frames must be stepped for anything to arrive. Tests use
 * pumpUntil() where a real transfer takes wall time, and exact steps where the request fails at
 * once. Each request is tied to a Lifetime, and its answer is dropped if that has ended.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "engine/base/Log.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Lifetime.h"
#include "engine/testing/Harness.h"
#include "tests/engine/platform/LoopbackHttpServer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Route = testing::LoopbackHttpServer::Route;

// Short time-outs keep the failing cases quick. The body cap is also the size the at-the-cap case
// below is built to match.
HttpSettings quickSettings() {
    HttpSettings s;
    s.connectTimeout = 500ms;
    s.totalTimeout = 500ms;
    s.maxBodyBytes = 16 * 1024;
    return s;
}

// What a callback saw.
struct Seen {
    // Empty until a callback has run, so tests check calls before they dereference it.
    std::optional<HttpResponse> response;
    uint64_t frame = 0;
    std::thread::id thread;
    int calls = 0;
};

class HttpClientTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the server already has its port, and the client
    // receives these endpoints after its own construction.
    HttpClientTest() {
        net.setEndpoint("test", {"http", "127.0.0.1", server.port()});
        net.setEndpoint("refused",
                        {"http", "127.0.0.1", testing::LoopbackHttpServer::refusedPort()});
    }

    // The callback holds seen by reference, so seen must outlive every frame in which the answer
    // could still be delivered.
    HttpCallback recordInto(Seen& seen) {
        return [&seen](const HttpResponse& r) {
            seen.response = r;
            seen.frame = Director::instance().getFrameCount();
            seen.thread = std::this_thread::get_id();
            ++seen.calls;
        };
    }

    void get(const std::string& endpoint, const std::string& path, Seen& seen) {
        HttpRequest r;
        r.endpoint = endpoint;
        r.path = path;
        client.send(r, target.watch(), recordInto(seen));
    }

    // Runs `fn` inside the next frame, at its start.
    static void duringNextFrame(std::function<void()> fn) {
        Director::instance().getMainThreadQueue().post(std::move(fn));
    }

    // Steps frames until `done`, for at most 5 s of wall time.
    bool pumpUntil(const std::function<bool()>& done) {
        // Transfers take real time however fast the frames are stepped, so the limit is on wall
        // time. The short sleep leaves room for the server's threads instead of spinning.
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            h.step();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    engine::testing::Harness h;
    testing::LoopbackHttpServer server;  // outlives the client
    NetSettings net;
    HttpClient client{quickSettings(), net};
    // Declared last and so destroyed first: a request still pending at the end of a test has lost
    // its target before the client goes.
    Lifetime target;
};

TEST_F(HttpClientTest, AGetArrivesWholeOnTheMainThreadInALaterFrame) {
    server.route("/play_ads.txt", {200, std::string(3000, '7')});
    Seen seen;
    uint64_t sentIn = 0;
    duringNextFrame([&] {
        // Read in the same frame as the send, so a larger frame number in the callback proves a
        // later frame.
        sentIn = Director::instance().getFrameCount();
        get("test", "/play_ads.txt", seen);
        EXPECT_EQ(seen.calls, 0);  // never inside send()
    });
    ASSERT_TRUE(pumpUntil([&] { return seen.calls > 0; }));
    EXPECT_EQ(seen.calls, 1);
    EXPECT_GT(seen.frame, sentIn);
    EXPECT_EQ(seen.thread, std::this_thread::get_id());
    EXPECT_TRUE(seen.response->succeeded);
    EXPECT_EQ(seen.response->statusCode, 200);
    EXPECT_EQ(seen.response->body, std::string(3000, '7'));
    // Exactly one request reached the server, so nothing was sent twice.
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(server.received()[0].method, "GET");
    EXPECT_EQ(client.pending(), 0u);
}

TEST_F(HttpClientTest, APostSendsItsHeadersAndBodyAndNeverLogsTheBody) {
    server.route("/", {200, "thanks"});
    // Larger than the server's 4096-byte read buffer, so the body has to be put together from
    // several reads.
    const std::string body = "<map>" + std::string(5000, 's') + "</map><ChannelName>official";
    HttpRequest r;
    // The path is left at its default, which must go out as "/" to match the route; otherwise the
    // server would answer 404.
    r.method = HttpRequest::Method::Post;
    r.endpoint = "test";
    r.headers = {{"Content-Type", "application/json; charset=utf-8"}};
    r.body = body;
    Seen seen;
    LogCapture logs;
    client.send(r, target.watch(), recordInto(seen));
    ASSERT_TRUE(pumpUntil([&] { return seen.calls > 0; }));
    EXPECT_TRUE(seen.response->succeeded);
    const auto got = server.received().at(0);
    EXPECT_EQ(got.method, "POST");
    EXPECT_EQ(got.body, body);
    EXPECT_NE(got.head.find("\r\nContent-Type: application/json; charset=utf-8"),
              std::string::npos);
    // An Expect header asks for an interim reply before the body is sent, and this server never
    // gives one.
    EXPECT_EQ(got.head.find("Expect:"), std::string::npos);
    // The two fragments stand for the request body and the reply body.
    EXPECT_FALSE(logs.contains("ssss"));
    EXPECT_FALSE(logs.contains("thanks"));
}

struct FailureCase {
    const char* name;
    Route route;
    const char* endpoint;
    bool succeeded;
    long status;
    const char* error;  // a fragment of the error text
};

TEST_F(HttpClientTest, EachKindOfReplyGetsItsDefinedResult) {
    // The first size equals maxBodyBytes and must still pass; the second is four times the cap.
    const std::string atCap(16 * 1024, 'c'), overCap(64 * 1024, 'o');
    // Status 0 means that no reply was received. The fragment "onnect" matches the word with
    // either a capital or a small first letter.
    const FailureCase cases[] = {
        {"created", {201, "made"}, "test", true, 201, ""},
        {"not found", {404, "missing page"}, "test", false, 404, "status 404"},
        {"server error", {503, ""}, "test", false, 503, "status 503"},
        {"refused", {}, "refused", false, 0, "onnect"},
        {"timed out", {200, "", true, /*silent=*/true}, "test", false, 0, "timed out"},
        {"body at the cap", {200, atCap, false}, "test", true, 200, ""},
        {"body over the cap, no length", {200, overCap, false}, "test", false, 200, "larger than"},
        {"body over the cap, with length", {200, overCap, true}, "test", false, 200, "larger than"},
    };
    HttpSettings s = quickSettings();
    // The silent route ends only by time-out, so this bounds how long that case takes.
    s.totalTimeout = 200ms;
    client.setSettings(s);
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The index gives each case its own path, such as "/3" for the refused one, which also
        // serves as the text to look for in the log.
        const std::string path = std::string("/") + std::to_string(&c - cases);
        server.route(path, c.route);
        Seen seen;
        LogCapture logs;
        get(c.endpoint, path, seen);
        ASSERT_TRUE(pumpUntil([&] { return seen.calls > 0; }));
        EXPECT_EQ(seen.response->succeeded, c.succeeded);
        // The error text is empty exactly when the request succeeded.
        EXPECT_EQ(seen.response->succeeded, seen.response->error.empty());
        // Leaves out the over-cap cases, the only failures listed with status 200: the status
        // reported for a transfer that was cut short is left open.
        if (c.status != 200 || c.succeeded) {
            EXPECT_EQ(seen.response->statusCode, c.status);
        }
        // An empty fragment is found in any string, so this line says nothing about the successful
        // cases; the check on an empty error covers those.
        EXPECT_NE(seen.response->error.find(c.error), std::string::npos) << seen.response->error;
        if (c.succeeded) {
            EXPECT_EQ(seen.response->body, c.route.body);
        } else {
            EXPECT_TRUE(logs.contains(path));
        }
        if (!c.route.body.empty()) {
            EXPECT_FALSE(logs.contains(c.route.body.substr(0, 4)));  // bodies stay out of the log
        }
    }
}

TEST_F(HttpClientTest, AnUnsetEndpointOrBadPathFailsInTheNextFrame) {
    // In turn: an endpoint that was never set, a path without its leading slash, a path with a
    // space, and an empty endpoint name.
    const std::pair<const char*, const char*> requests[] = {
        {"save", "/"}, {"test", "no-slash"}, {"test", "/a b"}, {"", "/"}};
    for (const auto& [endpoint, path] : requests) {
        SCOPED_TRACE(std::string(endpoint) + " " + path);
        Seen seen;
        // The init-captures are needed because lambdas could not capture structured bindings
        // before C++20.
        duringNextFrame([&, e = endpoint, p = path] { get(e, p, seen); });
        // This step runs the posted send, and the next one delivers the answer.
        h.step();
        EXPECT_EQ(seen.calls, 0);  // failed at once, but answered in a later frame
        h.step();
        ASSERT_EQ(seen.calls, 1);
        EXPECT_FALSE(seen.response->succeeded);
        EXPECT_EQ(seen.response->statusCode, 0);
    }
    EXPECT_TRUE(server.received().empty());
}

TEST_F(HttpClientTest, AReplyWhoseTargetIsGoneIsDropped) {
    server.route("/slow", {200, "late"});
    // Separate from the fixture's target, so that it can end while requests are pending.
    auto owner = std::make_unique<Lifetime>();
    int calls = 0;
    HttpRequest r;
    r.endpoint = "test";
    r.path = "/slow";
    client.send(r, owner->watch(), [&](const HttpResponse&) { ++calls; });
    // The second request fails without any transfer, so both a real reply and an immediate failure
    // are tried against a dead target.
    r.endpoint = "unset";
    client.send(r, owner->watch(), [&](const HttpResponse&) { ++calls; });
    // No frame has been stepped yet, so neither callback can have run before the target goes.
    owner.reset();
    // A dropped answer must still be taken off the pending count, or this would run into its
    // limit.
    ASSERT_TRUE(pumpUntil([&] { return client.pending() == 0; }));
    // The first request did go out; only its callback was dropped.
    EXPECT_EQ(server.received().size(), 1u);
    EXPECT_EQ(calls, 0);
}

TEST_F(HttpClientTest, RequestsRunSideBySideNotOneAfterAnother) {
    server.route("/hang", {200, "", true, /*silent=*/true});
    server.route("/quick", {200, "ok"});
    Seen hanging, quick;
    get("test", "/hang", hanging);
    get("test", "/quick", quick);
    ASSERT_TRUE(pumpUntil([&] { return quick.calls > 0; }));
    EXPECT_TRUE(quick.response->succeeded);
    // Had the requests run in turn, the quick one would have waited for the silent one to time
    // out, and this count would be 1 by now.
    EXPECT_EQ(hanging.calls, 0);
    EXPECT_EQ(client.pending(), 1u);
}

TEST_F(HttpClientTest, WithoutItsTransferLibraryEveryRequestFailsLoggedInALaterFrame) {
    HttpSettings s = quickSettings();
    // No library of this name can be loaded. Constructing the client must still work; the failure
    // belongs to each request.
    s.library = "libsb-no-such-transfer-library.so.4";
    HttpClient missing{s, net};
    EXPECT_EQ(missing.pending(), 0u);
    LogCapture logs;
    Seen first, second;
    HttpRequest r;
    r.endpoint = "test";
    r.path = "/never";
    duringNextFrame([&] {
        missing.send(r, target.watch(), recordInto(first));
        // The second request shows that the library failure is logged once per client, not once
        // per request: 1 + 2 gives the 3 lines expected below.
        missing.send(r, target.watch(), recordInto(second));
    });
    h.step();
    EXPECT_EQ(first.calls + second.calls, 0);  // failed at once, answered later
    h.step();
    for (const Seen* seen : {&first, &second}) {
        ASSERT_EQ(seen->calls, 1);
        EXPECT_FALSE(seen->response->succeeded);
        EXPECT_EQ(seen->response->statusCode, 0);
        EXPECT_NE(seen->response->error.find("transfer library not loaded"), std::string::npos)
            << seen->response->error;
    }
    // One line on the library, one per failed request.
    EXPECT_EQ(logs.count(), 3u);
    EXPECT_TRUE(logs.contains("libsb-no-such-transfer-library.so.4"));
    EXPECT_TRUE(server.received().empty());
    // Requests that failed at once must not stay on the pending count after they are answered.
    EXPECT_EQ(missing.pending(), 0u);
}

}  // namespace
}  // namespace engine
