/*
 * Keeps the stop flag and two progress values: the raw one the stages add to, and the published
 * one callers read. Each change of the raw value also publishes, capped until the output is
 * written, and the listener hears every published value.
 */
#include "progress.h"

#include <algorithm>
#include <atomic>

namespace deblur {

namespace {
std::atomic<bool> g_stop{false};
std::atomic<float> g_published{0.0f};
// The stages write it on the computing thread; initStopFlagAndPer resets it.
std::atomic<float> g_raw{0.0f};
// Plain pointers, not atomics: set them only while no computation is publishing.
ProgressListener g_listener = nullptr;
void* g_listenerContext = nullptr;

constexpr float kMostBeforeOutput = 0.99f;

void publish(float value)
{
    g_published.store(value, std::memory_order_relaxed);
    if (g_listener)
        g_listener(value, g_listenerContext);
}
}  // namespace

bool stopRequested() { return g_stop.load(std::memory_order_relaxed); }
void requestStop() { g_stop.store(true, std::memory_order_relaxed); }

void clearStopAndProgress()
{
    g_stop.store(false, std::memory_order_relaxed);
    g_raw.store(0.0f, std::memory_order_relaxed);
    publish(0.0f);
}

float progress() { return g_raw.load(std::memory_order_relaxed); }

void setProgress(float value)
{
    g_raw.store(value, std::memory_order_relaxed);
    // The raw value stays uncapped: 1.17 is stored as it is and published as 0.99.
    publish(std::min(value, kMostBeforeOutput));
}

void addProgress(double step) { setProgress(static_cast<float>(static_cast<double>(progress()) + step)); }

void finishProgress()
{
    g_raw.store(1.0f, std::memory_order_relaxed);
    publish(1.0f);
}

float publishedProgress() { return g_published.load(std::memory_order_relaxed); }

void setProgressListener(ProgressListener listener, void* context)
{
    g_listener = listener;
    g_listenerContext = context;
}

}  // namespace deblur
