// The desktop shell's automation script, read from a file the user names: any text either
// parses into events kept in frame order, each found again by its frame, or is refused with the
// line named.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "host/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto script =
        desktop::Script::Parse(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!script) {
        if (error.rfind("script line ", 0) != 0) {
            std::abort();
        }
        return 0;
    }
    long frame = 0;
    for (long asked = 1; asked <= 64; ++asked) {
        for (const desktop::ScriptEvent& event : script->At(asked)) {
            if (event.frame != asked || event.frame < frame) {
                std::abort();
            }
            frame = event.frame;
        }
    }
    return 0;
}
