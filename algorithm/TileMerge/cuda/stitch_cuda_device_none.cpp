// The CUDA device of the stitching flow in a build without the toolkit.
#include "stitch_cuda_device.h"

#ifndef VISTRAND_HAVE_CUDA
namespace tile {

std::unique_ptr<StitchDevice> makeCudaStitchDevice(const std::vector<CudaStitchBuffer>&, const std::vector<void*>&,
                                                   int, int, int)
{
    return nullptr;
}

}  // namespace tile
#endif
