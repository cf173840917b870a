#include "utility/CrashHandler.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>

namespace ecl {

namespace {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kSignalCount = sizeof(kSignals) / sizeof(kSignals[0]);

// Handlers that were installed before ours; written only while installing.
struct sigaction g_previous[kSignalCount];
std::atomic<bool> g_installed{false};
std::mutex g_install_mutex; // serialises install and uninstall
// Seconds local time is ahead of UTC, taken at installation.
std::atomic<int64_t> g_utc_offset{0};

int signal_index(int signo)
{
    for (int i = 0; i < kSignalCount; ++i) {
        if (kSignals[i] == signo)
            return i;
    }
    return -1;
}

void write_text(int fd, const char* text)
{
    const ssize_t ignored = ::write(fd, text, std::strlen(text));
    (void)ignored;
}

void write_number(int fd, unsigned long long value, int base)
{
    char digits[32];
    int n = 0;
    do {
        const int d = static_cast<int>(value % static_cast<unsigned>(base));
        digits[n++] = static_cast<char>(d < 10 ? '0' + d : 'a' + d - 10);
        value /= static_cast<unsigned>(base);
    } while (value && n < 31);
    char out[34];
    int o = 0;
    if (base == 16) {
        out[o++] = '0';
        out[o++] = 'x';
    }
    while (n)
        out[o++] = digits[--n];
    out[o] = '\0';
    write_text(fd, out);
}

void crash_signal_handler(int signo, siginfo_t* info, void* context)
{
    write_crash_dump(signo, info);
    const int index = signal_index(signo);
    if (index < 0)
        return;
    const struct sigaction& previous = g_previous[index];
    if (previous.sa_flags & SA_SIGINFO) {
        if (previous.sa_sigaction) {
            previous.sa_sigaction(signo, info, context);
            return;
        }
    } else if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN && previous.sa_handler) {
        previous.sa_handler(signo);
        return;
    }
    // No handler before ours: let the default action end the process.
    ::signal(signo, SIG_DFL);
    ::raise(signo);
}

} // namespace

std::string crash_dump_file_name(int year, int month, int day, int hour, int minute, int second)
{
    char name[64];
    std::snprintf(name, sizeof name, "crash_gige_%04d%02d%02d_%02d%02d%02d.dmp", year, month, day, hour,
                  minute, second);
    return name;
}

void crash_dump_file_name_at(int64_t utc_seconds, int64_t offset_seconds, char (&name)[kCrashDumpNameSize])
{
    // Civil date from days since 1970-01-01 (proleptic Gregorian calendar),
    // in integer arithmetic only: this runs inside a signal handler.
    const int64_t local = utc_seconds + offset_seconds;
    int64_t days = local / 86400;
    int64_t seconds = local % 86400;
    if (seconds < 0) {
        seconds += 86400;
        --days;
    }
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t day_of_era = days - era * 146097;
    const int64_t year_of_era = (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
    const int64_t day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    const int64_t month_index = (5 * day_of_year + 2) / 153;
    const int64_t day = day_of_year - (153 * month_index + 2) / 5 + 1;
    const int64_t month = month_index < 10 ? month_index + 3 : month_index - 9;
    const int64_t year = year_of_era + era * 400 + (month <= 2 ? 1 : 0);
    char* out = name;
    auto put = [&out](const char* text) {
        while (*text)
            *out++ = *text++;
    };
    auto digits = [&out](int64_t value, int width) {
        for (int i = width - 1; i >= 0; --i) {
            out[i] = static_cast<char>('0' + value % 10);
            value /= 10;
        }
        out += width;
    };
    put("crash_gige_");
    digits(year < 0 ? 0 : year % 10000, 4);
    digits(month, 2);
    digits(day, 2);
    put("_");
    digits(seconds / 3600, 2);
    digits(seconds / 60 % 60, 2);
    digits(seconds % 60, 2);
    put(".dmp");
    *out = '\0';
}

bool write_crash_dump(int signo, const siginfo_t* info)
{
    // Only async-signal-safe calls: the crash may have come inside malloc or
    // the C library's time-zone code, whose locks are then held by this
    // thread. localtime_r is no such call; the offset to local time was taken
    // when the handler was installed.
    char name[kCrashDumpNameSize];
    crash_dump_file_name_at(static_cast<int64_t>(std::time(nullptr)), g_utc_offset.load(), name);
    const int fd = ::open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    write_text(fd, "EtherCamLink crash report\nsignal: ");
    write_number(fd, static_cast<unsigned long long>(signo), 10);
    write_text(fd, "\npid: ");
    write_number(fd, static_cast<unsigned long long>(::getpid()), 10);
    if (info) {
        write_text(fd, "\nfault address: ");
        write_number(fd, reinterpret_cast<uintptr_t>(info->si_addr), 16);
    }
    write_text(fd, "\nstack:\n");
    // backtrace loads the unwinder at its first call (dlopen, malloc): that
    // call was made when the handler was installed.
    void* frames[64];
    const int count = ::backtrace(frames, 64);
    ::backtrace_symbols_fd(frames, count, fd);
    ::close(fd);
    return true;
}

void install_crash_dump_filter()
{
    std::lock_guard<std::mutex> lock(g_install_mutex);
    if (g_installed.load())
        return;
    // What the handler cannot do safely itself is done now: the first
    // backtrace loads the unwinder, and the offset of local time is read once.
    void* frames[4];
    (void)::backtrace(frames, 4);
    const std::time_t now = std::time(nullptr);
    struct tm local
    {
    };
    if (::localtime_r(&now, &local))
        g_utc_offset.store(local.tm_gmtoff);
    for (int i = 0; i < kSignalCount; ++i) {
        struct sigaction action
        {
        };
        action.sa_sigaction = crash_signal_handler;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        ::sigaction(kSignals[i], &action, &g_previous[i]);
    }
    g_installed.store(true);
}

void uninstall_crash_dump_filter()
{
    std::lock_guard<std::mutex> lock(g_install_mutex);
    if (!g_installed.load())
        return;
    for (int i = 0; i < kSignalCount; ++i)
        ::sigaction(kSignals[i], &g_previous[i], nullptr);
    g_installed.store(false);
}

} // namespace ecl
