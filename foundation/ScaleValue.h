// Layout lengths are given in the 480 by 320 design frame; the view is that frame times the
// environment's screen scale.
#pragma once

// v times the screen scale (held at the int range).
int ScaleValue(int v);
