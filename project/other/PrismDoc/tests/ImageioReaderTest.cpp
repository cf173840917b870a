// A file written by PrismDoc, read by an independent SPE reader (imageio's
// SPE plug-in under Debian's Python): same size, frame count and pixels.
#include "PrismDoc.h"
#include "SpeTestUtil.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

using namespace SpeTest;

namespace {

const char* kPython = "/usr/bin/python3";

// Runs the reader script on path; returns its JSON report or an empty object.
QJsonObject readWithImageio(const QString& path, QString& error)
{
    QProcess python;
    python.start(kPython, {QStringLiteral(VISTRAND_TEST_DATA_DIR "/read_spe_imageio.py"), path});
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
    {
        error = QString::fromLocal8Bit(python.readAllStandardError());
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

} // namespace

TEST(ImageioReader, ReadsTheSameFramesAsWritten)
{
    if (!QFileInfo(kPython).isExecutable())
        GTEST_SKIP() << "no Debian Python";
    QTemporaryDir dir;
    const int width = 9, height = 4, frames = 3;
    PrismDoc::METADATA meta;
    meta.exposureTime = 0.5f;
    meta.detectorTemperature = -15.0f;
    meta.systemGainK = 2.0;
    meta.cameraSN = "SN-42";
    meta.bitDepth = 12;
    {
        PrismDoc doc;
        ASSERT_TRUE(doc.CreatePrismDoc(dir.filePath("spectra")));
        ASSERT_TRUE(doc.SetMetadata(width, height));
        doc.SetMetaData(meta);
        doc.SetMetadataPixelPositon(0, width);
        doc.SetMetadataCalibValue(400.0, 700.0);
        for (int f = 0; f < frames; ++f)
        {
            const std::vector<int> values = pattern(width, height, f);
            ASSERT_TRUE(doc.AddFrame(values.data()));
        }
        ASSERT_TRUE(doc.ClosePrismDoc());
    }

    QString error;
    const QJsonObject report = readWithImageio(dir.filePath("spectra.spe"), error);
    ASSERT_FALSE(report.isEmpty()) << error.toStdString();
    EXPECT_EQ(report["width"].toInt(), width);
    EXPECT_EQ(report["height"].toInt(), height);
    EXPECT_EQ(report["frames"].toInt(), frames);
    EXPECT_EQ(report["dtype"].toString(), "int32");
    EXPECT_DOUBLE_EQ(report["exposure_sec"].toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(report["detector_temp"].toDouble(), -15.0);
    EXPECT_DOUBLE_EQ(report["file_header_ver"].toDouble(), 2.5);
    EXPECT_EQ(report["adc_resolution"].toInt(), 12) << "the bit depth in the published ADC resolution field";
    const QJsonArray data = report["data"].toArray();
    ASSERT_EQ(data.size(), frames);
    for (int f = 0; f < frames; ++f)
    {
        std::vector<int> seen;
        for (const QJsonValue& v : data[f].toArray())
            seen.push_back(v.toInt());
        EXPECT_EQ(seen, pattern(width, height, f)) << "frame " << f;
    }

    // ... and PrismDoc reads the same file back identically.
    PrismDoc doc;
    ASSERT_TRUE(doc.LoadPrismDoc(dir.filePath("spectra.spe")));
    EXPECT_EQ(static_cast<const PrismDoc::METADATA*>(doc.GetMetadata())->bitDepth, 12);
    for (int f = 0; f < frames; ++f)
        EXPECT_EQ(doc.GetDataVectorByIndex(f), pattern(width, height, f));
}
