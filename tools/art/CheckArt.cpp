/*
 * Gathers every problem it finds in the installed art into one list instead of stopping at the
 * first. The sheet check empties and refills the engine's shared frame cache, and the frame check
 * then asks that same cache, so the sheets have to come first. Fonts, pictures and sounds do not
 * use the cache: their bytes are read through ReadResource or ReadPicture and decoded or counted
 * on the spot.
 */
#include "tools/art/CheckArt.h"

#include <set>

#include "engine/image/Image.h"
#include "engine/platform/FileUtils.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "foundation/Crypt.h"
#include "foundation/Text.h"
#include "tools/art/FixedNames.h"
#include "tools/art/Sound.h"

namespace art {
namespace {

using Problems = std::vector<std::pair<std::string, std::string>>;

// A trailing '*' stands for a series, which counts as present when its frame 1 or an unnumbered
// frame exists: "walk*" is met by "walk1.png" or "walk.png". Later numbers are not looked for.
bool HasFrame(const std::string& name) {
    auto* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    if (!name.empty() && name.back() == '*') {
        std::string base = name.substr(0, name.size() - 1);
        return cache->spriteFrameByName(base + "1.png") != nullptr ||
               cache->spriteFrameByName(base + ".png") != nullptr;
    }
    return cache->spriteFrameByName(name) != nullptr;
}

// The extension picks the decoder, and anything but jpg is tried as PNG. Empty bytes, which is how
// a missing file arrives, fail before the decoder is called.
bool Decodes(const std::vector<std::uint8_t>& bytes, const std::string& name,
             engine::Image& image) {
    int format = HasExtension(name, "jpg") ? engine::Image::kFmtJpg : engine::Image::kFmtPng;
    return !bytes.empty() && image.initWithImageData(bytes.data(), bytes.size(), format);
}

void CheckSheets(Problems& problems) {
    auto* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    // Frames left from an earlier load would otherwise hide that a sheet no longer holds them.
    cache->removeSpriteFrames();
    for (const FixedFile& f : FixedFiles()) {
        if (f.kind != "sheet") {
            continue;
        }
        std::string picture = f.name + "." + f.extension;
        engine::Image image;
        if (!Decodes(ReadResource(picture), picture, image)) {
            problems.emplace_back(picture, "is missing or does not decode");
            continue;
        }
        // Only noted: the sheet is still loaded below, so its frames are not reported as missing
        // on top of this.
        if (f.extension == "jpg" && image.hasAlpha()) {
            problems.emplace_back(picture, "has transparency, which a JPEG sheet cannot");
        }
        if (!cache->addSpriteFramesWithFile(f.name + ".plist", picture)) {
            problems.emplace_back(f.name + ".plist", "does not load as a sprite sheet");
        }
    }
}

// The cache does not tell which sheet should have held a missing frame, so these problems are
// filed under "sheets" and carry the frame's name.
void CheckFrames(const Content& content, Problems& problems) {
    for (const std::string& name : FixedFrames()) {
        if (!HasFrame(name)) {
            problems.emplace_back("sheets", "no fixed frame " + name);
        }
    }
    for (const std::string& name : ContentFrames(content)) {
        if (!HasFrame(name)) {
            problems.emplace_back("sheets", "no frame " + name + " that the content names");
        }
    }
}

void CheckFonts(const Content& content, Problems& problems) {
    for (const FixedFile& f : FixedFiles()) {
        if (f.kind != "font") {
            continue;
        }
        engine::Image image;
        if (!Decodes(ReadResource(f.name), f.name, image)) {
            problems.emplace_back(f.name, "is missing or does not decode");
            continue;
        }
        // The cell count below holds only if the cells fill the picture exactly, so a font that
        // fails here is not examined further.
        if (image.getWidth() % f.cellWidth != 0 || image.getHeight() % f.cellHeight != 0) {
            problems.emplace_back(f.name, "is not a whole number of " +
                                              std::to_string(f.cellWidth) + "x" +
                                              std::to_string(f.cellHeight) + " cells");
            continue;
        }
        int cells = (image.getWidth() / f.cellWidth) * (image.getHeight() / f.cellHeight);
        // Cells hold consecutive character codes from f.first on. A grid of 16 x 6 cells starting
        // at the space (32) ends at 32 + 96 - 1 = 127, past the "~" (126) that it needs.
        int last = f.first + cells - 1;
        // The default font shows every text of the record files and of the game (printable
        // ASCII); the battle's number font shows numbers and the energy's "/".
        std::string needed = f.first == ' ' ? "~" : "9";
        if (last < needed[0]) {
            problems.emplace_back(f.name, "ends before the character " + needed);
        }
        // Only a font that starts at the space is held against the texts of the content.
        if (f.first != ' ') {
            continue;
        }
        std::set<char> missing;
        for (const auto& [file, text] : content.texts) {
            for (char c : text) {
                // A byte above 127 is negative where char is signed, and then fails the lower
                // bound; the cast in the message turns it back into a code of 0 to 255. Control
                // characters such as a line break (10) lie below the space and fail as well.
                if (c < f.first || c > last) {
                    missing.insert(c);
                    if (missing.size() == 1) {
                        problems.emplace_back(
                            file, "uses a character that " + f.name + " has no cell for (code " +
                                      std::to_string(static_cast<unsigned char>(c)) + ")");
                    }
                }
            }
        }
    }
}

void CheckPictures(const Content& content, Problems& problems) {
    std::vector<std::string> pictures = ContentPictures(content);
    for (const FixedFile& f : FixedFiles()) {
        if (f.kind == "picture") {
            pictures.push_back(f.name);
        }
    }
    for (const std::string& name : pictures) {
        engine::Image image;
        if (!Decodes(ReadPicture(name), name, image)) {
            problems.emplace_back(name, "is missing or does not decode");
        }
    }
    for (const MapArt& map : content.maps) {
        engine::Image image;
        // A map of 10 x 8 needs a picture of 800 x 640 pixels. One that does not decode has no
        // size to compare and is passed over here.
        if (Decodes(ReadPicture(map.picture), map.picture, image) &&
            (image.getWidth() != map.width * 80 || image.getHeight() != map.height * 80)) {
            problems.emplace_back(map.picture, "is not the size of " + map.map);
        }
    }
}

void CheckSounds(Problems& problems) {
    for (const FixedFile& f : FixedFiles()) {
        if (f.kind == "sound" && CountMp3Frames(ReadResource(f.name)) == 0) {
            problems.emplace_back(f.name, "is missing or not MPEG audio");
        }
    }
}

}  // namespace

// A missing file and an empty one look the same to the callers: both give no bytes.
std::vector<std::uint8_t> ReadResource(const std::string& name) {
    std::size_t size = 0;
    auto data = engine::FileUtils::getFileData(name.c_str(), "rb", &size);
    return data ? std::vector<std::uint8_t>(data.get(), data.get() + size)
                : std::vector<std::uint8_t>();
}

std::vector<std::uint8_t> ReadPicture(const std::string& name) {
    // The plain file is read only when NAME.cpt gives no bytes.
    std::vector<std::uint8_t> bytes = ReadResource(name + ".cpt");
    if (bytes.empty()) {
        return ReadResource(name);
    }
    int plain =
        DecryptBuffer(reinterpret_cast<char*>(bytes.data()), static_cast<int>(bytes.size()));
    // The text is deciphered in place, so the buffer is cut to the length returned. A result of
    // zero or less leaves it empty, which the callers see as a picture that does not decode; the
    // plain file is not tried then.
    bytes.resize(plain > 0 ? static_cast<std::size_t>(plain) : 0);
    return bytes;
}

// Adds to the list without clearing it, and puts the problems met while the content was read ahead
// of those of the art.
void CheckArt(const Content& content, Problems& problems) {
    for (const std::string& p : content.problems) {
        problems.emplace_back("content", p);
    }
    CheckSheets(problems);
    CheckFrames(content, problems);
    CheckFonts(content, problems);
    CheckPictures(content, problems);
    CheckSounds(problems);
}

}  // namespace art
