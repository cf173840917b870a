/*
 * Runs one grey or colour image through the CPU deconvolution: load the samples, normalise them to
 * a single plane, estimate the blur kernel from it, then edge-taper and deconvolve the planes with
 * that kernel. The stages hand their results on through the buffers of the workspace, so their
 * order is fixed and concurrent runs cannot share one. A stop request is polled between stages and
 * ends the run with false, before any output is stored.
 */
#include "pipelines.h"

#include "common/log_channels.h"
#include "primitives.h"
#include "progress.h"
#include "stages.h"

namespace deblur {

namespace {
bool validType(int dataType)
{
    if (dataType == 0 || dataType == 1)
        return true;
    algo::debugOutput("dataType error");
    return false;
}
}  // namespace

bool deconvGrayCpu(Workspace& ws, const void* data, int dataType, int h, int w, void* out)
{
    if (!validType(dataType))
        return false;
    Buffers& b = ws.b;
    const int hp = h + 2 * kBorder;
    const int wp = w + 2 * kBorder;
    loadGray(data, dataType, h, w, b.rOut);
    ws.intensityScale = normalizeGray(b.rOut, h, w, b.guiYiData);
    // The kernel is estimated on the bordered plane (h + 62 by w + 62), while the later stages
    // work on the original h by w.
    esBoundGray(b.guiYiData, h, w, b.esGuiYiData);
    setProgress(0.01f);
    estimatePsf(ws, hp, wp, ws.iterations);
    if (stopRequested())
        return false;
    toUnitRange(b.rOut, h, w, ws.intensityScale);
    if (stopRequested())
        return false;
    edgetaperPrepare(ws, h, w, ws.kernel);
    addProgress(0.1);
    edgetaper(ws, b.rOut, h, w, b.rOut);
    setProgress(0.7f);
    if (stopRequested())
        return false;
    // Grows with the pixel count: 1000 by 2000 pixels give 20.
    const float noisePower = static_cast<float>(static_cast<double>(h) * 1e-5 * static_cast<double>(w));
    deconvreg(ws, noisePower, h, w);
    if (stopRequested())
        return false;
    storeGray(b.rOut, h, w, ws.intensityScale, dataType, out);
    finishProgress();
    return true;
}

bool deconvRgbCpu(Workspace& ws, const void* data, int dataType, int h, int w, void* out)
{
    if (!validType(dataType))
        return false;
    Buffers& b = ws.b;
    const int hp = h + 2 * kBorder;
    const int wp = w + 2 * kBorder;
    loadRgb(data, dataType, h, w, b.rOut, b.gOut, b.bOut);
    // One luminance plane stands for all three colours, so a single kernel serves them.
    ws.intensityScale = normalizeRgb(b.rOut, b.gOut, b.bOut, h, w, b.guiYiData);
    esBoundGray(b.guiYiData, h, w, b.esGuiYiData);
    if (stopRequested())
        return false;
    setProgress(0.01f);
    estimatePsf(ws, hp, wp, ws.iterations);
    if (stopRequested())
        return false;
    for (float* plane : {b.rOut, b.gOut, b.bOut})
        toUnitRange(plane, h, w, ws.intensityScale);
    if (stopRequested())
        return false;
    // Prepared once for the kernel; the loop below then tapers the three planes in place with it.
    edgetaperPrepare(ws, h, w, ws.kernel);
    if (stopRequested())
        return false;
    addProgress(0.1);
    for (float* plane : {b.rOut, b.gOut, b.bOut}) {
        edgetaper(ws, plane, h, w, plane);
        if (stopRequested())
            return false;
    }
    setProgress(0.7f);
    const float noisePower = static_cast<float>(static_cast<double>(h) * 1e-5 * static_cast<double>(w) *
                                                static_cast<double>(ws.channels));
    deconvregRgb(ws, noisePower, h, w);
    if (stopRequested())
        return false;
    storeRgb(b.rOut, b.gOut, b.bOut, h, w, ws.intensityScale, dataType, out);
    finishProgress();
    return true;
}

}  // namespace deblur
