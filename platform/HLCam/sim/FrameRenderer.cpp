/*
 * Turns a crop of the scene's radiance into one raw camera frame. The region is chosen in binned
 * coordinates, scaled back to sensor pixels to cut the scene, then binned, masked and oriented as
 * light before any row becomes sensor values. Particles and hot pixels are painted over the
 * finished values. A test image, or a view reaching past the scene, takes a shorter path through a
 * plain frame. Randomness comes from fixed seeds and the seed in the parameters, so equal inputs
 * give equal pixels.
 */
#include "FrameRenderer.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <random>

namespace hlcam {
namespace {

constexpr int kNoiseTableBits = 16;
// Has to stay a power of two: RenderInto masks a random number with kNoiseTableSize - 1 to get a
// start offset of 0..65535.
constexpr int kNoiseTableSize = 1 << kNoiseTableBits;
constexpr double kFullWell = 30000.0; // electrons at full scale, gain 1
constexpr double kReadNoise = 2.0;    // electrons

// Standard normal samples, built once; frames read it from random offsets.
// Never freed: capture threads may still render while the process exits.
const float* NoiseTable()
{
    // The initialisation of a local static runs once even when several threads arrive together.
    // The fixed seed gives the same samples in every run.
    static const std::vector<float>* table = [] {
        auto* t = new std::vector<float>(kNoiseTableSize + 4096);
        std::mt19937 rng(12345);
        std::normal_distribution<float> n(0.f, 1.f);
        for (float& v : *t)
            v = n(rng);
        return t;
    }();
    return table->data();
}

// Stands in for the noise table when noise is off, so that ConvertRow needs no separate path; it
// has the same length because the same offsets are applied to it.
const float* ZeroTable()
{
    static const std::vector<float>* table = new std::vector<float>(kNoiseTableSize + 4096, 0.f);
    return table->data();
}

// Advances the caller's state and returns it. Zero maps to zero, so a state of zero would give the
// same offset for every row.
inline uint32_t XorShift(uint32_t& s)
{
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}

// The region to read out, in binned coordinates and clipped to the binned sensor. With a 2048
// pixel wide sensor and binX 2 the full width is 1024, so a region at x 1000 of width 100 keeps 24
// columns. A region wholly outside falls back to the whole image, so the result is never empty.
cv::Rect EffectiveRoi(const RenderParams& p)
{
    const int fullW = std::max(1, p.sensorWidth / std::max(1, p.binX));
    const int fullH = std::max(1, p.sensorHeight / std::max(1, p.binY));
    cv::Rect full(0, 0, fullW, fullH);
    if (p.roi.empty())
        return full;
    cv::Rect r = p.roi & full;
    return r.empty() ? full : r;
}

// Converts one row of radiance (0..65535) into sensor values with shot and
// read noise. `gain` holds the per-pixel scale (exposure, gain, vignetting);
// written without branches so that the compiler vectorises it.
template <typename Out>
void ConvertRow(const float* rad, Out* out, int n, const float* gain, float black, float maxValue,
                float noiseA, float noiseB, const float* noise)
{
    for (int i = 0; i < n; ++i) {
        // The signal saturates before the black level is added, and the noise variance is noiseA
        // plus a part that grows with the signal.
        const float s = std::min(rad[i] * gain[i], maxValue);
        float v = s + black + std::sqrt(noiseA + noiseB * s) * noise[i];
        // Noise can push a dark pixel below zero and a bright one past full scale; both must be
        // clamped before the cast, since Out is unsigned and would wrap. Adding 0.5 then rounds to
        // the nearest value.
        v = std::min(std::max(v, 0.f), maxValue);
        out[i] = Out(int(v + 0.5f));
    }
}

// Gathers one row (or one colour plane of a row, with a stride) as floats,
// mixed with the defocused scene when asked to.
void LoadRow(const uint16_t* rad, const uint16_t* blurred, float mix, int n, int stride, float* dst)
{
    // The stride counts samples, not pixels. The plain case has its own loop, free of the
    // multiplication.
    if (stride == 1) {
        for (int i = 0; i < n; ++i)
            dst[i] = rad[i];
    } else {
        for (int i = 0; i < n; ++i)
            dst[i] = rad[i * stride];
    }
    if (blurred) {
        // Linear blend: a mix of 0.25 takes three quarters of the sharp value and one quarter of
        // the blurred one.
        const float keep = 1.f - mix;
        for (int i = 0; i < n; ++i)
            dst[i] = dst[i] * keep + float(blurred[i * stride]) * mix;
    }
}

// Converts oriented radiance into `out`, whose size sets the loops: `rad`, and `blurred` unless
// empty, must have the same size. One channel gives a mono frame, three (B, G, R) a Bayer mosaic.
template <typename Out>
void RenderInto(const cv::Mat& rad, const cv::Mat& blurred, const RenderParams& p, cv::Mat& out,
                double& meanFraction)
{
    const int w = out.cols;
    const int h = out.rows;
    const int channels = rad.channels();
    const float maxValue = float((1 << p.depth) - 1);
    const double binSum = std::max(1.0, p.sumFactor);
    // Maps radiance 0..65535 to output values. With the default 10 ms, sensitivity 0.08 and gain
    // 1, full radiance reaches 0.8 of full scale, which is 204 at 8 bits.
    const float baseScale =
        float(p.exposureMs * p.sensitivity * p.gain * binSum * maxValue / 65535.0);
    // At 16 bits and gain 1 this is 65535 / 30000, about 2.18. Noise in electrons scales by k, so
    // its variance scales by k squared; shot noise variance in electrons equals the signal s / k,
    // which leaves k * s.
    const double k = maxValue * p.gain / kFullWell; // DN per electron
    const float noiseA = p.noise ? float(kReadNoise * kReadNoise * k * k) : 0.f;
    const float noiseB = p.noise ? float(k) : 0.f;
    const float* table = NoiseTable();
    const float* noiseSrc = p.noise ? table : ZeroTable();
    // The added 1 keeps seed 0 away from the all-zero state, in which XorShift would stay.
    uint32_t rng = p.seed * 2654435761u + 1u;

    // Vignetting: separable cos^4-like fall-off, 15 % at the corners.
    std::vector<float> colFactor(w, 1.f);
    std::vector<float> rowFactor(h, 1.f);
    // Both axes are measured against half the longer side, so the shorter one falls off less. At
    // the corner of a square frame the factors multiply to 0.925 * 0.925, about 0.86.
    if (p.vignetting) {
        for (int x = 0; x < w; ++x) {
            const float d = (x - 0.5f * w) / (0.5f * std::max(w, h));
            colFactor[x] = 1.f - 0.075f * d * d;
        }
        for (int y = 0; y < h; ++y) {
            const float d = (y - 0.5f * h) / (0.5f * std::max(w, h));
            rowFactor[y] = 1.f - 0.075f * d * d;
        }
    }
    std::vector<float> gains(size_t(w) + 1);
    std::vector<float> row(size_t(w) + 1);
    // One element more than half the width, so that the even columns of an odd width fit too.
    std::vector<Out> plane0(size_t(w) / 2 + 1), plane1(size_t(w) / 2 + 1);
    const float mix = blurred.empty() ? 0.f : float(p.defocus);
    const float black = float(p.blackLevel);
    double sum = 0.0;
    for (int y = 0; y < h; ++y) {
        const uint16_t* rrow = rad.ptr<uint16_t>(y);
        const uint16_t* brow = blurred.empty() ? nullptr : blurred.ptr<uint16_t>(y);
        Out* orow = out.ptr<Out>(y);
        // Each row starts at its own random place in the table, so neighbouring rows do not repeat
        // one pattern.
        const float* noise = noiseSrc + (XorShift(rng) & (kNoiseTableSize - 1));
        const float rowScale = baseScale * rowFactor[size_t(y)];
        if (channels == 1) {
            for (int x = 0; x < w; ++x)
                gains[size_t(x)] = colFactor[size_t(x)] * rowScale;
            LoadRow(rrow, brow, mix, w, 1, row.data());
            ConvertRow(row.data(), orow, w, gains.data(), black, maxValue, noiseA, noiseB, noise);
        } else {
            // Bayer RGGB: even rows R G, odd rows G B; the scene is B, G, R.
            const int c0 = (y & 1) ? 1 : 2;
            // Indices into B, G, R: even rows take 2 then 1 (R G), odd rows 1 then 0 (G B).
            const int c1 = (y & 1) ? 0 : 1;
            // Even and odd columns are converted as two separate planes; a width of 5 gives 3 and
            // 2 samples.
            const int n0 = (w + 1) / 2;
            const int n1 = w / 2;
            for (int x = 0; x < n0; ++x)
                gains[size_t(x)] = colFactor[size_t(2 * x)] * rowScale * float(p.channelGain[c0]);
            // Starting at c0 and stepping two whole pixels picks one colour from every second
            // column. The gains above use column 2 * x for the same reason.
            LoadRow(rrow + c0, brow ? brow + c0 : nullptr, mix, n0, 2 * channels, row.data());
            ConvertRow(row.data(), plane0.data(), n0, gains.data(), black, maxValue, noiseA, noiseB, noise);
            for (int x = 0; x < n1; ++x)
                gains[size_t(x)] = colFactor[size_t(2 * x + 1)] * rowScale * float(p.channelGain[c1]);
            LoadRow(rrow + channels + c1, brow ? brow + channels + c1 : nullptr, mix, n1, 2 * channels,
                    row.data());
            // Continues in the noise behind the first plane's samples, so that neighbouring pixels
            // of a row do not share the same noise.
            ConvertRow(row.data(), plane1.data(), n1, gains.data(), black, maxValue, noiseA, noiseB, noise + n0);
            for (int x = 0; x < n0; ++x)
                orow[2 * x] = plane0[size_t(x)];
            for (int x = 0; x < n1; ++x)
                orow[2 * x + 1] = plane1[size_t(x)];
        }
        // Every eighth row and column is enough for the mean. The black level is part of it;
        // particles and hot pixels are not, as they are drawn later.
        if ((y & 7) == 0)
            for (int x = 0; x < w; x += 8)
                sum += orow[x];
    }
    // Rounding up matches the loops: a width of 100 is sampled at 0, 8 .. 96, which is 13 columns.
    const double samples = double((h + 7) / 8) * ((w + 7) / 8);
    meanFraction = samples > 0 ? (sum / samples) / maxValue : 0.0;
}

void DrawTestImage(const RenderParams& p, cv::Mat& out)
{
    const double maxValue = double((1 << p.depth) - 1);
    if (p.testImage == 1) { // diagonal gradient
        for (int y = 0; y < out.rows; ++y)
            for (int x = 0; x < out.cols; ++x) {
                // The divisor is the largest x + y, so the last pixel reaches full scale; the
                // maximum with 1 avoids a division by zero for a single pixel.
                const double v = maxValue * (x + y) / double(std::max(1, out.cols + out.rows - 2));
                if (out.depth() == CV_8U)
                    out.at<uint8_t>(y, x) = uint8_t(v);
                else
                    out.at<uint16_t>(y, x) = uint16_t(v);
            }
    } else { // eight vertical bars of rising level
        for (int i = 0; i < 8; ++i) {
            // Computing both edges from the index leaves no gaps when the width is not a multiple
            // of 8: for 100 columns the bars start at 0, 12, 25, 37 and so on. Levels run from 0
            // to full scale in sevenths.
            const int x0 = out.cols * i / 8;
            const int x1 = out.cols * (i + 1) / 8;
            out(cv::Rect(x0, 0, x1 - x0, out.rows)).setTo(cv::Scalar(maxValue * i / 7.0));
        }
    }
}

// A few particles drifting through the field (Brownian-looking, periodic).
void DrawParticles(const RenderParams& p, const cv::Rect& sensorRect, cv::Mat& out)
{
    // Particles are part of the specimen: their signal follows exposure and gain.
    const double maxValue = double((1 << p.depth) - 1);
    const double fullSignal = p.exposureMs * p.sensitivity * p.gain * std::max(1.0, p.sumFactor) * maxValue;
    const double level = std::min(maxValue, p.blackLevel + (p.colour ? 0.15 : 0.8) * fullSignal);
    // Seeded afresh for each frame, so the same twelve particles come back and only timeSec moves
    // them.
    std::mt19937 rng(4242);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    for (int i = 0; i < 12; ++i) {
        const double fx = u(rng), fy = u(rng), sx = 0.02 + 0.05 * u(rng), sy = 0.02 + 0.05 * u(rng);
        const double phase = u(rng) * 6.283;
        // The path stays within 5 to 95 % of the sensor width. A rate sx of 0.02 to 0.07 turns per
        // second makes one swing last about 14 to 50 seconds.
        const double px = p.sensorWidth * (0.5 + 0.45 * std::sin(phase + p.timeSec * sx * 6.283 + fx * 6.283));
        const double py = p.sensorHeight * (0.5 + 0.45 * std::sin(phase * 0.7 + p.timeSec * sy * 6.283 + fy * 6.283));
        const int radius = std::max(1, int((4 + 8 * u(rng)) / std::max(p.binX, p.binY)));
        const cv::Point c(int((px - sensorRect.x) / p.binX), int((py - sensorRect.y) / p.binY));
        // Skipping comes after the last random draw of this particle, so a particle out of view
        // does not change the ones after it.
        if (c.x < -radius || c.y < -radius || c.x > out.cols + radius || c.y > out.rows + radius)
            continue;
        cv::circle(out, c, radius, cv::Scalar(level), cv::FILLED);
    }
}

// Defects stay at the same sensor positions from frame to frame because the generator is reseeded
// each time. They ignore exposure and gain.
void DrawHotPixels(const RenderParams& p, const cv::Rect& roi, cv::Mat& out)
{
    const double maxValue = double((1 << p.depth) - 1);
    std::mt19937 rng(777);
    std::uniform_int_distribution<int> ux(0, std::max(0, p.sensorWidth - 1));
    std::uniform_int_distribution<int> uy(0, std::max(0, p.sensorHeight - 1));
    // A 2048 x 2048 sensor gets 104 of them.
    const int count = std::max(8, p.sensorWidth * p.sensorHeight / 40000);
    for (int i = 0; i < count; ++i) {
        const int x = ux(rng) / p.binX - roi.x;
        const int y = uy(rng) / p.binY - roi.y;
        if (x < 0 || y < 0 || x >= out.cols || y >= out.rows)
            continue;
        // Spreads the levels over ten steps from 0.5 to 0.86 of full scale; i = 1 gives 7, hence
        // 0.78.
        const double v = maxValue * (0.5 + 0.4 * ((i * 37) % 10) / 10.0);
        if (out.depth() == CV_8U)
            out.at<uint8_t>(y, x) = uint8_t(v);
        else
            out.at<uint16_t>(y, x) = uint16_t(v);
    }
}

// Flips first, then rotates; swapping the two would change the picture for 90 and 270 degrees. The
// results go into new matrices and `m` is pointed at them, so a view of the shared scene passed in
// is not written to.
void Orient(const RenderParams& p, cv::Mat& m)
{
    if (p.flipH || p.flipV) {
        cv::Mat flipped;
        cv::flip(m, flipped, p.flipH && p.flipV ? -1 : (p.flipH ? 1 : 0));
        m = flipped;
    }
    cv::Mat turned;
    if (p.rotation == 90)
        cv::rotate(m, turned, cv::ROTATE_90_CLOCKWISE);
    else if (p.rotation == 180)
        cv::rotate(m, turned, cv::ROTATE_180);
    else if (p.rotation == 270)
        cv::rotate(m, turned, cv::ROTATE_90_COUNTERCLOCKWISE);
    // Still empty when the rotation is 0 or not one of the three handled angles.
    if (!turned.empty())
        m = turned;
}

} // namespace

cv::Size OutputSize(const RenderParams& p)
{
    const cv::Rect r = EffectiveRoi(p);
    if (p.rotation == 90 || p.rotation == 270)
        return cv::Size(r.height, r.width);
    return r.size();
}

void RenderFrame(const Scene& scene, const RenderParams& p, RenderResult& out)
{
    const cv::Rect roi = EffectiveRoi(p);
    const int type = p.depth > 8 ? CV_16UC1 : CV_8UC1;

    // The field of view in world coordinates, drifting when asked to.
    int ox = scene.margin;
    int oy = scene.margin;
    if (p.driftPxPerSec > 0.0 && scene.margin > 1) {
        // The swing of margin - 1 keeps the offset at 1 or more. Dividing the speed by it makes
        // driftPxPerSec the peak horizontal speed: with margin 101 and 50 px/s, ox swings between
        // 1 and 201.
        const double a = scene.margin - 1;
        const double w = p.driftPxPerSec / a;
        ox += int(a * std::sin(p.timeSec * w));
        oy += int(a * std::sin(p.timeSec * w * 0.71 + 1.0));
    }
    if (p.scrollRows != 0) {
        // Scrolling replaces the vertical offset. The double modulo also wraps negative counts
        // into 0..span - 1: with a span of 1000, -1 becomes 999.
        const int64_t span = std::max<int64_t>(1, scene.sharp.rows - int64_t(roi.height) * p.binY);
        oy = int(((p.scrollRows % span) + span) % span);
    }
    const cv::Rect sensorRect(ox + roi.x * p.binX, oy + roi.y * p.binY, roi.width * p.binX,
                              roi.height * p.binY);
    // Smaller than sensorRect when the view reaches past the scene, which the size comparison
    // below detects.
    const cv::Rect worldRect = sensorRect & cv::Rect(0, 0, scene.sharp.cols, scene.sharp.rows);

    // Reuse the caller's matrix (the caller guarantees that no one reads it).
    const cv::Size outSize = OutputSize(p);
    cv::Mat frame;
    if (!out.pixels.empty() && out.pixels.size() == outSize && out.pixels.type() == type)
        frame = out.pixels;
    else
        frame.create(outSize, type);
    if (p.testImage != 0 || worldRect.size() != sensorRect.size()) {
        // Drawn at the size before rotation and then oriented, so that the copy matches the output
        // size and lands in the buffer chosen above.
        cv::Mat plain(roi.size(), type, cv::Scalar(p.blackLevel));
        if (p.testImage != 0)
            DrawTestImage(p, plain);
        Orient(p, plain);
        plain.copyTo(frame);
        out.meanFraction = 0.5;
    } else {
        // Only a view: the pixels still belong to the scene.
        cv::Mat rad = scene.sharp(worldRect);
        cv::Mat blurred;
        if (p.defocus > 0.0 && !scene.blurred.empty())
            blurred = scene.blurred(worldRect);
        if (p.binX > 1 || p.binY > 1) {
            cv::Mat binned;
            // Area interpolation averages the pixels of each bin; the extra signal of summed bins
            // comes in later through sumFactor.
            cv::resize(rad, binned, roi.size(), 0, 0, cv::INTER_AREA);
            rad = binned;
            if (!blurred.empty()) {
                cv::Mat b2;
                cv::resize(blurred, b2, roi.size(), 0, 0, cv::INTER_AREA);
                blurred = b2;
            }
        }
        if (!p.maskRegions.empty()) {
            // Multi-ROI: only the regions are read out; the rest stays dark.
            cv::Mat mask(rad.size(), CV_8U, cv::Scalar(0));
            for (const cv::Rect& r : p.maskRegions)
                mask(cv::Rect(r.x - roi.x, r.y - roi.y, r.width, r.height) &
                     cv::Rect(0, 0, rad.cols, rad.rows)).setTo(255);
            // Without binning `rad` is still a view of the scene, and blanking it in place would
            // darken the scene itself.
            rad = rad.clone();
            rad.setTo(cv::Scalar::all(0), ~mask);
            if (!blurred.empty()) {
                blurred = blurred.clone();
                blurred.setTo(cv::Scalar::all(0), ~mask);
            }
        }
        // Mirrors and rotation act on the light before it reaches the colour
        // filter, so a Bayer frame keeps its RGGB phase.
        Orient(p, rad);
        // RenderInto mixes both images pixel by pixel, so the blurred one must be turned the same
        // way.
        if (!blurred.empty())
            Orient(p, blurred);
        if (type == CV_16UC1)
            RenderInto<uint16_t>(rad, blurred, p, frame, out.meanFraction);
        else
            RenderInto<uint8_t>(rad, blurred, p, frame, out.meanFraction);
        if (p.particles)
            DrawParticles(p, sensorRect, frame);
        if (p.hotPixels)
            DrawHotPixels(p, roi, frame);
    }
    out.pixels = frame;
}

} // namespace hlcam
