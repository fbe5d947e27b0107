// packtool check: every record file and level map of the installed package, loaded through the
// game's own readers, with each problem reported: a missing or unloadable file, a section or
// key the game reads but the file lacks, a key or section it never reads, a value the reader
// would misread or hold at a bound, a reference to an item, entry or battle file that is not
// there, and a road entry of a battle that has no road on its map (or off it).
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "content/ItemData.h"
#include "foundation/Ini.h"
#include "tools/packtool/RecordRules.h"

namespace packtool {

constexpr int kCampaigns = 7;
constexpr int kBattles = 8;
constexpr int kDifficulties = 3;

// Whether name is prefix followed by a number from 1 to count, as the readers build it.
bool IsNumbered(std::string_view name, std::string_view prefix, int count);

class PackCheck {
public:
    // The package must be installed in the resource lookup (with the sub-path "large/").
    explicit PackCheck(Problems& problems) : m_problems(problems) {}

    // Runs every check; the number of files that loaded.
    int Run();

private:
    static CIni& EmptyFile();
    // The record file, or nothing (and a problem) when it is missing or gives no section.
    std::optional<CIni> Open(const std::string& file);
    // Sections "prefix1", "prefix2", ... are read up to the first missing number: their count.
    int CountNumbered(CIni& ini, std::string_view prefix);
    // Reports the sections the game never reads: known tells the ones it reads.
    void CheckSectionNames(CIni& ini, const std::string& file,
                           const std::function<bool(std::string_view)>& known);
    bool IsItem(int id) const { return id >= 1 && id <= m_items.MaxId(); }
    void CheckItemId(int id, const std::string& file, const std::string& where);

    // Record files (RecordChecks.cpp).
    void CheckItems();
    void CheckTowers();
    void CheckSkills();
    void CheckLevels();
    void CheckEvents();
    void CheckEnergy();
    void CheckMoreGames();

    // Level maps, their battle files and roads (MapChecks.cpp).
    void CheckMaps();
    // The map's battle file: its text once, its values at each difficulty and its roads on
    // this map (the loaded one).
    void CheckBattle(const std::string& file, const std::string& map, int campaign, int battle);
    void CheckBattleKeys(CIni& ini, const std::string& file);
    void CheckEnemyCounts(CIni& ini, const std::string& file, int campaign, int battle);

    Problems& m_problems;
    CItemData m_items{EmptyFile()};   // the item table, once item.txt has loaded
    int m_skillLevels[9] = {};        // each skill's number of levels,
    bool m_skillsRead = false;        // once skill.txt has loaded
    int m_loaded = 0;                 // files that loaded
    std::set<std::string> m_battles;  // battle files checked so far
};

}  // namespace packtool
