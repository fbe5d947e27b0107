// The record-file parser, through its plain-text seam (the cipher in front of it has its own
// target): any text parses, and every reader answers on every record.
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/Ini.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CIni ini = CIni::FromText(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const auto& entry : ini.GetSections()) {
        CSection* section = ini.GetSection(entry.first);
        for (CRecord* record = section->First(); record; record = section->Next()) {
            for (const auto& value : record->GetValues()) {
                int a = 0;
                int b = 0;
                std::string text;
                record->ToInt(value.first, a, b);
                record->ToStringAndInt(value.first, text, a);
                (void)record->ToInt(value.first);
                (void)record->ToDouble(value.first);
            }
        }
    }
    return 0;
}
