// The UDP stream channel end to end on 127.0.0.1: a scripted GVSP sender
// plays the camera's stream, an in-memory device its registers, and frames
// are reaped through the stream module and compared pixel by pixel.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <spdlog/details/null_mutex.h>
#include <spdlog/sinks/base_sink.h>

#include "FakeBus.h"
#include "GvspSender.h"
#include "TestSupport.h"
#include "gvsp/Gvsp.h"
#include "schnls/GvspHeader.h"
#include "schnls/ReceiveRing.h"
#include "schnls/SocketChannel.h"
#include "utility/ConfigManager.h"
#include "utility/Logger.h"

namespace {

constexpr uint32_t kRegCapability = 0x0934;
constexpr uint32_t kRegTickHigh = 0x093C;
constexpr uint32_t kRegTickLow = 0x0940;
constexpr uint32_t kRegScp0 = 0x0D00;
using ecltest::kRegScps0;
using ecltest::kRegScda0;

// The ThreadSanitizer tree streams shorter: its instrumented copies are
// many times slower, and it looks for races, not for lost frames.
#if defined(__SANITIZE_THREAD__)
constexpr uint64_t kFrames = 40;
#else
constexpr uint64_t kFrames = 200;
#endif

struct RigOptions
{
    uint32_t width = 640;
    uint32_t height = 480;
    uint32_t packet_size = 1500;
    bool extended = false;
    bool resend = false;        // the camera announces PACKETRESEND
    uint64_t tick_frequency = 0; // 0: registers unreadable
    double frame_rate = 0;       // 0: AcquisitionFrameRate missing
    uint32_t buffers = 4;
};

// One camera (device registers and stream sender) and one stream module.
struct StreamRig
{
    explicit StreamRig(const RigOptions& options) : options(options), bus(std::make_shared<ecltest::FakeBus>())
    {
        // The library's log goes into the rig's working directory, which a
        // failed case keeps and whose warnings it prints.
        init_logger("logs/gigevision.log", 64u << 20, 2);
        std::ofstream("stream.conf") << "[Stream]\nPacketQueuePoolSize = 1024\n";
        ConfigManager::Instance().LoadFromFile("stream.conf");
        sender.set_geometry(options.width, options.height);
        sender.set_packet_size(options.packet_size);
        sender.set_extended_ids(options.extended);
        bus->set_reg(kRegCapability, options.resend ? 0x4 : 0);
        bus->set_reg(kRegScps0, 0xC0000000u | 576);
        bus->set_reg(kRegScp0, 0);
        bus->set_reg(kRegScda0, 0);
        if (options.tick_frequency) {
            bus->set_reg(kRegTickHigh, static_cast<uint32_t>(options.tick_frequency >> 32));
            bus->set_reg(kRegTickLow, static_cast<uint32_t>(options.tick_frequency));
        }
        if (options.frame_rate > 0)
            bus->floats["AcquisitionFrameRate"] = options.frame_rate;
        bus->ints["PayloadSize"] = sender.payload_size();
        bus->bounds["GevSCPSPacketSize"] = {options.packet_size, options.packet_size, 4};
        // The camera fires a test packet for SCPS0 with bit 31 and resends
        // from its frame history.
        bus->on_write = [this](uint32_t address, uint32_t value) {
            if (address == kRegScp0)
                sender.set_destination(static_cast<uint16_t>(value));
            if (address == kRegScps0 && (value & 0x80000000u))
                sender.send_test_packet(value & 0xFFFF);
        };
        bus->on_resend = [this](const ecltest::ResendRequest& request) {
            if (resend_enabled)
                sender.resend(request.block_id, request.first, request.last);
        };
        module.initialize(bus);
        channel = dynamic_cast<CSocketStreamChannel*>(module.channel());
        channel->set_test_packet_wait_ms(100);
        sender.set_destination(channel->local_port());
    }

    void configure()
    {
        ASSERT_EQ(module.initialize_stream_channel_config(), 0);
        ASSERT_EQ(module.set_frame_buffer_num(options.buffers, sender.payload_size(), sender.payload_size(),
                                              options.width, options.height),
                  0);
    }

    // Reaps the next frame (waiting at most wait_ms for it) and checks it
    // against the pattern of block.
    void expect_frame(uint64_t block, uint32_t missing = 0, uint32_t wait_ms = 3000)
    {
        GEV_FRAME_INFO frame;
        ASSERT_EQ(module.reap_frame_buffer(&frame, wait_ms), 0) << "block " << block;
        EXPECT_EQ(frame.frame_id, static_cast<uint32_t>(block));
        EXPECT_EQ(frame.width, options.width);
        EXPECT_EQ(frame.height, options.height);
        EXPECT_EQ(frame.pixel_format, 0x01080001u);
        EXPECT_EQ(frame.missing_packets, missing);
        if (missing == 0) {
            EXPECT_EQ(frame.frame_len, sender.payload_size());
            const auto expected = ecltest::GvspSender::expected_image(block, options.width, options.height);
            const auto* data = reinterpret_cast<const uint8_t*>(static_cast<uintptr_t>(frame.buffer));
            EXPECT_EQ(std::memcmp(data, expected.data(), expected.size()), 0) << "block " << block;
        }
        last = frame;
        EXPECT_EQ(module.release_buffer(&frame), 0);
    }

    ~StreamRig() { shutdown_logger(); }

    ecltest::ScopedWorkDir dir; // made first, removed last
    RigOptions options;
    ecltest::GvspSender sender;
    std::shared_ptr<ecltest::FakeBus> bus;
    CGvspModule module{2, "127.0.0.1"};
    CSocketStreamChannel* channel = nullptr;
    std::atomic<bool> resend_enabled{true}; // read by the receive thread
    GEV_FRAME_INFO last{};
};

// A log sink that holds the first thread writing a record with `text`
// until released: a thread stopped where it holds none of the channel's
// locks, as a busy machine may leave it. Other records pass at once.
class HoldingSink final : public spdlog::sinks::base_sink<spdlog::details::null_mutex>
{
public:
    explicit HoldingSink(std::string text) : m_text(std::move(text)) {}
    bool wait_until_holding(std::chrono::seconds limit)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cv.wait_for(lock, limit, [this] { return m_holding; });
    }
    void release()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_released = true;
        }
        m_cv.notify_all();
    }
    bool holding()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_holding;
    }

protected:
    void sink_it_(const spdlog::details::log_msg& message) override
    {
        if (std::string(message.payload.data(), message.payload.size()).find(m_text) == std::string::npos)
            return;
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_used)
            return;
        m_used = m_holding = true;
        m_cv.notify_all();
        m_cv.wait_for(lock, std::chrono::seconds(60), [this] { return m_released; });
        m_holding = false;
    }
    void flush_() override {}

private:
    const std::string m_text;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_used = false, m_holding = false, m_released = false;
};

struct StreamCase
{
    uint32_t packet_size;
    bool extended;
    bool udp_only; // without the right to packet sockets: no receive ring
};

class PixelExactStream : public ::testing::TestWithParam<StreamCase>
{
};

TEST_P(PixelExactStream, FramesArriveWhateverTheNetworkDoesToTheirOrder)
{
    if (GetParam().udp_only) {
        ASSERT_TRUE(ecltest::drop_packet_socket_right());
    }
    const bool ring = ecltest::may_open_packet_sockets();
    RigOptions options;
    options.packet_size = GetParam().packet_size;
    options.extended = GetParam().extended;
    StreamRig rig(options);
    rig.configure();
    uint32_t size = 0;
    EXPECT_EQ(rig.module.get_pkt_optimal_pkt_size(&size), 0);
    EXPECT_EQ(size, options.packet_size);
    EXPECT_EQ(rig.bus->reg(kRegScp0), rig.channel->local_port());
    EXPECT_EQ(rig.bus->reg(kRegScda0), 0x7F000001u);
    ASSERT_EQ(rig.module.start_acquisition(), 0);
    EXPECT_EQ(rig.bus->commands.back(), "AcquisitionStart");
    EXPECT_EQ(rig.channel->uses_receive_ring(), ring);
    const uint64_t first = options.extended ? 0x100000000ull : 1;
    for (uint64_t i = 0; i < kFrames; ++i) {
        ecltest::SendScript script;
        script.reorder = i % 4 == 1;
        if (i % 4 == 2)
            script.duplicate = {0, 1, 3, 7};
        script.foreign = i % 4 == 3;
        rig.sender.send_frame(first + i, 1000000 + i, script);
        rig.expect_frame(first + i);
        if (HasFailure())
            break;
    }
    EXPECT_GT(rig.channel->stats().foreign_packets.load(), 0u);
    EXPECT_GT(rig.channel->stats().duplicate_packets.load(), 0u);
    EXPECT_EQ(rig.module.dropped_frames(), 0u);
    // Without a tick frequency the time stamp stays in ticks.
    EXPECT_EQ(rig.last.timestamp_low, 1000000u + kFrames - 1);
    EXPECT_EQ(rig.module.stop_acquisition(), 0);
    EXPECT_EQ(rig.bus->commands.back(), "AcquisitionStop");
}

INSTANTIATE_TEST_SUITE_P(PacketSizesAndIds, PixelExactStream,
                         ::testing::Values(StreamCase{1500, false, false}, StreamCase{8192, false, false},
                                           StreamCase{1500, true, false}, StreamCase{8192, true, false},
                                           StreamCase{1500, false, true}, StreamCase{8192, true, true}),
                         [](const ::testing::TestParamInfo<StreamCase>& info) {
                             return std::to_string(info.param.packet_size) +
                                    (info.param.extended ? "_extended" : "_standard") +
                                    (info.param.udp_only ? "_udp_socket" : "");
                         });

TEST(SocketStream, LargerFramesAfterARestartGetALargerReceiveRing)
{
    if (!ecltest::may_open_packet_sockets())
        GTEST_SKIP() << "needs the right to open packet sockets";
    RigOptions options;
    options.width = 128;
    options.height = 64;
    options.packet_size = 8192;
    StreamRig rig(options);
    rig.configure();
    ASSERT_EQ(rig.module.start_acquisition(), 0);
    rig.sender.send_frame(1, 0);
    rig.expect_frame(1);
    EXPECT_EQ(rig.module.stop_acquisition(), 0);
    const uint64_t small_ring = rig.channel->receive_ring_bytes();
    EXPECT_GT(small_ring, 0u);
    // A larger region: four 8 MiB frames need more than the ring of small
    // ones (24 MiB).
    rig.options.width = 2048;
    rig.options.height = 4096;
    rig.sender.set_geometry(rig.options.width, rig.options.height);
    const uint64_t payload = rig.sender.payload_size();
    rig.bus->ints["PayloadSize"] = static_cast<int64_t>(payload);
    ASSERT_EQ(rig.module.set_frame_buffer_num(2, payload, payload, rig.options.width, rig.options.height), 0);
    ASSERT_EQ(rig.module.start_acquisition(), 0);
    EXPECT_TRUE(rig.channel->uses_receive_ring());
    EXPECT_GT(rig.channel->receive_ring_bytes(), small_ring);
    rig.sender.send_frame(2, 0);
    // Assembling a frame of this size takes seconds in the ThreadSanitizer
    // tree on a busy machine.
    rig.expect_frame(2, 0, 15000);
    EXPECT_EQ(rig.module.stop_acquisition(), 0);
}

TEST(SocketStream, AStartWaitsUntilTheReceiveThreadIsDoneWithTheRing)
{
    // The receive thread is held in the middle of a ring block (just after
    // a resend request) past the wait of stop. A start with larger frames
    // would set the ring up again under it: it is refused until the thread
    // is done, and then streams through the larger ring.
    if (!ecltest::may_open_packet_sockets())
        GTEST_SKIP() << "needs the right to open packet sockets";
    RigOptions options;
    options.resend = true;
    options.frame_rate = 10;
    StreamRig rig(options);
    rig.configure();
    auto sink = std::make_shared<HoldingSink>("Requested resend for frame_id=1 ");
    get_global_logger()->sinks().push_back(sink); // before any other thread logs
    rig.resend_enabled = false;
    ASSERT_EQ(rig.module.start_acquisition(), 0);
    ASSERT_TRUE(rig.channel->uses_receive_ring());
    ecltest::SendScript lost;
    lost.drop = {5};
    rig.sender.send_frame(1, 0, lost);
    ASSERT_TRUE(sink->wait_until_holding(std::chrono::seconds(10)));
    EXPECT_EQ(rig.module.stop_acquisition(), 0);
    const uint64_t small_ring = rig.channel->receive_ring_bytes();
    rig.options.width = 2048;
    rig.options.height = 4096;
    rig.sender.set_geometry(rig.options.width, rig.options.height);
    const uint64_t payload = rig.sender.payload_size();
    rig.bus->ints["PayloadSize"] = static_cast<int64_t>(payload);
    ASSERT_EQ(rig.module.set_frame_buffer_num(2, payload, payload, rig.options.width, rig.options.height), 0);
    EXPECT_EQ(rig.module.start_acquisition(), GEV_ERR_BUSY);
    EXPECT_TRUE(sink->holding());
    EXPECT_FALSE(rig.module.streaming());
    sink->release();
    // The camera answers resends again: a busy machine may leave the ring
    // walker so far behind a slowly sent frame of 5,700 datagrams that the
    // ring has no room for some of them, which a camera then sends again.
    rig.resend_enabled = true;
    ASSERT_EQ(rig.module.start_acquisition(), 0);
    EXPECT_TRUE(rig.channel->uses_receive_ring());
    EXPECT_GT(rig.channel->receive_ring_bytes(), small_ring);
    rig.sender.send_frame(2, 0);
    rig.expect_frame(2, 0, 15000);
    EXPECT_EQ(rig.module.stop_acquisition(), 0);
}

TEST(SocketStream, DatagramsOfEverNewBlocksWithHugePacketIdsHoldLittleMemory)
{
    // Damaged or forged datagrams from the camera's address, each of a block
    // of its own (older than the stream's, so that no frame is opened for
    // them) and with packet id 0xFFFFF: a payload first or a trailer first.
    // Their loss records are kept for the retention time (a second here).
    RigOptions options;
    options.resend = true;
    options.frame_rate = 1;
    StreamRig rig(options);
    rig.configure();
    ASSERT_EQ(rig.module.start_acquisition(), 0);
    rig.sender.send_frame(30000, 0);
    rig.expect_frame(30000);
    constexpr int kBlocks = 1000;
    for (int i = 0; i < kBlocks; ++i) {
        const uint64_t block = 20000 + i;
        const uint8_t first = i % 2 ? gvsp_format::kTrailer : gvsp_format::kPayload;
        rig.sender.send_packet(block, first, 0xFFFFF, 16);
        rig.sender.send_packet(block, first == gvsp_format::kTrailer ? gvsp_format::kPayload : gvsp_format::kTrailer,
                               0xFFFFF, 16);
    }
    // The stream goes on behind them, and the frame after them comes once
    // they are all through.
    rig.sender.send_frame(30001, 0);
    rig.expect_frame(30001, 0, 15000);
    EXPECT_EQ(rig.module.stop_acquisition(), 0);
    const LossRecordUsage usage = rig.channel->loss_record_usage();
    EXPECT_GT(usage.records, 0u);
    EXPECT_LE(usage.records, 256u);
    EXPECT_LT(usage.bytes, 512u << 10) << usage.records << " records";
}

TEST(SocketStream, DatagramsOfOneBlockWithEverNewPacketIdsHoldLittleMemory)
{
    // Damaged or forged datagrams from the camera's address, all of one
    // block (older than the stream's, so that no frame is opened for it),
    // with extended ids and a new 32-bit packet id each. Each one refreshes
    // the block's loss record, so that it neither expires nor makes room
    // for another. After each burst a datagram from another address marks
    // how far the channel has got.
    RigOptions options;
    options.resend = true;
    options.frame_rate = 0.2; // retention 5 s: the record stays to be measured
    StreamRig rig(options);
    rig.configure();
    ASSERT_EQ(rig.module.start_acquisition(), 0);
    rig.sender.send_frame(30000, 0);
    rig.expect_frame(30000);
    constexpr uint32_t kDatagrams = 100000;
    constexpr uint32_t kBurst = 1000;
    rig.sender.set_extended_ids(true);
    for (uint32_t sent = 0; sent < kDatagrams; sent += kBurst) {
        for (uint32_t i = sent; i < sent + kBurst; ++i)
            rig.sender.send_packet(20000, gvsp_format::kPayload, 0x10000000u + 7 * i, 16);
        rig.sender.send_packet(20000, gvsp_format::kPayload, 1, 16, true);
        const uint64_t marks = sent / kBurst + 1;
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (rig.channel->stats().foreign_packets.load() < marks && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_GE(rig.channel->stats().foreign_packets.load(), marks) << "the channel fell behind at " << sent;
    }
    rig.sender.set_extended_ids(false);
    rig.sender.send_frame(30001, 0);
    rig.expect_frame(30001, 0, 15000);
    EXPECT_EQ(rig.module.stop_acquisition(), 0);
    const LossRecordUsage usage = rig.channel->loss_record_usage();
    EXPECT_EQ(usage.records, 1u); // the forged block's; the frames' ended at their trailers
    EXPECT_LT(usage.bytes, 64u << 10);
}

TEST(SocketStream, AFullLossTableDropsTheStalestRecordNotTheOneOfTheFrameArriving)
{
    // 255 records of forged blocks (a payload each, older than the stream's:
    // no frame), then a frame that loses packet 5, whose record makes 256.
    // A datagram of yet another block after packet 100 needs room: a forged
    // block's record goes, and the frame's keeps its request for packet 5,
    // which the camera answers only once the whole frame has been sent.
    RigOptions options;
    options.resend = true;
    options.frame_rate = 0.2; // retention 5 s: no record expires meanwhile
    StreamRig rig(options);
    rig.configure();
    rig.resend_enabled = false;
    ASSERT_EQ(rig.module.start_acquisition(), 0);
    rig.sender.send_frame(30000, 0);
    rig.expect_frame(30000);
    for (uint64_t block = 20000; block < 20255; ++block)
        rig.sender.send_packet(block, gvsp_format::kPayload, 1, 16);
    ecltest::SendScript lost;
    lost.drop = {5};
    lost.intruder = {100, 20255};
    rig.sender.send_frame(30001, 0, lost);
    const auto asked = [&] {
        for (const auto& request : rig.bus->resend_log())
            if (request.block_id == 30001 && request.first == 5 && request.last == 5)
                return true;
        return false;
    };
    for (int i = 0; i < 1000 && !asked(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(asked());
    rig.sender.resend(30001, 5, 5);
    rig.expect_frame(30001, 0, 10000);
    EXPECT_EQ(rig.channel->stats().resend_requested_packets.load(), 1u);
    EXPECT_EQ(rig.channel->stats().recovered_packets.load(), 1u);
    EXPECT_EQ(rig.channel->stats().abandoned_resend_frames.load(), 0u);
    EXPECT_EQ(rig.module.stop_acquisition(), 0);
    EXPECT_EQ(rig.channel->loss_record_usage().records, 256u); // the table stayed full
}

// A receive ring on a UDP port of 127.0.0.1 and a socket that sends to it.
struct LoopbackRing
{
    int receiver = -1;
    int sender = -1;
    sockaddr_in address{};
    CReceiveRing ring;

    void open()
    {
        receiver = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sender = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(receiver, 0);
        ASSERT_GE(sender, 0);
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::bind(receiver, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        socklen_t length = sizeof address;
        ASSERT_EQ(::getsockname(receiver, reinterpret_cast<sockaddr*>(&address), &length), 0);
        std::string why;
        ASSERT_TRUE(ring.open(INADDR_LOOPBACK, ntohs(address.sin_port), INADDR_LOOPBACK, 1u << 20, why)) << why;
    }
    bool send(const std::vector<uint8_t>& datagram) const
    {
        return ::sendto(sender, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&address),
                        sizeof address) == static_cast<ssize_t>(datagram.size());
    }
    ~LoopbackRing()
    {
        ring.close();
        if (sender >= 0)
            ::close(sender);
        if (receiver >= 0)
            ::close(receiver);
    }
};

TEST(SocketStream, TheRingHoldsASlowStreamWhileItsWalkerIsHeldUp)
{
    // A datagram every millisecond, for a quarter of a second, while nobody
    // walks the ring (a busy machine holding the receive thread up): the
    // kernel hands each block over 10 ms after the first datagram in it, so
    // every few datagrams take a block of their own, and all of them must
    // still fit. The stream lasts 250 ms however late a busy machine wakes
    // the sender, so that it takes no more blocks there than on a quiet one;
    // a sender woken so late that 12 datagrams have not gone by then sends
    // up to 12 (in a block each, at most, of the ring's 32 or more).
    if (!ecltest::may_open_packet_sockets())
        GTEST_SKIP() << "needs the right to open packet sockets";
    LoopbackRing loop;
    ASSERT_NO_FATAL_FAILURE(loop.open());
    CReceiveRing& ring = loop.ring;
    std::vector<uint8_t> datagram(1400, 0x5A);
    const auto begun = std::chrono::steady_clock::now();
    int sent = 0;
    for (int i = 0; std::chrono::steady_clock::now() - begun < std::chrono::milliseconds(250) || sent < 12;
         ++i, ++sent) {
        std::memcpy(datagram.data(), &i, sizeof i);
        ASSERT_TRUE(loop.send(datagram));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(ring.take_kernel_drops(), 0u);
    int expected = 0;
    uint32_t block = 0;
    while (ring.begin_block(100, block)) {
        CReceiveRing::Datagram got;
        while (ring.next(got)) {
            int number = -1;
            if (got.size == datagram.size())
                std::memcpy(&number, got.data, sizeof number);
            EXPECT_EQ(number, expected);
            expected = number + 1;
        }
        ring.end_block();
    }
    EXPECT_GT(sent, 10);
    EXPECT_EQ(expected, sent); // each once, in order
}

TEST(SocketStream, TheRingLeavesOutWhatArrivedBeforeAStartInTheBlockStillOpen)
{
    // Datagrams of the last acquisition that the kernel still holds in the
    // block it fills (handed over only 10 ms after it opened) are not taken
    // up by the next one.
    if (!ecltest::may_open_packet_sockets())
        GTEST_SKIP() << "needs the right to open packet sockets";
    LoopbackRing loop;
    ASSERT_NO_FATAL_FAILURE(loop.open());
    CReceiveRing& ring = loop.ring;
    auto send = [&](int number) {
        std::vector<uint8_t> datagram(1400, 0x5A);
        std::memcpy(datagram.data(), &number, sizeof number);
        return loop.send(datagram);
    };
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(send(i));
    ring.skip_filled_blocks(); // the start
    for (int i = 5; i < 10; ++i)
        ASSERT_TRUE(send(i));
    std::vector<int> walked;
    uint32_t block = 0;
    while (ring.begin_block(100, block)) {
        CReceiveRing::Datagram got;
        while (ring.next(got)) {
            int number = -1;
            std::memcpy(&number, got.data, std::min(got.size, sizeof number));
            walked.push_back(number);
        }
        ring.end_block();
    }
    EXPECT_EQ(walked, (std::vector<int>{5, 6, 7, 8, 9}));
}

TEST(SocketStream, TheRingIsCutIntoBlocksThatHoldBothSlowAndFastStreams)
{
    // Whatever the frame size: a third of a second of a slow stream (one
    // block per retire time-out), a few frames of a fast one, no more than
    // the ring's cap, blocks the kernel takes (whole pages, a power of two),
    // and no smaller than the frames need (each block handed over costs the
    // receive thread a wake-up).
    struct Case
    {
        uint64_t frame_bytes;
        uint32_t least_block_size;
    };
    const Case cases[] = {{0, 512u << 10},        {4096, 512u << 10},     {1u << 20, 512u << 10},
                          {6u << 20, 512u << 10}, {24u << 20, 2u << 20},  {1ull << 32, 4u << 20}};
    uint32_t last_block = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame_bytes);
        const CReceiveRing::Layout layout = CReceiveRing::layout_for(c.frame_bytes);
        EXPECT_GE(uint64_t{layout.block_count} * layout.retire_ms, 300u);
        EXPECT_GE(layout.bytes(), std::min<uint64_t>(c.frame_bytes * 4, 128u << 20));
        EXPECT_LE(layout.bytes(), 128u << 20);
        EXPECT_EQ(layout.block_size % 4096, 0u);
        EXPECT_EQ(layout.block_size & (layout.block_size - 1), 0u);
        EXPECT_GE(layout.block_size, c.least_block_size);
        EXPECT_GE(layout.block_size, last_block); // larger frames, blocks at least as large
        last_block = layout.block_size;
        if (c.frame_bytes != 0 && c.frame_bytes <= (1u << 20)) {
            // Frames of 1 MiB or less at 50 a second, each sent in a burst
            // that leaves the block of its last datagrams mostly empty: a
            // third of a second of them.
            const uint64_t blocks_per_frame = (c.frame_bytes + layout.block_size - 1) / layout.block_size + 1;
            EXPECT_GE(layout.block_count / blocks_per_frame * 20, 300u);
        }
    }
}

TEST(SocketStream, StopAndStartDropStalePacketsAndCrossTheIdWrap)
{
    RigOptions options;
    options.width = 320;
    options.height = 200;
    options.tick_frequency = 125000000;
    StreamRig rig(options);
    rig.configure();
    uint64_t block = 65530;
    for (int cycle = 0; cycle < 3; ++cycle) {
        SCOPED_TRACE(cycle);
        ASSERT_EQ(rig.module.start_acquisition(), 0);
        if (cycle > 0) {
            // The rest of a block sent before the stop: the stream is taken
            // up at the next leader.
            ecltest::SendScript rest;
            rest.drop = {0};
            rig.sender.send_frame(rig.last.frame_id, 0, rest);
        }
        for (int i = 0; i < 4; ++i) {
            rig.sender.send_frame(block, 1000000);
            rig.expect_frame(block);
            block = block == 65535 ? 1 : block + 1;
        }
        // 1,000,000 ticks at 125 MHz.
        EXPECT_EQ((uint64_t{rig.last.timestamp_high} << 32) | rig.last.timestamp_low, 8000000u);
        EXPECT_EQ(rig.module.dropped_frames(), 0u);
        EXPECT_EQ(rig.module.stop_acquisition(), 0);
        // Left in the socket while stopped: drained at the next start, or
        // dropped as stale when the drain runs out of time.
        rig.sender.send_frame(rig.last.frame_id - 5, 0);
        EXPECT_EQ(rig.module.buffer_manager()->input_size(), options.buffers);
    }
}

TEST(SocketStream, ACameraNumberingFromOneAgainAfterARestartIsFollowed)
{
    RigOptions options;
    options.width = 128;
    options.height = 64;
    StreamRig rig(options);
    rig.configure();
    ASSERT_EQ(rig.module.start_acquisition(), 0);
    for (uint64_t block = 40; block < 44; ++block) {
        rig.sender.send_frame(block, 0);
        rig.expect_frame(block);
    }
    EXPECT_EQ(rig.module.stop_acquisition(), 0);
    ASSERT_EQ(rig.module.start_acquisition(), 0);
    for (uint64_t block = 1; block < 5 && !::testing::Test::HasFailure(); ++block) {
        rig.sender.send_frame(block, 0);
        rig.expect_frame(block);
    }
    EXPECT_EQ(rig.module.dropped_frames(), 0u);
    EXPECT_EQ(rig.module.stop_acquisition(), 0);
}

TEST(SocketStream, ABlockWithoutItsLeaderKeepsItsOwnId)
{
    RigOptions options;
    options.width = 128;
    options.height = 64;
    StreamRig rig(options);
    rig.configure();
    ASSERT_EQ(rig.module.start_acquisition(), 0);
    rig.sender.send_frame(300, 0);
    rig.expect_frame(300);
    ecltest::SendScript no_leader;
    no_leader.drop = {0};
    rig.sender.send_frame(301, 0, no_leader);
    GEV_FRAME_INFO frame;
    ASSERT_EQ(rig.module.reap_frame_buffer(&frame, 300), GEV_ERR_TIMEOUT) << "needs the next block to time out";
    rig.sender.send_frame(302, 0);
    ASSERT_EQ(rig.module.reap_frame_buffer(&frame, 3000), 0);
    EXPECT_EQ(frame.frame_id, 301u);
    EXPECT_EQ(frame.missing_packets, 1u);
    EXPECT_EQ(rig.module.release_buffer(&frame), 0);
    rig.expect_frame(302);
    // 300, 301, 302: nothing was lost between them.
    EXPECT_EQ(rig.module.dropped_frames(), 0u);
    EXPECT_EQ(rig.module.stop_acquisition(), 0);
}

TEST(SocketStream, AChangedTransportStreamsWithEveryBufferAndTheCameraPointedAtIt)
{
    RigOptions options;
    options.width = 128;
    options.height = 64;
    StreamRig rig(options);
    rig.configure();
    ASSERT_EQ(rig.module.set_transport_type(1), 0);
    ASSERT_EQ(rig.module.set_transport_type(2), 0);
    rig.channel = dynamic_cast<CSocketStreamChannel*>(rig.module.channel());
    ASSERT_NE(rig.channel, nullptr);
    // The camera sends to the new socket, and no buffer stayed behind in
    // the channels that were closed.
    EXPECT_EQ(rig.bus->reg(kRegScp0), rig.channel->local_port());
    EXPECT_EQ(rig.module.buffer_manager()->input_size(), options.buffers);
    ASSERT_EQ(rig.module.start_acquisition(), 0);
    for (uint64_t block = 1; block <= 3 * options.buffers && !::testing::Test::HasFailure(); ++block) {
        rig.sender.send_frame(block, 0);
        rig.expect_frame(block);
    }
    EXPECT_EQ(rig.module.stop_acquisition(), 0);
}

TEST(SocketStream, AStreamReapedAsItComesKeepsToAFewBuffers)
{
    // Each frame goes into the buffer given back last: the memory of the
    // others is never touched, and the one in use stays in the cache.
    RigOptions options;
    options.width = 256;
    options.height = 128;
    options.buffers = 8;
    StreamRig rig(options);
    rig.configure();
    ASSERT_EQ(rig.module.start_acquisition(), 0);
    std::set<uint64_t> used;
    for (uint64_t block = 1; block <= 4 * options.buffers && !::testing::Test::HasFailure(); ++block) {
        rig.sender.send_frame(block, 0);
        rig.expect_frame(block);
        used.insert(rig.last.buffer);
    }
    EXPECT_LE(used.size(), 3u);
    EXPECT_EQ(rig.module.stop_acquisition(), 0);
}

TEST(SocketStream, AReaperWaitingLongReturnsAtStop)
{
    RigOptions options;
    options.width = 64;
    options.height = 64;
    StreamRig rig(options);
    rig.configure();
    ASSERT_EQ(rig.module.start_acquisition(), 0);
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        rig.module.stop_acquisition();
    });
    const auto start = std::chrono::steady_clock::now();
    GEV_FRAME_INFO frame;
    EXPECT_EQ(rig.module.reap_frame_buffer(&frame, 20000), GEV_ERR_TIMEOUT);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    stopper.join();
}

TEST(SocketStream, LostPacketsAreAskedForAgainAndArrive)
{
    RigOptions options;
    options.resend = true;
    options.frame_rate = 10; // retention 110 ms
    StreamRig rig(options);
    rig.configure();
    EXPECT_EQ(rig.channel->packet_resend_policy(), ALWAYS);
    ASSERT_EQ(rig.module.start_acquisition(), 0);
    const ecltest::SendScript scripts[] = {
        {{1}, {}, false, false},                // payload 1
        {{5, 6, 7, 8, 9}, {}, false, false},    // a run of 5
        {{0}, {}, false, false},                // the leader
        {{3, 100, 150}, {2}, false, false},     // scattered, and a duplicate
    };
    uint64_t block = 1;
    for (const auto& script : scripts) {
        rig.sender.send_frame(block, 0, script);
        rig.expect_frame(block);
        ++block;
    }
    EXPECT_GT(rig.channel->stats().resend_requested_packets.load(), 0u);
    EXPECT_EQ(rig.channel->stats().recovered_packets.load(), rig.channel->stats().resend_requested_packets.load());
    // A lost trailer cannot be asked for: the frame times out, flagged.
    rig.resend_enabled = false;
    ecltest::SendScript no_trailer;
    no_trailer.drop = {211}; // 210 payload packets of 1464 bytes, then the trailer
    rig.sender.send_frame(block, 0, no_trailer);
    GEV_FRAME_INFO frame;
    ASSERT_EQ(rig.module.reap_frame_buffer(&frame, 300), GEV_ERR_TIMEOUT) << "needs the next block to time out";
    rig.sender.send_frame(block + 1, 0);
    ASSERT_EQ(rig.module.reap_frame_buffer(&frame, 3000), 0);
    EXPECT_EQ(frame.frame_id, block);
    EXPECT_EQ(frame.missing_packets, 1u);
    EXPECT_EQ(rig.module.release_buffer(&frame), 0);
    rig.expect_frame(block + 1);
    // The last payload packet but one lost with the trailer: the payload
    // packet is asked for once the stream has gone past it, before the
    // block times out; the trailer stays missing, the image is whole.
    rig.resend_enabled = true;
    block += 2;
    ecltest::SendScript tail;
    tail.drop = {209, 211};
    rig.sender.send_frame(block, 0, tail);
    const auto asked = [&] {
        for (const auto& request : rig.bus->resend_log())
            if (request.block_id == block && request.first == 209 && request.last == 209)
                return true;
        return false;
    };
    for (int i = 0; i < 1000 && !asked(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(asked()) << "not asked for before the next block";
    std::this_thread::sleep_for(std::chrono::milliseconds(300)); // past the block's retention
    rig.sender.send_frame(block + 1, 0);
    ASSERT_EQ(rig.module.reap_frame_buffer(&frame, 10000), 0);
    EXPECT_EQ(frame.frame_id, block);
    EXPECT_EQ(frame.missing_packets, 1u);
    const auto image = ecltest::GvspSender::expected_image(block, options.width, options.height);
    EXPECT_EQ(std::memcmp(reinterpret_cast<const uint8_t*>(static_cast<uintptr_t>(frame.buffer)), image.data(),
                          image.size()),
              0);
    EXPECT_EQ(rig.module.release_buffer(&frame), 0);
    rig.expect_frame(block + 1, 0, 10000);
    EXPECT_EQ(rig.module.stop_acquisition(), 0);
}

TEST(SocketStream, ABurstLossBeyondTheResendBudgetLeavesTheRingStreamGoing)
{
    // 640 x 480 Mono8 in 1500-byte packets: 212 packets, of which 21 may be
    // asked for again. A burst of 51 lost packets gives the frame up while
    // the receive thread assembles it from the ring.
    if (!ecltest::may_open_packet_sockets())
        GTEST_SKIP() << "needs the right to open packet sockets";
    RigOptions options;
    options.resend = true;
    options.frame_rate = 1; // retention 1010 ms, half of it for a frame given up
    StreamRig rig(options);
    rig.configure();
    ASSERT_EQ(rig.module.start_acquisition(), 0);
    ASSERT_TRUE(rig.channel->uses_receive_ring());
    ecltest::SendScript burst;
    for (uint32_t id = 10; id <= 60; ++id)
        burst.drop.insert(id);
    uint64_t block = 1;
    // A few rounds: the loss must fall inside the run of packets that the
    // receive thread assembles under one hold of the block.
    for (int round = 0; round < 3 && !::testing::Test::HasFailure(); ++round) {
        rig.sender.send_frame(block, 0);
        rig.expect_frame(block);
        ++block;
        rig.sender.send_frame(block, 0, burst);
        // Given up, the frame times out at the next block's leader at the
        // latest (or earlier, should a busy machine hold the stream up).
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        rig.sender.send_frame(block + 1, 0);
        GEV_FRAME_INFO frame;
        ASSERT_EQ(rig.module.reap_frame_buffer(&frame, 10000), 0);
        EXPECT_EQ(frame.frame_id, block);
        EXPECT_EQ(frame.missing_packets, 51u);
        EXPECT_EQ(rig.module.release_buffer(&frame), 0);
        rig.expect_frame(block + 1, 0, 10000);
        block += 2;
    }
    EXPECT_EQ(rig.channel->stats().abandoned_resend_frames.load(), 3u);
    EXPECT_EQ(rig.channel->stats().resend_requested_packets.load(), 0u);
    EXPECT_EQ(rig.module.stop_acquisition(), 0);
    rig.channel->close();
    EXPECT_FALSE(rig.channel->is_open());
}

TEST(SocketStream, ASlowResendRequestHoldsUpNeitherTheCheckThreadNorTheReapers)
{
    // The camera's control channel is busy (another request's round trip):
    // the resend request waits. Meanwhile the frame before, complete, is
    // delivered and reaped.
    if (!ecltest::may_open_packet_sockets())
        GTEST_SKIP() << "needs the right to open packet sockets";
    std::mutex gate; // made before the rig, whose receive thread uses it
    std::condition_variable gate_cv;
    bool waiting = false, open = false, gave_up = false;
    std::atomic<uint64_t> held_block{0}; // its requests wait at the gate
    RigOptions options;
    options.resend = true;
    options.frame_rate = 1; // no time-out while the request waits
    StreamRig rig(options);
    rig.configure();
    rig.bus->on_resend = [&](const ecltest::ResendRequest& request) {
        if (request.block_id == held_block.load()) {
            std::unique_lock<std::mutex> lock(gate);
            waiting = true;
            gate_cv.notify_all();
            gave_up = !gate_cv.wait_for(lock, std::chrono::seconds(30), [&] { return open; });
        }
        rig.sender.resend(request.block_id, request.first, request.last);
    };
    ASSERT_EQ(rig.module.start_acquisition(), 0);
    ASSERT_TRUE(rig.channel->uses_receive_ring());
    // Two frames in one burst, so that the receive thread walks both in one
    // go: it still holds frame 2 when its loss shows, and the check thread,
    // woken for frame 1, comes to frame 2 behind it. A few rounds, as the
    // kernel may cut the burst where it likes.
    ecltest::SendScript lost;
    lost.drop = {60};
    for (uint64_t block = 1; block < 7 && !::testing::Test::HasFailure(); block += 2) {
        SCOPED_TRACE(block);
        {
            std::lock_guard<std::mutex> lock(gate);
            waiting = open = false;
        }
        held_block.store(block + 1);
        rig.sender.send_frames(block, 0, {{}, lost});
        {
            std::unique_lock<std::mutex> lock(gate);
            ASSERT_TRUE(gate_cv.wait_for(lock, std::chrono::seconds(10), [&] { return waiting; }));
        }
        rig.expect_frame(block, 0, 10000);
        {
            std::lock_guard<std::mutex> lock(gate);
            EXPECT_FALSE(gave_up) << "the frame came only once the request was sent";
            open = true;
        }
        gate_cv.notify_all();
        rig.expect_frame(block + 1, 0, 10000);
    }
    EXPECT_GE(rig.channel->stats().recovered_packets.load(), 3u);
    EXPECT_EQ(rig.module.stop_acquisition(), 0);
}

} // namespace
