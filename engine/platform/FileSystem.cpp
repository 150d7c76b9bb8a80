/*
 * Carries out each file operation with direct POSIX calls and reports the outcome by return value.
 * The object keeps no state; handles are plain descriptors that the caller must close or unlock. A
 * durable replacement is built by the caller from these steps, in order: write a new file, sync
 * it, close it, rename it over the old one, then sync the folder.
 */
#include "engine/platform/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>

namespace engine {

std::string parentDirectory(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    // Only the text from the last slash on is dropped: "data/save.bin" and "data/" both give
    // "data".
    return slash == 0 ? "/" : path.substr(0, slash);
}

PosixFileSystem& PosixFileSystem::instance() {
    // Never destroyed: stores that live until the exit (the shared one) use
    // it from their destructors.
    static PosixFileSystem* fs = new PosixFileSystem();
    return *fs;
}

FileSystem::Handle PosixFileSystem::openForWrite(const std::string& path) {
    int fd;
    do {
        // Mode 0600 applies only when the file is created; an existing file keeps its own mode.
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool PosixFileSystem::write(Handle file, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(file, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A short write moves on to the rest: if 60 of 100 bytes are taken, the next turn offers
        // 40. After a failure the file may hold part of the data.
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool PosixFileSystem::sync(Handle file) {
    return ::fsync(file) == 0;
}

bool PosixFileSystem::close(Handle file) {
    // Not retried on EINTR: Linux has released the descriptor by then, and its number may already
    // belong to another open file.
    return ::close(file) == 0;
}

bool PosixFileSystem::rename(const std::string& from, const std::string& to) {
    // Both names must be on the same file system, or rename fails.
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool PosixFileSystem::syncDirectory(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool PosixFileSystem::link(const std::string& existing, const std::string& newName) {
    // Unlike rename, this fails when newName already exists, so it cannot overwrite a file.
    return ::link(existing.c_str(), newName.c_str()) == 0;
}

bool PosixFileSystem::remove(const std::string& path) {
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

FileSystem::ReadResult PosixFileSystem::readFile(const std::string& path, std::string& contents,
                                                 size_t maxBytes) {
    contents.clear();
    // Non-blocking, so a FIFO cannot hold the open; only a regular file is read.
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    struct stat st;
    ReadResult result = ReadResult::Ok;
    // Checks the open descriptor rather than the path, so the file examined is the one read even
    // if the name is replaced meanwhile.
    if (::fstat(fd, &st) != 0) {
        result = ReadResult::Failed;
    } else if (!S_ISREG(st.st_mode)) {
        result = ReadResult::NotRegular;
    } else if (static_cast<uint64_t>(st.st_size) > maxBytes) {
        result = ReadResult::TooLarge;
    } else {
        contents.reserve(static_cast<size_t>(st.st_size));
        char buf[64 * 1024];
        for (;;) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n == 0) break;
            if (n < 0) {
                if (errno == EINTR) continue;
                result = ReadResult::Failed;
                break;
            }
            // contents never exceeds maxBytes, so the subtraction cannot wrap. With a limit of 100
            // and 90 bytes held, a read of 20 is more than the 10 left.
            if (static_cast<size_t>(n) > maxBytes - contents.size()) {  // grew while read
                result = ReadResult::TooLarge;
                break;
            }
            contents.append(buf, static_cast<size_t>(n));
        }
    }
    ::close(fd);
    if (result != ReadResult::Ok) contents.clear();
    return result;
}

bool PosixFileSystem::exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

std::vector<std::string> PosixFileSystem::list(const std::string& dir) {
    std::vector<std::string> names;
    DIR* folder = ::opendir(dir.c_str());
    if (!folder) return names;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(folder);
    return names;
}

FileSystem::LockResult PosixFileSystem::lock(const std::string& path, Handle& handle) {
    // Set first, so passing the handle to unlock() after a failed lock does nothing.
    handle = -1;
    int fd;
    do {
        // O_NOFOLLOW refuses a symbolic link as the last part of the path, and without O_TRUNC an
        // existing file keeps its contents.
        fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return LockResult::Failed;
    int rc;
    do {
        // The lock belongs to this open of the file, so a second lock() on the same path in this
        // process gets Busy too.
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // close() may change errno, which the caller reads to learn why the lock failed.
        const int error = errno;
        ::close(fd);
        errno = error;
        return error == EWOULDBLOCK ? LockResult::Busy : LockResult::Failed;
    }
    handle = fd;
    return LockResult::Locked;
}

void PosixFileSystem::unlock(Handle handle) {
    if (handle >= 0) ::close(handle);  // closing the only descriptor releases the lock
}

}  // namespace engine
