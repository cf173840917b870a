/*
 * In a build without the toolkit, the device survey returns a value-initialised result.
 */
#include "cuda_devices.h"

#ifndef VISTRAND_HAVE_CUDA
namespace tile {

CudaSurvey surveyCudaDevices()
{
    return CudaSurvey{};
}

}  // namespace tile
#endif
