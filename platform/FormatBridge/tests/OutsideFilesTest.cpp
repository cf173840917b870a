// Pictures of files that other programs wrote (tifffile, Pillow, libtiff's
// tools, ImageMagick, pydicom, DCMTK), compared with what those programs put
// in; cut-off and scrambled copies must give no picture.

#include "FormatBridge.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <opencv2/core.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

// Compares one picture with the bytes its writer's reader expects; an empty
// text when they agree.
std::string Compare(const QImage& image, const QJsonObject& c, const QByteArray& expected)
{
    // A key missing from the case reads as 0, so a case without a tolerance must match exactly.
    const int w = c["width"].toInt(), h = c["height"].toInt(), channels = c["channels"].toInt();
    const int tolerance = c["tolerance"].toInt();
    if (image.size() != QSize(w, h))
        return "size " + std::to_string(image.width()) + "x" + std::to_string(image.height());
    // The picture is brought to 8 bits per sample in the channel order of the expected bytes,
    // whatever format the reader chose.
    QImage canonical;
    switch (channels) {
    case 1:
        if (!image.isGrayscale())
            return "a colour picture for a grey file";
        canonical = image.convertToFormat(QImage::Format_Grayscale8);
        break;
    case 3:
        canonical = image.convertToFormat(QImage::Format_RGB888);
        break;
    default:
        canonical = image.convertToFormat(c["premultiplied"].toBool() ? QImage::Format_RGBA8888_Premultiplied
                                                                       : QImage::Format_RGBA8888);
        break;
    }
    // The loop below indexes the expected bytes unchecked, so a short or empty file has to stop
    // here.
    if (expected.size() != w * h * channels)
        return "expected bytes missing";
    int worst = 0, where = -1;
    for (int y = 0; y < h; ++y) {
        // QImage pads rows to 4 bytes but the expected bytes are packed: 5 RGB pixels take 15
        // bytes there and 16 here.
        const uchar* row = canonical.constScanLine(y);
        for (int i = 0; i < w * channels; ++i) {
            // Where char is signed, a sample of 200 would read as -56 without the uchar cast.
            const int d = std::abs(int(row[i]) - int(uchar(expected[(y * w) * channels + i])));
            if (d > worst) {
                worst = d;
                where = y * w * channels + i;
            }
        }
    }
    // Dividing by the samples per row gives the row: with 10 RGB pixels per row, sample 65 lies in
    // row 2.
    if (worst > tolerance)
        return "differs by " + std::to_string(worst) + " at sample " + std::to_string(where) + " (row " +
               std::to_string(where / (w * channels)) + ")";
    return std::string();
}

// Runs the writers of one group into a fresh folder and checks every file.
void CheckGroup(const char* group)
{
    // The skip returns from this function, which ends the test because the test bodies do nothing
    // else.
    if (!QFileInfo("/usr/bin/python3").isExecutable())
        GTEST_SKIP() << "no Debian Python";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess writer;
    writer.start("/usr/bin/python3",
                 {QStringLiteral(VISTRAND_TEST_DATA_DIR "/outside_files.py"), dir.path(), QString(group)});
    // This is also false when the process could not start, not just after two minutes.
    ASSERT_TRUE(writer.waitForFinished(120000));
    ASSERT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();
    // Output that is no JSON array becomes an empty array, which the next check catches.
    const QJsonArray cases = QJsonDocument::fromJson(writer.readAllStandardOutput()).array();
    ASSERT_FALSE(cases.isEmpty());
    int refused = 0;
    for (const QJsonValue& value : cases) {
        const QJsonObject c = value.toObject();
        const QString file = dir.filePath(c["file"].toString());
        const int page = c["page"].toInt();
        SCOPED_TRACE(c["file"].toString().toStdString() + " page " + std::to_string(page));
        // The reader hands over a raw pointer; the unique_ptr frees it at the end of each round.
        std::unique_ptr<QImage> image(FormatBridge::ReadQImage(file, page));
        if (c["expect"].isNull()) {
            EXPECT_FALSE(image) << "a damaged file gave a picture";
            // The matrix reader is called with 0, so it is tried for page 0 cases alone.
            if (page == 0) {
                cv::Mat mat;
                EXPECT_FALSE(FormatBridge::ReadImage(file, mat, 0)) << "a damaged file gave a matrix";
            }
            ++refused;
            continue;
        }
        // Stopping here keeps a null picture from being dereferenced below; the group's remaining
        // cases are then not checked.
        ASSERT_TRUE(image) << "no picture";
        QFile raw(dir.filePath(c["expect"].toString()));
        ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
        EXPECT_EQ(Compare(*image, c, raw.readAll()), std::string());
    }
    // A group needs at least four damaged cases, or the refusals would go untested unnoticed.
    EXPECT_GT(refused, 3) << "the damaged copies were not written";
}

TEST(OutsideFiles, TiffWrittenByOtherProgramsReadsAsTheyWroteIt) { CheckGroup("tiff"); }

TEST(OutsideFiles, PngJpegAndBmpWrittenByOtherProgramsReadAsTheyWroteIt) { CheckGroup("common"); }

TEST(OutsideFiles, DicomWrittenByOtherProgramsReadsAsTheyWroteIt) { CheckGroup("dicom"); }

} // namespace
