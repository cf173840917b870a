#include "edf_cl.h"

#include "common/log_channels.h"
#include "common/opencl/gpu_context.h"

namespace edf {

namespace {

// Context of the OpenCL path; every handle is null until created.
struct ClContext {
    cl_device_id device = nullptr;
    cl_context context = nullptr;
    cl_command_queue queue = nullptr;
    cl_program program = nullptr;
};
ClContext g_cl;

// The merge kernels are not part of this build yet; the device choice still
// runs so that the path choice stays the same.
constexpr bool kClMergeBuilt = false;

void releaseAll()
{
    if (g_cl.program) clReleaseProgram(g_cl.program);
    if (g_cl.queue) clReleaseCommandQueue(g_cl.queue);
    if (g_cl.context) clReleaseContext(g_cl.context);
    g_cl = ClContext{};
}

}  // namespace

bool initEdfCL(int /*rows*/, int /*cols*/, int /*channels*/, int /*levels*/)
{
    if (g_cl.context == nullptr)
        g_cl.context = algo::createGpuContext(&g_cl.device, algo::GpuMemoryRule::MoreThan4096Mb);
    if (g_cl.context == nullptr) {
        algo::debugOutput("commandQueue failed");
        return false;
    }
    if (g_cl.queue == nullptr) {
        cl_int err = CL_SUCCESS;
        g_cl.queue = clCreateCommandQueue(g_cl.context, g_cl.device, 0, &err);
        if (err != CL_SUCCESS || g_cl.queue == nullptr) {
            algo::stdoutLine("Failed to create commandQueue for device 0");
            algo::debugOutput("commandQueue failed");
            releaseAll();
            return false;
        }
    }
    if (g_cl.program == nullptr)
        g_cl.program = algo::buildProgramBesideLibrary(g_cl.context, g_cl.device, "edfcl.bin");
    if (g_cl.program == nullptr || !kClMergeBuilt) {
        algo::debugOutput("OpenCL stack merge not available");
        releaseAll();
        return false;
    }
    return true;
}

bool edfCalcCL(const unsigned char* a, const unsigned char* b, unsigned char* out, bool /*colour*/)
{
    if (a == nullptr || b == nullptr || out == nullptr) {
        algo::debugOutput("failed CL ptr is null");
        algo::stdoutLine("ptr is null");
        return false;
    }
    return false;
}

bool uinitEdfCL()
{
    releaseAll();
    return true;
}

}  // namespace edf
