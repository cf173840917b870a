// The CUDA transform libraries stay out of a process until the CUDA device
// uses them: linking this library must not load them (their start-up costs
// over a second in every program of the suite).
#include "cuda/device_api.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

bool mapped(const std::string& library)
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find(library) != std::string::npos)
            return true;
    return false;
}

TEST(CudaLibraries, AreOpenedOnlyWhenTheDeviceFirstNeedsThem)
{
#ifndef VISTRAND_HAVE_CUDA
    GTEST_SKIP() << "built without CUDA";
#else
    EXPECT_FALSE(mapped("libcufft"));
    EXPECT_FALSE(mapped("libcublas"));

    // Without a GPU the plan is refused, through the library now loaded.
    deblur::gpu::DeviceApi::Plan plan = nullptr;
    EXPECT_FALSE(deblur::gpu::cudaDevice().createPlan(16, 16, &plan));
    EXPECT_EQ(plan, nullptr);
    EXPECT_TRUE(mapped("libcufft"));
    EXPECT_EQ(deblur::gpu::cudaDevice().isamax(4, nullptr), 0);
#endif
}

}  // namespace
