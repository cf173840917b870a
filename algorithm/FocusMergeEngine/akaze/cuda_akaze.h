#pragma once
// The feature detector's device operations. Each guarded runtime call that
// fails is reported in the safeCall form and makes the operation return
// false; the detector then stops using the device. Without CUDA in the build
// every operation fails that way.
#include "akaze/cudaImage.h"

#include <cstddef>
#include <string>

namespace akaze::device {

// One block of at least units x 4 bytes (pitched rows of 4096 bytes).
bool AllocateLevelBlock(size_t units, float** block);
void ReleaseLevelMemory(float* block);
// The stream of the downloads; nullptr when it cannot be made.
void* CreateDownloadStream();
void DestroyDownloadStream(void* stream);
// Waits for the device; the pending error's text, empty when there is none.
std::string PendingError();

bool ContrastPercentile(CudaImage& image, CudaImage& work, CudaImage& smoothed, float percentile, int bins,
                        float& contrastFactor);
bool GaussianSmooth(CudaImage& source, CudaImage& destination, CudaImage& temporary, double variance, int size);
bool SeparableFilter(CudaImage& source, CudaImage& destination, CudaImage& temporary, int radius, double variance);
bool CopyLevel(CudaImage& source, CudaImage& destination);
bool HalveLevel(CudaImage& source, CudaImage& destination);
bool ComputeConductivity(CudaImage& smoothed, CudaImage& conductivity, int type, float contrastFactor);
bool DiffusionStep(CudaImage& image, CudaImage& conductivity, CudaImage& work, float tau);

}  // namespace akaze::device
