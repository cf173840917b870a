// The GVCP control channel against a scripted responder on 127.0.0.1:
// silence, retries, pending acknowledgements, stale and foreign answers,
// error acknowledgements, rebinding.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>

#include "TestSupport.h"
#include "gvcp/GvcpModule.h"
#include "gvcp/GvcpPacket.h"

using ecltest::be32;
using ecltest::make_ack;
using ecltest::ScriptedResponder;
using Clock = std::chrono::steady_clock;

namespace {

uint16_t req_id_of(const ScriptedResponder::Request& r)
{
    return static_cast<uint16_t>((r.bytes[6] << 8) | r.bytes[7]);
}

uint16_t command_of(const ScriptedResponder::Request& r)
{
    return static_cast<uint16_t>((r.bytes[2] << 8) | r.bytes[3]);
}

int64_t ms_since(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// A wait for an answer that a scripted device sends at once: long enough
// that a busy machine holding its thread up makes no retry, in cases that
// count what the channel sent.
constexpr uint32_t kPatientMs = 3000;

struct Channel
{
    explicit Channel(const ScriptedResponder& responder, uint32_t timeout_ms = 200) : gvcp("127.0.0.1")
    {
        gvcp.set_peer_port(responder.port());
        gvcp.set_gvcp_timeout(timeout_ms);
    }
    CGvcpModule gvcp;
};

TEST(GvcpChannel, SilentDeviceGetsThreeTransmissionsAndATimeout)
{
    ScriptedResponder responder(nullptr);
    Channel channel(responder, 100);
    uint32_t value = 0xABCD;
    const auto start = Clock::now();
    EXPECT_EQ(channel.gvcp.read_reg(0x0000, &value), GEV_ERR_TIMEOUT);
    const auto elapsed = ms_since(start);
    EXPECT_GE(elapsed, 290);
    EXPECT_LT(elapsed, 1500);
    // All the channel sent is in the responder's socket once the read has
    // returned; on a busy machine the responder's thread may not have read
    // it all yet.
    for (int i = 0; i < 300 && responder.received() < 3; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(responder.received(), 3);
    EXPECT_EQ(value, 0xABCDu);
}

TEST(GvcpChannel, RetrySendsTheSameRequestAndTakesTheLateAnswer)
{
    // Written on the responder's thread: the socket orders it before the
    // answer, but the sanitizer cannot see that, so it is locked.
    std::mutex guard;
    std::vector<uint16_t> ids;
    ScriptedResponder responder([&](const ScriptedResponder::Request& r, ScriptedResponder& self) {
        {
            std::lock_guard<std::mutex> lock(guard);
            ids.push_back(req_id_of(r));
        }
        if (r.index == 1)
            self.reply(r, make_ack(0, GVCP_READREG_ACK, req_id_of(r), be32(0x00010002)));
    });
    Channel channel(responder, 100);
    uint32_t value = 0;
    EXPECT_EQ(channel.gvcp.read_reg(0x0000, &value), 0);
    EXPECT_EQ(value, 0x00010002u);
    std::lock_guard<std::mutex> lock(guard);
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids[0], 2); // the first request of a channel carries id 2
    EXPECT_EQ(ids[1], ids[0]);
}

TEST(GvcpChannel, AnAnswerAfterTheAttemptsDeadlineIsTakenByTheNextAttempt)
{
    // The device answers the first transmission once, half an attempt time
    // after that attempt's deadline. The attempt ends at its deadline and
    // the same request (same id) goes out again; the late answer then
    // settles the exchange, and nothing more is sent.
    std::mutex guard; // see above
    std::vector<uint16_t> ids;
    ScriptedResponder responder([&](const ScriptedResponder::Request& r, ScriptedResponder& self) {
        {
            std::lock_guard<std::mutex> lock(guard);
            ids.push_back(req_id_of(r));
        }
        if (r.index == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(750));
            self.reply(r, make_ack(0, GVCP_READREG_ACK, req_id_of(r), be32(0x00C0FFEE)));
        }
    });
    Channel channel(responder, 500);
    uint32_t value = 0;
    EXPECT_EQ(channel.gvcp.read_reg(0x0934, &value), 0);
    EXPECT_EQ(value, 0x00C0FFEEu);
    // What the channel sent is in the responder's socket by now; it reads
    // the retry once its answer is out.
    for (int i = 0; i < 200 && responder.received() < 2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::lock_guard<std::mutex> lock(guard);
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids[1], ids[0]);
}

TEST(GvcpChannel, PendingAcknowledgementExtendsTheWaitWithoutResending)
{
    ScriptedResponder responder([](const ScriptedResponder::Request& r, ScriptedResponder& self) {
        self.reply(r, make_ack(0, GVCP_PENDING_ACK, req_id_of(r), be32(400)));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        self.reply(r, make_ack(0, GVCP_WRITEREG_ACK, req_id_of(r), be32(1)));
    });
    Channel channel(responder, 100);
    EXPECT_EQ(channel.gvcp.write_reg(0x0A00, 2), 0);
    EXPECT_EQ(responder.received(), 1);
}

TEST(GvcpChannel, PendingAcknowledgementsCannotExtendAnExchangeForever)
{
    ScriptedResponder responder([](const ScriptedResponder::Request& r, ScriptedResponder& self) {
        for (int i = 0; i < 10; ++i) {
            self.reply(r, make_ack(0, GVCP_PENDING_ACK, req_id_of(r), be32(500)));
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    Channel channel(responder, 100);
    channel.gvcp.set_pending_limit_ms(400);
    channel.gvcp.gvcp_retry_times.store(1);
    const auto start = Clock::now();
    EXPECT_EQ(channel.gvcp.write_reg(0x0A00, 2), GEV_ERR_TIMEOUT);
    EXPECT_LT(ms_since(start), 700);
}

TEST(GvcpChannel, StaleAnswerWithAnotherIdIsDiscardedAndTheRightOneTaken)
{
    ScriptedResponder responder([](const ScriptedResponder::Request& r, ScriptedResponder& self) {
        self.reply(r,
                   make_ack(0, GVCP_READREG_ACK, static_cast<uint16_t>(req_id_of(r) - 1), be32(0x11111111)));
        self.reply(r, make_ack(0, GVCP_READREG_ACK, req_id_of(r), be32(0x22222222)));
    });
    Channel channel(responder, kPatientMs);
    uint32_t value = 0;
    EXPECT_EQ(channel.gvcp.read_reg(0x0934, &value), 0);
    EXPECT_EQ(value, 0x22222222u);
    EXPECT_EQ(responder.received(), 1);
}

TEST(GvcpChannel, AnswerFromAnotherPortIsIgnored)
{
    ScriptedResponder responder([](const ScriptedResponder::Request& r, ScriptedResponder& self) {
        self.reply_from_other(r, make_ack(0, GVCP_READREG_ACK, req_id_of(r), be32(0x66666666)));
    });
    Channel channel(responder, 100);
    channel.gvcp.gvcp_retry_times.store(1);
    uint32_t value = 7;
    EXPECT_EQ(channel.gvcp.read_reg(0x0934, &value), GEV_ERR_TIMEOUT);
    EXPECT_EQ(value, 7u);
}

TEST(GvcpChannel, ErrorAcknowledgementIsAnErrorNotAValue)
{
    ScriptedResponder responder([](const ScriptedResponder::Request& r, ScriptedResponder& self) {
        const uint16_t status = command_of(r) == GVCP_READREG_CMD ? 0x8006 : 0x8003;
        self.reply(r, make_ack(status, static_cast<uint16_t>(command_of(r) + 1), req_id_of(r)));
    });
    Channel channel(responder, kPatientMs);
    uint32_t value = 99;
    EXPECT_EQ(channel.gvcp.read_reg(0x0A00, &value), GEV_ERR_ACCESS_DENIED);
    EXPECT_EQ(value, 99u);
    EXPECT_EQ(channel.gvcp.write_reg(0x1234, 1), GEV_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(responder.received(), 2); // no retries after a definite answer
}

TEST(GvcpChannel, ReadMemoryCopiesOnlyTheAskedCount)
{
    ScriptedResponder responder([](const ScriptedResponder::Request& r, ScriptedResponder& self) {
        std::vector<uint8_t> payload = be32(0x200);
        for (uint8_t b = 1; b <= 8; ++b)
            payload.push_back(b);
        self.reply(r, make_ack(0, GVCP_READMEM_ACK, req_id_of(r), payload));
    });
    Channel channel(responder);
    uint8_t buffer[8];
    std::memset(buffer, 0xEE, sizeof buffer);
    EXPECT_EQ(channel.gvcp.read_mem(buffer, 0x200, 5), 0);
    const uint8_t expected[8] = {1, 2, 3, 4, 5, 0xEE, 0xEE, 0xEE};
    EXPECT_EQ(std::memcmp(buffer, expected, 8), 0);
}

TEST(GvcpChannel, ShortOrWrongAnswerIsRetriedAndNeverReportedAsSuccess)
{
    ScriptedResponder responder([](const ScriptedResponder::Request& r, ScriptedResponder& self) {
        if (r.index == 0)
            self.reply(r, {0x00, 0x00, 0x00, 0x81, 0x00}); // 5 bytes
        else
            self.reply(r, make_ack(0, GVCP_WRITEREG_ACK, req_id_of(r), be32(0))); // wrong acknowledge
    });
    Channel channel(responder);
    channel.gvcp.gvcp_retry_times.store(2);
    uint32_t value = 0;
    EXPECT_EQ(channel.gvcp.read_reg(0x0000, &value), GEV_ERR_UNEXPECTED);
    EXPECT_EQ(responder.received(), 2);
}

TEST(GvcpChannel, WriteToHeartbeatRegisterWaitsOneSecondLonger)
{
    ScriptedResponder responder([](const ScriptedResponder::Request& r, ScriptedResponder& self) {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        self.reply(r, make_ack(0, GVCP_WRITEREG_ACK, req_id_of(r), be32(1)));
    });
    Channel channel(responder, 100);
    EXPECT_EQ(channel.gvcp.write_reg(0xA094, 1000), 0);
    EXPECT_EQ(responder.received(), 1);
}

TEST(GvcpChannel, ResendRequestUsesTheGivenIdAndLeavesTheCounter)
{
    std::mutex guard; // see above
    std::vector<ScriptedResponder::Request> seen;
    ScriptedResponder responder([&](const ScriptedResponder::Request& r, ScriptedResponder& self) {
        {
            std::lock_guard<std::mutex> lock(guard);
            seen.push_back(r);
        }
        if (command_of(r) == GVCP_READREG_CMD)
            self.reply(r, make_ack(0, GVCP_READREG_ACK, req_id_of(r), be32(0)));
    });
    Channel channel(responder, kPatientMs);
    EXPECT_EQ(channel.gvcp.send_resend_pkt(0x10, 3, 4, 0, 7), 0);
    uint32_t value;
    EXPECT_EQ(channel.gvcp.read_reg(0, &value), 0);
    std::lock_guard<std::mutex> lock(guard);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(req_id_of(seen[0]), 7);
    EXPECT_EQ(seen[0].bytes.size(), 20u);
    EXPECT_EQ(req_id_of(seen[1]), 2);
}

TEST(GvcpChannel, FailedRebindKeepsTheWorkingSocket)
{
    ScriptedResponder responder([](const ScriptedResponder::Request& r, ScriptedResponder& self) {
        self.reply(r, make_ack(0, GVCP_READREG_ACK, req_id_of(r), be32(0x42)));
    });
    CGvcpModule gvcp("127.0.0.1", false);
    ASSERT_TRUE(gvcp.socket_valid());
    EXPECT_EQ(gvcp.set_bind_ip("127.0.0.1"), 0); // unchanged
    EXPECT_EQ(gvcp.set_bind_ip("203.0.113.77"), GEV_ERR_SOCKET);
    EXPECT_TRUE(gvcp.socket_valid());
    EXPECT_EQ(gvcp.bind_ip(), "127.0.0.1");
    uint32_t value = 0;
    EXPECT_EQ(gvcp.read_reg(0, &value, "127.0.0.1"), GEV_ERR_TIMEOUT); // port 3956: nobody
    gvcp.set_peer_port(responder.port());
    gvcp.gvcp_timeout_ms.store(200);
    EXPECT_EQ(gvcp.read_reg(0, &value, "127.0.0.1"), 0);
    EXPECT_EQ(value, 0x42u);
    EXPECT_EQ(gvcp.set_bind_ip(""), 0);
    EXPECT_TRUE(gvcp.socket_valid());
}

TEST(GvcpChannel, AnotherProgramsSocketCannotShareTheChannelsPortAndTakeItsAnswers)
{
    // Another program's socket that asks for address reuse on the port of a
    // device channel (bound to any address at its first request) or of a
    // channel bound to an address: sharing the port, the later socket would
    // receive every answer and each request would time out.
    ScriptedResponder responder([](const ScriptedResponder::Request& r, ScriptedResponder& self) {
        self.reply(r, make_ack(0, GVCP_READREG_ACK, req_id_of(r), be32(0x42)));
    });
    for (const bool bound : {false, true}) {
        SCOPED_TRACE(bound ? "bound to 127.0.0.1" : "device channel");
        auto gvcp = bound ? std::make_unique<CGvcpModule>("127.0.0.1", false)
                          : std::make_unique<CGvcpModule>("127.0.0.1");
        gvcp->set_peer_port(responder.port());
        gvcp->set_gvcp_timeout(200);
        uint32_t value = 0;
        ASSERT_EQ(gvcp->read_reg(0, &value, "127.0.0.1"), 0);
        ecltest::ReusingSocket other(bound ? "127.0.0.1" : "0.0.0.0", gvcp->local_port());
        EXPECT_FALSE(other.bound());
        value = 0;
        EXPECT_EQ(gvcp->read_reg(0, &value, "127.0.0.1"), 0);
        EXPECT_EQ(value, 0x42u);
    }
}

TEST(GvcpChannel, PendingAckParserReadsTheTime)
{
    const auto ack = make_ack(0, GVCP_PENDING_ACK, 3, be32(1000));
    uint32_t ms = 0;
    EXPECT_TRUE(CGvcpModule::parse_pending_ack(ack.size(), ms, ack.data()));
    EXPECT_EQ(ms, 1000u);
    EXPECT_FALSE(CGvcpModule::parse_pending_ack(8, ms, ack.data()));
}

} // namespace
