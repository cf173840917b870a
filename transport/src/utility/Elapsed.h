// Time spent since a point of the steady clock, for timeouts and log lines.
#pragma once

#include <chrono>
#include <cstdint>

inline int64_t elapsed_us(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - since).count();
}

inline int64_t elapsed_ms(std::chrono::steady_clock::time_point since)
{
    return elapsed_us(since) / 1000;
}
