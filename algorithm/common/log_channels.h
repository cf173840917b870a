#pragma once
// The algorithm library's two diagnostic channels, both written to the
// library's log category "vistrand.<library>" (the library's name in lower
// case), which is silent unless it is switched on; nothing reaches the
// process's standard output or standard error by default.
//
// The output channel carries the library's result and error lines (the
// Windows build wrote them to standard output, where a program without a
// console shows nothing): info level, QT_LOGGING_RULES="vistrand.<library>.info=true".
//
// The error channel carries the few error lines the Windows build wrote to
// standard error: warning level, on by default (the program's log file; a
// process without a message handler of its own shows them on standard error).
//
// The debug channel mirrors the platform debugger output of the Windows
// build (per-frame chatter): debug level, "vistrand.<library>.debug=true".
// With the environment variable VISTRAND_ALGO_DEBUG set it is written to
// standard error instead, one line per call, each starting with the
// library's name in brackets.
//
// Texts are bytes: ASCII, with the Chinese labels in the GBK code page. A
// text that is not UTF-8 is logged as GBK text.
#include <string>

namespace algo {

void debugOutput(const std::string& text);
// One line of the output channel.
void stdoutLine(const std::string& text);
// Text of the output channel that brings its own line end (or none): one
// log line per call, without its last line end.
void stdoutText(const std::string& text);
// stdoutText of a printf format.
void stdoutFormat(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;
// One line of the error channel (a last line end of the text is dropped).
void stderrText(const std::string& text);

}  // namespace algo
