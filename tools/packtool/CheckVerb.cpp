// check: loads every record file and level map of a package archive through the game's own
// readers, and checks its art (ArtStep.h). Success prints how many files loaded; failure
// prints one line per problem.
#include <string>

#include "tools/packtool/ArtStep.h"
#include "tools/packtool/PackCheck.h"
#include "tools/packtool/Verb.h"

namespace packtool {
namespace {

bool Check(const Args& args, Result& result) {
    const std::string& apk = args.positional[0];
    std::vector<unsigned char> bytes;
    if (!ReadFile(apk, bytes, result.error) || !InstallPackage(apk, result.error)) {
        return false;
    }

    Problems problems;
    int loaded = PackCheck(problems).Run();
    CheckArtOf(problems);
    if (!problems.Lines().empty()) {
        for (const std::string& line : problems.Lines()) {
            result.error += line + "\n";
        }
        result.error += apk + ": " + std::to_string(problems.Lines().size()) + " problems";
        return false;
    }
    result.out = apk + ": " + std::to_string(loaded) + " files load, no problems\n";
    return true;
}

const VerbRegistration kCheck({"check", "APK", {}, 1, Check});

}  // namespace
}  // namespace packtool
