#pragma once
#include <string>

namespace algo {

// Full path of `fileName` in the folder that holds the shared library this
// file is compiled into. Files that ship beside the library (the OpenCL
// kernel source, TileMerge's "stitch.txt") are read from there, never from
// the process's current directory.
std::string pathBesideLibrary(const std::string& fileName);

}  // namespace algo
