// The library log: record prefix and format, rotation names, levels,
// format errors, shut-down; the crash dump name and handler chain.
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <csignal>
#include <ctime>
#include <utility>

#include "TestSupport.h"
#include "utility/ConfigManager.h"
#include "utility/CrashHandler.h"
#include "utility/LogSetup.h"
#include "utility/Logger.h"
#include "utility/RotatingFileSink.h"

namespace {

// Matches text against a pattern in which '9' stands for one digit and '#'
// for one or more digits; every other character matches itself.
bool matches_pattern(const std::string& text, const std::string& pattern)
{
    // t is the read position in the text and moves on only when a character matches. '#' takes
    // every digit it can, so a '9' directly after a '#' could not match any more.
    std::size_t t = 0;
    for (char p : pattern) {
        if (p == '9' || p == '#') {
            if (t >= text.size() || !std::isdigit(static_cast<unsigned char>(text[t])))
                return false;
            ++t;
            while (p == '#' && t < text.size() && std::isdigit(static_cast<unsigned char>(text[t])))
                ++t;
        } else if (t >= text.size() || text[t++] != p) {
            return false;
        }
    }
    // Text left over after the pattern also counts as a mismatch, so a second record in the file
    // fails the check.
    return t == text.size();
}

// The record contains the name of the function that logs, and the pattern in the first test spells
// it out, so the two must be renamed together.
void log_from_a_method_for_the_test()
{
    LOG_INFO("value {} and {:x}", 42, 255);
}

// Every test works in a folder of its own, which is why the relative log paths do not collide.
// TearDown runs before the members are destroyed, so the logger is shut down while the folder
// still exists. Tests that have already shut the logger down do it a second time here, so
// shutdown_logger has to accept a repeated call.
struct LoggerFixture : ::testing::Test
{
    void TearDown() override { shutdown_logger(); }
    ecltest::ScopedWorkDir dir;
};

TEST_F(LoggerFixture, RecordHasTheLevelTimePidThreadAndSourcePrefixAndEndsInCrLf)
{
    init_logger("logs/gigevision.log", 1 << 20, 3);
    log_from_a_method_for_the_test();
    // Shut down before reading, so that the record has reached the file.
    shutdown_logger();
    const std::string text = ecltest::read_file("logs/gigevision.log");
    // "{anonymous}" is how GCC spells an unnamed namespace in a function name; other compilers
    // write it differently. The pattern covers the whole file, up to the CR LF at its end.
    EXPECT_TRUE(matches_pattern(text, "[info 9999-99-99 99:99:99.999 <#><#>] [LoggerTests.cpp]({anonymous}::"
                                      "log_from_a_method_for_the_test-#) Description:value 42 and ff\r\n"))
        << text;
}

TEST_F(LoggerFixture, RecordsBelowTheLevelAreDroppedAndLevelNamesAreNormalised)
{
    // A record below the level is not even built: its arguments are not
    // evaluated (a frame's worth of them costs the stream's time).
    int built = 0;
    // Counts how often a log argument is evaluated. The debug, warning and last trace records
    // raise it to 1, 2 and 3; the hidden ones must leave it alone.
    auto build = [&built] { return ++built; };
    init_logger("logs/gigevision.log", 1 << 20, 3);
    LOG_TRACE("hidden trace {}", build());
    LOG_DEBUG("shown debug {}", build());
    // Case and blanks do not matter in a level name: "WAR NING" is taken as warning, which then
    // hides the info record below.
    EXPECT_TRUE(set_log_level("WAR NING"));
    LOG_INFO("hidden info {}", build());
    LOG_WARN("shown warning {}", build());
    EXPECT_FALSE(set_log_level("verbose"));
    EXPECT_TRUE(set_log_level("OFF"));
    LOG_CRITICAL("hidden critical {}", build());
    EXPECT_TRUE(set_log_level("trace"));
    LOG_TRACE("shown trace {}", build());
    shutdown_logger();
    // Without a logger the macro must not evaluate its arguments either, or built would reach 4.
    LOG_ERROR("hidden error {}", build());
    EXPECT_EQ(built, 3);
    const std::string text = ecltest::read_file("logs/gigevision.log");
    // The number is the value of the counter, so this also shows that only two earlier records
    // were built.
    EXPECT_NE(text.find("shown trace 3"), std::string::npos);
    EXPECT_EQ(text.find("hidden"), std::string::npos);
    EXPECT_NE(text.find("[debug "), std::string::npos);
    EXPECT_NE(text.find("[warning "), std::string::npos);
}

// A message without arguments is written as it stands, not used as a format, so its braces
// survive. With arguments, a placeholder too many is reported both on stderr and in the log itself
// instead of reaching the caller as an exception.
TEST_F(LoggerFixture, TemplateWithoutArgumentsKeepsBracesAndMismatchIsReported)
{
    init_logger("logs/gigevision.log", 1 << 20, 3);
    LOG_INFO("braces {} stay");
    // The capture has to start before the faulty call and end before the checks, as the report is
    // written during that call.
    testing::internal::CaptureStderr();
    LOG_INFO("two {} {}", 1);
    const std::string err = testing::internal::GetCapturedStderr();
    shutdown_logger();
    const std::string text = ecltest::read_file("logs/gigevision.log");
    EXPECT_NE(text.find("Description:braces {} stay\r\n"), std::string::npos);
    EXPECT_NE(err.find("[*** SPDLOG FORMAT ERROR DETECTED ***]"), std::string::npos);
    EXPECT_NE(text.find("SPDLOG FORMAT ERROR: "), std::string::npos);
}

TEST_F(LoggerFixture, RotationAppendsTheIndexToTheWholeFileName)
{
    // 300 bytes per file and 2 rotated files. Each record is over 100 bytes long, so 20 of them
    // exceed the 900 bytes that the three files may hold, and the earliest are lost.
    init_logger("logs/gigevision.log", 300, 2);
    for (int i = 0; i < 20; ++i)
        LOG_INFO("record number {} with some padding text", i);
    shutdown_logger();
    EXPECT_TRUE(ecltest::file_exists("logs/gigevision.log"));
    EXPECT_TRUE(ecltest::file_exists("logs/gigevision.log.1"));
    EXPECT_TRUE(ecltest::file_exists("logs/gigevision.log.2"));
    EXPECT_FALSE(ecltest::file_exists("logs/gigevision.log.3"));
    // This is the name that spdlog's own rotating sink would use, with the index before the
    // extension.
    EXPECT_FALSE(ecltest::file_exists("logs/gigevision.1.log"));
    EXPECT_LE(ecltest::read_file("logs/gigevision.log").size(), 300u);
    // The newest record is in the file without an index.
    EXPECT_NE(ecltest::read_file("logs/gigevision.log").find("record number 19"), std::string::npos);
    // Index 0 stands for the current file and leaves the name unchanged.
    EXPECT_EQ(ecl::CRotatingFileSink::rotated_name("a.log", 0), "a.log");
    EXPECT_EQ(ecl::CRotatingFileSink::rotated_name("a.log", 3), "a.log.3");
}

TEST_F(LoggerFixture, ShutdownEmptiesTheAccessorAndInitBringsItBack)
{
    init_logger("logs/gigevision.log", 1 << 20, 3);
    // A second owner of the logger: shutdown_logger gives up the library's reference, but the
    // object lives on until this one is released too.
    auto held = get_global_logger();
    ASSERT_TRUE(held);
    shutdown_logger();
    EXPECT_FALSE(get_global_logger());
    held->info("a holder may still write"); // the copy keeps the logger alive
    // Released before the second start, so that this copy does not keep the old logger alive
    // beside the new one.
    held.reset();
    init_logger("logs/gigevision.log", 1 << 20, 3);
    EXPECT_TRUE(get_global_logger());
}

TEST_F(LoggerFixture, UnwritableLogDirectoryLeavesNoLogger)
{
    // "blocker" is a regular file, so no folder of that name can be made and opening the log below
    // it fails.
    ecltest::write_file("blocker", "x");
    testing::internal::CaptureStderr();
    init_logger("blocker/gigevision.log", 1 << 20, 3);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(get_global_logger());
    EXPECT_NE(err.find("logger init failed (spdlog): "), std::string::npos);
    // Logging without a logger has to be harmless, because the library goes on running after a
    // failed start.
    LOG_ERROR("nothing happens {}", 1);
}

TEST_F(LoggerFixture, StartUpWarnsAboutMissingConfigurationAndInvalidItems)
{
    ::unsetenv("GENTL_CONFIG_PATH");
    if (!ConfigManager::Instance().IsLoaded()) { // a process whose configuration was never loaded
        // With no configuration loaded the default path and limits apply, which is why the log is
        // found at logs/gigevision.log.
        ecl::configure_logging_from_config();
        // The load at start-up runs before the log exists; the next attempt
        // (as at every handle creation) reports the missing file.
        EXPECT_FALSE(ConfigManager::Instance().LoadDefault());
        shutdown_logger();
        const std::string text = ecltest::read_file("logs/gigevision.log");
        EXPECT_NE(
            text.find("Default configuration file not found at " + dir.path() + "/config/gigevision.conf"),
            std::string::npos);
        EXPECT_NE(text.find("load log config failed, use default log settings"), std::string::npos);
    }

    // One bad value of each kind: a count of zero, a size that is not a number and an unknown
    // level name.
    ecltest::write_file("bad.conf", "[Logging]\nMaxFiles=0\nMaxSizeMB=x\nLevel=verbose\n");
    // The load succeeds because the values are judged later, by configure_logging_from_config,
    // which reports each bad item in the log and uses the default for it.
    ASSERT_TRUE(ConfigManager::Instance().LoadFromFile("bad.conf"));
    ecl::configure_logging_from_config();
    shutdown_logger();
    const std::string text = ecltest::read_file("logs/gigevision.log");
    EXPECT_NE(text.find("log config item MaxFiles=0 is invalid, use default value 10"), std::string::npos);
    EXPECT_NE(text.find("log config item MaxSizeMB=x is invalid, use default value 100 MB"),
              std::string::npos);
    EXPECT_NE(text.find("log level verbose is invalid, keep default level"), std::string::npos);
}

TEST(QualifiedFunctionName, StripsReturnTypeAndParameters)
{
    using ecl::logdetail::qualified_function_name;
    EXPECT_EQ(qualified_function_name("int GigEVisionImpl::init_lib()"), "GigEVisionImpl::init_lib");
    EXPECT_EQ(qualified_function_name("bool sock::initialize_winsock()"), "sock::initialize_winsock");
    // The return type contains blanks, a comma and nested angle brackets, so cutting at the first
    // blank would leave "std::allocator<int> > ns::f" instead of the name.
    EXPECT_EQ(qualified_function_name("std::vector<int, std::allocator<int> > ns::f(int)"), "ns::f");
    // Both kinds of separator count, and the last one of either kind decides.
    EXPECT_EQ(ecl::logdetail::source_base_name("a\\b/c\\Socket.cpp"), "Socket.cpp");
}

TEST(CrashDump, FileNameHasDateAndTime)
{
    // Every part of the date and time is padded with zeros: 4 March at 05:06:07 becomes
    // 0304_050607.
    EXPECT_EQ(ecl::crash_dump_file_name(2026, 3, 4, 5, 6, 7), "crash_gige_20260304_050607.dmp");
    // The signal handler's own conversion against the C library's: leap
    // days, ends of years and centuries, offsets on either side of UTC.
    const std::pair<int64_t, int64_t> cases[] = {
        {0, 0},           {1, -3600},         {951782400, 0},    {951868799, 3600}, {1709164800, -5 * 3600},
        {1767225599, 0},  {1767225599, 3600}, {4102444799, 0},   {4107542400, 0},   {1234567890, 19800},
        {1700000000, -34200}};
    // Each pair is seconds since 1970 in UTC and an offset in seconds. {1, -3600} lands before
    // 1970, at 23:00:01 on 31 December 1969; {951868799, 3600} crosses from 29 February to 1 March
    // 2000; and {4107542400, 0} is 1 March 2100, in a year without a leap day.
    for (const auto& c : cases) {
        char name[ecl::kCrashDumpNameSize];
        ecl::crash_dump_file_name_at(c.first, c.second, name);
        // Adding the offset first and then converting as UTC gives the local time without
        // consulting the time zone of the machine.
        const std::time_t local = static_cast<std::time_t>(c.first + c.second);
        std::tm broken{};
        ASSERT_TRUE(::gmtime_r(&local, &broken));
        // The C library counts years from 1900 and months from 0, so both are shifted to calendar
        // values.
        EXPECT_EQ(std::string(name),
                  ecl::crash_dump_file_name(broken.tm_year + 1900, broken.tm_mon + 1, broken.tm_mday,
                                            broken.tm_hour, broken.tm_min, broken.tm_sec))
            << c.first << " + " << c.second;
    }
}

// Each case below ends a process by a fatal signal: a new start of this
// program, with no other case's state, that writes into this case's folder.
// The wait status it ended with, and the dump files it left.
struct CrashRun
{
    // The raw wait status, to be read with WIFEXITED and related macros; -1 until the program has
    // run.
    int status = -1;
    std::string files;
};

// Runs the current test again in a fresh process, whose in_new_program() branch does the crashing,
// and lists the folder only after that process has ended.
CrashRun crash_in_new_program(const ecltest::ScopedWorkDir& dir)
{
    CrashRun run;
    run.status = ecltest::run_current_case_in_new_program(60);
    run.files = ecltest::run_command("ls " + dir.path());
    return run;
}

// Exit code 42 shows that the earlier handler was reached; the tests use 2 for a failed set-up and
// 1 for a crash that did not end the process. _exit may be called from a signal handler, whereas
// exit may not.
void exit_42(int)
{
    ::_exit(42);
}

TEST(CrashDump, FatalSignalWritesADumpAndChainsToThePreviousHandler)
{
    ecltest::ScopedWorkDir dir;
    // Only the new process takes this branch, and every path in it ends in _exit, so it does not
    // reach the parent's checks below.
    if (ecltest::in_new_program()) {
        if (!ecltest::enter_starting_program_folder(dir.path()))
            ::_exit(2);
        ::signal(SIGFPE, exit_42);
        // Installed after exit_42, because the filter can only chain to a handler that is already
        // in place. In the reverse order exit_42 would replace the filter and no dump would be
        // written.
        ecl::install_crash_dump_filter();
        ::raise(SIGFPE);
        ::_exit(1);
    }
    const CrashRun run = crash_in_new_program(dir);
    ASSERT_TRUE(WIFEXITED(run.status)) << "status " << run.status;
    EXPECT_EQ(WEXITSTATUS(run.status), 42);
    // The exit code proves the chaining and the file name proves the dump; neither check covers
    // the other.
    EXPECT_NE(run.files.find("crash_gige_"), std::string::npos) << run.files;
}

TEST(CrashDump, ACrashInsideTheTimeZoneCodeStillWritesItsDumpAndEnds)
{
    // The fault comes while the C library holds its time-zone lock: a
    // handler that asks for the local time waits on that lock for ever.
    ecltest::ScopedWorkDir dir;
    if (ecltest::in_new_program()) {
        if (!ecltest::enter_starting_program_folder(dir.path()))
            ::_exit(2);
        ::signal(SIGSEGV, exit_42);
        ecl::install_crash_dump_filter();
        // A page without any access rights. Handing it to localtime_r as the result makes the C
        // library fault on its own write.
        void* page = ::mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (page == MAP_FAILED)
            ::_exit(2);
        const std::time_t now = std::time(nullptr);
        ::localtime_r(&now, static_cast<std::tm*>(page));
        ::_exit(1);
    }
    const CrashRun run = crash_in_new_program(dir);
    // Checked first, so that a process killed while hanging is reported as a hang and not just as
    // one that failed to exit.
    ASSERT_FALSE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGKILL) << "the crashed process hung";
    ASSERT_TRUE(WIFEXITED(run.status)) << "status " << run.status;
    EXPECT_EQ(WEXITSTATUS(run.status), 42);
    EXPECT_NE(run.files.find("crash_gige_"), std::string::npos) << run.files;
}

} // namespace
