// One wave of a battle: its enemy groups, the clock that spawns their enemies one after the
// other, the per-frame update of the enemies on the board, the lives their arrivals cost, and
// the range queries through which towers and magic find their targets.
//
// The wave keeps a slot per enemy of the wave, in spawn order; a slot is empty before its
// enemy is spawned and after the enemy was removed. The enemies belong to the board, not to
// the wave.
#pragma once

#include <vector>

#include "content/Globaldef.h"
#include "content/GroupInfo.h"

namespace engine {
class Node;
}

class CEnemy;

class CWave {
public:
    // An empty wave whose enemies are spawned on the board parent (which holds them, so it must
    // be a node) and whose clock starts delay seconds before zero.
    CWave(engine::Node* parent, float delay);
    virtual ~CWave() = default;
    CWave(const CWave&) = delete;
    CWave& operator=(const CWave&) = delete;

    // Appends a group; its enemies follow those of the groups before it.
    void AddGroup(GroupInfo group);

    // Spawns at most one enemy when one is due, then updates every enemy on the board, removes
    // the dead and those that left the map, and takes a life for each that arrived alive. With
    // no road entry in the hub nothing is spawned: the enemies not yet spawned count as gone.
    void tick(float dt);
    // Every enemy of the wave has been spawned and removed.
    bool IsEnd() const { return m_remaining <= 0; }

    const std::vector<GroupInfo>& GetGroupInfos() const { return m_groups; }
    unsigned GetTotal() const { return m_total; }
    int GetSpawned() const { return m_spawned; }
    int GetRemaining() const { return m_remaining; }
    int GetArriveCount() const { return m_arrivals; }
    // Slot i; null when it is empty or i lies past the slots.
    CEnemy* GetEnemy(int i) const;
    // Clears list, then appends every enemy on the board; answers the list's size.
    int GetEnemies(std::vector<CEnemy*>& list) const;
    // The same for the angry enemies.
    int GetAngryEnemies(std::vector<CEnemy*>& list) const;

    // Holds or releases the actions and scheduled calls of every enemy on the board.
    void Pause();
    void Resume();
    // Hands the game speed to every enemy on the board.
    void SetAcc(float speed);
    // Every enemy plans its road again (while the wave is not over).
    void RenewRoad();

    // A tower's targets, earliest spawned first: at most its splash count of the enemies that
    // are on the map, running, visible and alive, that the tower can hit (ground damage for
    // walkers, air damage for flyers, any enemy for a slow, burn or freeze attack), strictly
    // inside its range around the tile's centre.
    std::vector<CEnemy*> GetEnemyInRange(const Globaldef::Point& tile,
                                         const Globaldef::SoliderInfo& attacker) const;
    // The same for a circle of range tiles: at most limit enemies, flyers only withFlyers.
    std::vector<CEnemy*> GetEnemyInRange(const Globaldef::Point& tile, float range, bool withFlyers,
                                         int limit) const;

private:
    void Spawn();
    void Check(float dt);
    // The enemies on the board that pass the test, strictly inside range tiles of the tile,
    // in spawn order, at most limit of them.
    template <class Test>
    std::vector<CEnemy*> InRange(const Globaldef::Point& tile, float range, int limit,
                                 Test test) const;

    unsigned m_total = 0;
    std::vector<GroupInfo> m_groups;
    engine::Node* m_parent;
    int m_spawned = 0;
    float m_clock;
    float m_lastSpawn = 0;
    int m_currentGroup = 0;
    int m_arrivals = 0;
    int m_remaining = 0;
    std::vector<CEnemy*> m_slots;
};
