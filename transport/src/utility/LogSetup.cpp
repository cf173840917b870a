/*
 * Turns the three [Logging] keys into a running logger. The texts are first read and checked
 * without logging anything, since no logger exists yet; bad items are only marked in LogSettings.
 * After init_logger has run, the marks become warnings in the new log, and the configured level is
 * applied last.
 */
#include "utility/LogSetup.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

#include "utility/ConfigManager.h"
#include "utility/Logger.h"

namespace ecl {

bool parse_leading_u64(const std::string& text, uint64_t& value)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    // A digit is demanded here because strtoull would also take a sign: "-1" is refused instead of
    // wrapping to a huge value. " 25MB" gives 25.
    if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i])))
        return false;
    // strtoull sets errno only on failure, so an old ERANGE must be cleared first.
    errno = 0;
    const unsigned long long parsed = std::strtoull(text.c_str() + i, nullptr, 10);
    if (errno == ERANGE)
        return false;
    value = parsed;
    return true;
}

LogSettings read_log_settings()
{
    LogSettings settings;
    auto& config = ConfigManager::Instance();
    settings.level = config.Get("Logging", "Level", "");
    settings.max_size_text = config.Get("Logging", "MaxSizeMB", "");
    settings.max_files_text = config.Get("Logging", "MaxFiles", "");

    if (!settings.max_files_text.empty()) {
        uint64_t files = 0;
        if (!parse_leading_u64(settings.max_files_text, files) || files == 0)
            settings.max_files_invalid = true;
        else
            settings.max_files = files;
    }
    if (!settings.max_size_text.empty()) {
        uint64_t mb = 0;
        // The upper bound is 2^44 - 1, the largest count whose product with 1048576 still fits 64
        // bits; one more would wrap to 0.
        if (!parse_leading_u64(settings.max_size_text, mb) || mb < 1 || mb > 17592186044415ULL)
            settings.max_size_invalid = true;
        else
            settings.max_size_bytes = mb * 1048576ULL;
    }
    return settings;
}

void configure_logging_from_config()
{
    auto& config = ConfigManager::Instance();
    bool available = config.IsLoaded();
    if (!available)
        available = config.LoadDefault();
    const LogSettings settings = read_log_settings();
    init_logger(settings.file_name, settings.max_size_bytes, settings.max_files);
    if (!available)
        LOG_WARN("load log config failed, use default log settings");
    if (settings.max_files_invalid)
        LOG_WARN("log config item MaxFiles={} is invalid, use default value {}", settings.max_files_text, 10);
    if (settings.max_size_invalid)
        LOG_WARN("log config item MaxSizeMB={} is invalid, use default value {} MB", settings.max_size_text,
                 100);
    // Applied after the warnings above, so that a level such as "off" cannot hide them.
    if (!settings.level.empty()) {
        if (set_log_level(settings.level))
            LOG_INFO("log level set to {}", settings.level);
        else
            LOG_WARN("log level {} is invalid, keep default level", settings.level);
    }
}

} // namespace ecl
