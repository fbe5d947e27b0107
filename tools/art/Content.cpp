/*
 * Gathers the art names and texts held in the installed package's record files, level maps and
 * battle files into one Content value. ReadContent drives the reading: Open loads a record file
 * and files its texts, then one reader per file picks out the names. Items come before towers,
 * because the tower reader needs them, and towers before skills, because the skill reader checks
 * the shots already collected. Files that are missing or empty add a line to problems and the
 * reading goes on. ContentFrames and ContentPictures then turn the result into sorted lists
 * without duplicates: frame names in one, picture files in the other.
 */
#include "tools/art/Content.h"

#include <algorithm>
#include <map>
#include <set>

#include "content/BattleData.h"
#include "content/EventData.h"
#include "content/ItemData.h"
#include "content/MapData.h"
#include "content/SkillData.h"
#include "content/SoliderData.h"
#include "foundation/Ini.h"
#include "foundation/Text.h"
#include "state/GData.h"

namespace art {

const char* const kDirections[8] = {"l", "r", "u", "d", "ul", "ur", "dl", "dr"};

// The angles follow the order of kDirections, so a change to one table needs the same change in
// the other: index 4 is "ul" and gives 135. The mask wraps any index into 0 to 7, so 8 gives the
// same angle as 0.
float DirectionAngle(int direction) {
    static const float angles[8] = {180, 0, 90, 270, 135, 45, 225, 315};
    return angles[direction & 7];
}

namespace {

constexpr int kCampaigns = 7;
constexpr int kBattles = 8;

// Takes the values only, not keys or section names, and keeps repeats.
void KeepTexts(CIni& ini, const std::string& file, Content& content) {
    for (const auto& [name, section] : ini.GetSections()) {
        for (const CRecord& record : section.GetRecords()) {
            for (const auto& [key, value] : record.GetValues()) {
                content.texts.emplace_back(file, value);
            }
        }
    }
}

// Opens a record file, keeping its texts; a file without sections is a problem.
CIni Open(const std::string& file, Content& content) {
    CIni ini(file.c_str());
    if (ini.GetSections().empty()) {
        content.problems.push_back(file + " is missing or empty");
    }
    KeepTexts(ini, file, content);
    return ini;
}

// A picture or shot name is recorded at its first appearance only, so one shared by several levels
// or kinds keeps the kind, branch and flags of the first.
void ReadTowers(CIni& solider, const CItemData& items, Content& content) {
    CSoliderData towers(solider, items);
    std::set<std::string> seen, shots;
    for (int kind = 0; kind < CSoliderData::kKinds; ++kind) {
        const auto& levels = towers.GetSoliderInfo(kind);
        for (std::size_t level = 0; level < levels.size(); ++level) {
            const Globaldef::SoliderInfo& info = levels[level];
            if (!info.filename.empty() && seen.insert(info.filename).second) {
                // Levels count from 0 here: 0 to 2 give branch 0, 3 to 5 give 1, 6 to 8 give 2,
                // and the minimum keeps anything higher in branch 2.
                content.towers.push_back({info.filename, kind,
                                          static_cast<int>(std::min<std::size_t>(level / 3, 2)),
                                          info.animate});
            }
            if (!info.effect.empty() && shots.insert(info.effect).second) {
                content.effects.push_back({info.effect, info.effect_type, kind});
            }
        }
    }
}

// Has to run after ReadTowers: a shot name that a tower already uses is not added again and keeps
// the tower as its owner.
void ReadSkills(CIni& skill, Content& content) {
    CSkillData skills(skill);
    for (int type = 0; type < CSkillData::kSkills; ++type) {
        const CSkill& s = skills.GetSkill(type);
        if (!s.GetIconName().empty()) {
            content.magics.push_back({s.GetIconName(), type, Globaldef::SOLIDER_NONE});
        }
        // The flame magic's shots fly as missiles (the battle scene's attack record).
        bool known = std::any_of(content.effects.begin(), content.effects.end(),
                                 [&](const EffectArt& e) { return e.name == s.GetTextureName(); });
        if (!s.GetTextureName().empty() && !known) {
            // Type 4 is the missile. Owners from 5 up are magics, so skill type 2 becomes owner 7
            // and cannot be mixed up with tower kinds 0 to 4.
            content.effects.push_back({s.GetTextureName(), 4, 5 + type});
        }
    }
}

// Sections are numbered event1, event2 and so on without a gap: the first missing number ends the
// loop, and events after it are not read. An event that fails to load or has no picture is skipped
// without a problem entry.
void ReadEvents(CIni& event, Content& content) {
    for (int n = 1;; ++n) {
        CSection* section = event.GetSection("event" + std::to_string(n));
        if (section == nullptr) {
            break;
        }
        Event e;
        if (e.Load(*section) && !e.GetPicture().empty()) {
            content.events.push_back({e.GetPicture(), e.GetResult().skill, e.GetResult().tower});
        }
    }
}

// Row 0 of the map is the bottom one, so y runs downwards to put the top row first. Where layers
// overlap, road wins over building and building over land. The letter for column x in row r from
// the top is at r * width + x.
std::string TileLetters(const CMapData& map) {
    std::string tiles;
    for (int y = map.GetHeight() - 1; y >= 0; --y) {
        for (int x = 0; x < map.GetWidth(); ++x) {
            char c = '.';
            if (map.GetLayer(CMapData::LAYER_ROAD).GetCell(x, y) != 0) {
                c = 'r';
            } else if (map.GetLayer(CMapData::LAYER_BUILDING).GetCell(x, y) != 0) {
                c = 'b';
            } else if (map.GetLayer(CMapData::LAYER_LAND).GetCell(x, y) != 0) {
                c = 'l';
            }
            tiles += c;
        }
    }
    return tiles;
}

// Sets campaign, battle and level in the shared CGData before building each CBattleData, and goes
// through all three levels so that enemies found in just one of them are included.
void ReadBattle(const std::string& battle, int campaign, int number,
                std::map<std::string, EnemyArt>& enemies, Content& content) {
    CIni file(battle.c_str());
    if (file.GetSections().empty()) {
        content.problems.push_back("the battle file " + battle + " is missing or empty");
        return;
    }
    KeepTexts(file, battle, content);
    CGData& hub = CGData::Instance();
    hub.SetCampaign(campaign);
    hub.SetBattle(number);
    for (int level = 0; level < 3; ++level) {
        hub.SetLevel(level);
        CBattleData data(battle.c_str(), Globaldef::BATTLEMODE_NORMAL);
        for (const auto& wave : data.GetWaves()) {
            for (const GroupInfo& group : wave) {
                if (!group.name.empty()) {
                    // emplace leaves an existing entry alone, so an enemy keeps the traits of the
                    // first group that named it.
                    enemies.emplace(group.name,
                                    EnemyArt{group.name, group.enemy.fly, group.enemy.heal > 0,
                                             group.enemy.stealth});
                }
            }
        }
    }
    // Only the level is put back; campaign and battle stay at the values of this call.
    hub.SetLevel(0);
}

// Collecting the enemies in a map keyed by name, across all battles, gives the sorted list without
// duplicates that Content promises.
void ReadMaps(Content& content) {
    std::map<std::string, EnemyArt> enemies;
    std::set<std::string> pictures;
    for (int c = 1; c <= kCampaigns; ++c) {
        for (int b = 1; b <= kBattles; ++b) {
            std::string name = "level" + std::to_string(c) + "-" + std::to_string(b) + ".map";
            CMapData& map = CMapData::Instance();
            if (!map.Load(name.c_str())) {
                content.problems.push_back("the level map " + name + " does not load");
                continue;
            }
            // Maps that share a board picture give one entry, with the name, size and tiles of the
            // first. Their battle files are still read, as each may name other enemies.
            if (pictures.insert(map.GetHead().picture).second) {
                content.maps.push_back({name, map.GetHead().picture, map.GetWidth(),
                                        map.GetHeight(), TileLetters(map)});
            }
            ReadBattle(map.GetHead().battle, c, b, enemies, content);
        }
    }
    for (auto& [name, enemy] : enemies) {
        content.enemies.push_back(enemy);
    }
}

void ReadMoreGames(Content& content) {
    CIni list = Open("zzz.txt", content);
    CSection* games = list.GetSection("Games");
    if (games == nullptr) {
        content.problems.push_back("zzz.txt has no section Games");
        return;
    }
    for (CRecord* r = games->First(); r != nullptr; r = games->Next()) {
        content.more.push_back({r->ToString("icon"), r->ToString("name")});
    }
}

}  // namespace

Content ReadContent() {
    Content content;
    CIni item = Open("item.txt", content);
    CItemData items(item);
    // Ids start at 1 and may have gaps, for which GetItem gives null. Items sharing a picture are
    // all kept here; ContentFrames merges them.
    for (std::uint16_t id = 1; id <= items.MaxId(); ++id) {
        const Item* it = items.GetItem(id);
        if (it != nullptr && !it->filename.empty()) {
            content.items.push_back({it->filename, it->name, it->equip_type});
        }
    }
    CIni solider = Open("solider.txt", content);
    ReadTowers(solider, items, content);
    CIni skill = Open("skill.txt", content);
    ReadSkills(skill, content);
    CIni event = Open("event.txt", content);
    ReadEvents(event, content);
    // These two name no art; opening them records their texts and reports them if they are
    // missing.
    for (const char* file : {"level.txt", "energy.txt"}) {
        Open(file, content);
    }
    ReadMaps(content);
    ReadMoreGames(content);
    return content;
}

// A tower "x" gives "x.png" plus the first frame of each direction, "x_l_1.png" to "x_dr_1.png";
// an enemy gives only the direction frames.
std::vector<std::string> ContentFrames(const Content& content) {
    std::set<std::string> frames;
    for (const TowerArt& t : content.towers) {
        frames.insert(t.filename + ".png");
        for (const char* d : kDirections) {
            frames.insert(t.filename + "_" + d + "_1.png");
        }
    }
    for (const EnemyArt& e : content.enemies) {
        for (const char* d : kDirections) {
            frames.insert(e.name + "_" + d + "_1.png");
        }
    }
    for (const EffectArt& e : content.effects) {
        frames.insert(e.name + "*");
    }
    for (const ItemArt& i : content.items) {
        frames.insert(i.filename + ".png");
    }
    for (const IconArt& m : content.magics) {
        frames.insert(m.name + ".png");
    }
    for (const IconArt& e : content.events) {
        // An event name with a png or jpg extension is a whole picture file and goes to
        // ContentPictures instead. The two tests must stay opposites, or an event would be listed
        // twice or not at all.
        if (!HasExtension(e.name, "png") && !HasExtension(e.name, "jpg")) {
            frames.insert(e.name + ".png");
        }
    }
    return {frames.begin(), frames.end()};
}

std::vector<std::string> ContentPictures(const Content& content) {
    std::set<std::string> pictures;
    for (const MapArt& m : content.maps) {
        pictures.insert(m.picture);
    }
    for (const MoreArt& m : content.more) {
        pictures.insert(m.icon);
    }
    for (const IconArt& e : content.events) {
        if (HasExtension(e.name, "png") || HasExtension(e.name, "jpg")) {
            pictures.insert(e.name);
        }
    }
    return {pictures.begin(), pictures.end()};
}

}  // namespace art
