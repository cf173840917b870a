// Per-function call counters of the flat interface (read through HLCamSim.h).
#pragma once

namespace hlcam {

// Counts one call of the interface function `function` (a name that lives as
// long as the program: the compiler's function-name literal).
void CountCall(const char* function) noexcept;

} // namespace hlcam
