#include "engine/resources/Kvt.h"

// The key is the build's setting (CMake cache variable SB_KVT_KEY), given to
// this file alone as a compile definition.
#ifndef SB_KVT_KEY
#error "SB_KVT_KEY must be defined by the build"
#endif

namespace engine::kvt {
namespace {
constexpr unsigned kKeyValue = SB_KVT_KEY;
static_assert(kKeyValue <= 0xff, "SB_KVT_KEY must be one byte");
constexpr std::string_view kSuffix = ".kvt";
}  // namespace

uint8_t key() {
    return static_cast<uint8_t>(kKeyValue);
}

bool isEnciphered(std::string_view name) {
    return name.ends_with(kSuffix);
}

bool isEncipheredForReload(std::string_view name) {
    return name.find(kSuffix) != std::string_view::npos;
}

void apply(std::string& bytes) {
    const char k = static_cast<char>(key());
    for (char& c : bytes) c = static_cast<char>(c ^ k);
}

}  // namespace engine::kvt
