#pragma once
// Survey of the CUDA devices of the machine, used by the device choice.
#include <vector>

namespace edfengine {

struct CudaSurvey {
    bool queryOk = false;            // the runtime answered and found devices
    std::vector<float> memoryMb;     // total global memory per device, bytes >> 20
};

// Asks the CUDA runtime for every device's memory. Without the CUDA toolkit
// in the build, or without a driver, queryOk is false.
CudaSurvey surveyCudaDevices();

}  // namespace edfengine
