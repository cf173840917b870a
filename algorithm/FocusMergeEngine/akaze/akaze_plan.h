#pragma once
// The feature detector's plan, fixed when it is created: its options, the
// scale levels with their diffusion schedule, and the layout of its one
// device memory block. Plain host code.
#include "focusmergeengine_export.h"

#include <cstdint>
#include <string>
#include <vector>

enum DIFFUSIVITY_TYPE { PM_G1 = 0, PM_G2 = 1, WEICKERT = 2, CHARBONNIER = 3 };

struct FOCUSMERGEENGINE_EXPORT DetectorOptions {
    int octaveCount = 4;
    int sublevelCount = 4;
    int imageWidth = 0;
    int imageHeight = 0;
    float baseScale = 1.6f;
    float derivativeFactor = 1.5f;
    float smoothingSigma = 1.0f;
    int diffusivity = PM_G2;
    float detectorThreshold = 1.0f;
    float minDetectorThreshold = 0.1f;
    int descriptorType = 5;
    int descriptorBits = 0;
    int descriptorChannels = 3;
    int patternSize = 10;
    float contrastFactor = 0.255f;
    float contrastPercentile = 0.7f;
    int contrastBins = 300;
    int imagesPerOctave = 1;
    int maxKeypoints = 0x100000;

    // The engine's options for images of width x height pixels (each side
    // rounded up to a multiple of 128).
    static DetectorOptions forImage(int width, int height);
};

struct ScaleLevel {
    float evolutionTime = 0.0f;
    float sigma = 0.0f;
    uint64_t octave = 0;
    uint64_t sublevel = 0;
};

// At most this many scale levels: one keypoint-count slot each on the device.
constexpr int kMaxScaleLevels = 16;

FOCUSMERGEENGINE_EXPORT int RoundUpToMultiple(int a, int b);
FOCUSMERGEENGINE_EXPORT int CeilDiv(int a, int b);

// The n explicit steps of one fast explicit diffusion cycle of the given
// scale, reordered for stability when asked.
FOCUSMERGEENGINE_EXPORT std::vector<float> FedStepSizes(int n, float scale, float tauMax, bool reorder);

// The scale levels of the options, octave-major; lowers options.octaveCount
// where an octave would be under 80 x 40 pixels.
FOCUSMERGEENGINE_EXPORT std::vector<ScaleLevel> BuildScaleLevels(DetectorOptions& options);

// The step sizes that carry level i - 1 to level i, for every level i >= 1
// (entry 0 is empty).
FOCUSMERGEENGINE_EXPORT std::vector<std::vector<float>> BuildDiffusionSchedule(const std::vector<ScaleLevel>& levels);

// Where everything lives in the device block, in 4-byte units from its start.
struct LevelMemoryPlan {
    struct Image {
        int width, height, pitch;
        size_t offset;
    };
    std::vector<Image> images;  // imagesPerOctave x octaves, octave-major
    size_t keypoints = 0;
    size_t sortedKeypoints = 0;
    size_t descriptors = 0;
    size_t values = 0;
    size_t neighbours = 0;
    size_t imageRecords = 0;
    size_t total = 0;  // units of the whole block
};

// Rounds maxKeypoints up to a multiple of 4 (written back) and lays out the
// block for images of width x height at octave 0.
FOCUSMERGEENGINE_EXPORT LevelMemoryPlan PlanLevelMemory(int width, int height, int imagesPerOctave, int octaves,
                                                       int& maxKeypoints);

// "allocating  <MB> Mbytes of gpu memory" for a block of `units` 4-byte units.
FOCUSMERGEENGINE_EXPORT std::string AllocationLine(size_t units);
