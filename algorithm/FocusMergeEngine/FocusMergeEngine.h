#pragma once
// Two-image focus merging (extended depth of field) with optional
// registration of the second image onto the first.
//
// A caller creates an engine, calls EDF once per image pair of a stack and
// destroys the engine. The first call fixes the device (GPU or CPU) for the
// engine's life. The engine is used from one thread at a time; it has no
// locks. Errors never leave EDF as exceptions: a refused or failed call
// prints its reason and leaves `out` untouched.

#include "focusmergeengine_export.h"

#include <opencv2/core.hpp>

#include <memory>
#include <vector>

class EDFCudaV3;  // GPU fusion context of the CUDA path
class AKAZECU;    // GPU feature detector of the CUDA path

class FOCUSMERGEENGINE_EXPORT FocusMergeEngine {
public:
    FocusMergeEngine();
    // Copies carry the device choice, the accumulated transform and the
    // reference features, but never the GPU context or detector of their
    // source: a copy of a GPU engine builds its own at its next call.
    FocusMergeEngine(const FocusMergeEngine& other);
    FocusMergeEngine& operator=(const FocusMergeEngine& other);
    ~FocusMergeEngine();

    // Merges b into a (8-bit, 1 or 3 channels in blue-green-red order, same
    // size and type, smaller side at least 32 pixels). a is the frame of
    // reference; with `match`, b is first registered onto it. The pixels of a
    // and b are only read. On the CPU path `out` is (re)allocated; on the GPU
    // path the merged pixels go into out's buffer when the caller allocated
    // it with a's size and type (continuous), else out is allocated.
    // `useCuda` allows the GPU and counts only at the first call; when the
    // GPU cannot be set up or fails, the engine takes the CPU from then on.
    void EDF(cv::Mat a, cv::Mat b, cv::Mat& out, bool match, bool useCuda);

private:
    bool IsCudaUsable();
    void Init(const cv::Mat& a);
    void CudaEDF(cv::Mat a, cv::Mat b, cv::Mat& out, bool match);
    void CpuEDF(cv::Mat a, cv::Mat b, cv::Mat& out, bool match);
    int AlgExcCudaEDF(cv::Mat a, cv::Mat b, cv::Mat& out);
    int AlgExcCudaMatchEDF(cv::Mat a, cv::Mat b, cv::Mat& out);
    int Runakaze(void* detector, cv::Mat a, cv::Mat b, cv::Mat& transform,
                 std::vector<cv::KeyPoint>& referenceKeypoints, cv::Mat& referenceDescriptors);
    void copyStateFrom(const FocusMergeEngine& other);
    void fallBackToCpu(const char* reason);

    bool initialised_ = false;
    bool match_ = false;
    bool useCuda_ = false;
    std::unique_ptr<EDFCudaV3> gpu_;     // owned; created at the first GPU call
    int levels_ = 0;
    std::unique_ptr<AKAZECU> detector_;  // owned; created at the first GPU call
    cv::Mat transform_;                  // accumulated homography, 3x3 CV_64F
    std::vector<cv::KeyPoint> referenceKeypoints_;
    cv::Mat referenceDescriptors_;
    cv::Size firstSize_;
    int firstType_ = -1;
    cv::Mat warped_;  // the registered second image of the GPU path
};

extern "C" {
// Asks switchable-graphics drivers to run the process's CUDA work on the
// discrete GPU.
FOCUSMERGEENGINE_EXPORT extern int NvOptimusEnablementCuda;
}
