// Stack merge of 10 slices of 2048 x 2048 RGB: our CPU path against Debian's
// enfuse (focus-stacking settings) on the same files, same machine, same run,
// and the GPU paths against the CPU path.
// Run from the release build: build/release/bin/FocusMergeHost_bench
#include "FocusMergeHost.h"

#include "focus_stack_fixture.h"

#include <benchmark/benchmark.h>

#include <opencv2/imgcodecs.hpp>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr int kSize = 2048;
constexpr int kSlices = 10;
constexpr int kLevels = 5;

struct StackFiles {
    cv::Mat scene;
    std::vector<cv::Mat> stack;
    std::string dir;
    std::vector<std::string> paths;

    StackFiles()
    {
        scene = fixture::texturedScene(kSize, kSize, CV_8UC3);
        stack = fixture::focusStack(scene, kSlices);
        char dirTemplate[] = "/tmp/vistrand-stackbench-XXXXXX";
        dir = ::mkdtemp(dirTemplate);
        for (int i = 0; i < kSlices; ++i) {
            paths.push_back(dir + "/slice" + std::to_string(i) + ".tif");
            cv::imwrite(paths.back(), stack[i]);
        }
    }
    ~StackFiles() { std::system(("rm -rf " + dir).c_str()); }
};

StackFiles& files()
{
    static StackFiles f;
    return f;
}

// Fails the benchmark when the merge is not as sharp as the sharpest slice.
bool sharpEverywhere(const cv::Mat& merged, const std::vector<cv::Mat>& stack)
{
    for (int k = 0; k < kSlices; ++k) {
        const cv::Rect r = fixture::band(k, kSlices, kSize, kSize);
        double sharpest = 0;
        for (const auto& s : stack)
            sharpest = std::max(sharpest, fixture::laplacianEnergy(s, r));
        if (fixture::laplacianEnergy(merged, r) < 0.95 * sharpest)
            return false;
    }
    return true;
}

cv::Mat mergeStack(const std::vector<cv::Mat>& stack)
{
    initEdf(kSize, kSize, 3, kLevels);
    cv::Mat running = stack[0].clone();
    cv::Mat out(running.size(), running.type());
    for (int i = 1; i < kSlices; ++i) {
        edfCalc(running, stack[i], &out);
        std::swap(running, out);
    }
    uinitEdf();
    return running;
}

// The merge alone, slices already in memory.
void BM_StackMerge_InMemory(benchmark::State& state)
{
    auto& f = files();
    cv::Mat merged;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        merged = mergeStack(f.stack);
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    if (!sharpEverywhere(merged, f.stack))
        state.SkipWithError("merge is not as sharp as the sharpest slice");
    state.counters["ms_per_merge"] = elapsed.count() / static_cast<double>(state.iterations()) / (kSlices - 1);
}

// Files to file, as enfuse does: read the slices, merge, write the result.
void BM_StackMerge_FilesToFile(benchmark::State& state)
{
    auto& f = files();
    cv::Mat merged;
    for (auto _ : state) {
        std::vector<cv::Mat> stack;
        for (const auto& p : f.paths)
            stack.push_back(cv::imread(p, cv::IMREAD_COLOR));
        merged = mergeStack(stack);
        cv::imwrite(f.dir + "/ours.tif", merged);
    }
    if (!sharpEverywhere(merged, f.stack))
        state.SkipWithError("merge is not as sharp as the sharpest slice");
}

double oursFilesToFileMs()
{
    auto& f = files();
    const auto start = std::chrono::steady_clock::now();
    std::vector<cv::Mat> stack;
    for (const auto& p : f.paths)
        stack.push_back(cv::imread(p, cv::IMREAD_COLOR));
    const cv::Mat merged = mergeStack(stack);
    cv::imwrite(f.dir + "/ours.tif", merged);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// enfuse as a whole process on the same files; the counters compare it with
// our files-to-file merge timed right before it.
void BM_Enfuse_WholeProcess(benchmark::State& state)
{
    auto& f = files();
    if (::access("/usr/bin/enfuse", X_OK) != 0) {
        state.SkipWithError("enfuse is not installed");
        return;
    }
    std::string command = "/usr/bin/enfuse --exposure-weight=0 --saturation-weight=0 --contrast-weight=1 "
                          "--hard-mask -o " + f.dir + "/enfuse.tif";
    for (const auto& p : f.paths)
        command += " " + p;
    command += " >/dev/null 2>&1";
    double oursMs = 0, enfuseMs = 0;
    for (auto _ : state) {
        oursMs += oursFilesToFileMs();
        const auto start = std::chrono::steady_clock::now();
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("enfuse failed");
            return;
        }
        enfuseMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    const cv::Mat result = cv::imread(f.dir + "/enfuse.tif", cv::IMREAD_COLOR);
    if (result.empty()) {
        state.SkipWithError("enfuse wrote no result");
        return;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = oursMs / n;
    state.counters["enfuse_ms"] = enfuseMs / n;
    state.counters["speedup"] = enfuseMs / oursMs;
}

double mergeStackMs(const std::vector<cv::Mat>& stack, cv::Mat* merged)
{
    const auto start = std::chrono::steady_clock::now();
    *merged = mergeStack(stack);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The CUDA path against the CPU path on the same slices, alternating; the
// CPU runs are forced by an empty device survey. Target: at most 0.2x.
void BM_StackMerge_CudaVsCpu(benchmark::State& state)
{
    if (::access("/dev/nvidia0", F_OK) != 0 && ::access("/dev/nvidiactl", F_OK) != 0) {
        state.SkipWithError("no CUDA device on this machine (no /dev/nvidia0): the CUDA path cannot run here");
        return;
    }
    auto& f = files();
    double cudaMs = 0, cpuMs = 0;
    cv::Mat merged;
    for (auto _ : state) {
        ::unsetenv("VISTRAND_CUDA_SURVEY");
        cudaMs += mergeStackMs(f.stack, &merged);
        ::setenv("VISTRAND_CUDA_SURVEY", "none", 1);
        cpuMs += mergeStackMs(f.stack, &merged);
        ::unsetenv("VISTRAND_CUDA_SURVEY");
    }
    state.counters["cuda_ms"] = cudaMs / static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = cpuMs / static_cast<double>(state.iterations());
    state.counters["cuda_to_cpu"] = cudaMs / cpuMs;
}

// The OpenCL path on PoCL's CPU device against the CPU path, alternating.
// Information only: PoCL runs on the same cores as the CPU path.
void BM_StackMerge_OpenClPoclVsCpu(benchmark::State& state)
{
    auto& f = files();
    ::setenv("VISTRAND_CUDA_SURVEY", "none", 1);
    double clMs = 0, cpuMs = 0;
    cv::Mat clMerged, cpuMerged;
    for (auto _ : state) {
        ::setenv("VISTRAND_OPENCL_ANY_DEVICE", "1", 1);
        clMs += mergeStackMs(f.stack, &clMerged);
        ::unsetenv("VISTRAND_OPENCL_ANY_DEVICE");
        cpuMs += mergeStackMs(f.stack, &cpuMerged);
    }
    ::unsetenv("VISTRAND_CUDA_SURVEY");
    if (!sharpEverywhere(clMerged, f.stack)) {
        state.SkipWithError("OpenCL merge is not as sharp as the sharpest slice (is an OpenCL device installed?)");
        return;
    }
    state.counters["opencl_ms"] = clMs / static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = cpuMs / static_cast<double>(state.iterations());
    state.counters["opencl_to_cpu"] = clMs / cpuMs;
}

}  // namespace

BENCHMARK(BM_StackMerge_OpenClPoclVsCpu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_StackMerge_CudaVsCpu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_StackMerge_InMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_StackMerge_FilesToFile)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_Enfuse_WholeProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
