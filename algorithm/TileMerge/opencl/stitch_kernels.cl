/* Kernels of the OpenCL stitching path. The kernel source file "cl.bin" is
 * the per-pixel arithmetic (kernels/stitch_pixel_ops.h, shared with the CUDA
 * kernels and the host reference) followed by this file. Every launch is
 * two-dimensional, x along a row and y down a column; a work item outside
 * the extent a kernel writes does nothing, so that the rounded-up global
 * sizes write nothing past an image. The kernels whose names end in "2" are
 * the second corner worker's copies of the first worker's.
 */
#ifndef STITCH_PIXEL_OPS_H
#include "stitch_pixel_ops.h"
#endif

#define STITCH_X (int)get_global_id(0)
#define STITCH_Y (int)get_global_id(1)

__kernel void pretJudgeImageCh1Kernel(__global unsigned char* image, int rows, int cols)
{
    int x = STITCH_X, y = STITCH_Y;
    if (x < cols && y < rows)
        stitchRaiseZeros(image, cols, 1, x, y);
}

__kernel void pretJudgeImageCh3Kernel(__global unsigned char* image, int rows, int cols)
{
    int x = STITCH_X, y = STITCH_Y;
    if (x < cols && y < rows)
        stitchRaiseZeros(image, cols, 3, x, y);
}

#define STITCH_GRAY_KERNEL(name)                                                                            \
    __kernel void name(__global const unsigned char* src, int rows, int cols, __global unsigned char* gray) \
    {                                                                                                       \
        int x = STITCH_X, y = STITCH_Y;                                                                     \
        if (x < cols && y < rows)                                                                           \
            stitchGrayPixel(src, cols, gray, x, y);                                                         \
    }
STITCH_GRAY_KERNEL(rgb2GaryKernel)
STITCH_GRAY_KERNEL(rgb2GaryKernel2)

__kernel void rgb2GaryTwoKernel(__global const unsigned char* a, __global const unsigned char* b, int rows, int cols,
                                __global unsigned char* grayA, __global unsigned char* grayB)
{
    int x = STITCH_X, y = STITCH_Y;
    if (x < cols && y < rows) {
        stitchGrayPixel(a, cols, grayA, x, y);
        stitchGrayPixel(b, cols, grayB, x, y);
    }
}

#define STITCH_MASK_KERNEL(name, channels)                                                                        \
    __kernel void name(__global const unsigned char* a, __global const unsigned char* b, int rows, int cols,      \
                       __global float* maskA, __global float* maskB)                                              \
    {                                                                                                             \
        int x = STITCH_X, y = STITCH_Y;                                                                           \
        if (x < cols && y < rows) {                                                                               \
            stitchMaskPixel(a, cols, channels, maskA, x, y);                                                      \
            stitchMaskPixel(b, cols, channels, maskB, x, y);                                                      \
        }                                                                                                         \
    }
STITCH_MASK_KERNEL(rgb2GaryFloatTwoCh1Kernel, 1)
STITCH_MASK_KERNEL(rgb2GaryFloatTwoCh3Kernel, 3)

/* Halving: out(y, x) = source (2y, 2x) for the source of srcRows x srcCols. */
#define STITCH_HALVE_KERNEL(name)                                                                               \
    __kernel void name(__global const unsigned char* src, int srcRows, int srcCols, int factor,                 \
                       __global unsigned char* out)                                                             \
    {                                                                                                           \
        int x = STITCH_X, y = STITCH_Y;                                                                         \
        if (x < srcCols / factor && y < srcRows / factor)                                                       \
            stitchHalvePixel(src, srcCols, srcCols / factor, out, x, y);                                        \
    }
STITCH_HALVE_KERNEL(opencvInterLineARResizeDownCh1Kernel)
STITCH_HALVE_KERNEL(opencvInterLineARResizeDownCh1Kernel2)

/* Three-channel halving: part of the program, not launched by the path. */
__kernel void opencvInterLineARResizeDownCh3Kernel(__global const unsigned char* src, int srcRows, int srcCols,
                                                   int factor, __global unsigned char* out)
{
    int x = STITCH_X, y = STITCH_Y;
    int outCols = srcCols / factor;
    if (x < outCols && y < srcRows / factor)
        for (int c = 0; c < 3; ++c)
            out[((long)y * outCols + x) * 3 + c] = src[((long)(factor * y) * srcCols + factor * x) * 3 + c];
}

#define STITCH_GRADIENT_KERNEL(name)                                                                            \
    __kernel void name(__global const unsigned char* gray, int h, int w, __global float* Ixx,                  \
                       __global float* Iyy, __global float* Ixy)                                                \
    {                                                                                                           \
        int x = STITCH_X, y = STITCH_Y;                                                                         \
        if (x < w - 2 && y < h - 2)                                                                             \
            stitchGradientProducts(gray, w, Ixx, Iyy, Ixy, x, y);                                               \
    }
STITCH_GRADIENT_KERNEL(findGradSquareCrossTermsKernel)
STITCH_GRADIENT_KERNEL(findGradSquareCrossTermsKernel2)

/* Mirrored rows of src (h x w) into padded images of (h + 2b) x (w + 2b). */
#define STITCH_BORDER_ROW_TWO(name, T)                                                                          \
    __kernel void name(__global const T* src, int h, int w, int b, __global T* out1, __global T* out2)          \
    {                                                                                                           \
        int x = STITCH_X, y = STITCH_Y;                                                                         \
        if (x < w && y < h + 2 * b) {                                                                           \
            long d = (long)y * (w + 2 * b) + x + b;                                                             \
            T v = src[stitchBorderRowSource(h, w, b, x, y)];                                                    \
            out1[d] = v;                                                                                        \
            out2[d] = v;                                                                                        \
        }                                                                                                       \
    }
/* Mirrored border columns of padded rows (hp rows, w + 2b wide). */
#define STITCH_BORDER_COL_TWO(name, T)                                                                          \
    __kernel void name(__global const T* padded, int hp, int w, int b, __global T* out1, __global T* out2)      \
    {                                                                                                           \
        int k = STITCH_X, y = STITCH_Y;                                                                         \
        if (k < b && y < hp) {                                                                                  \
            int left, leftSrc, right, rightSrc;                                                                 \
            stitchBorderColumns(w, b, k, &left, &leftSrc, &right, &rightSrc);                                   \
            long row = (long)y * (w + 2 * b);                                                                   \
            T l = padded[row + leftSrc], r = padded[row + rightSrc];                                            \
            out1[row + left] = l;                                                                               \
            out1[row + right] = r;                                                                              \
            out2[row + left] = l;                                                                               \
            out2[row + right] = r;                                                                              \
        }                                                                                                       \
    }
#define STITCH_TAKE_OUT(name, T)                                                                                \
    __kernel void name(__global const T* padded, int h, int w, int b, __global T* out)                          \
    {                                                                                                           \
        int x = STITCH_X, y = STITCH_Y;                                                                         \
        if (x < w && y < h)                                                                                     \
            out[(long)y * w + x] = padded[(long)(y + b) * (w + 2 * b) + x + b];                                 \
    }
/* Vertical 5-tap pass: out(y + 2, x) over in (hp x wp), y < hp - 4. */
#define STITCH_WIN5_VERTICAL(name, T, win)                                                                      \
    __kernel void name(__global const T* in, int hp, int wp, __global T* out)                                   \
    {                                                                                                           \
        int x = STITCH_X, y = STITCH_Y;                                                                         \
        if (x < wp && y < hp - 4) {                                                                             \
            long i = (long)y * wp + x;                                                                          \
            out[i + 2L * wp] = win(in[i], in[i + wp], in[i + 2L * wp], in[i + 3L * wp], in[i + 4L * wp]);       \
        }                                                                                                       \
    }
/* Horizontal 5-tap pass: out(y, x + 2) over in (hp x wp), x < wp - 4. */
#define STITCH_WIN5_HORIZONTAL(name, T, win)                                                                    \
    __kernel void name(__global const T* in, int hp, int wp, __global T* out)                                   \
    {                                                                                                           \
        int x = STITCH_X, y = STITCH_Y;                                                                         \
        if (x < wp - 4 && y < hp) {                                                                             \
            long i = (long)y * wp + x;                                                                          \
            out[i + 2] = win(in[i], in[i + 1], in[i + 2], in[i + 3], in[i + 4]);                                \
        }                                                                                                       \
    }

STITCH_BORDER_ROW_TWO(opencvcopyFilter2DBorderRowFloat, float)
STITCH_BORDER_ROW_TWO(opencvcopyFilter2DBorderRowFloat2, float)
STITCH_BORDER_COL_TWO(opencvcopyFilter2DBorderColFloat, float)
STITCH_BORDER_COL_TWO(opencvcopyFilter2DBorderColFloat2, float)
STITCH_WIN5_VERTICAL(opencvFilter2DRowCalcFloatWin5, float, stitchWin5Float)
STITCH_WIN5_VERTICAL(opencvFilter2DRowCalcFloatWin52, float, stitchWin5Float)
STITCH_WIN5_HORIZONTAL(opencvFilter2DColCalcFloatWin5, float, stitchWin5Float)
STITCH_WIN5_HORIZONTAL(opencvFilter2DColCalcFloatWin52, float, stitchWin5Float)
STITCH_TAKE_OUT(opencvcopyFilter2DTakeOutBoundFloat, float)
STITCH_TAKE_OUT(opencvcopyFilter2DTakeOutBoundFloat2, float)

STITCH_BORDER_ROW_TWO(opencvcopyFilter2DBorderRowUhcarMode, unsigned char)
STITCH_BORDER_COL_TWO(opencvcopyFilter2DBorderColUcharMode, unsigned char)
STITCH_WIN5_VERTICAL(opencvFilter2DRowCalcUcharWin5Mode, unsigned char, stitchWin5Byte)
STITCH_WIN5_HORIZONTAL(opencvFilter2DColCalcUcharWin5Mode, unsigned char, stitchWin5Byte)
STITCH_TAKE_OUT(opencvcopyFilter2DTakeOutBoundUchar, unsigned char)

__kernel void opencvcopyFilter2DBorderRowUchar(__global const unsigned char* src, int h, int w, int b,
                                               __global unsigned char* out)
{
    int x = STITCH_X, y = STITCH_Y;
    if (x < w && y < h + 2 * b)
        out[(long)y * (w + 2 * b) + x + b] = src[stitchBorderRowSource(h, w, b, x, y)];
}

__kernel void opencvcopyFilter2DBorderColUchar(__global const unsigned char* padded, int hp, int w, int b,
                                               __global unsigned char* out)
{
    int k = STITCH_X, y = STITCH_Y;
    if (k < b && y < hp) {
        int left, leftSrc, right, rightSrc;
        stitchBorderColumns(w, b, k, &left, &leftSrc, &right, &rightSrc);
        long row = (long)y * (w + 2 * b);
        unsigned char l = padded[row + leftSrc], r = padded[row + rightSrc];
        out[row + left] = l;
        out[row + right] = r;
    }
}

__kernel void opencvfilter2DCalcCharWin3Kernel(__global const unsigned char* padded, int rowsP2, int colsP2,
                                               __global unsigned char* out)
{
    int x = STITCH_X, y = STITCH_Y;
    if (x < colsP2 - 2 && y < rowsP2 - 2)
        out[(long)(y + 1) * colsP2 + x + 1] = stitchBlur3(padded, colsP2, x, y);
}

__kernel void absCalcKernel(__global unsigned char* A, __global const unsigned char* B, int rows, int cols)
{
    int x = STITCH_X, y = STITCH_Y;
    if (x < cols && y < rows) {
        long i = (long)y * cols + x;
        A[i] = stitchAbsDiff(A[i], B[i]);
    }
}

#define STITCH_ROW_RANGE_KERNEL(name)                                                                           \
    __kernel void name(__global const unsigned char* src, int rows, int cols, int subRows, int subCols,         \
                       int rowOff, int colOff, __global unsigned char* out)                                     \
    {                                                                                                           \
        int x = STITCH_X, y = STITCH_Y;                                                                         \
        if (x < subCols && y < subRows && y + rowOff < rows && x + colOff < cols)                               \
            out[(long)y * subCols + x] = src[(long)(y + rowOff) * cols + x + colOff];                           \
    }
STITCH_ROW_RANGE_KERNEL(getRowRange)
STITCH_ROW_RANGE_KERNEL(getRowRange2)

__kernel void getWeightImageKernel(__global const float* A, __global const float* B, int rows, int cols,
                                   __global unsigned char* weights)
{
    int x = STITCH_X, y = STITCH_Y;
    if (x < cols && y < rows) {
        long i = (long)y * cols + x;
        weights[i] = stitchWeight(A[i], B[i]);
    }
}

__kernel void getFusionImageKernelCh1(__global const unsigned char* O, __global const unsigned char* N,
                                      __global const unsigned char* w, int rows, int cols, __global unsigned char* out)
{
    int x = STITCH_X, y = STITCH_Y;
    if (x < cols && y < rows) {
        long i = (long)y * cols + x;
        out[i] = stitchFuse(O[i], N[i], w[i]);
    }
}

__kernel void getFusionImageKernelCh3(__global const unsigned char* O, __global const unsigned char* N,
                                      __global const unsigned char* w, int rows, int cols, __global unsigned char* out)
{
    int x = STITCH_X, y = STITCH_Y;
    if (x < cols && y < rows) {
        long p = (long)y * cols + x;
        for (int c = 0; c < 3; ++c)
            out[p * 3 + c] = stitchFuse(O[p * 3 + c], N[p * 3 + c], w[p]);
    }
}
