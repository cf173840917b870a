// Runs a fuzzing harness once on every file of the folders given (its seed
// corpus and the inputs that once failed), as an ordinary test: a crash or a
// sanitizer finding fails it; a missing folder counts as empty. The empty
// input is always replayed first.
//
// Each input is held to the bounds the fuzzer worked under, so that an input
// kept for a hang ("timeout-...") or for memory ("oom-...") fails again when
// its fix regresses:
//   VISTRAND_REPLAY_SECONDS    time one input may take (default 10; the fuzzer
//                              allows 1 s, the sanitizer tree of the tests is
//                              slower and may share the machine)
//   VISTRAND_REPLAY_MALLOC_MB  largest single allocation (default 256, as the
//                              fuzzer's -malloc_limit_mb)
//   VISTRAND_REPLAY_HEAP_MB    most heap one input may add (default 512, as
//                              the fuzzer's -rss_limit_mb)
// The memory bounds need a sanitizer's allocator (the test and ThreadSanitizer
// trees); elsewhere only the time is bounded.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// The sanitizers' allocator interface, present only in their builds.
extern "C" {
__attribute__((weak)) int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                                     void (*free_hook)(const volatile void*));
__attribute__((weak)) size_t __sanitizer_get_current_allocated_bytes();
}

namespace {

std::size_t EnvironmentNumber(const char* name, std::size_t fallback)
{
    const char* value = std::getenv(name);
    if (!value || !*value)
        return fallback;
    char* end = nullptr;
    const unsigned long long number = std::strtoull(value, &end, 10);
    return end && *end == '\0' ? static_cast<std::size_t>(number) : fallback;
}

std::atomic<std::size_t> g_mallocLimit{0};
char g_current[512] = "";

// Ends the replay with a line naming the input; safe inside the allocator
// (no allocation, no stdio buffer).
[[noreturn]] void Fail(const char* what, std::size_t amount)
{
    char line[768];
    const int length = std::snprintf(line, sizeof line, "\nREPLAY FAILED: %s (%zu bytes) while replaying %s\n", what,
                                     amount, g_current);
    if (length > 0)
        (void)!write(STDERR_FILENO, line, static_cast<std::size_t>(length) < sizeof line ? length : sizeof line - 1);
    _exit(1);
}

void MallocHook(const volatile void*, size_t size)
{
    const std::size_t limit = g_mallocLimit.load(std::memory_order_relaxed);
    if (limit && size > limit)
        Fail("an allocation over the limit", size);
}

void FreeHook(const volatile void*) {}

// Watches the input being replayed: its time and, where the allocator
// tells, the heap it has added. Never destroyed: its thread watches until
// the process ends.
class InputWatch
{
public:
    InputWatch(std::chrono::seconds limit, std::size_t heapLimit) : m_limit(limit), m_heapLimit(heapLimit)
    {
        std::thread([this] { Watch(); }).detach();
    }

    void Start()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_heapAtStart = __sanitizer_get_current_allocated_bytes ? __sanitizer_get_current_allocated_bytes() : 0;
        m_deadline = std::chrono::steady_clock::now() + m_limit;
        m_running = true;
        m_wake.notify_all();
    }

    void Stop()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = false;
    }

private:
    void Watch()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            if (!m_running) {
                m_wake.wait(lock);
                continue;
            }
            m_wake.wait_for(lock, std::chrono::milliseconds(20));
            if (!m_running)
                continue;
            if (std::chrono::steady_clock::now() > m_deadline)
                Fail("the input ran past the time limit", 0);
            if (__sanitizer_get_current_allocated_bytes && m_heapLimit) {
                const std::size_t now = __sanitizer_get_current_allocated_bytes();
                if (now > m_heapAtStart && now - m_heapAtStart > m_heapLimit)
                    Fail("the input holds more heap than the limit", now - m_heapAtStart);
            }
        }
    }

    const std::chrono::seconds m_limit;
    const std::size_t m_heapLimit;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::chrono::steady_clock::time_point m_deadline;
    std::size_t m_heapAtStart = 0;
    bool m_running = false;
};

void Replay(InputWatch& watch, const std::string& name, const std::vector<uint8_t>& bytes)
{
    std::snprintf(g_current, sizeof g_current, "%s", name.c_str());
    std::printf("%s (%zu bytes)\n", name.c_str(), bytes.size());
    std::fflush(stdout);
    // libFuzzer hands over a valid pointer also for an empty input.
    static const uint8_t kNothing = 0;
    watch.Start();
    LLVMFuzzerTestOneInput(bytes.empty() ? &kNothing : bytes.data(), bytes.size());
    watch.Stop();
}

} // namespace

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    const std::size_t mb = 1024 * 1024;
    const std::size_t seconds = EnvironmentNumber("VISTRAND_REPLAY_SECONDS", 10);
    const std::size_t mallocLimit = EnvironmentNumber("VISTRAND_REPLAY_MALLOC_MB", 256) * mb;
    const std::size_t heapLimit = EnvironmentNumber("VISTRAND_REPLAY_HEAP_MB", 512) * mb;
    if (__sanitizer_install_malloc_and_free_hooks && __sanitizer_install_malloc_and_free_hooks(MallocHook, FreeHook))
        g_mallocLimit = mallocLimit;
    else
        std::printf("no sanitizer allocator: only the time of each input is bounded\n");
    std::printf("bounds per input: %zu s, %zu MiB in one allocation, %zu MiB of heap\n", seconds, mallocLimit / mb,
                heapLimit / mb);
    // Lives as long as the process, as does its thread.
    InputWatch& watch = *new InputWatch(std::chrono::seconds(seconds), heapLimit);

    int inputs = 0;
    Replay(watch, "the empty input", {});
    ++inputs;
    for (int i = 1; i < argc; ++i) {
        std::error_code ec;
        if (!fs::is_directory(argv[i], ec))
            continue;
        std::vector<fs::path> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(argv[i], ec)) {
            if (entry.is_regular_file())
                files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        for (const fs::path& path : files) {
            std::ifstream in(path, std::ios::binary);
            const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            Replay(watch, path.filename().string(), bytes);
            ++inputs;
        }
    }
    std::printf("%d inputs replayed\n", inputs);
    return 0;
}
