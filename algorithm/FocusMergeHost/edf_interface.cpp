// The exported stack merging interface: path choice, checks and dispatch.
#include "FocusMergeHost.h"

#include "common/log_channels.h"
#include "cuda/edf_cuda.h"
#include "edf_cpu.h"
#include "gpu/gpu_geometry.h"
#include "opencl/edf_cl.h"

#include <exception>
#include <string>

namespace {

constexpr int kMaxLevels = 5;

// Process-wide state; calls are serialised by the caller, so no lock.
struct EdfState {
    // At most one of the two flags is true; with both false a merge goes to the CPU.
    bool cudaReady = false;
    bool clReady = false;
    // Size of the running set-up (0 when none is active).
    int rows = 0, cols = 0, channels = 0, levels = 0;
    // Geometry of the last set-up that chose the CPU; it stays after a
    // release and serves merges made outside a set-up.
    edf::CpuGeometry cpu;
    // Zero until a set-up first reaches the CPU path; checkImages tests cpuRows to see whether a
    // CPU geometry has been planned.
    int cpuRows = 0, cpuCols = 0, cpuChannels = 0;
};
EdfState g_state;

bool validSetup(int rows, int cols, int channels, int levels)
{
    if (levels < 0 || levels > kMaxLevels || (channels != 1 && channels != 3) || rows <= 0 || cols <= 0)
        return false;
    // The range check on levels comes first because this shift relies on it. Each side must span
    // one full pyramid block: with 5 levels, 32 x 32 passes and 31 x 32 does not.
    const int factor = 1 << levels;
    return rows >= factor && cols >= factor;
}

// Checks the images against each other, against the active set-up and the
// output memory. Returns an empty text when they fit, else the reason.
std::string checkImages(const cv::Mat& a, const cv::Mat& b, const cv::Mat* out)
{
    if (a.rows != b.rows || a.cols != b.cols)
        return "src1.rows != src2.rows || src1.cols != src2.cols";
    if (a.empty() || a.data == nullptr || b.data == nullptr)
        return "empty input image";
    if (a.type() != b.type() || (a.type() != CV_8UC1 && a.type() != CV_8UC3))
        return "input images must both be 8-bit with 1 or 3 channels";

    // An active set-up decides the expected size; without one, the last CPU set-up does. With
    // neither, the zeros switch off the size and channel tests, and depth 0 accepts any non-empty
    // image.
    int rows = 0, cols = 0, channels = 0, levels = 0;
    if (g_state.rows > 0) {
        rows = g_state.rows; cols = g_state.cols; channels = g_state.channels; levels = g_state.levels;
    } else if (g_state.cpuRows > 0) {
        rows = g_state.cpuRows; cols = g_state.cpuCols; channels = g_state.cpuChannels; levels = g_state.cpu.levels;
    }
    if (rows > 0 && (a.rows != rows || a.cols != cols))
        return "image size differs from the set-up size";
    if (channels > 0 && a.channels() != channels)
        return "channel count differs from the set-up";
    if (a.rows < (1 << levels) || a.cols < (1 << levels))
        return "image too small for the pyramid depth";

    if (out == nullptr || out->data == nullptr || !out->isContinuous())
        return "output memory missing or not continuous";
    // Only the byte count matters, not the shape: a 100 x 200 colour merge needs 60000 bytes,
    // which one row of 60000 8-bit elements also provides. The cast comes first so that the
    // product is not formed in int.
    const size_t need = static_cast<size_t>(a.rows) * a.cols * a.channels();
    if (out->total() * out->elemSize() != need)
        return "output memory does not hold rows x cols x channels bytes";
    return {};
}

bool mergeOnCpu(const cv::Mat& a, const cv::Mat& b, cv::Mat* out)
{
    algo::debugOutput("edfCalcCpu in");
    const cv::Mat ca = a.isContinuous() ? a : a.clone();
    const cv::Mat cb = b.isContinuous() ? b : b.clone();
    if (a.channels() > 1)
        edf::edfCalcCpuRgb(ca, cb, out->data, g_state.cpu);
    else
        edf::edfCalcCpuGray(ca, cb, out->data, g_state.cpu);
    algo::debugOutput("edfCalcCpu end");
    return true;
}

bool calc(const cv::Mat& a, const cv::Mat& b, cv::Mat* out)
{
    const char* path = g_state.cudaReady ? "edfCalcCuda in" : g_state.clReady ? "edfCalcCL in" : nullptr;
    if (path != nullptr)
        algo::debugOutput(path);

    const std::string problem = checkImages(a, b, out);
    if (!problem.empty()) {
        algo::debugOutput(problem);
        // Tests whether the text starts with src1, which only the size mismatch does: that refusal
        // goes to the debug output alone, the others to stdout as well.
        if (problem.rfind("src1", 0) != 0)
            algo::stdoutLine("edfCalc refused: " + problem);
        return false;
    }

    bool ok = false;
    // A failed GPU merge is reported as false and not repeated on the CPU.
    if (g_state.cudaReady) {
        ok = edf::edfCalcCuda(a.data, b.data, out->data);
        if (!ok)
            algo::debugOutput("edfCalcCuda failed");
    } else if (g_state.clReady) {
        ok = edf::edfCalcCL(a.data, b.data, out->data, g_state.channels >= 2);
        if (!ok)
            algo::debugOutput("edfCalcCL failed");
    } else {
        ok = mergeOnCpu(a, b, out);
    }
    return ok;
}

}  // namespace

extern "C" {

// Tries CUDA, then OpenCL, then the CPU, and keeps the first that accepts the set-up. The old
// set-up is torn down before the new values are checked, so a refused call leaves none active.
bool initEdf(int rows, int cols, int channels, int levels)
{
    try {
        algo::debugOutput("initEdf in");
        // A set-up over a running GPU set-up releases it first, so that no
        // buffer of the old size is kept.
        if (g_state.cudaReady)
            edf::uinitEdfCuda();
        else if (g_state.clReady)
            edf::uinitEdfCL();
        g_state.cudaReady = g_state.clReady = false;
        g_state.rows = g_state.cols = g_state.channels = g_state.levels = 0;
        if (!validSetup(rows, cols, channels, levels)) {
            algo::stdoutLine("initEdf refused: sizes, channel count (1 or 3) or level count (0 to 5) out of range");
            g_state.cudaReady = g_state.clReady = false;
            return false;
        }
        g_state.rows = rows; g_state.cols = cols; g_state.channels = channels; g_state.levels = levels;

        // Depth 0 skips both GPU paths and goes straight to the CPU.
        if (levels >= 1 && edf::initEdfCuda(rows, cols, channels, levels)) {
            g_state.cudaReady = true;
            return true;
        }
        algo::debugOutput("initEdfCL in");
        g_state.cudaReady = false;
        if (levels >= 1 && edf::initEdfCL(rows, cols, channels, levels)) {
            g_state.clReady = true;
            return true;
        }
        g_state.clReady = false;
        algo::stdoutLine("initEdfCpu in");

        // The same padding as the GPU paths, to a multiple of 2^levels.
        const edf::GpuGeometry padded = edf::planGpuGeometry(rows, cols, channels, levels);
        g_state.cpu.levels = levels;
        g_state.cpu.top = padded.top;
        // The plan holds the total padding and its first half, so the far margin is the remainder.
        // For 1001 rows and 5 levels the padding is 23: top 11, bottom 12, giving 1024.
        g_state.cpu.bottom = padded.padRows - padded.top;
        g_state.cpu.left = padded.left;
        g_state.cpu.right = padded.padCols - padded.left;
        g_state.cpuRows = rows; g_state.cpuCols = cols; g_state.cpuChannels = channels;
        edf::prepareCpuWorkspace(rows, cols, channels, g_state.cpu);
        return true;
    } catch (const std::exception& e) {
        algo::stdoutLine(std::string("initEdf failed: ") + e.what());
        g_state.cudaReady = g_state.clReady = false;
        return false;
    }
}

// The inputs are cv::Mat headers passed by value, which share the caller's pixels. Exceptions must
// not cross this C-linkage entry, so they end as false.
bool edfCalc(cv::Mat a, cv::Mat b, cv::Mat* out)
{
    try {
        return calc(a, b, out);
    } catch (const std::exception& e) {
        algo::stdoutLine(std::string("edfCalc failed: ") + e.what());
        return false;
    } catch (...) {
        algo::stdoutLine("edfCalc failed");
        return false;
    }
}

// Returns true even when a release throws, since the flags and sizes are cleared after the try
// block. The CPU geometry stays, so a later edfCalc without a new set-up runs on the CPU with it.
bool uinitEdf()
{
    try {
        if (g_state.cudaReady) {
            algo::debugOutput("uinitEdfCuda in");
            edf::uinitEdfCuda();
        } else if (g_state.clReady) {
            algo::debugOutput("uinitEdfCL in");
            edf::uinitEdfCL();
        } else {
            algo::debugOutput("uinitEdfCpu in");
            algo::debugOutput("uinitEdfCpu in");
        }
        // Runs after a GPU set-up too, because merges made outside a set-up may have left CPU
        // working images behind.
        edf::releaseCpuWorkspace();
    } catch (...) {
    }
    g_state.cudaReady = g_state.clReady = false;
    g_state.rows = g_state.cols = g_state.channels = g_state.levels = 0;
    return true;
}

}  // extern "C"
