/*
 * Turns raw pixel arrays into PNG or JPEG bytes without touching the disk. Each encoder checks the
 * dimensions against the array, sets up the library's state and passes the calls that can fail to
 * a row-writing helper. That helper holds the setjmp point, and the installed error handler jumps
 * back to it, which makes the helper return false. The encoder owns the vectors and the library
 * structs, so it cleans up and sets the error text after either outcome.
 */
#include "tools/art/PictureFile.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
#include <png.h>

namespace art {
namespace {

void AppendPng(png_structp png, png_bytep data, png_size_t size) {
    // The io pointer is the output vector that EncodePng registers. libpng delivers the file in
    // pieces, so each call appends.
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

// Passing null instead would select libpng's stdio flush, which takes the io pointer for a FILE.
void FlushNothing(png_structp) {}

// libpng requires that its error handler never returns. The jump lands in WritePngRows, where
// setjmp then yields 1.
[[noreturn]] void PngFailed(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void PngWarning(png_structp, png_const_charp) {}

// Runs the libpng calls in a frame of their own with nothing to destroy, so that its error
// jump skips no destructor.
bool WritePngRows(png_structp png, png_infop info, png_bytep* rows, int width, int height,
                  int colourType) {
    if (setjmp(png_jmpbuf(png))) {
        // Reached only by the jump from PngFailed; the direct call of setjmp yields 0.
        return false;
    }
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Level 6 with the "up" and "sub" filters packs flat art almost as well as level 9 at a
    // fraction of the time, which the default build pays on every run.
    png_set_compression_level(png, 6);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB | PNG_FILTER_UP);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

// The manager must stay the first member: JpegFailed gets a pointer to it and casts that to the
// whole struct.
struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// Replaces libjpeg's default handler, which would end the process.
[[noreturn]] void JpegFailed(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

bool WriteJpegRows(jpeg_compress_struct& info, JpegError& error, const std::uint8_t* pixels,
                   int width, int height, int quality, unsigned char** buffer,
                   unsigned long* size) {
    if (setjmp(error.jump)) {
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, buffer, size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space and reset the quantisation tables, so the
    // colour space is set before them and the quality after.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    // The library advances next_scanline itself. In a picture 100 pixels wide, row 2 starts at
    // byte 2 * 100 * 3 = 600.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(pixels + std::size_t(info.next_scanline) * width * 3);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    return true;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const std::vector<std::uint8_t>& pixels, int width, int height,
                                    int bytesPerPixel, std::string& error) {
    std::vector<std::uint8_t> out;
    // The product is taken in size_t so that large sides do not overflow int. A 10 by 4 RGBA
    // picture must have exactly 160 bytes.
    if (width <= 0 || height <= 0 || (bytesPerPixel != 3 && bytesPerPixel != 4) ||
        pixels.size() != std::size_t(width) * height * bytesPerPixel) {
        error = "picture of a wrong size";
        return out;
    }
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngFailed, PngWarning);
    png_infop info = png == nullptr ? nullptr : png_create_info_struct(png);
    // The row table lives here because a jump out of WritePngRows would skip its destructor there.
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        rows[y] = const_cast<png_bytep>(pixels.data() + std::size_t(y) * width * bytesPerPixel);
    }
    bool ok = info != nullptr;
    if (ok) {
        png_set_write_fn(png, &out, AppendPng, FlushNothing);
        ok = WritePngRows(png, info, rows.data(), width, height,
                          bytesPerPixel == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB);
    }
    png_destroy_write_struct(&png, &info);
    if (!ok) {
        error = "libpng refused the picture";
        // Some bytes may have been appended before the failure, and callers expect an empty
        // result.
        out.clear();
    }
    return out;
}

std::vector<std::uint8_t> EncodeJpeg(const std::vector<std::uint8_t>& pixels, int width, int height,
                                     int quality, std::string& error) {
    std::vector<std::uint8_t> out;
    if (width <= 0 || height <= 0 || pixels.size() != std::size_t(width) * height * 3) {
        error = "picture of a wrong size";
        return out;
    }
    jpeg_compress_struct info{};
    JpegError jpegError{};
    info.err = jpeg_std_error(&jpegError.manager);
    jpegError.manager.error_exit = JpegFailed;
    // Starting from null makes libjpeg allocate the buffer with malloc; releasing it is left to
    // the caller.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    if (WriteJpegRows(info, jpegError, pixels.data(), width, height, quality, &buffer, &size)) {
        out.assign(buffer, buffer + size);
    } else {
        error = "libjpeg refused the picture";
    }
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

}  // namespace art
