/*
 * Runs the package checks in a fixed order and gives them their shared steps: opening a record
 * file, counting numbered sections, and reporting unread sections and unknown items. Problems
 * collect in m_problems while the checks go on, and m_loaded counts the files Open accepted. The
 * item table filled by the first check serves the later ones.
 */
#include "tools/packtool/PackCheck.h"

#include <algorithm>

#include "platform/ResourceLookup.h"

namespace packtool {

bool IsNumbered(std::string_view name, std::string_view prefix, int count) {
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) {
        return false;
    }
    std::string_view digits = name.substr(prefix.size());
    // The readers write numbers in plain decimal: no sign, no leading zero, and no number
    // beyond count has more digits than count.
    if (digits[0] == '0' || digits.size() > std::to_string(count).size() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    // The length test above keeps stoi from overflowing on a long run of digits. With a count of
    // 12, "item12" passes, "item13" fails here and "item012" failed earlier.
    return std::stoi(std::string(digits)) <= count;
}

CIni& PackCheck::EmptyFile() {
    static CIni empty = CIni::FromText("");
    return empty;
}

int PackCheck::Run() {
    CheckItems();  // first: the others refer to item ids
    CheckTowers();
    CheckSkills();
    CheckLevels();
    CheckEvents();
    CheckEnergy();
    CheckMoreGames();
    CheckMaps();
    return m_loaded;
}

std::optional<CIni> PackCheck::Open(const std::string& file) {
    if (!FileExist((file + ".cpt").c_str())) {
        m_problems.Add(file, "missing (no " + file + ".cpt in the package)");
        return std::nullopt;
    }
    std::optional<CIni> ini(std::in_place, file.c_str());
    if (ini->GetSections().empty()) {
        m_problems.Add(file,
                       "does not load: it does not decipher with the data key, or holds "
                       "no section");
        return std::nullopt;
    }
    ++m_loaded;
    return ini;
}

int PackCheck::CountNumbered(CIni& ini, std::string_view prefix) {
    int n = 0;
    // A gap ends the count: event1, event2 and event4 give 2, and CheckEvents then reports event4
    // as a section that is never read.
    while (ini.GetSection(std::string(prefix) + std::to_string(n + 1)) != nullptr) {
        ++n;
    }
    return n;
}

void PackCheck::CheckSectionNames(CIni& ini, const std::string& file,
                                  const std::function<bool(std::string_view)>& known) {
    for (const auto& [name, section] : ini.GetSections()) {
        if (!known(name)) {
            m_problems.Add(file, "section \"" + name + "\" is never read");
        }
    }
}

void PackCheck::CheckItemId(int id, const std::string& file, const std::string& where) {
    if (!IsItem(id)) {
        m_problems.Add(file, where + ": item " + std::to_string(id) +
                                 " is not in item.txt (ids 1 to " +
                                 std::to_string(m_items.MaxId()) + ")");
    }
}

}  // namespace packtool
