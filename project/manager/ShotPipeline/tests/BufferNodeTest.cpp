// The capture engine's rings: closed links, block records from the frame
// template, and the count of filled write-ring nodes.
#include "BufferNode.h"

#include <gtest/gtest.h>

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
