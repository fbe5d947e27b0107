// The checks of the level maps, the battle files they name and the roads of their entries.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "content/BattleData.h"
#include "content/Globaldef.h"
#include "content/LevelConfig.h"
#include "content/MapData.h"
#include "foundation/FileStream.h"
#include "platform/ResourceLookup.h"
#include "state/GData.h"
#include "tools/packtool/MapTiles.h"
#include "tools/packtool/PackCheck.h"

namespace packtool {
namespace {

// Indexed by the difficulty level, which counts from 0, so it needs a name for each level below
// kDifficulties.
constexpr const char* kDifficultyNames[] = {"easy", "normal", "hard"};

// Both numbers count from 1, as the wave sections in the battle file do; callers with indexes from
// 0 add 1 first.
std::string Group(int wave, int group) {
    return "wave" + std::to_string(wave) + ", group " + std::to_string(group);
}

// The key item is listed apart from the others: a group carries it numbered, as item1, item2 and
// so on, each an id and a chance. CheckBattleKeys walks those numbers to find which of them are
// read.
const RecordRule kGroupRule{{{"name", Value::Text, true},
                             {"interval", Value::Real, true},
                             {"count", Value::Int, true},
                             {"entry", Value::Int},
                             {"speed", Value::Real, true},
                             {"hp", Value::Int, true},
                             {"physical", Value::Int},
                             {"fire", Value::Int},
                             {"water", Value::Int},
                             {"light", Value::Int},
                             {"earth", Value::Int},
                             {"heal", Value::Int},
                             {"money", Value::Int},
                             {"stealth", Value::Int},
                             {"jewel", Value::Pair},
                             {"fly", Value::Text},
                             {"cost", Value::Real},
                             {"begin", Value::Int}},
                            {{"item", Value::Pair}}};

// The problem with a road entry on the loaded map, or "" when its road is whole.
std::string RoadProblem(const Globaldef::Entry& e) {
    // The entry is judged against whatever map the shared CMapData holds, so CheckMaps must have
    // loaded the right one just before.
    CMapData& map = CMapData::Instance();
    // This test comes first so that the road tests below only ask about tiles that lie on the map.
    const std::string off = OffTheMap(map, {e.from, e.to});
    if (!off.empty()) {
        return off;
    }
    if (e.from == e.to) {
        return "starts on its end tile " + TileName(e.to) + ", so it has no road";
    }
    // The road finder never tests the start tile, so an entry off the road would still walk.
    if (!map.IsRoad(e.from.x, e.from.y) || !map.IsRoad(e.to.x, e.to.y)) {
        // Names the start tile when that is off the road, otherwise the end tile; when both are
        // off, only the start is told.
        return TileName(map.IsRoad(e.from.x, e.from.y) ? e.to : e.from) + " is not a road tile";
    }
    // CalcRoad needs somewhere to put the road, but only its answer counts here.
    Path path;
    if (!map.CalcRoad(e.from, e.to, e.fly ? 1 : 0, path)) {
        return "no road leads from " + TileName(e.from) + " to " + TileName(e.to);
    }
    return "";
}

}  // namespace

// Each test ends the work on its map at the first problem, so the later tests can rely on the
// earlier ones. A map that loads stays in the shared CMapData while CheckBattle runs, because the
// road checks read it from there.
void PackCheck::CheckMaps() {
    for (int campaign = 1; campaign <= kCampaigns; ++campaign) {
        for (int battle = 1; battle <= kBattles; ++battle) {
            const std::string name =
                "level" + std::to_string(campaign) + "-" + std::to_string(battle) + ".map";
            if (!FileExist((name + ".cpt").c_str())) {
                m_problems.Add(name, "missing (no " + name + ".cpt in the package)");
                continue;
            }
            // The file is known to exist by now, so an empty stream is put down to the key.
            // Testing it before Load keeps a wrong key from being reported as a broken layer on
            // every map.
            if (IFileStream(name.c_str()).Size() == 0) {
                m_problems.Add(name, "does not decipher with the data key");
                continue;
            }
            CMapData& map = CMapData::Instance();
            if (!map.Load(name.c_str())) {
                m_problems.Add(name,
                               "does not load as a level map (its head or a layer is "
                               "broken, or its layers differ in size)");
                continue;
            }
            // Counted before the battle file is looked up, so a map that names a missing battle
            // file still counts as loaded.
            ++m_loaded;
            const std::string battleFile = map.GetHead().battle;
            if (!FileExist((battleFile + ".cpt").c_str())) {
                m_problems.Add(name, "names the battle file " + battleFile + ", which is missing");
                continue;
            }
            CheckBattle(battleFile, name, campaign, battle);
        }
    }
}

// Called once for each map that loads and whose battle file exists. The checks work on two views
// of the file: the raw records from Open, which show what the text says, and a CBattleData per
// difficulty, which shows what the game makes of it.
void PackCheck::CheckBattle(const std::string& file, const std::string& map, int campaign,
                            int battle) {
    // A battle file that several maps name is checked once, its roads on every map.
    const bool first = m_battles.insert(file).second;
    // The raw text is checked before the game's reader is used, and a file that does not open ends
    // here, with no values to judge.
    if (first) {
        std::optional<CIni> ini = Open(file);
        if (!ini) {
            return;
        }
        CheckBattleKeys(*ini, file);
        CheckEnemyCounts(*ini, file, campaign, battle);
    }
    // The battle's values at every difficulty, as the battle reads them for this map.
    CGData& hub = CGData::Instance();
    // Campaign, battle and level go into the shared CGData before CBattleData is built, and the
    // entries are fetched from it afterwards. Moving either step would judge the values of another
    // battle or difficulty.
    hub.SetCampaign(campaign);
    hub.SetBattle(battle);
    // A file met before gets level 0 alone, which is where the roads are tested; the rest of the
    // loop is then skipped.
    for (int level = 0; level < (first ? kDifficulties : 1); ++level) {
        hub.SetLevel(level);
        CBattleData data(file.c_str(), Globaldef::BATTLEMODE_NORMAL);
        const std::vector<Globaldef::Entry>& entries = hub.GetEntries();
        // Roads are tested at one level only, so a broken one is told once per map and not again
        // for each difficulty.
        if (level == 0) {
            for (std::size_t i = 0; i < entries.size(); ++i) {
                std::string problem = RoadProblem(entries[i]);
                if (!problem.empty()) {
                    m_problems.Add(
                        file, "entry " + std::to_string(i + 1) + " on " + map + ": " + problem);
                }
            }
        }
        if (!first) {
            continue;
        }
        const std::string at = std::string(" at ") + kDifficultyNames[level];
        // Asked at level 0 only, like the wave count below, so that one fault in the file gives
        // one line.
        if (level == 0 && data.GetInitLife() <= 0) {
            m_problems.Add(file, "init: with no life the battle is lost at once");
        }
        if (level == 0 && data.GetWaveCount() == 0) {
            m_problems.Add(file, "has no wave (no section wave1)");
        }
        // This is also false when there are no entries at all, which is why the test below asks
        // for a non-empty list as well.
        const bool walkable = std::any_of(entries.begin(), entries.end(),
                                          [](const Globaldef::Entry& e) { return !e.fly; });
        int enemies = 0;  // the battle's so far, which stop at its bound
        for (int w = 0; w < data.GetWaveCount(); ++w) {
            const CBattleData::Wave& wave = data.GetWaves()[w];
            for (std::size_t g = 0; g < wave.size(); ++g) {
                const GroupInfo& group = wave[g];
                const std::string where = Group(w + 1, static_cast<int>(g + 1));
                // A group past the battle's bound has no enemy left, which is told once.
                const bool past = enemies >= CBattleData::kMaxEnemies;
                // The sum grows after past is taken, so the group that reaches the bound is still
                // judged itself. Were the bound 100, groups of 60, 40 and 0 would make only the
                // third past, and its count of 0 would not be reported. A negative count adds
                // nothing, so it cannot lower the sum.
                enemies += std::max(group.count, 0);
                // Only the count is excused for a group past the bound; hp and speed must be above
                // 0 there too. This runs at every level, and the message names the difficulty.
                if ((group.count <= 0 && !past) || group.enemy.hp <= 0 || group.enemy.speed <= 0) {
                    m_problems.Add(file, where + at +
                                             ": count, hp and speed must be above 0 (no enemy, "
                                             "one that dies at once, or one that never arrives)");
                }
                // The entry and the drops are checked at level 0 only, so the problems below carry
                // no difficulty in their text.
                if (level > 0) {
                    continue;
                }
                // Entry numbers count from 1, so entry 3 is entries[2]. An entry of 0 names none
                // in particular, and such a walking group is a problem only when no entry at all
                // takes walkers.
                if (group.enemy.fly == 0 && group.entry > 0 && entries[group.entry - 1].fly) {
                    m_problems.Add(file, where + ": a walking group on the fly-only entry " +
                                             std::to_string(group.entry));
                } else if (group.enemy.fly == 0 && group.entry == 0 && !entries.empty() &&
                           !walkable) {
                    m_problems.Add(file, where + ": a walking group, but every entry is fly-only");
                }
                for (const Globaldef::DropItem& drop : group.enemy.items) {
                    CheckItemId(drop.id, file, where);
                }
            }
        }
        // Shop and reward items are checked at every level, and the labels follow the file's
        // section names, which count from 1: level 1, normal, is reported as shopitems2.
        for (std::uint16_t id : data.GetShopItems()) {
            CheckItemId(id, file, "shopitems" + std::to_string(level + 1));
        }
        for (const Globaldef::Reward::DropItem& item : data.GetReward(1).items) {
            CheckItemId(item.id, file, "reward" + std::to_string(level + 1));
        }
    }
}

// The counts the battle would hold at their bounds, at each difficulty of this battle.
void PackCheck::CheckEnemyCounts(CIni& ini, const std::string& file, int campaign, int battle) {
    // The sections wave1 up to this number are used below without a null test, so the count must
    // only cover sections that exist.
    const int waves = CountNumbered(ini, "wave");
    for (int level = 0; level < kDifficulties; ++level) {
        const LevelData& row = LevelConfig::Instance().GetConfig(level, campaign, battle);
        const std::string at = std::string(" at ") + kDifficultyNames[level];
        // Counts are summed from the raw records, since those in CBattleData already stop at the
        // battle's bound and could not show by how much a file exceeds it. The sum is 64 bits wide
        // so that many large groups cannot overflow it.
        std::int64_t enemies = 0;
        for (int w = 1; w <= waves; ++w) {
            int g = 0;
            for (const CRecord& record : ini.GetSection("wave" + std::to_string(w))->GetRecords()) {
                GroupInfo group;
                // Only the count is filled in, as the rest of the group plays no part here.
                // SetLevel then applies the difficulty's row to it, and true means the result went
                // over kMaxCount.
                group.count = record.ToInt("count");
                const std::string where = Group(w, ++g);
                if (group.SetLevel(row)) {
                    m_problems.Add(file, where + at + ": count=" + record.ToString("count") +
                                             " makes more than the " +
                                             std::to_string(GroupInfo::kMaxCount) +
                                             " enemies a group may have; the game holds it there");
                }
                // Adds the count as SetLevel left it, not the number written in the file.
                enemies += std::max(group.count, 0);
            }
        }
        // Tested after the last wave, so each difficulty gives at most one line, with the full
        // total. A battle with exactly kMaxEnemies passes.
        if (enemies > CBattleData::kMaxEnemies) {
            m_problems.Add(file, "more enemies" + at + " than the " +
                                     std::to_string(CBattleData::kMaxEnemies) +
                                     " a battle may have (" + std::to_string(enemies) +
                                     "); the game leaves out those past them");
        }
    }
}

// What the battle's reader takes from the text as it stands: the sections, the keys and their
// values, and the numbers it would silently change.
void PackCheck::CheckBattleKeys(CIni& ini, const std::string& file) {
    CSection* init = ini.GetSection("init");
    // A section without records counts as missing too, which also makes the index 0 below valid.
    // Only the first record of init is checked.
    if (init == nullptr || init->GetRecords().empty()) {
        m_problems.Add(file, "lacks the section init with its record");
    } else {
        CheckRecord(init->GetRecords()[0],
                    {{{"money", Value::Int, true},
                      {"life", Value::Int, true},
                      {"difficult", Value::Real},
                      {"flyinterval", Value::Real},
                      {"incdifficult", Value::Real}}},
                    file, "init", m_problems);
    }
    // Rewards and shops are optional, so a missing section is passed over in silence. Their names
    // count the difficulties from 1.
    for (int level = 1; level <= kDifficulties; ++level) {
        if (CSection* reward = ini.GetSection("reward" + std::to_string(level))) {
            int n = 0;
            for (const CRecord& record : reward->GetRecords()) {
                // The ++n here must run before the rule is chosen below: the first record of a
                // reward holds gold and jewel, every later one an item with its item_prob.
                const std::string where = reward->GetName() + ", record " + std::to_string(++n);
                CheckRecord(record,
                            n == 1 ? RecordRule{{{"gold", Value::Int}, {"jewel", Value::Int}}}
                                   : RecordRule{{{"item", Value::Int, true},
                                                 {"item_prob", Value::Int, true}}},
                            file, where, m_problems);
            }
        }
        if (CSection* shop = ini.GetSection("shopitems" + std::to_string(level))) {
            int n = 0;
            for (const CRecord& record : shop->GetRecords()) {
                CheckRecord(record, {{{"item", Value::Int, true}}}, file,
                            shop->GetName() + ", record " + std::to_string(++n), m_problems);
            }
        }
    }
    CSection* entry = ini.GetSection("entry");
    // A missing section gives 0, so the loop below does not run and never touches the null
    // pointer. The same number later bounds the entry each group may name.
    const int entries = entry ? static_cast<int>(entry->GetRecords().size()) : 0;
    if (entries == 0) {
        m_problems.Add(file, "lacks the section entry with a record per road entry");
    }
    for (int n = 1; n <= entries; ++n) {
        const CRecord& record = entry->GetRecords()[n - 1];
        const std::string where = "entry " + std::to_string(n);
        CheckRecord(
            record,
            {{{"from", Value::Pair, true}, {"to", Value::Pair, true}, {"fly", Value::Text}}}, file,
            where, m_problems);
        // Only the exact word true makes an entry fly-only here, so a value such as yes or 1 is
        // reported.
        std::string fly = record.ToString("fly");
        if (!fly.empty() && fly != "true") {
            m_problems.Add(
                file, where + ": fly=" + fly + " is not true, so the entry serves every group");
        }
    }

    const int waves = CountNumbered(ini, "wave");
    for (int w = 1; w <= waves; ++w) {
        int g = 0;
        for (const CRecord& group : ini.GetSection("wave" + std::to_string(w))->GetRecords()) {
            const std::string where = Group(w, ++g);
            CheckRecord(group, kGroupRule, file, where, m_problems);
            std::string fly = group.ToString("fly");
            if (!fly.empty() && fly != "true" && fly != "direct") {
                m_problems.Add(file, where + ": fly=" + fly +
                                         " is neither true nor direct, so the group walks");
            }
            // 0 passes, as it ties the group to no entry; with 3 entries, 1 to 3 pass as well,
            // while -1 and 4 are reported.
            const int number = group.ToInt("entry");
            if (number < 0 || number > entries) {
                m_problems.Add(file, where + ": entry " + std::to_string(number) +
                                         " is none of the battle's " + std::to_string(entries) +
                                         " entries");
            }
            // Drops are read from item1 up to the first id below 1.
            int drops = 0;
            // With the ids 5, 0 and 7 in item1 to item3, the loop stops at item2 with drops at 1,
            // so item2 and item3 are both reported below although item3 has a good id.
            int id = 0;
            int chance = 0;
            while (group.ToInt("item" + std::to_string(drops + 1), id, chance) > 0 && id >= 1) {
                ++drops;
            }
            for (const auto& [key, value] : group.GetValues()) {
                // The first test takes any item key numbered up to 1048576, the second only those
                // the loop above has read; what lies between is never read.
                if (IsNumbered(key, "item", 1 << 20) && !IsNumbered(key, "item", drops)) {
                    m_problems.Add(file, where + ": " + key + "=" + value +
                                             " is never read (the drops stop at the first "
                                             "missing one or one below 1)");
                }
            }
        }
    }
    // Wave sections are accepted only up to the count the loop above used, so one numbered beyond
    // it is not taken for a known section. The same holds for rewards and shops beyond the last
    // difficulty.
    CheckSectionNames(ini, file, [waves](std::string_view name) {
        return name == "init" || name == "entry" || IsNumbered(name, "reward", kDifficulties) ||
               IsNumbered(name, "shopitems", kDifficulties) || IsNumbered(name, "wave", waves);
    });
}

}  // namespace packtool
