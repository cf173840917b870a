// A real GigE Vision camera through the whole road: the camera factory, the
// camera SDK and the transport EtherCamLink, against Aravis' fake camera on
// the loopback of a private network namespace.
#include "DeviceCore.h"
#include "FakeCameraDescription.h"
#include "Orvek521AGDeviceCore.h"
#include "TestSupport.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The fake camera's Mono8 picture of the frame's block.
bool FollowsPattern(const _tagHLCAM_FRAME& f)
{
    // The pixels begin after a header of nHeaderSize bytes, and rows are nWidthStep bytes apart.
    // The frame index is passed because the expected picture differs from block to block.
    return ecltest::follows_fake_camera_pattern(f.pBuffer + f.nHeaderSize, f.nWidth, f.nHeight, f.nWidthStep,
                                                f.nFrameIndex);
}

} // namespace

TEST(GevLinkCamera, FactoryOpensTheFakeCameraAndLiveAndSnapshotFramesArePatternExact)
{
    // Without these two programs the test is skipped and does not fail, so a skipped run says
    // nothing about the camera path.
    if (!ecltest::program_available("arv-fake-gv-camera-0.8") || !ecltest::program_available("arv-tool-0.8"))
        GTEST_SKIP() << "Aravis' fake camera and arv-tool are not installed";
    ecltest::run_scenario_in_private_netns(
        []() -> int {
            ecltest::ScopedWorkDir dir;
            std::unique_ptr<ecltest::ChildProcess> camera;
            // ADD_FAILURE with an explicit return is used because the ASSERT macros of GoogleTest
            // return without a value, which does not compile in a lambda that returns int.
            if (!ecltest::start_camera_with_packet_size_bounds(camera)) {
                ADD_FAILURE() << "the fake camera did not start";
                return 1;
            }
            // The variable is set before the first call into the factory, since a change to the
            // environment reaches only later reads.
            qputenv("HLCAM_SIM_CAMERAS", "gevlink@127.0.0.1");
            DeviceCore::SetCameraType(HLCAM_TRANSPORT_ALL);
            QByteArray folder = dir.path().c_str();
            bool opened = false;
            // The loop makes at most ten attempts and ends at the first success.
            for (int round = 0; round < 10 && !opened; ++round) // until the camera answers discovery
                opened = DeviceCore::OpenCameraList(folder.data(), false);
            if (!opened) {
                ADD_FAILURE() << "the camera factory opened no camera";
                return 1;
            }
            DeviceCore* cam = DeviceCore::GetInstance();
            EXPECT_NE(nullptr, dynamic_cast<Orvek521AGDeviceCore*>(cam)) << "the GigE fallback serves it";
            EXPECT_TRUE(cam->IsGigECamera());
            // The size is set before the buffer is allocated and the capture starts, and every
            // frame below is checked against 640x480.
            cam->SetWidth(640);
            cam->SetHeight(480);
            EXPECT_EQ(640, cam->GetWidth());
            EXPECT_EQ(480, cam->GetHeight());

            _tagHLCAM_FRAME frame{};
            EXPECT_TRUE(cam->AllocBuffer(&frame));
            EXPECT_TRUE(cam->StartCapture(0));
            int frames = 0, exact = 0;
            QElapsedTimer live;
            live.start();
            while (live.elapsed() < 2000) { // a live run of 2 s
                // A timeout is not an error here, the loop just tries again. As one wait may last
                // 1000 ms, the run can take nearly 3 s.
                if (!cam->WaitForFrame(&frame, 1000))
                    continue;
                ++frames;
                if (frame.nWidth == 640 && frame.nHeight == 480 && FollowsPattern(frame))
                    ++exact;
            }
            // Without this lower bound a run with no frames would pass the next check, as 0 equals
            // 0.
            EXPECT_GT(frames, 10);
            EXPECT_EQ(frames, exact);
            // The snapshot: the last live frame written again.
            _tagHLCAM_FRAME snapshot{};
            snapshot.nFormat = HLCAM_FORMAT_RAW;
            // The snapshot starts with a null pBuffer and gets no AllocBuffer call, so the pixels
            // checked below are in a buffer that CopyFrame supplied.
            EXPECT_TRUE(cam->CopyFrame(&snapshot));
            // The capture is still running, so equal indexes show that the copy is the frame last
            // handed out and not a newer one.
            EXPECT_EQ(frame.nFrameIndex, snapshot.nFrameIndex);
            EXPECT_EQ(640, snapshot.nWidth);
            EXPECT_EQ(480, snapshot.nHeight);
            EXPECT_TRUE(FollowsPattern(snapshot));
            EXPECT_TRUE(cam->StopCapture());
            DeviceCore::CloseCameraList();
            // EXPECT failures do not leave the lambda, so they are turned into its return code
            // here.
            return ::testing::Test::HasFailure() ? 1 : 0;
        },
        "GigE Vision camera tests");
}
