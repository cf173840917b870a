// The RDMA stream channel on the software NetworkDirect provider: opening
// the adapter, the camera registers, the polling-thread placement, the
// completion-queue drain and the acquisition stop, with a simulated RDMA
// camera on the provider's remote side.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <future>
#include <thread>

#include "RdmaCamera.h"
#include "TestSupport.h"
#include "gvsp/Gvsp.h"
#include "schnls/WinRoCEChannel.h"
#include "utility/Logger.h"

using ecltest::RdmaCamera;

namespace {

// A served provider, a camera and a log in a private working directory.
struct RdmaFixture : ::testing::Test
{
    RdmaFixture()
    {
        ndsim::reset();
        ndsim::serve({"127.0.0.1"});
        init_logger("logs/rdma.log", 1 << 26, 1);
        set_log_level("debug");
    }
    // The body runs before the members are destroyed, so the logger is shut down while dir still
    // exists. The reset keeps injected failures, adapter settings and served addresses from
    // reaching the next case.
    ~RdmaFixture() override
    {
        shutdown_logger();
        ndsim::reset();
    }
    std::string log()
    {
        // The logger may still hold messages in memory, so they are flushed before the file is
        // read back. Without a global logger the file is read as it stands.
        if (auto logger = get_global_logger())
            logger->flush();
        return ecltest::read_file("logs/rdma.log");
    }
    // Searches the whole log of the case from its start. A match may therefore come from an
    // earlier step, so a text proves a step only if nothing before it in the same case logs the
    // same words.
    bool logged(const std::string& text) { return log().find(text) != std::string::npos; }
    // The provider objects this case made and has not released: a channel
    // closed while receives are posted leaves their regions for good, and
    // the provider lives as long as the process.
    std::size_t live() const { return ndsim::live_objects() - live_before; }

    // Counted by the member initializer, before the constructor body and before the case makes any
    // object. live() subtracts it unsigned, so a count below this baseline would wrap to a huge
    // number instead of going negative.
    const std::size_t live_before = ndsim::live_objects();

    // The device is set before open. The result of open is not looked at here: the failures
    // provoked in the cases below arrive as std::runtime_error, which would fail the calling case.
    std::unique_ptr<CWinRoceStreamChannel> open_channel(const std::string& bind_ip, const RdmaCamera& camera)
    {
        auto channel = std::make_unique<CWinRoceStreamChannel>(bind_ip, "camera");
        channel->set_device(camera.bus);
        channel->open();
        return channel;
    }

    ecltest::ScopedWorkDir dir;
};

// With stream off, a write of 1 to 0x0104 starts no frames, so the frames a case sends itself are
// the only ones and its counts can be exact. Connecting and answering the warm-up still work.
RdmaCamera::Options quiet_camera()
{
    RdmaCamera::Options options;
    options.stream = false;
    return options;
}

TEST(RdmaPlacement, SuccessiveChannelsTakeSuccessiveCpusAndCpuZeroOnlyOnOneCpu)
{
    struct Case
    {
        uint32_t instance, pid;
        int cpus, cpu;
    };
    // The rows with several CPUs fit one rule: base = pid mod cpus, then (base + instance) mod
    // cpus, where a 0 becomes 1 in both steps. For instance 8 and pid 16 on 8 CPUs, base 0 becomes
    // 1, and 1 + 8 = 9 mod 8 gives CPU 1. Instance 7 reaches 8 mod 8 = 0 and is raised to CPU 1
    // too.
    const Case cases[] = {
        {0, 16, 8, 1}, {1, 16, 8, 2}, {6, 16, 8, 7}, {7, 16, 8, 1}, {8, 16, 8, 1}, // pid mod 8 = 0: base 1
        {0, 13, 8, 5}, {2, 13, 8, 7}, {3, 13, 8, 1},                             // base 5; 8 mod 8 = 0 -> 1
        {0, 16, 1, 0}, {5, 99, 1, 0},                                            // one CPU: always 0
        {0, 7, 2, 1},  {1, 7, 2, 1},                                             // two CPUs never use CPU 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(rdma_polling_cpu(c.instance, c.pid, c.cpus), c.cpu)
            << "instance " << c.instance << " pid " << c.pid << " cpus " << c.cpus;
}

TEST(RdmaPlacement, CpuAffinitySettingSwitchesOffOnlyForTheFourWords)
{
    // The setting is on unless it is switched off by name: an empty value and an unknown word such
    // as "disabled" both count as on. Mixed spellings such as "No" and "FALSE" show that case does
    // not matter.
    const std::pair<const char*, bool> cases[] = {{"true", true}, {"", true},     {"disabled", true},
                                                  {"OFF", false}, {"off", false}, {"No", false},
                                                  {"0", false},   {"FALSE", false}, {"1", true}};
    for (const auto& c : cases)
        EXPECT_EQ(cpu_affinity_setting_enabled(c.first), c.second) << c.first;
}

TEST_F(RdmaFixture, StreamDestinationIsTheBindAddressOrZero)
{
    RdmaCamera camera(quiet_camera());
    struct Case
    {
        const char* bind;
        int32_t status;
        uint32_t written;
    };
    const Case cases[] = {{"", 0, 0}, {"127.0.0.1", 0, 0x7F000001}, {"10.1.2.3", 0, 0x0A010203},
                          {"300.1.1.1", GEV_ERR_INVALID_ARGUMENT, 0xDEAD}, {"localhost", GEV_ERR_INVALID_ARGUMENT, 0xDEAD}};
    for (const Case& c : cases) {
        // The marker makes both outcomes visible: an empty bind address must really write 0 over
        // it, while a refused address must leave the register untouched.
        camera.bus->set_reg(0x0D18, 0xDEAD);
        // The channel is not opened here; writing the destination needs only the device.
        CWinRoceStreamChannel channel(c.bind, "camera");
        channel.set_device(camera.bus);
        EXPECT_EQ(channel.write_stream_destination(), c.status) << c.bind;
        EXPECT_EQ(camera.bus->reg(0x0D18), c.written) << c.bind;
    }
}

TEST_F(RdmaFixture, CameraAccessAfterTheDeviceIsGoneFails)
{
    CWinRoceStreamChannel channel("", "camera");
    {
        // The bus dies at the end of this block although the channel was given it, so the channel
        // must not keep its device alive. Each later access has to notice that and return an
        // error.
        auto bus = std::make_shared<ecltest::FakeBus>();
        channel.set_device(bus);
    }
    double rate = 0;
    EXPECT_EQ(channel.send_write_reg_command(0x0104, 0), GEV_ERR_UNEXPECTED);
    EXPECT_EQ(channel.execute_command("AcquisitionStop"), GEV_ERR_UNEXPECTED);
    EXPECT_EQ(channel.get_float_feature_value("AcquisitionFrameRate", &rate), GEV_ERR_UNEXPECTED);
    // The null result pointer is reported even though the device is gone as well, so the argument
    // check comes before the device lookup.
    EXPECT_EQ(channel.get_float_feature_value("AcquisitionFrameRate", nullptr), GEV_ERR_INVALID_ARGUMENT);
}

TEST_F(RdmaFixture, OpenTakesTheAdapterAtTheBindAddressAndFallsBackToAnyAddress)
{
    RdmaCamera camera(quiet_camera());
    {
        auto channel = open_channel("127.0.0.1", camera);
        EXPECT_EQ(ndsim::startup_references(), 1);
        EXPECT_TRUE(channel->open()); // a second open changes nothing
        EXPECT_EQ(ndsim::startup_references(), 1);
        EXPECT_TRUE(logged("Using provided bind IP: 127.0.0.1"));
        EXPECT_TRUE(logged("NetworkDirect provider available addresses (1 total):"));
        EXPECT_TRUE(logged("  [0] IPv4: 127.0.0.1:0"));
        // The second close must not give back a provider reference again; the count has to end at
        // exactly 0.
        channel->close();
        channel->close();
        EXPECT_EQ(ndsim::startup_references(), 0);
        EXPECT_EQ(live(), 0u);
    }
    {
        // No provider lists this address: the adapter for 0.0.0.0 is taken.
        auto channel = open_channel("10.9.9.9", camera);
        EXPECT_TRUE(logged("Bind IP 10.9.9.9 is not in NetworkDirect provider address list"));
        EXPECT_TRUE(logged("trying alternative method"));
        EXPECT_TRUE(logged("WinRoCE channel opened successfully"));
    }
    // The second channel was not closed explicitly, so its destructor must have returned the
    // provider reference.
    EXPECT_EQ(ndsim::startup_references(), 0);
}

TEST_F(RdmaFixture, OpenFailuresLeaveNoChannelAndNoProviderReference)
{
    RdmaCamera camera(quiet_camera());
    {
        SCOPED_TRACE("adapter without in-order DMA");
        ND2_ADAPTER_INFO info = ndsim::default_adapter_info();
        // Clearing every flag also removes the in-order DMA capability, which open requires.
        info.AdapterFlags = 0;
        ndsim::set_adapter_info(info);
        CWinRoceStreamChannel channel("127.0.0.1", "camera");
        channel.set_device(camera.bus);
        EXPECT_THROW(channel.open(), std::runtime_error);
        EXPECT_TRUE(logged("Adapter does not support in-order RDMA."));
        ndsim::set_adapter_info(ndsim::default_adapter_info());
        // Through the stream module: no module results.
        CGvspModule module(0, "127.0.0.1");
        // The default adapter is in force while the module is constructed, and the limited one is
        // set only for initialize, so the exception can be tied to that call.
        ndsim::set_adapter_info(info);
        EXPECT_THROW(module.initialize(camera.bus), std::runtime_error);
        EXPECT_FALSE(module.has_channel());
        ndsim::set_adapter_info(ndsim::default_adapter_info());
    }
    {
        SCOPED_TRACE("a creation step fails");
        // The queue pair is not the first object open creates. Failing here checks that what was
        // made before it is released again, which the live() check at the end of the case
        // confirms.
        ndsim::inject(ndsim::Call::CreateQueuePair, ND_INSUFFICIENT_RESOURCES);
        CWinRoceStreamChannel channel("", "camera");
        EXPECT_THROW(channel.open(), std::runtime_error);
        EXPECT_TRUE(logged("IND2Adapter::CreateQueuePair failed: 0xc000009a"));
    }
    {
        SCOPED_TRACE("bind address that does not parse");
        CWinRoceStreamChannel channel("localhost", "camera");
        EXPECT_THROW(channel.open(), std::runtime_error);
        EXPECT_TRUE(logged("Invalid bind IP address: localhost"));
    }
    {
        SCOPED_TRACE("no provider");
        ndsim::serve({});
        CWinRoceStreamChannel channel("127.0.0.1", "camera");
        // A plain try block is used because the message text is checked too, not just the
        // exception type.
        try {
            channel.open();
            ADD_FAILURE() << "open without a provider";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "open win roce stream channel initialize resources failed");
        }
    }
    // Checked after all blocks have ended, so the channels are destroyed and one leaked reference
    // or object from any of the failures shows up here.
    EXPECT_EQ(ndsim::startup_references(), 0);
    EXPECT_EQ(live(), 0u);
}

TEST_F(RdmaFixture, WithoutAProviderNoInterfaceCarriesRdma)
{
    ndsim::reset(); // the environment decides; the tests do not set it
    ::unsetenv("VISTRAND_ND_ADDRESSES");
    EXPECT_EQ(NdStartup(), ND_NOT_SUPPORTED);
    ::setenv("VISTRAND_ND_ADDRESSES", "127.0.0.1, 10.0.0.7", 1);
    EXPECT_EQ(NdStartup(), ND_SUCCESS);
    // A null buffer of size 0 asks for the space needed: the call reports overflow and stores the
    // required size.
    size_t size = 0;
    EXPECT_EQ(NdQueryAddressList(0, nullptr, &size), ND_BUFFER_OVERFLOW);
    // Eight bytes plus one sockaddr_in for each address, which is 8 + 2 * 16 = 40 with 16-byte
    // entries. Two entries also prove that the blank after the comma in the variable does no harm.
    EXPECT_EQ(size, 8 + 2 * sizeof(sockaddr_in));
    EXPECT_EQ(NdCleanup(), ND_SUCCESS);
    ::unsetenv("VISTRAND_ND_ADDRESSES");
}

TEST_F(RdmaFixture, StopWritesTransferOffStopCommandAndAcknowledgeInOrderAndReleasesAnEndlessReaper)
{
    RdmaCamera camera(quiet_camera());
    auto channel = open_channel("127.0.0.1", camera);
    ASSERT_EQ(channel->start_acquisition(), 0);
    // 0xFFFFFFFF means a wait without limit, so this thread can return only when the channel ends
    // the wait. No buffer is submitted, hence the null result expected later.
    auto reaper = std::async(std::launch::async, [&] { return channel->get_completed_buffer(0xFFFFFFFF); });
    EXPECT_EQ(reaper.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    channel->wake_waiters(); // alone it ends no wait without limit
    EXPECT_EQ(reaper.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    EXPECT_EQ(channel->stop_acquisition(), 0);
    ASSERT_EQ(reaper.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_EQ(reaper.get(), nullptr);

    std::vector<std::string> events = camera.events();
    // The sequence is located by its first transfer-off write instead of a fixed index, since
    // other register writes may come before it.
    const auto first = std::find(events.begin(), events.end(), "W 0x104=0");
    ASSERT_NE(first, events.end());
    // Makes sure that first + 1 and first + 2 are valid before they are dereferenced.
    ASSERT_GE(events.end() - first, 3);
    EXPECT_EQ(*(first + 1), "C AcquisitionStop");
    EXPECT_EQ(*(first + 2), "W 0x11c=1");
    EXPECT_EQ(events.front(), "C AcquisitionStart");

    // Between acquisitions and after close, even an endless wait returns empty.
    auto idle = std::async(std::launch::async, [&] { return channel->get_completed_buffer(0xFFFFFFFF); });
    ASSERT_EQ(idle.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_EQ(idle.get(), nullptr);
    channel->close();
    EXPECT_EQ(channel->get_completed_buffer(0xFFFFFFFF), nullptr);
}

TEST_F(RdmaFixture, StopWithTheCameraGoneStillTearsDown)
{
    auto camera = std::make_unique<RdmaCamera>(quiet_camera());
    auto channel = open_channel("127.0.0.1", *camera);
    ASSERT_EQ(channel->start_acquisition(), 0);
    // Destroying the camera also drops its reference to the bus, so the register writes and the
    // stop command of stop_acquisition fail. The stop must still return 0 and finish its own
    // teardown.
    camera.reset();
    EXPECT_EQ(channel->stop_acquisition(), 0);
    EXPECT_TRUE(logged("Failed to stop acquisition, but continuing"));
    EXPECT_TRUE(logged("Acquisition stopped."));
}

TEST_F(RdmaFixture, PollingThreadIsPlacedOnceAndReusedByLaterStarts)
{
    RdmaCamera camera(quiet_camera());
    auto channel = open_channel("127.0.0.1", camera);
    ASSERT_EQ(channel->start_acquisition(), 0);
    EXPECT_TRUE(channel->polling_thread_running());
    // The expected CPU depends on the machine running the test: CPU 0 is acceptable only when it
    // is the sole one online.
    const long cpus = ::sysconf(_SC_NPROCESSORS_ONLN);
    if (cpus > 1)
        EXPECT_GE(channel->get_bound_cpu(), 1);
    else
        EXPECT_EQ(channel->get_bound_cpu(), 0);
    EXPECT_TRUE(logged("RoCE polling thread created successfully"));
    // What was set is what is logged: above normal, or nothing without the privilege.
    EXPECT_TRUE(channel->thread_priority() == 2 ? logged("set thread priority to ABOVE_NORMAL")
                                                : logged("Failed to set thread priority to ABOVE_NORMAL"));
    // Stopping leaves the polling thread alive, so the CPU chosen at the first start must still
    // hold after the second. Only close ends the thread.
    const int cpu = channel->get_bound_cpu();
    channel->stop_acquisition();
    ASSERT_EQ(channel->start_acquisition(), 0);
    EXPECT_TRUE(logged("Reusing existing RoCE polling thread"));
    EXPECT_EQ(channel->get_bound_cpu(), cpu);
    channel->stop_acquisition();
    channel->close();
    EXPECT_FALSE(channel->polling_thread_running());
}

// A connected channel with the camera's connection made by the first submission.
struct Connected
{
    // This only opens the channel and allocates buffers; no connection exists until a case submits
    // one. With the default 640 x 480 image the size is 307200 + 16 rounded up to 4096, which
    // gives 311296 bytes, leaving room for the chunks after the image.
    Connected(RdmaFixture& fixture, RdmaCamera& camera, uint32_t buffers)
    {
        channel = fixture.open_channel("127.0.0.1", camera);
        for (uint32_t i = 0; i < buffers; ++i)
            pool.push_back(std::make_shared<CBuffer>(camera.transfer_size(), nullptr, false, 0));
    }
    std::unique_ptr<CWinRoceStreamChannel> channel;
    std::vector<BufferPtr> pool;
};

TEST_F(RdmaFixture, DrainEndsAfterFiveIdlePollsOrThreeAfterABatch)
{
    RdmaCamera camera(quiet_camera());
    Connected rig(*this, camera, 4);
    auto& channel = *rig.channel;
    // Nothing is posted yet, so the drain sees only empty polls and uses the longer threshold of
    // five.
    channel.drain_completion_queue();
    EXPECT_EQ(channel.last_drain().total, 0u);
    EXPECT_EQ(channel.last_drain().threshold, 5u);
    EXPECT_EQ(channel.last_drain().empty_polls, 5u);
    EXPECT_TRUE(logged("CQ drain completed successfully after 5 consecutive empty polls (threshold: 5)"));

    // Acquisition is not started in this case, so no polling thread competes for the completions
    // and the drain itself must find both frames.
    for (const auto& buffer : rig.pool)
        ASSERT_EQ(channel.submit_buffer(buffer), submit_result::kTaken);
    EXPECT_EQ(camera.connections(), 1);
    EXPECT_EQ(camera.warmups(), 1);
    EXPECT_TRUE(channel.warmup_done());
    ASSERT_EQ(camera.send_frame(1, 1000), ND_SUCCESS);
    ASSERT_EQ(camera.send_frame(2, 1000), ND_SUCCESS);
    channel.drain_completion_queue();
    EXPECT_EQ(channel.last_drain().total, 2u);
    EXPECT_EQ(channel.last_drain().threshold, 3u);
    EXPECT_EQ(channel.last_drain().empty_polls, 3u);
    // A successful receive found by the drain is completed like a polled one.
    EXPECT_EQ(channel.get_completed_buffer_count(), 2u);
    // Four receives were posted and two were filled by the frames, so two remain active.
    EXPECT_EQ(channel.get_active_buffer_count(), 2u);
}

TEST_F(RdmaFixture, DrainUnderASteadyStreamStopsAtItsTimeLimit)
{
    RdmaCamera camera(quiet_camera());
    auto channel = open_channel("127.0.0.1", camera);
    // With completions arriving endlessly, the run of empty polls that normally ends a drain
    // cannot occur, leaving the time limit as the only way out.
    ndsim::set_completion_flood(true); // completions never stop coming
    const auto start = std::chrono::steady_clock::now();
    channel->drain_completion_queue();
    const auto took = std::chrono::steady_clock::now() - start;
    ndsim::set_completion_flood(false);
    EXPECT_TRUE(channel->last_drain().timed_out);
    EXPECT_GT(channel->last_drain().total, 0u);
    EXPECT_GE(took, std::chrono::milliseconds(1000));
    // The upper bound is generous so that a loaded machine does not fail the case, yet it still
    // catches a drain that does not stop.
    EXPECT_LT(took, std::chrono::milliseconds(3000));
    EXPECT_TRUE(logged("CQ drain timeout after"));
}

TEST_F(RdmaFixture, CancelledReceivesLeaveTheRegistryAndGiveTheirRegionBack)
{
    RdmaCamera camera(quiet_camera());
    Connected rig(*this, camera, 3);
    auto& channel = *rig.channel;
    ASSERT_EQ(channel.start_acquisition(), 0);
    for (const auto& buffer : rig.pool)
        ASSERT_EQ(channel.submit_buffer(buffer), submit_result::kTaken);
    // The same buffer again is refused and keeps exactly one region use.
    EXPECT_EQ(channel.submit_buffer(rig.pool[0]), submit_result::kAlreadyHeld);
    // A second use taken by the refused submission would have no completion to give it back, and
    // the count would stay at 1 after the stop.
    EXPECT_EQ(channel.mr_use_count(rig.pool[0]->data(), rig.pool[0]->allocated_size()), 1u);
    EXPECT_EQ(channel.get_active_buffer_count(), 3u);
    // The stop flushes: every receive is cancelled, drained and given back.
    channel.stop_acquisition();
    EXPECT_EQ(channel.get_active_buffer_count(), 0u);
    EXPECT_TRUE(channel.get_active_buffers().empty());
    for (const auto& buffer : rig.pool)
        EXPECT_EQ(channel.mr_use_count(buffer->data(), buffer->allocated_size()), 0u);
    // The regions stay registered in the cache without a user, so a later submission of the same
    // memory need not register it again.
    EXPECT_EQ(channel.idle_mr_count(), 3u);
    EXPECT_FALSE(channel.connected());
    EXPECT_EQ(ndsim::listeners_bound(), 0u);
    // Submission works again and builds a new connection with a new warm-up.
    ASSERT_EQ(channel.start_acquisition(), 0);
    EXPECT_EQ(channel.submit_buffer(rig.pool[0]), submit_result::kTaken);
    EXPECT_EQ(camera.connections(), 2);
    EXPECT_EQ(camera.warmups(), 2);
    EXPECT_EQ(channel.mr_cache_size(), 3u); // registered once, reused
    channel.stop_acquisition();
}

TEST_F(RdmaFixture, TwoFirstSubmissionsShareOneHandshake)
{
    RdmaCamera camera(quiet_camera());
    Connected rig(*this, camera, 2);
    auto& channel = *rig.channel;
    ASSERT_EQ(channel.start_acquisition(), 0);
    int results[2] = {-1, -1};
    // Either thread may arrive first; one performs the handshake and the other must join it. Each
    // writes its own element of results, and the join comes before both are read.
    std::thread other([&] { results[1] = channel.submit_buffer(rig.pool[1]); });
    results[0] = channel.submit_buffer(rig.pool[0]);
    other.join();
    EXPECT_EQ(results[0], submit_result::kTaken);
    EXPECT_EQ(results[1], submit_result::kTaken);
    EXPECT_EQ(camera.connections(), 1);
    EXPECT_EQ(camera.warmups(), 1);
    EXPECT_EQ(channel.get_active_buffer_count(), 2u);
    channel.stop_acquisition();
}

TEST_F(RdmaFixture, ASubmitterArrivingDuringTheWarmUpWaitsForIt)
{
    // The second submission comes while the first one's warm-up is under
    // way: it must neither switch the camera's transfer off again nor start
    // a warm-up of its own.
    std::unique_ptr<Connected> rig;
    std::thread second;
    int second_result = -1;
    RdmaCamera::Options options = quiet_camera();
    // The hook captures rig while it is still empty. That works because it runs only during a
    // warm-up, and the first submission comes after rig is filled.
    options.before_warmup_answer = [&] {
        // A further warm-up would run the hook again, and assigning to a std::thread that is still
        // joinable ends the process.
        if (second.joinable())
            return;
        second = std::thread([&] { second_result = rig->channel->submit_buffer(rig->pool[1]); });
        // Holds back the answer long enough for the second submission to reach the channel while
        // the first is still waiting.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    };
    RdmaCamera camera(options);
    rig = std::make_unique<Connected>(*this, camera, 2);
    auto& channel = *rig->channel;
    ASSERT_EQ(channel.start_acquisition(), 0);
    EXPECT_EQ(channel.submit_buffer(rig->pool[0]), submit_result::kTaken);
    ASSERT_TRUE(second.joinable());
    second.join();
    EXPECT_EQ(second_result, submit_result::kTaken);
    EXPECT_EQ(camera.warmups(), 1);
    // Only the last write to 0x0104 matters. Had the second submitter switched the transfer off
    // after the first one switched it on, the value left here would end in 0.
    std::string last_transfer;
    for (const std::string& event : camera.events())
        if (event.rfind("W 0x104=", 0) == 0)
            last_transfer = event;
    EXPECT_EQ(last_transfer, "W 0x104=1") << testing::PrintToString(camera.events()); // still switched on
    EXPECT_EQ(channel.get_active_buffer_count(), 2u);
    channel.stop_acquisition();
}

TEST_F(RdmaFixture, CompletedBuffersAreHandedOutOldestFirstAtMost32AtATime)
{
    RdmaCamera camera(quiet_camera());
    // The pool starts empty because this case needs 40 small buffers instead of frame-sized ones.
    Connected rig(*this, camera, 0);
    auto& channel = *rig.channel;
    ASSERT_EQ(channel.start_acquisition(), 0);
    for (int i = 0; i < 40; ++i) {
        rig.pool.push_back(std::make_shared<CBuffer>(4096, nullptr, false, 0));
        ASSERT_EQ(channel.submit_buffer(rig.pool.back()), submit_result::kTaken);
    }
    const std::vector<uint8_t> message(16, 1);
    for (int i = 0; i < 40; ++i)
        ASSERT_EQ(camera.send_bytes(message, 1000), ND_SUCCESS);
    // The polling thread completes the receives on its own time, so the case waits for all 40, but
    // at most ten seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (channel.get_completed_buffer_count() < 40 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // One call hands out at most 32 buffers, so the 40 come as 32 and then 8. The first and last
    // buffer submitted must sit at the two ends.
    const std::vector<BufferPtr> first = channel.get_completed_buffers(0);
    const std::vector<BufferPtr> rest = channel.get_completed_buffers(0);
    ASSERT_EQ(first.size(), 32u);
    ASSERT_EQ(rest.size(), 8u);
    EXPECT_EQ(first.front(), rig.pool.front());
    EXPECT_EQ(rest.back(), rig.pool.back());
    EXPECT_EQ(channel.get_completed_buffer_count(), 0u);
    // The counter adds the full size of each buffer, not the bytes sent: 40 * 4096 = 163840, while
    // the messages total only 40 * 16 = 640.
    EXPECT_EQ(channel.get_received_bytes(), 40u * 4096u);
    EXPECT_TRUE(channel.get_completed_buffers(0).empty());
    channel.stop_acquisition();
}

TEST_F(RdmaFixture, APollingThreadEndedByAnExceptionIsCreatedAgainByTheNextStart)
{
    RdmaCamera camera(quiet_camera());
    Connected rig(*this, camera, 2);
    auto& channel = *rig.channel;
    ASSERT_EQ(channel.start_acquisition(), 0);
    ASSERT_EQ(channel.submit_buffer(rig.pool[0]), submit_result::kTaken); // connection and warm-up done
    // Injected only after the submission has returned, so the fault meets the polling thread and
    // not the handshake or warm-up.
    ndsim::inject(ndsim::Call::GetResults, ND_UNSUCCESSFUL);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (channel.polling_thread_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_FALSE(channel.polling_thread_running());
    EXPECT_TRUE(logged("Exception in polling thread: completion queue fault"));
    // Stopping must work with the polling thread already dead. It also cancels the receive for
    // pool[0], so after the restart pool[1] is the only one posted and the frame must land there.
    channel.stop_acquisition();
    ASSERT_EQ(channel.start_acquisition(), 0);
    EXPECT_TRUE(channel.polling_thread_running());
    ASSERT_EQ(channel.submit_buffer(rig.pool[1]), submit_result::kTaken);
    ASSERT_EQ(camera.send_frame(7, 2000), ND_SUCCESS);
    EXPECT_EQ(channel.get_completed_buffer(5000), rig.pool[1]); // completions are polled again
    channel.stop_acquisition();
}

} // namespace
