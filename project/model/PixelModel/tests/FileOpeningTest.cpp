// Opening still images and multi-frame files written by independent tools.
#include "PixelModel.h"

#include "ModelTestSupport.h"

#include "FormatBridge.h"
#include "PrismDoc.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "MediaCodecs.h"
#include <opencv2/imgproc.hpp>

namespace {

// Checks that PixelModel reads pictures and frame sequences as they were written. Each test fills
// a temporary directory of its own with files made by Python, by PrismDoc or by hand, and opens
// them by path through SetImage. It then compares the matrix, the frame count, the depth and the
// text of single pixels with values worked out from the formula that produced the file. SetImage
// with an index switches frames and refuses an index outside the sequence. The last tests cover
// unreadable files, a matrix passed in place of a path, and saving.
class FileOpening : public ::testing::Test
{
protected:
    QString Path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

// numpy arrays written by tifffile and imageio; the same arrays are printed
// as hexadecimal bytes so that the test compares every sample.
const char* kWriteFiles = R"(
import sys, numpy as np, tifffile, imageio
d = sys.argv[1]
y, x = np.mgrid[0:40, 0:50]
pages = np.stack([((x * 3 + y * 5 + k * 1000) * 7) % 65536 for k in range(3)]).astype(np.uint16)
tifffile.imwrite(d + '/stack.tif', pages, photometric='minisblack')
rgb = np.stack([(x * 5) % 256, (y * 6) % 256, ((x + y) * 2) % 256], axis=-1).astype(np.uint8)
imageio.imwrite(d + '/colour.png', rgb)
grey = ((x * 4 + y * 3) % 256).astype(np.uint8)
imageio.imwrite(d + '/grey.png', grey)
imageio.imwrite(d + '/photo.jpg', rgb, quality=95)
deep = (x * 1000 + y * 7).astype(np.uint16)
imageio.imwrite(d + '/deep.png', deep)
print(pages.tobytes().hex())
print(rgb.tobytes().hex())
)";

// A length that doesn't match the wanted shape gives an empty matrix, so a caller can detect cut
// output before it compares samples. QByteArray::fromHex skips characters that aren't hexadecimal
// digits, so a line ending does no harm.
cv::Mat FromHex(const QString& hex, int rows, int cols, int type)
{
    const QByteArray bytes = QByteArray::fromHex(hex.toLatin1());
    cv::Mat m(rows, cols, type);
    if (size_t(bytes.size()) != m.total() * m.elemSize())
        return cv::Mat();
    // One copy is enough because a freshly allocated cv::Mat is continuous, with no padding
    // between its rows.
    std::memcpy(m.data, bytes.constData(), size_t(bytes.size()));
    return m;
}

} // namespace

TEST_F(FileOpening, FilesWrittenByTifffileAndImageioOpenWithTheirPixels)
{
    // The script prints one line per array: out[0] holds the TIFF pages and out[1] the colour
    // picture.
    const QStringList out = RunPython(kWriteFiles, {dir.path()}).split('\n');
    ASSERT_GE(out.size(), 2) << out.join('\n').toStdString();
    ASSERT_FALSE(out[0].startsWith("FAILED")) << out.join('\n').toStdString();

    // Multi-page 16-bit TIFF: three frames, each sample as written.
    PixelModel tiff;
    EXPECT_TRUE(tiff.SetImage(Path("stack.tif"), QImage(), nullptr));
    ASSERT_EQ(tiff.GetFrameCount(), 3);
    EXPECT_EQ(tiff.GetLeftLevel(), 0);
    EXPECT_EQ(tiff.GetRightLevel(), 65535);
    // The pages lie one below the other in a matrix of 120 rows, so page k covers rows k * 40 to k
    // * 40 + 39.
    const cv::Mat pages = FromHex(out[0], 3 * 40, 50, CV_16UC1);
    ASSERT_FALSE(pages.empty());
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(tiff.SetImage(k));
        EXPECT_TRUE(SameMat(*tiff.GetCurMat(), pages.rowRange(k * 40, k * 40 + 40))) << "page " << k;
        // Choosing a frame replaces the backup as well, so an undo can't bring back the frame
        // before it.
        EXPECT_TRUE(SameMat(*tiff.GetBakMat(), *tiff.GetCurMat()));
    }
    // Valid indexes run from 0 to 2. The frame count itself is already out of range.
    EXPECT_FALSE(tiff.SetImage(3));
    EXPECT_FALSE(tiff.SetImage(-1));
    EXPECT_EQ(tiff.GetImageType(), "Mono 16bpp");
    EXPECT_EQ(tiff.GetActualDepth(), 16);
    EXPECT_EQ(tiff.GetBakMatPixelSize(), 2);

    // PNG colour: red, green, blue in the file, blue, green, red in the matrix.
    PixelModel png;
    png.SetImage(Path("colour.png"), QImage(), nullptr);
    const cv::Mat rgb = FromHex(out[1], 40, 50, CV_8UC3);
    cv::Mat bgr;
    cv::cvtColor(rgb, bgr, cv::COLOR_RGB2BGR);
    EXPECT_TRUE(SameMat(*png.GetCurMat(), bgr));
    // A still picture counts 0 frames, not 1.
    EXPECT_EQ(png.GetFrameCount(), 0);
    EXPECT_EQ(png.GetImageType(), "Color 8bpp");
    // The text lists red first although the matrix stores blue first: at x = 3, y = 2 red is 3 * 5
    // = 15, green 2 * 6 = 12 and blue (3 + 2) * 2 = 10.
    EXPECT_EQ(png.GetPixelString(QPointF(3, 2)), QString("(%1, %2, %3)").arg(15).arg(12).arg(10));

    PixelModel grey;
    grey.SetImage(Path("grey.png"), QImage(), nullptr);
    EXPECT_EQ(grey.GetImageType(), "Mono 8bpp");
    // Fractions of the position are cut, not rounded: (2.9, 1.2) reads pixel (2, 1), 2 * 4 + 1 * 3
    // = 11. Rounding would read pixel (3, 1) and give 15.
    EXPECT_EQ(grey.GetPixelString(QPointF(2.9, 1.2)), "11");
    EXPECT_EQ(grey.GetRightLevel(), 255);

    PixelModel deep;
    deep.SetImage(Path("deep.png"), QImage(), nullptr);
    EXPECT_EQ(deep.GetImageType(), "Mono 16bpp");
    // 30 * 1000 + 4 * 7 = 30028, a value that would not survive a reduction to 8 bits.
    EXPECT_EQ(deep.GetPixelString(QPointF(30, 4)), "30028");

    // JPEG is lossy: close to the written colours.
    PixelModel jpeg;
    jpeg.SetImage(Path("photo.jpg"), QImage(), nullptr);
    ASSERT_EQ(jpeg.GetCurMat()->type(), CV_8UC3);
    // NORM_L1 sums the absolute differences of all channels. Divided by the pixels and by 3 it is
    // the mean error per sample.
    EXPECT_LT(cv::norm(*jpeg.GetCurMat(), bgr, cv::NORM_L1) / bgr.total() / 3, 4.0);
}

TEST_F(FileOpening, SpeFramesAndExpansionTextComeFromTheFile)
{
    const QString base = Path("spectra");
    {
        // The inner block ends the life of the document before the model opens the file.
        PrismDoc doc;
        ASSERT_TRUE(doc.CreatePrismDoc(base));
        // 6 columns by 4 rows, which is why each frame has 24 values. Value i belongs to column i
        // % 6 of row i / 6.
        doc.SetMetadata(6, 4);
        doc.SetXCalibrationExpansion("x*2+1");
        for (int k = 0; k < 2; ++k) {
            std::vector<int> values(24);
            for (int i = 0; i < 24; ++i)
                values[size_t(i)] = i * 100 - k * 7;
            values[1] = 12345678; // a sum of many rows: more than six digits
            ASSERT_TRUE(doc.AddFrame(values.data()));
        }
        ASSERT_TRUE(doc.ClosePrismDoc());
    }
    PixelModel model;
    model.SetImage(base + ".spe", QImage(), nullptr);
    ASSERT_EQ(model.GetFrameCount(), 2);
    EXPECT_EQ(model.GetExpansionArea(), "x*2+1");
    EXPECT_EQ(model.GetCurMat()->type(), CV_32SC1);
    // Row 3, column 5 is value 3 * 6 + 5 = 23, so 2300. The second frame holds 7 less.
    EXPECT_EQ(model.GetCurMat()->at<int>(3, 5), 2300);
    EXPECT_EQ(model.GetActualDepth(), 32);
    EXPECT_EQ(model.GetPixelString(QPointF(1, 0)), "12345678") << "every digit of the value";
    EXPECT_EQ(model.GetPixelString(QPointF(0, 1)), "600");
    ASSERT_TRUE(model.SetImage(1));
    EXPECT_EQ(model.GetCurMat()->at<int>(3, 5), 2293);

    // An upper-case suffix is read as one picture, not as frames.
    ASSERT_TRUE(QFile::copy(base + ".spe", Path("upper.SPE")));
    PixelModel upper;
    upper.SetImage(Path("upper.SPE"), QImage(), nullptr);
    EXPECT_EQ(upper.GetFrameCount(), 0);
    EXPECT_EQ(upper.GetExpansionArea(), "");
    ASSERT_FALSE(upper.GetCurMat()->empty());
    EXPECT_EQ(upper.GetCurMat()->at<int>(3, 5), 2300);
}

namespace {

// A raw sequence written with Python's struct module in the capture
// pipeline's record layout (1024-byte records).
const char* kWriteHvr = R"(
import sys, struct
path, w, h, depth, frames, extra = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5]), int(sys.argv[6])
step = w * 2
with open(path, 'wb') as f:
    for k in range(frames):
        r = bytearray(1024)
        struct.pack_into('<H', r, 8, 1024)
        struct.pack_into('<HHI', r, 12, w, h, step)
        struct.pack_into('<BxBB', r, 20, depth, 1, 2)
        struct.pack_into('<III', r, 28, k, step * h, 1)
        r[840] = depth
        f.write(r)
        f.write(b''.join(struct.pack('<H', (x + y * w + k * 100) % 4096) for y in range(h) for x in range(w)))
    f.write(b'\0' * extra)
)";

} // namespace

TEST_F(FileOpening, RawSequenceFramesAndDepthComeFromTheRecords)
{
    // Each record takes 1024 + 9 * 5 * 2 = 1114 bytes, so the 100 extra bytes can't hold a fourth
    // one.
    ASSERT_FALSE(RunPython(kWriteHvr, {Path("seq.hvr"), "9", "5", "12", "3", "100"}).startsWith("FAILED"));
    PixelModel model;
    model.SetImage(Path("seq.hvr"), QImage(), nullptr);
    ASSERT_EQ(model.GetFrameCount(), 3); // the trailing partial block is ignored
    EXPECT_EQ(model.GetActualDepth(), 12);
    EXPECT_EQ(model.GetImageType(), "Mono 16bpp");
    // The sample at row 4, column 8 is 8 + 4 * 9 = 44. Each later frame adds 100, hence 200 more
    // in frame 2.
    EXPECT_EQ(model.GetCurMat()->at<ushort>(4, 8), 4 * 9 + 8);
    ASSERT_TRUE(model.SetImage(2));
    EXPECT_EQ(model.GetCurMat()->at<ushort>(4, 8), 4 * 9 + 8 + 200);
}

TEST_F(FileOpening, DamagedOrMissingFilesLeaveAnEmptyModelThatRefusesFrames)
{
    // A record claiming a frame larger than the file.
    ASSERT_FALSE(RunPython(kWriteHvr, {Path("short.hvr"), "9", "5", "12", "1", "0"}).startsWith("FAILED"));
    QFile file(Path("short.hvr"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Offset 14 holds the height, just after the width at 12. The low byte comes first, so ff 7f
    // makes 32767 rows.
    file.seek(14);
    const char rows[2] = {char(0xff), 0x7f};
    file.write(rows, 2);
    // Offset 32 holds the byte size of the frame. It becomes 0x10000000, about 268 million, in a
    // file of 1114 bytes.
    file.seek(32);
    const char size[4] = {0, 0, 0, 0x10};
    file.write(size, 4);
    file.close();

    QFile text(Path("notes.tif"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture at all");
    text.close();

    NotifyCounter notes;
    for (const QString& name : {QString("short.hvr"), QString("notes.tif"), QString("missing.png"),
                                QString("missing.spe")}) {
        PixelModel model;
        // SetImage returns true even when nothing could be read. The empty matrix is what tells a
        // caller that opening failed.
        EXPECT_TRUE(model.SetImage(Path(name), QImage(), nullptr)) << name.toStdString();
        EXPECT_TRUE(model.GetCurMat()->empty()) << name.toStdString();
        EXPECT_FALSE(model.SetImage(0)) << name.toStdString();
        EXPECT_EQ(model.GetRightLevel(), 255);
        model.PaintCurrentImage();
    }
    EXPECT_EQ(notes.Count(NotifyId::ImageRepainted), 0);
}

TEST_F(FileOpening, EmptyPathTakesACloneOfTheGivenMatrixAndSaveReportsTheResult)
{
    cv::Mat source = Pattern(12, 8, CV_8UC3);
    PixelModel model;
    model.SetImage(QString(), QImage(), &source);
    // A matrix handed in counts as a change, although nothing has been processed yet.
    EXPECT_TRUE(model.IsImageChanged());
    EXPECT_TRUE(SameMat(*model.GetCurMat(), source));
    source.setTo(cv::Scalar::all(0));
    EXPECT_FALSE(SameMat(*model.GetCurMat(), source)); // a clone, not shared

    EXPECT_TRUE(model.SaveImage(Path("saved.png")));
    // PNG is lossless, so the file must read back with the very same samples.
    EXPECT_TRUE(SameMat(mediacodecs::ReadImage(Path("saved.png").toStdString(), cv::IMREAD_UNCHANGED), *model.GetCurMat()));
    EXPECT_FALSE(model.SaveImage(Path("no/such/folder/saved.png")));
    EXPECT_FALSE(model.SaveImage(Path("saved.unknownsuffix")));
}
