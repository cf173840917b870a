// Without CUDA in the build the detector gets no device memory: its block
// allocation fails as on a machine without GPU, and nothing else is reached.
#ifndef VISTRAND_HAVE_CUDA
#include "akaze/akaze_report.h"
#include "akaze/cuda_akaze.h"

namespace akaze::device {

namespace {
const char kNoRuntime[] = "CUDA is not part of this build";
}

// Reports the failure once and leaves the block pointer unwritten, so callers must go by the
// return value and not by the pointer.
bool AllocateLevelBlock(size_t, float**)
{
    reportSafeCall("cuda_akaze", 513, kNoRuntime);
    return false;
}
void ReleaseLevelMemory(float*) {}
// The null stream is the failure value the header promises, and the stream functions below accept
// it by ignoring their argument.
void* CreateDownloadStream() { return nullptr; }
void DestroyDownloadStream(void*) {}
// Never empty, so a caller that asks always sees an error.
std::string PendingError() { return kNoRuntime; }
// From here on, operations return false without a report of their own and, except where noted,
// leave their output arguments as they were.
bool ContrastPercentile(CudaImage&, CudaImage&, CudaImage&, float, int, float&) { return false; }
bool GaussianSmooth(CudaImage&, CudaImage&, CudaImage&, double, int) { return false; }
bool SeparableFilter(CudaImage&, CudaImage&, CudaImage&, int, double) { return false; }
bool CopyLevel(CudaImage&, CudaImage&) { return false; }
bool HalveLevel(CudaImage&, CudaImage&) { return false; }
bool ComputeConductivity(CudaImage&, CudaImage&, int, float) { return false; }
bool DiffusionStep(CudaImage&, CudaImage&, CudaImage&, float) { return false; }
bool DetectorResponse(CudaImage&, CudaImage&, CudaImage&, int) { return false; }
bool ResetPointCounter() { return false; }
bool CollectExtrema(CudaImage&, float, int, int, float, KeyRecord*, int) { return false; }
bool SuppressNeighbours(KeyRecord*, KeyRecord*, int*, int, int& count)
{
    // Zero, so a caller that reads the count despite the failure finds no keypoints to loop over.
    count = 0;
    return false;
}
bool KeepStrongest(KeyRecord*, int, int, KeyRecord*) { return false; }
bool UploadComparisonTables() { return false; }
bool UploadImageRecords(const std::vector<CudaImage>&, ImageRecord*) { return false; }
bool ComputeOrientations(KeyRecord*, const ImageRecord*, int) { return false; }
bool ComputeDescriptors(KeyRecord*, const ImageRecord*, uint8_t*, float*, int, int) { return false; }
bool DownloadKeypoints(std::vector<cv::KeyPoint>& keypoints, const KeyRecord*, int, void*)
{
    // Drops keypoints left from an earlier image, so old results cannot pass for new ones.
    keypoints.clear();
    return false;
}
bool DownloadDescriptors(cv::Mat& descriptors, const uint8_t*, int, void*)
{
    // No rows, but still the 61 byte columns of a descriptor, so code that checks the width keeps
    // working.
    descriptors = cv::Mat(0, 61, CV_8U);
    return false;
}
void WaitForDownloads(void*) {}
bool CopyRecords(KeyRecord*, const KeyRecord*, int) { return false; }
KeyRecord* AllocateRecords(int) { return nullptr; }
void FreeRecords(KeyRecord*) {}

}  // namespace akaze::device

// Frees nothing, even when ownsPixels is set, because this build never allocates pixels; only this
// record's pointer is cleared.
CudaImage::~CudaImage() { pixels = nullptr; }

float UploadGray(CudaImage&, cv::Mat, int) { return 0.0f; }
#endif
