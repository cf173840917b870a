#pragma once
// The feature detector's device operations. Each guarded runtime call that
// fails is reported in the safeCall form and makes the operation return
// false; the detector then stops using the device. Without CUDA in the build
// every operation fails that way.
#include "akaze/akaze_records.h"
#include "akaze/cudaImage.h"

#include <opencv2/core.hpp>

#include <cstddef>
#include <string>
#include <vector>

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

// Keypoints (Part of Detect_Keypoints): derivatives and response of a
// level; the counter reset; the extrema of a level; the suppression, which
// leaves the kept keypoints at the start of `keypoints` and their number in
// `count`; the strongest `keep` of `count` into `destination`.
bool DetectorResponse(CudaImage& smoothed, CudaImage& lx, CudaImage& ly, int step);
bool ResetPointCounter();
bool CollectExtrema(CudaImage& response, float threshold, int level, int octave, float sizeParameter,
                    KeyRecord* keypoints, int capacity);
bool SuppressNeighbours(KeyRecord* keypoints, KeyRecord* sorted, int* neighbours, int sublevels, int& count);
bool KeepStrongest(KeyRecord* keypoints, int count, int keep, KeyRecord* destination);

// Description: the device copy of the image records, orientations,
// descriptor values and bytes, and the downloads on the detector's stream.
bool UploadComparisonTables();
bool UploadImageRecords(const std::vector<CudaImage>& images, ImageRecord* deviceImages);
bool ComputeOrientations(KeyRecord* keypoints, const ImageRecord* deviceImages, int count);
bool ComputeDescriptors(KeyRecord* keypoints, const ImageRecord* deviceImages, uint8_t* descriptors, float* values,
                        int patternSize, int count);
bool DownloadKeypoints(std::vector<cv::KeyPoint>& keypoints, const KeyRecord* source, int count, void* stream);
bool DownloadDescriptors(cv::Mat& descriptors, const uint8_t* source, int count, void* stream);
void WaitForDownloads(void* stream);
bool CopyRecords(KeyRecord* destination, const KeyRecord* source, int count);
KeyRecord* AllocateRecords(int count);
void FreeRecords(KeyRecord* records);

}  // namespace akaze::device
