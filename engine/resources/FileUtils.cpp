/*
 * Resolves asset names against an ordered list of root folders, reads whole files and picks the
 * folder for saved state. A relative name is joined to each root in turn until a regular file is
 * found; its bytes are then read and, depending on the name's suffix, deciphered. Failures come
 * back as empty strings or false. The writable folder is worked out on first request and then
 * remembered.
 */
#include "engine/resources/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/resources/Kvt.h"

namespace engine {
namespace {

// A variable that is set but empty counts as unset and gives the fallback.
std::string envOr(const char* name, const std::string& fallback) {
    const char* v = std::getenv(name);
    return (v && *v) ? std::string(v) : fallback;
}

// A ".." component could lead out of the asset root.
bool escapesRoot(std::string_view name) {
    size_t start = 0;
    // Compares whole components: "a/../b" is refused when start reaches 2, while "a..b" passes.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

bool isRegularFile(const std::string& path) {
    // The error_code overload reports a failed lookup as false instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// One open, one fstat and the reads: a name that is no regular file (a
// folder, a FIFO: opened without blocking, never read) gives nothing.
bool readWhole(const std::string& path, std::string& out) {
    out.clear();
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return false;
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    // The size is fixed here, so bytes appended later are not read; an empty file skips the loop
    // and succeeds.
    if (ok) out.resize(static_cast<size_t>(st.st_size));
    for (size_t done = 0; ok && done < out.size();) {
        const ssize_t n = ::read(fd, out.data() + done, out.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;  // a file cut short while read is a failed read
        if (ok) done += static_cast<size_t>(n);
    }
    ::close(fd);
    if (!ok) out.clear();
    return ok;
}

std::string defaultWritablePath() {
    std::filesystem::path dir = envOr("SB_WRITABLE_PATH", "");
    if (!dir.empty()) return dir.string();
    if (const std::string xdg = envOr("XDG_DATA_HOME", ""); !xdg.empty())
        return (std::filesystem::path(xdg) / "saucebridge").string();
    if (const std::string home = envOr("HOME", ""); !home.empty()) {
        return (std::filesystem::path(home) / ".local/share/saucebridge").string();
    }
    return ".";
}

}  // namespace

FileUtils& FileUtils::instance() {
    static FileUtils utils;
    return utils;
}

FileUtils::FileUtils() {
    reset();
}

void FileUtils::reset() {
    searchPaths_ = {withSlash(envOr("SB_ASSET_ROOT", "assets"))};
    // The constructor runs this too, so the first version seen is 1, not the initial 0.
    ++searchPathsVersion_;
    writablePath_.clear();
}

std::string FileUtils::withSlash(const std::string& path) {
    // An empty path stays empty; adding a slash would turn it into the filesystem root.
    if (path.empty() || path.back() == '/') return path;
    return path + '/';
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_.clear();
    for (const std::string& p : paths) searchPaths_.push_back(withSlash(p));
    ++searchPathsVersion_;
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    const std::string p = withSlash(path);
    if (front) {
        searchPaths_.insert(searchPaths_.begin(), p);
    } else {
        searchPaths_.push_back(p);
    }
    ++searchPathsVersion_;
}

std::string FileUtils::fullPathForFilename(std::string_view name) const {
    if (name.empty() || escapesRoot(name)) return {};
    // Search paths are skipped here, but the ".." check above has already applied to absolute
    // names.
    if (isAbsolutePath(name)) {
        std::string path(name);
        return isRegularFile(path) ? path : std::string{};
    }
    for (const std::string& root : searchPaths_) {
        std::string path = root;
        path.append(name);
        if (isRegularFile(path)) return path;
    }
    return {};
}

bool FileUtils::getContents(std::string_view name, std::string& out) const {
    out.clear();
    const std::string path = fullPathForFilename(name);
    if (path.empty()) return false;
    // Counted before reading, so a file that is found but fails to read still counts.
    ++reads_;
    if (!readWhole(path, out)) return false;
    // The requested name decides on deciphering, not the resolved path.
    kvt::applyIfEnciphered(name, out);
    return true;
}

std::string FileUtils::getStringFromFile(std::string_view name) const {
    std::string out;
    getContents(name, out);
    return out;
}

bool FileUtils::readAbsolute(const std::string& path, std::string& out) const {
    ++reads_;
    if (!readWhole(path, out)) return false;
    kvt::applyIfEnciphered(path, out);
    return true;
}

std::string FileUtils::getWritablePath() const {
    // Empty means not yet chosen, which is why reset() clears it: the environment is then
    // consulted again.
    if (writablePath_.empty()) {
        writablePath_ = withSlash(defaultWritablePath());
        // A failure to create the folder is ignored and the path is still returned; it shows up
        // when a caller writes there.
        std::error_code ec;
        std::filesystem::create_directories(writablePath_, ec);
    }
    return writablePath_;
}

// An empty path leaves the member empty, so the next getWritablePath() goes back to the default.
void FileUtils::setWritablePath(const std::string& path) {
    writablePath_ = withSlash(path);
    std::error_code ec;
    std::filesystem::create_directories(writablePath_, ec);
}

}  // namespace engine
