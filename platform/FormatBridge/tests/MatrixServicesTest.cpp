// Matrix services for the image model: TIFF layouts from tifffile, type
// conversion, histograms, automatic levels and dye colouring.
#include "FormatBridge.h"
#include "ImageDye.h"

#include <QBrush>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRectF>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <opencv2/core.hpp>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Runs a script and returns what it printed. On failure the result starts with "FAILED: " and
// carries the error output, so a caller comparing it with the expected text also sees the reason.
QString Python(const QString& script, const QStringList& arguments)
{
    QProcess p;
    p.start("/usr/bin/python3", QStringList{"-c", script} + arguments);
    // A program that cannot be started also ends up here, since waiting for it returns false. The
    // limit is one minute.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return "FAILED: " + QString::fromUtf8(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// Pictures are written straight into the image's rows, which are padded to
// four bytes: odd widths show a row stride that differs from the matrix's.
TEST(MatrixConversion, PicturesOfEveryWidthHoldEverySample)
{
    // A colour row of width 1 has 3 bytes padded to 4, and a grey row of width 5 is padded to 8.
    // At width 64 both fit without padding, so a wrong stride would go unnoticed there.
    for (int width : {1, 2, 3, 5, 7, 64}) {
        for (int type : {CV_8UC1, CV_8UC3, CV_8UC4, CV_16UC1}) {
            cv::Mat source(3, width, type);
            // The upper bound is exclusive: samples reach 255, or 4095 for the 16-bit type.
            cv::randu(source, cv::Scalar::all(0), cv::Scalar::all(type == CV_16UC1 ? 4096 : 256));
            cv::Mat bgr, grey; // the samples as the conversion gives them
            // These two matrices are the reference for the pictures. The loops below thus test how
            // rows are copied, not the conversion, which has its own test.
            ASSERT_TRUE(FormatBridge::ConvertColorMode(source, bgr, CV_8UC3));
            ASSERT_TRUE(FormatBridge::ConvertColorMode(source, grey, CV_8UC1));
            const std::string what = std::to_string(width) + " type " + std::to_string(type);

            // Colour picture over a white brush: the samples themselves, red first.
            std::unique_ptr<QImage> colour(
                FormatBridge::ConvertCvToQImage(source, CV_8UC3, QBrush(Qt::white, Qt::SolidPattern)));
            ASSERT_TRUE(colour) << what;
            ASSERT_EQ(colour->format(), QImage::Format_RGB888) << what;
            ASSERT_EQ(colour->size(), QSize(width, 3)) << what;
            // Grey picture, inverted.
            std::unique_ptr<QImage> inverse(FormatBridge::InverseMonoImage(source));
            ASSERT_TRUE(inverse) << what;
            ASSERT_EQ(inverse->format(), QImage::Format_Grayscale8) << what;
            for (int y = 0; y < 3; ++y) {
                for (int x = 0; x < width; ++x) {
                    const cv::Vec3b b = bgr.at<cv::Vec3b>(y, x);
                    EXPECT_EQ(colour->pixel(x, y), qRgb(b[2], b[1], b[0])) << what << " at " << x << "," << y;
                    // All three components of a grey pixel are equal, so qGray gives back the
                    // stored level.
                    EXPECT_EQ(qGray(inverse->pixel(x, y)), 255 - grey.at<uchar>(y, x)) << what;
                }
            }
        }
    }
    // Input that cannot be shown, here an empty matrix and one with two channels, gives null
    // instead of an empty picture.
    EXPECT_EQ(FormatBridge::ConvertCvToQImage(cv::Mat(), CV_8UC3, QBrush(Qt::white)), nullptr);
    EXPECT_EQ(FormatBridge::InverseMonoImage(cv::Mat(2, 2, CV_8UC2, cv::Scalar::all(1))), nullptr);
}

TEST(MatrixReading, TiffLayoutsFromTifffileKeepTheirSamples)
{
    QTemporaryDir dir;
    // With "-c" the script's own arguments start at index 1, so the folder is the first of them.
    // The three files cover separate colour planes, compressed tiles and several pages.
    const QString out = Python(R"(
import sys, numpy as np, tifffile
d = sys.argv[1]
y, x = np.mgrid[0:6, 0:7]
planar = np.stack([x * 1000, y * 1000, x + y]).astype(np.uint16)
tifffile.imwrite(d + '/planar.tif', planar, photometric='rgb', planarconfig='separate')
tiled = ((x * 40 + y) % 256).astype(np.uint8)
big = np.tile(tiled, (10, 10))
tifffile.imwrite(d + '/tiled.tif', big, tile=(16, 16), compression='zlib')
tifffile.imwrite(d + '/pages.tif', np.stack([big, 255 - big]), photometric='minisblack')
print('ok')
)",
                               {dir.path()});
    ASSERT_EQ(out.trimmed(), "ok") << out.toStdString();

    QVector<cv::Mat> frames;
    ASSERT_TRUE(FormatBridge::GetTIFMatVector(dir.filePath("planar.tif"), frames));
    // The three stored planes make up one colour frame, not three grey ones.
    ASSERT_EQ(frames.size(), 1);
    ASSERT_EQ(frames[0].type(), CV_16UC3);
    // Row 4, column 5: red is 5 * 1000, green 4 * 1000 and blue 5 + 4.
    const cv::Vec<ushort, 3> p = frames[0].at<cv::Vec<ushort, 3>>(4, 5); // blue, green, red
    EXPECT_EQ(p[2], 5000);
    EXPECT_EQ(p[1], 4000);
    EXPECT_EQ(p[0], 9);

    // Emptied between files so that index 0 belongs to the file just read.
    frames.clear();
    ASSERT_TRUE(FormatBridge::GetTIFMatVector(dir.filePath("tiled.tif"), frames));
    ASSERT_EQ(frames[0].type(), CV_8UC1);
    // The picture has 60 rows and 70 columns, not multiples of the tile size 16. Column 66 lies in
    // the last, partly used column of tiles. The expected value is 3 * 40 + 3 = 123.
    EXPECT_EQ(frames[0].at<uchar>(45, 66), (66 % 7) * 40 + 45 % 6);

    frames.clear();
    ASSERT_TRUE(FormatBridge::GetTIFMatVector(dir.filePath("pages.tif"), frames));
    ASSERT_EQ(frames.size(), 2);
    // The second page is the first one inverted: 255 - 123 = 132. Mixing up the pages would show
    // at once.
    EXPECT_EQ(frames[1].at<uchar>(45, 66), 255 - ((66 % 7) * 40 + 45 % 6));

    cv::Mat first;
    ASSERT_TRUE(FormatBridge::ReadImage(dir.filePath("planar.tif"), first, 0));
    EXPECT_EQ(first.type(), CV_16UC3);
    // The matrix still holds the previous picture here; a failed read must clear it so that old
    // data is not taken for new.
    EXPECT_FALSE(FormatBridge::ReadImage(dir.filePath("missing.tif"), first, 0));
    EXPECT_TRUE(first.empty());
}

TEST(MatrixConversion, DeepSamplesAreStretchedAndChannelsConverted)
{
    cv::Mat deep(1, 3, CV_16UC1);
    deep.at<ushort>(0) = 1000;
    deep.at<ushort>(1) = 2000;
    deep.at<ushort>(2) = 3000;
    cv::Mat bgr;
    ASSERT_TRUE(FormatBridge::ConvertColorMode(deep, bgr, CV_8UC3));
    ASSERT_EQ(bgr.type(), CV_8UC3);
    EXPECT_EQ(bgr.at<cv::Vec3b>(0, 0), cv::Vec3b(0, 0, 0));
    // 2000 lies halfway between the ends 1000 and 3000, at 127.5, so either rounding is accepted.
    EXPECT_NEAR(bgr.at<cv::Vec3b>(0, 1)[1], 128, 1);
    EXPECT_EQ(bgr.at<cv::Vec3b>(0, 2), cv::Vec3b(255, 255, 255));
    cv::Mat same = bgr;
    // Source and destination are the same matrix, which must survive being written while it is
    // read.
    ASSERT_TRUE(FormatBridge::ConvertColorMode(same, same, CV_8UC3)); // in place
    EXPECT_EQ(same.at<cv::Vec3b>(0, 2), cv::Vec3b(255, 255, 255));
    cv::Mat unchanged(1, 1, CV_8UC1, cv::Scalar(3));
    // An empty source and an unsupported target type are refused. Unlike a failed file read, this
    // leaves the destination as it was.
    EXPECT_FALSE(FormatBridge::ConvertColorMode(cv::Mat(), unchanged, CV_8UC3));
    EXPECT_FALSE(FormatBridge::ConvertColorMode(deep, unchanged, CV_16UC3));
    EXPECT_EQ(unchanged.at<uchar>(0), 3);
}

TEST(MatrixMeasurement, HistogramsAndAutomaticLevels)
{
    cv::Mat deep(2, 2, CV_16UC1);
    deep.at<ushort>(0, 0) = 10;
    deep.at<ushort>(0, 1) = 40000;
    deep.at<ushort>(1, 0) = 40000;
    deep.at<ushort>(1, 1) = 65535;
    // One bin for each 16-bit value; the 8-bit matrix further down gets by with 256.
    std::vector<int> histogram(65536, 0);
    int lo = -1, hi = -1;
    ASSERT_TRUE(FormatBridge::CalculateHistogram(deep, histogram.data(), lo, hi, 0));
    EXPECT_EQ(lo, 10);
    EXPECT_EQ(hi, 65535);
    EXPECT_EQ(histogram[40000], 2);
    EXPECT_FALSE(FormatBridge::CalculateHistogram(cv::Mat(), histogram.data(), lo, hi, 0));

    // Colour channel 1 is plane 0 (blue); channel 0 the weighted grey.
    cv::Mat colour(1, 1, CV_8UC3, cv::Scalar(100, 150, 200));
    int bins[256] = {};
    FormatBridge::CalculateHistogram(colour, bins, lo, hi, 1);
    EXPECT_EQ(lo, 100);
    FormatBridge::CalculateHistogram(colour, bins, lo, hi, 0);
    // The weights 15, 75 and 38 add up to 128, hence the shift by 7. Here 1500 + 11250 + 7600 =
    // 20350, which gives 158.
    EXPECT_EQ(lo, (15 * 100 + 75 * 150 + 38 * 200) >> 7);

    // 1 % clipped at each end of a ramp 0..99 (100 pixels): levels 0 and 99.
    cv::Mat ramp(10, 10, CV_8UC1);
    // Holds each value from 50 to 149 once. The levels 55 and 144 leave five samples outside at
    // either end, ten of the hundred in all.
    for (int i = 0; i < 100; ++i)
        ramp.at<uchar>(i / 10, i % 10) = uchar(i + 50);
    cv::Mat stretched;
    int left = 0, right = 0;
    ASSERT_TRUE(FormatBridge::BrightnessAndContrastAuto(ramp, stretched, 10, left, right));
    EXPECT_EQ(left, 55);
    EXPECT_EQ(right, 144);
    // Samples outside the levels are held at black and white, so 50 becomes 0 and 149 becomes 255.
    EXPECT_EQ(stretched.at<uchar>(0, 0), 0);
    EXPECT_EQ(stretched.at<uchar>(9, 9), 255);
}

// A spectrum binned over many rows holds sums far beyond 16 bits, and one
// with its background taken off holds values below zero: statistics, curves
// and profiles measure them as they are. Only the histogram's 65536 bins
// have ends, where such values are counted.
TEST(MatrixMeasurement, ValuesBeyondSixteenBitsAndBelowZeroAreMeasuredAsTheyAre)
{
    const struct
    {
        int type;
        double low;
        double high;
    } rows[] = {
        {CV_32SC1, -40, 12345678},
        {CV_32FC1, -40.75, 2.5e6},
        {CV_64FC1, -7, 4294967296.0 * 4}, // beyond the int range: held at its top
        {CV_16UC1, 3, 65535},
        {CV_16SC1, -40, 30000}, // signed 16 bits: below zero as it is
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        // Three samples hold the low value and only column 2 the high one, so every expected
        // result below can be worked out by hand.
        cv::Mat values(1, 4, row.type, cv::Scalar(row.low));
        values.col(2).setTo(row.high);
        // The minimum and maximum are returned as int, so the largest row, 4 * 4294967296, is
        // expected at 2147483647.
        const double high = std::min(row.high, 2147483647.0);
        const int low = int(row.low); // whole numbers, cut toward zero
        int min = 0, max = 0, count = 0;
        double mean = 0, deviation = 0;
        ASSERT_TRUE(FormatBridge::CalculateRoiInfo(values, QRectF(0, 0, 4, 1), min, max, mean, deviation, count, 0));
        EXPECT_EQ(4, count);
        EXPECT_EQ(low, min);
        EXPECT_EQ(int(high), max);
        // The mean is taken from the whole numbers, not the original fractions: for the float row
        // (3 * -40 + 2500000) / 4 = 624970.
        EXPECT_DOUBLE_EQ((3.0 * low + int(high)) / 4, mean);

        // The points are in columns 1 and 2, so the profile holds the low value and then the high
        // one.
        const std::unique_ptr<double[]> line(
            FormatBridge::CalculateGrayListOnLine(values, {QPoint(1, 0), QPoint(2, 0)}));
        ASSERT_TRUE(line);
        EXPECT_EQ(low, line[0]);
        EXPECT_EQ(int(high), line[1]);
        // Covers columns 1 to 2 of row 0; the second entry is therefore column 2 with the high
        // value.
        const std::unique_ptr<double[]> columns(FormatBridge::CalculateGrayListOnRect(values, 1, 2, 0, 0));
        ASSERT_TRUE(columns);
        EXPECT_EQ(int(high), columns[1]);

        std::vector<int> histogram(65536, 0);
        int lo = -1, hi = -1;
        ASSERT_TRUE(FormatBridge::CalculateHistogram(values, histogram.data(), lo, hi, 0));
        // Values outside the bins are counted in the nearest end bin: 12345678 goes to bin 65535
        // and -40 to bin 0. The reported limits are bin numbers too, unlike the minimum and
        // maximum above.
        const int top = std::min(int(high), 65535);
        EXPECT_EQ(1, histogram[size_t(top)]);
        EXPECT_EQ(3, histogram[size_t(std::max(low, 0))]);
        EXPECT_EQ(std::max(low, 0), lo);
        EXPECT_EQ(top, hi);
    }

    // A colour matrix of deep values: the grey weighting does not overflow.
    const cv::Mat colour(1, 1, CV_32SC3, cv::Scalar(2000000000, 2000000000, 2000000000));
    int min = 0, max = 0, count = 0;
    double mean = 0, deviation = 0;
    ASSERT_TRUE(FormatBridge::CalculateRoiInfo(colour, QRectF(0, 0, 1, 1), min, max, mean, deviation, count, 0));
    EXPECT_EQ(2000000000, max);
}

TEST(Dyeing, GreyLevelsTakeTheDyeOrThePaletteColour)
{
    cv::Mat grey(1, 3, CV_8UC1);
    grey.at<uchar>(0) = 0;
    grey.at<uchar>(1) = 255;
    grey.at<uchar>(2) = 51;
    cv::Mat dyed;
    ASSERT_TRUE(ImageDye::Dye(grey, dyed, 255, 128, 0, true, false));
    ASSERT_EQ(dyed.type(), CV_8UC3);
    EXPECT_EQ(dyed.at<cv::Vec3b>(0, 0), cv::Vec3b(0, 0, 0));
    EXPECT_EQ(dyed.at<cv::Vec3b>(0, 1), cv::Vec3b(0, 128, 255)); // blue, green, red
    // Level 51 is a fifth of 255, so each part of the dye is scaled by 0.2: red 51, green 25.6
    // rounded to 26, blue 0.
    EXPECT_EQ(dyed.at<cv::Vec3b>(0, 2), cv::Vec3b(0, 26, 51));
    // The last flag inverts the levels, so black now takes the full dye colour.
    ASSERT_TRUE(ImageDye::Dye(grey, dyed, 255, 128, 0, true, true));
    EXPECT_EQ(dyed.at<cv::Vec3b>(0, 0), cv::Vec3b(0, 128, 255));
    // With dyeing switched off the call still succeeds, but the result stays a single grey
    // channel.
    ASSERT_TRUE(ImageDye::Dye(grey, dyed, 255, 128, 0, false, false));
    EXPECT_EQ(dyed.type(), CV_8UC1);

    cv::Mat mapped;
    // The two colours sit at the ends of the grey range and levels between them are mixed. Level
    // 51 is a fifth of the way from blue to red: 204 blue and 51 red.
    ASSERT_TRUE(ImageDye::Pseudo(grey, mapped, {Qt::blue, Qt::red}));
    EXPECT_EQ(mapped.at<cv::Vec3b>(0, 0), cv::Vec3b(255, 0, 0));
    EXPECT_EQ(mapped.at<cv::Vec3b>(0, 1), cv::Vec3b(0, 0, 255));
    EXPECT_EQ(mapped.at<cv::Vec3b>(0, 2), cv::Vec3b(204, 0, 51));
    cv::Mat untouched(1, 1, CV_8UC1, cv::Scalar(9));
    // Without any colour there is nothing to map to; the call fails and leaves the destination
    // alone.
    EXPECT_FALSE(ImageDye::Pseudo(grey, untouched, {}));
    EXPECT_EQ(untouched.at<uchar>(0), 9);
}
