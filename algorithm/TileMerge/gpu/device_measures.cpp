/*
 * Measures how alike two frames or overlap crops are, and blends a frame into a patch, by
 * splitting the work between a StitchDevice and the host. Each device function rejects null or
 * empty input, sizes the caller's scratch buffers, lets the device fill them, then reduces them
 * here. The scratch carries no results between calls, only its allocations, so two calls must not
 * share one at the same time.
 */
#include "device_measures.h"

#include "chamfer_distance.h"
#include "overlap_measures.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <thread>

namespace tile {

StitchDevice::~StitchDevice() = default;

float evenGridMean(const uint8_t* image, int rows, int cols)
{
    float sum = 0.0f;
    int count = 0;
    // With 7 rows the loop visits rows 2 and 4; with fewer than 5 rows or columns it visits
    // nothing and the mean is not a number.
    for (int r = 2; r <= rows - 3; r += 2)
        for (int c = 2; c <= cols - 3; c += 2) {
            sum += image[static_cast<size_t>(r) * cols + c];
            ++count;
        }
    return count > 0 ? sum / static_cast<float>(count) : std::numeric_limits<float>::quiet_NaN();
}

int deviceMeanAbsFrameDiff(StitchDevice& device, const uint8_t* previous, const uint8_t* current, int rows,
                           int cols, int channels, DeviceMeasureScratch& scratch)
{
    const size_t n = static_cast<size_t>(rows) * cols;
    // An empty frame must leave here, since n is the divisor below.
    if (previous == nullptr || current == nullptr || n == 0)
        return 255;
    scratch.difference.resize(n);
    if (!device.frameDifference(previous, current, rows, cols, channels, scratch.difference.data()))
        return 255;
    uint64_t sum = 0;
    for (uint8_t v : scratch.difference)
        sum += v;
    // Integer division drops the fraction: a sum of 299 over 100 pixels gives 2.
    return static_cast<int>(sum / n);
}

void deviceOverlapStatistics(StitchDevice& device, const uint8_t* refCrop, const uint8_t* curCrop, int rows,
                             int cols, int channels, float* refMean, float* curMean, float* refTexture,
                             float* curTexture, DeviceMeasureScratch& s)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    *refMean = *curMean = *refTexture = *curTexture = nan;
    // Negative sizes are clamped before they multiply, so they count as empty instead of wrapping
    // to a huge size_t.
    const size_t n = static_cast<size_t>(std::max(rows, 0)) * std::max(cols, 0);
    if (refCrop == nullptr || curCrop == nullptr || n == 0)
        return;
    for (auto* b : {&s.grayRef, &s.grayCur, &s.blurRef, &s.blurCur})
        b->resize(n);
    // On failure all four outputs keep the not-a-number set at the start.
    if (!device.overlapBlur(refCrop, curCrop, rows, cols, channels, s.grayRef.data(), s.grayCur.data(),
                            s.blurRef.data(), s.blurCur.data()))
        return;
    *refMean = evenGridMean(s.blurRef.data(), rows, cols);
    *curMean = evenGridMean(s.blurCur.data(), rows, cols);
    *refTexture = overlapTextureLevel(s.grayRef.data(), rows, cols);
    *curTexture = overlapTextureLevel(s.grayCur.data(), rows, cols);
}

bool deviceBlend(StitchDevice& device, uint8_t* oldPatch, const uint8_t* newFrame, int R, int C, int channels,
                 DeviceMeasureScratch& s)
{
    const size_t n = static_cast<size_t>(R) * C;
    if (oldPatch == nullptr || newFrame == nullptr || n == 0)
        return false;
    s.distanceOld.resize(n);
    s.distanceNew.resize(n);
    if (!device.blendMasks(oldPatch, newFrame, R, C, channels, s.distanceOld.data(), s.distanceNew.data()))
        return false;
    // The new frame's outer ring never counts as content.
    float* mn = s.distanceNew.data();
    std::fill(mn, mn + C, 0.0f);
    std::fill(mn + (n - static_cast<size_t>(C)), mn + n, 0.0f);
    for (int r = 0; r < R; ++r) {
        mn[static_cast<size_t>(r) * C] = 0.0f;
        mn[static_cast<size_t>(r) * C + C - 1] = 0.0f;
    }
    // The two maps use separate buffers, so they can be computed in parallel; the join must come
    // before fuse, which reads both.
    std::thread other([&] { chamferDistance(s.distanceOld.data(), R, C); });
    chamferDistance(mn, R, C);
    other.join();
    return device.fuse(oldPatch, newFrame, s.distanceOld.data(), mn, R, C, channels);
}

}  // namespace tile
