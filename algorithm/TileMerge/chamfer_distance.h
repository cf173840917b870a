#pragma once
// Two-pass chamfer distance of a float mask to its zero pixels, as the blend
// weights use it: a pixel of value 0 stays 0, every other pixel becomes the
// smallest of its start value and its neighbours' distances plus 0.2
// (left/right, up/down) or 0.3 (the upper-left and lower-right diagonals).
// The forward pass covers rows 1 .. R-1 and columns 1 .. C-2 in increasing
// order, the backward pass rows R-2 .. 0 and columns C-2 .. 1 in decreasing
// order. Exported for the library's own tests only.
#include "tilemerge_export.h"

namespace tile {

// Runs both passes on `map` (R x C floats, owned by the caller). `strips`
// column strips are processed by as many threads in a pipeline; the result
// does not depend on the strip count.
TILEMERGE_EXPORT void chamferDistance(float* map, int R, int C, int strips = 1);

}  // namespace tile
