// Linked into every test program. ctest runs the cases of one suite in one
// process (cmake/testmain/DiscoverCases.cmake) and tells the program, through
// its environment, what it expects of that run:
//   VISTRAND_CASE_TIMEOUT  seconds one case may take: past it the program
//                          names the case and ends, so that a hanging case
//                          neither holds up the cases after it for ctest's
//                          whole limit nor leaves the reader guessing which
//                          case it was; the same limit holds from the start
//                          of the program to its first case and from its last
//                          case to its end (start-up and tear-down)
//   VISTRAND_EXPECT_CASES  how many cases ctest listed for the run: a program
//                          whose filter selects fewer (a case renamed or
//                          dropped since the listing) fails instead of
//                          passing on what it did not run
// Started by hand without them, the program runs as usual.
//
// Whatever its environment, a program that ends (exit(), also with status 0)
// while its cases run fails with the name of the case it ended in: the cases
// after that one never ran, and one process runs many cases.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include <unistd.h>

// case_processes.cpp, in programs some of whose cases run apart: how many ran
// before this process ran its own.
extern "C" int VistrandCasesRanApart() __attribute__((weak));

namespace {

long EnvironmentNumber(const char* name)
{
    const char* value = std::getenv(name);
    if (!value || !*value)
        return -1;
    char* end = nullptr;
    const long number = std::strtol(value, &end, 10);
    return end && *end == '\0' && number >= 0 ? number : -1;
}

// A thread that ends the process when what it watches runs past its time.
// It lives as long as the process: static destructors run while it watches
// the end of the program.
class Watchdog
{
public:
    explicit Watchdog(long seconds) : m_limit(seconds) {}

    // From now on `what` has the limit's time.
    void Arm(const std::string& what)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_what = what;
        m_deadline = std::chrono::steady_clock::now() + std::chrono::seconds(m_limit);
        m_armed = true;
        // One thread for the whole program (a detached thread is no longer
        // joinable, so that cannot tell): a thread started at each case's
        // start would be starting up, inside the allocator, just when a case
        // forks, and the forked copy would inherit the allocator's locks.
        if (!m_started) {
            std::thread(&Watchdog::Watch, this).detach();
            m_started = true;
        }
        m_wake.notify_all();
    }

private:
    void Watch()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            if (!m_armed) {
                m_wake.wait(lock);
                continue;
            }
            const auto deadline = m_deadline;
            if (m_wake.wait_until(lock, deadline) == std::cv_status::timeout && m_deadline == deadline) {
                std::fprintf(stderr, "\n[  TIMEOUT ] %s is still running after %ld s: the program ends here\n",
                             m_what.c_str(), m_limit);
                std::fflush(stdout);
                std::fflush(stderr);
                _exit(1);
            }
        }
    }

    const long m_limit;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_started = false;
    std::string m_what;
    std::chrono::steady_clock::time_point m_deadline;
    bool m_armed = false;
};

Watchdog* g_watchdog = nullptr;
long g_expected = -1;

// The process running the cases while it runs them (0 before and after), and
// the case or stretch it is in.
std::atomic<pid_t> g_runningCases{0};
char g_runningWhat[512] = "";

void SetRunningWhat(const std::string& what)
{
    std::snprintf(g_runningWhat, sizeof g_runningWhat, "%s", what.c_str());
}

// At exit: a program that ends while its cases run did not run them all.
// A death test's child and a child a case forked end there by design.
void EndedEarly()
{
    if (g_runningCases.load() != getpid() || ::testing::internal::InDeathTestChild())
        return;
    std::fprintf(stderr, "\n[  FAILED  ] the program ended in %s, before its cases were done\n", g_runningWhat);
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(1);
}

class EarlyEndWatch : public ::testing::EmptyTestEventListener
{
public:
    void OnTestProgramStart(const ::testing::UnitTest&) override
    {
        SetRunningWhat("the start before the first case");
        g_runningCases = getpid();
        static const bool registered = std::atexit(EndedEarly) == 0;
        (void)registered;
    }
    void OnTestStart(const ::testing::TestInfo& info) override
    {
        SetRunningWhat(std::string(info.test_suite_name()) + "." + info.name());
    }
    void OnTestEnd(const ::testing::TestInfo& info) override
    {
        SetRunningWhat(std::string("the program after ") + info.test_suite_name() + "." + info.name());
    }
    void OnTestProgramEnd(const ::testing::UnitTest&) override { g_runningCases = 0; }
};

class CaseWatch : public ::testing::EmptyTestEventListener
{
public:
    explicit CaseWatch(Watchdog& watchdog) : m_watchdog(watchdog) {}

    void OnTestProgramStart(const ::testing::UnitTest&) override { m_watchdog.Arm("the start before the first case"); }
    void OnTestStart(const ::testing::TestInfo& info) override
    {
        m_watchdog.Arm(std::string(info.test_suite_name()) + "." + info.name());
    }
    void OnTestEnd(const ::testing::TestInfo& info) override
    {
        m_watchdog.Arm(std::string("the program after ") + info.test_suite_name() + "." + info.name());
    }
    void OnTestProgramEnd(const ::testing::UnitTest&) override { m_watchdog.Arm("the end of the program after its last case"); }

private:
    Watchdog& m_watchdog;
};

// Fails the run when the filter selected fewer or more cases than expected.
class ExpectedCases : public ::testing::Environment
{
public:
    explicit ExpectedCases(long expected) : m_expected(expected) {}

    void TearDown() override
    {
        // A process that runs one case for a larger run (case_processes.cpp)
        // is counted by that run.
        if (std::getenv("VISTRAND_ONE_CASE"))
            return;
        const int selected = ::testing::UnitTest::GetInstance()->test_to_run_count() +
                             (VistrandCasesRanApart ? VistrandCasesRanApart() : 0);
        if (selected != m_expected)
            ADD_FAILURE() << "ctest listed " << m_expected << " cases for this run, the program's filter selected "
                          << selected << ": the list is out of date (run ctest again)";
    }

private:
    const long m_expected;
};

struct Install
{
    Install()
    {
        ::testing::UnitTest::GetInstance()->listeners().Append(new EarlyEndWatch);
        const long seconds = EnvironmentNumber("VISTRAND_CASE_TIMEOUT");
        if (seconds > 0) {
            g_watchdog = new Watchdog(seconds);
            ::testing::UnitTest::GetInstance()->listeners().Append(new CaseWatch(*g_watchdog));
        }
        // The count is this process's: programs that start themselves again
        // for one case (a private network namespace, a case apart) must
        // not inherit it.
        g_expected = EnvironmentNumber("VISTRAND_EXPECT_CASES");
        unsetenv("VISTRAND_EXPECT_CASES");
        if (g_expected >= 0)
            ::testing::AddGlobalTestEnvironment(new ExpectedCases(g_expected));
    }
};

const Install kInstall;

} // namespace

// The number of cases ctest listed for this run, or -1 (case_processes.cpp).
extern "C" long VistrandExpectedCases()
{
    return g_expected;
}
