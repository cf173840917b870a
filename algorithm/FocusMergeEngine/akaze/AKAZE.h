#pragma once
// The GPU feature detector of the registration: sized once for one image
// size, it builds the nonlinear scale space of an 8-bit image in one device
// memory block laid out at creation.
//
// The device-wide symbols (Gaussian taps, counters, histogram) are shared by
// every detector of the library: two detectors must never work at the same
// time, and one detector is not re-entrant.
#include "akaze/akaze_plan.h"
#include "akaze/cudaImage.h"

#include <opencv2/core.hpp>

#include <vector>

class FOCUSMERGEENGINE_EXPORT AKAZECU {
public:
    // Prints its line, copies the options and allocates everything.
    explicit AKAZECU(const DetectorOptions& options);
    ~AKAZECU();
    AKAZECU(const AKAZECU&) = delete;
    AKAZECU& operator=(const AKAZECU&) = delete;

    // The levels, the diffusion schedule and the device block. Called once,
    // by the constructor.
    void Allocate_Memory_Evolution();

    // The scale space of `image` (a continuous 8-bit matrix of the
    // detector's size): 0, or -1 when the detector has no levels or no
    // device memory.
    int Generate_Scale_Space(const cv::Mat& image);

    // Keypoints of the current scale space: the kept ones at the start of
    // the keypoint buffer and their number in keypointCount().
    void Detect_Keypoints();
    // The strongest 3072 keypoints with their 61-byte descriptors, row k
    // belonging to keypoint k. The keypoints keep the angle they had before
    // their orientation was computed (only their positions are used).
    void Describe_Keypoints(std::vector<cv::KeyPoint>& keypoints, cv::Mat& descriptors);
    int keypointCount() const { return keypointCount_; }

    // A device call failed (reported in the safeCall form): the detector no
    // longer uses the device and the caller takes the CPU.
    bool failed() const { return failed_; }
    const DetectorOptions& options() const { return options_; }
    const std::vector<ScaleLevel>& levels() const { return levels_; }
    const std::vector<int>& stepCounts() const { return stepCounts_; }
    const std::vector<std::vector<float>>& stepSizes() const { return stepSizes_; }
    const LevelMemoryPlan& memoryPlan() const { return plan_; }
    // The record of octave o, sublevel s, role k (0 evolving, 1 smoothed,
    // 2 and 3 derivatives; of sublevel 0 also the diffusion work and
    // conductivity images).
    CudaImage& slot(int octave, int sublevel, int role);

private:
    DetectorOptions options_;
    std::vector<ScaleLevel> levels_;
    std::vector<int> stepCounts_;               // per level, 0 for the first
    std::vector<std::vector<float>> stepSizes_;  // per level, empty for the first
    bool reorder_ = true;
    std::vector<CudaImage> images_;
    LevelMemoryPlan plan_;
    float* block_ = nullptr;
    void* deviceImages_ = nullptr;
    void* keypoints_ = nullptr;
    void* sortedKeypoints_ = nullptr;
    void* descriptors_ = nullptr;
    void* values_ = nullptr;
    void* neighbours_ = nullptr;
    cv::Mat descriptorHeader_;
    int keypointCount_ = 0;
    void* stream_ = nullptr;
    bool failed_ = false;
};
