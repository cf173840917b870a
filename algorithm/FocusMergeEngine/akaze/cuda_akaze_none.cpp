// Without CUDA in the build the detector gets no device memory: its block
// allocation fails as on a machine without GPU, and nothing else is reached.
#ifndef VISTRAND_HAVE_CUDA
#include "akaze/akaze_report.h"
#include "akaze/cuda_akaze.h"

namespace akaze::device {

namespace {
const char kNoRuntime[] = "CUDA is not part of this build";
}

bool AllocateLevelBlock(size_t, float**)
{
    reportSafeCall("cuda_akaze", 513, kNoRuntime);
    return false;
}
void ReleaseLevelMemory(float*) {}
void* CreateDownloadStream() { return nullptr; }
void DestroyDownloadStream(void*) {}
std::string PendingError() { return kNoRuntime; }
bool ContrastPercentile(CudaImage&, CudaImage&, CudaImage&, float, int, float&) { return false; }
bool GaussianSmooth(CudaImage&, CudaImage&, CudaImage&, double, int) { return false; }
bool SeparableFilter(CudaImage&, CudaImage&, CudaImage&, int, double) { return false; }
bool CopyLevel(CudaImage&, CudaImage&) { return false; }
bool HalveLevel(CudaImage&, CudaImage&) { return false; }
bool ComputeConductivity(CudaImage&, CudaImage&, int, float) { return false; }
bool DiffusionStep(CudaImage&, CudaImage&, CudaImage&, float) { return false; }

}  // namespace akaze::device

CudaImage::~CudaImage() { pixels = nullptr; }

float UploadGray(CudaImage&, cv::Mat, int) { return 0.0f; }
#endif
