/*
 * Tries the whole OpenCL start-up once, context, queue, then program build, and returns true only
 * if every step worked. Each object is released in reverse order of creation, so nothing outlives
 * the call.
 */
#include "stitch_cl_probe.h"

#include "common/log_channels.h"
#include "common/opencl/gpu_context.h"

namespace tile {

bool probeOpenCl()
{
    algo::debugOutput("stitchingImageOffsetCL in");
    cl_device_id device = nullptr;
    cl_context context = algo::createGpuContext(&device, algo::GpuMemoryRule::AtLeast4096Mb);
    if (context == nullptr) {
        algo::debugOutput("commandQueue failed");
        return false;
    }
    bool ok = false;
    cl_int err = CL_SUCCESS;
    cl_command_queue queue = clCreateCommandQueue(context, device, 0, &err);
    if (err != CL_SUCCESS || queue == nullptr) {
        algo::stdoutLine("Failed to create commandQueue for device 0");
        algo::debugOutput("commandQueue failed");
    } else {
        // The program handle is only tested for null; a failed build still reaches both releases
        // below.
        cl_program program = algo::buildProgramBesideLibrary(context, device, "cl.bin");
        ok = program != nullptr;
        if (program)
            clReleaseProgram(program);
        clReleaseCommandQueue(queue);
    }
    clReleaseContext(context);
    return ok;
}

}  // namespace tile
