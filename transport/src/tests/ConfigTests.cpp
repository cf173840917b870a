// The configuration file parser and the log settings taken from it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "TestSupport.h"
#include "utility/ConfigManager.h"
#include "utility/LogSetup.h"

namespace {

// One lookup: the text of a configuration file, the section and key asked for, and the value that
// must come back.
struct LookupCase
{
    const char* name;
    const char* file;
    const char* section;
    const char* key;
    const char* expected; // "<default>" when the default comes back
};

// Blanks inside section names and keys do not count, so "[ Log ging ]" answers to "Logging". A key
// absent from its own section is looked for among the global entries, those before the first
// header or under "[DEFAULT]". The byte order mark row rests on this: its first line is not taken
// as a header, so Level becomes global and a lookup in Logging still finds "debug".
const LookupCase kLookups[] = {
    {"section_and_key_any_case_with_blanks", "[ Log ging ]\nM axFiles = 7\n", "Logging", "MaxFiles", "7"},
    {"entries_before_header_are_global", "Level = info\n[Logging]\nMaxFiles=3\n", "Logging", "Level", "info"},
    {"default_header_is_the_global_section", "[Logging]\nMaxFiles=3\n[ DEF AULT ]\nLevel=warn\n", "Logging",
     "Level", "warn"},
    {"own_section_shadows_global", "Level=info\n[Logging]\nLevel=trace\n", "Logging", "Level", "trace"},
    {"empty_value_is_not_the_default", "[Logging]\nMaxFiles=\n", "Logging", "MaxFiles", ""},
    {"hash_ends_the_value", "[A]\nk=a#b\n", "A", "k", "a"},
    {"quoted_hash_stays_with_quotes", "[A]\nk=\"a#b\"\n", "A", "k", "\"a#b\""},
    {"semicolon_after_quotes_ends_line", "[A]\nk=\"a;b\";c\n", "A", "k", "\"a;b\""},
    {"value_keeps_equals_and_case", "[A]\nk = X=Y z \n", "A", "k", "X=Y z"},
    {"double_slash_line_skipped", "[A]\n// k=1\nk=2\n", "A", "k", "2"},
    {"crlf_line_ends", "[A]\r\nk=v\r\n", "A", "k", "v"},
    {"later_entry_replaces_earlier", "[A]\nk=1\n[B]\n[A]\nk=2\n", "A", "k", "2"},
    {"header_without_bracket_is_not_a_header", "[A]\n[B\nk=1\n", "A", "k", "1"},
    {"missing_key", "[A]\nk=1\n", "A", "other", "<default>"},
    {"bom_line_is_no_header", "\xEF\xBB\xBF[Logging]\nLevel=debug\n", "Logging", "Level", "debug"},
    {"other_section_does_not_leak", "[B]\nk=1\n", "A", "k", "<default>"},
};

class ConfigLookup : public ::testing::TestWithParam<LookupCase>
{
};

TEST_P(ConfigLookup, GivesTheExpectedValue)
{
    // The relative file name below resolves inside this directory, so it has to exist before the
    // file is written.
    ecltest::ScopedWorkDir dir;
    ecltest::write_file("test.conf", GetParam().file);
    ConfigManager config;
    ASSERT_TRUE(config.LoadFromFile("test.conf"));
    EXPECT_TRUE(config.IsLoaded());
    // The marker text tells an absent key from a key with an empty value: "MaxFiles=" must give
    // "", while a missing key gives "<default>".
    EXPECT_EQ(config.Get(GetParam().section, GetParam().key, "<default>"), GetParam().expected);
}

// The row's name becomes part of the test name, so it must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Table, ConfigLookup, ::testing::ValuesIn(kLookups),
                         [](const auto& info) { return std::string(info.param.name); });

// Both files define k, but only the first has only_a. If loads merged, only_a would still read "1"
// after the second load; replacement makes its default come back.
TEST(ConfigManagerFile, SecondLoadReplacesTheWholeTable)
{
    ecltest::ScopedWorkDir dir;
    ecltest::write_file("a.conf", "[A]\nonly_a=1\nk=a\n");
    ecltest::write_file("b.conf", "[A]\nk=b\n");
    ConfigManager config;
    ASSERT_TRUE(config.LoadFromFile("a.conf"));
    ASSERT_TRUE(config.LoadFromFile("b.conf"));
    EXPECT_EQ(config.Get("A", "k", ""), "b");
    EXPECT_EQ(config.Get("A", "only_a", "gone"), "gone");
    // A failed load keeps the table in force.
    EXPECT_FALSE(config.LoadFromFile("missing.conf"));
    EXPECT_FALSE(config.LoadFromFile(dir.path())); // a directory is not a file
    EXPECT_EQ(config.Get("A", "k", ""), "b");
    // An empty key matches no entry and yields the default, even though section A exists.
    EXPECT_EQ(config.Get("A", "", "dflt"), "dflt");
}

// The environment variable is process-wide, so it is cleared first to expose the path under the
// working directory, and cleared again at the end to keep it from steering later tests.
TEST(ConfigManagerFile, DefaultPathFollowsTheEnvironmentOrTheWorkingDirectory)
{
    ecltest::ScopedWorkDir dir;
    ::unsetenv("GENTL_CONFIG_PATH");
    EXPECT_EQ(ConfigManager::DefaultPath(), dir.path() + "/config/gigevision.conf");
    ConfigManager config;
    // Nothing has been written at the default path yet, so the load fails and the object stays
    // unloaded.
    EXPECT_FALSE(config.LoadDefault());
    EXPECT_FALSE(config.IsLoaded());

    ecltest::write_file("elsewhere.conf", "[Transport]\nType=socket\n");
    ::setenv("GENTL_CONFIG_PATH", (dir.path() + "/elsewhere.conf").c_str(), 1);
    EXPECT_TRUE(config.LoadDefault());
    EXPECT_EQ(config.Get("Transport", "Type", ""), "socket");
    ::unsetenv("GENTL_CONFIG_PATH");
}

// Expected settings for one file. The two flags are separate because a rejected value and an unset
// one both give the default number, and only the flag tells them apart.
struct LogSettingsCase
{
    const char* name;
    const char* file;
    uint64_t max_files;
    uint64_t max_size;
    bool files_invalid;
    bool size_invalid;
};

// The size limit comes from converting megabytes to bytes in 64 bits: 17592186044415 is 2^44 - 1
// and still fits after the shift by 20, while 17592186044416 would need 2^64. Leading digits are
// enough, so " 5 files" reads as 5.
const LogSettingsCase kLogSettings[] = {
    {"defaults", "", 10, 100ULL << 20, false, false},
    {"valid_values", "[Logging]\nMaxFiles=4\nMaxSizeMB=1\n", 4, 1ULL << 20, false, false},
    {"zero_is_invalid", "[Logging]\nMaxFiles=0\nMaxSizeMB=0\n", 10, 100ULL << 20, true, true},
    {"size_beyond_limit", "[Logging]\nMaxSizeMB=17592186044416\n", 10, 100ULL << 20, false, true},
    {"size_at_limit", "[Logging]\nMaxSizeMB=17592186044415\n", 10, 17592186044415ULL << 20, false, false},
    {"trailing_text_ignored", "[Logging]\nMaxFiles= 5 files\n", 5, 100ULL << 20, false, false},
    {"not_a_number", "[Logging]\nMaxFiles=many\nMaxSizeMB=-3\n", 10, 100ULL << 20, true, true},
    {"empty_value_uses_default_silently", "[Logging]\nMaxFiles=\n", 10, 100ULL << 20, false, false},
    {"overflow", "[Logging]\nMaxFiles=99999999999999999999999\n", 10, 100ULL << 20, true, false},
};

class LogSettingsTable : public ::testing::TestWithParam<LogSettingsCase>
{
};

TEST_P(LogSettingsTable, ValidatesSizeAndCount)
{
    ecltest::ScopedWorkDir dir;
    ecltest::write_file("log.conf", GetParam().file);
    // read_log_settings takes no argument and reads the shared instance, so the row is loaded
    // there. Each load replaces the whole table, which keeps values of an earlier row out of this
    // one.
    ASSERT_TRUE(ConfigManager::Instance().LoadFromFile("log.conf"));
    const ecl::LogSettings settings = ecl::read_log_settings();
    EXPECT_EQ(settings.max_files, GetParam().max_files);
    EXPECT_EQ(settings.max_size_bytes, GetParam().max_size);
    EXPECT_EQ(settings.max_files_invalid, GetParam().files_invalid);
    EXPECT_EQ(settings.max_size_invalid, GetParam().size_invalid);
    // No row sets a file name, so the default one is expected throughout.
    EXPECT_EQ(settings.file_name, "logs/gigevision.log");
}

INSTANTIATE_TEST_SUITE_P(Table, LogSettingsTable, ::testing::ValuesIn(kLogSettings),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
