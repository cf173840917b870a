// Dark-field application on 2048 x 2048 frames against cv::multiply with a
// scale (8- and 16-bit; goal at most 1.0x), and pseudo colour of a mono
// 8-bit frame against cv::LUT plus cv::merge (goal at most 1.0x). Ours and
// OpenCV run alternately on the same input; results are compared.
#include "Benches.h"

#include "DarkFieldCorrectManager.h"
#include "DyeManager.h"
#include "IntensityManager.h"

#include <opencv2/core.hpp>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kSize = 2048;
// An odd count, so the median is a real run: index 10 of the 21 sorted times.
constexpr int kRounds = 21;

// A frame together with its memory: 1024 header bytes, then the pixels. Do not copy one:
// frame.buffer of the copy would still point into the original's vector.
struct Block
{
    Block(int channels, int bytes)
    {
        // Room for three channels even when the frame has one, because the pseudo colour result is
        // written over the mono input.
        data.assign(1024 + size_t(kSize) * kSize * 3 * bytes, 0);
        frame.headerSize = 1024;
        frame.width = frame.height = kSize;
        frame.channels = uint8_t(channels);
        frame.elementBytes = uint8_t(bytes);
        frame.widthStep = uint32_t(kSize * channels * bytes);
        frame.imageSize = frame.widthStep * kSize;
        frame.buffer = data.data();
        // Last, so that the record in the header bytes already carries the final geometry and
        // buffer pointer.
        std::memcpy(data.data(), &frame, sizeof frame);
    }
    // A view on the block's memory, not a copy. It uses the current widthStep, so `type` must
    // match the frame's present channels and sample size.
    cv::Mat Pixels(int type) { return cv::Mat(kSize, kSize, type, data.data() + 1024, frame.widthStep); }
    std::vector<unsigned char> data;
    HVCAM_FRAME frame{};
};

bool DarkField(int bytes)
{
    const int type = bytes == 1 ? CV_8UC1 : CV_16UC1;
    // The coefficient that stands for a gain of 1: an 8-bit coefficient of 192 multiplies by 192 /
    // 128 = 1.5.
    const double unity = bytes == 1 ? 128.0 : 16384.0;
    // Gains from a field that falls off towards the corners.
    Block field(1, bytes);
    cv::Mat f = field.Pixels(type);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const double dx = (x - kSize / 2) / double(kSize), dy = (y - kSize / 2) / double(kSize);
            // The centre gets 200 (50000 at 16 bits). At the corner dx and dy are -0.5, the factor
            // is 1 - 0.5 x 0.5 = 0.75, and the value 150 (37500).
            const double v = (bytes == 1 ? 200.0 : 50000.0) * (1.0 - 0.5 * (dx * dx + dy * dy));
            if (bytes == 1)
                f.at<uint8_t>(y, x) = uint8_t(v);
            else
                f.at<uint16_t>(y, x) = uint16_t(v);
        }
    DarkFieldCorrectManager manager;
    // No camera is involved: the fetcher reports success without changing its frame, and the
    // mirror source reports no flip.
    manager.SetFrameFetcher([](HVCAM_FRAME&, int) { return true; });
    manager.SetMirrorSource([](bool& h, bool& v) { h = v = false; });
    manager.SetTotalFrameNumber(1);
    manager.SetCorrectStep(1);
    manager.DarkFieldCorrect(field.frame);
    const std::vector<uint8_t> gains = manager.GetCoefficients();
    // Refers to the memory of `gains`, which must therefore outlive it. The cast only satisfies
    // the constructor, as the matrix is just read.
    const cv::Mat gainMat(kSize, kSize, type, const_cast<uint8_t*>(gains.data()));

    Block frame(1, bytes);
    cv::Mat source(kSize, kSize, type);
    cv::randu(source, 0, bytes == 1 ? 200 : 50000);
    cv::Mat ocvOut;
    std::vector<double> ours, theirs;
    for (int round = 0; round < kRounds; ++round) {
        // The correction overwrites the frame, so each round starts from a fresh copy, made
        // outside the timed part. Alternating the two sides lets changes in machine load fall on
        // both.
        source.copyTo(frame.Pixels(type));
        ours.push_back(MedianMs(1, [&] { manager.DarkFieldCorrect(frame.frame); }));
        theirs.push_back(MedianMs(1, [&] { cv::multiply(source, gainMat, ocvOut, 1.0 / unity); }));
    }
    std::sort(ours.begin(), ours.end());
    std::sort(theirs.begin(), theirs.end());
    // Same result up to OpenCV's rounding (ours truncates).
    cv::Mat diff;
    // Compares the output of the last round; the input is the same in every round.
    cv::absdiff(frame.Pixels(type), ocvOut, diff);
    double worst = 0;
    cv::minMaxLoc(diff, nullptr, &worst);
    const double o = ours[ours.size() / 2], t = theirs[theirs.size() / 2];
    std::printf("Dark-field application %d-bit 2048x2048: ours %.3f ms, cv::multiply %.3f ms, ratio %.2fx "
                "(goal <= 1.0x); largest difference %g\n",
                8 * bytes, o, t, o / t, worst);
    // Only the pixels decide the result; a ratio above the goal is printed but does not fail.
    return worst <= 1.0;
}

bool Pseudo()
{
    // These settings go to the shared DyeManager and stay in force after the return.
    DyeConfigManager* dye = DyeManager::GetInstance()->GetDyeConfigManager();
    dye->SetDyeMode(DyeConfigManager::PseudoMode);
    dye->SetDyeChecked(true);
    dye->SetPseudoIndex(1);
    IntensityManager manager;
    QVector<QColor> colours;
    cv::Mat lut(1, 256, CV_8UC3);
    for (int i = 0; i < 256; ++i) {
        // The same table twice, as OpenCV's copy is stored blue first: grey 100 gives red 100,
        // green 700 % 256 = 188 and blue 155, stored as (155, 188, 100).
        colours.append(QColor(i, (i * 7) % 256, 255 - i));
        lut.at<cv::Vec3b>(0, i) = cv::Vec3b(uint8_t(255 - i), uint8_t((i * 7) % 256), uint8_t(i));
    }
    manager.ChangedColors(colours);

    Block frame(1, 1);
    cv::Mat source(kSize, kSize, CV_8UC1);
    cv::randu(source, 0, 256);
    cv::Mat merged, grey3;
    std::vector<double> ours, theirs;
    for (int round = 0; round < kRounds; ++round) {
        // The previous round left a three-channel frame, so the mono geometry is put back first;
        // Pixels() depends on widthStep for the copy.
        frame.frame.channels = 1;
        frame.frame.widthStep = kSize;
        source.copyTo(frame.Pixels(CV_8UC1));
        // The size passed is that of the whole memory, header included.
        ours.push_back(MedianMs(1, [&] { manager.DoImagePseudo(frame.frame, qint64(frame.data.size())); }));
        theirs.push_back(MedianMs(1, [&] {
            // cv::LUT with a three-channel table needs a three-channel source, so the grey is
            // tripled first and that time counts too.
            cv::merge(std::vector<cv::Mat>{source, source, source}, grey3);
            cv::LUT(grey3, lut, merged);
        }));
    }
    std::sort(ours.begin(), ours.end());
    std::sort(theirs.begin(), theirs.end());
    const cv::Mat result(kSize, kSize, CV_8UC3, frame.data.data() + 1024);
    const bool same = frame.frame.channels == 3 && cv::norm(result, merged, cv::NORM_INF) == 0;
    // Runs only after a mismatch, to name the first differing pixel: i = 5000 is row 2, column
    // 904. If just the channel count is wrong, it prints nothing.
    for (int i = 0; !same && i < kSize * kSize; ++i) {
        const cv::Vec3b a = result.at<cv::Vec3b>(i / kSize, i % kSize), b = merged.at<cv::Vec3b>(i / kSize, i % kSize);
        if (a != b) {
            std::printf("first difference at pixel %d, grey %d: ours %d %d %d, OpenCV %d %d %d; channels %d\n", i,
                        source.at<uint8_t>(i / kSize, i % kSize), a[0], a[1], a[2], b[0], b[1], b[2],
                        frame.frame.channels);
            break;
        }
    }
    const double o = ours[ours.size() / 2], t = theirs[theirs.size() / 2];
    std::printf("Pseudo colour mono 8-bit 2048x2048: ours %.3f ms, cv::merge + cv::LUT %.3f ms, ratio %.2fx "
                "(goal <= 1.0x); %s\n",
                o, t, o / t, same ? "same pixels" : "PIXELS DIFFER");
    return same;
}

} // namespace

bool RunCorrectionBench()
{
    // Stops at the first wrong result: if the 8-bit dark field fails, the 16-bit and pseudo colour
    // parts are not run.
    const bool ok = DarkField(1) && DarkField(2) && Pseudo();
    std::fflush(stdout);
    return ok;
}
