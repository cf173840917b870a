// Live analysis speed on 2048 x 2048 16-bit frames, printed against the
// 10 ms frame interval of a 100 fps stream (goal: both together under 1 ms):
// the histogram copy plus its display conversion, and a 2048-point line
// profile. Results are checked so that a fast wrong answer fails.
#include "Benches.h"
#include "HistogramCalculateManager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config; // settings written by the runs stay out of the user's
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QApplication app(argc, argv); // the live run's settings singletons need widgets
    // "record [rounds]" runs only the record and capture of the full frame.
    if (argc > 1 && std::strcmp(argv[1], "record") == 0)
        return RunRecordBench(argc > 2 ? std::max(1, std::atoi(argv[2])) : 3) ? 0 : 1;
    const int width = 2048, height = 2048;
    std::vector<unsigned char> block(1024 + size_t(width) * height * 2, 0);
    auto* pixels = reinterpret_cast<uint16_t*>(block.data() + 1024);
    for (size_t i = 0; i < size_t(width) * height; ++i)
        pixels[i] = uint16_t((i * 2654435761u) >> 16);
    std::vector<uint32_t> counts(4 * 65536, 0);
    for (size_t i = 0; i < size_t(width) * height; ++i)
        ++counts[pixels[i]];
    uint32_t* at = counts.data();
    std::memcpy(block.data() + 56, &at, sizeof at);
    HVCAM_FRAME frame{};
    frame.headerSize = 1024;
    frame.width = width;
    frame.height = height;
    frame.channels = 1;
    frame.elementBytes = 2;
    frame.widthStep = width * 2;
    frame.buffer = block.data();

    HistogramCalculateManager manager;
    if (!manager.Create())
        return 1;
    qint64 now = 0;
    manager.SetClock([&] { return now; });
    manager.SetHistogramStatisticsState(true);
    manager.SetLineProfileParameter(true, 0, QPointF(0, 1000), QPointF(2047, 1000));

    std::vector<double> histogramMs, profileMs;
    QElapsedTimer timer;
    for (int round = 0; round < 41; ++round) {
        now += 1000;
        timer.start();
        manager.CalcHistogramStatistics(frame);
        histogramMs.push_back(timer.nsecsElapsed() / 1e6);
        timer.start();
        manager.CalculateLineProfileData(frame);
        profileMs.push_back(timer.nsecsElapsed() / 1e6);
    }
    HISTOGRAM_INFO* info = manager.GetHistogramInfo();
    // No camera: 8 display bins' worth of depth; the copy must match.
    const bool histogramRight = std::equal(counts.begin(), counts.begin() + 65536, info->histogram);
    const QList<double> profile = manager.GetLineProfileData();
    const bool profileRight = profile.size() == 2048 && profile[5] == pixels[1000 * width + 5];
    if (!histogramRight || !profileRight) {
        std::printf("FAILED: %s is wrong\n", histogramRight ? "the line profile" : "the histogram copy");
        return 1;
    }
    const double h = Median(histogramMs), p = Median(profileMs);
    std::printf("Histogram copy + conversion (16-bit): %.3f ms; line profile (2048 points): %.3f ms; "
                "together %.3f ms = %.1f %% of a 10 ms frame interval (goal < 1 ms)\n",
                h, p, h + p, (h + p) * 10.0);
    std::fflush(stdout);
    const bool correct = RunCorrectionBench() && RunDisplayBench() && RunLiveBench();
    return correct ? 0 : 1;
}
