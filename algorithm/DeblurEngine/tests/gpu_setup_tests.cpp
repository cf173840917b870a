// Set-up and release of the GPU path on the host stand-in of the device, and
// the choice of the CPU path on this machine, which has no GPU.
#include "DeblurEngine.h"
#include "cuda/device_api.h"
#include "cuda/gpu_setup.h"
#include "cuda/gpu_spectral.h"
#include "primitives.h"
#include "workspace.h"
#include "log_capture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using namespace deblur::gpu;

namespace {

class GpuSetUp : public ::testing::Test {
protected:
    void TearDown() override
    {
        deblur::gpu::uinitDeconvCuda();
        uinitDeconv();
        ::unsetenv("VISTRAND_DEBLUR_REFERENCE");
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
        fixture::CaptureOutput();
        EXPECT_FALSE(initDeconvCuda(*c.device, c.height, 64, 1, c.dataType, 3, 7));
        const std::string out = fixture::GetCapturedOutput();
        std::string expected;
        for (const auto& line : c.lines)
            expected += line;
        EXPECT_EQ(out, expected);
        EXPECT_EQ(gpuPlanMask(), c.plans);
        deblur::gpu::uinitDeconvCuda();
    }
}

TEST_F(GpuSetUp, ImagesTheBordersCannotHoldNeverReachTheGpuSetUp)
{
    fixture::CaptureOutput();
    EXPECT_FALSE(initDeconv(16, 64, 1, 0, 1, 7));
    EXPECT_FALSE(initDeconv(64, 64, 1, 0, 1, 64));
    EXPECT_EQ(fixture::GetCapturedOutput(), "");
    EXPECT_EQ(gpuBufferCount(), 0);
}

TEST_F(GpuSetUp, InitDeconvChoosesTheCpuPathAndSaysWhy)
{
    // This machine has no GPU; a survey naming no device stands for one
    // without a GPU on a machine that has one.
    for (const char* survey : {static_cast<const char*>(nullptr), "none"}) {
        SCOPED_TRACE(survey ? survey : "real runtime");
        if (survey)
            ::setenv("VISTRAND_CUDA_SURVEY", survey, 1);
        fixture::CaptureOutput();
        ASSERT_TRUE(initDeconv(64, 64, 1, 0, 1, 7));
        const std::string out = fixture::GetCapturedOutput();
        ::unsetenv("VISTRAND_CUDA_SURVEY");
        EXPECT_EQ(out, "imgSrcInCH failed\ninitCudaSpace failed\n");
        EXPECT_TRUE(deblur::workspace().ready);
        // The calculation runs on the CPU path.
        std::vector<uint8_t> in(64 * 64, 80), result(in.size());
        initStopFlagAndPer();
        fixture::CaptureOutput();
        EXPECT_TRUE(deconvCalc(in.data(), 0, 1, 64, 64, result.data()));
        fixture::GetCapturedOutput();
        uinitDeconv();
    }
}

}  // namespace

namespace {

TEST_F(GpuSetUp, TransferFunctionsOnTheHostDeviceEqualTheCpuOnes)
{
    const int h = 40;
    const int w = 48;
    // The CPU path's straight run, whose whole-array transforms are the
    // device's.
    ::setenv("VISTRAND_DEBLUR_REFERENCE", "1", 1);
    ASSERT_TRUE(initDeconv(h, w, 1, 0, 0, 9));
    ASSERT_TRUE(deblur::gpu::initDeconvCuda(hostDevice(), h, w, 1, 0, 0, 9));
    deblur::Workspace& ws = deblur::workspace();
    auto* lap = static_cast<Complex*>(gpuBuffer("LapotfComplexOutCuda"));
    auto* psfBack = static_cast<float*>(gpuBuffer("debOutCuda"));
    const float laplacian[9] = {0, -1, 0, -1, 4, -1, 0, -1, 0};
    std::vector<float> asymmetric(49);
    for (size_t i = 0; i < asymmetric.size(); ++i)
        asymmetric[i] = static_cast<float>((i * 37) % 11) / 11.0f;
    struct Case {
        const char* what;
        const float* kernel;
        int k;
    };
    for (const Case& c : {Case{"laplacian", laplacian, 3}, Case{"asymmetric 7 x 7", asymmetric.data(), 7}}) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(deblur::psf2otf(ws, c.kernel, c.k, h, w, ws.b.Kcomplex));
        ASSERT_TRUE(psf2otfCuda(hostDevice(), hostKernels(), c.kernel, gpuPlan(3), c.k, h, w, lap));
        for (int i = 0; i < h * w; ++i) {
            ASSERT_EQ(lap[i].re, ws.b.Kcomplex[i].re) << i;
            ASSERT_EQ(lap[i].im, ws.b.Kcomplex[i].im) << i;
        }
        // And back: the kernel around the origin, as the CPU otf2psf gives it.
        std::vector<float> cpuBack(static_cast<size_t>(c.k) * c.k);
        ASSERT_TRUE(deblur::otf2psf(ws, h, w, c.k, cpuBack.data()));
        ASSERT_TRUE(otf2psfCuda(hostDevice(), hostKernels(), lap, gpuPlan(3), h, w, c.k, psfBack));
        for (int i = 0; i < c.k * c.k; ++i) {
            EXPECT_EQ(psfBack[i], cpuBack[i]) << i;
            EXPECT_NEAR(psfBack[i], c.kernel[i], 1e-5) << i;
        }
    }
}

}  // namespace
