/*
 * Turns the text of a backup into a list of int and boolean entries without storing anything
 * itself. The store's parser fills a map first; each value is then filtered by type and key, and
 * ints are brought within their bounds. A text that does not parse yields an empty list.
 */
#include "app/BackupImport.h"

#include <optional>
#include <variant>

#include "data/SavedBounds.h"
#include "engine/base/Log.h"
#include "engine/platform/PreferencesXml.h"

namespace {

// No saved key holds a control character.
bool plainKey(std::string_view key) {
    // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 text, would turn
    // negative and be taken for control characters.
    for (const char c : key) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    }
    return true;
}

// An int outside the bounds its readers hold it to is kept at the nearest
// bound, with a warning; a key without bounds keeps its value.
int32_t held(const std::string& key, int32_t value) {
    // With bounds 0 to 99, for example, 250 is kept as 99 and -4 as 0.
    const std::optional<saved_bounds::Bounds> bounds = saved_bounds::ForKey(key);
    if (!bounds || bounds->Holds(value)) return value;
    const int32_t kept = bounds->Hold(value);
    engine::logAt(engine::LogLevel::Warn, "BackupImport: %s = %d outside %d..%d; %d kept",
                  key.c_str(), value, bounds->min, bounds->max, kept);
    return kept;
}

}  // namespace

std::vector<BackupEntry> BackupImport::Scan(std::string_view text) {
    std::vector<BackupEntry> entries;
    engine::PreferenceMap values;
    const engine::PreferencesParseResult parsed = engine::parsePreferencesXml(text, values);
    if (!parsed.ok) {
        engine::logAt(engine::LogLevel::Warn,
                      "BackupImport: the backup cannot be read (%s); nothing imported",
                      parsed.error.c_str());
        return entries;
    }
    if (parsed.skippedEntries > 0) {
        engine::log("BackupImport: %zu unreadable entries of the backup passed over",
                    parsed.skippedEntries);
    }
    size_t badKeys = 0;
    for (const auto& [key, value] : values) {
        const int32_t* number = std::get_if<int32_t>(&value);
        const bool* flag = std::get_if<bool>(&value);
        // Values of other types are dropped without being counted as bad keys.
        if (!number && !flag) continue;
        // The key is checked before held is called, so an overlong or unprintable key never
        // reaches its warning.
        if (key.size() > kMaxKeyLength || !plainKey(key)) {
            ++badKeys;
            continue;
        }
        // A boolean becomes 1 or 0 and skips the bounds check.
        entries.push_back({key, flag != nullptr, flag ? int32_t{*flag} : held(key, *number)});
    }
    if (badKeys > 0) {
        engine::log("BackupImport: %zu keys too long or with a control character skipped", badKeys);
    }
    return entries;
}
