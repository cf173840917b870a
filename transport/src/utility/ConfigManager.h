// The transport library's optional INI-style configuration file
// ("GENTL_CONFIG_PATH" or <cwd>/config/gigevision.conf). Read only; every
// key has a built-in default supplied by the caller. Thread-safe.
#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

// Lower-cases every byte (C locale) and removes every space (code 32).
std::string normalize_name(const std::string& name);
// The text before the first '#' or ';' outside double quotes.
std::string strip_comment(const std::string& line);
// Removes leading and trailing space, tab, LF, VT, FF and CR.
std::string trim_blanks(const std::string& text);

class ConfigManager
{
public:
    using Table = std::unordered_map<std::string, std::unordered_map<std::string, std::string>>;

    // The process-wide object, created empty on first use (thread-safe).
    static ConfigManager& Instance();

    // Loads the file named by GENTL_CONFIG_PATH, else <cwd>/config/gigevision.conf.
    bool LoadDefault();
    // Parses the file and, on success, replaces the whole table.
    bool LoadFromFile(const std::string& path);
    bool IsLoaded() const;
    // The value of key in section, else of key outside any section, else default_value.
    std::string Get(const std::string& section, const std::string& key,
                    const std::string& default_value) const;

    // The path LoadDefault would use.
    static std::string DefaultPath();
    // Parses configuration text; warnings go to the library log.
    static Table Parse(const std::string& text);

    ConfigManager() = default;
    ConfigManager(const ConfigManager&) = delete;
    ConfigManager& operator=(const ConfigManager&) = delete;

private:
    mutable std::mutex m_mutex; // guards m_sections and m_loaded
    Table m_sections;
    bool m_loaded = false;
};
