// Raw sequences to single TIFF files (read back by tifffile, an independent
// reader) and images to CSV tables.
#include "FileContents.h"
#include "FormatBridge.h"
#include "HvrFixture.h"

#include "PrismDoc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>

namespace {

using namespace hvrfixture;

// tifffile's view of a TIFF: shape, sample type and all samples in order.
QJsonObject ReadWithTifffile(const QString& path, QString& error)
{
    const char* script =
        "import json, sys, tifffile\n"
        "a = tifffile.imread(sys.argv[1])\n"
        "print(json.dumps({'shape': list(a.shape), 'dtype': str(a.dtype), 'data': a.ravel().tolist()}))\n";
    QProcess p;
    p.start("/usr/bin/python3", {"-c", script, path});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        error = QString::fromLocal8Bit(p.readAllStandardError());
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// The samples WriteFile puts into frame `frame`, as the TIFF must hold them
// (colour frames with blue and red swapped).
QJsonArray ExpectedSamples(int width, int height, int channels, int bytes, int frame)
{
    const int size = width * height * channels * bytes;
    QByteArray raw(size, '\0');
    for (int i = 0; i < size; ++i)
        raw[i] = char((i * 7 + frame * 13) & 0xFF);
    QJsonArray out;
    for (int px = 0; px < width * height; ++px) {
        for (int c = 0; c < channels; ++c) {
            const int source = channels >= 3 && c < 3 ? 2 - c : c;
            const int at = (px * channels + source) * bytes;
            const int v = bytes == 1 ? quint8(raw[at]) : quint8(raw[at]) | (quint8(raw[at + 1]) << 8);
            out.append(v);
        }
    }
    return out;
}

} // namespace

TEST(BatchConversion, RawSequenceFramesBecomeNumberedTiffFiles)
{
    if (!QFileInfo("/usr/bin/python3").isExecutable())
        GTEST_SKIP() << "no Debian Python";
    QTemporaryDir dir;
    struct Case
    {
        quint16 width, height;
        quint8 channels, bytes;
        int frames;
        const char* dtype;
    };
    const Case cases[] = {{16, 8, 1, 1, 3, "uint8"}, {5, 3, 3, 2, 2, "uint16"}, {4, 2, 1, 2, 1, "uint16"}};
    int counter = 1;
    for (const Case& c : cases) {
        QList<QByteArray> records;
        for (int f = 0; f < c.frames; ++f)
            records << MakeRecord(c.width, c.height, c.channels, c.bytes, quint32(f));
        const QString source = dir.filePath(QString("seq%1.hvr").arg(counter));
        ASSERT_TRUE(WriteFile(source, records));
        const int first = counter;
        EXPECT_EQ(FormatBridge::ExtractHvrToTif(source, dir.filePath("TIF"), counter), c.frames);
        EXPECT_EQ(counter, first + c.frames);
        for (int f = 0; f < c.frames; ++f) {
            QString error;
            const QJsonObject tiff =
                ReadWithTifffile(dir.filePath(QString("TIF/%1.tif").arg(first + f)), error);
            ASSERT_FALSE(tiff.isEmpty()) << error.toStdString();
            QJsonArray shape{c.height, c.width};
            if (c.channels > 1)
                shape.append(c.channels);
            EXPECT_EQ(tiff["shape"].toArray(), shape);
            EXPECT_EQ(tiff["dtype"].toString(), QString(c.dtype));
            EXPECT_EQ(tiff["data"].toArray(), ExpectedSamples(c.width, c.height, c.channels, c.bytes, f));
        }
    }
}

TEST(BatchConversion, UnreadableSequencesWriteNothing)
{
    QTemporaryDir dir;
    int counter = 1;
    EXPECT_LE(FormatBridge::ExtractHvrToTif(dir.filePath("missing.hvr"), dir.filePath("TIF"), counter), 0);
    QFile junk(dir.filePath("junk.hvr"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(2000, '\x7f'));
    junk.close();
    EXPECT_LE(FormatBridge::ExtractHvrToTif(junk.fileName(), dir.filePath("TIF"), counter), 0);
    EXPECT_EQ(counter, 1);
    EXPECT_TRUE(QDir(dir.filePath("TIF")).entryList(QDir::Files).isEmpty());
}

// A raw sequence converted on a disk that fills while a TIFF file is
// written (a file-size limit of the process stands in for the full disk):
// the frame counts as not converted and no broken file is left, whether
// the disk refuses its first rows, its last row (written when the file is
// closed) or its directory.
TEST(BatchConversion, ATiffFileTheDiskRefusesInItsLastRowOrDirectoryIsNotLeft)
{
    QTemporaryDir dir;
    QList<QByteArray> records{MakeRecord(16, 16, 1, 2)};
    const QString source = dir.filePath("seq.hvr");
    ASSERT_TRUE(WriteFile(source, records));
    const qint64 pixels = 16 * 16 * 2; // after the 8-byte header, before the directory
    const struct
    {
        const char* where;
        qint64 limit;
    } rows[] = {
        {"in the first rows", 8 + pixels / 4},
        {"in the last row", 8 + pixels - 16},
        {"in the directory", 8 + pixels + 20},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.where);
        const QString folder = dir.filePath(QString::number(row.limit));
        ASSERT_TRUE(QDir().mkpath(folder));
        int counter = 1;
        int converted = -1;
        {
            const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
            rlimit previous{};
            ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
            rlimit limit = previous;
            limit.rlim_cur = rlim_t(row.limit);
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
            converted = FormatBridge::ExtractHvrToTif(source, folder, counter);
            ::setrlimit(RLIMIT_FSIZE, &previous);
            std::signal(SIGXFSZ, previousHandler);
        }
        EXPECT_EQ(converted, 0);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files).join(", ").toStdString(), "")
            << "no broken TIFF is left";
    }
}

TEST(BatchConversion, ImagesBecomeCsvTables)
{
    QTemporaryDir dir;
    // An SPE spectrum of 3 x 2 values.
    {
        PrismDoc doc;
        ASSERT_TRUE(doc.CreatePrismDoc(dir.filePath("spectrum")));
        ASSERT_TRUE(doc.SetMetadata(3, 2));
        const int values[] = {1, -2, 3, 40000, 5, 6};
        ASSERT_TRUE(doc.AddFrame(values));
        ASSERT_TRUE(doc.ClosePrismDoc());
    }
    EXPECT_TRUE(FormatBridge::ConvertImageToCSV(dir.filePath("spectrum.spe")));
    EXPECT_EQ(FileText(dir.filePath("spectrum.csv")), QString("1,-2,3\n40000,5,6\n"));
    EXPECT_EQ(FormatBridge::GetSpeData(dir.filePath("spectrum.spe"), 0),
              (std::vector<int>{1, -2, 3, 40000, 5, 6}));

    // A colour raw sequence: red, green, blue per pixel from the B, G, R samples.
    ASSERT_TRUE(WriteFile(dir.filePath("colour.hvr"), {MakeRecord(2, 1, 3, 1)}));
    EXPECT_TRUE(FormatBridge::ConvertImageToCSV(dir.filePath("colour.hvr")));
    EXPECT_EQ(FileText(dir.filePath("colour.csv")), QString("14,7,0,35,28,21\n"));

    // A 16-bit grey PNG keeps its depth; a.b.png becomes a.b.csv.
    QImage grey(2, 2, QImage::Format_Grayscale16);
    reinterpret_cast<quint16*>(grey.scanLine(0))[0] = 1000;
    reinterpret_cast<quint16*>(grey.scanLine(0))[1] = 65535;
    reinterpret_cast<quint16*>(grey.scanLine(1))[0] = 0;
    reinterpret_cast<quint16*>(grey.scanLine(1))[1] = 7;
    ASSERT_TRUE(grey.save(dir.filePath("a.b.png")));
    EXPECT_TRUE(FormatBridge::ConvertImageToCSV(dir.filePath("a.b.png")));
    EXPECT_EQ(FileText(dir.filePath("a.b.csv")), QString("1000,65535\n0,7\n"));

    EXPECT_FALSE(FormatBridge::ConvertImageToCSV(dir.filePath("missing.tif")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("missing.csv")));
    EXPECT_TRUE(FormatBridge::GetSpeData(dir.filePath("colour.hvr"), 0).empty());
}
