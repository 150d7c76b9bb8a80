// HTTP requests to the named endpoints of NetSettings, over libcurl's multi
// interface, driven by the director's frame-begin hook (no thread of ours).
//
// A request is started at once, beside any others. Its reply is handed to
// the callback on the main thread, in a later frame than the request (never
// inside send()), and only while the request's target is alive: a reply
// whose target expired is dropped. Success means a 2xx status with the whole
// body. Bodies (sent or received) never go to the log.
//
// The transfer library is opened and set up at the client's first request,
// not at launch; when it cannot be loaded, that request and every later one
// fail (logged, answered in a later frame like any failure).
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Director.h"
#include "engine/platform/NetSettings.h"

namespace engine {

struct HttpRequest {
    enum class Method { Get, Post };
    Method method = Method::Get;
    std::string endpoint;  // a name set in NetSettings
    std::string path = "/";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;  // sent with POST
};

struct HttpResponse {
    bool succeeded = false;
    long statusCode = 0;  // 0 when no status line arrived
    std::string body;     // empty unless the body arrived whole
    std::string error;    // why it failed; empty on success
};

using HttpCallback = std::function<void(const HttpResponse&)>;

struct HttpSettings {
    std::chrono::milliseconds connectTimeout{10000};
    std::chrono::milliseconds totalTimeout{20000};
    size_t maxBodyBytes = 1024 * 1024;
    std::string library =
        "libcurl.so.4";  // the transfer library's file, opened at the first request
};

struct CurlFunctions;

class HttpClient {
public:
    using Settings = HttpSettings;

    // The process-wide client with default settings and NetSettings::instance().
    static HttpClient& instance();

    explicit HttpClient(Settings settings = {}, const NetSettings& net = NetSettings::instance());
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void setSettings(const Settings& settings) { settings_ = settings; }
    const Settings& settings() const { return settings_; }

    void send(HttpRequest request, std::weak_ptr<const void> target, HttpCallback callback);
    // Requests not yet handed back (running or waiting for delivery).
    size_t pending() const { return active_.size() + ready_.size(); }

    // Advances the transfers and delivers finished replies; the frame-begin
    // hook calls it once per frame.
    void poll();

    struct Transfer;

private:
    struct Reply {
        HttpResponse response;
        uint64_t sentFrame = 0;  // the director's frame count at send
        std::weak_ptr<const void> target;
        HttpCallback callback;
    };

    // Opens the transfer library on the first call; false when it is not there.
    bool started();
    void failAtOnce(const std::string& label, std::string error, std::weak_ptr<const void> target,
                    HttpCallback callback);
    void collectFinished();
    void finish(Transfer* transfer, int curlCode);
    void deliver();

    Settings settings_;
    const NetSettings& net_;
    const CurlFunctions* curl_ = nullptr;
    bool tried_ = false;     // whether the library was opened (or failed to open)
    std::string loadError_;  // why it could not be
    void* multi_ = nullptr;  // CURLM*
    std::vector<std::unique_ptr<Transfer>> active_;
    std::vector<Reply> ready_;
    Director::HookId hook_ = 0;
};

}  // namespace engine
