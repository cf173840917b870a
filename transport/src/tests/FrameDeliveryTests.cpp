// Frame delivery: drop statistics from frame ids, the stub channel's reap,
// and reapers, releasers and the submit thread working at once on one pool.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <chrono>
#include <mutex>
#include <random>
#include <set>
#include <thread>

#include "FakeBus.h"
#include "gvsp/Gvsp.h"
#include "schnls/SocketChannel.h"

namespace {

// One row of the table: the ids are fed in order, and the two expected values apply after the last
// of them.
struct DropCase
{
    const char* name;
    uint32_t gige_mode; // 0 DoubleGigE (ids step by 2), 1 SingleGigE
    bool extended_ids;
    std::vector<uint64_t> ids;
    uint64_t dropped;
    uint64_t last;
};

TEST(FrameDelivery, DroppedFramesAreCountedFromTheIds)
{
    // In single mode 11 to 14 loses 12 and 13. In double mode 10 to 16 is three steps of 2, so 12
    // and 14 are lost, while a step of 1 is less than one step and counts nothing. With 16-bit ids
    // 65535 is followed by 1, so 65534 to 1 loses only 65535. A step back or an abnormal jump adds
    // one, whatever its distance, and the new id becomes the reference for the next frame.
    const DropCase cases[] = {
        {"single, gap of two", 1, false, {10, 11, 14}, 2, 14},
        {"double, in order", 0, false, {10, 12, 14}, 0, 14},
        {"double, gap of two", 0, false, {10, 16}, 2, 16},
        {"double, odd step below the step", 0, false, {10, 11}, 0, 11},
        {"duplicate keeps the last id", 1, false, {10, 10}, 0, 10},
        {"going back counts one", 1, false, {10, 5}, 1, 5},
        {"16-bit wrap skips id 0", 1, false, {65534, 65535, 1, 2}, 0, 2},
        {"16-bit wrap with one lost", 1, false, {65534, 1}, 1, 1},
        {"16-bit step back across the wrap", 1, false, {2, 65530}, 1, 65530},
        {"abnormal jump counted once, then in order", 1, true, {10, 2000010, 2000011, 2000012}, 1, 2000012},
        {"extended ids do not wrap at 16 bits", 1, true, {65535, 65536}, 0, 65536},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new module for each row, so the counters start from zero.
        CGvspModule module(1, "");
        GEV_STREAM_LAYOUT layout;
        layout.gige_mode = c.gige_mode;
        module.set_stream_info(layout);
        ASSERT_EQ(module.start_acquisition(), 0);
        for (uint64_t id : c.ids) {
            auto buffer = std::make_shared<CBuffer>(16, nullptr, false, 0);
            buffer->m_frame_id = id;
            buffer->m_extended_id = c.extended_ids;
            module.validate_and_update_frame_buffer(buffer);
        }
        EXPECT_EQ(module.dropped_frames(), c.dropped);
        EXPECT_EQ(module.last_frame_id(), c.last);
        // Duplicates and frames that went back are counted as well, so the total equals the number
        // of ids fed in.
        EXPECT_EQ(module.total_frames(), c.ids.size());
        EXPECT_EQ(module.stop_acquisition(), 0);
    }
}

TEST(FrameDelivery, TheStubReapsNothingAndWaitsOutTheTimeout)
{
    CGvspModule module(1, "");
    ASSERT_EQ(module.set_frame_buffer_num(2, 64, 64, 8, 8), 0);
    EXPECT_EQ(module.buffer_manager()->input_size(), 2u); // refused by the stub, back in the pool
    ASSERT_EQ(module.start_acquisition(), 0);
    GEV_FRAME_INFO frame;
    // Fills the structure with a pattern, so that a failed reap writing to it can be seen below.
    std::memset(&frame, 0x5A, sizeof frame);
    auto start = std::chrono::steady_clock::now();
    // With a timeout of 0 the call only polls and reports that there is no frame; a wait that runs
    // out has its own code.
    EXPECT_EQ(module.reap_frame_buffer(&frame, 0), GEV_ERR_NO_FRAME);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
    start = std::chrono::steady_clock::now();
    EXPECT_EQ(module.reap_frame_buffer(&frame, 100), GEV_ERR_TIMEOUT);
    // The bound is a little under 100 ms to allow for timer granularity.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(90));
    EXPECT_EQ(frame.width, 0x5A5A5A5Au); // untouched
    // A reaper waiting long returns when the stream stops.
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        module.stop_acquisition();
    });
    start = std::chrono::steady_clock::now();
    // A stopped stream gives the same code as an expired wait, so only the elapsed time, under 5
    // of the 10 seconds, tells the two apart.
    EXPECT_EQ(module.reap_frame_buffer(&frame, 10000), GEV_ERR_TIMEOUT);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    // The join makes sure that the stop has finished before the queue is counted.
    stopper.join();
    EXPECT_EQ(module.buffer_manager()->input_size(), 2u);
}

// The socket channel with its receive side idle: a completer thread plays
// the camera and finishes buffers the channel holds, at random, while two
// reapers and two releasers (and the submit thread) move them around.
TEST(FrameDelivery, BuffersAreNeitherLostNorHeldTwiceUnderConcurrentUse)
{
    auto bus = std::make_shared<ecltest::FakeBus>();
    CGvspModule module(2, "127.0.0.1");
    ASSERT_TRUE(module.initialize(bus));
    // The concrete type is needed because the completer calls complete_buffer directly, in place
    // of received packets.
    auto* channel = dynamic_cast<CSocketStreamChannel*>(module.channel());
    ASSERT_NE(channel, nullptr);
    constexpr std::size_t kBuffers = 6;
    // Static storage outlives the module, which keeps these blocks registered until it is
    // destroyed.
    static uint8_t memory[kBuffers][256];
    for (auto& block : memory)
        ASSERT_EQ(module.register_buffer(block, sizeof block, sizeof block, 16, 16), 0);
    ASSERT_EQ(module.start_acquisition(), 0);

    std::atomic<bool> done{false};
    std::atomic<uint64_t> completed{0}, reaped{0};
    std::atomic<int> faults{0};
    // Guards both held and to_release, which have to change together.
    std::mutex held_mutex;
    std::set<uint64_t> held; // reaped and not yet given back
    std::vector<GEV_FRAME_INFO> to_release;

    std::thread completer([&] {
        std::mt19937 random(7);
        uint64_t frame_id = 1;
        while (!done.load()) {
            // The pick is blind: the buffer may be free or with a reaper at that moment.
            // complete_buffer then returns false and the thread tries another.
            auto buffer = module.buffer_manager()->find_buffer(memory[random() % kBuffers]);
            if (buffer && channel->complete_buffer(buffer)) {
                completed.fetch_add(1);
                ++frame_id;
            } else {
                std::this_thread::yield();
            }
        }
    });
    auto reaper = [&] {
        GEV_FRAME_INFO frame;
        while (!done.load()) {
            // The short timeout lets the reaper look at done again every few milliseconds, even
            // when no frame arrives.
            if (module.reap_frame_buffer(&frame, 5) != 0)
                continue;
            reaped.fetch_add(1);
            // One lock covers the insert and the push, so a releaser cannot take a frame that is
            // not yet marked as held.
            std::lock_guard<std::mutex> lock(held_mutex);
            if (!held.insert(frame.buffer).second)
                faults.fetch_add(1); // handed out twice
            to_release.push_back(frame);
        }
    };
    auto releaser = [&] {
        while (!done.load()) {
            GEV_FRAME_INFO frame{};
            {
                std::lock_guard<std::mutex> lock(held_mutex);
                if (!to_release.empty()) {
                    frame = to_release.back();
                    to_release.pop_back();
                    // The mark has to go before the buffer is released. Once released, it can be
                    // completed and reaped again at once, and the other reaper's insert would find
                    // the old entry and report a false fault.
                    held.erase(frame.buffer);
                }
            }
            if (frame.buffer) {
                // Called outside the lock, so that releases can really overlap with each other and
                // with the reapers.
                if (module.release_buffer(&frame) != 0)
                    faults.fetch_add(1);
            } else {
                std::this_thread::yield();
            }
        }
    };
    std::thread workers[] = {std::thread(reaper), std::thread(reaper), std::thread(releaser),
                             std::thread(releaser)};
    // Ends after 20000 reaps or 10 seconds, whichever comes first. The check below asks for more
    // than 1000 only, so a slow machine can still pass.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (reaped.load() < 20000 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    done.store(true);
    // The threads must be joined before to_release is read, since the loop over it below takes no
    // lock.
    completer.join();
    for (auto& worker : workers)
        worker.join();
    EXPECT_EQ(faults.load(), 0);
    EXPECT_GT(reaped.load(), 1000u);
    // Frames still with the "caller" are given back; after the stop every
    // buffer is in the free queue exactly once.
    for (auto& frame : to_release)
        EXPECT_EQ(module.release_buffer(&frame), 0);
    EXPECT_EQ(module.stop_acquisition(), 0);
    EXPECT_EQ(module.buffer_manager()->input_size(), kBuffers);
    EXPECT_EQ(channel->get_active_buffer_count(), 0u);
    // A frame can be completed and not reaped before the stop, so completed may be larger, but a
    // reap without a completion would be an error.
    EXPECT_GE(completed.load(), reaped.load());
}

} // namespace
