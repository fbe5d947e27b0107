// The frames that the content names: towers and enemies in eight directions, shots, item
// pictures, magic icons and event pictures, drawn in the looks their recipes give:
//
//   tower KIND look=gun|cannon|coil|launcher|dish colour= accent=
//   enemy NAME look=soldier|buggy|tank|mech|heli|plane colour=     (optional, per enemy)
//   enemies default walkers=a,b,... flyers=a,b,... palette=#..,#..  (the rest, in name order)
//   skill NAME shape= colour= colour2= word= size=                 also draws NAME1..NAME3
//   items default palette=#..,#..                                   by equipment type
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/art/Content.h"
#include "tools/art/Recipe.h"
#include "tools/art/Sheet.h"

namespace art {

struct UnitFrames {
    std::vector<Frame> towers;
    std::vector<Frame> enemies;
    std::vector<Frame> shots;  // shots, items, icons and event pictures
};

// Draws every content frame; false with the reason when a recipe is malformed.
bool DrawUnits(const Content& content, const std::vector<Recipe>& recipes, UnitFrames& out,
               std::string& error);

// A skill's sign and colours, from its "skill" recipe (a plain look when it has none).
struct SkillLook {
    std::string shape = "star";
    Rgba colour{0.8f, 0.6f, 0.2f, 1};
    Rgba colour2{1, 1, 1, 1};
};
SkillLook LookOfSkill(const std::vector<Recipe>& recipes, int skill, std::string& error);

}  // namespace art
