// A fresh directory for one test, removed with everything in it afterwards,
// and the small file helpers tests use around it.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace engine::testing {

class TempDir {
public:
    // Throws when no directory can be made, so a test never writes beside
    // an empty path.
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sb-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("TempDir: mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

    // Writes `bytes` under the directory (making subfolders); returns the path.
    // A name that leads out of the directory (absolute, or up through "..")
    // throws: a test never writes beside its own folder.
    std::string write(const std::string& name, const std::string& bytes) const {
        const std::filesystem::path relative = std::filesystem::path(name).lexically_normal();
        if (relative.is_absolute() || relative.empty() || *relative.begin() == "..")
            throw std::invalid_argument("TempDir: '" + name + "' leads out of " + path_);
        const std::string full = file(name);
        std::filesystem::create_directories(std::filesystem::path(full).parent_path());
        std::ofstream(full, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return full;
    }

private:
    std::string path_;
};

inline std::string readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeWholeFile(const std::string& path, const std::string& contents) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << contents;
}

inline bool fileExists(const std::string& path) {
    return std::filesystem::exists(path);
}

}  // namespace engine::testing
