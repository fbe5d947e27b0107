// The tower definitions of "solider.txt": per tower kind its levels as the file gives them, and
// next to them the levels the game plays with, raised by the player's summed skill bonus, the
// items equipped for the kind and each level's own bonus item. The played levels are rebuilt
// whenever the hub signals that the equipment changed.
#pragma once

#include <string_view>
#include <vector>

#include "content/Globaldef.h"
#include "state/GData.h"

class CIni;
class CItemData;

// The section name of a tower kind: "gun", "tank", "tower", "ml", "radar"; "" for any other.
std::string_view SoliderName(int kind);

class CSoliderData : public CGDataCallBack {
public:
    static constexpr int kKinds = 5;

    // The definitions of "solider.txt", built on first use. The saved progress must be loaded
    // before, since the equipment is read at once.
    static CSoliderData& Instance();

    // Reads the five kinds' sections (a missing one gives no levels), builds the played levels
    // with the items of `items` and joins the hub's observers.
    CSoliderData(CIni& ini, const CItemData& items);
    ~CSoliderData() override;
    CSoliderData(const CSoliderData&) = delete;
    CSoliderData& operator=(const CSoliderData&) = delete;

    // The played levels of a kind, level 1 first; none for a kind outside 0 to 4.
    const std::vector<Globaldef::SoliderInfo>& GetSoliderInfo(int kind) const;

    // The hub's signal that the equipment changed: rebuilds the played levels.
    void OnItemUpdateChanged(int flag) override;
    void UpdateSoliderInfo();

private:
    static void ReadInfo(CIni& ini, std::string_view section,
                         std::vector<Globaldef::SoliderInfo>& levels, Globaldef::SOLIDER_TYPE kind);
    // The summed skill bonus with the items equipped for the kind added.
    Item KindBonus(int kind) const;

    const CItemData& m_items;
    std::vector<Globaldef::SoliderInfo> m_base[kKinds];
    std::vector<Globaldef::SoliderInfo> m_played[kKinds];
};
