/*
 * Reads and writes saved values under keys made from a form and up to three ints. Each call that
 * takes a form goes through buildKey first and reaches the shared store only if the arguments fit
 * the form. On a mismatch writes do nothing, and reads give 0, false or an empty string instead of
 * the caller's default.
 */
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/IntMath.h"
#include "data/SavedValues.h"
#include "engine/base/Log.h"
#include "engine/platform/KeyValueStore.h"

namespace {

// Marks an argument as not given, so -1 can't be part of a key.
constexpr int kNoArgument = -1;
constexpr std::string_view kPlaceholder = "%d";

int countPlaceholders(std::string_view format) {
    int n = 0;
    for (size_t at = format.find(kPlaceholder); at != std::string_view::npos;
         at = format.find(kPlaceholder, at + kPlaceholder.size())) {
        ++n;
    }
    return n;
}

// Builds the key of `format` with the given arguments, or logs the mismatch
// and gives nothing. The format is only scanned for "%d", never handed to a
// printf-style function, so any other '%' in it stays literal text.
std::optional<std::string> buildKey(const char* format, const int (&args)[3], int maxArgs) {
    const std::string_view text = format ? format : "";
    const int n = countPlaceholders(text);
    bool ok = format != nullptr && n <= maxArgs;
    // Given arguments must fill the places from the front without gaps: for two "%d", (4, -1, 7)
    // fails at i = 1.
    for (int i = 0; ok && i < 3; ++i) ok = (args[i] != kNoArgument) == (i < n);
    if (!ok) {
        engine::log("%s ==== %d", format ? format : "", n);
        return std::nullopt;
    }
    std::string key;
    key.reserve(text.size() + 8);
    size_t from = 0;
    for (int i = 0; i < n; ++i) {
        const size_t at = text.find(kPlaceholder, from);
        key.append(text, from, at - from);
        // Ample for an int, at most 11 characters; to_chars adds no terminator, so the end comes
        // from result.ptr.
        char digits[16];
        const auto result = std::to_chars(digits, digits + sizeof digits, args[i]);
        key.append(digits, result.ptr);
        from = at + kPlaceholder.size();
    }
    key.append(text.substr(from));
    return key;
}

engine::KeyValueStore& store() {
    return engine::KeyValueStore::shared();
}

}  // namespace

int SavedValues::GetIntDataInfoValue(const char* format, int defaultValue, int k1, int k2, int k3) {
    const auto key = buildKey(format, {k1, k2, k3}, 3);
    return key ? store().getInt(*key, defaultValue) : 0;
}

void SavedValues::SetIntDataInfoValue(const char* format, int value, int k1, int k2, int k3) {
    if (const auto key = buildKey(format, {k1, k2, k3}, 3)) store().setInt(*key, value);
}

bool SavedValues::GetBoolDataInfoValue(const char* format, bool defaultValue, int k1, int k2,
                                       int k3) {
    const auto key = buildKey(format, {k1, k2, k3}, 3);
    return key ? store().getBool(*key, defaultValue) : false;
}

std::string SavedValues::DataInfoKey(const char* format, int k1, int k2, int k3) {
    return buildKey(format, {k1, k2, k3}, 3).value_or(std::string());
}

bool SavedValues::GetBoolDataInfoKey(const std::string& key, bool defaultValue) {
    // An empty key is what DataInfoKey returns on a mismatch, so it reads as false.
    return !key.empty() && store().getBool(key, defaultValue);
}

void SavedValues::SetBoolDataInfoValue(const char* format, bool value, int k1, int k2, int k3) {
    if (const auto key = buildKey(format, {k1, k2, k3}, 3)) store().setBool(*key, value);
}

void SavedValues::SetAddIntDataInfoValue(const char* format, int delta, int k1, int k2) {
    const auto key = buildKey(format, {k1, k2, kNoArgument}, 2);
    if (!key) return;
    // Added in 64 bits, because INT_MAX + 1 would overflow an int before it could be checked.
    const int64_t sum = int64_t{store().getInt(*key, 0)} + delta;
    if (!FitsInInt(sum)) {
        engine::log("GameControl: %s would leave the int range; kept at the limit", key->c_str());
    }
    store().setInt(*key, SaturateToInt(sum));
}
