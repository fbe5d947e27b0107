// records: a record-file container as JSON, parsed by CIni's own rules. One member per
// section, each an array of its records in file order, each record an object of its keys.
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Ini.h"
#include "tools/packtool/Json.h"
#include "tools/packtool/Verb.h"

namespace packtool {
namespace {

// Every value is written as a JSON string, numbers too, so the text stays as the record holds it.
// The separator is empty until one pair is out, so an empty record gives "{}".
std::string RecordJson(const CRecord& record) {
    std::string out = "{";
    const char* separator = "";
    for (const auto& [key, value] : record.GetValues()) {
        out += separator + JsonString(key) + ": " + JsonString(value);
        separator = ", ";
    }
    return out + "}";
}

// No sections is a case of its own, as the general path would leave a blank line between the
// braces.
std::string IniJson(const CIni& ini) {
    if (ini.GetSections().empty()) {
        return "{}\n";
    }
    std::string out = "{\n";
    const char* sectionSeparator = "";
    for (const auto& [name, section] : ini.GetSections()) {
        out += sectionSeparator;
        out += "  " + JsonString(name) + ": [";
        // The first record needs only a line break, later ones a comma before it. A section
        // without records closes on the same line, as "[]".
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
    std::vector<unsigned char> plain;
    if (!ReadContainer(args, args.positional[0], plain, result.error)) {
        return false;
    }
    // A view into plain, not a copy, so plain must outlive the parsing.
    std::string_view text(reinterpret_cast<const char*>(plain.data()), plain.size());
    result.out = IniJson(CIni::FromText(text));
    return true;
}

// The count of 1 is what lets Records read positional[0] without a check, since main refuses other
// counts.
const VerbRegistration kRecords({"records",
                                 "prints a record-file container as JSON",
                                 "[--key HEX] FILE",
                                 {"--key"},
                                 1,
                                 Records});

}  // namespace
}  // namespace packtool
