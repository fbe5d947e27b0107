/*
 * Draws the frames of all the fixed sprite sheets, each with its name, into one PNG for looking
 * over. The sheets are first all read and decoded, then their rows are added up to size the
 * canvas, and only then is anything drawn. The adding up and the drawing use the same row
 * arithmetic and have to be changed together. One unreadable sheet ends the work with an error and
 * no picture.
 */
#include "tools/art/ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/image/Image.h"
#include "engine/sprite/SheetDescription.h"
#include "foundation/Text.h"
#include "tools/art/CheckArt.h"
#include "tools/art/FixedNames.h"
#include "tools/art/Font.h"
#include "tools/art/PictureFile.h"

namespace art {
namespace {

constexpr int kCell = 132;     // pixels a frame's cell is wide
// Centred in a cell of 132 this leaves 10 pixels on each side, 8 of them checked ground, which is
// inset by 2.
constexpr int kPicture = 112;  // the largest side a frame is shown at
// Together with kCell this fixes the width of the picture: 16 * 132 = 2112 pixels.
constexpr int kColumns = 16;
constexpr int kLabel = 16;  // the name's band under each frame
constexpr int kHeading = 28;

// A decoded sheet with the places of its frames in it. Holding the image by pointer lets a Sheet
// move into the list while the image stays where it is.
struct Sheet {
    std::string name;
    std::unique_ptr<engine::Image> image = std::make_unique<engine::Image>();
    std::vector<engine::SheetFrame> frames;
};

Rgba PixelOf(const engine::Image& image, int x, int y) {
    const std::uint8_t* p =
        image.getData() + (std::size_t(y) * image.getWidth() + x) * image.getBytesPerPixel();
    if (!image.hasAlpha()) {
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
    }
    float a = p[3] / 255.0f;
    // Has to come before the division by a.
    if (a <= 0) {
        return {0, 0, 0, 0};
    }
    // Decoded pictures with alpha are premultiplied.
    return {p[0] / 255.0f / a, p[1] / 255.0f / a, p[2] / 255.0f / a, a};
}

// Draws the frame scaled down to fit a square of kPicture pixels, centred on (cx, cy).
void DrawFrame(Canvas& out, const Sheet& sheet, const engine::SheetFrame& f, float cx, float cy) {
    int w = static_cast<int>(f.rect.size.width), h = static_cast<int>(f.rect.size.height);
    // The cap at 1 shows small frames at their own size. A frame of 224 x 56 gets the scale 0.5
    // and is drawn 112 x 28.
    float scale = std::min(1.0f, static_cast<float>(kPicture) / std::max(w, h));
    // Very thin frames keep at least one pixel: at 1 x 300 the width scales to 0.37 and would
    // vanish.
    int ow = std::max(1, static_cast<int>(w * scale)),
        oh = std::max(1, static_cast<int>(h * scale));
    int left = static_cast<int>(cx - ow / 2.0f), top = static_cast<int>(cy - oh / 2.0f);
    for (int y = 0; y < oh; ++y) {
        for (int x = 0; x < ow; ++x) {
            // Takes the nearest source pixel without averaging. The limit of w - 1 stops rounding
            // from reaching into the neighbouring frame on the sheet.
            int sx =
                static_cast<int>(f.rect.origin.x) + std::min(w - 1, static_cast<int>(x / scale));
            int sy =
                static_cast<int>(f.rect.origin.y) + std::min(h - 1, static_cast<int>(y / scale));
            // A frame whose rectangle runs past the right or bottom of the picture is drawn as far
            // as there are pixels, instead of reading beyond them.
            if (sx < sheet.image->getWidth() && sy < sheet.image->getHeight()) {
                Rgba c = PixelOf(*sheet.image, sx, sy);
                out.Blend(left + x, top + y, c, 1);
            }
        }
    }
}

}  // namespace

bool MakeContactSheet(std::vector<std::uint8_t>& png, std::string& error) {
    std::vector<Sheet> sheets;
    for (const FixedFile& f : FixedFiles()) {
        if (f.kind != "sheet") {
            continue;
        }
        Sheet sheet;
        sheet.name = f.name;
        std::vector<std::uint8_t> plist = ReadResource(f.name + ".plist");
        std::vector<std::uint8_t> picture = ReadResource(f.name + "." + f.extension);
        engine::SheetDescription description;
        int format = f.extension == "jpg" ? engine::Image::kFmtJpg : engine::Image::kFmtPng;
        // On failure png is left as the caller passed it; only error is set.
        if (!description.parse(reinterpret_cast<const char*>(plist.data()), plist.size()) ||
            !sheet.image->initWithImageData(picture.data(), picture.size(), format)) {
            error = "the sheet " + f.name + " cannot be read";
            return false;
        }
        sheet.frames = description.frames();
        sheets.push_back(std::move(sheet));
    }
    int height = 0;
    for (const Sheet& s : sheets) {
        // Rounds up, so a part-filled row counts in full: 17 frames give (17 + 15) / 16 = 2 rows,
        // and the sheet takes 28 + 2 * 148 = 324 pixels.
        int rows = (static_cast<int>(s.frames.size()) + kColumns - 1) / kColumns;
        height += kHeading + rows * (kCell + kLabel);
    }
    // With no frames or sheets at all the canvas still gets one row of pixels, so there is
    // something to encode.
    Canvas out(kColumns * kCell, std::max(height, 1));
    out.Clear({0.55f, 0.55f, 0.58f, 1});
    TextStyle heading;
    heading.dotWidth = heading.dotHeight = 3;
    TextStyle label;
    label.dotWidth = label.dotHeight = 1;
    label.colour = {0.05f, 0.05f, 0.05f, 1};
    int y = 0;
    for (const Sheet& s : sheets) {
        out.Fill(RoundRect(0, static_cast<float>(y), out.width(), kHeading, 0),
                 {0.2f, 0.2f, 0.25f, 1});
        DrawText(out, s.name + " (" + std::to_string(s.frames.size()) + " frames)", 8,
                 static_cast<float>(y + 4), heading);
        y += kHeading;
        for (std::size_t i = 0; i < s.frames.size(); ++i) {
            int col = static_cast<int>(i % kColumns), row = static_cast<int>(i / kColumns);
            float left = static_cast<float>(col * kCell);
            float top = static_cast<float>(y + row * (kCell + kLabel));
            // A checked ground shows what is transparent.
            out.Fill(RoundRect(left + 2, top + 2, kCell - 4, kCell - 4, 4), [](float px, float py) {
                // Squares of 8 pixels, dark where the column and row numbers add up to an even
                // number. The coordinates are those of the whole picture, so the pattern does not
                // restart in each cell.
                bool dark = (static_cast<int>(px) / 8 + static_cast<int>(py) / 8) % 2 == 0;
                return dark ? Rgba{0.7f, 0.7f, 0.72f, 1} : Rgba{0.85f, 0.85f, 0.87f, 1};
            });
            DrawFrame(out, s, s.frames[i], left + kCell / 2.0f, top + kCell / 2.0f);
            std::string name = s.frames[i].name;
            if (HasExtension(name, "png")) {
                name.resize(name.size() - 4);
            }
            // Names of up to 21 characters stay whole; longer ones keep 20 and a "~", so no label
            // exceeds 21.
            if (name.size() > 21) {
                name = name.substr(0, 20) + "~";
            }
            DrawTextCentred(out, name, left + kCell / 2.0f, top + kCell + kLabel / 2.0f, label);
        }
        // Has to advance by exactly what the height sum above counted for this sheet, or the last
        // rows would run off the canvas.
        y += static_cast<int>((s.frames.size() + kColumns - 1) / kColumns) * (kCell + kLabel);
    }
    // An empty result is the sign that encoding failed.
    png = EncodePng(out.ToRgba8(), out.width(), out.height(), 4, error);
    return !png.empty();
}

}  // namespace art
