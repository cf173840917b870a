// Frame buffers and the buffer pool: the chunk walk over GenICam chunk
// trailers, the pool's result codes, rebuilding and reusing internal
// buffers, and the free-buffer wait.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <future>
#include <set>
#include <thread>

#include "EtherCamLink.h"
#include "gvsp/Buffer.h"

namespace {

// Builds a chunk area bottom-up: the image trailer, then per chunk its data
// and its big-endian trailer (id, length).
struct ChunkArea
{
    // These eight bytes sit below the first chunk, so its data starts at offset 8. Read as a
    // trailer they give the length 0xEEEEEEEE, which no area here could hold.
    std::vector<uint8_t> bytes = std::vector<uint8_t>(8, 0xEE);

    // The length field is passed apart from the data so that a test can write a trailer that does
    // not match the bytes in front of it.
    void chunk(uint32_t id, std::vector<uint8_t> data, uint32_t length_field)
    {
        bytes.insert(bytes.end(), data.begin(), data.end());
        word(id);
        word(length_field);
    }
    void chunk(uint32_t id, std::vector<uint8_t> data)
    {
        // The size is read before the move. Arguments are evaluated in no fixed order, so taking
        // it inside the call could see an already emptied vector.
        const auto length = static_cast<uint32_t>(data.size());
        chunk(id, std::move(data), length);
    }
    void word(uint32_t value)
    {
        // The shift runs 24, 16, 8, 0, so 0x5001 is stored as 00 00 50 01. It has to be signed,
        // because the loop ends when it reaches -8.
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<uint8_t>(value >> shift));
    }
    void pad(std::size_t n) { bytes.insert(bytes.end(), n, 0); }
};

constexpr uint64_t kRaw = 64;

// Places the area behind kRaw bytes of image space. An area_size of 0 stands for the real size, so
// an announced size of 0 cannot be tested through this helper.
std::shared_ptr<CBuffer> buffer_with(const ChunkArea& area, uint32_t chunk_count, uint32_t area_size = 0)
{
    auto buffer = std::make_shared<CBuffer>(kRaw + area.bytes.size(), nullptr, true, kRaw);
    std::memcpy(buffer->data() + kRaw, area.bytes.data(), area.bytes.size());
    buffer->set_chunk_layout(chunk_count, area_size ? area_size : static_cast<uint32_t>(area.bytes.size()));
    return buffer;
}

// Returns a copy of the chunk's bytes, or an empty vector when the lookup gives null.
std::vector<uint8_t> chunk_bytes(CBuffer& buffer, uint32_t id)
{
    // Starts at a value other than 0, so a failed lookup that leaves the length alone is noticed.
    uint64_t length = 99;
    const uint8_t* data = buffer.get_chunk_data(id, &length);
    if (!data) {
        EXPECT_EQ(length, 0u);
        return {};
    }
    return std::vector<uint8_t>(data, data + length);
}

TEST(ChunkWalk, TrailersAreWalkedBackwardsAndBadOnesSkipped)
{
    {
        SCOPED_TRACE("two chunks, then duplicate ids: the one nearer the start wins");
        ChunkArea area;
        area.chunk(0x5001, {1, 2, 3, 4});
        area.chunk(0x5002, {9, 9, 9, 9, 9, 9, 9, 9});
        area.chunk(0x5001, {7, 7, 7, 7});
        // The area is 48 bytes long. From the end, the walk meets the data at 36 (the sevens),
        // then at 20, then at 8. The last one met replaces the earlier entry with the same id.
        auto buffer = buffer_with(area, 3);
        EXPECT_EQ(chunk_bytes(*buffer, 0x5001), (std::vector<uint8_t>{1, 2, 3, 4}));
        EXPECT_EQ(chunk_bytes(*buffer, 0x5002).size(), 8u);
        EXPECT_TRUE(chunk_bytes(*buffer, 0x5003).empty());
    }
    {
        SCOPED_TRACE("an invalid trailer whose nearest plausible trailer sits 12 bytes below it");
        ChunkArea area;
        area.chunk(0x5004, {5, 5, 5, 5, 5, 5, 5, 5});
        area.pad(4);
        area.word(0x1234);
        area.word(0); // length 0: invalid
        // The invalid trailer starts at offset 28 and the good one at 16. The four padding bytes
        // make the distance 12 instead of the usual 8, so the walk has to search downwards for it.
        auto buffer = buffer_with(area, 2);
        EXPECT_EQ(chunk_bytes(*buffer, 0x5004), std::vector<uint8_t>(8, 5));
    }
    // Both ids lie one step outside 0x5000 to 0x5FFF. The layout is the same as in the case above,
    // so only the id can cause the refusal.
    for (uint32_t id : {0x4FFFu, 0x6000u}) {
        SCOPED_TRACE("a candidate outside the camera's chunk ids is not taken");
        ChunkArea area;
        area.chunk(id, {5, 5, 5, 5, 5, 5, 5, 5});
        area.pad(4);
        area.word(0x1234);
        area.word(0);
        auto buffer = buffer_with(area, 2);
        EXPECT_TRUE(chunk_bytes(*buffer, id).empty());
    }
    {
        SCOPED_TRACE("more chunks announced than present: the ones found stay");
        ChunkArea area;
        area.chunk(0x5001, {1, 2, 3, 4});
        auto buffer = buffer_with(area, 5);
        EXPECT_EQ(chunk_bytes(*buffer, 0x5001).size(), 4u);
    }
    {
        SCOPED_TRACE("a length reaching below the chunk data is invalid");
        ChunkArea area;
        // Only 76 bytes lie in front of this trailer, 64 of image space and 12 of the area, so 400
        // would reach before the start of the buffer.
        area.chunk(0x5001, {1, 2, 3, 4}, 400);
        auto buffer = buffer_with(area, 1);
        EXPECT_TRUE(chunk_bytes(*buffer, 0x5001).empty());
    }
}

// The buffer has 64 + 20 = 84 bytes while the announced area is 1 GiB. A start position computed
// from the announced size would be far outside the memory.
TEST(ChunkWalk, ACameraAreaSizeBeyondTheBufferIsClampedToIt)
{
    ChunkArea area;
    area.chunk(0x5003, {4, 0, 0, 0});
    // The camera announces far more than the buffer holds; the walk starts
    // at the end of the buffer instead of reading past it.
    auto buffer = buffer_with(area, 1, 0x40000000);
    EXPECT_EQ(chunk_bytes(*buffer, 0x5003), (std::vector<uint8_t>{4, 0, 0, 0}));
}

TEST(ChunkWalk, ListingStopsAt64AndOffsetsCountFromTheBase)
{
    ChunkArea area;
    // Each chunk's first data byte repeats its index, so a listed descriptor can be checked
    // against the memory it points to.
    for (uint32_t i = 0; i < 70; ++i)
        area.chunk(0x5100 + i, {static_cast<uint8_t>(i), 0, 0, 0});
    auto buffer = buffer_with(area, 70);
    // The array is longer than the limit and filled with a marker, so a write past entry 63 shows
    // up.
    std::vector<ChunkDescriptor> out(80, ChunkDescriptor{0xAA, 0xAA, 0xAA});
    EXPECT_EQ(buffer->list_cached_chunks(buffer->data(), out.data()), 64u);
    EXPECT_EQ(out[64].id, 0xAAu); // nothing written behind the 64th
    for (uint32_t i = 0; i < 64; ++i) {
        // An id below 0x5100 wraps to a huge unsigned number here, so the range check that follows
        // catches it too.
        const uint32_t index = static_cast<uint32_t>(out[i].id - 0x5100);
        ASSERT_LT(index, 70u);
        EXPECT_EQ(out[i].length, 4u);
        // The index comes from the id and not from the position in the list, so the test does not
        // depend on the listing order. The offset counts from the base passed in, here the start
        // of the buffer, and so includes the image space.
        EXPECT_EQ(buffer->data()[out[i].offset], index);
    }
    CBuffer plain(128, nullptr, false, 0);
    EXPECT_EQ(plain.list_cached_chunks(plain.data(), out.data()), 0u);
    uint64_t length = 7;
    EXPECT_EQ(plain.get_chunk_data(0x5000, &length), nullptr);
    EXPECT_EQ(length, 0u);
}

TEST(ChunkWalk, AParseOfAnEarlierFrameIsNotInstalled)
{
    ChunkArea area;
    area.chunk(0x5001, {1, 2, 3, 4});
    auto buffer = buffer_with(area, 1);
    ChunkMap found;
    uint64_t generation = 0;
    // The walk hands out its map together with a generation, and installing is a separate step.
    // That leaves a gap in which the buffer can be recycled.
    ASSERT_TRUE(buffer->walk_chunks(found, generation));
    EXPECT_EQ(found.size(), 1u);
    buffer->reset(); // recycled for the next frame meanwhile
    buffer->set_chunk_layout(1, static_cast<uint32_t>(area.bytes.size()));
    // The new layout is identical to the old one, so the refusal can only come from the
    // generation.
    EXPECT_FALSE(buffer->install_chunks(std::move(found), generation));
    // The next reader parses the new frame's area.
    buffer->data()[kRaw + 8] = 42;
    // The image trailer fills kRaw to kRaw + 7, so the changed byte is the first data byte of
    // chunk 0x5001.
    EXPECT_EQ(chunk_bytes(*buffer, 0x5001), (std::vector<uint8_t>{42, 2, 3, 4}));
}

TEST(BufferPool, ResultCodes)
{
    CBufferManager pool;
    char a[64], b[64];
    EXPECT_EQ(pool.announce_buffer(nullptr, 64, false, 64), GEV_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(pool.revoke_buffer(a), GEV_ERR_NOT_AVAILABLE);
    EXPECT_EQ(pool.announce_buffer(a, 64, false, 64), 0);
    EXPECT_EQ(pool.announce_buffer(a, 64, false, 64), GEV_ERR_BUSY);
    // With the flag set, the 4 bytes left beyond 60 are not enough. Without it, 64 out of 64 was
    // accepted above.
    EXPECT_EQ(pool.announce_buffer(b, 64, true, 60), GEV_ERR_BUFFER_TOO_SMALL);
    EXPECT_EQ(pool.announced_count(), 1u);
    // A refused internal pool keeps the caller's registration revocable.
    EXPECT_EQ(pool.set_internal_buffers(2, 64, 2, 64), GEV_ERR_INVALID_MODE);
    // The count drops to 0 although the registration can still be looked up, so a count of 0 does
    // not mean that no caller memory is known.
    EXPECT_EQ(pool.announced_count(), 0u);
    EXPECT_NE(pool.find_buffer(a), nullptr);
    EXPECT_EQ(pool.revoke_buffer(a), 0);

    CBufferManager internal;
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__) // sanitizers abort on such a request
    EXPECT_EQ(internal.set_internal_buffers(2, uint64_t{1} << 60, 2, 0), GEV_ERR_RESOURCE);
    EXPECT_EQ(internal.announced_count(), 0u);
#endif
    // This succeeds on the same manager after the failed request, so a failed allocation must not
    // leave it in a state that blocks a retry.
    EXPECT_EQ(internal.set_internal_buffers(2, 64, 2, 64), 0);
    EXPECT_EQ(internal.announce_buffer(a, 64, false, 64), GEV_ERR_INVALID_MODE);
    EXPECT_EQ(internal.set_internal_buffers(0, 64, 2, 64), 0); // empties the pool, no error
    EXPECT_EQ(internal.announced_count(), 0u);
    EXPECT_EQ(internal.mode(), CBufferManager::Mode::None);
}

// Drains the free queue, notes the addresses and puts the buffers back. A buffer held elsewhere
// would be missing from the result, so callers must hold none.
std::set<const void*> announced_addresses(CBufferManager& pool)
{
    std::set<const void*> out;
    std::vector<BufferPtr> all;
    pool.acquire_buffers_batch(all, 1000);
    for (const auto& buffer : all) {
        out.insert(buffer->data());
        pool.release_buffer(buffer);
    }
    return out;
}

TEST(BufferPool, InternalBuffersAreReusedWhenLargeEnoughAndRebuiltOtherwise)
{
    CBufferManager pool;
    ASSERT_EQ(pool.set_internal_buffers(3, 128, 2, 128), 0);
    const auto first = announced_addresses(pool);
    ASSERT_EQ(first.size(), 3u);

    ASSERT_EQ(pool.set_internal_buffers(2, 128, 2, 128), 0); // same size, fewer: the oldest goes
    const auto fewer = announced_addresses(pool);
    EXPECT_EQ(fewer.size(), 2u);
    for (const void* address : fewer)
        EXPECT_TRUE(first.count(address));

    // The two 128-byte buffers are large enough for 64 and stay; two more are added to make four.
    ASSERT_EQ(pool.set_internal_buffers(4, 64, 2, 64), 0); // smaller size, more: topped up
    const auto more = announced_addresses(pool);
    EXPECT_EQ(more.size(), 4u);
    EXPECT_EQ(pool.input_size(), 4u);
    for (const void* address : fewer)
        EXPECT_TRUE(more.count(address));

    ASSERT_EQ(pool.set_internal_buffers(2, 256, 2, 256), 0); // larger: all new
    const auto rebuilt = announced_addresses(pool);
    EXPECT_EQ(rebuilt.size(), 2u);
    // Addresses are not compared with the old ones, because an allocator may hand out a freed
    // address again. The size shows the rebuild instead.
    auto fresh = pool.acquire_buffer();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->allocated_size(), 256u);
}

TEST(BufferPool, ReleasedTwiceIsQueuedOnceAndTheStopFlagEndsAWait)
{
    CBufferManager pool;
    ASSERT_EQ(pool.set_internal_buffers(2, 64, 2, 64), 0);
    auto one = pool.acquire_buffer();
    auto two = pool.acquire_buffer();
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(pool.acquire_buffer(), nullptr);
    EXPECT_FALSE(pool.wait_for_free_buffer(0));
    pool.release_buffer(one);
    pool.release_buffer(one);
    // Release by address must recognise the same buffer as release by pointer; three calls leave
    // one queue entry.
    pool.release_buffer(one->data());
    EXPECT_EQ(pool.input_size(), 1u);
    EXPECT_TRUE(pool.wait_for_free_buffer(0));
    // Takes the buffer out again so that the queue is empty and the waiter below really blocks.
    ASSERT_EQ(pool.acquire_buffer(), one);

    auto waiter = std::async(std::launch::async, [&] { return pool.wait_for_free_buffer(0xFFFFFFFF); });
    EXPECT_EQ(waiter.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    pool.set_stop_waiting(true);
    ASSERT_EQ(waiter.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_FALSE(waiter.get());
    // Cleared so that the next wait can block until a buffer arrives.
    pool.set_stop_waiting(false);

    auto woken = std::async(std::launch::async, [&] { return pool.wait_for_free_buffer(0xFFFFFFFF); });
    // The release may come before or after the thread starts waiting. Both orders must give true,
    // since a buffer already queued also satisfies the wait.
    pool.release_buffer(two);
    ASSERT_EQ(woken.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_TRUE(woken.get());
}

} // namespace
