/*
 * Stands in for the Java side of the native bridge on a desktop. Outgoing static calls are checked
 * against their signature and recorded, and a call with a script also queues a reply that a
 * frame-begin hook delivers some frames later. In the other direction, registered natives are
 * called by name: fire posts to the main-thread queue, query answers at once, and scripted replies
 * run inside the hook.
 */
#include "engine/platform/DesktopHost.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

DesktopHost::DesktopHost() {
    // The hook captures `this`, so the destructor has to remove it before the object goes away.
    hook_ = Director::instance().addFrameBeginHook([this] { runDueReplies(); });
}

DesktopHost::~DesktopHost() {
    Director::instance().removeHook(hook_);
}

bool DesktopHost::callStaticVoid(const std::string& classPath, const std::string& method,
                                 const std::string& signature) {
    // Each overload accepts one signature only; a mismatch returns false and leaves no record.
    if (signature != jni::kNoArg) return false;
    return record({classPath, method, signature, std::nullopt, std::nullopt});
}

bool DesktopHost::callStaticVoid(const std::string& classPath, const std::string& method,
                                 const std::string& signature, int32_t value) {
    if (signature != jni::kIntArg) return false;
    return record({classPath, method, signature, value, std::nullopt});
}

bool DesktopHost::callStaticVoid(const std::string& classPath, const std::string& method,
                                 const std::string& signature, const std::string& text) {
    if (signature != jni::kTextArg) return false;
    return record({classPath, method, signature, std::nullopt, text});
}

bool DesktopHost::record(Call call) {
    // A method marked missing is matched by name alone, whatever its class, and its call is
    // neither recorded nor answered.
    if (missing_.count(call.method)) return false;
    const auto script = scripts_.find(call.method);
    if (script != scripts_.end()) {
        // The reply is copied, so the script serves later calls too. At least one frame is waited,
        // and the current frame is noted as already counted: a call in frame 10 with afterFrames 0
        // or 1 is answered at the start of frame 11.
        pending_.push_back({script->second, std::max(1, script->second.afterFrames),
                            Director::instance().getFrameCount()});
    }
    calls_.push_back(std::move(call));
    return true;
}

bool DesktopHost::registerNatives(const std::string& classPath, std::vector<NativeMethod> methods) {
    // The whole list is checked before anything is stored, so one bad entry registers none of
    // them.
    for (const NativeMethod& m : methods) {
        if (!isWellFormed(m)) {
            log("DesktopHost: native %s%s of %s does not fit its handler", m.name.c_str(),
                m.signature.c_str(), classPath.c_str());
            return false;
        }
    }
    // Natives are keyed by bare name, so a later registration replaces an earlier one of the same
    // name, even from another class.
    for (NativeMethod& m : methods) natives_.insert_or_assign(m.name, std::move(m));
    return true;
}

void DesktopHost::setMissing(const std::string& method, bool missing) {
    if (missing) {
        missing_.insert(method);
    } else {
        missing_.erase(method);
    }
}

size_t DesktopHost::callCount(const std::string& method) const {
    return static_cast<size_t>(std::count_if(calls_.begin(), calls_.end(),
                                             [&](const Call& c) { return c.method == method; }));
}

bool DesktopHost::fire(const std::string& native) {
    return fireHandler(native, jni::kNoArg, 0, {});
}

bool DesktopHost::fire(const std::string& native, int32_t value) {
    return fireHandler(native, jni::kIntArg, value, {});
}

bool DesktopHost::fire(const std::string& native, const std::string& text) {
    return fireHandler(native, jni::kTextArg, 0, text);
}

// The signature must match as well as the name, so that the handler gets the kind of argument it
// takes. The handler is handed to the main-thread queue rather than called here.
bool DesktopHost::fireHandler(const std::string& native, const char* signature, int32_t value,
                              const std::string& text) {
    const auto it = natives_.find(native);
    if (it == natives_.end() || it->second.signature != signature) {
        log("DesktopHost: no native %s%s to call", native.c_str(), signature);
        return false;
    }
    return postNativeCall(Director::instance().getMainThreadQueue(), it->second.handler, value,
                          text);
}

// Runs the handler directly in the caller's thread; an unknown name or a native that is not a text
// query gives an empty result.
std::optional<std::string> DesktopHost::query(const std::string& native) const {
    const auto it = natives_.find(native);
    if (it == natives_.end()) return std::nullopt;
    const auto* fn = std::get_if<NativeMethod::TextQuery>(&it->second.handler);
    if (!fn) return std::nullopt;
    return (*fn)();
}

// Runs at frame begin, after the main-thread queue: a due reply's handler
// runs right here, on the main thread. The frame count stays the same all
// through a frame, so the call's own frame is not counted.
void DesktopHost::runDueReplies() {
    const uint64_t frame = Director::instance().getFrameCount();
    // Due replies are taken out of pending_ before any handler runs, since a handler may make a
    // new call that adds to pending_ and would upset the loop over it.
    std::vector<Reply> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        // Counts a frame number once, even if the hook runs again within it.
        if (it->countedFrame != frame) {
            it->countedFrame = frame;
            --it->framesLeft;
        }
        if (it->framesLeft > 0) {
            ++it;
            continue;
        }
        due.push_back(std::move(it->reply));
        it = pending_.erase(it);
    }
    for (const Reply& r : due) {
        // The native is looked up when the reply is due, so it may be registered after the call
        // that asked for it.
        const auto it = natives_.find(r.native);
        if (it == natives_.end()) {
            log("DesktopHost: scripted reply %s is not a registered native", r.native.c_str());
            continue;
        }
        // Only the branch that fits the handler's type is compiled in; a text query fits none of
        // them, so a reply naming one does nothing.
        std::visit(
            [&](const auto& fn) {
                using Fn = std::decay_t<decltype(fn)>;
                if constexpr (std::is_same_v<Fn, NativeMethod::NoArg>) fn();
                if constexpr (std::is_same_v<Fn, NativeMethod::IntArg>) fn(r.intArg);
                if constexpr (std::is_same_v<Fn, NativeMethod::TextArg>) fn(r.textArg);
            },
            it->second.handler);
    }
}

}  // namespace engine
