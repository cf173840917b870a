#pragma once

// Whether a shared library whose file name holds `library` is loaded into
// this process (a line of its memory map names it).

#include <fstream>
#include <string>

inline bool IsLibraryMapped(const std::string& library)
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find(library) != std::string::npos)
            return true;
    return false;
}
