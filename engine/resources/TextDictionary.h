// Text dictionaries: a property-list dict from key to text ("GameFonts/%s.xml").
// Every value is read as a text (numbers and booleans as written, nested
// containers as ""). A missing or malformed file gives an empty dictionary
// and one log line; a missing key gives "".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class TextDictionary {
public:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Map = std::unordered_map<std::string, std::string, Hash, std::equal_to<>>;

    TextDictionary() = default;

    static TextDictionary parse(std::string_view bytes, std::string_view sourceName = "(memory)");
    // Reads the asset anew on every call (no cache).
    static TextDictionary load(std::string_view assetName);

    // The text under `key`; "" when absent.
    const std::string& get(std::string_view key) const;
    bool contains(std::string_view key) const { return entries_.find(key) != entries_.end(); }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const Map& entries() const { return entries_; }

private:
    Map entries_;
};

}  // namespace engine
