// Runs the selected test cases that must run apart each in a process of its
// own when more than one case is selected. Linked into the programs some of
// whose cases share process-wide state by design (singletons that live until
// the process ends, library state that a release keeps, log files opened
// once per process): such a case then starts like a first program start,
// with its own temporary folders, whatever ran before it. The program names
// those cases by a regular expression over "Suite.Case",
// VistrandCasesApart (CASE_PROCESSES / CASES_APART of vistrand_library());
// the other cases run in the program's own process as usual, and so does a
// run of one case.
//
// The test mains of cmake/testmain call VistrandRunCasesApart() first: the
// program forks once per case that runs apart before it makes its
// QApplication or runs any case, so that case's process starts from the
// loaded and relocated program instead of starting the program anew. A
// program with a main of its own that does not call it runs every selected
// case apart, each in a new start of the program (CaseProcesses below).
#include <gtest/gtest.h>

#include <regex.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

// The cases of this program that run apart (a generated source of the
// program): a regular expression over "Suite.Case".
extern "C" const char* const VistrandCasesApart;
// case_watch.cpp: the number of cases ctest listed for this run, or -1.
extern "C" long VistrandExpectedCases() __attribute__((weak));

namespace {

constexpr char kOneCase[] = "VISTRAND_ONE_CASE";

bool g_mainAsked = false;
// Cases run apart before this process ran its own, and those that failed.
int g_ranApart = 0;
std::vector<std::string> g_failedApart;

// GoogleTest's filter: patterns with * and ?, ':'-separated, negative ones
// after the first '-'.
bool GlobMatches(const char* pattern, const char* end, const char* name)
{
    while (pattern != end) {
        if (*pattern == '*') {
            for (const char* rest = name;; ++rest) {
                if (GlobMatches(pattern + 1, end, rest))
                    return true;
                if (!*rest)
                    return false;
            }
        }
        if (!*name || (*pattern != '?' && *pattern != *name))
            return false;
        ++pattern;
        ++name;
    }
    return !*name;
}

bool AnyMatches(const std::string& patterns, const std::string& name)
{
    size_t at = 0;
    while (at <= patterns.size()) {
        size_t end = patterns.find(':', at);
        if (end == std::string::npos)
            end = patterns.size();
        if (end > at && GlobMatches(patterns.data() + at, patterns.data() + end, name.c_str()))
            return true;
        at = end + 1;
    }
    return false;
}

bool FilterMatches(const std::string& filter, const std::string& name)
{
    const size_t dash = filter.find('-');
    const std::string positive = dash == std::string::npos ? filter : filter.substr(0, dash);
    const std::string negative = dash == std::string::npos ? std::string() : filter.substr(dash + 1);
    return AnyMatches(positive.empty() ? std::string("*") : positive, name) && !AnyMatches(negative, name);
}

std::vector<std::string> CasesSelectedBy(const std::string& filter, bool alsoDisabled)
{
    std::vector<std::string> names;
    const ::testing::UnitTest* unit = ::testing::UnitTest::GetInstance();
    for (int i = 0; i < unit->total_test_suite_count(); ++i) {
        const ::testing::TestSuite* suite = unit->GetTestSuite(i);
        for (int j = 0; j < suite->total_test_count(); ++j) {
            const ::testing::TestInfo* info = suite->GetTestInfo(j);
            const std::string name = std::string(suite->name()) + "." + info->name();
            const bool disabled = std::strncmp(suite->name(), "DISABLED_", 9) == 0 ||
                                  std::strstr(suite->name(), "/DISABLED_") ||
                                  std::strncmp(info->name(), "DISABLED_", 9) == 0;
            if ((alsoDisabled || !disabled) && FilterMatches(filter, name))
                names.push_back(name);
        }
    }
    return names;
}

// Prints the summary of a run of cases apart; the exit status.
int Summary(const std::vector<std::string>& names, std::vector<std::string> failed)
{
    std::printf("\n[ CASES    ] %zu cases, each in a process of its own: %zu passed, %zu failed\n", names.size(),
                names.size() - failed.size(), failed.size());
    for (const std::string& name : failed)
        std::printf("[  FAILED  ] %s\n", name.c_str());
    // ctest's count of the cases this run must hold.
    const long expected = VistrandExpectedCases ? VistrandExpectedCases() : -1;
    if (expected >= 0 && static_cast<size_t>(expected) != names.size()) {
        std::printf("[  FAILED  ] ctest listed %ld cases for this run, the program's filter selected %zu: "
                    "the list is out of date (run ctest again)\n",
                    expected, names.size());
        failed.push_back("the count of cases");
    }
    std::fflush(stdout);
    return failed.empty() ? 0 : 1;
}

bool Passed(int status)
{
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int WaitFor(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    return status;
}

// The program's own arguments as it was started, without a case filter.
std::vector<std::string> OwnArguments()
{
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> args;
    for (size_t at = 0; at < all.size();) {
        const size_t end = all.find('\0', at);
        args.push_back(all.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end == std::string::npos ? all.size() : end + 1;
    }
    std::vector<std::string> kept;
    for (size_t i = 0; i < args.size(); ++i) {
        if (i > 0 && (args[i].rfind("--gtest_filter", 0) == 0 || args[i].rfind("--gtest_output", 0) == 0))
            continue;
        kept.push_back(args[i]);
    }
    return kept;
}

// Starts the program anew for one case; true when it passed.
bool RunCaseInNewProgram(const std::vector<std::string>& arguments, const std::string& name)
{
    std::vector<std::string> args = arguments;
    args.push_back("--gtest_filter=" + name);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    std::string marker = std::string(kOneCase) + "=1";
    envp.push_back(marker.data());
    for (char** e = environ; *e; ++e)
        envp.push_back(*e);
    envp.push_back(nullptr);
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        execve("/proc/self/exe", argv.data(), envp.data());
        _exit(127);
    }
    return Passed(WaitFor(pid));
}

// For a main that does not call VistrandRunCasesApart(): the cases are
// selected by now (the QApplication exists), each runs in a new start of
// the program.
class CaseProcesses : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (g_mainAsked || std::getenv(kOneCase))
            return;
        std::vector<std::string> names;
        const ::testing::UnitTest* unit = ::testing::UnitTest::GetInstance();
        for (int i = 0; i < unit->total_test_suite_count(); ++i) {
            const ::testing::TestSuite* suite = unit->GetTestSuite(i);
            for (int j = 0; j < suite->total_test_count(); ++j) {
                const ::testing::TestInfo* info = suite->GetTestInfo(j);
                if (info->should_run())
                    names.push_back(std::string(suite->name()) + "." + info->name());
            }
        }
        if (names.size() < 2)
            return;
        const std::vector<std::string> arguments = OwnArguments();
        std::vector<std::string> failed;
        for (const std::string& name : names) {
            if (!RunCaseInNewProgram(arguments, name))
                failed.push_back(name);
        }
        std::exit(Summary(names, failed));
    }
};

::testing::Environment* const kCaseProcesses = ::testing::AddGlobalTestEnvironment(new CaseProcesses);

// Fails this process's run when a case that ran apart before it failed.
class FailedApart : public ::testing::Environment
{
public:
    void TearDown() override
    {
        for (const std::string& name : g_failedApart)
            ADD_FAILURE() << name << " failed in its own process (above)";
    }
};

::testing::Environment* const kFailedApart = ::testing::AddGlobalTestEnvironment(new FailedApart);

} // namespace

extern "C" int VistrandCasesRanApart()
{
    return g_ranApart;
}

extern "C" int VistrandRunCasesApart(int argc, char** argv)
{
    g_mainAsked = true;
    if (std::getenv(kOneCase))
        return -1;
    // GoogleTest reads its flags now, on a copy of the arguments (the main's
    // own call then does nothing and the main keeps its arguments): only then
    // are the value-parameterized cases registered, and the filter is the one
    // GoogleTest runs with, from the command line or the environment.
    std::vector<std::string> copies(argv, argv + argc);
    std::vector<char*> arguments;
    for (std::string& copy : copies)
        arguments.push_back(copy.data());
    arguments.push_back(nullptr);
    int count = argc;
    ::testing::InitGoogleTest(&count, arguments.data());
    if (GTEST_FLAG_GET(list_tests) || GTEST_FLAG_GET(repeat) != 1 || GTEST_FLAG_GET(shuffle))
        return -1; // runs as usual
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--help", 6) == 0 || std::strcmp(argv[i], "-h") == 0 ||
            std::strcmp(argv[i], "-?") == 0 || std::strcmp(argv[i], "/?") == 0)
            return -1;
    }
    const std::string filter = GTEST_FLAG_GET(filter);
    const std::vector<std::string> names = CasesSelectedBy(filter, GTEST_FLAG_GET(also_run_disabled_tests));
    if (names.size() < 2)
        return -1;
    // The whole name must match (an extended POSIX expression, anchored).
    regex_t pattern;
    if (regcomp(&pattern, (std::string("^(") + VistrandCasesApart + ")$").c_str(), REG_EXTENDED | REG_NOSUB) != 0) {
        std::fprintf(stderr, "the pattern of the cases that run apart does not compile: %s\n", VistrandCasesApart);
        return 2;
    }
    std::vector<std::string> apart;
    for (const std::string& name : names) {
        if (regexec(&pattern, name.c_str(), 0, nullptr, 0) == 0)
            apart.push_back(name);
    }
    regfree(&pattern);
    if (apart.empty())
        return -1;
    std::vector<std::string> failed;
    for (const std::string& name : apart) {
        std::fflush(stdout);
        std::fflush(stderr);
        const pid_t pid = fork();
        if (pid < 0) {
            failed.push_back(name);
            continue;
        }
        if (pid == 0) {
            // This process goes on as the program started for this one case
            // (a program it starts again gets the same filter).
            setenv(kOneCase, "1", 1);
            setenv("GTEST_FILTER", name.c_str(), 1);
            GTEST_FLAG_SET(filter, name);
            return -1;
        }
        if (!Passed(WaitFor(pid)))
            failed.push_back(name);
    }
    if (apart.size() == names.size())
        return Summary(names, failed);
    std::printf("\n[ CASES    ] %zu cases, each in a process of its own: %zu passed, %zu failed; "
                "the other %zu cases follow in this process\n",
                apart.size(), apart.size() - failed.size(), failed.size(), names.size() - apart.size());
    std::fflush(stdout);
    g_ranApart = int(apart.size());
    g_failedApart = failed;
    // This process runs the rest.
    std::string excluded;
    for (const std::string& name : apart)
        excluded += (excluded.empty() ? "" : ":") + name;
    GTEST_FLAG_SET(filter, filter + (filter.find('-') == std::string::npos ? "-" : ":") + excluded);
    return -1;
}
