// contact-sheet: every frame of a package's sheets in one labelled picture, for a person to
// look over the art.
#include <string>
#include <vector>

#include "IbSettings.h"
#include "tools/art/ContactSheet.h"
#include "tools/packtool/Verb.h"

namespace packtool {
namespace {

bool ContactSheet(const Args& args, Result& result) {
    const std::string& apk = args.positional[0];
    if (!InstallPackage(apk, ibsettings::kDataKey, result.error)) {
        return false;
    }
    std::vector<std::uint8_t> png;
    if (!art::MakeContactSheet(png, result.error) ||
        !WriteFile(args.positional[1], png.data(), png.size(), result.error)) {
        return false;
    }
    result.out = args.positional[1] + "\n";
    return true;
}

const VerbRegistration kContactSheet(
    {"contact-sheet",
     "draws every frame of a package's sprite sheets in one labelled picture",
     "APK OUT.png",
     {},
     2,
     ContactSheet});

}  // namespace
}  // namespace packtool
