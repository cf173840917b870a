#pragma once
// The vector instruction set the frame decoders use: the best one this
// processor has, chosen once at run time; the plain C++ loops otherwise.
// Tests lower it to compare every path with the plain one.
#include "shotpipeline_export.h"

namespace simd {

enum class Level { Plain = 0, Sse41 = 1, Avx2 = 2 };

// The level the decoders use now.
SHOTPIPELINE_EXPORT Level Current();
// The best level this processor supports.
SHOTPIPELINE_EXPORT Level Supported();
// Uses at most `level` from now on (never more than Supported()); returns
// the level in effect.
SHOTPIPELINE_EXPORT Level Limit(Level level);

} // namespace simd
