// Frame operations of the capture pipeline on small blocks: resize, burnt-in
// text, unsharp masking, flip, running average and integral, and the raw
// sequence files made from blocks (one-frame files, split, TIFF folder).
#include "FormatBridge.h"
#include "FrameBlock.h"
#include "HvImage.h"
#include "ImageAdjust.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using Block = FrameBlock;

// A flat frame stays flat under interpolation, so the value 1000 can be checked without knowing
// how the resize resamples. Both sides double, from 8 x 4 to 16 x 8, and the fields derived from
// them must follow.
TEST(FrameOperations, ResizeKeepsTheRecordAndScalesTheGeometry)
{
    Block b(8, 4);
    for (int i = 0; i < 32; ++i)
        b.Pixels<uint16_t>()[i] = 1000;
    reinterpret_cast<HVIMG*>(b.data())->exposure = 7.5;
    unsigned char* out = FormatBridge::ResizeImage(&b.Frame(), 16, 8);
    ASSERT_NE(out, nullptr);
    // The result is a single block like its source: the record in the first 1024 bytes, then the
    // pixels.
    const auto* r = reinterpret_cast<const HVIMG*>(out);
    EXPECT_EQ(r->frame.width, 16);
    EXPECT_EQ(r->frame.height, 8);
    // 16 samples of 2 bytes make a row of 32 bytes, and 8 such rows make 256.
    EXPECT_EQ(r->frame.widthStep, 32u);
    EXPECT_EQ(r->frame.imageSize, 256u);
    // The pointer inside the record must name the new block; one copied from the source would
    // dangle once that is freed.
    EXPECT_EQ(r->frame.buffer, out);
    EXPECT_EQ(r->exposure, 7.5) << "the rest of the record is kept";
    // Sample 100 is row 6, column 4 of the new picture, beyond the 32 samples the source had.
    EXPECT_EQ(reinterpret_cast<const uint16_t*>(out + 1024)[100], 1000);
    // The caller owns the returned block and releases it as an array.
    delete[] out;
    EXPECT_EQ(FormatBridge::ResizeImage(&b.Frame(), 0, 8), nullptr);
}

TEST(FrameOperations, TextFlipAverageIntegralAndSharpening)
{
    Block b(64, 32);
    FormatBridge::PutTextHVImg(&b.Frame(), "12:00:01");
    int bright = 0;
    for (int i = 0; i < 64 * 32; ++i)
        bright += b.Pixels<uint16_t>()[i] == 65535;
    EXPECT_GT(bright, 5) << "text at full scale of a 16-bit frame";

    // One byte per sample and no row padding: the pixels are exactly the last 6 bytes of the
    // block, which the comparison below relies on.
    Block f(3, 2, 1, 1, 8);
    const uint8_t rows[6] = {1, 2, 3, 4, 5, 6};
    std::memcpy(f.bytes.data() + 1024, rows, 6);
    ASSERT_TRUE(FormatBridge::FlipVertically(&f.Frame()));
    EXPECT_EQ(std::vector<uint8_t>(f.bytes.begin() + 1024, f.bytes.end()), (std::vector<uint8_t>{4, 5, 6, 1, 2, 3}));

    // The mean of three frames, and the integral capped at 12 bits.
    Block in(2, 1), avg(2, 1), sum(2, 1);
    // The running totals belong to the caller, one per sample. They start at zero and carry over
    // from call to call.
    std::vector<double> sums(2, 0.0);
    std::vector<int> isums(2, 0);
    // The first sample adds up to 10 + 20 + 31 = 61, whose third is 20.33 and is stored as 20. The
    // second reaches 6000, which the integral holds at 4095.
    for (uint16_t v : {10, 20, 31}) {
        in.Pixels<uint16_t>()[0] = v;
        in.Pixels<uint16_t>()[1] = 2000;
        ASSERT_TRUE(FormatBridge::ImageAverage(&in.Frame(), &avg.Frame(), sums.data(), 3));
        ASSERT_TRUE(FormatBridge::ImageIntegral(&in.Frame(), &sum.Frame(), isums.data(), 4095));
    }
    EXPECT_EQ(avg.Pixels<uint16_t>()[0], 20);
    EXPECT_EQ(avg.Pixels<uint16_t>()[1], 2000);
    EXPECT_EQ(sum.Pixels<uint16_t>()[0], 61);
    EXPECT_EQ(sum.Pixels<uint16_t>()[1], 4095);
    // Three samples against two: frames of different size are refused.
    Block other(3, 1);
    EXPECT_FALSE(FormatBridge::ImageAverage(&in.Frame(), &other.Frame(), sums.data(), 3));

    // Unsharp masking raises an edge and keeps flat areas.
    Block edge(16, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 16; ++x)
            edge.Pixels<uint16_t>()[y * 16 + x] = x < 8 ? 1000 : 3000;
    ImageAdjust::SharpUSM(&edge.Frame(), 1, 1.0f, 9.0);
    // Column 8 is the first bright one and column 7 the last dark one, so the overshoot must show
    // on both sides of the step.
    EXPECT_GT(edge.Pixels<uint16_t>()[8], 3000);
    EXPECT_LT(edge.Pixels<uint16_t>()[7], 1000);
}

TEST(FrameOperations, RawSequenceFilesFromBlocks)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("cap.hvr");
    // Block n starts with the sample n + 1, which later tells the split files apart.
    ASSERT_TRUE(WriteBlocks(path, 3, [](int n) {
        Block b(4, 2);
        b.Pixels<uint16_t>()[0] = uint16_t(n + 1);
        return b;
    }));
    {
        // The inner scope closes the file, so the seven extra bytes are on disk before the
        // sequence is read.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("partial", 7); // not a whole block
    }
    // Splitting writes into a folder next to the source, named after it with "_HVR", and numbers
    // the files from 1. The unfinished tail is not counted.
    EXPECT_EQ(FormatBridge::DecompressHvrImage(path), 3);
    for (int n = 1; n <= 3; ++n) {
        const QString one = dir.filePath(QString("cap_HVR/%1.hvr").arg(n));
        // 4 x 2 samples of 2 bytes are 16 bytes of pixels after the record.
        EXPECT_EQ(QFileInfo(one).size(), 1024 + 16);
        EXPECT_EQ(FormatBridge::GetHvrImageCount(one), 1);
        // The blocks' pointers (addresses of the writing process) are not kept.
        QFile file(one);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_EQ(bytes.mid(hvimg::kPointers, hvimg::kPointersEnd - hvimg::kPointers),
                  QByteArray(hvimg::kPointersEnd - hvimg::kPointers, '\0'));
        EXPECT_EQ(quint8(bytes.at(1024)), n) << "the pixels follow the record";
    }
    // The TIFF files go to a folder with the plain base name, also numbered from 1.
    EXPECT_EQ(FormatBridge::ExtractHvrToTif(path), 3);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("cap/3.tif")));

    Block wrong(4, 2);
    wrong.Frame().headerSize = 512; // records are 1024 bytes
    // The refusal must come before the file is created, so no empty file stays behind.
    EXPECT_FALSE(FormatBridge::SaveHvrImage(wrong.data(), dir.filePath("wrong.hvr")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("wrong.hvr")));
}
