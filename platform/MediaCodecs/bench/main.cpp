// Uncompressed grey AVI frames of 2048 x 2048 through VideoSink (the
// simulated camera's recorder writes through it) against cv::VideoWriter
// writing the same frames, alternating runs into the same folder: ms a
// frame (the pace a record keeps), median of the runs, and the ratio; and
// apart the close of the file, where VideoSink syncs it to learn whether
// the disk took it (cv::VideoWriter does not). Both files are read back
// frame by frame and must hold the same pixels (a fast wrong file fails).
// VISTRAND_BENCH_DIR chooses the folder (default the temporary folder).
#include "MediaCodecs.h"

#include <opencv2/core.hpp>
#include <opencv2/videoio.hpp>

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kFrames = 40;

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double MsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

bool SamePixels(const std::string& a, const std::string& b)
{
    cv::VideoCapture left(a, cv::CAP_FFMPEG), right(b, cv::CAP_FFMPEG);
    cv::Mat l, r;
    int frames = 0;
    while (left.read(l)) {
        if (!right.read(r) || l.size() != r.size() || cv::norm(l, r, cv::NORM_INF) != 0)
            return false;
        ++frames;
    }
    return frames == kFrames && !right.read(r);
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QTemporaryDir dir(QDir(qEnvironmentVariable("VISTRAND_BENCH_DIR", QDir::tempPath())).filePath("avi-XXXXXX"));
    const std::string ours = dir.filePath("ours.avi").toStdString();
    const std::string theirs = dir.filePath("opencv.avi").toStdString();
    std::vector<cv::Mat> frames(kFrames);
    cv::RNG rng(7);
    for (cv::Mat& f : frames) {
        f.create(2048, 2048, CV_8UC1);
        rng.fill(f, cv::RNG::UNIFORM, 0, 256);
    }
    std::vector<double> ourMs, theirMs, ourCloseMs, theirCloseMs;
    bool closed = true;
    for (int round = 0; round < rounds; ++round) {
        {
            const auto start = std::chrono::steady_clock::now();
            mediacodecs::VideoSink sink;
            sink.Open(ours, cv::CAP_FFMPEG, 0, 45.0, frames[0].size(), false);
            for (const cv::Mat& f : frames)
                closed = sink.Write(f) && closed;
            ourMs.push_back(MsSince(start) / kFrames);
            const auto close = std::chrono::steady_clock::now();
            closed = sink.Release() && closed;
            ourCloseMs.push_back(MsSince(close));
        }
        {
            const auto start = std::chrono::steady_clock::now();
            cv::VideoWriter writer(theirs, cv::CAP_FFMPEG, 0, 45.0, frames[0].size(), false);
            for (const cv::Mat& f : frames)
                writer.write(f);
            theirMs.push_back(MsSince(start) / kFrames);
            const auto close = std::chrono::steady_clock::now();
            writer.release();
            theirCloseMs.push_back(MsSince(close));
        }
        std::printf("round %d: VideoSink %.2f ms a frame and %.0f ms to close, cv::VideoWriter %.2f ms a frame and "
                    "%.0f ms to close\n",
                    round + 1, ourMs.back(), ourCloseMs.back(), theirMs.back(), theirCloseMs.back());
    }
    const bool same = closed && SamePixels(ours, theirs);
    std::printf("Uncompressed grey AVI, %d frames of 2048 x 2048 at 45 fps, median of %d: VideoSink %.2f ms a "
                "frame, cv::VideoWriter %.2f ms a frame, ratio %.3f; to close (VideoSink syncs): %.0f against %.0f "
                "ms; same pixels: %s\n",
                kFrames, rounds, Median(ourMs), Median(theirMs), Median(ourMs) / Median(theirMs), Median(ourCloseMs),
                Median(theirCloseMs), same ? "yes" : "NO");
    return same ? 0 : 1;
}
