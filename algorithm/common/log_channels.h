#pragma once
// The algorithm library's two diagnostic channels.
//
// The debug channel mirrors the platform debugger output of the Windows build:
// on Linux it is written to standard error, one line per call, only when the
// environment variable VISTRAND_ALGO_DEBUG is set (it carries per-frame
// chatter that nobody reads otherwise). Each line starts with the library's
// name in brackets. The standard-output channel always writes the text
// followed by a line end.
#include <string>

namespace algo {

void debugOutput(const std::string& text);
void stdoutLine(const std::string& text);

}  // namespace algo
