/*
 * Spawns enemies by a clock in game time, updates and removes them, and finds those inside a
 * circle. AddGroup lines the groups up; after that tick drives the wave, with Spawn creating the
 * next enemy of the current group and Check settling deaths and arrivals. Both work on m_slots,
 * the array that the queries and the calls passed on to the enemies read too. Its pointers are
 * borrowed from the board, so a pointer handed out must not be kept past the tick that removes its
 * enemy.
 */
#include "battle/Wave.h"

#include "battle/Enemy.h"
#include "battle/Map.h"
#include "engine/scene/Node.h"
#include "foundation/Numeric.h"
#include "foundation/TouchHelper.h"
#include "state/GData.h"
#include "ui/DesignPoint.h"

namespace {

float GameSpeed() {
    return static_cast<float>(CGData::Instance().GetAccRate());
}

// The squared radius of range tiles around a tile's centre, in board units, a tenth more so
// that an enemy at exactly the range's distance counts as inside.
float Threshold(float range) {
    // If DesignLength(40) gives 40, a range of 2 yields 2 * 2 * 40 * 40 + 0.1 = 6400.1, so an
    // enemy exactly 80 away (6400) passes the strict comparison in InRange.
    const float tile = DesignLength(40);
    return static_cast<float>(static_cast<double>(range * range * tile * tile) + 0.1);
}

// An attack that slows, burns or freezes hits any enemy, whatever its damage.
bool IsStatusAttack(const Item& item) {
    return item.monster_speed.prob > 0 || item.poison.prob > 0 || item.dazzle.prob > 0;
}

}  // namespace

CWave::CWave(engine::Node* parent, float delay) : m_parent(parent), m_clock(-delay) {}

void CWave::AddGroup(GroupInfo group) {
    // Groups of 5, 0 and 3 enemies get first = 0, 5 and 5, provided the first group comes in with
    // first = 0, which is left as given. Spawn relies on these ranges joining without gaps.
    if (!m_groups.empty()) {
        group.first = m_groups.back().first + m_groups.back().count;
    }
    // A group count below zero (a file's value) spawns nothing instead of shrinking the wave.
    if (group.count < 0) {
        group.count = 0;
    }
    m_total += static_cast<unsigned>(group.count);
    m_remaining += group.count;
    // Growing the array can move it, so a reference to a slot, such as the one Check holds, does
    // not survive this call.
    m_slots.resize(m_total, nullptr);
    m_groups.push_back(std::move(group));
}

void CWave::tick(float dt) {
    if (static_cast<unsigned>(m_spawned) < m_total && CGData::Instance().GetEntries().empty()) {
        // Without a road entry no enemy can come: the rest of the wave counts as gone, as if
        // killed, and costs no life.
        m_remaining -= static_cast<int>(m_total) - m_spawned;
        // With 10 enemies in all, 4 spawned and 1 of those removed, remaining drops from 9 to 3,
        // the ones still on the board. Making spawned equal to total keeps this branch and Spawn
        // from running again.
        m_spawned = static_cast<int>(m_total);
    }
    if (static_cast<unsigned>(m_spawned) < m_total) {
        // The clock runs in game time: at a rate of 2, a frame of 0.5 s adds 1 s. Check gets the
        // plain dt, as the enemies receive the speed through SetAcc.
        m_clock += GameSpeed() * dt;
        Spawn();
    }
    Check(dt);
}

// Must be called only while m_spawned is below m_total; otherwise the search for the current group
// would run past the last one.
void CWave::Spawn() {
    // Groups of no enemies have nothing to spawn; the next enemy is the next group's.
    while (m_spawned >= m_groups[m_currentGroup].first + m_groups[m_currentGroup].count) {
        ++m_currentGroup;
    }
    GroupInfo& group = m_groups[m_currentGroup];
    // With a delay of 3 and an interval of 2, the clock starts at -3 and the first enemy comes
    // once it passes 2, a little over 5 game seconds later.
    if (!(m_clock > m_lastSpawn + group.interval)) {
        return;
    }
    const Globaldef::Entry entry = group.GetEntry(group.enemy.fly != 0);
    CEnemy* enemy = CEnemy::CreateInstance(static_cast<int>(m_total), m_spawned, group.name.c_str(),
                                           group.boss, group.enemy, entry);
    m_parent->addChild(enemy, CMap::kEnemyZOrder);
    enemy->SetAcc(GameSpeed());
    m_slots[m_spawned] = enemy;
    ++m_spawned;
    // Adding the interval, rather than taking the clock's value, keeps the rhythm from drifting
    // with the frame length; after a long frame the late enemies follow one per tick.
    m_lastSpawn += group.interval;
    if (m_spawned >= group.first + group.count) {
        ++m_currentGroup;
    }
}

void CWave::Check(float dt) {
    if (m_remaining <= 0) {
        return;
    }
    CGData& hub = CGData::Instance();
    for (CEnemy*& slot : m_slots) {
        CEnemy* enemy = slot;
        if (enemy == nullptr) {
            continue;
        }
        // Updating before the tests lets an enemy that dies or leaves during this frame be settled
        // in the same frame.
        enemy->tick(dt);
        if (enemy->IsRun() && enemy->IsInMap()) {
            continue;
        }
        // An enemy that stopped running died; one that left the map alive arrived.
        if (enemy->IsRun() && enemy->GetHp() > 0) {
            ++m_arrivals;
            hub.SetLife(hub.GetLife() - 1);
        }
        --m_remaining;
        // The slot is emptied first because the removal may release the last reference to the
        // enemy.
        slot = nullptr;
        enemy->removeFromParentAndCleanup(true);
    }
}

CEnemy* CWave::GetEnemy(int i) const {
    return i >= 0 && static_cast<std::size_t>(i) < m_slots.size() ? m_slots[i] : nullptr;
}

int CWave::GetEnemies(std::vector<CEnemy*>& list) const {
    list.clear();
    for (CEnemy* enemy : m_slots) {
        if (enemy != nullptr) {
            list.push_back(enemy);
        }
    }
    return static_cast<int>(list.size());
}

int CWave::GetAngryEnemies(std::vector<CEnemy*>& list) const {
    list.clear();
    for (CEnemy* enemy : m_slots) {
        if (enemy != nullptr && enemy->IsAngry()) {
            list.push_back(enemy);
        }
    }
    return static_cast<int>(list.size());
}

// Only the enemies' own actions and scheduled calls stop here. The wave's clock and Check go on
// for as long as tick is called, so a full pause has to withhold tick as well.
void CWave::Pause() {
    for (CEnemy* enemy : m_slots) {
        if (enemy != nullptr) {
            enemy->pauseSchedulerAndActions();
        }
    }
}

void CWave::Resume() {
    for (CEnemy* enemy : m_slots) {
        if (enemy != nullptr) {
            enemy->resumeSchedulerAndActions();
        }
    }
}

// Reaches only enemies already spawned; later ones read the rate from CGData in Spawn, so that
// rate has to be changed too.
void CWave::SetAcc(float speed) {
    for (CEnemy* enemy : m_slots) {
        if (enemy != nullptr) {
            enemy->SetAcc(speed);
        }
    }
}

void CWave::RenewRoad() {
    if (IsEnd()) {
        return;
    }
    for (CEnemy* enemy : m_slots) {
        if (enemy != nullptr) {
            enemy->RenewRoad();
        }
    }
}

template <class Test>
std::vector<CEnemy*> CWave::InRange(const Globaldef::Point& tile, float range, int limit,
                                    Test test) const {
    std::vector<CEnemy*> found;
    if (limit <= 0 || m_remaining <= 0) {
        return found;
    }
    const float threshold = Threshold(range);
    const engine::Point centre = TouchHelper::Convert(tile);
    // Slots are in spawn order, so stopping at the limit keeps the earliest spawned enemies, not
    // the nearest.
    for (CEnemy* enemy : m_slots) {
        if (enemy == nullptr || !enemy->IsInMap() || !enemy->IsRun() || enemy->IsInStealth() ||
            enemy->GetHp() <= 0 || !test(*enemy)) {
            continue;
        }
        const engine::Point d = enemy->getPosition() - centre;
        if (d.x * d.x + d.y * d.y < threshold) {
            found.push_back(enemy);
            if (--limit <= 0) {
                break;
            }
        }
    }
    return found;
}

std::vector<CEnemy*> CWave::GetEnemyInRange(const Globaldef::Point& tile,
                                            const Globaldef::SoliderInfo& attacker) const {
    const bool anyEnemy = IsStatusAttack(attacker.bonus);
    // The splash value is the limit, so one that converts to 0 or less gives no targets at all.
    return InRange(tile, attacker.range, Numeric::ToInt(attacker.bonus.splash.value),
                   [&](const CEnemy& enemy) {
                       return anyEnemy ||
                              (enemy.IsFlying() ? attacker.fire > 0 : attacker.physical > 0);
                   });
}

std::vector<CEnemy*> CWave::GetEnemyInRange(const Globaldef::Point& tile, float range,
                                            bool withFlyers, int limit) const {
    return InRange(tile, range, limit,
                   [&](const CEnemy& enemy) { return withFlyers || !enemy.IsFlying(); });
}
