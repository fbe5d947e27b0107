// Decodes arbitrary bytes as a JPEG with alpha, whole and cut by sizes taken from the input:
// every outcome must be a clean true or false.
#include <cstddef>
#include <cstdint>

#include "engine/image/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Image image;
    if (image.initWithImageData(data, size, engine::Image::kFmtJpgWithAlpha)) {
        volatile uint8_t last = image.getData()[image.getDataLen() - 1];
        (void)last;
    }
    if (size > 2) {
        image.initWithImageData(data, size, engine::Image::kFmtJpgWithAlpha, data[size - 1] % 40,
                                data[size - 2] % 40);
    }
    return 0;
}
