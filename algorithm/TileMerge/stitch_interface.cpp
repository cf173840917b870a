// The exported stitching interface: device choice, dispatch and release.
#include "TileMerge.h"

#include "common/library_dir.h"
#include "common/log_channels.h"
#include "flow/stitch_flow.h"
#include "cuda/stitch_cuda.h"
#include "opencl/stitch_cl.h"

#include <exception>
#include <fstream>
#include <memory>
#include <string>

namespace {

// Process-wide run state; the exports are called from one thread.
struct RunState {
    // Decides both the dispatch and whether releaseRun shuts CUDA down; set only after
    // initJointCuda has succeeded.
    bool cudaInUse = false;
    bool clInUse = false;  // never set: the OpenCL path is only probed
    tile::StitchModes modes;
    // Owns the CPU path; stichingImagedJoint takes a non-null pointer to mean that it is ready.
    std::unique_ptr<tile::StitchFlow> cpu;
};
RunState g_run;

// First decimal integer of "stitch.txt" beside the library; 0 when the file
// is missing or holds no number. Non-zero forces the CPU path.
long forcedCpuSetting()
{
    std::ifstream in(algo::pathBesideLibrary("stitch.txt"));
    long value = 0;
    // Text after the number is ignored, so "1 cpu" gives 1. A file that starts with other text
    // fails the read and counts as 0, as does a number too large for long.
    if (in && (in >> value))
        return value;
    return 0;
}

// May be called with nothing set up or twice in a row, because the flag and the pointer are
// cleared once their path is released. The modes stay as they are; initJoint overwrites them.
void releaseRun()
{
    if (g_run.cudaInUse)
        tile::uinitJointCuda();
    if (g_run.cpu) {
        g_run.cpu->release();
        g_run.cpu.reset();
    }
    g_run.cudaInUse = false;
    g_run.clInUse = false;
}

// The flow is dropped again when its init fails, so that a later stitch call reports a missing
// path instead of using a half-made one.
bool initCpu(uint32_t rows, uint32_t cols, uint32_t channels, uint32_t p, uint32_t limA, uint32_t limB)
{
    g_run.cpu = std::make_unique<tile::StitchFlow>();
    if (!g_run.cpu->init(static_cast<int>(rows), static_cast<int>(cols), static_cast<int>(channels),
                         static_cast<int>(p), limA, limB)) {
        g_run.cpu.reset();
        return false;
    }
    return true;
}

// Any of the outputs may be null and is then skipped.
void writeFailureOutputs(uint64_t* topLeft, uint64_t* bottomRight, StitchFlags* result)
{
    if (topLeft)
        *topLeft = 0;
    if (bottomRight)
        *bottomRight = 0;
    if (result)
        *result = StitchFlags{};
}

}  // namespace

extern "C" {

// Tries the paths in a fixed order: CPU if the setting file forces it, then CUDA, then CPU after
// the OpenCL probe. The old run is released before the arguments are checked, so a refused call
// also leaves no path set up.
bool initJoint(uint32_t rows, uint32_t cols, uint32_t channels, uint32_t p, uint32_t limA, uint32_t limB,
               uint32_t GStitchMainMode, uint32_t GstaticMainDynamicFlag)
{
    try {
        // A second set-up without a release first ends the running one, so
        // that no second pair of workers shares the run state.
        releaseRun();
        g_run.modes.mainMode = GStitchMainMode;
        g_run.modes.strict = GstaticMainDynamicFlag;
        if (GStitchMainMode == 0)
            algo::debugOutput("0 == GStitchMainMode");
        if (GstaticMainDynamicFlag == 0)
            algo::debugOutput("0 == GstaticMainDynamicFlag");

        // The upper bounds make the casts to int below lossless; a negative value passed by a
        // caller arrives as a huge unsigned one and is refused here. They also keep cornerBudget
        // in range: p = 100000 gives a product of 50,004,000.
        if ((channels != 1 && channels != 3) || rows < 2 || cols < 2 || rows > 100000 || cols > 100000 ||
            p > 100000) {
            algo::stdoutLine("initJoint refused: frame size, channel count (1 or 3) or corner parameter out of range");
            return false;
        }

        if (forcedCpuSetting() != 0) {
            algo::debugOutput("use CPU");
            return initCpu(rows, cols, channels, p, limA, limB);
        }
        algo::debugOutput("use CUDA/CL/CPU");
        if (tile::initJointCuda(static_cast<int>(rows), static_cast<int>(cols), static_cast<int>(channels),
                                static_cast<int>(p), limA, limB)) {
            algo::debugOutput("use CUDA");
            g_run.cudaInUse = true;
            return true;
        }
        g_run.cudaInUse = false;
        // The OpenCL path is only probed: its workers and device objects are
        // released again at once, and the CPU stitches.
        if (tile::initJointCL(static_cast<int>(rows), static_cast<int>(cols), static_cast<int>(channels),
                              static_cast<int>(p), limA, limB))
            algo::debugOutput("openCL check success.");
        // Runs whether or not the probe succeeded, and before the CPU path is created.
        tile::uinitJointCL();
        if (!initCpu(rows, cols, channels, p, limA, limB))
            return false;
        algo::debugOutput("use CPU");
        return true;
    } catch (const std::exception& e) {
        // Exceptions are turned into a false return here, since callers of a C interface cannot be
        // expected to handle them.
        algo::stdoutLine(std::string("initJoint failed: ") + e.what());
        releaseRun();
        return false;
    }
}

int stichingImagedJoint(const unsigned char* reference, const unsigned char* current, uint32_t continuing,
                        uint32_t scale, int32_t hintX, int32_t hintY, unsigned char overlapOnly, uint64_t* topLeft,
                        uint64_t* bottomRight, cv::Mat* panorama, StitchFlags* result)
{
    try {
        // CUDA is asked first and its result is final: a -1 from it is logged and returned, with
        // no second try on the CPU.
        if (g_run.cudaInUse) {
            algo::debugOutput("stichingImagedJointCuda in");
            const int rc = tile::stichingImagedJointCuda(reference, current, continuing, scale, hintX, hintY,
                                                         overlapOnly != 0, g_run.modes, topLeft, bottomRight,
                                                         panorama, result);
            if (rc == -1)
                algo::debugOutput("stichingImagedJointCuda failed");
            return rc;
        }
        if (g_run.cpu) {
            algo::debugOutput("stichingImagedJointCpu in");
            const int rc = g_run.cpu->stitch(reference, current, continuing, scale, hintX, hintY, overlapOnly != 0,
                                             g_run.modes, topLeft, bottomRight, panorama, result);
            if (rc == -1)
                algo::debugOutput("stichingImagedJointCpu failed");
            return rc;
        }
        algo::stdoutLine("stichingImagedJoint: no stitching path is set up");
    } catch (const std::exception& e) {
        algo::stdoutLine(std::string("stichingImagedJoint failed: ") + e.what());
    } catch (...) {
        algo::stdoutLine("stichingImagedJoint failed");
    }
    // Reached only when no path is set up or one threw. A path that returns -1 by itself has left
    // the function already, and its outputs are passed on untouched.
    writeFailureOutputs(topLeft, bottomRight, result);
    return -1;
}

// Reports true even if the release throws, so the return value carries no information about
// failure.
bool uinitJoint()
{
    try {
        releaseRun();
    } catch (...) {
    }
    return true;
}

}  // extern "C"
