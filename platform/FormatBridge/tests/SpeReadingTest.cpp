// SPE pictures and headers through the SPE document library.

#include "FormatBridge.h"
#include "PrismDoc.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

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

    std::unique_ptr<QImage> curve(FormatBridge::GetSpeImage(WriteSpe("spectrum", 256, 1), 0));
    ASSERT_TRUE(curve);
    EXPECT_EQ(curve->size(), QSize(400, 300));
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
