// What asset names were found to be (the full path a name resolved to,
// whether a sound file exists), so that a name met again is not looked up
// on disk. The memo holds for the search paths it was filled under: a change
// of the search paths (FileUtils) empties it at its next use. A file that
// appears, moves or goes behind the memo is not seen until it is cleared;
// the asset caches clear theirs with them (AssetCaches.h).
//
// Bounded by the distinct names remembered, which come from the code and the
// asset pack. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/resources/FileUtils.h"

namespace engine {

template <class V>
class NameMemo {
public:
    // What `name` was remembered as, or null.
    const V* find(std::string_view name) {
        sync();
        auto it = known_.find(name);
        return it == known_.end() ? nullptr : &it->second;
    }

    const V& remember(std::string_view name, V value) {
        sync();
        auto it = known_.find(name);
        if (it == known_.end())
            return known_.emplace(std::string(name), std::move(value)).first->second;
        it->second = std::move(value);
        return it->second;
    }

    void forget(std::string_view name) {
        auto it = known_.find(name);
        if (it != known_.end()) known_.erase(it);
    }

    void clear() { known_.clear(); }
    size_t size() const { return known_.size(); }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    void sync() {
        const uint64_t now = FileUtils::instance().searchPathsVersion();
        if (now == version_) return;
        known_.clear();
        version_ = now;
    }

    std::unordered_map<std::string, V, Hash, std::equal_to<>> known_;
    uint64_t version_ = 0;
};

}  // namespace engine
