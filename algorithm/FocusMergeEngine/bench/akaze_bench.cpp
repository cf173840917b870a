// The GPU feature detector (scale space, detection and description) against
// OpenCV's AKAZE detect-and-compute on the same images, alternating.
// Target: at most 0.25x OpenCV's CPU time. Runs only where a CUDA device is
// usable; skips with the reason elsewhere.
#include "akaze/AKAZE.h"

#include <benchmark/benchmark.h>

#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>

#include <chrono>
#include <cstdio>
#include <memory>

#include <unistd.h>

namespace {

// The fixed seed gives the same picture for the same side on every run. Blurring turns
// single-pixel noise into blobs, and normalising restores the full 0 to 255 range that the blur
// had narrowed.
cv::Mat textured(int side)
{
    cv::Mat noise(side, side, CV_32F);
    cv::RNG rng(5);
    rng.fill(noise, cv::RNG::UNIFORM, 0.0, 255.0);
    cv::GaussianBlur(noise, noise, cv::Size(0, 0), 3.0);
    cv::normalize(noise, noise, 0, 255, cv::NORM_MINMAX);
    cv::Mat out;
    noise.convertTo(out, CV_8U);
    return out;
}

// Elapsed time on a steady clock, so work that OpenCV spreads over threads counts once, not per
// thread.
template <typename F>
double millis(F&& f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_Akaze_GpuVsOpenCv(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    // Skips only when both device nodes are absent; either one is enough to go on and try the
    // allocation.
    if (::access("/dev/nvidia0", F_OK) != 0 && ::access("/dev/nvidiactl", F_OK) != 0) {
        state.SkipWithError("no CUDA device on this machine (no /dev/nvidia0): the GPU detector cannot run here");
        return;
    }
    std::fflush(stdout);
    // Built once outside the timed calls, so the cost of getting device memory is not part of
    // gpu_ms.
    auto detector = std::make_unique<AKAZECU>(DetectorOptions::forImage(side, side));
    if (detector->failed()) {
        state.SkipWithError("the GPU detector could not get its device memory");
        return;
    }
    const cv::Mat image = textured(side);
    auto reference = cv::AKAZE::create();
    double gpuMs = 0, cpuMs = 0;
    std::vector<cv::KeyPoint> kp;
    cv::Mat desc;
    // Both detectors run in each pass and overwrite the same kp and desc. The framework's own time
    // therefore covers the two together, and only the counters below tell them apart.
    for (auto _ : state) {
        gpuMs += millis([&] {
            // The three stages must run in this order, as each works on what the one before left
            // in the detector.
            detector->Generate_Scale_Space(image);
            detector->Detect_Keypoints();
            detector->Describe_Keypoints(kp, desc);
        });
        cpuMs += millis([&] { reference->detectAndCompute(image, cv::noArray(), kp, desc); });
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["gpu_ms"] = gpuMs / n;
    state.counters["opencv_ms"] = cpuMs / n;
    // A ratio of totals: 100 ms against 400 ms gives 0.25, just on target.
    state.counters["gpu_to_opencv"] = gpuMs / cpuMs;
}

BENCHMARK(BM_Akaze_GpuVsOpenCv)->Arg(1024)->Arg(2048)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
