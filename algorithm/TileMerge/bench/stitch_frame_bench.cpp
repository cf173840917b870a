// Per-frame live stitching time at 1920 x 1080 against the frame interval of
// a 30 fps stream (33.3 ms). Frames are cut from one large specimen along a
// serpentine stage path; every result is checked against the known step.
// Run from the release build: build/release/bin/TileMerge_bench
#include "TileMerge.h"

#include "../tests/stitch_fixture.h"
#include "cuda/stitch_cuda.h"
#include "flow/stitch_flow.h"
#include "opencl/stitch_cl.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <vector>

namespace {

constexpr int kRows = 1080, kCols = 1920;
constexpr double kFrameIntervalMs = 1000.0 / 30.0;

// CPU time of one clock in milliseconds: the calling thread's alone, or the
// whole process's (caller, corner workers and every helper thread). On a
// shared machine these say more than the wall time.
double cpuMs(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct StagePath {
    std::vector<cv::Point> origins;
    std::vector<std::vector<uint8_t>> frames;
};

StagePath makePath(int type)
{
    const cv::Mat source = fixture::specimen(2700, 4000, type, 17);
    StagePath p;
    // Right in steps of 301 px, down 253 px, left, down, right ...
    int x = 40, y = 40, dir = 1;
    while (y + kRows < source.rows && p.origins.size() < 24) {
        p.origins.push_back({x, y});
        const int nx = x + dir * 301;
        if (nx < 0 || nx + kCols > source.cols) {
            y += 253;
            dir = -dir;
        } else {
            x = nx;
        }
    }
    for (const auto& o : p.origins)
        p.frames.push_back(fixture::cutFrame(source, o.x, o.y, kRows, kCols));
    return p;
}

void stitchStream(benchmark::State& state, int type)
{
    const StagePath path = makePath(type);
    if (!initJoint(kRows, kCols, CV_MAT_CN(type), 8, 30000, 30000, 0, 0)) {
        state.SkipWithError("initJoint failed");
        return;
    }
    size_t i = 0;
    int wrong = 0, frames = 0;
    cv::Mat panorama;
    uint64_t topLeft = 0, bottomRight = 0;
    StitchFlags flags{};
    const auto start = std::chrono::steady_clock::now();
    const double callerStart = cpuMs(CLOCK_THREAD_CPUTIME_ID);
    const double processStart = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
    for (auto _ : state) {
        // A new panorama starts with the path's first two frames.
        const bool first = i == 0;
        if (first)
            i = 1;
        const int rc = stichingImagedJoint(first ? path.frames[0].data() : nullptr, path.frames[i].data(),
                                           first ? 0 : 1, 1, 0, 0, 0, &topLeft, &bottomRight, &panorama, &flags);
        const cv::Point step = path.origins[i] - path.origins[i - 1];
        if (rc == -1 || flags.stitch_flags != 1 || std::abs(flags.offset.x - step.x) > 1 ||
            std::abs(flags.offset.y - step.y) > 1)
            ++wrong;
        ++frames;
        i = (i + 1) % path.frames.size();
    }
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    const double callerCpu = cpuMs(CLOCK_THREAD_CPUTIME_ID) - callerStart;
    const double processCpu = cpuMs(CLOCK_PROCESS_CPUTIME_ID) - processStart;
    uinitJoint();
    if (wrong > 0)
        state.SkipWithError("a frame was not stitched at its known offset");
    const double perFrame = elapsed.count() / frames;
    state.counters["ms_per_frame"] = perFrame;
    state.counters["caller_cpu_ms_per_frame"] = callerCpu / frames;
    state.counters["process_cpu_ms_per_frame"] = processCpu / frames;
    state.counters["frame_interval_ms"] = kFrameIntervalMs;
    state.counters["keeps_up_30fps"] = perFrame <= kFrameIntervalMs ? 1 : 0;
}

void BM_StitchFrame_1920x1080_Colour(benchmark::State& state)
{
    stitchStream(state, CV_8UC3);
}

void BM_StitchFrame_1920x1080_Gray(benchmark::State& state)
{
    stitchStream(state, CV_8UC1);
}

}  // namespace

BENCHMARK(BM_StitchFrame_1920x1080_Colour)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(40);
BENCHMARK(BM_StitchFrame_1920x1080_Gray)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(40);

namespace {

// One frame on one path: the call's result in the record, its wall time in ms.
using PathCall = std::function<int(const uint8_t* reference, const uint8_t* current, uint32_t continuing,
                                   StitchFlags* flags)>;

// The GPU path and the CPU path stitch the same stream frame by frame,
// alternating, each with its own panorama; the counters give both per-frame
// wall times and their ratio.
void stitchAgainstCpu(benchmark::State& state, const PathCall& gpu, double target)
{
    const StagePath path = makePath(CV_8UC3);
    tile::StitchFlow cpu;
    if (!cpu.init(kRows, kCols, 3, 8, 30000, 30000)) {
        state.SkipWithError("CPU set-up failed");
        return;
    }
    const PathCall onCpu = [&](const uint8_t* reference, const uint8_t* current, uint32_t continuing,
                               StitchFlags* flags) {
        return cpu.stitch(reference, current, continuing, 1, 0, 0, false, tile::StitchModes{}, nullptr, nullptr,
                          nullptr, flags);
    };
    size_t i = 0;
    int wrong = 0, frames = 0;
    double cpuMsTotal = 0, gpuMsTotal = 0;
    for (auto _ : state) {
        const bool first = i == 0;
        if (first)
            i = 1;
        const cv::Point step = path.origins[i] - path.origins[i - 1];
        for (const PathCall* call : {&onCpu, &gpu}) {
            StitchFlags flags{};
            const auto start = std::chrono::steady_clock::now();
            const int rc = (*call)(first ? path.frames[0].data() : nullptr, path.frames[i].data(), first ? 0 : 1,
                                   &flags);
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            (call == &onCpu ? cpuMsTotal : gpuMsTotal) += took.count();
            if (rc == -1 || flags.stitch_flags != 1 || std::abs(flags.offset.x - step.x) > 1 ||
                std::abs(flags.offset.y - step.y) > 1)
                ++wrong;
        }
        ++frames;
        i = (i + 1) % path.frames.size();
    }
    if (wrong > 0)
        state.SkipWithError("a frame was not stitched at its known offset");
    state.counters["cpu_ms_per_frame"] = cpuMsTotal / frames;
    state.counters["gpu_ms_per_frame"] = gpuMsTotal / frames;
    state.counters["gpu_to_cpu_ratio"] = gpuMsTotal / cpuMsTotal;
    if (target > 0)
        state.counters["meets_target"] = gpuMsTotal / cpuMsTotal <= target ? 1 : 0;
}

// CUDA against the CPU: the goal is at most half the CPU path's time per
// frame. Skipped without a CUDA device of at least 4096 MB.
void BM_StitchFrame_1920x1080_Colour_CudaVsCpu(benchmark::State& state)
{
    if (!tile::initJointCuda(kRows, kCols, 3, 8, 30000, 30000)) {
        state.SkipWithError("no usable CUDA device");
        return;
    }
    stitchAgainstCpu(state, [](const uint8_t* reference, const uint8_t* current, uint32_t continuing,
                               StitchFlags* flags) {
        return tile::stichingImagedJointCuda(reference, current, continuing, 1, 0, 0, false, tile::StitchModes{},
                                             nullptr, nullptr, nullptr, flags);
    }, 0.5);
    tile::uinitJointCuda();
}

// OpenCL on PoCL's CPU device against the CPU path: for information.
void BM_StitchFrame_1920x1080_Colour_OpenClPoclVsCpu(benchmark::State& state)
{
    ::setenv("VISTRAND_OPENCL_ANY_DEVICE", "1", 1);
    const bool ready = tile::initJointCL(kRows, kCols, 3, 8, 30000, 30000);
    ::unsetenv("VISTRAND_OPENCL_ANY_DEVICE");
    if (!ready) {
        state.SkipWithError("no OpenCL device");
        return;
    }
    stitchAgainstCpu(state, [](const uint8_t* reference, const uint8_t* current, uint32_t continuing,
                               StitchFlags* flags) {
        return tile::stichingImagedJointCL(reference, current, continuing, 1, 0, 0, 0, nullptr, nullptr, nullptr,
                                           flags);
    }, 0);
    tile::uinitJointCL();
}

}  // namespace

BENCHMARK(BM_StitchFrame_1920x1080_Colour_CudaVsCpu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(24);
BENCHMARK(BM_StitchFrame_1920x1080_Colour_OpenClPoclVsCpu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(24);
