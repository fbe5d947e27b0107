// Writes the XML property list of a sprite sheet (the layout SheetDescription reads) for the
// sheets that tests make themselves, and lays out sheets of solid frames.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/sprite/SheetDescription.h"
#include "support/PictureWriter.h"

namespace testsupport {

std::string writeSheetDescription(const std::vector<engine::SheetFrame>& frames,
                                  const std::string& textureFileName = "");

// A sheet's picture and the description of its frames.
struct SolidSheet {
    Picture picture;
    std::vector<engine::SheetFrame> frames;
};

// Lays the frames (anything with a name, a width and a height) out left to right, starting a
// new row where a frame would pass rowWidth pixels; with rowWidth 0 all stand in one row.
// Frame i is filled with colourOf(i), the rest of the picture with `background`. The picture
// is rowWidth wide, or as wide as its one row.
template <class Frame, class ColourOf>
SolidSheet layOutSolidSheet(const std::vector<Frame>& frames, ColourOf colourOf,
                            Rgba background = {0, 0, 0, 0}, int rowWidth = 0) {
    SolidSheet sheet;
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    int widest = 0;
    for (const Frame& f : frames) {
        if (rowWidth > 0 && x + f.width > rowWidth) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        const engine::Size size(float(f.width), float(f.height));
        sheet.frames.push_back({f.name, engine::Rect(float(x), float(y), size.width, size.height),
                                false, engine::Point(), size});
        x += f.width;
        widest = std::max(widest, x);
        rowHeight = std::max(rowHeight, f.height);
    }
    sheet.picture = Picture(rowWidth > 0 ? rowWidth : std::max(widest, 1),
                            std::max(y + rowHeight, 1), background);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const engine::Rect& r = sheet.frames[i].rect;
        sheet.picture.fill(int(r.origin.x), int(r.origin.y), frames[i].width, frames[i].height,
                           colourOf(i));
    }
    return sheet;
}

}  // namespace testsupport
