#pragma once
// Survey of the CUDA devices of the machine, used by the device choice of
// every CUDA path.
#include <vector>

namespace algo {

struct CudaSurvey {
    bool queryOk = false;            // the runtime answered and found devices
    std::vector<float> memoryMb;     // total global memory per device, bytes >> 20
};

// Asks the CUDA runtime for every device's memory. Without the CUDA toolkit
// in the build, or without a driver, queryOk is false.
//
// For tests on machines without a GPU the environment variable
// VISTRAND_CUDA_SURVEY replaces the query when set: "none" (no device) or
// the devices' memory in MB separated by commas ("8192,2048"). A value that
// is neither counts as no device.
CudaSurvey surveyCudaDevices();

// The survey given by VISTRAND_CUDA_SURVEY; false when it is not set.
bool surveyFromEnvironment(CudaSurvey* survey);

// Outcome of the memory check that precedes every CUDA path.
enum class CudaMemory {
    NoDevice,  // no toolkit, driver or device
    TooSmall,  // a device has less than 4096 MB
    Enough,    // every device has at least 4096 MB
};

// Surveys the devices and checks their memory in device order. Writes
// "have no cuda device" to the standard-output channel when there is none,
// and the memory line of each device that passes (the label "video memory
// size:" in the GBK code page, then "<MB> MB") until one has too little.
CudaMemory checkCudaDeviceMemory();

}  // namespace algo
