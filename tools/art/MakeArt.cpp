/*
 * Produces the game's art files in memory from recipes and content. MakeArt reads the recipes,
 * draws the fixed frames and the units' frames into lists keyed by sheet, and checks the names
 * before anything is packed. PackSheets then uses up those lists, MakeFiles makes the fonts,
 * pictures and sounds, and MakeContentPictures adds the maps and icons. The steps append to one
 * list of files and share one error text, which must be empty at the start because later steps
 * take a message in it as failure.
 */
#include "tools/art/MakeArt.h"

#include <map>
#include <set>

#include "content/SkillData.h"
#include "tools/art/Buttons.h"
#include "tools/art/FixedArt.h"
#include "tools/art/FixedNames.h"
#include "tools/art/PictureFile.h"
#include "tools/art/Pictures.h"
#include "tools/art/Recipe.h"
#include "tools/art/Sheet.h"
#include "tools/art/Sound.h"
#include "tools/art/Units.h"

namespace art {
namespace {

// Where the content frames go; the fixed ones name their sheet in their recipes (those drawn
// right after a unit name its sheet, so that the unit and they share a draw call).
constexpr const char* kTowerSheet = "res3";
constexpr const char* kEnemySheet = "res4";
constexpr const char* kShotSheet = "res5";

// Whether a frame list holds the name; "NAME*" asks for NAME1.png or NAME.png.
bool Holds(const std::set<std::string>& drawn, const std::string& name) {
    // back() needs a character to look at, so an empty name is ruled out first.
    if (!name.empty() && name.back() == '*') {
        std::string base = name.substr(0, name.size() - 1);
        return drawn.count(base + "1.png") != 0 || drawn.count(base + ".png") != 0;
    }
    return drawn.count(name) != 0;
}

// The kinds that are not frames: styles of content frames, pictures and sounds.
bool IsOtherKind(const std::string& kind) {
    static const std::set<std::string> kinds = {"tower", "enemy",   "enemies", "items", "mapstyle",
                                                "font",  "picture", "more",    "sound", "music"};
    return kinds.count(kind) != 0;
}

// Frames are added to their sheet in recipe order. Recipes of the other known kinds are passed
// over here, before the sheet is asked for, so only those that draw frames need one.
bool DrawFixed(const std::vector<Recipe>& recipes,
               std::map<std::string, std::vector<Frame>>& sheets, std::string& error) {
    for (const Recipe& r : recipes) {
        // Checked up front, since a misspelt kind would otherwise be passed over silently like a
        // font or a sound.
        if (r.kind != "skill" && !IsFrameKind(r.kind) && !IsOtherKind(r.kind)) {
            error = r.where + ": no recipe kind " + r.kind;
            return false;
        }
        std::vector<Frame> frames;
        if (r.kind == "skill") {
            // A skill's three buttons: its sign and its word, clear of its level.
            int w = 0, h = 0;
            if (!r.Size("size", w, h, error)) {
                return false;
            }
            Rgba colour = r.Colour("colour", {0.5f, 0.5f, 0.5f, 1}, error);
            for (int s = 0; s < 3; ++s) {
                // A skill named Fire gives Fire1.png, Fire2.png and Fire3.png for the states 0, 1
                // and 2.
                frames.push_back({r.name + std::to_string(s + 1) + ".png",
                                  DrawButton(w, h, colour, r.Text("word"), r.Text("shape"), s,
                                             FaceLayout::kSkill)});
            }
        } else if (IsFrameKind(r.kind)) {
            if (!DrawFrames(r, frames, error)) {
                return false;
            }
        } else {
            continue;
        }
        if (r.sheet.empty()) {
            error = r.where + ": no sheet named before this frame";
            return false;
        }
        auto& sheet = sheets[r.sheet];
        sheet.insert(sheet.end(), std::make_move_iterator(frames.begin()),
                     std::make_move_iterator(frames.end()));
    }
    return true;
}

// Empties the map as it goes: a sheet in the fixed list is packed and erased, and whatever remains
// at the end has a name the list lacks. Frames must therefore all be in the map before the call.
bool PackSheets(std::map<std::string, std::vector<Frame>>& sheets, std::vector<ArtFile>& files,
                std::string& error) {
    for (const FixedFile& f : FixedFiles()) {
        if (f.kind != "sheet") {
            continue;
        }
        PackedSheet packed;
        // The index operator adds an empty list for a sheet that got no frames, so such a sheet is
        // handed to PackSheet too.
        if (!PackSheet(std::move(sheets[f.name]), packed, error)) {
            error = f.name + ": " + error;
            return false;
        }
        sheets.erase(f.name);
        std::string picture = f.name + "." + f.extension;
        // JPEG holds no transparency and gets three channels; any other extension is written as
        // PNG with alpha.
        std::vector<std::uint8_t> bytes =
            f.extension == "jpg"
                ? EncodeJpeg(packed.picture.ToRgb8(), packed.width, packed.height, 92, error)
                : EncodePng(packed.picture.ToRgba8(), packed.width, packed.height, 4, error);
        if (bytes.empty()) {
            return false;
        }
        std::string plist = SheetDescriptionText(packed, picture);
        files.push_back({f.name + ".plist", {plist.begin(), plist.end()}, false});
        files.push_back({picture, std::move(bytes), false});
    }
    // The map is ordered by name, so the message gives the alphabetically first of the leftover
    // sheets.
    if (!sheets.empty()) {
        error = "the recipes name a sheet " + sheets.begin()->first + " that the game has not";
        return false;
    }
    return true;
}

bool MakeFiles(const std::vector<Recipe>& recipes, std::vector<ArtFile>& files,
               std::string& error) {
    for (const FixedFile& f : FixedFiles()) {
        if (f.kind == "sheet") {
            continue;
        }
        const Recipe* r = FindRecipe(recipes, f.kind, f.name);
        if (f.kind == "sound") {
            // A sound may be described by a recipe of kind sound or music; the first kind wins if
            // both exist.
            r = r != nullptr ? r : FindRecipe(recipes, "music", f.name);
        }
        if (r == nullptr) {
            error = "no recipe makes the " + f.kind + " " + f.name;
            return false;
        }
        ArtFile file{f.name, {}, false};
        if (f.kind == "font") {
            std::string last = r->Text("last", "~");
            FontLook look;
            if (r->Has("dot") && !r->Size("dot", look.dotWidth, look.dotHeight, error)) {
                return false;
            }
            // The recipe's margin is scaled like the cell sizes; -1 is passed on when it gives
            // none.
            look.left = r->Has("left") ? r->Number("left", 0, error) * kScale : -1;
            Canvas font =
                DrawFont(static_cast<char>(f.first), last.empty() ? '~' : last[0], f.cellWidth,
                         f.cellHeight, r->Colour("colour", {1, 1, 1, 1}, error), look);
            file.bytes = EncodePng(font.ToRgba8(), font.width(), font.height(), 4, error);
        } else if (f.kind == "picture") {
            Canvas logo = DrawLogo(*r, error);
            file.bytes = EncodePng(logo.ToRgba8(), logo.width(), logo.height(), 4, error);
            // Only the flag is set here. In this step pictures carry it, while fonts and sounds do
            // not.
            file.encipher = true;
        } else {
            std::vector<std::int16_t> samples;
            if (!Synthesise(*r, samples, error) || !EncodeMp3(samples, file.bytes, error)) {
                return false;
            }
        }
        // Calls such as Colour and DrawLogo report trouble only through the error text, so it is
        // tested as well as the bytes.
        if (file.bytes.empty() || !error.empty()) {
            return false;
        }
        files.push_back(std::move(file));
    }
    return true;
}

bool MakeContentPictures(const std::vector<Recipe>& recipes, const Content& content,
                         std::vector<ArtFile>& files, std::string& error) {
    MapStyle style = StyleOfMaps(recipes, error);
    for (const MapArt& map : content.maps) {
        int w = 0, h = 0;
        std::vector<std::uint8_t> rgb = DrawMap(map, style, w, h);
        ArtFile file{map.picture, EncodeJpeg(rgb, w, h, 88, error), true};
        if (file.bytes.empty()) {
            error = map.map + ": " + error;
            return false;
        }
        files.push_back(std::move(file));
    }
    const Recipe* more = FindRecipe(recipes, "more", "default");
    std::set<std::string> icons;
    int index = 0;
    for (const MoreArt& game : content.more) {
        // Games may share an icon, which is drawn once. The index counts distinct icons: a, b, a,
        // c are drawn with 0, 1 and 2, and the second a is skipped.
        if (!icons.insert(game.icon).second) {
            continue;
        }
        Canvas icon = DrawMoreIcon(game, more, index++, error);
        files.push_back(
            {game.icon, EncodeJpeg(icon.ToRgb8(), icon.width(), icon.height(), 90, error), true});
    }
    // The icons are not tested one by one in the loop; a message left by any of them, or by the
    // map style, fails the step here.
    return error.empty();
}

}  // namespace

// On failure the list may already hold files from the steps that succeeded, so a caller should use
// it only after true.
bool MakeArt(const std::string& recipeDir, const Content& content, std::vector<ArtFile>& files,
             std::string& error) {
    std::vector<Recipe> recipes;
    if (!ReadRecipes(recipeDir, recipes, error)) {
        return false;
    }
    std::map<std::string, std::vector<Frame>> sheets;
    UnitFrames units;
    if (!DrawFixed(recipes, sheets, error) || !DrawUnits(content, recipes, units, error)) {
        return false;
    }
    // The required frames are checked against the recipes' frames alone; a unit's frame of the
    // same name does not satisfy the list.
    std::set<std::string> fixed;
    for (const auto& [sheet, frames] : sheets) {
        for (const Frame& f : frames) {
            fixed.insert(f.name);
        }
    }
    for (const std::string& name : FixedFrames()) {
        if (!Holds(fixed, name)) {
            error = "no recipe in " + recipeDir + " draws the frame " + name;
            return false;
        }
    }
    std::set<std::string> drawn = fixed;
    for (auto* list : {&units.towers, &units.enemies, &units.shots}) {
        for (const Frame& f : *list) {
            // A failed insert means the name was taken by a fixed frame or an earlier unit frame,
            // and two frames of one name could not be told apart by it.
            if (!drawn.insert(f.name).second) {
                error = "the content names the frame " + f.name + ", which is drawn already";
                return false;
            }
        }
    }
    // Runs after the name checks, because the frames are moved out of their lists. Unit frames
    // land behind the fixed ones already on that sheet.
    auto move = [&](std::vector<Frame>& from, const char* sheet) {
        auto& to = sheets[sheet];
        to.insert(to.end(), std::make_move_iterator(from.begin()),
                  std::make_move_iterator(from.end()));
    };
    move(units.towers, kTowerSheet);
    move(units.enemies, kEnemySheet);
    move(units.shots, kShotSheet);
    // The first failing step stops the rest and leaves its message in error.
    return PackSheets(sheets, files, error) && MakeFiles(recipes, files, error) &&
           MakeContentPictures(recipes, content, files, error);
}

}  // namespace art
