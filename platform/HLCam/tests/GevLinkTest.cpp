// Real GigE Vision cameras through the SDK's flat interface: Aravis' fake
// camera, and a camera of our own that stops answering, on the loopback of
// a private network namespace, reached through the transport EtherCamLink
// (camera kind "gevlink").
#include "FakeCameraDescription.h"
#include "GevLinkApi.h"
#include "HLCam.h"
#include "StreamingCamera.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <thread>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr const char* kFakeCamera = "arv-fake-gv-camera-0.8";
constexpr const char* kArvTool = "arv-tool-0.8";

int StartSdk(const char* cameras)
{
    ::setenv("HLCAM_SIM_CAMERAS", cameras, 1);
    HLCAM_INIT init{0, "."};
    if (HLCAM_Api_Init(&init, 1000) != HLCAM_OK)
        return -1;
    return init.nCameraCount;
}

// Starts the fake camera (extra arguments passed on) and the SDK on it; false
// (a test failure) when the camera is not listed within a few discovery rounds. A camera with
// packet-size bounds in its description streams in packets of 1400 bytes and
// more; the plain one in the transport's smallest packets.
bool StartCamera(std::unique_ptr<ecltest::ChildProcess>& camera, const std::vector<std::string>& extra = {},
                 bool packetSizeBounds = false)
{
    if (packetSizeBounds) {
        if (!ecltest::start_camera_with_packet_size_bounds(camera, extra))
            return false;
    } else {
        std::vector<std::string> argv = {kFakeCamera, "-i", "127.0.0.1"};
        argv.insert(argv.end(), extra.begin(), extra.end());
        camera = std::make_unique<ecltest::ChildProcess>(argv);
    }
    for (int round = 0; round < 10; ++round)
        if (StartSdk("gevlink@127.0.0.1") == 1)
            return true;
    ADD_FAILURE() << "the SDK does not list the fake camera";
    return false;
}

void RunWithFakeCamera(const std::function<int()>& body)
{
    if (!ecltest::program_available(kFakeCamera) || !ecltest::program_available(kArvTool))
        GTEST_SKIP() << "Aravis tools (" << kFakeCamera << ", " << kArvTool << ") are not installed";
    ecltest::run_scenario_in_private_netns(body, "GigE Vision camera tests");
}

bool SetElement(HLCAM& cam, const char* name, int64_t value)
{
    HLCAM_ELEMENT e{};
    e.pName = name;
    if (HLCAM_GenICam_ElementAttr(&cam, &e, name, HLXML_DEVICE_CAMERA) != HLCAM_OK)
        return false;
    if (e.nType == HLCAM_ELEM_FLOAT)
        e.vValue.d = double(value);
    else
        e.vValue.n = value;
    return HLCAM_GenICam_SetElementValue(&cam, &e, HLXML_DEVICE_CAMERA) == HLCAM_OK;
}

// The fake camera's Mono8 picture of the frame's block.
bool FollowsPattern(const HLCAM_FRAME& f)
{
    return ecltest::follows_fake_camera_pattern(f.pBuffer + f.nHeaderSize, f.nWidth, f.nHeight, f.nWidthStep,
                                                f.nFrameIndex);
}

// Opens camera 0 in Mono8 at the given size and rate, with a buffer.
bool OpenCamera(HLCAM& cam, int width = 640, int height = 480, int fps = 100)
{
    cam = HLCAM{0, nullptr};
    EXPECT_EQ(HLCAM_OK, HLCAM_Dev_Open(&cam));
    EXPECT_TRUE(SetElement(cam, "Width", width));
    EXPECT_TRUE(SetElement(cam, "Height", height));
    EXPECT_TRUE(SetElement(cam, "AcquisitionFrameRate", fps));
    char text[32] = {};
    EXPECT_EQ(HLCAM_OK, HLCAM_Capa_GetValueText(&cam, HLCAM_CAPA_BIT_DEPTH, 0, text, sizeof text));
    EXPECT_STREQ("Mono8", text);
    EXPECT_EQ(HLCAM_OK, HLCAM_Capa_SetValue(&cam, HLCAM_CAPA_BIT_DEPTH, 0));
    HLCAM_FRAME frame{};
    EXPECT_EQ(HLCAM_OK, HLCAM_Buf_Alloc(&cam, &frame));
    return !::testing::Test::HasFailure();
}

} // namespace

TEST(GevLink, FakeCameraDeliversItsPatternTakesExposureAndFreesControlOnClose)
{
    RunWithFakeCamera([]() -> int {
        ecltest::ScopedWorkDir dir;
        std::unique_ptr<ecltest::ChildProcess> camera;
        HLCAM cam;
        if (!StartCamera(camera) || !OpenCamera(cam))
            return 1;
        HLCAM_DEV_INFO info{};
        info.nID = HLCAM_INFO_PRODUCT;
        EXPECT_EQ(HLCAM_OK, HLCAM_Dev_GetInfo(&cam, &info));
        EXPECT_EQ(HLCAM_PRODUCT_GIGE, info.nValue);
        info.nID = HLCAM_INFO_CAMERA_NAME;
        EXPECT_EQ(HLCAM_OK, HLCAM_Dev_GetInfo(&cam, &info));
        EXPECT_STRNE("", info.szText);
        info.nID = HLCAM_INFO_PAYLOAD_SIZE;
        EXPECT_EQ(HLCAM_OK, HLCAM_Dev_GetInfo(&cam, &info));
        EXPECT_EQ(640 * 480, info.nValue);

        EXPECT_EQ(HLCAM_OK, HLCAM_Cap_Start(&cam, 0));
        EXPECT_EQ(HLCAM_ERR_BUSY, HLCAM_Cap_Start(&cam, 0));
        HLCAM_FRAME frame{};
        uint32_t lastIndex = 0;
        for (int i = 0; i < 30; ++i) {
            frame.nFormat = i % 2 ? HLCAM_FORMAT_RAW : HLCAM_FORMAT_PROCESSED;
            const int r = HLCAM_Buf_WaitForFrame(&cam, &frame, 3000);
            if (r != HLCAM_OK) {
                ADD_FAILURE() << "frame " << i << ": " << std::hex << r;
                break;
            }
            EXPECT_EQ(640, frame.nWidth);
            EXPECT_EQ(480, frame.nHeight);
            EXPECT_EQ(1, frame.nChannels);
            EXPECT_EQ(1, frame.nElemBytes);
            EXPECT_EQ(0x01080001u, frame.nPixelFormat);
            EXPECT_TRUE(FollowsPattern(frame)) << "frame " << frame.nFrameIndex;
            HLCAM_FRAME inBlock;
            std::memcpy(&inBlock, frame.pBuffer, sizeof inBlock);
            EXPECT_EQ(frame.nFrameIndex, inBlock.nFrameIndex) << "the block carries its record";
            double blockExposure = 0;
            std::memcpy(&blockExposure, frame.pBuffer + HLCAM_HDR_EXPOSURE_MS, sizeof blockExposure);
            EXPECT_DOUBLE_EQ(10.0, blockExposure);
            lastIndex = frame.nFrameIndex;
        }
        HLCAM_FRAME again{};
        EXPECT_EQ(HLCAM_OK, HLCAM_Buf_CopyFrame(&cam, &again));
        EXPECT_EQ(lastIndex, again.nFrameIndex);
        EXPECT_TRUE(FollowsPattern(again));
        EXPECT_EQ(HLCAM_OK, HLCAM_Cap_Stop(&cam));
        EXPECT_EQ(HLCAM_ERR_NOT_STARTED, HLCAM_Buf_WaitForFrame(&cam, &frame, 10));
        EXPECT_EQ(HLCAM_OK, HLCAM_Prop_SetValue(&cam, HLCAM_PROP_EXPOSURE_TIME, 12.5, 0));
        double exposure = 0;
        EXPECT_EQ(HLCAM_OK, HLCAM_Prop_GetValue(&cam, HLCAM_PROP_EXPOSURE_TIME, &exposure, 0));
        EXPECT_DOUBLE_EQ(12.5, exposure);
        EXPECT_EQ(HLCAM_OK, HLCAM_Dev_Close(&cam));

        // The value written through the SDK, as an independent client reads it.
        const std::string arv = ecltest::run_command(std::string(kArvTool) + " -a 127.0.0.1 control ExposureTimeAbs 2>&1");
        EXPECT_NE(std::string::npos, arv.find("ExposureTimeAbs = 12500")) << arv;

        // Closing gave the control privilege back: the camera opens again.
        HLCAM second{0, nullptr};
        EXPECT_EQ(HLCAM_OK, HLCAM_Dev_Open(&second));
        EXPECT_EQ(HLCAM_OK, HLCAM_Dev_Close(&second));
        HLCAM_Api_Uninit();
        return ::testing::Test::HasFailure() ? 1 : 0;
    });
}

TEST(GevLink, FramesWithMissingPacketsAreNeverDelivered)
{
    RunWithFakeCamera([]() -> int {
        ecltest::ScopedWorkDir dir;
        std::unique_ptr<ecltest::ChildProcess> camera;
        // The camera drops 20 packets in every thousand: about two frames in
        // three lose one at this size.
        HLCAM cam;
        if (!StartCamera(camera, {"-r", "20"}, true) || !OpenCamera(cam, 320, 240, 25))
            return 1;
        EXPECT_EQ(HLCAM_OK, HLCAM_Cap_Start(&cam, 0));
        HLCAM_FRAME frame{};
        uint32_t previous = 0;
        int skipped = 0;
        for (int i = 0; i < 10; ++i) {
            if (HLCAM_Buf_WaitForFrame(&cam, &frame, 5000) != HLCAM_OK) {
                ADD_FAILURE() << "frame " << i << " did not come";
                break;
            }
            EXPECT_TRUE(FollowsPattern(frame)) << "frame " << frame.nFrameIndex << " delivered incomplete";
            if (i > 0 && frame.nFrameIndex != previous + 1)
                ++skipped;
            previous = frame.nFrameIndex;
        }
        EXPECT_GT(skipped, 0) << "no incomplete frame was passed over";
        EXPECT_EQ(HLCAM_OK, HLCAM_Dev_Close(&cam));
        HLCAM_Api_Uninit();
        return ::testing::Test::HasFailure() ? 1 : 0;
    });
}

TEST(GevLink, WithoutTransportOrCameraTheEntryListsNothing)
{
    // No transport library in a folder: refused with the reason.
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / ("gevlink-none-" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty);
    std::string why;
    EXPECT_EQ(nullptr, hlcam::gev::LoadGevLinkFrom(empty.string(), why));
    EXPECT_NE(std::string::npos, why.find("libEtherCamLink.so")) << why;
    std::filesystem::remove_all(empty);
    // An entry without a local address never broadcasts and lists nothing.
    EXPECT_EQ(2, StartSdk("orvek880,gevlink,vantor8"));
    HLCAM_Api_Uninit();
    // No camera answers: the simulated cameras stay, in their order.
    RunWithFakeCamera([]() -> int {
        ecltest::ScopedWorkDir dir;
        EXPECT_EQ(2, StartSdk("orvek880,gevlink@127.0.0.1,vantor8"));
        HLCAM cam{1, nullptr};
        EXPECT_EQ(HLCAM_OK, HLCAM_Dev_Open(&cam));
        HLCAM_DEV_INFO info{};
        info.nID = HLCAM_INFO_CAMERA_NAME;
        EXPECT_EQ(HLCAM_OK, HLCAM_Dev_GetInfo(&cam, &info));
        EXPECT_NE(std::string::npos, std::string(info.szText).find("antor")) << info.szText;
        EXPECT_EQ(HLCAM_OK, HLCAM_Dev_Close(&cam));
        HLCAM_Api_Uninit();
        return ::testing::Test::HasFailure() ? 1 : 0;
    });
}

TEST(GevLink, PendingWaitsEndOnAbortStopAndClose)
{
    RunWithFakeCamera([]() -> int {
        ecltest::ScopedWorkDir dir;
        std::unique_ptr<ecltest::ChildProcess> camera;
        HLCAM cam;
        // One frame a second: waits stay pending.
        if (!StartCamera(camera, {}, true) || !OpenCamera(cam, 320, 240, 1))
            return 1;
        using Clock = std::chrono::steady_clock;
        // Each ending call runs while another thread waits without limit.
        // A frame that comes first is taken and the wait goes on; when it
        // comes just before a stop, the next wait begins on a stopped
        // capture and is told so: `lateWait` says the last wait began after
        // the ending call had begun (the waiting it ends was not pending).
        bool lateWait = false;
        auto waitWhile = [&cam, &lateWait](const std::function<void()>& end) {
            std::atomic<int> result{0};
            std::atomic<bool> ending{false};
            Clock::time_point ended;
            bool began = false;
            std::thread waiter([&] {
                HLCAM_FRAME frame{};
                int r;
                do {
                    began = ending.load();
                    r = HLCAM_Buf_WaitForFrame(&cam, &frame, -1);
                } while (r == HLCAM_OK);
                ended = Clock::now();
                result = r;
            });
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const Clock::time_point start = Clock::now();
            ending = true;
            end();
            waiter.join();
            lateWait = began;
            EXPECT_LT(ended - start, std::chrono::seconds(2)) << "the wait ended late";
            return result.load();
        };
        EXPECT_EQ(HLCAM_OK, HLCAM_Cap_Start(&cam, 0));
        EXPECT_EQ(HLCAM_ERR_ABORTED, waitWhile([&cam] { HLCAM_Buf_AbortWait(&cam); }));
        // A pending wait ends aborted by the stop; one that began with the
        // stop (after a frame taken just before it) finds no capture. A few
        // tries find a wait pending at the stop.
        int stopped = 0;
        for (int attempt = 0; attempt < 5; ++attempt) {
            if (attempt > 0)
                EXPECT_EQ(HLCAM_OK, HLCAM_Cap_Start(&cam, 0));
            stopped = waitWhile([&cam] { HLCAM_Cap_Stop(&cam); });
            if (!(lateWait && stopped == HLCAM_ERR_NOT_STARTED))
                break;
        }
        EXPECT_EQ(HLCAM_ERR_ABORTED, stopped);
        EXPECT_EQ(HLCAM_OK, HLCAM_Cap_Start(&cam, 0));
        HLCAM_FRAME frame{};
        EXPECT_EQ(HLCAM_ERR_TIMEOUT, HLCAM_Buf_WaitForFrame(&cam, &frame, 0)) << "nothing ready at once";
        HLCAM closing = cam;
        EXPECT_NE(HLCAM_OK, waitWhile([&closing] { HLCAM_Dev_Close(&closing); }));
        EXPECT_EQ(HLCAM_ERR_INVALID_HANDLE, HLCAM_Buf_WaitForFrame(&cam, &frame, 10));
        HLCAM_Api_Uninit();
        return ::testing::Test::HasFailure() ? 1 : 0;
    });
}

TEST(GevLink, Mono16ComesAsWideSamplesAndRgb8AsBgr)
{
    RunWithFakeCamera([]() -> int {
        ecltest::ScopedWorkDir dir;
        std::unique_ptr<ecltest::ChildProcess> camera;
        HLCAM cam;
        if (!StartCamera(camera, {}, true) || !OpenCamera(cam, 64, 16, 25))
            return 1;
        // Each format's frame comes with the record its buffer was
        // allocated with, which callers size their buffers and views by.
        auto grab = [&cam](int depthIndex, HLCAM_FRAME& f) {
            EXPECT_EQ(HLCAM_OK, HLCAM_Capa_SetValue(&cam, HLCAM_CAPA_BIT_DEPTH, depthIndex));
            HLCAM_FRAME allocated{};
            allocated.nFormat = HLCAM_FORMAT_PROCESSED;
            EXPECT_EQ(HLCAM_OK, HLCAM_Buf_Alloc(&cam, &allocated));
            EXPECT_EQ(HLCAM_OK, HLCAM_Cap_Start(&cam, 0));
            EXPECT_EQ(HLCAM_ERR_BUSY, HLCAM_Capa_SetValue(&cam, HLCAM_CAPA_BIT_DEPTH, 0)) << "locked while streaming";
            f.nFormat = HLCAM_FORMAT_PROCESSED;
            EXPECT_EQ(HLCAM_OK, HLCAM_Buf_WaitForFrame(&cam, &f, 3000));
            EXPECT_EQ(HLCAM_OK, HLCAM_Cap_Stop(&cam));
            EXPECT_EQ(std::make_tuple(f.nWidth, f.nHeight, f.nWidthStep, f.nDepth, f.nChannels, f.nElemBytes,
                                      f.nImageSize, f.nPixelFormat),
                      std::make_tuple(allocated.nWidth, allocated.nHeight, allocated.nWidthStep, allocated.nDepth,
                                      allocated.nChannels, allocated.nElemBytes, allocated.nImageSize,
                                      allocated.nPixelFormat))
                << "depth choice " << depthIndex;
        };
        // Mono16 of block b, as observed: ((b + x + y) mod 255) in the high byte, 255 in the low.
        HLCAM_FRAME f{};
        grab(1, f);
        EXPECT_EQ(2, f.nElemBytes);
        EXPECT_EQ(16, f.nDepth);
        EXPECT_EQ(128u, f.nWidthStep);
        const auto* wide = reinterpret_cast<const uint16_t*>(f.pBuffer + f.nHeaderSize);
        bool exact = true;
        for (uint32_t y = 0; y < f.nHeight; ++y)
            for (uint32_t x = 0; x < f.nWidth; ++x)
                exact = exact && wide[y * f.nWidth + x] == ((f.nFrameIndex + x + y) % 255) * 256 + 255;
        EXPECT_TRUE(exact) << "frame " << f.nFrameIndex;
        // RGB8: the camera's red rises along a row and its blue falls; the
        // frame block holds them as B, G, R.
        grab(2, f);
        EXPECT_EQ(3, f.nChannels);
        EXPECT_EQ(0x02180015u, f.nPixelFormat);
        const uint8_t* bgr = f.pBuffer + f.nHeaderSize;
        int redRises = 0, blueFalls = 0; // most steps: a ramp may wrap once
        for (int x = 1; x < 16; ++x) {
            blueFalls += bgr[3 * x] < bgr[3 * (x - 1)];
            redRises += bgr[3 * x + 2] > bgr[3 * (x - 1) + 2];
        }
        EXPECT_GE(redRises, 12);
        EXPECT_GE(blueFalls, 12);
        EXPECT_EQ(HLCAM_OK, HLCAM_Dev_Close(&cam));
        HLCAM_Api_Uninit();
        return ::testing::Test::HasFailure() ? 1 : 0;
    });
}

namespace {

int ConnectionState(HLCAM& cam)
{
    HLCAM_DEV_INFO info{};
    info.nID = HLCAM_INFO_CONNECTION_STATE;
    const int r = HLCAM_Dev_GetInfo(&cam, &info);
    return r == HLCAM_OK ? info.nValue : r;
}

// The data callback's view of the frames: each raw frame it reads is
// compared with the picture our camera sent under its index.
struct RawFramesSeen {
    HLCAM* cam = nullptr;
    const ecltest::StreamingCamera* device = nullptr;
    int calls = 0;
    int exact = 0;
};

void OnRawFrame(void* context)
{
    auto* seen = static_cast<RawFramesSeen*>(context);
    ++seen->calls;
    HLCAM_RAWIMG_HEADER raw{};
    if (HLCAM_Buf_GetData(seen->cam, &raw) != HLCAM_OK)
        return;
    const std::vector<uint8_t> expected = seen->device->expected_image(raw.nFrameIndex);
    seen->exact += raw.nChannels == 1 && raw.nElemBytes == 1 && raw.nPixelFormat == 0x01080001u &&
                   size_t(raw.nWidth) * raw.nHeight == expected.size() && raw.nDataLength == expected.size() &&
                   std::memcmp(raw.pData, expected.data(), expected.size()) == 0;
}

// Opens camera 0 of a list made until it holds one camera (a few discovery
// rounds), starts its capture and takes `frames` frames, each checked
// against the picture our camera sent under its index, as is the raw frame
// the data callback reads for each.
bool OpenAndStream(HLCAM& cam, const ecltest::StreamingCamera& device, int frames)
{
    int listed = 0;
    for (int round = 0; round < 10 && listed != 1; ++round) {
        if (round > 0)
            HLCAM_Api_Uninit();
        listed = StartSdk("gevlink@127.0.0.1");
    }
    if (listed != 1) {
        ADD_FAILURE() << "the SDK does not list our camera";
        return false;
    }
    cam = HLCAM{0, nullptr};
    HLCAM_FRAME frame{};
    RawFramesSeen seen{&cam, &device};
    if (HLCAM_Dev_Open(&cam) != HLCAM_OK || HLCAM_Buf_Alloc(&cam, &frame) != HLCAM_OK ||
        HLCAM_Buf_DataCallBack(&cam, &OnRawFrame, &seen) != HLCAM_OK || HLCAM_Cap_Start(&cam, 0) != HLCAM_OK) {
        ADD_FAILURE() << "our camera does not open and start";
        return false;
    }
    EXPECT_EQ(160, frame.nWidth) << "the record of the frames to come";
    EXPECT_EQ(120, frame.nHeight);
    EXPECT_EQ(160u * 120u, frame.nImageSize);
    int taken = 0;
    for (; taken < frames; ++taken) {
        if (HLCAM_Buf_WaitForFrame(&cam, &frame, 3000) != HLCAM_OK) {
            ADD_FAILURE() << "frame " << taken << " did not come";
            break;
        }
        const std::vector<uint8_t> expected = device.expected_image(frame.nFrameIndex);
        EXPECT_EQ(expected.size(), size_t(frame.nWidth) * frame.nHeight);
        EXPECT_TRUE(expected.size() == frame.nImageSize &&
                    std::memcmp(expected.data(), frame.pBuffer + frame.nHeaderSize, expected.size()) == 0)
            << "frame " << frame.nFrameIndex << " is not the picture sent";
    }
    EXPECT_EQ(HLCAM_OK, HLCAM_Buf_DataCallBack(&cam, nullptr, nullptr));
    EXPECT_EQ(taken, seen.calls) << "the data callback is called for each frame";
    EXPECT_EQ(seen.calls, seen.exact) << "raw frames that are not the pictures sent";
    return !::testing::Test::HasFailure();
}

} // namespace

// Our camera stops answering while it streams, as one whose cable or power
// goes: the SDK reports it lost (connection state 1) within the heartbeat's
// three failed cycles, and the wait pending on it ends with a failure, as do
// the waits after it; it stays connected while it answers. Once it answers
// again, a new camera list holds it, and it opens and streams again; then
// another host takes its control over, and it is lost again.
TEST(GevLink, ACameraThatStopsAnsweringMidStreamIsLostAndFoundAgainWhenItAnswers)
{
    ecltest::run_scenario_in_private_netns(
        []() -> int {
            using Clock = std::chrono::steady_clock;
            ecltest::ScopedWorkDir dir;
            ecltest::StreamingCamera::Options options;
            options.heartbeat_timeout_ms = 1500; // the host beats every 500 ms
            ecltest::StreamingCamera device(options);
            HLCAM cam;
            if (!OpenAndStream(cam, device, 5))
                return 1;
            // Several heartbeats pass while it answers.
            std::this_thread::sleep_for(std::chrono::milliseconds(1200));
            EXPECT_EQ(0, ConnectionState(cam)) << "connected while it answers";

            std::atomic<int> waitResult{HLCAM_OK};
            std::atomic<int> framesTaken{0};
            Clock::time_point waitEnded;
            std::thread waiter([&] {
                HLCAM_FRAME frame{};
                int r;
                while ((r = HLCAM_Buf_WaitForFrame(&cam, &frame, -1)) == HLCAM_OK)
                    ++framesTaken;
                waitEnded = Clock::now();
                waitResult = r;
            });
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            const Clock::time_point silent = Clock::now();
            device.camera.silent = true;
            // Three unanswered heartbeats, each after up to three requests of
            // 200 ms, and the periods between them: about 3 s; 6 s leaves a
            // loaded machine its time.
            int state = 0;
            while ((state = ConnectionState(cam)) == 0 && Clock::now() - silent < std::chrono::seconds(6))
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            const Clock::time_point lost = Clock::now();
            std::printf("[ GEVLINK  ] connection state %d %lld ms after the camera fell silent\n", state,
                        static_cast<long long>(
                            std::chrono::duration_cast<std::chrono::milliseconds>(lost - silent).count()));
            EXPECT_EQ(1, state) << "still connected "
                                << std::chrono::duration_cast<std::chrono::milliseconds>(lost - silent).count()
                                << " ms after the camera fell silent";
            if (state != 1)
                HLCAM_Buf_AbortWait(&cam); // the waiter ends in any case
            waiter.join();
            EXPECT_GT(framesTaken.load(), 0) << "frames came before the silence";
            EXPECT_EQ(HLCAM_ERR_FAILED, waitResult.load());
            EXPECT_LT(waitEnded - lost, std::chrono::milliseconds(500)) << "the pending wait ended late";
            HLCAM_FRAME frame{};
            const Clock::time_point before = Clock::now();
            EXPECT_EQ(HLCAM_ERR_FAILED, HLCAM_Buf_WaitForFrame(&cam, &frame, 2000));
            EXPECT_LT(Clock::now() - before, std::chrono::milliseconds(500)) << "a new wait waits for nothing";
            // Nor is the lost camera asked any more: a request the transport
            // would still send (the bootstrap's version) fails at once
            // instead of after its three unanswered tries.
            char version[4] = {};
            HLCAM_REG_ATTR reg{0x0000, version, 4};
            const Clock::time_point asked = Clock::now();
            EXPECT_NE(HLCAM_OK, HLCAM_Reg_Read(&cam, &reg));
            EXPECT_LT(Clock::now() - asked, std::chrono::milliseconds(200)) << "the lost camera was asked";
            EXPECT_EQ(HLCAM_OK, HLCAM_Dev_Close(&cam));
            HLCAM_Api_Uninit();

            device.camera.silent = false;
            if (!OpenAndStream(cam, device, 5))
                return 1;
            EXPECT_EQ(0, ConnectionState(cam));
            // Another host takes the camera over: the heartbeat cannot win its
            // control back, and the camera is lost to this one as well.
            device.camera.refuse_ccp_writes = true;
            device.camera.set_reg(0x0A00, 0);
            const Clock::time_point taken = Clock::now();
            while ((state = ConnectionState(cam)) == 0 && Clock::now() - taken < std::chrono::seconds(3))
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            EXPECT_EQ(1, state) << "still connected to a camera another host controls";
            EXPECT_EQ(HLCAM_ERR_FAILED, HLCAM_Buf_WaitForFrame(&cam, &frame, 2000));
            EXPECT_EQ(HLCAM_OK, HLCAM_Dev_Close(&cam));
            HLCAM_Api_Uninit();
            return ::testing::Test::HasFailure() ? 1 : 0;
        },
        "GigE Vision camera tests");
}

namespace {

// Runs /usr/bin/python3 on `script` (written to a file of the working
// folder) with `args`; its standard output and error.
std::string RunPython(const std::string& script, const std::string& args)
{
    const std::string file = "reader-" + std::to_string(std::rand()) + ".py";
    if (FILE* f = std::fopen(file.c_str(), "w")) {
        std::fputs(script.c_str(), f);
        std::fclose(f);
    }
    return ecltest::run_command("/usr/bin/python3 " + file + " " + args + " 2>&1");
}

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool whole = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && whole;
}

bool ReadersAvailable()
{
    return ecltest::run_command("/usr/bin/python3 -c 'import numpy, tifffile, PIL; print(1)' 2>/dev/null") == "1\n" &&
           ecltest::program_available("ffprobe") && ecltest::program_available("ffmpeg");
}

} // namespace

// Stills of a camera reached through the transport, as other programs read
// them: twenty TIFF files, each the picture our camera sent under the
// frame's index, and a PNG, BMP and JPEG of one frame (the JPEG within its
// loss).
TEST(GevLink, StillsOfACameraThroughTheTransportHoldThePicturesItSent)
{
    if (!ReadersAvailable())
        GTEST_SKIP() << "python3 with numpy, tifffile and PIL, or ffmpeg, is not installed";
    ecltest::run_scenario_in_private_netns(
        []() -> int {
            ecltest::ScopedWorkDir dir;
            ecltest::StreamingCamera device(ecltest::StreamingCamera::Options{});
            HLCAM cam;
            if (!OpenAndStream(cam, device, 2))
                return 1;
            const struct {
                int format;
                const char* suffix;
            } kFormats[] = {{HLCAM_FILE_TIFF, ".tif"}, {HLCAM_FILE_PNG, ".png"}, {HLCAM_FILE_BMP, ".bmp"},
                            {HLCAM_FILE_JPEG, ".jpg"}};
            HLCAM_FRAME frame{};
            std::string files;
            for (int i = 0; i < 20; ++i) {
                if (HLCAM_Buf_WaitForFrame(&cam, &frame, 3000) != HLCAM_OK) {
                    ADD_FAILURE() << "frame " << i << " did not come";
                    break;
                }
                const std::string base = "still-" + std::to_string(i);
                EXPECT_TRUE(WriteBytes(base + ".raw", device.expected_image(frame.nFrameIndex)));
                for (const auto& f : kFormats) {
                    if (i > 0 && f.format != HLCAM_FILE_TIFF)
                        continue;
                    std::string path = base;
                    HLCAM_FILE_ATTR file{f.format, path.data(), &frame};
                    EXPECT_EQ(HLCAM_OK, HLCAM_File_SaveImage(&cam, &file)) << base << f.suffix;
                    files += " " + base + f.suffix;
                }
            }
            EXPECT_EQ(HLCAM_OK, HLCAM_Dev_Close(&cam));
            HLCAM_Api_Uninit();
            // Each file against the picture sent: "exact" for the lossless
            // formats, the largest difference for the JPEG file.
            const std::string out = RunPython(
                "import sys, numpy, tifffile\n"
                "from PIL import Image\n"
                "for path in sys.argv[1:]:\n"
                "    base, suffix = path.rsplit('.', 1)\n"
                "    sent = numpy.fromfile(base + '.raw', numpy.uint8).reshape(120, 160).astype(int)\n"
                "    read = tifffile.imread(path) if suffix == 'tif' else numpy.asarray(Image.open(path))\n"
                "    if read.shape != sent.shape or read.dtype != numpy.uint8:\n"
                "        print(path, 'shape', read.shape, read.dtype); continue\n"
                "    d = int(abs(read.astype(int) - sent).max())\n"
                "    print(path, 'exact' if d == 0 else 'differs by %d' % d)\n",
                files);
            int exact = 0;
            for (size_t at = 0; (at = out.find(".tif exact", at)) != std::string::npos; ++at)
                ++exact;
            EXPECT_EQ(20, exact) << out;
            EXPECT_NE(std::string::npos, out.find("still-0.png exact")) << out;
            EXPECT_NE(std::string::npos, out.find("still-0.bmp exact")) << out;
            const size_t jpeg = out.find("still-0.jpg ");
            EXPECT_NE(std::string::npos, jpeg) << out;
            const std::string jpegLine = jpeg == std::string::npos ? std::string()
                                                                   : out.substr(jpeg, out.find('\n', jpeg) - jpeg);
            EXPECT_TRUE(jpegLine == "still-0.jpg exact" ||
                        (jpegLine.rfind("still-0.jpg differs by ", 0) == 0 &&
                         std::atoi(jpegLine.c_str() + 23) <= 48))
                << out;
            return ::testing::Test::HasFailure() ? 1 : 0;
        },
        "GigE Vision camera tests", 120);
}

// Two-second records of a camera reached through the transport, AVI
// (uncompressed), MP4, MOV and ASF (MPEG-4), as ffprobe reads them: every frame
// appended, of the camera's size; the AVI's frames, decoded by ffmpeg, are
// the pictures our camera sent, in order.
TEST(GevLink, RecordsOfACameraThroughTheTransportHoldTheFramesItSent)
{
    if (!ReadersAvailable())
        GTEST_SKIP() << "python3 with numpy, tifffile and PIL, or ffmpeg, is not installed";
    ecltest::run_scenario_in_private_netns(
        []() -> int {
            using Clock = std::chrono::steady_clock;
            ecltest::ScopedWorkDir dir;
            ecltest::StreamingCamera device(ecltest::StreamingCamera::Options{});
            HLCAM cam;
            if (!OpenAndStream(cam, device, 2))
                return 1;
            const struct {
                int codec;
                const char* path;
            } kRecords[] = {{HLCAM_CODEC_RAW, "record.avi"}, {HLCAM_CODEC_MPEG4, "record.mp4"},
                            {HLCAM_CODEC_MPEG4, "record.mov"}, {HLCAM_CODEC_MPEG4, "record.asf"}};
            for (const auto& r : kRecords) {
                EXPECT_EQ(HLCAM_OK, HLCAM_Rec_SetAppendMode(&cam, HLCAM_REC_APPEND_DIRECT));
                std::string path = r.path;
                HLCAM_REC_ATTR rec{r.codec, path.data(), 25.0f};
                if (HLCAM_Rec_Start(&cam, &rec) != HLCAM_OK) {
                    ADD_FAILURE() << r.path << " does not start";
                    continue;
                }
                std::vector<uint8_t> sent;
                int appended = 0;
                HLCAM_FRAME frame{};
                const Clock::time_point start = Clock::now();
                while (Clock::now() - start < std::chrono::seconds(2)) {
                    if (HLCAM_Buf_WaitForFrame(&cam, &frame, 3000) != HLCAM_OK) {
                        ADD_FAILURE() << "no frame for " << r.path;
                        break;
                    }
                    const std::vector<uint8_t> picture = device.expected_image(frame.nFrameIndex);
                    sent.insert(sent.end(), picture.begin(), picture.end());
                    EXPECT_EQ(HLCAM_OK, HLCAM_Rec_AppendFrame(&cam, &frame)) << r.path;
                    ++appended;
                }
                EXPECT_EQ(HLCAM_OK, HLCAM_Rec_Stop(&cam)) << r.path;
                EXPECT_GE(appended, 25) << r.path;
                const std::string probe = ecltest::run_command(
                    std::string("ffprobe -v error -count_frames -select_streams v:0 -show_entries "
                                "stream=width,height,nb_read_frames -of csv=p=0 ") +
                    r.path + " 2>&1");
                EXPECT_EQ("160,120," + std::to_string(appended) + "\n", probe) << r.path;
                if (r.codec != HLCAM_CODEC_RAW)
                    continue;
                const std::string decoded = std::string(r.path) + ".gray";
                ecltest::run_command(std::string("ffmpeg -v error -y -i ") + r.path +
                                     " -f rawvideo -pix_fmt gray " + decoded + " 2>&1");
                std::vector<uint8_t> read(sent.size() + 1);
                size_t got = 0;
                if (FILE* f = std::fopen(decoded.c_str(), "rb")) {
                    got = std::fread(read.data(), 1, read.size(), f);
                    std::fclose(f);
                }
                read.resize(got);
                EXPECT_TRUE(read == sent) << "the AVI's frames are not the pictures sent (" << got << " of "
                                          << sent.size() << " bytes)";
            }
            EXPECT_EQ(HLCAM_OK, HLCAM_Dev_Close(&cam));
            HLCAM_Api_Uninit();
            return ::testing::Test::HasFailure() ? 1 : 0;
        },
        "GigE Vision camera tests", 120);
}

// A profile of a camera reached through the transport keeps its settings
// that the program reads back (bit depth, exposure, region) under the
// camera's serial number, and loading it puts them back on the camera, as
// its registers hold them.
TEST(GevLink, AProfileOfACameraThroughTheTransportIsSavedAndLoadedBack)
{
    ecltest::run_scenario_in_private_netns(
        []() -> int {
            ecltest::ScopedWorkDir dir;
            ecltest::StreamingCamera device(ecltest::StreamingCamera::Options{});
            HLCAM cam;
            if (!OpenAndStream(cam, device, 1))
                return 1;
            EXPECT_EQ(HLCAM_OK, HLCAM_Cap_Stop(&cam));
            auto setRegion = [&cam](int width, int height) {
                EXPECT_TRUE(SetElement(cam, "Width", width));
                EXPECT_TRUE(SetElement(cam, "Height", height));
            };
            setRegion(96, 64);
            EXPECT_EQ(HLCAM_OK, HLCAM_Prop_SetValue(&cam, HLCAM_PROP_EXPOSURE_TIME, 12.5, 0));
            EXPECT_EQ(HLCAM_OK, HLCAM_File_SaveProfiles(&cam, "Group 1"));
            EXPECT_TRUE(std::filesystem::is_regular_file("profiles/gevlink_LT0001/Group 1.profile"));

            setRegion(160, 120);
            EXPECT_EQ(HLCAM_OK, HLCAM_Prop_SetValue(&cam, HLCAM_PROP_EXPOSURE_TIME, 30.0, 0));
            EXPECT_EQ(HLCAM_OK, HLCAM_File_LoadProfiles(&cam, "Group 1"));
            double exposure = 0;
            EXPECT_EQ(HLCAM_OK, HLCAM_Prop_GetValue(&cam, HLCAM_PROP_EXPOSURE_TIME, &exposure, 0));
            EXPECT_DOUBLE_EQ(12.5, exposure);
            EXPECT_EQ(96u, device.camera.reg(0x1000)) << "Width";
            EXPECT_EQ(64u, device.camera.reg(0x1020)) << "Height";
            int depth = -1;
            EXPECT_EQ(HLCAM_OK, HLCAM_Capa_GetValue(&cam, HLCAM_CAPA_BIT_DEPTH, &depth));
            EXPECT_EQ(0, depth);
            // The frames come in the loaded region.
            HLCAM_FRAME frame{};
            EXPECT_EQ(HLCAM_OK, HLCAM_Buf_Alloc(&cam, &frame));
            EXPECT_EQ(HLCAM_OK, HLCAM_Cap_Start(&cam, 0));
            EXPECT_EQ(HLCAM_OK, HLCAM_Buf_WaitForFrame(&cam, &frame, 3000));
            EXPECT_EQ(96, frame.nWidth);
            EXPECT_EQ(64, frame.nHeight);
            EXPECT_EQ(HLCAM_ERR_FILE, HLCAM_File_LoadProfiles(&cam, "Group 2")) << "no such profile";
            EXPECT_EQ(HLCAM_OK, HLCAM_Dev_Close(&cam));
            HLCAM_Api_Uninit();
            return ::testing::Test::HasFailure() ? 1 : 0;
        },
        "GigE Vision camera tests");
}
