// Decodes arbitrary bytes as PNG and as JPEG: every outcome must be a clean true or false.
#include <cstddef>
#include <cstdint>

#include "engine/image/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Image image;
    if (image.initWithImageData(data, size, engine::Image::kFmtPng)) {
        volatile uint8_t first = image.getData()[0];
        (void)first;
    }
    image.initWithImageData(data, size, engine::Image::kFmtJpg);
    return 0;
}
