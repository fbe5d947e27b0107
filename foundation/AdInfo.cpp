/*
 * Both constructors open a CIni, take the first record of one section and copy its texts into the
 * public fields, returning early when there is none. AdBarInfo reads from the folder it is given,
 * AdInfo from the writable directory. One shared helper holds the path rule behind both
 * GetFileName methods.
 */
#include "foundation/AdInfo.h"

#include "engine/platform/FileUtils.h"
#include "foundation/Ini.h"

namespace {

std::string Text(const char* text) {
    return text ? text : "";
}

std::string PromotionFileName(const std::string& dir, const std::string& name) {
    if (!dir.empty()) {
        // Plain concatenation, so dir has to bring its own trailing separator.
        return dir + name;
    }
    return engine::FileUtils::fullPathFromRelativePath(
        engine::FileUtils::removeSuffixFromFile(name));
}

bool IsPlainFileName(const std::string& name) {
    // Two dots anywhere count, so "a..b.png" is refused as well.
    return name.find_first_of("/\\") == std::string::npos && name.find("..") == std::string::npos;
}

int ModeOf(const std::string& text) {
    if (text == "none") {
        return AdBarInfo::kNone;
    }
    if (text == "ad") {
        return AdBarInfo::kAd;
    }
    if (text == "self") {
        return AdBarInfo::kSelf;
    }
    return AdBarInfo::kOther;
}

}  // namespace

std::string UnescapeNewlines(std::string text) {
    // The search resumes at the line feed just written, which cannot match again, so the loop ends
    // after one pass over the text.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) {
        text.replace(at, 2, "\n");
    }
    return text;
}

AdBarInfo::AdBarInfo(const char* name, const char* dir) {
    const std::string folder = Text(dir);
    CIni ini((folder + Text(name)).c_str());
    CSection* section = ini.GetSection("ad");
    const CRecord* record = section ? section->First() : nullptr;
    if (record == nullptr) {
        return;
    }
    const std::string file = record->ToString("picture");
    if (IsPlainFileName(file)) {
        picture = folder + file;
    }
    url = record->ToString("url");
    mode = ModeOf(UnescapeNewlines(record->ToString("mode")));
}

std::string AdBarInfo::GetFileName(const std::string& dir, std::string name) const {
    return PromotionFileName(dir, name);
}

AdInfo::AdInfo(const char* file) {
    const std::string writable = engine::FileUtils::getWriteablePath();
    // An empty writable path makes GetFileName fall back to the engine's full path for the file.
    CIni ini(GetFileName(writable, Text(file)).c_str());
    CSection* section = ini.GetSection("game");
    const CRecord* record = section ? section->First() : nullptr;
    if (record == nullptr) {
        return;
    }
    icon = GetFileName(writable, "icon.png");
    name = UnescapeNewlines(record->ToString("name"));
    info = UnescapeNewlines(record->ToString("info"));
    url = record->ToString("url");
}

std::string AdInfo::GetFileName(const std::string& dir, std::string name) const {
    return PromotionFileName(dir, name);
}
