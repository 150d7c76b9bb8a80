// Image headers, read with libpng without decoding any pixel.
#pragma once

#include <string_view>

namespace engine {

struct ImageSize {
    int width = 0;
    int height = 0;
};

// The size in a PNG's header; false (leaving `out` as is) for bytes that are
// not a well-formed PNG start (signature, IHDR, positive size).
bool readPngSize(std::string_view bytes, ImageSize& out);

}  // namespace engine
