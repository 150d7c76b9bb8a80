/*
 * Spreads the entries over shards and shares those with snapshots by reference count. Reads go
 * straight to a shard, while set() and remove() get theirs from writable(), which copies it first
 * if its bit in shared_ is set. clear() and assign() begin with new maps instead, which leaves
 * earlier snapshots as they were.
 */
#include "engine/platform/PreferenceTable.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace engine {

PreferenceTable::PreferenceTable() {
    clear();
}

size_t PreferenceTable::shardOf(std::string_view key) {
    return std::hash<std::string_view>{}(key) % kShards;
}

PreferenceMap& PreferenceTable::writable(size_t shard) {
    const uint64_t bit = uint64_t{1} << shard;
    // The bit says that a snapshot was taken since this shard was last replaced, not that the
    // snapshot still exists.
    if (shared_ & bit) {
        shards_[shard] = std::make_shared<PreferenceMap>(*shards_[shard]);
        shared_ &= ~bit;
    }
    return *shards_[shard];
}

const PreferenceValue* PreferenceTable::find(std::string_view key) const {
    const PreferenceMap& shard = *shards_[shardOf(key)];
    const auto it = shard.find(key);
    return it == shard.end() ? nullptr : &it->second;
}

bool PreferenceTable::set(std::string_view key, PreferenceValue value) {
    const size_t index = shardOf(key);
    {
        const PreferenceMap& shard = *shards_[index];
        const auto it = shard.find(key);
        // Compared before writable(), so storing an equal value copies no shard. The type counts
        // as well: an int 1 and a long 1 differ.
        if (it != shard.end() && it->second == value) return false;
    }
    PreferenceMap& shard = writable(index);
    // Looked up again, because writable() may have put a new map in place of the one searched
    // above.
    const auto it = shard.find(key);
    if (it == shard.end()) {
        shard.emplace(std::string(key), std::move(value));
        ++size_;
    } else {
        it->second = std::move(value);
    }
    return true;
}

bool PreferenceTable::remove(std::string_view key) {
    const size_t index = shardOf(key);
    if (shards_[index]->find(key) == shards_[index]->end()) return false;
    PreferenceMap& shard = writable(index);
    shard.erase(shard.find(key));
    --size_;
    return true;
}

void PreferenceTable::clear() {
    for (auto& shard : shards_) shard = std::make_shared<PreferenceMap>();
    shared_ = 0;
    size_ = 0;
}

void PreferenceTable::assign(PreferenceMap values) {
    clear();
    size_ = values.size();
    while (!values.empty()) {
        // Moves whole map nodes, so neither keys nor values are copied. The size was taken before
        // this loop drains the map.
        auto node = values.extract(values.begin());
        shards_[shardOf(node.key())]->insert(std::move(node));
    }
}

std::shared_ptr<const PreferenceTable::Snapshot> PreferenceTable::snapshot() {
    auto snap = std::make_shared<Snapshot>();
    std::copy(shards_.begin(), shards_.end(), snap->shards_.begin());
    snap->size_ = size_;
    shared_ = ~uint64_t{0};
    return snap;
}

std::string PreferenceTable::Snapshot::toXml() const {
    std::vector<const PreferenceMap::value_type*> entries;
    entries.reserve(size_);
    for (const auto& shard : shards_)
        for (const auto& entry : *shard) entries.push_back(&entry);
    // Shards follow the hash, not the key order, so the entries are sorted across all of them
    // here.
    std::sort(entries.begin(), entries.end(),
              [](const auto* a, const auto* b) { return a->first < b->first; });
    return writePreferencesXml(entries);
}

}  // namespace engine
