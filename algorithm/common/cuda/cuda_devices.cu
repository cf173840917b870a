#include "cuda_devices.h"

#include <cuda_runtime.h>

namespace algo {

CudaSurvey surveyCudaDevices()
{
    CudaSurvey survey;
    if (surveyFromEnvironment(&survey))
        return survey;
    int count = 0;
    if (cudaGetDeviceCount(&count) != cudaSuccess || count <= 0) {
        cudaGetLastError();  // clear the sticky error of a machine without a driver
        return survey;
    }
    for (int i = 0; i < count; ++i) {
        cudaDeviceProp prop{};
        if (cudaGetDeviceProperties(&prop, i) != cudaSuccess)
            return CudaSurvey{};
        survey.memoryMb.push_back(static_cast<float>(prop.totalGlobalMem >> 20));
    }
    survey.queryOk = true;
    return survey;
}

}  // namespace algo
