#include "engine/image/JpegReader.h"

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE
#include <cstring>

#include <jpeglib.h>

namespace engine {
namespace {

// The decoder state lives in one plain struct so that a longjmp out of libjpeg skips no C++
// destructor: every phase below that calls into libjpeg sets its own jump point first.
struct Decoder {
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    std::jmp_buf jump;
};

// Keeps a hostile progressive file from asking for more than a large picture needs.
constexpr long kMaxDecoderMemory = 512L * 1024 * 1024;

[[noreturn]] void failDecode(j_common_ptr info) {
    std::longjmp(reinterpret_cast<Decoder*>(info->client_data)->jump, 1);
}

// Level -1 is a warning: libjpeg only warns about damaged data (it pads a truncated file with
// grey), and a picture with made-up pixels is a failed picture. Trace levels are ignored.
void onMessage(j_common_ptr info, int level) {
    if (level < 0) {
        failDecode(info);
    }
}

void printNothing(j_common_ptr) {}

JpegColorSpace storedSpace(J_COLOR_SPACE space) {
    switch (space) {
        case JCS_GRAYSCALE:
            return JpegColorSpace::kGrayscale;
        case JCS_RGB:
            return JpegColorSpace::kRgb;
        case JCS_YCbCr:
            return JpegColorSpace::kYCbCr;
        case JCS_CMYK:
            return JpegColorSpace::kCmyk;
        case JCS_YCCK:
            return JpegColorSpace::kYcck;
        default:
            return JpegColorSpace::kUnknown;
    }
}

bool readHeader(Decoder& d, const uint8_t* data, size_t size, JpegHeader& header) {
    if (setjmp(d.jump)) {
        return false;
    }
    jpeg_create_decompress(&d.info);
    d.info.mem->max_memory_to_use = kMaxDecoderMemory;
    jpeg_mem_src(&d.info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&d.info, TRUE);
    header.width = static_cast<int>(d.info.image_width);
    header.height = static_cast<int>(d.info.image_height);
    header.components = d.info.num_components;
    header.stored = storedSpace(d.info.jpeg_color_space);
    return true;
}

bool start(Decoder& d) {
    if (setjmp(d.jump)) {
        return false;
    }
    J_COLOR_SPACE space = d.info.jpeg_color_space;
    if (space == JCS_GRAYSCALE || space == JCS_YCbCr || space == JCS_RGB) {
        d.info.out_color_space = JCS_RGB;
    }
    jpeg_start_decompress(&d.info);
    return d.info.output_components == 3;
}

bool readRows(Decoder& d, const JpegReader::RowSink& sink) {
    if (setjmp(d.jump)) {
        return false;
    }
    JSAMPARRAY row = (*d.info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&d.info),
                                                 JPOOL_IMAGE, d.info.output_width * 3, 1);
    while (d.info.output_scanline < d.info.output_height) {
        int y = static_cast<int>(d.info.output_scanline);
        if (jpeg_read_scanlines(&d.info, row, 1) != 1) {
            return false;
        }
        sink(y, row[0]);
    }
    jpeg_finish_decompress(&d.info);
    return true;
}

}  // namespace

bool JpegReader::decode(const uint8_t* data, size_t size, const HeaderCheck& accept,
                        const RowSink& sink) {
    if (data == nullptr || size == 0) {
        return false;
    }
    Decoder d;
    std::memset(&d, 0, sizeof d);
    d.info.err = jpeg_std_error(&d.errors);
    d.errors.error_exit = failDecode;
    d.errors.emit_message = onMessage;
    d.errors.output_message = printNothing;
    // client_data is read by the handlers; set before creation in case creation itself fails.
    d.info.client_data = &d;

    JpegHeader header;
    bool ok = readHeader(d, data, size, header) && accept(header) && start(d) && readRows(d, sink);
    jpeg_destroy_decompress(&d.info);
    return ok;
}

}  // namespace engine
