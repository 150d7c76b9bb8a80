// The invisible request layer for the game's two servers: the remote ad
// configuration from the web host and the cloud-save upload to the save
// server. The requesting screen creates it, adds it as a child, sets the
// owner where there is one and asks for one request; the reply comes back
// to this layer on the main thread, and only while it lives (a reply for a
// screen that is gone is dropped). The layer never removes itself.
//
// The servers are the named endpoints of engine::NetSettings below, set by
// the build or the runner; an endpoint left unset fails its request at once.
// A request with no answer ends with the HTTP client's time-out, as a
// failure. Bodies are never logged.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/DataGame.h"
#include "data/SavedKeys.h"
#include "engine/platform/Lifetime.h"
#include "toolkit/ShadowLayer.h"

namespace engine {
struct HttpResponse;
}

class SceneLoading;

class HttpRequestFunc : public ShadowLayer, public DataGame {
public:
    static constexpr const char* kWebHostEndpoint = "web_host";
    static constexpr const char* kSaveServerEndpoint = "save_server";
    static constexpr uint16_t kSaveServerPort = 3080;
    static constexpr const char* kAdsConfigPath = "/play_ads.txt";
    static constexpr const char* kUploadPath = "/";
    static constexpr const char* kUploadCounter = saved_keys::kUploadCounter;
    // By ServerData.LoginChannel.
    static constexpr const char* ChannelNames[] = {"null", "official", "huawei", "oppo", "vivo"};

    static HttpRequestFunc* create();
    bool init() override;
    const char* typeName() const override { return "HttpRequestFunc"; }

    // GET of the ad configuration; the reply goes to OnCompletedSeaIos.
    void ReadHttpSeaIosData();
    // POST of the whole preferences file with the channel and user tags;
    // the reply goes to SaveDataCompletedNull. A file that cannot be read
    // sends nothing (logged). The mode is the caller's and unused.
    void SaveServerData(int mode);
    // The upload body: the preferences file up to its first NUL byte, then
    // "<ChannelName>", the channel, "</ChannelName><SaveNameId>", the user
    // id and "</SaveNameId>". Nothing when the file cannot be read.
    static std::optional<std::string> ReadAndroidGameData(const std::string& channel,
                                                          const std::string& userId);

    // Sets GameComData's cadences and roulette cap (the defaults on a
    // failure), then tells the logo scene.
    void OnCompletedSeaIos(const engine::HttpResponse& response);
    // A successful upload raises "Int_Game_Data_Save_Inter" by one.
    void SaveDataCompletedNull(const engine::HttpResponse& response);

    // The logo scene waiting for the configuration; null for the upload.
    SceneLoading* LogoScene = nullptr;

private:
    static std::string channelName();

    engine::Lifetime lifetime_;
};
