#include "log_channels.h"

#include <cstdio>
#include <cstdlib>

// Each library that compiles this file names itself (see algorithm_common.cmake).
#ifndef VISTRAND_ALGO_LIBRARY_NAME
#error "VISTRAND_ALGO_LIBRARY_NAME must name the library that compiles the shared log channels"
#endif

namespace algo {

namespace {
bool debugEnabled()
{
    static const bool enabled = std::getenv("VISTRAND_ALGO_DEBUG") != nullptr;
    return enabled;
}
}  // namespace

void debugOutput(const std::string& text)
{
    if (debugEnabled())
        std::fprintf(stderr, "[" VISTRAND_ALGO_LIBRARY_NAME "] %s\n", text.c_str());
}

void stdoutLine(const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace algo
