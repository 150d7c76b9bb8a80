/*
 * Java calls out of the engine go through four steps: compare the signature text with the argument
 * kind, find class and method, call, and clean up in endCall. Natives travel the other way:
 * registerNatives checks the handlers, bindAll claims one slot per method from the jni_natives
 * pool and hands the matching entry points to the Java VM. The claimed slots and the class paths
 * in classes_ are what the destructor undoes. Java must be unbound from an entry point before its
 * slot is freed, and both the destructor and the failure path of bindAll keep that order.
 */
#include "engine/platform/jni/JniHost.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/Utf16.h"
#include "engine/platform/jni/JniNatives.h"

namespace engine {
namespace {

// Clears a pending Java exception; true when there was one.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// The variadic CallStaticVoidMethod takes its arguments on faith, so a signature that disagrees
// with the values passed would make Java read garbage. Comparing the exact text beforehand turns
// that into a logged false.
bool signatureFits(const std::string& signature, const char* expected, const std::string& method) {
    if (signature == expected) return true;
    log("JniHost: %s%s cannot be called with %s arguments", method.c_str(), signature.c_str(),
        expected);
    return false;
}

// The class declares a method of this name and signature (natives may be
// static or not). Checked before binding, so that a registration binds all
// of its methods or none.
bool declares(JNIEnv* env, jclass cls, const NativeMethod& m) {
    // A failed lookup raises NoSuchMethodError, and JNI forbids further lookups while an exception
    // is pending. It is therefore cleared before the instance lookup is tried, and again before
    // returning.
    if (env->GetStaticMethodID(cls, m.name.c_str(), m.signature.c_str())) return true;
    clearException(env);
    if (env->GetMethodID(cls, m.name.c_str(), m.signature.c_str())) return true;
    clearException(env);
    log("JniHost: the host class declares no native %s%s", m.name.c_str(), m.signature.c_str());
    return false;
}

}  // namespace

// The null queue is resolved here once, so the slots are given a real queue pointer when natives
// are claimed.
JniHost::JniHost(JavaVM* vm, MainThreadQueue* queue)
    : vm_(vm), queue_(queue ? queue : &Director::instance().getMainThreadQueue()) {}

// Unbinds the classes first, so no Java call can reach an entry point that
// another host may claim later.
JniHost::~JniHost() {
    JNIEnv* e = env();
    for (const std::string& classPath : classes_) {
        // Without an environment nothing can be unbound, but the slots are still released below. A
        // Java call arriving after that finds an empty slot and is logged.
        if (!e) break;
        if (jclass cls = e->FindClass(classPath.c_str())) {
            e->UnregisterNatives(cls);
            e->DeleteLocalRef(cls);
        }
        // Covers both a class that was not found and a failed unregistering, so the next FindClass
        // starts without a pending exception.
        clearException(e);
    }
    jni_natives::releaseAll(this);
}

JNIEnv* JniHost::env() {
    if (!vm_) return nullptr;
    JNIEnv* e = nullptr;
    // GetEnv succeeds on a thread the VM already knows. JNI_EDETACHED is the one failure that
    // attaching can cure; other codes end in null.
    jint rc = vm_->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6);
    if (rc == JNI_EDETACHED) rc = vm_->AttachCurrentThread(reinterpret_cast<void**>(&e), nullptr);
    return rc == JNI_OK ? e : nullptr;
}

bool JniHost::findStatic(const std::string& classPath, const std::string& method,
                         const std::string& signature, Lookup& out) {
    out.env = env();
    if (!out.env) {
        log("JniHost: no Java environment on this thread");
        return false;
    }
    // An exception left by earlier code would make FindClass illegal and could be mistaken for a
    // failure of this lookup.
    if (clearException(out.env)) log("JniHost: cleared a Java exception left pending");
    out.cls = out.env->FindClass(classPath.c_str());
    if (!out.cls) {
        clearException(out.env);
        log("JniHost: class %s not found", classPath.c_str());
        return false;
    }
    out.method = out.env->GetStaticMethodID(out.cls, method.c_str(), signature.c_str());
    if (!out.method) {
        clearException(out.env);
        // On false no local reference remains, so callers return at once. On true the caller owns
        // out.cls and must finish with endCall.
        out.env->DeleteLocalRef(out.cls);
        log("JniHost: static method %s%s of %s not found", method.c_str(), signature.c_str(),
            classPath.c_str());
        return false;
    }
    return true;
}

// The exception is cleared but does not change the result: callStaticVoid still returns true,
// which means that the method was called, not that it succeeded.
void JniHost::endCall(Lookup& lookup, const std::string& method) {
    if (clearException(lookup.env)) log("JniHost: %s threw a Java exception", method.c_str());
    lookup.env->DeleteLocalRef(lookup.cls);
}

bool JniHost::callStaticVoid(const std::string& classPath, const std::string& method,
                             const std::string& signature) {
    Lookup l;
    if (!signatureFits(signature, jni::kNoArg, method)) return false;
    if (!findStatic(classPath, method, signature, l)) return false;
    l.env->CallStaticVoidMethod(l.cls, l.method);
    endCall(l, method);
    return true;
}

bool JniHost::callStaticVoid(const std::string& classPath, const std::string& method,
                             const std::string& signature, int32_t value) {
    Lookup l;
    if (!signatureFits(signature, jni::kIntArg, method)) return false;
    if (!findStatic(classPath, method, signature, l)) return false;
    l.env->CallStaticVoidMethod(l.cls, l.method, static_cast<jint>(value));
    endCall(l, method);
    return true;
}

bool JniHost::callStaticVoid(const std::string& classPath, const std::string& method,
                             const std::string& signature, const std::string& text) {
    Lookup l;
    if (!signatureFits(signature, jni::kTextArg, method)) return false;
    if (!findStatic(classPath, method, signature, l)) return false;
    const std::u16string units = utf8ToUtf16(text);
    // NewString takes a count of UTF-16 units and needs no terminator. An "a" followed by an emoji
    // is 5 bytes of UTF-8 but 3 units, so the length has to come from the converted text.
    jstring js = l.env->NewString(reinterpret_cast<const jchar*>(units.data()),
                                  static_cast<jsize>(units.size()));
    // A null string leaves an OutOfMemoryError pending; endCall clears it and frees the class
    // reference.
    if (!js) {
        endCall(l, method);
        return false;
    }
    l.env->CallStaticVoidMethod(l.cls, l.method, js);
    l.env->DeleteLocalRef(js);
    endCall(l, method);
    return true;
}

bool JniHost::registerNatives(const std::string& classPath, std::vector<NativeMethod> methods) {
    // The whole list is checked before any Java lookup or claim, so a bad handler leaves nothing
    // to undo.
    for (const NativeMethod& m : methods) {
        if (isWellFormed(m)) continue;
        log("JniHost: native %s%s does not fit its handler", m.name.c_str(), m.signature.c_str());
        return false;
    }
    JNIEnv* e = env();
    jclass cls = e ? e->FindClass(classPath.c_str()) : nullptr;
    if (!cls) {
        if (e) clearException(e);
        log("JniHost: class %s not found; natives not registered", classPath.c_str());
        return false;
    }
    std::vector<jni_natives::SlotId> claimed;
    // The claimed slots come back through the reference even when bindAll fails halfway. If the
    // third claim of five fails, the first two are released below.
    const bool ok = bindAll(e, cls, classPath, methods, claimed);
    e->DeleteLocalRef(cls);
    if (!ok) {
        for (const jni_natives::SlotId& id : claimed) jni_natives::release(id);
        log("JniHost: natives of %s not registered", classPath.c_str());
        return false;
    }
    classes_.insert(classPath);
    return true;
}

bool JniHost::bindAll(JNIEnv* e, jclass cls, const std::string& classPath,
                      const std::vector<NativeMethod>& methods,
                      std::vector<jni_natives::SlotId>& claimed) {
    // A full pass of its own: a missing declaration in the last method must be found before the
    // first slot is claimed.
    for (const NativeMethod& m : methods) {
        if (!declares(e, cls, m)) return false;
    }
    std::vector<JNINativeMethod> table;
    for (const NativeMethod& m : methods) {
        const std::optional<jni_natives::SlotId> id =
            jni_natives::claim(this, classPath, m, queue_);
        if (!id) {
            log("JniHost: no free entry point for %s", m.name.c_str());
            return false;
        }
        claimed.push_back(*id);
        // The table borrows the character pointers of the strings in `methods`, which must stay
        // unchanged until RegisterNatives returns. The casts only satisfy the field types of
        // JNINativeMethod.
        table.push_back({const_cast<char*>(m.name.c_str()), const_cast<char*>(m.signature.c_str()),
                         jni_natives::entryPoint(*id)});
    }
    if (e->RegisterNatives(cls, table.data(), static_cast<jint>(table.size())) == JNI_OK)
        return true;
    // Some may be bound already: unbind the class rather than leave them
    // pointing at entry points that are about to be freed.
    clearException(e);
    e->UnregisterNatives(cls);
    clearException(e);
    return false;
}

}  // namespace engine
