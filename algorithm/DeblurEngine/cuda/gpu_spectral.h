#pragma once
// The PSF <-> transfer function conversions of the GPU path, on the buffers
// of the GPU set-up: psf2otfCuda through otfOuttempCuda, otfOutCuda,
// otfInComplexFftCuda and otfOutComplexFftHost; otf2psfCuda through
// otfComplexOutCuda, otfOuttempCuda and otfOutCuda.
#include "cuda/device_api.h"
#include "cuda/kernel_set.h"

namespace deblur::gpu {

// otf := transfer function (rows x cols) of the k x k kernel psf on `plan`;
// imaginary round-off cleared. False (with "CUFFT error: ExecC2C Forward
// failed" on standard error) when the transform fails, or when a buffer is
// missing ("ptr is null").
DEBLURENGINE_EXPORT bool psf2otfCuda(DeviceApi& device, KernelSet& kernels, const float* psf, DeviceApi::Plan plan,
                                     int k, int rows, int cols, Complex* otf);
// psf := the k x k kernel around the origin of the inverse transform of otf.
DEBLURENGINE_EXPORT bool otf2psfCuda(DeviceApi& device, KernelSet& kernels, const Complex* otf, DeviceApi::Plan plan,
                                     int rows, int cols, int k, float* psf);

}  // namespace deblur::gpu
