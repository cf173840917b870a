// The largest single allocation made while a LargestAllocation is alive, for
// tests of readers that must not reserve what a damaged file claims. Only a
// sanitizer's allocator tells (the test and ThreadSanitizer trees):
// elsewhere Available() is false and a test skips that check.
#pragma once

#include <atomic>
#include <cstddef>

extern "C" {
__attribute__((weak)) int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                                     void (*free_hook)(const volatile void*));
}

class LargestAllocation
{
public:
    LargestAllocation()
    {
        Largest() = 0;
        Recording() = Available();
    }
    ~LargestAllocation() { Recording() = false; }
    LargestAllocation(const LargestAllocation&) = delete;
    LargestAllocation& operator=(const LargestAllocation&) = delete;

    // True where the allocations can be seen.
    static bool Available()
    {
        // The hooks cannot be removed again: they are installed once and
        // record only while a LargestAllocation is alive.
        static const bool installed = __sanitizer_install_malloc_and_free_hooks &&
                                      __sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree) != 0;
        return installed;
    }

    std::size_t Bytes() const { return Largest().load(); }

private:
    static std::atomic<std::size_t>& Largest()
    {
        static std::atomic<std::size_t> largest{0};
        return largest;
    }
    static std::atomic<bool>& Recording()
    {
        static std::atomic<bool> recording{false};
        return recording;
    }
    static void OnMalloc(const volatile void*, std::size_t size)
    {
        if (!Recording().load(std::memory_order_relaxed))
            return;
        std::size_t seen = Largest().load(std::memory_order_relaxed);
        while (size > seen && !Largest().compare_exchange_weak(seen, size, std::memory_order_relaxed)) {
        }
    }
    static void OnFree(const volatile void*) {}
};
