// A battle of the installed sample pack as the director's running scene, for the tests that
// draw it: the game's 960 x 640 view in 2D without depth test, no tutorial (a battle of another
// campaign counts as won), the easiest level and lrand48 seeded. The scene has no manager and
// is not stepped yet.
#pragma once

class CBattleScene;

namespace testsupport {

CBattleScene* RunSampleBattle(int campaign, int battle, long seed);

}  // namespace testsupport
