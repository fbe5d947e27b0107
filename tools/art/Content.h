// What the pack's own content names, read from the installed package through the game's
// readers: the tower levels' pictures and shots, the enemies of the battle files, the items,
// the magics' icons and shots, the events' pictures, the maps' board pictures and the
// more-games icons, and every text the record files hold (for the fonts).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace art {

// The eight direction codes of a character's frames, in the game's lookup order.
extern const char* const kDirections[8];
// Each code's facing on screen, in degrees counter-clockwise from the right.
float DirectionAngle(int direction);

struct TowerArt {
    std::string filename;
    int kind = 0;    // 0 "gun" to 4 "radar"
    int branch = 0;  // 0 for levels 1 to 3, 1 for 4 to 6, 2 for 7 to 9
    bool animate = false;
};

struct EffectArt {
    std::string name;
    int type = 0;   // the shot kind: 0 direct, 1 bezier, 2 arrow, 3 blow, 4 missile, 5 light
    int owner = 0;  // the tower kind, or 5 + the skill type for a magic
};

struct EnemyArt {
    std::string name;
    int fly = 0;
    bool healer = false;
    bool stealth = false;
};

struct ItemArt {
    std::string filename;
    std::string name;
    int equipType = 0;
};

struct IconArt {
    std::string name;  // a frame name without ".png", or a picture file
    int skill = 9;     // the skill it stands for, 9 for none
    int tower = 5;     // the tower kind it stands for, 5 for none
};

struct MapArt {
    std::string map;      // "level1-1.map"
    std::string picture;  // the board picture's file name
    int width = 0, height = 0;
    // One letter a tile, row by row from the top: 'r' road, 'b' building, 'l' land, '.' free.
    std::string tiles;
};

struct MoreArt {
    std::string icon;
    std::string caption;
};

struct Content {
    std::vector<TowerArt> towers;    // one per distinct picture name, in file order
    std::vector<EffectArt> effects;  // one per distinct shot name
    std::vector<EnemyArt> enemies;   // sorted by name
    std::vector<ItemArt> items;
    std::vector<IconArt> magics;  // the skill bar icons
    std::vector<IconArt> events;
    std::vector<MapArt> maps;
    std::vector<MoreArt> more;
    // Every value of every record file, with the file it came from.
    std::vector<std::pair<std::string, std::string>> texts;
    // Files that were missing or gave nothing, which the check reports.
    std::vector<std::string> problems;
};

// Reads the package installed in the resource lookup (with the sub-path "large/").
Content ReadContent();

// The frame names the content makes the game look up, each with ".png"; a name ending in "*"
// stands for a numbered animation (NAME1.png, NAME2.png, ... from 1, or NAME.png alone).
std::vector<std::string> ContentFrames(const Content& content);
// The picture files the content names (board pictures, more-games icons, picture events).
std::vector<std::string> ContentPictures(const Content& content);

}  // namespace art
