// Fuzzing harness: the transport's configuration file as a user writes it,
// parsed into its sections and read back key by key.
#include <cstdint>
#include <string>

#include "utility/ConfigManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ConfigManager::Table table = ConfigManager::Parse(std::string(reinterpret_cast<const char*>(data), size));
    for (const auto& section : table)
        for (const auto& entry : section.second)
            if (entry.first.empty())
                __builtin_trap(); // a key is never empty
    return 0;
}
