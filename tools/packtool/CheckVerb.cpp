// check: loads every record file and level map of a package archive through the game's own
// readers (deciphering with --key when given), and checks its art (ArtStep.h). Success prints
// how many files loaded; failure prints one line per problem, or one line when the file is no
// package archive at all.
#include <string>

#include "tools/packtool/ArtStep.h"
#include "tools/packtool/PackCheck.h"
#include "tools/packtool/Verb.h"

namespace packtool {
namespace {

bool Check(const Args& args, Result& result) {
    const std::string& apk = args.positional[0];
    Key key{};
    if (!KeyOption(args, key, result.error) || !InstallPackage(apk, key, result.error)) {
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

const VerbRegistration kCheck({"check",
                               "loads a package through the game's readers and reports every "
                               "problem",
                               "[--key HEX] APK",
                               {"--key"},
                               1,
                               Check});

}  // namespace
}  // namespace packtool
