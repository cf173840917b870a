#include "CallCounter.h"

#include "HLCamSim.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

namespace hlcam {
namespace {

struct Counters {
    std::mutex mutex;                   // guards calls
    std::map<std::string, long> calls;  // function name -> calls since the last reset
};

// Never destroyed: SDK calls made while the process exits (a static's
// destructor closing the cameras) still count.
Counters& Instance()
{
    static Counters* counters = new Counters;
    return *counters;
}

bool IsSetter(const std::string& name)
{
    // The simulation's own controls (plugging cameras ...) change no camera.
    if (name.compare(0, 10, "HLCAM_Sim_") == 0)
        return false;
    // The part after "HLCAM_" names what the function does.
    const std::string verb = name.compare(0, 6, "HLCAM_") == 0 ? name.substr(6) : name;
    for (const char* word : {"Set", "Write", "Start", "Stop", "Load", "_Do", "Update", "Vendor_Config"})
        if (verb.find(word) != std::string::npos)
            return true;
    return false;
}

} // namespace

void CountCall(const char* function) noexcept
{
    if (!function)
        return;
    try {
        Counters& c = Instance();
        std::lock_guard<std::mutex> lock(c.mutex);
        ++c.calls[function];
    } catch (...) {
        // Counting never fails a camera call.
    }
}

} // namespace hlcam

extern "C" {

long HLCAM_Sim_GetCallCount(const char* function)
{
    if (!function)
        return 0;
    hlcam::Counters& c = hlcam::Instance();
    std::lock_guard<std::mutex> lock(c.mutex);
    const auto it = c.calls.find(function);
    return it == c.calls.end() ? 0 : it->second;
}

long HLCAM_Sim_GetSetterCallCount(void)
{
    hlcam::Counters& c = hlcam::Instance();
    std::lock_guard<std::mutex> lock(c.mutex);
    long total = 0;
    for (const auto& entry : c.calls)
        if (hlcam::IsSetter(entry.first))
            total += entry.second;
    return total;
}

long HLCAM_Sim_GetTotalCallCount(void)
{
    hlcam::Counters& c = hlcam::Instance();
    std::lock_guard<std::mutex> lock(c.mutex);
    long total = 0;
    for (const auto& entry : c.calls)
        total += entry.second;
    return total;
}

void HLCAM_Sim_GetCalledSetters(char* text, int size)
{
    if (!text || size <= 0)
        return;
    std::string names;
    {
        hlcam::Counters& c = hlcam::Instance();
        std::lock_guard<std::mutex> lock(c.mutex);
        for (const auto& entry : c.calls) {
            if (entry.second == 0 || !hlcam::IsSetter(entry.first))
                continue;
            if (!names.empty())
                names += ',';
            names += entry.first;
        }
    }
    const size_t n = std::min(names.size(), static_cast<size_t>(size - 1));
    std::memcpy(text, names.data(), n);
    text[n] = '\0';
}

void HLCAM_Sim_ResetCallCounts(void)
{
    hlcam::Counters& c = hlcam::Instance();
    std::lock_guard<std::mutex> lock(c.mutex);
    c.calls.clear();
}

} // extern "C"
