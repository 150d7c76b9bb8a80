/*
 * Reads a property-list dict into a flat table from key to text, without building a PlistValue
 * tree. parse copies the bytes into arena_, lets pugixml decode them, then feeds each key and
 * value to put, which appends to entries_ and files the entry's number in the hash table slots_;
 * find walks that table. The three members belong together: entries_ holds views into arena_ or
 * literals, and slots_ holds positions in entries_, so replacing one means redoing those that
 * refer to it. load and shared read the file first, and shared goes through the cache.
 */
#include "engine/resources/TextDictionary.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/resources/FileUtils.h"

namespace engine {
namespace {

// A text of nothing but spaces, tabs or newlines is a text too.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

size_t hashOf(std::string_view s) {
    return std::hash<std::string_view>{}(s);
}

std::string_view trimmed(std::string_view s) {
    const size_t first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// The dict that holds the entries: under <plist>, or the root itself.
pugi::xml_node rootDict(const pugi::xml_document& doc) {
    pugi::xml_node root = doc.document_element();
    // A <plist> without a dict gives a null node, whose name is "", so it leaves here as the null
    // node that parse reports.
    if (std::string_view(root.name()) == "plist") root = root.child("dict");
    return std::string_view(root.name()) == "dict" ? root : pugi::xml_node();
}

}  // namespace

TextDictionary::TextDictionary(const TextDictionary& o) {
    *this = o;
}

// Each view is moved over by its offset: a key 40 bytes into the other buffer points 40 bytes into
// ours. Without that the copy would read memory owned by `o`. The self-test comes first because
// our old buffer is released before `o` is read.
TextDictionary& TextDictionary::operator=(const TextDictionary& o) {
    if (this == &o) return *this;
    arena_ = std::make_unique_for_overwrite<char[]>(o.arenaSize_ > 0 ? o.arenaSize_ : 1);
    arenaSize_ = o.arenaSize_;
    if (arenaSize_ > 0) std::memcpy(arena_.get(), o.arena_.get(), arenaSize_);
    entries_.clear();
    slots_.clear();
    // Literal texts ("true", "false", "") stay literals; the rest points into our buffer.
    const auto rebase = [&](std::string_view v) {
        const char* base = o.arena_.get();
        if (!base || v.data() < base || v.data() >= base + o.arenaSize_) return v;
        return std::string_view(arena_.get() + (v.data() - base), v.size());
    };
    for (const Entry& e : o.entries_) entries_.push_back({rebase(e.key), rebase(e.text)});
    rebuildIndex();
    return *this;
}

uint32_t TextDictionary::find(std::string_view key) const {
    if (slots_.empty()) return kNone;
    // Slot counts are powers of two, so the mask does the modulo: with 64 slots a hash of 130
    // starts at 2, and slot 63 is followed by 0. The loop ends because the table is at most half
    // full and so has an empty slot.
    const size_t mask = slots_.size() - 1;
    for (size_t i = hashOf(key) & mask;; i = (i + 1) & mask) {
        const uint32_t slot = slots_[i];
        if (slot == 0) return kNone;
        if (entries_[slot - 1].key == key) return slot - 1;
    }
}

std::string_view TextDictionary::get(std::string_view key) const {
    // An absent key and an empty text look alike here; contains tells them apart.
    const uint32_t index = find(key);
    return index == kNone ? std::string_view{} : entries_[index].text;
}

void TextDictionary::put(std::string_view key, std::string_view text) {
    // Keep the table at most half full.
    if ((entries_.size() + 1) * 2 > slots_.size()) rebuildIndex(entries_.size() + 1);
    const size_t mask = slots_.size() - 1;
    for (size_t i = hashOf(key) & mask;; i = (i + 1) & mask) {
        uint32_t& slot = slots_[i];
        // Entries are not removed one by one, so an empty slot proves that the key is new.
        if (slot == 0) {
            entries_.push_back({key, text});
            slot = static_cast<uint32_t>(entries_.size());
            return;
        }
        if (entries_[slot - 1].key == key) {
            // Only the text changes; the entry keeps its position, so its slot stays right.
            entries_[slot - 1].text = text;
            return;
        }
    }
}

void TextDictionary::rebuildIndex(size_t expected) {
    // Two slots for each entry, rounded up to a power of two from 64: the 33rd entry wants 66 and
    // gets 128. The table does not shrink.
    const size_t wanted = std::max(entries_.size(), expected) * 2;
    if (slots_.size() < wanted) {
        size_t n = 64;
        while (n < wanted) n *= 2;
        slots_.assign(n, 0);
    } else {
        std::fill(slots_.begin(), slots_.end(), 0);
    }
    const size_t mask = slots_.size() - 1;
    for (size_t e = 0; e < entries_.size(); ++e) {
        // Keys in entries_ are distinct, so no comparison is needed, just the next empty slot.
        size_t i = hashOf(entries_[e].key) & mask;
        while (slots_[i] != 0) i = (i + 1) & mask;
        slots_[i] = static_cast<uint32_t>(e + 1);
    }
}

TextDictionary TextDictionary::parse(std::string_view bytes, std::string_view sourceName) {
    TextDictionary dict;
    // A UTF-8 document is parsed in place in our own buffer, so that the
    // decoded keys and texts stay where the parser left them; any other
    // encoding is converted into the parser's buffer and copied out.
    dict.arena_ = std::make_unique_for_overwrite<char[]>(bytes.size() > 0 ? bytes.size() : 1);
    if (!bytes.empty()) std::memcpy(dict.arena_.get(), bytes.data(), bytes.size());
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer_inplace(dict.arena_.get(), bytes.size(), kParseOptions);
    const pugi::xml_node root = parsed ? rootDict(doc) : pugi::xml_node();
    if (!root) {
        logAt(LogLevel::Warn, "text dictionary: %.*s: malformed (%s)",
              static_cast<int>(sourceName.size()), sourceName.data(),
              parsed ? "no dict at the root" : parsed.description());
        return TextDictionary();
    }
    // Sized once for the key count, so the table never grows while filling;
    // a converted document also needs the size of its texts.
    const bool inPlace = parsed.encoding == pugi::encoding_utf8;
    size_t elements = 0;
    size_t textBytes = 0;
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
        ++elements;
        // Counts at least as much as keep will copy, since numbers are trimmed later and booleans
        // become literals, so the buffer sized from it suffices.
        if (!inPlace) textBytes += std::strlen(child.text().get());
    }
    if (inPlace) {
        dict.arenaSize_ = bytes.size();
    } else {
        dict.arena_ = std::make_unique_for_overwrite<char[]>(textBytes > 0 ? textBytes : 1);
    }
    // When copying, arenaSize_ is the write position and ends as the number of bytes used.
    const auto keep = [&dict, inPlace](std::string_view s) {
        if (inPlace) return s;
        char* at = dict.arena_.get() + dict.arenaSize_;
        if (!s.empty()) std::memcpy(at, s.data(), s.size());
        dict.arenaSize_ += s.size();
        return std::string_view(at, s.size());
    };
    // Keys and values alternate, so half the nodes is about the entry count: 20 nodes reserve 11.
    dict.entries_.reserve(elements / 2 + 1);
    dict.rebuildIndex(elements / 2 + 1);
    std::string_view key;
    bool haveKey = false;
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        const std::string_view name = child.name();
        const std::string_view text = child.text().get();
        if (name == "key") {
            key = keep(text);
            haveKey = true;
            continue;
        }
        // One value without a key voids the whole dictionary, entries already stored included.
        if (!haveKey) {
            logAt(LogLevel::Warn, "text dictionary: %.*s: a value without a key",
                  static_cast<int>(sourceName.size()), sourceName.data());
            return TextDictionary();
        }
        haveKey = false;
        if (name == "true" || name == "false") {
            // Literals outlive every dictionary and need no room in arena_.
            dict.put(key, name == "true" ? std::string_view("true") : std::string_view("false"));
        } else if (name == "dict" || name == "array") {
            dict.put(key, {});
        } else {
            dict.put(key, keep(name == "integer" || name == "real" ? trimmed(text) : text));
        }
    }
    return dict;
}

TextDictionary TextDictionary::load(std::string_view assetName) {
    std::string bytes;
    if (!FileUtils::instance().getContents(assetName, bytes)) {
        logAt(LogLevel::Warn, "text dictionary: %.*s: file not found",
              static_cast<int>(assetName.size()), assetName.data());
        return {};
    }
    // parse works on its own copy, so `bytes` may go when this returns.
    return parse(bytes, assetName);
}

std::shared_ptr<const TextDictionary> TextDictionary::shared(std::string_view assetName) {
    return cache().fetch(assetName, [assetName] {
        std::string bytes;
        if (!FileUtils::instance().getContents(assetName, bytes)) {
            logAt(LogLevel::Warn, "text dictionary: %.*s: file not found",
                  static_cast<int>(assetName.size()), assetName.data());
            return FileCache<TextDictionary>::Loaded{std::make_shared<const TextDictionary>(), 0,
                                                     false};
        }
        auto dictionary = std::make_shared<const TextDictionary>(parse(bytes, assetName));
        // An empty result (a malformed or empty file) is not kept.
        const bool keep = !dictionary->empty();
        // The file's size stands for the entry's size; the tables built from it are not counted.
        return FileCache<TextDictionary>::Loaded{std::move(dictionary), bytes.size(), keep};
    });
}

FileCache<TextDictionary>& TextDictionary::cache() {
    static FileCache<TextDictionary> dictionaries(kCacheBytes);
    return dictionaries;
}

}  // namespace engine
