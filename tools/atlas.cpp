// atlas: builds placeholder art from lists of names and sizes, so the sample
// asset pack can grow by editing lists.
//   atlas LIST OUT_BASE [--kvt] [--max-width N] [--padding N]
// writes OUT_BASE.plist (the frame list) and OUT_BASE.png, or with --kvt the
// image enciphered as OUT_BASE.kvt.
//   atlas --images LIST OUT_DIR
// writes every listed name as a PNG of its own under OUT_DIR (folders made).
// A LIST has one "name width height" line per frame or image ('#' starts a
// comment line).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "AtlasPack.h"
#include "engine/resources/Kvt.h"

namespace {

bool writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    return out && out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

int usage() {
    std::fprintf(stderr,
                 "usage: atlas LIST OUT_BASE [--kvt] [--max-width N] [--padding N]\n"
                 "       atlas --images LIST OUT_DIR\n");
    return 2;
}

bool readListFile(const std::string& path, std::vector<atlas::Frame>& frames) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "atlas: cannot read %s\n", path.c_str());
        return false;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    if (!atlas::readList(text, frames, error)) {
        std::fprintf(stderr, "atlas: %s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

// One PNG per listed name, each a single frame of its own size.
int writeImages(const std::string& listPath, const std::string& outDir) {
    std::vector<atlas::Frame> frames;
    if (!readListFile(listPath, frames)) return 1;
    for (atlas::Frame frame : frames) {
        if (frame.name.find("..") != std::string::npos || frame.name.front() == '/') {
            std::fprintf(stderr, "atlas: %s: names stay inside the output folder\n",
                         frame.name.c_str());
            return 1;
        }
        frame.x = frame.y = 0;
        std::string png;
        const std::string path = outDir + "/" + frame.name;
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
        if (!atlas::writePng({frame}, frame.width, frame.height, png) || !writeFile(path, png)) {
            std::fprintf(stderr, "atlas: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    std::printf("atlas: %zu images under %s\n", frames.size(), outDir.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--images") return writeImages(argv[2], argv[3]);
    if (argc < 3) return usage();
    const std::string listPath = argv[1];
    const std::string base = argv[2];
    bool kvt = false;
    int maxWidth = 1024;
    int padding = 2;
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--kvt") {
            kvt = true;
        } else if ((arg == "--max-width" || arg == "--padding") && i + 1 < argc) {
            const int value = std::atoi(argv[++i]);
            if (value < 0 || value > 8192) return usage();
            (arg == "--padding" ? padding : maxWidth) = value;
        } else {
            return usage();
        }
    }
    std::vector<atlas::Frame> frames;
    if (!readListFile(listPath, frames)) return 1;
    int width = 0, height = 0;
    atlas::pack(frames, maxWidth, padding, width, height);
    std::string png;
    if (!atlas::writePng(frames, width, height, png)) {
        std::fprintf(stderr, "atlas: cannot encode the image\n");
        return 1;
    }
    if (kvt) engine::kvt::apply(png);
    const std::string imagePath = base + (kvt ? ".kvt" : ".png");
    const size_t slash = imagePath.rfind('/');
    const std::string imageName =
        slash == std::string::npos ? imagePath : imagePath.substr(slash + 1);
    if (!writeFile(imagePath, png) ||
        !writeFile(base + ".plist", atlas::framePlist(frames, imageName, width, height))) {
        std::fprintf(stderr, "atlas: cannot write %s.*\n", base.c_str());
        return 1;
    }
    std::printf("atlas: %zu frames, %dx%d, %s\n", frames.size(), width, height, imagePath.c_str());
    return 0;
}
