/*
 * Reads line-based recipe files into Recipe records and converts their text values on demand.
 * ReadRecipes feeds the sorted files to ParseRecipes, which cuts each line into words and stores
 * the keys as plain strings. Values are checked only when a typed reader asks for them, so a
 * malformed number or colour surfaces during drawing, with the file and line kept in the record.
 * Syntax errors stop the parsing at once, whereas the readers with a fallback set error and carry
 * on.
 */
#include "tools/art/Recipe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace art {
namespace {

bool Blank(char c) {
    // Files are opened in binary mode, so lines ending in CRLF still carry the '\r' here.
    return c == ' ' || c == '\t' || c == '\r';
}

// Splits a line into words; a double-quoted word may hold spaces, and after "key=" the
// quoted part belongs to the same word.
bool Words(const std::string& line, std::vector<std::string>& words) {
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && Blank(line[i])) {
            ++i;
        }
        // '#' starts a comment only at the beginning of a word, which is why a colour such as
        // grass=#5c9940 survives.
        if (i >= line.size() || line[i] == '#') {
            break;
        }
        std::string word;
        while (i < line.size() && !Blank(line[i])) {
            if (line[i] == '"') {
                std::size_t end = line.find('"', i + 1);
                if (end == std::string::npos) {
                    return false;
                }
                // The quotes are dropped and the text joins the word in progress: word="a b"c
                // becomes word=a bc.
                word += line.substr(i + 1, end - i - 1);
                i = end + 1;
            } else {
                word += line[i++];
            }
        }
        words.push_back(word);
    }
    return true;
}

// The whole text must be one finite number: "12px", "inf" and the empty string all fail.
// from_chars ignores the locale, so the decimal sign is always a point.
bool ParseFloat(const std::string& text, float& value) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && p == end && std::isfinite(value);
}

}  // namespace

std::string Recipe::Text(const std::string& key, const std::string& fallback) const {
    auto it = values.find(key);
    // front() needs a non-empty list. ParseRecipes keeps to that, as it creates an entry only by
    // pushing a value; code that fills values itself must do the same.
    return it == values.end() ? fallback : it->second.front();
}

const std::vector<std::string>& Recipe::All(const std::string& key) const {
    // Static, so that the returned reference stays valid after the call when the key is missing.
    static const std::vector<std::string> kNone;
    auto it = values.find(key);
    return it == values.end() ? kNone : it->second;
}

float Recipe::Number(const std::string& key, float fallback, std::string& error) const {
    // A missing key is no error; only a value that is present but malformed sets error.
    if (!Has(key)) {
        return fallback;
    }
    float value = 0;
    if (!ParseFloat(Text(key), value)) {
        error = where + ": " + key + " is not a number";
        return fallback;
    }
    return value;
}

int Recipe::Integer(const std::string& key, int fallback, std::string& error) const {
    float value = Number(key, static_cast<float>(fallback), error);
    // "4.0" is accepted as 4 and "4.5" is refused. The bound stays well within the whole numbers
    // that a float holds exactly.
    if (value != std::floor(value) || std::fabs(value) > 1e6f) {
        error = where + ": " + key + " is not a whole number";
        return fallback;
    }
    return static_cast<int>(value);
}

Rgba Recipe::Colour(const std::string& key, Rgba fallback, std::string& error) const {
    if (!Has(key)) {
        return fallback;
    }
    Rgba colour;
    if (!ParseColour(Text(key), colour)) {
        error = where + ": " + key + " is not a colour #rrggbb";
        return fallback;
    }
    return colour;
}

// There is no fallback: a missing key reads as empty text, has no 'x' and is reported like a
// malformed one. "56x40" gives 112 by 80 pixels. On failure width and height keep their values,
// which callers use as defaults.
bool Recipe::Size(const std::string& key, float& width, float& height, std::string& error) const {
    std::string text = Text(key);
    std::size_t x = text.find('x');
    float w = 0, h = 0;
    if (x == std::string::npos || !ParseFloat(text.substr(0, x), w) ||
        !ParseFloat(text.substr(x + 1), h) || w <= 0 || h <= 0 || w > 2000 || h > 2000) {
        error = where + ": " + key + " needs a size WxH";
        return false;
    }
    width = w * kScale;
    height = h * kScale;
    return true;
}

bool Recipe::Size(const std::string& key, int& width, int& height, std::string& error) const {
    float w = 0, h = 0;
    if (!Size(key, w, h, error)) {
        return false;
    }
    // Rounding comes after scaling, so 10.25 units become 20.5 and then 21 pixels.
    width = static_cast<int>(std::lround(w));
    height = static_cast<int>(std::lround(h));
    return true;
}

bool ParseRecipes(const std::string& text, const std::string& file, std::vector<Recipe>& out,
                  std::string& error) {
    std::istringstream lines(text);
    // The sheet name starts empty for each text, so a sheet line never carries over into the next
    // file.
    std::string line, sheet;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::string where = file + ":" + std::to_string(number);
        std::vector<std::string> words;
        if (!Words(line, words)) {
            error = where + ": a quote is not closed";
            return false;
        }
        if (words.empty()) {
            continue;
        }
        if (words[0] == "sheet") {
            if (words.size() != 2) {
                error = where + ": sheet takes one name";
                return false;
            }
            sheet = words[1];
            continue;
        }
        // An '=' in the second word means that the name was left out, as in "font size=8x8".
        if (words.size() < 2 || words[1].find('=') != std::string::npos) {
            error = where + ": a recipe starts with its kind and its name";
            return false;
        }
        Recipe recipe;
        recipe.where = where;
        recipe.sheet = sheet;
        recipe.kind = words[0];
        recipe.name = words[1];
        for (std::size_t i = 2; i < words.size(); ++i) {
            // Only the first '=' separates, so a value may contain more of them, and it may be
            // empty; an empty key is refused.
            std::size_t eq = words[i].find('=');
            if (eq == std::string::npos || eq == 0) {
                error = where + ": " + words[i] + " is not key=value";
                return false;
            }
            recipe.values[words[i].substr(0, eq)].push_back(words[i].substr(eq + 1));
        }
        // Recipes of earlier lines stay in out even if a later line fails.
        out.push_back(std::move(recipe));
    }
    return true;
}

bool ReadRecipes(const std::string& dir, std::vector<Recipe>& out, std::string& error) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".txt") {
            files.push_back(entry.path());
        }
    }
    // If the directory cannot be opened, the loop runs zero times and ec holds the reason, so the
    // check can follow it.
    if (ec) {
        error = "cannot read the recipes in " + dir;
        return false;
    }
    // Directory order is unspecified. Sorting fixes which recipe FindRecipe meets first and which
    // mapstyle is applied last.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // Catches a file that did not open; an empty file passes and adds no recipes.
        if (!in.good() && !in.eof()) {
            error = "cannot read " + path.string();
            return false;
        }
        if (!ParseRecipes(text.str(), path.filename().string(), out, error)) {
            return false;
        }
    }
    return true;
}

// The pointer leads into the vector, so it is valid only until the vector grows or is destroyed.
const Recipe* FindRecipe(const std::vector<Recipe>& recipes, const std::string& kind,
                         const std::string& name) {
    for (const Recipe& r : recipes) {
        if (r.kind == kind && r.name == name) {
            return &r;
        }
    }
    return nullptr;
}

std::vector<std::string> SplitList(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        // At the last piece, at is npos and the count becomes huge; substr cuts it to the end of
        // the text. Empty text gives one empty piece.
        pieces.push_back(text.substr(start, at - start));
        if (at == std::string::npos) {
            return pieces;
        }
        start = at + 1;
    }
}

}  // namespace art
