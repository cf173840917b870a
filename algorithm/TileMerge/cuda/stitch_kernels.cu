// The 27 device kernels of the CUDA stitching path. Each work item computes
// one pixel through the shared per-pixel arithmetic (kernels/
// stitch_pixel_ops.h), which the tests run on the host. Blocks are 32 x 32;
// a work item outside the extent a kernel writes does nothing.
#include "kernels/stitch_pixel_ops.h"
#include "stitch_kernels.cuh"

namespace tile::cudakernels {

namespace {

__device__ inline int gx()
{
    return static_cast<int>(blockIdx.x * blockDim.x + threadIdx.x);
}
__device__ inline int gy()
{
    return static_cast<int>(blockIdx.y * blockDim.y + threadIdx.y);
}

template <typename T>
__device__ void borderRow(const T* src, int h, int w, int b, T* outA, T* outB)
{
    const int x = gx(), y = gy();
    if (x >= w || y >= h + 2 * b)
        return;
    const long d = static_cast<long>(y) * (w + 2 * b) + x + b;
    const T v = src[stitchBorderRowSource(h, w, b, x, y)];
    outA[d] = v;
    if (outB != nullptr)
        outB[d] = v;
}

template <typename T>
__device__ void borderCol(const T* padded, int hp, int w, int b, T* outA, T* outB)
{
    const int k = gx(), y = gy();
    if (k >= b || y >= hp)
        return;
    int left, leftSrc, right, rightSrc;
    stitchBorderColumns(w, b, k, &left, &leftSrc, &right, &rightSrc);
    const long row = static_cast<long>(y) * (w + 2 * b);
    const T l = padded[row + leftSrc], r = padded[row + rightSrc];
    outA[row + left] = l;
    outA[row + right] = r;
    if (outB != nullptr) {
        outB[row + left] = l;
        outB[row + right] = r;
    }
}

template <typename T>
__device__ void takeOut(const T* padded, int h, int w, int b, T* out)
{
    const int x = gx(), y = gy();
    if (x < w && y < h)
        out[static_cast<long>(y) * w + x] = padded[static_cast<long>(y + b) * (w + 2 * b) + x + b];
}
}  // namespace

__global__ void pretJudgeImageCh1Kernel(u8* image, int R, int C)
{
    const int x = gx(), y = gy();
    if (x < C && y < R)
        stitchRaiseZeros(image, C, 1, x, y);
}

__global__ void pretJudgeImageCh3Kernel(u8* image, int R, int C)
{
    const int x = gx(), y = gy();
    if (x < C && y < R)
        stitchRaiseZeros(image, C, 3, x, y);
}

__global__ void rgb2GaryKernel(const u8* src, int R, int C, u8* gray)
{
    const int x = gx(), y = gy();
    if (x < C && y < R)
        stitchGrayPixel(src, C, gray, x, y);
}

__global__ void rgb2GaryKernel2(const u8* src, int R, int C, u8* gray)
{
    const int x = gx(), y = gy();
    if (x < C && y < R)
        stitchGrayPixel(src, C, gray, x, y);
}

__global__ void rgb2GaryTwoKernel(const u8* a, const u8* b, int rows, int cols, u8* grayA, u8* grayB)
{
    const int x = gx(), y = gy();
    if (x < cols && y < rows) {
        stitchGrayPixel(a, cols, grayA, x, y);
        stitchGrayPixel(b, cols, grayB, x, y);
    }
}

__global__ void rgb2GaryFloatTwoCh1Kernel(const u8* a, const u8* b, int R, int C, float* maskA, float* maskB)
{
    const int x = gx(), y = gy();
    if (x < C && y < R) {
        stitchMaskPixel(a, C, 1, maskA, x, y);
        stitchMaskPixel(b, C, 1, maskB, x, y);
    }
}

__global__ void rgb2GaryFloatTwoCh3Kernel(const u8* a, const u8* b, int R, int C, float* maskA, float* maskB)
{
    const int x = gx(), y = gy();
    if (x < C && y < R) {
        stitchMaskPixel(a, C, 3, maskA, x, y);
        stitchMaskPixel(b, C, 3, maskB, x, y);
    }
}

__global__ void opencvInterLineARResizeDownCh1Kernel(const u8* gray, int h, int w, int factor, u8* out)
{
    const int x = gx(), y = gy();
    if (x < w / factor && y < h / factor)
        stitchHalvePixel(gray, w, w / factor, out, x, y);
}

__global__ void findGradSquareCrossTermsKernel(const u8* halved, int h, int w, float* Ixx, float* Iyy, float* Ixy)
{
    const int x = gx(), y = gy();
    if (x < w - 2 && y < h - 2)
        stitchGradientProducts(halved, w, Ixx, Iyy, Ixy, x, y);
}

__global__ void opencvcopyFilter2DBorderRowFloat(const float* P, int h, int w, int b, float* outA, float* outB)
{
    borderRow(P, h, w, b, outA, outB);
}

__global__ void opencvcopyFilter2DBorderColFloat(const float* padded, int hp, int w, int b, float* outA, float* outB)
{
    borderCol(padded, hp, w, b, outA, outB);
}

__global__ void opencvFilter2DRowCalcFloatWin5(const float* in, int hp, int wp, float* out)
{
    const int x = gx(), y = gy();
    if (x >= wp || y >= hp - 4)
        return;
    const long i = static_cast<long>(y) * wp + x;
    out[i + 2L * wp] = stitchWin5Float(in[i], in[i + wp], in[i + 2L * wp], in[i + 3L * wp], in[i + 4L * wp]);
}

__global__ void opencvFilter2DColCalcFloatWin5(const float* in, int hp, int wp, float* out)
{
    const int x = gx(), y = gy();
    if (x >= wp - 4 || y >= hp)
        return;
    const long i = static_cast<long>(y) * wp + x;
    out[i + 2] = stitchWin5Float(in[i], in[i + 1], in[i + 2], in[i + 3], in[i + 4]);
}

__global__ void opencvcopyFilter2DTakeOutBoundFloat(const float* padded, int h, int w, int b, float* P)
{
    takeOut(padded, h, w, b, P);
}

__global__ void opencvcopyFilter2DBorderRowUhcarMode(const u8* src, int h, int w, int b, u8* outA, u8* outB)
{
    borderRow(src, h, w, b, outA, outB);
}

__global__ void opencvcopyFilter2DBorderColUcharMode(const u8* padded, int hp, int w, int b, u8* outA, u8* outB)
{
    borderCol(padded, hp, w, b, outA, outB);
}

__global__ void opencvFilter2DRowCalcUcharWin5Mode(const u8* in, int hp, int wp, u8* out)
{
    const int x = gx(), y = gy();
    if (x >= wp || y >= hp - 4)
        return;
    const long i = static_cast<long>(y) * wp + x;
    out[i + 2L * wp] = stitchWin5Byte(in[i], in[i + wp], in[i + 2L * wp], in[i + 3L * wp], in[i + 4L * wp]);
}

__global__ void opencvFilter2DColCalcUcharWin5Mode(const u8* in, int hp, int wp, u8* out)
{
    const int x = gx(), y = gy();
    if (x >= wp - 4 || y >= hp)
        return;
    const long i = static_cast<long>(y) * wp + x;
    out[i + 2] = stitchWin5Byte(in[i], in[i + 1], in[i + 2], in[i + 3], in[i + 4]);
}

__global__ void opencvcopyFilter2DTakeOutBoundUchar(const u8* padded, int rows, int cols, int b, u8* out)
{
    takeOut(padded, rows, cols, b, out);
}

__global__ void opencvcopyFilter2DBorderRowUchar(const u8* src, int h, int w, int b, u8* out)
{
    borderRow<u8>(src, h, w, b, out, nullptr);
}

__global__ void opencvcopyFilter2DBorderColUchar(const u8* padded, int hp, int w, int b, u8* out)
{
    borderCol<u8>(padded, hp, w, b, out, nullptr);
}

__global__ void opencvfilter2DCalcCharWin3Kernel(const u8* padded, int rowsP2, int colsP2, u8* blurOut)
{
    const int x = gx(), y = gy();
    if (x < colsP2 - 2 && y < rowsP2 - 2)
        blurOut[static_cast<long>(y + 1) * colsP2 + x + 1] = stitchBlur3(padded, colsP2, x, y);
}

__global__ void absCalcKernel(u8* A, const u8* B, int R, int C)
{
    const int x = gx(), y = gy();
    if (x < C && y < R) {
        const long i = static_cast<long>(y) * C + x;
        A[i] = stitchAbsDiff(A[i], B[i]);
    }
}

__global__ void getRowRangeKernel(const u8* gray, int R, int C, int bandRows, int bandCols, int firstRow, int firstCol,
                                  u8* band)
{
    const int x = gx(), y = gy();
    if (x < bandCols && y < bandRows && y + firstRow < R && x + firstCol < C)
        band[static_cast<long>(y) * bandCols + x] = gray[static_cast<long>(y + firstRow) * C + x + firstCol];
}

__global__ void getWeightImageKernel(const float* A, const float* B, int R, int C, u8* weights)
{
    const int x = gx(), y = gy();
    if (x < C && y < R) {
        const long i = static_cast<long>(y) * C + x;
        weights[i] = stitchWeight(A[i], B[i]);
    }
}

__global__ void getFusionImageKernelCh1(const u8* O, const u8* N, const u8* w, int R, int C, u8* out)
{
    const int x = gx(), y = gy();
    if (x < C && y < R) {
        const long i = static_cast<long>(y) * C + x;
        out[i] = stitchFuse(O[i], N[i], w[i]);
    }
}

__global__ void getFusionImageKernelCh3(const u8* O, const u8* N, const u8* w, int R, int C, u8* out)
{
    const int x = gx(), y = gy();
    if (x < C && y < R) {
        const long p = static_cast<long>(y) * C + x;
        for (int c = 0; c < 3; ++c)
            out[p * 3 + c] = stitchFuse(O[p * 3 + c], N[p * 3 + c], w[p]);
    }
}

}  // namespace tile::cudakernels
