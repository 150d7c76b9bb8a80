// The transfer library behind HttpClient (the system's libcurl), opened at
// run time on the first request rather than linked into the program, so
// that a run that sends nothing never maps it and the libraries it brings.
#pragma once

#include <curl/curl.h>

#include <string>

namespace engine {

// The library's functions the client calls.
struct CurlFunctions {
    CURLM* (*multiInit)() = nullptr;
    CURLMcode (*multiCleanup)(CURLM*) = nullptr;
    CURLMcode (*multiAddHandle)(CURLM*, CURL*) = nullptr;
    CURLMcode (*multiRemoveHandle)(CURLM*, CURL*) = nullptr;
    CURLMcode (*multiPerform)(CURLM*, int*) = nullptr;
    CURLMsg* (*multiInfoRead)(CURLM*, int*) = nullptr;
    CURL* (*easyInit)() = nullptr;
    void (*easyCleanup)(CURL*) = nullptr;
    CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
    const char* (*easyStrerror)(CURLcode) = nullptr;
    curl_slist* (*slistAppend)(curl_slist*, const char*) = nullptr;
    void (*slistFreeAll)(curl_slist*) = nullptr;
};

// Opens the library file `soname` once for the process (later calls give
// the same result) and sets it up. Gives its functions, or nullptr with
// `error` saying why it could not be loaded. Safe from any thread; the
// library stays loaded until the process ends.
const CurlFunctions* loadCurl(const std::string& soname, std::string& error);

}  // namespace engine
