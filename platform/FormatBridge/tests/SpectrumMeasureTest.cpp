// Spectra and ROI statistics of frames, checked against sums computed here,
// and the numeric TIFF files read back by tifffile.
#include "FormatBridge.h"

#include "../../../project/other/WaveCalc/tests/FrameBlock.h"

#include <QPoint>
#include <QProcess>
#include <QRectF>
#include <QTemporaryDir>

#include <opencv2/core.hpp>

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

// A 16-bit frame of random values.
FrameBlock RandomFrame(int width, int height, int elementBytes = 2, int channels = 1)
{
    FrameBlock frame(width, height, elementBytes, channels);
    // The matrix shares the frame's memory, so filling it fills the frame that is returned.
    cv::Mat pixels = frame.Pixels();
    // The fixed seed gives the same pixels on each run, so a failure can be repeated.
    cv::RNG rng(12345);
    // The upper bound is exclusive: 256 gives 0..255 and 65536 gives 0..65535.
    rng.fill(pixels, cv::RNG::UNIFORM, 0, elementBytes == 1 ? 256 : 65536);
    return frame;
}

// Reference sums, one per column. Row bottom is included but column x1 is not, and nothing is
// clipped, so callers must pass limits inside the frame.
std::vector<int> ColumnSums(FrameBlock& frame, int top, int bottom, int x0, int x1)
{
    cv::Mat pixels = frame.Pixels();
    std::vector<int> sums;
    for (int x = x0; x < x1; ++x) {
        long long sum = 0;
        for (int y = top; y <= bottom; ++y)
            sum += pixels.depth() == CV_8U ? pixels.at<uint8_t>(y, x) : pixels.at<uint16_t>(y, x);
        // The narrowing holds for the frames used here: 40 rows of 65535 give at most 2621400.
        sums.push_back(int(sum));
    }
    return sums;
}

// Returns the script's output, or a text starting with FAILED and the error output, so that a
// comparison in the calling test shows what Python reported.
QString RunPython(const QString& script, const QStringList& arguments)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script} + arguments);
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return QStringLiteral("FAILED: ") + QString::fromUtf8(python.readAllStandardError());
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

} // namespace

TEST(SpectrumMeasure, BinningSumsTheColumnsOfTheBandKeptInsideTheFrame)
{
    FrameBlock frame = RandomFrame(64, 40);
    // The first pair is the band passed in, the second the rows that must be summed: 17..5 is
    // taken as 5..17, -10..3 is cut to 0..3 and 30..500 to 30..39.
    const struct { int top, bottom, sumTop, sumBottom; } rows[] = {
        {0, 39, 0, 39}, {5, 17, 5, 17}, {17, 5, 5, 17}, {-10, 3, 0, 3}, {30, 500, 30, 39}, {12, 12, 12, 12}};
    for (const auto& row : rows) {
        // No sum of unsigned pixels is negative, so a -7 left behind shows a column that was not
        // written.
        std::vector<int> values(64, -7);
        int minimum = 65535, maximum = 0;
        ASSERT_TRUE(FormatBridge::CalculateAreaFVB(frame.Frame(), row.top, row.bottom, values.data(), minimum,
                                                   maximum));
        const std::vector<int> expected = ColumnSums(frame, row.sumTop, row.sumBottom, 0, 64);
        EXPECT_EQ(expected, values) << row.top << ".." << row.bottom;
        // The running values start from the caller's seeds.
        EXPECT_EQ(std::min(65535, *std::min_element(expected.begin(), expected.end())), minimum);
        EXPECT_EQ(*std::max_element(expected.begin(), expected.end()), maximum);
    }
    // A band wholly below the frame gives zeros.
    std::vector<int> values(64, -7);
    // The seeds are set afresh because the call lowers and raises what it is given. The zeros of
    // an empty band do count as values, hence the minimum of 0 below.
    int minimum = 65535, maximum = 0;
    ASSERT_TRUE(FormatBridge::CalculateAreaFVB(frame.Frame(), 100, 200, values.data(), minimum, maximum));
    EXPECT_EQ(std::vector<int>(64, 0), values);
    EXPECT_EQ(0, minimum);
}

TEST(SpectrumMeasure, BinningReadsEveryFrameKindAndRefusesBrokenRecords)
{
    // 8-bit mono and a colour frame (its grey value per pixel).
    FrameBlock mono = RandomFrame(16, 8, 1);
    std::vector<int> values(16);
    int minimum = 255, maximum = 0;
    ASSERT_TRUE(FormatBridge::CalculateAreaFVB(mono.Frame(), 0, 7, values.data(), minimum, maximum));
    EXPECT_EQ(ColumnSums(mono, 0, 7, 0, 16), values);

    // This frame has four columns, so the 16 entries are more than enough and values[3] is the
    // last column.
    FrameBlock colour(4, 2, 1, 3);
    colour.Pixels().setTo(cv::Scalar(100, 50, 200)); // blue, green, red
    ASSERT_TRUE(FormatBridge::CalculateAreaFVB(colour.Frame(), 0, 1, values.data(), minimum, maximum));
    // The weights add up to 128, so the shift by 7 divides by their sum: 12850 >> 7 is 100, and
    // the two rows give 200.
    const int grey = (15 * 100 + 75 * 50 + 38 * 200) >> 7;
    EXPECT_EQ(2 * grey, values[3]);

    // Rows padded beyond the pixels are skipped by the row length.
    FrameBlock padded(6, 3, 1);
    padded.Record().widthStep = 2; // shorter than a row
    EXPECT_FALSE(FormatBridge::CalculateAreaFVB(padded.Frame(), 0, 2, values.data(), minimum, maximum));
    HVCAM_FRAME empty{};
    EXPECT_FALSE(FormatBridge::CalculateAreaFVB(empty, 0, 2, values.data(), minimum, maximum));
    // The frame is a valid one here, so the null destination is the reason for the refusal.
    EXPECT_FALSE(FormatBridge::CalculateAreaFVB(mono.Frame(), 0, 2, nullptr, minimum, maximum));
}

TEST(SpectrumMeasure, BinningSaturatesSumsAboveTheSignedRange)
{
    // 40000 rows of 65535 exceed 2^31 - 1.
    FrameBlock tall(2, 40000, 2);
    // Each column adds up to 2621400000, above 2147483647. That still fits 32 unsigned bits, so a
    // plain cast to int would come out negative instead of at INT_MAX.
    tall.Pixels().setTo(65535);
    std::vector<int> values(2);
    int minimum = 65535, maximum = 0;
    ASSERT_TRUE(FormatBridge::CalculateAreaFVB(tall.Frame(), 0, 39999, values.data(), minimum, maximum));
    // The outer parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ((std::vector<int>{INT_MAX, INT_MAX}), values);
}

TEST(SpectrumMeasure, TracksFillOneRowEachAtTheGivenStride)
{
    FrameBlock frame = RandomFrame(32, 30);
    // A track covers top to top + height - 1: the first is rows 2..6, the second rows 20..23 of
    // columns 8..17. The third asks for rows 28..37 of a frame that ends at row 29.
    const QList<QRectF> tracks{QRectF(0, 2, 32, 5), QRectF(8, 20, 10, 4), QRectF(0, 28, 32, 10)};
    const int stride = 40; // a buffer made for wider frames
    std::vector<int> values(size_t(stride * 3), -1);
    int minimum = 65535, maximum = 0;
    ASSERT_TRUE(FormatBridge::CalculateMultiTrackFVB(frame.Frame(), values.data(), minimum, maximum, tracks,
                                                     stride));
    // Track t starts at t * stride, so track 1 starts at entry 40; the 32 entries copied are the
    // frame's columns.
    auto row = [&](int t) { return std::vector<int>(values.begin() + t * stride, values.begin() + t * stride + 32); };
    EXPECT_EQ(ColumnSums(frame, 2, 6, 0, 32), row(0));
    // Sums keep their frame column: the second track's ten values sit at 8..17 with zeros around
    // them.
    std::vector<int> partial(32, 0);
    const std::vector<int> inside = ColumnSums(frame, 20, 23, 8, 18);
    std::copy(inside.begin(), inside.end(), partial.begin() + 8);
    EXPECT_EQ(partial, row(1));
    EXPECT_EQ(ColumnSums(frame, 28, 29, 0, 32), row(2)) << "a track reaching below the frame is cut";
    EXPECT_EQ(0, values[size_t(stride - 1)]) << "the rest of a row is cleared";
    // The second track leaves columns at 0, which would have pulled the minimum down to 0 had they
    // been counted.
    EXPECT_GT(minimum, 0) << "cleared columns outside a track are no values";

    // The frame width is the default stride; a narrower stride is refused.
    std::vector<int> packed(32 * 3);
    // With no stride given, rows follow each other at 32 entries, so the third track starts at 64.
    ASSERT_TRUE(FormatBridge::CalculateMultiTrackFVB(frame.Frame(), packed.data(), minimum, maximum, tracks));
    EXPECT_EQ(row(2), std::vector<int>(packed.begin() + 64, packed.end()));
    EXPECT_FALSE(FormatBridge::CalculateMultiTrackFVB(frame.Frame(), packed.data(), minimum, maximum, tracks, 16));
}

TEST(SpectrumMeasure, LineDataFollowsARowOrAColumn)
{
    FrameBlock frame = RandomFrame(20, 10);
    cv::Mat pixels = frame.Pixels();
    std::vector<int> values(20, -1);
    // This function takes the maximum before the minimum, unlike the binning calls. Both are int
    // references, so swapped arguments would still compile.
    int maximum = 0, minimum = 65535;
    ASSERT_TRUE(FormatBridge::GetSpectrumLineData(frame.Frame(), QPoint(0, 4), QPoint(19, 4), values.data(),
                                                  maximum, minimum));
    for (int x = 0; x < 20; ++x)
        EXPECT_EQ(pixels.at<uint16_t>(4, x), values[size_t(x)]);
    // The row fills all 20 entries, so the extremes of the whole vector are those of the line.
    EXPECT_EQ(*std::max_element(values.begin(), values.end()), maximum);
    EXPECT_EQ(*std::min_element(values.begin(), values.end()), minimum);

    ASSERT_TRUE(FormatBridge::GetSpectrumLineData(frame.Frame(), QPoint(7, 0), QPoint(7, 9), values.data(),
                                                  maximum, minimum));
    // The column has ten pixels; entries 10..19 are not part of this line and are left out of the
    // comparison.
    for (int y = 0; y < 10; ++y)
        EXPECT_EQ(pixels.at<uint16_t>(y, 7), values[size_t(y)]);
    // An end outside the frame reads nothing.
    EXPECT_FALSE(FormatBridge::GetSpectrumLineData(frame.Frame(), QPoint(0, 10), QPoint(19, 10), values.data(),
                                                   maximum, minimum));
}

TEST(SpectrumMeasure, RoiStatisticsOfTheIntegerRectangle)
{
    FrameBlock frame(50, 20, 2);
    cv::Mat pixels = frame.Pixels();
    pixels.setTo(90);
    // Rows 5..14 of columns 10..29: two values, 100 and 180, in equal parts.
    pixels(cv::Rect(10, 5, 20, 10)).setTo(100);
    // This overwrites the right half of the block just set to 100. The 90 around the block would
    // show up in the minimum if the rectangle reached one pixel too far left, up, right or down.
    pixels(cv::Rect(20, 5, 10, 10)).setTo(180);
    int minimum = 0, maximum = 0;
    double mean = 0, deviation = 0;
    ASSERT_TRUE(FormatBridge::CalculateROIInfo(frame.Frame(), QRectF(10, 5, 20, 10), minimum, maximum, mean,
                                               deviation));
    EXPECT_EQ(100, minimum);
    EXPECT_EQ(180, maximum);
    // Half the pixels are 100 and half 180, so the mean is 140 and each lies 40 away from it. The
    // deviation divides by the pixel count; dividing by one less, 199, would give about 40.1.
    EXPECT_DOUBLE_EQ(140.0, mean);
    EXPECT_DOUBLE_EQ(40.0, deviation);
    // A flat region has a deviation of exactly 0; a rectangle half outside is cut.
    ASSERT_TRUE(FormatBridge::CalculateROIInfo(frame.Frame(), QRectF(40, 10, 30, 30), minimum, maximum, mean,
                                               deviation));
    // The cut leaves columns 40..49 and rows 10..19, where each pixel is 90.
    EXPECT_EQ(0.0, deviation);
    EXPECT_DOUBLE_EQ(90.0, mean);
    // Column 60 lies beyond the 50 columns, so nothing is left after the cut and the call fails.
    EXPECT_FALSE(FormatBridge::CalculateROIInfo(frame.Frame(), QRectF(60, 0, 5, 5), minimum, maximum, mean,
                                                deviation));
}

TEST(SpectrumMeasure, NumericTiffFilesReadBackWithTifffile)
{
    QTemporaryDir dir;
    // 2147483647 is the largest value that signed and unsigned 32-bit samples share.
    const std::vector<uint32_t> counts{0, 1, 2147483647, 70000, 5, 6};
    const QString countsPath = dir.filePath("counts.tif");
    ASSERT_TRUE(FormatBridge::SaveBufferToTiff(counts.data(), 3, 2, countsPath, 32));
    // The negative values come back intact only if the file marks its samples as signed, which the
    // int32 in the expected text confirms.
    const std::vector<int> spectrum{-5, 0, 7, 123456, -2000000, 9};
    const QString spectrumPath = dir.filePath("spectrum.tif");
    ASSERT_TRUE(FormatBridge::Save32BitMat(spectrumPath, spectrum.data(), 6, 1, 1));

    // Prints one line per file with sample type, shape and values. The shape has rows first, so 3
    // wide by 2 high reads as (2, 3).
    const QString script = QStringLiteral(
        "import sys, tifffile\n"
        "for p in sys.argv[1:]:\n"
        "    a = tifffile.imread(p)\n"
        "    print(a.dtype, a.shape, ' '.join(str(v) for v in a.ravel()))\n");
    const QString out = RunPython(script, {countsPath, spectrumPath});
    EXPECT_EQ(QStringLiteral("uint32 (2, 3) 0 1 2147483647 70000 5 6\n"
                             "int32 (1, 6) -5 0 7 123456 -2000000 9"),
              out);

    // Refused: another depth, no values, a folder that does not exist.
    EXPECT_FALSE(FormatBridge::SaveBufferToTiff(counts.data(), 3, 2, dir.filePath("x.tif"), 24));
    EXPECT_FALSE(FormatBridge::SaveBufferToTiff(nullptr, 3, 2, dir.filePath("x.tif"), 32));
    // The missing folders are not created; the save reports failure.
    EXPECT_FALSE(FormatBridge::Save32BitMat(dir.filePath("no/such/folder/x.tif"), spectrum.data(), 6, 1, 1));
}
