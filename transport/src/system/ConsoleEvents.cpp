#include "system/ConsoleEvents.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace ecl {

namespace {

constexpr char kQuit = 'q';

// All state below is guarded by g_mutex, except the pipe's write end, which
// the signal handler uses.
std::mutex g_mutex;
int g_pipe[2] = {-1, -1};
std::atomic<ConsoleEventHandler> g_handler{nullptr};
std::thread* g_watcher = nullptr; // started by install, joined at process exit
bool g_took_hup = false;
bool g_took_term = false;
bool g_hooks_registered = false;

void on_signal(int signo)
{
    const char code = static_cast<char>(signo);
    const ssize_t ignored = ::write(g_pipe[1], &code, 1);
    (void)ignored;
}

void watch(int read_fd)
{
    for (;;) {
        char code = 0;
        const ssize_t n = ::read(read_fd, &code, 1);
        if (n < 0)
            continue; // interrupted
        if (n == 0 || code == kQuit)
            return;
        const int signo = static_cast<unsigned char>(code);
        if (ConsoleEventHandler handler = g_handler.load())
            handler(signo == SIGHUP ? 2u : 6u);
        // End the process the way the signal would have without us.
        ::signal(signo, SIG_DFL);
        ::raise(signo);
    }
}

void stop_watcher()
{
    std::thread* watcher = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        watcher = g_watcher;
        g_watcher = nullptr;
        if (watcher) {
            const char quit = kQuit;
            const ssize_t ignored = ::write(g_pipe[1], &quit, 1);
            (void)ignored;
        }
    }
    if (watcher) {
        watcher->join();
        delete watcher;
    }
}

// The state is held still across a fork, so that the child does not start
// with g_mutex locked by a thread it does not have.
void lock_for_fork()
{
    g_mutex.lock();
}

void unlock_in_parent()
{
    g_mutex.unlock();
}

// A forked child has no watcher thread: give it the default actions back and
// forget the parent's watcher (its thread object is left alone on purpose).
// Only async-signal-safe calls here: a child of a process with other threads
// may call nothing else before it execs.
void reset_in_child()
{
    if (g_took_hup)
        ::signal(SIGHUP, SIG_DFL);
    if (g_took_term)
        ::signal(SIGTERM, SIG_DFL);
    g_took_hup = g_took_term = false;
    g_watcher = nullptr;
    if (g_pipe[0] >= 0) {
        ::close(g_pipe[0]);
        ::close(g_pipe[1]);
        g_pipe[0] = g_pipe[1] = -1;
    }
    g_mutex.unlock();
}

bool has_default_action(int signo)
{
    struct sigaction current
    {
    };
    return ::sigaction(signo, nullptr, &current) == 0 && !(current.sa_flags & SA_SIGINFO) &&
           current.sa_handler == SIG_DFL;
}

} // namespace

ConsoleHandlerState install_console_event_handler(ConsoleEventHandler handler)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_watcher)
        return ConsoleHandlerState::AlreadyInstalled;
    const bool take_hup = has_default_action(SIGHUP);
    const bool take_term = has_default_action(SIGTERM);
    if (!take_hup && !take_term)
        return ConsoleHandlerState::Refused;
    if (::pipe2(g_pipe, O_CLOEXEC) != 0)
        return ConsoleHandlerState::Refused;
    if (!g_hooks_registered) {
        std::atexit(stop_watcher);
        ::pthread_atfork(lock_for_fork, unlock_in_parent, reset_in_child);
        g_hooks_registered = true;
    }
    g_handler.store(handler);
    g_watcher = new std::thread(watch, g_pipe[0]);
    g_took_hup = take_hup;
    g_took_term = take_term;
    struct sigaction action
    {
    };
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (take_hup)
        ::sigaction(SIGHUP, &action, nullptr);
    if (take_term)
        ::sigaction(SIGTERM, &action, nullptr);
    return ConsoleHandlerState::Installed;
}

} // namespace ecl
