/*
 * Each entry point is a template instance that carries its slot index as a compile-time constant,
 * since a JNI function receives no user data that could tell it which handler to run. Calls
 * without a result go through dispatch, which copies the slot and posts the handler to the slot's
 * queue; queries go through answer, which runs the handler at once and returns its text. The slot
 * table is shared by all hosts and threads and is touched under slotMutex. The exported functions
 * fill and empty that table, while the function pointers themselves stay fixed.
 */
#include "engine/platform/jni/JniNatives.h"

#include <jni.h>

#include <array>
#include <mutex>
#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/Utf16.h"
#include "engine/platform/jni/JniHost.h"

namespace engine::jni_natives {
namespace {

// The kind is the row number: 0 no argument, 1 integer, 2 text, 3 query. The enter functions,
// buildEntryPoints and the alternatives of NativeMethod::Handler must keep this same order.
constexpr size_t kKinds = 4;
constexpr size_t kSlots = JniHost::kSlotsPerKind;

// A default-made Slot is a free one, so assigning Slot{} both frees the entry and drops its
// handler. The queue is a plain pointer and must outlive the binding.
struct Slot {
    const void* owner = nullptr;  // null: free
    std::string classPath;
    std::string name;
    NativeMethod::Handler handler;
    MainThreadQueue* queue = nullptr;
};

// Built on first use, as the slot table is, so neither depends on the order in which static
// objects are initialised.
std::mutex& slotMutex() {
    static std::mutex m;
    return m;
}

std::array<std::array<Slot, kSlots>, kKinds>& slots() {
    static std::array<std::array<Slot, kSlots>, kKinds> table;
    return table;
}

// A copy of the slot's binding, so the handler runs without the lock.
std::optional<Slot> bound(size_t kind, size_t index) {
    // std::mutex is not recursive: a query that registered natives while the lock was held would
    // deadlock. The copy also keeps the handler alive if the slot is released meanwhile.
    std::lock_guard<std::mutex> lock(slotMutex());
    const Slot& s = slots()[kind][index];
    if (!s.owner) return std::nullopt;
    return s;
}

// Arguments the kind does not use arrive as 0 or empty text. Exceptions stop here, because a C++
// exception must not unwind into Java frames.
void dispatch(size_t kind, size_t index, int32_t value, const std::string& text) noexcept {
    try {
        const std::optional<Slot> s = bound(kind, index);
        if (!s) {
            log("JniHost: a native method without a handler was called");
            return;
        }
        postNativeCall(*s->queue, s->handler, value, text);
    } catch (...) {
        log("JniHost: an incoming call was dropped: out of memory");
    }
}

// The Java string as UTF-8; a null string reads as empty text.
std::string readJavaString(JNIEnv* env, jstring s) {
    if (!s) {
        log("JniHost: the host passed a null text; taken as empty");
        return {};
    }
    const jsize length = env->GetStringLength(s);
    std::u16string units(static_cast<size_t>(length), u'\0');
    // GetStringRegion copies into our own buffer, so there are no borrowed characters to give back
    // to the VM.
    env->GetStringRegion(s, 0, length, reinterpret_cast<jchar*>(units.data()));
    return utf16ToUtf8(units);
}

jstring answer(JNIEnv* env, size_t index) noexcept {
    try {
        const std::optional<Slot> s = bound(3, index);
        if (!s) {
            log("JniHost: a native query without a handler was called");
            return nullptr;
        }
        // Row 3 holds query handlers alone, because claim picks the row from the variant's index;
        // std::get therefore finds the expected type.
        const std::string text = std::get<NativeMethod::TextQuery>(s->handler)();
        const std::u16string units = utf8ToUtf16(text);
        return env->NewString(reinterpret_cast<const jchar*>(units.data()),
                              static_cast<jsize>(units.size()));
    } catch (...) {
        log("JniHost: a native query failed: out of memory");
        return nullptr;
    }
}

// The second parameter is the object for an instance native and the class for a static one. It is
// ignored, so one function serves both.
template <size_t I>
void JNICALL enterNoArg(JNIEnv*, jobject) {
    dispatch(0, I, 0, {});
}

template <size_t I>
void JNICALL enterInt(JNIEnv*, jobject, jint value) {
    dispatch(1, I, value, {});
}

template <size_t I>
void JNICALL enterText(JNIEnv* env, jobject, jstring text) {
    std::string utf8;
    // The conversion runs outside dispatch and allocates, so it needs its own guard against
    // exceptions reaching Java.
    try {
        utf8 = readJavaString(env, text);
    } catch (...) {
        log("JniHost: an incoming text was dropped: out of memory");
        return;
    }
    dispatch(2, I, 0, utf8);
}

template <size_t I>
jstring JNICALL enterQuery(JNIEnv* env, jobject) {
    return answer(env, I);
}

// The pack expands to one function per slot in each row: row 1, column 5 is enterInt<5>, which
// looks up slot 5 of kind 1.
template <size_t... I>
std::array<std::array<void*, kSlots>, kKinds> buildEntryPoints(std::index_sequence<I...>) {
    return {{{reinterpret_cast<void*>(&enterNoArg<I>)...},
             {reinterpret_cast<void*>(&enterInt<I>)...},
             {reinterpret_cast<void*>(&enterText<I>)...},
             {reinterpret_cast<void*>(&enterQuery<I>)...}}};
}

}  // namespace

std::optional<SlotId> claim(const void* owner, const std::string& classPath,
                            const NativeMethod& method, MainThreadQueue* queue) {
    const size_t kind = method.handler.index();
    std::lock_guard<std::mutex> lock(slotMutex());
    auto& row = slots()[kind];
    // Freeing the old binding first lets a repeated registration succeed even when the row is
    // full. The lock is held throughout, so no other thread can take the slot in between.
    for (Slot& s : row) {
        if (s.owner == owner && s.classPath == classPath && s.name == method.name) s = Slot{};
    }
    for (size_t i = 0; i < kSlots; ++i) {
        if (row[i].owner) continue;
        row[i] = Slot{owner, classPath, method.name, method.handler, queue};
        return SlotId{kind, i};
    }
    return std::nullopt;
}

// The id is not range-checked; it has to be one that claim returned.
void* entryPoint(SlotId id) {
    static const auto table = buildEntryPoints(std::make_index_sequence<kSlots>{});
    return table[id.kind][id.index];
}

void release(SlotId id) {
    std::lock_guard<std::mutex> lock(slotMutex());
    slots()[id.kind][id.index] = Slot{};
}

void releaseAll(const void* owner) {
    std::lock_guard<std::mutex> lock(slotMutex());
    for (auto& row : slots()) {
        for (Slot& s : row) {
            if (s.owner == owner) s = Slot{};
        }
    }
}

}  // namespace engine::jni_natives
