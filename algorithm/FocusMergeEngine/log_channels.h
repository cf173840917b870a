#pragma once
// The library's two diagnostic channels.
//
// The debug channel mirrors the platform debugger output of the Windows build:
// on Linux it is written to standard error, one line per call, only when the
// environment variable VISTRAND_ALGO_DEBUG is set (it carries per-frame
// chatter that nobody reads otherwise). The standard-output channel always
// writes the text followed by a line end.
#include <string>

namespace edfengine {

void debugOutput(const std::string& text);
void stdoutLine(const std::string& text);

}  // namespace edfengine
