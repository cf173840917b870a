/*
 * Formats the detector's two kinds of device error: failed guarded calls go to standard error,
 * pending errors to standard output, and both return to the caller.
 */
#include "akaze/akaze_report.h"

#include "common/log_channels.h"

#include <string>

namespace akaze {

void reportSafeCall(const char* unit, int site, const std::string& text)
{
    algo::stderrText(std::string("safeCall() Runtime API error in file <") + unit + ">, line " + std::to_string(site) +
                     " : " + text + ".");
}

void reportCudaError(const char* unit, int site, const std::string& text)
{
    algo::stdoutLine("Cuda error " + text + ". at " + unit + ":" + std::to_string(site));
}

}  // namespace akaze
