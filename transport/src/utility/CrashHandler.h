// Crash reports of the transport library: on a fatal signal a text dump
// "crash_gige_YYYYMMDD_HHMMSS.dmp" (signal, fault address, stack) is written
// to the working directory, then the handler installed before ours runs.
#pragma once

#include <csignal>
#include <string>

namespace ecl {

// Installs the crash handler for SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT.
// Idempotent: a second call keeps the first installation and its chain.
void install_crash_dump_filter();
// Removes our handler again and restores the previous ones.
void uninstall_crash_dump_filter();
// The dump file name for a broken-down local time.
std::string crash_dump_file_name(int year, int month, int day, int hour, int minute, int second);
// Writes the dump for a signal into the working directory; returns false when
// the file cannot be created. Async-signal-tolerant (no allocation).
bool write_crash_dump(int signo, const siginfo_t* info);

} // namespace ecl
