/*
 * Keeps the pointer to the installed bridge, with a do-nothing bridge as the fallback, so callers
 * can use hostBridge() without a null check. It also ties each kind of handler to its JNI
 * signature and turns incoming calls into main-thread tasks. The pointer does not own the bridge,
 * so another bridge or null must be installed before the current one is destroyed.
 */
#include "engine/platform/HostBridge.h"

#include "engine/core/MainThreadQueue.h"

#ifndef SB_HOST_CLASS_PATH
#define SB_HOST_CLASS_PATH "org/saucebridge/app/HostActivity"
#endif

namespace engine {
namespace {

// Finds nothing: every call is skipped, every registration accepted.
class AbsentHost : public HostBridge {
public:
    bool callStaticVoid(const std::string&, const std::string&, const std::string&) override {
        return false;
    }
    bool callStaticVoid(const std::string&, const std::string&, const std::string&,
                        int32_t) override {
        return false;
    }
    bool callStaticVoid(const std::string&, const std::string&, const std::string&,
                        const std::string&) override {
        return false;
    }
    bool registerNatives(const std::string&, std::vector<NativeMethod>) override { return true; }
};

HostBridge* g_bridge = nullptr;

}  // namespace

const char* nativeSignatureOf(const NativeMethod::Handler& handler) {
    // The cases follow the order of the types in NativeMethod::Handler; reordering them there
    // means reordering these.
    switch (handler.index()) {
        case 0: return jni::kNoArg;
        case 1: return jni::kIntArg;
        case 2: return jni::kTextArg;
        default: return jni::kTextQuery;
    }
}

bool isWellFormed(const NativeMethod& method) {
    // Tests whichever std::function the variant holds; an empty one converts to false.
    const bool hasHandler =
        std::visit([](const auto& fn) { return static_cast<bool>(fn); }, method.handler);
    return !method.name.empty() && hasHandler &&
           method.signature == nativeSignatureOf(method.handler);
}

HostBridge& hostBridge() {
    static AbsentHost absent;
    return g_bridge ? *g_bridge : absent;
}

void setHostBridge(HostBridge* bridge) {
    g_bridge = bridge;
}

const char* hostClassPath() {
    return SB_HOST_CLASS_PATH;
}

bool postNativeCall(MainThreadQueue& queue, const NativeMethod::Handler& handler, int32_t value,
                    const std::string& text) {
    if (const auto* noArg = std::get_if<NativeMethod::NoArg>(&handler)) {
        // The task holds copies of the handler and its argument, since the caller's own may be
        // gone when it runs.
        queue.post([call = *noArg] { call(); });
    } else if (const auto* intArg = std::get_if<NativeMethod::IntArg>(&handler)) {
        queue.post([call = *intArg, value] { call(value); });
    } else if (const auto* textArg = std::get_if<NativeMethod::TextArg>(&handler)) {
        queue.post([call = *textArg, text] { call(text); });
    } else {
        // A query has to return its text to the caller, which a task run later cannot do.
        return false;
    }
    return true;
}

}  // namespace engine
