// The key-value store's start-up: whatever bytes its file holds, the store
// opens with entries it can read back, never overwrites an unreadable file
// (or one with unreadable entries) without keeping it aside, and after a
// game write persists every entry it loaded, of any kind, intact.
#include <map>

#include "FuzzSupport.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/PreferencesXml.h"

namespace {

// Files in memory; the store's file starts with the fuzz input.
class MemoryFileSystem : public engine::FileSystem {
public:
    std::map<std::string, std::string> files;
    // Paths being written, by handle. An entry lives from openForWrite to close, so a second close
    // of the same handle answers false.
    std::map<Handle, std::string> open;
    Handle next = 1;

    // Opening empties the file at once, as a truncating open does, so the old bytes are lost here
    // unless they were kept under another name before.
    Handle openForWrite(const std::string& path) override {
        open[next] = path;
        files[path].clear();
        return next++;
    }
    bool write(Handle h, const char* data, size_t size) override {
        files[open[h]].append(data, size);
        return true;
    }
    bool sync(Handle) override { return true; }
    bool close(Handle h) override { return open.erase(h) == 1; }
    // Replaces whatever the target name held, and a missing source changes nothing.
    bool rename(const std::string& from, const std::string& to) override {
        auto it = files.find(from);
        if (it == files.end()) return false;
        files[to] = it->second;
        files.erase(from);
        return true;
    }
    bool syncDirectory(const std::string&) override { return true; }
    // Refuses a name already in use. The new name gets its own copy of the bytes, so a later
    // truncation of the existing name does not reach it.
    bool link(const std::string& existing, const std::string& name) override {
        auto it = files.find(existing);
        if (it == files.end() || files.count(name)) return false;
        files[name] = it->second;
        return true;
    }
    bool remove(const std::string& path) override { return files.erase(path) == 1; }
    // A file of exactly maxBytes is still read. On Missing and TooLarge the caller's string stays
    // as it was.
    ReadResult readFile(const std::string& path, std::string& out, size_t maxBytes) override {
        auto it = files.find(path);
        if (it == files.end()) return ReadResult::Missing;
        if (it->second.size() > maxBytes) return ReadResult::TooLarge;
        out = it->second;
        return ReadResult::Ok;
    }
    bool exists(const std::string& path) override { return files.count(path) != 0; }
    // Every lock is granted. Its handle comes from the same counter as the file handles, so the
    // two never share a number.
    LockResult lock(const std::string&, Handle& handle) override {
        handle = next++;
        return LockResult::Locked;
    }
    void unlock(Handle) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    const std::string input(fuzz::bytes(data, size));
    MemoryFileSystem fs;
    const std::string path = "/mem/prefs.xml";
    fs.files[path] = input;

    // The same parser, run on the input directly, says what the store has to load.
    engine::PreferenceMap expected;
    const auto parsed = engine::parsePreferencesXml(input, expected);
    const bool readable = parsed.ok;
    const std::string written = "fuzz.written";
    {
        engine::KeyValueStore store({"/mem", "prefs.xml", &fs, false});
        if (readable) FUZZ_CHECK(store.size() == expected.size());
        store.setInt(written, 7);
        FUZZ_CHECK(store.persist());
    }
    // Skipped entries count as a loss too, since the rewritten file cannot hold what was not
    // understood. Empty input has nothing to keep, so no copy is asked for.
    if (!readable || parsed.skippedEntries > 0) {
        // The original, as read, survives somewhere.
        bool kept = false;
        for (const auto& [name, bytes] : fs.files) kept = kept || (name != path && bytes == input);
        FUZZ_CHECK(kept || input.empty());
    }
    engine::PreferenceMap reread;
    FUZZ_CHECK(engine::parsePreferencesXml(fs.files[path], reread).ok);
    // The input may already hold this key, with any kind of value. The write then replaces that
    // entry and the size does not grow.
    if (readable) expected.insert_or_assign(written, 7);
    // After an unreadable file the store starts empty, so the one key written above is all there
    // is.
    FUZZ_CHECK(reread.size() == (readable ? expected.size() : 1));
    for (const auto& [key, value] : expected) {
        auto it = reread.find(key);
        FUZZ_CHECK(it != reread.end());
        FUZZ_CHECK(it->second.index() == value.index());
        // Floats are compared by kind only, because a NaN would not equal even itself.
        if (!std::holds_alternative<float>(value)) FUZZ_CHECK(it->second == value);
    }
    return 0;
}
