#pragma once
// The engine's GPU objects. This build has no CUDA fusion or feature
// detector yet: the device test never selects the GPU, and these classes only
// give the engine's owning pointers a complete type.
class EDFCudaV3 {
public:
    EDFCudaV3() = default;
    EDFCudaV3(const EDFCudaV3&) = delete;
    EDFCudaV3& operator=(const EDFCudaV3&) = delete;
};

class AKAZECU {
public:
    AKAZECU() = default;
    AKAZECU(const AKAZECU&) = delete;
    AKAZECU& operator=(const AKAZECU&) = delete;
};

namespace edfengine {
// True once the CUDA fusion and detector are part of the build.
constexpr bool kGpuPathBuilt = false;
}  // namespace edfengine
