/* Per-pixel arithmetic of the device kernels of the stitching path.
 *
 * Each device kernel computes one pixel by calling one function of this
 * file; the host reference and the tests call the same functions. The text
 * is compiled by nvcc (host and device functions), by the C++ compiler and,
 * for the OpenCL path, as OpenCL C, so it keeps to the C subset OpenCL C
 * accepts. Images are row-major and tightly packed; three-channel pixels are
 * blue, green, red. A padded image has a border of b pixels on every side,
 * filled by the reflect-101 rule (the edge pixel is not repeated).
 */
#ifndef STITCH_PIXEL_OPS_H
#define STITCH_PIXEL_OPS_H

#if defined(__OPENCL_VERSION__)
#pragma OPENCL EXTENSION cl_khr_fp64 : enable
#pragma OPENCL FP_CONTRACT OFF
#define STITCH_FN static inline
#define STITCH_GLOBAL __global
#elif defined(__CUDACC__)
#define STITCH_FN __host__ __device__ inline
#define STITCH_GLOBAL
#else
#define STITCH_FN inline
#define STITCH_GLOBAL
#endif

/* Reflect-101 source index of i for n elements. */
STITCH_FN int stitchReflect101(int i, int n)
{
    if (n == 1)
        return 0;
    while (i < 0 || i >= n)
        i = i < 0 ? -i : 2 * n - 2 - i;
    return i;
}

/* Every zero byte of the pixel becomes 1. */
STITCH_FN void stitchRaiseZeros(STITCH_GLOBAL unsigned char* image, int C, int ch, int x, int y)
{
    long i = ((long)y * C + x) * ch;
    for (int c = 0; c < ch; ++c)
        if (image[i + c] == 0)
            image[i + c] = 1;
}

STITCH_FN unsigned char stitchGrayOf(STITCH_GLOBAL const unsigned char* px)
{
    return (unsigned char)((114 * (int)px[0] + 587 * (int)px[1] + 299 * (int)px[2] + 500) / 1000);
}

STITCH_FN void stitchGrayPixel(STITCH_GLOBAL const unsigned char* src, int C, STITCH_GLOBAL unsigned char* gray, int x,
                               int y)
{
    long i = (long)y * C + x;
    gray[i] = stitchGrayOf(src + i * 3);
}

/* Blend mask: 0.0 where the pixel's gray value is 0, else 255.0. */
STITCH_FN void stitchMaskPixel(STITCH_GLOBAL const unsigned char* image, int C, int ch, STITCH_GLOBAL float* mask,
                               int x, int y)
{
    long i = (long)y * C + x;
    int v = ch < 2 ? (int)image[i] : (int)stitchGrayOf(image + i * 3);
    mask[i] = v == 0 ? 0.0f : 255.0f;
}

/* Halving: out(y, x) = source (2y, 2x), the source being srcCols wide. */
STITCH_FN void stitchHalvePixel(STITCH_GLOBAL const unsigned char* gray, int srcCols, int outCols,
                                STITCH_GLOBAL unsigned char* out, int x, int y)
{
    out[(long)y * outCols + x] = gray[(long)(2 * y) * srcCols + 2 * x];
}

/* Gradient products at (y + 1, x + 1) of an h x w image, for y < h - 2 and
 * x < w - 2: a = |Sobel x| / 4, b = |Sobel y| / 4 (integers). */
STITCH_FN void stitchGradientProducts(STITCH_GLOBAL const unsigned char* g, int w, STITCH_GLOBAL float* Ixx,
                                      STITCH_GLOBAL float* Iyy, STITCH_GLOBAL float* Ixy, int x, int y)
{
    long c = (long)(y + 1) * w + (x + 1);
    int p00 = g[c - w - 1], p01 = g[c - w], p02 = g[c - w + 1];
    int p10 = g[c - 1], p12 = g[c + 1];
    int p20 = g[c + w - 1], p21 = g[c + w], p22 = g[c + w + 1];
    int sx = (p02 + 2 * p12 + p22) - (p00 + 2 * p10 + p20);
    int sy = (p20 + 2 * p21 + p22) - (p00 + 2 * p01 + p02);
    int a = (sx < 0 ? -sx : sx) / 4;
    int b = (sy < 0 ? -sy : sy) / 4;
    Ixx[c] = (float)(a * a);
    Iyy[c] = (float)(b * b);
    Ixy[c] = (float)(a * b);
}

/* Padded row y of (h + 2b) rows, column x of the source (w wide):
 * padded(y, x + b) = source(reflect(y - b), x). */
STITCH_FN long stitchBorderRowSource(int h, int w, int b, int x, int y)
{
    return (long)stitchReflect101(y - b, h) * w + x;
}

/* Border column k (0 .. b - 1) of padded row y (padded width w + 2b): the
 * left column k and the right column w + b + k, as padded indices of their
 * destination (*left, *right) and source (*leftSrc, *rightSrc). */
STITCH_FN void stitchBorderColumns(int w, int b, int k, int* left, int* leftSrc, int* right, int* rightSrc)
{
    *left = k;
    *leftSrc = b + stitchReflect101(k - b, w);
    *right = w + b + k;
    *rightSrc = b + stitchReflect101(w + k, w);
}

#define STITCH_G0 0.187627
#define STITCH_G1 0.206068
#define STITCH_G2 0.212609
#define STITCH_BYTE_G0 0.0554487
#define STITCH_BYTE_G1 0.244201
#define STITCH_BYTE_G2 0.40262

/* 5-tap float smoothing of padded values v0 .. v4 (double sum, float result). */
STITCH_FN float stitchWin5Float(float v0, float v1, float v2, float v3, float v4)
{
    return (float)(STITCH_G0 * v0 + STITCH_G1 * v1 + STITCH_G2 * v2 + STITCH_G1 * v3 + STITCH_G0 * v4);
}

/* 5-tap byte smoothing (frame difference), truncated to a byte. */
STITCH_FN unsigned char stitchWin5Byte(int v0, int v1, int v2, int v3, int v4)
{
    double s = STITCH_BYTE_G0 * v0 + STITCH_BYTE_G1 * v1 + STITCH_BYTE_G2 * v2 + STITCH_BYTE_G1 * v3 +
               STITCH_BYTE_G0 * v4;
    return (unsigned char)(int)(float)s;
}

/* 1 2 1 / 2 4 2 / 1 2 1 blur of the 3 x 3 neighbourhood starting at (y, x)
 * of a padded image (stride pw), shifted right by 4. */
STITCH_FN unsigned char stitchBlur3(STITCH_GLOBAL const unsigned char* p, int pw, int x, int y)
{
    long i = (long)y * pw + x;
    int s = p[i] + 2 * p[i + 1] + p[i + 2] + 2 * p[i + pw] + 4 * p[i + pw + 1] + 2 * p[i + pw + 2] + p[i + 2 * pw] +
            2 * p[i + 2 * pw + 1] + p[i + 2 * pw + 2];
    return (unsigned char)(s >> 4);
}

STITCH_FN unsigned char stitchAbsDiff(unsigned char a, unsigned char b)
{
    return (unsigned char)(a > b ? a - b : b - a);
}

/* Blend weight from two distances: 255 * A / (A + B), truncated; 0 where
 * both are 0. */
STITCH_FN unsigned char stitchWeight(float a, float b)
{
    if (a == 0.0f && b == 0.0f)
        return 0;
    float w = (float)(255.0 * (double)a / ((double)a + (double)b));
    return (unsigned char)(int)w;
}

/* Blend of the old and new byte with the pixel's weight. */
STITCH_FN unsigned char stitchFuse(unsigned char oldValue, unsigned char newValue, unsigned char w)
{
    return (unsigned char)(((int)w * oldValue + (255 - (int)w) * newValue) / 255);
}

#endif /* STITCH_PIXEL_OPS_H */
