// The few file operations that durable saving needs, behind an interface so
// tests can make any single step fail. Every call reports failure through its
// result and errno-style code; nothing throws.
#pragma once

#include <string>
#include <vector>

namespace engine {

// The folder a path names a file in: "." for a bare name, "/" for a file
// at the root.
std::string parentDirectory(const std::string& path);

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

    // Missing: no such file, or a link to nothing. NotRegular: a device, a
    // FIFO, a folder... (opened without blocking, never read). TooLarge: more
    // than `maxBytes` bytes (the contents are not kept).
    enum class ReadResult { Ok, Missing, Failed, NotRegular, TooLarge };
    virtual ReadResult readFile(const std::string& path, std::string& contents,
                                size_t maxBytes) = 0;
    // True when the name exists (a link to nothing included).
    virtual bool exists(const std::string& path) = 0;
    // The names in the folder `dir` ("." and ".." left out); empty when it
    // cannot be read. A file system that cannot list gives none.
    virtual std::vector<std::string> list(const std::string& /*dir*/) { return {}; }

    // An exclusive advisory lock on `path` (created when missing), held until
    // unlock(). Busy: another holder has it (this process or another).
    // Failed: no lock can be had there; errno says why.
    enum class LockResult { Locked, Busy, Failed };
    virtual LockResult lock(const std::string& path, Handle& handle) = 0;
    virtual void unlock(Handle handle) = 0;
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
    ReadResult readFile(const std::string& path, std::string& contents, size_t maxBytes) override;
    bool exists(const std::string& path) override;
    std::vector<std::string> list(const std::string& dir) override;
    LockResult lock(const std::string& path, Handle& handle) override;
    void unlock(Handle handle) override;
};

}  // namespace engine
