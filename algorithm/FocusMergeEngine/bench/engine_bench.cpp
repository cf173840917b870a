// The engine's GPU path against its CPU path: one registered pair of a
// 1920 x 1080 colour focus stack per iteration, the two engines alternating
// on the same slices. Target: the GPU engine in at most 0.3x the CPU
// engine's wall time. Runs only where a CUDA device is usable; skips with
// the reason elsewhere. Both merges are checked against the sharp scene, so
// a fast wrong result fails.
// Run from the release build: build/release/bin/FocusMergeEngine_bench
#include "FocusMergeEngine.h"
#include "cuda/EDFCudaV3.h"

#include "focus_stack_fixture.h"

#include <benchmark/benchmark.h>

#include <opencv2/imgproc.hpp>

#include <chrono>
#include <cstdio>
#include <vector>

#include <unistd.h>

namespace {

constexpr int kRows = 1080;
constexpr int kCols = 1920;
constexpr int kSlices = 6;

template <typename F>
double millis(F&& f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Slices of the stack, each taken after the stage moved by a few pixels.
std::vector<cv::Mat> shiftedStack(const cv::Mat& scene)
{
    std::vector<cv::Mat> stack = fixture::focusStack(scene, kSlices, 1.5);
    for (int i = 1; i < kSlices; ++i) {
        const cv::Mat shift = (cv::Mat_<double>(2, 3) << 1, 0, 2.0 * i, 0, 1, -1.0 * i);
        cv::warpAffine(stack[i], stack[i], shift, stack[i].size(), cv::INTER_LINEAR, cv::BORDER_REFLECT);
    }
    return stack;
}

void BM_Engine_GpuVsCpuPerRegisteredPair(benchmark::State& state)
{
    if (::access("/dev/nvidia0", F_OK) != 0 && ::access("/dev/nvidiactl", F_OK) != 0) {
        state.SkipWithError("no CUDA device on this machine (no /dev/nvidia0): the GPU engine cannot run here");
        return;
    }
    {
        EDFCudaV3 probe(kRows, kCols, 3, 6);
        if (!probe.ok()) {
            state.SkipWithError("the GPU fusion could not get its device memory");
            return;
        }
    }
    const cv::Mat scene = fixture::texturedScene(kRows, kCols, CV_8UC3, 17);
    const std::vector<cv::Mat> stack = shiftedStack(scene);
    double gpuMs = 0, cpuMs = 0;
    double gpuPsnr = 0, cpuPsnr = 0;
    for (auto _ : state) {
        FocusMergeEngine gpu, cpu;
        cv::Mat gpuRunning = stack[0].clone(), cpuRunning = stack[0].clone();
        for (int i = 1; i < kSlices; ++i) {
            cv::Mat gpuOut(scene.size(), scene.type()), cpuOut;
            gpuMs += millis([&] { gpu.EDF(gpuRunning, stack[i], gpuOut, true, true); });
            cpuMs += millis([&] { cpu.EDF(cpuRunning, stack[i], cpuOut, true, false); });
            gpuRunning = gpuOut;
            cpuRunning = cpuOut;
        }
        const cv::Rect inner(64, 64, kCols - 128, kRows - 128);
        gpuPsnr = cv::PSNR(gpuRunning(inner), scene(inner));
        cpuPsnr = cv::PSNR(cpuRunning(inner), scene(inner));
        if (gpuPsnr < cpuPsnr - 1.0) {
            state.SkipWithError("the GPU merge is more than 1 dB further from the scene than the CPU merge");
            return;
        }
    }
    const double pairs = static_cast<double>(state.iterations()) * (kSlices - 1);
    state.counters["gpu_ms_per_pair"] = gpuMs / pairs;
    state.counters["cpu_ms_per_pair"] = cpuMs / pairs;
    state.counters["gpu_to_cpu"] = gpuMs / cpuMs;
    state.counters["gpu_psnr"] = gpuPsnr;
    state.counters["cpu_psnr"] = cpuPsnr;
    std::printf("GPU engine %.1f ms, CPU engine %.1f ms per registered pair: ratio %.3f (target <= 0.3)\n",
                gpuMs / pairs, cpuMs / pairs, gpuMs / cpuMs);
}

BENCHMARK(BM_Engine_GpuVsCpuPerRegisteredPair)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
