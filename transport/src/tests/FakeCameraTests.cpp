// A real GigE Vision peer: Aravis' fake camera on the loopback of a private
// network namespace. Discovery, the access check and register and memory
// reads through the flat interface, compared with what arv-tool reads.
// Everything that sends GVCP runs inside the namespace; where none can be
// made, the tests are skipped.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "EtherCamLink.h"
#include "FakeCamera.h"
#include "gvcp/GvcpModule.h"
#include "TestSupport.h"

namespace {

using ecltest::kArvTool;
using ecltest::start_fake_camera;

// The value arv-tool reads for one register, or -1.
int64_t arv_tool_read(uint32_t address)
{
    char command[128];
    std::snprintf(command, sizeof command, "%s -a 127.0.0.1 control R[0x%x] 2>/dev/null", kArvTool, address);
    const std::string out = ecltest::run_command(command);
    const std::size_t pos = out.find("= 0x");
    if (pos == std::string::npos)
        return -1;
    return static_cast<int64_t>(std::strtoull(out.c_str() + pos + 4, nullptr, 16));
}

TEST(FakeCamera, DiscoveryFindsItAndRegistersMatchArvTool)
{
    ecltest::run_with_fake_camera_or_skip([]() -> int {
        ecltest::ScopedWorkDir dir;
        ecltest::write_socket_transport_config();
        std::unique_ptr<ecltest::ChildProcess> camera;
        if (!start_fake_camera(camera))
            return 1;
        EXPECT_EQ(gige_init_lib(), 0);
        EXPECT_EQ(gige_set_enum_bind_ip("127.0.0.1"), 0);
        auto* list = new GEV_DEVICE_LIST;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(gige_enum_device_time_out(list, 5000), 0);
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                .count();
        // Discovery waits about one second, not the 5 s asked for (a busy
        // machine adds to that second, up to 1.9 s in a run under full load).
        EXPECT_LT(elapsed, 3000);
        EXPECT_EQ(list->device_num, 1u);
        if (list->device_num == 0)
            return 1;
        const GEV_DEVICE_INFO info = list->device_info[0];
        EXPECT_STREQ(info.manufacture_name, "Aravis");
        EXPECT_STREQ(info.ip_addr_stz, "127.0.0.1");
        EXPECT_EQ(std::strlen(info.mac_addr_stz), 17u);

        EXPECT_EQ(gige_is_device_accessible(&info, 0), 0);
        EXPECT_EQ(gige_is_device_accessible(&info, 2), 0); // nobody holds it

        // The handle binds to the address the camera was found through, even
        // after the enumeration address changed.
        EXPECT_EQ(gige_set_enum_bind_ip("0.0.0.0"), 0);
        GEV_HANDLE handle = 0;
        EXPECT_EQ(gige_create_handle(&handle, &info), 0);
        EXPECT_NE(
            ecltest::read_file("logs/gigevision.log")
                .find("Using saved bind IP '127.0.0.1' for device MAC: " + std::string(info.mac_addr_stz)),
            std::string::npos);
        // arv-tool takes control privilege itself while it runs, so the
        // privilege register is compared on its own below.
        for (uint32_t address : {0x0000u, 0x0900u, 0x0904u}) {
            uint32_t value = 0xFFFFFFFF;
            EXPECT_EQ(gige_read_register(handle, address, &value), 0) << address;
            EXPECT_EQ(static_cast<int64_t>(value), arv_tool_read(address))
                << "register 0x" << std::hex << address;
        }
        char manufacturer[33] = {};
        EXPECT_EQ(gige_read_memory(handle, manufacturer, 0x0048, 32), 0);
        EXPECT_STREQ(manufacturer, "Aravis");
        char url[600] = {};
        EXPECT_EQ(gige_read_memory(handle, url, 0x0200, 512), 0); // first XML URL, one block
        EXPECT_EQ(std::strncmp(url, "Local:", 6), 0) << url;
        uint32_t value = 0;
        EXPECT_EQ(gige_read_register(handle, 0x0938, &value), GEV_ERR_NOT_AVAILABLE); // not connected

        // Taking control privilege through the library: the camera is then
        // no longer accessible for control by anyone else.
        // No heartbeat keeps it below: a long heartbeat time-out does,
        // however long a busy machine makes arv-tool take.
        EXPECT_EQ(CGvcpModule("127.0.0.1").write_reg(0x0938, 30000), 0);
        EXPECT_EQ(gige_write_register(handle, 0x0A00, 2), 0);
        EXPECT_EQ(gige_read_register(handle, 0x0A00, &value), 0);
        EXPECT_EQ(value, 2u);
        EXPECT_EQ(arv_tool_read(0x0A00), 2); // an independent reader sees what we wrote
        EXPECT_EQ(gige_is_device_accessible(&info, 2), GEV_ERR_ACCESS_DENIED);
        EXPECT_EQ(gige_is_device_accessible(&info, 1), GEV_ERR_ACCESS_DENIED);
        EXPECT_EQ(gige_is_device_accessible(&info, 0), 0);
        EXPECT_EQ(gige_write_register(handle, 0x0A00, 0), 0);
        EXPECT_EQ(gige_is_device_accessible(&info, 2), 0);

        EXPECT_EQ(gige_destory_handle(handle), 0);
        EXPECT_EQ(gige_deinit_lib(), 0);
        delete list;
        return ::testing::Test::HasFailure() ? 1 : 0;
    });
}

TEST(FakeCamera, EnumerationWithoutCamerasTimesOutAndWritesZero)
{
    ecltest::run_with_fake_camera_or_skip([]() -> int {
        ecltest::ScopedWorkDir dir;
        EXPECT_EQ(gige_init_lib(), 0);
        auto* list = new GEV_DEVICE_LIST;
        list->device_num = 99;
        EXPECT_EQ(gige_enum_device_time_out(list, 0), GEV_ERR_TIMEOUT);
        EXPECT_EQ(list->device_num, 0u);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(gige_enum_device(list), GEV_ERR_TIMEOUT);
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                .count();
        EXPECT_GE(elapsed, 900);
        EXPECT_LT(elapsed, 1500);
        // FORCEIP that nobody answers is a time-out, not a success.
        const uint32_t mac[2] = {0x0000A4BF, 0x01C2007E};
        EXPECT_EQ(gige_force_ip(mac, 0x7F000002, 0xFF000000, 0), GEV_ERR_TIMEOUT);
        EXPECT_EQ(gige_deinit_lib(), 0);
        delete list;
        return ::testing::Test::HasFailure() ? 1 : 0;
    });
}

} // namespace
