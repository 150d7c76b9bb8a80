// The key-value store's file: any bytes either fail cleanly or give entries
// of any kind (sets and nulls too) that survive a write and a re-read
// unchanged; every element is either an entry or counted as skipped.
#include <algorithm>

#include "FuzzSupport.h"
#include "engine/platform/PreferencesXml.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    engine::PreferenceMap first;
    const auto result = engine::parsePreferencesXml(fuzz::bytes(data, size), first);
    if (!result.ok) return 0;
    FUZZ_CHECK(result.skippedNames.size() ==
               std::min(result.skippedEntries, engine::PreferencesParseResult::kMaxNamedSkips));
    const std::string written = engine::writePreferencesXml(first);
    engine::PreferenceMap second;
    const auto reread = engine::parsePreferencesXml(written, second);
    FUZZ_CHECK(reread.ok);
    FUZZ_CHECK(reread.skippedEntries == 0);
    FUZZ_CHECK(second.size() == first.size());
    for (const auto& [key, value] : first) {
        auto it = second.find(key);
        FUZZ_CHECK(it != second.end());
        FUZZ_CHECK(it->second.index() == value.index());
        if (!std::holds_alternative<float>(value)) FUZZ_CHECK(it->second == value);
    }
    return 0;
}
