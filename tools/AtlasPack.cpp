/*
 * Builds a placeholder texture atlas in memory from a text list of frame names and sizes. readList
 * produces the frames, pack gives them positions and works out the image size, and framePlist and
 * writePng then describe and draw that same layout. Both must therefore get the packed frames with
 * the size pack returned. Results are handed back in strings and vectors, and reading or writing
 * files is left to the caller.
 */
#include "AtlasPack.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <sstream>

#include "engine/platform/PreferencesXml.h"

namespace atlas {

// Frames are appended to the vector, so those read before a malformed line remain in it when this
// returns false.
bool readList(const std::string& text, std::vector<Frame>& frames, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        const size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream fields(line);
        Frame f;
        std::string rest;
        // Reading `rest` must fail: a fourth word, even a trailing comment, makes the line
        // malformed. A name therefore cannot contain spaces, and each side must be 1 to 4096.
        if (!(fields >> f.name >> f.width >> f.height) || (fields >> rest) || f.width <= 0 ||
            f.height <= 0 || f.width > 4096 || f.height > 4096) {
            error = "line " + std::to_string(number) + ": expected \"name width height\"";
            return false;
        }
        frames.push_back(f);
    }
    if (frames.empty()) {
        error = "no frames";
        return false;
    }
    return true;
}

// Keeps the given order and starts a new row when the next frame would not fit. With a limit of 64
// and padding 2, frames of 30x10, 30x20 and 50x5 land at (0,0), (32,0) and (0,22), and the image
// is 62x27.
void pack(std::vector<Frame>& frames, int maxWidth, int padding, int& width, int& height) {
    int widest = 0;
    for (const Frame& f : frames) widest = std::max(widest, f.width);
    const int limit = std::max(maxWidth, widest);
    int x = 0, y = 0, rowHeight = 0;
    width = 0;
    for (Frame& f : frames) {
        if (x > 0 && x + f.width > limit) {
            y += rowHeight + padding;
            x = 0;
            rowHeight = 0;
        }
        f.x = x;
        f.y = y;
        x += f.width + padding;
        rowHeight = std::max(rowHeight, f.height);
        // Measured to the frame's own edge, so the padding after the last frame of a row does not
        // widen the image.
        width = std::max(width, f.x + f.width);
    }
    height = y + rowHeight;
}

namespace {

std::string escapeXml(const std::string& s) {
    std::string out;
    engine::appendXmlEscaped(out, s);
    return out;
}

// libpng calls this for each piece of output; the io pointer is the string that writePng
// registered.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), length);
}

// A string has nothing to flush, but given a null function libpng would use its own, which expects
// a FILE.
void flushNothing(png_structp) {}

}  // namespace

// Frames are never rotated or trimmed, so the offset is zero and the source size equals the frame
// size. Names are escaped because an & or < would break the XML.
std::string framePlist(const std::vector<Frame>& frames, const std::string& textureFileName,
                       int width, int height) {
    std::ostringstream o;
    o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      << "<plist version=\"1.0\">\n<dict>\n  <key>frames</key>\n  <dict>\n";
    for (const Frame& f : frames) {
        o << "    <key>" << escapeXml(f.name) << "</key>\n    <dict>\n"
          << "      <key>frame</key><string>{{" << f.x << "," << f.y << "},{" << f.width << ","
          << f.height << "}}</string>\n"
          << "      <key>offset</key><string>{0,0}</string>\n"
          << "      <key>rotated</key><false/>\n"
          << "      <key>sourceColorRect</key><string>{{0,0},{" << f.width << "," << f.height
          << "}}</string>\n"
          << "      <key>sourceSize</key><string>{" << f.width << "," << f.height << "}</string>\n"
          << "    </dict>\n";
    }
    o << "  </dict>\n  <key>metadata</key>\n  <dict>\n"
      << "    <key>format</key><integer>2</integer>\n"
      << "    <key>size</key><string>{" << width << "," << height << "}</string>\n"
      << "    <key>textureFileName</key><string>" << escapeXml(textureFileName) << "</string>\n"
      << "  </dict>\n</dict>\n</plist>\n";
    return o.str();
}

bool writePng(const std::vector<Frame>& frames, int width, int height, std::string& out) {
    // Zeroed pixels leave the padding and unused row ends fully transparent.
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4,
                                      0);
    for (size_t i = 0; i < frames.size(); ++i) {
        const Frame& f = frames[i];
        // Shades stay within 64 to 255. Frame 0 gets 64 and the colour (64,191,192), frame 1 gets
        // 117 and (117,138,95). As 53 and 192 share no factor, the first 192 frames all differ.
        const auto shade = static_cast<unsigned char>(64 + (i * 53) % 192);
        for (int y = f.y; y < f.y + f.height; ++y) {
            for (int x = f.x; x < f.x + f.width; ++x) {
                // Four bytes per pixel, row by row. Nothing checks the bounds, so width and height
                // must cover every frame, as the size from pack does.
                unsigned char* p = &pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) +
                                            static_cast<size_t>(x)) *
                                           4];
                p[0] = shade;
                p[1] = static_cast<unsigned char>(255 - shade);
                p[2] = static_cast<unsigned char>((shade * 3) % 256);
                p[3] = 255;
            }
        }
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // An error inside libpng jumps back to this line, so both structures are released here.
    // `pixels` is created before the jump point and is freed normally on return. After a failure
    // `out` may already hold part of the image.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, appendBytes, flushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        png_write_row(png, &pixels[static_cast<size_t>(y) * static_cast<size_t>(width) * 4]);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace atlas
