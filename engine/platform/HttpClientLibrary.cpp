/*
 * Opens a libcurl by file name, resolves the functions the client needs into a table of pointers
 * and runs the library's global set-up. loadCurl() is the way in: it looks the name up in a
 * process-wide map and calls open() on a miss, which fills the table through bind(). The outcome
 * stays in the map whether good or bad, so a name that failed once gives the same error again
 * without another attempt.
 */
#include "engine/platform/HttpClientLibrary.h"

#include <dlfcn.h>

#include <map>
#include <mutex>

namespace engine {
namespace {

struct Loaded {
    CurlFunctions functions;
    bool ok = false;
    std::string error;
};

template <typename F>
bool bind(void* library, const char* name, F& into, std::string& error) {
    void* symbol = dlsym(library, name);
    if (symbol == nullptr) {
        error = std::string("no ") + name + " in the library";
        return false;
    }
    // Nothing checks the cast: F comes from the pointer passed in, so its type must match the
    // library's own signature for `name`.
    into = reinterpret_cast<F>(symbol);
    return true;
}

Loaded open(const std::string& soname) {
    Loaded out;
    // RTLD_NOW makes an unresolved symbol fail here instead of during a later call.
    void* library = dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        // dlerror() clears its message when read, so it is called once and the result kept.
        const char* why = dlerror();
        out.error = why ? why : "cannot open " + soname;
        return out;
    }
    CurlFunctions& f = out.functions;
    CURLcode (*globalInit)(long) = nullptr;
    std::string& e = out.error;
    // The chain stops at the first missing name, which is the one the error reports.
    const bool bound = bind(library, "curl_global_init", globalInit, e) &&
                       bind(library, "curl_multi_init", f.multiInit, e) &&
                       bind(library, "curl_multi_cleanup", f.multiCleanup, e) &&
                       bind(library, "curl_multi_add_handle", f.multiAddHandle, e) &&
                       bind(library, "curl_multi_remove_handle", f.multiRemoveHandle, e) &&
                       bind(library, "curl_multi_perform", f.multiPerform, e) &&
                       bind(library, "curl_multi_info_read", f.multiInfoRead, e) &&
                       bind(library, "curl_easy_init", f.easyInit, e) &&
                       bind(library, "curl_easy_cleanup", f.easyCleanup, e) &&
                       bind(library, "curl_easy_setopt", f.easySetopt, e) &&
                       bind(library, "curl_easy_getinfo", f.easyGetinfo, e) &&
                       bind(library, "curl_easy_strerror", f.easyStrerror, e) &&
                       bind(library, "curl_slist_append", f.slistAppend, e) &&
                       bind(library, "curl_slist_free_all", f.slistFreeAll, e);
    if (!bound) {
        dlclose(library);
        return out;
    }
    if (const CURLcode code = globalInit(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
        out.error = "set-up failed (" + std::to_string(static_cast<int>(code)) + ")";
        return out;  // stays open: a half-done set-up may have left hooks behind
    }
    out.ok = true;
    return out;
}

}  // namespace

const CurlFunctions* loadCurl(const std::string& soname, std::string& error) {
    static std::mutex mutex;
    // Never destroyed: a library once opened stays for the process, and the
    // client, itself a static, still calls into it when it ends at the exit.
    static auto& libraries = *new std::map<std::string, Loaded>;
    // Held through open(), so two first callers cannot both run the set-up.
    const std::lock_guard<std::mutex> lock(mutex);
    auto it = libraries.find(soname);
    if (it == libraries.end()) it = libraries.emplace(soname, open(soname)).first;
    if (!it->second.ok) {
        error = it->second.error;
        return nullptr;
    }
    // Map nodes do not move, so this pointer stays valid when other names are added.
    return &it->second.functions;
}

}  // namespace engine
