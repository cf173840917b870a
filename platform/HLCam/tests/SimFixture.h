// Test fixture: starts the SDK with small simulated cameras in a private
// configuration folder, and helpers to capture frames through the C interface.
#pragma once

#include "HLCam.h"

#include <gtest/gtest.h>
#include <opencv2/core.hpp>

#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>

namespace hlcamtest {

// Index of each camera in kCameras.
enum Cam { kMono = 0, kColour, kGigE, kCxp, kCameraLink, kRtsp, kFocus, kRolling };

// The longest a test waits for something it expects of the capture thread
// (a frame, a callback, a close). The wait ends as soon as it happens, within
// milliseconds on an idle machine; a sanitizer build on a loaded machine may
// take many seconds to render a full-size frame. Waits that expect nothing to
// happen keep their own short time-outs.
constexpr int kExpectedWaitMs = 60000;

inline const char* kCameras =
    "orvek880:256x256,vantor8:256x192,ze990gige:320x256,pemba7302:256x192,"
    "pw7362mcl:128x128,brisel5krtsp:160x120,vantoraf12:160x120,orvek520bsiv3:128x128";

class SimSdk : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::filesystem::temp_directory_path() /
                  ("hlcam-test-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        ::setenv("HLCAM_SIM_CAMERAS", kCameras, 1);
        ::unsetenv("HLCAM_SIM_DRIFT");
        ASSERT_EQ(HLCAM_OK, HLCAM_Api_Config(HLCAM_API_TRANSPORTS, HLCAM_TRANSPORT_ALL));
        folderText_ = folder_.string();
        HLCAM_INIT init{0, folderText_.c_str()};
        ASSERT_EQ(HLCAM_OK, HLCAM_Api_Init(&init, 1000));
        count_ = init.nCameraCount;
    }

    void TearDown() override
    {
        HLCAM_Api_Uninit();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    HLCAM Open(int index)
    {
        HLCAM cam{index, nullptr};
        EXPECT_EQ(HLCAM_OK, HLCAM_Dev_Open(&cam));
        return cam;
    }

    // A capture buffer for the largest frame of a camera, with room for the
    // histograms behind the pixels and the histogram pointer set.
    static std::vector<unsigned char> MakeBuffer(size_t maxImage)
    {
        std::vector<unsigned char> buf(HLCAM_HEADER_SIZE + maxImage + HLCAM_HISTOGRAM_BYTES + 64, 0);
        unsigned char* hist = buf.data() + HLCAM_HEADER_SIZE + maxImage;
        hist += (4 - reinterpret_cast<uintptr_t>(hist) % 4) % 4;
        std::memcpy(buf.data() + HLCAM_HDR_HISTOGRAM_PTR, &hist, sizeof hist);
        return buf;
    }

    static void Attach(HLCAM& cam, std::vector<unsigned char>& buf)
    {
        ASSERT_EQ(HLCAM_OK, HLCAM_Buf_Attach(&cam, buf.data(), int(buf.size())));
    }

    static int Grab(HLCAM& cam, HLCAM_FRAME& f, int format = HLCAM_FORMAT_PROCESSED,
                    int timeoutMs = kExpectedWaitMs)
    {
        std::memset(&f, 0, sizeof f);
        f.nFormat = uint8_t(format);
        return HLCAM_Buf_WaitForFrame(&cam, &f, timeoutMs);
    }

    // The pixels of a delivered frame, without copying.
    static cv::Mat Pixels(const HLCAM_FRAME& f)
    {
        const int type = CV_MAKETYPE(f.nElemBytes == 2 ? CV_16U : CV_8U, f.nChannels);
        return cv::Mat(f.nHeight, f.nWidth, type, f.pBuffer + f.nHeaderSize, f.nWidthStep);
    }

    static double Mean(const HLCAM_FRAME& f)
    {
        const cv::Scalar m = cv::mean(Pixels(f));
        double s = 0;
        for (int c = 0; c < f.nChannels; ++c)
            s += m[c];
        return s / f.nChannels;
    }

    std::filesystem::path folder_;
    std::string folderText_;
    int count_ = 0;
};

} // namespace hlcamtest
