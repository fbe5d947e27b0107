/*
 * Turns two built-in texts into the lists of frames and files that the art must supply. NameLines
 * does the shared parsing, one list of words for a line. FixedFrames joins those lists into one,
 * so line breaks carry no meaning there, while FixedFiles makes one entry of a line and reads its
 * later words by the kind in the first.
 */
#include "tools/art/FixedNames.h"

#include <cmath>
#include <sstream>

#include "tools/art/Recipe.h"

namespace art {

std::vector<std::vector<std::string>> NameLines(const std::string& text) {
    std::vector<std::vector<std::string>> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // Without a '#', find returns npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::vector<std::string> list;
        for (std::string w; words >> w;) {
            list.push_back(w);
        }
        if (!list.empty()) {
            lines.push_back(std::move(list));
        }
    }
    return lines;
}

std::vector<std::string> FixedFrames() {
    std::vector<std::string> frames;
    for (const auto& line : NameLines(kFixedFramesText)) {
        frames.insert(frames.end(), line.begin(), line.end());
    }
    return frames;
}

std::vector<FixedFile> FixedFiles() {
    std::vector<FixedFile> files;
    for (const auto& line : NameLines(kFixedFilesText)) {
        FixedFile f;
        // NameLines drops lines without words, so the first word exists.
        f.kind = line[0];
        f.name = line.size() > 1 ? line[1] : "";
        if (f.kind == "sheet" && line.size() > 2) {
            f.extension = line[2];
        }
        if (f.kind == "font" && line.size() > 3) {
            // With kScale 2, a size of 10x14 would become 20 by 28 pixels.
            auto size = SplitList(line[2], 'x');
            f.cellWidth = static_cast<int>(std::lround(std::stof(size[0]) * kScale));
            f.cellHeight = static_cast<int>(std::lround(std::stof(size.at(1)) * kScale));
            f.first = std::stoi(line[3]);
        }
        files.push_back(std::move(f));
    }
    return files;
}

}  // namespace art
