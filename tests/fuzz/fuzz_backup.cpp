// The reader of a backup handed in by the host: whatever the text, it takes
// only int and boolean entries the store's own reader finds, with bounded
// keys, and what it takes goes into a store whose file reads back the same.
#include <map>
#include <string>

#include "FuzzSupport.h"
#include "app/BackupImport.h"
#include "engine/platform/PreferencesXml.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    const std::string_view text = fuzz::bytes(data, size);
    const std::vector<BackupEntry> entries = BackupImport::Scan(text);
    engine::PreferenceMap direct;
    engine::parsePreferencesXml(text, direct);
    engine::PreferenceMap stored;
    for (const BackupEntry& e : entries) {
        FUZZ_CHECK(e.key.size() <= BackupImport::kMaxKeyLength);
        const auto read = direct.find(e.key);
        FUZZ_CHECK(read != direct.end());
        FUZZ_CHECK(e.boolean ? read->second == engine::PreferenceValue(e.value != 0)
                             : read->second == engine::PreferenceValue(e.value));
        if (e.boolean) {
            FUZZ_CHECK(e.value == 0 || e.value == 1);
            stored[e.key] = e.value != 0;
        } else {
            stored[e.key] = e.value;
        }
    }
    FUZZ_CHECK(entries.size() <= size / 20 + 1);
    engine::PreferenceMap reread;
    FUZZ_CHECK(engine::parsePreferencesXml(engine::writePreferencesXml(stored), reread).ok);
    FUZZ_CHECK(reread.size() == stored.size());
    for (const auto& [key, value] : stored) {
        const auto it = reread.find(key);
        FUZZ_CHECK(it != reread.end() && it->second == value);
    }
    return 0;
}
