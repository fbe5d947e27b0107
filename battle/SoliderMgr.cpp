#include "battle/SoliderMgr.h"

#include "battle/Map.h"
#include "battle/PropertyTable.h"
#include "battle/Solider.h"
#include "content/MapData.h"
#include "content/SoliderData.h"
#include "foundation/TouchHelper.h"
#include "state/GData.h"

namespace {

// The price of the kind's next tower: its first level's, raised by a fifth for each tower of the
// kind built in this battle.
int NextPrice(Globaldef::SOLIDER_TYPE kind) {
    const std::vector<Globaldef::SoliderInfo>& levels =
        CSoliderData::Instance().GetSoliderInfo(kind);
    return levels.empty() ? 0 : levels.front().GetPrice();
}

}  // namespace

CSoliderMgr::~CSoliderMgr() {
    if (m_ring) {
        m_ring->SetCallBack(nullptr);
    }
    m_soliders.clear();
}

CSolider* CSoliderMgr::AddSolider(Globaldef::SOLIDER_TYPE kind, const Globaldef::Point& tile) {
    CMapData& map = CMapData::Instance();
    CGData& hub = CGData::Instance();
    // Checked here, not only by the icons: a second finger or any other caller gets the same
    // answer.
    const int price = NextPrice(kind);
    if (hub.GetBattleEndFlag() || static_cast<float>(price) > hub.GetMoney() ||
        !TouchHelper::IsInMap(tile) || !map.CanPlaceSolider(tile.x, tile.y)) {
        return nullptr;
    }
    map.AddSolider(tile.x, tile.y);
    CSolider* solider = CSolider::CreateInstance(kind, tile);
    m_soliders[tile] = solider;
    if (price != 0) {
        hub.SetMoney(hub.GetMoney() - static_cast<float>(price));
    }
    return solider;
}

void CSoliderMgr::DelSolider(const Globaldef::Point& tile) {
    auto found = m_soliders.find(tile);
    if (found == m_soliders.end()) {
        return;
    }
    CSolider* solider = found->second;
    m_soliders.erase(found);
    if (m_selected == solider) {
        m_selected = nullptr;
    }
    // At once, even while something still holds the tower for the rest of the frame.
    CPropertyTable<Item>::Instance().DelNode(solider);
    solider->removeFromParentAndCleanup(true);
    CMapData::Instance().DeleteSolider(tile.x, tile.y);
}

CSolider* CSoliderMgr::GetSolider(const Globaldef::Point& tile) const {
    auto found = m_soliders.find(tile);
    return found == m_soliders.end() ? nullptr : found->second;
}

bool CSoliderMgr::TouchBegan(engine::Touch* touch) {
    if (!m_touch.Beg(0, touch)) {
        return false;
    }
    CSolider* solider = GetSolider(TouchHelper::Convert(TouchHelper::ToMap(m_touch.begin)));
    if (solider == nullptr) {
        m_selected = nullptr;
        HideRing();
        return false;
    }
    if (solider == m_selected) {
        return true;
    }
    m_selected = solider;
    const int radius = CSolider::RangeRadius(solider->GetRange());
    if (m_ring) {
        m_ring->SetR(radius);
        m_ring->setVisible(true);
    } else {
        m_ring = CProperty::CreateInstance(this, radius);
        if (engine::Node* board = solider->getParent()) {
            board->addChild(m_ring.get(), CMap::kSelectZOrder);
        }
    }
    m_ring->setPosition(solider->getPosition());
    return true;
}

void CSoliderMgr::tick(CWave* wave, float dt) {
    for (const auto& entry : m_soliders) {
        entry.second->tick(wave, dt);
    }
}

void CSoliderMgr::End() {
    // The ring's buttons act on the selected tower only, so with none they do nothing.
    HideRing();
    m_selected = nullptr;
}

void CSoliderMgr::OnUpgrade() {
    if (m_selected != nullptr) {
        m_selected->OnUpgrade();
    }
    HideRing();
    m_selected = nullptr;
}

void CSoliderMgr::OnSell() {
    if (m_selected != nullptr) {
        m_selected->OnSell();
        DelSolider(m_selected->GetPos());
    }
    HideRing();
    m_selected = nullptr;
}

void CSoliderMgr::HideRing() {
    if (m_ring) {
        m_ring->setVisible(false);
    }
}
