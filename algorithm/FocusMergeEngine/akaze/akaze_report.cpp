#include "akaze/akaze_report.h"

#include "common/log_channels.h"

#include <cstdio>

namespace akaze {

void reportSafeCall(const char* unit, int site, const std::string& text)
{
    std::fprintf(stderr, "safeCall() Runtime API error in file <%s>, line %i : %s.\n", unit, site, text.c_str());
}

void reportCudaError(const char* unit, int site, const std::string& text)
{
    algo::stdoutLine("Cuda error " + text + ". at " + unit + ":" + std::to_string(site));
}

}  // namespace akaze
