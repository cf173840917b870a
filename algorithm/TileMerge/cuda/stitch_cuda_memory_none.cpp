// Device memory of the CUDA stitching path in a build without the toolkit.
#include "stitch_cuda_memory.h"

#ifndef VISTRAND_HAVE_CUDA
namespace tile::cudamem {

void* allocateDevice(size_t, std::string* error)
{
    *error = "built without CUDA";
    return nullptr;
}

void* allocatePageLocked(size_t, std::string* error)
{
    *error = "built without CUDA";
    return nullptr;
}

void freeDevice(void*) {}
void freePageLocked(void*) {}

}  // namespace tile::cudamem
#endif
