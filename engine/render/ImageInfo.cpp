/*
 * Checks the PNG signature, then lets libpng parse the chunks that precede the image data, fed
 * from the caller's bytes through readFromMemory. Any libpng error jumps back to the setjmp in
 * readPngSize, which frees the libpng structures on both paths and writes the result only on
 * success.
 */
#include "engine/render/ImageInfo.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

namespace engine {
namespace {

struct MemoryReader {
    const unsigned char* data;
    size_t size;
    size_t pos;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    // pos never exceeds size, so the subtraction cannot wrap. With size 20 and pos 16, a request
    // for 13 bytes exceeds the 4 left, and png_error does not return.
    if (length > reader->size - reader->pos) {
        png_error(png, "truncated");
    }
    std::memcpy(out, reader->data + reader->pos, length);
    reader->pos += length;
}

// libpng reports through these instead of printing; errors unwind to the
// setjmp in readPngSize.
void onError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}
void onWarning(png_structp, png_const_charp) {}

}  // namespace

bool readPngSize(std::string_view bytes, ImageSize& out) {
    constexpr size_t kSignature = 8;
    // The length is tested first because png_sig_cmp would read eight bytes.
    if (bytes.size() < kSignature ||
        png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, kSignature) != 0) {
        return false;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    // Starts at 0, not after the signature: libpng has not been told of the earlier check and
    // reads those eight bytes again.
    MemoryReader reader{reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), 0};
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    bool ok = false;
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_set_read_fn(png, &reader, readFromMemory);
        png_read_info(png, info);
        width = png_get_image_width(png, info);
        height = png_get_image_height(png, info);
        // Set after the last call that can jump, so `ok` still holds false when an error lands
        // back at setjmp. The upper bound keeps the casts to int from overflowing.
        ok = width > 0 && height > 0 && width <= 0x7fffffffu && height <= 0x7fffffffu;
    }
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) return false;
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    return true;
}

}  // namespace engine
