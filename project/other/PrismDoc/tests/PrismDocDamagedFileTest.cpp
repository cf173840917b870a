// Truncated, corrupted and hostile files: the loader fails cleanly or reads
// what the file holds, never crashes and never allocates beyond the file.
#include "PrismDoc.h"
#include "SpeTestUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

using namespace SpeTest;

namespace {

// Feeds the loader shortened, patched and randomly altered copies of one good file and checks what
// it hands out. SetUp writes that file through PrismDoc for each test and keeps its bytes in good;
// a test changes a copy and gives it to loadAndReadAll, which stores it, loads it and compares the
// two ways of reading a frame. The caller's document stays loaded afterwards, so a test can go on
// to check single values. Header fields are patched by byte offset: 42 is the width, 656 the
// height, 678 the footer offset and 1446 the frame count.
const PrismDoc::METADATA& metadataOf(const PrismDoc& doc)
{
    return *static_cast<const PrismDoc::METADATA*>(doc.GetMetadata());
}

class DamagedSpe : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PrismDoc::METADATA meta;
        meta.systemGainK = 3.0;
        meta.cameraSN = "SN-1";
        PrismDoc doc;
        ASSERT_TRUE(doc.CreatePrismDoc(dir.filePath("good")));
        ASSERT_TRUE(doc.SetMetadata(6, 4));
        doc.SetMetaData(meta);
        for (int f = 0; f < 3; ++f)
        {
            const std::vector<int> values = pattern(6, 4, f);
            ASSERT_TRUE(doc.AddFrame(values.data()));
        }
        // The footer is written by this call, so the bytes may be read only after it.
        ASSERT_TRUE(doc.ClosePrismDoc());
        good = readAll(dir.filePath("good.spe"));
        // The header's 4100 bytes and three frames of 6 * 4 * 4 = 96 bytes end at 4388; the footer
        // has to follow there.
        ASSERT_GT(good.size(), 4100 + 3 * 96);
    }

    // Loads bytes as a file and reads every frame the header announces (at most 8).
    bool loadAndReadAll(const QByteArray& bytes, PrismDoc& doc)
    {
        const QString path = dir.filePath("damaged.spe");
        writeAll(path, bytes);
        if (!doc.LoadPrismDoc(path))
            return false;
        // A patched header can announce 0x7FFFFFFF frames; the cap keeps the loop short.
        const int frames = std::min<int>(metadataOf(doc).frameCount, 8);
        // Starts one before the first frame and includes the count itself: with 3 frames the
        // indices run from -1 to 3, so both invalid neighbours are tried.
        for (int f = -1; f <= frames; ++f)
        {
            // The caller owns the returned array and must free it with delete[], which the
            // unique_ptr does.
            std::unique_ptr<int[]> raw(doc.GetFrameByIndex(f));
            const std::vector<int> list = doc.GetDataVectorByIndex(f);
            // Multiplied in 64 bits, because 65535 * 65535 values of 4 bytes do not fit in 32.
            const uint64_t values = uint64_t{metadataOf(doc).width} * metadataOf(doc).height;
            if (raw)
            {
                EXPECT_EQ(list.size(), values) << f;
                // Bounds a frame's size, not its place: a frame behind the end of the file is
                // still handed out, filled with zeros.
                EXPECT_LE(values * 4, static_cast<uint64_t>(bytes.size())) << f;
                EXPECT_TRUE(std::equal(list.begin(), list.end(), raw.get())) << f;
            }
            else
            {
                // Both readers must agree on which frames exist: no array means an empty list.
                EXPECT_TRUE(list.empty()) << f;
            }
        }
        // Tells only that the file loaded; mismatches above are reported as test failures.
        return true;
    }

    QTemporaryDir dir;
    QByteArray good;
};

} // namespace

TEST_F(DamagedSpe, TruncatedFilesFailWithoutAHeaderAndOtherwiseReadZerosForMissingValues)
{
    // All are shorter than the 4100-byte header, the last by a single byte.
    for (int length : {0, 1, 100, 678, 2000, 4099})
    {
        PrismDoc doc;
        EXPECT_FALSE(loadAndReadAll(good.left(length), doc)) << length;
    }
    // Cut inside the second frame: the first frame is whole, the second
    // keeps its first 10 values, the third is all zero; no footer is found.
    const int cut = 4100 + 96 + 40 + 2;  // half of the 11th value of frame 1
    PrismDoc doc;
    ASSERT_TRUE(loadAndReadAll(good.left(cut), doc));
    EXPECT_EQ(doc.GetDataVectorByIndex(0), pattern(6, 4, 0));
    std::vector<int> partial = pattern(6, 4, 1);
    std::fill(partial.begin() + 10, partial.end(), 0);
    EXPECT_EQ(doc.GetDataVectorByIndex(1), partial);
    EXPECT_EQ(doc.GetDataVectorByIndex(2), std::vector<int>(24, 0));
    // The header still gives 4388 as the footer's place, now behind the end, so the footer fields
    // keep their defaults.
    EXPECT_TRUE(metadataOf(doc).cameraSN.empty());
    EXPECT_DOUBLE_EQ(metadataOf(doc).systemGainK, -999.0);

    // 37 leaves a remainder of 1 when divided by 4, so successive cuts fall at each position
    // inside a value, and later inside the footer.
    for (int length = 4100; length <= good.size(); length += 37)
    {
        PrismDoc each;
        EXPECT_TRUE(loadAndReadAll(good.left(length), each)) << length;
    }
}

TEST_F(DamagedSpe, HostileDimensionsDoNotAllocateBeyondTheFile)
{
    struct Case
    {
        uint16_t width, height;
        int32_t frames;
    };
    for (const Case c : {Case{65535, 65535, 1}, Case{65535, 65535, 0x7FFFFFFF}, Case{65535, 2, 3}, Case{6, 2, 0x7FFFFFFF},
                         Case{6, 4, -5}, Case{0, 0, 1000000}})
    {
        QByteArray bytes = good;
        putAt<uint16_t>(bytes, 42, c.width);
        putAt<uint16_t>(bytes, 656, c.height);
        putAt<int32_t>(bytes, 1446, c.frames);
        PrismDoc doc;
        ASSERT_TRUE(loadAndReadAll(bytes, doc)) << c.width << "x" << c.height;
        // A 65535 x 2 frame would need 524280 bytes, far more than this file has, so no array may
        // be returned.
        if (uint64_t{c.width} * c.height * 4 > static_cast<uint64_t>(bytes.size()))
        {
            EXPECT_EQ(doc.GetFrameByIndex(0), nullptr);
        }
        if (c.frames == 0x7FFFFFFF && c.width == 6)
        {
            // the last announced frame lies far behind the end of the file
            EXPECT_EQ(doc.GetDataVectorByIndex(c.frames - 1), std::vector<int>(2u * c.width, 0));
        }
        if (c.frames < 0)
        {
            EXPECT_EQ(metadataOf(doc).frameCount, 0);
        }
    }
}

TEST_F(DamagedSpe, FooterOffsetsOutsideTheFileAndBrokenFootersAreIgnored)
{
    // These lie in the header, in the frame data, at or just before the end, and far outside; the
    // frames must read the same with each.
    const uint64_t offsets[] = {0, 4100, 4100 + 95, uint64_t(good.size()), uint64_t(good.size()) - 1,
                                ~uint64_t{0}, uint64_t{1} << 62};
    for (uint64_t offset : offsets)
    {
        QByteArray bytes = good;
        putAt<uint64_t>(bytes, 678, offset);
        PrismDoc doc;
        ASSERT_TRUE(loadAndReadAll(bytes, doc)) << offset;
        EXPECT_EQ(doc.GetDataVectorByIndex(2), pattern(6, 4, 2));
    }
    const QByteArray footers[] = {
        "<Root><cameraSN>x</camera",                       // cut
        "\x01\x02garbage<<>>",                              // not XML
        QByteArray(2000, '<'),                              // deeply malformed
        QByteArray("<a>").repeated(5000) + "deep",          // nested beyond any sane depth
        "<Root><systemGainK>12</systemGainK></Root>trailing",
    };
    for (const QByteArray& footer : footers)
    {
        // The good header already points to 4388, where the third frame ends, so the replacement
        // is found without patching the offset.
        QByteArray bytes = good.left(4100 + 3 * 96) + footer + QByteArray(2, '\0');
        PrismDoc doc;
        ASSERT_TRUE(loadAndReadAll(bytes, doc)) << footer.left(20).constData();
        EXPECT_TRUE(metadataOf(doc).cameraSN.empty());
    }
}

TEST_F(DamagedSpe, RandomCorruptionNeverCrashesTheLoader)
{
    // The fixed seed repeats the same damage on each run, so a failing round can be reproduced.
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> anyByte(0, 255);
    for (int round = 0; round < 300; ++round)
    {
        QByteArray bytes = good;
        // Runs from 1 to 16 and starts over: round 15 changes 16 bytes, round 16 one.
        const int flips = 1 + round % 16;
        for (int i = 0; i < flips; ++i)
        {
            // Half of the damage goes to the fields that drive the reader.
            static const int hot[] = {42, 43, 656, 657, 678, 679, 683, 685, 1446, 1449, 1992, 1995, 3098};
            const int where = (i % 2 == 0) ? hot[random() % (sizeof hot / sizeof *hot)]
                                           : static_cast<int>(random() % bytes.size());
            bytes[where] = static_cast<char>(anyByte(random));
        }
        // Every fifth round also loses its tail, possibly including part of the header.
        if (round % 5 == 0)
            bytes.truncate(static_cast<int>(random() % bytes.size()));
        PrismDoc doc;
        // Loading and refusing are both allowed here, so the result is not checked; the
        // comparisons inside still are.
        loadAndReadAll(bytes, doc);
    }
}
