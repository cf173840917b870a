// A build without CUDA has no fusion device.
#include "cuda/fuse_device.h"

#ifndef VISTRAND_HAVE_CUDA
namespace fuse {

std::unique_ptr<FuseDevice> MakeCudaFuseDevice()
{
    return nullptr;
}

}  // namespace fuse
#endif
