// Live dye of a 2048 x 2048 frame against OpenCV's table look-up on the same
// data (grey to three channels, then a three-channel table). Both report
// MPix/s; each checks one pixel so that a fast wrong result fails.
#include "DyeManager.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cstring>
#include <vector>

namespace {

constexpr int kSide = 2048;
constexpr int kHeader = 1024;

DyeManager& Dyer()
{
    static DyeManager* dye = [] {
        auto* d = new DyeManager();
        DyeConfigManager* config = d->GetDyeConfigManager();
        config->SetDyeMode(DyeConfigManager::FluorescenceMode);
        config->SetDyeChecked(true);
        config->SetDyeColor(QColor(255, 128, 0));
        d->SetElemBytes(1);
        d->SetImageDye();
        return d;
    }();
    return *dye;
}

void FillMono(uint8_t* pixels)
{
    for (int i = 0; i < kSide * kSide; ++i)
        pixels[i] = uint8_t(i * 7);
}

void BM_DyeMono8(benchmark::State& state)
{
    DyeManager& dye = Dyer();
    std::vector<uint8_t> block(size_t(kHeader) + size_t(kSide) * kSide * 3);
    for (auto _ : state) {
        state.PauseTiming();
        HVCAM_FRAME frame{};
        frame.headerSize = kHeader;
        frame.width = kSide;
        frame.height = kSide;
        frame.channels = 1;
        frame.elementBytes = 1;
        frame.widthStep = kSide;
        frame.imageSize = kSide * kSide;
        frame.buffer = block.data();
        std::memcpy(block.data(), &frame, sizeof frame);
        FillMono(block.data() + kHeader);
        state.ResumeTiming();
        dye.Dye(frame);
        benchmark::DoNotOptimize(block.data());
    }
    // Pixel 1 had value 7: red (7 x 255) >> 8 = 6, green (7 x 128) >> 8 = 3.
    const uint8_t* p = block.data() + kHeader + 3;
    if (p[2] != 6 || p[1] != 3 || p[0] != 0)
        state.SkipWithError("wrong dye result");
    state.counters["MPix/s"] =
        benchmark::Counter(double(kSide) * kSide / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_DyeMono8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenCvLutMono8(benchmark::State& state)
{
    cv::Mat mono(kSide, kSide, CV_8UC1);
    FillMono(mono.data);
    cv::Mat table(1, 256, CV_8UC3);
    for (int v = 0; v < 256; ++v)
        table.at<cv::Vec3b>(0, v) = cv::Vec3b(0, uint8_t((v * 128) >> 8), uint8_t((v * 255) >> 8));
    cv::Mat colour;
    cv::Mat out;
    for (auto _ : state) {
        cv::cvtColor(mono, colour, cv::COLOR_GRAY2BGR);
        cv::LUT(colour, table, out);
        benchmark::DoNotOptimize(out.data);
    }
    const cv::Vec3b p = out.at<cv::Vec3b>(0, 1);
    if (p[2] != 6 || p[1] != 3 || p[0] != 0)
        state.SkipWithError("wrong LUT result");
    state.counters["MPix/s"] =
        benchmark::Counter(double(kSide) * kSide / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_OpenCvLutMono8)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
