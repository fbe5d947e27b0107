// The pictures outside the sheets: the board picture of each level map (drawn from its
// tiles), the two font pictures, the company picture and the more-games icons.
//
//   mapstyle default grass=#.. land=#.. road=#.. building=#..
//   font FILE size=WxH first=C last=C [colour=]     cells of WxH design units
//   picture FILE size= colour= colour2= word= [subtitle=]
//   more default colour= colour2= size=             the more-games icons
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/art/Canvas.h"
#include "tools/art/Content.h"
#include "tools/art/Recipe.h"

namespace art {

struct MapStyle {
    Rgba grass{0.36f, 0.6f, 0.25f, 1};
    Rgba land{0.62f, 0.56f, 0.32f, 1};
    Rgba road{0.78f, 0.68f, 0.48f, 1};
    Rgba building{0.5f, 0.5f, 0.55f, 1};
};
MapStyle StyleOfMaps(const std::vector<Recipe>& recipes, std::string& error);

// RGB pixels of the board picture: 40 design units a tile.
std::vector<std::uint8_t> DrawMap(const MapArt& map, const MapStyle& style, int& width,
                                  int& height);

// How a font's glyphs sit in their cells, in pixels: the size of a dot (0 fills the cell) and
// the glyph's left edge in its cell (below 0 centres it).
struct FontLook {
    float dotWidth = 0;
    float dotHeight = 0;
    float left = -1;
};

// A font picture: one cell per character from first to last, 16 cells a row.
Canvas DrawFont(char first, char last, int cellWidth, int cellHeight, Rgba colour,
                const FontLook& look = {});
constexpr int kFontColumns = 16;

Canvas DrawLogo(const Recipe& recipe, std::string& error);
Canvas DrawMoreIcon(const MoreArt& game, const Recipe* style, int index, std::string& error);

}  // namespace art
