/*
 * Works out on the host what the detector needs before it touches the device: padded image sizes,
 * scale levels, diffusion steps and memory offsets. BuildScaleLevels turns the options into
 * levels, BuildDiffusionSchedule turns the time between neighbouring levels into step sizes
 * through FedStepSizes, and PlanLevelMemory lays out one block with a running offset.
 * BuildScaleLevels may lower octaveCount and PlanLevelMemory may raise maxKeypoints, so callers
 * must read those values after the calls.
 */
#include "akaze/akaze_plan.h"

#include <cmath>
#include <sstream>

namespace {

// Trial division by odd numbers from 11 up, once 2, 3, 5 and 7 are ruled out. It also accepts 1,
// but FedStepSizes starts its search at 3 or more.
bool isFedPrime(int number)
{
    if (number == 2 || number == 3 || number == 5 || number == 7)
        return true;
    if (number % 2 == 0 || number % 3 == 0 || number % 5 == 0 || number % 7 == 0)
        return false;
    const int limit = static_cast<int>(std::sqrt(static_cast<double>(number + 1)));
    for (int d = 11; d <= limit; d += 2)
        if (number % d == 0)
            return false;
    return true;
}

// Bytes of one device image record.
constexpr size_t kImageRecordBytes = 32;

}  // namespace

DetectorOptions DetectorOptions::forImage(int width, int height)
{
    DetectorOptions o;
    o.imageWidth = RoundUpToMultiple(width, 128);
    o.imageHeight = RoundUpToMultiple(height, 128);
    return o;
}

// Expects a >= 0 and b > 0: 1000 and 128 give 1000 + 128 - 104 = 1024, while 1024 stays 1024.
int RoundUpToMultiple(int a, int b) { return a % b == 0 ? a : a + b - a % b; }

int CeilDiv(int a, int b) { return (a + b - 1) / b; }

std::vector<float> FedStepSizes(int n, float scale, float tauMax, bool reorder)
{
    std::vector<float> steps;
    if (n <= 0)
        return steps;
    const float c = 1.0f / static_cast<float>(4 * n + 2);
    // The n steps d / h^2 add up to scale * tauMax * n(n + 1) / 3, the sum that
    // BuildDiffusionSchedule relies on when it picks the scale.
    const float d = scale * tauMax / 2.0f;
    for (int k = 0; k < n; ++k) {
        const float h = static_cast<float>(std::cos(M_PI * static_cast<double>(static_cast<float>(2 * k + 1)) * c));
        steps.push_back(d / (h * h));
    }
    // A single step has nothing to reorder (and the reordering would index
    // before its start).
    const int kappa = n / 2;
    if (!reorder || kappa == 0)
        return steps;
    // Strides of kappa modulo a prime above n visit each index once; results of n or more are
    // skipped. For n = 5, kappa is 2 and the prime 7, so the order is 1, 3, 0, 2, 4 with 5
    // skipped.
    int prime = n + 1;
    while (!isFedPrime(prime))
        ++prime;
    std::vector<float> reordered(static_cast<size_t>(n));
    for (int k = 0, l = 0; l < n; ++k, ++l) {
        int index = ((k + 1) * kappa % prime) - 1;
        while (index >= n) {
            ++k;
            index = ((k + 1) * kappa % prime) - 1;
        }
        reordered[static_cast<size_t>(l)] = steps[static_cast<size_t>(index)];
    }
    return reordered;
}

std::vector<ScaleLevel> BuildScaleLevels(DetectorOptions& options)
{
    std::vector<ScaleLevel> levels;
    for (int o = 0; o < options.octaveCount; ++o) {
        const float r = static_cast<float>(1.0 / std::pow(2.0, o));
        const int w = static_cast<int>(static_cast<float>(options.imageWidth) * r);
        const int h = static_cast<int>(static_cast<float>(options.imageHeight) * r);
        // Octave 0 is kept whatever its size. For 512 x 512, octave 3 would be 64 wide, so
        // octaveCount drops from 4 to 3.
        if (o > 0 && (w < 80 || h < 40)) {
            options.octaveCount = o;
            break;
        }
        for (int s = 0; s < options.sublevelCount; ++s) {
            ScaleLevel level;
            level.sigma = options.baseScale *
                          std::pow(2.0f, static_cast<float>(s) / static_cast<float>(options.sublevelCount) +
                                             static_cast<float>(o));
            level.evolutionTime = static_cast<float>(0.5 * static_cast<double>(level.sigma * level.sigma));
            level.octave = static_cast<uint64_t>(o);
            level.sublevel = static_cast<uint64_t>(s);
            levels.push_back(level);
        }
    }
    return levels;
}

std::vector<std::vector<float>> BuildDiffusionSchedule(const std::vector<ScaleLevel>& levels)
{
    std::vector<std::vector<float>> schedule(levels.size());
    for (size_t i = 1; i < levels.size(); ++i) {
        const float t = levels[i].evolutionTime - levels[i - 1].evolutionTime;
        const double td = t;
        // The smallest n whose unscaled cycle, n(n + 1) / 12, covers t; the 1e-8 keeps rounding
        // noise from adding a step. For t = 0.53, two steps reach only 0.5, so n is 3.
        const int n = static_cast<int>(std::ceil(std::sqrt(3.0 * td / 0.25 + 0.25) - 0.5 - 1e-8) + 0.5);
        if (n <= 0)
            continue;
        // Shrinks the cycle so that its steps add up to t itself: 0.53 of the full cycle in the
        // example above.
        const float scale = 3.0f * t / (0.25f * static_cast<float>(n * (n + 1)));
        schedule[i] = FedStepSizes(n, scale, 0.25f, true);
    }
    return schedule;
}

LevelMemoryPlan PlanLevelMemory(int width, int height, int imagesPerOctave, int octaves, int& maxKeypoints)
{
    // Offsets count 4-byte units, so each section's bytes must divide by 4. With k = 5 the 305
    // descriptor bytes would be cut to 76 units, one byte short.
    maxKeypoints = RoundUpToMultiple(maxKeypoints, 4);
    LevelMemoryPlan plan;
    size_t offset = 0;
    int w = width;
    int h = height;
    for (int o = 0; o < octaves; ++o) {
        const int p = RoundUpToMultiple(w, 128);
        for (int i = 0; i < imagesPerOctave; ++i) {
            plan.images.push_back({w, h, p, offset});
            offset += static_cast<size_t>(p) * static_cast<size_t>(h);
        }
        w /= 2;
        h /= 2;
    }
    const size_t k = static_cast<size_t>(maxKeypoints);
    auto append = [&](size_t bytes) {
        const size_t at = offset;
        offset += bytes / 4;
        return at;
    };
    plan.keypoints = append(k * 28);
    plan.sortedKeypoints = append(k * 28);
    plan.descriptors = append(k * 61);
    plan.values = append(k * 87 * 4);
    plan.neighbours = append(k * 49 * 4);
    plan.imageRecords = append((plan.images.size() + 3) * kImageRecordBytes);
    plan.total = offset;
    return plan;
}

std::string AllocationLine(size_t units)
{
    std::ostringstream line;
    line << "allocating  " << static_cast<double>(units) * 4 / 1024 / 1024 << " Mbytes of gpu memory";
    return line.str();
}
