// What was made from an asset file (a parsed description, a dictionary, a
// particle configuration), kept by the file's resolved path so that each
// file is read and parsed once per run.
//
// Entries are shared: a caller keeps what it got alive, and every view into
// it valid, for as long as it holds the pointer, even after the entry was
// evicted or the cache cleared. The cache is bounded by the bytes charged to
// its entries (the file sizes): once over the bound it evicts the least
// recently used entries; an entry larger than the bound alone is handed out
// but not kept. A load that fails is never kept, so the next use reads the
// file again.
//
// A name met before is not looked up on disk again: the cache remembers the
// path each name resolved to (NameMemo.h) until it is cleared, so a kept
// entry costs no file check at all. A file changed or removed behind a kept
// entry is therefore not seen until the cache is cleared (the asset caches
// are emptied together, AssetCaches.h). Main thread only.
#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/resources/FileUtils.h"
#include "engine/resources/NameMemo.h"

namespace engine {

template <class T>
class FileCache {
public:
    using Ptr = std::shared_ptr<const T>;
    // What a loader made and the bytes it is charged. A failed load gives a
    // null value, or a stand-in with `keep` false.
    struct Loaded {
        Ptr value;
        size_t bytes = 0;
        bool keep = true;
    };

    explicit FileCache(size_t byteLimit) : limit_(byteLimit) {}

    // The entry of the file `name` resolves to, made by `load()` (which reads
    // the file by its name) when there is none. A name that resolves to no
    // file goes to `load()` each time, which logs and fails.
    template <class Load>
    Ptr fetch(std::string_view name, Load&& load) {
        const std::string* known = paths_.find(name);
        if (known != nullptr) {
            if (Ptr hit = find(*known)) return hit;
        }
        const std::string path =
            known != nullptr ? *known : FileUtils::instance().fullPathForFilename(name);
        Loaded made = load();
        if (made.value && made.keep && !path.empty()) {
            insert(path, made.value, made.bytes);
            paths_.remember(name, path);
        } else {
            paths_.forget(name);  // looked up afresh next time
        }
        return made.value;
    }

    // The entry under a resolved path, now the most recently used; or null.
    Ptr find(const std::string& path) {
        auto it = index_.find(path);
        if (it == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return it->second->value;
    }

    void insert(const std::string& path, Ptr value, size_t bytes) {
        erase(path);
        if (bytes > limit_) return;
        order_.push_front({path, std::move(value), bytes});
        index_[path] = order_.begin();
        bytes_ += bytes;
        trim();
    }

    void erase(const std::string& path) {
        auto it = index_.find(path);
        if (it == index_.end()) return;
        bytes_ -= it->second->bytes;
        order_.erase(it->second);
        index_.erase(it);
    }

    // Forgets the entries and where each name was found.
    void clear() {
        index_.clear();
        order_.clear();
        bytes_ = 0;
        paths_.clear();
    }

    void setByteLimit(size_t limit) {
        limit_ = limit;
        trim();
    }
    size_t byteLimit() const { return limit_; }
    size_t bytes() const { return bytes_; }
    size_t size() const { return index_.size(); }
    bool contains(const std::string& path) const { return index_.count(path) != 0; }

private:
    struct Entry {
        std::string path;
        Ptr value;
        size_t bytes = 0;
    };

    void trim() {
        while (bytes_ > limit_ && !order_.empty()) {
            bytes_ -= order_.back().bytes;
            index_.erase(order_.back().path);
            order_.pop_back();
        }
    }

    std::list<Entry> order_;  // most recently used first
    std::unordered_map<std::string, typename std::list<Entry>::iterator> index_;
    size_t bytes_ = 0;
    size_t limit_;
    NameMemo<std::string> paths_;  // name -> the path it resolved to
};

}  // namespace engine
