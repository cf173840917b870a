#pragma once
#include <string>

namespace edf {

// Full path of `fileName` in the folder that holds this shared library.
// Files that ship beside the library (the OpenCL kernel source) are read from
// there, never from the process's current directory.
std::string pathBesideLibrary(const std::string& fileName);

}  // namespace edf
