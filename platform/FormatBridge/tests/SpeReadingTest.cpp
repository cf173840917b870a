// SPE pictures and headers through the SPE document library.

#include "FormatBridge.h"
#include "PrismDoc.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QVector>

#include <opencv2/core.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class SpeReading : public ::testing::Test
{
protected:
    // Writes <name>.spe with `frames` frames of width x height ramps.
    QString WriteSpe(const QString& name, int width, int height, int frames = 1)
    {
        PrismDoc doc;
        const QString base = dir.filePath(name);
        EXPECT_TRUE(doc.CreatePrismDoc(base));
        EXPECT_TRUE(doc.SetMetadata(width, height));
        PrismDoc::METADATA meta;
        meta.exposureTime = 2500.0f;
        meta.detectorTemperature = -20.5f;
        meta.systemGainK = 1.25;
        meta.readoutString = "HDR";
        meta.cameraSN = "SN123";
        meta.cameraModel = "Orvek 520";
        meta.softwareVersion = "2.0.0";
        doc.SetMetaData(meta);
        std::vector<int> values(size_t(width * height));
        for (int f = 0; f < frames; ++f) {
            for (size_t i = 0; i < values.size(); ++i)
                values[i] = int(i) * 10 + f;
            EXPECT_TRUE(doc.AddFrame(values.data()));
        }
        EXPECT_TRUE(doc.ClosePrismDoc());
        return base + ".spe";
    }
    QTemporaryDir dir;
};

TEST_F(SpeReading, ImageFramesAreGreyPicturesAndSpectraAreCurves)
{
    std::unique_ptr<QImage> image(FormatBridge::ReadQImage(WriteSpe("image", 32, 16), 0));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), QSize(32, 16));
    EXPECT_EQ(qGray(image->pixel(0, 0)), 0);
    EXPECT_EQ(qGray(image->pixel(31, 15)), 255);

    // A spectrum opened shows its values, one pixel each, so that positions
    // on the picture are positions in the file's frame; its tile is a curve
    // as wide as the spectrum, one column per value.
    const QString spectrum = WriteSpe("spectrum", 256, 1);
    std::unique_ptr<QImage> opened(FormatBridge::ReadQImage(spectrum, 0));
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->size(), QSize(256, 1));
    EXPECT_LT(qGray(opened->pixel(0, 0)), qGray(opened->pixel(255, 0)));
    std::unique_ptr<QImage> curve(FormatBridge::GetSpeImage(spectrum, 0));
    ASSERT_TRUE(curve);
    EXPECT_EQ(curve->size(), QSize(256, 300));
    // The ramp rises from the bottom left corner to the top right one.
    const QRgb white = qRgb(255, 255, 255);
    EXPECT_NE(curve->pixel(0, 299), white);
    EXPECT_NE(curve->pixel(255, 0), white);
    EXPECT_NE(curve->pixel(128, 149), white);
    EXPECT_EQ(curve->pixel(0, 0), white);
    EXPECT_EQ(curve->pixel(255, 299), white);
}

TEST_F(SpeReading, FrameBeyondTheFileEndGivesNoPicture)
{
    const QString path = WriteSpe("cut", 64, 64);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.resize(4100 + 1000); // the header promises 64 x 64 x 4 bytes of frame
    f.close();
    EXPECT_FALSE(std::unique_ptr<QImage>(FormatBridge::GetSpeImage(path, 0)));
    EXPECT_FALSE(FormatBridge::IsImageSizeMatched({path}));
}

// The size check of every reader: a file four bytes short of the header and
// the first frame gives nothing, one exactly that long (footer cut off) reads.
TEST_F(SpeReading, FirstFrameMustBeWholeToTheLastValue)
{
    const int w = 24, h = 10;
    const qint64 exact = 4100 + qint64(w) * h * 4;
    for (const qint64 length : {exact - 4, exact}) {
        SCOPED_TRACE(length == exact ? "exact length" : "four bytes short");
        const QString path = WriteSpe(QString("len%1").arg(length), w, h);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_GT(f.size(), exact);
        ASSERT_TRUE(f.resize(length));
        f.close();
        const bool whole = length == exact;
        std::unique_ptr<QImage> image(FormatBridge::ReadQImage(path, 0));
        EXPECT_EQ(bool(image), whole);
        if (image) {
            EXPECT_EQ(qGray(image->pixel(w - 1, h - 1)), 255);
        }
        cv::Mat mat;
        EXPECT_EQ(FormatBridge::ReadImage(path, mat, 0), whole);
        if (whole) {
            EXPECT_EQ(mat.at<int>(h - 1, w - 1), (w * h - 1) * 10);
        }
        QVector<cv::Mat> frames;
        QString expansion;
        EXPECT_EQ(FormatBridge::GetSpeMatVector(path, frames, expansion), whole);
        EXPECT_EQ(FormatBridge::GetSpeData(path, 0).size(), whole ? size_t(w * h) : 0u);
        EXPECT_EQ(FormatBridge::IsImageSizeMatched({path}), whole);
    }
}

// The x calibration's formula comes out without the field's padding: a file
// saved with no formula (its field holds 86 spaces) has none, one saved
// with a formula has exactly that formula.
TEST_F(SpeReading, TheExpansionTextIsTheFormulaWithoutItsPadding)
{
    const struct {
        const char* set; // nullptr: never set
        const char* read;
    } rows[] = {{nullptr, ""}, {"x*0.5+400", "x*0.5+400"}, {"  x*2  ", "x*2"}};
    int n = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.set ? row.set : "no formula");
        PrismDoc doc;
        const QString base = dir.filePath(QString("formula%1").arg(n++));
        ASSERT_TRUE(doc.CreatePrismDoc(base));
        ASSERT_TRUE(doc.SetMetadata(8, 1));
        if (row.set)
            doc.SetXCalibrationExpansion(QString::fromLatin1(row.set));
        std::vector<int> values(8, 5);
        ASSERT_TRUE(doc.AddFrame(values.data()));
        ASSERT_TRUE(doc.ClosePrismDoc());
        QVector<cv::Mat> frames;
        QString expansion = "left over";
        ASSERT_TRUE(FormatBridge::GetSpeMatVector(base + ".spe", frames, expansion));
        EXPECT_EQ(QString::fromLatin1(row.read), expansion);
    }
}

// A 16-bit file of another program (unsigned values, two bytes each, a 2.x
// header and nothing behind the frame) reads with its values at full range
// through every reader; one byte short of its frame it gives nothing.
TEST_F(SpeReading, SixteenBitFilesOfOtherProgramsRead)
{
    const int w = 6, h = 2;
    const std::vector<quint16> values = {0, 65535, 32768, 40000, 1, 7, 9, 500, 60000, 2, 3, 4};
    QByteArray bytes(4100, '\0');
    auto put16 = [&bytes](int at, quint16 v) {
        bytes[at] = char(v & 0xff);
        bytes[at + 1] = char(v >> 8);
    };
    put16(42, w);
    put16(108, 3); // unsigned 16-bit
    put16(656, h);
    put16(1446, 1);
    for (quint16 v : values) {
        bytes.append(char(v & 0xff));
        bytes.append(char(v >> 8));
    }
    for (const int cut : {0, 1}) {
        SCOPED_TRACE(cut ? "one byte short" : "whole");
        const QString path = dir.filePath(QString("other%1.spe").arg(cut));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.left(bytes.size() - cut));
        f.close();

        cv::Mat mat;
        ASSERT_EQ(FormatBridge::ReadImage(path, mat, 0), !cut);
        const std::vector<int> data = FormatBridge::GetSpeData(path, 0);
        std::unique_ptr<QImage> picture(FormatBridge::ReadQImage(path, 0));
        EXPECT_EQ(bool(picture), !cut);
        if (cut) {
            EXPECT_TRUE(data.empty());
            continue;
        }
        ASSERT_EQ(mat.size(), cv::Size(w, h));
        EXPECT_EQ(data, std::vector<int>(values.begin(), values.end()));
        for (int i = 0; i < w * h; ++i)
            EXPECT_EQ(mat.at<int>(i / w, i % w), values[size_t(i)]) << i;
        EXPECT_EQ(picture->size(), QSize(w, h));
        EXPECT_EQ(qGray(picture->pixel(1, 0)), 255) << "the largest value is white";
    }
}

TEST_F(SpeReading, HeaderRecordIsFilledFromTheFile)
{
    PrismDoc::METADATA meta;
    ASSERT_TRUE(FormatBridge::GetPrismDocHeader(WriteSpe("head", 8, 2, 3), &meta));
    EXPECT_EQ(meta.width, 8);
    EXPECT_EQ(meta.frameCount, 3);
    EXPECT_FLOAT_EQ(meta.exposureTime, 2500.0f);
    EXPECT_EQ(meta.cameraModel, "Orvek 520");
    EXPECT_EQ(meta.readoutString, "HDR");
    EXPECT_DOUBLE_EQ(meta.systemGainK, 1.25);

    PrismDoc::METADATA untouched;
    untouched.exposureTime = -1.0f;
    EXPECT_FALSE(FormatBridge::GetPrismDocHeader(dir.filePath("missing.spe"), &untouched));
    EXPECT_FLOAT_EQ(untouched.exposureTime, -1.0f);
}

} // namespace
