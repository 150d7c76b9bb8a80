// A host bridge without Java, for the desktop runner and tests: it records
// the outgoing calls (the newest kKeptCalls of them, and a count of every
// call by method, so a long run does not grow), answers calls as scripted (say, "video watched"
// three frames after the request to play one), and lets a test fire any incoming native method the
// way the host would.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/platform/HostBridge.h"

namespace engine {

class DesktopHost : public HostBridge {
public:
    struct Call {
        std::string classPath;
        std::string method;
        std::string signature;
        std::optional<int32_t> intArg;
        std::optional<std::string> textArg;
    };

    // An incoming call the host makes in answer to an outgoing one.
    struct Reply {
        std::string native;  // name of a registered native method
        int32_t intArg = 0;
        std::string textArg;
        // Runs at the start of the frame this many frames (at least 1) after
        // the frame of the call; a call between frames belongs to the next one.
        int afterFrames = 1;
    };

    DesktopHost();
    ~DesktopHost() override;
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    bool callStaticVoid(const std::string& classPath, const std::string& method,
                        const std::string& signature) override;
    bool callStaticVoid(const std::string& classPath, const std::string& method,
                        const std::string& signature, int32_t value) override;
    bool callStaticVoid(const std::string& classPath, const std::string& method,
                        const std::string& signature, const std::string& text) override;
    bool registerNatives(const std::string& classPath, std::vector<NativeMethod> methods) override;

    // A host built without `method`: calls to it are not found.
    void setMissing(const std::string& method, bool missing = true);
    // After every call of `method`, `reply` comes (replaces an earlier script).
    void script(const std::string& method, Reply reply) { scripts_[method] = std::move(reply); }
    void clearScript(const std::string& method) { scripts_.erase(method); }

    // At most this many of the newest calls are kept in calls().
    static constexpr size_t kKeptCalls = 10000;

    const std::vector<Call>& calls() const { return calls_; }
    // Every call of `method` since the start or clearCalls(), kept or not.
    size_t callCount(const std::string& method) const;
    void clearCalls() {
        calls_.clear();
        callCounts_.clear();
    }

    // Fires a registered native method as the host would, from any thread:
    // it runs on the main thread at the start of the next frame. False when
    // no native of that name takes these arguments.
    bool fire(const std::string& native);
    bool fire(const std::string& native, int32_t value);
    bool fire(const std::string& native, const std::string& text);
    // Asks a registered text query at once.
    std::optional<std::string> query(const std::string& native) const;
    bool hasNative(const std::string& native) const { return natives_.count(native) != 0; }
    // The registered native methods by name.
    const std::map<std::string, NativeMethod>& natives() const { return natives_; }

private:
    struct Pending {
        Reply reply;
        int framesLeft;
        uint64_t countedFrame;  // the director's frame count when last counted
    };

    bool record(Call call);
    bool fireHandler(const std::string& native, const char* signature, int32_t value,
                     const std::string& text);
    void runDueReplies();

    std::vector<Call> calls_;
    std::map<std::string, size_t> callCounts_;
    std::set<std::string> missing_;
    std::map<std::string, Reply> scripts_;
    std::map<std::string, NativeMethod> natives_;
    std::vector<Pending> pending_;
    Director::HookId hook_ = 0;
};

}  // namespace engine
