// Asset files: an asset root made of search paths, the full path of an asset
// name, existence tests, whole-file reads and the writable directory for the
// saved state.
//
// Asset names are relative ("GameFonts/SelectLevelInfo.xml") and resolve
// against each search path in order, the first existing file winning. A name
// with a ".." component is refused (it could leave the asset root); an
// absolute name is taken as it is. Every read of a name ending in ".kvt" is
// deciphered (see Kvt.h), so callers always see plain bytes.
//
// Nothing here logs or throws: reads report a missing or unreadable file
// through their result, and the loaders built on them log one line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils& instance();

    // ---- asset root --------------------------------------------------------
    // The default is the folder in $SB_ASSET_ROOT, else "assets/".
    // Every stored search path ends with '/'.
    void setSearchPaths(const std::vector<std::string>& paths);
    // Adds one search path at the end (or at the front).
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
    // Shorthand for a single search path.
    void setAssetRoot(const std::string& path) { setSearchPaths({path}); }
    // Changes with every change of the search paths (never 0), so that what
    // was remembered of a name's resolution can tell it is stale (NameMemo.h).
    uint64_t searchPathsVersion() const { return searchPathsVersion_; }

    // The path of the first search path holding `name`, or "" when none does
    // (or the name is refused). An existing absolute name is returned as is.
    std::string fullPathForFilename(std::string_view name) const;
    bool isFileExist(std::string_view name) const { return !fullPathForFilename(name).empty(); }

    // ---- reads -------------------------------------------------------------
    // The bytes of an asset (binary-safe; ".kvt" deciphered); false when it is
    // missing or unreadable, leaving `out` empty.
    bool getContents(std::string_view name, std::string& out) const;
    // The same, returning "" on failure (text and binary alike).
    std::string getStringFromFile(std::string_view name) const;
    std::string getDataFromFile(std::string_view name) const { return getStringFromFile(name); }
    // A file at an absolute (or working-directory relative) path, not looked
    // up in the search paths; ".kvt" deciphered too.
    bool readAbsolute(const std::string& path, std::string& out) const;
    static bool isAbsolutePath(std::string_view path) {
        return !path.empty() && path.front() == '/';
    }

    // ---- saved state -------------------------------------------------------
    // The directory for the saved state, ending with '/'; created on first
    // use. Default: $SB_WRITABLE_PATH, else $XDG_DATA_HOME/saucebridge/, else
    // $HOME/.local/share/saucebridge/, else "./".
    std::string getWritablePath() const;
    void setWritablePath(const std::string& path);

    // Back to the defaults (tests).
    void reset();

    // Whole-file reads so far (getContents of a found file, readAbsolute):
    // lets tests and benchmarks see whether a use touched a file.
    size_t readCount() const { return reads_; }

private:
    FileUtils();
    static std::string withSlash(const std::string& path);

    std::vector<std::string> searchPaths_;
    uint64_t searchPathsVersion_ = 0;
    mutable std::string writablePath_;
    mutable size_t reads_ = 0;
};

}  // namespace engine
