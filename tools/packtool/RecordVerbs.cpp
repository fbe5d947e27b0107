// records: a record-file container as JSON, parsed by CIni's own rules. One member per
// section, each an array of its records in file order, each record an object of its keys.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Crypt.h"
#include "foundation/Ini.h"
#include "tools/packtool/Json.h"
#include "tools/packtool/Verb.h"

namespace packtool {
namespace {

std::string RecordJson(const CRecord& record) {
    std::string out = "{";
    const char* separator = "";
    for (const auto& [key, value] : record.GetValues()) {
        out += separator + JsonString(key) + ": " + JsonString(value);
        separator = ", ";
    }
    return out + "}";
}

std::string IniJson(const CIni& ini) {
    if (ini.GetSections().empty()) {
        return "{}\n";
    }
    std::string out = "{\n";
    const char* sectionSeparator = "";
    for (const auto& [name, section] : ini.GetSections()) {
        out += sectionSeparator;
        out += "  " + JsonString(name) + ": [";
        const char* separator = "\n";
        for (const CRecord& record : section.GetRecords()) {
            out += separator;
            out += "    " + RecordJson(record);
            separator = ",\n";
        }
        out += section.GetRecords().empty() ? "]" : "\n  ]";
        sectionSeparator = ",\n";
    }
    return out + "\n}\n";
}

bool Records(const Args& args, Result& result) {
    Key key{};
    std::vector<unsigned char> bytes;
    if (!KeyOption(args, key, result.error) || !ReadFile(args.positional[0], bytes, result.error)) {
        return false;
    }
    Crypt::bf cipher;
    cipher.SetKey(key.data(), key.size());
    int plain = bytes.size() > INT32_MAX
                    ? -1
                    : cipher.Decrypt(bytes.data(), static_cast<int>(bytes.size()));
    if (plain < 0) {
        result.error = args.positional[0] + " does not decipher (damaged, or another key)";
        return false;
    }
    std::string_view text(reinterpret_cast<const char*>(bytes.data()),
                          static_cast<std::size_t>(plain));
    result.out = IniJson(CIni::FromText(text));
    return true;
}

const VerbRegistration kRecords({"records", "[--key HEX] FILE", {"--key"}, 1, Records});

}  // namespace
}  // namespace packtool
