#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

// One frame of a sprite sheet, as the sheet describes it.
struct SheetFrame {
    std::string name;
    // Where the frame's pixels lie in the sheet picture: pixels from the picture's top-left
    // corner. A rotated frame is stored turned a quarter clockwise, so its pixels cover
    // rect.size.height across and rect.size.width down.
    Rect rect;
    bool rotated = false;
    // The trimmed picture's centre relative to the centre of the untrimmed one, y upwards.
    Point offset;
    // The untrimmed size.
    Size sourceSize;
};

// The XML property list that sprite packers write beside a sheet picture: a root dictionary
// whose "frames" dictionary maps each frame name to a dictionary with the strings "frame"
// ("{{x,y},{w,h}}"), "offset" ("{x,y}") and "sourceSize" ("{w,h}"), and the boolean
// "rotated" (<true/> or <false/>); other keys, such as "metadata", are not read.
// Frames are kept in file order; a frame without a readable "frame" rectangle, or whose name
// came earlier in the file, is left out. Missing offsets are (0, 0), a missing source size is
// the rectangle's size.
class SheetDescription {
public:
    // False, with no frames, when the bytes are not such a property list.
    bool parse(const char* data, std::size_t size);

    const std::vector<SheetFrame>& frames() const { return m_frames; }

private:
    std::vector<SheetFrame> m_frames;
};

}  // namespace engine
