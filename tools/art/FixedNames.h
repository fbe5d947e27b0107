// The names the game loads whatever the content: the frames of tools/art/frames.txt and the
// sheets, fonts, pictures and sounds of tools/art/files.txt, built into the program.
#pragma once

#include <string>
#include <vector>

namespace art {

extern const char* const kFixedFramesText;
extern const char* const kFixedFilesText;

// Frame names as frames.txt lists them ("NAME*" for an animation).
std::vector<std::string> FixedFrames();

struct FixedFile {
    std::string kind;  // "sheet", "font", "picture" or "sound"
    std::string name;
    std::string extension;              // sheets: the picture's extension
    int cellWidth = 0, cellHeight = 0;  // fonts: pixels
    int first = 0;                      // fonts: the first character's code
};
std::vector<FixedFile> FixedFiles();

// The words of a names text, comments left out.
std::vector<std::vector<std::string>> NameLines(const std::string& text);

}  // namespace art
