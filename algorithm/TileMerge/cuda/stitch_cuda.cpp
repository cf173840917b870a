/*
 * Keeps the one CUDA stitching run of the process: a StitchFlow with its two worker threads, and
 * the buffers its device works in. Set-up checks the device memory, ends an earlier run, starts
 * the flow, allocates the planned buffers and hands the flow a device built over them. Release
 * goes the other way, so the flow and its device are gone before their memory is freed. The
 * per-frame entry only forwards to the flow, so it needs a set-up that succeeded. Nothing here
 * locks, so the calls must not overlap.
 */
#include "stitch_cuda.h"

#include "common/cuda/cuda_devices.h"
#include "common/log_channels.h"
#include "stitch_cuda_device.h"
#include "stitch_cuda_memory.h"
#include "stitch_cuda_plan.h"

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

namespace tile {

namespace {

constexpr uint32_t kLimitCap = 30000;

// Run state of the CUDA path: the flow with its two workers, and the
// buffers its device works in.
struct CudaRun {
    // Null while no run is set up.
    std::unique_ptr<StitchFlow> flow;
    std::vector<CudaStitchBuffer> plan;
    std::vector<void*> memory;  // parallel to plan
};
CudaRun g_cuda;

// The plan entry at the same index tells which allocator made a block, so both lists must keep the
// same length and order and are cleared together. After a partial allocation the remaining entries
// are null.
void freeBuffers()
{
    for (size_t i = 0; i < g_cuda.memory.size(); ++i) {
        void* p = g_cuda.memory[i];
        switch (g_cuda.plan[i].kind) {
        case CudaMemoryKind::Device: cudamem::freeDevice(p); break;
        case CudaMemoryKind::PageLocked: cudamem::freePageLocked(p); break;
        case CudaMemoryKind::Host: delete[] static_cast<unsigned char*>(p); break;
        }
    }
    g_cuda.memory.clear();
    g_cuda.plan.clear();
}

// Allocates every buffer of the plan; on a failure frees what was made.
bool allocateBuffers(int rows, int cols, int channels, int p)
{
    g_cuda.plan = cudaStitchBufferPlan(rows, cols, channels, p);
    // Filled with nulls up front so that freeBuffers can walk the whole plan when an allocation
    // stops midway.
    g_cuda.memory.assign(g_cuda.plan.size(), nullptr);
    for (size_t i = 0; i < g_cuda.plan.size(); ++i) {
        const CudaStitchBuffer& b = g_cuda.plan[i];
        std::string error;
        void* m = nullptr;
        switch (b.kind) {
        case CudaMemoryKind::Device: m = cudamem::allocateDevice(b.bytes, &error); break;
        case CudaMemoryKind::PageLocked: m = cudamem::allocatePageLocked(b.bytes, &error); break;
        // The nothrow form reports failure as null, like the other two kinds, and the trailing
        // parentheses zero the bytes.
        case CudaMemoryKind::Host: m = new (std::nothrow) unsigned char[b.bytes](); error = "out of memory"; break;
        }
        if (m == nullptr) {
            algo::debugOutput("cuda stitching buffer " + b.name + " of " + std::to_string(b.bytes) +
                              " bytes failed: " + error);
            freeBuffers();
            return false;
        }
        g_cuda.memory[i] = m;
    }
    return true;
}

}  // namespace

StitchRules cudaStitchRules()
{
    StitchRules r;
    r.templateWorker = "cuda_one_pid";
    r.searchWorker = "cuda_two_pid";
    r.searchStartMessage = nullptr;
    r.emptyCornersMessage = "HarrissCornerSPoint22222222222 size is 0";
    r.emptyCornersMessageTwo = "HarrissCornerSPoint22222222222 size is 0";
    // Matching accepts exactly 10 inliers, but blending asks for more than 10, so such a frame can
    // be accepted without being drawn.
    r.minInliers = 10;
    r.raiseEveryFrame = true;
    r.ignoreScale = true;
    // The first frame counts as the reference as soon as it is laid down, so a continuing call can
    // follow even when the second frame did not match.
    r.firstFrameIsReference = true;
    r.matchFailedMessage = "imageVistrandFunCuda failed";
    r.offsetFailedMessage = "stitchingImageOffsetCuda failed";
    r.printOffset = true;
    return r;
}

bool initJointCuda(int rows, int cols, int channels, int p, uint32_t limA, uint32_t limB)
{
    // Checked before the earlier run is ended, so a refusal here leaves that run as it was.
    const algo::CudaMemory memory = algo::checkCudaDeviceMemory();
    if (memory == algo::CudaMemory::TooSmall)
        algo::debugOutput("cuda device memory to small");
    if (memory != algo::CudaMemory::Enough)
        return false;

    uinitJointCuda();
    // The workers start before the buffers are allocated; the limits of this
    // run are its arguments capped at 30000 (a run does not inherit the
    // smaller limits of an earlier one).
    g_cuda.flow = std::make_unique<StitchFlow>(cudaStitchRules());
    if (!g_cuda.flow->init(rows, cols, channels, p, std::min(limA, kLimitCap), std::min(limB, kLimitCap))) {
        g_cuda.flow.reset();  // init has stopped the worker that had started
        return false;
    }
    if (!allocateBuffers(rows, cols, channels, p)) {
        uinitJointCuda();
        return false;
    }
    // The device works in these blocks without owning them, so they may be freed only after the
    // flow that holds the device is gone.
    std::unique_ptr<StitchDevice> device = makeCudaStitchDevice(g_cuda.plan, g_cuda.memory, rows, cols, channels);
    if (!device) {
        algo::debugOutput("cuda stitching is not part of this build");
        uinitJointCuda();
        return false;
    }
    g_cuda.flow->setDevice(std::move(device));
    return true;
}

int stichingImagedJointCuda(const uint8_t* reference, const uint8_t* current, uint32_t continuing, uint32_t scale,
                            int32_t hintX, int32_t hintY, bool overlapOnly, const StitchModes& modes,
                            uint64_t* topLeft, uint64_t* bottomRight, cv::Mat* panorama, StitchFlags* result)
{
    return g_cuda.flow->stitch(reference, current, continuing, scale, hintX, hintY, overlapOnly, modes, topLeft,
                               bottomRight, panorama, result);
}

// The workers are joined and the device destroyed before the buffers go. Without a run there is
// nothing to free and the result is still true.
bool uinitJointCuda()
{
    if (g_cuda.flow) {
        g_cuda.flow->release();
        algo::debugOutput("pthread_join out");
        g_cuda.flow.reset();
    }
    freeBuffers();
    return true;
}

}  // namespace tile
