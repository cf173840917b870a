// The 16-to-8-bit display conversion of a 2048 x 2048 frame against
// cv::convertScaleAbs with the same scale (goal at most 1.0x), alternating
// on the same input; the results must agree.
#include "Benches.h"

#include "FormatBridge.h"
#include "HvImage.h"

#include <opencv2/core.hpp>

#include <cstdio>
#include <cstring>
#include <vector>

bool RunDisplayBench()
{
    constexpr int kSize = 2048;
    std::vector<unsigned char> block(1024 + size_t(kSize) * kSize * 2);
    HVCAM_FRAME frame{};
    frame.headerSize = 1024;
    frame.width = frame.height = kSize;
    frame.channels = 1;
    frame.elementBytes = 2;
    frame.widthStep = kSize * 2;
    frame.buffer = block.data();
    cv::Mat source(kSize, kSize, CV_16UC1, block.data() + 1024);
    cv::randu(source, 0, 4096); // a 12-bit camera: shift 4
    std::vector<unsigned char> out(size_t(kSize) * kSize);
    cv::Mat theirs;
    std::vector<double> a, b;
    for (int round = 0; round < 21; ++round) {
        a.push_back(MedianMs(1, [&] { FormatBridge::ConvertFrameToShift8BitBuf(frame, out.data(), 4, 0, 1); }));
        b.push_back(MedianMs(1, [&] { cv::convertScaleAbs(source, theirs, 1.0 / 16.0); }));
    }
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    const cv::Mat ours(kSize, kSize, CV_8UC1, out.data());
    cv::Mat diff;
    cv::absdiff(ours, theirs, diff);
    double worst = 0;
    cv::minMaxLoc(diff, nullptr, &worst);
    const double o = a[a.size() / 2], t = b[b.size() / 2];
    std::printf("Display conversion 12-in-16-bit 2048x2048 to 8 bits: ours %.3f ms, cv::convertScaleAbs %.3f ms, "
                "ratio %.2fx (goal <= 1.0x); largest difference %g\n",
                o, t, o / t, worst);
    std::fflush(stdout);
    return worst <= 1.0; // OpenCV rounds, the display truncates
}
