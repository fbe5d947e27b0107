/*
 * Computes pictures from recipes and content: boards pixel by pixel, and fonts, the logo and icons
 * as shapes and glyphs on a Canvas. StyleOfMaps gathers the board colours, which DrawMap hands to
 * MapPixel for every pixel. The grain comes from a hash of the coordinates, so equal input gives
 * equal pixels. A malformed recipe value does not stop the drawing; the caller learns of it only
 * from the error string.
 */
#include "tools/art/Pictures.h"

#include <algorithm>
#include <cmath>

#include "tools/art/Font.h"
#include "tools/art/Glyphs.h"

namespace art {
namespace {

// The 40 design units of a tile times kScale. The rim and window widths in MapPixel are pixels of
// this tile, so they do not follow a change here.
constexpr int kTile = 80;  // pixels of one board tile

// A small fixed noise, so that the grass and the sand are not flat.
float Noise(int x, int y) {
    // Unsigned arithmetic wraps without undefined behaviour. The low 8 bits of the hash become one
    // of 256 steps from 0 to 1.
    unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFF) / 255.0f;
}

char TileAt(const MapArt& m, int tx, int ty) {
    // Outside the map counts as another kind of tile, so roads and land get a rim at the map's
    // border too.
    if (tx < 0 || ty < 0 || tx >= m.width || ty >= m.height) {
        return '#';
    }
    return m.tiles[std::size_t(ty) * m.width + tx];
}

// The colour of one pixel; (px, py) are its coordinates within its tile.
Rgba MapPixel(const MapArt& m, const MapStyle& s, int x, int y) {
    // For example x = 170, y = 85 is tile (2, 1) at pixel (10, 5) within it.
    int tx = x / kTile, ty = y / kTile, px = x % kTile, py = y % kTile;
    char t = TileAt(m, tx, ty);
    // Dividing by 3 gives each block of 3 by 3 pixels one noise value, which makes the grain
    // coarser.
    float n = Noise(x / 3, y / 3);
    // Distance to the tile's sides that border another kind of tile.
    auto edge = [&](char same) {
        // Real distances run from 0 to 79, so 80 means that all four neighbours are of the same
        // kind and no rim is drawn. Diagonal neighbours are not looked at.
        int d = kTile;
        if (TileAt(m, tx - 1, ty) != same)
            d = std::min(d, px);
        if (TileAt(m, tx + 1, ty) != same)
            d = std::min(d, kTile - 1 - px);
        if (TileAt(m, tx, ty - 1) != same)
            d = std::min(d, py);
        if (TileAt(m, tx, ty + 1) != same)
            d = std::min(d, kTile - 1 - py);
        return d;
    };
    if (t == 'r') {
        int d = edge('r');
        Rgba c = Shade(s.road, (n - 0.5f) * 0.12f);
        // The shade amount goes from -0.35 at the very edge to -0.15 at d = 5.
        if (d < 6) {
            return Shade(s.road, -0.35f + d * 0.04f);
        }
        return (px + py) % 23 == 0 ? Shade(c, -0.08f) : c;
    }
    if (t == 'b') {
        // Measured to the tile's own sides without asking the neighbours, so adjoining building
        // tiles stay separate blocks: 6 pixels of grass shade, then 4 of wall, then the roof.
        int d = std::min(std::min(px, kTile - 1 - px), std::min(py, kTile - 1 - py));
        if (d < 6) {
            return Shade(s.grass, -0.3f);
        }
        if (d < 10) {
            return Shade(s.building, -0.45f);
        }
        // Windows fill the odd cells of a 12-pixel grid: pixel (40, 40) is in cell (3, 3) and lit.
        // The limit on d trims the outer ones, so the first column covers only 15 to 23.
        bool window = (px / 12) % 2 == 1 && (py / 12) % 2 == 1 && d > 14;
        Rgba roof = Shade(s.building, (px < py ? 0.12f : -0.05f) + (n - 0.5f) * 0.05f);
        return window ? Rgba{0.85f, 0.8f, 0.45f, 1} : roof;
    }
    if (t == 'l') {
        int d = edge('l');
        Rgba c = Shade(s.land, (n - 0.5f) * 0.15f);
        if (d < 4) {
            return Shade(s.land, -0.4f);
        }
        // Slanted stripes, 6 of every 30 steps of x + 2y. They use map coordinates, so they run on
        // across tile borders.
        return ((x + 2 * y) / 6) % 5 == 0 ? Shade(c, 0.1f) : c;
    }
    // Every other tile letter, '#' included, is drawn as grass.
    Rgba c = Shade(s.grass, (n - 0.5f) * 0.18f);
    bool tuft = Noise(x / 7, y / 5) > 0.93f;
    // A faint tile grid helps placing towers.
    if (px == 0 || py == 0) {
        c = Shade(c, -0.06f);
    }
    return tuft ? Shade(c, 0.2f) : c;
}

}  // namespace

MapStyle StyleOfMaps(const std::vector<Recipe>& recipes, std::string& error) {
    MapStyle s;
    for (const Recipe& r : recipes) {
        // The recipe's name is not checked. Each mapstyle line is applied in turn, so a later one
        // overrides only the colours it gives.
        if (r.kind == "mapstyle") {
            s.grass = r.Colour("grass", s.grass, error);
            s.land = r.Colour("land", s.land, error);
            s.road = r.Colour("road", s.road, error);
            s.building = r.Colour("building", s.building, error);
        }
    }
    return s;
}

std::vector<std::uint8_t> DrawMap(const MapArt& map, const MapStyle& style, int& width,
                                  int& height) {
    width = map.width * kTile;
    height = map.height * kTile;
    std::vector<std::uint8_t> rgb;
    rgb.reserve(std::size_t(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Rgba c = MapPixel(map, style, x, y);
            for (float v : {c.r, c.g, c.b}) {
                // Adding 0.5 before the cast rounds to nearest: 0.5 becomes 128, and 1 becomes
                // 255.
                rgb.push_back(static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f));
            }
        }
    }
    return rgb;
}

Canvas DrawFont(char first, char last, int cellWidth, int cellHeight, Rgba colour,
                const FontLook& look) {
    // Both ends are included: ' ' to '~' is 95 characters, which takes (95 + 15) / 16 = 6 rows.
    // Fewer than 16 characters make a narrower picture.
    int count = last - first + 1;
    int rows = (count + kFontColumns - 1) / kFontColumns;
    Canvas c(cellWidth * std::min(count, kFontColumns), cellHeight * rows);
    // By default the dots fill most of the cell; labels squeeze cells to 0.6 of their width, so
    // the glyphs are drawn wide.
    TextStyle style;
    // A cell 44 pixels wide gives dots of (44 - 4) / 5 = 8; flooring keeps the default dots at
    // whole pixels.
    style.dotWidth = look.dotWidth > 0 ? look.dotWidth : std::floor((cellWidth - 4) / 5.0f);
    style.dotHeight = look.dotHeight > 0 ? look.dotHeight : std::floor((cellHeight - 8) / 7.0f);
    style.colour = colour;
    style.outlineWidth = std::max(1.0f, std::min(style.dotWidth, style.dotHeight) * 0.4f);
    for (int i = 0; i < count; ++i) {
        char ch = static_cast<char>(first + i);
        float x = static_cast<float>(i % kFontColumns) * cellWidth;
        // The integer division picks the row before the half is added: character 17 sits in row 1,
        // centred at 1.5 cell heights.
        float cy = (i / kFontColumns + 0.5f) * cellHeight;
        // Every glyph is 5 dots wide, so one place serves every character of the font.
        float left = look.left >= 0 ? x + look.left + style.outlineWidth
                                    : x + cellWidth / 2.0f - 2.5f * style.dotWidth;
        DrawText(c, std::string(1, ch), left, cy - 3.5f * style.dotHeight, style);
    }
    return c;
}

Canvas DrawLogo(const Recipe& r, std::string& error) {
    int w = 0, h = 0;
    r.Size("size", w, h, error);
    // A bad size leaves w and h at 0; the canvas still gets one pixel, so the function can return
    // while error tells the reason.
    Canvas c(std::max(w, 1), std::max(h, 1));
    Rgba colour = r.Colour("colour", {0.2f, 0.3f, 0.5f, 1}, error);
    Rgba colour2 = r.Colour("colour2", {1, 0.8f, 0.3f, 1}, error);
    float s = h * 0.62f;
    float cx = w / 2.0f, cy = h * 0.38f;
    c.Fill(Polygon({cx - s * 0.4f, cy - s * 0.45f, cx + s * 0.4f, cy - s * 0.45f, cx + s * 0.4f,
                    cy + s * 0.05f, cx, cy + s * 0.5f, cx - s * 0.4f, cy + s * 0.05f}),
           colour);
    c.Fill(Star(cx, cy - s * 0.02f, s * 0.26f, s * 0.11f), colour2);
    std::string word = r.Text("word");
    TextStyle style;
    style.dotWidth = style.dotHeight =
        FitDot(word, w * 0.9f, h * 0.13f / engine::BuiltinFont::kRows);
    style.colour = colour;
    DrawTextCentred(c, word, cx, h * 0.86f, style);
    return c;
}

Canvas DrawMoreIcon(const MoreArt& game, const Recipe* r, int index, std::string& error) {
    int w = 112, h = 112;
    Rgba colour{0.25f, 0.35f, 0.6f, 1}, colour2{0.9f, 0.6f, 0.2f, 1};
    if (r != nullptr) {
        // Size reports a missing key as an error, so it is asked only when the key is there;
        // otherwise the icon stays 112 pixels square.
        if (r->Has("size")) {
            r->Size("size", w, h, error);
        }
        colour = r->Colour("colour", colour, error);
        colour2 = r->Colour("colour2", colour2, error);
    }
    // Each game its own hue: the colours turn with the game's place in the list.
    float t = static_cast<float>(index % 4) / 4.0f;
    Rgba a = Mix(colour, colour2, t), b = Shade(Mix(colour2, colour, t), -0.3f);
    Canvas c(w, h);
    c.Fill(RoundRect(0, 0, w, h, 0), [&](float, float y) { return Mix(a, b, y / h); });
    static const char* const signs[] = {"star", "bolt", "gem", "heart"};
    DrawGlyph(c, signs[index % 4], w / 2.0f, h * 0.4f, h * 0.55f, Shade(a, 0.7f), b);
    std::string letters;
    for (std::size_t i = 0; i < game.caption.size() && letters.size() < 3; ++i) {
        // Takes the first character of each word, three at most: "Red Hot Car Race" gives "RHC".
        if (game.caption[i] != ' ' && (i == 0 || game.caption[i - 1] == ' ')) {
            letters += game.caption[i];
        }
    }
    TextStyle style;
    style.dotWidth = style.dotHeight = 3;
    style.outlineWidth = 1.5f;
    DrawTextCentred(c, letters, w / 2.0f, h * 0.82f, style);
    return c;
}

}  // namespace art
