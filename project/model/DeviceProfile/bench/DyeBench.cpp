// Live dye of a 2048 x 2048 frame against OpenCV's table look-up on the same
// data (grey to three channels, then a three-channel table), alternating,
// with the ratio of the medians; the 16-bit dye has no OpenCV counterpart
// and is timed alone. Both results are compared pixel for pixel.
#include "DyeManager.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kSide = 2048;
constexpr int kHeader = 1024;
// Odd, so that the sorted times have one middle value.
constexpr int kRounds = 41;

// Builds the dyer on the first call and shares it between both benchmarks. The colour (255, 128,
// 0) and the factors 255, 128 and 0 in the expected pixels belong together: changing one alone
// makes the comparisons fail.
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

// One memory block with the header followed by the pixels. It is sized for three channels from the
// start, as the mono source and the dyed result both begin at kHeader: 1024 + 2048 x 2048 x 3 =
// 12,583,936 bytes for 8 bits.
struct Frame
{
    explicit Frame(int bytes) : bytes(bytes), block(size_t(kHeader) + size_t(kSide) * kSide * 3 * bytes) {}
    // Puts the mono source back and resets the record.
    void Load(const cv::Mat& mono)
    {
        // Needed before each round, since the dye leaves colour pixels in the block; the callers
        // keep it outside the timed part.
        record = HVCAM_FRAME{};
        record.headerSize = kHeader;
        record.width = kSide;
        record.height = kSide;
        record.channels = 1;
        record.elementBytes = uint8_t(bytes);
        record.widthStep = uint32_t(kSide * bytes);
        record.imageSize = record.widthStep * kSide;
        record.buffer = block.data();
        // Copied after the fields are set, so that the header in the block matches the record,
        // buffer pointer included.
        std::memcpy(block.data(), &record, sizeof record);
        std::memcpy(block.data() + kHeader, mono.data, mono.total() * mono.elemSize());
    }
    // A view into the block without a copy, valid while the frame lives. It reads three channels,
    // so it makes sense after Dye, not right after Load.
    cv::Mat Pixels()
    {
        return cv::Mat(kSide, kSide, CV_MAKETYPE(bytes == 1 ? CV_8U : CV_16U, 3), block.data() + kHeader);
    }
    int bytes;
    std::vector<uint8_t> block;
    HVCAM_FRAME record{};
};

template <typename F> double Ms(F&& f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Sorts its own copy and leaves the caller's list alone; the list must not be empty. With 41 times
// it returns index 20.
double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void BM_DyeMono8AgainstLut(benchmark::State& state)
{
    DyeManager& dye = Dyer();
    cv::Mat mono(kSide, kSide, CV_8UC1);
    cv::randu(mono, 0, 256);
    // Reference in OpenCV's blue, green, red order, rounding down: v = 200 gives green 25600 >> 8
    // = 100 and red 51000 >> 8 = 199.
    cv::Mat table(1, 256, CV_8UC3);
    for (int v = 0; v < 256; ++v)
        table.at<cv::Vec3b>(0, v) = cv::Vec3b(0, uint8_t((v * 128) >> 8), uint8_t((v * 255) >> 8));
    Frame frame(1);
    cv::Mat colour, lut;
    std::vector<double> ours, theirs;
    for (auto _ : state) {
        ours.clear();
        theirs.clear();
        for (int round = 0; round < kRounds; ++round) {
            frame.Load(mono);
            ours.push_back(Ms([&] { dye.Dye(frame.record); }));
            theirs.push_back(Ms([&] {
                // A three-channel table needs a three-channel source, so the expansion counts as
                // part of the look-up's cost.
                cv::cvtColor(mono, colour, cv::COLOR_GRAY2BGR);
                cv::LUT(colour, table, lut);
            }));
        }
    }
    // The infinity norm is the largest difference of a single channel value, so 0 means equal
    // everywhere. Both sides hold the last round's result.
    const bool same = cv::norm(frame.Pixels(), lut, cv::NORM_INF) == 0;
    if (!same)
        state.SkipWithError("the dye differs from the table look-up");
    const double o = Median(ours), t = Median(theirs);
    std::printf(
        "Dye mono 8-bit 2048x2048, %d alternating rounds: ours best %.3f ms median %.3f ms, "
        "cv::cvtColor + cv::LUT best %.3f ms median %.3f ms; ratio of medians %.2fx (goal <= 1.0x); %s\n",
        kRounds, *std::min_element(ours.begin(), ours.end()), o,
        *std::min_element(theirs.begin(), theirs.end()), t, o / t, same ? "same pixels" : "PIXELS DIFFER");
    state.counters["ours_ms"] = o;
    state.counters["lut_ms"] = t;
    state.counters["ours_to_lut"] = o / t;
}
// One iteration is enough because it runs all rounds itself. Its own time includes the loading, so
// the counters carry the result.
BENCHMARK(BM_DyeMono8AgainstLut)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_DyeMono16(benchmark::State& state)
{
    DyeManager& dye = Dyer();
    cv::Mat mono(kSide, kSide, CV_16UC1);
    // The upper bound is exclusive: values run from 0 to 65535.
    cv::randu(mono, 0, 65536);
    Frame frame(2);
    std::vector<double> ours;
    for (auto _ : state) {
        ours.clear();
        for (int round = 0; round < kRounds; ++round) {
            frame.Load(mono);
            ours.push_back(Ms([&] { dye.Dye(frame.record); }));
        }
    }
    // Red (v x 255) >> 8, green (v x 128) >> 8, blue 0.
    cv::Mat expected(kSide, kSide, CV_16UC3);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // The product needs 32 bits: 65535 x 255 = 16,711,425, which the shift brings down to
            // 65279.
            const uint32_t v = mono.at<uint16_t>(y, x);
            expected.at<cv::Vec3w>(y, x) = cv::Vec3w(0, uint16_t((v * 128) >> 8), uint16_t((v * 255) >> 8));
        }
    const bool same = cv::norm(frame.Pixels(), expected, cv::NORM_INF) == 0;
    if (!same)
        state.SkipWithError("wrong 16-bit dye");
    std::printf("Dye mono 16-bit 2048x2048, %d rounds: ours best %.3f ms median %.3f ms; %s\n", kRounds,
                *std::min_element(ours.begin(), ours.end()), Median(ours),
                same ? "right pixels" : "WRONG PIXELS");
    state.counters["ours_ms"] = Median(ours);
}
BENCHMARK(BM_DyeMono16)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
