// Text dictionaries: a property-list dict from key to text ("GameFonts/%s.xml").
// Every value is read as a text (numbers and booleans as written, nested
// containers as ""); a key given twice keeps its last value. A missing or
// malformed file gives an empty dictionary and one log line; a missing key
// gives "".
//
// The texts of one parse live in a single buffer, indexed by an
// open-addressing hash table, so a parse costs little more than the XML parse
// itself. `shared` keeps each parsed dictionary for the run (FileCache.h), so
// a lookup after the first costs a name resolution and a hash probe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/FileCache.h"

namespace engine {

class TextDictionary {
public:
    struct Entry {
        std::string_view key;
        std::string_view text;
    };

    TextDictionary() = default;
    // Moves keep the views valid (the buffer moves with them); copies rebuild them.
    TextDictionary(TextDictionary&&) noexcept = default;
    TextDictionary& operator=(TextDictionary&&) noexcept = default;
    TextDictionary(const TextDictionary& o);
    TextDictionary& operator=(const TextDictionary& o);

    static TextDictionary parse(std::string_view bytes, std::string_view sourceName = "(memory)");
    // Reads the asset anew on every call (no cache).
    static TextDictionary load(std::string_view assetName);
    // The asset's dictionary, read once and then kept in `cache()` by its
    // resolved path; never null. Its views stay valid while it is cached and
    // while the caller holds the pointer. A missing file or one without
    // entries gives an empty dictionary (logged) and is read again next time.
    static std::shared_ptr<const TextDictionary> shared(std::string_view assetName);
    // The dictionaries kept by `shared`, bounded by their file sizes.
    static FileCache<TextDictionary>& cache();
    static constexpr size_t kCacheBytes = 8u << 20;

    // The text under `key`; "" when absent. Valid while the dictionary lives.
    std::string_view get(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key) != kNone; }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    // Every entry once, in no particular order.
    const std::vector<Entry>& entries() const { return entries_; }

private:
    static constexpr uint32_t kNone = 0xffffffffu;
    uint32_t find(std::string_view key) const;
    // Adds or replaces; `key` and `text` point into `arena_` or are literals.
    void put(std::string_view key, std::string_view text);
    // Rehashes every entry into a table for at least `expected` entries.
    void rebuildIndex(size_t expected = 0);

    // Heap storage whose address survives moves, unlike a short std::string's.
    std::unique_ptr<char[]> arena_;
    size_t arenaSize_ = 0;
    std::vector<Entry> entries_;
    std::vector<uint32_t> slots_;  // entry index + 1; 0 is empty
};

}  // namespace engine
