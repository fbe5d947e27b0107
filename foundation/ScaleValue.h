// Layout lengths are given in the 480 by 320 design frame; the view is that frame times the
// environment's screen scale.
#pragma once

// The design frame's sides, and the side of a board tile, in design units.
constexpr int kDesignWidth = 480;
constexpr int kDesignHeight = 320;
constexpr int kTileSide = 40;

// v times the screen scale (held at the int range).
int ScaleValue(int v);
