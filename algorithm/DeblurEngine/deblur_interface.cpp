/*
 * Offers the deblurring engine as C functions over two back ends, GPU and CPU. Set-up tries the
 * GPU first and falls back to the CPU, and one process-wide flag keeps the outcome. Calculation
 * and release follow that flag, so set-up has to come first. The progress and stop calls are
 * passed on without looking at it.
 */
#include "DeblurEngine.h"

#include "common/log_channels.h"
#include "fft.h"
#include "pipelines.h"
#include "progress.h"
#include "workspace.h"

#include <exception>
#include <new>

namespace {

// Plain bool without a lock: set-up and release must not overlap a calculation on another thread.
bool g_gpuPath = false;

// Images and kernels the borders and buffers can hold.
bool acceptableSetUp(int height, int width, int channels, int iterations, int kernel)
{
    constexpr int kSmallest = 32;
    // The kernel must be strictly smaller than the shorter side: a 32 x 40 image takes a kernel of
    // 31 but not 32.
    return height >= kSmallest && width >= kSmallest && channels >= 1 && iterations >= 0 && kernel >= 1 &&
           kernel < (height < width ? height : width);
}

}  // namespace

extern "C" {

bool initDeconv(int height, int width, int channels, int dataType, int iterations, int kernelSize)
{
    algo::debugOutput("initDeconv in");
    try {
        // Sizes the borders cannot hold are refused before either set-up.
        const bool acceptable = acceptableSetUp(height, width, channels, iterations, kernelSize);
        if (acceptable && deblur::initDeconvCuda(height, width, channels, dataType, iterations, kernelSize)) {
            g_gpuPath = true;
            return true;
        }
        algo::debugOutput("initDeconvCpu in");
        g_gpuPath = false;
        // A refused set-up also withdraws the previous one: with the flag down and ready cleared,
        // deconvCalc rejects every image.
        if (!acceptable) {
            algo::debugOutput("initDeconvCpu failed");
            deblur::workspace().ready = false;
            return false;
        }
        deblur::configureWorkerThreads();
        // Cached plans are keyed by transform size, so those of an earlier set-up would otherwise
        // pile up.
        deblur::releasePlans();
        const bool ok = deblur::initDeconvCpu(height, width, static_cast<unsigned>(channels),
                                              static_cast<unsigned>(iterations), kernelSize);
        deblur::workspace().dataType = dataType;
        return ok;
    } catch (const std::exception&) {
        deblur::workspace().ready = false;
        return false;
    }
}

bool deconvCalc(const void* data, int dataType, int chNum, int height, int width, void* out)
{
    if (g_gpuPath) {
        algo::debugOutput("deconvCalcCuda in");
        if (!data || !out) {
            algo::debugOutput("ptr si null");
            return false;
        }
        const bool ok = deblur::deconvCalcCuda(data, dataType, chNum, height, width, out);
        if (!ok)
            algo::debugOutput("deconvCalcCuda failed");
        return ok;
    }
    algo::debugOutput("deconvCalcCpu in");
    if (!data || !out) {
        algo::debugOutput("ptr si null");
        return false;
    }
    deblur::Workspace& ws = deblur::workspace();
    bool ok = false;
    try {
        if (chNum != 1 && chNum != 3) {
            algo::debugOutput("chNum error");
        } else if (dataType != 0 && dataType != 1) {
            // The CPU set-up records dataType unchecked; only 0 and 1 get past this point.
            algo::debugOutput("dataType error");
        } else if (!ws.ready || height != ws.height || width != ws.width ||
                   static_cast<unsigned>(chNum) != ws.channels || dataType != ws.dataType) {
            // Another size, layout or sample type than the set-up's buffers hold.
        } else if (chNum == 3) {
            ok = deblur::deconvRgbCpu(ws, data, dataType, height, width, out);
        } else {
            ok = deblur::deconvGrayCpu(ws, data, dataType, height, width, out);
        }
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok)
        algo::debugOutput("deconvCalcCpu failed");
    return ok;
}

bool uinitDeconv()
{
    if (g_gpuPath) {
        algo::debugOutput("uinitDeconvCuda in");
        deblur::uinitDeconvCuda();
    } else {
        algo::debugOutput("uinitDeconvCpu in");
        deblur::uinitDeconvCpu();
        deblur::releasePlans();
    }
    g_gpuPath = false;
    return true;
}

float getCalcPer() { return deblur::publishedProgress(); }

bool setStopCalc()
{
    // Returns without waiting: the filter stages poll the request between steps, and a running
    // calculation gives up at its next check.
    deblur::requestStop();
    return true;
}

bool initStopFlagAndPer()
{
    // deconvCalc does not itself clear an earlier stop request, so call this before starting the
    // next calculation.
    deblur::clearStopAndProgress();
    return true;
}

}  // extern "C"
