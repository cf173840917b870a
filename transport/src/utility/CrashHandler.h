// Crash reports of the transport library: on a fatal signal a text dump
// "crash_gige_YYYYMMDD_HHMMSS.dmp" (signal, fault address, stack) is written
// to the working directory, then the handler installed before ours runs.
#pragma once

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <string>

namespace ecl {

// Installs the crash handler for SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT.
// Idempotent: a second call keeps the first installation and its chain.
void install_crash_dump_filter();
// Removes our handler again and restores the previous ones.
void uninstall_crash_dump_filter();
// The dump file name for a broken-down local time.
std::string crash_dump_file_name(int year, int month, int day, int hour, int minute, int second);
constexpr std::size_t kCrashDumpNameSize = 40;
// The same name for a time in seconds since 1970 (UTC) and the offset of local
// time, without the C library's time functions (safe in a signal handler).
void crash_dump_file_name_at(int64_t utc_seconds, int64_t offset_seconds, char (&name)[kCrashDumpNameSize]);
// Writes the dump for a signal into the working directory; returns false when
// the file cannot be created. Async-signal-safe: no allocation, no lock; the
// local time is UTC plus the offset read at installation.
bool write_crash_dump(int signo, const siginfo_t* info);

} // namespace ecl
