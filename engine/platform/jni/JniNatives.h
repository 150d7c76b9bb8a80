// The pool of JNI entry points behind JniHost::registerNatives. Each entry
// point is a fixed function; a slot table maps it to the handler bound to it.
// Thread-safe: entry points are called from Java threads.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/platform/HostBridge.h"

namespace engine {

class MainThreadQueue;

namespace jni_natives {

struct SlotId {
    size_t kind;   // NativeMethod::Handler index
    size_t index;  // within the kind
};

// Binds `method` to a free entry point; empty when the pool of its kind is full.
// A slot that `owner` held for the same class and name is freed first.
std::optional<SlotId> claim(const void* owner, const std::string& classPath,
                            const NativeMethod& method, MainThreadQueue* queue);
void* entryPoint(SlotId id);
void release(SlotId id);
void releaseAll(const void* owner);

}  // namespace jni_natives
}  // namespace engine
