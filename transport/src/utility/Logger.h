// The library's own diagnostic log: one process-wide spdlog logger writing to
// a rotating file. Every record carries the prefix
// "[file](Qualified::function-line) Description:" before its message.
// All functions here are thread-safe and never throw.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include <spdlog/spdlog.h>

// Builds the logger "main" with a rotating file sink and makes it the global
// logger; failures are reported on stderr and leave no logger.
void init_logger(const std::string& file_name, uint64_t max_size, uint64_t max_files);
// The global logger, or empty when none is set or logging is shutting down.
std::shared_ptr<spdlog::logger> get_global_logger();
// The global logger, set up with "logs/gigevision.log", 50 MiB, 3 files when none exists.
std::shared_ptr<spdlog::logger> get_or_create_logger();
// Sets the level from a level name ("trace" ... "off", normalised first).
bool set_log_level(const std::string& name);
// Flushes and releases the logger; records are dropped until the next init_logger.
void shutdown_logger();
// Error handler of the logger: report on stderr with a stack trace.
void on_log_format_error(const std::string& message);
// Raises the calling thread's scheduling priority a little (nice -5 where allowed).
bool set_thread_priority_above_normal();

namespace ecl {
namespace logdetail {

// "Class::method" from a compiler's pretty function signature.
std::string qualified_function_name(const char* pretty_function);
// Part of a path after its last '/' or '\\'.
std::string source_base_name(const char* path);
std::string record_prefix(const char* file, const char* pretty_function, int line);
void report_format_error(const std::exception& error);

// The level of the global logger, kept beside it (off while there is none):
// a statement below it costs a load and a compare, and its arguments are not
// even evaluated.
extern std::atomic<int> g_log_threshold;
inline bool level_enabled(spdlog::level::level_enum level)
{
    return static_cast<int>(level) >= g_log_threshold.load(std::memory_order_relaxed);
}

// One logging statement. Its record prefix is made at its first record that
// is written and then kept for the life of the process (never freed: exit
// handlers still write records after static objects are gone).
struct CallSite
{
    const char* file;
    const char* function;
    int line;
    std::atomic<const std::string*> prefix{nullptr};

    const std::string& record_prefix();
};

template <typename... Args>
void write_record(spdlog::level::level_enum level, CallSite& site, const char* message, Args&&... args)
{
    auto logger = get_global_logger();
    if (!logger || !logger->should_log(level))
        return;
    try {
        std::string text = site.record_prefix();
        if constexpr (sizeof...(Args) == 0) {
            text += message; // written unchanged, braces included
        } else {
            text += fmt::format(fmt::runtime(message), std::forward<Args>(args)...);
        }
        logger->log(level, spdlog::string_view_t(text));
    } catch (const std::exception& error) {
        report_format_error(error);
    } catch (...) {
    }
}

} // namespace logdetail
} // namespace ecl

#define ECL_LOG(level, ...)                                                                                  \
    do {                                                                                                     \
        if (::ecl::logdetail::level_enabled(level)) {                                                        \
            static ::ecl::logdetail::CallSite ecl_log_site{__FILE__, __PRETTY_FUNCTION__, __LINE__};        \
            ::ecl::logdetail::write_record(level, ecl_log_site, __VA_ARGS__);                                \
        }                                                                                                    \
    } while (false)
#define LOG_TRACE(...) ECL_LOG(::spdlog::level::trace, __VA_ARGS__)
#define LOG_DEBUG(...) ECL_LOG(::spdlog::level::debug, __VA_ARGS__)
#define LOG_INFO(...) ECL_LOG(::spdlog::level::info, __VA_ARGS__)
#define LOG_WARN(...) ECL_LOG(::spdlog::level::warn, __VA_ARGS__)
#define LOG_ERROR(...) ECL_LOG(::spdlog::level::err, __VA_ARGS__)
#define LOG_CRITICAL(...) ECL_LOG(::spdlog::level::critical, __VA_ARGS__)
