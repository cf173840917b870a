#include "cuda_devices.h"

#ifndef VISTRAND_HAVE_CUDA
namespace algo {

CudaSurvey surveyCudaDevices()
{
    return CudaSurvey{};
}

}  // namespace algo
#endif
