// The checks of the level maps, the battle files they name and the roads of their entries.
#include <algorithm>
#include <string>
#include <vector>

#include "content/Globaldef.h"
#include "content/MapData.h"
#include "foundation/FileStream.h"
#include "platform/ResourceLookup.h"
#include "tools/packtool/PackCheck.h"

namespace packtool {
namespace {

constexpr int kCampaigns = 7;
constexpr int kBattles = 8;
constexpr int kDifficulties = 3;

std::string Tile(const Globaldef::Point& p) {
    return std::to_string(p.x) + "|" + std::to_string(p.y);
}

bool IsFlying(const CRecord& group) {
    std::string fly = group.ToString("fly");
    return fly == "true" || fly == "direct";
}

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

}  // namespace

void PackCheck::CheckMaps() {
    for (int campaign = 1; campaign <= kCampaigns; ++campaign) {
        for (int battle = 1; battle <= kBattles; ++battle) {
            const std::string name =
                "level" + std::to_string(campaign) + "-" + std::to_string(battle) + ".map";
            if (!FileExist((name + ".cpt").c_str())) {
                m_problems.Add(name, "missing (no " + name + ".cpt in the package)");
                continue;
            }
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
            ++m_loaded;
            const std::string battleFile = map.GetHead().battle;
            if (!FileExist((battleFile + ".cpt").c_str())) {
                m_problems.Add(name, "names the battle file " + battleFile + ", which is missing");
                continue;
            }
            CheckBattle(battleFile, name);
        }
    }
}

void PackCheck::CheckBattle(const std::string& file, const std::string& mapName) {
    // A battle file that several maps name is checked once, its roads on every map.
    const bool first = m_battles.insert(file).second;
    std::optional<CIni> ini = first ? Open(file) : std::optional<CIni>(std::in_place, file.c_str());
    if (!ini || ini->GetSections().empty()) {
        return;
    }

    std::vector<Globaldef::Entry> entries;
    if (CSection* section = ini->GetSection("entry")) {
        for (const CRecord& record : section->GetRecords()) {
            entries.emplace_back().Load(&record);
        }
    }
    const CMapData& map = CMapData::Instance();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Globaldef::Entry& e = entries[i];
        const std::string where = "entry " + std::to_string(i + 1) + " on " + mapName;
        auto inside = [&](const Globaldef::Point& p) {
            return p.x >= 0 && p.y >= 0 && p.x < map.GetWidth() && p.y < map.GetHeight();
        };
        Path path;
        if (!inside(e.from) || !inside(e.to)) {
            m_problems.Add(file, where + ": " + Tile(inside(e.from) ? e.to : e.from) +
                                     " lies outside the map (" + std::to_string(map.GetWidth()) +
                                     " x " + std::to_string(map.GetHeight()) + " tiles)");
        } else if (e.from == e.to) {
            m_problems.Add(
                file, where + ": starts on its end tile " + Tile(e.to) + ", so it has no road");
        } else if (!map.IsRoad(e.from.x, e.from.y) || !map.IsRoad(e.to.x, e.to.y)) {
            const Globaldef::Point& p = map.IsRoad(e.from.x, e.from.y) ? e.to : e.from;
            m_problems.Add(file, where + ": " + Tile(p) + " is not a road tile");
        } else if (!CMapData::Instance().CalcRoad(e.from, e.to, e.fly ? 1 : 0, path)) {
            m_problems.Add(file,
                           where + ": no road leads from " + Tile(e.from) + " to " + Tile(e.to));
        }
    }
    if (!first) {
        return;
    }

    CSection* init = ini->GetSection("init");
    if (init == nullptr || init->GetRecords().empty()) {
        m_problems.Add(file, "lacks the section init with its record");
    } else {
        const CRecord& record = init->GetRecords()[0];
        CheckRecord(record,
                    {{{"money", Value::Int, true},
                      {"life", Value::Int, true},
                      {"difficult", Value::Real},
                      {"flyinterval", Value::Real},
                      {"incdifficult", Value::Real}}},
                    file, "init", m_problems);
        if (record.ToInt("life") <= 0) {
            m_problems.Add(file, "init: with no life the battle is lost at once");
        }
    }
    for (int level = 1; level <= kDifficulties; ++level) {
        if (CSection* reward = ini->GetSection("reward" + std::to_string(level))) {
            int n = 0;
            for (const CRecord& record : reward->GetRecords()) {
                const std::string where = reward->GetName() + ", record " + std::to_string(++n);
                if (n == 1) {
                    CheckRecord(record, {{{"gold", Value::Int}, {"jewel", Value::Int}}}, file,
                                where, m_problems);
                } else {
                    CheckRecord(record,
                                {{{"item", Value::Int, true}, {"item_prob", Value::Int, true}}},
                                file, where, m_problems);
                    CheckItemId(record.ToInt("item"), file, where);
                }
            }
        }
        if (CSection* shop = ini->GetSection("shopitems" + std::to_string(level))) {
            int n = 0;
            for (const CRecord& record : shop->GetRecords()) {
                const std::string where = shop->GetName() + ", record " + std::to_string(++n);
                CheckRecord(record, {{{"item", Value::Int, true}}}, file, where, m_problems);
                CheckItemId(record.ToInt("item"), file, where);
            }
        }
    }
    if (entries.empty()) {
        m_problems.Add(file, "lacks the section entry with a record per road entry");
    } else {
        int n = 0;
        for (const CRecord& record : ini->GetSection("entry")->GetRecords()) {
            const std::string where = "entry " + std::to_string(++n);
            CheckRecord(
                record,
                {{{"from", Value::Pair, true}, {"to", Value::Pair, true}, {"fly", Value::Text}}},
                file, where, m_problems);
            std::string fly = record.ToString("fly");
            if (!fly.empty() && fly != "true") {
                m_problems.Add(
                    file, where + ": fly=" + fly + " is not true, so the entry serves every group");
            }
        }
    }

    const int waves = CountNumbered(*ini, "wave");
    if (waves == 0) {
        m_problems.Add(file, "has no wave (no section wave1)");
    }
    const bool walkable = std::any_of(entries.begin(), entries.end(),
                                      [](const Globaldef::Entry& e) { return !e.fly; });
    for (int w = 1; w <= waves; ++w) {
        int g = 0;
        for (const CRecord& group : ini->GetSection("wave" + std::to_string(w))->GetRecords()) {
            const std::string where = "wave" + std::to_string(w) + ", group " + std::to_string(++g);
            CheckRecord(group, kGroupRule, file, where, m_problems);
            std::string fly = group.ToString("fly");
            if (!fly.empty() && !IsFlying(group)) {
                m_problems.Add(file, where + ": fly=" + fly +
                                         " is neither true nor direct, so the group walks");
            }
            if (group.ToInt("count") <= 0 || group.ToInt("hp") <= 0 ||
                group.ToDouble("speed") <= 0) {
                m_problems.Add(file, where +
                                         ": count, hp and speed must be above 0 (no enemy, "
                                         "one that dies at once, or one that never arrives)");
            }
            const int entry = group.ToInt("entry");
            if (entry < 0 || entry > static_cast<int>(entries.size())) {
                m_problems.Add(file, where + ": entry " + std::to_string(entry) +
                                         " is none of the battle's " +
                                         std::to_string(entries.size()) + " entries");
            } else if (!IsFlying(group) && entry > 0 && entries[entry - 1].fly) {
                m_problems.Add(file, where + ": a walking group on the fly-only entry " +
                                         std::to_string(entry));
            } else if (!IsFlying(group) && entry == 0 && !entries.empty() && !walkable) {
                m_problems.Add(file, where + ": a walking group, but every entry is fly-only");
            }
            // Drops are read from item1 up to the first id below 1.
            int drops = 0;
            int id = 0;
            int chance = 0;
            while (group.ToInt("item" + std::to_string(drops + 1), id, chance) > 0 && id >= 1) {
                ++drops;
                CheckItemId(id, file, where);
            }
            for (const auto& [key, value] : group.GetValues()) {
                if (IsNumbered(key, "item", 1 << 20) && !IsNumbered(key, "item", drops)) {
                    m_problems.Add(file, where + ": " + key + "=" + value +
                                             " is never read (the drops stop at the first "
                                             "missing one or one below 1)");
                }
            }
        }
    }
    CheckSectionNames(*ini, file, [waves](std::string_view name) {
        return name == "init" || name == "entry" || IsNumbered(name, "reward", kDifficulties) ||
               IsNumbered(name, "shopitems", kDifficulties) || IsNumbered(name, "wave", waves);
    });
}

}  // namespace packtool
