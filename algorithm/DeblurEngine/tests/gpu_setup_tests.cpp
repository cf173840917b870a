// Set-up and release of the GPU path on the host stand-in of the device, and
// the choice of the CPU path on this machine, which has no GPU.
#include "DeblurEngine.h"
#include "cuda/device_api.h"
#include "cuda/gpu_setup.h"
#include "workspace.h"

#include <gtest/gtest.h>

#include <string>

using namespace deblur::gpu;

namespace {

class GpuSetUp : public ::testing::Test {
protected:
    void TearDown() override
    {
        deblur::gpu::uinitDeconvCuda();
        uinitDeconv();
    }
};

TEST_F(GpuSetUp, HostDeviceGetsEveryBufferAndPlanAndReallocatesForAnotherSize)
{
    ASSERT_TRUE(initDeconvCuda(hostDevice(), 64, 48, 3, 0, 3, 7));
    EXPECT_EQ(gpuPlanMask(), 0xF);
    const int count = gpuBufferCount();
    EXPECT_EQ(count, 74);  // the staging pair and 72 working buffers
    for (const char* name : {"imgSrcInCH", "PsfCudaH", "LapotfComplexOutCuda", "KcomplexCuda",
                             "PSFprojRealRowOutH", "PSFprojRealRowOutCuda"})
        EXPECT_NE(gpuBuffer(name), nullptr) << name;
    EXPECT_EQ(gpuBuffer("imgSrcInH"), nullptr);

    // The same size again keeps the buffers.
    void* lap = gpuBuffer("LapotfComplexOutCuda");
    ASSERT_TRUE(initDeconvCuda(hostDevice(), 64, 48, 3, 0, 3, 7));
    EXPECT_EQ(gpuBuffer("LapotfComplexOutCuda"), lap);
    EXPECT_EQ(gpuBufferCount(), count);

    // A 16-bit set-up for a larger image starts over with the 16-bit staging pair.
    ASSERT_TRUE(initDeconvCuda(hostDevice(), 128, 96, 1, 1, 3, 9));
    EXPECT_NE(gpuBuffer("imgSrcInH"), nullptr);
    EXPECT_EQ(gpuBuffer("imgSrcInCH"), nullptr);
    // Every buffer is usable at the new size (the sanitizer build checks the bounds).
    auto* lapLarge = static_cast<unsigned char*>(gpuBuffer("LapotfComplexOutCuda"));
    lapLarge[static_cast<size_t>(128 + 62) * (96 + 62) * 8 - 1] = 1;

    deblur::gpu::uinitDeconvCuda();
    EXPECT_EQ(gpuBufferCount(), 0);
    EXPECT_EQ(gpuPlanMask(), 0);
}

TEST_F(GpuSetUp, FailuresNameTheirCause)
{
    struct Case {
        const char* what;
        DeviceApi* device;
        int height;
        int dataType;
        std::vector<std::string> lines;
        int plans;
    };
    const Case cases[] = {
        {"data type 2", &hostDevice(), 64, 2, {"dataType err failed\n", "initCudaSpace failed\n"}, 0},
        {"height 1", &hostDevice(), 1, 0, {"CUFFT error: fftplanHeight1D creation failed\n"}, 0},
        // This machine has no GPU: the first pinned allocation fails.
        {"no GPU, 8-bit", &cudaDevice(), 64, 0, {"imgSrcInCH failed\n", "initCudaSpace failed\n"}, 0},
        {"no GPU, 16-bit", &cudaDevice(), 64, 1, {"imgSrcInH failed\n", "initCudaSpace failed\n"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::internal::CaptureStdout();
        EXPECT_FALSE(initDeconvCuda(*c.device, c.height, 64, 1, c.dataType, 3, 7));
        const std::string out = testing::internal::GetCapturedStdout();
        std::string expected;
        for (const auto& line : c.lines)
            expected += line;
        EXPECT_EQ(out, expected);
        EXPECT_EQ(gpuPlanMask(), c.plans);
        deblur::gpu::uinitDeconvCuda();
    }
}

TEST_F(GpuSetUp, InitDeconvChoosesTheCpuPathAndSaysWhy)
{
    testing::internal::CaptureStdout();
    ASSERT_TRUE(initDeconv(64, 64, 1, 0, 1, 7));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "imgSrcInCH failed\ninitCudaSpace failed\n");
    EXPECT_TRUE(deblur::workspace().ready);
}

}  // namespace
