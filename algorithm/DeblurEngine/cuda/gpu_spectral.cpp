/*
 * Carries real data into the frequency domain and back, and converts a small kernel to a full-size
 * transfer function and the reverse. The two conversions are built on the forward and inverse
 * helpers and share the named scratch buffers otfOuttempCuda and otfOutCuda, so neither leaves
 * anything there for a later call. The caller picks the plan, whose size has to equal rows x cols.
 */
#include "cuda/gpu_spectral.h"

#include "common/log_channels.h"
#include "cuda/gpu_setup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace deblur::gpu {

void reportTransformFailure() { algo::stderrText("CUFFT error: ExecC2C Forward failed"); }

bool forwardOfRealCuda(DeviceApi& device, KernelSet& kernels, DeviceApi::Plan plan, const float* real, int rows,
                       int cols, Complex* staging, Complex* spectrum)
{
    // The transform is complex to complex, so the real values are first staged as complex ones.
    // Either step failing gives the same message.
    if (!kernels.buildFftComplex(real, rows, cols, staging) || !device.execute(plan, staging, spectrum, false)) {
        reportTransformFailure();
        return false;
    }
    return true;
}

bool inverseCuda(DeviceApi& device, KernelSet& kernels, DeviceApi::Plan plan, const Complex* in, int n,
                 Complex* out, float* realOut)
{
    if (!device.execute(plan, in, out, true)) {
        reportTransformFailure();
        return false;
    }
    // CUFFT does not normalise: a forward and an inverse transform together multiply by n, which
    // this step takes out again.
    kernels.scaleInverse(out, n);
    if (realOut)
        kernels.realPart(out, 1, n, realOut);
    return true;
}

bool psf2otfCuda(DeviceApi& device, KernelSet& kernels, const float* psf, DeviceApi::Plan plan, int k, int rows,
                 int cols, Complex* otf)
{
    auto* temp = static_cast<float*>(gpuBuffer("otfOuttempCuda"));
    auto* padded = static_cast<float*>(gpuBuffer("otfOutCuda"));
    auto* staging = static_cast<Complex*>(gpuBuffer("otfInComplexFftCuda"));
    auto* host = static_cast<Complex*>(gpuBuffer("otfOutComplexFftHost"));
    if (!psf || !otf || !plan || !temp || !padded || !staging || !host) {
        algo::stdoutLine("ptr is null");
        return false;
    }
    const int n = rows * cols;
    device.clear(temp, static_cast<size_t>(n) * sizeof(float));
    device.clear(padded, static_cast<size_t>(n) * sizeof(float));
    kernels.psf2otfBuild(psf, k, rows, cols, temp, padded);
    if (!forwardOfRealCuda(device, kernels, plan, padded, rows, cols, staging, otf))
        return false;
    // The round-off test reads the values on the CPU, hence the copy to the pinned buffer; the
    // clearing is then done on the device's own spectrum.
    device.copy(host, otf, static_cast<size_t>(n) * sizeof(Complex));
    if (imaginaryIsRoundOff(host, static_cast<size_t>(n), k))
        kernels.clearImaginary(otf, n);
    return true;
}

bool otf2psfCuda(DeviceApi& device, KernelSet& kernels, const Complex* otf, DeviceApi::Plan plan, int rows, int cols,
                 int k, float* psf)
{
    // otfComplexOutCuda is overwritten here, so a transfer function kept in it does not survive
    // this call.
    auto* spectrum = static_cast<Complex*>(gpuBuffer("otfComplexOutCuda"));
    auto* temp = static_cast<float*>(gpuBuffer("otfOuttempCuda"));
    auto* padded = static_cast<float*>(gpuBuffer("otfOutCuda"));
    if (!otf || !psf || !plan || !spectrum || !temp || !padded) {
        algo::stdoutLine("ptr is null");
        return false;
    }
    const int n = rows * cols;
    if (!inverseCuda(device, kernels, plan, otf, n, spectrum, nullptr))
        return false;
    device.clear(temp, static_cast<size_t>(n) * sizeof(float));
    device.clear(padded, static_cast<size_t>(n) * sizeof(float));
    // psf may lie in pinned memory, as in estimatePsfCL; the caller then has to synchronise before
    // reading it on the CPU.
    device.clear(psf, static_cast<size_t>(k) * k * sizeof(float));
    kernels.realPart(spectrum, rows, cols, padded);
    kernels.otf2psfBuild(padded, temp, rows, cols, k, psf);
    return true;
}

}  // namespace deblur::gpu
