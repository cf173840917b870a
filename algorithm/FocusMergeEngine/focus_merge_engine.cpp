/*
 * Merges two images of equal size and type into one, on the GPU when it is usable and on the CPU
 * otherwise, and can first register the second image. EDF checks the pair, picks the device and
 * builds the GPU objects on the first accepted call, then hands over to CudaEDF or CpuEDF. Both
 * paths share the accumulated transform and the reference features, which carry over from call to
 * call, so the order of calls matters when matching. A failure status from the GPU path moves the
 * engine to the CPU, for later calls too.
 */
#include "FocusMergeEngine.h"

#include "common/cuda/cuda_devices.h"
#include "common/log_channels.h"
#include "cpu_fusion.h"
#include "cuda/gpu_objects.h"
#include "gpu_registration.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>

int NvOptimusEnablementCuda = 1;

namespace {

constexpr int kMinSide = 32;  // one pyramid level needs min(rows, cols) / 16 >= 2

// Empty text when the pair can be merged, else the reason.
std::string checkPair(const cv::Mat& a, const cv::Mat& b)
{
    if (a.empty() || b.empty())
        return "empty input image";
    if (a.size() != b.size() || a.type() != b.type())
        return "input images differ in size or type";
    if (a.type() != CV_8UC1 && a.type() != CV_8UC3)
        return "input images must be 8-bit with 1 or 3 channels";
    if (std::min(a.rows, a.cols) < kMinSide)
        return "input images are too small for one pyramid level (smaller side below 32 pixels)";
    return {};
}

}  // namespace

FocusMergeEngine::FocusMergeEngine() = default;

FocusMergeEngine::FocusMergeEngine(const FocusMergeEngine& other)
{
    copyStateFrom(other);
}

FocusMergeEngine& FocusMergeEngine::operator=(const FocusMergeEngine& other)
{
    // Without this test, assigning an engine to itself would release its own context and detector.
    if (this != &other) {
        detector_.reset();
        gpu_.reset();
        copyStateFrom(other);
    }
    return *this;
}

FocusMergeEngine::~FocusMergeEngine()
{
    detector_.reset();
    gpu_.reset();
}

void FocusMergeEngine::copyStateFrom(const FocusMergeEngine& other)
{
    match_ = other.match_;
    useCuda_ = other.useCuda_;
    levels_ = other.levels_;
    // A GPU engine's copy builds its own context and detector at its next
    // call; a CPU engine's copy has nothing to build.
    initialised_ = other.initialised_ && !other.useCuda_;
    // Copying a cv::Mat shares its pixels, so the transform and descriptors are cloned to keep the
    // two engines independent.
    transform_ = other.transform_.clone();
    referenceKeypoints_ = other.referenceKeypoints_;
    referenceDescriptors_ = other.referenceDescriptors_.clone();
    firstSize_ = other.firstSize_;
    firstType_ = other.firstType_;
}

void FocusMergeEngine::EDF(cv::Mat a, cv::Mat b, cv::Mat& out, bool match, bool useCuda)
{
    try {
        const std::string problem = checkPair(a, b);
        if (!problem.empty()) {
            algo::stdoutLine("EDF refused: " + problem);
            return;
        }
        // Only a GPU engine is tied to its first size; the CPU path works out its level count anew
        // on each call.
        if (initialised_ && useCuda_ && (a.size() != firstSize_ || a.type() != firstType_)) {
            algo::stdoutLine("EDF refused: the GPU buffers were sized for another image size or type");
            return;
        }
        // Init reads match_, so it is set first.
        match_ = match;
        if (!initialised_) {
            // The device is chosen here and kept: while initialised_ is set, a later useCuda
            // argument has no effect.
            useCuda_ = useCuda ? IsCudaUsable() : false;
            Init(a);
        }
        if (useCuda_)
            CudaEDF(a, b, out, match);
        else
            CpuEDF(a, b, out, match);
    } catch (const std::exception& e) {
        algo::stdoutLine(std::string("EDF failed: ") + e.what());
    } catch (...) {
        algo::stdoutLine("EDF failed");
    }
}

bool FocusMergeEngine::IsCudaUsable()
{
    // The device test comes first, so the message below appears only where a device has enough
    // memory.
    if (algo::checkCudaDeviceMemory() != algo::CudaMemory::Enough)
        return false;
    if (!edfengine::kGpuPathBuilt) {
        algo::debugOutput("CUDA fusion not built, using the CPU");
        return false;
    }
    return true;
}

void FocusMergeEngine::Init(const cv::Mat& a)
{
    initialised_ = true;
    firstSize_ = a.size();
    firstType_ = a.type();
    if (useCuda_) {
        levels_ = std::min(edfengine::levelsFor(a.rows, a.cols), 10);
        gpu_ = std::make_unique<EDFCudaV3>(a.rows, a.cols, a.channels(), levels_);
        // The detector is built only once the fusion buffers exist, and either failure leaves no
        // GPU object behind.
        if (!gpu_->ok()) {
            fallBackToCpu("the GPU fusion buffers could not be allocated");
        } else {
            detector_ = std::make_unique<AKAZECU>(DetectorOptions::forImage(a.cols, a.rows));
            if (detector_->failed())
                fallBackToCpu("the GPU feature detector could not be set up");
        }
    }
    // A transform taken over from a copied engine is kept; only an empty one becomes the identity.
    if (match_ && transform_.empty())
        transform_ = cv::Mat::eye(3, 3, CV_64F);
}

void FocusMergeEngine::fallBackToCpu(const char* reason)
{
    algo::stdoutLine(std::string("EDF: ") + reason + ", using the CPU");
    // Later calls see this and go to CpuEDF, as initialised_ stays set.
    useCuda_ = false;
    detector_.reset();
    gpu_.reset();
    // The device detector's descriptors do not match the CPU detector's.
    referenceKeypoints_.clear();
    referenceDescriptors_.release();
}

void FocusMergeEngine::CudaEDF(cv::Mat a, cv::Mat b, cv::Mat& out, bool match)
{
    algo::debugOutput(match ? "AlgExcCudaMatchEDF" : "AlgExcCudaEDF");
    // Fuse gets bare data pointers without a row step, so rows must follow one another without
    // gaps.
    const cv::Mat ca = a.isContinuous() ? a : a.clone();
    const cv::Mat cb = b.isContinuous() ? b : b.clone();
    // A buffer of another size or type would be overrun.
    if (out.size() != a.size() || out.type() != a.type() || !out.isContinuous())
        out = cv::Mat(a.size(), a.type());
    const int result = match ? AlgExcCudaMatchEDF(ca, cb, out) : AlgExcCudaEDF(ca, cb, out);
    if (result != 0) {
        // The pair is merged again from the caller's images. MatchAndFuse has put the transform
        // back by then, so CpuEDF does not start from a transform that already holds this pair's
        // step.
        fallBackToCpu("the GPU path failed");
        CpuEDF(a, b, out, match);
    }
}

void FocusMergeEngine::CpuEDF(cv::Mat a, cv::Mat b, cv::Mat& out, bool match)
{
    algo::stdoutLine("CpuEDF");
    algo::debugOutput(match ? "AlgExcMatchEDF" : "AlgExcEDF");
    if (match) {
        // A call with registration after calls without it starts from the
        // identity instead of multiplying an empty transform.
        if (transform_.empty())
            transform_ = cv::Mat::eye(3, 3, CV_64F);
        edfengine::AlgExcMatchEDF(a, b, out, transform_, referenceDescriptors_, referenceKeypoints_);
    } else {
        edfengine::CpuPyramidFuse(a, b, out, edfengine::levelsFor(a.rows, a.cols));
    }
}

int FocusMergeEngine::AlgExcCudaEDF(cv::Mat a, cv::Mat b, cv::Mat& out)
{
    // out must already be allocated with a's size and type; CudaEDF sees to that.
    return gpu_->Fuse(a.data, b.data, a.rows, a.cols, a.channels(), out.data);
}

int FocusMergeEngine::AlgExcCudaMatchEDF(cv::Mat a, cv::Mat b, cv::Mat& out)
{
    if (!detector_)
        return -1;
    // The registration goes through Runakaze's steps (RegisterStep) and the
    // registered image into the engine's buffer: the caller's b is only read.
    edfengine::GpuFeatureSource features(*detector_);
    return edfengine::MatchAndFuse(features, *gpu_, a, b, out, transform_, referenceKeypoints_,
                                   referenceDescriptors_, warped_);
}

int FocusMergeEngine::Runakaze(void* detector, cv::Mat a, cv::Mat b, cv::Mat& transform,
                               std::vector<cv::KeyPoint>& referenceKeypoints, cv::Mat& referenceDescriptors)
{
    if (!detector)
        return -1;
    edfengine::GpuFeatureSource features(*static_cast<AKAZECU*>(detector));
    return edfengine::RegisterStep(features, a, b, transform, referenceKeypoints, referenceDescriptors);
}
