/*
 * Turns a blue-green-red image into gray and picks corner points from a gray image, strong ones
 * spread over the picture. The gray image is halved, its smoothed gradient products are stored in
 * the HarrisScratch, the response is computed from them, and its local maxima become candidates.
 * Those are cut to the strongest and ranked by how far away the nearest clearly stronger candidate
 * lies. The stages hand data on through the scratch buffers, so they must run in this order, and
 * one scratch serves one detection at a time.
 */
#include "corner_detect.h"

#include "common/log_channels.h"
#include "parallel_rows.h"

#include <opencv2/core/hal/intrin.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace tile {

namespace {

// Weight of the squared trace in the response. With a = c = 100 and b = 0 the response is 10000 -
// 0.007 * 40000 = 9720; with a = 100 and b = c = 0, a change in one direction only, it is -70 and
// is dropped.
constexpr float kHarrisK = 0.007f;
// Rows and columns at each side of the half-size image that get no response. The margin also keeps
// the 3 x 3 maximum search inside the buffer, so it must stay at least 1. Together with the
// halving it means that a gray image below 82 pixels in either direction yields no corners: 82 / 2
// - 20 = 21 leaves just row 20.
constexpr int kResponseBorder = 20;
// A neighbour counts against a candidate only if half its value still exceeds the candidate's: 10
// counts against 4, but not against 6.
constexpr float kRobustness = 0.5f;
// Cap on the squared distance to the nearest stronger candidate, and the value given when there is
// none. Since 256 * 256 = 65536 lies above it, stronger candidates 256 or more half-size pixels
// away make no difference.
constexpr float kNoNeighbourRadius = 65535.0f;

// Normalised Gaussian of size 5 and sigma 4.
const float kSmooth5[5] = {0.187627f, 0.206068f, 0.212609f, 0.206068f, 0.187627f};

// Wraps the vector without copying it. Size and type of the destination equal those of the source,
// so OpenCV reuses the buffer and the result lands in `image`; another output depth would make it
// allocate elsewhere and leave `image` unsmoothed.
void smoothInPlace(std::vector<float>& image, int rows, int cols)
{
    cv::Mat m(rows, cols, CV_32F, image.data());
    const cv::Mat kernel(5, 1, CV_32F, const_cast<float*>(kSmooth5));
    // One kernel serves both directions. Its weights add up to about 1, so flat areas keep their
    // level.
    cv::sepFilter2D(m, m, CV_32F, kernel, kernel, cv::Point(-1, -1), 0, cv::BORDER_REFLECT_101);
}

}  // namespace

// Converts the rows in parallel: whole vector blocks first, then grayOf for the remaining columns,
// or for the entire row without SIMD. Both ways must give the same bytes, so a change to the
// weights or the divisor in grayOf has to be repeated here. `gray` needs room for rows * cols
// bytes.
bool rgb2gray(const uint8_t* bgr, int rows, int cols, uint8_t* gray)
{
    if (bgr == nullptr || gray == nullptr) {
        algo::stdoutLine("rgb2gray ptr invailed");
        return false;
    }
    parallelFor(cv::Range(0, rows), [&](const cv::Range& range) {
        for (int r = range.start; r < range.end; ++r) {
            const uint8_t* src = bgr + static_cast<size_t>(r) * cols * 3;
            uint8_t* dst = gray + static_cast<size_t>(r) * cols;
            int c = 0;
#if CV_SIMD
            // The same integer arithmetic as grayOf, 16 or more pixels at once,
            // in 16-bit lanes: pairs (R, G) and (B, 1) are multiplied by
            // (299, 587) and (114, 500) and added in one step each (x up to
            // 255500 in 32 bits); x >> 3 fits 15 bits, and x / 1000 is then
            // the high half of (x >> 3) * 33555 shifted right by 6.
            const cv::v_int16 wRG = cv::v_reinterpret_as_s16(cv::vx_setall_u32(299u | (587u << 16)));
            const cv::v_int16 wB1 = cv::v_reinterpret_as_s16(cv::vx_setall_u32(114u | (500u << 16)));
            const cv::v_int16 one = cv::vx_setall_s16(1);
            const cv::v_uint16 magic = cv::vx_setall_u16(33555);
            auto weigh = [&](const cv::v_uint16& b16, const cv::v_uint16& g16, const cv::v_uint16& r16) {
                cv::v_int16 rg0, rg1, b10, b11;
                // Interleaving puts R and G of one pixel side by side, so v_dotprod, which adds
                // neighbouring products, leaves 299 R + 587 G in one 32-bit lane; (B, 1) gives 114
                // B + 500 likewise. White makes 255500, then 31937 after the shift by 3, and ends
                // at 255.
                cv::v_zip(cv::v_reinterpret_as_s16(r16), cv::v_reinterpret_as_s16(g16), rg0, rg1);
                cv::v_zip(cv::v_reinterpret_as_s16(b16), one, b10, b11);
                const cv::v_int32 x0 = cv::v_dotprod(rg0, wRG) + cv::v_dotprod(b10, wB1);
                const cv::v_int32 x1 = cv::v_dotprod(rg1, wRG) + cv::v_dotprod(b11, wB1);
                const cv::v_uint16 eighth = cv::v_reinterpret_as_u16(cv::v_pack(x0 >> 3, x1 >> 3));
                return cv::v_mul_hi(eighth, magic) >> 6;
            };
            // A block must fit into the row as a whole, because it reads 3 * nlanes bytes and
            // writes nlanes.
            for (; c + cv::v_uint8::nlanes <= cols; c += cv::v_uint8::nlanes) {
                cv::v_uint8 b, g, rr;
                cv::v_load_deinterleave(src + 3 * c, b, g, rr);
                cv::v_uint16 b0, b1, g0, g1, r0, r1;
                cv::v_expand(b, b0, b1);
                cv::v_expand(g, g0, g1);
                cv::v_expand(rr, r0, r1);
                // The quotients are at most 255, so the saturating pack merely narrows them;
                // passing the low half first restores the pixel order.
                cv::v_store(dst + c, cv::v_pack(weigh(b0, g0, r0), weigh(b1, g1, r1)));
            }
#endif
            for (; c < cols; ++c)
                dst[c] = grayOf(src + 3 * c);
        }
    });
    return true;
}

// Writes the output rows tightly packed and, for 1 or 3 channels, sets the output size. Even
// factors take the pixel at (factor * r, factor * c) and truncate the size: 7 rows at factor 2
// become 3. Odd factors round it: 11 rows at factor 3 become 4, 10 rows become 3. The caller has
// to size `out` by the same rule.
bool resizeByFactor(const uint8_t* in, int rows, int cols, int factor, int channels, uint8_t* out,
                    int* outRows, int* outCols)
{
    if (in == nullptr || out == nullptr || factor == 0) {
        algo::stdoutLine("src is null || scale is 0");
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

// Quicksort with the first value as pivot. Lifting it out leaves a hole at lo; larger values move
// left and smaller ones right through the hole, and the pivot fills it where the scans meet: {3,
// 5, 1} becomes {5, 3, 1} in one round. Both arrays move in step, so index[k] still names the
// origin of value[k]. The left part is sorted by recursion, the right part by the next turn of the
// loop. Equal values may change their order.
void quickSortDescending(float* value, int* index, int lo, int hi)
{
    while (lo < hi) {
        const float pivot = value[lo];
        const int pivotIndex = index[lo];
        int i = lo, j = hi;
        while (i < j) {
            // The right scan has to come first, as the hole is at i and the value found at j fills
            // it, moving the hole to j. Both scans pass over values equal to the pivot; if both
            // stopped there, i and j could stay put and the loop would not end.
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

// Keeps the candidateBudget strongest candidates and sets `count` to the number of corners wanted,
// at most `budget`. With 1000 candidates, a budget of 100 and a candidate budget of 700, 700
// remain and count is 100. The surplus gives the radius suppression a choice.
bool goToGetRidOfSomeSPoints(std::vector<float>& values, std::vector<SPoint>& points, int budget,
                             int candidateBudget, int* count)
{
    const int n = static_cast<int>(values.size());
    *count = 0;
    if (n == 0) {
        algo::stdoutLine("goToGetRidOfSomeSPoints CornervalueIn size is 0");
        return false;
    }
    *count = std::min(n, budget);
    // Values come out sorted on this path only; otherwise both vectors keep their incoming order,
    // so later steps must not rely on descending values.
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

// Gives each candidate the squared distance to the nearest clearly stronger one, then appends the
// `count` candidates with the largest distance. A weak but isolated corner can thus beat a
// stronger one in a crowd. `values` and `points` must run in parallel; `corners` keeps what it
// already holds.
bool adaptiveSuppressSPoints(const std::vector<float>& values, const std::vector<SPoint>& points, int count,
                             int coordinateFactor, float robustness, HarrissCornerSPoint& corners)
{
    const int n = static_cast<int>(values.size());
    if (n == 0) {
        algo::stdoutLine("goToGetRidOfSomeSPoints CornervalueIn size is 0");
        return false;
    }
    float fmax = 0.0f;
    for (float v : values)
        fmax = std::max(fmax, v);

    // Only candidates j with robustness * f_j > f_i count for candidate i.
    // With the candidates sorted by value, strongest first, those form a
    // prefix of the sorted list, found by binary search; the minimum over it
    // is the same whatever the order. Structure of arrays in floats so that
    // the inner scan vectorises; squared distances below 65536 are exact in
    // single precision, and larger ones are capped at 65535 anyway.
    std::vector<int> byValue(n);
    for (int j = 0; j < n; ++j)
        byValue[j] = j;
    // The binary search below needs `scaled` in descending order, which follows from this sort as
    // long as robustness is positive.
    std::sort(byValue.begin(), byValue.end(), [&](int a, int b) { return values[a] > values[b]; });
    std::vector<float> xs(n), ys(n), scaled(n);
    for (int k = 0; k < n; ++k) {
        const int j = byValue[k];
        xs[k] = static_cast<float>(points[j].x);
        ys[k] = static_cast<float>(points[j].y);
        scaled[k] = robustness * values[j];
    }
    std::vector<float> radius(n);
    std::vector<int> order(n);
    for (int i = 0; i < n; ++i) {
        order[i] = i;
        const float fi = values[i];
        // Nobody can be clearly stronger than this candidate, so the search is skipped. For values
        // 10, 6 and 4 at robustness 0.5, 10 and 6 exceed 5 and get the cap; for 4 the scaled list
        // 5, 3, 2 leaves one entry above it, the strongest candidate.
        if (fi > robustness * fmax) {
            radius[i] = kNoNeighbourRadius;
            continue;
        }
        // scaled is descending: count the entries above fi.
        const int stronger = static_cast<int>(
            std::partition_point(scaled.begin(), scaled.end(), [fi](float v) { return v > fi; }) - scaled.begin());
        float best = kNoNeighbourRadius;
        const float xi = static_cast<float>(points[i].x), yi = static_cast<float>(points[i].y);
        int j = 0;
#if CV_SIMD
        {
            const cv::v_float32 vxi = cv::vx_setall_f32(xi), vyi = cv::vx_setall_f32(yi);
            cv::v_float32 vbest = cv::vx_setall_f32(kNoNeighbourRadius);
            // Each lane keeps a minimum of its own; v_reduce_min joins them, and the scalar loop
            // continues from that value with the entries that fill no whole vector.
            for (; j + cv::v_float32::nlanes <= stronger; j += cv::v_float32::nlanes) {
                const cv::v_float32 dx = vxi - cv::vx_load(xs.data() + j);
                const cv::v_float32 dy = vyi - cv::vx_load(ys.data() + j);
                vbest = cv::v_min(vbest, cv::v_muladd(dx, dx, dy * dy));
            }
            best = cv::v_reduce_min(vbest);
        }
#endif
        for (; j < stronger; ++j) {
            const float dx = xi - xs[j], dy = yi - ys[j];
            const float d = dx * dx + dy * dy;
            best = d < best ? d : best;
        }
        radius[i] = best;
    }
    // Sorting rearranges the radii, so from here on `order` is the sole link from rank to
    // candidate.
    quickSortDescending(radius.data(), order.data(), 0, n - 1);
    const int take = std::min(count, n);
    for (int k = 0; k < take; ++k) {
        const SPoint& p = points[order[k]];
        corners.push_back({p.x * coordinateFactor, p.y * coordinateFactor});
    }
    return true;
}

// Fills s.a, s.b and s.c from the half-size image; the buffers are resized here, so a scratch can
// go from one image size to another. Halving takes the pixels at even rows and columns, and an odd
// last row or column is left out: 5 rows give 2, taken from rows 0 and 2.
void findGradSquareCrossTerms(const uint8_t* gray, int rows, int cols, HarrisScratch& s)
{
    const int h = rows / 2, w = cols / 2;
    const size_t n = static_cast<size_t>(h) * w;
    s.half.resize(n);
    int hr = 0, hc = 0;
    if (n > 0)
        resizeByFactor(gray, rows, cols, 2, 1, s.half.data(), &hr, &hc);

    // Gradient products of the 3 x 3 Sobel responses, a quarter of their
    // magnitude; the cross term uses the absolute values.
    // Only the border of the three images stays 0: the rest is written below.
    for (auto* image : {&s.a, &s.b, &s.c}) {
        // Without an inner pixel the gradient loop writes nothing, so the whole image has to be
        // cleared.
        if (h < 3 || w < 3) {
            image->assign(n, 0.0f);
            continue;
        }
        image->resize(n);
        float* m = image->data();
        std::fill(m, m + w, 0.0f);
        std::fill(m + static_cast<size_t>(h - 1) * w, m + n, 0.0f);
        for (int r = 1; r < h - 1; ++r) {
            m[static_cast<size_t>(r) * w] = 0.0f;
            m[static_cast<size_t>(r) * w + w - 1] = 0.0f;
        }
    }
    const uint8_t* p = s.half.data();
    // The lower bound of 1 for the end makes the range empty, not reversed, for heights below 2.
    parallelFor(cv::Range(1, std::max(1, h - 1)), [&](const cv::Range& range) {
        for (int r = range.start; r < range.end; ++r) {
            const uint8_t* up = p + static_cast<size_t>(r - 1) * w;
            const uint8_t* mid = up + w;
            const uint8_t* dn = mid + w;
            float* A = s.a.data() + static_cast<size_t>(r) * w;
            float* B = s.b.data() + static_cast<size_t>(r) * w;
            float* C = s.c.data() + static_cast<size_t>(r) * w;
            int c = 1;
#if CV_SIMD
            // The same integer sums in 16-bit lanes (each is at most 4 * 255
            // in size), the products of the quartered magnitudes in 32 bits.
            const int L = cv::v_uint16::nlanes, F = cv::v_float32::nlanes;
            auto at = [](const uint8_t* p) { return cv::v_reinterpret_as_s16(cv::vx_load_expand(p)); };
            auto toFloat = [](const cv::v_uint32& v) { return cv::v_cvt_f32(cv::v_reinterpret_as_s32(v)); };
            // The right neighbours are read up to column c + L, which this bound keeps at w - 1 or
            // less.
            for (; c + L <= w - 1; c += L) {
                const cv::v_int16 uL = at(up + c - 1), uC = at(up + c), uR = at(up + c + 1);
                const cv::v_int16 mL = at(mid + c - 1), mR = at(mid + c + 1);
                const cv::v_int16 dL = at(dn + c - 1), dC = at(dn + c), dR = at(dn + c + 1);
                const cv::v_int16 gx = (uR + mR + mR + dR) - (uL + mL + mL + dL);
                const cv::v_int16 gy = (dL + dC + dC + dR) - (uL + uC + uC + uR);
                const cv::v_uint16 ax = cv::v_abs(gx) >> 2, ay = cv::v_abs(gy) >> 2;
                cv::v_uint32 lo, hi;
                cv::v_mul_expand(ax, ax, lo, hi);
                cv::v_store(A + c, toFloat(lo));
                cv::v_store(A + c + F, toFloat(hi));
                cv::v_mul_expand(ay, ay, lo, hi);
                cv::v_store(C + c, toFloat(lo));
                cv::v_store(C + c + F, toFloat(hi));
                cv::v_mul_expand(ax, ay, lo, hi);
                cv::v_store(B + c, toFloat(lo));
                cv::v_store(B + c + F, toFloat(hi));
            }
#endif
            for (; c <= w - 2; ++c) {
                const int gx = (up[c + 1] + 2 * mid[c + 1] + dn[c + 1]) - (up[c - 1] + 2 * mid[c - 1] + dn[c - 1]);
                const int gy = (dn[c - 1] + 2 * dn[c] + dn[c + 1]) - (up[c - 1] + 2 * up[c] + up[c + 1]);
                // Sums reach 1020, their quarters 255 and the products 65025, which a float holds
                // exactly. For a step from 0 on the left to 100 on the right, gx is 400, ax 100
                // and A 10000, while B and C are 0. With absolute values, cross terms of opposite
                // gradient signs do not cancel in the smoothing that follows.
                const int ax = std::abs(gx) >> 2, ay = std::abs(gy) >> 2;
                A[c] = static_cast<float>(ax * ax);
                C[c] = static_cast<float>(ay * ay);
                B[c] = static_cast<float>(ax * ay);
            }
        }
    });
    if (h > 0 && w > 0) {
        // Smoothing must wait until all rows are written. It also makes the response meaningful:
        // for a single pixel a * c equals b * b, so without it no response would be above 0.
        smoothInPlace(s.a, h, w);
        smoothInPlace(s.b, h, w);
        smoothInPlace(s.c, h, w);
    }
}

// Expects s.a, s.b and s.c to hold h * w floats each, as findGradSquareCrossTerms leaves them for
// an image of twice that size. The coordinate factor of 2 passed to the suppression relies on that
// halving.
bool cornersFromProducts(HarrisScratch& s, int h, int w, int budget, HarrissCornerSPoint& corners,
                         const char* emptyMessage)
{
    const size_t n = static_cast<size_t>(std::max(h, 0)) * std::max(w, 0);
    // Response over the inner area; the mean counts every pixel. Rows are
    // evaluated in parallel; their sums are added in row order, so the mean
    // does not depend on the split.
    s.response.assign(n, 0.0f);
    const int r0 = kResponseBorder, r1 = h - kResponseBorder;
    const int c0 = kResponseBorder, c1 = w - kResponseBorder;
    std::vector<double> rowSum(static_cast<size_t>(std::max(h, 0)), 0.0);
    // The 21 is kResponseBorder + 1, the smallest r1 that leaves a row to evaluate, and has to
    // change with it. Too narrow a width needs no test, as the column loop then does not run.
    if (r1 >= 21) {
        parallelFor(cv::Range(r0, r1), [&](const cv::Range& range) {
            for (int r = range.start; r < range.end; ++r) {
                const size_t row = static_cast<size_t>(r) * w;
                double sum = 0.0;
                for (int c = c0; c < c1; ++c) {
                    const float a = s.a[row + c], b = s.b[row + c], cc = s.c[row + c];
                    const float trace = a + cc;
                    const float H = a * cc - b * b - kHarrisK * trace * trace;
                    // Adding 0 for a dropped response leaves the sum as it was.
                    const float kept = H > 0 ? H : 0.0f;
                    s.response[row + c] = kept;
                    sum += kept;
                }
                rowSum[r] = sum;
            }
        });
    }
    double sum = 0.0;
    for (double v : rowSum)
        sum += v;
    // Border pixels and dropped responses count as 0, which lowers the threshold. It is never
    // negative, so a candidate needs a response above 0.
    const float mean = n > 0 ? static_cast<float>(sum / static_cast<double>(n)) : 0.0f;

    // Local maxima above the mean, in row-major order.
    s.candidateValues.clear();
    s.candidatePoints.clear();
    if (r1 > kResponseBorder && c1 > kResponseBorder) {
        const float* R = s.response.data();
        std::vector<std::vector<int>> rowHits(static_cast<size_t>(r1 - r0));
        parallelFor(cv::Range(r0, r1), [&](const cv::Range& range) {
            for (int r = range.start; r < range.end; ++r) {
                std::vector<int>& hits = rowHits[r - r0];
                for (int c = c0; c < c1; ++c) {
                    const float v = R[static_cast<size_t>(r) * w + c];
                    if (!(v > mean))
                        continue;  // the maximum must equal v and exceed the mean
                    float m = v;
                    for (int dy = -1; dy <= 1; ++dy) {
                        const float* row = R + static_cast<size_t>(r + dy) * w + c;
                        m = std::max(m, std::max(row[-1], std::max(row[0], row[1])));
                    }
                    // Equal neighbours do not rule each other out: on a plateau every pixel
                    // becomes a candidate.
                    if (m == v)
                        hits.push_back(c);
                }
            }
        });
        for (int r = r0; r < r1; ++r)
            for (int c : rowHits[r - r0]) {
                s.candidateValues.push_back(R[static_cast<size_t>(r) * w + c]);
                s.candidatePoints.push_back({c, r});
            }
    }

    int count = 0;
    // `corners` may hold points from earlier calls, so success is judged by its growth, not by its
    // being non-empty.
    const size_t before = corners.size();
    if (goToGetRidOfSomeSPoints(s.candidateValues, s.candidatePoints, budget, 7 * budget, &count))
        adaptiveSuppressSPoints(s.candidateValues, s.candidatePoints, count, 2, kRobustness, corners);
    if (corners.size() == before) {
        algo::stdoutLine(emptyMessage);
        return false;
    }
    return true;
}

// Runs both stages on one scratch. The sizes given to the second must be the halves that the first
// computed, or the rows of the products would be read at the wrong offsets.
bool findHarrisCornerCoordianteFun(const uint8_t* gray, int rows, int cols, int budget, HarrisScratch& s,
                                   HarrissCornerSPoint& corners)
{
    if (gray == nullptr || rows <= 0 || cols <= 0) {
        algo::stdoutLine("findHarrisCornerCoordianteFun ptr is null");
        return false;
    }
    findGradSquareCrossTerms(gray, rows, cols, s);
    return cornersFromProducts(s, rows / 2, cols / 2, budget, corners, "HarrissCornerSPoint size is 0");
}

}  // namespace tile
