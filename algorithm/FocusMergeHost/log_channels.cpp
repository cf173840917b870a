/*
 * Sends debug text to stderr only when an environment variable is present, and writes whole lines
 * to stdout, flushed at once.
 */
#include "log_channels.h"

#include <cstdio>
#include <cstdlib>

namespace edf {

namespace {
bool debugEnabled()
{
    // Read once, on the first call; any value switches it on, even 0.
    static const bool enabled = std::getenv("VISTRAND_ALGO_DEBUG") != nullptr;
    return enabled;
}
}  // namespace

void debugOutput(const std::string& text)
{
    if (debugEnabled())
        std::fprintf(stderr, "[FocusMergeHost] %s\n", text.c_str());
}

void stdoutLine(const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace edf
