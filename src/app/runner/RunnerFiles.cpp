#include "app/runner/RunnerFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "app/AtlasTables.h"
#include "engine/platform/KeyValueStore.h"

namespace fs = std::filesystem;

namespace runner {
namespace {

// The game's setting table, the first table the data-loading scene reads.
constexpr const char* kSettingTable = "DataCsv/GameSetting.csv";
// Missing files named in an error; the rest are counted.
constexpr size_t kNamedMissing = 4;

bool isInside(const fs::path& path, const fs::path& folder) {
    if (folder.empty()) return false;
    std::error_code ec;
    const fs::path a = fs::weakly_canonical(path, ec);
    const fs::path b = fs::weakly_canonical(folder, ec);
    const auto [end, _] = std::mismatch(b.begin(), b.end(), a.begin(), a.end());
    return end == b.end();
}

// A stat of `name` inside the open folder `dir`: the launch checks some
// eighty files, and walking each one's whole path from the root cost more
// than the checks themselves.
bool isRegularFileIn(int dir, const std::string& name) {
    struct stat st;
    return ::fstatat(dir, name.c_str(), &st, 0) == 0 && S_ISREG(st.st_mode);
}

// The folder `path` opened for looking up names in it (links followed, as
// a stat does), or -1 when it is no folder.
struct OpenFolder {
    explicit OpenFolder(const std::string& path)
        : fd(::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)) {}
    ~OpenFolder() {
        if (fd >= 0) ::close(fd);
    }
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;
    const int fd;
};

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (size_t i = 0; i < names.size() && i < kNamedMissing; ++i)
        text += (i ? ", " : "") + names[i];
    if (names.size() > kNamedMissing)
        text += " and " + std::to_string(names.size() - kNamedMissing) + " more";
    return text;
}

// Why `dir` is no folder: it, or the nearest part of its path there is, is
// a file; else what the system said.
std::string whyNotMade(const std::string& dir) {
    std::error_code ec;
    for (fs::path at = dir; !at.empty(); at = at.parent_path()) {
        if (!fs::exists(at, ec)) continue;
        if (fs::is_directory(at, ec)) break;
        if (at == fs::path(dir)) return "is a file, not a folder";
        return "cannot be made: '" + at.string() + "' is a file, not a folder";
    }
    fs::create_directories(dir, ec);
    return "cannot be made" + (ec ? ": " + ec.message() : std::string());
}

// Creates, writes, syncs, closes and renames `probe`: 0, or the errno of the
// step that failed (a full disk may only show at the write, sync or close).
int probeError(const std::string& probe, const std::string& renamed) {
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return errno;
    const char text[] = "probe";
    int failed = 0;
    errno = 0;
    if (::write(fd, text, sizeof text - 1) != static_cast<ssize_t>(sizeof text - 1))
        failed = errno != 0 ? errno : EIO;
    if (failed == 0 && ::fsync(fd) != 0) failed = errno;
    if (::close(fd) != 0 && failed == 0) failed = errno;
    if (failed == 0 && ::rename(probe.c_str(), renamed.c_str()) != 0) failed = errno;
    return failed;
}

std::string cannotTakeAFile(const std::string& dir, int error) {
    return "the save folder '" + dir + "' cannot take a file (" + std::strerror(error) + ")";
}

}  // namespace

std::vector<std::string> assetCandidates(const std::string& exe, const std::string& buildDir,
                                         const std::string& sourceAssets) {
    std::vector<std::string> out{
        (fs::path(exe).parent_path().parent_path() / "share/saucebridge/assets").string()};
    if (isInside(exe, buildDir) && !sourceAssets.empty()) out.push_back(sourceAssets);
    return out;
}

bool findAssetRoot(const std::vector<std::string>& candidates, std::string& root,
                   std::string& error) {
    std::error_code ec;
    for (const std::string& c : candidates) {
        if (fs::is_directory(c, ec)) {
            root = c;
            return true;
        }
    }
    error = "no asset pack found; looked in ";
    for (size_t i = 0; i < candidates.size(); ++i) error += (i ? ", '" : "'") + candidates[i] + "'";
    error += " (--assets names another)";
    return false;
}

bool checkAssetPack(const std::string& root, std::string& error) {
    const OpenFolder folder(root);
    if (folder.fd < 0) {
        error = "the asset root '" + root + "' is not a readable folder";
        return false;
    }
    std::vector<std::string> needed{kSettingTable};
    for (const auto atlases : {AtlasTables::MapAtlases(0), AtlasTables::SharedAtlases()}) {
        for (const char* base : atlases) {
            needed.push_back(AtlasTables::ImageFile(base));
            needed.push_back(AtlasTables::FrameList(base));
        }
    }
    std::vector<std::string> missing;
    for (const std::string& name : needed) {
        if (!isRegularFileIn(folder.fd, name)) missing.push_back(name);
    }
    if (missing.empty()) return true;
    error = "the asset root '" + root + "' is not an asset pack: it lacks " + joined(missing);
    return false;
}

bool defaultSaveDir(const EnvLookup& env, std::string& dir, std::string& error) {
    auto set = [&](const char* name) {
        const char* value = env(name);
        return value && *value ? value : nullptr;
    };
    if (const char* own = set("SAUCEBRIDGE_DATA_DIR")) {
        dir = own;
    } else if (const char* home = set("HOME")) {
        dir = std::string(home) + "/.local/share/saucebridge";
    } else if (const char* data = set("XDG_DATA_HOME")) {
        dir = std::string(data) + "/saucebridge";
    } else {
        error =
            "no save folder: none of SAUCEBRIDGE_DATA_DIR, HOME and XDG_DATA_HOME is set (--save "
            "names one)";
        return false;
    }
    return true;
}

bool prepareSaveDir(const std::string& dir, std::string& error) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (fs::is_directory(dir, ec)) return true;
    error = "the save folder '" + dir + "' " + whyNotMade(dir);
    return false;
}

bool probeSaveDir(const std::string& dir, std::string& error) {
    const std::string probe = saveDirProbe(dir);
    const std::string renamed = probe + "-renamed";
    const int failed = probeError(probe, renamed);
    std::error_code ec;
    fs::remove(probe, ec);
    fs::remove(renamed, ec);
    if (failed != 0) error = cannotTakeAFile(dir, failed);
    return failed == 0;
}

bool takeLaunchSave(engine::KeyValueStore& store, const std::string& dir, std::string& error) {
    if (store.hasPendingChanges() && store.persist()) return true;
    return probeSaveDir(dir, error);
}

std::string saveDirProbe(const std::string& dir) {
    return (fs::path(dir) / (".saucebridge-probe-" + std::to_string(getpid()))).string();
}

}  // namespace runner
