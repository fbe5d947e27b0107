// A sprite sheet: frames packed side by side on shelves into one picture, and the XML
// property list (the "frames" dictionary layout) that tells the engine where each one lies.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/art/Canvas.h"

namespace art {

struct Frame {
    std::string name;  // the sprite frame's name, ".png" included
    Canvas picture;
};

struct PlacedFrame {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;  // pixels from the sheet's top-left corner
};

struct PackedSheet {
    int width = 0, height = 0;
    std::vector<PlacedFrame> frames;  // in name order
    Canvas picture;
};

// The largest side a sheet may have: what the older GL ES 1.1 phones load as one texture.
constexpr int kMaxSheetSide = 2048;

// Packs the frames (any order; names must differ) into the narrowest sheet of 512, 1024 or
// 2048 pixels that holds them no taller than wide. False with the reason when they do not
// fit or a name repeats.
bool PackSheet(std::vector<Frame> frames, PackedSheet& sheet, std::string& error);

// The property list of the sheet, naming texture as its picture.
std::string SheetDescriptionText(const PackedSheet& sheet, const std::string& texture);

}  // namespace art
