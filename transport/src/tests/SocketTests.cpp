// The socket layer: address texts, local address checks, non-blocking
// receives and oversized datagrams. Traffic only to 127.0.0.1, by unicast.
#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <cstring>
#include <vector>

#include "socket/Socket.h"

namespace {

// For refused rows, host and port are only placeholders, because the table test compares them just
// when ok is true.
struct SplitCase
{
    const char* text;
    bool ok;
    const char* host;
    int port;
};

// The rows fix where the parser is strict: a missing colon, an empty port and an unclosed bracket
// are refused. Port digits are read up to the first other character, so "host:12ab" succeeds with
// 12.
const SplitCase kSplits[] = {
    {"192.168.1.10:3956", true, "192.168.1.10", 3956},
    {"[fe80::1]:3956", true, "fe80::1", 3956},
    {"192.168.1.10", false, "", 0},
    {"192.168.1.10:", false, "", 0},
    {"", false, "", 0},
    {"[fe80::1:3956", false, "", 0},
    {"host:12ab", true, "host", 12},
};

TEST(SocketAddress, SplitHostPortTable)
{
    for (const auto& c : kSplits) {
        std::string host;
        // Starts outside the port range, so a split that succeeds without writing the port is
        // noticed.
        int port = -1;
        EXPECT_EQ(sock::split_host_port(c.text, host, port), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(host, c.host) << c.text;
            EXPECT_EQ(port, c.port) << c.text;
        }
    }
}

TEST(SocketAddress, ParseFromIpPortBuildsRecordsAndRefusesHostNames)
{
    sockaddr_storage record;
    ASSERT_TRUE(sock::parse_from_ip_port("10.1.2.3:70000", record));
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(&record);
    EXPECT_EQ(v4->sin_family, AF_INET);
    // The port is cut to 16 bits instead of being refused: 70000 - 65536 = 4464, which the text
    // form below shows again.
    EXPECT_EQ(ntohs(v4->sin_port), 70000 & 0xFFFF);
    EXPECT_EQ(ntohl(v4->sin_addr.s_addr), 0x0A010203u);
    EXPECT_EQ(sock::to_ip_port(record), "10.1.2.3:4464");

    ASSERT_TRUE(sock::parse_from_ip_port("[::1]:3956", record));
    EXPECT_EQ(record.ss_family, AF_INET6);
    EXPECT_EQ(sock::to_ip_port(record), "[::1]:3956");

    EXPECT_FALSE(sock::parse_from_ip_port("camera.local:3956", record));
    // The record still held the IPv6 address parsed above, so a family of 0 proves that a refusal
    // clears it and leaves no stale destination behind.
    EXPECT_EQ(record.ss_family, 0);
    // A destination carrying its own port gets two colons and is refused.
    EXPECT_FALSE(sock::parse_from_ip_port("127.0.0.1:80:3956", record));
}

TEST(SocketAddress, LocalAddressCheck)
{
    EXPECT_TRUE(sock::is_ip_configured_locally(""));
    EXPECT_TRUE(sock::is_ip_configured_locally("127.0.0.1"));
    EXPECT_TRUE(sock::is_ip_configured_locally("0.0.0.0"));
    // This address belongs to a block reserved for documentation, so no interface of the test
    // machine should carry it.
    EXPECT_FALSE(sock::is_ip_configured_locally("203.0.113.77"));
    EXPECT_FALSE(sock::is_ip_configured_locally("not-an-ip"));
    EXPECT_EQ(sock::create_nonblocking_socket("203.0.113.77"), sock::kInvalidSocket);
}

TEST(SocketModule, NonBlockingReceiveReturnsAtOnceAndOversizedDatagramsAreErrors)
{
    sock::CSocketModule receiver("127.0.0.1");
    ASSERT_TRUE(receiver.valid());
    // No port was asked for, so the system picks one and it has to be read back before anything
    // can be sent here.
    const uint16_t port = receiver.get_local_port();
    ASSERT_NE(port, 0);
    EXPECT_EQ(receiver.get_local_ip_port(), "127.0.0.1:" + std::to_string(port));

    char buffer[16];
    // Nothing has been sent yet: the receive gives -1 instead of blocking, and wait_readable
    // answers 1 for a timeout, against 0 once data is there.
    EXPECT_EQ(receiver.recv_from(buffer, sizeof buffer), -1);
    EXPECT_EQ(sock::wait_readable(receiver.handle(), 0), 1);

    sock::CSocketModule sender;
    ASSERT_TRUE(sender.valid());
    const std::vector<uint8_t> small = {1, 2, 3};
    EXPECT_EQ(sender.send_to(small.data(), small.size(), "127.0.0.1", port), 3);
    ASSERT_EQ(sock::wait_readable(receiver.handle(), 1000), 0);
    // Asked before the read, because the receive below takes the datagram out of the queue.
    EXPECT_EQ(receiver.get_receive_buffer_bytes(), 3u);
    std::string ip;
    uint16_t from_port = 0;
    EXPECT_EQ(receiver.recv_from(buffer, sizeof buffer, &ip, &from_port), 3);
    EXPECT_EQ(ip, "127.0.0.1");
    EXPECT_EQ(from_port, sender.get_local_port());

    const std::vector<uint8_t> big(64, 7);
    EXPECT_EQ(sender.send_to(big.data(), big.size(), "127.0.0.1", port), 64);
    ASSERT_EQ(sock::wait_readable(receiver.handle(), 1000), 0);
    // 64 bytes do not fit into the 16-byte buffer. The result is -1 and not a shortened length, so
    // a caller cannot take a cut datagram for a whole one.
    EXPECT_EQ(receiver.recv_from(buffer, sizeof buffer), -1);
    EXPECT_EQ(receiver.recv_from(buffer, sizeof buffer), -1); // the datagram is gone

    EXPECT_EQ(sender.send_to(small.data(), small.size(), "not-an-address", port), -1);
    receiver.set_receive_buffer_size(0); // ignored
    receiver.set_receive_buffer_size(1 << 20);
}

TEST(Firewall, RulesAreNeverAddedHere)
{
    // The two calls answer differently: adding reports failure, while removing reports success
    // even though no rule was added.
    EXPECT_FALSE(WindowsFirewall::TryAddFirewallRule(5000, "GigEVision UDP Port 5000 (PID 1)"));
    EXPECT_TRUE(WindowsFirewall::TryRemoveFirewallRule("GigEVision UDP Port 5000 (PID 1)"));
}

} // namespace
