/*
 * Builds a table that pairs host method names and argument shapes with small lambdas, then hands
 * the entries to the bridge one at a time. Seven entries forward to static functions of
 * AdAndAnalysis; the last three share one empty callback, so the host can call those names without
 * any effect here. The table is rebuilt on each call and keeps no state, and a failed entry turns
 * the result false without ending the loop.
 */
#include "app/HostCallbacks.h"

#include <string>
#include <vector>

#include "app/AdAndAnalysis.h"
#include "engine/base/Log.h"
#include "engine/platform/HostBridge.h"

namespace {

using engine::NativeMethod;

std::vector<NativeMethod> hostCallbacks() {
    // One empty callback is copied into three entries, so these names still bind and count towards
    // the result.
    const auto nothing = NativeMethod::NoArg([] {});
    return {
        {"SucceedAdsVideoAwardJava", engine::jni::kNoArg,
         NativeMethod::NoArg([] { AdAndAnalysis::SucceedAdsVideoAward(); })},
        {"FailAdsVideoAwardJava", engine::jni::kIntArg,
         NativeMethod::IntArg([](int32_t flag) { AdAndAnalysis::FailAdsVideoAward(flag); })},
        {"AddVideoNumJava", engine::jni::kNoArg,
         NativeMethod::NoArg([] { AdAndAnalysis::VideoPlayNumStting(); })},
        {"AddInsertNumJava", engine::jni::kNoArg,
         NativeMethod::NoArg([] { AdAndAnalysis::InsertPlayNumSetting(); })},
        {"DownSaveDataJava", engine::jni::kTextArg,
         NativeMethod::TextArg([](const std::string& text) { AdAndAnalysis::DownSaveData(text); })},
        {"getLocationPath", engine::jni::kTextQuery,
         NativeMethod::TextQuery([] { return AdAndAnalysis::SaveDataLocation(); })},
        {"GetScreenTimeId", engine::jni::kIntArg,
         NativeMethod::IntArg([](int32_t kind) { AdAndAnalysis::SetGameTimeLimitKind(kind); })},
        {"QuollVideoSucc", engine::jni::kNoArg, nothing},
        {"SetQuollIntertShow", engine::jni::kNoArg, nothing},
        {"SetQuollLevelCdTime", engine::jni::kNoArg, nothing},
    };
}

}  // namespace

// One registration per method: the bridge binds a registration whole or not
// at all, and a host without one of them should still get the rest.
bool RegisterHostCallbacks() {
    bool all = true;
    for (NativeMethod& method : hostCallbacks()) {
        // The name is copied first because the entry is moved into the registration below, and the
        // log line still needs it afterwards.
        const std::string name = method.name;
        if (engine::hostBridge().registerNatives(engine::hostClassPath(), {std::move(method)})) {
            continue;
        }
        engine::log("RegisterHostCallbacks: %s is not bound", name.c_str());
        all = false;
    }
    return all;
}
