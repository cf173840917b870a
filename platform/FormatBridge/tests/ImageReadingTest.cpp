// Reading pictures from every supported file kind, and refusing damaged files.

#include "FormatBridge.h"
#include "HvrFixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <dcmtk/config/osconfig.h>
#include <dcmtk/dcmdata/dctk.h>
#include "MediaCodecs.h"
#include <tiffio.h>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {

using ImagePtr = std::unique_ptr<QImage>;

// The helpers create one file each in a temporary folder that goes away with the fixture. Those
// that return the full path can be called right inside a read call.
class FormatBridgeReading : public ::testing::Test
{
protected:
    QString Path(const QString& name) const { return dir.filePath(name); }

    // The return type has to be void because ASSERT_TRUE leaves the function with a plain return;
    // the helpers that return a path use EXPECT instead.
    void WriteBytes(const QString& name, const QByteArray& bytes) const
    {
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QString WriteColourImage(const QString& name, int w, int h) const
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(QColor(10, 200, 30));
        // Qt picks the file format from the name's suffix, so the same helper serves PNG, JPEG and
        // BMP.
        EXPECT_TRUE(image.save(Path(name)));
        return Path(name);
    }

    // A two-page TIFF of 16-bit grey samples, a ramp on page 0, page 1 half as wide.
    QString WriteDeepTiff(const QString& name) const
    {
        TIFF* tif = TIFFOpen(QFile::encodeName(Path(name)).constData(), "w");
        EXPECT_NE(tif, nullptr);
        for (int page = 0; page < 2; ++page) {
            const uint32_t w = page == 0 ? 64 : 32;
            const uint32_t h = 16;
            TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, w);
            TIFFSetField(tif, TIFFTAG_IMAGELENGTH, h);
            TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 1);
            TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 16);
            TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
            TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
            // With 16 rows, each page is stored in four strips.
            TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, 4);
            std::vector<uint16_t> row(w);
            for (uint32_t y = 0; y < h; ++y) {
                // Page 0 runs from 1000 to 1000 + 63 * 40 = 3520, a small part of the 16-bit
                // range, so a reader that does not stretch it gives a nearly black picture.
                for (uint32_t x = 0; x < w; ++x)
                    row[x] = uint16_t(1000 + x * 40);
                TIFFWriteScanline(tif, row.data(), y, 0);
            }
            // Finishes the current page and starts the next; without it the second round would
            // change the tags of the first page.
            TIFFWriteDirectory(tif);
        }
        TIFFClose(tif);
        return Path(name);
    }

    // Writes an uncompressed single-channel image. The samples rise by 3 or by 300 from pixel to
    // pixel, row after row, and wrap around in larger pictures.
    QString WriteDicom(const QString& name, int w, int h, int bits) const
    {
        DcmFileFormat file;
        DcmDataset* ds = file.getDataset();
        // DCMTK takes the class and instance for the file's meta header from these two elements.
        ds->putAndInsertString(DCM_SOPClassUID, UID_SecondaryCaptureImageStorage);
        ds->putAndInsertString(DCM_SOPInstanceUID, "1.2.3.4.5");
        ds->putAndInsertString(DCM_PhotometricInterpretation, "MONOCHROME2");
        ds->putAndInsertUint16(DCM_SamplesPerPixel, 1);
        ds->putAndInsertUint16(DCM_Rows, Uint16(h));
        ds->putAndInsertUint16(DCM_Columns, Uint16(w));
        ds->putAndInsertUint16(DCM_BitsAllocated, Uint16(bits));
        ds->putAndInsertUint16(DCM_BitsStored, Uint16(bits));
        // Bit positions count from zero, so the top bit is 7 or 15.
        ds->putAndInsertUint16(DCM_HighBit, Uint16(bits - 1));
        ds->putAndInsertUint16(DCM_PixelRepresentation, 0);
        if (bits == 8) {
            std::vector<Uint8> px(size_t(w * h));
            for (size_t i = 0; i < px.size(); ++i)
                px[i] = Uint8(i * 3);
            // DCMTK copies the samples into the element, so the local vector may go out of scope
            // before the file is saved.
            ds->putAndInsertUint8Array(DCM_PixelData, px.data(), px.size());
        } else {
            std::vector<Uint16> px(size_t(w * h));
            for (size_t i = 0; i < px.size(); ++i)
                px[i] = Uint16(i * 300);
            ds->putAndInsertUint16Array(DCM_PixelData, px.data(), px.size());
        }
        EXPECT_TRUE(
            file.saveFile(QFile::encodeName(Path(name)).constData(), EXS_LittleEndianExplicit).good());
        return Path(name);
    }

    QTemporaryDir dir;
};

TEST_F(FormatBridgeReading, CommonFormatsGiveTheirPictureAtFullSize)
{
    // Only sizes are compared: JPEG is lossy, so the exact fill colour cannot be expected from
    // every format here.
    for (const char* name : {"a.png", "b.jpg", "c.bmp", "d.jpeg"}) {
        ImagePtr image(FormatBridge::ReadQImage(WriteColourImage(name, 40, 30), 0));
        ASSERT_TRUE(image) << name;
        EXPECT_EQ(image->size(), QSize(40, 30)) << name;
    }
}

// The stretch uses the range found in the page, not that of the sample type. Scaled by 65535, the
// brightest sample 3520 would come out at about 13 instead of 255.
TEST_F(FormatBridgeReading, DeepTiffIsStretchedAndPagesAreSelectable)
{
    const QString path = WriteDeepTiff("deep.tif");
    ImagePtr page0(FormatBridge::ReadQImage(path, 0));
    ASSERT_TRUE(page0);
    EXPECT_EQ(page0->size(), QSize(64, 16));
    // The ramp's minimum becomes black and its maximum white.
    EXPECT_EQ(qGray(page0->pixel(0, 0)), 0);
    EXPECT_EQ(qGray(page0->pixel(63, 0)), 255);
    ImagePtr page1(FormatBridge::ReadQImage(path, 1));
    ASSERT_TRUE(page1);
    EXPECT_EQ(page1->width(), 32);
    // The file has pages 0 and 1; an index past the last gives no picture rather than the nearest
    // page.
    EXPECT_FALSE(ImagePtr(FormatBridge::ReadQImage(path, 5)));
}

TEST_F(FormatBridgeReading, ColourAndFloatTiffWrittenByOpenCvAreRead)
{
    cv::Mat colour(20, 30, CV_8UC3, cv::Scalar(255, 0, 0)); // blue in BGR
    ASSERT_TRUE(mediacodecs::WriteImage(Path("colour.tiff").toStdString(), colour));
    ImagePtr image(FormatBridge::ReadQImage(Path("colour.tiff"), 0));
    ASSERT_TRUE(image);
    // OpenCV keeps blue first and QImage red first, so a missing swap would show up as pure red.
    EXPECT_EQ(QColor(image->pixel(3, 3)), QColor(0, 0, 255));

    // The columns rise from -3.0 to 21.5, with fractions and values below zero. The largest must
    // still become white.
    cv::Mat spectrum(4, 50, CV_32F);
    for (int x = 0; x < 50; ++x)
        spectrum.col(x).setTo(float(x) * 0.5f - 3.0f);
    ASSERT_TRUE(mediacodecs::WriteImage(Path("float.tif").toStdString(), spectrum));
    ImagePtr deep(FormatBridge::ReadQImage(Path("float.tif"), 0));
    ASSERT_TRUE(deep);
    EXPECT_EQ(qGray(deep->pixel(49, 0)), 255);
}

// Each kind of reader gets content it cannot decode and must answer with null. The suffixes differ
// so that several decoders are tried.
TEST_F(FormatBridgeReading, EmptyDamagedAndMissingFilesGiveNoPicture)
{
    WriteBytes("zero.png", QByteArray());
    // The first four bytes are a real little-endian TIFF signature, so the failure comes after the
    // signature. The explicit length 30 is needed because the text contains a zero byte.
    WriteBytes("junk.tif", QByteArray("II*\0garbage-that-is-not-a-tiff", 30));
    WriteBytes("junk.png", QByteArray(200, 'x'));
    WriteBytes("junk.dcm", QByteArray(300, '\1'));
    WriteBytes("junk.spe", QByteArray(5000, '\0'));
    WriteBytes("junk.avi", QByteArray(100, 'v'));
    for (const char* name :
         {"zero.png", "junk.tif", "junk.png", "junk.dcm", "junk.spe", "junk.avi", "missing.tif"})
        EXPECT_FALSE(ImagePtr(FormatBridge::ReadQImage(Path(name), 0))) << name;
    EXPECT_FALSE(ImagePtr(FormatBridge::ReadQImage(dir.path(), 0))) << "a folder is not an image";
}

// Page 0 alone holds 64 * 16 * 2 = 2048 bytes of samples, so 600 bytes cannot contain it. No
// partly filled picture may come back.
TEST_F(FormatBridgeReading, TruncatedTiffGivesNoPicture)
{
    QFile f(WriteDeepTiff("cut.tif"));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const QByteArray head = f.read(600);
    // Shrinking an open file also moves its position back to the new end, so the saved head is
    // written from byte 0.
    f.resize(0);
    f.write(head);
    f.close();
    EXPECT_FALSE(ImagePtr(FormatBridge::ReadQImage(f.fileName(), 0)));
}

// The 8-bit file goes through the DICOM entry point and the 16-bit one through the general reader,
// so both ways are covered.
TEST_F(FormatBridgeReading, DicomEightAndSixteenBit)
{
    ImagePtr eight(FormatBridge::GetDicomImage(WriteDicom("a.dcm", 8, 6, 8)));
    ASSERT_TRUE(eight);
    EXPECT_EQ(eight->size(), QSize(8, 6));
    ImagePtr sixteen(FormatBridge::ReadQImage(WriteDicom("b.dcm", 10, 5, 16), 0));
    ASSERT_TRUE(sixteen);
    EXPECT_EQ(sixteen->size(), QSize(10, 5));
    EXPECT_EQ(qGray(sixteen->pixel(0, 0)), 0);
    // The last of the 50 samples is 49 * 300 = 14700, the maximum of the picture, and therefore
    // white.
    EXPECT_EQ(qGray(sixteen->pixel(9, 4)), 255);
}

TEST_F(FormatBridgeReading, DicomWithTruncatedPixelDataGivesNoPicture)
{
    QFile f(WriteDicom("cut.dcm", 64, 64, 16));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // The pixel data comes last in the file and takes 64 * 64 * 2 = 8192 bytes. The cut leaves
    // 4192 of them while the header still announces them all.
    f.resize(f.size() - 4000);
    f.close();
    EXPECT_FALSE(ImagePtr(FormatBridge::GetDicomImage(f.fileName())));
}

TEST_F(FormatBridgeReading, VideoGivesItsFirstFrame)
{
    mediacodecs::VideoSink writer;
    ASSERT_TRUE(writer.Open(Path("clip.avi").toStdString(), mediacodecs::FourCC('M', 'J', 'P', 'G'), 10,
                            cv::Size(32, 24), true));
    // The size above is given as width and height, the matrix as rows and columns. The frames are
    // red in blue, green, red order.
    for (int i = 0; i < 3; ++i)
        writer.Write(cv::Mat(24, 32, CV_8UC3, cv::Scalar(0, 0, 200)));
    // Finishes the file; it has to be complete before it is opened for reading.
    writer.Release();
    ImagePtr frame(FormatBridge::GetVideoFrame(Path("clip.avi")));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->size(), QSize(32, 24));
    // Motion JPEG is lossy, so the red of 200 is only checked against a lower bound.
    EXPECT_GT(qRed(frame->pixel(16, 12)), 150);
}

TEST_F(FormatBridgeReading, SizeMatchingComparesEveryImage)
{
    const QString a = WriteColourImage("a.png", 40, 30);
    const QString b = WriteColourImage("b.bmp", 40, 30);
    const QString c = WriteColourImage("c.png", 41, 30);
    EXPECT_TRUE(FormatBridge::IsImageSizeMatched({a, b}));
    // The third picture is one pixel wider, so comparing just the first two would miss it.
    EXPECT_FALSE(FormatBridge::IsImageSizeMatched({a, b, c}));
    // A file that cannot be read counts as a mismatch.
    EXPECT_FALSE(FormatBridge::IsImageSizeMatched({a, Path("missing.png")}));
    ASSERT_TRUE(hvrfixture::WriteFile(Path("s.hvr"), {hvrfixture::MakeRecord(40, 30)}));
    EXPECT_TRUE(FormatBridge::IsImageSizeMatched({a, Path("s.hvr")}));
}

// All files are written before the threads start, and the path list is only read while they run.
// Four threads reading five files twice must give 40 pictures.
TEST_F(FormatBridgeReading, PicturesCanBeReadFromSeveralThreadsAtOnce)
{
    QStringList paths{WriteDeepTiff("t.tif"), WriteColourImage("p.png", 64, 48),
                      WriteColourImage("j.jpg", 64, 48), WriteDicom("d.dcm", 32, 32, 16)};
    ASSERT_TRUE(hvrfixture::WriteFile(Path("h.hvr"), {hvrfixture::MakeRecord(32, 8, 1, 2)}));
    paths << Path("h.hvr");
    // The threads add to one shared counter, so it has to be atomic.
    std::atomic<int> decoded{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&paths, &decoded] {
            for (int round = 0; round < 2; ++round) {
                for (const QString& p : paths)
                    decoded += ImagePtr(FormatBridge::ReadQImage(p, 0)) ? 1 : 0;
            }
        });
    }
    // Every thread must be joined before the counter is read and before the list they refer to
    // goes away.
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(decoded.load(), 4 * 2 * paths.size());
}

} // namespace
