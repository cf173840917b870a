#pragma once
// Writes a crash dump when the program dies of SIGSEGV, SIGBUS, SIGFPE,
// SIGILL or SIGABRT: one text file "yyyy_MM_dd_hh_mm_ss.dmp" (local time of
// the crash) in the dump folder with the signal, its code and fault address,
// the stack (backtrace_symbols_fd) and /proc/self/maps, and the same first
// lines on standard error. Then the action that was in place before
// Install (by default: end the process by that signal) runs.
//
// The folder is resolved when installing: "../dmp" beside the program's
// folder, created then; when it cannot be written, "dmp" in the user's data
// folder. The handler itself only uses async-signal-safe calls and runs on
// an alternate stack, so a stack overflow in the GUI thread is caught too.

#include "vistrandshell_export.h"

#include <QString>

namespace CrashHandler {

// Installs the handler once; returns the dump folder (empty when none could
// be made: the handler then only writes to standard error).
VISTRANDSHELL_EXPORT QString Install();
// The same with a folder of the caller's (tests): made when missing.
VISTRANDSHELL_EXPORT QString Install(const QString& preferredFolder);

// The dump name for a moment given as seconds since 1970 in local time
// ("yyyy_MM_dd_hh_mm_ss.dmp"), written into `out` (at least 24 bytes) without
// allocating; returns the length.
VISTRANDSHELL_EXPORT int FormatDumpName(long long localSeconds, char* out);

// The local time of a moment (seconds since 1970, UTC) as the dump names
// it: the zone's offset at that moment, looked up in the offsets taken at
// install time for the 30 years ahead (so a dump after a daylight-saving
// change is named in the new local time). Async-signal-safe.
VISTRANDSHELL_EXPORT long long LocalSeconds(long long utcSeconds);

} // namespace CrashHandler
