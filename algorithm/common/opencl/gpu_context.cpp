/*
 * Picks an OpenCL device, creates a context for it and builds kernel programs from source files
 * beside the library. createGpuContext comes first, because buildProgramBesideLibrary needs its
 * context and device. Both return null on failure, after releasing what they had acquired, and
 * report most failures on the output channel.
 */
#include "gpu_context.h"

#include "common/library_dir.h"
#include "common/log_channels.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace algo {

namespace {

// A platform without a GPU makes the call return an error, which becomes null here so that the
// caller can try another platform.
cl_device_id firstGpu(cl_platform_id platform)
{
    cl_device_id device = nullptr;
    if (clGetDeviceIDs(platform, CL_DEVICE_TYPE_GPU, 1, &device, nullptr) != CL_SUCCESS)
        return nullptr;
    return device;
}

// Test switch: with VISTRAND_OPENCL_ANY_DEVICE set (to anything but "0")
// the first device of any platform and type is taken and the memory rule is
// skipped, so that the OpenCL paths run on a CPU device such as PoCL's.
bool anyDeviceSwitch()
{
    const char* value = std::getenv("VISTRAND_OPENCL_ANY_DEVICE");
    return value != nullptr && *value != '\0' && std::string(value) != "0";
}

// The rules differ only at the limit: a device with exactly 4096 MB passes AtLeast4096Mb and fails
// MoreThan4096Mb.
bool memoryAllowed(float mb, GpuMemoryRule rule)
{
    return rule == GpuMemoryRule::MoreThan4096Mb ? mb > 4096.0f : mb >= 4096.0f;
}

}  // namespace

cl_context createGpuContext(cl_device_id* chosen, GpuMemoryRule rule)
{
    cl_uint count = 0;
    if (clGetPlatformIDs(0, nullptr, &count) != CL_SUCCESS || count == 0)
        return nullptr;
    std::vector<cl_platform_id> platforms(count);
    if (clGetPlatformIDs(count, platforms.data(), nullptr) != CL_SUCCESS)
        return nullptr;

    cl_device_id device = nullptr;
    const bool anyDevice = anyDeviceSwitch();
    if (anyDevice) {
        // Platforms without a device are passed over, and the search stops at the first that has
        // one.
        for (cl_uint i = 0; i < count && device == nullptr; ++i) {
            cl_device_id first = nullptr;
            if (clGetDeviceIDs(platforms[i], CL_DEVICE_TYPE_ALL, 1, &first, nullptr) == CL_SUCCESS)
                device = first;
        }
        if (device == nullptr)
            return nullptr;
    }

    int amd = -1, nvidia = -1;
    for (cl_uint i = 0; i < count; ++i) {
        char name[256] = {};
        // The result needs no check: a failed query leaves the zero-filled name empty, which
        // matches neither prefix. The size passed keeps the last byte as terminator.
        clGetPlatformInfo(platforms[i], CL_PLATFORM_NAME, sizeof(name) - 1, name, nullptr);
        const std::string n(name);
        if (n.rfind("AMD", 0) == 0)
            amd = static_cast<int>(i);
        else if (n.rfind("NVI", 0) == 0)
            nvidia = static_cast<int>(i);
    }
    if (!anyDevice) {
        if (amd < 0 && nvidia < 0)
            return nullptr;
        if (amd >= 0)
            device = firstGpu(platforms[amd]);
        // NVIDIA is tried only when there is no AMD platform or that platform has no GPU.
        if (device == nullptr && nvidia >= 0)
            device = firstGpu(platforms[nvidia]);
        if (device == nullptr)
            return nullptr;
    }

    // The zeros stand in for failed queries, so a device whose memory can't be read counts as 0 MB
    // and fails either memory rule.
    cl_uint units = 0, clock = 0, cacheLine = 0;
    cl_ulong memory = 0;
    clGetDeviceInfo(device, CL_DEVICE_MAX_COMPUTE_UNITS, sizeof(units), &units, nullptr);
    clGetDeviceInfo(device, CL_DEVICE_MAX_CLOCK_FREQUENCY, sizeof(clock), &clock, nullptr);
    clGetDeviceInfo(device, CL_DEVICE_GLOBAL_MEM_SIZE, sizeof(memory), &memory, nullptr);
    // 4294967296 bytes give 4096.0.
    const float mb = static_cast<float>(memory) / 1024.0f / 1024.0f;
    stdoutFormat("Compute Units Number:%d\n", static_cast<int>(units));
    stdoutFormat("Device Frequency:%d(MHz)\n", static_cast<int>(clock));
    stdoutFormat("Device Frequency:%0.0f(MB)\n", mb);
    if (!anyDevice && !memoryAllowed(mb, rule))
        return nullptr;
    clGetDeviceInfo(device, CL_DEVICE_GLOBAL_MEM_CACHELINE_SIZE, sizeof(cacheLine), &cacheLine, nullptr);
    stdoutFormat("Device Frequency:%d(Byte)\n", static_cast<int>(cacheLine));
    char version[100] = {};
    if (clGetDeviceInfo(device, CL_DEVICE_VERSION, sizeof(version) - 1, version, nullptr) != CL_SUCCESS) {
        stdoutFormat("There is NO GPU or CPU");
        return nullptr;
    }
    stdoutFormat("Device DeviceVersion:%s\n", version);
    cl_int err = CL_SUCCESS;
    cl_context context = clCreateContext(nullptr, 1, &device, nullptr, nullptr, &err);
    if (err != CL_SUCCESS || context == nullptr) {
        stdoutFormat("create context error \n");
        return nullptr;
    }
    *chosen = device;
    return context;
}

cl_program buildProgramBesideLibrary(cl_context context, cl_device_id device, const std::string& fileName)
{
    const std::string path = pathBesideLibrary(fileName);
    std::string source;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        std::fseek(f, 0, SEEK_END);
        const long size = std::ftell(f);
        std::fseek(f, 0, SEEK_SET);
        source.resize(size > 0 ? static_cast<size_t>(size) : 0);
        // An empty file and a short read both end with an empty source, which the check after the
        // file is closed turns into a null result.
        if (size <= 0 || std::fread(&source[0], 1, source.size(), f) != source.size()) {
            stdoutFormat("%s at %d:can't read source %s\n", __FILE__, __LINE__, path.c_str());
            source.clear();
        }
        std::fclose(f);
    } else {
        stdoutFormat("%s at  %d :Can't open %s\n", __FILE__, __LINE__, path.c_str());
    }
    if (source.empty()) {
        stdoutLine("Failed to create CL program for source");
        return nullptr;
    }
    const char* text = source.c_str();
    // Passed explicitly, so the source is not measured by its terminator.
    const size_t length = source.size();
    cl_int err = CL_SUCCESS;
    cl_program program = clCreateProgramWithSource(context, 1, &text, &length, &err);
    if (err != CL_SUCCESS || program == nullptr) {
        stdoutLine("Failed to create CL program for source");
        return nullptr;
    }
    if (clBuildProgram(program, 1, &device, nullptr, nullptr, nullptr) != CL_SUCCESS) {
        // The buffer starts as zeros and its last byte is withheld from the query, so the log
        // prints as a terminated string even if the query fails.
        std::vector<char> log(0x28000, 0);
        clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, log.size() - 1, log.data(), nullptr);
        stdoutFormat("Error in kernel:%s", log.data());
        // The program object exists even though its build failed, and the caller gets only null,
        // so it is released here.
        clReleaseProgram(program);
        return nullptr;
    }
    return program;
}

}  // namespace algo
