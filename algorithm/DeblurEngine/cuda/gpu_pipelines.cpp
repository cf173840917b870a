// The grey and colour pipelines of the GPU path: samples through the pinned
// staging buffer into float planes, normalisation and the padded luminance,
// the stages, and the planes back into samples. Also the dispatcher's entry
// points, which run on the CUDA device.
#include "cuda/gpu_pipelines.h"

#include "common/log_channels.h"
#include "cuda/gpu_setup.h"
#include "cuda/gpu_stages.h"
#include "pipelines.h"
#include "progress.h"

#include <cstdint>

namespace deblur::gpu {

namespace {

// Set by the normalisation of every image, read by the output conversion.
int g_intensityScale = 1;

// The buffer belongs to the set-up and is only borrowed here, so the pointer must not be released
// or kept past uinitDeconvCuda.
float* plane(const char* name) { return static_cast<float*>(gpuBuffer(name)); }

// The largest sample of a plane: the element of largest magnitude.
float largestSample(DeviceApi& device, const float* p, int n)
{
    // Samples are unsigned, so the element of largest magnitude is also the largest value.
    const int index = device.isamax(n, p);
    float m = 0.0f;
    // The index is one-based and 0 on failure. A failure therefore yields 0, which the callers
    // treat like an image that stays within 255.
    if (index >= 1)
        device.copy(&m, p + (index - 1), sizeof m);
    return m;
}

// The host and device halves of one transfer buffer. The pinned half carries the input in and
// later the result out, while the twin collects the output samples on the device.
struct Staging {
    void* pinned;
    void* twin;
    size_t bytes;
};

// The staging pair of the set-up's sample type, nullptr halves when the call
// does not match the set-up (another size, layout or sample type).
Staging staging(int dataType, int chNum, int h, int w)
{
    const GpuParams p = gpuParams();
    const char* name = dataType == 1 ? "imgSrcInH" : "imgSrcInCH";
    if (p.dataType != dataType || p.channels != chNum || p.height != h || p.width != w)
        return {nullptr, nullptr, 0};
    void* pinned = gpuBuffer(name, Memory::Pinned);
    void* twin = gpuBuffer(name, Memory::Device);
    // Widening the first factor keeps the product out of int arithmetic. A 2048 x 2048 grey 16-bit
    // image gives 8388608 bytes.
    const size_t bytes = static_cast<size_t>(h) * w * chNum * (dataType == 1 ? 2 : 1);
    return {pinned, twin, bytes};
}

bool stopped() { return stopRequested(); }

// Returns false at the first failed stage or stop request, with `out` still untouched up to the
// last copy.
bool greyPipeline(GpuRun& run, const Staging& io, const void* data, int dataType, int h, int w, void* out)
{
    const int n = h * w;
    float* grey = plane("RGrayOutCuda");
    float* normalised = plane("GrayGuiYiOutCuda");
    float* bordered = plane("GrayBoundGuiYiOutCuda");
    float* psf = plane("debOutCudaH");
    run.device.copy(io.pinned, data, io.bytes);
    run.kernels.loadSamples(io.pinned, dataType, 1, n, grey, nullptr, nullptr);
    // The range is chosen from the content, not the data type: a 16-bit image whose largest sample
    // is 200 keeps scale 1 and is normalised to about 0.78.
    if (largestSample(run.device, grey, n) > 255.0f) {
        g_intensityScale = 255;
        run.kernels.divide(grey, n, 255.0f, 255.0f, normalised);
    } else {
        g_intensityScale = 1;
        run.kernels.divide(grey, n, 255.0f, 1.0f, normalised);
    }
    // The border adds 31 pixels on each side, hence the + 62 passed to the estimation: 2048 rows
    // become 2110.
    run.kernels.mirroredBorder(normalised, h, w, bordered);
    setProgress(0.02f);
    if (stopped())
        return false;
    const GpuParams p = gpuParams();
    // A failed estimation ends the calculation: its kernel would be a guess.
    if (!psfEstimationCuda(run, bordered, h + 62, w + 62, p.iterations, psf) || stopped())
        return false;
    const float scale = static_cast<float>(g_intensityScale);
    // The plane held raw samples until now. From here on it is normalised in place, and
    // storeSamples needs the same scale to undo this.
    run.kernels.divide(grey, n, 255.0f, scale, grey);
    if (!edgetaperPrepareCuda(run, psf, h, w) || stopped())
        return false;
    if (!edgetaperCuda(run, grey, h, w))
        return false;
    setProgress(0.65f);
    if (stopped())
        return false;
    // Grows with the pixel count and is formed in double before rounding to float: 2048 x 2048
    // gives about 41.94.
    const float np = static_cast<float>(static_cast<double>(h) * 1e-5 * static_cast<double>(w));
    if (!deconvregCuda(run, grey, np, h, w) || stopped())
        return false;
    run.kernels.storeSamples(grey, nullptr, nullptr, 1, n, scale, dataType, io.twin);
    // The result overwrites the input in the pinned buffer, which is no longer needed because the
    // planes hold the image. The caller's memory is written last.
    if (!run.device.copy(io.pinned, io.twin, io.bytes) || !run.device.copy(out, io.pinned, io.bytes))
        return false;
    finishProgress();
    return true;
}

bool colourPipeline(GpuRun& run, const Staging& io, const void* data, int dataType, int h, int w, void* out)
{
    const int n = h * w;
    float* const planes[3] = {plane("RGrayOutCuda"), plane("GGrayOutCuda"), plane("BGrayOutCuda")};
    float* luminance = plane("GrayGuiYiOutCuda");
    float* bordered = plane("GrayBoundGuiYiOutCuda");
    float* psf = plane("debOutCudaH");
    run.device.copy(io.pinned, data, io.bytes);
    run.kernels.loadSamples(io.pinned, dataType, 3, n, planes[0], planes[1], planes[2]);
    run.kernels.luminance(planes[0], planes[1], planes[2], n, luminance);
    setProgress(0.01f);
    float m = 0.0f;
    // One maximum over the three planes gives them a common scale, so the ratios between the
    // colours survive.
    for (const float* p : planes) {
        const float largest = largestSample(run.device, p, n);
        m = largest > m ? largest : m;
    }
    if (m > 255.0f) {
        g_intensityScale = 255;
        // The luminance was already divided by 255 when it was formed, so only the second division
        // is left: a white 16-bit pixel goes from about 255.97 to 1.004.
        run.kernels.divide(luminance, n, 255.0f, 1.0f, luminance);
    } else {
        g_intensityScale = 1;
    }
    run.kernels.mirroredBorder(luminance, h, w, bordered);
    if (stopped())
        return false;
    setProgress(0.015f);
    const GpuParams p = gpuParams();
    if (!psfEstimationCuda(run, bordered, h + 62, w + 62, p.iterations, psf) || stopped())
        return false;
    const float scale = static_cast<float>(g_intensityScale);
    for (float* q : planes)
        run.kernels.divide(q, n, 255.0f, scale, q);
    addProgress(0.02);
    if (!edgetaperPrepareCuda(run, psf, h, w) || stopped())
        return false;
    // The preparation depends on the kernel and the image size, so one serves all three planes. A
    // stop request is honoured between planes.
    for (float* q : planes)
        if (!edgetaperCuda(run, q, h, w) || stopped())
            return false;
    setProgress(0.65f);
    algo::stdoutLine("ooooooooooooooooooo");
    // Unlike the grey case this also counts the channels: 1920 x 1080 x 3 gives about 62.2.
    const float np = static_cast<float>(static_cast<double>(h) * 1e-5 * static_cast<double>(w) *
                                        static_cast<double>(p.channels));
    if (!deconvregRgbCuda(run, planes, np, h, w) || stopped())
        return false;
    run.kernels.storeSamples(planes[0], planes[1], planes[2], 3, n, scale, dataType, io.twin);
    if (!run.device.copy(io.pinned, io.twin, io.bytes) || !run.device.copy(out, io.pinned, io.bytes))
        return false;
    finishProgress();
    return true;
}

}  // namespace

// Told apart by address: every device other than the host one gets the CUDA kernels.
KernelSet& kernelsFor(DeviceApi& device) { return &device == &hostDevice() ? hostKernels() : cudaKernels(); }

int gpuIntensityScale() { return g_intensityScale; }

bool deconvCalcCuda(const void* data, int dataType, int chNum, int height, int width, void* out)
{
    if (!data || !out)
        return false;
    if (chNum != 1 && chNum != 3) {
        algo::debugOutput("chNum error");
        return false;
    }
    // Must precede staging, which treats every type other than 1 as one byte per sample.
    if (dataType != 0 && dataType != 1) {
        algo::debugOutput("dataType error");
        return false;
    }
    DeviceApi* device = gpuDevice();
    const Staging io = staging(dataType, chNum, height, width);
    // Null halves mean either a call that does not match the set-up or buffers that do not exist.
    if (!device || !io.pinned || !io.twin) {
        algo::stdoutLine("ptr is null");
        return false;
    }
    const GpuParams p = gpuParams();
    // The kernels must come from the device that owns the buffers, so both are taken from the
    // set-up.
    GpuRun run{*device, kernelsFor(*device), p.kernel, p.channels};
    return chNum == 3 ? colourPipeline(run, io, data, dataType, height, width, out)
                      : greyPipeline(run, io, data, dataType, height, width, out);
}

}  // namespace deblur::gpu

namespace deblur {

bool initDeconvCuda(int height, int width, int channels, int dataType, int iterations, int kernel)
{
    // The device is fixed here. Later calls use the one recorded by the set-up.
    return gpu::initDeconvCuda(gpu::cudaDevice(), height, width, channels, dataType, iterations, kernel);
}

bool deconvCalcCuda(const void* data, int dataType, int chNum, int height, int width, void* out)
{
    return gpu::deconvCalcCuda(data, dataType, chNum, height, width, out);
}

void uinitDeconvCuda() { gpu::uinitDeconvCuda(); }

}  // namespace deblur
