/*
 * Turns plain C++ calls into static Java calls on the host class, each with a fixed method name
 * and a JNI signature that must agree with the arguments passed.
 */
#include "app/HostCalls.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/platform/HostBridge.h"

namespace {

engine::HostBridge& host() {
    return engine::hostBridge();
}

}  // namespace

void PlayPelkVideoC() {
    host().callStaticVoid(engine::hostClassPath(), "PlayPelkVideoMsg", "()V");
}

void PlayPelkInsertC() {
    host().callStaticVoid(engine::hostClassPath(), "PlayPelkInsertMsg", "()V");
}

void FirebasePlaySend(const char* name) {
    // Building a std::string from a null pointer is undefined, so a null name ends here with a log
    // line.
    if (!name) {
        engine::log("FirebasePlaySend: no event name; nothing sent");
        return;
    }
    host().callStaticVoid(engine::hostClassPath(), "FirebasePlaySendMeg", "(Ljava/lang/String;)V",
                          std::string(name));
}

void AnalyticsRegisterExitC(int code) {
    // The "(I)V" signature takes a 32-bit Java int, hence the fixed-width cast.
    host().callStaticVoid(engine::hostClassPath(), "AnalyticsRegisterExitMsg", "(I)V",
                          static_cast<int32_t>(code));
}

void CommentGoodGameC() {
    host().callStaticVoid(engine::hostClassPath(), "CommentGoodGameMsg", "()V");
}
