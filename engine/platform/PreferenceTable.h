// The key-value store's entries, kept so that an immutable snapshot of all of
// them costs almost nothing: the entries live in shards by key hash, a
// snapshot shares every shard, and the first change to a shard after a
// snapshot copies that shard alone (about size() / kShards entries).
//
// A table is used from one thread; its snapshots may go to any thread (they
// are never changed, and a shard a snapshot holds is never written again).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/PreferencesXml.h"

namespace engine {

class PreferenceTable {
public:
    static constexpr size_t kShards = 64;

    class Snapshot {
    public:
        size_t size() const { return size_; }
        // The whole file's text, entries in key order.
        std::string toXml() const;

    private:
        friend class PreferenceTable;
        std::array<std::shared_ptr<const PreferenceMap>, kShards> shards_;
        size_t size_ = 0;
    };

    PreferenceTable();

    const PreferenceValue* find(std::string_view key) const;
    // False when the key already held this value (nothing changed).
    bool set(std::string_view key, PreferenceValue value);
    // False when the key was missing.
    bool remove(std::string_view key);
    size_t size() const { return size_; }
    void clear();
    void assign(PreferenceMap values);

    std::shared_ptr<const Snapshot> snapshot();

private:
    static size_t shardOf(std::string_view key);
    PreferenceMap& writable(size_t shard);

    std::array<std::shared_ptr<PreferenceMap>, kShards> shards_;
    uint64_t shared_ = 0;  // bit i: shard i is held by a snapshot
    size_t size_ = 0;
    static_assert(kShards <= 64, "one bit per shard");
};

}  // namespace engine
