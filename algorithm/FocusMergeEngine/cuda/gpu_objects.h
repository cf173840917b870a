#pragma once
// The engine's GPU objects. This build has no CUDA fusion yet: the device
// test never selects the GPU, and the fusion class only gives the engine's
// owning pointer a complete type.
class EDFCudaV3 {
public:
    EDFCudaV3() = default;
    EDFCudaV3(const EDFCudaV3&) = delete;
    EDFCudaV3& operator=(const EDFCudaV3&) = delete;
};

// The feature detector.
#include "akaze/AKAZE.h"

namespace edfengine {
// True once the CUDA fusion and detector are part of the build.
constexpr bool kGpuPathBuilt = false;
}  // namespace edfengine
