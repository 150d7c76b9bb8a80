// The few file operations that durable saving needs, behind an interface so
// tests can make any single step fail. Every call reports failure through its
// result and errno-style code; nothing throws.
#pragma once

#include <string>

namespace engine {

class FileSystem {
public:
    // An open file; negative means "not open".
    using Handle = int;

    virtual ~FileSystem() = default;

    // Creates or truncates `path` for writing.
    virtual Handle openForWrite(const std::string& path) = 0;
    // Writes all `size` bytes (retrying short writes); false on failure.
    virtual bool write(Handle file, const char* data, size_t size) = 0;
    virtual bool sync(Handle file) = 0;
    virtual bool close(Handle file) = 0;
    // Atomically replaces `to` with `from`.
    virtual bool rename(const std::string& from, const std::string& to) = 0;
    // Makes a directory entry change (rename, link, unlink) durable.
    virtual bool syncDirectory(const std::string& dir) = 0;
    // A second name for an existing file.
    virtual bool link(const std::string& existing, const std::string& newName) = 0;
    // Removes a name; removing a missing name succeeds.
    virtual bool remove(const std::string& path) = 0;

    enum class ReadResult { Ok, Missing, Failed };
    virtual ReadResult readFile(const std::string& path, std::string& contents) = 0;
    virtual bool exists(const std::string& path) = 0;
};

// The real one, over POSIX calls.
class PosixFileSystem : public FileSystem {
public:
    static PosixFileSystem& instance();

    Handle openForWrite(const std::string& path) override;
    bool write(Handle file, const char* data, size_t size) override;
    bool sync(Handle file) override;
    bool close(Handle file) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool syncDirectory(const std::string& dir) override;
    bool link(const std::string& existing, const std::string& newName) override;
    bool remove(const std::string& path) override;
    ReadResult readFile(const std::string& path, std::string& contents) override;
    bool exists(const std::string& path) override;
};

}  // namespace engine
