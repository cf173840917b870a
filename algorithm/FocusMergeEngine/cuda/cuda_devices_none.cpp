/*
 * Stands in for the device survey in builds without CUDA.
 */
#include "cuda_devices.h"

#ifndef VISTRAND_HAVE_CUDA
namespace edfengine {

CudaSurvey surveyCudaDevices()
{
    // A default survey has queryOk false and an empty memory list.
    return CudaSurvey{};
}

}  // namespace edfengine
#endif
