// A tower on the board. It stands on one tile with its own copy of its kind's levels (prices
// fixed at its construction, the terrain bonus applied), fires at the current wave's enemies at
// the rate of its level, turns towards its first target, and is upgraded along two branches and
// sold through its ring and dialog. An assistant tower never fires: it projects its level's
// bonus as an aura, which every tower (itself included) adds to its values at each use.
#pragma once

#include <cstdint>
#include <vector>

#include "content/Globaldef.h"
#include "engine/sprite/Sprite.h"
#include "foundation/Fund.h"
#include "ui/FrameMgr.h"

class CWave;

class CSolider : public engine::Sprite {
public:
    // The upgrade dialog's callback: the tower and its OnUpgradeClick.
    using UpgradeCall = fund::BindMember0<CSolider, void (CSolider::*)(void*, int)>;
    // Milliseconds of the wall clock, as a 32-bit count that wraps.
    using WallClock = std::uint32_t (*)();

    // An autoreleased tower of the kind on the tile, centred on it. It counts as one more tower
    // of its kind in the battle.
    static CSolider* CreateInstance(Globaldef::SOLIDER_TYPE kind, const Globaldef::Point& tile);
    // A range in tiles as a radius in board pixels: a tower's ring and aura, and the preview
    // of the tower while it is dragged, so that the preview shows the range the tower gets.
    static int RangeRadius(float tiles);
    ~CSolider() override;

    // The firing step of one frame (dt seconds of frame time).
    void tick(CWave* wave, float dt);

    // The current level's values raised by the auras covering the tower now; rebuilt by every
    // call, the reference valid until the next.
    const Globaldef::SoliderInfo& GetSoliderInfo();
    // Every level raised by the same auras, level 1 first.
    std::vector<Globaldef::SoliderInfo> GetRealSoliderInfos() const;
    bool IsAssistant() { return GetSoliderInfo().assistant; }
    // Tiles, terrain and aura bonuses included.
    float GetRange() { return GetSoliderInfo().range; }
    Globaldef::Point GetPos() const { return m_tile; }
    Globaldef::SOLIDER_TYPE GetType() const { return m_kind; }
    int GetLevel() const { return m_level; }
    Globaldef::DIRECTION GetDirection() const { return m_direction; }
    float GetFireTimer() const { return m_fireTimer; }

    // The sell price of the current level is paid into the battle gold; the manager then takes
    // the tower off the board.
    void OnSell();
    // Opens the upgrade dialog over the scene the tower's board belongs to; nothing while the
    // tower is not on a board in a scene.
    void OnUpgrade();
    // The dialog's choice: the tower becomes that level and its price is paid; nothing when the
    // gold does not cover the price or the battle is over.
    void OnUpgradeClick(void* sender, int level);
    // The kind's attack sound, at most once per 2 s of wall-clock time for each tower.
    void PlayAttackSound();

    // Replaces the clock the attack sounds are spaced by; answers the previous one.
    static WallClock SetWallClock(WallClock clock);

private:
    CSolider(Globaldef::SOLIDER_TYPE kind, const Globaldef::Point& tile);

    // The level's entry of the levels; an empty entry when the list is short of it.
    const Globaldef::SoliderInfo& LevelEntry(int level) const;
    Item AuraSum() const;
    // Shows the first frame of the current direction's list (none when it is empty).
    void ShowDirectionFrame();
    // Loops the current direction's list for ever, delay seconds a frame.
    void LoopDirection(float delay);
    // Shows star frame index when there is one.
    void ShowStar(int index);
    // Enters the current level's aura into the table under this tower.
    void RegisterAura(const Globaldef::SoliderInfo& info) const;
    // Turns to face the target, then plays the direction's frames once.
    void TurnTo(const engine::Point& target);

    Globaldef::SOLIDER_TYPE m_kind;
    Globaldef::Point m_tile;
    Globaldef::DIRECTION m_direction = Globaldef::DIR_LEFT;
    int m_level = 1;
    float m_fireTimer = 0.0f;
    std::vector<Globaldef::SoliderInfo> m_levels;
    const CFrameMgr::FrameList* m_starFrames;
    engine::Sprite* m_star = nullptr;  // a child; empty without star frames
    const CFrameMgr::CharFrames* m_charFrames;
    Globaldef::SoliderInfo m_info;
    std::uint32_t m_lastAttackSound = 0;
};
