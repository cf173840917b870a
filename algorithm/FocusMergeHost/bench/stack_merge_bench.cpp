// Stack merge of 10 slices of 2048 x 2048 RGB: our CPU path against Debian's
// enfuse (focus-stacking settings) on the same files, same machine, same run,
// and the GPU paths against the CPU path.
// Run from the release build: build/release/bin/FocusMergeHost_bench
#include "FocusMergeHost.h"
#include "merge_files.h"

#include "focus_stack_fixture.h"

#include <benchmark/benchmark.h>

#include <opencv2/imgcodecs.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// The side must be at least 2^kLevels, here 32, for initEdf to accept the geometry.
constexpr int kSize = 2048;
constexpr int kSlices = 10;
constexpr int kLevels = 5;

// The input shared by the benchmarks: a sharp scene, the slices made from it in memory, and the
// same slices as files in a temporary directory that is removed with the object.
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

// Built on the first call and kept until the program exits. The benchmarks call it before their
// timing loops, so making and writing the slices is not measured.
StackFiles& files()
{
    static StackFiles f;
    return f;
}

// Fails the benchmark when the merge is not as sharp as the sharpest slice.
bool sharpEverywhere(const cv::Mat& merged, const std::vector<cv::Mat>& stack)
{
    // Each band of the picture is compared on its own, so a merge that is sharp in one part cannot
    // make up for blur in another.
    for (int k = 0; k < kSlices; ++k) {
        const cv::Rect r = fixture::band(k, kSlices, kSize, kSize);
        double sharpest = 0;
        for (const auto& s : stack)
            sharpest = std::max(sharpest, fixture::laplacianEnergy(s, r));
        // Allows a loss of 5 percent: if the sharpest slice has energy 200 in this band, the merge
        // needs at least 190.
        if (fixture::laplacianEnergy(merged, r) < 0.95 * sharpest)
            return false;
    }
    return true;
}

// Folds the slices one after another into a running result. Set-up and release are part of every
// call, so they count in the measured times and the merge path is chosen anew each time.
cv::Mat mergeStack(const std::vector<cv::Mat>& stack)
{
    initEdf(kSize, kSize, 3, kLevels);
    // The clone protects the caller's stack. After the first swap this memory becomes the output
    // of the second merge, which would otherwise overwrite slice 0.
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
    // Average time per image pair: ten slices take nine merges, so 900 ms over 2 iterations gives
    // 50 ms.
    state.counters["ms_per_merge"] = elapsed.count() / static_cast<double>(state.iterations()) / (kSlices - 1);
}

// Files to file, as enfuse does: read the slices, merge, write the result.
void BM_StackMerge_FilesToFile(benchmark::State& state)
{
    auto& f = files();
    cv::Mat merged;
    for (auto _ : state)
        bench::mergeFiles(f.paths, kLevels, f.dir + "/ours.tif");
    // Reads the result of the last iteration back after the timing loop, so the sharpness check
    // also covers the written file.
    merged = cv::imread(f.dir + "/ours.tif", cv::IMREAD_COLOR);
    if (!sharpEverywhere(merged, f.stack))
        state.SkipWithError("merge is not as sharp as the sharpest slice");
}

// The lean merge process beside this program.
std::string toolPath()
{
    char self[4096] = {};
    // readlink does not terminate the string, so the path is built from the returned length.
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    // The fallback "./x" only supplies a slash to cut at, leaving "." as the directory. A path
    // such as /b/bin/FocusMergeHost_bench is cut to /b/bin.
    std::string dir = n > 0 ? std::string(self, static_cast<size_t>(n)) : std::string("./x");
    dir.erase(dir.rfind('/'));
    return dir + "/" + bench::kMergeToolName;
}

// Wall time of a shell command, process start and exit included. A nonzero status gives -1, which
// callers must test before using the time.
double runMs(const std::string& command)
{
    const auto start = std::chrono::steady_clock::now();
    const int status = std::system(command.c_str());
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return status == 0 ? ms : -1;
}

// Takes a copy, so sorting leaves the caller's run order alone. The list must not be empty; five
// values give the third smallest, and an even count gives the upper of the two middle ones.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Whole processes on the same files, alternating: our lean merge process
// (read, merge, write) and enfuse. Prints the ratio of the
// medians and the PSNR of both results against the sharp scene.
void BM_Enfuse_WholeProcess(benchmark::State& state)
{
    auto& f = files();
    if (::access("/usr/bin/enfuse", X_OK) != 0) {
        state.SkipWithError("enfuse is not installed");
        return;
    }
    if (::access(toolPath().c_str(), X_OK) != 0) {
        state.SkipWithError("the merge process is not built beside the benchmark program");
        return;
    }
    // Every path brings its own leading space, so the list can be appended directly to either
    // command.
    std::string inputs;
    for (const auto& p : f.paths)
        inputs += " " + p;
    const std::string enfuse = "/usr/bin/enfuse --exposure-weight=0 --saturation-weight=0 --contrast-weight=1 "
                               "--hard-mask -o " + f.dir + "/enfuse.tif" + inputs + " >/dev/null 2>&1";
    // The order of arguments is the one the merge tool expects: levels, output, then slices.
    const std::string ours = toolPath() + " " + std::to_string(kLevels) + " " + f.dir + "/ours.tif" + inputs;
    std::vector<double> oursMs, enfuseMs;
    // Both programs run once in each iteration, so a slow change in machine load affects both
    // lists alike.
    for (auto _ : state) {
        oursMs.push_back(runMs(ours));
        enfuseMs.push_back(runMs(enfuse));
        // Stops at the first failure, before a -1 can enter the medians.
        if (oursMs.back() < 0 || enfuseMs.back() < 0) {
            state.SkipWithError("a merge process failed");
            return;
        }
    }
    const cv::Mat theirs = cv::imread(f.dir + "/enfuse.tif", cv::IMREAD_COLOR);
    const cv::Mat mine = cv::imread(f.dir + "/ours.tif", cv::IMREAD_COLOR);
    if (theirs.empty() || mine.empty()) {
        state.SkipWithError("a merge wrote no result");
        return;
    }
    // Below 1 means our process is faster: 250 ms against 1000 ms gives 0.25.
    const double ratio = median(oursMs) / median(enfuseMs);
    const double oursPsnr = cv::PSNR(mine, f.scene), enfusePsnr = cv::PSNR(theirs, f.scene);
    std::printf("Stack merge 10 x 2048x2048 RGB, files to file, whole process, %zu alternating runs: "
                "ours best %.0f ms median %.0f ms, enfuse best %.0f ms median %.0f ms; ratio of medians %.2fx "
                "(goal <= 0.25x); PSNR against the sharp scene ours %.2f dB, enfuse %.2f dB\n",
                oursMs.size(), *std::min_element(oursMs.begin(), oursMs.end()), median(oursMs),
                *std::min_element(enfuseMs.begin(), enfuseMs.end()), median(enfuseMs), ratio, oursPsnr, enfusePsnr);
    state.counters["ours_ms"] = median(oursMs);
    state.counters["enfuse_ms"] = median(enfuseMs);
    state.counters["ours_to_enfuse"] = ratio;
    state.counters["ours_psnr"] = oursPsnr;
    state.counters["enfuse_psnr"] = enfusePsnr;
    if (!sharpEverywhere(mine, f.stack))
        state.SkipWithError("merge is not as sharp as the sharpest slice");
}

// Times one whole stack merge, including set-up and release, and leaves the result in *merged.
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
    // Looks only for the driver's device nodes, and skips before the shared slices are built.
    if (::access("/dev/nvidia0", F_OK) != 0 && ::access("/dev/nvidiactl", F_OK) != 0) {
        state.SkipWithError("no CUDA device on this machine (no /dev/nvidia0): the CUDA path cannot run here");
        return;
    }
    auto& f = files();
    double cudaMs = 0, cpuMs = 0;
    cv::Mat merged;
    for (auto _ : state) {
        ::unsetenv("VISTRAND_CUDA_SURVEY");
        // mergeStack calls initEdf every time, so the environment variable set just before each
        // call applies to that run alone.
        cudaMs += mergeStackMs(f.stack, &merged);
        ::setenv("VISTRAND_CUDA_SURVEY", "none", 1);
        cpuMs += mergeStackMs(f.stack, &merged);
        ::unsetenv("VISTRAND_CUDA_SURVEY");
    }
    state.counters["cuda_ms"] = cudaMs / static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = cpuMs / static_cast<double>(state.iterations());
    // Both sums cover the same number of iterations, so the count cancels out: 100 ms against 500
    // ms gives 0.2.
    state.counters["cuda_to_cpu"] = cudaMs / cpuMs;
}

// The OpenCL path on PoCL's CPU device against the CPU path, alternating.
// Information only: PoCL runs on the same cores as the CPU path.
void BM_StackMerge_OpenClPoclVsCpu(benchmark::State& state)
{
    auto& f = files();
    ::setenv("VISTRAND_CUDA_SURVEY", "none", 1);
    // The CUDA survey stays forced to none for both kinds of run; only the OpenCL variable changes
    // between them.
    double clMs = 0, cpuMs = 0;
    cv::Mat clMerged, cpuMerged;
    for (auto _ : state) {
        ::setenv("VISTRAND_OPENCL_ANY_DEVICE", "1", 1);
        clMs += mergeStackMs(f.stack, &clMerged);
        ::unsetenv("VISTRAND_OPENCL_ANY_DEVICE");
        cpuMs += mergeStackMs(f.stack, &cpuMerged);
    }
    ::unsetenv("VISTRAND_CUDA_SURVEY");
    // Tested before the counters are set, so a failed check reports no times.
    if (!sharpEverywhere(clMerged, f.stack)) {
        state.SkipWithError("OpenCL merge is not as sharp as the sharpest slice (is an OpenCL device installed?)");
        return;
    }
    state.counters["opencl_ms"] = clMs / static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = cpuMs / static_cast<double>(state.iterations());
    state.counters["opencl_to_cpu"] = clMs / cpuMs;
}

}  // namespace

// Real time is used because the work runs on other threads or in child processes, which the main
// thread's CPU time would miss. Iterations fixes the number of runs, while MinTime repeats until
// about two seconds have been measured.
BENCHMARK(BM_StackMerge_OpenClPoclVsCpu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_StackMerge_CudaVsCpu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_StackMerge_InMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_StackMerge_FilesToFile)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_Enfuse_WholeProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
