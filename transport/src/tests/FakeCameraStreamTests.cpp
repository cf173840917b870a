// Streaming from a real GigE Vision peer: Aravis' fake camera on the
// loopback of a private network namespace, driven through the flat
// interface from connection to reaped frames.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "EtherCamLink.h"
#include "FakeCamera.h"
#include "FakeCameraDescription.h"
#include "TestSupport.h"

namespace {

using ecltest::kArvTool;
using ecltest::kFakeCamera;

constexpr uint32_t kFramePeriodRegister = 0x138; // µs between frames
// The ThreadSanitizer tree streams shorter and slower: its instrumented
// copies are many times slower, and it looks for races, not lost frames.
#if defined(__SANITIZE_THREAD__)
constexpr uint32_t kHundredFpsPeriod = 40000;
constexpr int kLongRun = 50;
constexpr uint32_t kSide = 256;
constexpr uint32_t kFramePeriod = 100000;
#else
constexpr uint32_t kHundredFpsPeriod = 10000;
constexpr int kLongRun = 300;
constexpr uint32_t kSide = 1024; // at 50 frames per second
constexpr uint32_t kFramePeriod = 20000;
#endif

// Starts the camera serving the extended description and waits until it
// answers; extra arguments (such as a loss ratio) are passed on.
bool start_camera(std::unique_ptr<ecltest::ChildProcess>& camera, const std::vector<std::string>& extra = {})
{
    return ecltest::start_camera_with_packet_size_bounds(camera, extra) && ecltest::wait_for_camera_answer();
}

GEV_HANDLE connect_camera()
{
    EXPECT_EQ(gige_init_lib(), 0);
    EXPECT_EQ(gige_set_enum_bind_ip("127.0.0.1"), 0);
    auto list = std::make_unique<GEV_DEVICE_LIST>();
    EXPECT_EQ(gige_enum_device_time_out(list.get(), 1000), 0);
    if (list->device_num != 1)
        return 0;
    GEV_HANDLE handle = 0;
    EXPECT_EQ(gige_create_handle(&handle, &list->device_info[0]), 0);
    EXPECT_EQ(gige_connect_device(handle, 2), 0);
    // 100 frames per second (25 in the ThreadSanitizer tree), eight internal buffers.
    EXPECT_EQ(gige_write_register(handle, kFramePeriodRegister, kHundredFpsPeriod), 0);
    uint64_t payload = 0, rdma = 0;
    uint32_t alignment = 0;
    EXPECT_EQ(gige_get_payload_size(handle, &payload, &alignment, &rdma), 0);
    EXPECT_EQ(gige_set_internal_buffer_num(handle, 8), 0);
    return handle;
}

struct FrameCheck
{
    int exact = 0;
    int flagged = 0; // frames with packets missing, reported as such
    int wrong = 0;   // complete by their record but not the camera's image
    uint32_t first_id = 0;
    uint32_t last_id = 0;
    bool wrapped = false; // the 16-bit block id went from 65535 to 1
};

bool image_matches(const GEV_FRAME_INFO& frame)
{
    const auto* data = reinterpret_cast<const uint8_t*>(static_cast<uintptr_t>(frame.buffer));
    return ecltest::follows_fake_camera_pattern(data, frame.width, frame.height, frame.width, frame.frame_id);
}

FrameCheck reap_frames(GEV_HANDLE handle, int count)
{
    FrameCheck check;
    for (int i = 0; i < count; ++i) {
        GEV_FRAME_INFO frame;
        const int32_t status = gige_reap_frame_buffer_timeout(handle, &frame, 3000);
        if (status != 0) {
            ADD_FAILURE() << "reap " << i << " failed: " << status;
            break;
        }
        if (i == 0)
            check.first_id = frame.frame_id;
        else if (frame.frame_id < check.last_id)
            check.wrapped = true;
        check.last_id = frame.frame_id;
        if (frame.missing_packets != 0)
            ++check.flagged;
        else if (frame.frame_len == uint64_t{frame.width} * frame.height && image_matches(frame))
            ++check.exact;
        else
            ++check.wrong;
        EXPECT_EQ(gige_revert_frame_buffer(handle, &frame), 0);
    }
    return check;
}

TEST(FakeCameraStream, FramesArrivePixelExactAcrossRestartsAndTheIdWrap)
{
    ecltest::run_with_fake_camera_or_skip([]() -> int {
        ecltest::ScopedWorkDir dir;
        ecltest::write_socket_transport_config();
        std::unique_ptr<ecltest::ChildProcess> camera;
        if (!start_camera(camera)) {
            ADD_FAILURE() << "the fake camera did not start";
            return 1;
        }
        const GEV_HANDLE handle = connect_camera();
        if (!handle)
            return 1;
        uint32_t packet_size = 0;
        EXPECT_EQ(gige_get_pkt_optimal_pkt_size(handle, &packet_size), 0);
        EXPECT_EQ(packet_size, 1400u); // the camera fires no test packets: its own size stays
        int total = 0;
        bool wrapped = false;
        for (int cycle = 0; cycle < 3; ++cycle) {
            EXPECT_EQ(gige_start_acquisition(handle), 0);
            const FrameCheck check = reap_frames(handle, cycle == 0 ? 300 : 60);
            EXPECT_EQ(check.wrong, 0);
            EXPECT_EQ(check.flagged, 0);
            total += check.exact;
            wrapped = wrapped || check.wrapped;
            EXPECT_EQ(gige_stop_acquisition(handle), 0);
        }
        EXPECT_EQ(total, 420);
        EXPECT_TRUE(wrapped); // a fresh camera starts its ids near 65400
        GEV_TRANS_INFO trans;
        EXPECT_EQ(gige_get_trans_info(handle, &trans), 0);
        EXPECT_EQ(gige_disconnect_device(handle), 0);
        EXPECT_EQ(gige_destory_handle(handle), 0);
        EXPECT_EQ(gige_deinit_lib(), 0);
        return ::testing::Test::HasFailure() ? 1 : 0;
    });
}

class OwnPacketSize : public ::testing::TestWithParam<bool>
{
};

TEST_P(OwnPacketSize, ACameraWithoutTestPacketsStreamsAtItsOwnPacketSize)
{
    // The camera's own description and packet size, as a new user meets it:
    // it ignores the fire-test-packet bit, so no size can be tested. With
    // and without the right to a receive ring.
    const bool udp_only = GetParam();
    ecltest::run_with_fake_camera_or_skip([udp_only]() -> int {
        if (udp_only && !ecltest::drop_packet_socket_right()) {
            ADD_FAILURE() << "cannot drop the right to packet sockets";
            return 1;
        }
        ecltest::ScopedWorkDir dir;
        ecltest::write_socket_transport_config();
        std::unique_ptr<ecltest::ChildProcess> camera;
        if (!ecltest::start_fake_camera(camera))
            return 1;
        EXPECT_EQ(gige_init_lib(), 0);
        EXPECT_EQ(gige_set_enum_bind_ip("127.0.0.1"), 0);
        auto list = std::make_unique<GEV_DEVICE_LIST>();
        EXPECT_EQ(gige_enum_device_time_out(list.get(), 1000), 0);
        if (list->device_num != 1)
            return 1;
        GEV_HANDLE handle = 0;
        EXPECT_EQ(gige_create_handle(&handle, &list->device_info[0]), 0);
        EXPECT_EQ(gige_connect_device(handle, 2), 0);
        uint32_t scps = 0, packet_size = 0;
        EXPECT_EQ(gige_read_register(handle, 0x0D04, &scps), 0);
        EXPECT_EQ(scps & 0xFFFF, 1400u);
        EXPECT_EQ(gige_get_pkt_optimal_pkt_size(handle, &packet_size), 0);
        EXPECT_EQ(packet_size, 1400u);
        // 1024 x 1024 Mono8 at 50 frames per second.
        EXPECT_EQ(gige_write_register(handle, 0x100, kSide), 0);
        EXPECT_EQ(gige_write_register(handle, 0x104, kSide), 0);
        EXPECT_EQ(gige_write_register(handle, kFramePeriodRegister, kFramePeriod), 0);
        uint64_t payload = 0, rdma = 0;
        uint32_t alignment = 0;
        EXPECT_EQ(gige_get_payload_size(handle, &payload, &alignment, &rdma), 0);
        EXPECT_EQ(rdma, kSide * kSide);
        EXPECT_EQ(gige_set_internal_buffer_num(handle, 8), 0);
        EXPECT_EQ(gige_start_acquisition(handle), 0);
        const FrameCheck check = reap_frames(handle, kLongRun);
        EXPECT_EQ(check.exact, kLongRun) << check.flagged << " flagged, " << check.wrong << " wrong";
        GEV_TRANS_INFO trans;
        EXPECT_EQ(gige_get_trans_info(handle, &trans), 0);
        EXPECT_EQ(gige_stop_acquisition(handle), 0);
        EXPECT_EQ(gige_disconnect_device(handle), 0);
        EXPECT_EQ(gige_destory_handle(handle), 0);
        EXPECT_EQ(gige_deinit_lib(), 0);
        return ::testing::Test::HasFailure() ? 1 : 0;
    });
}

INSTANTIATE_TEST_SUITE_P(FakeCameraStream, OwnPacketSize, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "udp_socket" : "ring_where_allowed";
                         });

TEST(FakeCameraStream, LostPacketsAreFlaggedNeverDeliveredAsWhole)
{
    ecltest::run_with_fake_camera_or_skip([]() -> int {
        ecltest::ScopedWorkDir dir;
        ecltest::write_socket_transport_config();
        std::unique_ptr<ecltest::ChildProcess> camera;
        if (!start_camera(camera)) {
            ADD_FAILURE() << "the fake camera did not start";
            return 1;
        }
        camera.reset();
        // The camera drops 10 packets in every thousand.
        if (!start_camera(camera, {"-r", "10"})) {
            ADD_FAILURE() << "the lossy fake camera did not start";
            return 1;
        }
        const GEV_HANDLE handle = connect_camera();
        if (!handle)
            return 1;
        EXPECT_EQ(gige_start_acquisition(handle), 0);
        const FrameCheck check = reap_frames(handle, 100);
        EXPECT_EQ(check.wrong, 0);
        EXPECT_GT(check.flagged, 0);
        EXPECT_EQ(check.exact + check.flagged, 100);
        EXPECT_EQ(gige_stop_acquisition(handle), 0);
        EXPECT_EQ(gige_disconnect_device(handle), 0);
        EXPECT_EQ(gige_destory_handle(handle), 0);
        EXPECT_EQ(gige_deinit_lib(), 0);
        return ::testing::Test::HasFailure() ? 1 : 0;
    });
}

} // namespace
