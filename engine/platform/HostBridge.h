// The seam to the host application's side (a Java activity on the device, a
// desktop stand-in elsewhere).
//
// Outgoing: static void methods of a host class, found by class path, name
// and JNI signature at the moment of each call; nothing is cached.
//
// Incoming: native methods that the host class declares, bound by name and
// signature to handlers. The host may call them from any thread: a void
// handler is posted to the main-thread queue and runs at the start of the
// next frame; a text query is answered at once on the caller's thread, so
// its handler must be safe on any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class MainThreadQueue;

struct NativeMethod {
    using NoArg = std::function<void()>;
    using IntArg = std::function<void(int32_t)>;
    using TextArg = std::function<void(const std::string&)>;  // UTF-8
    using TextQuery = std::function<std::string()>;
    using Handler = std::variant<NoArg, IntArg, TextArg, TextQuery>;

    std::string name;
    // Must be the handler's: "()V", "(I)V", "(Ljava/lang/String;)V" or
    // "()Ljava/lang/String;".
    std::string signature;
    Handler handler;
};

// The JNI signature that a handler of this kind serves.
const char* nativeSignatureOf(const NativeMethod::Handler& handler);
// Named, with a handler, and its signature fits the handler.
bool isWellFormed(const NativeMethod& method);

namespace jni {
inline constexpr char kNoArg[] = "()V";
inline constexpr char kIntArg[] = "(I)V";
inline constexpr char kTextArg[] = "(Ljava/lang/String;)V";
inline constexpr char kTextQuery[] = "()Ljava/lang/String;";
}  // namespace jni

class HostBridge {
public:
    virtual ~HostBridge() = default;

    // Each returns false, having called nothing, when the method is not found
    // or `signature` does not fit the arguments.
    virtual bool callStaticVoid(const std::string& classPath, const std::string& method,
                                const std::string& signature) = 0;
    virtual bool callStaticVoid(const std::string& classPath, const std::string& method,
                                const std::string& signature, int32_t value) = 0;
    virtual bool callStaticVoid(const std::string& classPath, const std::string& method,
                                const std::string& signature, const std::string& text) = 0;

    // Binds all of `methods` or none (false, logged).
    virtual bool registerNatives(const std::string& classPath,
                                 std::vector<NativeMethod> methods) = 0;
};

// The bridge in use; until one is installed, a bridge that finds nothing.
HostBridge& hostBridge();
// Installs `bridge` (null: the one that finds nothing); the caller keeps it alive.
void setHostBridge(HostBridge* bridge);

// The host activity's class path, a build setting (SB_HOST_CLASS_PATH).
const char* hostClassPath();

// Posts a void handler with its argument to `queue`; a text query is not
// postable and is refused. Used by every bridge for incoming calls.
bool postNativeCall(MainThreadQueue& queue, const NativeMethod::Handler& handler, int32_t value = 0,
                    const std::string& text = {});

}  // namespace engine
