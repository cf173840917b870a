// The device side of the CUDA stack merge in a build without the CUDA toolkit.
#include "edf_cuda_device.h"

#ifndef VISTRAND_HAVE_CUDA
namespace edf::cudadev {

bool allocate(const GpuGeometry&, std::string* error)
{
    *error = "built without CUDA";
    return false;
}

void release() {}

bool merge(const GpuGeometry&, const unsigned char*, const unsigned char*, unsigned char*, std::string* error)
{
    *error = "built without CUDA";
    return false;
}

}  // namespace edf::cudadev
#endif
