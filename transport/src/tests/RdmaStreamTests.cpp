// Frames over RDMA: the polling intervals, the memory-region cache, receive
// posting and whole acquisitions through the stream module from the
// simulated RDMA camera on the software NetworkDirect provider.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "RdmaCamera.h"
#include "TestSupport.h"
#include "gvsp/Gvsp.h"
#include "schnls/WinRoCEChannel.h"
#include "utility/Logger.h"

using ecltest::RdmaCamera;

namespace {

// The ThreadSanitizer tree runs the long streams shorter: it looks for
// races, and its instrumented copies are many times slower.
#if defined(__SANITIZE_THREAD__)
constexpr int kLongStream = 150;
#else
constexpr int kLongStream = 500;
#endif

struct RdmaStream : ::testing::Test
{
    RdmaStream()
    {
        ndsim::reset();
        ndsim::serve({"127.0.0.1"});
        init_logger("logs/rdma.log", 1 << 26, 1);
        set_log_level("info");
    }
    ~RdmaStream() override
    {
        shutdown_logger();
        ndsim::reset();
    }
    bool logged(const std::string& text)
    {
        if (auto logger = get_global_logger())
            logger->flush();
        return ecltest::read_file("logs/rdma.log").find(text) != std::string::npos;
    }
    // The registrations this case made and has not taken back. A channel
    // closed while receives are posted leaves their regions registered for
    // good (the adapter may still write into them), so the count of the
    // provider, which lives as long as the process, is taken from here.
    std::size_t regions() const { return ndsim::registered_regions() - regions_before; }

    const std::size_t regions_before = ndsim::registered_regions();
    ecltest::ScopedWorkDir dir;
};

TEST(RdmaPolling, IntervalsFollowTheFramePeriodAndBackOffWhenIdle)
{
    struct Case
    {
        double fps;
        uint32_t period, floor, base;
    };
    const Case rates[] = {{30, 33333, 100, 16666}, {1000, 1000, 100, 500}, {2000000, 1, 8, 8},
                          {0, 0, 100, 500} /* unreadable: 1000 us */};
    for (const Case& c : rates) {
        EXPECT_EQ(rdma_poll::period_from_rate(c.fps), c.period) << c.fps;
        EXPECT_EQ(rdma_poll::floor_us(c.period), c.floor) << c.fps;
        EXPECT_EQ(rdma_poll::base_us(c.period), c.base) << c.fps;
    }
    struct Step
    {
        uint32_t k;
        bool posted;
        uint32_t interval;
    };
    const Step steps[] = {{1, true, 66666},    {5, true, 66666},     {10, true, 100000},  {1, false, 66666},
                          {5, false, 100000},  {100, true, 100000}};
    for (const Step& s : steps)
        EXPECT_EQ(rdma_poll::backoff_us(s.k, 33333, s.posted), s.interval) << s.k << " " << s.posted;
    // Short periods: multiples of P, raised to the floor.
    EXPECT_EQ(rdma_poll::backoff_us(1, 1000, true), 2000u);
    EXPECT_EQ(rdma_poll::backoff_us(10, 1000, true), 4000u);
    EXPECT_EQ(rdma_poll::backoff_us(60, 1000, true), 10000u);
    EXPECT_EQ(rdma_poll::backoff_us(20, 1000, false), 100000u);
    EXPECT_EQ(rdma_poll::backoff_us(1, 1, true), 8u);
}

TEST_F(RdmaStream, FrameRateSetsTheBaseIntervalOrTheDefaultWithAWarning)
{
    RdmaCamera::Options options;
    options.stream = false;
    options.fps = 30;
    RdmaCamera camera(options);
    CWinRoceStreamChannel channel("", "camera");
    channel.set_device(camera.bus);
    channel.update_poll_interval_from_frame_rate();
    EXPECT_EQ(channel.frame_period_us(), 33333u);
    EXPECT_EQ(channel.poll_interval_us(), 16666u);
    channel.update_idle_backoff();
    EXPECT_EQ(channel.idle_poll_count(), 1u);
    EXPECT_EQ(channel.poll_interval_us(), 66666u);
    EXPECT_EQ(channel.get_idle_wait_ms(), 66u);
    camera.bus->floats.erase("AcquisitionFrameRate");
    channel.update_poll_interval_from_frame_rate();
    EXPECT_EQ(channel.frame_period_us(), 1000u);
    EXPECT_EQ(channel.poll_interval_us(), 500u);
    EXPECT_EQ(channel.idle_poll_count(), 0u);
    EXPECT_TRUE(logged("Failed to read AcquisitionFrameRate, using default frame period: 1000 us (1 ms)"));
}

struct OpenChannel
{
    explicit OpenChannel(RdmaCamera& camera) : channel("127.0.0.1", "camera")
    {
        channel.set_device(camera.bus);
        channel.open();
    }
    CWinRoceStreamChannel channel;
};

RdmaCamera::Options quiet()
{
    RdmaCamera::Options options;
    options.stream = false;
    return options;
}

TEST_F(RdmaStream, RegionsAreSharedReusedWhenIdleAndKeyedByAddressAndSize)
{
    RdmaCamera camera(quiet());
    OpenChannel rig(camera);
    auto& channel = rig.channel;
    std::vector<uint8_t> memory(8192);
    void* a = memory.data();
    const uint64_t before = ndsim::registrations_made();
    IND2MemoryRegion* first = channel.get_or_create_mr(a, 4096);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(channel.get_or_create_mr(a, 4096), first);
    EXPECT_EQ(channel.mr_use_count(a, 4096), 2u);
    channel.release_mr(a, 4096);
    channel.release_mr(a, 4096);
    EXPECT_EQ(channel.idle_mr_count(), 1u);
    EXPECT_EQ(regions(), 1u); // idle, still registered
    EXPECT_EQ(channel.get_or_create_mr(a, 4096), first);
    EXPECT_EQ(channel.mr_use_count(a, 4096), 1u);
    EXPECT_EQ(ndsim::registrations_made(), before + 1);
    channel.release_mr(a, 4096);

    // The same address with a larger size is another registration; the
    // idle one of the old size is stale memory and goes.
    IND2MemoryRegion* larger = channel.get_or_create_mr(a, 8192);
    ASSERT_NE(larger, nullptr);
    EXPECT_EQ(ndsim::registrations_made(), before + 2);
    EXPECT_EQ(channel.mr_cache_size(), 1u);
    EXPECT_EQ(regions(), 1u);
    // A release at count 0 deregisters at once.
    channel.release_mr(a, 8192);
    channel.release_mr(a, 8192);
    EXPECT_EQ(channel.mr_cache_size(), 0u);
    EXPECT_EQ(regions(), 0u);
    // A forced release removes a region that still has users.
    ASSERT_NE(channel.get_or_create_mr(a, 4096), nullptr);
    channel.release_mr_force(a);
    EXPECT_EQ(channel.mr_cache_size(), 0u);
    channel.release_mr(a, 4096); // its user's release finds nothing
    EXPECT_EQ(channel.mr_cache_size(), 0u);
}

TEST_F(RdmaStream, TheCacheEvictsExactlyTheLeastRecentlyReleasedIdleRegion)
{
    RdmaCamera camera(quiet());
    OpenChannel rig(camera);
    auto& channel = rig.channel;
    constexpr std::size_t kEntries = kRdmaMrCacheLimit + 1;
    std::vector<uint8_t> memory(kEntries + 2);
    const auto at = [&](std::size_t i) { return static_cast<void*>(&memory[i]); };
    for (std::size_t i = 0; i < kEntries; ++i)
        ASSERT_NE(channel.get_or_create_mr(at(i), 1), nullptr);
    // All in use: nothing can be evicted, the cache grows.
    ASSERT_NE(channel.get_or_create_mr(at(kEntries), 1), nullptr);
    EXPECT_EQ(channel.mr_cache_size(), kEntries + 1);
    channel.release_mr_force(at(kEntries));
    ASSERT_EQ(channel.mr_cache_size(), kEntries);
    // Three released while the cache holds 10001: each release prunes, so
    // the first one evicts itself at once ... except that pruning needs idle
    // entries: the first release makes one and evicts it, leaving 10000.
    channel.release_mr(at(5), 1);
    EXPECT_EQ(channel.mr_cache_size(), kRdmaMrCacheLimit);
    EXPECT_EQ(channel.mr_use_count(at(5), 1), 0u);
    channel.release_mr(at(7), 1);
    channel.release_mr(at(9), 1);
    EXPECT_EQ(channel.idle_mr_count(), 2u);
    // A creation at 10000 entries adds; the next one at 10001 evicts the
    // least recently released idle entry (7) before it adds.
    ASSERT_NE(channel.get_or_create_mr(at(kEntries), 1), nullptr);
    EXPECT_EQ(channel.mr_cache_size(), kEntries);
    ASSERT_NE(channel.get_or_create_mr(at(kEntries + 1), 1), nullptr);
    EXPECT_EQ(channel.mr_cache_size(), kEntries);
    EXPECT_EQ(channel.idle_mr_count(), 1u);
    const uint64_t made = ndsim::registrations_made();
    ASSERT_NE(channel.get_or_create_mr(at(9), 1), nullptr); // still cached: no registration
    EXPECT_EQ(ndsim::registrations_made(), made);
    ASSERT_NE(channel.get_or_create_mr(at(7), 1), nullptr); // evicted: registered anew
    EXPECT_EQ(ndsim::registrations_made(), made + 1);
}

TEST_F(RdmaStream, ReceivesOfSizeZeroOrWithoutConnectionAreNotPosted)
{
    RdmaCamera camera(quiet());
    OpenChannel rig(camera);
    auto& channel = rig.channel;
    std::vector<uint8_t> memory(4096);
    IND2MemoryRegion* region = channel.get_or_create_mr(memory.data(), memory.size());
    ASSERT_NE(region, nullptr);
    EXPECT_FALSE(channel.post_receive_wr(memory.data(), memory.size(), region)); // not connected
    auto buffer = std::make_shared<CBuffer>(camera.transfer_size(), nullptr, false, 0);
    ASSERT_EQ(channel.start_acquisition(), 0);
    ASSERT_EQ(channel.submit_buffer(buffer), submit_result::kTaken);
    const uint64_t posted = channel.posted_receives();
    EXPECT_FALSE(channel.post_receive_wr(memory.data(), 0, region));
    EXPECT_FALSE(channel.post_receive_wr(memory.data(), memory.size(), nullptr));
    EXPECT_EQ(channel.posted_receives(), posted);
    EXPECT_TRUE(logged("Invalid buffer parameters for receive WR"));
    channel.release_mr(memory.data(), memory.size());
    channel.stop_acquisition();
}

// A stream module on the RDMA channel with the camera's stream layout.
struct ModuleRig
{
    ModuleRig(RdmaCamera& camera) : camera(camera), module(0, "127.0.0.1")
    {
        module.initialize(camera.bus);
        GEV_STREAM_LAYOUT layout;
        layout.chunk_count = RdmaCamera::kChunkCount;
        layout.chunk_size = RdmaCamera::kChunkAreaSize;
        layout.pixel_format = RdmaCamera::kPixelFormatMono8;
        module.set_stream_info(layout);
    }
    CWinRoceStreamChannel& channel() { return *dynamic_cast<CWinRoceStreamChannel*>(module.channel()); }

    // Reaps count frames and checks every one; returns the frames reaped.
    int reap_and_check(int count, uint64_t* last_id = nullptr)
    {
        int reaped = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(40);
        while (reaped < count && std::chrono::steady_clock::now() < deadline) {
            GEV_FRAME_INFO frame;
            std::memset(&frame, 0, sizeof frame);
            if (module.reap_frame_buffer(&frame, 2000) != 0)
                continue;
            ++reaped;
            EXPECT_EQ(frame.width, 640u);
            EXPECT_EQ(frame.height, 480u);
            EXPECT_EQ(frame.offset_x, 16u);
            EXPECT_EQ(frame.offset_y, 8u);
            EXPECT_EQ(frame.frame_len, camera.image_size());
            EXPECT_EQ(frame.pixel_format, RdmaCamera::kPixelFormatMono8);
            const auto* pixels = reinterpret_cast<const uint8_t*>(static_cast<uintptr_t>(frame.buffer));
            EXPECT_EQ(std::memcmp(pixels, camera.expected_image(frame.frame_id), camera.image_size()), 0)
                << "frame " << frame.frame_id;
            if (last_id)
                *last_id = frame.frame_id;
            EXPECT_EQ(module.release_buffer(&frame), 0);
        }
        return reaped;
    }

    RdmaCamera& camera;
    CGvspModule module;
};

TEST_F(RdmaStream, FramesArrivePixelExactInInternalBuffersWithoutDrops)
{
    RdmaCamera camera(RdmaCamera::Options{});
    ModuleRig rig(camera);
    ASSERT_EQ(rig.module.set_frame_buffer_num(8, camera.transfer_size(), camera.image_size(), 0, 0), 0);
    ASSERT_EQ(rig.module.start_acquisition(), 0);
    uint64_t last = 0;
    EXPECT_EQ(rig.reap_and_check(kLongStream, &last), kLongStream);
    EXPECT_EQ(rig.module.dropped_frames(), 0u);
    EXPECT_EQ(rig.module.total_frames(), uint64_t{kLongStream});
    EXPECT_EQ(last, uint64_t{kLongStream});
    EXPECT_EQ(rig.channel().get_dropped_frame_count(), 0u);
    EXPECT_EQ(rig.module.stop_acquisition(), 0);
    EXPECT_EQ(camera.warmups(), 1);
    // Every buffer was registered once, whatever the number of frames.
    EXPECT_EQ(rig.channel().mr_cache_size(), 8u);
}

TEST_F(RdmaStream, SettingTheInternalBuffersAgainPostsEachBufferOnce)
{
    RdmaCamera::Options options;
    options.stream = false; // frames only when the test sends them
    RdmaCamera camera(options);
    ModuleRig rig(camera);
    ASSERT_EQ(rig.module.set_frame_buffer_num(4, camera.transfer_size(), camera.image_size(), 0, 0), 0);
    EXPECT_EQ(ndsim::posted_receives(), 4u);
    ASSERT_EQ(rig.module.set_frame_buffer_num(4, camera.transfer_size(), camera.image_size(), 0, 0), 0);
    EXPECT_EQ(ndsim::posted_receives(), 4u); // not the old receives beside the new ones
    ASSERT_EQ(rig.module.start_acquisition(), 0);
    for (uint64_t id = 1; id <= 12; ++id) {
        ASSERT_EQ(camera.send_frame(id, 2000), ND_SUCCESS) << id;
        ASSERT_EQ(rig.reap_and_check(1), 1) << id;
    }
    EXPECT_EQ(rig.module.dropped_frames(), 0u);
    EXPECT_EQ(rig.module.stop_acquisition(), 0);
}

TEST_F(RdmaStream, FramesArrivePixelExactInCallerBuffers)
{
    RdmaCamera camera(RdmaCamera::Options{});
    ModuleRig rig(camera);
    std::vector<std::vector<uint8_t>> memory(6, std::vector<uint8_t>(camera.transfer_size()));
    for (auto& block : memory)
        ASSERT_EQ(rig.module.register_buffer(block.data(), block.size(), camera.image_size(), 0, 0), 0);
    ASSERT_EQ(rig.module.start_acquisition(), 0);
    uint64_t last = 0;
    EXPECT_EQ(rig.reap_and_check(kLongStream, &last), kLongStream);
    EXPECT_EQ(rig.module.dropped_frames(), 0u);
    EXPECT_EQ(last, uint64_t{kLongStream});
    EXPECT_EQ(rig.module.stop_acquisition(), 0);
    for (auto& block : memory)
        EXPECT_EQ(rig.module.unregister_buffer(block.data()), 0);
    EXPECT_EQ(rig.channel().mr_cache_size(), 0u); // revoked buffers lose their regions
    EXPECT_EQ(regions(), 0u);
}

TEST_F(RdmaStream, EveryAcquisitionBuildsANewConnectionWithItsWarmUp)
{
    RdmaCamera::Options options;
    options.fps = 400;
    RdmaCamera camera(options);
    ModuleRig rig(camera);
    ASSERT_EQ(rig.module.set_frame_buffer_num(4, camera.transfer_size(), camera.image_size(), 0, 0), 0);
    for (int cycle = 1; cycle <= 5; ++cycle) {
        SCOPED_TRACE(cycle);
        ASSERT_EQ(rig.module.start_acquisition(), 0);
        EXPECT_EQ(rig.reap_and_check(10), 10);
        EXPECT_EQ(rig.module.stop_acquisition(), 0);
        EXPECT_EQ(camera.connections(), cycle);
        EXPECT_EQ(camera.warmups(), cycle);
        EXPECT_EQ(ndsim::listeners_bound(), 0u);
        EXPECT_FALSE(rig.channel().connected());
    }
    EXPECT_EQ(rig.module.dropped_frames(), 0u);
}

TEST_F(RdmaStream, ASilentWarmUpTimesOutAndStreamingStillStarts)
{
    RdmaCamera::Options options;
    options.answer_warmup = false;
    RdmaCamera camera(options);
    ModuleRig rig(camera);
    ASSERT_EQ(rig.module.set_frame_buffer_num(4, camera.transfer_size(), camera.image_size(), 0, 0), 0);
    ASSERT_EQ(rig.module.start_acquisition(), 0);
    EXPECT_EQ(rig.reap_and_check(10), 10);
    EXPECT_TRUE(logged("Receive warmup timeout after"));
    EXPECT_EQ(rig.module.stop_acquisition(), 0);
    // The warm-up receive the first frame overran is over: nothing stays registered for it.
    EXPECT_EQ(regions(), 4u);
}

TEST_F(RdmaStream, AConnectionRequestFromAnotherAddressIsRefused)
{
    RdmaCamera::Options options;
    options.rogue_ipv4 = 0x7F000002;
    RdmaCamera camera(options);
    ModuleRig rig(camera);
    ASSERT_EQ(rig.module.set_frame_buffer_num(4, camera.transfer_size(), camera.image_size(), 0, 0), 0);
    ASSERT_EQ(rig.module.start_acquisition(), 0);
    EXPECT_EQ(rig.reap_and_check(5), 5);
    EXPECT_EQ(camera.refused_strangers(), 1);
    EXPECT_EQ(camera.connections(), 1);
    EXPECT_TRUE(logged("Refusing RDMA connection request from 127.0.0.2"));
    EXPECT_EQ(rig.module.stop_acquisition(), 0);
}

TEST_F(RdmaStream, AFailedReceiveGivesItsBufferBackToTheCamera)
{
    RdmaCamera::Options options;
    options.oversize_frames = 3;
    RdmaCamera camera(options);
    ModuleRig rig(camera);
    ASSERT_EQ(rig.module.set_frame_buffer_num(3, camera.transfer_size(), camera.image_size(), 0, 0), 0);
    ASSERT_EQ(rig.module.start_acquisition(), 0);
    // Three failed receives with only three buffers: without reposting them
    // no buffer would be left for the frames.
    uint64_t last = 0;
    EXPECT_EQ(rig.reap_and_check(20, &last), 20);
    EXPECT_EQ(last, 20u);
    EXPECT_EQ(rig.channel().get_dropped_frame_count(), 3u);
    EXPECT_EQ(rig.module.stop_acquisition(), 0);
    EXPECT_EQ(rig.module.buffer_manager()->input_size(), 3u); // every buffer back in the pool
}

TEST_F(RdmaStream, BuffersThePoolDropsLoseTheirRegions)
{
    RdmaCamera camera(RdmaCamera::Options{});
    ModuleRig rig(camera);
    ASSERT_EQ(rig.module.set_frame_buffer_num(4, camera.transfer_size(), camera.image_size(), 0, 0), 0);
    ASSERT_EQ(rig.module.start_acquisition(), 0);
    EXPECT_EQ(rig.reap_and_check(8), 8);
    EXPECT_EQ(rig.module.stop_acquisition(), 0);
    EXPECT_EQ(regions(), 4u);
    // Larger buffers: the pool builds new ones and the old regions go.
    ASSERT_EQ(rig.module.set_frame_buffer_num(4, camera.transfer_size() * 2, camera.image_size(), 0, 0), 0);
    ASSERT_EQ(rig.module.start_acquisition(), 0);
    EXPECT_EQ(rig.reap_and_check(8), 8);
    EXPECT_EQ(rig.module.stop_acquisition(), 0);
    EXPECT_EQ(regions(), 4u);
    EXPECT_EQ(rig.channel().mr_cache_size(), 4u);
}

} // namespace
