/*
 * Drives libpng over a memory buffer and writes the pixels straight into storage supplied by the
 * caller. decode() checks the signature, lets readHeader() settle the output shape, asks the
 * callback for a buffer, and has readRows() fill it through a table of row pointers. A libpng
 * error jumps back into whichever phase is running, which returns false, so decode() reaches its
 * single cleanup either way.
 */
#include "engine/image/PngReader.h"

#include <csetjmp>
#include <cstring>
#include <vector>

#include <png.h>

namespace engine {
namespace {

struct Source {
    const uint8_t* data;
    size_t size;
    size_t offset;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t count) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    // The offset never passes the size, so the subtraction cannot wrap, whereas offset + count
    // might. png_error() does not return, so the copy is skipped.
    if (count > source->size - source->offset) {
        png_error(png, "truncated");
    }
    std::memcpy(out, source->data + source->offset, count);
    source->offset += count;
}

// libpng requires that its error handler never return; the jump lands at the setjmp of the current
// phase.
[[noreturn]] void failDecode(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

struct Shape {
    int width = 0;
    int height = 0;
    int channels = 0;
};

// Reads the header and sets the transforms that bring every PNG to 8-bit RGB or RGBA. Each
// phase sets its own jump point and keeps no C++ object alive across libpng calls.
bool readHeader(png_structp png, png_infop info, Source& source, Shape& shape) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_read_fn(png, &source, readFromMemory);
    png_read_info(png, info);
    int colorType = png_get_color_type(png, info);
    int depth = png_get_bit_depth(png, info);
    if (colorType == PNG_COLOR_TYPE_PALETTE) {
        png_set_palette_to_rgb(png);
    }
    if (colorType == PNG_COLOR_TYPE_GRAY && depth < 8) {
        png_set_expand_gray_1_2_4_to_8(png);
    }
    // Covers palette transparency as well as a single transparent grey or RGB colour.
    if (png_get_valid(png, info, PNG_INFO_tRNS)) {
        png_set_tRNS_to_alpha(png);
    }
    if (depth == 16) {
        png_set_scale_16(png);
    }
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) {
        png_set_gray_to_rgb(png);
    }
    png_set_interlace_handling(png);
    // Must follow all the transform calls: it makes info describe the output, so a 4-bit palette
    // image with tRNS now reports 8 bits and 4 channels.
    png_read_update_info(png, info);
    shape.width = static_cast<int>(png_get_image_width(png, info));
    shape.height = static_cast<int>(png_get_image_height(png, info));
    shape.channels = png_get_channels(png, info);
    // Confirms that a row is exactly as long as the stride decode() uses, since libpng writes rows
    // without knowing the buffer's size.
    return png_get_bit_depth(png, info) == 8 && (shape.channels == 3 || shape.channels == 4) &&
           png_get_rowbytes(png, info) == static_cast<size_t>(shape.width) * shape.channels;
}

bool readRows(png_structp png, png_infop info, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_read_image(png, rows);
    // Reads on to the end of the file, so a PNG cut off after its pixel data still fails.
    png_read_end(png, info);
    return true;
}

}  // namespace

bool PngReader::decode(const uint8_t* data, size_t size, const Allocate& allocate) {
    if (data == nullptr || size < 8 || png_sig_cmp(data, 0, 8) != 0) {
        return false;
    }
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failDecode, ignoreWarning);
    if (png == nullptr) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    // Starts at 0 although the signature was already checked, because libpng reads those 8 bytes
    // again itself.
    Source source{data, size, 0};
    Shape shape;
    // Kept in this frame, outside the functions a jump can leave, so its destructor always runs.
    std::vector<png_bytep> rows;
    bool ok = readHeader(png, info, source, shape);
    if (ok) {
        uint8_t* pixels = allocate(shape.width, shape.height, shape.channels);
        ok = pixels != nullptr;
        if (ok) {
            size_t stride = static_cast<size_t>(shape.width) * shape.channels;
            rows.resize(static_cast<size_t>(shape.height));
            for (size_t y = 0; y < rows.size(); ++y) {
                rows[y] = pixels + y * stride;
            }
            ok = readRows(png, info, rows.data());
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return ok;
}

}  // namespace engine
