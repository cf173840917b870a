// The raw-sequence reader: layout checks, frame counts, header blocks and the
// lost-frame report.

#include "FormatBridge.h"
#include "HvrFixture.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace hvrfixture;

// Each test gets a fresh temporary folder, deleted with the fixture. The tests write sequences
// there with the record helpers, patch them where needed and read them back by path.
class HvrReading : public ::testing::Test
{
protected:
    QString Path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

// A block here is 1024 + 16 * 8 = 1152 bytes, so the 500 bytes appended do not even fill a record.
TEST_F(HvrReading, FramesAreCountedAndThePartialTrailingBlockIsIgnored)
{
    const QString path = Path("seq.hvr");
    ASSERT_TRUE(WriteFile(path, {MakeRecord(16, 8), MakeRecord(16, 8, 1, 1, 1), MakeRecord(16, 8, 1, 1, 2)}));
    EXPECT_EQ(FormatBridge::GetHvrImageCount(path), 3);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(QByteArray(500, 'x'));
    f.close();
    EXPECT_EQ(FormatBridge::GetHvrImageCount(path), 3);
}

TEST_F(HvrReading, PictureOfMonoDeepAndColourFrames)
{
    struct Case
    {
        quint8 channels;
        quint8 bytes;
        QImage::Format format;
    };
    // Samples of two bytes also come out as an 8-bit grey picture; the three-channel frame keeps
    // its colour.
    const Case cases[] = {
        {1, 1, QImage::Format_Grayscale8}, {1, 2, QImage::Format_Grayscale8}, {3, 1, QImage::Format_RGB888}};
    int n = 0;
    for (const Case& c : cases) {
        const QString path = Path(QString("f%1.hvr").arg(n++));
        ASSERT_TRUE(WriteFile(path, {MakeRecord(20, 10, c.channels, c.bytes)}));
        // The reader hands over a heap object that the caller must delete.
        std::unique_ptr<QImage> image(FormatBridge::GetHvrImage(path));
        ASSERT_TRUE(image) << n;
        EXPECT_EQ(image->size(), QSize(20, 10));
        EXPECT_EQ(image->format(), c.format);
    }
}

// Every case starts from a valid 16 x 8 file and spoils one field of its record. The count, the
// picture and the header list must then all refuse the file.
TEST_F(HvrReading, RecordsWhoseSizesDoNotFitTheFileAreRefused)
{
    struct Case
    {
        const char* what;
        int offset;
        int width;
        quint32 value;
    };
    // Each entry gives the field's byte offset, its width in bytes and the bad value. A row of 16
    // one-byte samples needs a step of at least 16, for example, so 3 is too short.
    const Case cases[] = {
        {"pixel bytes beyond the end of the file", 32, 4, 0x7FFFFFF0u},
        {"row step shorter than a row", 16, 4, 3u},
        {"zero width", 12, 2, 0u},
        {"record shorter than its fields", 8, 2, 100u},
        {"three bytes per sample", 23, 1, 3u},
    };
    for (const Case& c : cases) {
        QByteArray record = MakeRecord(16, 8);
        const QString path = Path("bad.hvr");
        ASSERT_TRUE(WriteFile(path, {record}));
        QFile f(path);
        // Opening for writing alone would truncate the file; read-write keeps the other bytes.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(c.offset);
        // Only the first bytes of the value are written, which are its low-order ones on a
        // little-endian machine.
        f.write(reinterpret_cast<const char*>(&c.value), c.width);
        f.close();
        EXPECT_EQ(FormatBridge::GetHvrImageCount(path), 0) << c.what;
        EXPECT_FALSE(std::unique_ptr<QImage>(FormatBridge::GetHvrImage(path))) << c.what;
        std::vector<unsigned char*> headers;
        FormatBridge::GetHvrImageHeaderList(path, headers);
        EXPECT_TRUE(headers.empty()) << c.what;
    }
    EXPECT_FALSE(std::unique_ptr<QImage>(FormatBridge::GetHvrImage(Path("none.hvr"))));
}

TEST_F(HvrReading, HeaderBlocksAreCopiesInFrameOrder)
{
    const QString path = Path("seq.hvr");
    QByteArray second = MakeRecord(8, 4, 1, 1, 1);
    PutText(second, 408, 24, "Orvek 520");
    ASSERT_TRUE(WriteFile(path, {MakeRecord(8, 4), second}));
    std::vector<unsigned char*> headers;
    FormatBridge::GetHvrImageHeaderList(path, headers);
    ASSERT_EQ(headers.size(), 2u);
    // Byte 28 is the low byte of the frame index, 0 and 1 here, and so shows the order.
    EXPECT_EQ(headers[0][28], 0);
    EXPECT_EQ(headers[1][28], 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(headers[1] + 408), "Orvek 520");
    headers[0][28] = 9; // the caller may write into its blocks
    // Frees the blocks and also empties the list, so no dangling pointers remain in it.
    FormatBridge::FreeHvrImageHeaderList(headers);
    EXPECT_TRUE(headers.empty());
}

// Missing frames are found from jumps in the frame index. Going from 0 to 3 loses 1 and 2, and
// from 3 to 5 loses 4: three in total, with a run written as a range and a single frame as its
// number.
TEST_F(HvrReading, LostFramesAreReportedAsRuns)
{
    const QString complete = Path("complete.hvr");
    ASSERT_TRUE(WriteFile(complete, {MakeRecord(4, 4, 1, 1, 0), MakeRecord(4, 4, 1, 1, 1)}));
    EXPECT_EQ(FormatBridge::GetHvrImageLostFrameInfo(complete), "0");
    const QString gaps = Path("gaps.hvr");
    ASSERT_TRUE(
        WriteFile(gaps, {MakeRecord(4, 4, 1, 1, 0), MakeRecord(4, 4, 1, 1, 3), MakeRecord(4, 4, 1, 1, 5)}));
    EXPECT_EQ(FormatBridge::GetHvrImageLostFrameInfo(gaps), "3 (1-2; 4)");
}

} // namespace
