// Discovery against a scripted peer inside a private network namespace:
// duplicates, malformed answers, the device list capacity, and replacing the
// discovery channel while an enumeration runs.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "EtherCamLink.h"
#include "TestSupport.h"
#include "gvcp/GvcpModule.h"

namespace {

std::vector<uint8_t> discovery_answer(uint16_t index)
{
    std::vector<uint8_t> payload(248, 0);
    payload[10] = 0x00; // MAC bytes 0..1 at packet offset 18 = payload offset 10
    payload[11] = 0x1A;
    payload[14] = static_cast<uint8_t>(index >> 8);
    payload[15] = static_cast<uint8_t>(index);
    payload[36] = 127; // current IP at packet offset 44
    payload[39] = 1;
    std::memcpy(&payload[72], "Scripted", 8);
    return ecltest::make_ack(0, GVCP_DISCOVERY_ACK, 0xFFFF, payload);
}

void run_or_skip(const std::function<int()>& body)
{
    ecltest::run_scenario_in_private_netns(body, "discovery tests");
}

TEST(Discovery, DuplicatesAreListedOnceAndMalformedAnswersSkipped)
{
    run_or_skip([]() -> int {
        ecltest::ScriptedResponder peer(
            [](const ecltest::ScriptedResponder::Request& r, ecltest::ScriptedResponder& self) {
                self.reply(r, discovery_answer(1));
                self.reply(r, {0x00, 0x00, 0x00, 0x03, 0x00}); // too short to be an answer
                self.reply(r, discovery_answer(1));            // the same camera again
                self.reply(r, discovery_answer(2));
            },
            true);
        CGvcpModule discovery("0.0.0.0", true);
        discovery.set_peer_port(peer.port());
        std::vector<GEV_DEVICE_INFO> list;
        EXPECT_EQ(discovery.enum_devices(list, 300), 0);
        EXPECT_EQ(list.size(), 2u);
        if (list.size() == 2) {
            EXPECT_STREQ(list[0].mac_addr_stz, "00:1A:00:00:00:01");
            EXPECT_STREQ(list[1].mac_addr_stz, "00:1A:00:00:00:02");
            EXPECT_STREQ(list[0].ip_addr_stz, "127.0.0.1");
        }
        return ::testing::Test::HasFailure() ? 1 : 0;
    });
}

TEST(Discovery, DeviceListNeverGrowsBeyondItsCapacity)
{
    run_or_skip([]() -> int {
        ecltest::ScriptedResponder peer(
            [](const ecltest::ScriptedResponder::Request& r, ecltest::ScriptedResponder& self) {
                for (uint16_t i = 0; i < 300; ++i) {
                    self.reply(r, discovery_answer(i));
                    if (i % 50 == 49)
                        std::this_thread::sleep_for(std::chrono::milliseconds(5));
                }
            },
            true);
        CGvcpModule discovery("0.0.0.0", true);
        discovery.set_peer_port(peer.port());
        std::vector<GEV_DEVICE_INFO> list;
        // The longest an enumeration listens (1 s). A machine busy enough to
        // hand over fewer answers than the capacity in that time gets up to
        // three enumerations; none may list more than the capacity.
        for (int attempt = 0; attempt < 3 && list.size() <= 200u; ++attempt) {
            list.clear();
            EXPECT_EQ(discovery.enum_devices(list, 1000), 0);
            EXPECT_LE(list.size(), static_cast<std::size_t>(GEV_MAX_DEVICE_NUM));
        }
        EXPECT_GT(list.size(), 200u);
        return ::testing::Test::HasFailure() ? 1 : 0;
    });
}

TEST(Discovery, ReinitialisingDuringAnEnumerationKeepsTheChannelAlive)
{
    run_or_skip([]() -> int {
        ecltest::ScopedWorkDir dir;
        EXPECT_EQ(gige_init_lib(), 0);
        auto* list = new GEV_DEVICE_LIST();
        int32_t result = 0;
        std::thread enumeration([&] { result = gige_enum_device_time_out(list, 600); });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_EQ(gige_deinit_lib(), 0);
        EXPECT_EQ(gige_init_lib(), 0); // a new discovery channel replaces the old one
        enumeration.join();
        // On a busy machine the enumeration may begin only after the
        // library was taken down: then it is refused.
        EXPECT_TRUE(result == GEV_ERR_TIMEOUT || result == GEV_ERR_NOT_AVAILABLE) << result;
        EXPECT_EQ(list->device_num, 0u);
        EXPECT_EQ(gige_enum_device_time_out(list, 100), GEV_ERR_TIMEOUT);
        EXPECT_EQ(gige_deinit_lib(), 0);
        delete list;
        return ::testing::Test::HasFailure() ? 1 : 0;
    });
}

} // namespace
