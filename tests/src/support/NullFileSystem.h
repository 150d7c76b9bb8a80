// A file system in which every file is missing and every write succeeds
// without a trace: the key-value store of tests and benchmarks never touches
// the disk.
#pragma once

#include <cstddef>
#include <string>

#include "engine/platform/FileSystem.h"

namespace sbtest {

class NullFileSystem : public engine::FileSystem {
public:
    static NullFileSystem& instance() {
        static NullFileSystem fs;
        return fs;
    }
    Handle openForWrite(const std::string&) override { return 1; }
    bool write(Handle, const char*, size_t) override { return true; }
    bool sync(Handle) override { return true; }
    bool close(Handle) override { return true; }
    bool rename(const std::string&, const std::string&) override { return true; }
    bool syncDirectory(const std::string&) override { return true; }
    bool link(const std::string&, const std::string&) override { return true; }
    bool remove(const std::string&) override { return true; }
    ReadResult readFile(const std::string&, std::string&, size_t) override {
        return ReadResult::Missing;
    }
    bool exists(const std::string&) override { return false; }
    LockResult lock(const std::string&, Handle& handle) override {
        handle = 1;
        return LockResult::Locked;
    }
    void unlock(Handle) override {}
};

}  // namespace sbtest
