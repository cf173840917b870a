/*
 * Finds and describes image features on the GPU, with its images and result buffers placed in one
 * device block. Construction plans the levels and allocates; then Generate_Scale_Space,
 * Detect_Keypoints and Describe_Keypoints run in that order for an image, each working on what the
 * previous one left in the block. A failed allocation or checked device call sets failed_, which
 * is not cleared again and turns the later stages into early returns.
 */
#include "akaze/AKAZE.h"

#include "akaze/akaze_detect_ops.h"
#include "akaze/akaze_report.h"
#include "akaze/akaze_scale.h"
#include "akaze/cuda_akaze.h"
#include "common/log_channels.h"

#include <algorithm>
#include <string>

// Allocation problems do not throw from here; they show in failed(), which the caller has to check
// after construction.
AKAZECU::AKAZECU(const DetectorOptions& options) : options_(options)
{
    algo::stdoutText("AKAZECU::AKAZECU() \n");
    Allocate_Memory_Evolution();
}

// The image records and the descriptor header only point into the block, so dropping them after
// its release frees no device memory.
AKAZECU::~AKAZECU()
{
    algo::stdoutText("AKAZECU::~AKAZECU() \n ");
    levels_.clear();
    if (stream_)
        akaze::device::DestroyDownloadStream(stream_);
    if (block_)
        akaze::device::ReleaseLevelMemory(block_);
    block_ = nullptr;
    images_.clear();
    stepCounts_.clear();
    stepSizes_.clear();
    descriptorHeader_.release();
}

// Valid only after imagesPerOctave is set to 4 x sublevelCount. With 4 sublevels, octave 1,
// sublevel 2, role 1 is 16 + 8 + 1 = 25. That is also 4 x 6 + 1 for level 6, the form
// Detect_Keypoints uses, so the levels must stay ordered by octave and then sublevel without gaps.
CudaImage& AKAZECU::slot(int octave, int sublevel, int role)
{
    return images_[static_cast<size_t>(octave * options_.imagesPerOctave + 4 * sublevel + role)];
}

void AKAZECU::Allocate_Memory_Evolution()
{
    // Positions are sorted as 16-bit values.
    if (options_.imageWidth >= 32768 || options_.imageHeight >= 32768) {
        algo::stderrText("AKAZECU: " + std::to_string(options_.imageWidth) + " x " +
                         std::to_string(options_.imageHeight) + " pixels, at most 32767 on each side are possible");
        failed_ = true;
        return;
    }
    levels_ = BuildScaleLevels(options_);
    // One keypoint-count slot per level exists on the device.
    if (levels_.size() > static_cast<size_t>(kMaxScaleLevels)) {
        algo::stderrText("AKAZECU: " + std::to_string(levels_.size()) + " scale levels, at most " +
                         std::to_string(kMaxScaleLevels) + " are possible");
        levels_.clear();
        failed_ = true;
        return;
    }
    stepSizes_ = BuildDiffusionSchedule(levels_);
    stepCounts_.clear();
    for (const auto& steps : stepSizes_)
        stepCounts_.push_back(static_cast<int>(steps.size()));
    // No levels is not marked as a failure here; Generate_Scale_Space reports it and returns -1.
    if (levels_.empty())
        return;

    // Has to precede the memory plan and any use of slot, which both depend on it.
    options_.imagesPerOctave = 4 * options_.sublevelCount;
    plan_ = PlanLevelMemory(options_.imageWidth, options_.imageHeight, options_.imagesPerOctave,
                            options_.octaveCount, options_.maxKeypoints);
    images_.assign(plan_.images.size(), CudaImage{});
    algo::stdoutLine(AllocationLine(plan_.total));
    if (!akaze::device::AllocateLevelBlock(plan_.total, &block_)) {
        block_ = nullptr;
        failed_ = true;
        return;
    }
    for (size_t i = 0; i < images_.size(); ++i) {
        images_[i].width = plan_.images[i].width;
        images_[i].height = plan_.images[i].height;
        images_[i].pitch = plan_.images[i].pitch;
        // block_ is a float pointer, so the plan's offsets count floats, not bytes.
        images_[i].pixels = block_ + plan_.images[i].offset;
    }
    keypoints_ = block_ + plan_.keypoints;
    sortedKeypoints_ = block_ + plan_.sortedKeypoints;
    descriptors_ = block_ + plan_.descriptors;
    values_ = block_ + plan_.values;
    neighbours_ = block_ + plan_.neighbours;
    deviceImages_ = block_ + plan_.imageRecords;
    akaze::device::UploadComparisonTables();
    stream_ = akaze::device::CreateDownloadStream();
    const std::string error = akaze::device::PendingError();
    if (!error.empty())
        akaze::reportCudaError("AKAZE", 205, error);
    // A header over device memory: it owns nothing, and host code must not read its elements.
    descriptorHeader_ = cv::Mat(options_.maxKeypoints, 61, CV_8U, descriptors_);
}

int AKAZECU::Generate_Scale_Space(const cv::Mat& image)
{
    if (failed_ || (!levels_.empty() && !block_))
        return -1;
    if (levels_.empty()) {
        algo::stderrText("Error generating the nonlinear scale space!!");
        algo::stderrText("Firstly you need to call AKAZECU::Allocate_Memory_Evolution()");
        return -1;
    }
    namespace dev = akaze::device;
    UploadGray(slot(0, 0, 0), image, image.channels());
    // From here on each step runs only if the one before succeeded, so the first failure skips the
    // rest.
    bool ok = dev::ContrastPercentile(slot(0, 0, 0), slot(0, 0, 2), slot(0, 0, 1), options_.contrastPercentile,
                                      options_.contrastBins, options_.contrastFactor);
    const double variance = static_cast<double>(options_.baseScale) * options_.baseScale;
    ok = ok && dev::GaussianSmooth(slot(0, 0, 0), slot(0, 0, 0), slot(0, 0, 2), variance,
                                   akaze::BaseKernelSize(options_.baseScale));
    // The loop below starts at level 1, so level 0 gets its smoothed image here; Detect_Keypoints
    // reads role 1 of every level.
    ok = ok && dev::CopyLevel(slot(0, 0, 0), slot(0, 0, 1));
    for (size_t i = 1; ok && i < levels_.size(); ++i) {
        const int o = static_cast<int>(levels_[i].octave);
        const int s = static_cast<int>(levels_[i].sublevel);
        const int po = static_cast<int>(levels_[i - 1].octave);
        const int ps = static_cast<int>(levels_[i - 1].sublevel);
        CudaImage& current = slot(o, s, 0);
        // The work and conductivity images are borrowed from sublevel 0 of the same octave, where
        // the sizes match. Detection later passes these slots on as derivative images, so the
        // whole scale space must be finished first.
        CudaImage& work = slot(o, 0, 2);
        CudaImage& conductivity = slot(o, 0, 3);
        if (o > po) {
            ok = dev::HalveLevel(slot(po, ps, 0), current);
            // The factor shrinks with each octave, for example 0.04, 0.03, 0.0225, and the last
            // value stays in options_.
            options_.contrastFactor = static_cast<float>(static_cast<double>(options_.contrastFactor) * 0.75);
        } else {
            ok = dev::CopyLevel(slot(po, ps, 0), current);
        }
        // The conductivity comes from a smoothed copy taken before the level diffuses and then
        // stays fixed for all of its steps.
        ok = ok && dev::GaussianSmooth(current, slot(o, s, 1), work, 1.0, 5);
        ok = ok && dev::ComputeConductivity(slot(o, s, 1), conductivity, options_.diffusivity,
                                            options_.contrastFactor);
        for (size_t t = 0; ok && t < stepSizes_[i].size(); ++t)
            ok = dev::DiffusionStep(current, conductivity, work, stepSizes_[i][t]);
    }
    // A device failure in the steps above still returns 0, so the caller must check failed() as
    // well as the result.
    if (!ok)
        failed_ = true;
    return 0;
}

void AKAZECU::Detect_Keypoints()
{
    namespace dev = akaze::device;
    // Reset first, so an early return leaves no count from an earlier image.
    keypointCount_ = 0;
    if (failed_ || !block_)
        return;
    const std::string error = dev::PendingError();
    if (!error.empty())
        akaze::reportCudaError("AKAZE", 270, error);
    for (size_t l = 0; l < levels_.size(); ++l) {
        const int o = static_cast<int>(levels_[l].octave);
        const int step = akaze::derivativeStep(levels_[l].sigma, options_.derivativeFactor, o);
        dev::DetectorResponse(images_[4 * l + 1], images_[4 * l + 2], images_[4 * l + 3], step);
    }
    // The counter runs across all levels, so it is reset once before the collection and not inside
    // its loop.
    if (!dev::ResetPointCounter()) {
        failed_ = true;
        return;
    }
    // The minimum acts as a floor: a threshold of 0.0005 with a minimum of 0.001 gives 0.001.
    const float threshold = std::max(options_.detectorThreshold, options_.minDetectorThreshold);
    auto* keypoints = static_cast<akaze::KeyRecord*>(keypoints_);
    for (size_t l = 0; l < levels_.size(); ++l)
        dev::CollectExtrema(images_[4 * l + 1], threshold, static_cast<int>(l), static_cast<int>(levels_[l].octave),
                            levels_[l].sigma * options_.derivativeFactor, keypoints, options_.maxKeypoints);
    dev::SuppressNeighbours(keypoints, static_cast<akaze::KeyRecord*>(sortedKeypoints_),
                            static_cast<int*>(neighbours_), options_.sublevelCount, keypointCount_);
}

void AKAZECU::Describe_Keypoints(std::vector<cv::KeyPoint>& keypoints, cv::Mat& descriptors)
{
    namespace dev = akaze::device;
    if (failed_ || !block_) {
        keypoints.clear();
        // Empty, but still with the descriptor width and type, so the caller can use it like any
        // other result.
        descriptors = cv::Mat(0, akaze::kDescriptorBytes, CV_8U);
        return;
    }
    // 5000 detected keypoints are cut to the limit of 3072, while 800 all stay.
    const int n = std::min(keypointCount_, akaze::kKeepStrongest);
    auto* buffer = static_cast<akaze::KeyRecord*>(keypoints_);
    akaze::KeyRecord* scratch = dev::AllocateRecords(n);
    dev::KeepStrongest(buffer, keypointCount_, n, scratch);
    // The selection goes back into the main buffer because the download, orientation and
    // descriptor steps all read it there, which keeps row k matched to keypoint k.
    dev::CopyRecords(buffer, scratch, n);
    if (!dev::DownloadKeypoints(keypoints, buffer, n, stream_)) {
        failed_ = true;
        dev::FreeRecords(scratch);
        return;
    }
    keypointCount_ = n;
    auto* records = static_cast<akaze::ImageRecord*>(deviceImages_);
    // The orientation and descriptor steps receive the level images through this device table, so
    // it must be uploaded before them.
    if (!dev::UploadImageRecords(images_, records)) {
        failed_ = true;
        dev::FreeRecords(scratch);
        return;
    }
    dev::ComputeOrientations(buffer, records, n);
    dev::ComputeDescriptors(buffer, records, static_cast<uint8_t*>(descriptors_), static_cast<float*>(values_),
                            options_.patternSize, n);
    dev::DownloadDescriptors(descriptors, static_cast<uint8_t*>(descriptors_), n, stream_);
    // The scratch records can go before the wait, as the downloads read only the keypoint and
    // descriptor buffers.
    dev::FreeRecords(scratch);
    // The host results may be used only after this wait, since the downloads were queued on the
    // stream.
    dev::WaitForDownloads(stream_);
}
