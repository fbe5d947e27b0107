// The frames that the game names itself (buttons, panels, icons, marks, effects), drawn from
// their recipes. Each frame kind below turns one recipe into one or more frames:
//
//   button NAME size= colour= [word=] [shape=] [states=3]   NAME1..NAME<states>: normal,
//                                                            pressed, disabled
//   tab NAME size= colour= word=                             NAME1 normal, NAME2 chosen
//   icon NAME size= shape= colour= [colour2=] [plate=] [word=]   NAME.png; [glyph=] sizes the
//                                          sign, [at=] puts its centre that far from the left
//   states NAME size= colour= shapes=a,b,...                 NAME1.. one glyph each
//   panel NAME size= colour= [edge=] [corner=] [title=] [label=X,Y,DOT,TEXT]... [box=X,Y]...
//   backdrop NAME size= colour= colour2= [title=] [subtitle=] [pattern=]
//   anim NAME size= frames= shape= colour= [colour2=]       NAME1..NAME<frames>
//   tips NAME size= colour= part=left|middle|right           a piece of the tips panel
//   cell NAME size= colour= [shape=]                         an item cell, NAME.png
//   tag NAME size= colour= word=                             NAME.png, a plate with its word
//   bar NAME size= colour=                                   NAME.png, a rounded bar
//   outline NAME size= colour=                               NAME.png, a rounded frame
//   clear NAME size=                                         NAME.png, fully transparent
//   beam NAME size= colour=                                  NAME.png, a vertical beam
//
// Positions (label, box) are design units from the picture's lower-left corner, as the game
// places its children.
#pragma once

#include <string>
#include <vector>

#include "tools/art/Recipe.h"
#include "tools/art/Sheet.h"

namespace art {

bool IsFrameKind(const std::string& kind);
// Appends the recipe's frames; false with the reason for a recipe it cannot draw.
bool DrawFrames(const Recipe& recipe, std::vector<Frame>& out, std::string& error);

}  // namespace art
