// The CUDA transform libraries stay out of a process until the CUDA device
// uses them: linking this library must not load them (their start-up costs
// over a second in every program of the suite).
#include "cuda/device_api.h"

#include "MappedLibrary.h"

#include <gtest/gtest.h>

namespace {

TEST(CudaLibraries, AreOpenedOnlyWhenTheDeviceFirstNeedsThem)
{
#ifndef VISTRAND_HAVE_CUDA
    GTEST_SKIP() << "built without CUDA";
#else
    EXPECT_FALSE(IsLibraryMapped("libcufft"));
    EXPECT_FALSE(IsLibraryMapped("libcublas"));

    // Without a GPU the plan is refused, through the library now loaded.
    deblur::gpu::DeviceApi::Plan plan = nullptr;
    EXPECT_FALSE(deblur::gpu::cudaDevice().createPlan(16, 16, &plan));
    EXPECT_EQ(plan, nullptr);
    EXPECT_TRUE(IsLibraryMapped("libcufft"));
    EXPECT_EQ(deblur::gpu::cudaDevice().isamax(4, nullptr), 0);
#endif
}

}  // namespace
