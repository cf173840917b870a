// The command packets the library builds, sent over the loopback of a
// private network namespace, captured and decoded by tshark's own GVCP
// dissector: an independent check of the byte layouts.
#include <gtest/gtest.h>

#include <unistd.h>

#include <arpa/inet.h>

#include <cctype>
#include <cstring>
#include <memory>
#include <sstream>

#include "TestSupport.h"
#include "gvcp/GvcpModule.h"
#include "gvcp/GvcpPacket.h"
#include "socket/Socket.h"

namespace {

const char* const kFields[] = {"gvcp.cmd.command",
                               "gvcp.cmd.flags",
                               "gvcp.cmd.req_id",
                               "gvcp.cmd.payloadlength",
                               "gvcp.cmd.flag.allowbroadcastacq",
                               "gvcp.cmd.readreg.bootstrapregister",
                               "gvcp.cmd.writereg.bootstrapregister",
                               "gvcp.cmd.readmem.bootstrapregister",
                               "gvcp.cmd.readmem.count",
                               "gvcp.cmd.forceip.macaddress",
                               "gvcp.cmd.forceip.ip",
                               "gvcp.cmd.forceip.subnetmask",
                               "gvcp.cmd.forceip.defaultgateway",
                               "gvcp.cmd.resend.blockid",
                               "gvcp.cmd.resend.firstpacketid",
                               "gvcp.cmd.resend.lastpacketid"};

// The scenario's bound inside its namespace: tshark's start and each read of
// the capture take seconds on a loaded machine.
constexpr int kScenarioSeconds = 100;

// One decoded line per packet, in the order sent (fields joined by '|').
const char* const kExpected[] = {
    "0x0002|0x11|0xffff|0x0000|1|||||||||||",
    "0x0080|0x01|0x0002|0x0004||0x00000a00||||||||||",
    "0x0082|0x01|0x0003|0x0008|||0x00000a00|||||||||",
    "0x0084|0x01|0x0004|0x0008||||0x00000200|0x0008|||||||",
    "0x0004|0x01|0x0005|0x0038|0|||||a4:bf:01:c2:00:7e|192.168.1.100|255.255.255.0|192.168.1.1|||",
    "0x0040|0x00|0x0009|0x000c||||||||||0x7788|0x000010|0x000020",
};

// Starts tshark capturing GVCP on lo into capture and waits (bounded) until
// the capture filter is in place, which it is once the file header exists.
// A loaded machine takes tshark ten seconds and more to get there: packets
// sent before that are not captured, and every round sent again costs a
// read of the capture that takes as long.
std::unique_ptr<ecltest::ChildProcess> start_gvcp_capture(const std::string& capture)
{
    auto tshark = std::make_unique<ecltest::ChildProcess>(
        std::vector<std::string>{"tshark", "-i", "lo", "-f", "udp port 3956", "-w", capture, "-q"});
    for (int i = 0; i < 800 && !(ecltest::file_exists(capture) && !ecltest::read_file(capture).empty()); ++i)
        ::usleep(50000);
    ::usleep(300000);
    return tshark;
}

// Waits (at most `polls` reads of the capture) until the capture file holds
// at least count packets that match the display filter: a loaded machine
// writes the capture late, and stopping tshark early would lose the packets
// still in its buffers. Each read starts tshark, which takes a second or more.
bool wait_for_captured(const std::string& capture, const std::string& filter, std::size_t count, int polls = 10)
{
    const std::string command = "tshark -r '" + capture + "' -Y " + filter + " 2>/dev/null | wc -l";
    for (int i = 0; i < polls; ++i) {
        if (std::strtoul(ecltest::run_command(command).c_str(), nullptr, 10) >= count)
            return true;
        ::usleep(200000);
    }
    return false;
}

TEST(TsharkDecode, DissectorReadsTheBuiltCommandsAsIntended)
{
    if (!ecltest::program_available("tshark"))
        GTEST_SKIP() << "tshark is not installed";
    ecltest::ScopedWorkDir dir;
    const std::string capture = dir.path() + "/gvcp.pcapng";
    const int rc = ecltest::run_in_private_netns([&]() -> int {
        const auto tshark = start_gvcp_capture(capture);
        std::vector<GvcpPacket> packets;
        packets.push_back(CGvcpImpl::create_discovery_cmd(true));
        packets.push_back(CGvcpImpl::create_readreg_cmd(0x0A00, 2));
        packets.push_back(CGvcpImpl::create_writereg_cmd(0x0A00, 2, 3));
        packets.push_back(CGvcpImpl::create_readmem_cmd(0x0200, 5, 4));
        packets.push_back(
            CGvcpImpl::create_forceip_cmd(0x0000A4BF, 0x01C2007E, 0xC0A80164, 0xFFFFFF00, 0xC0A80101, 5));
        packets.push_back(CGvcpImpl::create_packet_resend_cmd(0x1122334455667788ULL, 0x10, 0x20, false, 9));
        // On a loaded machine the capture may start a little after its file
        // header is written: the packets go again until a whole round is in
        // the capture.
        sock::CSocketModule sender;
        for (int round = 0; round < 5; ++round) {
            for (const auto& p : packets) {
                if (sender.send_to(p.data(), p.size(), "127.0.0.1") != static_cast<int>(p.size()))
                    return 1;
                ::usleep(20000);
            }
            if (wait_for_captured(capture, "gvcp", packets.size(), 3))
                return 0; // tshark stops with its ChildProcess
        }
        return 2;
    }, kScenarioSeconds);
    if (rc == ecltest::kNetnsUnavailable)
        GTEST_SKIP() << "cannot create a private network namespace (needs root)";
    ASSERT_EQ(rc, 0);
    std::string command = "tshark -r '" + capture + "' -Y gvcp -T fields -E separator='|'";
    for (const char* field : kFields)
        command += std::string(" -e ") + field;
    command += " 2>/dev/null";
    std::istringstream decoded(ecltest::run_command(command));
    std::vector<std::string> lines;
    for (std::string line; std::getline(decoded, line);)
        lines.push_back(line);
    ASSERT_GE(lines.size(), std::size(kExpected));
    // The first whole round decides (an earlier one may have lost its start).
    std::size_t first = 0;
    while (first + std::size(kExpected) < lines.size() && lines[first] != kExpected[0])
        ++first;
    ASSERT_LE(first + std::size(kExpected), lines.size());
    for (std::size_t i = 0; i < std::size(kExpected); ++i)
        EXPECT_EQ(lines[first + i], kExpected[i]) << "packet " << i;
}

std::string text_of(const char* field, std::size_t size)
{
    return std::string(field, strnlen(field, size));
}

TEST(TsharkDecode, DiscoveryAnswerOfARealPeerIsParsedLikeTheDissectorReadsIt)
{
    if (!ecltest::program_available("tshark") || !ecltest::program_available("arv-fake-gv-camera-0.8"))
        GTEST_SKIP() << "tshark or the Aravis fake camera is not installed";
    ecltest::ScopedWorkDir dir;
    const std::string capture = dir.path() + "/discovery.pcapng";
    const std::string parsed = dir.path() + "/parsed.txt";
    const int rc = ecltest::run_in_private_netns([&]() -> int {
        ecltest::ChildProcess camera({"arv-fake-gv-camera-0.8", "-i", "lo"});
        const auto tshark = start_gvcp_capture(capture);
        CGvcpModule discovery("0.0.0.0", true);
        std::vector<GEV_DEVICE_INFO> list;
        // On a loaded machine the capture may start after the first answer:
        // the discovery goes again until an answer is in the capture.
        bool captured = false;
        for (int round = 0; round < 4 && !captured; ++round) {
            list.clear();
            for (int attempt = 0; attempt < 5 && list.empty(); ++attempt)
                discovery.enum_devices(list, 300); // the camera may still be starting
            if (list.empty())
                return 1;
            captured = wait_for_captured(capture, "gvcp.ack", 1, 3);
        }
        const GEV_DEVICE_INFO& info = list.front();
        char mask[INET_ADDRSTRLEN] = {};
        in_addr mask_addr{};
        mask_addr.s_addr = info.current_subnet_mask; // kept in network order
        ::inet_ntop(AF_INET, &mask_addr, mask, sizeof mask);
        ecltest::write_file(parsed, text_of(info.manufacture_name, 32) + "|" + text_of(info.model_name, 32) +
                                        "|" + text_of(info.device_version, 32) + "|" +
                                        text_of(info.user_defined_name, 16) + "|" +
                                        text_of(info.ip_addr_stz, 40) + "|" + mask + "|" +
                                        text_of(info.mac_addr_stz, 32) + "\n");
        return captured ? 0 : 2;
    }, kScenarioSeconds);
    if (rc == ecltest::kNetnsUnavailable)
        GTEST_SKIP() << "cannot create a private network namespace (needs root)";
    ASSERT_EQ(rc, 0) << (rc == 1 ? "no discovery answer from the fake camera" : "the answer was not captured");
    const std::string decoded = ecltest::run_command(
        "tshark -r '" + capture +
        "' -Y gvcp.ack -T fields -E separator='|' -e gvcp.bootstrap.manufacturername -e "
        "gvcp.bootstrap.modelname "
        "-e gvcp.bootstrap.deviceversion -e gvcp.bootstrap.userdefinedname -e gvcp.bootstrap.currentip "
        "-e gvcp.bootstrap.currentsubnetmask -e gvcp.cmd.discovery.devicemacaddress 2>/dev/null");
    const std::string ours = ecltest::read_file(parsed);
    ASSERT_FALSE(ours.empty());
    // Every answer in the capture is the same camera; the first decides. The
    // dissector writes MAC digits in lower case, the device record in upper.
    auto lower = [](std::string text) {
        for (char& c : text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    EXPECT_EQ(lower(decoded.substr(0, decoded.find('\n') + 1)), lower(ours));
    EXPECT_EQ(ours.rfind("Aravis|", 0), 0u);
}

} // namespace
