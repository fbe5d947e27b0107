/*
 * Arranges frames into one texture and writes the list that locates them. PackSheet sorts its own
 * copy of the frames, refuses repeated names, and lets Shelve try one width after another until
 * the height is acceptable. Only then does it draw the frames at the found places.
 * SheetDescriptionText later prints those same places, so it needs a sheet that PackSheet has
 * filled.
 */
#include "tools/art/Sheet.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace art {
namespace {

// Pixels left free around each frame, so that filtering never reaches a neighbour.
constexpr int kPadding = 2;

// Places the frames left to right on shelves of the given width; the height used, or -1 when
// a frame is wider than the sheet.
int Shelve(const std::vector<Frame>& frames, int width, std::vector<PlacedFrame>& placed) {
    // PackSheet calls this once for each width it tries, so the places of the previous try must
    // go.
    placed.clear();
    int x = 0, y = 0, shelf = 0;
    for (const Frame& f : frames) {
        // The padding counts on both sides: a frame of 30 by 20 takes 34 by 24, and neighbours end
        // up 4 pixels apart.
        int w = f.picture.width() + 2 * kPadding, h = f.picture.height() + 2 * kPadding;
        if (w > width) {
            return -1;
        }
        // The row is full, so the next shelf starts below the tallest frame of this one.
        if (x + w > width) {
            y += shelf;
            x = 0;
            shelf = 0;
        }
        // Records the picture's own corner, inside the padding. Entries follow the order of
        // frames, which the drawing in PackSheet relies on.
        placed.push_back(
            {f.name, x + kPadding, y + kPadding, f.picture.width(), f.picture.height()});
        x += w;
        shelf = std::max(shelf, h);
    }
    return y + shelf;
}

}  // namespace

bool PackSheet(std::vector<Frame> frames, PackedSheet& sheet, std::string& error) {
    // Tallest first packs shelves tightly; names break ties so the layout never varies.
    std::sort(frames.begin(), frames.end(), [](const Frame& a, const Frame& b) {
        if (a.picture.height() != b.picture.height()) {
            return a.picture.height() > b.picture.height();
        }
        return a.name < b.name;
    });
    std::set<std::string> names;
    // The names are keys of the description's dictionary, so each may occur only once.
    for (const Frame& f : frames) {
        if (!names.insert(f.name).second) {
            error = "the frame " + f.name + " is drawn twice";
            return false;
        }
    }
    std::vector<PlacedFrame> placed;
    int width = 512, height = -1;
    // Stops at the first width that is at least as large as the height. Frames that need 900
    // pixels of height at 512 go on to 1024. Running past the limit means that no width worked.
    for (; width <= kMaxSheetSide; width *= 2) {
        height = Shelve(frames, width, placed);
        if (height >= 0 && height <= width) {
            break;
        }
    }
    if (width > kMaxSheetSide) {
        error = "the frames do not fit a sheet of " + std::to_string(kMaxSheetSide) + " pixels";
        return false;
    }
    sheet.width = width;
    // Rounds up to a multiple of 4, so 101 becomes 104, and an empty list still gets 4 rows. The
    // widths are multiples of 4 too, so the height never passes the width.
    sheet.height = std::max(4, (height + 3) / 4 * 4);
    sheet.picture = Canvas(sheet.width, sheet.height);
    // Must run before placed is sorted by name below, because until then placed[i] belongs to
    // frames[i].
    for (std::size_t i = 0; i < frames.size(); ++i) {
        sheet.picture.Draw(frames[i].picture, placed[i].x, placed[i].y);
    }
    std::sort(placed.begin(), placed.end(),
              [](const PlacedFrame& a, const PlacedFrame& b) { return a.name < b.name; });
    sheet.frames = std::move(placed);
    return true;
}

std::string SheetDescriptionText(const PackedSheet& sheet, const std::string& texture) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n  <key>frames</key>\n  <dict>\n";
    // Frames are stored whole and upright, so the offset is zero and sourceSize equals the frame's
    // size. Names go into the XML unescaped and must not hold '&' or '<'.
    for (const PlacedFrame& f : sheet.frames) {
        out << "    <key>" << f.name << "</key>\n    <dict>\n"
            << "      <key>frame</key><string>{{" << f.x << "," << f.y << "},{" << f.width << ","
            << f.height << "}}</string>\n"
            << "      <key>offset</key><string>{0,0}</string>\n"
            << "      <key>rotated</key><false/>\n"
            << "      <key>sourceSize</key><string>{" << f.width << "," << f.height
            << "}</string>\n    </dict>\n";
    }
    out << "  </dict>\n  <key>metadata</key>\n  <dict>\n"
           "    <key>format</key><integer>2</integer>\n"
           "    <key>size</key><string>{"
        << sheet.width << "," << sheet.height
        << "}</string>\n"
           "    <key>textureFileName</key><string>"
        << texture << "</string>\n  </dict>\n</dict>\n</plist>\n";
    return out.str();
}

}  // namespace art
