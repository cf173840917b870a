// Start-up configuration of the library log from the [Logging] keys.
#pragma once

#include <cstdint>
#include <string>

namespace ecl {

struct LogSettings
{
    std::string file_name = "logs/gigevision.log";
    uint64_t max_size_bytes = 100ULL * 1048576ULL;
    uint64_t max_files = 10;
    std::string level; // empty: keep the default level
    bool max_files_invalid = false;
    bool max_size_invalid = false;
    std::string max_files_text;
    std::string max_size_text;
};

// Unsigned decimal number at the start of text (leading blanks allowed,
// trailing characters ignored); false when there is none or it overflows.
bool parse_leading_u64(const std::string& text, uint64_t& value);

// Reads Level, MaxSizeMB and MaxFiles from the configuration and validates them.
LogSettings read_log_settings();

// Loads the configuration when needed, sets up the log and writes the
// warnings about a missing configuration and invalid items. Never fails.
void configure_logging_from_config();

} // namespace ecl
