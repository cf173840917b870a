// A connected device against a real GigE Vision peer: Aravis' fake camera
// on the loopback of a private network namespace. Connection, heartbeat and
// loss of the peer, the GenICam description, features by name and the
// acquisition set-up, each compared with what arv-tool sees.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <thread>

#include "EtherCamLink.h"
#include "FakeCamera.h"
#include "TestSupport.h"
#include "device/Device.h"
#include "gvcp/GvcpModule.h"
#include "system/GigEVisionImpl.h"

namespace {

using ecltest::kArvTool;
using ecltest::start_fake_camera;

// Values arv-tool prints for several features in one run (it needs about a
// second per run), by feature name.
std::map<std::string, std::string> arv_tool_features(const std::string& features)
{
    std::map<std::string, std::string> values;
    std::istringstream lines(
        ecltest::run_command(std::string(kArvTool) + " -a 127.0.0.1 control " + features + " 2>/dev/null"));
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t pos = line.find(" = ");
        if (pos == std::string::npos)
            continue;
        std::string name = line.substr(0, pos);
        name.erase(0, name.find_first_not_of(' '));
        std::string value = line.substr(pos + 3);
        const std::size_t blank = value.find(' ');
        values[name] = blank == std::string::npos ? value : value.substr(0, blank);
    }
    return values;
}

// Library initialised, the fake camera found through 127.0.0.1 and a handle made.
bool open_fake_camera(GEV_HANDLE& handle)
{
    EXPECT_EQ(gige_init_lib(), 0);
    EXPECT_EQ(gige_set_enum_bind_ip("127.0.0.1"), 0);
    auto* list = new GEV_DEVICE_LIST;
    EXPECT_EQ(gige_enum_device_time_out(list, 1000), 0);
    const bool found = list->device_num == 1;
    EXPECT_TRUE(found);
    if (found) {
        EXPECT_EQ(gige_create_handle(&handle, &list->device_info[0]), 0);
    }
    delete list;
    return found && handle != 0;
}

// A device object of the library's core on the fake camera, connected.
std::shared_ptr<CDevice> connect_core_device(uint32_t transport_type = 2)
{
    GEV_DEVICE_INFO info;
    std::memset(&info, 0, sizeof info);
    std::strcpy(info.ip_addr_stz, "127.0.0.1");
    auto device = std::make_shared<CDevice>(info, "127.0.0.1", transport_type);
    device->initialize();
    const int32_t status = device->connect_device(2);
    EXPECT_EQ(status, 0);
    return status == 0 ? device : nullptr;
}

TEST(DeviceFakeCamera, ConnectionDescriptionAndAcquisitionSetUpThroughTheFlatInterface)
{
    ecltest::run_with_fake_camera_or_skip([]() -> int {
        ecltest::ScopedWorkDir dir;
        ecltest::write_socket_transport_config();
        std::unique_ptr<ecltest::ChildProcess> camera;
        if (!start_fake_camera(camera))
            return 1;
        // What an independent GigE Vision client reads before we take control.
        const std::string arv_xml =
            ecltest::run_command(std::string(kArvTool) + " -a 127.0.0.1 genicam 2>/dev/null");
        const uint64_t arv_payload =
            std::strtoull(arv_tool_features("PayloadSize")["PayloadSize"].c_str(), nullptr, 10);
        GEV_HANDLE handle = 0;
        if (!open_fake_camera(handle))
            return 1;
        EXPECT_EQ(gige_is_device_conncted(handle), 0);
        EXPECT_EQ(gige_connect_device(handle, 3), GEV_ERR_INVALID_ARGUMENT);
        EXPECT_EQ(gige_connect_device(handle, 0), 0); // nothing to disconnect
        uint64_t payload = 0, rdma = 0;
        uint32_t alignment = 0;
        EXPECT_EQ(gige_get_payload_size(handle, &payload, &alignment, &rdma), GEV_ERR_NOT_AVAILABLE);

        const int32_t connected = gige_connect_device(handle, 2);
        if (connected != 0) {
            ADD_FAILURE() << "connect failed: " << connected;
            return 1;
        }
        EXPECT_EQ(gige_is_device_conncted(handle), 1);
        // The observer only looks: it waits as long as a loaded machine needs
        // (a busy test run kept the camera from answering within 4 x 200 ms).
        CGvcpModule observer("127.0.0.1");
        EXPECT_EQ(observer.set_gvcp_timeout(1000), 0);
        uint32_t ccp = 0;
        EXPECT_EQ(observer.read_reg(0x0A00, &ccp), 0);
        EXPECT_EQ(ccp, 2u);
        // Channel settings, each stored per device.
        uint32_t setting = 0;
        EXPECT_EQ(gige_get_gvsp_timeout(handle, &setting), 0);
        EXPECT_EQ(setting, 300u);
        EXPECT_EQ(gige_set_gvcp_timeout(handle, 250), 0);
        EXPECT_EQ(gige_get_gvcp_timeout(handle, &setting), 0);
        EXPECT_EQ(setting, 250u);
        EXPECT_EQ(gige_set_gvcp_retry_times(handle, 4), 0);
        EXPECT_EQ(gige_get_gvcp_retry_times(handle, &setting), 0);
        EXPECT_EQ(setting, 4u);
        EXPECT_EQ(gige_set_resend_max_retry_times(handle, 5), 0);
        EXPECT_EQ(gige_get_resend_max_retry_times(handle, &setting), 0);
        EXPECT_EQ(setting, 5u);
        EXPECT_EQ(gige_set_resend_time_interval(handle, 7), 0);
        EXPECT_EQ(gige_get_resend_time_interval(handle, &setting), 0);
        EXPECT_EQ(setting, 7u);
        EXPECT_EQ(gige_set_pkt_resend(handle, 1, 40, 30), 0);
        EXPECT_EQ(gige_get_gvcp_timeout(handle, nullptr), GEV_ERR_INVALID_ARGUMENT);
        // A second connect leaves the live connection alone.
        EXPECT_EQ(gige_connect_device(handle, 2), GEV_ERR_BUSY);
        EXPECT_EQ(gige_is_device_conncted(handle), 1);

        // The description, as arv-tool dumps it.
        char url[512] = {};
        EXPECT_EQ(gige_get_genicam_xml_url(handle, url, sizeof url), 0);
        EXPECT_EQ(std::strncmp(url, "Local:", 6), 0) << url;
        EXPECT_EQ(gige_get_genicam_xml_url(handle, url, static_cast<uint32_t>(std::strlen(url))),
                  GEV_ERR_BUFFER_TOO_SMALL);
        uint32_t xml_size = 0;
        EXPECT_EQ(gige_get_genicam_xml(handle, nullptr, 0, &xml_size), 0);
        EXPECT_GT(xml_size, 1000u);
        std::string xml(xml_size, '\0');
        EXPECT_EQ(gige_get_genicam_xml(handle, &xml[0], xml_size - 1, &xml_size), 0); // too small: untouched
        EXPECT_EQ(xml[0], '\0');
        EXPECT_EQ(gige_get_genicam_xml(handle, &xml[0], xml_size, &xml_size), 0);
        EXPECT_NE(arv_xml.find(xml.substr(0, 300)), std::string::npos);
        EXPECT_NE(arv_xml.find(xml.substr(xml.size() - 300)), std::string::npos);

        // Payload: rounded up to 2048 for the caller, raw as the second size.
        EXPECT_EQ(gige_get_payload_size(handle, &payload, nullptr, &rdma), GEV_ERR_INVALID_ARGUMENT);
        EXPECT_EQ(gige_get_payload_size(handle, &payload, &alignment, &rdma), 0);
        EXPECT_GT(arv_payload, 0u);
        EXPECT_EQ(rdma, arv_payload);
        EXPECT_EQ(payload, (arv_payload + 2047) / 2048 * 2048);
        GEV_STREAM_INFO stream_info;
        std::memset(&stream_info, 0xAB, sizeof stream_info);
        EXPECT_EQ(gige_get_stream_info(handle, &stream_info), 0);
        EXPECT_EQ(stream_info.chunk_count, 0u);
        EXPECT_EQ(stream_info.segments_per_buffer, 1u);
        EXPECT_EQ(stream_info.reserved, 0u);
        uint32_t packet_size = 0;
        EXPECT_EQ(gige_get_pkt_optimal_pkt_size(handle, &packet_size), 0);
        EXPECT_GT(packet_size, 0u);
        uint32_t mode = 99;
        EXPECT_EQ(gige_get_run_mode(handle, &mode), 0);
        EXPECT_EQ(mode, 2u);

        // Internal buffers, then the acquisition state machine; frames only
        // on a software trigger (TriggerMode On, TriggerSource Software),
        // so that none arrives while it is exercised.
        EXPECT_EQ(gige_write_register(handle, 0x300, 1), 0);
        EXPECT_EQ(gige_write_register(handle, 0x304, 1), 0);
        char caller_buffer[16];
        EXPECT_EQ(gige_set_internal_buffer_num(handle, 4), 0);
        EXPECT_EQ(gige_register_buffer(handle, caller_buffer, sizeof caller_buffer), GEV_ERR_INVALID_MODE);
        EXPECT_EQ(gige_stop_acquisition(handle), 0); // not started
        EXPECT_EQ(gige_start_acquisition(handle), 0);
        EXPECT_EQ(gige_start_acquisition(handle), GEV_ERR_INVALID_MODE);
        EXPECT_EQ(gige_set_internal_buffer_num(handle, 2), GEV_ERR_BUSY);
        EXPECT_EQ(gige_set_run_mode(handle, 2), GEV_ERR_BUSY);
        GEV_FRAME_INFO frame;
        EXPECT_EQ(gige_reap_frame_buffer_timeout(handle, &frame, 0), GEV_ERR_NO_FRAME);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(gige_reap_frame_buffer_timeout(handle, &frame, 100), GEV_ERR_TIMEOUT);
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(90));
        GEV_TRANS_INFO trans;
        EXPECT_EQ(gige_get_trans_info(handle, &trans), 0);
        EXPECT_EQ(trans.total_frames, 0u);
        EXPECT_EQ(trans.gige_mode, 1u);
        EXPECT_EQ(gige_stop_acquisition(handle), 0);
        EXPECT_EQ(gige_set_run_mode(handle, 7), GEV_ERR_UNEXPECTED);
        EXPECT_EQ(gige_get_run_mode(handle, &mode), 0);
        EXPECT_EQ(mode, 2u);
        EXPECT_EQ(gige_get_pkt_optimal_pkt_size(handle, &packet_size), 0); // the channel survived
        EXPECT_EQ(gige_set_internal_buffer_num(handle, 0), GEV_ERR_NOT_AVAILABLE); // releases them all
        EXPECT_EQ(gige_register_buffer(handle, caller_buffer, sizeof caller_buffer), 0);
        EXPECT_EQ(gige_register_buffer(handle, caller_buffer, sizeof caller_buffer), GEV_ERR_BUSY);
        EXPECT_EQ(gige_set_internal_buffer_num(handle, 4), GEV_ERR_INVALID_MODE);
        EXPECT_EQ(gige_start_acquisition(handle), 0);
        EXPECT_EQ(gige_unregister_buffer(handle, caller_buffer), GEV_ERR_BUSY); // in use while streaming
        EXPECT_EQ(gige_stop_acquisition(handle), 0);
        EXPECT_EQ(gige_unregister_buffer(handle, caller_buffer), 0);
        EXPECT_EQ(gige_unregister_buffer(handle, caller_buffer), GEV_ERR_NOT_AVAILABLE);

        // Disconnected and connected again: the device streams again.
        EXPECT_EQ(gige_disconnect_device(handle), 0);
        EXPECT_EQ(gige_is_device_conncted(handle), 0);
        EXPECT_EQ(gige_get_payload_size(handle, &payload, &alignment, &rdma), GEV_ERR_NOT_AVAILABLE);
        EXPECT_EQ(gige_get_gvcp_timeout(handle, &setting), GEV_ERR_NOT_AVAILABLE);
        EXPECT_EQ(gige_set_gvsp_timeout(handle, 1), GEV_ERR_NOT_AVAILABLE);
        EXPECT_EQ(gige_connect_device(handle, 1), 0);
        EXPECT_EQ(gige_get_pkt_optimal_pkt_size(handle, &packet_size), 0);
        EXPECT_EQ(gige_set_internal_buffer_num(handle, 2), 0);
        EXPECT_EQ(gige_start_acquisition(handle), 0);
        EXPECT_EQ(gige_stop_acquisition(handle), 0);

        EXPECT_EQ(gige_destory_handle(handle), 0);
        EXPECT_EQ(gige_deinit_lib(), 0);
        return ::testing::Test::HasFailure() ? 1 : 0;
    });
}

TEST(DeviceFakeCamera, CommandsAndTheStreamSurviveABusyMachine)
{
    // Every core busy (stress-ng or spinning threads) from connection to
    // disconnection: the control channel answers later, not never, and the
    // stream goes on. 1024 x 1024 Mono8 at 50 frames per second (on a
    // machine already loaded the camera itself sends far fewer).
    ecltest::run_with_fake_camera_or_skip([]() -> int {
        ecltest::ScopedWorkDir dir;
        ecltest::write_socket_transport_config();
        std::unique_ptr<ecltest::ChildProcess> camera;
        if (!start_fake_camera(camera))
            return 1;
        ecltest::BusyMachine busy;
        GEV_HANDLE handle = 0;
        if (!open_fake_camera(handle))
            return 1;
        EXPECT_EQ(gige_connect_device(handle, 2), 0);
        EXPECT_EQ(gige_write_register(handle, 0x100, 1024), 0);
        EXPECT_EQ(gige_write_register(handle, 0x104, 1024), 0);
        EXPECT_EQ(gige_write_register(handle, 0x138, 20000), 0);
        uint64_t payload = 0, raw = 0;
        uint32_t alignment = 0;
        EXPECT_EQ(gige_get_payload_size(handle, &payload, &alignment, &raw), 0);
        EXPECT_EQ(gige_set_internal_buffer_num(handle, 8), 0);
        for (int cycle = 0; cycle < 2; ++cycle) {
            EXPECT_EQ(gige_start_acquisition(handle), 0);
            int intact = 0;
            for (int i = 0; i < 40; ++i) {
                GEV_FRAME_INFO frame;
                if (gige_reap_frame_buffer_timeout(handle, &frame, 5000) != 0) {
                    ADD_FAILURE() << "no frame " << i << " in cycle " << cycle;
                    break;
                }
                intact += frame.missing_packets == 0 ? 1 : 0;
                EXPECT_EQ(gige_revert_frame_buffer(handle, &frame), 0);
            }
            EXPECT_GT(intact, 0);
            GEV_TRANS_INFO trans;
            EXPECT_EQ(gige_get_trans_info(handle, &trans), 0);
            EXPECT_EQ(gige_stop_acquisition(handle), 0);
        }
        EXPECT_EQ(gige_disconnect_device(handle), 0);
        EXPECT_EQ(gige_destory_handle(handle), 0);
        EXPECT_EQ(gige_deinit_lib(), 0);
        return ::testing::Test::HasFailure() ? 1 : 0;
    });
}

TEST(DeviceFakeCamera, FeaturesByNameMatchArvTool)
{
    ecltest::run_with_fake_camera_or_skip([]() -> int {
        ecltest::ScopedWorkDir dir;
        std::unique_ptr<ecltest::ChildProcess> camera;
        if (!start_fake_camera(camera))
            return 1;
        auto before = arv_tool_features("Width Height PixelFormat AcquisitionMode");
        auto device = connect_core_device();
        if (!device)
            return 1;
        int64_t width = 0, height = 0;
        EXPECT_EQ(device->get_integer_feature_value("Width", &width), 0);
        EXPECT_EQ(device->get_integer_feature_value("Height", &height), 0);
        EXPECT_EQ(std::to_string(width), before["Width"]);
        EXPECT_EQ(std::to_string(height), before["Height"]);
        char entry[64] = {};
        uint32_t raw = 0;
        EXPECT_EQ(device->get_enumeration_feature_value("PixelFormat", entry, sizeof entry, &raw), 0);
        EXPECT_EQ(std::string(entry), before["PixelFormat"]);
        EXPECT_EQ(device->get_enumeration_feature_value("AcquisitionMode", entry, sizeof entry, nullptr), 0);
        EXPECT_EQ(std::string(entry), before["AcquisitionMode"]);
        EXPECT_EQ(device->set_enumeration_feature_value("AcquisitionMode", "MultiFrame"), 0);

        EXPECT_EQ(device->set_integer_feature_value("Width", 320), 0);
        EXPECT_EQ(device->set_integer_feature_value("Height", 240), 0);
        EXPECT_EQ(device->set_enumeration_feature_value("PixelFormat", "Mono16"), 0);
        EXPECT_EQ(device->get_enumeration_feature_value("PixelFormat", entry, sizeof entry, &raw), 0);
        EXPECT_STREQ(entry, "Mono16");
        EXPECT_EQ(raw, 0x01100007u);
        EXPECT_EQ(device->get_integer_feature_value("Width", &width), 0);
        EXPECT_EQ(width, 320);
        EXPECT_EQ(device->set_enumeration_feature_value("PixelFormat", "NoSuchEntry"), GEV_ERR_DESCRIPTION);
        EXPECT_EQ(device->get_integer_feature_value("NoSuchFeature", &width), GEV_ERR_DESCRIPTION);
        // The fake camera's floats are Converter formulas, which this feature
        // access does not evaluate: refused, not misread.
        double exposure = -1;
        EXPECT_EQ(device->get_float_feature_value("ExposureTimeAbs", &exposure), GEV_ERR_DESCRIPTION);
        EXPECT_EQ(exposure, -1);
        // PayloadSize is a formula too: computed from the image format.
        uint64_t payload = 0, raw_payload = 0;
        EXPECT_EQ(device->get_payload_size(&payload, &raw_payload), 0);
        EXPECT_EQ(raw_payload, 320u * 240u * 2u);

        EXPECT_EQ(device->disconnect_device(), 0);
        EXPECT_EQ(device->get_integer_feature_value("Width", &width), GEV_ERR_NOT_AVAILABLE);
        auto after = arv_tool_features("Width Height PixelFormat PayloadSize AcquisitionMode");
        EXPECT_EQ(after["Width"], "320");
        EXPECT_EQ(after["Height"], "240");
        EXPECT_EQ(after["PixelFormat"], "Mono16");
        EXPECT_EQ(after["PayloadSize"], std::to_string(raw_payload));
        EXPECT_EQ(after["AcquisitionMode"], "MultiFrame");
        return ::testing::Test::HasFailure() ? 1 : 0;
    });
}

TEST(DeviceFakeCamera, HeartbeatKeepsThePrivilegeAndNoticesALostPeer)
{
    ecltest::run_with_fake_camera_or_skip([]() -> int {
        ecltest::ScopedWorkDir dir;
        std::unique_ptr<ecltest::ChildProcess> camera;
        if (!start_fake_camera(camera))
            return 1;
        {
            // A short device heartbeat time-out keeps the test short.
            CGvcpModule setup("127.0.0.1");
            EXPECT_EQ(setup.set_gvcp_timeout(1000), 0);
            EXPECT_EQ(setup.write_reg(0x0938, 600), 0);
        }
        auto device = connect_core_device();
        if (!device)
            return 1;
        EXPECT_EQ(device->heartbeat_period_us(), 200000u);
        EXPECT_EQ(device->set_gvcp_timeout(50), 0);
        // Several periods pass: the privilege stays ours.
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        EXPECT_TRUE(device->is_connected());
        // The observer only looks: it waits as long as a loaded machine needs
        // (a busy test run kept the camera from answering within 4 x 200 ms).
        CGvcpModule observer("127.0.0.1");
        EXPECT_EQ(observer.set_gvcp_timeout(1000), 0);
        uint32_t ccp = 0;
        EXPECT_EQ(observer.read_reg(0x0A00, &ccp), 0);
        EXPECT_EQ(ccp, 2u);

        camera.reset(); // the peer goes away
        const auto lost_at = std::chrono::steady_clock::now();
        while (device->is_connected() &&
               std::chrono::steady_clock::now() - lost_at < std::chrono::seconds(10))
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_FALSE(device->is_connected());
        EXPECT_LT(std::chrono::steady_clock::now() - lost_at, std::chrono::seconds(4));
        EXPECT_FALSE(device->heartbeat_running());
        int64_t width = 0;
        EXPECT_EQ(device->get_integer_feature_value("Width", &width), GEV_ERR_NOT_AVAILABLE);

        // The camera comes back: a new connection works again.
        if (!start_fake_camera(camera, "the fake camera did not come back"))
            return 1;
        EXPECT_EQ(device->connect_device(2), 0);
        EXPECT_TRUE(device->heartbeat_running());
        EXPECT_EQ(device->get_integer_feature_value("Width", &width), 0);
        EXPECT_EQ(device->disconnect_device(), 0);
        return ::testing::Test::HasFailure() ? 1 : 0;
    });
}

} // namespace
