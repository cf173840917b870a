#pragma once
// The PSF <-> transfer function conversions of the GPU path, on the buffers
// of the GPU set-up: psf2otfCuda through otfOuttempCuda, otfOutCuda,
// otfInComplexFftCuda and otfOutComplexFftHost; otf2psfCuda through
// otfComplexOutCuda, otfOuttempCuda and otfOutCuda.
#include "cuda/device_api.h"
#include "cuda/kernel_set.h"

namespace deblur::gpu {

// Writes the transform failure to standard error (no line end).
DEBLURENGINE_EXPORT void reportTransformFailure();

// spectrum := forward transform of the rows x cols real values, staged as
// complex values in `staging`. False with "CUFFT error: ExecC2C Forward
// failed" on standard error when the transform fails.
DEBLURENGINE_EXPORT bool forwardOfRealCuda(DeviceApi& device, KernelSet& kernels, DeviceApi::Plan plan,
                                           const float* real, int rows, int cols, Complex* staging,
                                           Complex* spectrum);
// out := inverse transform of the n values of `in` divided by n; realOut, when
// given, := its real parts. False as above.
DEBLURENGINE_EXPORT bool inverseCuda(DeviceApi& device, KernelSet& kernels, DeviceApi::Plan plan, const Complex* in,
                                     int n, Complex* out, float* realOut);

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
