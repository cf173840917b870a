// Counting a 2048 x 2048 picture of a few thousand separated noisy blobs:
// ObjectTally's Otsu segmentation (step 2) and detection with the fifteen
// features (step 4) against ImageJ's "Analyze Particles" on the same file,
// timed inside the ImageJ macro so that Java's start is not counted. Runs
// alternate; the medians give the ratio. Both must count the same objects.
// Also, for information, the automatic cut of touching discs against
// cv::watershed on markers from the same distance map.
//
// ImageJ comes from the bench set of scripts/install-deps ("imagej", run
// under xvfb-run); without it the comparison is skipped with a message.
#include "CountingAlgorithms.h"
#include "ObjectTally.h"

#include "PixelModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "MediaCodecs.h"
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

cv::Mat BlobPicture(int& blobs)
{
    cv::Mat picture(2048, 2048, CV_8UC1);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> jitter(-4, 4), radius(4, 9);
    blobs = 0;
    for (int y = 30; y < 2048 - 30; y += 36) {
        for (int x = 30; x < 2048 - 30; x += 36) {
            cv::circle(picture, {x + jitter(random), y + jitter(random)}, radius(random), cv::Scalar(190),
                       cv::FILLED);
            ++blobs;
        }
    }
    cv::Mat noise(picture.size(), CV_8UC1);
    cv::randu(noise, cv::Scalar(0), cv::Scalar(25));
    picture += noise;
    picture.setTo(cv::Scalar(20), picture < 15); // keep the background dark and noisy
    return picture;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// One ImageJ run: milliseconds and particle count, or a negative time.
double RunImageJ(const QString& image, const QString& macroPath, int& count)
{
    QProcess imagej;
    imagej.setProcessChannelMode(QProcess::MergedChannels);
    imagej.start(QStringLiteral("xvfb-run"),
                 {QStringLiteral("-a"), QStringLiteral("imagej"), QStringLiteral("-b"), macroPath, image});
    if (!imagej.waitForFinished(600000))
        return -1.0;
    const QString out = QString::fromLocal8Bit(imagej.readAll());
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("IJTIME (\\d+) COUNT (\\d+)")).match(out);
    if (!m.hasMatch()) {
        std::fprintf(stderr, "ImageJ said:\n%s\n", qPrintable(out.right(2000)));
        return -1.0;
    }
    count = m.captured(2).toInt();
    return m.captured(1).toDouble();
}

double RunOurs(const cv::Mat& picture, int& count)
{
    PixelModel model;
    cv::Mat copy = picture;
    model.SetImage(QString(), QImage(), &copy);
    ObjectTally* tally = ObjectTally::GetInstance();
    tally->SetPixelModel(&model);
    tally->SetAutoCountStep(0);
    tally->SetRegionType(0);
    tally->SetAutoCountStep(1);
    tally->SetSegmentMode(0); // bright objects on a dark background
    QElapsedTimer timer;
    timer.start();
    tally->SetAutoCountStep(2);
    tally->SetAutoCountStep(3);
    tally->SetAutoCountStep(4);
    const double ms = timer.nsecsElapsed() / 1e6;
    count = int(tally->GetParResultList().size());
    tally->SetAutoCountStep(0);
    tally->SetPixelModel(nullptr);
    return ms;
}

void CompareCut()
{
    cv::Mat mask = cv::Mat::zeros(1024, 1024, CV_8UC1);
    for (int y = 40; y < 1000; y += 70)
        for (int x = 40; x < 980; x += 90) {
            cv::circle(mask, {x, y}, 22, cv::Scalar(255), cv::FILLED);
            cv::circle(mask, {x + 38, y}, 22, cv::Scalar(255), cv::FILLED);
        }
    std::vector<double> ours, theirs;
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer timer;
        timer.start();
        cv::Mat cut;
        counting::AutoCutObjects(mask, cut);
        ours.push_back(timer.nsecsElapsed() / 1e6);

        timer.restart();
        cv::Mat distance, core, markers, colour;
        cv::distanceTransform(mask, distance, cv::DIST_L2, 5, CV_32F);
        cv::normalize(distance, distance, 0, 255, cv::NORM_MINMAX);
        distance.convertTo(core, CV_8U);
        cv::threshold(core, core, 25.5 * 5, 255, cv::THRESH_BINARY);
        cv::connectedComponents(core, markers, 8, CV_32S);
        cv::cvtColor(mask, colour, cv::COLOR_GRAY2BGR);
        cv::watershed(colour, markers);
        theirs.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("automatic cut of %d touching pairs: ObjectTally %.1f ms, cv::watershed %.1f ms (information)\n",
                11 * 14, Median(ours), Median(theirs));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);

    int blobs = 0;
    const cv::Mat picture = BlobPicture(blobs);
    QTemporaryDir dir;
    const QString image = dir.filePath(QStringLiteral("blobs.png"));
    mediacodecs::WriteImage(image.toStdString(), picture);
    const QString macroPath = dir.filePath(QStringLiteral("count.ijm"));
    {
        QFile macro(macroPath);
        macro.open(QIODevice::WriteOnly);
        macro.write("open(getArgument());\n"
                    "t0 = getTime();\n"
                    "setOption(\"BlackBackground\", true);\n"
                    "setAutoThreshold(\"Otsu dark\");\n"
                    "run(\"Convert to Mask\");\n"
                    "run(\"Set Measurements...\", \"area mean standard min centroid perimeter fit shape "
                    "integrated redirect=None decimal=3\");\n"
                    "run(\"Analyze Particles...\", \"display exclude include clear\");\n"
                    "t1 = getTime();\n"
                    "print(\"IJTIME \" + (t1 - t0) + \" COUNT \" + nResults);\n");
    }
    const bool haveImageJ = !QStandardPaths::findExecutable(QStringLiteral("imagej")).isEmpty() &&
                            !QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty();
    if (!haveImageJ)
        std::printf("ImageJ or xvfb-run missing (scripts/install-deps bench): timing ObjectTally alone\n");

    std::vector<double> ours, theirs;
    int ourCount = 0, theirCount = -1;
    for (int round = 0; round < 3; ++round) {
        ours.push_back(RunOurs(picture, ourCount));
        if (haveImageJ) {
            const double ms = RunImageJ(image, macroPath, theirCount);
            if (ms >= 0)
                theirs.push_back(ms);
        }
    }
    std::printf("%d blobs drawn; ObjectTally counted %d in %.1f ms (steps 2 and 4, median of %zu)\n", blobs,
                ourCount, Median(ours), ours.size());
    int status = ourCount == blobs ? 0 : 1;
    if (!theirs.empty()) {
        std::printf("ImageJ Analyze Particles counted %d in %.1f ms (median of %zu)\n", theirCount, Median(theirs),
                    theirs.size());
        std::printf("ratio ObjectTally / ImageJ = %.2f (target at most 0.5)\n", Median(ours) / Median(theirs));
        if (theirCount != ourCount) {
            std::printf("COUNTS DIFFER: the comparison is not valid\n");
            status = 1;
        }
    }
    CompareCut();
    return status;
}
