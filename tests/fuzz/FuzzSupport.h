// Shared bits of the fuzz programs: silence the log (readers log every bad
// input) and a hard check that aborts, so a broken promise is a finding.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/base/Log.h"

namespace fuzz {

inline void quietLog() {
    static bool done = false;
    if (!done) {
        engine::setLogSink([](engine::LogLevel, const std::string&) {});
        done = true;
    }
}

inline std::string_view bytes(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz

#define FUZZ_CHECK(cond)                                                                   \
    do {                                                                                   \
        if (!(cond)) {                                                                     \
            std::fprintf(stderr, "check failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__); \
            std::abort();                                                                  \
        }                                                                                  \
    } while (0)
