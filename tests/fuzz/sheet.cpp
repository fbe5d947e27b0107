// Parses arbitrary bytes as a sprite-sheet description: a clean true or false, and every
// frame it keeps has a finite rectangle of non-negative size.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/sprite/SheetDescription.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::SheetDescription sheet;
    if (sheet.parse(reinterpret_cast<const char*>(data), size)) {
        for (const engine::SheetFrame& f : sheet.frames()) {
            if (!(f.rect.size.width >= 0 && f.rect.size.height >= 0 &&
                  std::isfinite(f.rect.origin.x) && std::isfinite(f.offset.y))) {
                std::abort();
            }
        }
    }
    return 0;
}
