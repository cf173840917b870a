#pragma once
// Set-up and release of the GPU path: the buffers of one image size in their
// allocation order and the four transform plans, on a device of DeviceApi.
#include "cuda/device_api.h"

#include <string>

namespace deblur::gpu {

// Stores the counts, allocates the missing buffers (everything anew for
// another size) and creates the four plans (destroying any held first).
// Writes the failing buffer's or plan's message and returns false.
DEBLURENGINE_EXPORT bool initDeconvCuda(DeviceApi& device, int height, int width, int channels, int dataType,
                                        int iterations, int kernelSize);
// Frees every buffer and destroys every plan, each failing plan with its
// message. Clears the iteration count and kernel size.
DEBLURENGINE_EXPORT void uinitDeconvCuda();

// The counts stored by the last set-up.
struct GpuParams {
    int height, width, channels, dataType, iterations, kernel;
};
DEBLURENGINE_EXPORT GpuParams gpuParams();
// The device of the last set-up (nullptr before the first).
DEBLURENGINE_EXPORT DeviceApi* gpuDevice();

// The buffer of that name (nullptr when absent), and how many are present.
DEBLURENGINE_EXPORT void* gpuBuffer(const std::string& name);
// The one of that name in that kind of memory (the staging buffers have a
// pinned half and a device twin of the same name).
DEBLURENGINE_EXPORT void* gpuBuffer(const std::string& name, Memory memory);
DEBLURENGINE_EXPORT int gpuBufferCount();
// Plans held: bit 0 height 1-D, 1 width 1-D, 2 padded 2-D, 3 image 2-D.
DEBLURENGINE_EXPORT int gpuPlanMask();
// The plan of that index (nullptr when absent).
DEBLURENGINE_EXPORT DeviceApi::Plan gpuPlan(int index);

}  // namespace deblur::gpu
