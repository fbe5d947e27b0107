// The saved progress of a player who has seen everything, for the layout tests: every campaign
// won at the easy and normal levels and all but the last battle at the hard one (ranks of every
// kind, so campaigns show whole, half and empty stars), every skill at level III, 9999 gold and
// medals, a bag of 100 items and every equipment item for sale.
#pragma once

namespace layout {

inline constexpr int kFullSkillLevel = 3;

void FillProgress();

}  // namespace layout
