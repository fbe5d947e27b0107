/*
 * Encodes a Picture as PNG or JPEG in memory through libpng and libjpeg, in the colour kinds and
 * depths the tests ask for. Both writers follow one path: the caller owns the buffers and the
 * library's structures, an encode function sets the jump point and drives the library, and the
 * caller then cleans up whether it worked or not. Library errors return by longjmp, so the encode
 * functions must hold no locals with destructors. A failed encode gives an empty vector.
 */
#include "support/PictureWriter.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <jpeglib.h>
#include <png.h>

namespace testsupport {

// Does no clipping of its own. A width or height of 0 or less paints nothing.
void Picture::fill(int x, int y, int w, int h, Rgba colour) {
    for (int row = y; row < y + h; ++row) {
        for (int col = x; col < x + w; ++col) {
            at(col, row) = colour;
        }
    }
}

namespace {

// libpng hands over the file piece by piece; the I/O pointer is the vector given to
// png_set_write_fn.
void appendBytes(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

// An empty function instead of null, because for null libpng falls back to its own flush, which
// takes the I/O pointer for a FILE*.
void flushNothing(png_structp) {}

int channelsOf(PngKind kind) {
    switch (kind) {
        case PngKind::kRgb:
            return 3;
        case PngKind::kRgba:
            return 4;
        case PngKind::kGrayAlpha:
            return 2;
        case PngKind::kGray:
        // A palette pixel is a single sample, its index.
        case PngKind::kPalette:
            return 1;
    }
    return 0;
}

int colorTypeOf(PngKind kind) {
    switch (kind) {
        case PngKind::kRgb:
            return PNG_COLOR_TYPE_RGB;
        case PngKind::kRgba:
            return PNG_COLOR_TYPE_RGBA;
        case PngKind::kGray:
            return PNG_COLOR_TYPE_GRAY;
        case PngKind::kGrayAlpha:
            return PNG_COLOR_TYPE_GRAY_ALPHA;
        case PngKind::kPalette:
            return PNG_COLOR_TYPE_PALETTE;
    }
    return 0;
}

// Rows in the layout libpng writes: one byte per sample below 8 bits (packed by libpng),
// big-endian pairs at 16 bits.
std::vector<std::vector<uint8_t>> buildRows(const Picture& p, const PngOptions& o,
                                            const std::vector<Rgba>& palette) {
    int channels = channelsOf(o.kind);
    int sampleBytes = o.bitDepth == 16 ? 2 : 1;
    std::vector<std::vector<uint8_t>> rows(p.height);
    for (int y = 0; y < p.height; ++y) {
        auto& row = rows[y];
        row.reserve(size_t(p.width) * channels * sampleBytes);
        for (int x = 0; x < p.width; ++x) {
            const Rgba& c = p.at(x, y);
            std::vector<uint8_t> samples;
            switch (o.kind) {
                case PngKind::kRgb:
                    samples = {c.r, c.g, c.b};
                    break;
                case PngKind::kRgba:
                    samples = {c.r, c.g, c.b, c.a};
                    break;
                case PngKind::kGray:
                    samples = {c.r};
                    break;
                case PngKind::kGrayAlpha:
                    samples = {c.r, c.a};
                    break;
                case PngKind::kPalette:
                    // prepare enters each colour once, so at most one index matches. The index has
                    // to fit the bit depth chosen in the options.
                    for (size_t i = 0; i < palette.size(); ++i) {
                        if (palette[i] == c) {
                            samples = {uint8_t(i)};
                        }
                    }
                    break;
            }
            for (uint8_t s : samples) {
                if (o.bitDepth == 16) {
                    // Multiplying by 257 repeats the byte, so 0xAB becomes 0xABAB and 255 becomes
                    // 65535, the full range. The high byte goes first, as PNG stores it.
                    unsigned wide = s * 257u;
                    row.push_back(uint8_t(wide >> 8));
                    row.push_back(uint8_t(wide));
                } else if (o.bitDepth < 8 && o.kind != PngKind::kPalette) {
                    // Keeps the top bits of the sample: 200 at 4 bits is 200 >> 4 = 12. Palette
                    // indices skip this, since shifting would change which entry they name.
                    row.push_back(uint8_t(s >> (8 - o.bitDepth)));
                } else {
                    row.push_back(s);
                }
            }
        }
    }
    return rows;
}

// libpng does not allow its error handler to return, so this jumps to the setjmp in encodePng.
[[noreturn]] void onPngError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}
// Replaces libpng's default, which prints warnings to stderr.
void onPngWarning(png_structp, png_const_charp) {}

// What libpng needs, prepared outside the function that sets the jump point, so that a longjmp
// skips no destructor.
struct PngInput {
    std::vector<png_color> entries;
    std::vector<png_byte> alphas;
    bool withTrns = false;
    png_color_16 key{};
    std::vector<std::vector<uint8_t>> rows;
    std::vector<png_bytep> pointers;
};

PngInput prepare(const Picture& p, const PngOptions& o) {
    PngInput in;
    std::vector<Rgba> palette;
    if (o.kind == PngKind::kPalette) {
        // Colours enter the palette in order of first appearance: red, blue, red gives two entries
        // and the indices 0, 1, 0. entries and alphas grow together, so one index serves both.
        for (const Rgba& c : p.pixels) {
            bool known = false;
            for (const Rgba& e : palette) {
                known = known || e == c;
            }
            if (!known) {
                palette.push_back(c);
                in.entries.push_back({c.r, c.g, c.b});
                in.alphas.push_back(c.a);
                in.withTrns = in.withTrns || c.a != 255;
            }
        }
        // The option forces a tRNS chunk even when all the entries are opaque.
        in.withTrns = in.withTrns || o.transparentKey;
    } else if (o.transparentKey) {
        in.withTrns = true;
        // The key is the colour of the first pixel with alpha 0. If there is none it stays 0,
        // which is black, and is written all the same.
        for (const Rgba& c : p.pixels) {
            if (c.a == 0) {
                // The same scaling as in buildRows, so that the key equals the samples written:
                // 200 becomes 51400 at 16 bits and 12 at 4 bits.
                int scale = o.bitDepth == 16 ? 257 : 1;
                int shift = o.bitDepth < 8 ? 8 - o.bitDepth : 0;
                in.key.red = png_uint_16((c.r >> shift) * scale);
                in.key.green = png_uint_16((c.g >> shift) * scale);
                in.key.blue = png_uint_16((c.b >> shift) * scale);
                in.key.gray = in.key.red;
                break;
            }
        }
    }
    in.rows = buildRows(p, o, palette);
    // Taken once the rows are complete. Returning the struct may move the outer vectors, but the
    // row buffers stay where they are and the pointers hold.
    for (auto& row : in.rows) {
        in.pointers.push_back(row.data());
    }
    return in;
}

bool encodePng(png_structp png, png_infop info, const Picture& p, const PngOptions& o, PngInput& in,
               std::vector<uint8_t>& out) {
    // The first pass returns 0 and goes on; an error in a later libpng call comes back here with
    // 1.
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_write_fn(png, &out, appendBytes, flushNothing);
    png_set_IHDR(png, info, png_uint_32(p.width), png_uint_32(p.height), o.bitDepth,
                 colorTypeOf(o.kind), o.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The palette and transparency must be set before png_write_info, which writes the chunks that
    // precede the image data.
    if (o.kind == PngKind::kPalette) {
        png_set_PLTE(png, info, in.entries.data(), int(in.entries.size()));
        if (in.withTrns) {
            png_set_tRNS(png, info, in.alphas.data(), int(in.alphas.size()), nullptr);
        }
    } else if (in.withTrns) {
        png_set_tRNS(png, info, nullptr, 0, &in.key);
    }
    png_write_info(png, info);
    if (o.bitDepth < 8) {
        // buildRows gives one byte per sample, and this has libpng pack them, eight to a byte at 1
        // bit.
        png_set_packing(png);
    }
    // Takes the whole image at once and makes the Adam7 passes itself when interlacing is on.
    png_write_image(png, in.pointers.data());
    png_write_end(png, info);
    return true;
}

}  // namespace

std::vector<uint8_t> writePng(const Picture& picture, const PngOptions& options) {
    PngInput in = prepare(picture, options);
    std::vector<uint8_t> out;
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, onPngError, onPngWarning);
    png_infop info = png_create_info_struct(png);
    bool ok = encodePng(png, info, picture, options, in, out);
    png_destroy_write_struct(&png, &info);
    // After an error out may hold the start of a file, which is dropped.
    return ok ? out : std::vector<uint8_t>{};
}

namespace {

// errors has to stay the first member: libjpeg knows only the jpeg_error_mgr, and onJpegError
// casts its address back to the whole trap.
struct JpegTrap {
    jpeg_error_mgr errors;
    std::jmp_buf jump;
};

[[noreturn]] void onJpegError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegTrap*>(info->err)->jump, 1);
}

bool encodeJpeg(jpeg_compress_struct& c, JpegTrap& trap, const Picture& p, JpegKind kind,
                int quality, bool progressive, std::vector<uint8_t>& row, unsigned char** buffer,
                unsigned long* size) {
    if (setjmp(trap.jump)) {
        return false;
    }
    // Comes after setjmp so that its own errors are caught too. It needs c.err, which writeJpeg
    // has set by then.
    jpeg_create_compress(&c);
    // libjpeg allocates the output with malloc and enlarges it as needed; writeJpeg frees it.
    jpeg_mem_dest(&c, buffer, size);
    c.image_width = JDIMENSION(p.width);
    c.image_height = JDIMENSION(p.height);
    switch (kind) {
        case JpegKind::kGray:
            c.input_components = 1;
            c.in_color_space = JCS_GRAYSCALE;
            break;
        case JpegKind::kCmyk:
            c.input_components = 4;
            c.in_color_space = JCS_CMYK;
            break;
        default:
            c.input_components = 3;
            c.in_color_space = JCS_RGB;
            break;
    }
    // Reads in_color_space to choose the stored form, so the input format must be set first. RGB
    // input is stored as YCbCr by default.
    jpeg_set_defaults(&c);
    if (kind == JpegKind::kStoredRgb) {
        // Overrides that default so the file keeps plain RGB components.
        jpeg_set_colorspace(&c, JCS_RGB);
    }
    jpeg_set_quality(&c, quality, TRUE);
    // Factors of 1 turn off chroma subsampling, which for YCbCr would by default share one colour
    // sample among 2 x 2 pixels and smear sharp edges.
    for (int i = 0; i < c.num_components; ++i) {
        c.comp_info[i].h_samp_factor = 1;
        c.comp_info[i].v_samp_factor = 1;
    }
    if (progressive) {
        // The scan script depends on the components and colour space, so it comes after both are
        // settled.
        jpeg_simple_progression(&c);
    }
    jpeg_start_compress(&c, TRUE);
    // The row belongs to writeJpeg, so a longjmp out of this function skips no destructor.
    row.assign(size_t(p.width) * c.input_components, 0);
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const Rgba& px = p.at(x, y);
            uint8_t* out = &row[size_t(x) * c.input_components];
            if (kind == JpegKind::kGray) {
                out[0] = px.r;
            } else if (kind == JpegKind::kCmyk) {
                // Inks are the complements of the channels, with no black: red (255,0,0) becomes
                // 0,255,255,0.
                out[0] = uint8_t(255 - px.r);
                out[1] = uint8_t(255 - px.g);
                out[2] = uint8_t(255 - px.b);
                out[3] = 0;
            } else {
                out[0] = px.r;
                out[1] = px.g;
                out[2] = px.b;
            }
        }
        JSAMPROW pointer = row.data();
        jpeg_write_scanlines(&c, &pointer, 1);
    }
    jpeg_finish_compress(&c);
    return true;
}

}  // namespace

std::vector<uint8_t> writeJpeg(const Picture& picture, JpegKind kind, int quality,
                               bool progressive) {
    jpeg_compress_struct c{};
    JpegTrap trap{};
    c.err = jpeg_std_error(&trap.errors);
    // jpeg_std_error fills in all the handlers, so the replacement comes after it. The default
    // error_exit would end the test program.
    trap.errors.error_exit = onJpegError;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    std::vector<uint8_t> row;
    bool ok = encodeJpeg(c, trap, picture, kind, quality, progressive, row, &buffer, &size);
    jpeg_destroy_compress(&c);
    std::vector<uint8_t> out;
    if (ok && buffer != nullptr) {
        out.assign(buffer, buffer + size);
    }
    // The buffer came from malloc inside libjpeg, hence free; null is allowed.
    std::free(buffer);
    return out;
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // A stream that failed to open ignores the write and stays failed, so this one check covers
    // the open as well.
    return bool(file);
}

}  // namespace testsupport
