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

bool write_crash_dump(int signo, const siginfo_t* info)
{
    const std::time_t now = std::time(nullptr);
    struct tm local
    {
    };
    ::localtime_r(&now, &local);
    char name[64];
    std::snprintf(name, sizeof name, "crash_gige_%04d%02d%02d_%02d%02d%02d.dmp", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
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
