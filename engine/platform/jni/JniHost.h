// The host bridge over JNI, for a Java host that runs the engine as its
// native core (on a device, or an embedded JVM in tests).
//
// Every outgoing call finds the class and the static method afresh; a
// failed lookup is logged, clears the Java exception it raised, and is
// reported as false. A Java exception thrown by the called method is logged
// and cleared. Texts go to Java as UTF-16 (so any UTF-8, even malformed,
// makes a valid Java string), and every local reference made for a call is
// deleted after it.
//
// Incoming natives are bound to a fixed pool of entry points per argument
// kind (kSlotsPerKind each). Those may be called on any Java thread: the
// arguments are copied there and the handler is posted to the main-thread
// queue. A text query runs its handler on the calling thread.
#pragma once

#include <jni.h>

#include <set>
#include <string>
#include <vector>

#include "engine/platform/HostBridge.h"
#include "engine/platform/jni/JniNatives.h"

namespace engine {

class MainThreadQueue;

class JniHost : public HostBridge {
public:
    static constexpr size_t kSlotsPerKind = 16;

    // `queue` null: the director's main-thread queue.
    explicit JniHost(JavaVM* vm, MainThreadQueue* queue = nullptr);
    // Frees this host's entry points; the host's later calls to them are ignored.
    ~JniHost() override;
    JniHost(const JniHost&) = delete;
    JniHost& operator=(const JniHost&) = delete;

    bool callStaticVoid(const std::string& classPath, const std::string& method,
                        const std::string& signature) override;
    bool callStaticVoid(const std::string& classPath, const std::string& method,
                        const std::string& signature, int32_t value) override;
    bool callStaticVoid(const std::string& classPath, const std::string& method,
                        const std::string& signature, const std::string& text) override;
    bool registerNatives(const std::string& classPath, std::vector<NativeMethod> methods) override;

    // The calling thread's environment, attaching the thread when needed.
    JNIEnv* env();

private:
    struct Lookup {
        JNIEnv* env = nullptr;
        jclass cls = nullptr;
        jmethodID method = nullptr;
    };

    bool findStatic(const std::string& classPath, const std::string& method,
                    const std::string& signature, Lookup& out);
    void endCall(Lookup& lookup, const std::string& method);
    // Claims entry points for all `methods` and binds them; `claimed` gets
    // what was claimed, for the caller to free on failure.
    bool bindAll(JNIEnv* env, jclass cls, const std::string& classPath,
                 const std::vector<NativeMethod>& methods,
                 std::vector<jni_natives::SlotId>& claimed);

    JavaVM* vm_;
    MainThreadQueue* queue_;
    std::set<std::string> classes_;  // where natives were registered
};

}  // namespace engine
