// Files whose headers claim far more pixels than their data can hold are
// refused before a picture of that size is allocated; large but genuinely
// compressible files written by libtiff, Qt and libjpeg still open.
#include "FormatBridge.h"
#include "PrismDoc.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

#include <opencv2/core.hpp>

#include <tiffio.h>

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

// The sanitizers' allocation hooks, present in the sanitizer test trees.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*)) __attribute__((weak));

namespace {

// Shared between LargestAllocation, which resets them and sets the window, and NoteMalloc, which
// may run on whatever thread allocates. The hooks stay installed after a measurement, so this flag
// is what limits recording to the time `work` runs.
std::atomic<bool> watching{false};
std::atomic<size_t> largest{0};

// Runs inside the allocator, so it must not allocate itself; it touches nothing but the two
// atomics.
void NoteMalloc(const volatile void*, size_t size)
{
    if (!watching.load(std::memory_order_relaxed))
        return;
    size_t seen = largest.load(std::memory_order_relaxed);
    // A failed exchange reloads `seen` with the current maximum, so the loop ends as soon as
    // another thread has recorded something at least as large, and the maximum never goes down.
    while (size > seen && !largest.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {
    }
}

// The installer takes a pair of callbacks. Frees do not matter here because the size of single
// requests is measured, not the memory in use.
void NoteFree(const volatile void*) {}

// The largest single allocation while `work` runs; -1 without the hooks.
qint64 LargestAllocation(const std::function<void()>& work)
{
    // The weak symbol has a null address in a build without a sanitizer, so it is tested before
    // the call. Being a local static, the installation happens once, at the first measurement,
    // however many follow.
    static const bool hooked = __sanitizer_install_malloc_and_free_hooks &&
                               __sanitizer_install_malloc_and_free_hooks(NoteMalloc, NoteFree) != 0;
    // The maximum is cleared before the flag goes up; the other way round, a request noted in
    // between would be lost.
    largest = 0;
    watching = true;
    work();
    watching = false;
    // With -1 an upper-bound check on the result passes, so without the hooks the tests still
    // check the refusals but not the memory.
    return hooked ? qint64(largest.load()) : -1;
}

// 16 MiB, 16777216 bytes: far above what reading a header takes and far below the claimed
// pictures, of which an 8000 x 8000 grey one already needs 64000000 bytes.
constexpr qint64 kSmallAllocation = qint64(16) << 20;

// A classic little-endian TIFF: `data` at offset 8, then one directory per
// entry of `pages` (tags of type SHORT or LONG; longer value lists follow the
// directory).
struct Tag
{
    // The values are kept as 32 bits whatever the type; BuildTiff narrows them to two bytes for
    // SHORT and writes four for any other type, so a SHORT value above 65535 would be cut.
    uint16_t id;
    uint16_t type;
    std::vector<uint32_t> values;
};

// Tags are written in the order given, and TIFF wants them ascending by id, so the caller has to
// sort them. Strip and tile offsets are the caller's too: 8 is the first byte of `data`.
QByteArray BuildTiff(const QByteArray& data, const std::vector<std::vector<Tag>>& pages)
{
    // The length is passed because the literal contains zero bytes and would otherwise end after
    // "II*". The last four bytes are the offset of the first directory, filled in through `link`.
    QByteArray out("II*\0\0\0\0\0", 8);
    out += data;
    auto put16 = [](QByteArray& b, uint16_t v) { b.append(char(v & 0xFF)).append(char(v >> 8)); };
    auto put32 = [&](QByteArray& b, uint32_t v) {
        put16(b, uint16_t(v & 0xFFFF));
        put16(b, uint16_t(v >> 16));
    };
    auto patch32 = [](QByteArray& b, int at, uint32_t v) { qToLittleEndian<quint32>(v, b.data() + at); };
    int link = 4; // where the offset of the next directory goes
    for (const std::vector<Tag>& tags : pages) {
        // TIFF directories begin on an even offset, so odd data gets a padding byte. With 64 bytes
        // of data the first directory starts at 72 and needs none.
        if (out.size() % 2)
            out.append('\0');
        patch32(out, link, uint32_t(out.size()));
        const int start = out.size();
        put16(out, uint16_t(tags.size()));
        // File offset of the first byte behind this directory: two bytes of entry count, twelve
        // per entry, four for the next link. Nine tags at 72 give 72 + 2 + 108 + 4 = 186.
        int extra = start + 2 + int(tags.size()) * 12 + 4;
        QByteArray values;
        for (const Tag& tag : tags) {
            put16(out, tag.id);
            put16(out, tag.type);
            put32(out, uint32_t(tag.values.size()));
            const int width = tag.type == TIFF_SHORT ? 2 : 4;
            QByteArray packed;
            for (uint32_t v : tag.values)
                width == 2 ? put16(packed, uint16_t(v)) : put32(packed, v);
            // An entry has four bytes for its values: one SHORT or LONG, or two SHORTs, sit there
            // directly, padded with zeros at the end. Three SHORTs take six bytes, so the entry
            // holds an offset into the block behind the directory instead.
            if (packed.size() <= 4) {
                out += packed + QByteArray(4 - packed.size(), '\0');
            } else {
                put32(out, uint32_t(extra + values.size()));
                values += packed;
            }
        }
        // The zero written here ends the chain of directories; if another page follows, the next
        // round overwrites it with that page's offset.
        link = out.size();
        put32(out, 0);
        // Has to come straight after the link, since the offsets stored in the entries were
        // counted from `extra`.
        out += values;
    }
    return out;
}

std::vector<Tag> PageTags(uint32_t width, uint32_t height, uint16_t bits, uint16_t compression,
                          const std::vector<uint32_t>& offsets, const std::vector<uint32_t>& counts,
                          uint32_t rowsPerStrip)
{
    // In ascending id order, as BuildTiff needs. The tests also change entries by position: 4 is
    // the photometric tag, 5 the strip offsets, 6 the samples per pixel, 7 the rows per strip and
    // 8 the strip byte counts, so a tag inserted here shifts those edits.
    return {{TIFFTAG_IMAGEWIDTH, TIFF_LONG, {width}},
            {TIFFTAG_IMAGELENGTH, TIFF_LONG, {height}},
            {TIFFTAG_BITSPERSAMPLE, TIFF_SHORT, {bits}},
            {TIFFTAG_COMPRESSION, TIFF_SHORT, {compression}},
            {TIFFTAG_PHOTOMETRIC, TIFF_SHORT, {PHOTOMETRIC_MINISBLACK}},
            {TIFFTAG_STRIPOFFSETS, TIFF_LONG, offsets},
            {TIFFTAG_SAMPLESPERPIXEL, TIFF_SHORT, {1}},
            {TIFFTAG_ROWSPERSTRIP, TIFF_LONG, {rowsPerStrip}},
            {TIFFTAG_STRIPBYTECOUNTS, TIFF_LONG, counts}};
}

QByteArray ZeroBytes(int n)
{
    return QByteArray(n, '\0');
}

// A uniform JPEG written by libjpeg: grey or YCbCr 4:2:0, optionally
// progressive or arithmetic-coded.
QByteArray WriteJpeg(int width, int height, int components, bool progressive, bool arithmetic)
{
    jpeg_compress_struct cinfo;
    jpeg_error_mgr errors;
    // The error manager must be in place before the compressor is created, since creation can
    // already report errors. The standard one ends the process on a fatal error, so no return
    // codes are checked below.
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Starting from a null buffer and size 0, libjpeg allocates the memory and replaces it as the
    // output grows; the final block is this function's to free.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.input_components = components;
    cinfo.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    // Reads the input colour space, so that must be set first. For RGB input it selects YCbCr with
    // the chroma halved both ways, which gives the 4:2:0 layout; the progression and arithmetic
    // settings then go on top of these defaults.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE);
    if (progressive)
        jpeg_simple_progression(&cinfo);
    cinfo.arith_code = arithmetic ? TRUE : FALSE;
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<JSAMPLE> row(size_t(width) * size_t(components), JSAMPLE(90));
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    // Writes out what is still pending and sets `buffer` and `size` to their final values, so the
    // copy is taken after it and before the free.
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    const QByteArray out(reinterpret_cast<const char*>(buffer), int(size));
    std::free(buffer);
    return out;
}

// The same JPEG with the frame header claiming another size.
QByteArray ClaimSize(QByteArray jpeg, int width, int height)
{
    // Starts behind the two-byte start marker. The bound keeps the last byte written, i + 8,
    // inside the data.
    for (int i = 2; i + 9 < jpeg.size(); ++i) {
        const auto marker = uchar(jpeg[i + 1]);
        // C0 to CF are the frame headers of the different coding modes, except C4 (Huffman
        // tables), C8 (reserved) and CC (arithmetic conditioning).
        if (uchar(jpeg[i]) == 0xFF && marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
            marker != 0xCC) {
            // Behind the marker come two bytes of length and one of precision, then height before
            // width, both big-endian: 64772 x 2055 is stored as FD 04 08 07. The coded pixels stay
            // those of the small picture.
            qToBigEndian<quint16>(quint16(height), jpeg.data() + i + 5);
            qToBigEndian<quint16>(quint16(width), jpeg.data() + i + 7);
            return jpeg;
        }
    }
    ADD_FAILURE() << "no frame header";
    return jpeg;
}

// A PNG whose IHDR claims another size (its checksum made anew).
QByteArray ClaimPngSize(QByteArray png, quint32 width, quint32 height)
{
    // Eight bytes of signature, four of chunk length and four of chunk type put the width at 16
    // and the height at 20.
    qToBigEndian<quint32>(width, png.data() + 16);
    qToBigEndian<quint32>(height, png.data() + 20);
    // The PNG checksum, CRC-32 computed bit by bit over the 17 bytes from 12 to 28, so it has to
    // follow the size change. With a stale checksum a decoder could reject the file for that
    // reason, and the claimed size would go untested.
    quint32 crc = 0xFFFFFFFFu;
    for (int i = 12; i < 29; ++i) { // chunk type and data
        crc ^= uchar(png[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    qToBigEndian<quint32>(~crc, png.data() + 29);
    return png;
}

// Each test gets a temporary directory of its own, removed with the fixture. Inside a test,
// writing a name again replaces the earlier file.
class ClaimedSize : public ::testing::Test
{
protected:
    QString Write(const QString& name, const QByteArray& bytes) const
    {
        // The file is closed when `f` goes out of scope on return, so the bytes are on disk before
        // a reader opens the path.
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }

    // Every reader of the file refuses it without a large allocation.
    void ExpectRefusedCheaply(const QString& path, int page) const
    {
        // All readers run inside one measurement, so the figure is the largest request of any of
        // them. ReadQImage hands its picture over to the caller, hence the unique_ptr that frees
        // one returned against expectation.
        const qint64 most = LargestAllocation([&] {
            EXPECT_EQ(std::unique_ptr<QImage>(FormatBridge::ReadQImage(path, page)), nullptr);
            cv::Mat mat;
            if (page == 0) {
                EXPECT_FALSE(FormatBridge::ReadImage(path, mat, 0));
            }
            if (path.endsWith(QLatin1String(".tif"))) {
                QVector<cv::Mat> pages;
                // Loads the whole file, so it must fail even when the bad page is the second, and
                // must not leave the good first page in the vector.
                EXPECT_FALSE(FormatBridge::GetTIFMatVector(path, pages));
                EXPECT_TRUE(pages.isEmpty());
            }
        });
        // Without the hooks `most` is -1 and this holds trivially.
        EXPECT_LT(most, kSmallAllocation) << "allocated " << most << " bytes";
    }

    QTemporaryDir dir;
};

TEST_F(ClaimedSize, TiffPagesClaimingMoreThanTheirDataHoldAreRefusedBeforeAllocating)
{
    // At deflate's limit of about 1032 to 1, 64 bytes unpack to some 66 KB, against the 256000000
    // claimed. PackBits gives at most 128 bytes for two, so 4096 per strip of 64.
    const QByteArray data = ZeroBytes(64);
    const std::vector<Tag> small = PageTags(4, 4, 8, COMPRESSION_NONE, {8}, {16}, 4);
    // 41478 x 512 pixels of three 4-byte samples are 254840832 bytes. With 113 rows per strip, 512
    // rows make five strips, the last of 60 rows; all five point at the same 64 bytes.
    std::vector<Tag> deepColour = PageTags(41478, 512, 32, COMPRESSION_NONE, {8, 8, 8, 8, 8},
                                           {64, 64, 64, 64, 64}, 113);
    deepColour[4].values = {PHOTOMETRIC_RGB};
    deepColour[6].values = {3};
    deepColour.push_back({TIFFTAG_SAMPLEFORMAT, TIFF_SHORT, {SAMPLEFORMAT_INT, SAMPLEFORMAT_INT, SAMPLEFORMAT_INT}});
    std::vector<Tag> tiled = PageTags(8192, 8192, 16, COMPRESSION_LZW, {}, {}, 0);
    // Removing the rows per strip moves the strip byte counts from position 7 + 1 to 7, where they
    // are replaced below.
    tiled.erase(tiled.begin() + 7);
    // 8192 / 256 is 32 tiles each way, 1024 in all. Each stands for 256 x 256 x 2 = 131072 bytes
    // of samples but has 16 bytes of data.
    tiled[5] = {TIFFTAG_TILEOFFSETS, TIFF_LONG, std::vector<uint32_t>(1024, 8)};
    tiled[7] = {TIFFTAG_TILEBYTECOUNTS, TIFF_LONG, std::vector<uint32_t>(1024, 16)};
    tiled.push_back({TIFFTAG_TILEWIDTH, TIFF_LONG, {256}});
    tiled.push_back({TIFFTAG_TILELENGTH, TIFF_LONG, {256}});
    // The tile tags have higher ids than the samples per pixel that now follow them, so the list
    // is put back in ascending order.
    std::sort(tiled.begin(), tiled.end(), [](const Tag& a, const Tag& b) { return a.id < b.id; });
    const struct
    {
        const char* name;
        std::vector<std::vector<Tag>> pages;
        int page;
    } cases[] = {
        {"uncompressed 32-bit colour, five strips of 64 bytes", {deepColour}, 0},
        {"uncompressed strip running past the end of the file",
         {PageTags(4000, 4000, 8, COMPRESSION_NONE, {8}, {16000000}, 4000)}, 0},
        {"deflate strip of 64 bytes for 256 MB", {PageTags(16000, 16000, 8, COMPRESSION_ADOBE_DEFLATE, {8}, {64}, 16000)},
         0},
        {"PackBits strips of 64 bytes for 64 MB",
         {PageTags(8000, 8000, 8, COMPRESSION_PACKBITS, {8, 8}, {64, 64}, 4000)}, 0},
        {"LZW tiles of 16 bytes for 128 MB", {tiled}, 0},
        {"second page claiming 256 MB after a whole one",
         {small, PageTags(16000, 16000, 8, COMPRESSION_ADOBE_DEFLATE, {8}, {64}, 16000)}, 1},
    };
    // Every round overwrites claim.tif, and the check after the loop reads what the last one left,
    // so the two-page case must stay last.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRefusedCheaply(Write(QStringLiteral("claim.tif"), BuildTiff(data, c.pages)), c.page);
    }
    // The first page of the two-page file still reads.
    std::unique_ptr<QImage> first(FormatBridge::ReadQImage(dir.filePath(QStringLiteral("claim.tif")), 0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->size(), QSize(4, 4));
}

// A TIFF allows up to 65535 samples per pixel, a matrix 512 channels: a
// page of more (each reader path: stored alpha, 8-bit samples, deep samples)
// is refused rather than read into a matrix of a type that wrapped to fewer
// channels than the page's samples.
TEST_F(ClaimedSize, TiffPagesOfMoreSamplesThanAMatrixHoldsAreRefused)
{
    // One more than a matrix can have. OpenCV keeps the channel count less one in nine bits, so
    // 512 would wrap to 0 and mean a single channel.
    const uint32_t samples = 513;
    // 1026 bytes, enough for the one pixel even with 16-bit samples, so that missing data cannot
    // be the reason for the refusal.
    const QByteArray data = ZeroBytes(int(samples) * 2);
    auto page = [&](uint16_t bits, uint16_t photometric) {
        std::vector<Tag> tags = PageTags(1, 1, bits, COMPRESSION_NONE, {8}, {samples * bits / 8}, 1);
        tags[4].values = {photometric};
        tags[6].values = {samples};
        return tags;
    };
    std::vector<Tag> storedAlpha = page(8, PHOTOMETRIC_RGB);
    storedAlpha.push_back({TIFFTAG_EXTRASAMPLES, TIFF_SHORT, {EXTRASAMPLE_UNASSALPHA}});
    const struct
    {
        const char* name;
        std::vector<Tag> tags;
    } cases[] = {
        {"8-bit colour with unassociated alpha", storedAlpha},
        {"8-bit grey", page(8, PHOTOMETRIC_MINISBLACK)},
        {"16-bit colour", page(16, PHOTOMETRIC_RGB)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Write(QStringLiteral("samples.tif"), BuildTiff(data, {c.tags}));
        ExpectRefusedCheaply(path, 0);
        qint64 pixels = 0, bytes = 0;
        EXPECT_FALSE(FormatBridge::GetImageSizeInfo(path, pixels, bytes));
    }
}

TEST_F(ClaimedSize, JpegFilesFarTooShortForTheirBlocksAreRefusedBeforeAllocating)
{
    // At 2055 x 64772 in 4:2:0 there are 129 x 4049 units of 16 x 16 pixels with six blocks each,
    // 3133926 blocks. A baseline block takes at least two bits, so about 783 KB would be needed;
    // the data was coded for one such unit.
    const struct
    {
        const char* name;
        QByteArray bytes;
        // The name to save under; a JPEG called .png shows that the refusal does not hang on the
        // suffix.
        const char* file;
    } cases[] = {
        {"colour 4:2:0 claiming 2055 x 64772", ClaimSize(WriteJpeg(16, 16, 3, false, false), 2055, 64772), "claim.jpg"},
        {"grey claiming 20000 x 20000", ClaimSize(WriteJpeg(16, 16, 1, false, false), 20000, 20000), "claim.jpeg"},
        {"progressive colour claiming 12000 x 12000", ClaimSize(WriteJpeg(16, 16, 3, true, false), 12000, 12000),
         "claim.jpg"},
        {"arithmetic grey claiming 8000 x 8000", ClaimSize(WriteJpeg(8, 8, 1, false, true), 8000, 8000),
         "claim.jpg"},
        {"colour claiming 2055 x 64772, named .png", ClaimSize(WriteJpeg(16, 16, 3, false, false), 2055, 64772),
         "claim.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRefusedCheaply(Write(QLatin1String(c.file), c.bytes), 0);
    }
}

// BMP, PNG and other pixel data is measured before it is decoded, whatever
// the file is called: Qt's and OpenCV's readers choose their decoder by content.
TEST_F(ClaimedSize, PicturesOfAnyNameAreMeasuredBeforeDecoding)
{
    QImage small(7, 5, QImage::Format_ARGB32);
    small.fill(QColor(10, 200, 30));
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(small.save(&buffer, "PNG"));
    // Cut off inside its pixel data, a PNG with alpha still is within the
    // size its data could hold, and its decoder fails.
    QImage noisy(64, 64, QImage::Format_ARGB32);
    // Varied pixels keep the file from shrinking to almost nothing, so half of it is still plenty
    // for 64 x 64 and the failure comes from the decoder, not from the size check.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            noisy.setPixel(x, y, qRgba(x * 4, y * 4, (x * y) & 255, (x + y) & 255));
    QByteArray noisyPng;
    QBuffer noisyBuffer(&noisyPng);
    ASSERT_TRUE(noisyBuffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(noisy.save(&noisyBuffer, "PNG"));
    const QString cut = Write(QStringLiteral("cut.png"), noisyPng.left(noisyPng.size() / 2));
    EXPECT_EQ(std::unique_ptr<QImage>(FormatBridge::ReadQImage(cut, 0)), nullptr);
    cv::Mat none;
    EXPECT_FALSE(FormatBridge::ReadImage(cut, none, 0));

    // At four bytes a pixel this claims 1024000000 bytes, on the data of a 7 x 5 picture.
    const QByteArray huge = ClaimPngSize(png, 16000, 16000);
    for (const char* name : {"huge.png", "huge"}) {
        SCOPED_TRACE(name);
        ExpectRefusedCheaply(Write(QLatin1String(name), huge), 0);
    }

    QImage picture(7, 5, QImage::Format_RGB888);
    picture.fill(QColor(10, 200, 30));
    const QString good = dir.filePath(QStringLiteral("good.bmp"));
    ASSERT_TRUE(picture.save(good, "BMP"));
    QFile goodFile(good);
    ASSERT_TRUE(goodFile.open(QIODevice::ReadOnly));
    const QByteArray bytes = goodFile.readAll();
    // A copy: `bytes` stays unpatched and is written as good.png further down.
    QByteArray tall = bytes; // 7995402 rows stored top down, with data for 5
    // The height is a signed number at offset 22, and a negative one means rows stored top down,
    // so its magnitude is the row count. At 7 pixels of three bytes that is 167903442 bytes.
    qToLittleEndian<qint32>(-7995402, tall.data() + 22);
    for (const char* name : {"tall.png", "tall.bmp", "tall"}) {
        SCOPED_TRACE(name);
        ExpectRefusedCheaply(Write(QLatin1String(name), tall), 0);
    }
    // Other pictures Qt knows, here a PGM: a whole one of any name reads.
    ExpectRefusedCheaply(Write(QStringLiteral("claim.png"), QByteArray("P5\n20000 20000\n255\nabcdefgh")), 0);
    std::unique_ptr<QImage> pgm(
        FormatBridge::ReadQImage(Write(QStringLiteral("pgm.png"), QByteArray("P5\n3 2\n255\nabcdef")), 0));
    ASSERT_NE(pgm, nullptr);
    EXPECT_EQ(pgm->size(), QSize(3, 2));

    const QString misnamed = Write(QStringLiteral("good.png"), bytes);
    std::unique_ptr<QImage> read(FormatBridge::ReadQImage(misnamed, 0));
    ASSERT_NE(read, nullptr);
    // The last column and row, so the picture was decoded through to its end.
    EXPECT_EQ(read->pixelColor(6, 4), QColor(10, 200, 30));
    cv::Mat mat;
    ASSERT_TRUE(FormatBridge::ReadImage(misnamed, mat, 0));
    EXPECT_EQ(mat.size(), cv::Size(7, 5));
}

// Uniform pictures compress about as far as their codecs can (deflate and
// PackBits reach their worst case; an arithmetic-coded flat picture is
// little more than its header).
// The widest spectrum an SPE header holds (65535 values, 256 KB of file)
// makes a tile picture no wider than a common detector's, at a small
// allocation; a peak and a dip of a single value each stay in the curve.
TEST_F(ClaimedSize, TheTileOfAVeryWideSpectrumIsDrawnAtTileSizeWithItsPeaks)
{
    const int width = 65535;
    // A level ground at half of the peak, with the dip at 0, so that the expected heights in the
    // tile are top, middle and bottom.
    std::vector<int> values(width, 500);
    values[40000] = 1000;
    values[20000] = 0;
    PrismDoc doc;
    const QString base = dir.filePath(QStringLiteral("wide"));
    // The document takes the path without its suffix and the file read below is base + ".spe". The
    // frame size is set before the frame is added, and the document is closed before the file is
    // read.
    ASSERT_TRUE(doc.CreatePrismDoc(base));
    ASSERT_TRUE(doc.SetMetadata(width, 1));
    ASSERT_TRUE(doc.AddFrame(values.data()));
    ASSERT_TRUE(doc.ClosePrismDoc());

    std::unique_ptr<QImage> tile;
    const qint64 most = LargestAllocation([&] { tile.reset(FormatBridge::GetSpeImage(base + ".spe", 0)); });
    EXPECT_LT(most, kSmallAllocation) << "allocated " << most << " bytes";
    ASSERT_TRUE(tile);
    // About 16 values share a column, so a peak of one value would vanish if a column took just
    // one of them. At four bytes a pixel the tile is 4915200 bytes, below the limit.
    EXPECT_EQ(QSize(4096, 300), tile->size());
    // Whether the curve passes any pixel of columns `column` +- 1 in `rows`.
    const auto inked = [&](int column, int top, int bottom) {
        // One column of tolerance on both sides allows for rounding in the mapping from value to
        // column.
        for (int x = column - 1; x <= column + 1; ++x)
            for (int y = top; y <= bottom; ++y)
                if (tile->pixel(x, y) != qRgb(255, 255, 255))
                    return true;
        return false;
    };
    // 40000 * 4096 / 65535 is column 2500 and 20000 gives 1250; the products stay within an int.
    EXPECT_TRUE(inked(40000 * 4096 / width, 0, 1)) << "the peak reaches the top";
    EXPECT_TRUE(inked(20000 * 4096 / width, 298, 299)) << "the dip reaches the bottom";
    EXPECT_TRUE(inked(100, 148, 151)) << "the ground lies half way";
    EXPECT_FALSE(inked(100, 0, 100));
}

TEST_F(ClaimedSize, LargeCompressibleFilesStillOpen)
{
    const struct
    {
        const char* name;
        uint16_t compression;
        uint16_t bits;
        const char* mode;
        uint32_t tile; // 0: one strip for the whole page
    } tiffs[] = {
        {"deflate, one strip", COMPRESSION_ADOBE_DEFLATE, 8, "w", 0},
        {"LZW, one strip", COMPRESSION_LZW, 8, "w", 0},
        {"PackBits, one strip", COMPRESSION_PACKBITS, 8, "w", 0},
        {"16-bit deflate tiles, BigTIFF", COMPRESSION_ADOBE_DEFLATE, 16, "w8", 512},
    };
    // 16000000 pixels of one value, the opposite of the claims above: at 1032 to 1 deflate can
    // bring the 8-bit page down to about 15.5 KB, and such a file must not be taken for a false
    // claim.
    const uint32_t side = 4000;
    for (const auto& t : tiffs) {
        SCOPED_TRACE(t.name);
        const QString path = dir.filePath(QStringLiteral("large.tif"));
        TIFF* tif = TIFFOpen(QFile::encodeName(path).constData(), t.mode);
        ASSERT_NE(tif, nullptr);
        TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, side);
        TIFFSetField(tif, TIFFTAG_IMAGELENGTH, side);
        TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 1);
        TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, t.bits);
        TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
        TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        // Comes before the deflate level, because that setting belongs to the codec and is known
        // to libtiff only once the codec is chosen.
        TIFFSetField(tif, TIFFTAG_COMPRESSION, t.compression);
        if (t.compression == COMPRESSION_ADOBE_DEFLATE)
            TIFFSetField(tif, TIFFTAG_ZIPQUALITY, 9);
        const size_t sampleBytes = t.bits / 8;
        if (t.tile) {
            TIFFSetField(tif, TIFFTAG_TILEWIDTH, t.tile);
            TIFFSetField(tif, TIFFTAG_TILELENGTH, t.tile);
            // Holds 16-bit samples, matching the one tiled case. 4000 / 512 rounds up to eight
            // tiles each way, and those at the right and bottom edges are written whole although
            // they reach past the page.
            std::vector<uint16_t> tile(size_t(t.tile) * t.tile, 1234);
            for (uint32_t y = 0; y < side; y += t.tile)
                for (uint32_t x = 0; x < side; x += t.tile)
                    ASSERT_GE(TIFFWriteTile(tif, tile.data(), x, y, 0, 0), 0);
        } else {
            TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, side);
            std::vector<uchar> page(size_t(side) * side * sampleBytes, 77);
            ASSERT_GE(TIFFWriteEncodedStrip(tif, 0, page.data(), tmsize_t(page.size())), 0);
        }
        // Writes the directory and closes the file, so reading has to wait for it.
        TIFFClose(tif);
        cv::Mat mat;
        ASSERT_TRUE(FormatBridge::ReadImage(path, mat, 0));
        EXPECT_EQ(mat.size(), cv::Size(int(side), int(side)));
        // The last pixel shows that the page was unpacked to its end; the matrix element type
        // follows the sample size, or at() would read the wrong bytes.
        EXPECT_EQ(t.bits == 8 ? double(mat.at<uchar>(side - 1, side - 1)) : double(mat.at<uint16_t>(side - 1, side - 1)),
                  t.bits == 8 ? 77.0 : 1234.0);
    }

    const int px = int(side);
    QImage grey(px, px, QImage::Format_Grayscale8);
    grey.fill(90);
    ASSERT_TRUE(grey.save(dir.filePath(QStringLiteral("qt.jpg")), "JPEG", 90));
    QFile qtJpeg(dir.filePath(QStringLiteral("qt.jpg")));
    ASSERT_TRUE(qtJpeg.open(QIODevice::ReadOnly));
    // For PNG, Qt takes quality 0 as the strongest compression.
    ASSERT_TRUE(grey.save(dir.filePath(QStringLiteral("qt.png")), "PNG", 0));
    QFile qtPng(dir.filePath(QStringLiteral("qt.png")));
    ASSERT_TRUE(qtPng.open(QIODevice::ReadOnly));
    const struct
    {
        const char* name;
        QByteArray bytes;
        int side;
    } pictures[] = {
        {"Qt, PNG of the most compression", qtPng.readAll(), px},
        {"Qt, JPEG of grey", qtJpeg.readAll(), px},
        {"libjpeg, progressive colour", WriteJpeg(px, px, 3, true, false), px},
        {"libjpeg, arithmetic grey", WriteJpeg(px, px, 1, false, true), px},
    };
    for (const auto& j : pictures) {
        SCOPED_TRACE(j.name);
        // The suffix follows the content here, told by the PNG signature.
        const QString path = Write(QStringLiteral("large.") + (j.bytes.startsWith("\x89PNG") ? "png" : "jpg"), j.bytes);
        cv::Mat mat;
        ASSERT_TRUE(FormatBridge::ReadImage(path, mat, 0));
        EXPECT_EQ(mat.size(), cv::Size(j.side, j.side));
        EXPECT_NE(std::unique_ptr<QImage>(FormatBridge::ReadQImage(path, 0)), nullptr);
    }
}

} // namespace
