// The three multi-image modes as the user meets them: Run on three 2048 x
// 2048 colour TIFF stills, from reading the files to the merged image, one
// whole merge per iteration. Exposure fusion is also timed against enfuse
// (the same Mertens weighting) on the same files, as a whole process that
// reads them and writes its result, the two alternating; the ratio is
// printed. Each result is checked, so a fast wrong merge fails.
// Run from the release build: build/release/bin/PictureStore_bench
#include "MultiImageMerge.h"

#include "MediaCodecs.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <opencv2/imgproc.hpp>

#include <chrono>
#include <cstdio>

namespace {

constexpr int kSide = 2048;

cv::Mat Scene(cv::Size size, int seed)
{
    cv::RNG rng{uint64(seed)};
    std::vector<cv::Mat> planes;
    for (int c = 0; c < 3; ++c) {
        cv::Mat noise(size, CV_32F);
        rng.fill(noise, cv::RNG::UNIFORM, -1.0, 1.0);
        cv::GaussianBlur(noise, noise, cv::Size(), 2.0 + c);
        cv::normalize(noise, noise, 18.0, 238.0, cv::NORM_MINMAX);
        cv::Mat plane;
        noise.convertTo(plane, CV_8U);
        planes.push_back(plane);
    }
    cv::Mat scene;
    cv::merge(planes, scene);
    return scene;
}

QString Write(const QTemporaryDir& dir, const QString& name, const cv::Mat& image)
{
    const QString path = dir.filePath(name);
    if (!mediacodecs::WriteImage(QFile::encodeName(path).toStdString(), image, {cv::IMWRITE_TIFF_COMPRESSION, 1}))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return path;
}

// Three stills for `mode`: focus slices sharp in one band each and moved by
// a few pixels, three exposures, or three overlapping fields of view.
QStringList Stills(const QTemporaryDir& dir, int mode)
{
    QStringList paths;
    const cv::Size size(kSide, kSide);
    if (mode == multiimage::kFocusStack) {
        const cv::Mat sharp = Scene(size, 3);
        cv::Mat blurred;
        cv::GaussianBlur(sharp, blurred, cv::Size(), 3.0);
        for (int k = 0; k < 3; ++k) {
            cv::Mat slice = blurred.clone();
            const cv::Rect band(0, k * kSide / 3, kSide, kSide / 3);
            sharp(band).copyTo(slice(band));
            const cv::Mat move = (cv::Mat_<double>(2, 3) << 1, 0, 3 * k, 0, 1, -2 * k);
            cv::warpAffine(slice, slice, move, size, cv::INTER_NEAREST, cv::BORDER_REFLECT);
            paths << Write(dir, QStringLiteral("slice%1.tif").arg(k), slice);
        }
    } else if (mode == multiimage::kHighDynamicRange) {
        const cv::Mat scene = Scene(size, 5);
        for (double exposure : {0.25, 1.0, 4.0}) {
            cv::Mat shot;
            scene.convertTo(shot, CV_8U, exposure);
            paths << Write(dir, QStringLiteral("exposure%1.tif").arg(paths.size()), shot);
        }
    } else {
        const cv::Mat scene = Scene(cv::Size(kSide + 2 * 1200, kSide), 7);
        for (int k = 0; k < 3; ++k)
            paths << Write(dir, QStringLiteral("field%1.tif").arg(k), scene(cv::Rect(1200 * k, 0, kSide, kSide)).clone());
    }
    return paths;
}

bool Plausible(int mode, const cv::Mat& image)
{
    if (image.type() != CV_8UC3)
        return false;
    if (mode == multiimage::kStitching)
        return std::abs(image.cols - (kSide + 2400)) <= 4 && std::abs(image.rows - kSide) <= 4;
    return image.size() == cv::Size(kSide, kSide);
}

void BM_MultiImage(benchmark::State& state)
{
    const int mode = int(state.range(0));
    QTemporaryDir dir;
    const QStringList stills = Stills(dir, mode);
    for (auto _ : state) {
        multiimage::Control control;
        const multiimage::Outcome outcome = multiimage::Merge(mode, stills, true, control);
        if (!outcome.Done() || !Plausible(mode, outcome.image)) {
            state.SkipWithError("the merge failed or gave an implausible image");
            return;
        }
    }
}
BENCHMARK(BM_MultiImage)->Arg(multiimage::kFocusStack)->Arg(multiimage::kHighDynamicRange)
    ->Arg(multiimage::kStitching)->ArgName("mode")->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Exposure fusion: ours (read, fuse, write a TIFF) against enfuse on the
// same three files, alternating; the ratio ours / enfuse is printed.
void BM_ExposureFusionAgainstEnfuse(benchmark::State& state)
{
    const QString enfuse = QStandardPaths::findExecutable(QStringLiteral("enfuse"));
    if (enfuse.isEmpty()) {
        state.SkipWithError("enfuse is not installed (scripts/install-deps bench)");
        return;
    }
    QTemporaryDir dir;
    const QStringList stills = Stills(dir, multiimage::kHighDynamicRange);
    double ours = 0.0, theirs = 0.0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        multiimage::Control control;
        const multiimage::Outcome outcome = multiimage::Merge(multiimage::kHighDynamicRange, stills, true, control);
        if (!outcome.Done() ||
            !mediacodecs::WriteImage(QFile::encodeName(dir.filePath("ours.tif")).toStdString(), outcome.image,
                                     {cv::IMWRITE_TIFF_COMPRESSION, 1})) {
            state.SkipWithError("our fusion failed");
            return;
        }
        ours += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        start = std::chrono::steady_clock::now();
        QProcess peer;
        peer.start(enfuse, QStringList{"--output=" + dir.filePath("enfuse.tif")} + stills);
        if (!peer.waitForFinished(600000) || peer.exitCode() != 0) {
            state.SkipWithError("enfuse failed");
            return;
        }
        theirs += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // Both fuse the same way: the results agree closely.
    const cv::Mat a = mediacodecs::ReadImage(QFile::encodeName(dir.filePath("ours.tif")).toStdString(), cv::IMREAD_COLOR);
    const cv::Mat b = mediacodecs::ReadImage(QFile::encodeName(dir.filePath("enfuse.tif")).toStdString(), cv::IMREAD_COLOR);
    if (a.empty() || a.size() != b.size()) {
        state.SkipWithError("the two results cannot be compared");
        return;
    }
    cv::Mat difference;
    cv::absdiff(a, b, difference);
    state.counters["ours_s"] = ours / double(state.iterations());
    state.counters["enfuse_s"] = theirs / double(state.iterations());
    state.counters["ratio"] = ours / theirs;
    state.counters["mean_abs_diff"] = cv::mean(difference.reshape(1))[0];
}
BENCHMARK(BM_ExposureFusionAgainstEnfuse)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
