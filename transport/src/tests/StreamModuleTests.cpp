// The stream module, its buffer pool and channels without a camera: buffer
// modes, the acquisition state machine, frames handed out and given back.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "gvsp/Buffer.h"
#include "gvsp/Gvsp.h"
#include "FakeBus.h"
#include "schnls/SocketChannel.h"

namespace {

TEST(FrameBuffer, MetadataMustFitAndFillSizeIsBounded)
{
    EXPECT_THROW(CBuffer(100, nullptr, true, 93), GEV_ERROR); // 93 + 8 > 100
    // The largest payload that still fits: 92 + 8 = 100.
    CBuffer buffer(100, nullptr, true, 92);
    EXPECT_EQ(buffer.m_segments.size(), 1u);
    EXPECT_EQ(buffer.m_segments[0].data_length, 96u);
    EXPECT_EQ(buffer.set_dma_filled(100), 0);
    // One byte over the capacity is refused, and the fill size stays at the 100 set before instead
    // of being clamped or cleared.
    EXPECT_EQ(buffer.set_dma_filled(101), GEV_ERR_BUFFER_TOO_SMALL);
    EXPECT_EQ(buffer.m_filled_size, 100u);
    // A reset empties the buffer for its next frame but keeps the segment entry itself, with its
    // state back at 0.
    buffer.reset();
    EXPECT_EQ(buffer.m_filled_size, 0u);
    EXPECT_EQ(buffer.m_segments.size(), 1u);
    EXPECT_EQ(buffer.m_segments[0].state, 0u);
}

// The first buffer accepted decides the pool's mode. The other kind is then refused until the last
// buffer is gone and the mode falls back to None.
TEST(BufferPool, CallerAndInternalBuffersExcludeEachOther)
{
    CBufferManager pool;
    char a[64], b[64];
    EXPECT_EQ(pool.announce_buffer(nullptr, 64, false, 64), GEV_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(pool.announce_buffer(a, 64, false, 64), 0);
    EXPECT_EQ(pool.announce_buffer(a, 64, false, 64), GEV_ERR_BUSY);
    EXPECT_EQ(pool.announce_buffer(b, 64, true, 60), GEV_ERR_BUFFER_TOO_SMALL); // no room for metadata
    EXPECT_EQ(pool.mode(), CBufferManager::Mode::External);
    EXPECT_EQ(pool.set_internal_buffers(2, 64, 2, 64), GEV_ERR_INVALID_MODE);
    // Its announcement was refused above, so the pool does not know this address.
    EXPECT_EQ(pool.revoke_buffer(b), GEV_ERR_NOT_AVAILABLE);
    EXPECT_EQ(pool.revoke_buffer(a), 0);
    EXPECT_EQ(pool.mode(), CBufferManager::Mode::None);
    EXPECT_EQ(pool.input_size(), 0u);

    EXPECT_EQ(pool.set_internal_buffers(3, 128, 2, 128), 0);
    EXPECT_EQ(pool.mode(), CBufferManager::Mode::Internal);
    EXPECT_EQ(pool.announce_buffer(a, 64, false, 64), GEV_ERR_INVALID_MODE);
    auto first = pool.acquire_buffer();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_status, buffer_status::kQueued);
    // Acquiring takes the buffer off the input queue, which leaves 2 of the 3.
    EXPECT_EQ(pool.input_size(), 2u);
    pool.release_buffer(first);
    pool.release_buffer(first); // queued once only
    EXPECT_EQ(pool.input_size(), 3u);
    EXPECT_EQ(pool.revoke_buffer(first->data()), GEV_ERR_NOT_AVAILABLE); // internal buffers are not revoked
    // A count of 0 frees the internal buffers and so opens the pool to either kind again.
    EXPECT_EQ(pool.set_internal_buffers(0, 128, 2, 128), 0);
    EXPECT_EQ(pool.announced_count(), 0u);
    EXPECT_EQ(pool.mode(), CBufferManager::Mode::None);
}

TEST(StreamModule, UnknownTransportTypesAreRefused)
{
    // The constructor has no result to return, so it throws for an unknown type, while
    // set_transport_type reports the same mistake as an error code.
    EXPECT_THROW(CGvspModule(7, ""), std::runtime_error);
    CGvspModule module(1, "");
    EXPECT_EQ(module.set_transport_type(7), GEV_ERR_UNEXPECTED);
    EXPECT_EQ(module.transport_type(), 1u);
    EXPECT_TRUE(module.has_channel()); // the current channel stays
    EXPECT_EQ(module.set_transport_type(1), 0);
    // RDMA needs NetworkDirect, which is not available here: the module
    // built for it cannot open its channel, and switching to it fails.
    EXPECT_EQ(module.set_transport_type(0), GEV_ERR_UNEXPECTED);
    EXPECT_EQ(module.transport_type(), 1u);
    // Construction succeeds even for this type; the failure comes from initialize, and the module
    // is left without a channel, so a later start is refused.
    CGvspModule rdma(0, "");
    EXPECT_THROW(rdma.initialize(std::weak_ptr<IDeviceBus>()), std::runtime_error);
    EXPECT_FALSE(rdma.has_channel());
    EXPECT_EQ(rdma.start_acquisition(), GEV_ERR_NOT_AVAILABLE);
}

TEST(StreamModule, FilterDriverStubStreamsNothing)
{
    CGvspModule module(1, "");
    EXPECT_EQ(module.set_frame_buffer_num(2, 256, 256, 16, 16), 0); // refused buffers go back
    // The count is still 2 after the channel turned the buffers down, so none of them is lost to
    // the pool.
    EXPECT_EQ(module.buffer_manager()->input_size(), 2u);
    EXPECT_EQ(module.start_acquisition(), 0);
    GEV_FRAME_INFO frame;
    // With a timeout of 0 the call is a poll and reports that there is no frame; with a real wait
    // the same empty queue is reported as a timeout.
    EXPECT_EQ(module.reap_frame_buffer(&frame, 0), GEV_ERR_NO_FRAME);
    EXPECT_EQ(module.reap_frame_buffer(&frame, 20), GEV_ERR_TIMEOUT);
    EXPECT_EQ(module.reap_frame_buffer(nullptr, 20), GEV_ERR_INVALID_ARGUMENT);
    uint32_t size = 0;
    EXPECT_EQ(module.get_pkt_optimal_pkt_size(&size), GEV_ERR_NOT_SUPPORTED);
    EXPECT_EQ(module.stop_acquisition(), 0);
    EXPECT_EQ(module.stop_acquisition(), 0); // not streaming: a warning only
}

TEST(StreamModule, AFailedStartDoesNotStayStreaming)
{
    CGvspModule module(2, "127.0.0.1"); // never initialised: the channel is not open
    // If the streaming flag were left set by the failed start, the second attempt would give
    // GEV_ERR_INVALID_MODE and registering a buffer would give GEV_ERR_BUSY.
    EXPECT_EQ(module.start_acquisition(), GEV_ERR_NOT_AVAILABLE);
    EXPECT_FALSE(module.streaming());
    EXPECT_EQ(module.start_acquisition(), GEV_ERR_NOT_AVAILABLE); // not "already streaming"
    char buffer[64];
    EXPECT_EQ(module.register_buffer(buffer, sizeof buffer, sizeof buffer, 8, 8), 0); // still allowed
}

// Gives each test a module with an open socket channel on a fake device. Frames are made by
// completing buffers directly, so no stream packets are sent. The bus is declared before the
// module and is therefore destroyed after it.
struct OpenSocketModule : ::testing::Test
{
    OpenSocketModule() : bus(std::make_shared<ecltest::FakeBus>()), module(2, "127.0.0.1")
    {
        module.initialize(bus);
        // The cast gives null if the module has another kind of channel, which the first test
        // checks before using the pointer.
        channel = dynamic_cast<CSocketStreamChannel*>(module.channel());
    }
    // Completes the next buffer the channel holds as frame id, n bytes.
    bool complete_next(uint64_t frame_id, uint64_t bytes)
    {
        auto held = module.channel()->get_active_buffer_count();
        if (held == 0)
            return false;
        // The pool's announced buffers include those the channel holds; find one.
        for (int i = 0; i < 200; ++i) {
            for (auto* data : announced) {
                auto buffer = module.buffer_manager()->find_buffer(data);
                if (!buffer)
                    continue;
                // Both values are set before the buffer is completed, because from then on a
                // reaper may read them.
                buffer->m_frame_id = frame_id;
                buffer->m_filled_size = bytes;
                // Success is taken as the sign that the channel held this buffer; otherwise the
                // next announced one is tried.
                if (channel->complete_buffer(buffer))
                    return true;
            }
            // A buffer may not be ready for completion yet, so the search is repeated up to 200
            // times, about 200 ms or somewhat more, before it gives up.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    std::shared_ptr<ecltest::FakeBus> bus;
    CGvspModule module;
    CSocketStreamChannel* channel = nullptr;
    // Filled by the tests with the memory they register. With internal buffers it stays empty and
    // complete_next finds nothing.
    std::vector<void*> announced;
};

TEST_F(OpenSocketModule, FramesAreReapedIntoRecordsAndGivenBack)
{
    ASSERT_NE(channel, nullptr);
    ASSERT_TRUE(channel->is_open());
    // Static, because the module belongs to the fixture and outlives the test body: memory on the
    // stack would be gone while the module still refers to it.
    static char memory[3][4096];
    for (auto& block : memory) {
        ASSERT_EQ(module.register_buffer(block, sizeof block, 4000, 64, 62), 0);
        announced.push_back(block);
    }
    GEV_STREAM_LAYOUT layout;
    layout.pixel_format = 0x01080001;
    module.set_stream_info(layout);
    // The channel holds all three buffers before acquisition starts.
    EXPECT_EQ(channel->get_active_buffer_count(), 3u);
    ASSERT_EQ(module.start_acquisition(), 0);
    EXPECT_EQ(module.start_acquisition(), GEV_ERR_INVALID_MODE);
    // While streaming, the set of buffers and the transport are fixed; each attempt to change them
    // is answered with busy.
    EXPECT_EQ(module.register_buffer(memory, 16, 16, 0, 0), GEV_ERR_BUSY);
    EXPECT_EQ(module.unregister_buffer(memory[0]), GEV_ERR_BUSY);
    EXPECT_EQ(module.set_transport_type(1), GEV_ERR_BUSY);

    ASSERT_TRUE(complete_next(10, 4000));
    GEV_FRAME_INFO frame;
    // The pattern shows which fields the reap writes: the last chunk entry must come back as 0,
    // while gain must keep its 0xEE bytes.
    std::memset(&frame, 0xEE, sizeof frame);
    ASSERT_EQ(module.reap_frame_buffer(&frame, 100), 0);
    EXPECT_NE(frame.buffer, 0u);
    EXPECT_EQ(frame.frame_id, 10u);
    EXPECT_EQ(frame.frame_len, 4000u);
    EXPECT_EQ(frame.width, 64u); // from the registration when the frame carries none
    EXPECT_EQ(frame.height, 62u);
    EXPECT_EQ(frame.pixel_format, 0x01080001u);
    EXPECT_EQ(frame.frame_counter, 1u);
    EXPECT_EQ(frame.chunk_count, 0u);
    EXPECT_EQ(frame.chunk_table[63].length, 0u);
    EXPECT_EQ(frame.gain, 0xEEEEEEEEu); // not the library's to write
    // The reaped buffer belongs to the caller now, so the channel is down from 3 to 2 until it is
    // released.
    EXPECT_EQ(channel->get_active_buffer_count(), 2u);
    EXPECT_EQ(module.release_buffer(&frame), 0); // straight back to the channel
    EXPECT_EQ(channel->get_active_buffer_count(), 3u);

    ASSERT_TRUE(complete_next(13, 100)); // frames 11 and 12 never came
    ASSERT_EQ(module.reap_frame_buffer(&frame, 100), 0);
    // The gap is counted from the ids: 13 - 10 - 1 = 2. Only the two frames that arrived count as
    // total, with 4000 + 100 = 4100 bytes.
    EXPECT_EQ(module.dropped_frames(), 2u);
    EXPECT_EQ(module.total_frames(), 2u);
    EXPECT_EQ(module.channel_received_bytes(), 4100u);
    const GEV_FRAME_INFO held = frame; // kept by the caller over the stop

    ASSERT_TRUE(complete_next(14, 100)); // completed, never reaped
    EXPECT_EQ(module.stop_acquisition(), 0);
    EXPECT_FALSE(module.streaming());
    EXPECT_EQ(module.buffer_manager()->input_size(), 2u); // all but the one the caller holds
    // A record stays valid for release after the stop. With no stream running the buffer goes to
    // the pool's input queue, 2 to 3, and not to the channel.
    EXPECT_EQ(module.release_buffer(&held), 0);
    EXPECT_EQ(module.buffer_manager()->input_size(), 3u);
    // A zeroed record names no buffer, so there is nothing to give back.
    GEV_FRAME_INFO empty{};
    EXPECT_EQ(module.release_buffer(&empty), GEV_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(module.unregister_buffer(memory[0]), 0);
    EXPECT_EQ(module.unregister_buffer(memory[0]), GEV_ERR_NOT_AVAILABLE);
}

TEST_F(OpenSocketModule, AReaperWaitingAtStopReturnsEarly)
{
    ASSERT_EQ(module.set_frame_buffer_num(2, 512, 512, 8, 8), 0);
    ASSERT_EQ(module.start_acquisition(), 0);
    int32_t result = 0;
    const auto start = std::chrono::steady_clock::now();
    std::thread reaper([&] {
        GEV_FRAME_INFO frame;
        // Written by the reaper thread and read only after the join, so it needs no lock.
        result = module.reap_frame_buffer(&frame, 5000);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Must not be an ASSERT: leaving the test here would destroy a thread that is still joinable,
    // which ends the whole program.
    EXPECT_EQ(module.stop_acquisition(), 0);
    reaper.join();
    EXPECT_EQ(result, GEV_ERR_TIMEOUT);
    // The reaper asked for 5 seconds, so a finish within 2 shows that the stop woke it and that it
    // did not run into its own timeout.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    // Started again, the submit thread is reused.
    EXPECT_EQ(module.start_acquisition(), 0);
    EXPECT_EQ(module.stop_acquisition(), 0);
}

} // namespace
