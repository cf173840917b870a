// Runs every selected test case of a test program in a process of its own
// when the program is started directly with more than one case selected, as
// ctest runs them. Linked into the programs whose cases share process-wide
// state by design (singletons that live until the process ends, library
// state that a release keeps, log files opened once per process): each case
// then starts like a first program start, with its own temporary folders,
// whatever ran before it. With one case selected (ctest, or a filter naming
// one case) the program runs as usual.
#include <gtest/gtest.h>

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

namespace {

constexpr char kOneCase[] = "VISTRAND_ONE_CASE=1";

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

// Runs the program for one case; true when it passed.
bool RunCase(const std::vector<std::string>& arguments, const std::string& name)
{
    std::vector<std::string> args = arguments;
    args.push_back("--gtest_filter=" + name);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    std::string marker = kOneCase;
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
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class CaseProcesses : public ::testing::Environment
{
public:
    void SetUp() override
    {
        const char* one = std::getenv("VISTRAND_ONE_CASE");
        if (one && std::strcmp(one, "1") == 0)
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
            if (!RunCase(arguments, name))
                failed.push_back(name);
        }
        std::printf("\n[ CASES    ] %zu cases, each in a process of its own: %zu passed, %zu failed\n",
                    names.size(), names.size() - failed.size(), failed.size());
        for (const std::string& name : failed)
            std::printf("[  FAILED  ] %s\n", name.c_str());
        std::fflush(stdout);
        std::exit(failed.empty() ? 0 : 1);
    }
};

::testing::Environment* const kCaseProcesses = ::testing::AddGlobalTestEnvironment(new CaseProcesses);

} // namespace
