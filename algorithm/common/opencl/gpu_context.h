#pragma once
// OpenCL device choice and kernel program build shared by the algorithm
// libraries' OpenCL paths.
#ifndef CL_TARGET_OPENCL_VERSION
#define CL_TARGET_OPENCL_VERSION 120
#endif
#include <CL/cl.h>

#include <string>

namespace algo {

// How the chosen GPU's global memory must compare with 4096 MB.
enum class GpuMemoryRule {
    MoreThan4096Mb,
    AtLeast4096Mb,
};

// Chooses the first GPU of the first platform whose name starts with "AMD",
// else of the first one starting with "NVI", prints its compute units, clock,
// memory, cache line size and version on standard output and creates a
// context for it. With the environment variable VISTRAND_OPENCL_ANY_DEVICE
// set (not "0"), the first device of any platform and type is taken and the
// memory rule is skipped (a test switch for CPU devices). Returns null and leaves *chosen untouched when there is no
// such GPU, its memory breaks `rule` or no context can be made; on success
// *chosen is the device and the caller owns the context.
cl_context createGpuContext(cl_device_id* chosen, GpuMemoryRule rule);

// Reads the kernel source `fileName` from the folder of the library this file
// is compiled into and builds it for `device`. Returns null when the file is
// missing or empty, or when the build fails (its log goes to standard
// output); the caller owns the program it returns.
cl_program buildProgramBesideLibrary(cl_context context, cl_device_id device, const std::string& fileName);

}  // namespace algo
