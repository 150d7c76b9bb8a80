// The reader of a backup of the saved values in the platform's
// preferences-XML form, handed in by the host. It reads the text with the
// store's own reader (PreferencesXml.h), so whatever the store would read
// from its file (attributes in any order, either quote, any spacing) reads
// the same here, and a text the store would refuse (not XML, no <map> root,
// cut short) gives nothing. Of its entries the int and boolean ones are
// taken; an entry the store could not read (an int outside 32 bits, a
// boolean other than "true" or "false") is passed over, as is a key longer
// than kMaxKeyLength or holding a control character (no saved key does).
// An int of a key with bounds (data/SavedBounds.h) outside them is kept at
// the nearest bound, with one warning for each value so held.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct BackupEntry {
    std::string key;
    bool boolean = false;  // a boolean entry; else an int entry
    int32_t value = 0;     // 0 or 1 for a boolean entry
};

class BackupImport {
public:
    static constexpr size_t kMaxKeyLength = 256;

    // The entries in key order; of a key given twice, the later one.
    static std::vector<BackupEntry> Scan(std::string_view text);
};
