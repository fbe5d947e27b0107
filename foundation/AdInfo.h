// Two promotion records, each filled once by its constructor from the first record of one
// section of an enciphered record file: an ad banner entry and a promoted game. A missing
// file, section or record leaves the defaults.
#pragma once

#include <string>

// text with every backslash followed by "n" turned into one line feed; other backslash
// sequences stay.
std::string UnescapeNewlines(std::string text);

// An ad banner entry, from the section "ad" of the record file dir + name.
class AdBarInfo {
public:
    enum Mode { kNone = 0, kSelf = 1, kAd = 2, kOther = 3 };

    // Null texts count as "".
    AdBarInfo(const char* name, const char* dir);

    // The file-name rule of AdInfo::GetFileName.
    std::string GetFileName(const std::string& dir, std::string name) const;

    std::string url;
    // dir + the record's picture, which must be a plain file name (no "/", "\" or "..");
    // any other value leaves it empty.
    std::string picture;
    // "none", "self" or "ad" (exactly, after UnescapeNewlines); kOther for anything else.
    int mode = kOther;
};

// A promoted game, from the section "game" of a record file in the writable directory.
class AdInfo {
public:
    // Null counts as "".
    explicit AdInfo(const char* file);

    // dir + name when dir is not empty; otherwise the engine's full path of name without its
    // high-definition suffix.
    std::string GetFileName(const std::string& dir, std::string name) const;

    std::string name;  // line breaks unescaped
    std::string info;  // line breaks unescaped
    std::string icon;  // "icon.png" in the writable directory, once a record was read
    std::string url;
};
