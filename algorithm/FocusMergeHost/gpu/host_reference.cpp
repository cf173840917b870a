/*
 * Runs the merge sequence on the CPU, with buffer handles that are plain pointers into host
 * memory. HostKernels turns each launch into a loop over a pixel function, and the loop ends
 * before the launch returns, so launches take effect strictly in order. The merge entry point
 * plans the geometry, allocates the buffers, binds the caller's images as inputs and copies the
 * result out at the end. The guided filter entry point runs that one stage with only the planes it
 * needs.
 */
#include "host_reference.h"

#include "gpu_kernels.h"
#include "gpu_merge_sequence.h"
#include "kernels/edf_pixel_ops.h"

#include <opencv2/core.hpp>

#include <cstring>
#include <vector>

namespace edf {

namespace {

// Nothing checks T against the buffer's content: every kernel must name the element type that the
// writer of the buffer used.
template <typename T>
T* at(GpuHandle h)
{
    return static_cast<T*>(h);
}

// Runs fn(x, y) over a W x H grid, rows in parallel (every kernel writes
// only its own pixels or reads what no other work item writes).
template <typename Fn>
void forEach(int W, int H, Fn fn)
{
    // parallel_for_ returns after the last row is done, so the next kernel sees complete data and
    // capturing fn by reference is valid. The grid is given as width, height, the reverse of the
    // kernels' H, W order.
    cv::parallel_for_(cv::Range(0, H), [&](const cv::Range& r) {
        for (int y = r.start; y < r.end; ++y)
            for (int x = 0; x < W; ++x)
                fn(x, y);
    });
}

// The loops have no way to fail, so every launch reports true. Kernels on single-plane data such
// as gray, activity or weights do not use C for their layout.
class HostKernels final : public GpuKernels {
public:
    explicit HostKernels(int channels) : C(channels) {}

    bool mirrorRows(GpuHandle src, int H, int W, int top, int left, GpuHandle dst, int Hp, int Wp) override
    {
        // The grid is W wide, not Wp: only image columns are written, in all Hp rows. With top =
        // 2, padded rows 0, 1, 2 take source rows 2, 1, 0.
        forEach(W, Hp, [&](int x, int y) { edfMirrorRowPixel(at<unsigned char>(src), H, W, C, top, left, at<unsigned char>(dst), Wp, x, y); });
        return true;
    }
    bool mirrorCols(GpuHandle buf, int, int W, int, int left, int Hp, int Wp) override
    {
        // The grid is as wide as both margins together. With W = 100, left = 3 and Wp = 107, items
        // 0 to 2 fill both sides, item 3 only the right one, and 4 to 6 do nothing.
        forEach(Wp - W, Hp, [&](int x, int y) { edfMirrorColPixel(at<unsigned char>(buf), W, C, left, Wp, x, y); });
        return true;
    }
    bool gauss5Rows(GpuHandle src, int H, int W, int s, GpuHandle dst) override
    {
        // The 1 selects the vertical filter: this pass combines pixels of neighbouring rows. src
        // and dst must be different buffers, since other rows are read while they are being
        // processed.
        forEach(W, H, [&](int x, int y) { edfGauss5Pixel(at<unsigned char>(src), H, W, C, s, 1, at<unsigned char>(dst), x, y); });
        return true;
    }
    bool gauss5Cols(GpuHandle src, int H, int W, int s, GpuHandle dst) override
    {
        // The 0 selects the horizontal filter, along the row.
        forEach(W, H, [&](int x, int y) { edfGauss5Pixel(at<unsigned char>(src), H, W, C, s, 0, at<unsigned char>(dst), x, y); });
        return true;
    }
    bool keepEven(GpuHandle src, int H, int W, GpuHandle dst) override
    {
        forEach(W, H, [&](int x, int y) { edfPushOvenPixel(at<unsigned char>(src), W, C, at<unsigned char>(dst), x, y); });
        return true;
    }
    bool difference(GpuHandle a, GpuHandle b, int H, int W, GpuHandle out) override
    {
        // Differences span -255 to 255, which is why the output is short.
        forEach(W, H, [&](int x, int y) { edfDifferencePixel(at<unsigned char>(a), at<unsigned char>(b), W, C, at<short>(out), x, y); });
        return true;
    }
    bool activityCols(GpuHandle detail, int H, int W, GpuHandle out) override
    {
        // Reduces the detail to one float per pixel, whatever the channel count, so activityRows
        // needs no C.
        forEach(W, H, [&](int x, int y) { edfActivityColPixel(at<short>(detail), W, C, at<float>(out), x, y); });
        return true;
    }
    bool activityRows(GpuHandle in, int H, int W, GpuHandle out) override
    {
        forEach(W, H, [&](int x, int y) { edfActivityRowPixel(at<float>(in), H, W, at<unsigned int>(out), x, y); });
        return true;
    }
    bool chooseDetail(GpuHandle dA, GpuHandle dB, GpuHandle actA, GpuHandle actB, int H, int W, GpuHandle out) override
    {
        // Activity has one value per pixel and detail has C, so away from the frame all channels
        // of a pixel come from the same input.
        forEach(W, H, [&](int x, int y) {
            edfChooseDetailPixel(at<short>(dA), at<short>(dB), at<unsigned int>(actA), at<unsigned int>(actB), H, W, C,
                                 at<short>(out), x, y);
        });
        return true;
    }
    bool downSample(GpuHandle src, int H, int W, GpuHandle dst) override
    {
        // The loop covers the source and odd positions write nothing. W must be even, as target
        // rows are W / 2 long: with W = 8, pixel (6, 2) goes to (3, 1).
        forEach(W, H, [&](int x, int y) { edfDownSamplePixel(at<unsigned char>(src), W, C, at<unsigned char>(dst), x, y); });
        return true;
    }
    bool upSample(GpuHandle src, int H, int W, GpuHandle dst) override
    {
        // H and W are the source size; the target must hold 2H x 2W pixels.
        forEach(W, H, [&](int x, int y) { edfUpSamplePixel(at<unsigned char>(src), W, C, at<unsigned char>(dst), x, y); });
        return true;
    }
    bool zero(GpuHandle buf, int H, int W) override
    {
        forEach(W, H, [&](int x, int y) { edfZeroPixel(at<unsigned char>(buf), W, C, x, y); });
        return true;
    }
    bool addDetail(GpuHandle up, GpuHandle detail, int H, int W, GpuHandle out) override
    {
        forEach(W, H, [&](int x, int y) { edfAddDetailPixel(at<unsigned char>(up), at<short>(detail), W, C, at<unsigned char>(out), x, y); });
        return true;
    }
    bool takeOut(GpuHandle src, int H, int W, int top, int left, GpuHandle dst, int, int Wp) override
    {
        // The padded height is not needed: Wp alone fixes where a row starts.
        forEach(W, H, [&](int x, int y) { edfTakeOutPixel(at<unsigned char>(src), W, C, top, left, Wp, at<unsigned char>(dst), x, y); });
        return true;
    }
    bool toGray(GpuHandle src, int H, int W, GpuHandle dst) override
    {
        // The pixel function reads three channels regardless of C, so this is for colour images
        // only.
        forEach(W, H, [&](int x, int y) { edfGrayPixel(at<unsigned char>(src), W, at<unsigned char>(dst), x, y); });
        return true;
    }
    bool maxContrast(GpuHandle a, GpuHandle b, int H, int W, GpuHandle out) override
    {
        // Ties and the frame give 1, which favours A. A window from 50 to 100 scores about 254.5,
        // a flat one 254.
        forEach(W, H, [&](int x, int y) { edfMaxContrastPixel(at<unsigned char>(a), at<unsigned char>(b), H, W, at<unsigned char>(out), x, y); });
        return true;
    }
    bool guideInput(GpuHandle guide, GpuHandle mask, int H, int W, bool inverted, GpuHandle I, GpuHandle p) override
    {
        // The mask must be 0 or 1; a 255 would give -254 when inverted.
        forEach(W, H, [&](int x, int y) {
            edfGuideInputPixel(at<unsigned char>(guide), at<unsigned char>(mask), W, inverted ? 1 : 0, at<float>(I), at<float>(p), x, y);
        });
        return true;
    }
    bool meanBlur(GpuHandle a, GpuHandle b, int H, int W, GpuHandle meanA, GpuHandle meanB) override
    {
        return meanBlurSingle(a, H, W, meanA) && meanBlurSingle(b, H, W, meanB);
    }
    bool meanBlurSingle(GpuHandle a, int H, int W, GpuHandle meanA) override
    {
        // Neighbours are read while other rows are written, so meanA must not be the buffer a.
        forEach(W, H, [&](int x, int y) { at<float>(meanA)[static_cast<long>(y) * W + x] = edfMean3x3(at<float>(a), H, W, x, y); });
        return true;
    }
    bool product(GpuHandle a, GpuHandle b, int H, int W, GpuHandle out) override
    {
        return elementwise(a, b, H, W, out, [](float u, float v) { return u * v; });
    }
    bool subtract(GpuHandle a, GpuHandle b, int H, int W, GpuHandle out) override
    {
        return elementwise(a, b, H, W, out, [](float u, float v) { return u - v; });
    }
    bool divide(GpuHandle a, GpuHandle b, int H, int W, GpuHandle out) override
    {
        // edfDotDivide adds 0.001 to the divisor: 0.001 over 0.001 gives 0.5, and 0 over 0 gives
        // 0.
        return elementwise(a, b, H, W, out, [](float u, float v) { return edfDotDivide(u, v); });
    }
    bool add(GpuHandle a, GpuHandle b, int H, int W, GpuHandle out) override
    {
        return elementwise(a, b, H, W, out, [](float u, float v) { return u + v; });
    }
    bool composeBase(GpuHandle A, GpuHandle B, GpuHandle wA, GpuHandle wB, int H, int W, GpuHandle out) override
    {
        // The weights need not sum to 1, as the blend divides by their sum. Weights 0.75 and 0.25
        // on pixels 100 and 200 give 125.
        forEach(W, H, [&](int x, int y) {
            edfComposeBasePixel(at<unsigned char>(A), at<unsigned char>(B), at<float>(wA), at<float>(wB), W, C,
                                at<unsigned char>(out), x, y);
        });
        return true;
    }
    bool cleanMap(GpuHandle map, int H, int W, GpuHandle* cleaned) override
    {
        // Cleaning is in place, so the handle passed on is the input itself.
        cleanDecisionMap(at<unsigned char>(map), H, W);
        *cleaned = map;
        return true;
    }

private:
    // Runs serially. Element i depends only on element i of both inputs, so out may be one of
    // them.
    template <typename Op>
    bool elementwise(GpuHandle a, GpuHandle b, int H, int W, GpuHandle out, Op op)
    {
        const long n = static_cast<long>(H) * W;
        const float* pa = at<float>(a);
        const float* pb = at<float>(b);
        float* po = at<float>(out);
        for (long i = 0; i < n; ++i)
            po[i] = op(pa[i], pb[i]);
        return true;
    }

    const int C;
};

}  // namespace

void guidedFilterOnHostReference(const unsigned char* guide, const unsigned char* map, int rows, int cols,
                                 bool inverted, float* q)
{
    const size_t plane = static_cast<size_t>(rows) * cols;
    // One plane for each index from PlaneI to Var, so these must stay consecutive and cover every
    // scratch plane of the filter. All other entries of the set remain null.
    std::vector<std::vector<float>> planes(Var - PlaneI + 1, std::vector<float>(plane, 0.0f));
    GpuBufferSet buffers{};
    for (int i = PlaneI; i <= Var; ++i)
        buffers[i] = planes[i - PlaneI].data();
    // The channel count has no effect here, as the filter kernels work on single planes.
    HostKernels kernels(1);
    runGpuGuidedFilter(kernels, buffers, const_cast<unsigned char*>(guide), const_cast<unsigned char*>(map), inverted,
                       q, rows, cols);
}

bool mergeOnHostReference(const unsigned char* a, const unsigned char* b, unsigned char* out, int rows, int cols,
                          int channels, int levels)
{
    if (a == nullptr || b == nullptr || out == nullptr || levels < 1 || levels > kMaxGpuLevels)
        return false;
    const GpuGeometry g = planGpuGeometry(rows, cols, channels, levels);
    const auto plan = gpuBufferPlan(g);
    // Owns the buffers until return. The outer vector is never resized, so the pointers stored in
    // the set stay valid.
    std::vector<std::vector<unsigned char>> memory(GpuBufferCount);
    GpuBufferSet buffers{};
    for (int i = 0; i < GpuBufferCount; ++i) {
        // Skipped entries stay null, except the two inputs, which are bound to the caller's images
        // below.
        if (plan[i].bytes == 0 || plan[i].host || i == InputA || i == InputB)
            continue;
        // Device memory starts with undefined content; zero here so that a
        // read of something never written shows up as a difference, not as
        // sanitizer noise.
        memory[i].assign(plan[i].bytes, 0);
        buffers[i] = memory[i].data();
    }
    // Dropping const is harmless to the images: the sequence uses both inputs only as the source
    // of mirrorRows.
    buffers[InputA] = const_cast<unsigned char*>(a);
    buffers[InputB] = const_cast<unsigned char*>(b);
    HostKernels kernels(g.pixelChannels());
    if (!runGpuMergeSequence(kernels, g, buffers))
        return false;
    // Reached only on success, so a failed merge leaves out untouched; out must hold
    // plan[Result].bytes.
    std::memcpy(out, buffers[Result], plan[Result].bytes);
    return true;
}

}  // namespace edf
