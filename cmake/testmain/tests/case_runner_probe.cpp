// A test program whose cases misbehave on purpose, for case_runner_check.py:
// it checks that a program running many cases in one process still reports
// every case that did not run or did not end, and that the cases that run
// apart start from a fresh process.
#include <gtest/gtest.h>

#include <dirent.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

// Process-wide state that a case apart must never see from another case.
int g_casesSeen = 0;

// Threads of this process.
int ThreadCount()
{
    int count = 0;
    if (DIR* tasks = opendir("/proc/self/task")) {
        while (dirent* entry = readdir(tasks))
            count += entry->d_name[0] != '.' ? 1 : 0;
        closedir(tasks);
    }
    return count;
}

int g_threadsAtFirstCase = 0;

} // namespace

TEST(Probe, Passes)
{
    SUCCEED();
}

TEST(Probe, EndsTheProgram)
{
    std::exit(0);
}

TEST(Probe, Hangs)
{
    std::this_thread::sleep_for(std::chrono::seconds(60));
}

TEST(Probe, DeathTestEndingWithZero)
{
    EXPECT_EXIT(std::exit(0), ::testing::ExitedWithCode(0), "");
}

#if defined(__SANITIZE_ADDRESS__)
// A report of the sanitizer tree names the function, file and line of the
// fault (the tree keeps line tables only, and links test programs at a fixed
// address).
TEST(Sanitized, ReadsPastItsBlock)
{
    volatile char* block = new char[4];
    const char past = block[4];
    delete[] block;
    EXPECT_EQ(past, 0);
}
#endif

TEST(Apart, FirstSeesAFreshProcess)
{
    EXPECT_EQ(g_casesSeen++, 0);
}

TEST(Apart, SecondSeesAFreshProcess)
{
    EXPECT_EQ(g_casesSeen++, 0);
}

TEST(Apart, Fails)
{
    ADD_FAILURE() << "failing on purpose";
}

TEST(Apart, EndsTheProgram)
{
    std::exit(0);
}

// The runner's own threads do not grow from case to case: a thread started
// at each case's start would still be starting when a case forks.
TEST(Threads, CountedInTheFirstCase)
{
    g_threadsAtFirstCase = ThreadCount();
    EXPECT_GT(g_threadsAtFirstCase, 0);
}

TEST(Threads, AsManyInTheNextCase)
{
    EXPECT_EQ(ThreadCount(), g_threadsAtFirstCase);
}
