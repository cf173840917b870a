#include "corner_detect.h"

#include "log_channels.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace tile {

namespace {

constexpr float kHarrisK = 0.007f;
constexpr int kResponseBorder = 20;
constexpr float kRobustness = 0.5f;
constexpr float kNoNeighbourRadius = 65535.0f;

// Normalised Gaussian of size 5 and sigma 4.
const float kSmooth5[5] = {0.187627f, 0.206068f, 0.212609f, 0.206068f, 0.187627f};

void smoothInPlace(std::vector<float>& image, int rows, int cols)
{
    cv::Mat m(rows, cols, CV_32F, image.data());
    const cv::Mat kernel(5, 1, CV_32F, const_cast<float*>(kSmooth5));
    cv::sepFilter2D(m, m, CV_32F, kernel, kernel, cv::Point(-1, -1), 0, cv::BORDER_REFLECT_101);
}

}  // namespace

bool rgb2gray(const uint8_t* bgr, int rows, int cols, uint8_t* gray)
{
    if (bgr == nullptr || gray == nullptr) {
        stdoutLine("rgb2gray ptr invailed");
        return false;
    }
    const size_t n = static_cast<size_t>(rows) * cols;
    for (size_t i = 0; i < n; ++i)
        gray[i] = grayOf(bgr + 3 * i);
    return true;
}

bool resizeByFactor(const uint8_t* in, int rows, int cols, int factor, int channels, uint8_t* out,
                    int* outRows, int* outCols)
{
    if (in == nullptr || out == nullptr || factor == 0) {
        stdoutLine("src is null || scale is 0");
        return false;
    }
    if (channels != 1 && channels != 3)
        return true;
    if (factor == 1) {
        std::memcpy(out, in, static_cast<size_t>(rows) * cols * channels);
        *outRows = rows;
        *outCols = cols;
        return true;
    }
    if (factor % 2 == 0) {
        const int r2 = rows / factor, c2 = cols / factor;
        for (int r = 0; r < r2; ++r) {
            const uint8_t* src = in + static_cast<size_t>(factor) * r * cols * channels;
            uint8_t* dst = out + static_cast<size_t>(r) * c2 * channels;
            for (int c = 0; c < c2; ++c)
                for (int k = 0; k < channels; ++k)
                    dst[c * channels + k] = src[static_cast<size_t>(factor) * c * channels + k];
        }
        *outRows = r2;
        *outCols = c2;
        return true;
    }
    const int r2 = static_cast<int>(static_cast<float>(rows) / factor + 0.5f);
    const int c2 = static_cast<int>(static_cast<float>(cols) / factor + 0.5f);
    for (int r = 0; r < r2; ++r) {
        const float y = static_cast<float>(r) * factor;
        const int y0 = std::min(static_cast<int>(y), rows - 1);
        const int y1 = std::min(static_cast<int>(y + 1), rows - 1);
        const float fy = y - static_cast<float>(static_cast<int>(y));
        for (int c = 0; c < c2; ++c) {
            const float x = static_cast<float>(c) * factor;
            const int x0 = std::min(static_cast<int>(x), cols - 1);
            const int x1 = std::min(static_cast<int>(x + 1), cols - 1);
            const float fx = x - static_cast<float>(static_cast<int>(x));
            for (int k = 0; k < channels; ++k) {
                auto px = [&](int yy, int xx) {
                    return static_cast<float>(in[(static_cast<size_t>(yy) * cols + xx) * channels + k]);
                };
                float v = px(y0, x0) * (1 - fx) * (1 - fy) + px(y0, x1) * fx * (1 - fy) +
                          px(y1, x0) * (1 - fx) * fy + px(y1, x1) * fx * fy;
                v = std::min(v, 255.0f);
                out[(static_cast<size_t>(r) * c2 + c) * channels + k] = static_cast<uint8_t>(v);
            }
        }
    }
    *outRows = r2;
    *outCols = c2;
    return true;
}

void quickSortDescending(float* value, int* index, int lo, int hi)
{
    while (lo < hi) {
        const float pivot = value[lo];
        const int pivotIndex = index[lo];
        int i = lo, j = hi;
        while (i < j) {
            while (i < j && pivot >= value[j])
                --j;
            value[i] = value[j];
            index[i] = index[j];
            while (i < j && value[i] >= pivot)
                ++i;
            value[j] = value[i];
            index[j] = index[i];
        }
        value[i] = pivot;
        index[i] = pivotIndex;
        quickSortDescending(value, index, lo, i - 1);
        lo = i + 1;
    }
}

bool goToGetRidOfSomeSPoints(std::vector<float>& values, std::vector<SPoint>& points, int budget,
                             int candidateBudget, int* count)
{
    const int n = static_cast<int>(values.size());
    *count = 0;
    if (n == 0) {
        stdoutLine("goToGetRidOfSomeSPoints CornervalueIn size is 0");
        return false;
    }
    *count = std::min(n, budget);
    if (candidateBudget < n) {
        std::vector<int> order(n);
        for (int i = 0; i < n; ++i)
            order[i] = i;
        std::vector<float> sorted = values;
        quickSortDescending(sorted.data(), order.data(), 0, n - 1);
        std::vector<SPoint> kept(candidateBudget);
        for (int i = 0; i < candidateBudget; ++i)
            kept[i] = points[order[i]];
        sorted.resize(candidateBudget);
        values.swap(sorted);
        points.swap(kept);
    }
    return true;
}

bool adaptiveSuppressSPoints(const std::vector<float>& values, const std::vector<SPoint>& points, int count,
                             int coordinateFactor, float robustness, HarrissCornerSPoint& corners)
{
    const int n = static_cast<int>(values.size());
    if (n == 0) {
        stdoutLine("goToGetRidOfSomeSPoints CornervalueIn size is 0");
        return false;
    }
    float fmax = 0.0f;
    for (float v : values)
        fmax = std::max(fmax, v);

    std::vector<float> radius(n);
    std::vector<int> order(n);
    for (int i = 0; i < n; ++i) {
        order[i] = i;
        const float fi = values[i];
        if (fi > robustness * fmax) {
            radius[i] = kNoNeighbourRadius;
            continue;
        }
        int32_t best = 65535;
        const int32_t xi = points[i].x, yi = points[i].y;
        for (int j = 0; j < n; ++j) {
            if (robustness * values[j] > fi) {
                const int32_t dx = xi - points[j].x, dy = yi - points[j].y;
                best = std::min(best, dx * dx + dy * dy);
            }
        }
        radius[i] = static_cast<float>(best);
    }
    quickSortDescending(radius.data(), order.data(), 0, n - 1);
    const int take = std::min(count, n);
    for (int k = 0; k < take; ++k) {
        const SPoint& p = points[order[k]];
        corners.push_back({p.x * coordinateFactor, p.y * coordinateFactor});
    }
    return true;
}

bool findHarrisCornerCoordianteFun(const uint8_t* gray, int rows, int cols, int budget, HarrisScratch& s,
                                   HarrissCornerSPoint& corners)
{
    if (gray == nullptr || rows <= 0 || cols <= 0) {
        stdoutLine("findHarrisCornerCoordianteFun ptr is null");
        return false;
    }
    const int h = rows / 2, w = cols / 2;
    const size_t n = static_cast<size_t>(h) * w;
    s.half.resize(n);
    int hr = 0, hc = 0;
    if (n > 0)
        resizeByFactor(gray, rows, cols, 2, 1, s.half.data(), &hr, &hc);

    // Gradient products of the 3 x 3 Sobel responses, a quarter of their
    // magnitude; the cross term uses the absolute values.
    s.a.assign(n, 0.0f);
    s.b.assign(n, 0.0f);
    s.c.assign(n, 0.0f);
    const uint8_t* p = s.half.data();
    for (int r = 1; r <= h - 2; ++r) {
        const uint8_t* up = p + static_cast<size_t>(r - 1) * w;
        const uint8_t* mid = up + w;
        const uint8_t* dn = mid + w;
        float* A = s.a.data() + static_cast<size_t>(r) * w;
        float* B = s.b.data() + static_cast<size_t>(r) * w;
        float* C = s.c.data() + static_cast<size_t>(r) * w;
        for (int c = 1; c <= w - 2; ++c) {
            const int gx = (up[c + 1] + 2 * mid[c + 1] + dn[c + 1]) - (up[c - 1] + 2 * mid[c - 1] + dn[c - 1]);
            const int gy = (dn[c - 1] + 2 * dn[c] + dn[c + 1]) - (up[c - 1] + 2 * up[c] + up[c + 1]);
            const int ax = std::abs(gx) >> 2, ay = std::abs(gy) >> 2;
            A[c] = static_cast<float>(ax * ax);
            C[c] = static_cast<float>(ay * ay);
            B[c] = static_cast<float>(ax * ay);
        }
    }
    if (h > 0 && w > 0) {
        smoothInPlace(s.a, h, w);
        smoothInPlace(s.b, h, w);
        smoothInPlace(s.c, h, w);
    }

    // Response over the inner area; the mean counts every pixel.
    s.response.assign(n, 0.0f);
    double sum = 0.0;
    const int r0 = kResponseBorder, r1 = h - kResponseBorder;
    const int c0 = kResponseBorder, c1 = w - kResponseBorder;
    if (r1 >= 21) {
        for (int r = r0; r < r1; ++r) {
            const size_t row = static_cast<size_t>(r) * w;
            for (int c = c0; c < c1; ++c) {
                const float a = s.a[row + c], b = s.b[row + c], cc = s.c[row + c];
                const float trace = a + cc;
                const float H = a * cc - b * b - kHarrisK * trace * trace;
                if (H > 0) {
                    s.response[row + c] = H;
                    sum += H;
                }
            }
        }
    }
    const float mean = n > 0 ? static_cast<float>(sum / static_cast<double>(n)) : 0.0f;

    s.candidateValues.clear();
    s.candidatePoints.clear();
    if (r1 > kResponseBorder && c1 > kResponseBorder) {
        const float* R = s.response.data();
        for (int r = r0; r < r1; ++r) {
            for (int c = c0; c < c1; ++c) {
                const size_t i = static_cast<size_t>(r) * w + c;
                const float v = R[i];
                float m = v;
                for (int dy = -1; dy <= 1; ++dy) {
                    const float* row = R + static_cast<size_t>(r + dy) * w + c;
                    m = std::max(m, std::max(row[-1], std::max(row[0], row[1])));
                }
                if (m > mean && m == v) {
                    s.candidateValues.push_back(v);
                    s.candidatePoints.push_back({c, r});
                }
            }
        }
    }

    int count = 0;
    const size_t before = corners.size();
    if (goToGetRidOfSomeSPoints(s.candidateValues, s.candidatePoints, budget, 7 * budget, &count))
        adaptiveSuppressSPoints(s.candidateValues, s.candidatePoints, count, 2, kRobustness, corners);
    if (corners.size() == before) {
        stdoutLine("HarrissCornerSPoint size is 0");
        return false;
    }
    return true;
}

}  // namespace tile
