/*
 * Sends two kinds of request through the shared HTTP client and handles their replies as members
 * of the layer. The configuration reply is parsed into GameComData and then releases the waiting
 * logo scene; the upload reply only moves a counter. Both sends pass a watch on lifetime_, which
 * ties the callback's raw this pointer to the life of the layer. LogoScene therefore has to be set
 * before the configuration is requested.
 */
#include "app/HttpRequestFunc.h"

#include <iterator>

#include "app/AdsConfigReply.h"
#include "app/SceneLoading.h"
#include "data/GlobalRecords.h"
#include "engine/base/Log.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/resources/FileUtils.h"
#include "toolkit/GameControl.h"

namespace {

constexpr const char* kContentType = "application/json; charset=utf-8";

}  // namespace

HttpRequestFunc* HttpRequestFunc::create() {
    return engine::createObject<HttpRequestFunc>();
}

bool HttpRequestFunc::init() {
    return ShadowLayer::init();
}

void HttpRequestFunc::ReadHttpSeaIosData() {
    engine::HttpRequest request;
    request.method = engine::HttpRequest::Method::Get;
    request.endpoint = kWebHostEndpoint;
    request.path = kAdsConfigPath;
    engine::HttpClient::instance().send(
        std::move(request), lifetime_.watch(),
        [this](const engine::HttpResponse& response) { OnCompletedSeaIos(response); });
}

// The body is read before a request is built, so an unreadable file leaves no half-made upload
// behind.
void HttpRequestFunc::SaveServerData(int /*mode*/) {
    std::optional<std::string> body = ReadAndroidGameData(channelName(), ServerData.UserIdName);
    if (!body) {
        engine::log("HttpRequestFunc: the saved values cannot be read; nothing uploaded");
        return;
    }
    engine::HttpRequest request;
    request.method = engine::HttpRequest::Method::Post;
    request.endpoint = kSaveServerEndpoint;
    request.path = kUploadPath;
    request.headers.emplace_back("Content-Type", kContentType);
    request.body = std::move(*body);
    engine::HttpClient::instance().send(
        std::move(request), lifetime_.watch(),
        [this](const engine::HttpResponse& response) { SaveDataCompletedNull(response); });
}

// Text before the first NUL is kept and the two tags are appended after it. A file holding "ab", a
// NUL and "cd", with channel "official" and user "7", gives
// "ab<ChannelName>official</ChannelName><SaveNameId>7</SaveNameId>".
std::optional<std::string> HttpRequestFunc::ReadAndroidGameData(const std::string& channel,
                                                                const std::string& userId) {
    const std::string path = engine::KeyValueStore::shared().getLocationPath();
    std::string text;
    if (!engine::FileUtils::instance().readAbsolute(path, text)) return std::nullopt;
    // The cut has to come before the tags are added; otherwise they would sit behind the NUL and
    // be cut off with the rest.
    if (const size_t nul = text.find('\0'); nul != std::string::npos) text.resize(nul);
    text += "<ChannelName>" + channel + "</ChannelName>";
    text += "<SaveNameId>" + userId + "</SaveNameId>";
    return text;
}

void HttpRequestFunc::OnCompletedSeaIos(const engine::HttpResponse& response) {
    // Parsing runs for a failed reply too, so the three fields below are written on both paths.
    const AdsConfig config = AdsConfigReply::Parse(response.succeeded, response.body);
    GameComData.InsertFirstNum = config.InsertFirstNum;
    GameComData.InsertLaterNum = config.InsertLaterNum;
    GameComData.VideoKind8DayMax = config.VideoKind8DayMax;
    if (!response.succeeded) {
        engine::log("HttpRequestFunc: no ad configuration (%s); the defaults stay",
                    response.error.c_str());
    }
    // Told on success and failure alike, so a scene waiting for the configuration can go on
    // without a server.
    if (LogoScene) LogoScene->AuditSucceed();
}

void HttpRequestFunc::SaveDataCompletedNull(const engine::HttpResponse& response) {
    if (!response.succeeded) {
        engine::log("HttpRequestFunc: the upload failed (%s)", response.error.c_str());
        return;
    }
    GameControl::SetAddIntDataInfoValue(kUploadCounter, 1, -1, -1);
}

// Valid indexes run from 0 to 4: channel 1 gives "official", while -1 or 5 is logged and falls
// back to entry 0, the text "null".
std::string HttpRequestFunc::channelName() {
    const int channel = ServerData.LoginChannel;
    if (channel >= 0 && channel < static_cast<int>(std::size(ChannelNames))) {
        return ChannelNames[channel];
    }
    engine::log("HttpRequestFunc: login channel %d unknown; sent as \"null\"", channel);
    return ChannelNames[0];
}
