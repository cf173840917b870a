// Setting up the camera's stream channel: register values, the resend
// policy, the frame retention time, resend ranges and budget, and the
// packet-size negotiation with test packets.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "FakeBus.h"
#include "GvspSender.h"
#include "TestSupport.h"
#include "schnls/SocketChannel.h"
#include "utility/ConfigManager.h"

namespace {

constexpr uint32_t kRegMcp = 0x0B00;
constexpr uint32_t kRegMcda = 0x0B10;
using ecltest::kRegScps0;
constexpr uint32_t kRegScpd0 = 0x0D08;
using ecltest::kRegScda0;

void load_config(const std::string& text)
{
    std::ofstream("setup.conf") << text;
    ASSERT_TRUE(ConfigManager::Instance().LoadFromFile("setup.conf"));
}

TEST(StreamSetup, RegisterValues)
{
    auto bus = std::make_shared<ecltest::FakeBus>();
    CSocketStreamChannel channel("127.0.0.1");
    channel.set_device(bus);
    bus->set_reg(kRegScps0, 0xC00005DC);
    ASSERT_EQ(channel.configure_stream_channel_packet_size(8192), 0);
    EXPECT_EQ(bus->reg(kRegScps0), 0x40002000u); // do-not-fragment kept, fire clear
    const struct
    {
        uint64_t frequency;
        uint64_t delay_ns;
        uint32_t ticks;
    } delays[] = {{1000000000, 1000, 1000}, {125000000, 1000, 125}, {125000000, 7, 0}};
    for (const auto& d : delays) {
        bus->set_reg(0x093C, static_cast<uint32_t>(d.frequency >> 32));
        bus->set_reg(0x0940, static_cast<uint32_t>(d.frequency));
        EXPECT_EQ(channel.configure_stream_channel_packet_delay(d.delay_ns), 0);
        EXPECT_EQ(bus->reg(kRegScpd0), d.ticks);
    }
    bus->set_reg(0x0940, 0);
    bus->set_reg(0x093C, 0);
    EXPECT_EQ(channel.configure_stream_channel_packet_delay(1000), GEV_ERR_UNEXPECTED);

    bus->floats["AcquisitionFrameRate"] = 30.0;
    channel.update_frame_retention_time();
    EXPECT_EQ(channel.frame_retention_time_us(), 43333u);
    bus->floats["AcquisitionFrameRate"] = 0.0;
    channel.update_frame_retention_time();
    EXPECT_EQ(channel.frame_retention_time_us(), 43333u); // kept

    bus.reset(); // the device is gone
    uint32_t value = 0;
    EXPECT_EQ(channel.send_read_reg_command(kRegScps0, &value), GEV_ERR_UNEXPECTED);
    EXPECT_EQ(channel.execute_command("AcquisitionStart"), GEV_ERR_UNEXPECTED);
}

TEST(StreamSetup, ResendPolicyFollowsTheCameraAndTheSetting)
{
    const struct
    {
        uint32_t capability;
        const char* setting;
        PacketResendPolicy policy;
    } cases[] = {{0x4, "", ALWAYS},       {0x4, "Never", NEVER},  {0x0, "always", NEVER},
                 {0x0, "", NEVER},        {0x4, "ALWAYS", ALWAYS}, {0x4, "nevermore", ALWAYS},
                 {0x6, "sometimes", ALWAYS}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.capability << " '" << c.setting << "'");
        load_config(std::string("[Stream]\nPacketResend = ") + c.setting + "\n");
        auto bus = std::make_shared<ecltest::FakeBus>();
        bus->set_reg(0x0934, c.capability);
        CSocketStreamChannel channel("127.0.0.1");
        channel.set_device(bus);
        channel.initialize_packet_resend_policy();
        EXPECT_EQ(channel.packet_resend_policy(), c.policy);
    }
}

FramePacketInfo info_with(uint32_t expected, std::vector<uint32_t> ids, bool leader, bool trailer)
{
    FramePacketInfo info;
    info.expected_packets = expected;
    info.has_leader = leader;
    info.has_trailer = trailer;
    for (uint32_t id : ids) {
        info.received_ids.insert(id);
        if (id >= 1 && id + 2 <= expected)
            ++info.received_payload;
    }
    while (info.received_ids.count(info.max_contiguous_id + 1))
        ++info.max_contiguous_id;
    return info;
}

std::vector<uint32_t> run(uint32_t first, uint32_t last)
{
    std::vector<uint32_t> ids;
    for (uint32_t id = first; id <= last; ++id)
        ids.push_back(id);
    return ids;
}

TEST(StreamSetup, MissingRangesAndTheResendBudget)
{
    auto bus = std::make_shared<ecltest::FakeBus>();
    CSocketStreamChannel channel("127.0.0.1");
    channel.set_device(bus);
    {
        SCOPED_TRACE("a gap");
        auto info = info_with(10, {0, 1, 2, 4}, true, false);
        EXPECT_EQ(channel.find_missing_ranges(info), (std::vector<PacketRange>{{3, 3}}));
        EXPECT_TRUE(channel.try_request_resend(7, info, false));
        ASSERT_EQ(bus->resend_log().size(), 1u);
        EXPECT_EQ(bus->resend_log()[0].first, 3u);
        EXPECT_FALSE(channel.try_request_resend(7, info, false)); // asked already
    }
    {
        SCOPED_TRACE("the end of a frame seen by its trailer");
        auto ids = run(0, 95);
        ids.push_back(101);
        auto info = info_with(102, ids, true, true);
        EXPECT_EQ(channel.find_missing_ranges(info), (std::vector<PacketRange>{{96, 100}}));
    }
    {
        SCOPED_TRACE("no leader: packet 0 is asked for too");
        EXPECT_EQ(channel.find_missing_ranges(info_with(10, {1, 2, 4}, false, false)),
                  (std::vector<PacketRange>{{0, 0}, {3, 3}}));
        EXPECT_EQ(channel.find_missing_ranges(info_with(10, {2, 3}, false, false)),
                  (std::vector<PacketRange>{{0, 1}}));
    }
    {
        SCOPED_TRACE("budget of 2 in 25 packets: the second request abandons the frame");
        auto info = info_with(25, {0, 1, 4}, true, false);
        EXPECT_TRUE(channel.try_request_resend(8, info, true));
        EXPECT_TRUE(bus->resend_log().back().extended);
        info.received_ids.insert(6);
        EXPECT_FALSE(channel.try_request_resend(8, info, true));
        EXPECT_TRUE(info.resend_abandoned);
        info.received_ids.insert(9);
        const auto sent = bus->resend_log().size();
        EXPECT_FALSE(channel.try_request_resend(8, info, true));
        EXPECT_EQ(bus->resend_log().size(), sent);
    }
    {
        SCOPED_TRACE("9 packets allow no request at all");
        auto info = info_with(9, {0, 1, 3}, true, false);
        EXPECT_FALSE(channel.try_request_resend(9, info, false));
    }
    {
        SCOPED_TRACE("ranges already asked for are left out");
        auto info = info_with(100, {0, 1, 10}, true, false);
        info.requested_ids = {3, 4, 7};
        EXPECT_EQ(channel.filter_unrequested_ranges(info, channel.find_missing_ranges(info)),
                  (std::vector<PacketRange>{{2, 2}, {5, 6}, {8, 9}}));
    }
    {
        SCOPED_TRACE("a trailer id near 2^32 makes a range that is split, not walked");
        FramePacketInfo info;
        info.requested_ids = {1, 5, 6, 0xFFFFFFFEu};
        EXPECT_EQ(channel.filter_unrequested_ranges(info, {{0, 0xFFFFFFFEu}}),
                  (std::vector<PacketRange>{{0, 0}, {2, 4}, {7, 0xFFFFFFFDu}}));
        EXPECT_EQ(channel.filter_unrequested_ranges(info, {{5, 6}, {8, 0xFFFFFFFFu}}),
                  (std::vector<PacketRange>{{8, 0xFFFFFFFDu}, {0xFFFFFFFFu, 0xFFFFFFFFu}}));
    }
}

// The negotiation against an emulated network path: the camera fires a
// test packet for every SCPS0 write with bit 31, and the path carries
// datagrams up to a limit.
struct NegotiationRig
{
    explicit NegotiationRig(const std::string& bind_ip = "127.0.0.1")
        : bus(std::make_shared<ecltest::FakeBus>()), channel(bind_ip)
    {
        bus->set_reg(kRegScps0, 0);
        bus->on_write = [this](uint32_t address, uint32_t value) {
            if (address == kRegScps0 && (value & 0x80000000u))
                sender.send_test_packet(value & 0xFFFF, forged);
        };
        channel.set_device(bus);
        EXPECT_TRUE(channel.open());
        channel.set_test_packet_wait_ms(50);
        sender.set_destination(channel.local_port());
    }
    std::shared_ptr<ecltest::FakeBus> bus;
    ecltest::GvspSender sender;
    CSocketStreamChannel channel;
    bool forged = false;
};

TEST(PacketSizeNegotiation, FindsTheLargestSizeThePathCarries)
{
    NegotiationRig rig;
    rig.sender.set_path_limit(1500);
    EXPECT_EQ(rig.channel.auto_scps_packet_size(576, 9000, 4), 1500u);
    EXPECT_EQ(rig.bus->reg(kRegScps0) & 0xFFFF, 1500u);
    rig.sender.set_path_limit(0);
    EXPECT_EQ(rig.channel.auto_scps_packet_size(576, 9000, 4), 9000u);
    // Larger than the receive buffer holds can never pass.
    EXPECT_EQ(rig.channel.auto_scps_packet_size(8000, 20000, 4), 16412u);
}

TEST(PacketSizeNegotiation, NoTestPacketKeepsTheCamerasOwnSize)
{
    // A camera that ignores the fire bit (or a path that filters test
    // packets) leaves the size it streamed with, never the minimum.
    const struct
    {
        uint32_t scps0;        // the camera's register before the negotiation
        int64_t feature;       // its GevSCPSPacketSize, -1 for none
        uint32_t expected;
    } cases[] = {{0x40000578, -1, 1400}, {0, 8000, 8000}, {0, -1, 46}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scps0 << " " << c.feature);
        NegotiationRig rig;
        rig.bus->on_write = nullptr;
        rig.bus->set_reg(kRegScps0, c.scps0);
        if (c.feature >= 0)
            rig.bus->ints["GevSCPSPacketSize"] = c.feature;
        EXPECT_EQ(rig.channel.auto_scps_packet_size(0, 0, 0), c.expected);
        EXPECT_EQ(rig.bus->reg(kRegScps0) & 0xFFFF, c.expected);
        uint32_t size = 0;
        EXPECT_EQ(rig.channel.get_pkt_optimal_pkt_size(&size), 0);
        EXPECT_EQ(size, c.expected);
    }
}

TEST(PacketSizeNegotiation, ATestPacketFromAnotherSenderDoesNotPass)
{
    NegotiationRig rig;
    rig.forged = true;
    EXPECT_FALSE(rig.channel.test_packet_check(1500));
    rig.forged = false;
    EXPECT_TRUE(rig.channel.test_packet_check(1500));
}

TEST(PacketSizeNegotiation, TestPacketsLeftFromEarlierSizesDoNotUseUpTheTriesOfTheNext)
{
    // A camera that got each fire command four times (the host sent it again
    // while the answer was late, as on a busy machine) fires as many test
    // packets; the copies wait in the socket while the next size is tested.
    NegotiationRig rig;
    rig.bus->on_write = [&rig](uint32_t address, uint32_t value) {
        if (address == kRegScps0 && (value & 0x80000000u))
            for (int copy = 0; copy < 4; ++copy)
                rig.sender.send_test_packet(value & 0xFFFF);
    };
    EXPECT_EQ(rig.channel.auto_scps_packet_size(576, 9000, 4), 9000u);
    EXPECT_EQ(rig.bus->reg(kRegScps0) & 0xFFFF, 9000u);
}

TEST(PacketSizeNegotiation, AnotherProgramsSocketCannotShareTheChannelsPortAndTakeItsTestPackets)
{
    // Another program's (or another camera's) socket that asks for address
    // reuse on the port of a channel bound to any address (as a device opens
    // it) or to one; the system gives such a socket that binds port 0 the
    // same ports as one that names the port. Sharing the port, the later
    // socket would receive every test packet, and the negotiation would keep
    // the camera's own size.
    for (const char* bind_ip : {"", "127.0.0.1"}) {
        SCOPED_TRACE(testing::Message() << "bound to '" << bind_ip << "'");
        NegotiationRig rig(bind_ip);
        ecltest::ReusingSocket other(*bind_ip ? bind_ip : "0.0.0.0", rig.channel.local_port());
        EXPECT_FALSE(other.bound());
        EXPECT_EQ(rig.channel.auto_scps_packet_size(576, 9000, 4), 9000u);
    }
}

TEST(PacketSizeNegotiation, BoundsFromTheDescriptionAndTheirDefaults)
{
    auto bus = std::make_shared<ecltest::FakeBus>();
    CSocketStreamChannel channel("127.0.0.1");
    channel.set_device(bus);
    uint32_t min = 0, max = 0, inc = 0;
    channel.get_scps_packet_size_bounds(min, max, inc);
    EXPECT_EQ(min + max + inc, 0u); // defaults
    bus->bounds["GevSCPSPacketSize"] = {-5, 0, 0};
    channel.get_scps_packet_size_bounds(min, max, inc);
    EXPECT_EQ(min + max + inc, 0u);
    uint32_t size = 0;
    channel.get_pkt_optimal_pkt_size(&size);
    EXPECT_EQ(size, 16384u); // unchanged
    bus->bounds["GevSCPSPacketSize"] = {1400, 16404, 4};
    channel.get_scps_packet_size_bounds(min, max, inc);
    EXPECT_EQ(min, 1400u);
    EXPECT_EQ(max, 16404u);
    EXPECT_EQ(inc, 4u);
    // Not open: the negotiation returns at once with the size in use.
    EXPECT_EQ(channel.auto_scps_packet_size(min, max, inc), 16404u);
}

// Runs inside a network namespace of its own (started by the test below),
// where the loopback device's MTU is the path's limit.
TEST(PacketSizeNegotiation, LoopbackMtuInOwnNamespace)
{
    if (!std::getenv("ECL_IN_OWN_NETNS"))
        GTEST_SKIP() << "runs only inside its own network namespace";
    NegotiationRig rig;
    EXPECT_EQ(rig.channel.auto_scps_packet_size(576, 9000, 4), 1500u);
}

TEST(PacketSizeNegotiation, LoopbackMtuOf1500InAPrivateNamespace)
{
    if (::geteuid() != 0 || std::system("unshare --net true >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no private network namespace here";
    char self[4096] = {};
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(n, 0);
    const std::string command = std::string("unshare --net sh -c 'ip link set lo mtu 1500 up && "
                                            "ECL_IN_OWN_NETNS=1 ") +
                                self +
                                " --gtest_filter=PacketSizeNegotiation.LoopbackMtuInOwnNamespace' >netns.log 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << "see netns.log";
}

} // namespace
