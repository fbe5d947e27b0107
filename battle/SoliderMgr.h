// The towers of a battle: builds them on tiles when the gold covers their price (the scene adds
// each new tower to the board), ticks them every frame in tile order, shows the selection ring
// around a touched tower and carries out the ring's sell and upgrade requests. The towers belong
// to the board; the manager only keeps them by tile.
#pragma once

#include <map>

#include "battle/Property.h"
#include "content/Globaldef.h"
#include "engine/base/RefPtr.h"
#include "foundation/TouchRecord.h"

class CSolider;
class CWave;

namespace engine {
class Touch;
}

class CSoliderMgr : public CPropertyCallBack {
public:
    CSoliderMgr() = default;
    ~CSoliderMgr() override;
    CSoliderMgr(const CSoliderMgr&) = delete;
    CSoliderMgr& operator=(const CSoliderMgr&) = delete;

    // A new tower of the kind on the tile, which becomes taken, its price paid from the battle
    // gold once it stands; null, and nothing changed, when the gold does not cover the price,
    // the tile lies off the map or does not allow building, or the battle is over.
    CSolider* AddSolider(Globaldef::SOLIDER_TYPE kind, const Globaldef::Point& tile);
    // Takes the tile's tower and its aura off the board and frees the tile; nothing for a tile
    // without one.
    void DelSolider(const Globaldef::Point& tile);
    // The tile's tower, or null.
    CSolider* GetSolider(const Globaldef::Point& tile) const;
    const std::map<Globaldef::Point, CSolider*>& GetSoliders() const { return m_soliders; }

    // A touch on a tower selects it and shows its ring (true: the manager takes the touch); a
    // touch elsewhere clears the selection and hides the ring (false).
    bool TouchBegan(engine::Touch* touch);
    void TouchMoved(engine::Touch*) {}
    void TouchEnded(engine::Touch*) {}
    void TouchCancelled(engine::Touch*) {}

    // Every tower's firing step, by tile: x ascending, then y.
    void tick(CWave* wave, float dt);
    // The battle is over: the ring goes and nothing is selected any more (the scene routes no
    // touch here after it).
    void End();

    // The ring's buttons, for the selected tower; nothing without one, so nothing once the
    // battle is over.
    void OnUpgrade() override;
    void OnSell() override;

    CSolider* GetSelected() const { return m_selected; }
    // Null until the first selection.
    CProperty* GetRing() const { return m_ring.get(); }

private:
    void HideRing();

    std::map<Globaldef::Point, CSolider*> m_soliders;
    // Kept on the board once made; held here too, so that the manager never points at a ring
    // the board has already let go.
    engine::RefPtr<CProperty> m_ring;
    CSolider* m_selected = nullptr;
    TouchRecord m_touch;
};
