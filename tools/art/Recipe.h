// The art recipes of a sample pack: the text files sample/art/*.txt. Each line is one recipe,
//
//   KIND NAME key=value key="a value with spaces" ...
//
// "#" starts a comment, and "sheet res3" puts the frame recipes after it into that sheet.
// A key may repeat (each use adds a value). Sizes are WxH in design units, colours #rrggbb or
// #rrggbbaa; what a kind draws and which keys it takes is up to the generator.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/art/Canvas.h"

namespace art {

// Pixels per design unit: the art is drawn for the game's screen scale.
constexpr float kScale = 2.0f;

class Recipe {
public:
    std::string where;  // "file:line", for messages
    std::string sheet;  // the sheet named before it, "" when none
    std::string kind;
    std::string name;
    std::map<std::string, std::vector<std::string>> values;

    bool Has(const std::string& key) const { return values.count(key) != 0; }
    // The first value of the key, or fallback.
    std::string Text(const std::string& key, const std::string& fallback = "") const;
    const std::vector<std::string>& All(const std::string& key) const;

    // Readers of typed values; each reports a malformed value with the recipe's place and
    // keeps the fallback.
    float Number(const std::string& key, float fallback, std::string& error) const;
    int Integer(const std::string& key, int fallback, std::string& error) const;
    Rgba Colour(const std::string& key, Rgba fallback, std::string& error) const;
    // A size in design units, returned in pixels: rounded to whole pixels, or exact.
    bool Size(const std::string& key, int& width, int& height, std::string& error) const;
    bool Size(const std::string& key, float& width, float& height, std::string& error) const;
};

// Parses the text of one recipe file.
bool ParseRecipes(const std::string& text, const std::string& file, std::vector<Recipe>& out,
                  std::string& error);
// Reads every *.txt file of dir in name order.
bool ReadRecipes(const std::string& dir, std::vector<Recipe>& out, std::string& error);

// The first recipe of that kind and name, or null.
const Recipe* FindRecipe(const std::vector<Recipe>& recipes, const std::string& kind,
                         const std::string& name);

// Splits "a,b,c" at the separator, keeping empty pieces.
std::vector<std::string> SplitList(const std::string& text, char separator);

}  // namespace art
