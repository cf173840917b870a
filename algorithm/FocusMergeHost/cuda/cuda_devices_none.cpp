/*
 * Without VISTRAND_HAVE_CUDA, the device survey returns a value-initialised result.
 */
#include "cuda_devices.h"

#ifndef VISTRAND_HAVE_CUDA
namespace edf {

CudaSurvey surveyCudaDevices()
{
    return CudaSurvey{};
}

}  // namespace edf
#endif
