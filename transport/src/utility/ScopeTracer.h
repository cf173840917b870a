// Writes "====> Enter[name] " on construction and
// "<==== Exit [name ],cost [ms]" on destruction, at debug level.
#pragma once

#include <chrono>
#include <string>

#include "utility/Logger.h"

namespace ecl {

// Ties the two records to an object's lifetime, so the exit line also appears on early returns and
// exceptions.
class CScopeTracer
{
public:
    explicit CScopeTracer(std::string name)
        : m_name(std::move(name)), m_start(std::chrono::steady_clock::now())
    {
        LOG_DEBUG("====> Enter[{}] ", m_name);
    }
    ~CScopeTracer()
    {
        // Whole microseconds divided as a double keep the fraction: 1534 is logged as 1.534 ms.
        const auto us =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - m_start)
                .count();
        LOG_DEBUG("<==== Exit [{} ],cost [{}ms]", m_name, static_cast<double>(us) / 1000.0);
    }
    // A copy would write a second exit record for one entry.
    CScopeTracer(const CScopeTracer&) = delete;
    CScopeTracer& operator=(const CScopeTracer&) = delete;

private:
    std::string m_name;
    std::chrono::steady_clock::time_point m_start;
};

} // namespace ecl
