// The desktop shell's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace desktop {

struct Options {
    std::string packagePath;  // the package archive
    std::string dataDir;      // empty: under the XDG data folder
    int width = 960;          // surface size in pixels
    int height = 640;
    std::optional<float> fixedStep;  // seconds per frame, (0, 1]; measured when absent
    std::optional<long> frames;      // quit after this many frames
    std::string scriptPath;
    std::string screenshotPath;  // the last frame, as PNG
    bool approvePurchases = false;
    bool logReports = false;  // every command the game sends, to the log
    bool silent = false;      // no sound device
};

// Parses the arguments after the program name; on failure answers nothing and sets error.
// defaultPackage is used when no --package is given.
std::optional<Options> ParseOptions(const std::vector<std::string>& args,
                                    const std::string& defaultPackage, std::string& error);

// The usage text.
std::string Usage(const std::string& program);

// "N", "N.M" or "A/B": a positive number of seconds; nothing for anything else.
std::optional<float> ParseSeconds(const std::string& text);

}  // namespace desktop
