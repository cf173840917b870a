/*
 * Reads INI-style text into a table of sections and answers lookups from it. Parse cuts each
 * line's comment, trims it and files the pair under the current section, with the empty name
 * standing for keys outside any section. LoadFromFile swaps a parsed table in under the mutex, and
 * Get reads it under the same mutex. Section and key names pass through normalize_name on both
 * storing and lookup, so "Packet Size" and "packetsize" match.
 */
#include "utility/ConfigManager.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "utility/Logger.h"

std::string normalize_name(const std::string& name)
{
    std::string out;
    out.reserve(name.size());
    for (char c : name) {
        if (c == ' ')
            continue;
        out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out;
}

// Each double quote toggles the state and stays in the text, with no escape character. For
// example, a="x;y" ;z is cut before the second semicolon, while an unclosed quote keeps the rest
// of the line.
std::string strip_comment(const std::string& line)
{
    bool in_quotes = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"')
            in_quotes = !in_quotes;
        else if (!in_quotes && (c == '#' || c == ';'))
            return line.substr(0, i);
    }
    return line;
}

std::string trim_blanks(const std::string& text)
{
    static const char* kBlanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos)
        return {};
    const std::size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

ConfigManager& ConfigManager::Instance()
{
    static ConfigManager instance; // initialisation is thread-safe
    return instance;
}

std::string ConfigManager::DefaultPath()
{
    const char* env = std::getenv("GENTL_CONFIG_PATH");
    if (env && *env)
        return env;
    char buffer[260];
    std::string cwd;
    if (::getcwd(buffer, sizeof buffer))
        cwd = buffer;
    std::string path = cwd + "/config/gigevision.conf";
    for (char& c : path) {
        if (c == '\\')
            c = '/';
    }
    // A working directory of "/" yields "//config/gigevision.conf", which loses one slash here.
    while (path.size() >= 2 && path[0] == '/' && path[1] == '/')
        path.erase(0, 1);
    if (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

bool ConfigManager::LoadDefault()
{
    const std::string path = DefaultPath();
    struct stat st
    {
    };
    if (::stat(path.c_str(), &st) != 0) {
        LOG_WARN("Default configuration file not found at {}", path);
        return false;
    }
    return LoadFromFile(path);
}

ConfigManager::Table ConfigManager::Parse(const std::string& text)
{
    Table table;
    std::string section;
    std::istringstream in(text);
    std::string raw;
    while (std::getline(in, raw)) {
        // Trimming comes after the comment is cut, so blanks before the comment go too, as does
        // the CR of a CRLF line ending.
        const std::string line = trim_blanks(strip_comment(raw));
        if (line.empty())
            continue;
        if (line.size() >= 2 && line[0] == '/' && line[1] == '/')
            continue;
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            section = normalize_name(trim_blanks(line.substr(1, line.size() - 2)));
            // [Default] shares the empty name with keys above the first header, so its entries
            // also serve as Get's fallback.
            if (section == "default")
                section.clear();
            table[section];
            continue;
        }
        // The first '=' splits the line, so a value may itself contain '='.
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos) {
            LOG_WARN("Skipping invalid config line (missing '='): {}", line);
            continue;
        }
        const std::string key = trim_blanks(line.substr(0, eq));
        if (key.empty()) {
            LOG_WARN("Skipping config line with empty key: {}", line);
            continue;
        }
        // A repeated key overwrites the earlier value, even when a section is reopened. An empty
        // value is stored, and Get then returns it instead of the default.
        table[section][normalize_name(key)] = trim_blanks(line.substr(eq + 1));
    }
    return table;
}

bool ConfigManager::LoadFromFile(const std::string& path)
{
    struct stat st
    {
    };
    std::ifstream file;
    // Only a regular file is opened; a directory or a FIFO, whose opening could block, counts as a
    // failure and leaves the current table in place.
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        file.open(path, std::ios::in | std::ios::binary);
    if (!file.is_open()) {
        LOG_WARN("ConfigManager failed to open config file: {}", path);
        return false;
    }
    std::ostringstream content;
    content << file.rdbuf();
    Table table = Parse(content.str());
    {
        // Parsing is finished before the lock is taken, so readers wait only for the swap. The old
        // table is freed after the lock is released.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_sections.swap(table);
        m_loaded = true;
    }
    LOG_INFO("Configuration loaded from {}", path);
    return true;
}

bool ConfigManager::IsLoaded() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_loaded;
}

std::string ConfigManager::Get(const std::string& section, const std::string& key,
                               const std::string& default_value) const
{
    if (key.empty())
        return default_value;
    const std::string s = normalize_name(section);
    const std::string k = normalize_name(key);
    std::lock_guard<std::mutex> lock(m_mutex);
    auto sit = m_sections.find(s);
    if (sit != m_sections.end()) {
        auto kit = sit->second.find(k);
        if (kit != sit->second.end())
            return kit->second;
    }
    // A lookup in "default" also ends here, since Parse stores that section under the empty name.
    if (!s.empty()) {
        auto root = m_sections.find(std::string());
        if (root != m_sections.end()) {
            auto kit = root->second.find(k);
            if (kit != root->second.end())
                return kit->second;
        }
    }
    return default_value;
}
