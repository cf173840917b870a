/* Per-pixel arithmetic of the GPU stack merge.
 *
 * Every device kernel of the merge computes one pixel (all its channels) by
 * calling one function of this file, and so does the host reference that
 * checks them on the CPU. The same text is compiled three ways: by nvcc for
 * the CUDA kernels (host and device functions), by the C++ compiler for the
 * host reference, and as OpenCL C, concatenated into the kernel source file
 * "edfcl.bin". It therefore keeps to the C subset that OpenCL C accepts: no
 * references, overloads, templates or library calls.
 *
 * Images are stored row after row without gaps; a pixel of a C-channel image
 * at (x, y) of a W-wide image starts at element (y * W + x) * C.
 */
#ifndef EDF_PIXEL_OPS_H
#define EDF_PIXEL_OPS_H

#if defined(__OPENCL_VERSION__)
#pragma OPENCL EXTENSION cl_khr_fp64 : enable
/* The host reference does no fused multiply-add: neither may the kernels. */
#pragma OPENCL FP_CONTRACT OFF
#define EDF_FN static inline
#define EDF_GLOBAL __global
#elif defined(__CUDACC__)
#define EDF_FN __host__ __device__ inline
#define EDF_GLOBAL
#else
#define EDF_FN inline
#define EDF_GLOBAL
#endif

/* Weights of the 7-tap activity Gaussian (sigma 1), for offsets -3 .. 3. */
#define EDF_G0 0.004433048
#define EDF_G1 0.054005582
#define EDF_G2 0.242036229
#define EDF_G3 0.399050279
#define EDF_G4 0.2420362293

EDF_FN int edfClampIndex(int i, int n)
{
    return i < 0 ? 0 : (i >= n ? n - 1 : i);
}

EDF_FN int edfAbsI(int v)
{
    return v < 0 ? -v : v;
}

EDF_FN float edfAbsF(float v)
{
    return v < 0.0f ? -v : v;
}

EDF_FN long edfAt(int x, int y, int W, int C)
{
    return ((long)y * W + x) * C;
}

/* Index in the source of padded index p, for a source of n elements placed
 * after `before` margin elements: mirrored at both ends without repeating
 * the edge element. */
EDF_FN int edfMirrorSource(int p, int n, int before)
{
    int s;
    if (p < before)
        s = before - p;
    else if (p < before + n)
        s = p - before;
    else
        s = 2 * n + before - 2 - p;
    return edfClampIndex(s, n);
}

/* Row padding: source column x of padded row y (0 .. Hp - 1) goes to padded
 * column left + x of dst (Wp columns). */
EDF_FN void edfMirrorRowPixel(EDF_GLOBAL const unsigned char* src, int H, int W, int C, int top, int left,
                              EDF_GLOBAL unsigned char* dst, int Wp, int x, int y)
{
    int sy = edfMirrorSource(y, H, top);
    long s = edfAt(x, sy, W, C);
    long d = edfAt(left + x, y, Wp, C);
    for (int c = 0; c < C; ++c)
        dst[d + c] = src[s + c];
}

/* Column padding in place on the padded image (Wp columns, the image in
 * columns left .. left + W - 1): work item x fills left margin column x and
 * right margin column left + W + x, where they exist. Only image columns are
 * read, so the work items do not depend on each other. */
EDF_FN void edfMirrorColPixel(EDF_GLOBAL unsigned char* buf, int W, int C, int left, int Wp, int x, int y)
{
    int right = Wp - W - left;
    if (x < left) {
        int sx = left + edfMirrorSource(x, W, left);
        long s = edfAt(sx, y, Wp, C);
        long d = edfAt(x, y, Wp, C);
        for (int c = 0; c < C; ++c)
            buf[d + c] = buf[s + c];
    }
    if (x < right) {
        int px = left + W + x;
        int sx = left + edfMirrorSource(px, W, left);
        long s = edfAt(sx, y, Wp, C);
        long d = edfAt(px, y, Wp, C);
        for (int c = 0; c < C; ++c)
            buf[d + c] = buf[s + c];
    }
}

/* 5-tap binomial pass (vertical when `vertical`, else horizontal) with gain
 * 2^(s-1); the 2-pixel frame is copied. */
EDF_FN void edfGauss5Pixel(EDF_GLOBAL const unsigned char* src, int H, int W, int C, int s, int vertical,
                           EDF_GLOBAL unsigned char* dst, int x, int y)
{
    long i = edfAt(x, y, W, C);
    if (y < 2 || y >= H - 2 || x < 2 || x >= W - 2) {
        for (int c = 0; c < C; ++c)
            dst[i + c] = src[i + c];
        return;
    }
    long step = vertical ? (long)W * C : (long)C;
    for (int c = 0; c < C; ++c) {
        long k = i + c;
        int v = src[k - 2 * step] + 4 * src[k - step] + 6 * src[k] + 4 * src[k + step] + src[k + 2 * step];
        int o = (v + 4 * (3 - s)) >> (5 - s);
        dst[k] = (unsigned char)(o > 255 ? 255 : o);
    }
}

/* Keeps the pixels whose column and row are both even, zeroes the others. */
EDF_FN void edfPushOvenPixel(EDF_GLOBAL const unsigned char* src, int W, int C, EDF_GLOBAL unsigned char* dst, int x,
                             int y)
{
    long i = edfAt(x, y, W, C);
    int keep = (x % 2 == 0) && (y % 2 == 0);
    for (int c = 0; c < C; ++c)
        dst[i + c] = keep ? src[i + c] : (unsigned char)0;
}

EDF_FN void edfDifferencePixel(EDF_GLOBAL const unsigned char* a, EDF_GLOBAL const unsigned char* b, int W, int C,
                               EDF_GLOBAL short* out, int x, int y)
{
    long i = edfAt(x, y, W, C);
    for (int c = 0; c < C; ++c)
        out[i + c] = (short)((int)a[i + c] - (int)b[i + c]);
}

/* Horizontal 7-tap Gaussian of the detail magnitude plus 0.5, of the only
 * channel (C = 1) or of the second one (C = 3). */
EDF_FN void edfActivityColPixel(EDF_GLOBAL const short* detail, int W, int C, EDF_GLOBAL float* out, int x, int y)
{
    int ch = C >= 3 ? 1 : 0;
    long i = edfAt(x, y, W, C) + ch;
    long o = (long)y * W + x;
    if (x < 3 || x >= W - 3) {
        out[o] = (float)((double)edfAbsI(detail[i]) + 0.5);
        return;
    }
    long st = C;
    double v = EDF_G0 * edfAbsI(detail[i - 3 * st]) + EDF_G1 * edfAbsI(detail[i - 2 * st]) +
               EDF_G2 * edfAbsI(detail[i - st]) + EDF_G3 * edfAbsI(detail[i]) + EDF_G4 * edfAbsI(detail[i + st]) +
               EDF_G1 * edfAbsI(detail[i + 2 * st]) + EDF_G0 * edfAbsI(detail[i + 3 * st]) + 0.5;
    out[o] = (float)v;
}

/* Vertical 7-tap Gaussian of the first pass, truncated to an integer. */
EDF_FN void edfActivityRowPixel(EDF_GLOBAL const float* in, int H, int W, EDF_GLOBAL unsigned int* out, int x, int y)
{
    long i = (long)y * W + x;
    if (y < 3 || y >= H - 3) {
        out[i] = (unsigned int)((double)edfAbsF(in[i]) + 0.5);
        return;
    }
    long st = W;
    double v = EDF_G0 * (double)in[i - 3 * st] + EDF_G1 * (double)in[i - 2 * st] + EDF_G2 * (double)in[i - st] +
               EDF_G3 * (double)in[i] + EDF_G4 * (double)in[i + st] + EDF_G1 * (double)in[i + 2 * st] +
               EDF_G0 * (double)in[i + 3 * st] + 0.5;
    out[i] = (unsigned int)v;
}

/* Detail choice: inside, the detail of the more active input (A on a tie);
 * in the 3-pixel frame, the larger signed detail per channel. */
EDF_FN void edfChooseDetailPixel(EDF_GLOBAL const short* dA, EDF_GLOBAL const short* dB,
                                 EDF_GLOBAL const unsigned int* actA, EDF_GLOBAL const unsigned int* actB, int H,
                                 int W, int C, EDF_GLOBAL short* out, int x, int y)
{
    long i = edfAt(x, y, W, C);
    if (y < 3 || y >= H - 3 || x < 3 || x >= W - 3) {
        for (int c = 0; c < C; ++c)
            out[i + c] = dA[i + c] > dB[i + c] ? dA[i + c] : dB[i + c];
        return;
    }
    long a = (long)y * W + x;
    int takeB = actA[a] < actB[a];
    for (int c = 0; c < C; ++c)
        out[i + c] = takeB ? dB[i + c] : dA[i + c];
}

/* Decimation: the even pixel (x, y) of the W-wide source goes to (x/2, y/2). */
EDF_FN void edfDownSamplePixel(EDF_GLOBAL const unsigned char* src, int W, int C, EDF_GLOBAL unsigned char* dst, int x,
                               int y)
{
    if (x % 2 != 0 || y % 2 != 0)
        return;
    long s = edfAt(x, y, W, C);
    long d = edfAt(x / 2, y / 2, W / 2, C);
    for (int c = 0; c < C; ++c)
        dst[d + c] = src[s + c];
}

/* Expansion: pixel (x, y) of the W-wide source goes to (2x, 2y) of the
 * 2W-wide target; the other target pixels are left alone. */
EDF_FN void edfUpSamplePixel(EDF_GLOBAL const unsigned char* src, int W, int C, EDF_GLOBAL unsigned char* dst, int x,
                             int y)
{
    long s = edfAt(x, y, W, C);
    long d = edfAt(2 * x, 2 * y, 2 * W, C);
    for (int c = 0; c < C; ++c)
        dst[d + c] = src[s + c];
}

EDF_FN void edfZeroPixel(EDF_GLOBAL unsigned char* buf, int W, int C, int x, int y)
{
    long i = edfAt(x, y, W, C);
    for (int c = 0; c < C; ++c)
        buf[i + c] = 0;
}

/* up + detail, clamped to 0 .. 255. */
EDF_FN void edfAddDetailPixel(EDF_GLOBAL const unsigned char* up, EDF_GLOBAL const short* detail, int W, int C,
                              EDF_GLOBAL unsigned char* out, int x, int y)
{
    long i = edfAt(x, y, W, C);
    for (int c = 0; c < C; ++c) {
        int v = (int)up[i + c] + (int)detail[i + c];
        out[i + c] = (unsigned char)(v < 0 ? 0 : (v > 255 ? 255 : v));
    }
}

/* Crop: pixel (x, y) of the image is read at (x + left, y + top) of the
 * padded image of Wp columns. */
EDF_FN void edfTakeOutPixel(EDF_GLOBAL const unsigned char* src, int W, int C, int top, int left, int Wp,
                            EDF_GLOBAL unsigned char* dst, int x, int y)
{
    long s = edfAt(x + left, y + top, Wp, C);
    long d = edfAt(x, y, W, C);
    for (int c = 0; c < C; ++c)
        dst[d + c] = src[s + c];
}

/* Gray value with the first channel weighted 0.114 (blue-green-red order). */
EDF_FN void edfGrayPixel(EDF_GLOBAL const unsigned char* src, int W, EDF_GLOBAL unsigned char* dst, int x, int y)
{
    long s = edfAt(x, y, W, 3);
    int v = (114 * (int)src[s] + 587 * (int)src[s + 1] + 299 * (int)src[s + 2] + 500) / 1000;
    dst[(long)y * W + x] = (unsigned char)v;
}

/* Local contrast of the 2x2 window ending at (x, y): 255 - min/max. */
EDF_FN float edfWindowContrast(EDF_GLOBAL const unsigned char* g, int W, int x, int y)
{
    long i = (long)y * W + x;
    int v0 = g[i - W], v1 = g[i - W - 1], v2 = g[i - 1], v3 = g[i];
    int mn = v0, mx = v0;
    mn = v1 < mn ? v1 : mn;
    mx = v1 > mx ? v1 : mx;
    mn = v2 < mn ? v2 : mn;
    mx = v2 > mx ? v2 : mx;
    mn = v3 < mn ? v3 : mn;
    mx = v3 > mx ? v3 : mx;
    float r = (float)(((double)mn + 0.00001) / ((double)mx + 0.00001));
    return r < 255.0f ? 255.0f - r : 0.0f;
}

/* Decision map: 1 where A's local contrast is at least B's; 1 on the
 * 1-pixel frame. */
EDF_FN void edfMaxContrastPixel(EDF_GLOBAL const unsigned char* a, EDF_GLOBAL const unsigned char* b, int H, int W,
                                EDF_GLOBAL unsigned char* out, int x, int y)
{
    long i = (long)y * W + x;
    if (x < 1 || x >= W - 1 || y < 1 || y >= H - 1) {
        out[i] = 1;
        return;
    }
    out[i] = (unsigned char)(edfWindowContrast(a, W, x, y) >= edfWindowContrast(b, W, x, y) ? 1 : 0);
}

/* Guided filter inputs: I = guide / 255, p = mask (or 1 - mask). */
EDF_FN void edfGuideInputPixel(EDF_GLOBAL const unsigned char* guide, EDF_GLOBAL const unsigned char* mask, int W,
                               int inverted, EDF_GLOBAL float* I, EDF_GLOBAL float* p, int x, int y)
{
    long i = (long)y * W + x;
    I[i] = (float)((double)guide[i] / 255.0);
    p[i] = inverted ? (float)(1 - (int)mask[i]) : (float)mask[i];
}

/* 3x3 mean; the 1-pixel frame is copied. */
EDF_FN float edfMean3x3(EDF_GLOBAL const float* a, int H, int W, int x, int y)
{
    long i = (long)y * W + x;
    if (x < 1 || x >= W - 1 || y < 1 || y >= H - 1)
        return a[i];
    float s = a[i - W - 1] + a[i - W] + a[i - W + 1] + a[i - 1] + a[i] + a[i + 1] + a[i + W - 1] + a[i + W] +
              a[i + W + 1];
    return s / 9.0f;
}

EDF_FN float edfDotDivide(float a, float b)
{
    return (float)((double)a / ((double)b + 0.001));
}

/* Base blend with the two weight planes; where both weights are 0 (or not
 * numbers) the pixel of A is taken. */
EDF_FN void edfComposeBasePixel(EDF_GLOBAL const unsigned char* A, EDF_GLOBAL const unsigned char* B,
                                EDF_GLOBAL const float* wA, EDF_GLOBAL const float* wB, int W, int C,
                                EDF_GLOBAL unsigned char* out, int x, int y)
{
    long w = (long)y * W + x;
    long i = w * C;
    float a = edfAbsF(wA[w]);
    float b = edfAbsF(wB[w]);
    float sum = a + b;
    for (int c = 0; c < C; ++c) {
        if (!(sum > 0.0f)) {
            out[i + c] = A[i + c];
            continue;
        }
        float v = (a * (float)A[i + c] + b * (float)B[i + c]) / sum + 0.5f;
        out[i + c] = v > 255.0f ? (unsigned char)255 : (unsigned char)v;
    }
}

#endif /* EDF_PIXEL_OPS_H */
