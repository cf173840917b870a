/*
 * Measures how alike two image crops or frames are and blends a new frame into an existing picture
 * with distance-based weights. The measures reduce images to gray, smooth them and average: the
 * gray means leave behind half-size smoothed crops of the size the texture means take, while the
 * frame difference uses its own 5-tap smoothing. For blending, masks of non-empty pixels become
 * distance maps, the maps become one old-image weight per pixel, and the weights drive an integer
 * mix. A BlendScratch passed in from call to call keeps the buffers and the distance map of a
 * completely filled frame.
 */
#include "overlap_measures.h"

#include "chamfer_distance.h"
#include "parallel_rows.h"
#include "corner_detect.h"
#include "panorama_ops.h"

#include <opencv2/core.hpp>
#include <opencv2/core/hal/intrin.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <thread>

namespace tile {

namespace {

// Result of a mean without a single sample. NaN compares unequal even to itself, so a caller has
// to test for it with std::isnan and not with ==.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Expects tightly packed rows. The channel count only selects the branch and is not passed on to
// rgb2gray; a single-channel image is copied as it is.
std::vector<uint8_t> grayCopy(const uint8_t* image, int rows, int cols, int channels)
{
    std::vector<uint8_t> gray(static_cast<size_t>(rows) * cols);
    if (channels > 1) {
        rgb2gray(image, rows, cols, gray.data());
    } else {
        std::copy(image, image + gray.size(), gray.begin());
    }
    return gray;
}

// Reflect-101 index for any position, also for tiny sizes.
inline int reflect(int i, int n)
{
    // The edge pixel itself is not repeated: for n = 5, index -1 gives 1 and index 5 gives 3. With
    // n = 1 every index gives 0.
    return cv::borderInterpolate(i, n, cv::BORDER_REFLECT_101);
}

// 3 x 3 binomial smoothing (1 2 1 / 2 4 2 / 1 2 1, sum shifted right by 4)
// on a reflect-101 margin of one pixel, evaluated only at the even rows and
// columns: the (rows / 2) x (cols / 2) image of smoothed[2r][2c]. Both
// measures that use the smoothed crops sample exactly these positions. The
// gray image starts at g with rows `stride` bytes apart; `out` is resized.
void binomial3AtEven(const uint8_t* g, size_t stride, int rows, int cols, std::vector<uint8_t>& out)
{
    // Halving rounds down, so an odd last row or column gets no output: 5 rows give h = 2, taken
    // from rows 0 and 2.
    const int h = rows / 2, w = cols / 2;
    out.resize(static_cast<size_t>(h) * w);
    parallelFor(cv::Range(0, h), [&](const cv::Range& range) {
        // One column-sum row per chunk, reused for its rows. The two extra entries make vs[-1] and
        // vs[cols] valid, and 16 bits suffice because a sum is at most 4 * 255 = 1020.
        std::vector<uint16_t> v(static_cast<size_t>(cols) + 2);
        for (int i = range.start; i < range.end; ++i) {
            const int r = 2 * i;
            const uint8_t* up = g + static_cast<size_t>(reflect(r - 1, rows)) * stride;
            const uint8_t* mid = g + static_cast<size_t>(r) * stride;
            const uint8_t* dn = g + static_cast<size_t>(reflect(r + 1, rows)) * stride;
            uint16_t* vs = v.data() + 1;
            for (int c = 0; c < cols; ++c)
                vs[c] = static_cast<uint16_t>(up[c] + 2 * mid[c] + dn[c]);
            // Mirroring the finished column sums equals mirroring the pixels first, since the
            // vertical pass treats each column alone. Both entries must be set after the loop that
            // fills vs.
            vs[-1] = vs[reflect(-1, cols)];
            vs[cols] = vs[reflect(cols, cols)];
            uint8_t* dst = out.data() + static_cast<size_t>(i) * w;
            for (int j = 0; j < w; ++j) {
                const int c = 2 * j;
                // The largest sum is 16 * 255 = 4080, which shifts to 255, so the cast loses
                // nothing. The shift truncates; a flat area keeps its value exactly.
                dst[j] = static_cast<uint8_t>((vs[c - 1] + 2 * vs[c] + vs[c + 1]) >> 4);
            }
        }
    });
}

// Mean of smoothed[r][c] over r = 2, 4, ... <= rows - 3 and c likewise, read
// from the even-position image of binomial3AtEven.
float gridMeanOfHalf(const std::vector<uint8_t>& half, int rows, int cols)
{
    const int w = cols / 2;
    // A float holds whole numbers exactly only up to 2^24; beyond that each addition rounds and
    // the order matters. Splitting this loop among threads could therefore change the mean of a
    // large crop.
    float sum = 0.0f;
    int count = 0;
    // With rows = 8 the rows read are 2 and 4, stored as rows 1 and 2 of the half image. Fewer
    // than 5 rows or columns leave no sample and give NaN.
    for (int r = 2; r <= rows - 3; r += 2)
        for (int c = 2; c <= cols - 3; c += 2) {
            sum += half[static_cast<size_t>(r / 2) * w + c / 2];
            ++count;
        }
    return count > 0 ? sum / static_cast<float>(count) : kNaN;
}

// 5-tap smoothing of a gray image, columns then rows, each pass truncated to
// 8 bits, reflect-101 borders. Every output pixel stands on its own, so rows
// are computed in parallel; the sums keep the tap order.
void smooth5(const uint8_t* g, int rows, int cols, std::vector<uint8_t>& out)
{
    // The taps add up to about 1.0019, not 1. A flat 100 becomes 100.19 and truncates back to 100
    // in each pass.
    static const float k[5] = {0.0554487f, 0.244201f, 0.40262f, 0.244201f, 0.0554487f};
    // The intermediate image takes its size from out, so the caller must have resized out to rows
    // * cols beforehand.
    std::vector<uint8_t> vertical(out.size());
    parallelFor(cv::Range(0, rows), [&](const cv::Range& range) {
        for (int r = range.start; r < range.end; ++r) {
            const uint8_t* rowsAt[5];
            for (int t = 0; t < 5; ++t)
                rowsAt[t] = g + static_cast<size_t>(reflect(r + t - 2, rows)) * cols;
            uint8_t* dst = vertical.data() + static_cast<size_t>(r) * cols;
            for (int c = 0; c < cols; ++c) {
                float v = 0;
                for (int t = 0; t < 5; ++t)
                    v += k[t] * rowsAt[t][c];
                dst[c] = static_cast<uint8_t>(std::min(v, 255.0f));
            }
        }
    });
    // Runs on the truncated bytes of the first pass, so merging both passes into one float sum
    // would give different pixels. Only row r is read here, hence only columns need mirroring.
    parallelFor(cv::Range(0, rows), [&](const cv::Range& range) {
        for (int r = range.start; r < range.end; ++r) {
            const uint8_t* src = vertical.data() + static_cast<size_t>(r) * cols;
            uint8_t* dst = out.data() + static_cast<size_t>(r) * cols;
            for (int c = 0; c < cols; ++c) {
                float v = 0;
                // Inside this range all five taps lie in the row and the index needs no mirroring.
                // Below 5 columns no position qualifies and each one takes the other branch.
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
    });
}

}  // namespace

// Fills both half-size smoothed images and takes the means from them, so the images stay available
// to the caller. An empty crop clears both vectors and sets both means to NaN.
void overlapGrayMeanOfGray(const uint8_t* refGray, size_t refStride, const uint8_t* curGray, size_t curStride,
                           int rows, int cols, float* refMean, float* curMean, std::vector<uint8_t>& smoothedRef,
                           std::vector<uint8_t>& smoothedCur)
{
    if (rows <= 0 || cols <= 0) {
        smoothedRef.clear();
        smoothedCur.clear();
        *refMean = *curMean = kNaN;
        return;
    }
    binomial3AtEven(refGray, refStride, rows, cols, smoothedRef);
    binomial3AtEven(curGray, curStride, rows, cols, smoothedCur);
    *refMean = gridMeanOfHalf(smoothedRef, rows, cols);
    *curMean = gridMeanOfHalf(smoothedCur, rows, cols);
}

void overlapGrayMean(const uint8_t* ref, const uint8_t* cur, int rows, int cols, int channels, float* refMean,
                     float* curMean, std::vector<uint8_t>& smoothedRef, std::vector<uint8_t>& smoothedCur)
{
    // Has to come before grayCopy, whose size calculation would turn a negative dimension into a
    // huge allocation. The zero strides are not used, because the callee returns on the same
    // condition.
    if (rows <= 0 || cols <= 0) {
        overlapGrayMeanOfGray(ref, 0, cur, 0, rows, cols, refMean, curMean, smoothedRef, smoothedCur);
        return;
    }
    const auto refGray = grayCopy(ref, rows, cols, channels);
    const auto curGray = grayCopy(cur, rows, cols, channels);
    overlapGrayMeanOfGray(refGray.data(), static_cast<size_t>(cols), curGray.data(), static_cast<size_t>(cols), rows,
                          cols, refMean, curMean, smoothedRef, smoothedCur);
}

// Texture level of a crop already halved (every second pixel of every
// second row): band-pass along each row, zeroed margins, mean above 10.
// Written out step by step; overlapTextureLevel keeps this form.
static float textureLevelOfHalfSteps(const uint8_t* half, int h, int w)
{
    if (h <= 0 || w <= 0)
        return kNaN;
    // Band-pass along every row on a 4-column reflect-101 margin, kept modulo
    // 256 as the 8-bit arithmetic of the original filter did.
    std::vector<uint8_t> response(static_cast<size_t>(h) * w);
    std::vector<int> padded(static_cast<size_t>(w) + 8);
    for (int r = 0; r < h; ++r) {
        const uint8_t* p = half + static_cast<size_t>(r) * w;
        for (int c = -4; c < w + 4; ++c)
            padded[c + 4] = p[reflect(c, w)];
        const int* q = padded.data() + 4;
        uint8_t* out = response.data() + static_cast<size_t>(r) * w;
        for (int c = 0; c < w; ++c) {
            // The weights add up to zero (8 - 8), so a flat row answers 0. The wrap to a byte is
            // part of the measure: -3 becomes 253 and counts as strong texture, while 260 becomes
            // 4 and falls below the threshold.
            const int v = 4 * q[c] + 2 * q[c - 1] + 2 * q[c + 1] - 2 * q[c - 3] - 2 * q[c + 3] - q[c - 4] -
                          q[c - 2] - q[c + 2] - q[c + 4];
            out[c] = static_cast<uint8_t>(v & 0xFF);
        }
    }
    // The margins are cleared in the response, not in the input, so the filter still sees the real
    // neighbours. Zeroed pixels leave the count as well as the sum and do not pull the mean down.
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

// The same level, computed only where it can count: the zeroed first and
// last rows and the first 10 and last 11 columns hold nothing above 10, and
// the columns left (10 .. w-12) never reach the 4-column mirrored margin.
// Sums are integers, so the row split does not change the result.
static float textureLevelOfHalf(const uint8_t* half, int h, int w)
{
    if (h <= 0 || w <= 0)
        return kNaN;
    // Half-open ranges that must match the margins cleared in textureLevelOfHalfSteps: w = 40
    // leaves columns 10 to 28. At least 3 rows and 22 columns are needed, otherwise the result is
    // NaN.
    const int r0 = 1, r1 = h - 1, c0 = 10, c1 = w - 11;
    if (r1 <= r0 || c1 <= c0)
        return kNaN;
    // Each row writes only its own slot, so the chunks need no lock; the totals are formed
    // serially afterwards.
    std::vector<uint64_t> rowSum(static_cast<size_t>(h), 0), rowCount(static_cast<size_t>(h), 0);
    parallelFor(cv::Range(r0, r1), [&](const cv::Range& range) {
        for (int r = range.start; r < range.end; ++r) {
            const uint8_t* q = half + static_cast<size_t>(r) * w;
            uint32_t sum = 0, count = 0;
            for (int c = c0; c < c1; ++c) {
                const int v = 4 * q[c] + 2 * q[c - 1] + 2 * q[c + 1] - 2 * q[c - 3] - 2 * q[c + 3] - q[c - 4] -
                              q[c - 2] - q[c + 2] - q[c + 4];
                // Converting a negative v to unsigned keeps its low 8 bits, which gives the same
                // byte as the step-by-step form. The 0 or 1 factor then replaces a branch: 10 adds
                // nothing, 11 adds 11 and one count.
                const uint32_t b = static_cast<uint32_t>(v) & 0xFFu;
                const uint32_t counts = b > 10u ? 1u : 0u;
                sum += b * counts;
                count += counts;
            }
            rowSum[r] = sum;
            rowCount[r] = count;
        }
    });
    uint64_t sum = 0, count = 0;
    for (int r = r0; r < r1; ++r) {
        sum += rowSum[r];
        count += rowCount[r];
    }
    return count > 0 ? static_cast<float>(static_cast<double>(sum) / static_cast<double>(count)) : kNaN;
}

// Takes a full-size gray crop and picks every second pixel without smoothing, unlike
// overlapTextureMean, which receives images already halved. Both levels apply the same filter,
// margins and threshold.
float overlapTextureLevel(const uint8_t* gray, int rows, int cols)
{
    const int h = rows / 2, w = cols / 2;
    std::vector<uint8_t> half(static_cast<size_t>(std::max(h, 0)) * std::max(w, 0));
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c)
            half[static_cast<size_t>(r) * w + c] = gray[static_cast<size_t>(2 * r) * cols + 2 * c];
    return textureLevelOfHalfSteps(half.data(), h, w);
}

// rows and cols are those of the full crop and are halved here, so passing the half image's own
// size would halve twice. A null image yields NaN for its side only.
void overlapTextureMean(const uint8_t* refHalf, const uint8_t* curHalf, int rows, int cols, float* refTexture,
                        float* curTexture)
{
    *refTexture = refHalf ? textureLevelOfHalf(refHalf, rows / 2, cols / 2) : kNaN;
    *curTexture = curHalf ? textureLevelOfHalf(curHalf, rows / 2, cols / 2) : kNaN;
}

int meanAbsFrameDiff(const uint8_t* previous, const uint8_t* current, int rows, int cols, int channels)
{
    // 255 is the largest mean difference 8-bit pixels can have, so unusable input reads as
    // completely different frames.
    if (previous == nullptr || current == nullptr || rows <= 0 || cols <= 0)
        return 255;
    std::vector<uint8_t> p, q;
    // The temporary gray copy lives until the end of the full statement, so its data pointer stays
    // valid for the whole call.
    smoothGray5(grayCopy(previous, rows, cols, channels).data(), rows, cols, p);
    smoothGray5(grayCopy(current, rows, cols, channels).data(), rows, cols, q);
    return meanAbsDifference(p, q);
}

// Sizes the output before calling smooth5, which relies on that size. Negative dimensions count as
// zero and leave an empty vector, which meanAbsDifference then reports as 255.
void smoothGray5(const uint8_t* gray, int rows, int cols, std::vector<uint8_t>& smoothed)
{
    smoothed.resize(static_cast<size_t>(std::max(rows, 0)) * std::max(cols, 0));
    if (!smoothed.empty())
        smooth5(gray, rows, cols, smoothed);
}

// The mean is rounded down: a sum of 7 over 4 pixels gives 1. Empty vectors are caught first,
// which also keeps the division away from zero.
int meanAbsDifference(const std::vector<uint8_t>& p, const std::vector<uint8_t>& q)
{
    if (p.empty() || p.size() != q.size())
        return 255;
    uint64_t sum = 0;
    for (size_t i = 0; i < p.size(); ++i)
        sum += static_cast<uint64_t>(std::abs(static_cast<int>(p[i]) - static_cast<int>(q[i])));
    return static_cast<int>(sum / p.size());
}

namespace {

// featherWeightMap on an old patch whose rows lie oldStride bytes apart.
void featherWeights(const uint8_t* oldPatch, size_t oldStride, const uint8_t* newFrame, int R, int C, int channels,
                    std::vector<uint8_t>& weights, BlendScratch* scratch)
{
    const size_t n = static_cast<size_t>(R) * C;
    // Without a caller's scratch the buffers live only for this call, and no distance map can be
    // carried over to the next one.
    BlendScratch local;
    BlendScratch& work = scratch ? *scratch : local;
    std::vector<float>& mo = work.oldDistance;
    std::vector<float>& mn = work.newDistance;
    mo.resize(n);
    const size_t newStride = static_cast<size_t>(C) * channels;
    // The old mask, and whether the new frame has an empty pixel inside its
    // outer ring (the ring is zeroed in its mask anyway).
    std::atomic<bool> newHasEmpty{false};
    parallelFor(cv::Range(0, R), [&](const cv::Range& range) {
        bool empty = false;
        for (int r = range.start; r < range.end; ++r) {
            const uint8_t* o = oldPatch + static_cast<size_t>(r) * oldStride;
            const uint8_t* nf = newFrame + static_cast<size_t>(r) * newStride;
            float* m = mo.data() + static_cast<size_t>(r) * C;
            const bool inner = r > 0 && r < R - 1;
            if (channels > 1) {
                int c = 0;
#if CV_SIMD
                // Masks of 0xFF / 0 bytes widened to 255.0 / 0.0.
                const cv::v_uint8 zero = cv::vx_setzero_u8(), one = cv::vx_setall_u8(1), four = cv::vx_setall_u8(4);
                // Selects the pixels whose gray value 0.114 b + 0.587 g + 0.299 r reaches 0.5: b =
                // 5 gives 0.570 but b = 4 only 0.456, and r = 1 with b = 2 gives 0.527. It must
                // agree with grayAboveZeroBytes, which decides the pixels left over at the end of
                // a row.
                auto above = [&](const uint8_t* p) {
                    cv::v_uint8 b, g, rr;
                    cv::v_load_deinterleave(p, b, g, rr);
                    return (g > zero) | (rr > one) | (b > four) | ((rr == one) & (b > one));
                };
                for (; c + cv::v_uint8::nlanes <= C; c += cv::v_uint8::nlanes) {
                    const cv::v_uint8 mask = above(o + 3 * c);
                    cv::v_uint16 m0, m1;
                    cv::v_expand(mask, m0, m1);
                    cv::v_uint32 q0, q1, q2, q3;
                    cv::v_expand(m0, q0, q1);
                    cv::v_expand(m1, q2, q3);
                    const int L = cv::v_float32::nlanes;
                    cv::v_store(m + c, cv::v_cvt_f32(cv::v_reinterpret_as_s32(q0)));
                    cv::v_store(m + c + L, cv::v_cvt_f32(cv::v_reinterpret_as_s32(q1)));
                    cv::v_store(m + c + 2 * L, cv::v_cvt_f32(cv::v_reinterpret_as_s32(q2)));
                    cv::v_store(m + c + 3 * L, cv::v_cvt_f32(cv::v_reinterpret_as_s32(q3)));
                }
                if (inner && !empty) {
                    int k = 1;
                    // A lane stays 0xFF only while the pixels it has seen are all non-empty, so
                    // one test after the loop covers the vector part of the row. If the row is too
                    // short for a vector, this start value passes and the scalar loop decides
                    // alone.
                    cv::v_uint8 all = cv::vx_setall_u8(0xFF);
                    for (; k + cv::v_uint8::nlanes <= C - 1; k += cv::v_uint8::nlanes)
                        all = all & above(nf + 3 * k);
                    empty = !cv::v_check_all(all);
                    for (; k < C - 1 && !empty; ++k)
                        empty = !grayAboveZeroBytes(nf[3 * k], nf[3 * k + 1], nf[3 * k + 2]);
                }
#else
                if (inner && !empty)
                    for (int k = 1; k < C - 1; ++k)
                        empty |= !grayAboveZeroBytes(nf[3 * k], nf[3 * k + 1], nf[3 * k + 2]);
#endif
                for (; c < C; ++c)
                    m[c] = grayAboveZeroBytes(o[3 * c], o[3 * c + 1], o[3 * c + 2]) ? 255.0f : 0.0f;
            } else {
                for (int c = 0; c < C; ++c)
                    m[c] = o[c] > 0 ? 255.0f : 0.0f;
                if (inner && !empty)
                    for (int c = 1; c < C - 1; ++c)
                        empty |= nf[c] == 0;
            }
        }
        // The flag only ever goes from false to true, so the order in which chunks store it does
        // not matter.
        if (empty)
            newHasEmpty.store(true, std::memory_order_relaxed);
    });
    // Without an empty pixel inside, the new frame's map is its size's own.
    const bool newIsFull = !newHasEmpty.load();
    // A frame filled inside its ring has a mask of 255 with a zero border, which depends on R and
    // C alone. Both are compared besides n, because 20 x 30 and 30 x 20 hold equally many pixels.
    const bool cached = newIsFull && work.frameRows == R && work.frameCols == C &&
                        work.fullFrameDistance.size() == n;
    if (!cached) {
        mn.resize(n);
        parallelFor(cv::Range(0, R), [&](const cv::Range& range) {
            for (int r = range.start; r < range.end; ++r) {
                const uint8_t* nf = newFrame + static_cast<size_t>(r) * newStride;
                float* m = mn.data() + static_cast<size_t>(r) * C;
                if (channels > 1) {
                    for (int c = 0; c < C; ++c)
                        m[c] = grayAboveZero(nf + 3 * c) ? 255.0f : 0.0f;
                } else {
                    for (int c = 0; c < C; ++c)
                        m[c] = nf[c] > 0 ? 255.0f : 0.0f;
                }
            }
        });
        // Zeroing the ring makes the new frame's distance start at its border, so the old picture
        // wins there: with old distance a the weight is 255 * a / (a + 0) = 255. R and C must be
        // at least 1 for these indices.
        for (int c = 0; c < C; ++c) {
            mn[c] = 0.0f;
            mn[static_cast<size_t>(R - 1) * C + c] = 0.0f;
        }
        for (int r = 0; r < R; ++r) {
            mn[static_cast<size_t>(r) * C] = 0.0f;
            mn[static_cast<size_t>(r) * C + C - 1] = 0.0f;
        }
    }

    // Chamfer distances to the empty pixels, capped at 255 by the start
    // value; each map split into column strips, the two side by side.
    const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    // hardware_concurrency may return 0, which the line above raises to 2. Two or three cores give
    // one strip per map, four or more give two.
    const int strips = static_cast<int>(std::min(2u, cores / 2));
    if (cached) {
        chamferDistance(mo.data(), R, C, strips);
    } else {
        // The two threads work on separate arrays and share nothing that is written. The join has
        // to precede the weight loop, which reads both maps.
        std::thread other([&] { chamferDistance(mo.data(), R, C, strips); });
        chamferDistance(mn.data(), R, C, strips);
        other.join();
        // Stored only after chamferDistance has turned the mask into distances, and only for a
        // filled frame; a map with holes would be wrong for the next frame of this size.
        if (newIsFull && scratch != nullptr) {
            work.fullFrameDistance = mn;
            work.frameRows = R;
            work.frameCols = C;
        }
    }

    // On a cache hit mn was not rebuilt and may still hold the map of an earlier frame, so it must
    // not be read.
    const float* newDistance = cached ? work.fullFrameDistance.data() : mn.data();
    weights.resize(n);
    parallelFor(cv::Range(0, R), [&](const cv::Range& range) {
        size_t i = static_cast<size_t>(range.start) * C;
        const size_t end = static_cast<size_t>(range.end) * C;
#if CV_SIMD
        // The same single-precision product, quotient and truncation.
        const int L = cv::v_float32::nlanes;
        const cv::v_float32 full = cv::vx_setall_f32(255.0f), zero = cv::vx_setzero_f32();
        // Where both distances are 0 the division yields NaN, and the select replaces whatever the
        // truncation made of it with 0, as the scalar loop does.
        auto weigh = [&](size_t at) {
            const cv::v_float32 a = cv::vx_load(mo.data() + at);
            const cv::v_float32 sum = a + cv::vx_load(newDistance + at);
            const cv::v_int32 q = cv::v_trunc((full * a) / sum);
            return cv::v_select(cv::v_reinterpret_as_s32(sum == zero), cv::vx_setzero_s32(), q);
        };
        // Four float vectors make one byte vector, and the packing order keeps the pixels in
        // sequence. The quotients lie between 0 and 255, so the saturating packs change nothing.
        for (; i + 4 * L <= end; i += 4 * L) {
            const cv::v_int16 lo = cv::v_pack(weigh(i), weigh(i + L));
            const cv::v_int16 hi = cv::v_pack(weigh(i + 2 * L), weigh(i + 3 * L));
            cv::v_store(weights.data() + i, cv::v_pack_u(lo, hi));
        }
#endif
        for (; i < end; ++i) {
            // Old distance 30 and new distance 90 give 255 * 30 / 120 = 63.75, stored as 63: the
            // old pixel's share out of 255. Where both are 0 the weight is 0 and the new pixel is
            // taken.
            const float sum = mo[i] + newDistance[i];
            weights[i] = sum == 0.0f ? 0 : static_cast<uint8_t>(255.0f * mo[i] / sum);
        }
    });
}

}  // namespace

void featherWeightMap(const uint8_t* oldPatch, const uint8_t* newFrame, int R, int C, int channels,
                      std::vector<uint8_t>& weights, BlendScratch* scratch)
{
    featherWeights(oldPatch, static_cast<size_t>(C) * channels, newFrame, R, C, channels, weights, scratch);
}

// Leaves the blended picture in three places: the window, newFrame itself, which loses its
// original pixels, and the tightly packed copy if one is given. Window bytes beyond each row's C
// pixels are not touched.
void blendFrameIntoWindow(uint8_t* window, size_t windowStride, uint8_t* newFrame, int R, int C, int channels,
                          BlendScratch* scratch, uint8_t* copy)
{
    std::vector<uint8_t> localWeights;
    std::vector<uint8_t>& w = scratch ? scratch->weights : localWeights;
    // All weights must be complete before any pixel is mixed, because the masks are read from the
    // same two images that the loop below overwrites.
    featherWeights(window, windowStride, newFrame, R, C, channels, w, scratch);
    // Both channel counts divide by 255 (x * 32897 >> 23 is x / 255 for
    // every x up to 255 * 255): a weight of 0 gives the new pixel unchanged.
    const size_t rowBytes = static_cast<size_t>(C) * channels;
    parallelFor(cv::Range(0, R), [&](const cv::Range& range) {
        std::vector<uint8_t> rowWeights;
        for (int r = range.start; r < range.end; ++r) {
            const uint8_t* wr = w.data() + static_cast<size_t>(r) * C;
            uint8_t* o = window + static_cast<size_t>(r) * windowStride;
            uint8_t* nf = newFrame + static_cast<size_t>(r) * rowBytes;
            uint8_t* cp = copy ? copy + static_cast<size_t>(r) * rowBytes : nullptr;
            // One weight per byte, so that the loop below runs over plain
            // byte rows (and vectorises).
            const uint8_t* wb = wr;
            const int n = static_cast<int>(rowBytes);
            int j = 0;
#if CV_SIMD
            // In 16-bit lanes: the weighted sum is at most 255 * 255, and
            // (x * 32897) >> 23 is the high half of x * 32897 shifted by 7.
            const cv::v_uint16 full = cv::vx_setall_u16(255), magic = cv::vx_setall_u16(32897);
            // The wrapping products are exact because the two weights add up to 255 and x stays at
            // or below 65025, which fits 16 bits. Weight 63 with old 200 and new 100 gives x =
            // 31800 and the result 124.
            auto mix = [&](const cv::v_uint16& wo, const cv::v_uint16& ov, const cv::v_uint16& nv) {
                const cv::v_uint16 x = cv::v_mul_wrap(wo, ov) + cv::v_mul_wrap(full - wo, nv);
                return cv::v_mul_hi(x, magic) >> 7;
            };
            auto mix8 = [&](const cv::v_uint16& w0, const cv::v_uint16& w1, const cv::v_uint8& ov,
                            const cv::v_uint8& nv) {
                cv::v_uint16 o0, o1, n0, n1;
                cv::v_expand(ov, o0, o1);
                cv::v_expand(nv, n0, n1);
                return cv::v_pack(mix(w0, o0, n0), mix(w1, o1, n1));
            };
            if (channels == 3) {
                // Per channel plane: one weight per pixel.
                int c = 0;
                for (; c + cv::v_uint8::nlanes <= C; c += cv::v_uint8::nlanes) {
                    cv::v_uint16 w0, w1;
                    cv::v_expand(cv::vx_load(wr + c), w0, w1);
                    cv::v_uint8 ob, og, orr, nb, ng, nr;
                    cv::v_load_deinterleave(o + 3 * c, ob, og, orr);
                    cv::v_load_deinterleave(nf + 3 * c, nb, ng, nr);
                    // Storing into nf in place works because both images' pixels for this step
                    // were loaded before.
                    cv::v_store_interleave(nf + 3 * c, mix8(w0, w1, ob, nb), mix8(w0, w1, og, ng),
                                           mix8(w0, w1, orr, nr));
                }
                // j counts bytes, not pixels: with 16 lanes and C = 50 the vector loop stops at c
                // = 48, so the scalar loop starts at byte 144.
                j = 3 * c;
            }
            // Handles single-channel rows only. For a channel count other than 1 or 3 neither
            // vector loop runs, and the scalar loop mixes the row from byte 0.
            for (; channels == 1 && j + cv::v_uint8::nlanes <= n; j += cv::v_uint8::nlanes) {
                cv::v_uint16 w0, w1, o0, o1, n0, n1;
                cv::v_expand(cv::vx_load(wb + j), w0, w1);
                cv::v_expand(cv::vx_load(o + j), o0, o1);
                cv::v_expand(cv::vx_load(nf + j), n0, n1);
                cv::v_store(nf + j, cv::v_pack(mix(w0, o0, n0), mix(w1, o1, n1)));
            }
#endif
            // The rest, with the pixels' weights repeated per channel.
            if (channels > 1 && j < n) {
                // Only the weights from pixel j / channels onward are filled; earlier entries may
                // be left from another row but are not read, since the mixing also starts at j. A
                // single-channel row uses its pixel weights directly.
                rowWeights.resize(rowBytes);
                for (int c = j / channels; c < C; ++c)
                    for (int k = 0; k < channels; ++k)
                        rowWeights[static_cast<size_t>(c) * channels + k] = wr[c];
                wb = rowWeights.data();
            }
            for (; j < n; ++j) {
                const uint32_t wo = wb[j];
                const uint32_t x = wo * o[j] + (255u - wo) * nf[j];
                // The product peaks at 65025 * 32897 = 2139127425, which still fits 32 unsigned
                // bits.
                nf[j] = static_cast<uint8_t>((x * 32897u) >> 23);
            }
            // The window row is replaced only once the whole row is mixed, since it supplies the
            // old pixels until then. As memcpy is used, the window, newFrame and copy must not
            // overlap.
            std::memcpy(o, nf, rowBytes);
            if (cp)
                std::memcpy(cp, nf, rowBytes);
        }
    });
}

// Treats the patch as a window whose rows follow each other without a gap. Afterwards oldPatch and
// newFrame hold the same blended image.
void blendFrameIntoPatch(uint8_t* oldPatch, uint8_t* newFrame, int R, int C, int channels, BlendScratch* scratch)
{
    blendFrameIntoWindow(oldPatch, static_cast<size_t>(C) * channels, newFrame, R, C, channels, scratch, nullptr);
}

}  // namespace tile
