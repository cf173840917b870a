#pragma once
// Test helpers of the algorithm libraries' OpenCL paths: the folder a
// library was loaded from, whole files, /proc/self/status numbers, and one
// OpenCL device (the first of any platform, PoCL's CPU device here) with a
// kernel source file built for it.
#ifndef CL_TARGET_OPENCL_VERSION
#define CL_TARGET_OPENCL_VERSION 120
#endif
#include <CL/cl.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <dlfcn.h>

namespace fixture {

// The folder of the shared library that holds `symbol`.
inline std::string libraryDirOf(const void* symbol)
{
    Dl_info info{};
    if (::dladdr(symbol, &info) == 0 || info.dli_fname == nullptr)
        return ".";
    const std::string path(info.dli_fname);
    return path.substr(0, path.rfind('/'));
}

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The number after `field` (for example "Threads:" or "VmRSS:") in
// /proc/self/status; -1 when it is missing.
inline long procStatusNumber(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::atol(line.c_str() + field.size());
    return -1;
}

// The first OpenCL device of any platform with `sourcePath` built for it;
// `problem` says what failed (program null: no device or no source).
struct ClProgramRig {
    cl_device_id device = nullptr;
    cl_context context = nullptr;
    cl_command_queue queue = nullptr;
    cl_program program = nullptr;
    std::string problem;

    explicit ClProgramRig(const std::string& sourcePath)
    {
        cl_platform_id platform = nullptr;
        cl_uint n = 0;
        if (clGetPlatformIDs(1, &platform, &n) != CL_SUCCESS || n == 0 ||
            clGetDeviceIDs(platform, CL_DEVICE_TYPE_ALL, 1, &device, nullptr) != CL_SUCCESS) {
            problem = "no OpenCL device";
            return;
        }
        cl_int err = CL_SUCCESS;
        context = clCreateContext(nullptr, 1, &device, nullptr, nullptr, &err);
        queue = clCreateCommandQueue(context, device, 0, &err);
        const std::string source = readFile(sourcePath);
        const char* text = source.c_str();
        const size_t length = source.size();
        program = clCreateProgramWithSource(context, 1, &text, &length, &err);
        if (clBuildProgram(program, 1, &device, nullptr, nullptr, nullptr) != CL_SUCCESS) {
            std::vector<char> log(0x28000, 0);
            clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, log.size() - 1, log.data(), nullptr);
            problem = sourcePath + " does not build: " + log.data();
        }
    }
    ~ClProgramRig()
    {
        if (program) clReleaseProgram(program);
        if (queue) clReleaseCommandQueue(queue);
        if (context) clReleaseContext(context);
    }
    ClProgramRig(const ClProgramRig&) = delete;
    ClProgramRig& operator=(const ClProgramRig&) = delete;
};

}  // namespace fixture
