// Decoder speed against its peers on one 2048 x 2048 frame, alternating runs:
// Bayer reconstruction against OpenCV's bilinear cvtColor (same phase, 8 and
// 16 bits, both on the same number of OpenCV worker threads: 1, 4 and all;
// interior red and blue compared), and 10 and 12-bit unpacking against a
// memcpy of the output bytes. Prints medians and ratios. Then the capture
// pipeline's disk bench (CaptureBench.cpp).
#include "CaptureBench.h"
#include "DecoderBayer.h"
#include "PixelFormatCodes.h"
#include "SimdLevel.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::string LoadAverage()
{
    QFile f("/proc/loadavg");
    if (!f.open(QIODevice::ReadOnly))
        return "?";
    return f.readAll().split(' ').mid(0, 3).join(' ').toStdString();
}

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
    std::printf("Bayer %2d-bit 2048x2048 (threads %d): ours %.2f ms, cvtColor %.2f ms, ratio %.2fx, "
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
    // "capture [rounds]" runs only the capture bench, "handover [seconds
    // [rounds]]" only the hand-over under load, "decode" only the decoders,
    // "live" only live stitching, "sizing" only what a frame of each camera
    // takes.
    if (argc > 1 && std::strcmp(argv[1], "capture") == 0) {
        RunCaptureBench(argc > 2 ? std::max(1, std::atoi(argv[2])) : 3);
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "handover") == 0) {
        RunHandOverBench(argc > 2 ? std::max(1, std::atoi(argv[2])) : 10, argc > 3 ? std::max(1, std::atoi(argv[3])) : 2);
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "sizing") == 0) {
        RunSizingBench();
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "live") == 0) {
        RunLiveStitchBench();
        return 0;
    }
    const bool decodeOnly = argc > 1 && std::strcmp(argv[1], "decode") == 0;
    const simd::Level level = simd::Current();
    std::printf("decoders (instruction set %s), load %s\n",
                level == simd::Level::Avx2 ? "AVX2" : level == simd::Level::Sse41 ? "SSE4.1" : "plain",
                LoadAverage().c_str());
    for (int threads : {1, 4, cv::getNumberOfCPUs()})
        for (int depth : {CV_8U, CV_16U})
            BenchBayer(depth, threads);
    BenchUnpack(pixelformat::Packing::GigEShift4, "12 Packed");
    BenchUnpack(pixelformat::Packing::GigEShift2, "10 Packed");
    BenchUnpack(pixelformat::Packing::Pfnc12p, "12p");
    BenchUnpack(pixelformat::Packing::Pfnc10p, "10p");
    std::printf("load %s\n", LoadAverage().c_str());
    if (decodeOnly)
        return 0;
    RunCaptureBench();
    RunLiveStitchBench();
    return 0;
}
