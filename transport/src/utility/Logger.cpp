/*
 * Owns the process-wide logger and the gate in front of it. A logging statement first compares its
 * level with g_log_threshold, then write_record fetches the logger through get_global_logger,
 * joins the call site's cached prefix with the formatted message and hands over finished text.
 * init_logger and shutdown_logger swap the logger under a mutex, while readers use atomic loads.
 * The logger's own level and the threshold form a pair and have to change together. Failures in
 * formatting or in the sink end in on_log_format_error.
 */
#include "utility/Logger.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <mutex>

#include <spdlog/details/fmt_helper.h>
#include <spdlog/pattern_formatter.h>

#include "utility/ConfigManager.h"
#include "utility/RotatingFileSink.h"

namespace {

// The logger every record goes to; read with atomic shared-pointer loads so
// that get_global_logger needs no lock.
std::shared_ptr<spdlog::logger> g_logger;
// Set before the logger is released, so that get_global_logger turns callers away while
// shutdown_logger is still flushing.
std::atomic<bool> g_shutting_down{false};
// Serialises set-up and shut-down of g_logger.
std::mutex g_logger_mutex;
// Keeps on_log_format_error from re-entering itself through its own record.
thread_local bool t_in_error_handler = false;

// spdlog's registry is a function-local static of the logging library. It is
// touched at load time here so that it outlives the library's exit handlers,
// which still shut the log down.
const bool g_registry_ready = [] {
    spdlog::details::registry::instance();
    return true;
}();

// The process id in each record, read once and again in a forked child
// instead of by a system call per record.
std::atomic<int> g_pid{0};

// Runs for the first read in the parent as well as in each forked child. Relaxed order is enough,
// as no other data depends on the number.
void refresh_pid_in_child()
{
    g_pid.store(static_cast<int>(::getpid()), std::memory_order_relaxed);
}

class CachedPidFlag final : public spdlog::custom_flag_formatter
{
public:
    void format(const spdlog::details::log_msg&, const std::tm&, spdlog::memory_buf_t& dest) override
    {
        spdlog::details::fmt_helper::append_int(g_pid.load(std::memory_order_relaxed), dest);
    }
    // spdlog copies a formatter together with its custom flags, so each flag has to be able to
    // duplicate itself.
    std::unique_ptr<custom_flag_formatter> clone() const override { return std::make_unique<CachedPidFlag>(); }
};

std::unique_ptr<spdlog::pattern_formatter> record_formatter()
{
    static std::once_flag once;
    // Fork handlers cannot be unregistered; without the once flag each new set-up of the logger
    // would add another.
    std::call_once(once, [] {
        refresh_pid_in_child();
        ::pthread_atfork(nullptr, nullptr, refresh_pid_in_child);
    });
    auto formatter = std::make_unique<spdlog::pattern_formatter>(spdlog::pattern_time_type::local, "\r\n");
    // The flag must be added before set_pattern, which compiles the pattern and looks up custom
    // flags while doing so; 'P' would otherwise mean spdlog's own process id flag.
    formatter->add_flag<CachedPidFlag>('P').set_pattern("[%l %Y-%m-%d %H:%M:%S.%e <%P><%t>] %v");
    return formatter;
}

// Makes each missing level in turn: "/a/b" creates "/a/" and then "/a/b/". Repeated or trailing
// separators yield empty parts, which are skipped, and a backslash counts as a separator too.
bool create_directories_recursive(const std::string& path)
{
    if (path.empty())
        return true;
    struct stat st
    {
    };
    if (::stat(path.c_str(), &st) == 0)
        return true;
    std::string prefix;
    if (path[0] == '/')
        prefix = "/";
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("/\\", start);
        if (end == std::string::npos)
            end = path.size();
        if (end > start) {
            prefix += path.substr(start, end - start) + "/";
            // EEXIST is accepted because parent levels usually exist and another process may
            // create one at the same moment.
            if (::mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST)
                return false;
        }
        start = end + 1;
    }
    return true;
}

} // namespace

// Builds the logger under the mutex and turns every exception into a stderr line and an empty
// g_logger. spdlog throws when a name is registered twice, so a further set-up needs
// shutdown_logger first, whose drop_all frees the name "main".
void init_logger(const std::string& file_name, uint64_t max_size, uint64_t max_files)
{
    (void)g_registry_ready;
    std::lock_guard<std::mutex> lock(g_logger_mutex);
    g_shutting_down.store(false);
    try {
        const std::size_t slash = file_name.find_last_of("/\\");
        // The result is not needed: if the directory is missing, the sink's constructor fails to
        // open the file and throws.
        if (slash != std::string::npos)
            create_directories_recursive(file_name.substr(0, slash));
        auto sink = std::make_shared<ecl::CRotatingFileSink>(file_name, static_cast<std::size_t>(max_size),
                                                             static_cast<std::size_t>(max_files));
        auto logger = std::make_shared<spdlog::logger>("main", sink);
        std::atomic_store(&g_logger, logger);
        logger->set_formatter(record_formatter());
        logger->set_level(spdlog::level::debug);
        // Opens the gate that starts at off; until this store the logging macros skip their
        // statements.
        ecl::logdetail::g_log_threshold.store(spdlog::level::debug);
        // Debug records may stay in the file buffer until a record of level info or higher, or an
        // explicit flush, pushes them out.
        logger->flush_on(spdlog::level::info);
        // spdlog catches what a sink throws and passes the text here, so failed writes and
        // rotations are reported this way as well.
        logger->set_error_handler([](const std::string& msg) { on_log_format_error(msg); });
        spdlog::register_logger(logger);
    } catch (const spdlog::spdlog_ex& e) {
        std::cerr << "logger init failed (spdlog): " << e.what() << std::endl;
        std::atomic_store(&g_logger, std::shared_ptr<spdlog::logger>());
    } catch (const std::exception& e) {
        std::cerr << "logger init failed (std): " << e.what() << std::endl;
        std::atomic_store(&g_logger, std::shared_ptr<spdlog::logger>());
    } catch (...) {
        std::cerr << "logger init failed (unknown)" << std::endl;
        std::atomic_store(&g_logger, std::shared_ptr<spdlog::logger>());
    }
}

std::shared_ptr<spdlog::logger> get_global_logger()
{
    if (g_shutting_down.load())
        return {};
    auto copy = std::atomic_load(&g_logger);
    // The second look at the flag catches a shutdown that began between the first check and the
    // load. A copy already handed out keeps its logger alive until the caller lets go.
    if (!copy || g_shutting_down.load())
        return {};
    return copy;
}

std::shared_ptr<spdlog::logger> get_or_create_logger()
{
    auto logger = std::atomic_load(&g_logger);
    if (!logger) {
        init_logger("logs/gigevision.log", 52428800ULL, 3);
        logger = std::atomic_load(&g_logger);
    }
    return logger;
}

// Looks the normalised name up in a table with aliases, so "warn" and "warning" give the same
// level. An unknown name returns false before any logger is created; a known one sets up the
// default logger if there is none.
bool set_log_level(const std::string& name)
{
    static const std::pair<const char*, spdlog::level::level_enum> kLevels[] = {
        {"trace", spdlog::level::trace}, {"debug", spdlog::level::debug},       {"info", spdlog::level::info},
        {"warn", spdlog::level::warn},   {"warning", spdlog::level::warn},      {"error", spdlog::level::err},
        {"err", spdlog::level::err},     {"critical", spdlog::level::critical}, {"off", spdlog::level::off},
    };
    const std::string normalized = normalize_name(name);
    for (const auto& entry : kLevels) {
        if (normalized == entry.first) {
            auto logger = get_or_create_logger();
            if (!logger)
                return false;
            logger->set_level(entry.second);
            // Without this store a lower level would have no effect, because the macros test the
            // threshold before they reach the logger.
            ecl::logdetail::g_log_threshold.store(entry.second);
            return true;
        }
    }
    return false;
}

void shutdown_logger()
{
    // Flag and threshold change before the lock is taken, so new records already stop while this
    // thread waits for a set-up in progress.
    g_shutting_down.store(true);
    ecl::logdetail::g_log_threshold.store(spdlog::level::off);
    std::lock_guard<std::mutex> lock(g_logger_mutex);
    auto logger = std::atomic_load(&g_logger);
    if (logger) {
        try {
            logger->flush();
        } catch (...) {
        }
        // The registry holds its own reference; dropping it lets the sink close its file once the
        // last user's copy is gone.
        spdlog::drop_all();
        std::atomic_store(&g_logger, std::shared_ptr<spdlog::logger>());
    }
}

// Writes to stderr first, since the log itself may be what failed, and then tries one record in
// the log. If that record fails too, spdlog calls this handler again on the same thread and the
// thread-local flag ends the recursion.
void on_log_format_error(const std::string& message)
{
    if (t_in_error_handler)
        return;
    t_in_error_handler = true;
    std::fflush(stderr);
    std::cerr << "\n"
              << std::string(40, '=') << "\n[*** SPDLOG FORMAT ERROR DETECTED ***]\n"
              << "Error message: " << message << "\n\n";
    void* frames[33];
    int count = ::backtrace(frames, 33);
    if (count > 1) {
        std::cerr << "Call stack (most recent call first):\n";
        int shown = 0;
        // Starts at 1 to leave out this function's own frame. Frames without a symbol are not
        // printed but still count towards the ten, so the printed numbers can have gaps.
        for (int i = 1; i < count && shown < 10; ++i, ++shown) {
            Dl_info info{};
            if (!::dladdr(frames[i], &info) || !info.dli_sname)
                continue;
            int status = 0;
            char* demangled = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
            // Demangling fails for plain C names, which are then printed as they are. The address
            // shown is the start of the symbol, not the return address.
            std::cerr << "  [" << (i - 1) << "] " << (status == 0 && demangled ? demangled : info.dli_sname)
                      << " (0x" << std::hex << reinterpret_cast<uintptr_t>(info.dli_saddr) << std::dec
                      << ")\n";
            std::free(demangled);
        }
    }
    std::cerr.flush();
    try {
        if (auto logger = get_global_logger())
            logger->error("SPDLOG FORMAT ERROR: {}", message);
    } catch (...) {
    }
    t_in_error_handler = false;
}

bool set_thread_priority_above_normal()
{
    // Linux form of "above normal": lower the calling thread's nice value.
    const pid_t tid = static_cast<pid_t>(::syscall(SYS_gettid));
    // Lowering the nice value usually needs a privilege or a raised limit, so failure is an
    // ordinary outcome that leaves the priority unchanged.
    if (::setpriority(PRIO_PROCESS, static_cast<id_t>(tid), -5) != 0) {
        std::cerr << "Failed to set thread priority, error: " << errno << std::endl;
        return false;
    }
    return true;
}

namespace ecl {
namespace logdetail {

// Initialised at compile time, so logging statements in other static initialisers already find it
// at off.
std::atomic<int> g_log_threshold{spdlog::level::off};

// "bool ecl::parse(int)" gives "ecl::parse": the text is cut at the first '(' and then at the last
// blank before it. In "int Map<int, long>::get()" the blank inside the brackets is passed over
// because depth is 1 there. A constructor has no return type and hence no blank, so start stays 0.
std::string qualified_function_name(const char* pretty_function)
{
    if (!pretty_function)
        return {};
    const std::string text(pretty_function);
    std::size_t end = text.find('(');
    if (end == std::string::npos)
        end = text.size();
    // Walk back from the parameter list to the blank that ends the return
    // type, skipping blanks inside template brackets.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = end; i > 0; --i) {
        const char c = text[i - 1];
        if (c == '>')
            ++depth;
        else if (c == '<')
            --depth;
        else if (c == ' ' && depth == 0) {
            start = i;
            break;
        }
    }
    return text.substr(start, end - start);
}

std::string source_base_name(const char* path)
{
    if (!path)
        return {};
    const char* base = path;
    for (const char* p = path; *p; ++p) {
        if (*p == '/' || *p == '\\')
            base = p + 1;
    }
    return base;
}

// Gives for example "[a.cpp](ecl::run-42) Description:"; the message follows without a blank.
std::string record_prefix(const char* file, const char* pretty_function, int line)
{
    return "[" + source_base_name(file) + "](" + qualified_function_name(pretty_function) + "-" +
           std::to_string(line) + ") Description:";
}

// Lock-free creation on first use: several threads may build the text, but one pointer is
// published and the others delete theirs. The acquire loads pair with the release in the exchange,
// so a reader sees a finished string.
const std::string& CallSite::record_prefix()
{
    const std::string* made = prefix.load(std::memory_order_acquire);
    if (made)
        return *made;
    // The qualification is needed, as the plain name would find this member function.
    auto* fresh = new std::string(logdetail::record_prefix(file, function, line));
    // On failure the exchange stores the winner's pointer in made, which is what the last line
    // returns.
    if (prefix.compare_exchange_strong(made, fresh, std::memory_order_acq_rel, std::memory_order_acquire))
        return *fresh;
    delete fresh; // another thread made it first
    return *made;
}

// write_record formats before it calls spdlog, so a bad format string surfaces there and is passed
// on to the common handler here.
void report_format_error(const std::exception& error)
{
    on_log_format_error(error.what());
}

} // namespace logdetail
} // namespace ecl
