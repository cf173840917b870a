// A file written by PrismDoc, read by an independent SPE reader (imageio's
// SPE plug-in under Debian's Python): same size, frame count and pixels.
#include "PrismDoc.h"
#include "SpeTestUtil.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QScopeGuard>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace SpeTest;

namespace {

const char* kPython = "/usr/bin/python3";

// Runs a script of the test data folder with `args`; returns its JSON report
// or an empty object.
QJsonObject runScript(const QString& script, const QStringList& args, QString& error)
{
    QProcess python;
    python.start(kPython, QStringList{QStringLiteral(VISTRAND_TEST_DATA_DIR "/") + script} + args);
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
    {
        error = QString::fromLocal8Bit(python.readAllStandardError());
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// Runs the reader script on path; returns its JSON report or an empty object.
QJsonObject readWithImageio(const QString& path, QString& error)
{
    return runScript(QStringLiteral("read_spe_imageio.py"), {path}, error);
}

} // namespace

// Whatever the user's language, the file is dated as other SPE writers date
// it ("17Dec2026", the month in English) and imageio reads it so.
TEST(ImageioReader, ReadsTheSameFramesAsWritten)
{
    if (!QFileInfo(kPython).isExecutable())
        GTEST_SKIP() << "no Debian Python";
    const QLocale userLocale;
    const auto restore = qScopeGuard([&userLocale] { QLocale::setDefault(userLocale); });
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany),
                                  QLocale(QLocale::Japanese, QLocale::Japan)})
    {
        SCOPED_TRACE("locale " + locale.name().toStdString());
        QLocale::setDefault(locale);
        QTemporaryDir dir;
        const int width = 9, height = 4, frames = 3;
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        PrismDoc::METADATA meta;
        meta.exposureTime = 10000.0f;  // 10 ms, in the record's microseconds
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
        EXPECT_FLOAT_EQ(float(report["exposure_sec"].toDouble()), 0.01f)
            << "the header's exposure is in seconds";
        // The experiment's date and local time as the reader gives them: the
        // moment the file was made.
        const QDateTime made = QLocale::c().toDateTime(
            report["date"].toString() + report["time_local"].toString(), QStringLiteral("ddMMMyyyyhhmmss"));
        EXPECT_TRUE(made >= before && made <= QDateTime::currentDateTime())
            << report["date"].toString().toStdString() << " "
            << report["time_local"].toString().toStdString();
        EXPECT_EQ(QLocale::c().toTime(report["time_utc"].toString(), QStringLiteral("hhmmss")),
                  made.toUTC().time());
        EXPECT_DOUBLE_EQ(report["detector_temp"].toDouble(), -15.0);
        EXPECT_DOUBLE_EQ(report["file_header_ver"].toDouble(), 2.5);
        EXPECT_EQ(report["adc_resolution"].toInt(), 12)
            << "the bit depth in the published ADC resolution field";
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
}

// Files that other programs write: every value type that SPE headers name,
// in a 2.x file and in a 3.0 file whose footer gives a frame stride (a time
// stamp behind each frame). Written with numpy; the values handed out are
// numpy's, rounded and held to 32 bits, and agree with imageio's reading.
TEST(ImageioReader, FilesOfOtherWritersAreReadWhateverTheirValueType)
{
    if (!QFileInfo(kPython).isExecutable())
        GTEST_SKIP() << "no Debian Python";
    QTemporaryDir dir;
    struct Case
    {
        int dataType;
        int version;
        int valueBytes;
        bool imageioKnows;  // the plug-in of Debian's imageio reads it
    };
    const Case cases[] = {{0, 2, 4, true}, {1, 2, 4, true}, {2, 2, 2, true}, {3, 2, 2, true}, {5, 2, 8, false},
                          {6, 2, 1, false}, {8, 2, 4, false}, {3, 3, 2, false}, {0, 3, 4, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE("data type " + std::to_string(c.dataType) + ", version " + std::to_string(c.version));
        const QString path = dir.filePath(QString("type%1-v%2.spe").arg(c.dataType).arg(c.version));
        QString error;
        const QJsonObject written = runScript("write_spe_numpy.py", {path, QString::number(c.dataType),
                                                                     QString::number(c.version)}, error);
        ASSERT_FALSE(written.isEmpty()) << error.toStdString();
        const QJsonArray frames = written["frames"].toArray();

        PrismDoc doc;
        ASSERT_TRUE(doc.LoadPrismDoc(path));
        const auto* meta = static_cast<const PrismDoc::METADATA*>(doc.GetMetadata());
        EXPECT_EQ(meta->width, written["width"].toInt());
        EXPECT_EQ(meta->height, written["height"].toInt());
        EXPECT_EQ(meta->frameCount, frames.size());
        EXPECT_EQ(meta->dataType, c.dataType);
        EXPECT_EQ(meta->bytesPerValue, c.valueBytes);
        for (int f = 0; f < frames.size(); ++f)
        {
            std::vector<int> expected;
            for (const QJsonValue& v : frames[f].toArray())
                expected.push_back(static_cast<int>(v.toDouble()));
            EXPECT_EQ(doc.GetDataVectorByIndex(f), expected) << "frame " << f;
        }
        if (c.imageioKnows)
        {
            const QJsonObject seen = readWithImageio(path, error);
            ASSERT_FALSE(seen.isEmpty()) << error.toStdString();
            const QJsonArray data = seen["data"].toArray();
            ASSERT_EQ(data.size(), frames.size());
            for (int f = 0; f < data.size(); ++f)
            {
                std::vector<int> theirs;
                for (const QJsonValue& v : data[f].toArray())
                    theirs.push_back(static_cast<int>(std::clamp(std::round(v.toDouble()), -2147483648.0, 2147483647.0)));
                EXPECT_EQ(doc.GetDataVectorByIndex(f), theirs) << "frame " << f << " as imageio reads it";
            }
        }
    }

    // A value type that no SPE writer defines is refused, not guessed.
    for (const int unknown : {4, 7, -1})
    {
        SCOPED_TRACE("data type " + std::to_string(unknown));
        const QString path = dir.filePath(QString("unknown%1.spe").arg(unknown));
        QString error;
        ASSERT_FALSE(runScript("write_spe_numpy.py", {path, QString::number(unknown), "2"}, error).isEmpty())
            << error.toStdString();
        PrismDoc doc;
        EXPECT_FALSE(doc.LoadPrismDoc(path));
        EXPECT_TRUE(doc.GetDataVectorByIndex(0).empty());
    }
}
