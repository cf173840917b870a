#pragma once
// One image through the GPU path on the device of the last GPU set-up.
#include "cuda/device_api.h"
#include "cuda/kernel_set.h"

namespace deblur::gpu {

// Deconvolves h x w x chNum samples (chNum 1 grey, 3 colour; data type 0
// 8-bit, 1 16-bit) into out, which is written only when the result is true.
// False on a stop request, on a failed stage, and on a call that does not
// match the set-up's size, layout or sample type.
DEBLURENGINE_EXPORT bool deconvCalcCuda(const void* data, int dataType, int chNum, int height, int width, void* out);

// The kernel set that runs on the device.
DEBLURENGINE_EXPORT KernelSet& kernelsFor(DeviceApi& device);

// The intensity scale of the last image (1 or 255).
DEBLURENGINE_EXPORT int gpuIntensityScale();

}  // namespace deblur::gpu
