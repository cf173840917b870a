// Spectrum speed, printed as figures:
// - full vertical binning of every row of a 2048 x 2048 16-bit frame against
//   OpenCV's column sum (cv::reduce to 32-bit floats, its only 32-bit sum of
//   16-bit input), alternating in one run, with
//   the ratio (goal: at most 1.0);
// - automatic line detection on a 2048 x 512 frame of the simulated
//   spectrograph camera, against the 500 ms throttle that bounds it.
// Both results are checked, so that a fast wrong answer fails.
#include "DeviceCore.h"
#include "FormatBridge.h"
#include "HLCam.h"
#include "HvCamFrame.h"
#include "WaveCalc.h"

#include "../../../other/WaveCalc/tests/FrameBlock.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <opencv2/core.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

class BenchCamera : public DeviceCore
{
public:
    explicit BenchCamera(_tagHLCAM* handle) : DeviceCore(handle) {}
};

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

int BinningAgainstReduce()
{
    FrameBlock frame(2048, 2048, 2);
    cv::Mat pixels = frame.Pixels();
    cv::RNG(7).fill(pixels, cv::RNG::UNIFORM, 0, 65536);
    std::vector<int> ours(2048);
    cv::Mat theirs;
    std::vector<double> oursMs, theirsMs;
    QElapsedTimer timer;
    for (int round = 0; round < 41; ++round) {
        timer.start();
        int minimum = 65535, maximum = 0;
        FormatBridge::CalculateAreaFVB(frame.Frame(), 0, 2047, ours.data(), minimum, maximum);
        oursMs.push_back(timer.nsecsElapsed() / 1e6);
        timer.start();
        cv::reduce(pixels, theirs, 0, cv::REDUCE_SUM, CV_32F);
        theirsMs.push_back(timer.nsecsElapsed() / 1e6);
    }
    // The check uses exact (64-bit) column sums; float sums round.
    cv::Mat exact;
    cv::reduce(pixels, exact, 0, cv::REDUCE_SUM, CV_64F);
    bool same = true;
    for (int x = 0; x < 2048; ++x)
        same = same && double(ours[size_t(x)]) == exact.at<double>(0, x);
    if (!same) {
        std::printf("FAILED: the binned spectrum differs from the column sums\n");
        return 1;
    }
    const double a = Median(oursMs), b = Median(theirsMs);
    std::printf("FVB 2048x2048x16, all rows: CalculateAreaFVB %.3f ms, cv::reduce %.3f ms, ratio %.2f (goal <= 1.0)\n",
                a, b, a / b);
    return 0;
}

int LineDetection()
{
    QTemporaryDir dir;
    qputenv("HLCAM_SIM_CAMERAS", "spectra2048");
    const QByteArray folder = dir.path().toLocal8Bit();
    HLCAM_INIT init{0, folder.constData()};
    if (HLCAM_Api_Init(&init, 1000) != HLCAM_OK || init.nCameraCount < 1) {
        std::printf("FAILED: the simulated spectrograph camera did not start\n");
        return 1;
    }
    int status = 1;
    {
        auto* record = new _tagHLCAM{0, nullptr};
        if (HLCAM_Dev_Open(record) != HLCAM_OK) {
            delete record;
            HLCAM_Api_Uninit();
            std::printf("FAILED: camera not opened\n");
            return 1;
        }
        BenchCamera camera(record);
        HLCAM_FRAME raw{};
        raw.nFormat = HLCAM_FORMAT_RAW;
        if (camera.AllocBuffer(&raw) && camera.StartCapture(0) && camera.WaitForFrame(&raw, 5000)) {
            HVCAM_FRAME frame{};
            std::memcpy(&frame, &raw, sizeof raw);
            WaveCalc calc;
            std::vector<double> ms;
            QElapsedTimer timer;
            for (int round = 0; round < 11; ++round) {
                timer.start();
                calc.AlgSpectralineAutoDetect(frame, 25, 0.25f);
                ms.push_back(timer.nsecsElapsed() / 1e6);
            }
            const int lines = calc.getAngleList().size();
            const double m = Median(ms);
            std::printf("Line detection %dx%d: %.2f ms per frame, %d lines, %.1f %% of the 500 ms throttle\n",
                        frame.width, frame.height, m, lines, m / 5.0);
            status = lines > 0 ? 0 : 1;
            if (lines == 0)
                std::printf("FAILED: no spectral line found on the spectrograph frame\n");
            camera.StopCapture();
            camera.ReleaseBuffer();
        } else {
            std::printf("FAILED: no frame from the spectrograph camera\n");
        }
    }
    HLCAM_Api_Uninit();
    return status;
}

} // namespace

int main()
{
    const int a = BinningAgainstReduce();
    const int b = LineDetection();
    return a | b;
}
