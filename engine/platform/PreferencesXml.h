// The shared-preferences XML file format of the key-value store.
//
// Layout written (byte for byte; other programs scan this form):
//
//   <?xml version='1.0' encoding='utf-8' standalone='yes' ?>
//   <map>
//       <boolean name="K" value="true" />
//       <float name="K" value="1.5" />
//       <int name="K" value="-3" />
//       <long name="K" value="5000000000" />
//       <null name="K" />
//       <set name="K">
//           <string>member</string>
//       </set>
//       <set name="K" />
//       <string name="K">text</string>
//   </map>
//
// Entries are sorted by key; an empty store is "<map />". In names and
// values &, <, >, " and ' are written as entities, and control characters
// as numeric references, so every text reads back unchanged. Sets (of
// strings, members in the order read) and nulls are entries the host writes
// and the game never reads: they are kept and written back as they were.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

struct PreferenceStringSet {
    std::vector<std::string> members;
    friend bool operator==(const PreferenceStringSet&, const PreferenceStringSet&) = default;
};
struct PreferenceNull {
    friend bool operator==(PreferenceNull, PreferenceNull) = default;
};

using PreferenceValue =
    std::variant<int32_t, bool, int64_t, float, std::string, PreferenceStringSet, PreferenceNull>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

std::string writePreferencesXml(const PreferenceMap& values);
// The same for entries already in key order.
std::string writePreferencesXml(std::span<const PreferenceMap::value_type* const> sortedEntries);

struct PreferencesParseResult {
    bool ok = false;            // false: not a preferences document at all
    std::string error;          // why, when !ok
    size_t skippedEntries = 0;  // elements that were not a readable entry
    // Each skipped element as `tag "name"` (or `<tag>` without a name), for
    // the first kMaxNamedSkips of them.
    std::vector<std::string> skippedNames;
    static constexpr size_t kMaxNamedSkips = 16;
};

// Replaces `out` with the entries of `text`. Unreadable single entries are
// skipped, counted and named; a text that is not XML with a <map> root fails.
PreferencesParseResult parsePreferencesXml(std::string_view text, PreferenceMap& out);

// Entity and numeric-reference escaping used for names and values.
void appendXmlEscaped(std::string& out, std::string_view text);

}  // namespace engine
