// A busy battle of the sample pack, as the draw tests and the battle-frame benchmark need it:
// battle 1-4 (a board the size of the screen) with towers of every kind on free tiles and
// enemies of the sample's walking kinds on its road, slow and too strong to die, so that they
// stay on the board;
// the towers fire at them and the three magics are cast in turn. Built and run as the
// director's scene; the sample pack must be installed and the director given its 960 x 640
// view. Everything is stepped with the fixed frame, and lrand48 is seeded, so the same sizes
// give the same frames.
#pragma once

class CBattleScene;

namespace testsupport {

class BusyBattle {
public:
    // Starts the battle, places the towers and steps until every enemy has come onto the board.
    BusyBattle(int enemies, int towers);
    BusyBattle(const BusyBattle&) = delete;
    BusyBattle& operator=(const BusyBattle&) = delete;

    CBattleScene* scene() const { return m_scene; }
    int enemiesOnBoard() const;
    int towers() const;
    // One fixed frame of the game without drawing; every second the energy pool is filled and
    // one of the magics is cast at the first enemy's tile.
    void update();
    // The magics cast so far, and those of them the battle took (paid or queued to strike).
    int magicsCast() const { return m_magicsCast; }
    int magicsTaken() const { return m_magicsTaken; }

private:
    CBattleScene* m_scene = nullptr;  // the director's running scene
    long m_frame = 0;
    int m_magicsCast = 0;
    int m_magicsTaken = 0;
};

}  // namespace testsupport
