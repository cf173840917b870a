// The socket channel's packet path without a network: GVSP header reading,
// the packet ring and buffer pool, the hand-over of a receive batch, the
// pool size setting, expected packet counts, block id distances and the
// packet id sets of the loss records.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include "FakeBus.h"
#include "schnls/GvspHeader.h"
#include "schnls/PacketQueue.h"
#include "schnls/SocketChannel.h"
#include "utility/ConfigManager.h"

namespace {

// Builds GVSP datagrams byte by byte and feeds them to the header readers, the packet counting and
// the loss record, so that each expected value can be traced back to known input. standard() and
// extended() write the 8 and 20 byte headers, leader_data() the 36 bytes behind a leader's header,
// and record() makes queue entries without a datagram. The queue and the pool are driven alone
// first, then through a channel's flush, where a record's buffer_index ties the two together. One
// test runs a second thread to pass buffers round in a circle; the others are single-threaded.
std::vector<uint8_t> standard(uint16_t status, uint16_t block, uint8_t format, uint32_t packet_id,
                              std::vector<uint8_t> data = {})
{
    std::vector<uint8_t> out = {static_cast<uint8_t>(status >> 8), static_cast<uint8_t>(status),
                                static_cast<uint8_t>(block >> 8),  static_cast<uint8_t>(block),
                                format,
                                static_cast<uint8_t>(packet_id >> 16), static_cast<uint8_t>(packet_id >> 8),
                                static_cast<uint8_t>(packet_id)};
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// The 0x80 bit in byte 4 marks an extended header. The short id fields stay 0 and the real ids
// follow, 64 bits at offset 8 and 32 bits at offset 16. The status is fixed at 0, so a test that
// needs another one uses standard().
std::vector<uint8_t> extended(uint64_t block, uint8_t format, uint32_t packet_id, std::vector<uint8_t> data = {})
{
    std::vector<uint8_t> out = {0, 0, 0, 0, static_cast<uint8_t>(0x80 | format), 0, 0, 0};
    for (int shift = 56; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(block >> shift));
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(packet_id >> shift));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// Offsets count from the end of the GVSP header, so the same bytes serve behind both header forms.
// Offsets and paddings are 3, 4, 5 and 6, all different, so a reader that swaps two of them fails
// the text dump.
std::vector<uint8_t> leader_data()
{
    std::vector<uint8_t> data(36, 0);
    // Big-endian: put(16, 640) stores 00 00 02 80. Four bytes are written without a check, so the
    // position must be at most 32.
    auto put = [&](std::size_t at, uint32_t value) {
        for (int i = 0; i < 4; ++i)
            data[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
    };
    data[3] = 1;           // payload type image
    put(4, 0x00000001);    // timestamp high
    put(8, 0x00000002);    // timestamp low
    put(12, 0x01080001);   // Mono8
    put(16, 640);
    put(20, 480);
    put(24, 3);
    put(28, 4);
    // The paddings are 16-bit fields at 32 and 34; values below 256 need only the low byte.
    data[33] = 5;
    data[35] = 6;
    return data;
}

TEST(GvspHeader, FieldsOfStandardAndExtendedHeaders)
{
    const auto payload = standard(0x0100, 0xBEEF, 3, 0x123456, {1, 2, 3});
    EXPECT_EQ(gvsp_status(payload.data(), payload.size()), 0x0100);
    EXPECT_EQ(gvsp_packet_format(payload.data(), payload.size()), 3);
    EXPECT_EQ(gvsp_block_id(payload.data(), payload.size()), 0xBEEFu);
    EXPECT_EQ(gvsp_packet_id(payload.data(), payload.size()), 0x123456u);
    EXPECT_EQ(gvsp_payload_size(payload.data(), payload.size()), 3u);
    EXPECT_EQ(gvsp_payload_data(payload.data(), payload.size()), payload.data() + 8);
    EXPECT_FALSE(gvsp_extended_ids(payload.data(), payload.size()));

    const auto wide = extended(0x0102030405060708ull, 3, 0xA0B0C0D0, {9, 9});
    EXPECT_TRUE(gvsp_extended_ids(wide.data(), wide.size()));
    EXPECT_EQ(gvsp_block_id(wide.data(), wide.size()), 0x0102030405060708ull);
    EXPECT_EQ(gvsp_packet_id(wide.data(), wide.size()), 0xA0B0C0D0u);
    EXPECT_EQ(gvsp_payload_size(wide.data(), wide.size()), 2u);

    const auto leader = standard(0, 7, 1, 0, leader_data());
    // High word 1 and low word 2 give 2^32 + 2 = 4294967298, the number the text dump prints.
    EXPECT_EQ(gvsp_leader_timestamp(leader.data(), leader.size()), 0x0000000100000002ull);
    EXPECT_EQ(gvsp_payload_size(leader.data(), leader.size()), 0u); // only payload packets carry data
    const auto trailer = standard(0, 7, 2, 12, {0, 0, 0, 1});
    EXPECT_EQ(gvsp_payload_size(trailer.data(), trailer.size()), 0u);
    EXPECT_EQ(gvsp_leader_timestamp(trailer.data(), trailer.size()), 0u);

    // Too short for its header: every field reads as 0, the data as null.
    const std::vector<std::vector<uint8_t>> short_ones = {
        {0, 0, 0, 5, 3, 0, 0}, // 7 bytes
        std::vector<uint8_t>(wide.begin(), wide.begin() + 19),
    };
    // The second packet is the extended one cut to 19 bytes. Its flag bit is still readable, so a
    // reader must ask for 20 bytes and not settle for the 8 of a standard header.
    for (const auto& packet : short_ones) {
        EXPECT_EQ(gvsp_packet_format(packet.data(), packet.size()), 0);
        EXPECT_EQ(gvsp_block_id(packet.data(), packet.size()), 0u);
        EXPECT_EQ(gvsp_packet_id(packet.data(), packet.size()), 0u);
        EXPECT_EQ(gvsp_payload_data(packet.data(), packet.size()), nullptr);
        EXPECT_EQ(gvsp_payload_size(packet.data(), packet.size()), 0u);
    }
    // The length claims 100 bytes, so only a check of the pointer itself can catch this.
    EXPECT_EQ(gvsp_block_id(nullptr, 100), 0u);
}

TEST(GvspHeader, PacketTextDump)
{
    const uint8_t one = 0;
    EXPECT_EQ(gvsp_packet_to_string(&one, 1), "Invalid packet (null or too small)");
    EXPECT_EQ(gvsp_packet_to_string(nullptr, 100), "Invalid packet (null or too small)");
    const auto payload = standard(0x0100, 300, 3, 17, {1, 2, 3, 4});
    EXPECT_EQ(gvsp_packet_to_string(payload.data(), payload.size()),
              "  packet_type  = 0x0100\n"
              "  content_type = 3 (PAYLOAD)\n"
              "  frame_id     = 300\n"
              "  packet_id    = 17\n"
              "  data_size    = 4\n");
    // 70000 does not fit in 16 bits, so it takes the extended header to carry it.
    const auto leader = extended(70000, 1, 0, leader_data());
    EXPECT_EQ(gvsp_packet_to_string(leader.data(), leader.size()),
              "  packet_type  = 0x0000\n"
              "  content_type = 1 (LEADER)\n"
              "  frame_id     = 70000 (extended)\n"
              "  packet_id    = 0\n"
              "  data_size    = 0\n"
              "  pixel_format = 0x1080001\n"
              "  width        = 640\n"
              "  height       = 480\n"
              "  x_offset     = 3\n"
              "  y_offset     = 4\n"
              "  x_padding    = 5\n"
              "  y_padding    = 6\n"
              "  timestamp    = 4294967298\n");
    // An unknown format is no error: the header fields are still printed, with the number next to
    // the UNKNOWN label.
    const auto odd = standard(0x8001, 1, 9, 2);
    EXPECT_EQ(gvsp_packet_to_string(odd.data(), odd.size()),
              "  packet_type  = 0x8001\n"
              "  content_type = 9 (UNKNOWN)\n"
              "  frame_id     = 1\n"
              "  packet_id    = 2\n"
              "  data_size    = 0\n");
}

// The index is not taken from a pool. A record that goes through a channel's flush needs an
// acquired index or kNoPacketBuffer, because the flush releases the buffers of the records it
// drops.
ReceivedPacket record(uint32_t index)
{
    ReceivedPacket packet;
    packet.buffer_index = index;
    packet.block_id = index;
    return packet;
}

TEST(PacketRing, HoldsOneLessThanItsCapacityAndKeepsOrder)
{
    PacketQueue queue;
    // Capacities must be powers of two. A refused init leaves the queue unsized, so the init(4)
    // that follows still works.
    EXPECT_FALSE(queue.init(0));
    EXPECT_FALSE(queue.init(6));
    ASSERT_TRUE(queue.init(4));
    EXPECT_TRUE(queue.init(4));  // the same size again changes nothing
    EXPECT_FALSE(queue.init(8)); // never resized while sized
    const ReceivedPacket in[4] = {record(0), record(1), record(2), record(3)};
    // A push takes what fits and returns that count; the caller has to deal with the rest.
    EXPECT_EQ(queue.push_batch(in, 4), 3u);
    EXPECT_EQ(queue.size(), 3u);
    EXPECT_EQ(queue.push_batch(in + 3, 1), 0u);
    ReceivedPacket out[8];
    ASSERT_EQ(queue.pop_batch(out, 2), 2u);
    EXPECT_EQ(out[0].block_id, 0u);
    EXPECT_EQ(out[1].block_id, 1u);
    EXPECT_EQ(queue.push_batch(in + 3, 1), 1u); // wraps around
    ASSERT_EQ(queue.pop_batch(out, 8), 2u);
    EXPECT_EQ(out[0].block_id, 2u);
    EXPECT_EQ(out[1].block_id, 3u);
    EXPECT_EQ(queue.size(), 0u);
    // reset() takes the size away as well: a push then stores nothing, and another capacity may be
    // chosen.
    queue.reset();
    EXPECT_EQ(queue.push_batch(in, 1), 0u);
    EXPECT_TRUE(queue.init(8));
}

TEST(PacketBufferPool, HandsOutInOrderThenLastInFirstOut)
{
    PacketBufferPool pool;
    EXPECT_EQ(pool.acquire(), kNoPacketBuffer); // unsized
    pool.release(0);                            // changes nothing
    EXPECT_EQ(pool.free_count(), 0u);
    ASSERT_TRUE(pool.init(4));
    EXPECT_TRUE(pool.init(4));
    EXPECT_FALSE(pool.init(2));
    for (uint32_t expected : {0u, 1u, 2u, 3u})
        EXPECT_EQ(pool.acquire(), expected);
    EXPECT_EQ(pool.acquire(), kNoPacketBuffer);
    EXPECT_EQ(pool.free_count(), 0u);
    // 2 goes back first and 0 second, so 0 comes out first. Releasing kNoPacketBuffer leaves the
    // count at 2, which lets a caller release a record that holds no buffer.
    pool.release(2);
    pool.release(0);
    pool.release(kNoPacketBuffer);
    EXPECT_EQ(pool.free_count(), 2u);
    EXPECT_EQ(pool.acquire(), 0u);
    EXPECT_EQ(pool.acquire(), 2u);
    EXPECT_GE(pool.data(1) - pool.data(0), PACKET_BUFFER_SIZE); // buffers do not overlap
}

TEST(PacketBufferPool, BatchesTakeFromTheTopAndGiveBackInOneStep)
{
    PacketBufferPool pool;
    uint32_t out[8];
    EXPECT_EQ(pool.acquire_batch(out, 8), 0u); // unsized
    ASSERT_TRUE(pool.init(6));
    // Taking four of six leaves 4 and 5 free. A request for more than is free, like the one for 8
    // further down, gets what is there instead of failing.
    ASSERT_EQ(pool.acquire_batch(out, 4), 4u);
    EXPECT_EQ(std::vector<uint32_t>(out, out + 4), (std::vector<uint32_t>{0, 1, 2, 3}));
    EXPECT_EQ(pool.free_count(), 2u);
    // Invalid entries are left out of the chain.
    const uint32_t back[] = {3, kNoPacketBuffer, 1, 99};
    pool.release_batch(back, 4);
    EXPECT_EQ(pool.free_count(), 4u);
    // The batch goes in front, in its own order, before the older free ones.
    ASSERT_EQ(pool.acquire_batch(out, 8), 4u);
    EXPECT_EQ(std::vector<uint32_t>(out, out + 4), (std::vector<uint32_t>{3, 1, 4, 5}));
    EXPECT_EQ(pool.acquire_batch(out, 8), 0u);
    EXPECT_EQ(pool.free_count(), 0u);
}

TEST(PacketBufferPool, BatchesBetweenTwoThreadsNeverHandOutABufferTwice)
{
    // The receive thread takes batches while the process thread gives its
    // own back: a buffer is never held twice, and none is lost.
    constexpr uint32_t kBuffers = 512;
    PacketBufferPool pool;
    ASSERT_TRUE(pool.init(kBuffers));
    // Ownership as the test sees it: the main thread sets a flag after acquiring a buffer, the
    // giver clears it before releasing.
    std::unique_ptr<std::atomic<bool>[]> held(new std::atomic<bool>[kBuffers]);
    // Set one by one because a default-constructed atomic has no defined value before C++20.
    for (uint32_t i = 0; i < kBuffers; ++i)
        held[i] = false;
    PacketQueue handed;
    // The 1023 usable entries outnumber the 512 buffers, so the ring cannot fill up and stall the
    // push loop.
    ASSERT_TRUE(handed.init(1024));
    std::atomic<bool> done{false};
    std::atomic<uint64_t> twice{0};
    std::thread giver([&] {
        ReceivedPacket records[37];
        uint32_t indices[37];
        for (;;) {
            // Read before the pop. Read after it, records pushed between an empty pop and the
            // store to done would stay in the ring, and their buffers would be lost.
            const bool last = done.load();
            const std::size_t got = handed.pop_batch(records, 37);
            for (std::size_t i = 0; i < got; ++i) {
                indices[i] = records[i].buffer_index;
                // The flag must fall before release_batch. Once released, the buffer can be
                // acquired by the other thread at once, which would find the flag still set and
                // count a false double hand-out.
                held[indices[i]] = false;
            }
            pool.release_batch(indices, got);
            if (got == 0 && last)
                break;
        }
    });
    uint32_t taken[64];
    ReceivedPacket records[64];
    for (int round = 0; round < 20000; ++round) {
        // Sizes run from 1 to 64 against the giver's 37, so batches are split and joined on the
        // way. With no free buffer, got is 0 and the round does nothing.
        const std::size_t got = pool.acquire_batch(taken, 1 + round % 64);
        for (std::size_t i = 0; i < got; ++i) {
            // exchange returns the old value, so true means the buffer was still held by someone.
            if (held[taken[i]].exchange(true))
                twice.fetch_add(1);
            records[i].buffer_index = taken[i];
        }
        std::size_t pushed = 0;
        while (pushed < got)
            pushed += handed.push_batch(records + pushed, got - pushed);
    }
    done = true;
    giver.join();
    EXPECT_EQ(twice.load(), 0u);
    EXPECT_EQ(pool.free_count(), kBuffers);
    // One more than the pool owns is asked for, so getting exactly 512 shows that the free list
    // has no surplus entry. The unused last element is dropped before the duplicate check, where
    // its 0 would match buffer 0.
    std::vector<uint32_t> all(kBuffers + 1);
    ASSERT_EQ(pool.acquire_batch(all.data(), all.size()), kBuffers);
    all.pop_back();
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::unique(all.begin(), all.end()), all.end());
}

TEST(PacketRing, ABatchIntoAFullerRingDropsTheRestAndFreesTheirBuffers)
{
    // The channel takes its size from the ConfigManager, so the file must be loaded before the
    // init call. A setting of 16 gives 15 usable entries.
    std::ofstream("ring.conf") << "[Stream]\nPacketQueuePoolSize = 16\n";
    ASSERT_TRUE(ConfigManager::Instance().LoadFromFile("ring.conf"));
    CSocketStreamChannel channel("127.0.0.1");
    ASSERT_EQ(channel.init_packet_queue_and_pool_from_user_config(), 0);
    ASSERT_EQ(channel.packet_queue_pool_size(), 16u);
    // Nine records already queued leave room for six.
    std::vector<ReceivedPacket> batch;
    // These records hold no buffer: they fill ring slots without drawing on the pool.
    for (int i = 0; i < 9; ++i)
        batch.push_back(record(kNoPacketBuffer));
    uint64_t before = 0, after = 0;
    channel.flush_received_packet_batch(batch, before, after);
    EXPECT_TRUE(batch.empty());
    for (int i = 0; i < 10; ++i)
        batch.push_back(record(channel.packet_pool().acquire()));
    const uint64_t free_before = channel.packet_pool().free_count();
    // Ten records meet six free slots, so the fill goes from 9 to 15 and four are dropped. Their
    // buffers must go back to the pool, or each overflow would shrink it for good.
    channel.flush_received_packet_batch(batch, before, after);
    EXPECT_EQ(before, 9u);
    EXPECT_EQ(after, 15u);
    EXPECT_EQ(channel.packet_queue().size(), 15u);
    EXPECT_EQ(channel.packet_pool().free_count(), free_before + 4);
    // An empty batch leaves the outputs alone.
    before = after = 77;
    channel.flush_received_packet_batch(batch, before, after);
    EXPECT_EQ(before, 77u);
}

TEST(PacketRing, PoolSizeSetting)
{
    // A number that is not a power of two, like 1000, falls back to 16384, as does text that is no
    // number. Prefixes count as in C: 0x8000 is 32768 and 010 is octal 8.
    const struct
    {
        const char* text;
        uint64_t size;
    } cases[] = {{"0x8000", 32768}, {"1000", 16384}, {"abc", 16384}, {"0", 16384},
                 {"", 16384},       {"010", 8},      {"1024", 1024}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parse_packet_queue_pool_size(c.text), c.size);
    }
    // Beyond 65536 entries (1 GiB of packet buffers) the ring is capped.
    EXPECT_EQ(parse_packet_queue_pool_size("0x100000"), 65536u);
    EXPECT_EQ(parse_packet_queue_pool_size("65536"), 65536u);
}

TEST(PacketCounts, ExpectedPacketsFromThePacketSize)
{
    CSocketStreamChannel channel("127.0.0.1");
    auto bus = std::make_shared<ecltest::FakeBus>();
    // Minimum, maximum and increment. The packet count works from the size that the bounds query
    // leaves in the channel, so the query has to run first, and again after the bounds change
    // below.
    bus->bounds["GevSCPSPacketSize"] = {576, 1500, 4};
    channel.set_device(bus);
    uint32_t min = 0, max = 0, inc = 0;
    channel.get_scps_packet_size_bounds(min, max, inc); // takes the camera's maximum, 1500
    EXPECT_EQ(max, 1500u);
    const auto payload = standard(0, 1, 3, 1, {0});
    const auto ext_payload = extended(1, 3, 1, {0});
    // 1500 - 36 = 1464 payload bytes per packet with the standard header.
    EXPECT_EQ(channel.compute_expected_packets(payload.data(), payload.size(), 1464 * 10), 12u);
    EXPECT_EQ(channel.compute_expected_packets(payload.data(), payload.size(), 1464 * 10 + 1), 13u);
    // 1500 - 48 = 1452 with the extended header.
    EXPECT_EQ(channel.compute_expected_packets(ext_payload.data(), ext_payload.size(), 1452 * 10), 12u);
    const auto trailer = standard(0, 1, 2, 12);
    // The trailer ends its block, so its own id gives the count: ids 0 to 12 are 13 packets,
    // whatever the payload size argument says.
    EXPECT_EQ(channel.compute_expected_packets(trailer.data(), trailer.size(), 0), 13u);
    const auto unknown = standard(0, 1, 7, 12);
    EXPECT_EQ(channel.compute_expected_packets(unknown.data(), unknown.size(), 1000), 0u);
    EXPECT_EQ(channel.compute_expected_packets(payload.data(), 7, 1000), 0u);
    // A maximum at the overhead carries nothing: no count.
    bus->bounds["GevSCPSPacketSize"] = {36, 36, 4};
    channel.get_scps_packet_size_bounds(min, max, inc);
    EXPECT_EQ(channel.compute_expected_packets(payload.data(), payload.size(), 1000), 0u);
}

TEST(PacketCounts, BlockIdDistances)
{
    // Standard block ids are 16 bits wide and skip 0, so 65535 to 1 is one step and 65535 to 2 is
    // two. Going from 500 to 450 gives -50, a late block and not a wrap. Extended ids do not wrap
    // here: 70000 - 65535 = 4465.
    const struct
    {
        uint64_t next, last;
        bool extended;
        int64_t distance;
    } cases[] = {
        {1, 65535, false, 1},      {2, 65535, false, 2},     {450, 500, false, -50},
        {1, 500, false, -499},     {32768, 32767, false, 1}, {32767, 32768, false, -1},
        {65535, 1, false, -2},     {501, 500, false, 1},     {70000, 65535, true, 4465},
        {5, 10, true, -5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.last << " -> " << c.next);
        EXPECT_EQ(block_id_distance(c.next, c.last, c.extended), c.distance);
    }
}

TEST(PacketIdSet, HighestIdUpToABound)
{
    // The largest id not above the bound, across the edges of the 64-bit
    // words and into the ids kept apart above the dense limit.
    PacketIdSet sparse_above_100 = {5, 150, 0xFFFFF};
    sparse_above_100.set_dense_limit(100);
    // Ids 63 and 64 lie on either side of a word edge. For {63, 64, 127}, top 126 has to mask off
    // the last bit of the second word and give 64, while top 62 finds nothing.
    const struct
    {
        PacketIdSet ids;
        uint32_t top;
        bool found;
        uint32_t highest;
    } cases[] = {
        {{1, 2, 5}, 5, true, 5},          {{1, 2, 5}, 4, true, 2},           {{1, 2, 5}, 0, false, 0},
        {{1, 2, 5}, 1, true, 1},          {{1, 2, 5}, 1000, true, 5},        {{0}, 0, true, 0},
        {{}, 10, false, 0},               {{63, 64, 127}, 62, false, 0},     {{63, 64, 127}, 63, true, 63},
        {{63, 64, 127}, 64, true, 64},    {{63, 64, 127}, 126, true, 64},    {{63, 64, 127}, 127, true, 127},
        {{63, 64, 127}, 128, true, 127},  {{63, 64, 127}, 0xFFFFFFFFu, true, 127},
        {{0, 128}, 127, true, 0},         {sparse_above_100, 0xFFFFF, true, 0xFFFFF},
        {sparse_above_100, 1000, true, 150}, {sparse_above_100, 149, true, 5},
        {sparse_above_100, 4, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "top " << c.top << ", ids " << testing::PrintToString(c.ids.sorted()));
        // No case expects this value, so a search that reports success without writing its result
        // fails.
        uint32_t highest = 0xDEAD;
        EXPECT_EQ(c.ids.highest_up_to(c.top, highest), c.found);
        if (c.found)
            EXPECT_EQ(highest, c.highest);
    }
}

TEST(PacketIdSet, IdsBeyondTheDenseLimitCostAnEntryNotABitmap)
{
    PacketIdSet ids;
    ids.set_dense_limit(302); // a frame of 212 packets and a margin
    // A plain bitmap up to 0xFFFFF would take 2^20 bits, 128 KiB, and one up to 0xFFFFFFFF 512
    // MiB. The check for less than 1024 bytes rules out both.
    for (uint32_t id : {0u, 1u, 211u, 0xFFFFFu, 0xFFFFFFFFu})
        EXPECT_TRUE(ids.insert(id));
    EXPECT_FALSE(ids.insert(0xFFFFF));
    EXPECT_EQ(ids.size(), 5u);
    EXPECT_LT(ids.memory_bytes(), 1024u);
    EXPECT_EQ(ids.sorted(), (std::vector<uint32_t>{0, 1, 211, 0xFFFFF, 0xFFFFFFFFu}));
    // A bound moved later takes the ids along.
    ids.set_dense_limit(100);
    EXPECT_EQ(ids.sorted(), (std::vector<uint32_t>{0, 1, 211, 0xFFFFF, 0xFFFFFFFFu}));
    EXPECT_EQ(ids.count(211), 1u);
    // Raising the bound moves ids the other way; the contents must stay the same in both
    // directions.
    ids.set_dense_limit(PacketIdSet::kMaxDenseLimit);
    EXPECT_EQ(ids.sorted(), (std::vector<uint32_t>{0, 1, 211, 0xFFFFF, 0xFFFFFFFFu}));
    EXPECT_EQ(ids.erase(0xFFFFF), 1u);
    EXPECT_EQ(ids.erase(0xFFFFF), 0u);
    EXPECT_EQ(ids.count(211), 1u);
    EXPECT_EQ(ids.size(), 4u);
    // The default bound: a stray id near 2^20 costs no bitmap up to it.
    PacketIdSet stray;
    stray.insert(0xFFFFF);
    EXPECT_LT(stray.memory_bytes(), 1024u);
    // Ids above the bound, a new one each time: a fixed number is kept, and
    // the ids below it still are; an erase makes room again.
    PacketIdSet flood;
    flood.set_dense_limit(302);
    // The step of 7 keeps the ids distinct and far above 302. The earliest ones fill the sparse
    // part and later ones are refused, which is why the erase below finds 0x10000000.
    for (uint32_t i = 0; i < 100000; ++i)
        flood.insert(0x10000000u + 7 * i);
    EXPECT_EQ(flood.size(), PacketIdSet::kMaxSparseIds);
    EXPECT_LT(flood.memory_bytes(), 16u << 10);
    // A full sparse part gives false, the same answer as for a duplicate; count() tells the two
    // apart.
    EXPECT_FALSE(flood.insert(0xFFFFFFFFu));
    EXPECT_EQ(flood.count(0xFFFFFFFFu), 0u);
    EXPECT_TRUE(flood.insert(211));
    EXPECT_EQ(flood.erase(0x10000000u), 1u);
    EXPECT_TRUE(flood.insert(0xFFFFFFFFu));
    EXPECT_EQ(flood.count(0xFFFFFFFFu), 1u);
    // A lower bound moves ids into the full hash part: those it cannot keep
    // leave the set altogether.
    flood.set_dense_limit(100);
    // Under the bound of 302 the id 211 took no sparse slot; under 100 it needs one and none is
    // free. The size therefore falls by one and must match the ids really left.
    EXPECT_EQ(flood.size(), flood.sorted().size());
    EXPECT_EQ(flood.size(), PacketIdSet::kMaxSparseIds);
}

TEST(PacketIdSet, AnIdTheLossRecordCannotKeepIsNotCountedAsReceived)
{
    // A block whose payload ids run far beyond its dense bound (a camera
    // sending more than its payload size says, or damaged datagrams): the
    // record keeps a fixed number of them and counts each one it keeps. One
    // more it cannot keep counts for nothing, however often it comes.
    CSocketStreamChannel channel("127.0.0.1");
    FrameTracker tracker;
    const uint64_t block = 7;
    // The id is passed both as an argument and inside the header, and the two have to agree.
    const auto receive = [&](uint8_t format, uint32_t id) {
        const auto packet = standard(0, uint16_t(block), format, id,
                                     format == gvsp_format::kLeader ? leader_data() : std::vector<uint8_t>(16));
        channel.detect_packet_loss_in_receive_thread(block, id, 1000, tracker, packet.data(), packet.size());
    };
    receive(gvsp_format::kLeader, 0);
    for (uint32_t id = 1; id <= 3; ++id)
        receive(gvsp_format::kPayload, id);
    // Ten above the default bound puts these ids in the sparse part and leaves a gap after 3, so
    // max_contiguous_id cannot move.
    const uint32_t high = PacketIdSet::kDefaultDenseLimit + 10;
    for (uint32_t i = 0; i < PacketIdSet::kMaxSparseIds; ++i)
        receive(gvsp_format::kPayload, high + i);
    ASSERT_EQ(tracker.count(block), 1u);
    // A reference, so the checks after later receive calls see the tracker's live entry.
    const FramePacketInfo& info = tracker.at(block);
    ASSERT_EQ(info.received_payload, 3 + PacketIdSet::kMaxSparseIds);
    const uint32_t unkept = high + PacketIdSet::kMaxSparseIds;
    // Sent twice because a refused id leaves no trace: the second arrival looks as new as the
    // first. Counting arrivals instead of successful inserts would add 2 here.
    receive(gvsp_format::kPayload, unkept);
    receive(gvsp_format::kPayload, unkept);
    EXPECT_EQ(info.received_ids.count(unkept), 0u);
    EXPECT_EQ(info.received_payload, 3 + PacketIdSet::kMaxSparseIds);
    EXPECT_EQ(info.max_contiguous_id, 3u);
    // The ids below the bound are still kept and counted.
    receive(gvsp_format::kPayload, 4);
    EXPECT_EQ(info.received_payload, 4 + PacketIdSet::kMaxSparseIds);
    EXPECT_EQ(info.max_contiguous_id, 4u);
}

} // namespace
