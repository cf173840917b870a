#include "overlap_measures.h"

#include "corner_detect.h"
#include "panorama_ops.h"

#include <opencv2/core.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace tile {

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

std::vector<uint8_t> grayCopy(const uint8_t* image, int rows, int cols, int channels)
{
    std::vector<uint8_t> gray(static_cast<size_t>(rows) * cols);
    if (channels > 1) {
        for (size_t i = 0; i < gray.size(); ++i)
            gray[i] = grayOf(image + 3 * i);
    } else {
        std::copy(image, image + gray.size(), gray.begin());
    }
    return gray;
}

// Reflect-101 index for any position, also for tiny sizes.
inline int reflect(int i, int n)
{
    return cv::borderInterpolate(i, n, cv::BORDER_REFLECT_101);
}

std::vector<uint8_t> binomial3(const std::vector<uint8_t>& g, int rows, int cols)
{
    std::vector<uint8_t> out(g.size());
    static const int k[3] = {1, 2, 1};
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            int sum = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                const uint8_t* row = g.data() + static_cast<size_t>(reflect(r + dy, rows)) * cols;
                for (int dx = -1; dx <= 1; ++dx)
                    sum += k[dy + 1] * k[dx + 1] * row[reflect(c + dx, cols)];
            }
            out[static_cast<size_t>(r) * cols + c] = static_cast<uint8_t>(sum >> 4);
        }
    }
    return out;
}

float gridMean(const std::vector<uint8_t>& g, int rows, int cols)
{
    float sum = 0.0f;
    int count = 0;
    for (int r = 2; r <= rows - 3; r += 2)
        for (int c = 2; c <= cols - 3; c += 2) {
            sum += g[static_cast<size_t>(r) * cols + c];
            ++count;
        }
    return count > 0 ? sum / static_cast<float>(count) : kNaN;
}

// 5-tap smoothing of a gray image, columns then rows, each pass truncated to
// 8 bits, reflect-101 borders.
std::vector<uint8_t> smooth5(const std::vector<uint8_t>& g, int rows, int cols)
{
    static const float k[5] = {0.0554487f, 0.244201f, 0.40262f, 0.244201f, 0.0554487f};
    std::vector<uint8_t> vertical(g.size()), out(g.size());
    for (int r = 0; r < rows; ++r) {
        const uint8_t* rowsAt[5];
        for (int t = 0; t < 5; ++t)
            rowsAt[t] = g.data() + static_cast<size_t>(reflect(r + t - 2, rows)) * cols;
        uint8_t* dst = vertical.data() + static_cast<size_t>(r) * cols;
        for (int c = 0; c < cols; ++c) {
            float v = 0;
            for (int t = 0; t < 5; ++t)
                v += k[t] * rowsAt[t][c];
            dst[c] = static_cast<uint8_t>(std::min(v, 255.0f));
        }
    }
    for (int r = 0; r < rows; ++r) {
        const uint8_t* src = vertical.data() + static_cast<size_t>(r) * cols;
        uint8_t* dst = out.data() + static_cast<size_t>(r) * cols;
        for (int c = 0; c < cols; ++c) {
            float v = 0;
            if (c >= 2 && c < cols - 2) {
                for (int t = 0; t < 5; ++t)
                    v += k[t] * src[c + t - 2];
            } else {
                for (int t = 0; t < 5; ++t)
                    v += k[t] * src[reflect(c + t - 2, cols)];
            }
            dst[c] = static_cast<uint8_t>(std::min(v, 255.0f));
        }
    }
    return out;
}

}  // namespace

void overlapGrayMean(const uint8_t* ref, const uint8_t* cur, int rows, int cols, int channels, float* refMean,
                     float* curMean, std::vector<uint8_t>& smoothedRef, std::vector<uint8_t>& smoothedCur)
{
    if (rows <= 0 || cols <= 0) {
        smoothedRef.clear();
        smoothedCur.clear();
        *refMean = *curMean = kNaN;
        return;
    }
    smoothedRef = binomial3(grayCopy(ref, rows, cols, channels), rows, cols);
    smoothedCur = binomial3(grayCopy(cur, rows, cols, channels), rows, cols);
    *refMean = gridMean(smoothedRef, rows, cols);
    *curMean = gridMean(smoothedCur, rows, cols);
}

float overlapTextureLevel(const uint8_t* gray, int rows, int cols)
{
    const int h = rows / 2, w = cols / 2;
    if (h <= 0 || w <= 0)
        return kNaN;
    std::vector<uint8_t> half(static_cast<size_t>(h) * w);
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c)
            half[static_cast<size_t>(r) * w + c] = gray[static_cast<size_t>(2 * r) * cols + 2 * c];

    // Band-pass along every row on a 4-column reflect-101 margin, kept modulo
    // 256 as the 8-bit arithmetic of the original filter did.
    std::vector<uint8_t> response(half.size());
    for (int r = 0; r < h; ++r) {
        const uint8_t* p = half.data() + static_cast<size_t>(r) * w;
        auto at = [&](int c) { return static_cast<int>(p[reflect(c, w)]); };
        uint8_t* out = response.data() + static_cast<size_t>(r) * w;
        for (int c = 0; c < w; ++c) {
            const int v = 4 * at(c) + 2 * at(c - 1) + 2 * at(c + 1) - 2 * at(c - 3) - 2 * at(c + 3) - at(c - 4) -
                          at(c - 2) - at(c + 2) - at(c + 4);
            out[c] = static_cast<uint8_t>(v & 0xFF);
        }
    }
    corresColAllRowZero(response.data(), h, w, 0, 1);
    corresColAllRowZero(response.data(), h, w, h - 1, h);
    corresRowAllColZero(response.data(), h, w, 0, 10);
    corresRowAllColZero(response.data(), h, w, w - 11, w);

    double sum = 0;
    size_t count = 0;
    for (uint8_t v : response)
        if (v > 10) {
            sum += v;
            ++count;
        }
    return count > 0 ? static_cast<float>(sum / static_cast<double>(count)) : kNaN;
}

void overlapTextureMean(const uint8_t* refGray, const uint8_t* curGray, int rows, int cols, float* refTexture,
                        float* curTexture)
{
    *refTexture = refGray ? overlapTextureLevel(refGray, rows, cols) : kNaN;
    *curTexture = curGray ? overlapTextureLevel(curGray, rows, cols) : kNaN;
}

int meanAbsFrameDiff(const uint8_t* previous, const uint8_t* current, int rows, int cols, int channels)
{
    if (previous == nullptr || current == nullptr || rows <= 0 || cols <= 0)
        return 255;
    const auto p = smooth5(grayCopy(previous, rows, cols, channels), rows, cols);
    const auto q = smooth5(grayCopy(current, rows, cols, channels), rows, cols);
    uint64_t sum = 0;
    for (size_t i = 0; i < p.size(); ++i)
        sum += static_cast<uint64_t>(std::abs(static_cast<int>(p[i]) - static_cast<int>(q[i])));
    return static_cast<int>(sum / p.size());
}

void featherWeightMap(const uint8_t* oldPatch, const uint8_t* newFrame, int R, int C, int channels,
                      std::vector<uint8_t>& weights)
{
    const size_t n = static_cast<size_t>(R) * C;
    std::vector<float> mo(n), mn(n);
    for (size_t i = 0; i < n; ++i) {
        const uint8_t go = channels > 1 ? grayOf(oldPatch + 3 * i) : oldPatch[i];
        const uint8_t gn = channels > 1 ? grayOf(newFrame + 3 * i) : newFrame[i];
        mo[i] = go > 0 ? 255.0f : 0.0f;
        mn[i] = gn > 0 ? 255.0f : 0.0f;
    }
    for (int c = 0; c < C; ++c) {
        mn[c] = 0.0f;
        mn[static_cast<size_t>(R - 1) * C + c] = 0.0f;
    }
    for (int r = 0; r < R; ++r) {
        mn[static_cast<size_t>(r) * C] = 0.0f;
        mn[static_cast<size_t>(r) * C + C - 1] = 0.0f;
    }

    // Chamfer distances to the empty pixels, capped at 255 by the start value.
    auto forward = [&](std::vector<float>& m) {
        for (int r = 1; r <= R - 1; ++r) {
            float* row = m.data() + static_cast<size_t>(r) * C;
            const float* up = row - C;
            for (int c = 1; c <= C - 2; ++c) {
                if (row[c] == 0.0f)
                    continue;
                row[c] = std::min({row[c], row[c - 1] + 0.2f, up[c] + 0.2f, up[c - 1] + 0.3f});
            }
        }
    };
    auto backward = [&](std::vector<float>& m) {
        for (int r = R - 2; r >= 0; --r) {
            float* row = m.data() + static_cast<size_t>(r) * C;
            const float* dn = row + C;
            for (int c = C - 2; c >= 1; --c) {
                if (row[c] == 0.0f)
                    continue;
                row[c] = std::min({row[c], row[c + 1] + 0.2f, dn[c] + 0.2f, dn[c + 1] + 0.3f});
            }
        }
    };
    forward(mo);
    forward(mn);
    backward(mo);
    backward(mn);

    weights.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const float sum = mo[i] + mn[i];
        weights[i] = sum == 0.0f ? 0 : static_cast<uint8_t>(255.0f * mo[i] / sum);
    }
}

void blendFrameIntoPatch(uint8_t* oldPatch, uint8_t* newFrame, int R, int C, int channels)
{
    std::vector<uint8_t> w;
    featherWeightMap(oldPatch, newFrame, R, C, channels, w);
    const size_t n = static_cast<size_t>(R) * C;
    if (channels == 1) {
        for (size_t i = 0; i < n; ++i) {
            // Divided by 255 like the colour blend: a weight of 0 must give
            // the new pixel unchanged, not one level darker.
            const int v = (w[i] * oldPatch[i] + (255 - w[i]) * newFrame[i]) / 255;
            newFrame[i] = static_cast<uint8_t>(v);
            oldPatch[i] = static_cast<uint8_t>(v);
        }
    } else {
        for (size_t i = 0; i < n; ++i)
            for (int k = 0; k < channels; ++k) {
                const size_t j = i * channels + k;
                const int v = (w[i] * oldPatch[j] + (255 - w[i]) * newFrame[j]) / 255;
                newFrame[j] = static_cast<uint8_t>(v);
                oldPatch[j] = static_cast<uint8_t>(v);
            }
    }
}

}  // namespace tile
