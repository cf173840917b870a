// Decoder speed against its peers on one 2048 x 2048 frame, alternating runs:
// Bayer reconstruction against OpenCV's bilinear cvtColor (same phase, 8 and
// 16 bits; interior red and blue compared), and 12-bit unpacking against a
// memcpy of the output bytes. Prints medians and ratios. Then the capture
// pipeline's disk bench (CaptureBench.cpp).
#include "CaptureBench.h"
#include "DecoderBayer.h"
#include "PixelFormatCodes.h"

#include <QApplication>
#include <QTemporaryDir>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Runs a and b alternately `rounds` times; returns their median times in ms.
std::pair<double, double> Alternate(const std::function<void()>& a, const std::function<void()>& b, int rounds)
{
    std::vector<double> ta, tb;
    a();
    b(); // warm up
    for (int i = 0; i < rounds; ++i) {
        auto t0 = Clock::now();
        a();
        auto t1 = Clock::now();
        b();
        auto t2 = Clock::now();
        ta.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        tb.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
    }
    return {Median(ta), Median(tb)};
}

bool InteriorRedBlueEqual(const cv::Mat& a, const cv::Mat& b)
{
    cv::Mat ia = a(cv::Rect(1, 1, a.cols - 2, a.rows - 2)), ib = b(cv::Rect(1, 1, b.cols - 2, b.rows - 2));
    std::vector<cv::Mat> ca, cb;
    cv::split(ia, ca);
    cv::split(ib, cb);
    return cv::countNonZero(ca[0] != cb[0]) == 0 && cv::countNonZero(ca[2] != cb[2]) == 0;
}

void BenchBayer(int depth, int threads)
{
    const int n = 2048;
    cv::Mat raw(n, n, depth);
    cv::randu(raw, 0, depth == CV_8U ? 256 : 65536);
    cv::Mat ours(n, n, CV_MAKETYPE(depth, 3)), theirs;
    DecoderBayer decoder;
    decoder.SetSwapRedBlue(1);
    const uint32_t code = depth == CV_8U ? 0x01080009u : 0x0110002Fu; // BayerRG
    cv::setNumThreads(threads);
    const auto t = Alternate([&] { decoder.Reconstruct(ours.data, raw.data, n, n, int(raw.elemSize()), code); },
                             [&] { cv::cvtColor(raw, theirs, cv::COLOR_BayerBG2BGR); }, 15);
    std::printf("Bayer %2d-bit 2048x2048 (OpenCV threads %d): ours %.2f ms, cvtColor %.2f ms, ratio %.2fx, "
                "interior red/blue identical: %s\n",
                depth == CV_8U ? 8 : 16, threads, t.first, t.second, t.first / t.second,
                InteriorRedBlueEqual(ours, theirs) ? "yes" : "NO");
}

void BenchUnpack(pixelformat::Packing packing, const char* name)
{
    const uint64_t samples = uint64_t(2048) * 2048;
    std::vector<uint8_t> packed(pixelformat::PackedBytes(packing, samples));
    cv::RNG rng(7);
    for (uint8_t& b : packed)
        b = uint8_t(rng.uniform(0, 256));
    std::vector<uint16_t> out(samples), copySource(samples, 1), copyTarget(samples);
    const auto t = Alternate([&] { pixelformat::Unpack(packing, packed.data(), out.data(), samples); },
                             [&] { std::memcpy(copyTarget.data(), copySource.data(), samples * 2); }, 25);
    std::printf("Unpack %s 2048x2048: ours %.2f ms, memcpy of the output %.2f ms, ratio %.2fx\n", name, t.first,
                t.second, t.first / t.second);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QApplication app(argc, argv);
    // "capture" runs only the capture bench, "live" only live stitching.
    if (argc > 1 && std::strcmp(argv[1], "capture") == 0) {
        RunCaptureBench();
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "live") == 0) {
        RunLiveStitchBench();
        return 0;
    }
    BenchBayer(CV_8U, 1);
    BenchBayer(CV_16U, 1);
    BenchBayer(CV_8U, cv::getNumberOfCPUs());
    BenchBayer(CV_16U, cv::getNumberOfCPUs());
    BenchUnpack(pixelformat::Packing::GigEShift4, "12 Packed");
    BenchUnpack(pixelformat::Packing::Pfnc12p, "12p");
    BenchUnpack(pixelformat::Packing::Pfnc10p, "10p");
    RunCaptureBench();
    RunLiveStitchBench();
    return 0;
}
