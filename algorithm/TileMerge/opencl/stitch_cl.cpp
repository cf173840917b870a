/*
 * Keeps a single OpenCL stitching flow and steers its life. Set-up drops any earlier flow, opens a
 * device with context and queue, builds the program, hands the device to a new flow and then makes
 * the buffers and kernels. Frame calls are passed on to that flow until release ends it. The flow
 * pointer is shared by these calls without a lock, so callers have to make them one after another.
 */
#include "stitch_cl.h"

#include "common/log_channels.h"
#include "stitch_cl_device.h"

#include <algorithm>
#include <memory>

namespace tile {

namespace {

constexpr uint32_t kClLimitCap = 30000;
// At 8 x 8 the halved image with its border is (4 + 4) x (4 + 4) = 64 floats, just what a
// frame-sized float buffer holds; 6 x 8 would need 7 x 8 = 56 against 48.
constexpr int kClMinimumFrameSide = 8;  // the half-size padded scratch fits the frame-sized buffers

std::unique_ptr<StitchFlow> g_clFlow;

}  // namespace

StitchRules openClStitchRules()
{
    StitchRules r;
    r.templateWorker = "one_pidCL";
    r.searchWorker = "two_pidCL";
    r.searchStartMessage = nullptr;
    r.emptyCornersMessage = "HarrissCornerSPoint22222222222 size is 0";
    r.emptyCornersMessageTwo = "HarrissCornerSPoint size is111111111111 0";
    r.minInliers = 10;
    r.raiseEveryFrame = true;
    r.ignoreScale = true;
    r.looseOverlapThresholds = true;
    r.logChecks = true;
    return r;
}

namespace {

// The chosen device with its context and queue; null (with the set-up's
// messages) when there is none.
std::unique_ptr<ClStitchDevice> openClDevice()
{
    cl_device_id device = nullptr;
    cl_context context = algo::createGpuContext(&device, algo::GpuMemoryRule::AtLeast4096Mb);
    if (context == nullptr) {
        algo::debugOutput("commandQueue failed");
        return nullptr;
    }
    cl_int err = CL_SUCCESS;
    // Property 0 asks for an in-order queue; the device passes no events between its kernels and
    // relies on this order.
    cl_command_queue queue = clCreateCommandQueue(context, device, 0, &err);
    if (err != CL_SUCCESS || queue == nullptr) {
        algo::stdoutLine("Failed to create commandQueue for device 0");
        algo::debugOutput("commandQueue failed");
        // No ClStitchDevice owns the context yet, so it is released here; once the device below
        // exists, its destructor does that.
        clReleaseContext(context);
        return nullptr;
    }
    return std::make_unique<ClStitchDevice>(context, device, queue);
}

}  // namespace

bool checkProgramCL(const std::string& fileName)
{
    std::unique_ptr<ClStitchDevice> device = openClDevice();
    return device && device->createProgram(fileName);
}

bool initJointCL(int rows, int cols, int channels, int p, uint32_t limA, uint32_t limB)
{
    uinitJointCL();
    algo::debugOutput("stitchingImageOffsetCL in11111111111111111111111111111");
    algo::stdoutLine("44444444444444444444");
    if (rows < kClMinimumFrameSide || cols < kClMinimumFrameSide || (channels != 1 && channels != 3)) {
        algo::stdoutLine("initJointCL refused: frames need at least 8 x 8 pixels and 1 or 3 channels");
        return false;
    }
    std::unique_ptr<ClStitchDevice> owned = openClDevice();
    if (!owned)
        return false;
    // Kept because ownership moves into the flow below; the pointer is good only while g_clFlow
    // holds the device.
    ClStitchDevice* cl = owned.get();
    if (!cl->createProgram())
        return false;
    g_clFlow = std::make_unique<StitchFlow>(openClStitchRules(), std::move(owned));
    if (!g_clFlow->init(rows, cols, channels, p, std::min(limA, kClLimitCap), std::min(limB, kClLimitCap))) {
        g_clFlow.reset();
        return false;
    }
    // The flow is initialised by now, so a failure from here on goes through uinitJointCL, which
    // calls release before destroying it.
    if (!cl->createMemObjects(rows, cols, channels)) {
        uinitJointCL();
        return false;
    }
    if (!cl->createKernels()) {
        algo::debugOutput("clCreateKernel createKernel failed");
        uinitJointCL();
        return false;
    }
    algo::debugOutput("init out");
    return true;
}

int stichingImagedJointCL(const uint8_t* reference, const uint8_t* current, uint32_t continuing, uint32_t scale,
                          int32_t hintX, int32_t hintY, unsigned char overlapOnly, uint64_t* topLeft,
                          uint64_t* bottomRight, cv::Mat* panorama, StitchFlags* result, const StitchModes& modes)
{
    if (!g_clFlow) {
        algo::stdoutLine("stichingImagedJointCL: the OpenCL path is not set up");
        return -1;
    }
    algo::debugOutput(continuing != 0 ? "stitchingImageOffsetCL 1" : "stitchingImageOffsetCL 0");
    return g_clFlow->stitch(reference, current, continuing, scale, hintX, hintY, overlapOnly != 0, modes, topLeft,
                            bottomRight, panorama, result);
}

bool uinitJointCL()
{
    if (g_clFlow) {
        // The workers use the device, so they have to be stopped before reset destroys it.
        g_clFlow->release();
        g_clFlow.reset();  // releases the device's objects
        algo::stdoutLine("vistrandImgCL");
    }
    return true;
}

}  // namespace tile
