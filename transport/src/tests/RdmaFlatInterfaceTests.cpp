// RDMA streaming through the flat gige_ interface: a GVCP register camera
// on 127.0.0.1:3956 of a private network namespace whose RDMA side runs on
// the software NetworkDirect provider, switched on by VISTRAND_ND_ADDRESSES.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstring>
#include <memory>

#include "EtherCamLink.h"
#include "RdmaCamera.h"
#include "RegisterCamera.h"
#include "TestSupport.h"

namespace {

// The ThreadSanitizer tree streams fewer frames: its instrumented copies of
// each 300 KB frame are many times slower, and on a loaded machine 200 of
// them took longer than the reap loop's bound while every frame was intact.
#if defined(__SANITIZE_THREAD__)
constexpr int kStreamedFrames = 40;
#else
constexpr int kStreamedFrames = 200;
#endif

int stream_through_the_flat_interface()
{
    ecltest::ScopedWorkDir dir;
    ::mkdir("config", 0755);
    ecltest::write_file("config/gigevision.conf", "[Transport]\nType=RoCE\n");
    ::setenv("VISTRAND_ND_ADDRESSES", "127.0.0.1", 1);

    ecltest::RegisterCamera camera(3956);
    const std::string xml = ecltest::read_file(std::string(VISTRAND_TEST_DATA_DIR) + "/rdma_camera.xml");
    camera.set_local_description("rdma_camera.xml", std::vector<uint8_t>(xml.begin(), xml.end()));
    ecltest::RdmaCamera::Options options;
    options.fps = 200;
    ecltest::RdmaCamera rdma(options, [&camera](uint32_t address) { return camera.reg(address); });
    camera.set_write_hook([&rdma](uint32_t address, uint32_t value) { rdma.handle_write(address, value); });
    camera.set_reg(0x1000, options.width);
    camera.set_reg(0x1020, options.height);
    camera.set_reg(0x1070, ecltest::RdmaCamera::kPixelFormatMono8);
    float rate = 200.0f;
    uint32_t rate_bits = 0;
    std::memcpy(&rate_bits, &rate, 4);
    camera.set_reg(0x1040, rate_bits);
    camera.set_reg(0x0110, rdma.image_size());
    camera.set_reg(0x0114, ecltest::RdmaCamera::kChunkAreaSize);
    camera.set_reg(0x0118, ecltest::RdmaCamera::kChunkCount);

    EXPECT_EQ(gige_init_lib(), 0);
    EXPECT_EQ(gige_set_enum_bind_ip("127.0.0.1"), 0);
    GEV_DEVICE_INFO info;
    std::memset(&info, 0, sizeof info);
    std::strcpy(info.ip_addr_stz, "127.0.0.1");
    std::strcpy(info.mac_addr_stz, "00:11:22:33:44:99");
    GEV_HANDLE handle = 0;
    EXPECT_EQ(gige_create_handle(&handle, &info), 0);
    if (handle == 0)
        return 1;
    EXPECT_EQ(gige_connect_device(handle, 2), 0);
    uint64_t payload = 0, transfer = 0;
    uint32_t alignment = 0;
    EXPECT_EQ(gige_get_payload_size(handle, &payload, &alignment, &transfer), 0);
    EXPECT_EQ(payload, rdma.image_size());
    EXPECT_EQ(transfer, rdma.transfer_size()); // (payload + 16) rounded up to 4096
    EXPECT_EQ(gige_set_internal_buffer_num(handle, 8), 0);
    EXPECT_EQ(gige_start_acquisition(handle), 0);
    int exact = 0;
    int reaped = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (reaped < kStreamedFrames && std::chrono::steady_clock::now() < deadline) {
        GEV_FRAME_INFO frame;
        std::memset(&frame, 0, sizeof frame);
        if (gige_reap_frame_buffer_timeout(handle, &frame, 3000) != 0)
            continue;
        ++reaped;
        const auto* pixels = reinterpret_cast<const uint8_t*>(static_cast<uintptr_t>(frame.buffer));
        const bool same = frame.width == options.width && frame.height == options.height && frame.frame_id != 0 &&
                          std::memcmp(pixels, rdma.expected_image(frame.frame_id), rdma.image_size()) == 0;
        exact += same ? 1 : 0;
        EXPECT_EQ(gige_revert_frame_buffer(handle, &frame), 0);
    }
    // A frame short of the count is one the loop's bound did not leave time
    // for; one reaped but not the camera's image is a wrong frame.
    EXPECT_EQ(reaped, kStreamedFrames);
    EXPECT_EQ(exact, reaped);
    EXPECT_EQ(gige_stop_acquisition(handle), 0);
    EXPECT_EQ(gige_disconnect_device(handle), 0);
    EXPECT_EQ(gige_destory_handle(handle), 0);
    EXPECT_EQ(gige_deinit_lib(), 0);
    EXPECT_EQ(rdma.connections(), 1);
    return ::testing::Test::HasFailure() ? 1 : 0;
}

TEST(RdmaFlatInterface, InternalBuffersStreamPixelExactFromARegisterCamera)
{
    ecltest::run_scenario_in_private_netns(stream_through_the_flat_interface, "RDMA flat interface tests");
}

} // namespace
