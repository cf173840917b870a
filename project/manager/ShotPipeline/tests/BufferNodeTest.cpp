// The capture engine's rings: closed links, block records from the frame
// template, and the count of filled write-ring nodes.
#include "BufferNode.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cstring>

#include <malloc.h>

namespace {

// Resident memory of this process in MB.
qint64 ResidentMB()
{
    QFile f("/proc/self/statm");
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.value(1).toLongLong() * 4096 / (1 << 20);
}

} // namespace

TEST(BufferNode, RingIsClosedAndBlocksStartFromTheTemplate)
{
    HVCAM_FRAME tmpl{};
    tmpl.headerSize = 1024;
    tmpl.width = 8;
    tmpl.height = 4;
    tmpl.elementBytes = 2;
    tmpl.channels = 1;
    tmpl.widthStep = 16;
    tmpl.imageSize = 64;
    tmpl.frameIndex = 99;
    tmpl.reservedCount = 7;
    QVector<HVCAM_BUFFER_NODE*> ring;
    ASSERT_TRUE(InitCircularBufList(ring, 3, 1024 + 8 * 4 * 3 * 2, tmpl, 3, true));
    ASSERT_EQ(ring.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ring[i]->index, i);
        EXPECT_FALSE(ring[i]->busy);
        EXPECT_EQ(ring[i]->next, ring[(i + 1) % 3]);
        EXPECT_EQ(ring[i]->previous, ring[(i + 2) % 3]);
        const auto* record = reinterpret_cast<const HVCAM_FRAME*>(ring[i]->data);
        EXPECT_EQ(record->width, 8);
        EXPECT_EQ(record->frameIndex, 99u);
        EXPECT_EQ(record->reservedCount, 1u);
        EXPECT_EQ(record->channels, 3);
        EXPECT_EQ(record->buffer, ring[i]->data + 1024);
        EXPECT_EQ(record->buffer2, ring[i]->data + 1024 + 64);
    }
    ReleaseCircularBufList(ring);
    EXPECT_TRUE(ring.isEmpty());
    EXPECT_FALSE(InitCircularBufList(ring, 0, 2048, tmpl, 1, false));
    EXPECT_FALSE(InitCircularBufList(ring, 2, 100, tmpl, 1, false)); // smaller than a record
}

TEST(BufferNode, ArenaRingsTakeNoMemoryUntilFramesArriveAndGiveItAllBack)
{
    // A write ring as deep as a large machine's settings allow: 2000 blocks
    // of a 2048 x 2048 frame (16 GB of address space), in a process whose
    // heap keeps buffers of up to 32 MB and 320 MB of what is freed (as once
    // counting has prepared its working memory): the rings do not depend on it.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 320 << 20);
    const qint64 blockSize = 1024 + 2048 * 2048 * 2;
    const qint64 before = ResidentMB();
    BlockArena arena;
    ASSERT_TRUE(arena.Reserve(blockSize, 2000));
    QVector<HVCAM_BUFFER_NODE*> acquire, write;
    ASSERT_TRUE(InitCircularBufList(acquire, arena, 0, 2));
    ASSERT_TRUE(InitCircularBufList(write, arena, 2, 1998));
    EXPECT_LT(ResidentMB() - before, 64) << "building the rings commits no frame memory";
    EXPECT_GE(arena.Stride(), blockSize);
    for (int i : {0, 1, 1000, 1999}) {
        EXPECT_EQ(reinterpret_cast<quintptr>(arena.Block(i)) % 4096, 0u) << i;
        EXPECT_EQ(arena.IndexOf(arena.Block(i)), i);
        EXPECT_EQ(arena.IndexOf(arena.Block(i) + 1), -1) << "not the start of a block";
    }
    EXPECT_EQ(arena.IndexOf(nullptr), -1);
    EXPECT_EQ(write[0]->data, arena.Block(2));
    EXPECT_EQ(write[1997]->next, write[0]);
    EXPECT_EQ(write[0]->previous, write[1997]);
    EXPECT_EQ(acquire[1]->next, acquire[0]);
    EXPECT_EQ(write[5]->size, int(blockSize));
    EXPECT_FALSE(write[5]->busy);
    QVector<HVCAM_BUFFER_NODE*> beyond;
    EXPECT_FALSE(InitCircularBufList(beyond, arena, 1999, 2)) << "past the arena's last block";
    EXPECT_TRUE(beyond.isEmpty());

    // Populating a block makes it resident and leaves what it holds.
    std::memset(write[200]->data, 7, 4096);
    const qint64 beforePopulate = ResidentMB();
    EXPECT_TRUE(arena.Populate(write[200]->data, blockSize));
    EXPECT_GE(ResidentMB() - beforePopulate, 7);
    EXPECT_EQ(write[200]->data[4095], 7);
    EXPECT_EQ(write[200]->data[4096], 0);
    EXPECT_FALSE(arena.Populate(write[200]->data + 1, blockSize)) << "not the start of a block";

    // Frames written into 100 blocks commit their memory; releasing the
    // arena gives it back.
    for (int i = 0; i < 100; ++i)
        std::memset(write[i]->data, 1, size_t(blockSize));
    const qint64 filled = ResidentMB();
    EXPECT_GT(filled - before, 700);
    ReleaseCircularBufNodes(acquire);
    ReleaseCircularBufNodes(write);
    arena.Release();
    EXPECT_LT(ResidentMB(), filled - 700);
    EXPECT_FALSE(arena.IsReserved());
    EXPECT_FALSE(arena.Reserve(100, 4)) << "smaller than a record";
}

TEST(BufferNode, BusyWriteFramesFromTheCursors)
{
    const struct
    {
        int n, write, save;
        bool busy;
        int expected;
    } cases[] = {
        {8, 5, 2, false, 3}, // hand-over ahead of the save cursor
        {8, 1, 6, false, 3}, // hand-over wrapped round
        {8, 4, 4, false, 0}, // equal: empty
        {8, 4, 4, true, 8},  // equal and the next hand-over node busy: full
        {0, 0, 0, true, 0},  // no ring
    };
    for (const auto& c : cases)
        EXPECT_EQ(BusyWriteFrames(c.n, c.write, c.save, c.busy), c.expected)
            << c.n << " " << c.write << " " << c.save << " " << c.busy;
}
