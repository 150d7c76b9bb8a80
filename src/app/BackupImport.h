// The scanner of a backup of the saved values in the platform's
// preferences-XML form, handed in by the host. It understands int and
// boolean entries only in the platform's own layout:
//
//   <int name="KEY" value="-3" />      <boolean name="KEY" value="true" />
//
// (the element name right after "<", one space before the value attribute,
// double quotes); every other element is passed over to its ">", and text
// between elements is skipped.
//
// The text comes from outside, so: keys and values have bounded lengths; a
// key holding a control character is skipped (the store's file could not
// give it back as it was); an entry counts only once its element's ">" is
// read (so a text cut short stores nothing for its last entry); an int
// outside the 32-bit range is skipped; and the scan ends at the end of the
// text.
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
    static constexpr size_t kMaxValueLength = 32;

    // The entries in the order of the text (a key may come more than once;
    // the last one wins when stored).
    static std::vector<BackupEntry> Scan(std::string_view text);
};
